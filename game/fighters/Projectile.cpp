#include "game/fighters/Projectile.h"
