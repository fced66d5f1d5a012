/*
 * Keeps one table for the whole program: a name for each of the 32 layers and, as one 32-bit word
 * per layer, the layers it ignores. The static functions of LayerMask read and write that table,
 * which is built on first use. Calls that touch the matrix also raise a version number, so a
 * reader can tell it is out of date by comparing numbers.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <cstdint>

#include "engine/core/Log.h"

namespace eng {

namespace {

struct LayerTable {
  std::array<std::string, LayerMask::kLayerCount> names;
  std::array<std::uint32_t, LayerMask::kLayerCount> ignored{};  // bit b of row a: a ignores b
  int version = 0;
};

// The version is raised, not reset, so whoever remembers an older number also notices a return to
// the defaults.
void FillDefaults(LayerTable& table) {
  table.names = {};
  table.names[0] = "Default";
  table.names[8] = "Player";
  table.names[9] = "Enemy";
  table.names[10] = "DestroyableObject";
  table.names[11] = "Environment";
  table.ignored = {};
  ++table.version;
}

LayerTable& Table() {
  static LayerTable table = [] {
    LayerTable t;
    FillDefaults(t);
    return t;
  }();
  return table;
}

bool ValidLayer(int layer) {
  return layer >= 0 && layer < LayerMask::kLayerCount;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
  if (name.empty()) return -1;
  const auto& names = Table().names;
  // Slots are searched upwards, so if two share a name the lower one is found.
  for (int i = 0; i < kLayerCount; ++i) {
    if (names[i] == name) return i;
  }
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  return ValidLayer(layer) ? Table().names[layer] : std::string();
}

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
  int mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Log::Warning(fmt::format("unknown layer name: {}", name));
      continue;
    }
    // Player (8) and Enemy (9) together give 256 + 512 = 768.
    mask |= 1 << layer;
  }
  return mask;
}

void LayerMask::SetLayerName(int layer, std::string name) {
  if (!ValidLayer(layer)) {
    Log::Warning(fmt::format("no layer {}: layers run from 0 to {}", layer, kLayerCount - 1));
    return;
  }
  Table().names[layer] = std::move(name);
}

void LayerMask::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
    Log::Warning(fmt::format("IgnoreLayerCollision: no layer {} or {}", layerA, layerB));
    return;
  }
  LayerTable& table = Table();
  // Both rows are written to keep the matrix symmetric, since GetIgnoreLayerCollision reads only
  // one. For layers 8 and 9 that is bit 9 of row 8 and bit 8 of row 9.
  if (ignore) {
    table.ignored[layerA] |= 1u << layerB;
    table.ignored[layerB] |= 1u << layerA;
  } else {
    table.ignored[layerA] &= ~(1u << layerB);
    table.ignored[layerB] &= ~(1u << layerA);
  }
  ++table.version;
}

bool LayerMask::GetIgnoreLayerCollision(int layerA, int layerB) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return (Table().ignored[layerA] >> layerB) & 1u;
}

int LayerMask::matrixVersion() {
  return Table().version;
}

void LayerMask::RestoreDefaults() {
  FillDefaults(Table());
}

}  // namespace eng
