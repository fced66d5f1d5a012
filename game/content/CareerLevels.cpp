/*
 * Turns waves.json into one WaveData per career level and picks the waves a level is fought with.
 * Settings beside the list are read first and handed to each level as its shared values. One bad
 * level refuses the whole document.
 */
#include "game/content/CareerLevels.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/content/DataFile.h"
#include "game/state/LevelConstants.h"

namespace game {

CareerLevels CareerLevels::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

CareerLevels CareerLevels::Load(const std::filesystem::path& file) {
  return DataFile::Load<CareerLevels>(file, "waves", "one opponent will fight",
                                      &CareerLevels::Fallback);
}

std::string CareerLevels::FromJson(const nlohmann::json& doc, CareerLevels& out) {
  if (!doc.is_object()) return "expected an object";
  WaveData shared;
  if (std::string why = WaveData::ReadSettings(doc, shared); !why.empty()) return why;
  auto list = doc.find("levels");
  if (list == doc.end() || !list->is_array() || list->empty()) {
    return "levels: expected a list of at least one level";
  }
  CareerLevels data;
  for (std::size_t i = 0; i < list->size(); ++i) {
    WaveData level;
    if (std::string why = WaveData::FromJson((*list)[i], level, shared); !why.empty()) {
      // The index counts from 0, so levels[2] in a message is career level 3.
      return fmt::format("levels[{}].{}", i, why);
    }
    data.levels.push_back(std::move(level));
  }
  // Written last, so a refused document leaves out as it was.
  out = std::move(data);
  return "";
}

CareerLevels CareerLevels::Fallback() {
  CareerLevels data;
  data.levels.assign(LevelConstants::levelObjective.size(), WaveData::Fallback());
  return data;
}

// As many as Load gives, without its log line: the fight that loads the
// waves reports a bad file once, however many builders ask the count.
int CareerLevels::Count() {
  std::string why;
  CareerLevels data;
  const auto doc = DataFile::Read(eng::Resources::dataDirectory() / kFileName, why);
  if (!doc || !FromJson(*doc, data).empty()) data = Fallback();
  return static_cast<int>(data.levels.size());
}

// The reference points into this object, so it holds only while the CareerLevels lives and its
// list is unchanged. An empty list gives the static fallback instead, as front() needs an element.
const WaveData& CareerLevels::Level(int levelNo) const {
  if (levelNo >= 1 && levelNo <= static_cast<int>(levels.size())) {
    return levels[static_cast<std::size_t>(levelNo - 1)];
  }
  eng::Log::Error(fmt::format("waves: level {} is not a career level (1 to {}); level 1 is fought",
                              levelNo, levels.size()));
  static const WaveData none = WaveData::Fallback();
  return levels.empty() ? none : levels.front();
}

}  // namespace game
