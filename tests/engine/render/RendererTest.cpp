/*
 * Draws small scenes with a real Renderer on each GL API and checks them by the pixels read back.
 * A test fills the active scene and the fixture's ui_, draws a frame, finds where a world point
 * lands with WorldToScreenPoint and compares the pixel there, often with the clear colour; the
 * stats then tell how much work the frame took. RenderSettings::Active() is shared by the tests,
 * so those that change it set the defaults first and put them back at the end.
 */
#include <cstdio>
#include <filesystem>
#include <vector>

#include <gtest/gtest.h>

#include "GlContextFixture.h"
#include "PngLoad.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Rotation.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderSettings.h"

namespace eng::test {
namespace {

class RendererTest : public GlContextFixture {
 protected:
  // A 2x2 sprite of one colour, drawn over (10, 10)-(30, 30).
  void AddSolidSprite(Texture& sprite, glm::u8vec4 colour) {
    sprite.width = sprite.height = 2;
    sprite.rgba.clear();
    // All four texels are alike, so a sample anywhere in the sprite gives this colour, however it
    // is filtered.
    for (int i = 0; i < 4; ++i)
      sprite.rgba.insert(sprite.rgba.end(), {colour.r, colour.g, colour.b, colour.a});
    // The quad keeps a pointer to the sprite, so the caller's texture must live until the last
    // frame that draws it.
    ui_.Add({{10.0f, 10.0f},
             {30.0f, 30.0f},
             glm::vec2(0.0f),
             glm::vec2(1.0f),
             glm::vec4(1.0f),
             &sprite});
  }
};

// A glyph-like pattern: opaque white strokes on transparent texels.
Texture StripedTexture(int size) {
  Texture texture;
  texture.width = texture.height = size;
  texture.rgba.assign(static_cast<std::size_t>(size) * size * 4, 0);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Columns go in pairs: 0 and 1 are ink, 2 and 3 stay clear. For a size that is a multiple of
      // four, half of the texels are opaque.
      if ((x / 2) % 2 != 0) continue;
      std::uint8_t* p = &texture.rgba[(static_cast<std::size_t>(y) * size + x) * 4];
      p[0] = p[1] = p[2] = p[3] = 255;
    }
  }
  return texture;
}

TEST_P(RendererTest, ContextIsOfTheRequestedApi) {
  // A GLES version string begins with these words; rfind from position 0 can match only at the
  // start.
  bool es = gl_->version().rfind("OpenGL ES", 0) == 0;
  EXPECT_EQ(es, GetParam() == GlApi::Es30) << gl_->version();
  EXPECT_EQ(renderer_->gles(), es);
}

TEST_P(RendererTest, LitCapsuleCoversItsProjectedPosition) {
  Camera* camera = AddCamera({0.0f, 1.0f, -6.0f});
  AddMesh("Capsule", Mesh::Capsule(), {0.5f, 0.0f, 0.0f}, {0.9f, 0.3f, 0.2f, 1.0f});
  Texture picture = DrawFrame();

  glm::vec3 centre = camera->WorldToScreenPoint({0.5f, 0.0f, 0.0f});
  // The lighting decides the exact colour, so the test asks only for something other than the
  // background.
  EXPECT_NE(PixelAt(picture, centre), Byte(kClear));
  EXPECT_EQ(PixelAt(picture, 2, 2), Byte(kClear));
  EXPECT_EQ(renderer_->stats().meshesDrawn, 1);
  EXPECT_EQ(renderer_->stats().drawCalls, 1);
}

TEST_P(RendererTest, SideFacingTheLightIsBrighter) {
  RenderSettings::Active() = RenderSettings{};
  RenderSettings::Active().lightDirection = {1.0f, 0.0f, 0.0f};  // from world -X
  Camera* camera = AddCamera({0.0f, 0.0f, -6.0f});
  AddMesh("Sphere", Mesh::Sphere(1.0f), glm::vec3(0.0f));
  Texture picture = DrawFrame();

  // Both points lie just under the ball's near side, sqrt(0.7 * 0.7 + 0.6 * 0.6) = 0.92 from the
  // centre of a ball of radius 1, so their pixels are sure to fall on it.
  glm::ivec4 westSide = PixelAt(picture, camera->WorldToScreenPoint({-0.7f, 0.0f, -0.6f}));
  glm::ivec4 eastSide = PixelAt(picture, camera->WorldToScreenPoint({0.7f, 0.0f, -0.6f}));
  EXPECT_GT(westSide.r, eastSide.r + 60);
  // EXPECT lets the body run on after a failure, so the settings are put back even then; an ASSERT
  // between the two resets would skip this line.
  RenderSettings::Active() = RenderSettings{};
}

TEST_P(RendererTest, PlaneIsSeenFromAboveOnly) {
  // The starting place does not matter: the loop moves and turns the camera before each frame.
  Camera* camera = AddCamera(glm::vec3(0.0f));
  AddMesh("Floor", Mesh::Plane(2.0f, 2.0f), glm::vec3(0.0f));
  struct Case {
    glm::vec3 eye;
    bool visible;
  };
  for (Case c : {Case{{0.0f, 4.0f, -4.0f}, true}, Case{{0.0f, -4.0f, -4.0f}, false}}) {
    camera->transform().SetPosition(c.eye);
    camera->transform().LookAt(glm::vec3(0.0f));
    Texture picture = DrawFrame();
    // From below, the plane's triangles wind the other way and are left out, so the background
    // shows in the middle.
    EXPECT_EQ(PixelAt(picture, camera->WorldToScreenPoint(glm::vec3(0.0f))) != Byte(kClear),
              c.visible)
        << "eye y " << c.eye.y;
  }
}

TEST_P(RendererTest, HiddenRendererDrawsNothing) {
  AddCamera({0.0f, 1.0f, -6.0f});
  MeshRenderer* capsule = AddMesh("Capsule", Mesh::Capsule(), glm::vec3(0.0f));
  MeshRenderer* box = AddMesh("Box", Mesh::Box(), {1.5f, 0.0f, 0.0f});
  // Two ways to hide: the capsule's renderer is switched off, while the box's renderer stays on
  // and its object is made inactive.
  capsule->SetEnabled(false);
  box->gameObject()->SetActive(false);
  Texture picture = DrawFrame();

  EXPECT_EQ(CountDifferent(picture, {0, 0}, {kWidth, kHeight}, kClear), 0);
  EXPECT_EQ(renderer_->stats().drawCalls, 0);

  // Switched on again it must come back, so hiding may not drop a renderer for good.
  capsule->SetEnabled(true);
  picture = DrawFrame();
  EXPECT_GT(CountDifferent(picture, {0, 0}, {kWidth, kHeight}, kClear), 0);
}

TEST_P(RendererTest, FogFadesFarMeshesUnlessTheMaterialOptsOut) {
  RenderSettings::Active() = RenderSettings{};
  RenderSettings& settings = RenderSettings::Active();
  settings.fog = true;
  settings.fogColor = {1.0f, 1.0f, 0.0f};
  // Fog is complete at 2 units and the boxes' near faces are 9.5 away, so the fogged pixel is
  // exactly the fog colour and can be compared without slack.
  settings.fogStart = 1.0f;
  settings.fogEnd = 2.0f;
  Camera* camera = AddCamera({0.0f, 0.0f, -10.0f});
  MeshRenderer* fogged = AddMesh("Fogged", Mesh::Box(), {-1.0f, 0.0f, 0.0f}, {0, 0, 1, 1});
  MeshRenderer* clear = AddMesh("Clear", Mesh::Box(), {1.0f, 0.0f, 0.0f}, {0, 0, 1, 1});
  clear->material.fog = false;
  Texture picture = DrawFrame();

  glm::ivec4 foggedPixel =
      PixelAt(picture, camera->WorldToScreenPoint(fogged->transform().position()));
  glm::ivec4 clearPixel =
      PixelAt(picture, camera->WorldToScreenPoint(clear->transform().position()));
  EXPECT_EQ(foggedPixel, glm::ivec4(255, 255, 0, 255));
  // The box is pure blue, so any red in its pixel could only come from the fog.
  EXPECT_EQ(clearPixel.r, 0);
  EXPECT_GT(clearPixel.b, 0);
  RenderSettings::Active() = RenderSettings{};
}

// Lit by nothing but the scene's spots: a ball under a spot's cone is lit, one
// beside it stays dark.
TEST_P(RendererTest, ASpotLightsOnlyWhatIsInsideItsCone) {
  RenderSettings::Active() = RenderSettings{};
  RenderSettings& settings = RenderSettings::Active();
  settings.ambientColor = glm::vec3(0.0f);
  settings.lightColor = glm::vec3(0.0f);
  // With the ambient and the main light black, this spot is the only light. It hangs over the
  // first ball at x = -1.5 and points straight down.
  settings.spotLights = {{{-1.5f, 3.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, glm::vec3(1.0f), 8.0f, 15.0f, 25.0f}};
  Camera* camera = AddCamera({0.0f, 0.0f, -6.0f});
  AddMesh("Under", Mesh::Sphere(0.8f), {-1.5f, 0.0f, 0.0f});
  AddMesh("Beside", Mesh::Sphere(0.8f), {1.5f, 0.0f, 0.0f});
  Texture picture = DrawFrame();

  // On the upper part of the ball's near side: sqrt(0.36 + 0.16) = 0.72 from the centre, with a
  // radius of 0.8. The top is what the spot reaches, and the near side is what the camera sees.
  EXPECT_GT(PixelAt(picture, camera->WorldToScreenPoint({-1.5f, 0.6f, -0.4f})).r, 60);
  EXPECT_EQ(PixelAt(picture, camera->WorldToScreenPoint({1.5f, 0.6f, -0.4f})).r, 0);
  RenderSettings::Active() = RenderSettings{};
}

// Two grey balls in a light from the eye: the shiny one's middle is brighter.
TEST_P(RendererTest, AShinyMaterialCatchesAHighlight) {
  RenderSettings::Active() = RenderSettings{};
  RenderSettings& settings = RenderSettings::Active();
  settings.ambientColor = glm::vec3(0.0f);
  settings.lightColor = glm::vec3(1.0f);
  settings.lightDirection = {0.0f, 0.0f, 1.0f};  // from the camera's side
  Camera* camera = AddCamera({0.0f, 0.0f, -6.0f});
  MeshRenderer* shiny = AddMesh("Shiny", Mesh::Sphere(0.8f), {-1.2f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f, 1});
  AddMesh("Dull", Mesh::Sphere(0.8f), {1.2f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f, 1});
  // The balls have the same colour and size and stand equally far from the middle, so their
  // diffuse light matches and the difference measured below is the highlight.
  shiny->material.specular = 0.5f;
  shiny->material.shininess = 8.0f;
  Texture picture = DrawFrame();

  // The ball's nearest point, where the surface faces straight back along the light.
  const int shinyMiddle = PixelAt(picture, camera->WorldToScreenPoint({-1.2f, 0.0f, -0.8f})).r;
  const int dullMiddle = PixelAt(picture, camera->WorldToScreenPoint({1.2f, 0.0f, -0.8f})).r;
  EXPECT_GT(shinyMiddle, dullMiddle + 40);
  RenderSettings::Active() = RenderSettings{};
}

// Glows brighter than white: clipped alike without a shoulder, told apart
// with one; a colour below the shoulder is drawn as it is either way.
TEST_P(RendererTest, ToneMappingRollsOffWhatWouldClip) {
  RenderSettings::Active() = RenderSettings{};
  Camera* camera = AddCamera({0.0f, 0.0f, -6.0f});
  const float glows[] = {0.5f, 1.05f, 1.3f};
  for (int i = 0; i < 3; ++i) {
    // The boxes are black, so the scene's lights add nothing and the pixel shows the emissive
    // value alone.
    MeshRenderer* box =
        AddMesh("Glow", Mesh::Box(), {-1.5f + 1.5f * static_cast<float>(i), 0.0f, 0.0f}, {0, 0, 0, 1});
    box->material.emissive = glm::vec3(glows[i]);
  }
  // Draws the same scene with the settings of the moment and returns the red value at the middle
  // of each front face, in the order of glows. It runs once before and once after the shoulder is
  // set, so the two results can be compared box by box.
  auto middles = [&] {
    Texture picture = DrawFrame();
    std::vector<int> red;
    for (int i = 0; i < 3; ++i) {
      red.push_back(
          PixelAt(picture, camera->WorldToScreenPoint({-1.5f + 1.5f * static_cast<float>(i), 0.0f, -0.5f})).r);
    }
    return red;
  };
  const std::vector<int> clamped = middles();
  EXPECT_EQ(clamped[1], 255);
  EXPECT_EQ(clamped[2], 255);
  // The first glow, 0.5, is below this shoulder and must keep its value; the other two are above
  // it.
  RenderSettings::Active().toneShoulder = 0.6f;
  const std::vector<int> toned = middles();
  EXPECT_NEAR(toned[0], clamped[0], 1);
  // The plain value: 0.5 * 255 = 127.5.
  EXPECT_NEAR(clamped[0], 128, 2);
  EXPECT_LT(toned[1], 245);
  // The two glows that clipping made equal are now more than 10 apart and still in order.
  EXPECT_LT(toned[1] + 10, toned[2]);
  EXPECT_GT(toned[1], toned[0]);
  RenderSettings::Active() = RenderSettings{};
}

// A shadow of half opacity halves what lies under it; a beam adds its glow
// to what is behind it and hides nothing.
TEST_P(RendererTest, BlendedMaterialsAreLaidOverWhatIsBehind) {
  RenderSettings::Active() = RenderSettings{};
  // With full ambient light and no main light, the white wall comes out at 255 whatever its angle,
  // so half a black shadow over it leaves 128.
  RenderSettings::Active().ambientColor = glm::vec3(1.0f);
  RenderSettings::Active().lightColor = glm::vec3(0.0f);
  Camera* camera = AddCamera({0.0f, 0.0f, -6.0f});
  AddMesh("Wall", Mesh::Box({6.0f, 3.0f, 0.1f}), {0.0f, 0.0f, 1.0f});
  MeshRenderer* shadow = AddMesh("Shadow", Mesh::Box(), {-1.2f, 0.0f, 0.0f}, {0, 0, 0, 0.5f});
  shadow->material.blend = Material::Blend::Alpha;
  // The beam stands nearer the eye and covers the small box on screen: the line of sight to x =
  // 1.2 crosses the beam's front face at about x = 0.52, within its 0.1 to 1.1.
  MeshRenderer* beam = AddMesh("Beam", Mesh::Box(), {0.6f, 0.0f, -3.0f}, {0, 0, 0, 1});
  beam->material.blend = Material::Blend::Additive;
  beam->material.emissive = glm::vec3(0.3f);
  // Added after the beam on purpose for the check: if meshes were drawn in the order they were
  // added, this solid box would paint over the glow in front of it.
  AddMesh("Behind", Mesh::Box({0.5f, 0.5f, 0.5f}), {1.2f, 0.0f, 0.0f}, {0.2f, 0.2f, 0.2f, 1});
  Texture picture = DrawFrame();

  EXPECT_NEAR(PixelAt(picture, camera->WorldToScreenPoint({-1.2f, 0.0f, -0.5f})).r, 128, 3);
  // Seen through the beam: the grey box behind it, brightened by most of the
  // glow (a little less toward the beam's silhouette).
  EXPECT_NEAR(PixelAt(picture, camera->WorldToScreenPoint({1.2f, 0.0f, -0.25f})).r, 51 + 70, 8);
  RenderSettings::Active() = RenderSettings{};
}

TEST_P(RendererTest, TextQuadsPutGlyphPixelsInsideTheirBox) {
  // Sees no meshes, but clears the frame to kClear, which the counts below compare with; without a
  // camera the frame would be black.
  AddCamera({0.0f, 0.0f, -5.0f});
  Texture atlas = StripedTexture(16);
  const glm::vec4 ink{1.0f, 1.0f, 0.0f, 1.0f};
  for (int i = 0; i < 4; ++i) {  // four "glyphs" of one line
    glm::vec2 min(40.0f + i * 20.0f, 60.0f);
    // Sixteen pixels for sixteen texels, so each texel column of the pattern fills one pixel
    // column.
    ui_.Add({min, min + glm::vec2(16.0f), glm::vec2(0.0f), glm::vec2(1.0f), ink, &atlas});
  }
  Texture picture = DrawFrame();

  // The first quad starts at x = 40 and the fourth ends at 40 + 3 * 20 + 16 = 116. The box also
  // holds the three gaps of 4 pixels between them.
  const glm::ivec2 boxMin(40, 60), boxMax(116, 76);
  int area = (boxMax.x - boxMin.x) * (boxMax.y - boxMin.y);
  int inked = CountDifferent(picture, boxMin, boxMax, kClear);
  // Half of each quad is ink, 4 * 8 * 16 = 512 of the box's 76 * 16 = 1216 pixels, well inside the
  // limits of 243 and 972.
  EXPECT_GT(inked, area / 5);
  EXPECT_LT(inked, area * 4 / 5);  // strokes, not a filled box
  EXPECT_EQ(PixelAt(picture, 41, 61), Byte(ink));
  // What differs in the whole frame less what differs in the box; zero means that no quad reached
  // past its corners.
  int outside = CountDifferent(picture, {0, 0}, {kWidth, kHeight}, kClear) - inked;
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(renderer_->stats().uiBatches, 1);
}

TEST_P(RendererTest, TexturesTopRowIsDrawnAtTheQuadsTop) {
  AddCamera({0.0f, 0.0f, -5.0f});
  Texture sprite;
  sprite.width = 1;
  sprite.height = 2;
  sprite.rgba = {255, 0, 0, 255, 0, 255, 0, 255};  // red above green
  ui_.Add(
      {{10.0f, 10.0f}, {30.0f, 30.0f}, glm::vec2(0.0f), glm::vec2(1.0f), glm::vec4(1.0f), &sprite});
  Texture picture = DrawFrame();
  // The quad spans y 10 to 30, counted from the top, so its two texels have their centres at 15
  // and 25. Rows 12 and 27 lie beyond those centres, away from the middle where filtering could
  // mix the colours.
  EXPECT_EQ(PixelAt(picture, 20, 12), glm::ivec4(255, 0, 0, 255));
  EXPECT_EQ(PixelAt(picture, 20, 27), glm::ivec4(0, 255, 0, 255));
}

TEST_P(RendererTest, EditedTextureIsUploadedAgain) {
  Texture sprite;
  AddSolidSprite(sprite, {255, 255, 255, 255});
  EXPECT_EQ(PixelAt(DrawFrame(), 20, 20), glm::ivec4(255, 255, 255, 255));

  for (std::size_t i = 0; i < sprite.rgba.size(); i += 4) sprite.rgba[i + 1] = 0;  // magenta
  // The renderer goes by the version and not by the bytes: an edit in place stays unseen until the
  // version is raised.
  EXPECT_EQ(PixelAt(DrawFrame(), 20, 20), glm::ivec4(255, 255, 255, 255)) << "same version";
  ++sprite.version;
  EXPECT_EQ(PixelAt(DrawFrame(), 20, 20), glm::ivec4(255, 0, 255, 255));
}

TEST_P(RendererTest, ANewTextureAtAnOldTexturesAddressIsUploaded) {
  // Sprites are swapped in place; a new one in the same storage must not show the old pixels.
  Texture sprite;
  AddSolidSprite(sprite, {255, 255, 255, 255});
  EXPECT_EQ(PixelAt(DrawFrame(), 20, 20), glm::ivec4(255, 255, 255, 255));

  Texture green = sprite;
  // White without its red and blue is green.
  for (std::size_t i = 0; i < green.rgba.size(); i += 4) green.rgba[i] = green.rgba[i + 2] = 0;
  // The quad in ui_ still points at sprite, and unlike an edit in place, this assignment must be
  // noticed without a raised version.
  sprite = green;  // same address, same size, same version
  EXPECT_EQ(PixelAt(DrawFrame(), 20, 20), glm::ivec4(0, 255, 0, 255));
}

TEST_P(RendererTest, FrameCountsOneCallPerMeshAndPerTextureRun) {
  AddCamera({0.0f, 1.0f, -8.0f});
  auto box = Mesh::Box();
  for (int i = 0; i < 3; ++i) AddMesh("Box", box, {i * 1.5f - 1.5f, 0.0f, 0.0f});
  // The two textures have equal contents but are separate objects, and it is the object that
  // splits the batches.
  Texture atlas = StripedTexture(8), sprite = StripedTexture(8);
  auto quad = [](float x, const Texture* texture) {
    return UiQuad{{x, 0.0f},       {x + 10.0f, 10.0f}, glm::vec2(0.0f),
                  glm::vec2(1.0f), glm::vec4(1.0f),    texture};
  };
  // Quads without a texture fit into any batch, so the first four go together with the atlas; the
  // sprite then needs a second one.
  ui_.quads = {quad(0, nullptr), quad(10, &atlas), quad(20, nullptr), quad(30, &atlas),
               quad(40, &sprite)};
  DrawFrame();

  const RenderStats& stats = renderer_->stats();
  EXPECT_EQ(stats.meshesDrawn, 3);
  EXPECT_EQ(stats.meshBatches, 1) << "the three boxes share their mesh";
  EXPECT_EQ(stats.uiQuads, 5);
  EXPECT_EQ(stats.uiBatches, 2);
  // One call for the boxes and two for the UI batches.
  EXPECT_EQ(stats.drawCalls, 3);
  EXPECT_EQ(renderer_->meshCache().size(), 1u) << "one shared mesh, one upload";
}

// Four tiles of one plane mesh seen from above, drawn by two instanced calls
// (the mirrored tile winds the other way), each in its own unlit colour.
TEST_P(RendererTest, RenderersOfOneMeshKeepTheirOwnLookAndWinding) {
  RenderSettings::Active() = RenderSettings{};
  RenderSettings& settings = RenderSettings::Active();
  settings.fog = true;
  settings.fogColor = {1.0f, 1.0f, 0.0f};
  settings.fogStart = 1.0f;
  settings.fogEnd = 2.0f;
  Camera* camera = AddCamera({0.0f, 6.0f, -3.0f});
  auto tile = Mesh::Plane(1.0f, 1.0f);
  struct Tile {
    float x;
    glm::vec3 glow;
    bool fog;
    bool mirrored;
    glm::ivec4 seen;
  };
  const Tile tiles[] = {
      {-3.0f, {1, 0, 0}, false, false, {255, 0, 0, 255}},
      {-1.0f, {0, 1, 0}, false, false, {0, 255, 0, 255}},
      {1.0f, {0, 0, 1}, false, true, {0, 0, 255, 255}},
      {3.0f, {0, 0, 1}, true, false, {255, 255, 0, 255}},  // far into the fog
  };
  for (const Tile& t : tiles) {
    // Black, so the lights add nothing and the tile shows its emissive colour exactly.
    MeshRenderer* r = AddMesh("Tile", tile, {t.x, 0.0f, 0.0f}, {0, 0, 0, 1});
    r->material.emissive = t.glow;
    r->material.fog = t.fog;
    // A scale of -1 in x turns the winding round. Drawn in the same call as the others, the tile
    // would count as seen from behind and vanish.
    if (t.mirrored) r->transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
  }
  Texture picture = DrawFrame();

  // Each tile is looked up by its own place, so colours or fog flags handed to the wrong instance
  // show up even though the call counts are right.
  for (const Tile& t : tiles) {
    EXPECT_EQ(PixelAt(picture, camera->WorldToScreenPoint({t.x, 0.0f, 0.0f})), t.seen)
        << "tile at x " << t.x;
  }
  EXPECT_EQ(renderer_->stats().meshesDrawn, 4);
  EXPECT_EQ(renderer_->stats().meshBatches, 2);
  EXPECT_EQ(renderer_->stats().drawCalls, 2);
  RenderSettings::Active() = RenderSettings{};
}

TEST_P(RendererTest, ScreenshotIsWrittenTopRowFirst) {
  AddCamera({0.0f, 0.0f, -5.0f});
  ui_.Add({{0.0f, 0.0f}, {8.0f, 8.0f}, glm::vec2(0.0f), glm::vec2(1.0f), {1, 0, 0, 1}, nullptr});
  // The API's name is part of the file name, so the two instantiations do not overwrite each
  // other's picture when they run side by side.
  auto file = std::filesystem::temp_directory_path() /
              ("render_test_" + std::string(ApiName(GetParam())) + ".png");
  // The request is met by the next frame, so the file can be read as soon as DrawFrame returns.
  renderer_->RequestScreenshot(file);
  DrawFrame();

  Texture png = LoadPng(file);
  std::filesystem::remove(file);
  ASSERT_EQ(png.width, kWidth);
  ASSERT_EQ(png.height, kHeight);
  // The red quad sits in the top left corner. In a file written bottom row first, this pixel would
  // have the clear colour and the next one, near the bottom, would be red.
  EXPECT_EQ(PixelAt(png, 1, 1), glm::ivec4(255, 0, 0, 255));
  EXPECT_EQ(PixelAt(png, 1, kHeight - 2), Byte(kClear));
}

TEST_P(RendererTest, NoCameraStillDrawsTheUi) {
  ui_.Add({{0.0f, 0.0f}, {8.0f, 8.0f}, glm::vec2(0.0f), glm::vec2(1.0f), {0, 1, 0, 1}, nullptr});
  Texture picture = DrawFrame();
  EXPECT_EQ(PixelAt(picture, 2, 2), glm::ivec4(0, 255, 0, 255));
  // No camera means no background colour, so the rest of the frame is opaque black and not kClear.
  EXPECT_EQ(PixelAt(picture, 100, 100), glm::ivec4(0, 0, 0, 255));
}

// A view of twice the frame's width-to-height ratio (32:9 in 16:9): black bars
// above and below that the UI still draws over, and a sphere that stays round.
TEST_P(RendererTest, ANarrowerFrameDrawsTheViewBetweenBarsWithTheUiOverTheWholeFrame) {
  renderer_->SetViewAspect(2.0f * kWidth / kHeight);
  Camera* camera = AddCamera({0.0f, 0.0f, -5.0f});
  AddMesh("Ball", Mesh::Sphere(1.0f), glm::vec3(0.0f));
  ui_.Add({{0.0f, 0.0f}, {8.0f, 8.0f}, glm::vec2(0.0f), glm::vec2(1.0f), {1, 0, 0, 1}, nullptr});
  Texture picture = DrawFrame();

  // The view is 320 wide and, at 32:9, 90 high. That leaves 45 rows above and 45 below, a quarter
  // of the 180 each.
  const int bar = kHeight / 4;
  // Starts at (8, 8) to keep the red quad out of the count.
  EXPECT_EQ(CountDifferent(picture, {8, 8}, {kWidth, bar}, {0, 0, 0, 1}), 0);
  EXPECT_EQ(CountDifferent(picture, {0, kHeight - bar}, {kWidth, kHeight}, {0, 0, 0, 1}), 0);
  EXPECT_EQ(PixelAt(picture, 2, bar + 2), Byte(kClear));
  EXPECT_EQ(PixelAt(picture, 2, 2), glm::ivec4(255, 0, 0, 255));
  const glm::vec3 centre = camera->WorldToScreenPoint(glm::vec3(0.0f));
  // The bars are equal, so the middle of the view is the middle of the frame; screen points count
  // from the frame's corner, bars included.
  EXPECT_NEAR(centre.y, kHeight / 2.0f, 0.5f);
  // The ball's width along the middle row and its height along the middle column; they match only
  // if the view is not squeezed into its place.
  int across = 0, down = 0;
  for (int x = 0; x < kWidth; ++x) across += PixelAt(picture, x, kHeight / 2) != Byte(kClear);
  for (int y = 0; y < kHeight; ++y) down += PixelAt(picture, kWidth / 2, y) != Byte(kClear);
  down -= 2 * bar;  // the bars' black counts as not the background
  EXPECT_NEAR(across, down, 2);
  // Two zeros would match as well, so this makes sure that there is a ball.
  EXPECT_GT(down, 10);
}

// A view of a wider shape than its frame's is never barred: it fills the frame.
TEST_P(RendererTest, AWiderFrameIsFilledByTheView) {
  renderer_->SetViewAspect(1.0f);
  AddCamera({0.0f, 0.0f, -5.0f});
  Texture picture = DrawFrame();
  // Corners and an edge, where a bar on any side would show as black.
  for (glm::ivec2 edge : {glm::ivec2(0, 0), glm::ivec2(kWidth - 1, kHeight / 2),
                          glm::ivec2(0, kHeight - 1), glm::ivec2(kWidth - 1, kHeight - 1)}) {
    EXPECT_EQ(PixelAt(picture, edge.x, edge.y), Byte(kClear)) << edge.x << "," << edge.y;
  }
}

// The 3D view drawn at half its size and stretched over the same place in a
// barred frame, the UI still at full resolution on top.
TEST_P(RendererTest, ViewAtALowerRenderScaleFillsItsPlaceUnderAFullResolutionUi) {
  renderer_->SetViewAspect(2.0f * kWidth / kHeight);
  Camera* camera = AddCamera({0.0f, 0.0f, -5.0f});
  AddMesh("Ball", Mesh::Sphere(1.0f), {0.6f, 0.0f, 0.0f});
  // The ball's width in pixels along the middle row. That row lies inside the view, so no bar adds
  // to the count.
  auto spanOf = [&](const Texture& picture) {
    int across = 0;
    for (int x = 0; x < kWidth; ++x) across += PixelAt(picture, x, kHeight / 2) != Byte(kClear);
    return across;
  };
  // Measured at full scale first, as the size that the stretched picture has to match.
  const int fullSpan = spanOf(DrawFrame());
  renderer_->SetRenderScale(0.5f);
  ui_.Add({{0.0f, 0.0f}, {1.0f, 1.0f}, glm::vec2(0.0f), glm::vec2(1.0f), {1, 0, 0, 1}, nullptr});
  Texture picture = DrawFrame();

  EXPECT_EQ(renderer_->stats().renderScale, 0.5f);
  const int bar = kHeight / 4;
  // Starts at x = 1 to leave out the one-pixel quad in the corner.
  EXPECT_EQ(CountDifferent(picture, {1, 0}, {kWidth, bar}, {0, 0, 0, 1}), 0);
  EXPECT_EQ(CountDifferent(picture, {0, kHeight - bar}, {kWidth, kHeight}, {0, 0, 0, 1}), 0);
  EXPECT_EQ(PixelAt(picture, 1, bar + 1), Byte(kClear));
  EXPECT_EQ(PixelAt(picture, kWidth - 2, kHeight - bar - 2), Byte(kClear));
  EXPECT_NE(PixelAt(picture, camera->WorldToScreenPoint({0.6f, 0.0f, 0.0f})), Byte(kClear));
  // At half scale one drawn pixel covers two of the frame, so each edge of the ball may move a
  // little.
  EXPECT_NEAR(spanOf(picture), fullSpan, 3);
  EXPECT_EQ(PixelAt(picture, 0, 0), glm::ivec4(255, 0, 0, 255)) << "a one-pixel quad stays sharp";
  // The neighbour stays black; a UI drawn at half size and stretched would have spread the red
  // over it.
  EXPECT_EQ(PixelAt(picture, 1, 0), glm::ivec4(0, 0, 0, 255));
}

// A GL error made between frames is reported on the first frame that looks,
// once: every frame on the desktop, every few on the web.
TEST_P(RendererTest, TheErrorFlagIsReadEveryFewFramesAndAnErrorReportedOnce) {
  struct Case {
    int errorCheckFrames;
    int framesUntilReported;  // after the error is made
  };
  const std::string line = "Renderer: GL error 0x0500 during a frame";
  for (const Case c : {Case{1, 1}, Case{3, 3}, Case{4, 4}}) {
    RendererOptions options;
    options.errorCheckFrames = c.errorCheckFrames;
    // A new renderer for each case, on the fixture's context, because the interval comes with its
    // options and its count of frames has to start afresh.
    Renderer renderer(options);
    LogCapture log;
    renderer.Render(ui_);  // the first frame looks, and finds nothing
    glEnable(0x7fff);  // GL_INVALID_ENUM
    // With an interval of 3, the first frame looked, two frames now pass without a report and the
    // next one reports.
    for (int frame = 1; frame < c.framesUntilReported; ++frame) renderer.Render(ui_);
    EXPECT_EQ(log.Count(line), 0) << c.errorCheckFrames;
    renderer.Render(ui_);
    EXPECT_EQ(log.Count(line), 1) << c.errorCheckFrames;
    // The same error again, with two full intervals to find it: the renderer looks but must not
    // log a second line.
    glEnable(0x7fff);
    for (int frame = 0; frame < 2 * c.errorCheckFrames; ++frame) renderer.Render(ui_);
    EXPECT_EQ(log.Count(line), 1) << "reported once";
    // Each call returns and clears one flag, so this runs until none is left. The next case's
    // renderer looks on its first frame and would otherwise find this error.
    while (glGetError() != GL_NO_ERROR) {
    }
  }
}

// A picture of objects switched off: drawn off screen with its own light, see-
// through around them, while the frame keeps its own view and counts.
TEST_P(RendererTest, PictureDrawsOnlyItsRenderersAndLeavesTheFrameAsItWas) {
  AddCamera({0.0f, 0.0f, -6.0f});
  AddMesh("Floor", Mesh::Box({0.5f, 0.5f, 0.5f}), {-1.5f, 0.0f, 0.0f});
  // The parent is inactive, which keeps the lens and the ball below it out of ordinary frames; the
  // request names both directly.
  SceneObject* studio = engine_->activeScene().CreateObject("Studio");
  studio->SetActive(false);
  SceneObject* lens = engine_->activeScene().CreateObject("Lens", &studio->transform());
  // Three units in front of the ball. The ball at z = 10 is also in line with the main camera,
  // which looks along +z from z = -6, so it would show in the frame if it were not switched off.
  lens->transform().SetPosition({0.0f, 0.0f, 10.0f - 3.0f});
  lens->transform().LookAt({0.0f, 0.0f, 10.0f});
  auto* camera = lens->AddComponent<Camera>();
  SceneObject* ball = engine_->activeScene().CreateObject("Ball", &studio->transform());
  ball->transform().SetPosition({0.0f, 0.0f, 10.0f});
  auto* renderer = ball->AddComponent<MeshRenderer>();
  renderer->mesh = Mesh::Sphere(1.0f);
  renderer->material.color = {0.9f, 0.1f, 0.1f, 1.0f};
  // Taken before the picture, to be compared byte by byte with a frame drawn after it.
  const Texture before = DrawFrame();

  PictureRequest request;
  request.camera = camera;
  request.renderers = {renderer};
  request.size = {48, 32};
  request.lighting.lightDirection = {0.0f, 0.0f, 1.0f};  // straight from the lens
  request.lighting.ambientColor = glm::vec3(0.0f);
  ASSERT_TRUE(renderer_->drawsPictures());
  std::shared_ptr<Texture> picture = renderer_->RenderPicture(request);
  ASSERT_TRUE(picture);
  ASSERT_EQ(picture->width, 48);
  ASSERT_EQ(picture->height, 32);
  const glm::ivec4 middle = PixelAt(*picture, 24, 16);
  EXPECT_EQ(middle.a, 255);
  EXPECT_GT(middle.r, 200);
  EXPECT_LT(middle.g, 60);
  EXPECT_EQ(PixelAt(*picture, 1, 1).a, 0) << "no background where nothing was drawn";
  EXPECT_EQ(PixelAt(*picture, 46, 30).a, 0);
  // The ball's edge is averaged down, not stepped: some texels lie between.
  int between = 0;
  // Walks the row through the ball's middle, which crosses the outline twice, so at least one
  // partly covered texel is expected on each side.
  for (int x = 0; x < 48; ++x) {
    const int a = PixelAt(*picture, x, 16).a;
    between += a > 0 && a < 255;
  }
  EXPECT_GE(between, 2);

  const Texture after = DrawFrame();
  // Equal down to the last byte, so any state the picture leaves behind, such as a changed target,
  // view size or light, would fail here.
  EXPECT_EQ(after.rgba, before.rgba) << "the switched-off ball stays out of the frame";
  // The one mesh is the frame's own box; the ball drawn for the picture is not in the count.
  EXPECT_EQ(renderer_->stats().meshesDrawn, 1);
}

// Each TEST_P of RendererTest runs once per API, with the API's name as the last part of the
// test's name.
INSTANTIATE_TEST_SUITE_P(Apis, RendererTest, ::testing::Values(GlApi::Core33, GlApi::Es30),
                         [](const auto& info) { return std::string(ApiName(info.param)); });

}  // namespace
}  // namespace eng::test
