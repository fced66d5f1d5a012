/*
 * Bytes go in unchanged, embedded zeros included; a broken rule aborts.
 */
#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::CheckSavedFile({reinterpret_cast<const char*>(data), size});
  return 0;
}
