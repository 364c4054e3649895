#pragma once
// Small components the art templates attach: a depth effect for items arranged around a centre,
// a vortex on particles, a constant rotation, delayed starts of particles, animations and tweens,
// render sorting of meshes among the UI and two tuning aids. Main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/animation.h"
#include "engine/render/particle_system.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"

class TopDownCamera;

// Scales, lifts and darkens an object by its distance from a centre in its parent's space, after
// every other per-frame step.
class AutoScaler : public engine::Behaviour {
 public:
  bool changeColor = true;
  engine::Color blackColor{0.5f, 0.5f, 0.5f, 1.0f};
  engine::Vector3 CenterPoint;
  float MaxScale = 1.0f;
  float MinScale = 0.7f;
  float MaxHeight = 50.0f;
  float StandardDistance = 500.0f;
  std::optional<std::vector<engine::ObjectRef<engine::UIWidget>>> widgetList;
  engine::Vector3 tempScale;

 protected:
  void Start() override;
  void LateUpdate() override;

 private:
  void CollectWidgets();
};

// Swirls the particles of the object's particle system about `direction`, keeping their speed
// along it.
class Vortex : public engine::Behaviour {
 public:
  engine::Vector3 direction{0.0f, 0.0f, 1.0f};
  float strength = 1.0f;
  bool useCurve = false;
  engine::TweenCurve vortexOverLifetime;
  engine::ObjectRef<engine::ParticleSystem> m_ParticleSystem;
  std::vector<engine::Particle> m_Particles;

 protected:
  void Start() override;
  void LateUpdate() override;
};

// Turns the object about its own axes by (xSpeed, ySpeed, zSpeed) degrees per second.
class RotateUtility : public engine::Behaviour {
 public:
  float xSpeed = 0.0f;
  float ySpeed = 0.0f;
  float zSpeed = 0.0f;

 protected:
  void Update() override;
};

// Delays every active particle system on the object and below by `delayTime` more.
class ParticleDelay : public engine::Behaviour {
 public:
  float delayTime = 0.0f;
  std::vector<engine::ObjectRef<engine::ParticleSystem>> particles;

 protected:
  void Start() override;
};

// Plays the object's single-clip animation `delayTime` seconds after each enable.
class AnimationDelay : public engine::Behaviour {
 public:
  float delayTime = 0.0f;
  engine::ObjectRef<engine::Animation> animation;
  float countTime = 0.0f;
  bool isStart = false;

 protected:
  void OnEnable() override;
  void Update() override;
};

// Restarts the object's own tweens every `loopIntervalSeconds`.
class TweenLoopDelay : public engine::Behaviour {
 public:
  float loopIntervalSeconds = 1.0f;
  float addTime = 0.0f;

 protected:
  void Update() override;
};

// A tuning aid: the F key restarts every tween of the object and below.
class TweenCtrl : public engine::Behaviour {
 public:
  std::vector<engine::ObjectRef<engine::UITweener>> tweeners;

 protected:
  void Start() override;
  void Update() override;
};

// Gives every mesh renderer on the object and below a sorting layer and order, so the meshes
// sort with the UI; the sharing screens call Refresh on what they have just placed.
class AddChildRenderSort : public engine::Behaviour {
 public:
  std::string layerName;
  std::int32_t order = 0;

  void Refresh();

 protected:
  void Start() override { Refresh(); }
};

// The screen's aspect against the design aspect of 16:9, for the logo's placement.
class LogoAdapter : public engine::Behaviour {
 public:
  LogoAdapter();
  LogoAdapter(const LogoAdapter&) = default;

  engine::ObjectRef<engine::GameObject> logoObject;
  engine::ObjectRef<engine::GameObject> logoCamera;
  float ratioX = 0.25f;
  float ratioY = 0.75f;
  float adaptScale = 1.0f;
};

// A tuning aid for the top-down camera: two sliders drive its height and depth.
class ExampleScript : public engine::Behaviour {
 public:
  engine::ObjectRef<engine::UISlider> heightSlider;
  engine::ObjectRef<engine::UISlider> depthSlider;
  engine::ObjectRef<TopDownCamera> cam;

 protected:
  void Start() override;
  void Update() override;
};
