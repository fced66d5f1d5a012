#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Component;

// Delayed calls of a component's exposed operations, in game seconds.
class InvokeScheduler {
 public:
  void Add(Component* target, std::string operation, double due, float repeatRate);
  void Cancel(const Component* target);
  void Cancel(const Component* target, std::string_view operation);
  bool IsPending(const Component* target, std::string_view operation) const;
  // Runs every call due by `now`, in due order (ties in the order they were made).
  void RunDue(double now);
  std::size_t count() const { return calls_.size(); }

 private:
  struct Call {
    Ref<Component> target;
    const Component* owner;
    std::string operation;
    double due;
    float repeatRate;  // 0: once
    std::uint64_t sequence;
    bool cancelled = false;
  };
  template <class Pred>
  void CancelWhere(Pred pred);

  std::vector<Call> calls_;
  std::vector<Call>* running_ = nullptr;  // the batch RunDue is working through
  std::uint64_t sequence_ = 0;
};

}  // namespace eng
