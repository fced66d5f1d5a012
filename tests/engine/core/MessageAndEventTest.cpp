/*
 * Checks two ways of passing calls on: messages sent by name to the components of a scene object,
 * and events that run subscribed callbacks. The message tests attach components that record each
 * call as a line of text, send a message, then compare the recorded lines. The event tests
 * subscribe lambdas that write to local variables, so one comparison shows both the order and the
 * number of calls. In both halves, a change to the receivers made during delivery counts only from
 * the next send or raise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Objects.h"
#include "fixtures/EngineFixture.h"

namespace {

using eng::Component;
using eng::SceneObject;

struct Receiver : Component {
  std::vector<std::string> got;
  Receiver() {
    Expose("Death", &Receiver::Death);
    Expose("ItemInRange", &Receiver::ItemInRange);
    Expose("Say", &Receiver::Say);
    Expose("Amount", &Receiver::Amount);
    Expose("Count", &Receiver::Count);
  }
  void Death() { got.push_back("Death"); }
  void ItemInRange(SceneObject* item) { got.push_back("item " + (item ? item->name : "null")); }
  void Say(const std::string& s) { got.push_back("say " + s); }
  // Ten times the value, cut to an int, keeps the text short: 1.5f gives "amount 15", where
  // std::to_string on the float would give "1.500000".
  void Amount(float f) { got.push_back("amount " + std::to_string(static_cast<int>(f * 10))); }
  void Count(int i) { got.push_back("count " + std::to_string(i)); }
};

// Exposes nothing, so a send has to pass over it and still reach the receiver added after it.
struct Bystander : Component {};

class MessageTest : public testing_support::EngineFixture {};

TEST_F(MessageTest, ReachesEveryComponentThatExposesTheName) {
  SceneObject* unit = eng::CreateObject("unit");
  Receiver* first = unit->AddComponent<Receiver>();
  unit->AddComponent<Bystander>();
  Receiver* second = unit->AddComponent<Receiver>();
  SceneObject* item = eng::CreateObject("knife");

  struct Case {
    const char* operation;
    eng::MessageArg arg;
    const char* expected;
  };
  const Case cases[] = {
      {"Death", {}, "Death"},
      {"ItemInRange", item, "item knife"},
      {"Say", std::string("hi"), "say hi"},
      {"Amount", 1.5f, "amount 15"},
      {"Amount", 2, "amount 20"},  // an int argument serves a float operation
      {"Count", 3, "count 3"},
  };
  for (const Case& c : cases) {
    // The receivers live through all the cases; without clearing, the second case would find
    // "Death" still ahead of "item knife".
    first->got.clear();
    second->got.clear();
    unit->SendMessage(c.operation, c.arg);
    EXPECT_EQ(first->got, std::vector<std::string>{c.expected}) << c.operation;
    EXPECT_EQ(second->got, std::vector<std::string>{c.expected}) << c.operation;
  }
}

TEST_F(MessageTest, NeedsNoReceiverAndRejectsAWrongArgumentKind) {
  SceneObject* unit = eng::CreateObject("unit");
  Receiver* r = unit->AddComponent<Receiver>();
  unit->SendMessage("NobodyListens");
  // Count is exposed with an int parameter, so the text is not converted: the method is not run
  // and a log line is left instead.
  unit->SendMessage("Count", std::string("three"));
  EXPECT_TRUE(r->got.empty());
  EXPECT_TRUE(log.Contains("operation Count called with an argument of the wrong kind"));
}

// A receiver that adds more receivers to its object, as a pickup may.
struct Spawner : Component {
  Spawner() { Expose("Death", &Spawner::Death); }
  void Death() {
    // These additions happen while SendMessage is still delivering "Death", so the send must cope
    // with the object's components growing under it.
    for (int i = 0; i < 8; ++i) gameObject()->AddComponent<Receiver>();
  }
};

TEST_F(MessageTest, ComponentsAddedByAReceiverHearTheNextMessageOnly) {
  SceneObject* unit = eng::CreateObject("unit");
  unit->AddComponent<Spawner>();
  Receiver* before = unit->AddComponent<Receiver>();
  unit->SendMessage("Death");
  EXPECT_EQ(before->got, std::vector<std::string>{"Death"});
  std::vector<Receiver*> all = unit->GetComponents<Receiver>();
  // One receiver from before the send plus the eight that Spawner added.
  ASSERT_EQ(all.size(), 9u);
  for (Receiver* r : all) {
    if (r == before) continue;
    EXPECT_TRUE(r->got.empty());
  }
}

TEST(EventTest, ListenerAddedTwiceIsCalledTwice) {
  eng::Event<int> event;
  int sum = 0;
  auto add = [&](int v) { sum += v; };
  event.Subscribe(add);
  event.Subscribe(add);
  event.Raise(5);
  EXPECT_EQ(sum, 10);
}

TEST(EventTest, ChangesDuringARaiseTakeEffectFromTheNextRaise) {
  eng::Event<> event;
  std::vector<std::string> calls;
  // Declared ahead of its subscription because the first listener captures it by reference; the
  // real token is filled in before the first raise.
  eng::Event<>::Token second = 0;
  event.Subscribe([&] {
    calls.push_back("first");
    // Runs again in the second raise, when the token is already gone, so removing it twice must do
    // no harm. That raise also adds another "late", which is not heard in it.
    event.Unsubscribe(second);
    event.Subscribe([&] { calls.push_back("late"); });
  });
  second = event.Subscribe([&] { calls.push_back("second"); });
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  event.Raise();
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "late"}));
}

TEST(EventTest, UnsubscribingAnOwnerRemovesEveryOneOfItsSubscriptions) {
  eng::Event<> event;
  int owner = 0;
  int other = 0;
  std::vector<std::string> calls;
  event.Subscribe([&] { calls.push_back("owner 1"); }, &owner);
  event.Subscribe([&] { calls.push_back("other"); }, &other);
  event.Subscribe([&] { calls.push_back("owner 2"); }, &owner);
  // Unsubscribe takes a token or an owner's address; the cast makes it plain that the owner form
  // is meant.
  event.Unsubscribe(static_cast<const void*>(&owner));
  event.Raise();
  EXPECT_EQ(calls, std::vector<std::string>{"other"});
  EXPECT_EQ(event.listenerCount(), 1u);
}

TEST(EventTest, ManyRemovalsKeepTheOrderAndEveryLaterRemovalExact) {
  eng::Event<> event;
  std::vector<int> owners(10);
  std::vector<eng::Event<>::Token> tokens;
  std::vector<int> calls;
  for (int round = 0; round < 2; ++round) {
    for (int i = 0; i < 10; ++i) {
      // Captures i by value, since each listener must keep its own number. Tokens land at round *
      // 10 + i, so tokens[13] is listener 3 of the second round.
      tokens.push_back(event.Subscribe([&calls, i] { calls.push_back(i); }, &owners[i]));
    }
  }
  // Most of the list goes, which compacts it; the removals after must still
  // find exactly their own entries.
  for (int i = 0; i < 6; ++i) event.Unsubscribe(static_cast<const void*>(&owners[i]));
  // Owners 0 to 5 took 12 of the 20 entries, leaving 6 7 8 9 6 7 8 9. This removes the first 7
  // only, and owner 8 then takes both 8s, which leaves 6 9 6 7 9.
  event.Unsubscribe(tokens[7]);
  event.Unsubscribe(static_cast<const void*>(&owners[8]));
  event.Unsubscribe(tokens[13]);  // already gone with its owner
  event.Raise();
  EXPECT_EQ(calls, (std::vector<int>{6, 9, 6, 7, 9}));
  EXPECT_EQ(event.listenerCount(), 5u);
}

}  // namespace
