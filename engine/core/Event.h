#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

namespace eng {

// A static event: listeners run in subscription order. (Un)subscribing during
// a raise takes effect from the next raise: a raise calls the listeners there
// were when it began, those removed meanwhile included. A listener added
// twice is called twice.
template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;
  using Token = std::uint64_t;

  Token Subscribe(Listener listener, const void* owner = nullptr) {
    Token token = ++lastToken_;
    if (owner) byOwner_[owner].push_back(entries_.size());
    entries_.push_back({token, owner, std::move(listener), kStillSubscribed});
    ++live_;
    return token;
  }

  void Unsubscribe(Token token) {
    // Entries stay in token order: appended in it, and sweeping keeps it.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), token,
                               [](const Entry& e, Token t) { return e.token < t; });
    if (it != entries_.end() && it->token == token) End(*it);
    Sweep();
  }

  // Removes every subscription of that owner.
  void Unsubscribe(const void* owner) {
    auto it = byOwner_.find(owner);
    if (it == byOwner_.end()) return;
    for (std::size_t index : it->second) End(entries_[index]);
    byOwner_.erase(it);
    Sweep();
  }

  void Raise(Args... args) const {
    const std::uint64_t raise = ++raises_;
    const std::size_t count = entries_.size();  // added meanwhile: from the next raise
    ++depth_;
    // By index into a deque: a listener may subscribe, and the entry being
    // called must stay where it is.
    for (std::size_t i = 0; i < count; ++i) {
      const Entry& e = entries_[i];
      if (e.endedAfterRaise == kStillSubscribed || e.endedAfterRaise >= raise) e.listener(args...);
    }
    --depth_;
    Sweep();
  }

  void Clear() {
    entries_.clear();
    byOwner_.clear();
    live_ = 0;
    ended_ = 0;
  }
  std::size_t listenerCount() const { return live_; }

 private:
  static constexpr std::uint64_t kStillSubscribed = ~std::uint64_t{0};

  struct Entry {
    Token token;
    const void* owner;
    Listener listener;
    // The raises begun before the removal still call it; later ones do not.
    std::uint64_t endedAfterRaise;
  };

  void End(Entry& e) {
    if (e.endedAfterRaise != kStillSubscribed) return;
    e.endedAfterRaise = raises_;
    --live_;
    ++ended_;
  }

  // Ended entries go once no raise is walking them, and only when they are
  // many, so unsubscribing costs no shuffle of the whole list each time.
  void Sweep() const {
    if (depth_ > 0 || ended_ == 0 || ended_ * 2 < entries_.size()) return;
    std::erase_if(entries_, [](const Entry& e) { return e.endedAfterRaise != kStillSubscribed; });
    ended_ = 0;
    byOwner_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      if (entries_[i].owner) byOwner_[entries_[i].owner].push_back(i);
    }
  }

  mutable std::deque<Entry> entries_;
  // Where each owner's live entries are, rebuilt by each sweep.
  mutable std::unordered_map<const void*, std::vector<std::size_t>> byOwner_;
  mutable std::uint64_t raises_ = 0;
  mutable std::size_t ended_ = 0;
  mutable int depth_ = 0;
  std::size_t live_ = 0;
  Token lastToken_ = 0;
};

}  // namespace eng
