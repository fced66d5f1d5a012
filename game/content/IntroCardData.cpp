/*
 * Parses the nicknames and stats for the intro's name cards. The top level reads the fighters'
 * list, then the opponents', and each card reads its own stats. The first failure stops the parse,
 * and its reason gathers the list's name and the card's number on the way up.
 */
#include "game/content/IntroCardData.h"

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

using nlohmann::json;

std::string ReadStats(const json& doc, std::vector<IntroCardData::Stat>& out) {
  if (!doc.contains("stats")) return "";
  const json& stats = doc["stats"];
  if (!stats.is_array()) return "stats: expected a list";
  for (const json& s : stats) {
    // Values must be texts as well, so a weight goes in as "120", not 120.
    if (!s.is_array() || s.size() != 2 || !s[0].is_string() || !s[1].is_string()) {
      return "stats: expected [label, value] pairs of texts";
    }
    out.emplace_back(s[0].get<std::string>(), s[1].get<std::string>());
  }
  return "";
}

std::string ReadCards(const json& doc, const char* key, std::vector<IntroCardData::Card>& out) {
  if (!doc.contains(key)) return "";
  if (!doc[key].is_array()) return fmt::format("{}: expected a list", key);
  // Cards are counted from 1 in messages: a bad nickname at index 1 gives "opponents 2: nickname:
  // expected a text". An empty object is a valid card, which keeps the later ones in their places.
  for (std::size_t i = 0; i < doc[key].size(); ++i) {
    const json& c = doc[key][i];
    IntroCardData::Card card;
    if (!c.is_object()) return fmt::format("{} {}: expected an object", key, i + 1);
    if (c.contains("nickname")) {
      if (!c["nickname"].is_string()) return fmt::format("{} {}: nickname: expected a text", key, i + 1);
      card.nickname = c["nickname"].get<std::string>();
    }
    if (std::string why = ReadStats(c, card.stats); !why.empty()) {
      return fmt::format("{} {}: {}", key, i + 1, why);
    }
    out.push_back(std::move(card));
  }
  return "";
}

}  // namespace

IntroCardData IntroCardData::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

IntroCardData IntroCardData::Load(const std::filesystem::path& file) {
  return DataFile::Load<IntroCardData>(file, "intro cards", "the cards show names alone",
                                       [] { return IntroCardData{}; });
}

std::string IntroCardData::FromJson(const json& doc, IntroCardData& out) {
  if (!doc.is_object()) return "expected an object";
  // Filled apart and moved out only at the end, so a failure in the opponents' list does not leave
  // new fighters in `out`.
  IntroCardData data;
  std::string why = ReadCards(doc, "fighters", data.fighters);
  if (why.empty()) why = ReadCards(doc, "opponents", data.opponents);
  if (!why.empty()) return why;
  out = std::move(data);
  return "";
}

}  // namespace game
