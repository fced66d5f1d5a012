#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/render/RenderQueue.h"

namespace eng {

// Renderers that share a mesh and a winding, drawn with one instanced call;
// a skinned renderer is a batch of its own.
struct MeshBatch {
  const RenderItem* first = nullptr;  // its nearest item, whose mesh the call draws
  bool mirrored = false;              // a mirroring scale turns the winding over
  std::size_t begin = 0;              // where its items start in the batches' order
  std::size_t count = 0;
};

// Groups the items of a frame (nearest first) into batches. Batches come in
// the order of their nearest items and keep the items' order inside, so
// each call still draws front to back.
class MeshBatches {
 public:
  void Split(const std::vector<RenderItem>& items);

  const std::vector<MeshBatch>& batches() const { return batches_; }
  // The items, batch after batch.
  const std::vector<const RenderItem*>& order() const { return order_; }

  static bool Mirrors(const RenderItem& item);

 private:
  std::size_t BatchOf(const RenderItem& item);

  std::vector<MeshBatch> batches_;
  std::vector<const RenderItem*> order_;
  std::vector<std::size_t> batchOfItem_;
  // The batch of each mesh, one table per winding.
  std::unordered_map<const Mesh*, std::size_t> byMesh_[2];
};

}  // namespace eng
