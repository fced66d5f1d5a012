/*
 * Checks when an object's hooks run and when the object is really gone, through scene loads,
 * switching on and off, and destruction. Recorders append their hooks to one global list, and the
 * tests step frames and then compare positions, counts or the whole list. The fixture empties that
 * list for each test, and a test interested only in later frames empties it again. Where something
 * may have been destroyed, the tests ask a Ref taken beforehand, since a raw pointer cannot tell
 * whether its target still exists.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Objects.h"
#include "engine/core/Ref.h"
#include "fixtures/EngineFixture.h"

namespace {

using eng::Component;
using eng::SceneObject;

std::vector<std::string> calls;

// Records each hook as "<object>.<hook>".
class Recorder : public Component {
 public:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override {
    Note("Update");
    if (spawnOnUpdate) {
      // Lowered before the new object is made, so one request gives one object. The new Recorder
      // starts with its own flag off and does not spawn in turn.
      spawnOnUpdate = false;
      SceneObject* spawned = eng::CreateObject("spawned");
      spawned->AddComponent<Recorder>();
    }
  }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  bool spawnOnUpdate = false;

 private:
  // Reads the object's name even for OnDestroy, so the object must still be intact while that hook
  // runs.
  void Note(const char* hook) { calls.push_back(gameObject()->name + "." + hook); }
};

// Finds the first match, or gives -1. As -1 is below every real position, a less-than check also
// holds when the earlier call never happened, so a new order check should confirm that the call is
// there too.
int IndexOf(const std::string& call) {
  for (std::size_t i = 0; i < calls.size(); ++i) {
    if (calls[i] == call) return static_cast<int>(i);
  }
  return -1;
}

int Count(const std::string& call) {
  return static_cast<int>(std::count(calls.begin(), calls.end(), call));
}

class LifecycleTest : public testing_support::EngineFixture {
 protected:
  // The builder gives each of the three objects one Recorder when a test loads the scene. The base
  // set-up comes first, and the list is emptied after it.
  void SetUp() override {
    EngineFixture::SetUp();
    calls.clear();
    eng::SceneManager::Register("Three", [](eng::Scene& s) {
      for (const char* name : {"a", "b", "c"}) s.CreateObject(name)->AddComponent<Recorder>();
    });
  }
};

TEST_F(LifecycleTest, EveryAwakeOfALoadedSceneComesBeforeAnyStart) {
  // The load is followed by a frame before anything is checked. LoadSceneNow, used further down,
  // has the scene in place when it returns.
  eng::SceneManager::LoadScene("Three");
  Step();
  // Comparing the last awake with the first start covers all nine pairs of objects in one check.
  int lastAwake = std::max({IndexOf("a.Awake"), IndexOf("b.Awake"), IndexOf("c.Awake")});
  int firstStart = std::min({IndexOf("a.Start"), IndexOf("b.Start"), IndexOf("c.Start")});
  ASSERT_GE(lastAwake, 0);
  EXPECT_LT(lastAwake, firstStart);
  EXPECT_LT(IndexOf("a.Awake"), IndexOf("a.OnEnable"));
  EXPECT_LT(IndexOf("a.Start"), IndexOf("a.Update"));
  EXPECT_EQ(Count("a.Start"), 1);
}

TEST_F(LifecycleTest, BuilderFieldsAreSetBeforeAwake) {
  struct Reads : Component {
    int value = 0;
    // Starts at -1 so that a failure tells an Awake that never ran (-1) from one that ran before
    // the field was set (0).
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
  };
  Reads* reads = nullptr;
  eng::SceneManager::Register("Fields", [&](eng::Scene& s) {
    reads = s.CreateObject("x")->AddComponent<Reads>();
    // Set after AddComponent has returned, so the test passes only if Awake holds off while the
    // builder is still filling in fields.
    reads->value = 7;
  });
  engine->LoadSceneNow("Fields");
  EXPECT_EQ(reads->seenInAwake, 7);
}

TEST_F(LifecycleTest, ObjectMadeDuringUpdateAwakesAtOnceAndStartsNextFrame) {
  engine->LoadSceneNow("Three");
  Step();
  scene().Find("a")->GetComponent<Recorder>()->spawnOnUpdate = true;
  // The frame before this took the three objects through their start, so what follows is the
  // spawning frame alone.
  calls.clear();
  Step();
  EXPECT_GE(IndexOf("spawned.Awake"), 0);
  EXPECT_LT(IndexOf("spawned.Awake"), IndexOf("spawned.OnEnable"));
  EXPECT_EQ(IndexOf("spawned.Start"), -1);
  EXPECT_EQ(IndexOf("spawned.Update"), -1);
  calls.clear();
  Step();
  // Position 0 means the new object starts before anything updates in this frame, the older
  // objects included.
  EXPECT_EQ(IndexOf("spawned.Start"), 0);
  EXPECT_GT(IndexOf("spawned.Update"), 0);
}

TEST_F(LifecycleTest, SetActiveOnObjectAndParentSwitchesComponents) {
  SceneObject* parent = eng::CreateObject("parent");
  SceneObject* child = eng::CreateObject("child", &parent->transform());
  child->AddComponent<Recorder>();
  Step();
  struct Case {
    SceneObject* target;
    bool active;
    const char* expected;  // the child's hook, or "" for none
  };
  // The rows build on one another, each starting from the state the last one left. A child keeps
  // its own switch while its parent is off, so turning it on there calls nothing, and the parent's
  // return then enables it.
  const Case cases[] = {
      {child, false, "child.OnDisable"},
      {child, true, "child.OnEnable"},
      {parent, false, "child.OnDisable"},
      {child, false, ""},  // already off through its parent
      {child, true, ""},
      {parent, true, "child.OnEnable"},
  };
  for (const Case& c : cases) {
    calls.clear();
    c.target->SetActive(c.active);
    std::vector<std::string> expected;
    if (*c.expected) expected.push_back(c.expected);
    EXPECT_EQ(calls, expected) << c.target->name << " -> " << c.active;
  }
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenFirstSwitchedOn) {
  SceneObject* hidden = nullptr;
  eng::SceneManager::Register("Hidden", [&](eng::Scene& s) {
    hidden = s.CreateObject("hidden");
    hidden->AddComponent<Recorder>();
    // Switched off inside the builder, before Awake could run. The list must stay empty, so not
    // even an OnDisable is recorded for an object that was never enabled.
    hidden->SetActive(false);
  });
  engine->LoadSceneNow("Hidden");
  Step(2);
  EXPECT_TRUE(calls.empty());
  hidden->SetActive(true);
  Step();
  EXPECT_EQ(calls, (std::vector<std::string>{"hidden.Awake", "hidden.OnEnable", "hidden.Start",
                                             "hidden.Update"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  SceneObject* doomed = eng::CreateObject("doomed");
  SceneObject* child = eng::CreateObject("doomedChild", &doomed->transform());
  Recorder* recorder = doomed->AddComponent<Recorder>();
  child->AddComponent<Recorder>();
  eng::Ref<SceneObject> objectRef(doomed);
  eng::Ref<Recorder> componentRef(recorder);
  Step();
  calls.clear();

  eng::Destroy(doomed);
  EXPECT_TRUE(objectRef);  // still there for the rest of the frame
  EXPECT_EQ(scene().Find("doomed"), doomed);
  Step();
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_EQ(scene().Find("doomed"), nullptr);
  EXPECT_EQ(scene().Find("doomedChild"), nullptr);
  // Only the parent was passed to Destroy, yet the child goes with it. Each hook runs once, with
  // the disable ahead of the destroy.
  EXPECT_EQ(Count("doomed.OnDisable"), 1);
  EXPECT_EQ(Count("doomed.OnDestroy"), 1);
  EXPECT_EQ(Count("doomedChild.OnDestroy"), 1);
  EXPECT_LT(IndexOf("doomed.OnDisable"), IndexOf("doomed.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  SceneObject* o = eng::CreateObject("o");
  Recorder* r = o->AddComponent<Recorder>();
  eng::Ref<Recorder> ref(r);
  Step();
  // Passing the component rather than its object ends the component alone, and the object must
  // still be found afterwards.
  eng::Destroy(r);
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(scene().Find("o"), o);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameSeconds) {
  SceneObject* o = eng::CreateObject("later");
  eng::Ref<SceneObject> ref(o);
  eng::Destroy(o, 0.5f);
  // The two checks fall at 0.45 s and 0.55 s, on either side of the 0.5 s delay and far enough
  // from it that frame rounding does not matter.
  StepSeconds(0.45);
  EXPECT_TRUE(ref);
  StepSeconds(0.1);
  EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindingByTagNameAndType) {
  SceneObject* player = eng::CreateObject("Hero");
  player->tag = "Player";
  player->AddComponent<Recorder>();
  SceneObject* off = eng::CreateObject("Hidden");
  off->tag = "Player";
  off->SetActive(false);
  EXPECT_EQ(SceneObject::FindWithTag("Player"), player);
  // Two objects carry the tag, but one is switched off, so one is found.
  EXPECT_EQ(SceneObject::FindGameObjectsWithTag("Player").size(), 1u);
  EXPECT_EQ(SceneObject::Find("Hero"), player);
  EXPECT_EQ(SceneObject::Find("Hidden"), nullptr);  // inactive objects are not found
  EXPECT_EQ(eng::FindObjectOfType<Recorder>(), player->GetComponent<Recorder>());
  // The hero has no children, so this holds only if the search takes in the object itself.
  EXPECT_EQ(player->GetComponentInChildren<Recorder>(), player->GetComponent<Recorder>());
}

// Runs a hook of the test's choosing in its OnDestroy.
struct Teardown : Component {
  std::function<void(Teardown&)> onDestroy;
  void OnDestroy() override {
    if (onDestroy) onDestroy(*this);
  }
};

struct TeardownCase {
  const char* what;
  // Makes or moves an object under the dying `parent`; returns it.
  std::function<SceneObject*(Teardown& dying, SceneObject* bystander)> act;
};

TEST_F(LifecycleTest, ObjectsPutUnderADyingObjectDuringItsTeardownDieWithIt) {
  const std::vector<TeardownCase> cases = {
      {"created under it",
       [](Teardown& dying, SceneObject*) {
         return eng::CreateObject("spark", &dying.transform());
       }},
      {"created under its child",
       [](Teardown& dying, SceneObject*) {
         return eng::CreateObject("spark", dying.transform().GetChild(0));
       }},
      {"moved under it",
       [](Teardown& dying, SceneObject* bystander) {
         bystander->transform().SetParent(&dying.transform());
         return bystander;
       }},
  };
  for (const TeardownCase& c : cases) {
    SceneObject* parent = eng::CreateObject("parent");
    eng::CreateObject("child", &parent->transform());
    SceneObject* bystander = eng::CreateObject("bystander");
    // Filled in during the teardown and read after the frame, when its target should be gone,
    // hence a Ref and not a pointer.
    eng::Ref<SceneObject> made;
    // The captured locals stay valid because the parent is destroyed within this same round of the
    // loop.
    parent->AddComponent<Teardown>()->onDestroy = [&](Teardown& self) {
      made = c.act(self, bystander);
    };
    Step();
    eng::Destroy(parent);
    Step();
    // Reading a survivor's position would walk up to the freed parent.
    if (made) {
      EXPECT_EQ(made->transform().position(), glm::vec3(0.0f)) << c.what;
    }
    EXPECT_FALSE(made) << c.what;
    EXPECT_EQ(scene().Find("spark"), nullptr) << c.what;
    // The two cases that create a spark leave the bystander alive. It is removed here so that the
    // next round finds only its own.
    if (SceneObject* left = scene().Find("bystander")) eng::Destroy(left);
    Step();
  }
}

TEST_F(LifecycleTest, ComponentsAddedInOnDestroyAreDestroyedWithTheirObject) {
  SceneObject* o = eng::CreateObject("adder");
  std::vector<eng::Ref<Recorder>> added;
  o->AddComponent<Teardown>()->onDestroy = [&](Teardown& self) {
    // Enough to make the list grow while the destroy pass walks it.
    for (int i = 0; i < 8; ++i) added.emplace_back(self.gameObject()->AddComponent<Recorder>());
  };
  o->AddComponent<Recorder>();
  Step();
  eng::Destroy(o);
  Step();
  ASSERT_EQ(added.size(), 8u);
  for (const auto& ref : added) EXPECT_FALSE(ref);
  // The Recorder from before the teardown plus the eight added during it: 1 + 8 = 9. Late
  // additions get their OnDestroy as well.
  EXPECT_EQ(Count("adder.OnDestroy"), 9);
}

TEST_F(LifecycleTest, AChildMovedAwayFromADestroyedParentSurvivesAndCanBeDestroyedLater) {
  SceneObject* parent = eng::CreateObject("parent");
  SceneObject* child = eng::CreateObject("child", &parent->transform());
  eng::Ref<SceneObject> parentRef(parent);
  eng::Ref<SceneObject> childRef(child);
  eng::Destroy(parent);
  // Moved out after the request but before the end of the frame. The child must survive, so which
  // children die is settled when the destruction is carried out, not when it is asked for.
  child->transform().SetParent(nullptr);
  Step();
  EXPECT_FALSE(parentRef);
  ASSERT_TRUE(childRef);
  // The request made for the parent must leave no mark on the child, which is then destroyed by a
  // request of its own.
  EXPECT_FALSE(child->destroyRequested());
  eng::Destroy(child);
  Step();
  EXPECT_FALSE(childRef);
}

TEST_F(LifecycleTest, ARefStaysEmptyWhenANewObjectTakesOverItsTargetsPlace) {
  SceneObject* first = eng::CreateObject("first");
  // A handle that went by address alone would seem alive again if a later object were given the
  // same memory. The new objects below are there to provoke that.
  eng::Ref<SceneObject> toFirst(first);
  eng::Ref<Component> toRecorder(first->AddComponent<Recorder>());
  eng::Destroy(first);
  Step();
  // Enough new objects to reuse whatever the destroyed ones held.
  for (int i = 0; i < 8; ++i) eng::CreateObject("next")->AddComponent<Recorder>();
  EXPECT_FALSE(toFirst);
  EXPECT_FALSE(toRecorder);
  EXPECT_EQ(toFirst.get(), nullptr);
  // A copy must carry over the emptiness, not just the old target.
  eng::Ref<SceneObject> copy = toFirst;
  EXPECT_FALSE(copy);
}

// Objects freed in any order (a scene going away) leave no pointer behind.
TEST_F(LifecycleTest, AFreedTransformLeavesNoParentOrChildPointingAtIt) {
  // Held directly by the test instead of made through CreateObject, so that the test decides the
  // order in which they are freed.
  auto parent = std::make_unique<SceneObject>(&scene(), "parent");
  auto child = std::make_unique<SceneObject>(&scene(), "child");
  auto grandchild = std::make_unique<SceneObject>(&scene(), "grandchild");
  child->transform().SetParent(&parent->transform());
  grandchild->transform().SetParent(&child->transform());
  // Frees the middle of the chain, so both directions are tested: the parent must drop its child
  // entry, and the grandchild must become a root.
  child.reset();
  EXPECT_EQ(parent->transform().childCount(), 0u);
  EXPECT_EQ(grandchild->transform().parent(), nullptr);
  // Working out a position walks up the parents, so this would read freed memory if the link were
  // still there.
  EXPECT_EQ(grandchild->transform().position(), glm::vec3(0.0f));
}

}  // namespace
