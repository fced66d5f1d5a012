#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/GlHeader.h"

#include "engine/render/Mesh.h"

namespace eng {

// The GPU copies of meshes, made on first use and again when a mesh's version
// changes. Entries remember their mesh weakly, so a freed mesh whose address
// comes back is uploaded afresh.
class MeshCache {
 public:
  // Where a mesh's vertex colours, joints and weights are bound.
  static constexpr GLuint kColorLocation = 11;
  static constexpr GLuint kJointsLocation = 12;
  static constexpr GLuint kWeightsLocation = 13;

  struct Entry {
    std::weak_ptr<const Mesh> source;
    std::uint64_t meshId = 0;
    std::uint32_t version = 0;
    GLuint vao = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    GLenum indexType = GL_UNSIGNED_SHORT;
  };

  MeshCache() = default;
  ~MeshCache() { Clear(); }
  MeshCache(const MeshCache&) = delete;
  MeshCache& operator=(const MeshCache&) = delete;

  const Entry& Get(const std::shared_ptr<Mesh>& mesh);
  // Frees the copies of meshes nobody holds any more.
  void PruneExpired();
  void Clear();
  std::size_t size() const { return entries_.size(); }

 private:
  static void Upload(const Mesh& mesh, Entry& entry);
  static void Release(Entry& entry);

  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace eng
