/*
 * Loads and checks the levels of detail for a figure's parts, and turns lists of levels into
 * linked meshes. JSON passes from FromJson through ReadLevels to ReadLevel, and each step puts its
 * part of the path in front of an error, as in "limb[1].rings: ...". Limb and Ball then link their
 * levels with Chain, finest mesh in front, while Trim links a box to an empty mesh. The built-in
 * numbers serve when the file cannot be used, and for a body list it leaves out.
 */
#include "game/content/FighterFigureDetail.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "game/content/DataFile.h"

namespace game {

namespace {

using eng::Mesh;
using nlohmann::json;
using Level = FighterFigureDetail::Level;

// Limits the rings as well as the segments.
constexpr std::int64_t kMostSegments = 64;

std::vector<Level> BuiltInBody() {
  return {{14, 2, 0.0f}, {9, 1, 90.0f}, {6, 1, 36.0f}};
}

// Ranges are tested at 64 bits before the values are narrowed to int; otherwise 4294967300 could
// pass as 4. A number written as 3.0 is refused, as it is not stored as an integer. `belowPixels`
// may be absent here and then stays 0, which ReadLevels accepts for the first level alone.
std::string ReadLevel(const json& doc, Level& level) {
  if (!doc.is_object()) return "expected an object";
  auto segments = doc.find("segments");
  // Each is a mesh's triangles: a typing error of a few more digits must not
  // build a figure of a billion of them.
  if (segments == doc.end() || !segments->is_number_integer() ||
      segments->get<std::int64_t>() < 3 || segments->get<std::int64_t>() > kMostSegments)
    return fmt::format("segments: expected a whole number from 3 to {}", kMostSegments);
  auto rings = doc.find("rings");
  if (rings == doc.end() || !rings->is_number_integer() || rings->get<std::int64_t>() < 1 ||
      rings->get<std::int64_t>() > kMostSegments)
    return fmt::format("rings: expected a whole number from 1 to {}", kMostSegments);
  level.segments = segments->get<int>();
  level.rings = rings->get<int>();
  if (auto below = doc.find("belowPixels"); below != doc.end()) {
    if (!below->is_number() || below->get<float>() < 0.0f)
      return "belowPixels: expected a number of at least 0";
    level.belowPixels = below->get<float>();
  }
  return "";
}

std::string ReadLevels(const json& doc, const char* key, std::vector<Level>& out) {
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_array() || it->empty())
    return fmt::format("{}: expected a list of levels, finest first", key);
  for (std::size_t i = 0; i < it->size(); ++i) {
    Level level;
    if (std::string why = ReadLevel((*it)[i], level); !why.empty())
      return fmt::format("{}[{}].{}", key, i, why);
    // A coarser level not below the one before it would never be drawn.
    const float before = i > 1 ? out.back().belowPixels : INFINITY;
    // The second level has no upper limit, since the first one's size is unused; from the third
    // on, sizes must fall. 0, 90, 36 passes, while 0, 36, 90 fails at index 2.
    if (i > 0 && !(level.belowPixels > 0.0f && level.belowPixels < before))
      return fmt::format("{}[{}].belowPixels: must be above 0 and below the level before's", key,
                         i);
    out.push_back(level);
  }
  return "";
}

// Each level's mesh hands over to the next one below that one's size.
std::shared_ptr<Mesh> Chain(const std::vector<Level>& levels,
                            std::shared_ptr<Mesh> (*make)(const Level&)) {
  std::shared_ptr<Mesh> coarser;
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    std::shared_ptr<Mesh> mesh = make(*level);
    mesh->distant = coarser;
    mesh->distantBelowPixels = coarser ? (level - 1)->belowPixels : 0.0f;
    coarser = std::move(mesh);
  }
  return coarser;
}

}  // namespace

FighterFigureDetail FighterFigureDetail::Load() {
  return Load(eng::Resources::dataDirectory() / kFileName);
}

FighterFigureDetail FighterFigureDetail::Load(const std::filesystem::path& file) {
  return DataFile::Load<FighterFigureDetail>(file, "figure detail",
                                             "figures are drawn in their built-in detail",
                                             [] { return BuiltIn(); });
}

FighterFigureDetail FighterFigureDetail::BuiltIn() {
  FighterFigureDetail detail;
  detail.body = BuiltInBody();
  detail.limb = {{10, 3, 0.0f}, {6, 2, 16.0f}};
  detail.ball = {{12, 8, 0.0f}, {6, 4, 16.0f}};
  return detail;
}

// `limb` and `ball` are required. `body` may be missing, but one that is present and bad fails the
// whole document. `out` is assigned only at the end, so an error leaves it untouched.
std::string FighterFigureDetail::FromJson(const json& doc, FighterFigureDetail& out) {
  if (!doc.is_object()) return "expected an object";
  FighterFigureDetail detail;
  for (std::string why :
       {ReadLevels(doc, "limb", detail.limb), ReadLevels(doc, "ball", detail.ball)}) {
    if (!why.empty()) return why;
  }
  if (doc.contains("body")) {
    if (std::string why = ReadLevels(doc, "body", detail.body); !why.empty()) return why;
  } else {
    detail.body = BuiltInBody();
  }
  if (auto it = doc.find("trimHiddenBelowPixels"); it != doc.end()) {
    if (!it->is_number() || it->get<float>() < 0.0f)
      return "trimHiddenBelowPixels: expected a number of at least 0";
    detail.trimHiddenBelowPixels = it->get<float>();
  }
  out = std::move(detail);
  return "";
}

std::shared_ptr<Mesh> FighterFigureDetail::Limb() const {
  // The lambda captures nothing, as Chain takes a plain function pointer.
  return Chain(limb, [](const Level& l) { return Mesh::Capsule(0.5f, 2.0f, l.segments, l.rings); });
}

std::shared_ptr<Mesh> FighterFigureDetail::Ball() const {
  return Chain(ball, [](const Level& l) { return Mesh::Sphere(0.5f, l.segments, l.rings); });
}

std::shared_ptr<Mesh> FighterFigureDetail::Trim() const {
  std::shared_ptr<Mesh> box = Mesh::Box();
  if (trimHiddenBelowPixels > 0.0f) {
    box->distant = std::make_shared<Mesh>();  // nothing: too small to show
    box->distantBelowPixels = trimHiddenBelowPixels;
  }
  return box;
}

}  // namespace game
