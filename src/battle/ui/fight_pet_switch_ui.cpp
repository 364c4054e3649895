/*
 * Holds two dialogs for choosing a pet in battle and the slot widget used by the second. The
 * switch dialog shows one pet handed to it, sizes itself to that pet's skill count and sends a
 * change command. The death dialog opens on an event from the fight manager, fills its slots from
 * the player's pets, preselects one and sends the chosen replacement. Both refuse a dead pet with
 * a message and stay open; after sending they close without waiting for the answer. Pets are held
 * as plain pointers that belong to the battle.
 */
#include "battle/ui/fight_pet_switch_ui.h"

#include <fmt/format.h>

#include "battle/command/fight_send_command_tool.h"
#include "battle/manager/fight_mgr.h"
#include "battle/object/fight_object_room_module.h"
#include "battle/object/pet_info.h"
#include "battle/room/fight_auto_room_module.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_pet_attr_container.h"
#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/hints_ui.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"

namespace {

// Asks HasInstance first, so a call made while there is no fight manager gets null.
FightRoom* CurrentRoom() { return FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr; }

std::string SpeciesName(const PetInfo* pet) {
  const PetConfig* row = pet != nullptr ? pet->GetPetCfg() : nullptr;
  // Falls back to the table when the pet carries no row of its own. A missing row or name ends as
  // an empty string.
  if (row == nullptr && pet != nullptr) row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->GetFightPet().petcfgid()));
  return row != nullptr ? row->Name.value_or("") : std::string();
}

void SetLocalY(engine::GameObject* go, float y) {
  if (go == nullptr) return;
  engine::Vector3 p = go->transform()->localPosition();
  p.y = y;
  go->transform()->SetLocalPosition(p);
}

}  // namespace

// Defaulted here, where FightPetAttrContainer is a complete type, as its owning pointer needs for
// destruction.
FightPetSwitchUI::FightPetSwitchUI() = default;
FightPetSwitchUI::~FightPetSwitchUI() = default;

void FightPetSwitchUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  fightPetAttrContainer = std::make_unique<FightPetAttrContainer>(EngineExtends::FindChildWithPath(root, "Container/FightPetAttrContainer"));
  bgSprite = GetChildControl<engine::UISprite>("Container/BgContainer/BgSprite");
  switchButton = GetChildControl<engine::UIButton>("Container/SwitchButton");
  cancelButton = GetChildControl<engine::UIButton>("Container/CancelButton");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (switchButton) {
    tools.SetButtonEvent_MsgCallbackResumeNormal(switchButton.Get(), [this] { OnSwitchClicked(); }, MSG_FIGHT_COMMAND_RESULT_SYNC,
                                                 nullptr);
  }
  const auto hide = [this] { SetVisible(false, false); };
  if (cancelButton) tools.SetButtonEvent(cancelButton.Get(), hide);
  if (auto* blur = GetChildControl<engine::UIButton>("Container/BgContainer/BlurButton")) tools.SetButtonEvent(blur, hide);
}

// Only the y of the given position is used; the dialog keeps its own x and z.
void FightPetSwitchUI::Show(engine::Vector3 _pos, PetInfo* _petInfo) {
  CheckLoadResource();
  if (_petInfo == nullptr || !parentGO) return;
  // Kept for the switch button, so the pet must stay alive until the dialog is used or shown with
  // another one.
  petInfo = _petInfo;
  // Must run before the layout below, which reads the skill count this call sets.
  fightPetAttrContainer->Refresh(_petInfo);
  // Each skill adds 75 to the layout. With two skills s is 150: the root sits 150 below the given
  // y, the background is 635 high and the buttons stand at -330.
  const float s = 75.0f * static_cast<float>(fightPetAttrContainer->GetSkillCount());
  SetLocalY(parentGO.Get(), _pos.y + s - 300.0f);
  if (bgSprite) bgSprite->SetDimensions(bgSprite->width(), static_cast<std::int32_t>(s + 485.0f));
  SetLocalY(switchButton ? switchButton->gameObject() : nullptr, -180.0f - s);
  SetLocalY(cancelButton ? cancelButton->gameObject() : nullptr, -180.0f - s);
  SetVisible(true, false);
}

void FightPetSwitchUI::OnSwitchClicked() {
  if (petInfo == nullptr) return;
  // A dead pet gets a line in the battle log, and the dialog stays open.
  if (petInfo->IsDeath()) {
    if (FightInfoUI* log = FightInfoUI::Instance()) log->AddTextByMsgCfg("FightInfoUI_PetDeathCantSwitch", SpeciesName(petInfo));
    return;
  }
  FightSendCommandTool::ChangePetCommand(1, petInfo->GetBagIndex());
  SetVisible(false, false);
}

FightPetDeathPetWidget::FightPetDeathPetWidget(engine::GameObject* _parentGO, std::function<void(FightPetDeathPetWidget*)> _onClick)
    : parentGO(_parentGO),
      uiButton(_parentGO != nullptr ? _parentGO->GetComponent<engine::UIButton>() : nullptr),
      petSprite(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetWidget/PetSprite")),
      petNameLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TitleLabel")),
      lvLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel/NumberLabel")),
      petStatusSprite(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StatusSprite")),
      hpBar(EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "HpProgressBar")),
      hpLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "HpProgressBar/HpLabel")),
      selectedSprite(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SelectedSprite")) {
  if (uiButton) {
    // The handler stays attached for the widget's whole life, so it checks at click time that the
    // slot is filled. A bag index of 0 marks an empty slot, since positions count from 1.
    UILogicToolMgr::Instance().SetButtonEvent(uiButton.Get(), [this, click = std::move(_onClick)] {
      if (bagIndex != 0 && fightPetInfo != nullptr && click) click(this);
    });
  }
}

// Clearing first means a null pet leaves a blank slot that ignores clicks. Its visibility is not
// changed in that case.
void FightPetDeathPetWidget::Refresh(PetInfo* _petInfo) {
  Clear();
  if (_petInfo == nullptr) return;
  bagIndex = _petInfo->GetBagIndex();
  fightPetInfo = _petInfo;
  const std::uint32_t species = _petInfo->GetFightPet().petcfgid();
  CommonUITool::SetPetSprite(petSprite.Get(), species);
  const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(species));
  if (petNameLabel) petNameLabel->SetText(row != nullptr ? row->Name.value_or("") : std::string());
  if (lvLabel) lvLabel->SetText(std::to_string(_petInfo->GetLevel()));
  const bool dead = _petInfo->IsDeath();
  // Death takes the place of the ailment icon, as both share one sprite.
  if (dead) {
    CommonUITool::SetPetDeathDeathSprite(petStatusSprite.Get());
  } else {
    CommonUITool::SetPetStatusSprite(petStatusSprite.Get(), static_cast<std::int32_t>(_petInfo->GetPetStatus()));
  }
  if (hpBar) hpBar->gameObject()->SetActive(false);
  if (uiButton) {
    // A dead pet's button is both drawn as disabled and switched off, so it cannot be picked by a
    // tap.
    uiButton->SetState(dead ? engine::UIButton::State::Disabled : engine::UIButton::State::Normal);
    uiButton->SetIsEnabled(!dead);
  }
  // Each refresh drops the selection mark, so a caller has to select after refreshing, as the
  // death dialog's Show does.
  if (selectedSprite) selectedSprite->gameObject()->SetActive(false);
  SetVisible(true);
}

// Resets the content and the two fields the click handler checks, but leaves the slot's visibility
// and button state as they were.
void FightPetDeathPetWidget::Clear() {
  bagIndex = 0;
  fightPetInfo = nullptr;
  if (petSprite) {
    petSprite->SetAtlas(nullptr);
    petSprite->spriteName.clear();
  }
  if (lvLabel) lvLabel->SetText("");
  if (petNameLabel) petNameLabel->SetText("");
  if (petStatusSprite) petStatusSprite->gameObject()->SetActive(false);
  if (hpBar) hpBar->gameObject()->SetActive(false);
  if (hpLabel) hpLabel->SetText("");
  if (selectedSprite) selectedSprite->gameObject()->SetActive(false);
}

void FightPetDeathPetWidget::SetSelected(bool _selected) {
  if (selectedSprite) selectedSprite->gameObject()->SetActive(_selected);
}

bool FightPetDeathPetWidget::IsSelected() const { return selectedSprite && selectedSprite->gameObject()->activeSelf(); }

void FightPetDeathPetWidget::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

FightPetDeathSelectUI::FightPetDeathSelectUI() = default;
FightPetDeathSelectUI::~FightPetDeathSelectUI() = default;

void FightPetDeathSelectUI::Init() {
  BaseUI::Init();
  // Guards against a repeated Init, which would otherwise register both handlers twice.
  if (subscribed) return;
  subscribed = true;
  FightMgr& fights = FightMgr::Instance();
  fights.OnSelectDeathPetAction.Add(this, &FightPetDeathSelectUI::OnSelectDeathPetAction);
  fights.OnSwitchRoomStateAction.Add(this, &FightPetDeathSelectUI::OnSwitchRoomStateAction);
}

void FightPetDeathSelectUI::Release() {
  // The manager may already be gone when the dialog is released, so it is asked for only if it
  // exists. The flag is cleared either way, letting a later Init subscribe again.
  if (subscribed && FightMgr::HasInstance()) {
    FightMgr& fights = FightMgr::Instance();
    fights.OnSelectDeathPetAction.Remove(this, &FightPetDeathSelectUI::OnSelectDeathPetAction);
    fights.OnSwitchRoomStateAction.Remove(this, &FightPetDeathSelectUI::OnSwitchRoomStateAction);
  }
  subscribed = false;
  BaseUI::Release();
}

void FightPetDeathSelectUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  scrollViewPanel = GetChildControl<engine::UIPanel>("PetContainer/PetScrollView");
  uiTable = GetChildControl<engine::UITable>("PetContainer/PetScrollView/Table");
  fightPetAttrContainer = std::make_unique<FightPetAttrContainer>(EngineExtends::FindChildWithPath(root, "FightPetAttrContainer"));
  itemUseWidgetList.clear();
  for (std::size_t i = 1; i <= kSlots; ++i) {
    // Slot names count from 1 and the list from 0, so PetWidget1 is entry 0. Holding the widgets
    // by pointer keeps their addresses fixed as the list grows, which the this captured in each
    // click handler relies on.
    itemUseWidgetList.push_back(std::make_unique<FightPetDeathPetWidget>(
        EngineExtends::FindChildWithPath(root, fmt::format("PetContainer/PetScrollView/Table/PetWidget{}", i)),
        [this](FightPetDeathPetWidget* w) { onSelectPetIndex(w); }));
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (auto* send = GetChildControl<engine::UIButton>("SwitchButton")) tools.SetButtonEvent(send, [this] { onClickSwitchButton(); });
  // The empty handler makes a tap on the backdrop do nothing, so unlike the switch dialog this one
  // is not dismissed that way.
  if (auto* blur = GetChildControl<engine::UIButton>("BlurButton")) tools.SetButtonEvent(blur, [] {});
}

void FightPetDeathSelectUI::OnPreClose() {
  BaseUI::OnPreClose();
  for (auto& w : itemUseWidgetList) w->SetVisible(false);
}

void FightPetDeathSelectUI::OnSelectDeathPetAction() {
  FightRoom* room = CurrentRoom();
  // A repeated event while the dialog is open is ignored, which keeps the player's current
  // selection.
  if (IsVisible() || room == nullptr) return;
  // In automatic battle the player is not asked.
  if (const auto* autoModule = room->GetRoomModule<FightAutoRoomModule>(); autoModule != nullptr && autoModule->IsAuto()) return;
  Show();
}

// Any change of room state closes the dialog, whatever the new state is.
void FightPetDeathSelectUI::OnSwitchRoomStateAction(eFightRoomState) {
  if (IsVisible()) SetVisible(false, false);
}

void FightPetDeathSelectUI::Show() {
  CheckLoadResource();
  // All slots are hidden first and Refresh shows the filled ones again, so positions without a pet
  // leave no widget on screen.
  for (auto& w : itemUseWidgetList) w->SetVisible(false);
  FightRoom* room = CurrentRoom();
  const FightCamp* camp = room != nullptr ? room->GetPlayerCamp() : nullptr;
  if (camp == nullptr || itemUseWidgetList.empty()) return;
  for (PetInfo* pet : room->GetPlayerPetList()) {
    const std::uint32_t pos = pet->GetBagIndex();
    // A team position outside the six slots gets none.
    if (pos < 1 || pos > kSlots) continue;
    // The bag index decides the slot, not the order of the list: a pet at position 3 goes to entry
    // 2, which is PetWidget3.
    itemUseWidgetList[pos - 1]->Refresh(pet);
  }
  if (curSelectPetWidget != nullptr) curSelectPetWidget->SetSelected(false);
  // The first slot is the fallback when no living pet is found, so there is always a widget to
  // mark.
  curSelectPetWidget = itemUseWidgetList.front().get();
  // Takes the first living pet in slot order. If the pets in slots 1 and 2 are dead and the third
  // is alive, PetWidget3 is selected.
  for (auto& w : itemUseWidgetList) {
    if (w->GetPetInfo() != nullptr && !w->GetPetInfo()->IsDeath()) {
      curSelectPetWidget = w.get();
      break;
    }
  }
  curSelectPetWidget->SetSelected(true);
  // The fallback slot may be empty, and then the sheet is not refreshed.
  if (curSelectPetWidget->GetPetInfo() != nullptr) fightPetAttrContainer->Refresh(curSelectPetWidget->GetPetInfo());
  if (scrollViewPanel) {
    // Panel position and clip offset are set back together, so the list opens at the same place
    // however far it was scrolled before.
    scrollViewPanel->gameObject()->transform()->SetLocalPosition(engine::Vector3(-341.0f, 267.0f, 0.0f));
    scrollViewPanel->clipOffset = engine::Vector2(0.0f, -328.0f);
  }
  // Laid out only after the slots have been shown or hidden.
  if (uiTable) uiTable->Reposition();
  SetVisible(true, false);
}

void FightPetDeathSelectUI::onSelectPetIndex(FightPetDeathPetWidget* _widget) {
  if (_widget == nullptr) return;
  // The old mark is removed before the new one is set, so tapping the slot that is already
  // selected leaves it selected.
  if (curSelectPetWidget != nullptr) curSelectPetWidget->SetSelected(false);
  curSelectPetWidget = _widget;
  _widget->SetSelected(true);
  fightPetAttrContainer->Refresh(_widget->GetPetInfo());
}

void FightPetDeathSelectUI::onClickSwitchButton() {
  FightRoom* room = CurrentRoom();
  if (room == nullptr || curSelectPetWidget == nullptr || curSelectPetWidget->GetPetInfo() == nullptr) return;
  const PetInfo* pet = curSelectPetWidget->GetPetInfo();
  const auto* objects = room->GetRoomModule<FightObjectRoomModule>();
  HintsUI* hints = HintsUI::Instance();
  // A pet that already has an object in the battle cannot be sent in. This is tested before death,
  // so a pet to which both apply gets this hint.
  if (objects != nullptr && objects->IsContainPetObject(pet->GetPetID())) {
    if (hints != nullptr) hints->ShowByMsgId("FightPetDeathSelectUI_0");
    return;
  }
  // Needed although dead slots cannot be tapped, because the fallback in Show can select a dead
  // pet.
  if (pet->IsDeath()) {
    if (hints != nullptr) hints->ShowByMsgId("FightPetDeathSelectUI_1");
    return;
  }
  // The choice is sent by bag index, not by pet id.
  FightSendCommandTool::PetDeathChoose(1, pet->GetBagIndex());
  SetVisible(false, false);
}
