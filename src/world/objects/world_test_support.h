#pragma once
// Test doubles of the world's objects: an actor view that records what it was told, and scene
// objects with a plain node of their own.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "world/actor/i_actor_view.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object.h"
#include "world/objects/scene_object_name_widget.h"
#include "world/objects/scene_object_title_widget.h"

class FakeActorView final : public IActorView {
 public:
  void MoveTo(engine::Vector3 target) override {
    calls.push_back("MoveTo");
    this->target = target;
    state = eAS_Walk;
  }
  void Run() override { calls.push_back("Run"); }
  void Stop() override {
    calls.push_back("Stop");
    state = eAS_Idle;
  }
  void RideBike(std::uint32_t bikeId) override { calls.push_back("RideBike " + std::to_string(bikeId)); }
  bool IsAnimState(eAnimState s) const override { return state == s; }

  eAnimState state = eAS_Idle;
  engine::Vector3 target;
  std::vector<std::string> calls;
};

// A scene object with a node named after it, and a log of its virtual calls.
class TestObject : public SceneObject {
 public:
  TestObject(std::uint32_t id, eGameObjectType type, bool withNode = true) : SceneObject(id, type) {
    if (withNode) gameObject = engine::GameObject::Create("obj" + std::to_string(id));
  }
  void Run() override {
    ++runs;
    SceneObject::Run();
  }
  void Release() override {
    released = true;
    ++releasedCount;
    SceneObject::Release();
  }
  void StopWalk() override {
    ++stops;
    SceneObject::StopWalk();
  }
  void AttachNode(engine::GameObject* go) { gameObject = go; }
  void SetActorView(std::unique_ptr<IActorView> view) { actorView = std::move(view); }
  void SetWidgets(std::unique_ptr<SceneObjectNameWidget> name, std::unique_ptr<SceneObjectTitleWidget> title) {
    nameWidget = std::move(name);
    titleWidget = std::move(title);
  }

  int runs = 0;
  int stops = 0;
  bool released = false;
  static inline int releasedCount = 0;
};

// A test object whose frame step also runs a hook.
class StepperObject : public TestObject {
 public:
  using TestObject::TestObject;
  void Run() override {
    TestObject::Run();
    if (onRun) onRun();
  }
  std::function<void()> onRun;
};

// The HUD templates read straight from the content's "Hub" resources, and the HUD root built.
void UseContentHudTemplates();

class TestNpc : public NpcObject {
 public:
  TestNpc(std::uint32_t id, std::shared_ptr<const NpcConfig> row) : NpcObject(id, std::move(row)) {
    gameObject = engine::GameObject::Create("npc" + std::to_string(id));
  }
};
