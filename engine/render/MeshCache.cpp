/*
 * Keeps one vertex array with its buffers for each mesh, keyed by the mesh's address. Asking for a
 * mesh returns its entry, uploading first if the entry is new or out of date. Entries don't keep
 * meshes alive, so copies of dead ones stay until they are pruned or the cache is cleared.
 * Uploading and freeing both call GL, so they need the context to be current.
 */
#include "engine/render/MeshCache.h"

#include <limits>
#include <vector>

namespace eng {

namespace {

template <class Index>
void UploadIndices(const std::vector<std::uint32_t>& indices) {
  // Copies the indices into the element type the draw call will read; the caller makes sure they
  // fit.
  std::vector<Index> narrow(indices.begin(), indices.end());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * sizeof(Index)),
               narrow.data(), GL_STATIC_DRAW);
}

// Position and normal; then, for a mesh with colours or a skin, colour, four
// joints and four weights (a plain mesh leaves those to the attributes' defaults).
constexpr int kPlainFloats = 6;
// 6 plain floats, then 4 for colour, 4 for joints and 4 for weights.
constexpr int kRichFloats = 18;

bool Rich(const Mesh& mesh) {
  return mesh.colors.size() == mesh.positions.size() || mesh.skinned();
}

std::vector<float> Interleaved(const Mesh& mesh) {
  const bool rich = Rich(mesh);
  const bool coloured = mesh.colors.size() == mesh.positions.size();
  const bool skinned = mesh.skinned() && mesh.weights.size() == mesh.positions.size();
  std::vector<float> vertices;
  vertices.reserve(mesh.positions.size() * (rich ? kRichFloats : kPlainFloats));
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    // A mesh with too few normals gets upward ones, so the read never runs past the end.
    glm::vec3 n = i < mesh.normals.size() ? mesh.normals[i] : glm::vec3(0, 1, 0);
    const glm::vec3& p = mesh.positions[i];
    vertices.insert(vertices.end(), {p.x, p.y, p.z, n.x, n.y, n.z});
    if (!rich) continue;
    // A rich mesh may have only colours or only a skin. The missing part gets neutral values:
    // white, or full weight on joint 0.
    const glm::vec4 c = coloured ? mesh.colors[i] : glm::vec4(1.0f);
    const glm::vec4 j = skinned ? glm::vec4(mesh.joints[i]) : glm::vec4(0.0f);
    const glm::vec4 w = skinned ? mesh.weights[i] : glm::vec4(1, 0, 0, 0);
    vertices.insert(vertices.end(), {c.r, c.g, c.b, c.a, j.x, j.y, j.z, j.w, w.x, w.y, w.z, w.w});
  }
  return vertices;
}

}  // namespace

const MeshCache::Entry& MeshCache::Get(const std::shared_ptr<Mesh>& mesh) {
  Entry& entry = entries_[mesh.get()];
  // The id tells apart a new mesh at a reused address, and the version shows an edit. An entry
  // just created by the lookup has no vertex array and fails the first test.
  if (entry.vao && entry.meshId == mesh->id() && entry.version == mesh->version) return entry;
  // The old GL objects must go first, as Upload overwrites their names.
  Release(entry);
  entry.source = mesh;
  entry.meshId = mesh->id();
  entry.version = mesh->version;
  Upload(*mesh, entry);
  return entry;
}

void MeshCache::Upload(const Mesh& mesh, Entry& entry) {
  glGenVertexArrays(1, &entry.vao);
  glGenBuffers(1, &entry.vertexBuffer);
  glGenBuffers(1, &entry.indexBuffer);
  // Bound before the rest, because it records the attribute layout and the index buffer set below.
  glBindVertexArray(entry.vao);
  std::vector<float> vertices = Interleaved(mesh);
  glBindBuffer(GL_ARRAY_BUFFER, entry.vertexBuffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
               vertices.data(), GL_STATIC_DRAW);
  const bool rich = Rich(mesh);
  const GLsizei stride = (rich ? kRichFloats : kPlainFloats) * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  if (rich) {
    // Colour, joints, weights at the locations the mesh shader reads them.
    const GLuint locations[] = {kColorLocation, kJointsLocation, kWeightsLocation};
    // The offsets are 6, 10 and 14 floats, just after position and normal.
    for (int k = 0; k < 3; ++k) {
      glEnableVertexAttribArray(locations[k]);
      glVertexAttribPointer(locations[k], 4, GL_FLOAT, GL_FALSE, stride,
                            reinterpret_cast<const void*>((6 + 4 * k) * sizeof(float)));
    }
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, entry.indexBuffer);
  // The largest index is one less than the vertex count, so up to 65535 vertices fit in 16 bits,
  // halving the index memory.
  bool shortIndices = mesh.positions.size() <= std::numeric_limits<std::uint16_t>::max();
  shortIndices ? UploadIndices<std::uint16_t>(mesh.indices)
               : UploadIndices<std::uint32_t>(mesh.indices);
  entry.indexType = shortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
  entry.indexCount = static_cast<GLsizei>(mesh.indices.size());
  // Unbound so that a later index buffer binding doesn't change this mesh's array.
  glBindVertexArray(0);
}

void MeshCache::Release(Entry& entry) {
  if (entry.vao) glDeleteVertexArrays(1, &entry.vao);
  if (entry.vertexBuffer) glDeleteBuffers(1, &entry.vertexBuffer);
  if (entry.indexBuffer) glDeleteBuffers(1, &entry.indexBuffer);
  // Zeroed names make a second Release harmless and force the next Get to upload.
  entry.vao = entry.vertexBuffer = entry.indexBuffer = 0;
}

void MeshCache::PruneExpired() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (!it->second.source.expired()) {
      ++it;
      continue;
    }
    Release(it->second);
    // erase returns the following entry, as the erased iterator is no longer valid.
    it = entries_.erase(it);
  }
}

void MeshCache::Clear() {
  // The destructor comes here too, so the cache has to go before the GL context does.
  for (auto& [mesh, entry] : entries_) Release(entry);
  entries_.clear();
}

}  // namespace eng
