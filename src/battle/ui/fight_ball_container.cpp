/*
 * Finds a row of ball sprites once by child name and keeps them keyed from 1 to 6. ClearAll hides
 * them and SetBall shows one, so a caller whose line-up has shrunk must clear first: SetBall never
 * hides a ball.
 */
#include "battle/ui/fight_ball_container.h"

#include <string>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"

FightBallContainer::FightBallContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  for (std::uint32_t i = 1; i <= 6; ++i) {
    auto* sprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgSprite/BallSprite" + std::to_string(i));
    // A child the template lacks gets no entry, so GetBall answers null for its index just as for
    // 0 or 7, and SetBall then does nothing.
    if (sprite != nullptr) ballSpriteDict[i] = sprite;
  }
}

void FightBallContainer::ClearAll() {
  for (auto& [i, sprite] : ballSpriteDict) {
    if (sprite) sprite->gameObject()->SetActive(false);
  }
}

void FightBallContainer::SetBall(std::uint32_t _index, bool _isDeath) {
  engine::UISprite* sprite = GetBall(_index);
  if (sprite == nullptr) return;
  sprite->gameObject()->SetActive(true);
  const float shade = _isDeath ? kFaintedShade : 1.0f;
  sprite->color = engine::Color(shade, shade, shade, 1.0f);
}

void FightBallContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool FightBallContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

engine::UISprite* FightBallContainer::GetBall(std::uint32_t _index) const {
  const auto it = ballSpriteDict.find(_index);
  return it != ballSpriteDict.end() ? it->second.Get() : nullptr;
}
