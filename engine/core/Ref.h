#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "engine/core/Object.h"

namespace eng {

// A weak reference to a scene object or a component: reads as empty once the
// target has been destroyed (at the end of the frame Destroy was called in).
// A slot and a generation of the object table, plus the pointer it reads as:
// copying one copies 16 bytes, with no allocation and no count to keep.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }

  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : target_(other.raw()), slot_(other.slot_), generation_(other.generation_) {}

  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }

  T* get() const { return target_ && Object::Live(slot_, generation_) ? target_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

  // The pointer last set, alive or not: for identity only, never to call through.
  T* raw() const { return target_; }

 private:
  template <class U>
  friend class Ref;

  void Reset(T* target) {
    target_ = target;
    const Object* object = target;
    slot_ = object ? object->slot_ : Object::kNoSlot;
    // A Ref made to an object that has already ended reads empty.
    generation_ = object && object->isAlive() ? object->generation_ : 1;
  }

  T* target_ = nullptr;
  std::uint32_t slot_ = Object::kNoSlot;
  std::uint32_t generation_ = 0;
};

}  // namespace eng
