#pragma once

#include <memory>
#include <string>

namespace eng {

// Base of everything a Ref<> can point at. The life token dies when the
// engine really destroys the object, which is what makes weak refs read empty.
class Object {
 public:
  Object() : life_(std::make_shared<char>(0)) {}
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::weak_ptr<char> lifeToken() const { return life_; }
  bool isAlive() const { return life_ != nullptr; }

 protected:
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<char> life_;
};

}  // namespace eng
