/*
 * Turns the JSON sound bank into entries and crowd levels, refusing the whole document at the
 * first problem. FromJson hands each section to a reader; a reader returns an empty string or a
 * message, and its caller puts the place in front. Shipped keeps one loaded copy for the rest of
 * the run.
 */
#include "game/content/SoundBankData.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

using nlohmann::json;

std::string ReadVolume(const json& doc, const char* key, float& out) {
  if (std::string why = DataFile::ReadNumber(doc, key, out); !why.empty()) return why;
  if (out > 1.0f) return fmt::format("{}: expected a volume from 0 to 1", key);
  return "";
}

std::string ReadClips(const json& doc, std::vector<std::string>& out) {
  auto it = doc.find("clips");
  const auto isName = [](const json& c) { return c.is_string() && !c.get<std::string>().empty(); };
  // The whole list is checked before a name is copied, so one empty or non-text clip refuses the
  // entry with nothing appended.
  if (it == doc.end() || !it->is_array() || it->empty() ||
      !std::all_of(it->begin(), it->end(), isName)) {
    return "clips: expected a list of one or more clip names";
  }
  for (const json& c : *it) out.push_back(c.get<std::string>());
  return "";
}

std::string ReadEntry(const json& doc, SoundBankData::Entry& out) {
  if (!doc.is_object()) return "expected an object";
  auto name = doc.find("name");
  if (name == doc.end() || !name->is_string() || name->get<std::string>().empty()) {
    return "name: expected the name callers play";
  }
  SoundBankData::Entry e;
  e.name = name->get<std::string>();
  // "loop" may be left out and then stays false, but a value of another type is an error and not a
  // silent default.
  auto loop = doc.find("loop");
  if (loop != doc.end() && !loop->is_boolean()) return e.name + ".loop: expected true or false";
  if (loop != doc.end()) e.loop = loop->get<bool>();
  // The braces run all three reads before the loop looks at a message; with several problems, the
  // first in this order is reported.
  for (std::string why : {ReadClips(doc, e.clips), ReadVolume(doc, "volume", e.volume),
                          DataFile::ReadNumber(doc, "MinTimeBetweenCall", e.MinTimeBetweenCall)}) {
    if (!why.empty()) return fmt::format("{}.{}", e.name, why);
  }
  out = std::move(e);
  return "";
}

std::string ReadEntries(const json& doc, const char* key, std::vector<SoundBankData::Entry>& out) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_array()) return fmt::format("{}: expected a list of entries", key);
  for (std::size_t i = 0; i < it->size(); ++i) {
    SoundBankData::Entry e;
    if (std::string why = ReadEntry((*it)[i], e); !why.empty()) {
      // Messages grow on the way out: a volume of 2 in the third effect, named "Punch", reads
      // "effects[2]: Punch.volume: expected a volume from 0 to 1".
      return fmt::format("{}[{}]: {}", key, i, why);
    }
    out.push_back(std::move(e));
  }
  return "";
}

std::string ReadCrowd(const json& doc, SoundBankData::Crowd& c) {
  auto it = doc.find("crowd");
  // The crowd section is optional: without it the defaults of the struct stand. "effects" and
  // "music" have to be present, though their lists may be empty.
  if (it == doc.end()) return "";
  if (!it->is_object()) return "crowd: expected an object";
  for (std::string why : {ReadVolume(*it, "murmurVolume", c.murmurVolume),
                          ReadVolume(*it, "roarVolume", c.roarVolume),
                          DataFile::ReadNumber(*it, "minTimeBetweenRoars", c.minTimeBetweenRoars),
                          ReadVolume(*it, "matchCheerVolume", c.matchCheerVolume)}) {
    if (!why.empty()) return "crowd." + why;
  }
  return "";
}

}  // namespace

const SoundBankData& SoundBankData::Shipped() {
  // A function-local static is loaded on the first call, so the data directory has to be set by
  // then; later changes to the file go unnoticed.
  static const SoundBankData data = Load(eng::Resources::dataDirectory() / kFileName);
  return data;
}

SoundBankData SoundBankData::Load(const std::filesystem::path& file) {
  return DataFile::Load<SoundBankData>(file, "sound bank", "the fight plays without its effects",
                                       [] { return SoundBankData{}; });
}

std::string SoundBankData::FromJson(const json& doc, SoundBankData& out) {
  if (!doc.is_object()) return "expected an object";
  // Built in a local and moved out at the end, so a refused document changes nothing of the
  // caller's.
  SoundBankData d;
  for (std::string why : {ReadEntries(doc, "effects", d.effects),
                          ReadEntries(doc, "music", d.music), ReadCrowd(doc, d.crowd)}) {
    if (!why.empty()) return why;
  }
  out = std::move(d);
  return "";
}

}  // namespace game
