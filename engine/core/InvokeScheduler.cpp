/*
 * Keeps delayed calls in a table by id, with a heap that yields the earliest due and a list of ids
 * per owner. Scheduling writes all three; cancelling erases from the table and the owner's list
 * but leaves the heap entry behind. RunDue pops what is due and skips ids no longer in the table,
 * so the table decides whether a call still exists.
 */
#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

namespace {
constexpr double kTimeEpsilon = 1e-9;

// std::push_heap keeps the largest on top: "later" sorts first.
bool Later(double dueA, std::uint64_t idA, double dueB, std::uint64_t idB) {
  if (dueA != dueB) return dueA > dueB;
  // Ids rise with each call made, so among equal due times the smaller id comes up first.
  return idA > idB;
}
}  // namespace

void InvokeScheduler::Add(Component* target, std::string operation, double due, float repeatRate) {
  // The target is stored twice: the Ref tells whether it still exists, the plain pointer stays
  // usable as the byOwner_ key after it is gone.
  Schedule({Ref<Component>(target), target, std::move(operation), due, repeatRate});
}

void InvokeScheduler::Schedule(Call call) {
  const Id id = ++lastId_;
  heap_.push_back({call.due, id});
  std::push_heap(heap_.begin(), heap_.end(),
                 [](const Due& a, const Due& b) { return Later(a.due, a.id, b.due, b.id); });
  byOwner_[call.owner].push_back(id);
  calls_.emplace(id, std::move(call));
}

void InvokeScheduler::Forget(Id id) {
  auto it = calls_.find(id);
  if (it == calls_.end()) return;
  auto owner = byOwner_.find(it->second.owner);
  if (owner != byOwner_.end()) {
    std::erase(owner->second, id);
    if (owner->second.empty()) byOwner_.erase(owner);
  }
  calls_.erase(it);
}

template <class Pred>
void InvokeScheduler::CancelWhere(const Component* target, Pred pred) {
  auto owner = byOwner_.find(target);
  if (owner == byOwner_.end()) return;
  // The predicate erases from calls_ as it goes, so an id leaves the owner's list and the table
  // together.
  std::erase_if(owner->second, [&](Id id) {
    auto it = calls_.find(id);
    if (it == calls_.end() || !pred(it->second)) return false;
    calls_.erase(it);
    return true;
  });
  if (owner->second.empty()) byOwner_.erase(owner);
  DropStaleEntries();
}

void InvokeScheduler::Cancel(const Component* target) {
  CancelWhere(target, [](const Call&) { return true; });
}

void InvokeScheduler::Cancel(const Component* target, std::string_view operation) {
  CancelWhere(target, [&](const Call& c) { return c.operation == operation; });
}

// Cancelled ids stay in the heap until they come up; rebuild it once they
// are most of it, so long delays cancelled over and over cannot pile up.
void InvokeScheduler::DropStaleEntries() {
  // With 100 heap entries, 50 live calls trigger a rebuild and 51 do not. Under 64 entries the
  // stale ones are left to come up by themselves.
  if (heap_.size() < 64 || heap_.size() < 2 * calls_.size()) return;
  std::erase_if(heap_, [this](const Due& d) { return !calls_.contains(d.id); });
  std::make_heap(heap_.begin(), heap_.end(),
                 [](const Due& a, const Due& b) { return Later(a.due, a.id, b.due, b.id); });
}

bool InvokeScheduler::IsPending(const Component* target, std::string_view operation) const {
  auto owner = byOwner_.find(target);
  if (owner == byOwner_.end()) return false;
  return std::any_of(owner->second.begin(), owner->second.end(), [&](Id id) {
    auto it = calls_.find(id);
    // An empty operation name matches any pending call of the target.
    return it != calls_.end() && (operation.empty() || it->second.operation == operation);
  });
}

void InvokeScheduler::RunDue(double now) {
  auto later = [](const Due& a, const Due& b) { return Later(a.due, a.id, b.due, b.id); };
  const Id lastBefore = lastId_;
  // Calls made by the operations run here get ids above lastBefore and wait.
  madeMeanwhile_.clear();
  while (!heap_.empty() && heap_.front().due <= now + kTimeEpsilon) {
    std::pop_heap(heap_.begin(), heap_.end(), later);
    const Due next = heap_.back();
    heap_.pop_back();
    // Set aside rather than pushed back at once, or a call already due would come up again and
    // keep this loop running.
    if (next.id > lastBefore) {
      madeMeanwhile_.push_back(next);
      continue;
    }
    auto it = calls_.find(next.id);
    if (it == calls_.end()) continue;  // cancelled
    // Taken out before the operation runs, since that may cancel or add calls and invalidate the
    // iterator. Forget still finds the owner, as moving a raw pointer leaves it unchanged.
    Call call = std::move(it->second);
    Forget(next.id);
    Component* target = call.target.get();
    if (!target) continue;
    if (call.repeatRate > 0.0f) {
      Call again = call;
      // Counted from the due time, not from now, so repeats do not drift: due at 1.0 with rate 0.5
      // and run at 1.2, the next is due at 1.5. A repeat that has fallen behind catches up one
      // call per run.
      again.due += call.repeatRate;
      // Scheduled before the operation is called, so the operation can cancel its own repeat.
      Schedule(std::move(again));
    }
    if (!target->CallOperation(call.operation)) {
      Log::Warning(fmt::format("Invoke: {} has no operation named {}",
                               target->gameObject() ? target->gameObject()->name : "?",
                               call.operation));
    }
  }
  for (const Due& d : madeMeanwhile_) {
    heap_.push_back(d);
    std::push_heap(heap_.begin(), heap_.end(), later);
  }
}

}  // namespace eng
