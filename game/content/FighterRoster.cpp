/*
 * Reads the fighters and opponents from a JSON file and serves them through the resource system.
 * The small readers at the top check one value each and throw with the key's name; ReadFighter and
 * ReadOpponent combine them, and LoadFile catches the throw, adds which entry failed and logs it.
 * One bad entry refuses the whole file. Shipped falls back to an empty roster, and the two counts
 * build on it.
 */
#include "game/content/FighterRoster.h"

#include "game/content/FighterCostume.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace game {

namespace {

using nlohmann::json;

// The other readers go through here, so a missing key is reported the same way for all of them.
const json& Field(const json& object, const char* key) {
  auto it = object.find(key);
  if (it == object.end()) throw std::runtime_error(fmt::format("'{}' is missing", key));
  return *it;
}

std::string Text(const json& object, const char* key) {
  const json& value = Field(object, key);
  if (!value.is_string()) throw std::runtime_error(fmt::format("'{}' must be a text", key));
  return value.get<std::string>();
}

// The type is tested before the value is fetched, since fetching a number from a text would throw
// the library's own message instead. Zero is refused as well as negatives.
float Number(const json& object, const char* key) {
  const json& value = Field(object, key);
  if (!value.is_number() || value.get<float>() <= 0.0f) {
    throw std::runtime_error(fmt::format("'{}' must be a positive number", key));
  }
  return value.get<float>();
}

const json& List(const json& object, const char* key) {
  const json& value = Field(object, key);
  if (!value.is_array() || value.empty()) {
    throw std::runtime_error(fmt::format("'{}' must be a list of one or more", key));
  }
  return value;
}

// Takes exactly three numbers and leaves alpha at 1, so [0.5, 0.2, 0.1] becomes (0.5, 0.2, 0.1,
// 1).
glm::vec4 Colour(const json& object, const char* key) {
  const json& value = Field(object, key);
  if (!value.is_array() || value.size() != 3) {
    throw std::runtime_error(fmt::format("'{}' must be three numbers 0..1", key));
  }
  glm::vec4 colour{1.0f};
  for (int i = 0; i < 3; ++i) {
    const json& c = value[static_cast<std::size_t>(i)];
    if (!c.is_number() || c.get<float>() < 0.0f || c.get<float>() > 1.0f) {
      throw std::runtime_error(fmt::format("'{}' must be three numbers 0..1", key));
    }
    colour[i] = c.get<float>();
  }
  return colour;
}

// These five keys are required. The costume keys go to FighterCostume::Read, whose fault text is
// thrown so it reaches the same log line.
FighterLook ReadLook(const json& entry) {
  const json& look = Field(entry, "look");
  FighterLook l;
  l.skin = Colour(look, "skin");
  l.primary = Colour(look, "primary");
  l.secondary = Colour(look, "secondary");
  l.height = Number(look, "height");
  l.bulk = Number(look, "bulk");
  if (std::string why = FighterCostume::Read(look, l); !why.empty())
    throw std::runtime_error(why);
  return l;
}

FighterRoster::Opponent ReadOpponent(const json& entry) {
  if (!entry.is_object()) throw std::runtime_error("not an object");
  return {Text(entry, "name"), ReadLook(entry)};
}

FighterRoster::Fighter ReadFighter(const json& entry) {
  if (!entry.is_object()) throw std::runtime_error("not an object");
  FighterRoster::Fighter f;
  f.look = ReadLook(entry);
  const json& stats = Field(entry, "stats");
  f.specification.name = Text(entry, "name");
  f.specification.power = Text(stats, "power");
  f.specification.weight = Text(stats, "weight");
  f.specification.torque = Text(stats, "torque");
  f.specification.damage = Text(stats, "damage");
  const json& price = Field(entry, "price");
  // Checked as a long long first, so that 2147483648 is refused here rather than overflowing the
  // int below. 0 is allowed; 12.5 is not a whole number and is refused.
  if (!price.is_number_integer() || price.get<long long>() < 0 ||
      price.get<long long>() > 2147483647LL) {
    throw std::runtime_error("'price' must be a whole number from 0");
  }
  f.specification.price = price.get<int>();
  // Optional: without the key the fighter has no signature. Once present it needs both a move and
  // a whole damage, unlike the damage in the stats, which is a text.
  if (auto it = entry.find("signature"); it != entry.end()) {
    if (!it->is_object()) throw std::runtime_error("'signature' must be a move and a damage");
    const json& damage = Field(*it, "damage");
    if (!damage.is_number_integer() || damage.get<long long>() < 1 ||
        damage.get<long long>() > 1000000LL) {
      throw std::runtime_error("'damage' must be a whole number from 1");
    }
    f.signature = FighterRoster::Signature{Text(*it, "move"), damage.get<int>()};
  }
  return f;
}

}  // namespace

// The data directory is looked up when the loader runs, not when it is registered.
void FighterRoster::RegisterResource() {
  eng::Resources::AddLoader<FighterRoster>(
      kResourceName, [] { return LoadFile(eng::Resources::dataDirectory() / kFileName); });
}

std::shared_ptr<FighterRoster> FighterRoster::LoadFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) {
    eng::Log::Error(fmt::format("fighters not found: {}", file.string()));
    return nullptr;
  }
  // With exceptions off, broken JSON comes back as a discarded value, which is not an object and
  // so fails the first check inside the try.
  json data = json::parse(in, nullptr, false);
  auto roster = std::make_shared<FighterRoster>();
  std::string where = "file";
  std::size_t at = 0;
  try {
    if (!data.is_object()) throw std::runtime_error("not a JSON object");
    const json& fighters = List(data, "fighters");
    const json& opponents = List(data, "opponents");
    where = "fighter ";
    for (const json& entry : fighters) {
      roster->fighters.push_back(ReadFighter(entry));
      ++at;
    }
    where = "opponent ";
    at = 0;
    for (const json& entry : opponents) {
      roster->opponents.push_back(ReadOpponent(entry));
      ++at;
    }
  } catch (const std::exception& e) {
    // `at` counts the entries already read, so a fault in the third fighter, with two done, is
    // logged as "fighter 3". Faults before the lists are walked stay under "file".
    if (where != "file") where += std::to_string(at + 1);
    eng::Log::Error(fmt::format("fighters unreadable: {}: {}: {}", file.string(), where, e.what()));
    return nullptr;
  }
  return roster;
}

const FighterRoster& FighterRoster::Shipped() {
  static const FighterRoster empty;
  auto roster = eng::Resources::Load<FighterRoster>(kResourceName);
  return roster ? *roster : empty;
}

// An empty roster still counts as 1, so a count of 1 does not promise that fighters[0] exists.
int FighterRoster::FighterCount() {
  return std::max(1, static_cast<int>(Shipped().fighters.size()));
}

int FighterRoster::OpponentCount() {
  return std::max(1, static_cast<int>(Shipped().opponents.size()));
}

}  // namespace game
