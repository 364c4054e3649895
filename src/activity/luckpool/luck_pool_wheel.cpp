/*
 * Binds the wheel's cells to the activity's reward entries and turns drawn ids into timed paths of
 * cells for the running light. Refresh has to succeed first, because the paths are found through
 * the ids the cells stored then; until that point each id is -1 and every path comes out empty.
 * CaclMotionList splits a result into hops, PathPositions turns a hop into ring indexes, and
 * ConcatWheelItemList maps those to the shared cells that ISwitchAround receives.
 */
#include "activity/luckpool/luck_pool_wheel.h"

#include <algorithm>
#include <string>

#include "activity/luckpool/luck_wheel_mgr.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "config/tables/item_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/widgets/widget_tools.h"

void LuckPoolBaseWidget::SetVisible(bool _value) { widget_tools::SetActive(parentGO.Get(), _value); }

// ---- one cell ----

LuckPoolWheelItem::LuckPoolWheelItem(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  if (engine::GameObject* icon = widget_tools::Child(_parentGO, "RwdItemWidget")) {
    rewardItemWidget = std::make_unique<RewardItemWidget>(icon, false);
  }
  itemName = widget_tools::Control<engine::UILabel>(_parentGO, "ItemName");
  blinkObject = widget_tools::Child(_parentGO, "BlinkObject");
}

// Defined here because the header only forward-declares RewardItemWidget, and unique_ptr needs the
// complete type to delete it.
LuckPoolWheelItem::~LuckPoolWheelItem() = default;

void LuckPoolWheelItem::Refresh(const pb::MsgActivityRewardItem& _item) {
  HOTFIX_VOID(LuckPoolWheelItem, Refresh, _item);
  // The copy is stored even when the entry yields no reward, so an empty-looking cell still has
  // its id and can end a path.
  atyRewardItem = _item;
  const std::vector<RewardItem> rewards = ActivityTool::GetAtyRwdThingList(&*atyRewardItem);
  if (rewards.empty()) {
    // A cell the activity gave nothing shows empty.
    rewardItem.reset();
    if (rewardItemWidget) rewardItemWidget->Clear();
    widget_tools::SetText(itemName, "");
  } else {
    rewardItem = rewards.front();
    if (rewardItemWidget) rewardItemWidget->ShowRewardItem(*rewardItem);
    widget_tools::SetText(itemName, rewardItem->rwdType == eRewardItemType::eRTT_Item ? ItemConfigMgr::GetItemName(rewardItem->id) : "");
  }
  // Rebinding also puts the light out, so a refresh during a motion darkens the cell.
  OnSwitchOut();
}

bool LuckPoolWheelItem::IsLit() const {
  const engine::GameObject* blink = blinkObject.Get();
  return blink != nullptr && blink->activeSelf();
}

void LuckPoolWheelItem::OnSwitchIn() { widget_tools::SetActive(blinkObject.Get(), true); }
void LuckPoolWheelItem::OnSwitchOut() { widget_tools::SetActive(blinkObject.Get(), false); }

// ---- the ring ----

LuckPoolWheelWidget::LuckPoolWheelWidget(engine::GameObject* _parentGO) : LuckPoolBaseWidget(_parentGO) {
  wheelItemList.reserve(kCells);
  // Child names count from 1 and list indexes from 0: Item1 is position 0, Item16 position 15. A
  // cell is added even if its child is missing, so indexing up to kCells stays in range.
  for (std::size_t k = 1; k <= kCells; ++k) {
    wheelItemList.push_back(std::make_shared<LuckPoolWheelItem>(widget_tools::Child(_parentGO, "Item" + std::to_string(k))));
  }
}

void LuckPoolWheelWidget::Refresh() {
  HOTFIX_VOID(LuckPoolWheelWidget, Refresh);
  const std::vector<const pb::MsgActivityRewardItem*> items =
      ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(LuckWheelMgr::kActivityType, LuckWheelMgr::kCellRewardType);
  // Checked before any cell is touched, so the ring never mixes old and new entries.
  if (items.size() != kCells) {
    // A content fault, not the player's: the cells keep what they showed.
    ELOG_WARN("luck pool: the wheel activity has {} cells, not {}; the wheel keeps its cells", items.size(), kCells);
    return;
  }
  for (std::size_t k = 0; k < kCells; ++k) wheelItemList[k]->Refresh(*items[k]);
}

void LuckPoolWheelWidget::HideBlinkObject() {
  for (const auto& item : wheelItemList) item->OnSwitchOut();
}

std::array<std::int32_t, LuckPoolWheelWidget::kCells> LuckPoolWheelWidget::CellIds() const {
  std::array<std::int32_t, kCells> ids{};
  for (std::size_t k = 0; k < kCells; ++k) ids[k] = wheelItemList[k]->GetItemId();
  return ids;
}

std::vector<std::size_t> LuckPoolWheelWidget::PathPositions(const std::array<std::int32_t, kCells>& _cellIds, std::uint32_t _startId,
                                                            std::uint32_t _endId, std::int32_t _laps) {
  const auto find = [&_cellIds](std::uint32_t id) -> std::int32_t {
    for (std::size_t k = 0; k < kCells; ++k) {
      // Negative ids are skipped before the cast, since -1 would otherwise equal 4294967295. With
      // duplicate ids the lowest position wins.
      if (_cellIds[k] >= 0 && static_cast<std::uint32_t>(_cellIds[k]) == id) return static_cast<std::int32_t>(k);
    }
    return -1;
  };
  std::int32_t s = find(_startId);
  const std::int32_t e = find(_endId);
  std::vector<std::size_t> path;
  if (_laps > 0) {
    for (std::int32_t lap = 0; lap < _laps; ++lap) {
      for (std::size_t k = 0; k < kCells; ++k) path.push_back(k);
    }
    // Laps override the start id, found or not. With 3 laps and the end at position 3, the path is
    // 48 steps, then 15 again, then 0 to 3: 53 entries.
    s = static_cast<std::int32_t>(kCells) - 1;
  }
  if (s < 0 || e < 0) return path;
  if (s < e) {
    for (std::int32_t k = s; k <= e; ++k) path.push_back(static_cast<std::size_t>(k));
  } else {
    // Also taken when start and end are equal, so the same cell won twice gives a full round: from
    // 5 to 5 runs 5 to 15, then 0 to 5, 17 entries.
    for (std::int32_t k = s; k < static_cast<std::int32_t>(kCells); ++k) path.push_back(static_cast<std::size_t>(k));
    for (std::int32_t k = 0; k <= e; ++k) path.push_back(static_cast<std::size_t>(k));
  }
  return path;
}

std::vector<std::shared_ptr<ISwitchObject>> LuckPoolWheelWidget::ConcatWheelItemList(std::uint32_t _startId, std::uint32_t _endId,
                                                                                    std::int32_t _laps) {
  std::vector<std::shared_ptr<ISwitchObject>> path;
  const std::array<std::int32_t, kCells> ids = CellIds();
  // A result on no cell lights nothing: the laps alone would leave the light on a cell not won.
  if (std::none_of(ids.begin(), ids.end(), [_endId](std::int32_t id) { return id >= 0 && static_cast<std::uint32_t>(id) == _endId; })) {
    ELOG_WARN("luck pool: the drawn reward {} is on no cell of the wheel; the light stays off", _endId);
    return path;
  }
  // With no laps, a start id on no cell also gives an empty path, without a warning. The shared
  // pointers keep the cells alive while a motion holds them.
  for (const std::size_t k : PathPositions(ids, _startId, _endId, _laps)) path.push_back(wheelItemList[k]);
  return path;
}

std::shared_ptr<ISwitchAround> LuckPoolWheelWidget::CalcSwitchAround(std::uint32_t _beginId, std::uint32_t _endId, std::int32_t _laps,
                                                                     ISwitchAround::OnFinish _onStop) {
  // At a scale of one third, a step takes about 0.013 seconds and the hold about 0.67.
  return std::make_shared<ISwitchAround>(ConcatWheelItemList(_beginId, _endId, _laps), std::move(_onStop), _timeScale * kStepSeconds,
                                         _timeScale * kHoldSeconds);
}

std::vector<std::shared_ptr<ISwitchAround>> LuckPoolWheelWidget::CaclMotionList(const std::vector<std::uint32_t>& _ids,
                                                                                ISwitchAround::OnFinish _onStop) {
  std::vector<std::shared_ptr<ISwitchAround>> motions;
  if (_ids.empty()) return motions;
  // The last id is only a placeholder start, ignored because laps are above zero. Later hops start
  // on the previous win: ids 4, 9, 2 give laps to 4, then 4 to 9, then 9 to 2.
  motions.push_back(CalcSwitchAround(_ids.back(), _ids.front(), 3, _onStop));
  for (std::size_t i = 1; i < _ids.size(); ++i) motions.push_back(CalcSwitchAround(_ids[i - 1], _ids[i], 0, _onStop));
  return motions;
}
