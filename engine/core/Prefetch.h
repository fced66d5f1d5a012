#pragma once

#include <cstddef>
#include <vector>

namespace eng {

// Asks the processor for memory that is about to be read, so that loads from
// scattered places overlap instead of waiting one after another. A prefetch
// never faults: memory that has gone by then costs nothing.
inline void PrefetchBytes(const void* data, std::size_t size) {
  constexpr std::size_t kCacheLine = 64;
  const char* bytes = static_cast<const char*>(data);
  for (std::size_t at = 0; data && at < size; at += kCacheLine) __builtin_prefetch(bytes + at);
}

template <class T>
void PrefetchAll(const std::vector<T>& items) {
  PrefetchBytes(items.data(), items.size() * sizeof(T));
}

}  // namespace eng
