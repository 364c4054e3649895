/*
 * Draws a row of six team slots and passes taps on them to the host screen. The container finds
 * the slot objects and gives each a wrapper, which adds the red point to an inner widget that does
 * the drawing. A refresh first clears every slot, then fills the ones that have a pet, and the
 * lookups read what the slots hold afterwards. Slot positions count from 1 and array indexes from
 * 0, so the two differ by one throughout. Position 0 marks a slot that was cleared and not filled
 * again.
 */
#include "pet/ui/widgets/team_pet_container.h"

#include <string>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/tools/pet_logic_tool.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "pet/ui/widgets/team_pet_drag_drop_item.h"
#include "pet/view/shiny_texture_tool.h"
#include "proto/pet.pb.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

TeamPetWidget::TeamPetWidget(engine::GameObject* _parentGO, bool _isProxyPlayer, TeamPetContainer* _row)
    : parentGO(_parentGO), isProxyPlayer(_isProxyPlayer), isCanDrag(!_isProxyPlayer), row(_row) {
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgSprite");
  selectedSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SelectedSprite");
  starSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StarSprite");
  petSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetSprite");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel");
  rankSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RankSprite");
  lockSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "LockSprite");
  eggTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "EggTimeLabel");
  shinyTexture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "ShinyTexture");
  // The handler uses row without a check, so it is attached only when both the slot object and the
  // row exist. The slot object is null when the layout has no such button.
  if (_parentGO != nullptr && _row != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { row->OnClickSlot(this); });
  }
}

void TeamPetWidget::Refresh(std::uint32_t _teamPosIndex, PetInfoPtr _petInfo) {
  // Clearing comes first because it also resets the position and the pet. The early returns below
  // then leave a blank slot instead of the previous pet.
  Clear();
  // The position is stored before the pet and species checks, so a null pet or an unknown species
  // leaves an empty slot with a real position. Code that needs a pet must therefore test the pet,
  // not the position.
  teamPosIndex = _teamPosIndex;
  const pb::MsgPetInfo* pet = _petInfo.get();
  if (pet == nullptr) return;
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid()));
  if (species == nullptr) {
    PetIconWidget::LogMissingSpecies(static_cast<std::int32_t>(pet->petcfgid()));
    return;
  }
  PetDegreeTool::SetDressQualitySprite(bgSprite.Get(),
                                       PetDegreeTool::GetPetDegreeQuality(species->ID, pet->degree()), true);
  // Only a pet with a known species is kept. The raw pointer stays valid after the move, because
  // petInfo now owns the same record.
  petInfo = std::move(_petInfo);
  EngineExtends::SetActive(lockSprite.Get(), pet->islock());
  // An egg shows only its picture and time. Star, level, rank and dragging stay off from the Clear
  // above.
  if (pet->isegg()) {
    CommonUITool::SetPetEggSprite(petSprite.Get());
    EngineExtends::SetActive(petSprite.Get(), true);
    EngineExtends::SetActive(eggTimeLabel.Get(), true);
    // Must follow the petInfo assignment, because the time is read from that member and not from
    // the local pointer.
    RefreshEggTime();
  } else {
    PetTool::SetPetStarSprite(starSprite.Get(), pet->star());
    EngineExtends::SetActive(starSprite.Get(), true);
    if (engine::UILabel* lv = lvLabel.Get()) {
      lv->SetText("Lv" + std::to_string(pet->level()));
      EngineExtends::SetActive(lv, true);
    }
    if (engine::UISprite* rank = rankSprite.Get()) {
      PetTool::SetPetRankSprite(rank, species->Rank, false);
      EngineExtends::SetActive(rank, true);
    }
    CommonUITool::SetPetSprite(petSprite.Get(), pet->petcfgid());
    EngineExtends::SetActive(petSprite.Get(), true);
    if (isCanDrag) EnableDrag(true);
    EngineExtends::SetActive(eggTimeLabel.Get(), false);
  }
  SetShiny(pet->isshiny());
}

void TeamPetWidget::Clear() {
  HOTFIX_VOID(TeamPetWidget, Clear);
  petInfo = nullptr;
  EngineExtends::SetActive(lockSprite.Get(), false);
  PetDegreeTool::SetDressQualitySprite(bgSprite.Get(), 0, true);
  EngineExtends::SetActive(selectedSprite.Get(), false);
  if (engine::UISprite* star = starSprite.Get()) {
    star->spriteName.clear();
    EngineExtends::SetActive(star, false);
  }
  if (engine::UILabel* lv = lvLabel.Get()) {
    lv->SetText("");
    EngineExtends::SetActive(lv, false);
  }
  EngineExtends::SetActive(rankSprite.Get(), false);
  SetShiny(false);
  if (engine::UISprite* pic = petSprite.Get()) {
    pic->SetAtlas(nullptr);
    pic->spriteName.clear();
    EngineExtends::SetActive(pic, false);
  }
  EngineExtends::SetActive(eggTimeLabel.Get(), false);
  teamPosIndex = 0;
  // This also creates the drag component on an empty slot or in another player's row, but switched
  // off. Having the component therefore does not mean that a slot can be dragged.
  EnableDrag(false);
}

void TeamPetWidget::RefreshEggTime() {
  engine::UILabel* label = eggTimeLabel.Get();
  // The one-second tick calls this on every slot, so slots without an egg have to fall out here.
  if (label == nullptr || petInfo == nullptr || !petInfo->isegg()) return;
  label->SetText(PetTool::GetHatchTimeString(petInfo.get()));
}

void TeamPetWidget::SetSelected(bool _selected) { EngineExtends::SetActive(selectedSprite.Get(), _selected); }

// The mark's active flag is the only record of the selection. A slot without that sprite can never
// count as selected.
bool TeamPetWidget::IsSelected() const {
  const engine::UISprite* s = selectedSprite.Get();
  return s != nullptr && s->gameObject()->activeSelf();
}

void TeamPetWidget::EnableDrag(bool _enabled) {
  engine::GameObject* go = parentGO.Get();
  if (go == nullptr) return;
  auto* drag = go->GetComponent<TeamPetDragDropItem>();
  if (drag == nullptr) drag = go->AddComponent<TeamPetDragDropItem>();
  // The row is set on each call, so a component that came with the layout gets linked as well as
  // one added here.
  drag->SetRow(row);
  drag->SetEnabled(_enabled);
}

void TeamPetWidget::SetShiny(bool _isShiny) {
  ShinyTextureTool::FollowShiny(shinyTexture, parentGO.Get(), petSprite.Get(), _isShiny);
}

TeamPetWidgetWrapper::TeamPetWidgetWrapper(engine::GameObject* _parentGO, bool _isProxyPlayer, TeamPetContainer* _row)
    : parentGO(_parentGO), isProxyPlayer(_isProxyPlayer) {
  if (!_isProxyPlayer) redPointSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RedSprite");
  petWidget = std::make_unique<TeamPetWidget>(_parentGO, _isProxyPlayer, _row);
}

void TeamPetWidgetWrapper::Refresh(std::uint32_t _teamPosIndex, PetInfoPtr _petInfo) {
  if (!isProxyPlayer) {
    const pb::MsgPetInfo* pet = _petInfo.get();
    // The red point is worked out before the record is moved into the widget below. The null and
    // egg tests come first, so the logic tool is asked only about hatched pets.
    SetRedSprite(pet != nullptr && !pet->isegg() && PetLogicTool::IsPetHaveRedPoint(pet));
  }
  petWidget->Refresh(_teamPosIndex, std::move(_petInfo));
}

void TeamPetWidgetWrapper::Clear() {
  if (!isProxyPlayer) SetRedSprite(false);
  petWidget->Clear();
}

void TeamPetWidgetWrapper::SetRedSprite(bool _visible) { EngineExtends::SetActive(redPointSprite.Get(), _visible); }

TeamPetContainer::TeamPetContainer(engine::GameObject* _parentGO, bool _isProxyPlayer,
                                   std::function<void(std::uint32_t)> _onSelect)
    : parentGO(_parentGO), isProxyPlayer(_isProxyPlayer), onSelect(std::move(_onSelect)) {
  for (std::uint32_t i = 1; i <= kSlotCount; ++i) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, "ScrollView/Grid/PetButton" + std::to_string(i));
    if (go == nullptr) ELOG_WARN("TeamPetContainer: no slot PetButton{}", i);
    // A wrapper is made even when the slot object was not found. No array entry is ever null,
    // which is why the loops in this class use them unchecked.
    petWidgetDict[i - 1] = std::make_unique<TeamPetWidgetWrapper>(go, _isProxyPlayer, this);
  }
}

TeamPetContainer::~TeamPetContainer() {
  // The slots' drag components outlive the row when the screen drops it first.
  for (const auto& slot : petWidgetDict) {
    engine::GameObject* go = slot->GetGameObject();
    // With its row set to null, a drag component finds neither source nor target on release, so it
    // puts the slot back and sends nothing.
    if (auto* drag = go != nullptr ? go->GetComponent<TeamPetDragDropItem>() : nullptr) drag->SetRow(nullptr);
  }
}

void TeamPetContainer::Refresh(const std::vector<PetInfoPtr>* _pets) {
  HOTFIX_VOID(TeamPetContainer, Refresh, _pets);
  // All slots are cleared because the loops below touch only those with an entry. This hides the
  // selection mark too, so a screen that wants to keep it must call SetSelect after the refresh.
  for (const auto& slot : petWidgetDict) slot->Clear();
  if (_pets == nullptr) {
    for (const auto& [pos, pet] : PetMgr::Instance().GetTeamAllPetInfo()) {
      // The lower bound matters as much as the upper: pos is unsigned, so pos - 1 would wrap to a
      // huge index for 0.
      if (pos >= 1 && pos <= kSlotCount) petWidgetDict[pos - 1]->Refresh(pos, pet);
    }
    return;
  }
  for (std::size_t j = 0; j < _pets->size() && j < kSlotCount; ++j) {
    // A null entry still takes its slot: in {A, null, B}, B lands on slot 3 and slot 2 stays empty
    // with position 2.
    petWidgetDict[j]->Refresh(static_cast<std::uint32_t>(j + 1), (*_pets)[j]);
  }
}

void TeamPetContainer::SetSelect(std::uint32_t _slot) {
  // One pass shows the chosen mark and hides the others. A number outside 1 to 6 matches no slot
  // and so clears them all.
  for (std::uint32_t i = 1; i <= kSlotCount; ++i) petWidgetDict[i - 1]->SetSelected(i == _slot);
}

std::uint32_t TeamPetContainer::GetSelectIndex() const {
  for (std::uint32_t i = 1; i <= kSlotCount; ++i) {
    if (petWidgetDict[i - 1]->IsSelected()) return i;
  }
  return 0;
}

TeamPetWidgetWrapper* TeamPetContainer::GetByPetObjId(std::uint64_t _petObjId) const {
  for (const auto& slot : petWidgetDict) {
    if (const auto& pet = slot->GetPetInfo(); pet != nullptr && pet->petobjid() == _petObjId) return slot.get();
  }
  return nullptr;
}

TeamPetWidgetWrapper* TeamPetContainer::GetByPetCfgId(std::uint32_t _petCfgId) const {
  for (const auto& slot : petWidgetDict) {
    if (const auto& pet = slot->GetPetInfo(); pet != nullptr && pet->petcfgid() == _petCfgId) return slot.get();
  }
  return nullptr;
}

TeamPetWidgetWrapper* TeamPetContainer::GetByGameObject(const engine::GameObject* _go) const {
  // Without this check, null would match a slot whose own object is missing or gone.
  if (_go == nullptr) return nullptr;
  for (const auto& slot : petWidgetDict) {
    if (slot->GetGameObject() == _go) return slot.get();
  }
  return nullptr;
}

TeamPetWidgetWrapper* TeamPetContainer::GetSlot(std::uint32_t _slot) const {
  return _slot >= 1 && _slot <= kSlotCount ? petWidgetDict[_slot - 1].get() : nullptr;
}

void TeamPetContainer::OnTimeEvent(eTimeEventType _eTET) {
  if (_eTET != eTimeEventType::eTET_Second || isProxyPlayer) return;
  for (const auto& slot : petWidgetDict) slot->GetTeamWidget()->RefreshEggTime();
}

void TeamPetContainer::OnClickSlot(TeamPetWidget* _widget) {
  // The pet is tested rather than the position, since an empty slot can have a position.
  if (_widget == nullptr || _widget->GetPetInfo() == nullptr) return;
  // The select action defaults to an empty function, and calling that would throw.
  if (onSelect) onSelect(_widget->GetTeamPosIndex());
}
