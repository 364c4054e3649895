/*
 * Fills the battle's pet choice list and turns a tap or hold on one of its buttons into a switch
 * offer, a refusal line or a tip. FightSelectPetContainer builds its buttons once and rebuilds
 * their contents each time it is shown, taking the pets from the current room. Each
 * FightPetBtnInfoContainer keeps a plain pointer to the PetInfo it shows, and that pointer is the
 * state its click and long-press handlers test, null meaning an empty slot. The room and the pet
 * on the field are looked up afresh at each click, not stored.
 */
#include "battle/ui/fight_select_pet_container.h"

#include <fmt/format.h>

#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_info.h"
#include "battle/object/pet_object.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_command_ports.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_pet_switch_ui.h"
#include "battle/ui/fight_top_left_container.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_long_press.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"

namespace {

FightRoom* CurrentRoom() { return FightMgr::HasInstance() ? FightMgr::Instance().GetFightRoom() : nullptr; }

// A non-null room already implies that FightMgr exists, so its instance is used here without a
// second check.
PetObject* CurrentPet(FightRoom* room) {
  const FightCamp* camp = room != nullptr ? room->GetPlayerCamp() : nullptr;
  return camp != nullptr ? camp->GetPetObjectByFightPos(FightMgr::Instance().GetSelectOurFightIndex()) : nullptr;
}

}  // namespace

FightPetBtnInfoContainer::FightPetBtnInfoContainer(engine::GameObject* _parentGO)
    : parentGO(_parentGO),
      button(_parentGO != nullptr ? _parentGO->GetComponent<engine::UIButton>() : nullptr),
      petSprite(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetSprite")),
      bgSprite(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgSprite")),
      emptyLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "EmptyLabel")),
      petIconWidget(std::make_unique<PetIconWidget>(_parentGO, false)) {
  // The handlers capture this, so the object must stay at one address for as long as the button
  // can fire.
  if (button) UILogicToolMgr::Instance().SetButtonEvent(button.Get(), [this] { OnPetButtonClicked(); });
  if (_parentGO != nullptr) {
    engine::UILongPress::Get(_parentGO)->onLongPress.Add([this](bool held, bool) { OnLongPress(held); });
  }
}

// Defined here because PetIconWidget is only forward declared in the header, and unique_ptr needs
// the full type to delete it.
FightPetBtnInfoContainer::~FightPetBtnInfoContainer() = default;

void FightPetBtnInfoContainer::RefreshPetInfo(PetInfo* _petInfo) {
  petInfo = _petInfo;
  if (_petInfo == nullptr) return Clear();
  const bool dead = _petInfo->IsDeath();
  // A fainted pet can't be tapped, but petInfo stays set, so the checks in OnLongPress still let
  // its tip through.
  if (button) button->SetIsEnabled(!dead);
  petIconWidget->Refresh(static_cast<std::int32_t>(_petInfo->GetFightPet().petcfgid()), _petInfo->GetStar(),
                         _petInfo->GetLevel(), _petInfo->GetSex(), _petInfo->IsShiny(), _petInfo->GetDegreeQuaility());
  if (petSprite) {
    // Written on both branches, since a button that last showed a fainted pet would otherwise keep
    // the dark tint for a healthy one.
    petSprite->color = dead ? engine::Color(kDeathTint[0] / 255.0f, kDeathTint[1] / 255.0f, kDeathTint[2] / 255.0f, 1.0f)
                            : engine::Color::white();
  }
  if (emptyLabel) emptyLabel->gameObject()->SetActive(false);
}

void FightPetBtnInfoContainer::Clear() {
  if (button) button->SetIsEnabled(false);
  petIconWidget->Clear();
  if (petSprite) petSprite->spriteName.clear();
  if (emptyLabel) emptyLabel->gameObject()->SetActive(true);
  petInfo = nullptr;
}

// The escape rule is tested on the pet now on the field, because that is the one that has to
// leave. The pop-up gets the pet of this button, while the refusal line names the one on the
// field.
void FightPetBtnInfoContainer::OnPetButtonClicked() {
  FightRoom* room = CurrentRoom();
  const PetObject* current = CurrentPet(room);
  if (petInfo == nullptr || room == nullptr || current == nullptr) return;
  if (FightCanPetEscape(current)) {
    if (FightPetSwitchUI* ui = FightPetSwitchUI::Instance()) ui->Show(parentGO->transform()->localPosition(), petInfo);
    return;
  }
  if (FightInfoUI* log = FightInfoUI::Instance()) log->AddTextByMsgCfg("FightInfoUI_ChangePet_Fail_5", current->GetName(false));
}

void FightPetBtnInfoContainer::OnLongPress(bool _isPressed) {
  const FightCommandPorts& ports = FightCommandPorts::Instance();
  // Release is handled before the checks below, so a tip still closes if the slot was emptied
  // during the hold.
  if (!_isPressed) {
    if (ports.hidePetPress) ports.hidePetPress();
    return;
  }
  if (petInfo == nullptr || !ports.showPetPress || !parentGO) return;
  ports.showPetPress(parentGO->transform()->localPosition(), petInfo);
}

FightSelectPetContainer::FightSelectPetContainer(engine::GameObject* _parentGO, std::function<void()> _onBack)
    : parentGO(_parentGO),
      scrollView(EngineExtends::GetChildControl<engine::UIScrollView>(_parentGO, "PetScrollView")),
      uiGrid(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "PetScrollView/Grid")) {
  for (int i = 1; i <= 6; ++i) {
    // Held by pointer so that growing the vector moves only the pointers. The button callbacks
    // captured each object's address and would dangle if the objects themselves moved.
    petUIContianerList.push_back(std::make_unique<FightPetBtnInfoContainer>(
        EngineExtends::FindChildWithPath(_parentGO, fmt::format("PetScrollView/Grid/PetButton{}", i))));
  }
  if (auto* back = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "BackButton")) {
    UILogicToolMgr::Instance().SetButtonEvent(back, std::move(_onBack));
  }
}

FightSelectPetContainer::~FightSelectPetContainer() = default;

void FightSelectPetContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
  // Contents are rebuilt only on showing, so a hidden panel keeps what it last held until then or
  // until RefreshAll is called directly.
  if (_visible) RefreshAll();
}

bool FightSelectPetContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void FightSelectPetContainer::ClearAll() {
  for (auto& b : petUIContianerList) b->Clear();
}

// Clears first, so slots beyond the new list end up empty, and so does the whole panel when there
// is no room or camp. The remaining pets fill the buttons without gaps: with A, B and C in the
// team and B on the field, A takes the first button and C the second.
void FightSelectPetContainer::RefreshAll() {
  ClearAll();
  FightRoom* room = CurrentRoom();
  const FightCamp* camp = room != nullptr ? room->GetPlayerCamp() : nullptr;
  if (camp == nullptr) return;
  std::size_t next = 0;
  for (PetInfo* pet : room->GetPlayerPetList()) {
    if (camp->GetPetObjectByPetId(pet->GetPetID()) != nullptr) continue;
    // Pets beyond the number of buttons are left out.
    if (next >= petUIContianerList.size()) break;
    petUIContianerList[next++]->RefreshPetInfo(pet);
  }
  if (scrollView) {
    // Position and clip offset are set together, so the list returns to the same starting view
    // wherever the player had scrolled it.
    scrollView->gameObject()->transform()->SetLocalPosition(engine::Vector3(-201.0f, 0.0f, 0.0f));
    if (engine::UIPanel* panel = scrollView->panel()) panel->clipOffset = engine::Vector2(-3.0f, 0.0f);
  }
}
