/*
 * Lists the bag's skill-teaching items that suit the current pet and starts the learning of the
 * chosen one. ShowUI runs a Refresh with a layout reset, and while the screen is open each bag
 * sync runs one without it. Refresh works out the item ids to list, then removes, reuses or adds
 * table widgets to match. A tap on a widget reaches onSelectSkill, which sets curMachineWidget,
 * and OnLearnClicked works from that pointer. The table owns the widgets, so the pointer must be
 * dropped before its widget is deleted.
 */
#include "item/ui/skill_machine_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_button.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_ports.h"
#include "item/use/item_use_show.h"
#include "pet/pet_define.h"
#include "pet/tools/pet_skill_tool.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/pet_new_ui.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// The skill a machine item teaches: its Param1, truncated; 0 for none.
std::uint32_t TaughtSkill(const ItemConfig& item) {
  // The range is checked before the cast because converting NaN or an out-of-range float to an
  // integer is undefined. The upper limit is 2^31, so the result also fits the signed key of the
  // skill table. 12.7 gives 12, and 0.9 gives 0.
  if (!std::isfinite(item.Param1) || item.Param1 < 1.0f || item.Param1 >= 2147483648.0f) return 0;
  return static_cast<std::uint32_t>(item.Param1);
}

// Returns a shared pointer so that a widget can hold on to the row. Id 0, which TaughtSkill uses
// for none, and ids that would turn negative in the cast give null.
std::shared_ptr<const SkillConfig> SkillRow(std::uint32_t id) {
  if (id == 0 || id > static_cast<std::uint32_t>(INT32_MAX)) return nullptr;
  return SkillConfigMgr::Instance().GetSharedConfig(static_cast<std::int32_t>(id));
}

// The pet of the pet information screen when it is a team position (1 to 6) with a record and a
// species row.
const pb::MsgPetInfo* CurrentPet() {
  // Asked afresh on each call, since the pet shown can change between a refresh and a tap. Callers
  // must handle null, which also covers a pet information screen that does not exist.
  const PetNewUI* screen = PetNewUI::Instance();
  if (screen == nullptr) return nullptr;
  const std::uint32_t index = screen->GetCurrentPetIndex();
  const pb::MsgPetInfo* pet = screen->GetCurrenctPetInfo();
  if (index < 1 || index > ePetConstDef::ePCD_PetTeamMaxNumbers || pet == nullptr) return nullptr;
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid())) == nullptr) return nullptr;
  return pet;
}

}  // namespace

void SkillMachineWidget::Init(engine::GameObject* _parentGO) {
  ITableItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  // The collider, background and button sit on the entry's root object; the remaining controls are
  // children found by path.
  boxCollider = _parentGO->GetComponent<engine::UICollider>();
  bgSprite = _parentGO->GetComponent<engine::UISprite>();
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  attrLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AttrLabel");
  categorySprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "CategorySprite");
  powerLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PowerTitleLabel/PowerLabel");
  hitRateLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "HitRateTitleLabel/HitRateLabel");
  ppNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PPTitleLabel/PPNumberLabel");
  checkSprite = EngineExtends::FindChildWithPath(_parentGO, "CheckSprite");
  maskSprite = EngineExtends::FindChildWithPath(_parentGO, "MaskSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO->GetComponent<engine::UIButton>(), [this] { OnClick(); });
}

// The collider goes off here and comes back on only at the end of a complete Refresh, so an
// emptied entry does not take taps.
void SkillMachineWidget::Clear() {
  ITableItemValue::Clear();
  for (engine::UILabel* label : {nameLabel.Get(), attrLabel.Get(), powerLabel.Get(), hitRateLabel.Get(), ppNumberLabel.Get()}) {
    if (label != nullptr) label->SetText("");
  }
  if (engine::UISprite* sprite = categorySprite.Get()) sprite->spriteName.clear();
  SetChecked(false);
  if (engine::UICollider* collider = boxCollider.Get()) collider->SetEnabled(false);
}

// Both rows are looked up in locals first and stored together, so itemCfg and skillCfg always
// belong to each other. An item of another type, or one without a skill row, returns early with
// the old pair still in place.
void SkillMachineWidget::Refresh(std::uint32_t _itemId, std::function<void(SkillMachineWidget*)> _onSelectSkillAction) {
  HOTFIX_VOID(SkillMachineWidget, Refresh, _itemId);
  onSelectSkillAction = std::move(_onSelectSkillAction);
  auto item = ItemConfigMgr::Instance().GetSharedConfig(_itemId);
  if (item == nullptr || item->ItemType != eItemType::eIT_TM) return;
  auto skill = SkillRow(TaughtSkill(*item));
  if (skill == nullptr) return;
  itemCfg = std::move(item);
  skillCfg = std::move(skill);
  if (engine::GameObject* go = GetGameObject()) go->SetName(std::to_string(_itemId));
  CommonUITool::SetPetSkillCategorySprite(categorySprite.Get(), static_cast<std::int32_t>(skillCfg->DamageClass));
  if (nameLabel) nameLabel->SetText(skillCfg->Name.value_or(""));
  if (ppNumberLabel) ppNumberLabel->SetText(std::to_string(skillCfg->PP));
  const auto attr = static_cast<std::int32_t>(skillCfg->Type);
  CommonUITool::SetPetSkillAttrLabel(attrLabel.Get(), attr);
  // The background follows the skill's type: type 3 uses the sprite "Petdy3".
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(bgSprite.Get(), "FightAttrAtlas", "Petdy" + std::to_string(attr));
  CommonUITool::SetPetSkillPowerLabel(powerLabel.Get(), skillCfg->Power);
  CommonUITool::SetPetSkillAccuracyLabel(hitRateLabel.Get(), skillCfg->Accuracy);
  if (engine::UICollider* collider = boxCollider.Get()) collider->SetEnabled(true);
}

// The mask is the inverse of being held, so it shows on an entry whose item has been used up.
void SkillMachineWidget::SetHeld(bool _held) {
  if (engine::GameObject* mask = maskSprite.Get()) mask->SetActive(!_held);
}

void SkillMachineWidget::SetChecked(bool _checked) {
  if (engine::GameObject* check = checkSprite.Get()) check->SetActive(_checked);
}

bool SkillMachineWidget::IsMasked() const {
  const engine::GameObject* mask = maskSprite.Get();
  return mask != nullptr && mask->activeSelf();
}

bool SkillMachineWidget::IsChecked() const {
  const engine::GameObject* check = checkSprite.Get();
  return check != nullptr && check->activeSelf();
}

// The callback unchecks the other widgets and this one then checks itself, which leaves a single
// mark. Refresh calls this too, to preselect the first entry.
void SkillMachineWidget::OnClick() {
  if (onSelectSkillAction) onSelectSkillAction(this);
  SetChecked(true);
}

void SkillMachineUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  scrollViewPanel = EngineExtends::GetChildControl<engine::UIPanel>(root, "RightContainer/Scroll View");
  // The table clones its entries from the SkillWidget object and owns the widgets handed to Add;
  // pointers from GetValue are only borrowed.
  skillMachineDict = std::make_unique<UITableTemplate<std::uint32_t, SkillMachineWidget>>(
      EngineExtends::GetChildControl<engine::UITable>(root, "RightContainer/Scroll View/Table"),
      EngineExtends::FindChildWithPath(root, "RightContainer/SkillWidget"));
  noSkillMachineWidget = EngineExtends::FindChildWithPath(root, "RightContainer/NoSkillMachineContainer");
  descLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "LeftContainer/SkillInfoLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "LeftContainer/LearnButton", [this] { OnLearnClicked(); });
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

// Paired with the Remove in OnPreClose, so bag syncs reach the screen only between opening and
// closing.
void SkillMachineUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  ItemMgr::Instance().OnItemSyncAction.Add(this, &SkillMachineUI::onItemSync);
}

void SkillMachineUI::OnPreClose() {
  BaseUI::OnPreClose();
  // The instance is reached only if one exists, so a close during shutdown does not call on a bag
  // manager that is already gone.
  if (ItemMgr::HasInstance()) ItemMgr::Instance().OnItemSyncAction.Remove(this, &SkillMachineUI::onItemSync);
}

void SkillMachineUI::ShowUI() {
  HOTFIX_VOID(SkillMachineUI, ShowUI);
  // Loading comes before the test below, because skillMachineDict is created in OnInitUICtrl.
  CheckLoadResource();
  if (CurrentPet() == nullptr || !skillMachineDict) return;
  Refresh(true);
  SetVisible(true, false);
}

// Without a reset, listed entries keep their order and new ones are appended. If 5 and 7 are
// listed and the bag now holds 7 and 9, the result is 5, 7, 9 with 5 masked. With a reset the list
// is built from the bag alone, giving 7 and 9, and the first entry is chosen.
void SkillMachineUI::Refresh(bool _isResetLayout) {
  HOTFIX_VOID(SkillMachineUI, Refresh, _isResetLayout);
  const pb::MsgPetInfo* pet = CurrentPet();
  if (pet == nullptr || !skillMachineDict) return;
  // Not null here: CurrentPet has already required this row.
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid()));
  ItemMgr& bag = ItemMgr::Instance();
  // Kept from the last list: an item used up stays, masked, until a layout reset.
  std::vector<std::uint32_t> kept;
  if (!_isResetLayout) {
    for (const std::uint32_t id : listed) {
      if (skillMachineDict->GetValue(id) != nullptr) kept.push_back(id);
    }
  }
  for (const ItemInfoPtr& info : bag.GetItemInfoListByType(eItemType::eIT_TM)) {
    const std::uint32_t id = info->itemid();
    const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(id);
    // The search in kept also merges duplicates, so two bag records with the same item id make one
    // entry.
    if (item == nullptr || std::find(kept.begin(), kept.end(), id) != kept.end()) continue;
    const std::uint32_t skill = TaughtSkill(*item);
    // The skill row is required as well, since a widget could not show the item without it.
    if (!PetSkillTool::CheckIsPetCanLearnSkill(static_cast<std::uint32_t>(species->ID), skill) || SkillRow(skill) == nullptr) continue;
    kept.push_back(id);
  }
  // The chosen entry is forgotten before its widget can go.
  if (curMachineWidget != nullptr) {
    const ItemConfig* chosen = curMachineWidget->GetItemCfg();
    // Compared by item id. A widget that never received its item cannot be matched, so it is
    // forgotten too.
    if (chosen == nullptr || std::find(kept.begin(), kept.end(), static_cast<std::uint32_t>(chosen->ID)) == kept.end()) {
      curMachineWidget = nullptr;
    }
  }
  // Surviving widgets are reused rather than rebuilt, which keeps the check mark and
  // curMachineWidget intact over a bag sync.
  skillMachineDict->DeleteNoInList(kept);
  listed = kept;
  // Leaving here also protects kept.front() below, which needs at least one entry.
  if (kept.empty()) {
    if (engine::GameObject* none = noSkillMachineWidget.Get()) none->SetActive(true);
    curMachineWidget = nullptr;
    if (descLabel) descLabel->SetText("");
    return;
  }
  if (engine::GameObject* none = noSkillMachineWidget.Get()) none->SetActive(false);
  for (const std::uint32_t id : kept) {
    SkillMachineWidget* widget = skillMachineDict->GetValue(id);
    if (widget == nullptr) widget = skillMachineDict->Add(id, std::make_unique<SkillMachineWidget>());
    if (widget == nullptr) continue;
    // Run for reused widgets as well; it does not touch the check mark, so the selection stays
    // visible.
    widget->Refresh(id, [this](SkillMachineWidget* chosen) { onSelectSkill(chosen); });
    widget->SetHeld(bag.IsContain(id));
  }
  // A bag sync ends here, so neither the player's choice nor the scroll position jumps.
  if (!_isResetLayout) return;
  // Goes the same way as a tap, so curMachineWidget, the check mark and the description are set
  // together.
  if (SkillMachineWidget* first = skillMachineDict->GetValue(kept.front())) first->OnClick();
  skillMachineDict->ScrollToPos({5.0f, -18.0f, 0.0f}, {-5.0f, -18.0f});
}

// Unchecks every widget except the given one, which checks itself in OnClick. A null widget
// unchecks them all and empties the description.
void SkillMachineUI::onSelectSkill(SkillMachineWidget* _widget) {
  curMachineWidget = _widget;
  for (SkillMachineWidget* widget : skillMachineDict->GetValues()) {
    if (widget != _widget) widget->SetChecked(false);
  }
  const SkillConfig* skill = _widget != nullptr ? _widget->GetSkillCfg() : nullptr;
  if (descLabel) descLabel->SetText(skill != nullptr ? skill->Describe.value_or("") : "");
}

// Runs a chain of checks and stops at the first that fails, some with a hint and some silently.
// The item is not used here; that waits for the answer of the learn-skill screen.
void SkillMachineUI::OnLearnClicked() {
  HOTFIX_VOID(SkillMachineUI, OnLearnClicked);
  // 1.
  if (curMachineWidget == nullptr || curMachineWidget->GetItemCfg() == nullptr) {
    ItemUseShow::Hint("SkillMachineUI_SelectOneItem");
    return;
  }
  const ItemConfig& item = *curMachineWidget->GetItemCfg();
  // 2.
  const std::uint32_t newSkill = TaughtSkill(item);
  const auto skill = SkillRow(newSkill);
  if (skill == nullptr) return;
  // 3.
  if (!ItemMgr::Instance().IsContain(static_cast<std::uint32_t>(item.ID))) {
    ItemUseShow::Hint("SkillMachineUI_NoItem", skill->Name.value_or(""));
    return;
  }
  // 4. Only a team pet learns.
  const PetNewUI* screen = PetNewUI::Instance();
  const pb::MsgPetInfo* pet = CurrentPet();
  if (screen == nullptr || screen->GetPetContainerType() != ePCT_TeamContainer || pet == nullptr) return;
  // 5.
  for (const auto& known : pet->skillinfo()) {
    // A skill the pet already knows is refused before the learn-skill screen opens, so the item is
    // not spent on it.
    if (known.skillid() == newSkill) {
      ItemUseShow::Hint("ItemUseFailed_HaveSkillCantLearn", PetTool::GetPetName(pet, true), skill->Name.value_or(""));
      return;
    }
  }
  // 6.
  const auto& screens = ItemUsePorts::Instance().petScreens;
  if (screens == nullptr) return;
  SetVisible(false, false);
  // The id and the team position are copied into the callback, which runs later, when the widget
  // and the pet shown may be different ones.
  const auto itemId = static_cast<std::uint32_t>(item.ID);
  const std::uint32_t teamPos = screen->GetCurrentPetIndex();
  screens->ShowLearnSkill(*pet, newSkill, [itemId, teamPos](std::uint64_t, std::uint32_t _slot, std::uint32_t, std::uint32_t _replaced) {
    // Slot 0: the new skill was given up.
    if (_slot == 0) return;
    // Reached only with a non-zero slot, so giving up the new skill sends no use and the item
    // stays in the bag.
    ItemMgr::Instance().UseItem(itemId, 1, 1, teamPos, _replaced);
  });
}

// Returns a copy, so a later Refresh does not change what the caller holds.
std::vector<std::uint32_t> SkillMachineUI::GetListed() const { return listed; }

// Null until the table is built and for an id that is not listed. The pointer is good only until a
// Refresh removes that entry.
SkillMachineWidget* SkillMachineUI::GetWidget(std::uint32_t _itemId) const {
  return skillMachineDict ? skillMachineDict->GetValue(_itemId) : nullptr;
}

bool SkillMachineUI::IsNoSkillMachineShown() const {
  const engine::GameObject* none = noSkillMachineWidget.Get();
  return none != nullptr && none->activeSelf();
}
