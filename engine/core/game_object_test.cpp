/*
 * Drives the object world through a manually stepped clock and compares what happened with
 * expected lists. Test behaviours append "<object>.<callback>" to the list g_calls points at, the
 * fixture owns that list, and Take empties it, so each check covers just the callbacks since the
 * one before. Callbacks such as Awake, OnEnable and OnDisable arrive inside the call that causes
 * them, while Start, Update and LateUpdate need a clock step. The later tests cover hierarchy,
 * copying, destruction, change counters and the math types, mostly as tables of cases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace engine {
namespace {

// Points at the running fixture's list and is null outside a fixture; the behaviours reach it this
// way because the engine, not the test, calls them.
std::vector<std::string>* g_calls = nullptr;

// Records each callback as "<object>.<callback>".
class Recorder : public Behaviour {
 public:
  // Plain data that shows whether instantiation copied the component or built a fresh one.
  int value = 0;

 protected:
  void Note(const char* what) {
    // The null check lets a Recorder receive callbacks after the fixture has let go of its list.
    if (g_calls != nullptr) g_calls->push_back(name() + "." + what);
  }
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
};

class Thrower : public Behaviour {
 protected:
  // Update runs inside the engine's pass, so the exception must be caught there for the behaviours
  // after this one to run.
  void Update() override { throw std::runtime_error("boom"); }
};

class ObjectTest : public ::testing::Test {
 protected:
  // The constructor body runs after the members are built, so calls already exists when its
  // address is taken.
  ObjectTest() { g_calls = &calls; }
  ~ObjectTest() override { g_calls = nullptr; }
  // The exchange leaves calls empty, so a callback is reported by one Take and not again by the
  // next.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }
  std::vector<std::string> calls;
  ManualClock clock;
};

using Calls = std::vector<std::string>;

TEST_F(ObjectTest, LifeCycleRunsInOrder) {
  GameObject* a = GameObject::Create("a");
  auto* r = a->AddComponent<Recorder>();
  // No step is needed: the object is active, so AddComponent wakes the component before it
  // returns.
  EXPECT_EQ(Take(), (Calls{"a.Awake", "a.OnEnable"}));

  clock.Step();
  // The first step adds Start ahead of Update; the next step shows that Start does not come back.
  EXPECT_EQ(Take(), (Calls{"a.Start", "a.Update", "a.LateUpdate"}));
  clock.Step();
  EXPECT_EQ(Take(), (Calls{"a.Update", "a.LateUpdate"}));

  r->SetEnabled(false);
  // This step runs while the behaviour is disabled, and the list below has no Update for it. The
  // second OnEnable comes without another Awake or Start.
  clock.Step();
  r->SetEnabled(true);
  EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnEnable"}));

  a->SetActive(false);
  clock.Step();
  EXPECT_EQ(Take(), (Calls{"a.OnDisable"}));
  a->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"a.OnEnable"}));

  // OnDisable comes before OnDestroy because the behaviour was still live when it was destroyed.
  DestroyImmediate(a);
  EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_TRUE(a->IsDestroyed());  // memory kept until the next frame begins
}

// Behaviours with only one of the two frame callbacks of their own: the passes skip the missing
// one, never the one they have, frame after frame and after a disable.
class OnlyUpdate : public Behaviour {
 protected:
  void Update() override { g_calls->push_back(name() + ".Update"); }
};
class OnlyLateUpdate : public Behaviour {
 protected:
  void LateUpdate() override { g_calls->push_back(name() + ".LateUpdate"); }
};
// Inherits its LateUpdate rather than declaring it, so a check that looked just at the most
// derived class would miss it.
class OnlyLateUpdateAgain : public OnlyLateUpdate {};

TEST_F(ObjectTest, EachBehaviourGetsTheFrameCallbacksItHasEveryFrame) {
  GameObject* u = GameObject::Create("u");
  u->AddComponent<OnlyUpdate>();
  GameObject* l = GameObject::Create("l");
  l->AddComponent<OnlyLateUpdate>();
  auto* again = GameObject::Create("d")->AddComponent<OnlyLateUpdateAgain>();
  // Several frames are needed: the base Update and LateUpdate set their flags when first called,
  // so skipping starts after that. A flag set on the wrong callback would show up from the second
  // frame.
  for (int frame = 0; frame < 3; ++frame) {
    clock.Step();
    // The whole update pass comes before the late pass, so u is first; l and d follow in the order
    // they were enabled.
    EXPECT_EQ(Take(), (Calls{"u.Update", "l.LateUpdate", "d.LateUpdate"})) << frame;
  }
  // Off and on again puts the behaviour through deactivation and activation after its missing
  // Update has been noted.
  again->SetEnabled(false);
  again->SetEnabled(true);
  clock.Step();
  EXPECT_EQ(Take(), (Calls{"u.Update", "l.LateUpdate", "d.LateUpdate"}));
  // Destroying the objects here ends their callbacks while the fixture's list still exists.
  for (GameObject* g : {u, l, again->gameObject()}) DestroyImmediate(g);
}

// The late pass rests while the list holds no behaviour with a LateUpdate of its own; one added
// later, enabled again, or made by another's Update gets its LateUpdate all the same.
class SpawnsLateUpdate : public Behaviour {
 public:
  GameObject* made = nullptr;
  bool spawn = false;

 protected:
  void Update() override {
    // Does nothing until the test sets spawn, and clears it again, so exactly one object is made
    // however many frames follow.
    if (!spawn) return;
    spawn = false;
    made = GameObject::Create("s");
    made->AddComponent<OnlyLateUpdate>();
  }
};

// Covers three ways for a LateUpdate to join after frames in which none was called: a new
// component, one enabled again, and one created from inside another's Update.
TEST_F(ObjectTest, LateUpdatesJoiningWhileTheLatePassRestsAreCalled) {
  GameObject* u = GameObject::Create("u");
  u->AddComponent<OnlyUpdate>();
  auto* spawner = GameObject::Create("p")->AddComponent<SpawnsLateUpdate>();
  // Two frames without any LateUpdate of their own let the base bodies mark both behaviours before
  // a new one joins.
  for (int frame = 0; frame < 2; ++frame) {
    clock.Step();
    EXPECT_EQ(Take(), (Calls{"u.Update"})) << frame;
  }
  auto* late = GameObject::Create("l")->AddComponent<OnlyLateUpdate>();
  clock.Step();
  EXPECT_EQ(Take(), (Calls{"u.Update", "l.LateUpdate"}));
  late->SetEnabled(false);
  // With the late behaviour disabled the list again holds none that has a LateUpdate, this time
  // after the pass had been in use.
  clock.StepFrames(2);
  EXPECT_EQ(Take(), (Calls{"u.Update", "u.Update"}));
  late->SetEnabled(true);
  clock.Step();
  EXPECT_EQ(Take(), (Calls{"u.Update", "l.LateUpdate"}));
  DestroyImmediate(late->gameObject());
  clock.StepFrames(2);
  // Drops the two u.Update entries of the frames just stepped, so the next check starts from an
  // empty list.
  Take();

  spawner->spawn = true;
  clock.Step();  // made during the update pass: it starts on the next frame
  // The new object was enabled during the pass but has not started, and LateUpdate goes to started
  // behaviours, so s is absent here.
  EXPECT_EQ(Take(), (Calls{"u.Update"}));
  clock.Step();
  EXPECT_EQ(Take(), (Calls{"u.Update", "s.LateUpdate"}));
  for (GameObject* g : {u, spawner->gameObject(), spawner->made}) DestroyImmediate(g);
}

// A behaviour with neither frame callback leaves the pass list after its first frame: its other
// callbacks still come, and a later disable, enable or destruction finds it as before.
class OnlyStart : public Behaviour {
 protected:
  void Start() override { g_calls->push_back(name() + ".Start"); }
  void OnEnable() override { g_calls->push_back(name() + ".OnEnable"); }
  void OnDisable() override { g_calls->push_back(name() + ".OnDisable"); }
};

TEST_F(ObjectTest, ABehaviourWithNoFrameCallbacksKeepsItsOtherCallbacks) {
  GameObject* quiet = GameObject::Create("q");
  auto* q = quiet->AddComponent<OnlyStart>();
  GameObject* busy = GameObject::Create("b");
  busy->AddComponent<Recorder>();
  EXPECT_EQ(Take(), (Calls{"q.OnEnable", "b.Awake", "b.OnEnable"}));
  for (int frame = 0; frame < 2; ++frame) {
    clock.Step();
    // In the first frame q starts ahead of b because it was enabled first. From the second frame
    // on q adds nothing, while b keeps both its frame callbacks.
    EXPECT_EQ(Take(), frame == 0 ? (Calls{"q.Start", "b.Start", "b.Update", "b.LateUpdate"}) : (Calls{"b.Update", "b.LateUpdate"}));
  }
  // Being left out of the pass list does not make the behaviour inactive: it still counts as live.
  EXPECT_TRUE(q->isActiveAndEnabled());
  q->SetEnabled(false);
  q->SetEnabled(true);
  // Switching the object off and on must give the same pair of callbacks as switching the
  // component, hence two equal pairs in the list.
  quiet->SetActive(false);
  quiet->SetActive(true);
  EXPECT_EQ(Take(), (Calls{"q.OnDisable", "q.OnEnable", "q.OnDisable", "q.OnEnable"}));
  clock.Step();
  EXPECT_EQ(Take(), (Calls{"b.Update", "b.LateUpdate"}));  // started once only
  DestroyImmediate(quiet);
  // OnDestroy is absent because OnlyStart does not record it, not because the engine skips it.
  EXPECT_EQ(Take(), (Calls{"q.OnDisable"}));
  // One more frame after the destruction shows that the pass still reaches b and finds nothing of
  // q.
  clock.Step();
  EXPECT_EQ(Take(), (Calls{"b.Update", "b.LateUpdate"}));
  DestroyImmediate(busy);
}

TEST_F(ObjectTest, InactiveHierarchyDelaysAwakeAndDisabledSkipsEnable) {
  GameObject* parent = GameObject::Create("p");
  // The parent goes inactive first, so Create copies that state to the children and their
  // components are attached without waking.
  parent->SetActive(false);
  GameObject* child = GameObject::Create("c", parent);
  child->AddComponent<Recorder>();
  auto* off = GameObject::Create("d", parent)->AddComponent<Recorder>();
  // On an inactive object this just stores the flag; it takes effect when the parent is activated
  // below.
  off->SetEnabled(false);
  EXPECT_FALSE(child->activeInHierarchy());
  EXPECT_TRUE(child->activeSelf());
  EXPECT_TRUE(Take().empty());

  parent->SetActive(true);
  // Awake depends on the object alone, so the disabled d gets it too; OnEnable also needs the
  // component enabled, so only c has it.
  EXPECT_EQ(Take(), (Calls{"c.Awake", "c.OnEnable", "d.Awake"}));
  clock.Step();
  // d is awake but disabled, so it gets neither Start nor a frame callback.
  EXPECT_EQ(Take(), (Calls{"c.Start", "c.Update", "c.LateUpdate"}));

  // A never-awoken behaviour gets no OnDestroy.
  GameObject* sleeper = GameObject::Create("s");
  sleeper->SetActive(false);
  sleeper->AddComponent<Recorder>();
  DestroyImmediate(sleeper);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ObjectTest, ExceptionInUpdateIsLoggedAndOthersStillRun) {
  log::Capture capture;
  // Created before "good", so its Update throws first and "good" shows that the pass carried on.
  GameObject::Create("bad")->AddComponent<Thrower>();
  GameObject::Create("good")->AddComponent<Recorder>();
  // Removes the Awake and OnEnable that came from adding the Recorder, leaving just the frame's
  // callbacks to compare.
  Take();
  clock.Step();
  EXPECT_EQ(Take(), (Calls{"good.Start", "good.Update", "good.LateUpdate"}));
  EXPECT_TRUE(capture.Contains("boom"));
}

// Each path segment names a direct child of the node found so far. The tree has two children
// called A, and just the second has a B directly below it, so A/B tells a first-match search from
// one that backtracks.
TEST_F(ObjectTest, FindFollowsDirectChildrenOnly) {
  GameObject* root = GameObject::Create("root");
  GameObject* a1 = GameObject::Create("A", root);
  GameObject* a2 = GameObject::Create("A", root);
  GameObject* b2 = GameObject::Create("B", a2);
  // The inner Create runs first: X goes under a1, then this B goes under X, giving the path A/X/B.
  GameObject* deep = GameObject::Create("B", GameObject::Create("X", a1));
  GameObject* hidden = GameObject::Create("H", root);
  GameObject* under = GameObject::Create("U", hidden);
  // Deactivated after its child exists, so H/U crosses an inactive parent to an inactive child.
  hidden->SetActive(false);
  (void)b2;
  (void)deep;

  struct Case {
    const char* path;
    GameObject* expected;
  };
  const Case cases[] = {
      {"A", a1}, {"A/B", nullptr},  // only the first A is searched; its B is deeper
      {"A/X/B", deep}, {"B", nullptr}, {"H/U", under},  // inactive parts are found
      {"", nullptr},   {"A//X", nullptr}, {"A/", nullptr}, {"Z", nullptr},
  };
  for (const Case& c : cases) {
    Transform* found = root->transform()->Find(c.path);
    // A null Transform is turned into a null object, so paths that find nothing compare with
    // nullptr in the table.
    EXPECT_EQ(found != nullptr ? found->gameObject() : nullptr, c.expected) << c.path;
  }
}

// The button's world position is the screen's position plus its local position scaled by 2: 10 +
// 2*5 = 20 and -20 + 2*5 = -10. Below the overlay at (-100, 40) the copy needs another local
// position, (120, -50), to stand in the same place.
TEST_F(ObjectTest, InstantiateInPlacePutsTheCopyUnderAnotherParentAtTheOriginalsWorldPosition) {
  GameObject* screen = GameObject::Create("Screen");
  screen->transform()->SetLocalPosition({10, -20, 0});
  screen->transform()->SetLocalScale({2, 2, 2});
  GameObject* button = GameObject::Create("Button", screen);
  button->transform()->SetLocalPosition({5, 5, 0});
  button->transform()->SetLocalEulerAngles({0, 0, 30});
  GameObject* overlay = GameObject::Create("Overlay");
  overlay->transform()->SetLocalPosition({-100, 40, 0});

  GameObject* copy = InstantiateInPlace(*button, overlay);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), overlay);
  EXPECT_EQ(copy->transform()->position(), button->transform()->position());
  EXPECT_EQ(copy->transform()->position(), Vector3(20, -10, 0));
  // The local rotations can be compared directly because neither parent is rotated.
  EXPECT_EQ(copy->transform()->localRotation(), button->transform()->localRotation());
}

TEST_F(ObjectTest, InstantiateCopiesTheTreeAndWakesTheCopy) {
  GameObject* tmpl = GameObject::Create("Item");
  tmpl->SetLayer(5);
  tmpl->SetTag("Pet");
  tmpl->transform()->SetLocalPosition({1, 2, 3});
  tmpl->AddComponent<Recorder>()->value = 7;
  GameObject* icon = GameObject::Create("Icon", tmpl);
  GameObject* off = GameObject::Create("Off", tmpl);
  // This Recorder sits on an object that is switched off below, so its copy must stay silent when
  // the tree is instantiated.
  off->AddComponent<Recorder>();
  off->SetActive(false);
  GameObject* holder = GameObject::Create("Grid");
  // Clears what the template itself recorded, so the later check sees callbacks of the copy alone.
  Take();

  GameObject* copy = Instantiate(*tmpl, holder);
  ASSERT_NE(copy, nullptr);
  // The suffix goes on the copied root; the child below keeps the plain name Icon.
  EXPECT_EQ(copy->name(), "Item(Clone)");
  EXPECT_EQ(copy->parent(), holder);
  EXPECT_EQ(copy->layer(), 5);
  EXPECT_EQ(copy->tag(), "Pet");
  EXPECT_EQ(copy->transform()->localPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(copy->GetComponent<Recorder>()->value, 7);
  // Equal values with different addresses mean that the component was copied, not shared with the
  // template.
  EXPECT_NE(copy->GetComponent<Recorder>(), tmpl->GetComponent<Recorder>());
  ASSERT_EQ(copy->transform()->childCount(), 2);
  EXPECT_EQ(copy->transform()->Find("Icon")->gameObject()->name(), "Icon");
  EXPECT_NE(copy->transform()->Find("Icon")->gameObject(), icon);
  EXPECT_FALSE(copy->transform()->Find("Off")->gameObject()->activeSelf());
  // Only the active part of the copy comes to life.
  EXPECT_EQ(Take(), (Calls{"Item(Clone).Awake", "Item(Clone).OnEnable"}));

  // From a component: the copy's matching component comes back.
  Recorder* fromComponent = Instantiate(*tmpl->GetComponent<Recorder>());
  EXPECT_EQ(fromComponent->gameObject()->name(), "Item(Clone)");
  EXPECT_EQ(fromComponent->value, 7);
}

TEST_F(ObjectTest, DestroyIsDeferredToTheFrameAndDelayCountsGameTime) {
  GameObject* a = GameObject::Create("a");
  GameObject* child = GameObject::Create("child", a);
  child->AddComponent<Recorder>();
  // The references are taken before the destruction so that they can be seen turning null, the
  // child's along with its parent's.
  ObjectRef<GameObject> ref(a);
  ObjectRef<GameObject> childRef(child);
  Take();

  Destroy(a);
  // Destroy merely schedules: the object stays usable until the deferred pass at the end of the
  // step.
  EXPECT_FALSE(a->IsDestroyed());
  clock.Step();
  // The raw pointer may still be read here because the memory is kept until the next frame begins;
  // after the next step just the references are used.
  EXPECT_TRUE(a->IsDestroyed());
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(GameObject::FindRoot("a"), nullptr);
  // The child updated in the frame, then went in its deferred pass.
  EXPECT_EQ(Take(), (Calls{"child.Start", "child.Update", "child.LateUpdate", "child.OnDisable", "child.OnDestroy"}));
  clock.Step();  // memory released; the references stay null
  EXPECT_EQ(ref.Get(), nullptr);

  GameObject* later = GameObject::Create("later");
  ObjectRef<GameObject> laterRef(later);
  // At half speed each 0.1 s step adds 0.05 s of game time: 19 steps give 0.95 s, short of the 1 s
  // delay, and two more give 1.05 s, past it.
  Time::SetTimeScale(0.5f);
  Destroy(later, 1.0f);
  clock.StepFrames(19, 0.1f);  // 0.95 s of game time
  EXPECT_TRUE(laterRef);
  clock.StepFrames(2, 0.1f);
  EXPECT_FALSE(laterRef);
}

TEST_F(ObjectTest, DestroyingComponentsAndRefusals) {
  log::Capture capture;
  GameObject* a = GameObject::Create("a");
  auto* r = a->AddComponent<Recorder>();
  // An object cannot lose its Transform on its own: the request is refused and logged, and the
  // object lives on.
  DestroyImmediate(a->transform());
  EXPECT_FALSE(a->IsDestroyed());
  EXPECT_TRUE(capture.Contains("Transform"));

  Take();
  DestroyImmediate(r);
  EXPECT_EQ(Take(), (Calls{"a.OnDisable", "a.OnDestroy"}));
  EXPECT_EQ(a->GetComponent<Recorder>(), nullptr);
  // The component leaves the object's list at once, so just the Transform is counted.
  EXPECT_EQ(a->componentCount(), 1u);
  // r may still be passed because no frame has begun since it was destroyed, so its memory is
  // still held.
  DestroyImmediate(r);  // a second destroy is a no-op
  clock.Step();
  EXPECT_TRUE(Take().empty());
}

TEST_F(ObjectTest, SingleLoadKeepsOnlyDontDestroyOnLoadRoots) {
  GameObject* kept = GameObject::Create("kept");
  GameObject* keptChild = GameObject::Create("inner", kept);
  GameObject* scene = GameObject::Create("scene");
  DontDestroyOnLoad(keptChild);  // keeps the whole tree from its root
  // The parent is checked although the child was passed, since the scene is kept on the root.
  EXPECT_EQ(kept->scene(), World::kDontDestroyOnLoadScene);

  World::Instance().DestroyRootsForSingleLoad();
  EXPECT_TRUE(scene->IsDestroyed());
  EXPECT_FALSE(kept->IsDestroyed());
  EXPECT_EQ(GameObject::FindRoot("kept"), kept);
  EXPECT_EQ(GameObject::FindRoot("scene"), nullptr);
  EXPECT_EQ(GameObject::FindRoot("inner"), nullptr);  // roots only
}

// Moves nodes between parents with and without keeping their world placement, and checks that a
// loop is refused and that activity follows the new parent.
TEST_F(ObjectTest, ReparentingKeepsWorldPlacementAndActiveState) {
  GameObject* p = GameObject::Create("p");
  p->transform()->SetPosition({10, 0, 0});
  p->transform()->SetLocalEulerAngles({0, 90, 0});
  p->transform()->SetLocalScale({2, 2, 2});
  GameObject* c = GameObject::Create("c", p);
  // The local point (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0) and moved by 10 to (12,
  // 0, 0). InverseTransformPoint undoes these steps in the opposite order.
  c->transform()->SetLocalPosition({0, 0, 1});
  // Rotated 90 degrees about y, forward becomes right; scaled by 2.
  EXPECT_EQ(c->transform()->position(), Vector3(12, 0, 0));
  EXPECT_EQ(c->transform()->InverseTransformPoint(c->transform()->position()), Vector3::zero());
  EXPECT_EQ(p->transform()->InverseTransformPoint({12, 0, 0}), Vector3(0, 0, 1));

  c->transform()->SetParent(nullptr);
  EXPECT_EQ(c->transform()->position(), Vector3(12, 0, 0));
  // The parent's scale of 2 moves into the child's own scale, so its size in the world is
  // unchanged.
  EXPECT_EQ(c->transform()->localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(GameObject::FindRoot("c"), c);

  log::Capture capture;
  p->transform()->SetParent(c->transform());
  // p is already below c, so this request is refused and c stays a root.
  c->transform()->SetParent(p->transform());  // would make a loop
  EXPECT_EQ(c->transform()->parent(), nullptr);
  EXPECT_TRUE(capture.Contains("below itself"));

  // p is still a child of c, so it becomes inactive with it although its own flag stays on; taking
  // it out to the root makes it active again.
  c->SetActive(false);
  EXPECT_FALSE(p->activeInHierarchy());
  p->transform()->SetParent(nullptr, false);
  EXPECT_TRUE(p->activeInHierarchy());
}

// Owners of a copy of a node's place learn of every move, re-parenting and destruction of a
// watched node; other nodes and turns or scalings (which leave the node's own place) count nothing.
TEST_F(ObjectTest, OnlyAWatchedNodesMovesReparentingAndDestructionCount) {
  struct Case {
    const char* what;
    // A plain function pointer suffices because the lambdas in the table capture nothing; the
    // object is passed in.
    void (*act)(GameObject*);
    bool counts;
  };
  const Case cases[] = {
      {"SetPosition", [](GameObject* g) { g->transform()->SetPosition({1, 2, 3}); }, true},
      {"SetLocalPosition", [](GameObject* g) { g->transform()->SetLocalPosition({1, 2, 3}); }, true},
      {"Translate", [](GameObject* g) { g->transform()->Translate({0, 0, 1}); }, true},
      {"SetParent", [](GameObject* g) { g->transform()->SetParent(GameObject::Create("holder")->transform(), false); }, true},
      {"DestroyImmediate", [](GameObject* g) { DestroyImmediate(g); }, true},
      {"DestroyImmediate component", [](GameObject* g) { DestroyImmediate(g->AddComponent<Recorder>()); }, true},
      {"SetLocalEulerAngles", [](GameObject* g) { g->transform()->SetLocalEulerAngles({0, 90, 0}); }, false},
      {"SetLocalScale", [](GameObject* g) { g->transform()->SetLocalScale({2, 2, 2}); }, false},
  };
  for (const Case& c : cases) {
    // Each act runs on a watched and on an unwatched object, so a case passes only if the watch
    // itself makes the difference.
    for (const bool watched : {true, false}) {
      SCOPED_TRACE(std::string(c.what) + (watched ? " watched" : " unwatched"));
      GameObject* g = GameObject::Create("g");
      if (watched) g->transform()->Watch();
      // The counter is shared by all transforms, so only the difference across one act has
      // meaning. It is read after Watch and straight before the act.
      const std::uint64_t before = Transform::WatchedChanges();
      c.act(g);
      EXPECT_EQ(Transform::WatchedChanges() != before, watched && c.counts);
    }
  }
  // A copy starts unwatched.
  GameObject* original = GameObject::Create("original");
  original->transform()->Watch();
  GameObject* copy = Instantiate(*original);
  const std::uint64_t before = Transform::WatchedChanges();
  copy->transform()->SetPosition({5, 0, 0});
  EXPECT_EQ(Transform::WatchedChanges(), before);
}

// What a layout of a node's children depends on counts in that node's child changes; a
// grandchild's changes, turns and scalings do not.
TEST_F(ObjectTest, ChildChangesCountWhatALayoutOfTheChildrenReads) {
  struct Case {
    const char* what;
    void (*act)(GameObject* parent, GameObject* child);
    bool counts;
  };
  // "show again" acts on a child that is already active, so SetActive returns early and nothing is
  // counted. In "grandchild" the new object and its rename count for the child, not for the parent
  // under test.
  const Case cases[] = {
      {"rename", [](GameObject*, GameObject* c) { c->SetName("renamed"); }, true},
      {"hide", [](GameObject*, GameObject* c) { c->SetActive(false); }, true},
      {"show again", [](GameObject*, GameObject* c) { c->SetActive(true); }, false},
      {"move", [](GameObject*, GameObject* c) { c->transform()->SetLocalPosition({1, 0, 0}); }, true},
      {"move in the world", [](GameObject*, GameObject* c) { c->transform()->SetPosition({0, 1, 0}); }, true},
      {"reorder", [](GameObject*, GameObject* c) { c->transform()->SetAsFirstSibling(); }, true},
      {"add", [](GameObject* p, GameObject*) { GameObject::Create("more", p); }, true},
      {"copy in", [](GameObject* p, GameObject* c) { Instantiate(*c, p); }, true},
      {"take away", [](GameObject*, GameObject* c) { c->transform()->SetParent(nullptr); }, true},
      {"destroy", [](GameObject*, GameObject* c) { DestroyImmediate(c); }, true},
      {"grandchild", [](GameObject*, GameObject* c) { GameObject::Create("below", c)->SetName("x"); }, false},
      {"turn and scale", [](GameObject*, GameObject* c) {
         c->transform()->SetLocalEulerAngles({0, 90, 0});
         c->transform()->SetLocalScale({2, 2, 2});
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* parent = GameObject::Create("p");
    GameObject::Create("first", parent);
    GameObject* child = GameObject::Create("child", parent);
    // Read after the children are created, since adding them counts too.
    const std::uint64_t before = parent->transform()->childChanges();
    c.act(parent, child);
    EXPECT_EQ(parent->transform()->childChanges() != before, c.counts);
    // Each case builds its own tree and removes it, so no change carries over to the next.
    DestroyImmediate(parent);
  }
}

// The same heading asked again gives its rotation again; the same heading about another up
// axis, or a heading scaled, is not mistaken for the last one asked.
TEST(MathTest, LookRotationAskedAgainOrAboutAnotherUpAnswersAfresh) {
  const Quaternion level = Quaternion::LookRotation({1, 0, 1});
  EXPECT_EQ(Quaternion::LookRotation({1, 0, 1}), level);
  // With up asked as (1, 0, 0), the part along the heading is taken away: (1, 0, 0) - 0.5*(1, 0,
  // 1) = (0.5, 0, -0.5), which has the direction (0.707, 0, -0.707).
  const Quaternion tilted = Quaternion::LookRotation({1, 0, 1}, Vector3::right());
  EXPECT_EQ(tilted * Vector3::up(), Vector3(0.70710677f, 0, -0.70710677f));
  // Twice the heading is the same direction but a different input, and it asks for the default up
  // again after the tilted call.
  EXPECT_EQ(Quaternion::LookRotation({2, 0, 2}) * Vector3::up(), Vector3::up());
  EXPECT_EQ(Quaternion::LookRotation({1, 0, 1}) * Vector3::forward(), Vector3(0.70710677f, 0, 0.70710677f));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::back()) * Vector3::forward(), Vector3::back());
}

TEST(MathTest, RotationsRoundTripAndInterpolate) {
  const Vector3 eulers[] = {{0, 0, 0}, {10, 20, 30}, {45, 270, 5}, {300, 10, 100}};
  for (const Vector3& e : eulers) {
    const Quaternion q = Quaternion::Euler(e);
    // The rotations are compared, not the angles, because different Euler triples can describe one
    // rotation.
    EXPECT_EQ(Quaternion::Euler(q.eulerAngles()), q) << e.x << "," << e.y << "," << e.z;
  }
  // These pairs fix the sign of rotation: 90 degrees about y turns forward to right, and 90 about
  // x turns forward to down.
  EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  EXPECT_EQ(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
  EXPECT_EQ(Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), Vector3::right());
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Slerp(Quaternion::identity(), Quaternion::Euler(0, 90, 0), 0.5f)), 45.0f, 1e-3f);
  EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
  EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
  // The target is closer than the step of 3, so the move stops on it instead of passing it.
  EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
  // A zero vector has no direction; it stays zero instead of being divided by its length.
  EXPECT_EQ(Vector3(0, 0, 0).normalized(), Vector3::zero());
  // Lerp limits the factor to 1, so 1.5 gives the end value 10, not 15.
  EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 1.5f), 10.0f);
  // Repeat wraps a negative value into the range: -1 + 360 = 359.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
  // The shorter way from 350 to 10 passes through 360, hence +20 and not -340.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  // A half goes to the even neighbour, so 2.5 gives 2.
  EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
  // The lower edges belong to the rectangle and the upper ones do not: x = 0 is inside, x = 10 is
  // outside.
  EXPECT_TRUE(Rect(0, 0, 10, 5).Contains({0, 0}));
  EXPECT_FALSE(Rect(0, 0, 10, 5).Contains({10, 1}));
}

}  // namespace
}  // namespace engine
