#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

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
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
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
