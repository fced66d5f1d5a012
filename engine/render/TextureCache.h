#pragma once

#include <unordered_map>

#include "engine/render/GlHeader.h"

#include "engine/render/Texture.h"

namespace eng {

// GL copies of CPU textures, uploaded on first use and again when a texture's
// version or size changes, or when another texture now lives at its address
// (told apart by uid). The cache is emptied when a scene unloads, since that
// is when sprites and atlases go.
class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Made once a GL context is current.
  void Init();
  // The GL texture to sample; a plain white one for null or broken textures.
  GLuint Get(const Texture* texture);
  void Clear();
  std::size_t size() const { return entries_.size(); }
  int uploads() const { return uploads_; }

 private:
  struct Entry {
    GLuint id = 0;
    std::uint64_t uid = 0;
    std::uint32_t version = 0;
    int width = 0;
    int height = 0;
  };

  static bool Usable(const Texture& texture);
  void Upload(const Texture& texture, Entry& entry);

  std::unordered_map<const Texture*, Entry> entries_;
  GLuint white_ = 0;
  int uploads_ = 0;
  bool reportedBroken_ = false;
};

}  // namespace eng
