#include "engine/core/InvokeScheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace eng {

namespace {
constexpr double kTimeEpsilon = 1e-9;
}

void InvokeScheduler::Add(Component* target, std::string operation, double due, float repeatRate) {
  calls_.push_back({Ref<Component>(target), target, std::move(operation), due, repeatRate, ++sequence_});
}

template <class Pred>
void InvokeScheduler::CancelWhere(Pred pred) {
  std::erase_if(calls_, pred);
  if (!running_) return;
  for (Call& c : *running_) {
    if (pred(c)) c.cancelled = true;
  }
}

void InvokeScheduler::Cancel(const Component* target) {
  CancelWhere([target](const Call& c) { return c.owner == target; });
}

void InvokeScheduler::Cancel(const Component* target, std::string_view operation) {
  CancelWhere([&](const Call& c) { return c.owner == target && c.operation == operation; });
}

bool InvokeScheduler::IsPending(const Component* target, std::string_view operation) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.owner == target && (operation.empty() || c.operation == operation);
  });
}

void InvokeScheduler::RunDue(double now) {
  std::vector<Call> due;
  std::vector<Call> later;
  for (Call& c : calls_) {
    (c.due <= now + kTimeEpsilon ? due : later).push_back(std::move(c));
  }
  calls_ = std::move(later);
  std::stable_sort(due.begin(), due.end(), [](const Call& a, const Call& b) {
    if (a.due != b.due) return a.due < b.due;
    return a.sequence < b.sequence;
  });
  running_ = &due;
  for (std::size_t i = 0; i < due.size(); ++i) {
    Call& call = due[i];
    Component* target = call.target.get();
    if (!target || call.cancelled) continue;
    if (call.repeatRate > 0.0f) {
      calls_.push_back({call.target, call.owner, call.operation, call.due + call.repeatRate,
                        call.repeatRate, ++sequence_});
    }
    if (!target->CallOperation(call.operation)) {
      Log::Warning(fmt::format("Invoke: {} has no operation named {}",
                               target->gameObject() ? target->gameObject()->name : "?",
                               call.operation));
    }
  }
  running_ = nullptr;
}

}  // namespace eng
