/*
 * Tests script components end to end: SetUp loads a small script assembly and installs the
 * redirections, and the tests add or look up components through Hot.Tests, the way script code
 * does. The script classes append to static log texts as callbacks arrive, so one string
 * comparison checks both which callbacks ran and in what order. Native calls then drive the
 * wrappers through frame steps, physics steps, drags and focus changes. The domain belongs to the
 * fixture, so each test starts with empty logs.
 */
#include "hotfix/adaptor/component_il_adaptor.h"

#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"

namespace es = engine::script;

class ComponentAdaptorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    domain.LoadAssembly(es::BuildAssembly({{"comp", R"(
      local C = hot.class("Hot.Counter", { static = { NativeBase = "Behaviour", log = "" },
                                           fields = { hits = 5 } })
      function C:ctor() self.hits = 100 end
      function C:Awake() C.log = C.log .. "awake(" .. self.hits .. ");" end
      function C:OnEnable() C.log = C.log .. "enable;" end
      function C:Update() C.log = C.log .. "update;" end
      local D = hot.class("Hot.SubCounter", { base = "Hot.Counter" })
      hot.class("Hot.Other", { static = { NativeBase = "Behaviour" } })
      local G = hot.class("Hot.DragItem", { static = { NativeBase = "UIDragDropItem", log = "" } })
      function G:OnEnable() G.log = G.log .. "enable;" end
      function G:OnDragDropRelease(surface) G.log = G.log .. "drop " .. (surface == nil and "nowhere" or "somewhere") .. ";" end
      local S = hot.class("Hot.Sensor", { static = { NativeBase = "Behaviour", log = "" } })
      function S:OnTriggerEnter(other) S.log = S.log .. "trigger;" end
      function S:OnJointBreak(force) S.log = S.log .. "break " .. math.tointeger(force) .. ";" end
      function S:OnApplicationPause(paused) S.log = S.log .. "pause " .. tostring(paused) .. ";" end
      local T = hot.class("Hot.Tests", { static = { result = hot.null } })
      function T.Add(go, name)
        local c = client.GameObject.AddComponent(go, name)
        T.result = c
        return hot.typeof(c) .. ":" .. C.log
      end
      function T.Get(go, name) return hot.typeof(client.GameObject.GetComponent(go, name)) end
      function T.Count(go, name) return #client.GameObject.GetComponents(go, name) end
      function T.Same(go, name) return client.GameObject.GetComponent(go, name) == T.result end
    )"}}), "comp");
    // The adaptor object dies at the end of SetUp while the tests go on using the operations, so
    // what its constructor installs must not depend on its lifetime.
    ComponentILAdaptor redirections(domain);  // installs the three operations in the domain
  }
  // Runs a static function of Hot.Tests with the object and a class name. The result type depends
  // on the function: text from Add and Get, an integer from Count, a bool from Same. Add always
  // appends the log of Hot.Counter, whichever class it added.
  es::Value Call(const char* method, engine::GameObject* go, const char* type) {
    std::vector<es::Value> args{es::ToValue(go), es::Value(type)};
    return domain.InvokeStatic("Hot.Tests", method, args);
  }
  es::ScriptDomain domain;
};

TEST_F(ComponentAdaptorTest, CreationAndEnableRunBeforeTheAddReturnsWithoutTheConstructor) {
  engine::GameObject* go = engine::GameObject::Create("Holder");
  // Field default 5, not the constructor's 100; creation before enable, both inside the add.
  EXPECT_EQ(es::FromValue<std::string>(Call("Add", go, "Hot.Counter")), "Hot.Counter:awake(5);enable;");
  auto* w = go->GetComponent<ComponentILAdaptor::Adaptor>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ToString(), "Holder (Hot.Counter)");
  // Same compares the looked-up component with the value Add stored in T.result, so it needs an
  // earlier Add in the same test.
  EXPECT_TRUE(es::FromValue<bool>(Call("Same", go, "Hot.Counter")));
  // Hot.Counter defines neither Start nor LateUpdate, so one frame adds just "update;" to its log.
  engine::FrameDriver::Instance().Step(0.1f);
  EXPECT_EQ(es::FromValue<std::string>(domain.GetStaticField("Hot.Counter", "log")), "awake(5);enable;update;");
}

TEST_F(ComponentAdaptorTest, LookupsMatchScriptClassesAndTheirDerivedClassesInComponentOrder) {
  engine::GameObject* go = engine::GameObject::Create("Holder");
  Call("Add", go, "Hot.Other");
  Call("Add", go, "Hot.SubCounter");
  Call("Add", go, "Hot.Counter");
  // Hot.Other is skipped, and the search ends at Hot.SubCounter because it derives from
  // Hot.Counter. The exact match comes later in component order and does not take precedence.
  EXPECT_EQ(es::FromValue<std::string>(Call("Get", go, "Hot.Counter")), "Hot.SubCounter");
  EXPECT_EQ(es::FromValue<int64_t>(Call("Count", go, "Hot.Counter")), 2);
  // Matching runs from base to derived only: the plain Hot.Counter is no Hot.SubCounter, which
  // leaves 1 of the 2 counted above.
  EXPECT_EQ(es::FromValue<int64_t>(Call("Count", go, "Hot.SubCounter")), 1);
  // Hot.Tests exists as a class but has no component here. The script takes # of the result, so a
  // miss has to come back as an empty list; nil would raise an error.
  EXPECT_EQ(es::FromValue<int64_t>(Call("Count", go, "Hot.Tests")), 0);
}

TEST_F(ComponentAdaptorTest, OperationsOnADestroyedObjectRaiseANullReference) {
  engine::GameObject* go = engine::GameObject::Create("Gone");
  // Destroys at once instead of at a later step, so the object is already gone when the first
  // operation runs.
  engine::DestroyImmediate(go);
  for (const char* op : {"Add", "Get", "Count"}) {
    try {
      Call(op, go, "Hot.Counter");
      // Reached only when the call returned normally; without it a missing error would pass
      // unnoticed.
      ADD_FAILURE() << op << " did not fail";
    } catch (const es::ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("NullReferenceException"), std::string::npos) << op;
    }
  }
}

TEST_F(ComponentAdaptorTest, ScriptDragDropItemsKeepTheToolkitBehaviourForStepsTheyLackAndStopOnFocusLoss) {
  engine::GameObject* go = engine::GameObject::Create("Holder");
  Call("Add", go, "Hot.DragItem");
  Call("Add", go, "Hot.Counter");
  auto* item = go->GetComponent<UIDragDropItemILAdaptor::Adaptor>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(es::FromValue<std::string>(domain.GetStaticField("Hot.DragItem", "log")), "enable;");
  // Each kind is looked up among its own wrappers only.
  EXPECT_EQ(es::FromValue<std::string>(Call("Get", go, "Hot.DragItem")), "Hot.DragItem");
  EXPECT_EQ(es::FromValue<int64_t>(Call("Count", go, "Hot.DragItem")), 1);
  EXPECT_EQ(es::FromValue<int64_t>(Call("Count", go, "Hot.Counter")), 1);

  // The press comes before the drag start, as a pointer would deliver them; the assertion below
  // stops the test if no drag began, since the rest depends on one.
  item->OnPress(true);
  item->OnDragStart();
  ASSERT_TRUE(item->isDragging());
  item->OnDrag(engine::Vector2(5.0f, 0.0f));  // no script step: the toolkit moves the item
  EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(5.0f, 0.0f, 0.0f));
  // Gaining focus must leave the drag alone; only the loss of it ends the drag.
  item->OnApplicationFocus(true);
  EXPECT_TRUE(item->isDragging());
  item->OnApplicationFocus(false);
  EXPECT_FALSE(item->isDragging());
  // The forced end still reaches the script's OnDragDropRelease, with a nil surface, hence "drop
  // nowhere;". The earlier drag left no entry because the class has no step for it.
  EXPECT_EQ(es::FromValue<std::string>(domain.GetStaticField("Hot.DragItem", "log")), "enable;drop nowhere;");
  // Without a script ToString this wrapper gives the class name alone, unlike the behaviour
  // wrapper, which puts the object name first.
  EXPECT_EQ(item->ToString(), "Hot.DragItem");
}

TEST_F(ComponentAdaptorTest, PhysicsAndApplicationCallbacksReachTheScriptComponent) {
  engine::ManualClock clock(0.1f);
  engine::GameObject* sensor = engine::GameObject::Create("Sensor");
  // As a trigger, the sphere reports the overlap through OnTriggerEnter, the one contact callback
  // that Hot.Sensor handles.
  sensor->AddComponent<engine::SphereCollider>()->isTrigger = true;
  Call("Add", sensor, "Hot.Sensor");
  engine::GameObject* box = engine::GameObject::Create("Box");
  box->AddComponent<engine::BoxCollider>();
  // Neither object was moved after creation, so the two colliders overlap and a single step is
  // enough to report the contact.
  clock.Step();
  engine::Joint* joint = sensor->AddComponent<engine::Joint>();
  joint->breakForce = 10.0f;
  // 250 exceeds the break force of 10, so the joint gives way and the script receives 250. The
  // force has to be a whole number: math.tointeger gives no integer for a fraction, and the
  // concatenation in the script would fail.
  EXPECT_TRUE(engine::Physics::ApplyJointForce(joint, 250.0f));
  // Called on the wrapper directly, since this callback comes from the host application and not
  // from an engine step.
  sensor->GetComponent<ComponentILAdaptor::Adaptor>()->OnApplicationPause(true);
  EXPECT_EQ(es::FromValue<std::string>(domain.GetStaticField("Hot.Sensor", "log")), "trigger;break 250;pause true;");
}
