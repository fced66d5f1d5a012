/*
 * Fixed tables, most of them sized by `kRows`. An array accepts too few initialisers without an
 * error and fills the rest with zeros or empty strings, so raising `kRows` means extending each
 * table that uses it. The string tables may be built at program start, in no set order against
 * globals of other source files, whose initialisers should not read them.
 */
#include "game/state/LevelConstants.h"

namespace game {

// Each text ends in a space, which counts when it is joined or compared.
const std::array<std::string, LevelConstants::kRows> LevelConstants::levelObjective = {
    "Beat all champion wrestlers in this ultimate wrestling battle ",
    "Show your pro wrestler skills & be the wrestling champion ",
    "Defeat all your opponents and win the Championship ",
    "Fight in pro wrestling mode for the honor of tag battle ",
    "Beat down all the opponents using punches, kicks & boxing ",
    "Crush your enemies in this ultimate wrestling fight ",
    "Knock out rivals using different fighting techniques ",
    "Dodge your rivals & be super quick to leave no time for rival to attack ",
    "Defeat all the players in ring and win wrestling fight championship ",
    "Hit rivals with different wrestling & boxing fighting techniques ",
};

// Grows by 500 a row: index 0 gives 500, index 6 gives 3500.
const std::array<int, LevelConstants::kRows> LevelConstants::levelReward = {500,  1000, 1500, 2000, 2500,
                                                         3000, 3500, 4000, 4500, 5000};

// Kept apart from the texts in `levelTime_LS`, and neither is worked out from the other: index 0
// is 200 here and "02:00" there. A change to one does not reach the other.
const std::array<int, LevelConstants::kRows> LevelConstants::levelTime = {200, 300, 400, 400, 400,
                                                       400, 540, 540, 540, 580};

const std::array<std::string, LevelConstants::kRows> LevelConstants::levelTime_LS = {
    "02:00", "03:00", "03:00", "04:00", "04:00", "05:00", "05:00", "05:00", "05:00", "05:00",
};

// One entry longer than the row tables; the last, 100, breaks the falling run before it.
const std::array<int, LevelConstants::kRows + 1> LevelConstants::levelMistakes = {6, 6, 5, 5, 4, 4, 4, 3, 3, 3, 100};

const std::array<int, LevelConstants::kRows> LevelConstants::totalCarsHit = {2, 3, 3, 4, 4, 5, 5, 6, 6, 7};

const std::array<std::string, 3> LevelConstants::bounsHint = {"Perfect Hit", "Awesome Hit",
                                                              "Good Hit"};

const std::array<std::string, LevelConstants::kRows> LevelConstants::LevelRank = {
    "SpecialistII",           "Staff Sergant",
    "Sergeant First",         "Sergeant I",
    "Sergeant Major",         "First Sergeant",
    "Master Sergeant",        "Corpoal",
    "Command Sergeant Major", "Command Sergeant Major I",
};

// Also one entry longer. The values do not rise throughout: they reach 9 at index 6 and drop to 7
// at the next.
const std::array<int, LevelConstants::kRows + 1> LevelConstants::Hits = {3, 4, 5, 6, 7, 8, 9, 7, 8, 9, 4};

}  // namespace game
