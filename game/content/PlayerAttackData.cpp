#include "game/content/PlayerAttackData.h"

#include <fmt/format.h>

#include <fstream>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

// Tuning of data/player-attacks.json, at 60 frames a second (hit frame,
// length in seconds, combo window after the blow lands = length - hit +
// comboResetTime):
//   jab       hit 0.10 (6 f)   0.30 s  window 0.55  damage 4   quick opener
//   cross     hit 0.13 (8 f)   0.35 s  window 0.57  damage 6
//   uppercut  hit 0.20 (12 f)  0.50 s  window 0.60  damage 10  knocks down
//   front     hit 0.18 (11 f)  0.45 s  window 0.57  damage 7   longest reach
//   side      hit 0.20 (12 f)  0.50 s  window 0.60  damage 9
//   high      hit 0.25 (15 f)  0.60 s  window 0.55  damage 13  knocks down
//   jump kick hits from 0.10 until landing         damage 12  knocks down
//   ground punch / kick  hit 0.25, 0.55 / 0.50 s   damage 8 / 10, low boxes
// A jab lands inside the 5-7 frames that read as instant; the last blow of
// each chain is the slowest and the one that knocks down, so a chain ends on a
// payoff. Windows stay within 0.4-0.6 s of the contact: long enough for a
// thumb, short enough that a pause drops the chain. Hit boxes sit 0.75-1.0
// forward of the fighter's origin: fighters stand about 1.2 apart at reach.

namespace game {

namespace {

using nlohmann::json;

const char* const kPunchTriggers[] = {"Punch1", "Punch2", "Punch3"};
const char* const kKickTriggers[] = {"Kick1", "Kick2", "Kick3"};

std::string ReadChain(const json& doc, const char* key,
                      std::vector<PlayerAttackData::Attack>& out) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_array() || it->empty()) {
    return fmt::format("{}: expected a list of attacks", key);
  }
  out.clear();
  for (std::size_t i = 0; i < it->size(); ++i) {
    PlayerAttackData::Attack attack;
    if (std::string why = PlayerAttackData::ReadAttack((*it)[i], attack); !why.empty()) {
      return fmt::format("{}[{}].{}", key, i, why);
    }
    out.push_back(std::move(attack));
  }
  return "";
}

std::string ReadSingle(const json& doc, const char* key, PlayerAttackData::Attack& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return fmt::format("{}: missing", key);
  if (std::string why = PlayerAttackData::ReadAttack(*it, out); !why.empty()) {
    return fmt::format("{}.{}", key, why);
  }
  return "";
}

PlayerAttackData::Attack Harmless(const char* trigger, float duration) {
  auto d = std::make_shared<DamageObject>();
  d->animTrigger = trigger;
  d->duration = duration;
  return {std::move(d), duration / 3.0f};
}

}  // namespace

PlayerAttackData PlayerAttackData::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

PlayerAttackData PlayerAttackData::Load(const std::filesystem::path& file) {
  return DataFile::Load<PlayerAttackData>(file, "player attacks", "attacks do no damage",
                                          &PlayerAttackData::Fallback);
}

std::string PlayerAttackData::ReadAttack(const json& entry, Attack& out) {
  return AttackRecord::FromJson(entry, out, true);
}

std::string PlayerAttackData::FromJson(const json& doc, PlayerAttackData& out) {
  if (!doc.is_object()) return "expected an object";
  PlayerAttackData data;
  for (std::string why :
       {ReadChain(doc, "PunchCombo", data.PunchCombo), ReadChain(doc, "KickCombo", data.KickCombo),
        ReadSingle(doc, "JumpKickData", data.JumpKickData),
        ReadSingle(doc, "GroundPunchData", data.GroundPunchData),
        ReadSingle(doc, "GroundKickData", data.GroundKickData)}) {
    if (!why.empty()) return why;
  }
  out = std::move(data);
  return "";
}

PlayerAttackData PlayerAttackData::Fallback() {
  PlayerAttackData data;
  for (const char* t : kPunchTriggers) data.PunchCombo.push_back(Harmless(t, 0.4f));
  for (const char* t : kKickTriggers) data.KickCombo.push_back(Harmless(t, 0.5f));
  data.JumpKickData = Harmless("JumpKick", 0.6f);
  data.GroundPunchData = Harmless("GroundPunch", 0.5f);
  data.GroundKickData = Harmless("GroundKick", 0.5f);
  return data;
}

std::vector<std::shared_ptr<DamageObject>> PlayerAttackData::Records(
    const std::vector<Attack>& chain) {
  std::vector<std::shared_ptr<DamageObject>> records;
  for (const Attack& a : chain) records.push_back(a.record);
  return records;
}

}  // namespace game
