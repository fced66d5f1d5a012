#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Prefs.h"
#include "fuzz/FuzzChecks.h"

namespace {

namespace fs = std::filesystem;

// Every input kept under fuzz/corpus (the seeds and each crash once found)
// runs through the same checks as the fuzzers; a broken rule aborts.
TEST(FuzzCorpusReplay, EveryKeptInputPassesItsChecks) {
  const fs::path corpus = fs::path(TURNBUCKLE_DATA_DIR) / ".." / "fuzz" / "corpus";
  const struct {
    const char* target;
    void (*check)(std::string_view);
  } targets[] = {{"prefs", fuzz::CheckSavedFile}, {"script", fuzz::CheckScript}};
  for (const auto& t : targets) {
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(corpus / t.target)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text(std::istreambuf_iterator<char>(in), {});
      SCOPED_TRACE(entry.path().string());
      t.check(text);
      ++inputs;
    }
    EXPECT_GT(inputs, 0) << t.target;
  }
  eng::Prefs::Close();
}

}  // namespace
