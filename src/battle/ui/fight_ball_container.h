#pragma once
// One side's row of line-up balls on the battle screen: up to six ball sprites, one per pet of
// the line-up, a fainted pet's ball at half brightness. A plain object over the row's template
// object, built by the battle screen and kept for its lifetime. Main thread only.
#include <cstdint>
#include <map>

#include "battle/ui/fight_ui_panels.h"
#include "engine/core/object.h"

namespace engine {
class UISprite;
}

class FightBallContainer : public IFightBallContainer {
 public:
  static constexpr float kFaintedShade = 0.5f;
  explicit FightBallContainer(engine::GameObject* _parentGO);

  void ClearAll() override;
  void SetBall(std::uint32_t _index, bool _isDeath) override;
  void SetVisible(bool _visible) override;
  bool IsVisible() const override;
  engine::UISprite* GetBall(std::uint32_t _index) const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::map<std::uint32_t, engine::ObjectRef<engine::UISprite>> ballSpriteDict;
};
