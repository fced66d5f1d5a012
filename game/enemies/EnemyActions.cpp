#include "game/enemies/EnemyActions.h"
