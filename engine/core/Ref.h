#pragma once

#include <memory>

#include "engine/core/Object.h"

namespace eng {

// A weak reference to a scene object or a component: reads as empty once the
// target has been destroyed (at the end of the frame Destroy was called in).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }

  template <class U>
  Ref(const Ref<U>& other) : token_(other.token()), target_(other.raw()) {}

  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }

  T* get() const { return token_.expired() ? nullptr : target_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  const std::weak_ptr<char>& token() const { return token_; }
  T* raw() const { return target_; }

 private:
  void Reset(T* target) {
    target_ = target;
    token_ = target ? static_cast<const Object*>(target)->lifeToken() : std::weak_ptr<char>();
  }

  std::weak_ptr<char> token_;
  T* target_ = nullptr;
};

}  // namespace eng
