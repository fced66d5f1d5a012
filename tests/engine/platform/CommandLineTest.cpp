// The app has no test program of its own; its command line is checked here.
#include "app/CommandLine.cpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One text given after --seconds, and whether Parse should take it.
struct SecondsCase {
  const char* value;
  bool accepted;
};

class CommandLineSeconds : public testing::TestWithParam<SecondsCase> {};

// Parse returns no value when it accepts the words and 2 when it refuses them, with the reason on
// stderr.
TEST_P(CommandLineSeconds, TakesOnlyAFiniteNumberAboveZero) {
  std::vector<std::string> words = {"turnbuckle", "--headless", "--seconds", GetParam().value};
  std::vector<char*> argv;
  // The pointers lead into the strings' own buffers, so words must neither grow nor go away before
  // Parse is done.
  for (std::string& w : words) argv.push_back(w.data());
  app::Options options;
  // Capturing must end with GetCapturedStderr before it can start again, as googletest allows one
  // capture of stderr at a time.
  testing::internal::CaptureStderr();
  std::optional<int> code =
      app::CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options);
  const std::string said = testing::internal::GetCapturedStderr();
  if (GetParam().accepted) {
    EXPECT_EQ(code, std::nullopt) << said;
    // Reached by accepted texts alone: std::stod would throw on one such as 1e999, which is out of
    // a double's range.
    EXPECT_EQ(options.seconds, std::stod(GetParam().value));
  } else {
    EXPECT_EQ(code, 2);
    EXPECT_NE(said.find("expects a number of seconds above 0"), std::string::npos) << said;
  }
}

// Texts such as inf and nan are numbers to the standard parsers, so they need a check of their
// own; nan also slips through a plain test for <= 0, as it compares false. In 3s the number is
// followed by a leftover letter.
INSTANTIATE_TEST_SUITE_P(Values, CommandLineSeconds,
                         testing::Values(SecondsCase{"2.5", true}, SecondsCase{"600", true},
                                         SecondsCase{"0", false}, SecondsCase{"-1", false},
                                         SecondsCase{"inf", false}, SecondsCase{"infinity", false},
                                         SecondsCase{"nan", false}, SecondsCase{"1e999", false},
                                         SecondsCase{"3s", false}));

// Both sizes must be whole numbers above 0 with an x between and nothing after: 1280x720p fails on
// its last letter, and 99999x720 shows that there is an upper limit as well.
TEST(CommandLineWindow, TakesWidthByHeightInPixels) {
  const struct {
    const char* value;
    int width, height;  // 0: refused
  } cases[] = {
      {"1920x1080", 1920, 1080}, {"720x1280", 720, 1280}, {"1x1", 1, 1},       {"1280", 0, 0},
      {"1280x", 0, 0},           {"0x720", 0, 0},         {"1280x720p", 0, 0}, {"1280*720", 0, 0},
      {"99999x720", 0, 0}};
  for (const auto& c : cases) {
    std::vector<std::string> words = {"turnbuckle", "--window", c.value};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    app::Options options;
    testing::internal::CaptureStderr();
    std::optional<int> code =
        app::CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options);
    const std::string said = testing::internal::GetCapturedStderr();
    // A width of 0 can mark a refused text because no accepted size has one.
    if (c.width) {
      EXPECT_EQ(code, std::nullopt) << c.value << ": " << said;
      EXPECT_EQ(options.windowWidth, c.width) << c.value;
      EXPECT_EQ(options.windowHeight, c.height) << c.value;
    } else {
      EXPECT_EQ(code, 2) << c.value;
      EXPECT_NE(said.find("expects WIDTHxHEIGHT"), std::string::npos) << c.value << ": " << said;
    }
  }
}

// Both ends of the range, 0.25 and 1, are accepted.
TEST(CommandLineRenderScale, TakesAFractionFromAQuarterToOne) {
  const struct {
    const char* value;
    float scale;  // 0: refused
  } cases[] = {{"0.5", 0.5f}, {"1", 1.0f},   {"0.25", 0.25f}, {"0.2", 0.0f},
               {"1.5", 0.0f}, {"nan", 0.0f}, {"half", 0.0f}};
  for (const auto& c : cases) {
    std::vector<std::string> words = {"turnbuckle", "--render-scale", c.value};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    app::Options options;
    testing::internal::CaptureStderr();
    std::optional<int> code =
        app::CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options);
    const std::string said = testing::internal::GetCapturedStderr();
    if (c.scale > 0.0f) {
      EXPECT_EQ(code, std::nullopt) << c.value << ": " << said;
      // Exact comparison works because 0.5, 1 and 0.25 have exact binary forms, so no rounding
      // comes between the text and the float.
      EXPECT_EQ(options.renderScale, c.scale) << c.value;
    } else {
      EXPECT_EQ(code, 2) << c.value << ": " << said;
      EXPECT_NE(said.find("expects a fraction from 0.25 to 1"), std::string::npos) << said;
    }
  }
}

// Zero insets are valid, so each case carries a flag instead of marking refusal with a 0. Fewer or
// more than four numbers, a negative one, nan and 5000 are refused.
TEST(CommandLineSafeArea, TakesFourPixelInsets) {
  const struct {
    const char* value;
    bool taken;
    glm::vec4 insets;
  } cases[] = {{"96,0,96,36", true, {96, 0, 96, 36}}, {"0,0,0,0", true, {0, 0, 0, 0}},
               {"96,0,96", false, {}},                {"96,0,96,36,1", false, {}},
               {"-1,0,0,0", false, {}},               {"nan,0,0,0", false, {}},
               {"5000,0,0,0", false, {}},             {"wide", false, {}}};
  for (const auto& c : cases) {
    std::vector<std::string> words = {"turnbuckle", "--safe-area", c.value};
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    app::Options options;
    testing::internal::CaptureStderr();
    std::optional<int> code =
        app::CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options);
    const std::string said = testing::internal::GetCapturedStderr();
    if (c.taken) {
      EXPECT_EQ(code, std::nullopt) << c.value << ": " << said;
      // The vector keeps the order of the text: 96,0,96,36 is left 96, top 0, right 96, bottom 36.
      EXPECT_EQ(options.safeInsets, c.insets) << c.value;
    } else {
      EXPECT_EQ(code, 2) << c.value << ": " << said;
      EXPECT_NE(said.find("expects LEFT,TOP,RIGHT,BOTTOM"), std::string::npos) << said;
    }
  }
}

// The words to add to the command line, the code Parse should return, and the flag's state, which
// counts only when that code is empty.
struct AutoplayCase {
  std::vector<std::string> words;
  std::optional<int> code;
  bool autoplay;
};

class CommandLineAutoplay : public testing::TestWithParam<AutoplayCase> {};

TEST_P(CommandLineAutoplay, IsAFlagWithoutAValue) {
  std::vector<std::string> words = {"turnbuckle", "--headless"};
  // An empty list leaves the command line without the flag, which checks that autoplay is off by
  // default.
  words.insert(words.end(), GetParam().words.begin(), GetParam().words.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  app::Options options;
  std::optional<int> code =
      app::CommandLine::Parse(static_cast<int>(argv.size()), argv.data(), options);
  EXPECT_EQ(code, GetParam().code);
  // After a refusal the options are not looked at.
  if (!code) {
    EXPECT_EQ(options.autoplay, GetParam().autoplay);
  }
}

// With --seed 7 behind it, the flag must not swallow the next word; a bare word after it or a
// value joined with = is refused with 2.
INSTANTIATE_TEST_SUITE_P(Values, CommandLineAutoplay,
                         testing::Values(AutoplayCase{{}, std::nullopt, false},
                                         AutoplayCase{{"--autoplay"}, std::nullopt, true},
                                         AutoplayCase{
                                             {"--autoplay", "--seed", "7"}, std::nullopt, true},
                                         AutoplayCase{{"--autoplay", "fast"}, 2, false},
                                         AutoplayCase{{"--autoplay=maybe"}, 2, false}));

}  // namespace
