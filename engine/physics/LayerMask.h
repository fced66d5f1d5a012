#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace eng {

// A set of layers as bits, plus the program's layer names and the matrix of
// layer pairs that do not collide. Layers 0 Default, 8 Player, 9 Enemy,
// 10 DestroyableObject and 11 Environment are named; the other slots can be.
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;
  static constexpr int kEverything = ~0;
  static constexpr int kNothing = 0;

  constexpr LayerMask() = default;
  constexpr LayerMask(int bits) : value(bits) {}
  constexpr operator int() const { return value; }
  constexpr bool Contains(int layer) const {
    return layer >= 0 && layer < kLayerCount && (value & (1 << layer)) != 0;
  }

  // -1 for a name no layer has.
  static int NameToLayer(std::string_view name);
  // "" for an unnamed slot.
  static std::string LayerToName(int layer);
  // The bits of the named layers; an unknown name adds nothing (and is logged).
  static int GetMask(std::initializer_list<std::string_view> names);
  template <class... Names>
  static int GetMask(const Names&... names) {
    return GetMask({std::string_view(names)...});
  }
  static void SetLayerName(int layer, std::string name);

  // Collision matrix: ignored pairs neither collide nor report triggers.
  static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layerA, int layerB);
  static bool LayersCollide(int layerA, int layerB) {
    return !GetIgnoreLayerCollision(layerA, layerB);
  }
  // Grows whenever the matrix changes, so the physics world knows to re-pair.
  static int matrixVersion();

  // Default names and a matrix where every pair collides (tests, new runs).
  static void RestoreDefaults();

  int value = 0;
};

}  // namespace eng
