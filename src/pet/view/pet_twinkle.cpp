#include "pet/view/pet_twinkle.h"

#include <utility>

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "pet/view/pet_color.h"

void PetTwinkle::Handle(const engine::Color& _color, std::function<void()> _onFinished) {
  HOTFIX_VOID(PetTwinkle, Handle, _color, _onFinished);
  Reset();
  color = _color;
  OnFinishedAction = std::move(_onFinished);
  isFinished = false;
}

void PetTwinkle::Reset() {
  HOTFIX_VOID(PetTwinkle, Reset);
  OnFinishedAction = nullptr;
  curCount = 0;
  nextTime = 0.0f;
  isFinished = true;
  SetPetColor(engine::Color::white());
}

void PetTwinkle::Update() {
  if (isFinished || engine::Time::time() < nextTime) return;
  // The run ends one phase after the last colour was put up, so the third blink is seen as long
  // as the others before the pet turns white again.
  if (curCount >= SHOW_COUNT) {
    std::function<void()> finished = std::move(OnFinishedAction);
    Reset();
    if (finished) finished();
    return;
  }
  SetPetColor(isBlack ? color : engine::Color::white());
  isBlack = !isBlack;
  nextTime = engine::Time::time() + SHOW_TIME_INTERVAL;
  if (!isBlack) ++curCount;
}

void PetTwinkle::SetPetColor(const engine::Color& _color) {
  if (PetColor* petColor = GetComponent<PetColor>()) petColor->SetColor(_color);
}
