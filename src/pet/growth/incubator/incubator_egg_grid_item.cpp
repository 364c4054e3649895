/*
 * Fills and clears one egg cell and passes its press on. Init finds the icon and the mark and
 * wires the button once; a later Refresh swaps in an egg, its place and the callback, then renames
 * the cell after its sort key. A press reports the cell itself, so the receiver reads the egg and
 * its place back through the getters.
 */
#include "pet/growth/incubator/incubator_egg_grid_item.h"

#include <string>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

std::uint32_t IncubatorEggGridItem::SortKey(const pb::MsgPetInfo& _egg, std::int32_t _sortType) {
  // Unsigned: a star above 10 or a level above 100 wraps as the key's text sort has always read it.
  const std::uint32_t star = 10u - _egg.star();
  const std::uint32_t level = 100u - _egg.level();
  const std::uint32_t p = _sortType == static_cast<std::int32_t>(eSelectIncubatorEggSortType::eSIEST_Star)    ? star
                          : _sortType == static_cast<std::int32_t>(eSelectIncubatorEggSortType::eSIEST_Level) ? level
                                                                                                               : 0u;
  // Star 3 and level 20 give 7 and 80: the star sort's key is 70700080, the level sort's
  // 800700080.
  return p * 10000000u + star * 100000u + level;
}

void IncubatorEggGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  markSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
  SetCheck(false);
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    // The callback is looked up at the press, so the one set by the latest Refresh is called.
    if (onSelectEggAction) onSelectEggAction(this);
  });
}

void IncubatorEggGridItem::Refresh(const pb::MsgPetInfo* _egg, PetContainerPos _pos, std::int32_t _sortType, OnSelect _onSelect) {
  if (_egg == nullptr) return;
  // The cell keeps its own copy, so later changes to the caller's message do not reach it.
  msgPetInfo = std::make_shared<pb::MsgPetInfo>(*_egg);
  petContainerPos = _pos;
  onSelectEggAction = std::move(_onSelect);
  if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_egg->petcfgid())) == nullptr) return;
  if (petIconWidget) petIconWidget->Refresh(msgPetInfo);
  SetName(std::to_string(SortKey(*_egg, _sortType)));
}

// The place and the callback stay as last set; the egg, its icon and the check go.
void IncubatorEggGridItem::Clear() {
  IGridItemValue::Clear();
  SetCheck(false);
  msgPetInfo.reset();
  if (petIconWidget) petIconWidget->Clear();
}

void IncubatorEggGridItem::SetCheck(bool _check) {
  if (engine::GameObject* mark = markSprite.Get()) mark->SetActive(_check);
}

bool IncubatorEggGridItem::IsCheck() const {
  const engine::GameObject* mark = markSprite.Get();
  return mark != nullptr && mark->activeSelf();
}
