/*
 * Pins the text form of the trace, first for a single entry and then for a whole file filled by
 * playing through the engine.
 */
#include <gtest/gtest.h>

#include "fixtures/TempPath.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AudioFixture.h"
#include "engine/audio/AudioTrace.h"

namespace {

TEST(AudioTraceTest, LinesKeepObjectNamesWithSpaces) {
  // Time is rounded to three decimals and volume to two: 12.3456 becomes 12.346 and 0.756 becomes
  // 0.76.
  eng::AudioTraceEntry entry{12.3456, "Sound Manger", "buttonClick", eng::AudioEventKind::OneShot,
                             0.756f};
  EXPECT_EQ(eng::AudioTrace::Line(entry), "[12.346] Sound Manger buttonClick oneshot 0.76");
}

using AudioTraceFileTest = AudioFixture;

TEST_F(AudioTraceFileTest, TheNullDeviceTraceIsWrittenOneLineAnEvent) {
  eng::AudioSource* source = MakeSource("Ring Bell", Tone("bell", 0.25f));
  Run(0.5f);
  source->Play();
  Run(0.5f);
  source->PlayOneShot(Tone("tick", 0.1f), 0.5f);

  std::filesystem::path file = testing_support::TempPath("trace.txt");
  // The bell starts at 0.5 s and its 0.25 s end at 0.75. The tick is requested after the last
  // frame and is still written, so an entry does not wait for a frame.
  ASSERT_TRUE(audio_->trace()->WriteFile(file));
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(),
            "[0.500] Ring Bell bell play 1.00\n"
            "[0.750] Ring Bell bell stop 1.00\n"
            "[1.000] Ring Bell tick oneshot 0.50\n");
  std::filesystem::remove(file);
}

TEST(AudioTraceTest, AnUnwritableFileIsReported) {
  eng::AudioTrace trace;
  EXPECT_FALSE(trace.WriteFile("/nonexistent-dir/trace.txt"));
}

}  // namespace
