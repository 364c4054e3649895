/*
 * Drives two keyboard testers and registers both as scene component types.
 * RegisterBattleDevComponents fills their fields from JSON, turning object paths into references;
 * after that Start puts the scene into its resting state and Update turns key presses into calls.
 * Anything timed runs as a routine that waits and then looks its objects up again, since a
 * reference can have become empty in the meantime. Missing objects are skipped at run time,
 * whereas a wrong path in the JSON throws.
 */
#include "battle/devtools/battle_test_component.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/scene/scene_data.h"
#include "login/debug/game_debug_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

// The letter keys by their character (the key enumeration names only its ends).
engine::KeyCode Key(char c) { return static_cast<engine::KeyCode>(c); }

// Does nothing unless both objects exist. The position is zeroed after the new parent is set, so
// that it counts from that parent.
void PutUnder(engine::GameObject* go, engine::GameObject* parent, bool zeroRotation) {
  if (go == nullptr || parent == nullptr) return;
  go->transform()->SetParent(parent->transform());
  go->transform()->SetLocalPosition({});
  if (zeroRotation) go->transform()->SetLocalRotation(engine::Quaternion::identity());
}

using widget_tools::SetActive;

// Accepts a null root and then returns null, so Start can look up its points without checking each
// step.
engine::GameObject* Child(engine::GameObject* root, const char* name) {
  engine::Transform* t = root != nullptr ? root->transform()->Find(name) : nullptr;
  return t != nullptr ? t->gameObject() : nullptr;
}

// An absent key gives null and leaves the field empty; a value that is not a string, or a path
// that leads nowhere, throws std::invalid_argument naming the key.
engine::GameObject* PathField(const nlohmann::json& f, const char* key) {
  const auto it = f.find(key);
  if (it == f.end()) return nullptr;
  if (!it->is_string()) throw std::invalid_argument(std::string(key) + " must be an object path");
  const std::string path = it->get<std::string>();
  // "Ball/Points/FallPos" splits into the root "Ball" and the rest "Points/FallPos" for Find.
  // Without a slash, npos makes substr return the whole path and the root itself is the result.
  const std::size_t slash = path.find('/');
  engine::GameObject* root = engine::GameObject::FindRoot(path.substr(0, slash));
  engine::Transform* found = root == nullptr ? nullptr : slash == std::string::npos ? root->transform() : root->transform()->Find(path.substr(slash + 1));
  if (found == nullptr) throw std::invalid_argument(std::string(key) + ": no object at " + path);
  return found->gameObject();
}

}  // namespace

// Asked on each Update, so keys start to work as soon as the manager exists.
bool BattleDevToolsOn() { return GameDebugMgr::Instance() != nullptr; }

void BattleTest::Start() {
  engine::GameObject* ball = jlball.Get();
  engine::GameObject* points = nullptr;
  // The named points are looked up under the ball's first child, so the order of its children
  // matters.
  if (ball != nullptr && !ball->transform()->children().empty()) points = ball->transform()->children().front()->gameObject();
  capturePosLeft = Child(points, "CapturePosLeft");
  capturePosRight = Child(points, "CapturePosRight");
  centerPos = Child(points, "CenterPos");
  fallPos = Child(points, "FallPos");
  jlballAnimator = ball != nullptr ? ball->GetComponentInChildren<engine::Animator>(true) : nullptr;
  if (ball != nullptr) ball->transform()->SetPosition(capturePos);
  SetActive(jlball, false);
  SetActive(particalFlash, false);
  SetActive(particalCapture, false);
  SetActive(particalSuccess, false);
}

void BattleTest::CameraTrigger(const std::string& _name) {
  if (engine::Animator* a = camera.Get()) a->SetTrigger(_name);
}

void BattleTest::BallTrigger(const std::string& _name) {
  if (engine::Animator* a = jlballAnimator.Get()) a->SetTrigger(_name);
}

void BattleTest::Update() {
  if (!BattleDevToolsOn()) return;
  using K = engine::KeyCode;
  if (engine::Input::GetKeyDown(Key('x'))) CameraTrigger("ToCapturePos");
  if (engine::Input::GetKeyDown(K::A)) Capture();
  if (engine::Input::GetKeyDown(Key('s'))) ResetBall();
  const struct {
    K key;
    const char* ball;
    const char* cam;
  } rotations[] = {{Key('q'), "RotateBig", "SpriteCaptureForward1"}, {Key('w'), "RotateMiddle", "SpriteCaptureForward2"},
                   {Key('e'), "RotateSmall", "SpriteCaptureForward3"}};
  for (const auto& r : rotations) {
    if (!engine::Input::GetKeyDown(r.key)) continue;
    BallTrigger(r.ball);
    CameraTrigger(r.cam);
    PutUnder(particalRotate.Get(), centerPos.Get(), true);
    SetActive(particalRotate, false);  // off and on again so that it restarts
    SetActive(particalRotate, true);
  }
  if (engine::Input::GetKeyDown(Key('r'))) {
    PutUnder(particalSuccess.Get(), centerPos.Get(), true);
    SetActive(particalSuccess, true);
  }
}

void BattleTest::Capture() { engine::StartRoutine(CaptureCO(), this); }

// The capture effect appears after 0.5 s and the fall with its flash after 1.5 s. isRight is read
// before the first wait, so a later change affects only the next run.
engine::Routine BattleTest::CaptureCO() {
  if (engine::GameObject* ball = jlball.Get()) ball->transform()->SetPosition(capturePos);
  SetActive(jlball, true);
  BallTrigger(isRight ? "CaptureRight" : "CaptureLeft");
  if (engine::GameObject* fx = particalCapture.Get()) {
    engine::GameObject* at = (isRight ? capturePosRight : capturePosLeft).Get();
    // Only the position is zeroed here; the flash below also has its rotation reset.
    if (at != nullptr) {
      fx->transform()->SetParent(at->transform());
      fx->transform()->SetLocalPosition({});
    }
  }
  co_await engine::WaitSeconds(0.5f);
  SetActive(particalCapture, true);
  co_await engine::WaitSeconds(1.0f);
  CameraTrigger("SpriteCapture");
  BallTrigger("Reset");
  if (engine::GameObject* ball = jlball.Get()) {
    // By default the same x and z as capturePos, but y drops from 2 to 0.
    ball->transform()->SetPosition(targetPos);
    ball->transform()->SetRotation(engine::Quaternion::identity());
  }
  BallTrigger("Fall");
  PutUnder(particalFlash.Get(), fallPos.Get(), true);
  SetActive(particalFlash, true);
}

void BattleTest::ResetBall() {
  CameraTrigger("Reset");
  SetActive(particalFlash, false);
  SetActive(particalCapture, false);
  SetActive(particalSuccess, false);
  SetActive(particalRotate, false);
  if (engine::GameObject* ball = jlball.Get()) ball->transform()->SetPosition(capturePos);
  SetActive(jlball, false);
}

void SkillEffectTest::HideAll() {
  for (const EffectItem& item : effectList) {
    // Animation items stay visible, as their object is the one whose Animator must play the
    // trigger.
    if (!item.isAnimation) SetActive(item.go, false);
  }
}

void SkillEffectTest::Play() {
  // One routine per item, so delays count from the same moment and don't add up: items of 0.3 and
  // 0.1 fire at 0.3 s and 0.1 s.
  for (const EffectItem& item : effectList) engine::StartRoutine(ItemCO(item), this);
}

void SkillEffectTest::Update() {
  if (!BattleDevToolsOn()) return;
  if (engine::Input::GetKeyDown(engine::KeyCode::A)) Play();
  if (engine::Input::GetKeyDown(Key('s'))) HideAll();
}

// Taken by value: the routine's frame then owns the item, and changing effectList during the wait
// can't leave it with a dangling reference.
engine::Routine SkillEffectTest::ItemCO(EffectItem _item) {
  co_await engine::WaitSeconds(_item.delayTime);
  engine::GameObject* go = _item.go.Get();
  if (go == nullptr) co_return;
  if (_item.isAnimation) {
    if (auto* a = go->GetComponent<engine::Animator>()) a->SetTrigger(_item.triggerStr);
  } else {
    go->SetActive(true);
  }
}

void RegisterBattleDevComponents() {
  engine::SceneComponentTypes::Register("BattleTest", [](engine::GameObject& go, const nlohmann::json& f) {
    auto* test = go.AddComponent<BattleTest>();
    test->jlball = PathField(f, "jlball");
    test->particalFlash = PathField(f, "particalFlash");
    test->particalCapture = PathField(f, "particalCapture");
    test->particalSuccess = PathField(f, "particalSuccess");
    test->particalRotate = PathField(f, "particalRotate");
    if (engine::GameObject* cam = PathField(f, "camera")) test->camera = cam->GetComponent<engine::Animator>();
    // Passing the current member as the default keeps the class's true when the key is absent.
    test->isRight = f.value("isRight", test->isRight);
  });
  engine::SceneComponentTypes::Register("SkillEffectTest", [](engine::GameObject& go, const nlohmann::json& f) {
    auto* test = go.AddComponent<SkillEffectTest>();
    for (const nlohmann::json& item : f.value("effectList", nlohmann::json::array())) {
      EffectItem e;
      e.delayTime = item.value("delayTime", 0.0f);
      e.go = PathField(item, "go");
      e.isAnimation = item.value("isAnimation", false);
      e.triggerStr = item.value("triggerStr", std::string());
      test->effectList.push_back(std::move(e));
    }
  });
}
