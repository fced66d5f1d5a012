/*
 * Record keeps each frame's times in memory as milliseconds and, while the stream is good, also
 * writes them as a line. The figures come from memory, so they work without a file.
 */
#include "engine/platform/FrameLog.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {

// The nearest-rank percentile: a value that was measured, never a blend.
double Percentile(std::vector<double> values, double fraction) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  // Adding 0.999999 rounds up: the median of 4 values takes rank 2, and the 99th percentile of 10
  // turns 9.9 into rank 10, the largest.
  const auto rank =
      static_cast<std::size_t>(fraction * static_cast<double>(values.size()) + 0.999999);
  return values[std::clamp<std::size_t>(rank, 1, values.size()) - 1];
}

}  // namespace

bool FrameLog::Open(const std::filesystem::path& file) {
  file_ = file;
  out_.open(file);
  if (!out_) Log::Error(fmt::format("frame log: cannot write {}", file.string()));
  return static_cast<bool>(out_);
}

void FrameLog::Record(int frame, double intervalSeconds, double workSeconds,
                      std::string_view scene) {
  intervals_.push_back(intervalSeconds * 1000.0);
  work_.push_back(workSeconds * 1000.0);
  if (out_) {
    out_ << fmt::format("{} {:.3f} {:.3f} {}\n", frame, intervals_.back(), work_.back(), scene);
  }
}

FrameLog::Figures FrameLog::figures() const {
  Figures f;
  f.frames = static_cast<int>(intervals_.size());
  // Percentile sorts its own copy, so the recorded order stays.
  f.intervalMedianMs = Percentile(intervals_, 0.5);
  f.interval99Ms = Percentile(intervals_, 0.99);
  f.workMedianMs = Percentile(work_, 0.5);
  f.work99Ms = Percentile(work_, 0.99);
  return f;
}

std::string FrameLog::Summary() const {
  const Figures f = figures();
  return fmt::format(
      "frames: {}; interval median {:.1f} ms, 99th percentile {:.1f} ms; work median {:.1f} ms, "
      "99th percentile {:.1f} ms",
      f.frames, f.intervalMedianMs, f.interval99Ms, f.workMedianMs, f.work99Ms);
}

bool FrameLog::Close() {
  // Nothing to flush if no file was opened; a failed Open has already logged its error.
  if (!out_.is_open()) return true;
  out_.close();
  // The fail state sticks, so this also catches a write that failed earlier.
  if (out_.fail()) {
    Log::Error(fmt::format("frame log: cannot write {}", file_.string()));
    return false;
  }
  return true;
}

}  // namespace eng
