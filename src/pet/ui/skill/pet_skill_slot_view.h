#pragma once
// The labels of one skill slot, shared by the skill tab's slots and the learning screen's widgets:
// damage category, name, PP, attribute name and mark, power and accuracy, filled from a skill row.
// A child the template lacks is skipped. Main thread only.
#include <cstdint>

#include "config/tables/skill_config.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

struct PetSkillSlotView {
  void Bind(engine::GameObject* _root);
  void Fill(const SkillConfig& _row, std::uint32_t _curentPP, std::uint32_t _maxPP);
  // The attribute name and its "NewSprite" mark; neither is set without the mark.
  void SetAttributeType(std::int32_t _type);
  // Every text and the category sprite name emptied.
  void Clear();

  engine::ObjectRef<engine::UISprite> skillCategorySprite;
  engine::ObjectRef<engine::UILabel> skillNameLabel;
  engine::ObjectRef<engine::UILabel> ppNumberLabel;
  engine::ObjectRef<engine::UILabel> skillAttrLabel;
  engine::ObjectRef<engine::UILabel> powerNumberLabel;
  engine::ObjectRef<engine::UILabel> hitRateLabel;
};
