#pragma once
// Developer components of a test scene. BattleTest replays the catch-ball capture presentation
// from the keyboard (X camera, A capture, S reset, Q/W/E rotations, R success); SkillEffectTest
// replays timed effect objects and animation triggers (A play, S hide). Both answer keys only
// while the developer tools are present, so the shipped client has no key handlers from them.
// All waits are game time. Main thread only.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/routine/routine.h"

class BattleTest : public engine::Behaviour {
 public:
  engine::ObjectRef<engine::GameObject> jlball;
  engine::ObjectRef<engine::GameObject> particalFlash;
  engine::ObjectRef<engine::GameObject> particalCapture;
  engine::ObjectRef<engine::GameObject> particalSuccess;
  engine::ObjectRef<engine::GameObject> particalRotate;
  engine::ObjectRef<engine::Animator> camera;
  engine::ObjectRef<engine::Animator> jlballAnimator;
  engine::Vector3 capturePos{1.5f, 2.0f, 3.5f};
  engine::Vector3 targetPos{1.5f, 0.0f, 3.5f};
  bool isRight = true;
  engine::ObjectRef<engine::GameObject> capturePosLeft;
  engine::ObjectRef<engine::GameObject> capturePosRight;
  engine::ObjectRef<engine::GameObject> centerPos;
  engine::ObjectRef<engine::GameObject> fallPos;

  void Capture();
  void ResetBall();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Routine CaptureCO();
  void CameraTrigger(const std::string& _name);
  void BallTrigger(const std::string& _name);
};

struct EffectItem {
  float delayTime = 0.0f;
  engine::ObjectRef<engine::GameObject> go;
  bool isAnimation = false;
  std::string triggerStr;
};

class SkillEffectTest : public engine::Behaviour {
 public:
  std::vector<EffectItem> effectList;

  void HideAll();
  void Play();

 protected:
  void Start() override { HideAll(); }
  void Update() override;

 private:
  engine::Routine ItemCO(EffectItem _item);
};

// Whether the developer tools are present (the only time these components answer keys).
bool BattleDevToolsOn();
// The scene types "BattleTest" and "SkillEffectTest". Idempotent.
void RegisterBattleDevComponents();
