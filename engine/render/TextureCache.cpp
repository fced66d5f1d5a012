/*
 * Maps the address of a CPU texture to a GL texture and uploads again when the stored uid, version
 * or size no longer matches. Null and malformed textures get a shared 1x1 white one, so callers
 * can bind the result without a check. Init has to run first, or that fallback is 0.
 */
#include "engine/render/TextureCache.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace eng {

namespace {

GLuint NewTexture() {
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // GL's default minifying filter expects mipmaps; none are uploaded, and the texture would be
  // incomplete with it.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return id;
}

// Writes to whichever texture is bound, so callers bind first.
void Fill(int width, int height, const std::uint8_t* rgba) {
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace

TextureCache::~TextureCache() {
  Clear();
  if (white_) glDeleteTextures(1, &white_);
}

void TextureCache::Init() {
  const std::uint8_t white[4] = {255, 255, 255, 255};
  white_ = NewTexture();
  // Looks the same, and a software renderer fetches one texel instead of four
  // for each pixel of the flat panels.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  Fill(1, 1, white);
}

bool TextureCache::Usable(const Texture& texture) {
  // A 2x2 texture needs 16 bytes. The product is taken in size_t, so large sizes do not overflow
  // int.
  return texture.width > 0 && texture.height > 0 &&
         texture.rgba.size() >= static_cast<std::size_t>(texture.width) * texture.height * 4;
}

GLuint TextureCache::Get(const Texture* texture) {
  if (!texture) return white_;
  if (!Usable(*texture)) {
    // Warned about once per cache, not on every frame that draws it.
    if (!reportedBroken_) {
      Log::Warning(fmt::format("UI texture {}x{} holds {} bytes, too few; drawn white",
                               texture->width, texture->height, texture->rgba.size()));
      reportedBroken_ = true;
    }
    return white_;
  }
  // A new address gets an entry with id 0, which forces the first upload.
  Entry& entry = entries_[texture];
  if (!entry.id || entry.uid != texture->uid || entry.version != texture->version ||
      entry.width != texture->width || entry.height != texture->height) {
    Upload(*texture, entry);
  }
  return entry.id;
}

void TextureCache::Upload(const Texture& texture, Entry& entry) {
  // A changed texture keeps its GL name; Fill replaces the storage, even at another size.
  if (!entry.id) entry.id = NewTexture();
  glBindTexture(GL_TEXTURE_2D, entry.id);
  Fill(texture.width, texture.height, texture.rgba.data());
  entry.uid = texture.uid;
  entry.version = texture.version;
  entry.width = texture.width;
  entry.height = texture.height;
  ++uploads_;
}

// The keys are not dereferenced, so their textures may already be destroyed. The white one stays
// for later frames.
void TextureCache::Clear() {
  for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.id);
  entries_.clear();
}

}  // namespace eng
