/*
 * Each input is one whole script, its length taken from size.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CheckScript({reinterpret_cast<const char*>(data), size});
  return 0;
}
