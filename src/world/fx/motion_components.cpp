/*
 * Independent behaviours that act on the object they sit on or on its children, driven by elapsed
 * time, distance or input. Targets found in Start or OnEnable and used in later frames are held as
 * object references and tested for null on each use, because an object can go away in between.
 * Components that write a value every frame, such as a scale, a tint or a camera height, override
 * whatever else set it.
 */
#include "world/fx/motion_components.h"

#include "core/util/mesh_sorting_order.h"
#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"
#include "world/camera/top_down_camera.h"

void AutoScaler::Start() {
  if (changeColor) CollectWidgets();
}

void AutoScaler::CollectWidgets() {
  std::vector<engine::ObjectRef<engine::UIWidget>> list;
  for (engine::UIWidget* w : gameObject()->GetComponentsInChildren<engine::UIWidget>(true)) list.emplace_back(w);
  widgetList = std::move(list);
}

// The share of StandardDistance drives height, scale and tint together. With the default fields a
// share of 0.5 gives a height of 25, a scale of 0.85 and a tint halfway from white to blackColor.
// A StandardDistance of zero counts as share 0, which avoids the division.
void AutoScaler::LateUpdate() {
  engine::Transform* t = transform();
  engine::Vector3 position = t->localPosition();
  const float distance = engine::Vector3::Distance(position, CenterPoint);
  const float share = StandardDistance != 0.0f ? distance / StandardDistance : 0.0f;
  position.y = engine::Mathf::Lerp(0.0f, MaxHeight, share);
  t->SetLocalPosition(position);
  const float scale = engine::Mathf::Lerp(MaxScale, MinScale, share);
  tempScale = engine::Vector3(scale, scale, scale);
  t->SetLocalScale(tempScale);
  if (!changeColor) return;
  // An unset list means not yet searched, as when changeColor is turned on after Start; an empty
  // one means searched with nothing found, so the search is not repeated every frame.
  if (!widgetList) CollectWidgets();
  if (widgetList->empty()) return;
  const engine::Color tint = engine::Color::Lerp(engine::Color::white(), blackColor, share);
  for (const auto& w : *widgetList) {
    if (engine::UIWidget* widget = w.Get()) widget->color = tint;
  }
}

void Vortex::Start() { m_ParticleSystem = GetComponent<engine::ParticleSystem>(); }

void Vortex::LateUpdate() {
  engine::ParticleSystem* system = m_ParticleSystem.Get();
  if (system == nullptr || !system->isPlaying() || strength == 0.0f) return;
  const auto count = static_cast<std::size_t>(system->particleCount());
  // The buffer only grows, so it can be longer than the live particles; the loop and SetParticles
  // go by n instead of its size.
  if (m_Particles.size() < count) m_Particles.assign(count, engine::Particle());
  const std::int32_t n = system->GetParticles(m_Particles);
  const engine::Vector3 axis = direction.normalized();
  for (std::int32_t i = 0; i < n; ++i) {
    engine::Particle& p = m_Particles[static_cast<std::size_t>(i)];
    // A particle at the centre has no direction to swirl in.
    if (p.position.x == 0.0f && p.position.y == 0.0f && p.position.z == 0.0f) continue;
    const float m = p.position.magnitude();
    // The tangent is at right angles to both the axis and the line from the centre, and the speed
    // grows with the distance. At (2, 0, 0) with axis z and strength 1 the swirl is (0, -2, 0).
    const engine::Vector3 tangent = engine::Vector3::Cross(p.position * (1.0f / m), axis).normalized();
    engine::Vector3 swirl = tangent * (strength * m);
    if (useCurve) {
      // Age runs from 0 at birth to 1 at death; a particle with no lifetime reads as 0 instead of
      // dividing by zero.
      const float age = p.startLifetime > 0.0f ? 1.0f - p.remainingLifetime / p.startLifetime : 0.0f;
      swirl = swirl * vortexOverLifetime.Evaluate(age);
    }
    // Only the part of the old velocity along the axis is kept. The rest is replaced, so the swirl
    // does not add up from frame to frame.
    p.velocity = axis * engine::Vector3::Dot(axis, p.velocity) + swirl;
  }
  system->SetParticles(m_Particles, n);
}

void RotateUtility::Update() {
  const float dt = engine::Time::deltaTime();
  transform()->Rotate(engine::Vector3(xSpeed, ySpeed, zSpeed) * dt);
}

void ParticleDelay::Start() {
  particles.clear();
  for (engine::ParticleSystem* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false)) {
    // The delay is added to the one the system already has, so staggered systems keep their
    // spacing. Inactive children are not found and keep their own delay.
    p->startDelayMultiplier += delayTime;
    particles.emplace_back(p);
  }
}

void AnimationDelay::OnEnable() {
  engine::Animation* a = GetComponent<engine::Animation>();
  animation = a;
  // Delays under a hundredth of a second play at once.
  if (a != nullptr && delayTime < 0.01f) {
    a->Play();
  } else {
    // An object without an animation also comes here; its countdown runs out and Update plays
    // nothing.
    isStart = true;
  }
}

void AnimationDelay::Update() {
  if (!isStart) return;
  countTime += engine::Time::deltaTime();
  if (countTime <= delayTime) return;
  if (engine::Animation* a = animation.Get()) a->Play();
  isStart = false;
  // Cleared so that the next countdown begins from zero.
  countTime = 0.0f;
}

void TweenLoopDelay::Update() {
  addTime += engine::Time::deltaTime();
  if (addTime <= loopIntervalSeconds) return;
  // The tweens are looked up anew for each restart, so ones added later join in. Holding
  // references lets the loop skip a tween that goes away while an earlier one restarts.
  std::vector<engine::ObjectRef<engine::UITweener>> own;
  for (engine::UITweener* t : GetComponents<engine::UITweener>()) own.emplace_back(t);
  for (const auto& ref : own) {
    if (engine::UITweener* t = ref.Get()) {
      t->ResetToBeginning();
      t->PlayForward();
    }
  }
  // The overshoot is dropped, not carried over: with an interval of 1 second and frames of 0.3, a
  // restart comes every fourth frame, at 1.2 seconds.
  addTime = 0.0f;
}

void TweenCtrl::Start() {
  tweeners.clear();
  for (engine::UITweener* t : gameObject()->GetComponentsInChildren<engine::UITweener>(true)) tweeners.emplace_back(t);
}

void TweenCtrl::Update() {
  if (!engine::Input::GetKeyDown(engine::KeyCode::F)) return;
  for (const auto& ref : tweeners) {
    engine::UITweener* t = ref.Get();
    if (t == nullptr) continue;
    ELOG_INFO("TweenCtrl: {}", t->name());
    t->ResetToBeginning();
    t->PlayForward();
  }
}

void AddChildRenderSort::Refresh() {
  for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(false)) {
    if (r->kind() != engine::Renderer::Kind::Mesh) continue;
    engine::GameObject* go = r->gameObject();
    auto* sorting = go->GetComponent<MeshSortingOrder>();
    // An existing sorting component is reused, so calling Refresh again updates the values without
    // stacking components. Objects inactive at the time are skipped and need another Refresh once
    // shown.
    if (sorting == nullptr) sorting = go->AddComponent<MeshSortingOrder>();
    sorting->layerName = layerName;
    sorting->order = order;
  }
}

LogoAdapter::LogoAdapter() {
  constexpr float kDesignAspect = 16.0f / 9.0f;
  const std::int32_t h = engine::Screen::height();
  // Taken once at construction. A 2400 by 1080 screen gives 1.25 and a 4:3 screen 0.75; a height
  // of zero gives 1.
  adaptScale = h > 0 ? (static_cast<float>(engine::Screen::width()) / static_cast<float>(h)) / kDesignAspect : 1.0f;
}

void ExampleScript::Start() { cam = GetComponent<TopDownCamera>(); }

void ExampleScript::Update() {
  TopDownCamera* c = cam.Get();
  if (c == nullptr) return;
  // Each slider works alone: without one, that camera value is left as it is.
  if (const engine::UISlider* h = heightSlider.Get()) c->height = h->rangeValue();
  if (const engine::UISlider* d = depthSlider.Get()) c->depth = d->rangeValue();
}
