#include "game/fighters/ProjectileSpawnPos.h"
