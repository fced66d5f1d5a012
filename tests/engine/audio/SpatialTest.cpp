/*
 * Checks how the place of a source relative to the listener changes its volume and its balance.
 * Volume is read from the trace and the peak of a real run, and balance directly from the mixer's
 * gains. The distance factor is 1 up to the minimum distance, then minimum over distance, and
 * stops falling at the maximum distance.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"
#include "engine/audio/Mixer.h"

namespace {

struct DistanceCase {
  float distance;
  float heard;  // with minDistance 4 and maxDistance 100
};

class PositionedSourceTest : public AudioFixture,
                             public ::testing::WithParamInterface<DistanceCase> {
 protected:
  eng::AudioSource* PlaceSource(float distance, float blend) {
    eng::SceneObject* camera = eng::CreateObject("Main Camera");
    camera->AddComponent<eng::AudioListener>();
    // Away from the origin, so that distances measured from the world's centre would give wrong
    // volumes.
    camera->transform().SetPosition({10.0f, 2.0f, -5.0f});
    eng::AudioSource* source = MakeSource("Drop", nullptr);
    source->transform().SetPosition(camera->transform().position() + glm::vec3(0, 0, distance));
    source->spatialBlend = blend;
    source->minDistance = 4.0f;
    source->maxDistance = 100.0f;
    return source;
  }
};

TEST_P(PositionedSourceTest, VolumeFallsWithDistanceBeyondTheMinimumDistance) {
  eng::AudioSource* source = PlaceSource(GetParam().distance, 1.0f);
  source->PlayOneShot(Tone("drop", 0.5f, 1.0f));
  Run(1.0f / 60.0f);
  EXPECT_NEAR(trace().back().volume, GetParam().heard, 1e-4f);
  // A centred source gets its full volume in both channels, so the peak needs no correction for
  // balance.
  EXPECT_NEAR(device_->lastPeak(), GetParam().heard, 1e-4f);  // straight ahead: both ears alike
}

// With the minimum at 4, 8 gives 4 / 8 = 0.5 and 100 gives 0.04. At 400 the distance is held at
// 100, hence 0.04 again.
INSTANTIATE_TEST_SUITE_P(Distances, PositionedSourceTest,
                         ::testing::Values(DistanceCase{0.0f, 1.0f}, DistanceCase{2.0f, 1.0f},
                                           DistanceCase{4.0f, 1.0f}, DistanceCase{8.0f, 0.5f},
                                           DistanceCase{16.0f, 0.25f}, DistanceCase{100.0f, 0.04f},
                                           DistanceCase{400.0f, 0.04f}));

TEST_F(PositionedSourceTest, SpatialBlendMixesTheDistanceFactorIn) {
  eng::AudioSource* flat = PlaceSource(16.0f, 0.0f);
  flat->PlayOneShot(Tone("click", 0.5f));
  // This second call makes a second camera and listener at the same place, so the distance is 16
  // whichever of them is used.
  eng::AudioSource* half = PlaceSource(16.0f, 0.5f);
  half->PlayOneShot(Tone("click", 0.5f));
  EXPECT_NEAR(trace()[0].volume, 1.0f, 1e-5f);
  EXPECT_NEAR(trace()[1].volume, 0.625f, 1e-5f);  // halfway between 1 and 0.25
}

// At distance 50 a listener at the origin would bring the volume down to 4 / 50 = 0.08; with none
// it stays at 1.
TEST_F(PositionedSourceTest, WithoutAListenerNothingIsAttenuated) {
  eng::AudioSource* source = MakeSource("Drop", nullptr);
  source->transform().SetPosition({0, 0, 50});
  source->spatialBlend = 1.0f;
  source->minDistance = 4.0f;
  source->PlayOneShot(Tone("drop", 0.5f));
  EXPECT_NEAR(trace().back().volume, 1.0f, 1e-5f);
}

TEST_F(PositionedSourceTest, ASourceToTheListenersRightIsHeardOnTheRight) {
  eng::SceneObject* camera = eng::CreateObject("Main Camera");
  camera->AddComponent<eng::AudioListener>();
  camera->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
  eng::AudioSource* source = MakeSource("Drop", nullptr);
  source->spatialBlend = 1.0f;
  // The source will be 3 away, inside this minimum, so distance takes nothing off and the gains
  // show balance alone.
  source->minDistance = 10.0f;
  // Turned 90 degrees about up, the listener's right is world -Z.
  source->transform().SetPosition(camera->transform().right() * 3.0f);

  eng::SourceGains g = eng::Mixer::Gains(*source, audio_->listener());
  EXPECT_NEAR(g.right, 1.0f, 1e-4f);
  EXPECT_NEAR(g.left, 0.0f, 1e-4f);
  // Straight ahead of the turned listener the two sides must agree again, so balance follows the
  // listener's rotation and not the world's axes.
  source->transform().SetPosition(camera->transform().forward() * 3.0f);
  g = eng::Mixer::Gains(*source, audio_->listener());
  EXPECT_NEAR(g.left, g.right, 1e-4f);
}

}  // namespace
