/*
 * Reads the opponents' walk to the ring from JSON and joins its pieces into one path. Load hands
 * the file to DataFile with FromJson's type and a fallback of plain defaults; FromJson fills a
 * fresh object and gives it out only when every field passed.
 */
#include "game/content/EntranceData.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

using nlohmann::json;

// A missing key leaves the default path. Points gather in a local list, so one bad point rejects
// the whole path and leaves the old one untouched.
std::string ReadPath(const json& doc, const char* key, std::vector<glm::vec3>& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  if (!it->is_array() || it->empty()) return fmt::format("{}: expected a list of points", key);
  std::vector<glm::vec3> path;
  for (const json& p : *it) {
    if (!p.is_array() || p.size() != 3 || !p[0].is_number() || !p[1].is_number() ||
        !p[2].is_number()) {
      return fmt::format("{}: expected [x, y, z] points", key);
    }
    path.emplace_back(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
  }
  out = std::move(path);
  return "";
}

}  // namespace

// The side is chosen by the sign of x. The default ramp ends at x = -6.05, so a spot at x = -2
// goes by nearSide and one at x = 2 by farSide; x = 0 counts as positive. With no ramp it is
// nearSide.
std::vector<glm::vec3> EntranceData::PathTo(glm::vec3 ringside) const {
  std::vector<glm::vec3> path = ramp;
  const bool rampSide = ramp.empty() || (ringside.x < 0.0f) == (ramp.back().x < 0.0f);
  const std::vector<glm::vec3>& side = rampSide ? nearSide : farSide;
  path.insert(path.end(), side.begin(), side.end());
  path.push_back(ringside);
  return path;
}

const EntranceData& EntranceData::Shipped() {
  static const EntranceData data = Load();
  return data;
}

EntranceData EntranceData::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

EntranceData EntranceData::Load(const std::filesystem::path& file) {
  return DataFile::Load<EntranceData>(file, "entrances", "opponents walk in the default way",
                                      [] { return EntranceData{}; });
}

std::string EntranceData::FromJson(const json& doc, EntranceData& out) {
  if (!doc.is_object()) return "expected an object";
  EntranceData data;
  // The list is evaluated in full before the loop starts, so each reader runs and the first
  // message in this order is returned.
  for (std::string why :
       {DataFile::ReadInRange(doc, "pace", data.pace, 0.2, 6.0),
        DataFile::ReadInRange(doc, "rushPace", data.rushPace, 0.2, 12.0),
        DataFile::ReadInRange(doc, "lead", data.lead, 0.0, 9.0),
        DataFile::ReadInRange(doc, "singleFile", data.singleFile, 0.0, 5.0),
        DataFile::ReadInRange(doc, "cheerSeconds", data.cheerSeconds, 0.0, 10.0),
        ReadPath(doc, "ramp", data.ramp), ReadPath(doc, "nearSide", data.nearSide),
        ReadPath(doc, "farSide", data.farSide)}) {
    if (!why.empty()) return why;
  }
  out = std::move(data);
  return "";
}

}  // namespace game
