/*
 * Fills the two pet lists of the hunting zone screen from the day info message. Each constructor
 * binds the numbered slots of its template and hands them one shared area panel. Each Refresh
 * keeps a copy of the message and writes its entries into the slots by position, while
 * ShowPetAreaInfo opens the shared panel at a given place.
 */
#include <string>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_controls.h"
#include "modes/hunting/ui/hunting_zone_ui.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

HuntingZoneHightRatePetWidget::HuntingZoneHightRatePetWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  encounterPetInfoWidget =
      std::make_unique<HuntingZoneEncounterPetInfoWidget>(EngineExtends::FindChildWithPath(_parentGO, "EncounterPetInfoContainer"));
  petAreaInfoWidget = std::make_unique<HuntingZonePetAreaInfoWidget>(EngineExtends::FindChildWithPath(_parentGO, "PetAreaDetailContainer"));
  // Template children count from 1 and the lists from 0, so "PetWidget1" shows entry 0 of the
  // message.
  for (std::size_t i = 1; i <= kSlots; ++i) {
    const std::string slot = "PetWidget" + std::to_string(i);
    highRatePetList.emplace_back(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, slot + "/PetSprite"));
    // The slot gets a raw pointer to the area panel, so the panel must exist before this loop and
    // is owned here, not by the slots.
    goodPetWidgetList.push_back(
        std::make_unique<HuntingZonePetWidget>(EngineExtends::FindChildWithPath(_parentGO, slot), true, petAreaInfoWidget.get()));
  }
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "InfoButton", [this] { encounterPetInfoWidget->SetVisible(true); });
}

void HuntingZoneHightRatePetWidget::Refresh(const pb::MsgHuntingFieldDayInfoRes* _msgRes) {
  // With a null parent the constructor returned before filling the slot lists, and indexing them
  // below would run past their end.
  if (_msgRes == nullptr || parentGO.Get() == nullptr) return;
  msgRes = *_msgRes;
  const auto& pets = msgRes->showgoodpet();
  // Bounded by the message and by the slots: entries past kSlots are ignored.
  for (int i = 0; i < pets.size() && static_cast<std::size_t>(i) < kSlots; ++i) {
    CommonUITool::SetPetSprite(highRatePetList[i].Get(), pets[i].petcfgid());
    goodPetWidgetList[i]->Refresh(pets[i].huntingareaid(), pets[i].petcfgid());
  }
}

void HuntingZoneHightRatePetWidget::ShowPetAreaInfo(std::uint32_t huntingAreaId, const engine::Vector3& localPos) {
  // The panel is null when the list was built without a parent.
  if (petAreaInfoWidget) petAreaInfoWidget->ShowUI(huntingAreaId, localPos);
}

HuntingZoneLowRatePetWidget::HuntingZoneLowRatePetWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  petAreaInfoWidget = std::make_unique<HuntingZonePetAreaInfoWidget>(EngineExtends::FindChildWithPath(_parentGO, "PetAreaDetailContainer"));
  for (std::size_t i = 1; i <= kSlots; ++i)
    normalPetWidgetList.push_back(std::make_unique<HuntingZonePetWidget>(
        EngineExtends::FindChildWithPath(_parentGO, "PetWidget" + std::to_string(i)), false, petAreaInfoWidget.get()));
}

void HuntingZoneLowRatePetWidget::Refresh(const pb::MsgHuntingFieldDayInfoRes* _msgRes) {
  // This constructor has no early return, so the list holds kSlots widgets by now and only the
  // message needs a check.
  if (_msgRes == nullptr) return;
  msgRes = *_msgRes;
  const auto& pets = msgRes->shownormalpet();
  for (int i = 0; i < pets.size() && static_cast<std::size_t>(i) < kSlots; ++i)
    normalPetWidgetList[i]->Refresh(pets[i].huntingareaid(), pets[i].petcfgid());
}

// A stale area panel must not greet the next opening.
void HuntingZoneLowRatePetWidget::OnPreOpen() { petAreaInfoWidget->SetVisible(false); }
void HuntingZoneLowRatePetWidget::OnPreClose() { petAreaInfoWidget->SetVisible(false); }

void HuntingZoneLowRatePetWidget::ShowPetAreaInfo(std::uint32_t huntingAreaId, const engine::Vector3& localPos) {
  petAreaInfoWidget->ShowUI(huntingAreaId, localPos);
}
