#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace eng {

class Component;

// Delayed calls of a component's exposed operations, in game seconds. Calls
// live by id in one table, with a heap by due time over the ids and each
// owner's ids beside: a frame costs what falls due, and cancelling what an
// owner has costs what it has.
class InvokeScheduler {
 public:
  void Add(Component* target, std::string operation, double due, float repeatRate);
  void Cancel(const Component* target);
  void Cancel(const Component* target, std::string_view operation);
  bool IsPending(const Component* target, std::string_view operation) const;
  // Runs every call due by `now`, in due order (ties in the order they were
  // made). A call made or repeated meanwhile waits for the next run.
  void RunDue(double now);
  std::size_t count() const { return calls_.size(); }

 private:
  using Id = std::uint64_t;  // also the order calls were made in
  struct Call {
    Ref<Component> target;
    const Component* owner;
    std::string operation;
    double due;
    float repeatRate;  // 0: once
  };
  struct Due {
    double due;
    Id id;
  };

  void Schedule(Call call);
  void Forget(Id id);
  template <class Pred>
  void CancelWhere(const Component* target, Pred pred);
  void DropStaleEntries();

  std::unordered_map<Id, Call> calls_;
  std::vector<Due> heap_;  // may hold ids already cancelled; skipped when they come up
  std::unordered_map<const Component*, std::vector<Id>> byOwner_;
  std::vector<Due> madeMeanwhile_;  // reused by RunDue
  Id lastId_ = 0;
};

}  // namespace eng
