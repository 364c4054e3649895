/*
 * Bind finds a slot's child controls once and keeps references to them; Fill then writes a skill
 * row and the PP numbers into whichever were found, and Clear blanks them again. Bind has to come
 * first, since the other methods work only on what it stored.
 */
#include "pet/ui/skill/pet_skill_slot_view.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void PetSkillSlotView::Bind(engine::GameObject* _root) {
  skillCategorySprite = EngineExtends::GetChildControl<engine::UISprite>(_root, "CategorySprite");
  skillNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "NameLabel");
  ppNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "PPTitleLabel/PPNumberLabel");
  skillAttrLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "AttrLabel");
  powerNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "PowerTitleLabel/PowerLabel");
  hitRateLabel = EngineExtends::GetChildControl<engine::UILabel>(_root, "HitRateTitleLabel/HitRateLabel");
}

void PetSkillSlotView::Fill(const SkillConfig& _row, std::uint32_t _curentPP, std::uint32_t _maxPP) {
  // The sprite name is built from the enum's number, so a DamageClass of 2 picks "MoveCategory2"
  // from the atlas.
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(skillCategorySprite.Get(), "UI1Atlas",
                                                    StringFormat("MoveCategory{0}", static_cast<std::int32_t>(_row.DamageClass)));
  if (skillNameLabel) skillNameLabel->SetText(_row.Name.value_or(""));
  if (ppNumberLabel) ppNumberLabel->SetText(StringFormat("{0}/{1}", _curentPP, _maxPP));
  SetAttributeType(static_cast<std::int32_t>(_row.Type));
  // Only a negative value becomes a dash; a power of 0 is printed as "0". Accuracy below follows
  // the same rule and adds a percent sign, so 95 reads "95%".
  if (powerNumberLabel) powerNumberLabel->SetText(_row.Power < 0 ? std::string("-") : std::to_string(_row.Power));
  if (hitRateLabel) hitRateLabel->SetText(_row.Accuracy < 0 ? std::string("-") : StringFormat("{0}%", _row.Accuracy));
}

// The mark is a child of the attribute label and is looked up on each call. Both lookups come
// before the first write, so text and mark change together or not at all.
void PetSkillSlotView::SetAttributeType(std::int32_t _type) {
  engine::UILabel* label = skillAttrLabel.Get();
  if (label == nullptr) return;
  auto* mark = EngineExtends::GetChildControl<engine::UISprite>(label->gameObject(), "NewSprite");
  if (mark == nullptr) return;
  label->SetText(MsgCfgTool::GetAttributeTypeName(static_cast<ePetAttributeType>(_type)));
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(mark, "FightAttrAtlas", StringFormat("Petxy{0}", _type));
}

void PetSkillSlotView::Clear() {
  for (engine::UILabel* label : {skillNameLabel.Get(), ppNumberLabel.Get(), skillAttrLabel.Get(), powerNumberLabel.Get(),
                                 hitRateLabel.Get()}) {
    if (label != nullptr) label->SetText("");
  }
  if (skillCategorySprite) skillCategorySprite->spriteName.clear();
}
