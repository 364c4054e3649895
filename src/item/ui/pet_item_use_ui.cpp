/*
 * Lets the player pick one of their pets as the target of an item. Show fills the slot widgets
 * from the fight camp during a battle and from the team otherwise, placing each pet by its bag
 * position. A tap passes the widget's own checks and then reaches the window, which moves the
 * selection mark; OK closes the window and hands the selected position to the callback given to
 * Show. Position 0 means an empty slot or no selection throughout.
 */
#include "item/ui/pet_item_use_ui.h"

#include <string>

#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_info.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "config/tables/pet_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "item/use/item_use_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"

// Finds the controls by path and wires the click. The handler captures this, so the widget must
// stay at the same address while the button can fire. With a null parent nothing is bound, and the
// null checks in the other methods make them skip the missing controls.
void PetItemUseWidget::Init(engine::GameObject* _parentGO, std::function<void(PetItemUseWidget*)> _onSelect) {
  parentGO = _parentGO;
  onSelect = std::move(_onSelect);
  if (_parentGO == nullptr) return;
  petSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetWidget/PetSprite");
  petNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleLabel");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel/NumberLabel");
  petStatusSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StatusSprite");
  selectedSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectedSprite");
  hpBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "HpProgressBar");
  hpLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "HpProgressBar/HpLabel");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO->GetComponent<engine::UIButton>(), [this] { OnClick(); });
}

// Last step of both Refresh overloads, and the one that makes the slot visible, so a pet rejected
// earlier never shows. 30 of 120 HP fills the bar to 0.25 and reads 30/120; a maximum of 0 gives
// an empty bar instead of a division by zero.
void PetItemUseWidget::ShowHp(std::uint32_t _hp, std::uint32_t _maxHp) {
  if (engine::UIProgressBar* bar = hpBar.Get()) {
    bar->SetValue(_maxHp == 0 ? 0.0f : static_cast<float>(_hp) / static_cast<float>(_maxHp));
    bar->gameObject()->SetActive(true);
  }
  if (hpLabel) hpLabel->SetText(StringFormat("{0}/{1}", _hp, _maxHp));
  SetVisible(true);
}

// Fills the slot from team data outside a fight. Clearing first means a null pet or an unknown
// species leaves bagIndex at 0, which OnClick ignores.
void PetItemUseWidget::Refresh(std::uint32_t _bagIndex, std::shared_ptr<const pb::MsgPetInfo> _petInfo, bool _isCarry) {
  Clear();
  if (_petInfo == nullptr || PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petInfo->petcfgid())) == nullptr) return;
  isCarry = _isCarry;
  bagIndex = _bagIndex;
  fieldPetInfo = std::move(_petInfo);
  // Bound to the member because the parameter has just been moved from and is empty.
  const pb::MsgPetInfo& pet = *fieldPetInfo;
  CommonUITool::SetPetSprite(petSprite.Get(), pet.petcfgid());
  if (petNameLabel) petNameLabel->SetText(PetTool::GetPetName(&pet, true));
  if (lvLabel) lvLabel->SetText(std::to_string(pet.level()));
  if (engine::UISprite* status = petStatusSprite.Get()) {
    status->gameObject()->SetActive(true);
    if (pet.hp() > 0) {
      CommonUITool::SetPetStatusSprite(status, static_cast<std::int32_t>(pet.status()));
    } else {
      CommonUITool::SetPetDeathDeathSprite(status);
    }
  }
  ShowHp(pet.hp(), PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet));
}

// Fills the slot from a pet in battle. The pointer is borrowed, not owned, and OnClick reads
// through it later, so the pet has to live as long as the slot shows it. isCarry is set to false
// here, so the item check runs in a fight whatever was passed to Show.
void PetItemUseWidget::Refresh(const PetInfo* _petInfo) {
  Clear();
  const PetConfig* species = _petInfo != nullptr ? _petInfo->GetPetCfg() : nullptr;
  if (species == nullptr) return;
  isCarry = false;
  bagIndex = _petInfo->GetBagIndex();
  fightPetInfo = _petInfo;
  CommonUITool::SetPetSprite(petSprite.Get(), static_cast<std::uint32_t>(species->ID));
  if (petNameLabel) petNameLabel->SetText(species->Name.value_or(""));
  if (lvLabel) lvLabel->SetText(std::to_string(_petInfo->GetLevel()));
  if (engine::UISprite* status = petStatusSprite.Get()) {
    status->gameObject()->SetActive(true);
    if (_petInfo->GetHP() > 0) {
      CommonUITool::SetPetStatusSprite(status, static_cast<std::int32_t>(_petInfo->GetPetStatus()));
    } else {
      CommonUITool::SetPetDeathDeathSprite(status);
    }
  }
  ShowHp(_petInfo->GetHP(), _petInfo->GetMaxHp());
}

// Returns the slot to empty and drops both pet pointers, so that after a refresh at most one of
// them is set and OnClick can tell a team pet from a fighting one. It does not hide the slot; Show
// does that separately.
void PetItemUseWidget::Clear() {
  bagIndex = 0;
  fieldPetInfo.reset();
  fightPetInfo = nullptr;
  isCarry = true;
  if (petSprite) petSprite->spriteName.clear();
  for (engine::UILabel* label : {petNameLabel.Get(), lvLabel.Get(), hpLabel.Get()}) {
    if (label != nullptr) label->SetText("");
  }
  if (petStatusSprite) petStatusSprite->gameObject()->SetActive(false);
  if (hpBar) hpBar->gameObject()->SetActive(false);
  SetSelected(false);
}

void PetItemUseWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

void PetItemUseWidget::SetSelected(bool _selected) {
  if (engine::GameObject* mark = selectedSprite.Get()) mark->SetActive(_selected);
}

// The mark's active state is the only record of selection, so a widget without a mark always
// reports false.
bool PetItemUseWidget::IsSelected() const {
  const engine::GameObject* mark = selectedSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

// Reports the tap only if the slot holds a pet and, unless isCarry is set, the current item can be
// used on it. A refused tap returns before onSelect, so the earlier selection stays. An item type
// without a handler is not checked and can be selected.
void PetItemUseWidget::OnClick() {
  HOTFIX_VOID(PetItemUseWidget, OnClick);
  if (bagIndex == 0) return;
  if (!isCarry) {
    const ItemUseMgr& use = ItemUseMgr::Instance();
    const ItemConfig* item = use.GetItemCfg();
    if (item == nullptr) return;
    if (IItem* handler = use.GetItem(item->ItemType)) {
      if (fieldPetInfo != nullptr && !handler->CheckCanUsePetItem(*item, *fieldPetInfo)) return;
      if (fightPetInfo != nullptr && !handler->CheckCanUsePetItem(*fightPetInfo)) return;
    }
  }
  if (onSelect) onSelect(this);
}

void PetItemUseUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    // Child names count from 1 while the array counts from 0, so bag position 3 belongs to
    // PetWidget3 at index 2, matching the pos - 1 in Show.
    itemUseWidgetList[i].Init(EngineExtends::FindChildWithPath(root, StringFormat("PetContainer/PetWidget{0}", i + 1)),
                              [this](PetItemUseWidget* widget) { onSelect(widget); });
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "OKButton", [this] { onOk(); });
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

// Dropping the callback also releases whatever it captured. The selection pointer is left alone
// here and reset by the next Show.
void PetItemUseUI::OnPreClose() {
  BaseUI::OnPreClose();
  petSelectAction = nullptr;
  for (PetItemUseWidget& widget : itemUseWidgetList) widget.SetVisible(false);
}

// Opens the window for one choice; an empty callback leaves it unopened. Resources are loaded
// first because the widgets are used right after.
void PetItemUseUI::Show(bool _isCarry, std::function<void(std::uint32_t)> _petSelectAction) {
  HOTFIX_VOID(PetItemUseUI, Show, _isCarry, _petSelectAction);
  CheckLoadResource();
  if (!_petSelectAction) return;
  petSelectAction = std::move(_petSelectAction);
  curSelectedPetItem = nullptr;
  // Empties and hides every slot, so one that gets no pet below shows nothing from the last
  // opening. With pets at positions 1 and 3, the second slot stays hidden and the others keep
  // their places.
  for (PetItemUseWidget& widget : itemUseWidgetList) {
    widget.Clear();
    widget.SetVisible(false);
  }
  const FightMgr* fight = FightMgr::HasInstance() ? &FightMgr::Instance() : nullptr;
  if (fight != nullptr && fight->IsInFight()) {
    const FightRoom* room = fight->GetFightRoom();
    const FightCamp* camp = room != nullptr ? room->GetPlayerCamp() : nullptr;
    if (camp == nullptr) return;
    for (const PetInfo* pet : camp->GetPetInfoListByPlayerId(PlayerMgr::Instance().GetDBID())) {
      const std::uint32_t pos = pet != nullptr ? pet->GetBagIndex() : 0;
      // A null pet was given position 0 above, so this range check skips it along with positions
      // that have no slot.
      if (pos >= 1 && pos <= kSlotCount) itemUseWidgetList[pos - 1].Refresh(pet);
    }
  } else {
    for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
      // Eggs cannot be item targets and are left out. The range check also keeps pos - 1 from
      // wrapping below zero.
      if (pet == nullptr || pet->isegg() || pos < 1 || pos > kSlotCount) continue;
      itemUseWidgetList[pos - 1].Refresh(pos, pet, _isCarry);
    }
  }
  SetVisible(true, false);
}

// The old mark is cleared before the new one is set, so tapping the selected slot again leaves it
// selected.
void PetItemUseUI::onSelect(PetItemUseWidget* _widget) {
  if (curSelectedPetItem != nullptr) curSelectedPetItem->SetSelected(false);
  curSelectedPetItem = _widget;
  _widget->SetSelected(true);
}

void PetItemUseUI::onOk() {
  // Taken before the close drops it.
  auto action = petSelectAction;
  const std::uint32_t pos = curSelectedPetItem != nullptr ? curSelectedPetItem->GetBagIndex() : 0;
  SetVisible(false, false);
  // Runs after the close, so a callback that calls Show again does not have its new action cleared
  // by this close. With nothing selected, OK only closes the window.
  if (action && pos != 0) action(pos);
}
