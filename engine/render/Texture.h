#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

namespace eng {

// An RGBA8 picture kept on the CPU (sprites, the glyph atlas). Renderers
// upload it on first use and again whenever `version` changes. Every texture,
// copies included, has its own `uid`, so a renderer never mistakes a new
// texture for an old one that lived at the same address.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4, top row first
  std::uint32_t version = 1;       // bump after editing the pixels

  Texture() = default;
  Texture(const Texture& other)
      : width(other.width), height(other.height), rgba(other.rgba), version(other.version) {}
  Texture& operator=(const Texture& other) {
    width = other.width;
    height = other.height;
    rgba = other.rgba;
    version = other.version;
    uid = NextUid();
    return *this;
  }

  std::uint64_t uid = NextUid();

 private:
  static std::uint64_t NextUid() {
    static std::atomic<std::uint64_t> next{1};
    return next++;
  }
};

}  // namespace eng
