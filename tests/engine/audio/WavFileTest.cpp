/*
 * Checks how WAVE bytes become clips, and how the clip table chooses between sound files and
 * synthesized sounds. The parser tests change fields of a hand-built image, turn it into bytes and
 * parse them, then look at the clip or, for refused input, at the captured log. The directory
 * tests write files into a temporary folder, register the standard clips from it and fetch them by
 * name. The clip table outlives a single test, so their fixture clears it before and after each
 * one. The last test loads the spoken calls from the data folder.
 */
#include <gtest/gtest.h>

#include "fixtures/TempPath.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/Synth.h"
#include "engine/audio/WavFile.h"
#include "engine/core/LogCapture.h"

namespace {

// A WAVE image built by hand, so each damage can be put in on purpose.
struct Wav {
  std::uint16_t encoding = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 48000;
  std::uint16_t bits = 16;
  std::vector<std::int16_t> samples{0, 16384, -16384, 32767};
  bool withFormat = true;
  bool withData = true;
  std::uint32_t declaredData = 0;  // 0: the true size
  bool junkChunkBefore = false;

  // Lays the chunks out in file order; the flags leave a chunk out or put one in without
  // disturbing the rest. Numbers are pushed byte by byte, low byte first, so the image does not
  // depend on the host's byte order.
  std::vector<std::uint8_t> Bytes() const {
    std::vector<std::uint8_t> b;
    auto u16 = [&](std::uint32_t v) {
      b.push_back(v & 0xFF);
      b.push_back((v >> 8) & 0xFF);
    };
    auto u32 = [&](std::uint32_t v) {
      u16(v & 0xFFFF);
      u16(v >> 16);
    };
    auto id = [&](const char* s) { b.insert(b.end(), s, s + 4); };
    id("RIFF");
    // The RIFF size stays 0 even in images that are expected to load, so these tests also hold the
    // parser to not relying on it.
    u32(0);
    id("WAVE");
    if (junkChunkBefore) {
      id("LIST");
      u32(3);  // odd: padded to 4
      b.insert(b.end(), {1, 2, 3, 0});
    }
    if (withFormat) {
      id("fmt ");
      u32(16);
      u16(encoding);
      u16(channels);
      u32(rate);
      // Bytes per second: the defaults give 48000 * 1 * 16 / 8 = 96000, and the block size after
      // it is 1 * 16 / 8 = 2.
      u32(rate * channels * bits / 8);
      u16(channels * bits / 8);
      u16(bits);
    }
    if (withData) {
      id("data");
      // Two bytes per sample, so the four defaults give 8. A declared size replaces this number
      // alone; the samples written after it stay the same.
      u32(declaredData ? declaredData : static_cast<std::uint32_t>(samples.size() * 2));
      for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
    }
    return b;
  }
};

std::shared_ptr<eng::AudioClip> Parse(const Wav& wav) {
  std::vector<std::uint8_t> bytes = wav.Bytes();
  return eng::WavFile::Parse(bytes, "call", "call.wav");
}

TEST(WavFileTest, ReadsSixteenBitPcm) {
  Wav wav;
  // Puts an odd-sized chunk ahead of the format, so the format is found only if the parser steps
  // over both the 3 bytes and their padding.
  wav.junkChunkBefore = true;
  auto clip = Parse(wav);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frames(), 4);
  // Full scale is 32768: 16384 / 32768 = 0.5, and the sign is kept.
  EXPECT_FLOAT_EQ(clip->samples()[1], 0.5f);
  EXPECT_FLOAT_EQ(clip->samples()[2], -0.5f);
}

TEST(WavFileTest, AStreamedFileWithAnOversizedDataChunkLoadsWhatIsThere) {
  Wav wav;
  // Claims nearly 4 GiB where 8 bytes follow. Adding even a small offset to this in 32 bits would
  // wrap round, so it also tests the parser's bounds arithmetic.
  wav.declaredData = 0xFFFFFFF0u;
  auto clip = Parse(wav);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->frames(), 4);
}

TEST(WavFileTest, AnotherRateIsResampledToTheMixersRate) {
  Wav wav;
  wav.rate = 22050;
  // One second of a constant level, 8192 / 32768 = 0.25. Blending equal neighbours gives the same
  // value, so a sample well inside the clip can be checked closely whatever the resampler's
  // positions are.
  wav.samples.assign(22050, 8192);
  auto clip = Parse(wav);
  ASSERT_NE(clip, nullptr);
  EXPECT_NEAR(clip->length(), 1.0f, 1e-3f);
  EXPECT_FLOAT_EQ(clip->samples()[1000], 0.25f);
}

// One way to spoil a good image, with the text that must follow the file name in the log.
struct Damage {
  const char* name;
  std::function<void(Wav&)> apply;
  const char* reason;
};

class DamagedWavTest : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedWavTest, LoadsAsNothingAndSaysWhy) {
  Wav wav;
  GetParam().apply(wav);
  // The capture has to exist before Parse runs, as the reason is logged during that call.
  eng::LogCapture log;
  EXPECT_EQ(Parse(wav), nullptr);
  EXPECT_TRUE(log.Contains(std::string("cannot load sound call.wav: ") + GetParam().reason))
      << (log.lines().empty() ? "" : log.lines().back().text);
}

// Each entry changes one field of the default image, so the logged reason can only come from that
// field. The names end up in the test names, so they must be unique and made of characters
// GoogleTest accepts there.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedWavTest,
    ::testing::Values(
        Damage{"NoFormat", [](Wav& w) { w.withFormat = false; }, "no format chunk"},
        Damage{"NoData", [](Wav& w) { w.withData = false; }, "no data chunk"},
        Damage{"SixChannels", [](Wav& w) { w.channels = 6; }, "unsupported: 6 channels"},
        Damage{"TwelveBits", [](Wav& w) { w.bits = 12; }, "unsupported: encoding 1 with 12 bits"},
        Damage{"ZeroRate", [](Wav& w) { w.rate = 0; }, "unsupported: a rate of 0 Hz"},
        Damage{"Compressed", [](Wav& w) { w.encoding = 2; }, "unsupported: encoding 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WavFileTest, ShortOrForeignBytesAreRefused) {
  eng::LogCapture log;
  const std::vector<std::uint8_t> shortBytes{'R', 'I', 'F', 'F', 0};
  const std::vector<std::uint8_t> foreign(64, 'x');
  EXPECT_EQ(eng::WavFile::Parse(shortBytes, "a", "a.wav"), nullptr);
  EXPECT_EQ(eng::WavFile::Parse(foreign, "b", "b.wav"), nullptr);
  // The file header takes 12 bytes and the chunk header 8, so a cut at 30 leaves 10 of the
  // format's 16 bytes.
  std::vector<std::uint8_t> cut = Wav().Bytes();
  cut.resize(30);  // inside the format chunk
  EXPECT_EQ(eng::WavFile::Parse(cut, "c", "c.wav"), nullptr);
  EXPECT_EQ(log.Count("cannot load sound a.wav: not a WAVE file"), 1);
}

class SoundDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::TempPath("sounds");
    std::filesystem::create_directories(dir_);
    eng::AudioClips::Clear();
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    eng::AudioClips::Clear();
  }
  std::filesystem::path dir_;
};

TEST_F(SoundDirectoryTest, SavedClipsLoadBackAndAShippedCallReplacesTheStinger) {
  auto spoken =
      std::make_shared<eng::AudioClip>("x", 2, std::vector<float>{0.5f, -0.25f, 1.0f, 0.0f});
  ASSERT_TRUE(eng::WavFile::Save(dir_ / "FightCall.wav", *spoken));
  eng::AudioClips::AddStandardClips(dir_);

  auto fight = eng::AudioClips::Get("FightCall");
  ASSERT_NE(fight, nullptr);
  EXPECT_EQ(fight->name(), "FightCall");
  EXPECT_EQ(fight->channels(), 2);
  ASSERT_EQ(fight->frames(), 2);
  // The tolerance leaves room for 16-bit storage, where one step is 1 / 32768, about 3e-5.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(fight->samples()[i], spoken->samples()[i], 1e-4f);
  // No file of this name was written to the folder, so the synthesized sound must remain.
  EXPECT_EQ(eng::AudioClips::Get("LevelFailed")->samples(), eng::Synth::LevelFailed()->samples());
}

TEST_F(SoundDirectoryTest, ABrokenCallFileFallsBackToTheSynth) {
  std::ofstream(dir_ / "LevelComplete.wav") << "not a sound";
  eng::AudioClips::AddStandardClips(dir_);
  // The capture starts after the clips are registered, so the expected message has to come from
  // Get: a file is read when its clip is asked for, not when the folder is added.
  eng::LogCapture log;
  auto clip = eng::AudioClips::Get("LevelComplete");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->samples(), eng::Synth::LevelComplete()->samples());
  EXPECT_TRUE(log.Contains("LevelComplete.wav: not a WAVE file"));
}

TEST_F(SoundDirectoryTest, AnUnknownNameIsLoggedAndGivesNoClip) {
  eng::LogCapture log;
  EXPECT_EQ(eng::AudioClips::Get("Boo"), nullptr);
  EXPECT_TRUE(log.Contains("no audio clip named Boo"));
}

}  // namespace

namespace {

TEST(ShippedSoundsTest, TheSpokenCallsLoad) {
  for (const char* name : {"FightCall", "LevelComplete", "LevelFailed"}) {
    std::filesystem::path file =
        std::filesystem::path(TURNBUCKLE_DATA_DIR) / "sounds" / (std::string(name) + ".wav");
    auto clip = eng::WavFile::Load(file, name);
    ASSERT_NE(clip, nullptr) << file;
    EXPECT_GT(clip->length(), 0.3f) << name;
    EXPECT_LT(clip->length(), 3.0f) << name;
  }
}

}  // namespace
