/*
 * Reads the intro camera's shot lists from JSON and answers which camera frame belongs to a given
 * second. FromJson works down through ReadTurn, ReadShot and ReadFrame; each returns an empty
 * string on success or a message, which gains its turn, shot or key on the way up. A list that
 * passes starts at 0 and runs on without gaps. Turn::At leans on that when it picks a shot by its
 * end alone and lets Between blend the shot's two frames.
 */
#include "game/content/IntroShotData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

using nlohmann::json;
using Kind = IntroShotData::Kind;

constexpr std::pair<const char*, Kind> kKinds[] = {{"static", Kind::Static},
                                                   {"dolly", Kind::Dolly},
                                                   {"crane", Kind::Crane},
                                                   {"closeup", Kind::Closeup},
                                                   {"orbit", Kind::Orbit}};

// Smoothstep: the slope is zero at both ends, so a move starts and stops softly. A quarter of the
// time gives 0.0625 * 2.5, about 0.16 of the way.
float Ease(float u) {
  u = std::clamp(u, 0.0f, 1.0f);
  return u * u * (3.0f - 2.0f * u);
}

// A missing key is a success that leaves `out` as it was, so the caller's values stand as the
// defaults.
std::string ReadFrame(const json& doc, const char* key, IntroShotData::Frame& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return "";
  if (!it->is_object()) return fmt::format("{}: expected an object", key);
  // The list runs all three reads, in order, before the loop looks at a message: the first failure
  // is the one reported, yet later fields may already be written.
  for (std::string why : {DataFile::ReadVec3(*it, "eye", out.eye),
                          DataFile::ReadVec3(*it, "look", out.look),
                          DataFile::ReadInRange(*it, "fov", out.fov, 10.0, 90.0)}) {
    if (!why.empty()) return fmt::format("{}: {}", key, why);
  }
  if (glm::distance(out.eye, out.look) < 0.1f) return fmt::format("{}: eye on the look point", key);
  return "";
}

std::string ReadShot(const json& doc, IntroShotData::Shot& out) {
  if (!doc.is_object()) return "expected an object";
  auto kind = doc.find("kind");
  if (kind == doc.end() || !kind->is_string()) return "kind: expected a text";
  auto known = std::find_if(std::begin(kKinds), std::end(kKinds),
                            [&](const auto& k) { return k.first == kind->get<std::string>(); });
  if (known == std::end(kKinds)) {
    return "kind: expected static, dolly, crane, closeup or orbit";
  }
  out.kind = known->second;
  for (std::string why : {DataFile::ReadInRange(doc, "at", out.at, 0.0, 60.0),
                          DataFile::ReadInRange(doc, "until", out.until, 0.0, 60.0),
                          ReadFrame(doc, "from", out.from)}) {
    if (!why.empty()) return why;
  }
  // Must follow the reading of "from": a shot without "to" keeps this copy and holds still.
  out.to = out.from;
  if (std::string why = ReadFrame(doc, "to", out.to); !why.empty()) return why;
  // Between divides by this length, so it must be above zero.
  if (!(out.until > out.at)) return "until: expected after at";
  return "";
}

std::string ReadTurn(const json& doc, const char* key, IntroShotData::Turn& out) {
  auto it = doc.find(key);
  if (it == doc.end()) return fmt::format("{}: missing", key);
  if (!it->is_object()) return fmt::format("{}: expected an object", key);
  auto shots = it->find("shots");
  if (shots == it->end() || !shots->is_array() || shots->empty()) {
    return fmt::format("{}: shots: expected a list", key);
  }
  IntroShotData::Turn turn;
  for (std::size_t i = 0; i < shots->size(); ++i) {
    IntroShotData::Shot shot;
    if (std::string why = ReadShot((*shots)[i], shot); !why.empty()) {
      return fmt::format("{}: shot {}: {}", key, i + 1, why);
    }
    // The first shot is held against 0. After a shot ending at 2.5 the next must start at 2.5,
    // give or take a thousandth.
    const float end = turn.shots.empty() ? 0.0f : turn.shots.back().until;
    if (std::abs(shot.at - end) > 1e-3f) {
      return fmt::format("{}: shot {}: at: expected {} (where the shot before ends)", key, i + 1,
                         end);
    }
    turn.shots.push_back(shot);
  }
  if (auto cheers = it->find("cheers"); cheers != it->end()) {
    if (!cheers->is_array()) return fmt::format("{}: cheers: expected a list", key);
    for (const json& c : *cheers) {
      IntroShotData::Cheer cheer;
      if (!c.is_array() || c.size() != 2 || !c[0].is_number() || !c[1].is_number()) {
        return fmt::format("{}: cheers: expected [at, seconds] pairs", key);
      }
      cheer.at = c[0].get<float>();
      cheer.seconds = c[1].get<float>();
      turn.cheers.push_back(cheer);
    }
  }
  out = std::move(turn);
  return "";
}

}  // namespace

IntroShotData::Frame IntroShotData::Between(const Shot& shot, float t) {
  const float u = Ease((t - shot.at) / (shot.until - shot.at));
  Frame f;
  f.look = glm::mix(shot.from.look, shot.to.look, u);
  f.fov = glm::mix(shot.from.fov, shot.to.fov, u);
  if (shot.kind != Kind::Orbit) {
    f.eye = glm::mix(shot.from.eye, shot.to.eye, u);
    return f;
  }
  // Round the point looked at: the angle and the reach about it turn together.
  const glm::vec3 a = shot.from.eye - shot.from.look, b = shot.to.eye - shot.to.look;
  // Angles run from +Z toward +X, hence sin for x and cos for z below. From 4 m out on Z to 4 m
  // out on X, half way is 45 degrees: the eye stands at (2.83, 2.83), still 4 m off, where a
  // straight line would cut in to (2, 2).
  const float angleA = std::atan2(a.x, a.z), angleB = std::atan2(b.x, b.z);
  const float reach = glm::mix(glm::length(glm::vec2(a.x, a.z)), glm::length(glm::vec2(b.x, b.z)), u);
  const float angle = glm::mix(angleA, angleB, u);
  f.eye = f.look + glm::vec3(reach * std::sin(angle), glm::mix(a.y, b.y, u), reach * std::cos(angle));
  return f;
}

IntroShotData::Frame IntroShotData::Turn::At(float t) const {
  if (shots.empty()) return {};
  for (const Shot& shot : shots) {
    // A time equal to `until` already belongs to the next shot. The max lifts a time before the
    // shot's start, such as a negative one, to its first frame.
    if (t < shot.until) return Between(shot, std::max(t, shot.at));
  }
  return Between(shots.back(), shots.back().until);
}

IntroShotData IntroShotData::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

IntroShotData IntroShotData::Load(const std::filesystem::path& file) {
  return DataFile::Load<IntroShotData>(file, "intro shots",
                                       "the intro camera holds one shot of each figure",
                                       [] { return IntroShotData{}; });
}

std::string IntroShotData::FromJson(const json& doc, IntroShotData& out) {
  if (!doc.is_object()) return "expected an object";
  IntroShotData data;
  for (std::string why : {ReadTurn(doc, "opponent", data.opponent),
                          ReadTurn(doc, "fighter", data.fighter)}) {
    if (!why.empty()) return why;
  }
  if (auto spot = doc.find("spot"); spot != doc.end()) {
    if (!spot->is_object()) return "spot: expected an object";
    for (std::string why : {DataFile::ReadVec3(*spot, "colour", data.spotColour),
                            DataFile::ReadInRange(*spot, "radius", data.spotRadius, 0.1, 3.0)}) {
      if (!why.empty()) return "spot: " + why;
    }
  }
  // Assigned last, so a document that fails leaves `out` untouched.
  out = std::move(data);
  return "";
}

}  // namespace game
