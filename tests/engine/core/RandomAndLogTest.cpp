/*
 * Checks seeded random numbers, the log's file output and the opening of URLs. All three work
 * through static engine state, so the log and URL tests put back what they changed before they
 * end.
 */
#include <gtest/gtest.h>

#include "fixtures/TempPath.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace {

TEST(RandomTest, RangesAndReplayWithTheSameSeed) {
  eng::Random::Seed(42);
  std::set<int> ints;
  // The bounds start crossed over, so the first draw between 0 and 1 sets both.
  float lo = 1.0f, hi = 0.0f;
  std::vector<int> first;
  for (int i = 0; i < 2000; ++i) {
    int v = eng::Random::Range(2, 5);
    ints.insert(v);
    first.push_back(v);
    float f = eng::Random::Range(0.0f, 1.0f);
    lo = std::min(lo, f);
    hi = std::max(hi, f);
  }
  EXPECT_EQ(ints, (std::set<int>{2, 3, 4}));  // b is excluded
  EXPECT_GE(lo, 0.0f);
  EXPECT_LE(hi, 1.0f);
  // An empty range returns its lower bound.
  EXPECT_EQ(eng::Random::Range(3, 3), 3);
  eng::Random::Seed(42);
  for (int i = 0; i < 2000; ++i) {
    ASSERT_EQ(eng::Random::Range(2, 5), first[i]);
    // The value is dropped, but the draw repeats the first run's pattern of an int then a float,
    // so the replay asks for numbers in the same order.
    eng::Random::Range(0.0f, 1.0f);
  }
}

TEST(LogTest, LinesReachTheFileWithTheGameTimePrefix) {
  auto file = testing_support::TempPath("log-test.txt");
  eng::LogCapture capture;
  ASSERT_TRUE(eng::Log::ToFile(file));
  eng::Log::ToStderr(false);
  eng::Log::SetTimePrefix(true);
  // One digit more than the prefix shows: 12.3454 is written as [12.345].
  eng::Time::time = 12.3454;
  eng::Log::Info("no sfx found with name: boom");
  eng::Log::SetTimePrefix(false);
  eng::Log::Info("plain");
  // Closed before the file is read back, so no line is still waiting in a buffer.
  eng::Log::CloseFile();
  eng::Log::ToStderr(true);
  eng::Time::Reset();
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "[12.345] no sfx found with name: boom\nplain\n");
  EXPECT_EQ(capture.Count("no sfx found with name: boom"), 1);  // captures see the bare line
  std::filesystem::remove(file);
}

TEST(ApplicationTest, OpenUrlGoesThroughTheOpenerAndIsRecorded) {
  std::vector<std::string> opened;
  eng::Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  eng::Application::OpenURL("https://example.org/privacy");
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
  EXPECT_EQ(eng::Application::openedUrls().back(), "https://example.org/privacy");
  // The opener holds a reference to the local list, which would dangle once this test returns.
  eng::Application::SetUrlOpener(nullptr);
  eng::Application::ClearOpenedUrls();
}

}  // namespace
