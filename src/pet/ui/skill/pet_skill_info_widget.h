#pragma once
// The skill detail pop-up of the skill tab and the learning screen: a skill's name and description
// beside the slot it was opened from. Built on its root object by its owner; starts as the
// template has it. Main thread only.
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

class PetSkillInfoWidget {
 public:
  static constexpr float kOffsetX = -80.0f;

  explicit PetSkillInfoWidget(engine::GameObject* _parentGO);

  // Nothing for skill 0 or a skill without a row; z is not used.
  void ShowSkillInfo(float _x, float _y, float _z, std::uint32_t _skillId);
  void SetVisible(bool _visible);
  bool IsVisible() const;

  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  engine::UILabel* GetNameLabel() const { return skillNameLabel.Get(); }
  engine::UILabel* GetDescLabel() const { return skillDescLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> skillNameLabel;
  engine::ObjectRef<engine::UILabel> skillDescLabel;
};
