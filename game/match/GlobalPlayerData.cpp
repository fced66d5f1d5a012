#include "game/match/GlobalPlayerData.h"
