/*
 * Turns a JSON document into the dummy's settings, or into one line of text naming the first
 * fault. Both Load calls end in DataFile::Load, which is given the path, wording for its report
 * and a maker of default settings. FromJson works on a local copy and writes to its out parameter
 * as the last step, so a refused document leaves the caller's settings as they were.
 */
#include "game/content/SparringDummyData.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

SparringDummyData SparringDummyData::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

SparringDummyData SparringDummyData::Load(const std::filesystem::path& file) {
  return DataFile::Load<SparringDummyData>(file, "sparring dummy", "it will not strike",
                                           [] { return SparringDummyData{}; });
}

std::string SparringDummyData::FromJson(const nlohmann::json& doc, SparringDummyData& out) {
  if (!doc.is_object()) return "expected an object";
  SparringDummyData data;
  if (auto it = doc.find("maxHp"); it != doc.end()) {
    // The type test comes first, so get is not asked to convert text. Comparing in 64 bits refuses
    // 3000000000 before it could be narrowed to int.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 1 ||
        it->get<std::int64_t>() > 1000000)
      return "maxHp: expected a whole number from 1 to 1000000";
    data.maxHp = it->get<int>();
  }
  for (std::string why : {DataFile::ReadNumber(doc, "attackInterval", data.attackInterval),
                          DataFile::ReadNumber(doc, "reach", data.reach),
                          DataFile::ReadNumber(doc, "depthReach", data.depthReach),
                          DataFile::ReadNumber(doc, "blowSpeed", data.blowSpeed),
                          DataFile::ReadNumber(doc, "hitRecoveryTime", data.hitRecoveryTime),
                          DataFile::ReadNumber(doc, "knockDownTime", data.knockDownTime),
                          DataFile::ReadNumber(doc, "standUpTime", data.standUpTime)}) {
    if (!why.empty()) return why;
  }
  if (data.blowSpeed <= 0.0f) return "blowSpeed: must be above 0";
  auto blows = doc.find("blows");
  // Unlike maxHp, this key is required, though an empty list passes.
  if (blows == doc.end() || !blows->is_array()) return "blows: expected a list of attacks";
  for (std::size_t i = 0; i < blows->size(); ++i) {
    PlayerAttackData::Attack blow;
    // The index in the message counts from 0, so a fault in the second attack begins "blows[1].".
    if (std::string why = PlayerAttackData::ReadAttack((*blows)[i], blow); !why.empty()) {
      return fmt::format("blows[{}].{}", i, why);
    }
    data.blows.push_back(std::move(blow));
  }
  out = std::move(data);
  return "";
}

}  // namespace game
