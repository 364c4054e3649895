/*
 * Fills up to four skill widgets from a pet's record and passes the tapped skill's slot to a
 * one-time action. Both Show overloads go through Prepare, which empties the widgets and stores
 * the action, and then Refresh one widget for each skill. A tap runs the widget's OnClick, which
 * asks the handler of the item held by ItemUseMgr, and an accepted slot travels through
 * onSkillSelect to the action. The widgets must have been bound by OnInitUICtrl before they can
 * display anything.
 */
#include "item/ui/skill_item_use_ui.h"

#include <string>

#include "battle/object/pet_info.h"
#include "config/tables/skill_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_button.h"
#include "item/use/item_use_mgr.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// The button callback captures this, so the widget must keep its address while the button lives;
// being an element of the screen's array gives it that. With a null parent the callback is stored
// but no control is bound.
void SkillItemUseWidget::Init(engine::GameObject* _parentGO, std::function<void(std::uint32_t)> _onSlot) {
  parentGO = _parentGO;
  onSlot = std::move(_onSlot);
  if (_parentGO == nullptr) return;
  skillBgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgSprite");
  skillNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  skillAttrLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AttrLabel");
  ppNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PPTitleLabel/PPNumberLabel");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO->GetComponent<engine::UIButton>(), [this] { OnClick(); });
}

// An unknown skill id returns before SetVisible(true), so the widget stays hidden as Prepare left
// it. A skill of type 3 with 4 of 10 points gets the sprite "tk3" and the text "4/10".
void SkillItemUseWidget::Show(std::uint32_t _skillId, std::uint32_t _curentPP, std::uint32_t _maxPP) {
  const SkillConfig* row = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_skillId));
  if (row == nullptr) return;
  if (skillNameLabel) skillNameLabel->SetText(row->Name.value_or(""));
  const auto attr = static_cast<std::int32_t>(row->Type);
  CommonUITool::SetPetSkillAttrLabel(skillAttrLabel.Get(), attr);
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(skillBgSprite.Get(), "FightAttrAtlas", "tk" + std::to_string(attr));
  if (ppNumberLabel) ppNumberLabel->SetText(StringFormat("{0}/{1}", _curentPP, _maxPP));
  SetVisible(true);
}

// Keeps its own copy of the record, because OnClick needs it long after the caller's message may
// have changed.
void SkillItemUseWidget::Refresh(const pb::MsgPetSkillInfo& _skill) {
  fieldPetSkillInfo = _skill;
  Show(_skill.skillid(), _skill.curentpp(), _skill.maxpp());
}

void SkillItemUseWidget::Refresh(const pb::FightPetSkill& _skill) {
  fightPetSkillInfo = _skill;
  Show(_skill.skillid(), _skill.curentpp(), _skill.maxpp());
}

// Both kinds must go: OnClick looks at the field record first, so a leftover one would win over a
// fresh battle record.
void SkillItemUseWidget::Clear() {
  fieldPetSkillInfo.reset();
  fightPetSkillInfo.reset();
  for (engine::UILabel* label : {skillNameLabel.Get(), skillAttrLabel.Get(), ppNumberLabel.Get()}) {
    if (label != nullptr) label->SetText("");
  }
}

void SkillItemUseWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

// The item and its handler are looked up at the tap, not at Show, so the check applies to whatever
// item is in use by then. The slot comes from the record's skillindex, not from the widget's place
// in the list.
void SkillItemUseWidget::OnClick() {
  HOTFIX_VOID(SkillItemUseWidget, OnClick);
  if (!fieldPetSkillInfo && !fightPetSkillInfo) return;
  const ItemUseMgr& use = ItemUseMgr::Instance();
  const ItemConfig* item = use.GetItemCfg();
  if (item == nullptr) return;
  IItem* handler = use.GetItem(item->ItemType);
  if (handler == nullptr) return;
  // Show clears the other kind, so exactly one record is set here.
  std::uint32_t slot = 0;
  if (fieldPetSkillInfo) {
    if (!handler->CheckCanUseSkillItem(*fieldPetSkillInfo)) return;
    slot = fieldPetSkillInfo->skillindex();
  } else {
    if (!handler->CheckCanUseSkillItem(*fightPetSkillInfo)) return;
    slot = fightPetSkillInfo->skillindex();
  }
  if (onSlot) onSlot(slot);
}

void SkillItemUseUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  for (std::size_t i = 0; i < kSkillCount; ++i) {
    // Children are numbered from 1: array entry 0 binds SkillWidget1, entry 3 binds SkillWidget4.
    skillItemList[i].Init(EngineExtends::FindChildWithPath(root, StringFormat("SkillWidget{0}", i + 1)),
                          [this](std::uint32_t slot) { onSkillSelect(slot); });
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void SkillItemUseUI::OnPreClose() {
  BaseUI::OnPreClose();
  skillSelectAction = nullptr;
  for (SkillItemUseWidget& widget : skillItemList) widget.SetVisible(false);
}

// Moves the action out of the caller's parameter only when it returns true. A refused call leaves
// the stored action and the widgets of the last Show untouched.
bool SkillItemUseUI::Prepare(bool _hasRecord, std::function<void(std::uint32_t)>& _action) {
  CheckLoadResource();
  if (!_hasRecord || !_action) return false;
  skillSelectAction = std::move(_action);
  for (SkillItemUseWidget& widget : skillItemList) {
    widget.Clear();
    widget.SetVisible(false);
  }
  return true;
}

void SkillItemUseUI::Show(const pb::MsgPetInfo* _petInfo, std::function<void(std::uint32_t)> _skillSelectAction) {
  if (!Prepare(_petInfo != nullptr, _skillSelectAction)) return;
  // Bounded both ways: two skills leave the last two widgets hidden, and a fifth skill would be
  // ignored.
  for (int i = 0; i < _petInfo->skillinfo_size() && static_cast<std::size_t>(i) < kSkillCount; ++i) {
    skillItemList[static_cast<std::size_t>(i)].Refresh(_petInfo->skillinfo(i));
  }
  SetVisible(true, false);
}

void SkillItemUseUI::Show(const PetInfo* _petInfo, std::function<void(std::uint32_t)> _skillSelectAction) {
  if (!Prepare(_petInfo != nullptr, _skillSelectAction)) return;
  const pb::FightPet& pet = _petInfo->GetFightPet();
  for (int i = 0; i < pet.skillinfo_size() && static_cast<std::size_t>(i) < kSkillCount; ++i) {
    skillItemList[static_cast<std::size_t>(i)].Refresh(pet.skillinfo(i));
  }
  SetVisible(true, false);
}

void SkillItemUseUI::onSkillSelect(std::uint32_t _slot) {
  // Taken before the close drops it.
  auto action = skillSelectAction;
  // Closing comes before the action, so an action that opens this screen again is not undone by
  // the close.
  SetVisible(false, false);
  if (action) action(_slot);
}
