#include "game/match/CheatPartner.h"
