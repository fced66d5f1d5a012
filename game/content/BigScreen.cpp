#include "game/content/BigScreen.h"

#include <algorithm>
#include <cctype>

#include "engine/render/MeshRenderer.h"
#include "game/content/FighterRoster.h"
#include "game/content/PixelText.h"
#include "game/state/GameConstants.h"

namespace game {

namespace {

// On the ramp's far end, in front of the crowd: from the fight's and the
// pick's cameras everything beyond the crowd lies under the HUD's top band.
// Its far end stays clear of the side stand, whose front fans would stand
// before it in the intro's shots down the ramp.
constexpr glm::vec3 kCentre{-8.6f, 0.15f, -6.4f};
constexpr glm::vec2 kFace{5.2f, 2.0f};
constexpr glm::vec3 kFrameColour{0.1f, 0.1f, 0.12f};
constexpr glm::vec3 kFaceColour{0.02f, 0.03f, 0.08f};
constexpr glm::vec3 kLogoColour{1.0f, 0.62f, 0.08f};
constexpr glm::vec3 kBillColour{0.92f, 0.94f, 1.0f};

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

eng::SceneObject* Part(eng::Scene& scene, const char* name, std::shared_ptr<eng::Mesh> mesh,
                       glm::vec3 at, glm::vec3 colour, bool glows, eng::Transform* parent) {
  eng::SceneObject* o = scene.CreateObject(name, parent);
  o->transform().SetLocalPosition(at);
  auto* r = o->AddComponent<eng::MeshRenderer>();
  r->mesh = std::move(mesh);
  r->material.color = glm::vec4(glows ? glm::vec3(0.0f) : colour, 1.0f);
  if (glows) {
    r->material.emissive = colour;
    r->material.fog = false;  // a lit screen reads through the hall's haze
  }
  return o;
}

// The largest cell at which the line fits the face, capped at `most`.
float CellFor(const std::string& line, float most) {
  const float perCell = PixelText::Width(line, 1.0f);
  return perCell > 0.0f ? std::min(most, (kFace.x - 0.4f) / perCell) : most;
}

}  // namespace

std::string BigScreen::Bill() {
  const FighterRoster& roster = FighterRoster::Shipped();
  if (GameConstants::mode == 1) {
    const auto o = static_cast<std::size_t>(GameConstants::onevsoneobject - 1);
    const auto f = static_cast<std::size_t>(GameConstants::carNo - 1);
    if (o < roster.opponents.size() && f < roster.fighters.size()) {
      return Upper(roster.opponents[o].name + " VS " + roster.fighters[f].specification.name);
    }
  }
  if (GameConstants::mode == 2) return "PRACTICE";
  return "FIGHT NIGHT LIVE";
}

void BigScreen::Build(eng::Scene& scene, eng::Transform* parent) {
  eng::SceneObject* screen = scene.CreateObject(kName, parent);
  screen->transform().SetLocalPosition(kCentre);
  eng::Transform* at = &screen->transform();
  Part(scene, "BigScreenFrame", eng::Mesh::Box({kFace.x + 0.3f, kFace.y + 0.3f, 0.25f}),
       {0, 0, -0.05f}, kFrameColour, false, at);
  Part(scene, "BigScreenFace", eng::Mesh::Box({kFace.x, kFace.y, 0.05f}), {0, 0, 0.1f},
       kFaceColour, true, at);
  const std::string bill = Bill();
  Part(scene, "BigScreenLogo", PixelText::Build(kLogo, CellFor(kLogo, 0.13f)), {0, 0.45f, 0.14f},
       kLogoColour, true, at);
  Part(scene, "BigScreenBill", PixelText::Build(bill, CellFor(bill, 0.075f)), {0, -0.4f, 0.14f},
       kBillColour, true, at);
}

}  // namespace game
