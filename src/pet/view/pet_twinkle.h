#pragma once
// Makes a pet blink three times between white and a colour, 0.06 s a phase, through the PetColor
// on the same object, then calls the finish action once and leaves the pet white. Idle until
// Handle; a Handle during a run restarts it and drops the earlier action uncalled. Main thread.
#include <cstdint>
#include <functional>

#include "engine/core/component.h"
#include "engine/core/math.h"

class PetTwinkle : public engine::Behaviour {
 public:
  static constexpr float SHOW_TIME_INTERVAL = 0.06f;
  static constexpr std::int32_t SHOW_COUNT = 3;

  void Handle(const engine::Color& _color, std::function<void()> _onFinished);
  void Reset();

  engine::Color color = engine::Color::black();
  bool isFinished = true;
  std::int32_t curCount = 0;
  // Whether the next switch shows the colour (else white).
  bool isBlack = false;
  float nextTime = 0.0f;
  std::function<void()> OnFinishedAction;

 protected:
  void Update() override;

 private:
  void SetPetColor(const engine::Color& _color);
};
