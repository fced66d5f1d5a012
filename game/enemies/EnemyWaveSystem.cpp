#include "game/enemies/EnemyWaveSystem.h"
