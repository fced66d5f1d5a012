#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace game {

// How the hall around the ring looks, as the designers tune it in
// data/hall.json: the printed mat and apron, the turnbuckle pads, the steel
// steps, the barricade, the ramp and the stage, the light rigs overhead and
// the crowd (its stands, its palettes and how it moves), and the lighting.
// Every field is optional; a field that is there must be right, or the whole
// file is refused with the field named and the hall is dressed from these
// defaults.
class HallData {
 public:
  static constexpr const char* kFileName = "hall.json";

  struct Mat {
    glm::vec3 colour{0.78f, 0.78f, 0.8f};
    std::string logo = "TURNBUCKLE";
    glm::vec3 logoColour{0.85f, 0.12f, 0.1f};
    float logoCell = 0.1f;
    glm::vec3 borderColour{0.1f, 0.12f, 0.32f};
  } mat;
  struct Apron {
    glm::vec3 colour{0.06f, 0.08f, 0.24f};
    std::string name = "TURNBUCKLE";
    glm::vec3 nameColour{1.0f, 0.62f, 0.08f};
    float nameCell = 0.05f;
    float nameX = 1.3f;  // along the front; off the centre, the fight's buttons cover less of it
  } apron;
  struct Turnbuckles {
    glm::vec3 padColour{0.85f, 0.1f, 0.1f};
    glm::vec3 padSize{0.26f, 0.2f, 0.26f};
  } turnbuckles;
  struct Steps {
    glm::vec3 colour{0.55f, 0.57f, 0.62f};
    std::vector<glm::vec2> corners{{1, -1}, {-1, -1}};  // signs of X and Z of the ring's corners
    float width = 1.0f;
  } steps;
  struct Barricade {
    glm::vec3 colour{0.05f, 0.05f, 0.07f};
    glm::vec3 railColour{0.2f, 0.45f, 1.0f};
    float gap = 1.8f;  // from the apron's edge
    float height = 1.0f;
  } barricade;
  struct Ramp {
    glm::vec3 colour{0.12f, 0.12f, 0.17f};
    glm::vec3 edgeColour{0.2f, 0.45f, 1.0f};
  } ramp;
  struct Stage {
    glm::vec3 colour{0.1f, 0.1f, 0.14f};
    glm::vec3 centre{-9.4f, -0.65f, -5.95f};
    glm::vec3 size{6.4f, 0.5f, 1.3f};
    glm::vec3 edgeColour{0.2f, 0.45f, 1.0f};
  } stage;
  struct Rigs {
    float height = 4.4f;
    glm::vec3 trussColour{0.32f, 0.33f, 0.36f};
    glm::vec3 lampColour{1.0f, 0.95f, 0.8f};
    float lampsPerTruss = 5;
  } rigs;
  struct Crowd {
    float rows = 5, seatsPerRow = 30, seatSpacing = 0.86f;
    float firstRowZ = -6.7f, rowDepth = 0.95f, rowRise = 0.42f;
    float sideRows = 4, sideSeats = 10, sideFirstRowX = 9.2f;
    glm::vec3 standColour{0.05f, 0.05f, 0.07f};
    std::vector<glm::vec3> skins{{0.93f, 0.76f, 0.62f}, {0.55f, 0.37f, 0.25f}};
    std::vector<glm::vec3> shirts{{0.8f, 0.12f, 0.1f}, {0.1f, 0.25f, 0.75f}, {0.9f, 0.9f, 0.9f}};
    std::vector<glm::vec3> hair{{0.08f, 0.06f, 0.05f}, {0.75f, 0.6f, 0.3f}};
    std::vector<glm::vec2> builds{{1.0f, 1.0f}, {1.25f, 0.95f}};  // width, height
    float swayDegrees = 4.0f, swayHz = 0.6f;
    float riseHeight = 0.3f, cheerSeconds = 3.0f, finishSeconds = 8.0f;
    float flashesPerSecond = 3.0f, cheerFlashesPerSecond = 25.0f, flashSeconds = 0.07f;
    glm::vec3 flashColour{1.0f};
  } crowd;

  // The light over the ring: a dim key light from the rigs and the hall's
  // ambient, the rigs' spot lamps (each with a beam of haze under it), the
  // dark of the hall, the tone curve, the fighters' shadows on the mat and
  // how strongly skin, ropes and posts catch the light.
  struct Spot {
    glm::vec3 position{0.0f, 4.0f, 0.0f};
    glm::vec3 aim{0.0f};  // the point it is turned to
    glm::vec3 colour{1.0f, 0.95f, 0.85f};
    float intensity = 1.0f;  // times the colour: above 1 for a hard pool on the mat
    float range = 9.0f;
    float innerDegrees = 22.0f, outerDegrees = 38.0f;
  };
  struct Lighting {
    glm::vec3 ambientColour{0.1f, 0.1f, 0.14f};
    glm::vec3 keyDirection{0.25f, -1.0f, -0.35f};
    glm::vec3 keyColour{1.0f, 0.95f, 0.85f};
    float keyIntensity = 0.55f;
    std::vector<Spot> spots{{{-2.2f, 3.9f, 3.1f}, {-1.6f, 0.0f, 0.2f}},
                            {{2.2f, 3.9f, 3.1f}, {1.6f, 0.0f, 0.2f}},
                            {{0.0f, 3.9f, -3.1f}, {0.0f, 0.0f, -0.4f}}};
    glm::vec3 fogColour{0.02f, 0.02f, 0.04f};
    float fogStart = 12.0f, fogEnd = 30.0f;
    float exposure = 1.0f, shoulder = 0.8f;
    glm::vec3 hazeColour{1.0f, 0.95f, 0.85f};
    float hazeStrength = 0.05f;  // 0: no beams
    float hazeTopRadius = 0.14f, hazeBottomRadius = 0.9f;
    float shadowOpacity = 0.6f, shadowSize = 1.2f, shadowDistanceScale = 0.2f;
    float skinSpecular = 0.3f, skinShininess = 18.0f;
    float ropeSpecular = 0.6f, postSpecular = 0.8f, metalShininess = 40.0f;
  } lighting;

  // The most fans a file may ask for: the crowd's cost stays bounded.
  static constexpr int kMostFans = 400;

  static const HallData& Shipped();
  static HallData Load();
  static HallData Load(const std::filesystem::path& file);
  static std::string FromJson(const nlohmann::json& doc, HallData& out);
};

}  // namespace game
