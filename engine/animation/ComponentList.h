#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/core/Prefetch.h"

namespace eng {

// The components a system advances. Removing during a pass leaves a hole that
// the pass skips; components added during a pass wait for the next one.
template <class T>
class ComponentList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) {
    auto at = std::find(items_.begin(), items_.end(), item);
    if (at == items_.end()) return;
    *at = nullptr;
    holes_ = true;
  }
  template <class F>
  void ForEach(F&& call) {
    ForEach(
        call, [](T*) {}, 0);
  }
  // The same, fetching memory early: the item twice `distance` places further
  // on is asked for, and `ahead` is called on the one `distance` places on,
  // whose own memory is by then at hand.
  template <class F, class A>
  void ForEach(F&& call, A&& ahead, std::size_t distance) {
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (distance > 0) {
        if (i + 2 * distance < count) PrefetchBytes(items_[i + 2 * distance], sizeof(T));
        if (i + distance < count && items_[i + distance]) ahead(items_[i + distance]);
      }
      if (T* item = items_[i]) call(item);
    }
    if (holes_) {
      std::erase(items_, nullptr);
      holes_ = false;
    }
  }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<T*> items_;
  bool holes_ = false;
};

}  // namespace eng
