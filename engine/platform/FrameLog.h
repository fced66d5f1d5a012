#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// What each window frame cost, written as it goes so that pacing and loads
// can be read from outside: one line a frame,
// "<frame> <interval ms> <work ms> <scene>", where the interval runs from the
// previous frame's start (the pace a player sees) and the work is the frame
// and its buffer swap without the pacer's sleep. Summary() gives the medians
// and 99th percentiles.
class FrameLog {
 public:
  struct Figures {
    int frames = 0;
    double intervalMedianMs = 0, interval99Ms = 0;
    double workMedianMs = 0, work99Ms = 0;
  };

  // False, with a log line, when the file cannot be written.
  bool Open(const std::filesystem::path& file);
  void Record(int frame, double intervalSeconds, double workSeconds, std::string_view scene);
  Figures figures() const;
  // "frames: N; interval median A ms, 99th percentile B ms; work median C ms, 99th percentile D ms"
  std::string Summary() const;
  // Puts the last lines on disk; false, with a log line, when any went unwritten.
  bool Close();

 private:
  std::filesystem::path file_;
  std::ofstream out_;
  std::vector<double> intervals_;
  std::vector<double> work_;
};

}  // namespace eng
