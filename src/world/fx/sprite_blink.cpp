/*
 * Runs a small state machine on the animator's current state and writes one texture offset to the
 * eye materials. Start validates the eyes and records the resting offset; Update picks the step
 * for the idle, damage or die state, and ResetBlink clears the timers whenever the state changes.
 * The steps share curTime, so that reset is what makes each of them begin at zero.
 */
#include "world/fx/sprite_blink.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "engine/time/time.h"

void SpriteBlink::Start() {
  for (const std::string& path : eyePaths) {
    engine::Transform* t = transform()->Find(path);
    eyes.emplace_back(t != nullptr ? t->gameObject() : nullptr);
  }
  eyeCount = static_cast<std::int32_t>(eyes.size());
  if (eyeCount == 0) return;
  for (const auto& eye : eyes) {
    if (!eye) return;  // a model with an empty eye entry never blinks
  }
  isValid = true;
  // Replaces whatever interval was set before the start.
  interval = 3.0f;
  animator = GetComponent<engine::Animator>();
  idleState = engine::Animator::StringToHash(kIdleState);
  damageState = engine::Animator::StringToHash(kDamageState);
  dieState = engine::Animator::StringToHash(kDieState);
  curState = preState = CurrentHash();
  eyeMats.clear();
  for (const auto& eye : eyes) {
    engine::Renderer* r = eye->GetComponent<engine::Renderer>();
    if (r == nullptr || r->materials().empty()) {
      // An eye without a usable material keeps an empty slot, which ApplyOffset skips.
      eyeMats.push_back(nullptr);
      continue;
    }
    eyeMats.push_back(r->materials().front());
  }
  // The first eye's offset serves as the resting position for all the eyes.
  if (!eyeMats.empty() && eyeMats.front()) originOffset = eyeMats.front()->mainTextureOffset();
  offset = originOffset;
}

std::int32_t SpriteBlink::CurrentHash() const {
  const engine::Animator* a = animator.Get();
  return a != nullptr ? a->GetCurrentAnimatorStateInfo(0).shortNameHash : 0;
}

void SpriteBlink::Update() {
  if (!isValid) return;
  curState = CurrentHash();
  const float dt = engine::Time::deltaTime();
  const bool changed = curState != preState;
  if (curState == idleState) {
    if (changed) ResetBlink();
    IdleStep(dt, engine::Time::unscaledDeltaTime());
  } else if (curState == damageState) {
    if (changed) ResetBlink();
    DamageStep(dt);
  } else if (curState == dieState) {
    if (changed) ResetBlink();
    DieStep(dt);
  } else {
    // Any other state holds the eyes at the resting offset and keeps the timers at zero.
    ResetBlink();
  }
}

void SpriteBlink::ResetBlink() {
  curTime = countTime = 0.0f;
  isCount = false;
  isInit = true;
  // Recording the state here is what stops Update from seeing the same change again on the next
  // frame.
  curState = preState = CurrentHash();
  offset = originOffset;
  ApplyOffset();
}

// The first wait and the blink run on time multiplied by speed, the pause between blinks on
// unscaled seconds. At speed 5 and interval 3 the first wait lasts 0.6 seconds, each quarter of
// the blink 0.05, and the pause just over 3.
void SpriteBlink::IdleStep(float dt, float unscaledDt) {
  curTime += dt * speed;
  if (isInit) {
    if (curTime < interval) return;
    isInit = false;
    curTime = 0.0f;
    offset = originOffset;
  } else if (curTime < 0.25f) {
    offset = originOffset;
  } else if (curTime < 0.5f) {
    offset = Row(-0.25f);
  } else if (curTime < 0.75f) {
    offset = Row(-0.5f);
  } else {
    offset = originOffset;
    // curTime stays past 0.75 during the pause, so this branch holds the resting offset until
    // countTime passes the interval and both return to zero.
    isCount = true;
  }
  if (isCount) {
    countTime += unscaledDt;
    if (countTime > interval) {
      curTime = countTime = 0.0f;
      isCount = false;
    }
  }
  ApplyOffset();
}

// Shows the hurt row for 0.35 seconds, then the resting offset, even if the state lasts longer.
// Speed plays no part here.
void SpriteBlink::DamageStep(float dt) {
  curTime += dt;
  if (curTime < 0.35f) {
    offset = Row(isOpen ? -0.5f : -0.75f);
  } else {
    offset = originOffset;
    isCount = true;
  }
  ApplyOffset();
}

void SpriteBlink::DieStep(float dt) {
  curTime += dt;
  // After 0.8 seconds the last row is held for as long as the state lasts.
  offset = curTime < 0.8f ? Row(isOpen ? -0.5f : -0.25f) : Row(-0.75f);
  ApplyOffset();
}

void SpriteBlink::ApplyOffset() {
  for (const auto& m : eyeMats) {
    if (m) m->SetMainTextureOffset(offset);
  }
}
