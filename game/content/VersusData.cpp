/*
 * Reads the versus settings from JSON, section by section, and answers how long a move lasts. Each
 * reader returns an empty string on success or the first fault as text, and First puts the
 * section's name in front of it. FromJson fills a local copy and hands it over only when all
 * sections pass, so readers may write values before a later fault is found.
 */
#include "game/content/VersusData.h"

#include <fmt/format.h>

#include <cstdint>

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

using nlohmann::json;

constexpr float kDefaultMoveSeconds = 1.0f;

std::string ReadHp(const json& doc, const char* key, int& out) {
  auto it = doc.find(key);
  // A missing key is not a fault: the value already in the struct stays.
  if (it == doc.end()) return "";
  if (!it->is_number_integer() || it->get<std::int64_t>() < 1 ||
      it->get<std::int64_t>() > 1000000) {
    return fmt::format("{}: expected a whole number from 1 to 1000000", key);
  }
  out = it->get<int>();
  return "";
}

// The first fault of a section, prefixed with the section's name.
std::string First(const char* section, std::initializer_list<std::string> faults) {
  // The caller's list is complete before this loop starts, so every reader in it has run even when
  // the first one failed. A bad health value comes out as "ring.opponentMaxHp: expected a whole
  // number from 1 to 1000000".
  for (const std::string& why : faults) {
    if (!why.empty()) return fmt::format("{}.{}", section, why);
  }
  return "";
}

const json& Section(const json& doc, const char* key) {
  // Static because a reference is returned; a local empty object would be gone by the time the
  // caller read it.
  static const json kEmpty = json::object();
  auto it = doc.find(key);
  return it == doc.end() ? kEmpty : *it;
}

std::string ReadRing(const json& doc, VersusData::Ring& r) {
  return First("ring",
               {DataFile::ReadVec3(doc, "opponentAt", r.opponentAt),
                ReadHp(doc, "opponentMaxHp", r.opponentMaxHp),
                DataFile::ReadNumber(doc, "opponentAttackInterval", r.opponentAttackInterval),
                DataFile::ReadNumber(doc, "opponentDefendChance", r.opponentDefendChance),
                ReadHp(doc, "partnerMaxHp", r.partnerMaxHp),
                DataFile::ReadVec3(doc, "playerPartnerHome", r.playerPartnerHome),
                DataFile::ReadVec3(doc, "opponentPartnerHome", r.opponentPartnerHome)});
}

std::string ReadMoves(const json& doc, std::map<std::string, float>& out) {
  auto it = doc.find("moveSeconds");
  if (it == doc.end()) return "";
  if (!it->is_object()) return "moveSeconds: expected {\"move\": seconds, ...}";
  for (const auto& [move, seconds] : it->items()) {
    // The check is made on the float that will be stored, so a tiny value such as 1e-50, which
    // becomes 0 as a float, is refused too.
    if (!seconds.is_number() || seconds.get<float>() <= 0.0f) {
      return fmt::format("moveSeconds.{}: expected a number above 0", move);
    }
    // Replaces or adds this one move and leaves other entries in the map alone.
    out[move] = seconds.get<float>();
  }
  return "";
}

std::string ReadIntro(const json& doc, VersusData::Intro& i) {
  return First("intro", {DataFile::ReadVec3(doc, "figureAt", i.figureAt),
                         DataFile::ReadVec3(doc, "cameraAt", i.cameraAt),
                         DataFile::ReadVec3(doc, "cameraLookAt", i.cameraLookAt),
                         ReadMoves(doc, i.moveSeconds)});
}

}  // namespace

VersusData VersusData::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

VersusData VersusData::Load(const std::filesystem::path& file) {
  return DataFile::Load<VersusData>(file, "versus",
                                    "the ring and the bag stand where they were built",
                                    [] { return VersusData{}; });
}

std::string VersusData::FromJson(const json& doc, VersusData& out) {
  if (!doc.is_object()) return "expected an object";
  // Checks the shape of all sections before reading them. A "ring" written as a list would
  // otherwise look to ReadHp like a section with no keys and pass unnoticed; a missing section
  // counts as an empty object.
  for (const char* key : {"ring", "intro", "practice"}) {
    if (!Section(doc, key).is_object()) return fmt::format("{}: expected an object", key);
  }
  VersusData data;
  std::string why = ReadRing(Section(doc, "ring"), data.ring);
  // Later sections are read only while no fault is known, so the report follows the order ring,
  // intro, practice.
  if (why.empty()) why = ReadIntro(Section(doc, "intro"), data.intro);
  if (why.empty()) {
    why = First("practice",
                {DataFile::ReadVec3(Section(doc, "practice"), "bagAt", data.practice.bagAt)});
  }
  if (!why.empty()) return why;
  out = std::move(data);
  return "";
}

float VersusData::MoveSeconds(const std::string& move) const {
  auto it = intro.moveSeconds.find(move);
  // A move that is not listed lasts kDefaultMoveSeconds, so callers may ask for any name.
  return it == intro.moveSeconds.end() ? kDefaultMoveSeconds : it->second;
}

}  // namespace game
