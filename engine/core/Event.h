#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// A static event: listeners run in subscription order. A raise works on the
// list as it stood when the raise began, so (un)subscribing during a raise
// takes effect from the next one. A listener added twice is called twice.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Subscribe(Listener listener, const void* owner = nullptr) {
    auto next = std::make_shared<List>(entries_ ? *entries_ : List{});
    Token token = ++lastToken_;
    next->push_back({token, owner, std::move(listener)});
    entries_ = std::move(next);
    return token;
  }

  void Unsubscribe(Token token) {
    RemoveIf([token](const Entry& e) { return e.token == token; });
  }

  // Removes the most recent subscription of that owner, like removing a
  // delegate from a multicast list.
  void Unsubscribe(const void* owner) {
    RemoveIf([owner](const Entry& e) { return owner != nullptr && e.owner == owner; });
  }

  void Raise(Args... args) const {
    std::shared_ptr<const List> snapshot = entries_;
    if (!snapshot) return;
    for (const Entry& e : *snapshot) e.listener(args...);
  }

  void Clear() { entries_.reset(); }
  std::size_t listenerCount() const { return entries_ ? entries_->size() : 0; }

 private:
  struct Entry {
    Token token;
    const void* owner;
    Listener listener;
  };
  using List = std::vector<Entry>;

  template <class Pred>
  void RemoveIf(Pred pred) {
    if (!entries_) return;
    for (auto it = entries_->rbegin(); it != entries_->rend(); ++it) {
      if (!pred(*it)) continue;
      auto next = std::make_shared<List>(*entries_);
      next->erase(next->begin() + (std::distance(it, entries_->rend()) - 1));
      entries_ = std::move(next);
      return;
    }
  }

  std::shared_ptr<const List> entries_;
  Token lastToken_ = 0;
};

}  // namespace eng
