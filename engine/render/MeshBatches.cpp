/*
 * Groups items with a counting sort: the first pass finds and counts each item's batch, the second
 * turns counts into offsets, the third puts the items in place in their incoming order. The
 * results point into the caller's vector, which must stay unchanged while they are used.
 */
#include "engine/render/MeshBatches.h"

namespace eng {

void MeshBatches::Split(const std::vector<RenderItem>& items) {
  batches_.clear();
  batchOfItem_.clear();
  for (auto& table : byMesh_) table.clear();
  for (const RenderItem& item : items) {
    std::size_t b = BatchOf(item);
    ++batches_[b].count;
    batchOfItem_.push_back(b);
  }
  std::size_t next = 0;
  for (MeshBatch& batch : batches_) {
    // Counts of 3, 1 and 2 give begins of 0, 3 and 4. The count restarts at zero to serve as the
    // write position below.
    batch.begin = next;
    next += batch.count;
    batch.count = 0;
  }
  order_.assign(items.size(), nullptr);
  for (std::size_t i = 0; i < items.size(); ++i) {
    MeshBatch& batch = batches_[batchOfItem_[i]];
    order_[batch.begin + batch.count++] = &items[i];
  }
}

bool MeshBatches::Mirrors(const RenderItem& item) {
  return glm::determinant(glm::mat3(item.model)) < 0.0f;
}

std::size_t MeshBatches::BatchOf(const RenderItem& item) {
  const bool mirrored = Mirrors(item);
  // Each skinned mesh is posed by its own joints: a call of its own.
  if (item.skinned) {
    batches_.push_back({&item, mirrored, 0, 0});
    return batches_.size() - 1;
  }
  auto [it, added] = byMesh_[mirrored ? 1 : 0].try_emplace(item.mesh, batches_.size());
  if (added) batches_.push_back({&item, mirrored, 0, 0});
  return it->second;
}

}  // namespace eng
