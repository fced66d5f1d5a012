/*
 * Builds a fighter's skinned mesh from its look and the rest positions of its joints. Build makes
 * one mesh per detail level and links each to the next coarser one. BuildLevel lofts torso, arms,
 * legs and face through Builder, with Dresser giving each vertex its colour and Chain its joint
 * weights. Both judge a vertex by its place on the 1.8 m figure, so the limbs are stretched and
 * the whole scaled only after the parts are made; bind poses and bounds come last, from the final
 * positions.
 */
#include "game/content/FighterBody.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Skeleton.h"
#include "engine/render/MeshBuilder.h"

namespace game {

namespace {

using eng::Mesh;

// The joints in the layout's order.
enum Joint : int {
  // These values are written into the mesh and also index the rest positions and bind poses.
  // StretchLimbs tests the arms and the legs as unbroken runs, so a joint added between them would
  // be stretched too.
  kPelvis, kSpine, kChest, kNeck, kHead,
  kUpperArmL, kLowerArmL, kHandL, kUpperArmR, kLowerArmR, kHandR,
  kThighL, kShinL, kFootL, kThighR, kShinR, kFootR, kJointCount
};

// Starts fully on the first joint slot, so One has only to name the joint.
struct Weights {
  glm::u8vec4 joints{0};
  glm::vec4 weights{1, 0, 0, 0};
};

Weights One(int joint) {
  Weights w;
  w.joints.x = static_cast<std::uint8_t>(joint);
  return w;
}

// The two weights add up to 1 for a `t` from 0 to 1, which skinning needs to keep the vertex from
// shrinking towards the origin.
Weights Blend(int a, int b, float t) {
  Weights w;
  w.joints = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b), 0, 0};
  w.weights = {1.0f - t, t, 0.0f, 0.0f};
  return w;
}

// Joints along one coordinate, handing over at each boundary across ±`blend`.
struct Chain {
  std::vector<int> joints;       // from the low end of the coordinate up
  std::vector<float> boundaries; // between joints[k] and joints[k + 1], ascending
  float blend = 0.04f;

  // Near a boundary two joints share the vertex, elsewhere one has it whole. With the torso's
  // boundary at 1.07 and a blend of 0.035, a height of 1.07 is half pelvis and half spine, 1.0875
  // is about 0.84 spine, and 1.15 is all spine. Boundaries should lie more than two blends apart,
  // because the first one in range wins.
  Weights At(float c) const {
    for (std::size_t k = 0; k < boundaries.size(); ++k) {
      const float d = c - boundaries[k];
      if (std::abs(d) < blend) {
        const float t = glm::smoothstep(-blend, blend, d);
        return Blend(joints[k], joints[k + 1], t);
      }
    }
    // Counts the boundaries below the coordinate; past the last one this lands on the last joint,
    // so there must be one joint more than boundaries.
    std::size_t seg = 0;
    while (seg < boundaries.size() && c > boundaries[seg]) ++seg;
    return One(joints[seg]);
  }
};

// A cross-section of a lofted part. Vertical parts: `at` is the height, the
// centre (x, z), `front`/`back` reach along ±Z. Parts along Z (the boots):
// `at` is z, the centre (x, y), `front`/`back` reach up and down.
struct Section {
  float at;
  glm::vec2 centre;
  float halfX;
  float front;
  float back;
};

using Paint = std::function<glm::vec4(const glm::vec3& p)>;
using Weigh = std::function<Weights(const glm::vec3& p)>;

// A cubic that passes through p1 at t = 0 and p2 at t = 1, with p0 and p3 only shaping the slope,
// so the sections themselves are kept exactly.
float CatmullRom(float p0, float p1, float p2, float p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                 (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

// Needs a section after `i`. At either end the missing neighbour is replaced by the end section
// itself.
Section Between(const std::vector<Section>& s, std::size_t i, float t) {
  const Section& a = s[i == 0 ? 0 : i - 1];
  const Section& b = s[i];
  const Section& c = s[i + 1];
  const Section& d = s[std::min(i + 2, s.size() - 1)];
  auto f = [&](auto get) { return CatmullRom(get(a), get(b), get(c), get(d), t); };
  Section out;
  out.at = b.at + (c.at - b.at) * t;  // even steps along the part
  out.centre = {f([](const Section& x) { return x.centre.x; }),
                f([](const Section& x) { return x.centre.y; })};
  // The curve can dip below zero where a part narrows fast, which would turn the ring inside out;
  // 2 mm is the least it may reach.
  out.halfX = std::max(0.002f, f([](const Section& x) { return x.halfX; }));
  out.front = std::max(0.002f, f([](const Section& x) { return x.front; }));
  out.back = std::max(0.002f, f([](const Section& x) { return x.back; }));
  return out;
}

// Bends a sine or cosine towards a box. An exponent of 2 leaves it alone; 3 lifts 0.5 to about
// 0.63, filling out the corners. The power is taken of the absolute value and the sign put back,
// since a negative base with a fractional power gives NaN.
float Shaped(float c, float exponent) {
  return std::copysign(std::pow(std::abs(c), 2.0f / exponent), c);
}

// Appends closed parts to one mesh. Parts share no vertices, so each is smoothed alone and a hard
// crease stays where two of them meet.
class Builder {
 public:
  Builder(Mesh& mesh, int segments, int rings) : mesh_(mesh), segments_(segments), rings_(rings) {}

  // A closed loft through the sections; `roundness` 2 is an ellipse, more is
  // boxier. `capOut`: how far past each end section its pole sits.
  void Loft(const std::vector<Section>& sections, bool alongZ, float roundness, float capOut,
            int segments, const Paint& paint, const Weigh& weigh) {
    // The mesh may already hold other parts, so this part's indices are counted from here.
    const std::uint32_t first = static_cast<std::uint32_t>(mesh_.positions.size());
    std::vector<Section> steps;
    for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
      // Each gap gives its start and inner steps but not its end, which is the next gap's start;
      // the last section is added once after the loop. The torso's 16 sections at 2 rings make 15
      // * 2 + 1 = 31 steps.
      for (int r = 0; r < rings_; ++r) steps.push_back(Between(sections, i, float(r) / rings_));
    }
    steps.push_back(sections.back());
    auto place = [&](const Section& s, float u, float v) {
      return alongZ ? glm::vec3(s.centre.x + u, s.centre.y + v, s.at)
                    : glm::vec3(s.centre.x + u, s.at, s.centre.y + v);
    };
    auto axisPoint = [&](const Section& s) { return place(s, 0.0f, 0.0f); };
    // Points from the first section to the last, so the sections must not all share one centre, or
    // there would be no direction to normalize.
    const glm::vec3 axis = glm::normalize(axisPoint(steps.back()) - axisPoint(steps.front()));
    for (const Section& s : steps) {
      for (int k = 0; k < segments; ++k) {
        const float angle = glm::two_pi<float>() * float(k) / float(segments);
        const float cu = std::cos(angle), sv = std::sin(angle);
        const float u = s.halfX * Shaped(cu, roundness);
        // The half with a positive sine uses `front` and the other `back`, so a belly can swell
        // without moving the spine. Both meet at the same width, where the sine is zero.
        const float v = (sv >= 0.0f ? s.front : s.back) * Shaped(sv, roundness);
        const glm::vec3 p = place(s, u, v);
        // The direction away from the axis serves as a first normal; Smooth replaces it wherever
        // the faces give a better one.
        Add(p, p - axisPoint(s), paint, weigh);
      }
    }
    // The poles go in after the rings, so the ring vertices stay at first + ring * n + k. Paint
    // and weights are asked about the pole's own position, beyond the end section.
    const std::uint32_t low = Add(axisPoint(steps.front()) - axis * capOut, -axis, paint, weigh);
    const std::uint32_t high = Add(axisPoint(steps.back()) + axis * capOut, axis, paint, weigh);
    const std::uint32_t n = static_cast<std::uint32_t>(segments);
    eng::MeshBuilder builder(mesh_);
    for (std::uint32_t r = 0; r + 1 < steps.size(); ++r) {
      for (std::uint32_t k = 0; k < n; ++k) {
        // The remainder joins the last vertex of a ring back to its first, so there is no doubled
        // seam and normals run smoothly around.
        const std::uint32_t a = first + r * n + k, b = first + r * n + (k + 1) % n;
        builder.AddTriangle(a, a + n, b + n);
        builder.AddTriangle(a, b + n, b);
      }
    }
    const std::uint32_t last = first + static_cast<std::uint32_t>(steps.size() - 1) * n;
    for (std::uint32_t k = 0; k < n; ++k) {
      builder.AddTriangle(low, first + k, first + (k + 1) % n);
      builder.AddTriangle(high, last + k, last + (k + 1) % n);
    }
    // Has to follow the triangles, as the normals are summed from them.
    Smooth(first);
  }

  // A small ellipsoid on one joint: an eye, a nose, a bulge of hair.
  void Ellipsoid(glm::vec3 centre, glm::vec3 radii, const glm::vec4& colour, int joint,
                 int segments) {
    std::vector<Section> sections;
    const int bands = 4;
    // Makes rings at 45, 90 and 135 degrees, with radii of 0.71, 1 and 0.71 of the full ones. The
    // poles are left to Loft: the outer rings sit 0.71 of the height from the centre and the cap
    // adds 0.3, which comes to about the full radius.
    for (int i = 1; i < bands; ++i) {
      const float phi = glm::pi<float>() * float(i) / bands;
      const float r = std::sin(phi);
      sections.push_back({centre.y - radii.y * std::cos(phi), {centre.x, centre.z}, radii.x * r,
                          radii.z * r, radii.z * r});
    }
    // Small pieces do without steps between their sections, whatever the level of detail; at 6
    // segments that is 3 * 6 + 2 = 20 vertices. The old count is put back for the parts that
    // follow.
    const int keep = rings_;
    rings_ = 1;
    Loft(sections, false, 2.0f, radii.y * 0.3f, segments,
         [colour](const glm::vec3&) { return colour; },
         [joint](const glm::vec3&) { return One(joint); });
    rings_ = keep;
  }

 private:
  // Pushes to all five vertex arrays together, which keeps them the same length and makes one
  // index valid in each.
  std::uint32_t Add(const glm::vec3& p, const glm::vec3& outward, const Paint& paint,
                    const Weigh& weigh) {
    mesh_.positions.push_back(p);
    const float length = glm::length(outward);
    // A point on the axis has no outward direction, and dividing by its zero length would give
    // NaN, so it gets an upward normal.
    mesh_.normals.push_back(length > 1e-6f ? outward / length : glm::vec3(0, 1, 0));
    mesh_.colors.push_back(paint(p));
    const Weights w = weigh(p);
    mesh_.joints.push_back(w.joints);
    mesh_.weights.push_back(w.weights);
    return static_cast<std::uint32_t>(mesh_.positions.size() - 1);
  }

  // Smooth normals from the part's own faces.
  void Smooth(std::uint32_t first) {
    // One sum for each vertex of the newest part, so this must run before another part is added.
    std::vector<glm::vec3> sum(mesh_.positions.size() - first, glm::vec3(0.0f));
    for (std::size_t i = 0; i + 2 < mesh_.indices.size(); i += 3) {
      const std::uint32_t a = mesh_.indices[i], b = mesh_.indices[i + 1], c = mesh_.indices[i + 2];
      // Triangles of earlier parts are skipped. Looking at one corner is enough, because no
      // triangle spans two parts.
      if (a < first) continue;
      // The cross product is left at its own length, twice the triangle's area, so large faces
      // weigh more than slivers.
      const glm::vec3 face =
          glm::cross(mesh_.positions[b] - mesh_.positions[a], mesh_.positions[c] - mesh_.positions[a]);
      sum[a - first] += face;
      sum[b - first] += face;
      sum[c - first] += face;
    }
    for (std::size_t i = 0; i < sum.size(); ++i) {
      // A vertex whose faces have no area, or cancel out, keeps the normal that Add gave it.
      if (glm::dot(sum[i], sum[i]) > 1e-14f) mesh_.normals[first + i] = glm::normalize(sum[i]);
    }
  }

  Mesh& mesh_;
  int segments_;
  int rings_;
};

glm::vec4 Mix(const glm::vec4& a, const glm::vec4& b, float t) {
  return a + (b - a) * t;
}

// Everything below is laid out for a 1.8 m figure whose limbs hang at the
// sides (the layout's rest pose), then scaled to the look's height.
struct Layout {
  float armX;  // the shoulders' and arms' distance from the middle
  float legX;
};

constexpr glm::vec4 kFeatureDark{0.08f, 0.06f, 0.05f, 1.0f};
constexpr glm::vec4 kEyeWhite{0.95f, 0.94f, 0.9f, 1.0f};
constexpr glm::vec4 kLips{0.55f, 0.22f, 0.2f, 1.0f};

// Picks colours one vertex at a time, so an edge is only as sharp as the rings are close, and a
// narrow trim can fall between two rings on a coarse level. It keeps a reference to the look,
// which must outlive it.
class Dresser {
 public:
  explicit Dresser(const FighterLook& look) : look_(look) {}

  bool tights() const { return look_.attire == "tights"; }
  bool singlet() const { return look_.attire == "singlet"; }

  // The attire's colour at a point, with its pattern; `flank`: on the outer side.
  glm::vec4 Attire(const glm::vec3& p, bool flank) const {
    if (look_.pattern == "stripe" && flank) return look_.secondary;
    // Bands repeat every 10 cm and take the lowest 2.2 cm of each: at y = 0.51 the remainder is
    // 0.1 and the second colour shows, at 0.55 it is 0.5 and the main one does.
    if (look_.pattern == "bands" && std::fmod(std::abs(p.y) * 10.0f, 1.0f) < 0.22f)
      return look_.secondary;
    return look_.primary;
  }

  // The loft runs up through neck and skull, so points above 1.545 are passed to Head first. Below
  // 1.0 come the trunks under a belt of 2.5 cm.
  glm::vec4 Torso(const glm::vec3& p) const {
    const bool side = std::abs(p.x) > 0.135f;
    if (p.y > 1.545f) return Head(p);
    if (p.y < 1.0f) {
      if (p.y > 0.975f) return look_.secondary;  // the belt line
      return Attire(p, side);
    }
    if (singlet()) {
      // A singlet covers everything below 1.27; above that only two straps remain, from 5 to 11 cm
      // either side of the middle, ending at 1.45.
      const bool covered = p.y < 1.27f || (std::abs(p.x) > 0.05f && std::abs(p.x) < 0.11f &&
                                           p.y < 1.45f);
      if (covered) return Attire(p, side);
    }
    return look_.skin;
  }

  // The first match wins: a mask hides paint, hair and beard, and face paint lies over the hair.
  glm::vec4 Head(const glm::vec3& p) const {
    const glm::vec3 c{0.0f, 1.67f, 0.01f};
    const glm::vec3 d = p - c;
    const bool faceSide = d.z > 0.035f;
    if (look_.mask) {
      // Eye holes show the skin; the rest is the hood, trimmed in the second colour.
      const glm::vec2 eye{0.036f, 1.676f};
      // Taking the absolute x lets one eye stand for both. Heights count 1.3 times, which makes
      // the holes wider than tall: 3 cm sideways but about 2.3 cm up and down.
      const float hole = glm::length(glm::vec2(std::abs(p.x) - eye.x, (p.y - eye.y) * 1.3f));
      if (faceSide && hole < 0.03f) return look_.skin;
      if (faceSide && hole < 0.042f) return look_.secondary;
      if (faceSide && p.y < 1.635f && std::abs(p.x) < 0.035f) return look_.skin;  // the mouth
      return look_.primary;
    }
    if (look_.facePaint && faceSide && std::abs(p.y - 1.678f) < 0.018f) return look_.secondary;
    if (look_.hair != "bald") {
      const float hairline = look_.hair == "long" ? 1.69f : 1.715f;
      // The hair's lower edge depends on the side of the head. Long hair starts at 1.69 in front,
      // 1.65 at the sides and 1.56 behind; other cuts at 1.715, 1.675 and 1.62.
      const bool crown = d.z < -0.02f ? p.y > 1.62f - (look_.hair == "long" ? 0.06f : 0.0f)
                                      : p.y > hairline + (faceSide ? 0.0f : -0.04f);
      // A mohawk colours only its central strip and lets the shaved sides fall through to the
      // beard and skin tests.
      if (look_.hair == "mohawk") {
        if (p.y > 1.7f && std::abs(p.x) < 0.03f) return look_.hairColour;
      } else if (crown) {
        return look_.hairColour;
      }
    }
    if (look_.beard != "none" && faceSide && p.y < 1.64f) {
      const bool goatee = look_.beard == "goatee";
      if (!goatee || std::abs(p.x) < 0.035f) return look_.hairColour;
    }
    return look_.skin;
  }

  // Tape is tested before the elbow pads, which cover 1.10 to 1.18; the fist is not painted here.
  glm::vec4 Arm(const glm::vec3& p) const {
    if (look_.wristTape && p.y < 0.96f) return look_.tape;
    if (look_.elbowPads && std::abs(p.y - 1.14f) < 0.04f) return look_.secondary;
    return look_.skin;
  }

  glm::vec4 Leg(const glm::vec3& p, float legX) const {
    // Measured from the leg's own middle, so it is the outer side for either leg.
    const bool side = std::abs(p.x) - std::abs(legX) > 0.04f;
    // The lowest part is boot with a 2 cm trim at its top, whatever the attire.
    if (p.y < 0.235f) return p.y > 0.215f ? look_.secondary : Boot();
    if (look_.kneePads && std::abs(p.y - 0.48f) < 0.055f && p.z > -0.02f) return look_.secondary;
    // Tights reach down to the boot's trim, other attire stops at 0.8 and leaves the thigh bare.
    const float top = tights() ? 0.235f : 0.8f;
    if (p.y > top) return Attire(p, side);
    return look_.skin;
  }

  glm::vec4 Boot() const { return Mix(look_.primary, glm::vec4(0.05f, 0.05f, 0.06f, 1), 0.35f); }

 private:
  const FighterLook& look_;
};

// Hips, trunk, neck and head form a single loft, so no seam shows at the neck. The skull's
// sections use neither bulk nor belly, so the head keeps its size on a heavy fighter.
void Torso(Builder& b, const FighterLook& look, int segments, const Dresser& dress) {
  const float k = look.bulk;
  const float e = std::clamp(look.belly, 0.0f, 1.0f);
  // Bulk tells in full on the chest's width but at about a third on the waist and hips: a bulk of
  // 1.2 widens the chest by 20 percent and the hips by 7.
  const float wide = 1.0f + 0.35f * (k - 1.0f);
  const std::vector<Section> s = {
      {0.80f, {0.0f, 0.0f}, 0.10f * wide, 0.07f, 0.08f},
      {0.86f, {0.0f, 0.0f}, 0.16f * wide, 0.10f, 0.12f},
      {0.95f, {0.0f, 0.0f}, 0.165f * wide, 0.105f + 0.02f * e, 0.115f},
      {1.05f, {0.0f, 0.01f * e}, (0.15f + 0.035f * e) * wide, 0.105f + 0.11f * e, 0.10f},
      {1.14f, {0.0f, 0.01f * e}, (0.155f + 0.02f * e) * wide, 0.115f + 0.07f * e, 0.10f},
      {1.23f, {0.0f, 0.0f}, 0.165f * k, 0.125f + 0.01f * (k - 1.0f), 0.11f},
      {1.32f, {0.0f, 0.0f}, 0.175f * k, 0.135f * wide, 0.12f},
      {1.40f, {0.0f, 0.0f}, 0.175f * k, 0.115f * wide, 0.12f},
      {1.45f, {0.0f, -0.01f}, 0.13f * k, 0.075f, 0.10f},
      {1.49f, {0.0f, 0.0f}, 0.068f * wide, 0.058f, 0.062f},
      {1.535f, {0.0f, 0.0f}, 0.062f * wide, 0.055f, 0.058f},
      {1.575f, {0.0f, 0.012f}, 0.078f, 0.085f, 0.08f},
      {1.62f, {0.0f, 0.01f}, 0.092f, 0.105f, 0.095f},
      {1.67f, {0.0f, 0.01f}, 0.098f, 0.105f, 0.105f},
      {1.72f, {0.0f, 0.005f}, 0.092f, 0.092f, 0.10f},
      {1.765f, {0.0f, 0.0f}, 0.068f, 0.06f, 0.075f},
  };
  // The boundaries are heights on the same figure as the sections; moving one shifts where the
  // body bends.
  const Chain chain{{kPelvis, kSpine, kChest, kNeck, kHead}, {1.07f, 1.25f, 1.465f, 1.555f}, 0.035f};
  b.Loft(s, false, 2.4f, 0.025f, segments, [&](const glm::vec3& p) { return dress.Torso(p); },
         [&](const glm::vec3& p) { return chain.At(p.y); });
}

void Arm(Builder& b, const FighterLook& look, int segments, const Dresser& dress, float x,
         bool left) {
  // Bulk thickens the arm by 0.3 of its excess over 1, on top of muscle: 1.2 with a muscle of 1
  // gives 1.06.
  const float m = look.muscle * (1.0f + 0.3f * (look.bulk - 1.0f));
  // The left side lies at negative x, so this sign turns the bulge of the shoulder outwards on
  // both arms.
  const float side = left ? -1.0f : 1.0f;
  // Deltoid and biceps bulge out and forward; the forearm tapers to the wrist.
  const std::vector<Section> s = {
      {0.915f, {x, 0.0f}, 0.035f * m, 0.034f * m, 0.034f * m},
      {0.96f, {x, 0.0f}, 0.042f * m, 0.04f * m, 0.038f * m},
      {1.03f, {x, 0.005f}, 0.05f * m, 0.05f * m, 0.045f * m},
      {1.10f, {x, 0.0f}, 0.048f * m, 0.047f * m, 0.047f * m},
      {1.16f, {x, 0.0f}, 0.052f * m, 0.052f * m, 0.05f * m},
      {1.24f, {x, 0.008f}, 0.06f * m, 0.068f * m, 0.055f * m},
      {1.33f, {x + side * 0.005f, 0.0f}, 0.068f * m, 0.066f * m, 0.062f * m},
      {1.41f, {x + side * 0.012f, 0.0f}, 0.075f * m, 0.07f * m, 0.07f * m},
      {1.46f, {x + side * 0.004f, 0.0f}, 0.055f * m, 0.055f * m, 0.06f * m},
  };
  const int upper = left ? kUpperArmL : kUpperArmR;
  const int lower = left ? kLowerArmL : kLowerArmR;
  const int hand = left ? kHandL : kHandR;
  // Listed from the hand upwards, because a chain starts at the low end. The arm's lowest ring, at
  // 0.915, is within 0.04 of the wrist boundary and so follows the hand a little, which closes the
  // join when the wrist bends.
  const Chain chain{{hand, lower, upper}, {0.89f, 1.14f}, 0.04f};
  b.Loft(s, false, 2.0f, 0.02f, segments, [&](const glm::vec3& p) { return dress.Arm(p); },
         [&](const glm::vec3& p) { return chain.At(p.y); });
  // The fist: a rounded block below the wrist, knuckles forward.
  const glm::vec4 fist = look.wristTape ? Mix(look.skin, look.tape, 0.25f) : look.skin;
  const float f = 0.9f + 0.1f * look.bulk;
  const std::vector<Section> h = {
      {0.775f, {x, 0.012f}, 0.038f * f, 0.042f * f, 0.035f * f},
      {0.81f, {x, 0.012f}, 0.048f * f, 0.052f * f, 0.042f * f},
      {0.85f, {x, 0.008f}, 0.046f * f, 0.05f * f, 0.04f * f},
      {0.885f, {x, 0.0f}, 0.036f * f, 0.038f * f, 0.034f * f},
  };
  // The fist hangs on the hand joint alone and so keeps its shape. Its top pole, 0.885 + 0.01,
  // meets the arm's lower one, 0.915 - 0.02.
  b.Loft(h, false, 3.0f, 0.01f, std::max(4, segments - 2),
         [fist](const glm::vec3&) { return fist; }, [hand](const glm::vec3&) { return One(hand); });
}

void Leg(Builder& b, const FighterLook& look, int segments, const Dresser& dress, float x,
         bool left) {
  // Scales the sections between boot and hip. The lowest two and the topmost leave it out, so the
  // ankle fits the boot and the top end stays slim inside the hips.
  const float m = look.muscle * (1.0f + 0.35f * (look.bulk - 1.0f));
  const float side = left ? -1.0f : 1.0f;
  const std::vector<Section> s = {
      {0.05f, {x, 0.0f}, 0.055f, 0.06f, 0.055f},
      {0.12f, {x, 0.0f}, 0.058f, 0.062f, 0.058f},
      {0.22f, {x, 0.0f}, 0.056f * m, 0.055f * m, 0.06f * m},
      {0.32f, {x, -0.005f}, 0.06f * m, 0.055f * m, 0.078f * m},
      {0.40f, {x, 0.0f}, 0.058f * m, 0.058f * m, 0.068f * m},
      {0.47f, {x, 0.0f}, 0.058f * m, 0.066f * m, 0.058f * m},
      {0.55f, {x, 0.005f}, 0.066f * m, 0.072f * m, 0.062f * m},
      {0.68f, {x + side * 0.004f, 0.005f}, 0.08f * m, 0.085f * m, 0.078f * m},
      {0.81f, {x + side * 0.01f, 0.0f}, 0.09f * m, 0.092f * m, 0.09f * m},
      {0.92f, {x + side * 0.012f, -0.005f}, 0.092f * m, 0.095f * m, 0.1f * m},
      {0.98f, {x + side * 0.005f, 0.0f}, 0.06f, 0.06f, 0.07f},
  };
  const int thigh = left ? kThighL : kThighR;
  const int shin = left ? kShinL : kShinR;
  const int foot = left ? kFootL : kFootR;
  // The chain ends in the pelvis, so the ring at 0.98 stays with the hips while the thigh swings,
  // and the skin between 0.89 and 0.97 stretches.
  const Chain chain{{foot, shin, thigh, kPelvis}, {0.06f, 0.47f, 0.93f}, 0.04f};
  b.Loft(s, false, 2.0f, 0.01f, segments, [&](const glm::vec3& p) { return dress.Leg(p, x); },
         [&](const glm::vec3& p) { return chain.At(p.y); });
  // The boot's foot, heel to toe along Z, sole on the mat.
  const glm::vec4 boot = dress.Boot();
  const glm::vec4 sole{0.06f, 0.06f, 0.07f, 1.0f};
  const std::vector<Section> f = {
      {-0.065f, {x, 0.06f}, 0.04f, 0.03f, 0.055f},
      {-0.04f, {x, 0.06f}, 0.05f, 0.045f, 0.06f},
      {0.02f, {x, 0.055f}, 0.055f, 0.04f, 0.055f},
      {0.09f, {x, 0.04f}, 0.052f, 0.03f, 0.04f},
      {0.15f, {x, 0.035f}, 0.045f, 0.022f, 0.035f},
  };
  // Here the sections advance along z, so `back` reaches downwards: at the toe 0.035 - 0.035 puts
  // the lowest point at 0. Vertices under 1.2 cm take the sole's colour.
  b.Loft(f, true, 2.6f, 0.02f, std::max(4, segments - 2),
         [boot, sole](const glm::vec3& p) { return p.y < 0.012f ? sole : boot; },
         [foot](const glm::vec3&) { return One(foot); });
}

// The features are separate closed pieces sunk into the skull. All hang on the head joint alone,
// so they move with it rigidly. A mask recolours brows, ears and nose and drops the extra hair and
// beard pieces.
void Face(Builder& b, const FighterLook& look) {
  const bool masked = look.mask;
  for (float side : {-1.0f, 1.0f}) {
    // Bigger than life: they have to read on a figure a few centimetres tall.
    b.Ellipsoid({side * 0.037f, 1.677f, 0.092f}, {0.025f, 0.016f, 0.013f}, kEyeWhite, kHead, 6);
    b.Ellipsoid({side * 0.034f, 1.676f, 0.102f}, {0.012f, 0.012f, 0.007f}, kFeatureDark, kHead,
                5);
    const glm::vec4 brow = masked ? look.secondary : Mix(look.hairColour, kFeatureDark, 0.4f);
    b.Ellipsoid({side * 0.038f, 1.701f, 0.099f}, {0.03f, 0.009f, 0.011f}, brow, kHead, 5);
    b.Ellipsoid({side * 0.098f, 1.665f, 0.0f}, {0.014f, 0.025f, 0.02f},
                masked ? look.primary : look.skin, kHead, 5);
  }
  b.Ellipsoid({0.0f, 1.656f, 0.112f}, {0.014f, 0.022f, 0.018f}, masked ? look.primary : look.skin,
              kHead, 5);
  b.Ellipsoid({0.0f, 1.617f, 0.1f}, {0.03f, 0.009f, 0.012f}, kLips, kHead, 5);
  if (look.hair == "mohawk" && !masked)
    b.Ellipsoid({0.0f, 1.745f, -0.005f}, {0.018f, 0.05f, 0.11f}, look.hairColour, kHead, 6);
  if (look.hair == "long" && !masked)
    b.Ellipsoid({0.0f, 1.6f, -0.085f}, {0.08f, 0.09f, 0.04f}, look.hairColour, kHead, 6);
  if (look.beard == "full" && !masked)
    b.Ellipsoid({0.0f, 1.595f, 0.075f}, {0.07f, 0.04f, 0.045f}, look.hairColour, kHead, 6);
  if (look.beard == "goatee" && !masked)
    b.Ellipsoid({0.0f, 1.585f, 0.088f}, {0.028f, 0.03f, 0.025f}, look.hairColour, kHead, 5);
}

// Arms and legs lengthened (or shortened) along the way they hang at rest:
// each vertex of a limb moves down by its bone's share of the longer reach,
// fists and feet keep their shape. Laid out for the 1.8 m figure.
void StretchLimbs(Mesh& mesh, float limbs) {
  constexpr float kShoulderY = 1.42f, kArm = 0.54f;  // shoulder to wrist
  constexpr float kHipY = 0.9f, kLeg = 0.85f;        // hip to ankle
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const glm::vec4& w = mesh.weights[i];
    int heaviest = 0;
    // A blended vertex goes by its strongest joint; on a tie the earlier slot wins.
    for (int k = 1; k < 4; ++k) if (w[k] > w[heaviest]) heaviest = k;
    const int joint = mesh.joints[i][heaviest];
    const bool arm = joint >= kUpperArmL && joint <= kHandR;
    const bool leg = joint >= kThighL && joint <= kFootR;
    if (!arm && !leg) continue;
    const float top = arm ? kShoulderY : kHipY;
    const float length = arm ? kArm : kLeg;
    const float down = top - mesh.positions[i].y;
    // Anything level with or above the shoulder or hip stays put, so the limb remains attached to
    // the body.
    if (down <= 0.0f) continue;
    // The part down to the wrist or ankle is multiplied, what lies beyond is only carried along.
    // With limbs of 1.1 a wrist 0.54 below the shoulder goes to 0.594, and a fist's lower end at
    // 0.645 goes to 0.699, the same 5.4 cm.
    const float stretched = std::min(down, length) * limbs + std::max(0.0f, down - length);
    mesh.positions[i].y = top - stretched;
  }
}

}  // namespace

std::shared_ptr<Mesh> FighterBody::BuildLevel(const std::vector<glm::vec3>& rest,
                                              const FighterLook& look, int segments, int rings,
                                              bool face) {
  auto mesh = std::make_shared<Mesh>();
  // The figure's pelvis belongs at 0.95, so a rest pelvis at 1.045 gives a scale of 1.1. Without a
  // usable pelvis the look's height decides instead.
  const float scale = rest.size() > kPelvis && rest[kPelvis].y > 0.0f ? rest[kPelvis].y / 0.95f
                                                                      : look.height / 1.8f;
  // Rest positions are at full size, so they are divided by the scale that multiplies the whole
  // mesh further down. A joint the list lacks falls back to the figure's own spacing.
  auto x = [&](int joint, float fallback) {
    return rest.size() > static_cast<std::size_t>(joint) ? rest[joint].x / scale : fallback;
  };
  // Four is the least that still makes a rounded tube. Limbs get three quarters of the torso's
  // count: 12 around the body gives 9 around an arm.
  const int around = std::max(4, segments);
  const int limbs = std::max(4, segments * 3 / 4);
  Builder b(*mesh, around, std::max(1, rings));
  const Dresser dress(look);
  Torso(b, look, around, dress);
  Arm(b, look, limbs, dress, x(kUpperArmL, -0.2f), true);
  Arm(b, look, limbs, dress, x(kUpperArmR, 0.2f), false);
  Leg(b, look, limbs, dress, x(kThighL, -0.1f), true);
  Leg(b, look, limbs, dress, x(kThighR, 0.1f), false);
  if (face) Face(b, look);
  // Comes before the scaling, since its shoulder and hip heights are those of the unscaled figure,
  // and after the parts, whose joint weights it reads.
  if (look.limbs != 1.0f) StretchLimbs(*mesh, look.limbs);
  for (glm::vec3& p : mesh->positions) p *= scale;
  // At rest no joint turns, so each bind pose only moves its joint to the origin.
  float reach = 0.0f;
  mesh->bindPoses.reserve(kJointCount);
  for (int j = 0; j < kJointCount; ++j) {
    // There is a bind pose for each joint of the enum even when the rest list is shorter; the
    // absent ones move nothing.
    const glm::vec3 at = static_cast<std::size_t>(j) < rest.size() ? rest[j] : glm::vec3(0.0f);
    mesh->bindPoses.push_back(glm::translate(glm::mat4(1.0f), -at));
  }
  for (std::size_t i = 0; i < mesh->positions.size(); ++i) {
    const glm::vec4& w = mesh->weights[i];
    int heaviest = 0;
    for (int k = 1; k < 4; ++k) if (w[k] > w[heaviest]) heaviest = k;
    const std::size_t j = mesh->joints[i][heaviest];
    // The farthest that a vertex lies from its strongest joint, taken after scaling so that it is
    // in the same units as the rest positions. Joints without a rest position are passed over.
    if (j < rest.size()) reach = std::max(reach, glm::distance(mesh->positions[i], rest[j]));
  }
  mesh->skinReach = reach;
  mesh->RecalculateBounds();
  return mesh;
}

// Expects the levels from finest to coarsest and returns the finest, which owns the rest through
// its chain of `distant` meshes. An empty list gives a null pointer.
std::shared_ptr<Mesh> FighterBody::Build(const std::vector<glm::vec3>& rest,
                                         const FighterLook& look,
                                         const std::vector<FighterFigureDetail::Level>& levels) {
  std::shared_ptr<Mesh> coarser;
  // Works backwards because a mesh needs its coarser neighbour ready. The test compares before it
  // decrements, so the unsigned index stops after 0 instead of wrapping.
  for (std::size_t i = levels.size(); i-- > 0;) {
    // The face is a few pixels on the coarsest level: left off.
    const bool face = i + 1 < levels.size() || levels.size() == 1;
    std::shared_ptr<Mesh> mesh = BuildLevel(rest, look, levels[i].segments, levels[i].rings, face);
    mesh->distant = coarser;
    // The switch-over size is kept with the coarser level in the list but stored on the finer
    // mesh: level 0 takes the belowPixels of level 1. The coarsest has nothing to switch to and
    // gets 0.
    mesh->distantBelowPixels = coarser ? levels[i + 1].belowPixels : 0.0f;
    coarser = std::move(mesh);
  }
  return coarser;
}

}  // namespace game
