/*
 * Fills the point-box screen from AchievementMgr and the box config table. Opening subscribes the
 * screen to the manager's box push and runs a full refresh; a push runs the same refresh without
 * the scroll spring, and closing or destruction ends the subscription. A refresh walks the sorted
 * boxes, reuses or adds a row for each index, and lets the row work out its buttons from the
 * manager's points and claims. A click on a row's button just sends a request, so the row changes
 * at a later refresh.
 */
#include "quest/achievement/ui/achievement_dot_ui.h"

#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/achievement_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_grid.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/achievement.pb.h"
#include "quest/achievement/achievement_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::Child;
using widget_tools::SetActive;

namespace {

// Leaves a label alone when it already shows the text, so repeated refreshes set nothing anew; a
// missing label is ignored.
void DotText(engine::UILabel* _label, const std::string& _text) {
  if (_label != nullptr && _label->text() != _text) _label->SetText(_text);
}

}  // namespace

AchievementDotGridItem::AchievementDotGridItem() = default;
AchievementDotGridItem::~AchievementDotGridItem() = default;

void AchievementDotGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  // The children are numbered from 1, the array from 0: slot 0 takes RwdItemWidget1 and slot 3
  // takes RwdItemWidget4.
  for (std::size_t i = 0; i < rewardWidgets.size(); ++i) {
    rewardWidgets[i] = std::make_unique<RewardItemWidget>(Child(_parentGO, "RwdItemContainer/RwdItemWidget" + std::to_string(i + 1)), false);
  }
  pointLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MainContainer/Label/NumLabel");
  getButton = Child(_parentGO, "MainContainer/Button1");
  greyButton = Child(_parentGO, "MainContainer/Button2");
  gotSprite = Child(_parentGO, "MainContainer/GetOverSprite");
  // The handler reads boxCfg at the click, so one registration serves whichever box the row was
  // last given. After Clear it does nothing.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "MainContainer/Button1", [this] {
    if (boxCfg != nullptr) AchievementMgr::Instance().GetAchieveBoxReq(boxCfg->ID);
  });
}

void AchievementDotGridItem::Refresh(const AchievementBoxConfig* _box) {
  // Stored before the null check, so a null box also disarms the button handler.
  boxCfg = _box;
  if (_box == nullptr) return;
  DotText(pointLabel.Get(), std::to_string(_box->NeedAchievePoint));
  const std::vector<RewardItem> rewards = _box->rwdConfigMgr.GetRewardItemList();
  // Runs over the slots, not the rewards: with two rewards, slots 0 and 1 are filled and slots 2
  // and 3 hidden.
  for (std::size_t i = 0; i < rewardWidgets.size(); ++i) {
    RewardItemWidget* widget = rewardWidgets[i].get();
    if (widget == nullptr) continue;
    widget->Clear();
    if (i < rewards.size()) {
      widget->ShowRewardItem(rewards[i]);
      widget->SetVisible(true);
    } else {
      widget->SetVisible(false);
    }
  }
  const AchievementMgr& mgr = AchievementMgr::Instance();
  const bool claimed = mgr.IsGetBoxRwd(_box->ID);
  // With a need of 100, 80 points show the grey button, 100 unclaimed show the get button, and 100
  // claimed show just the got mark.
  const bool reached = mgr.AchievePoint() >= _box->NeedAchievePoint;
  SetActive(getButton.Get(), reached && !claimed);
  SetActive(greyButton.Get(), !reached);
  SetActive(gotSprite.Get(), claimed);
}

AchievementDotUI::~AchievementDotUI() { unsubscribe(); }

void AchievementDotUI::OnInitUICtrl() {
  HOTFIX_VOID(AchievementDotUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  pointLabel = GetChildControl<engine::UILabel>("BgContainer/BlueSprite/Label/Num");
  auto* grid = GetChildControl<engine::UIGrid>("RewardScrollView/Grid");
  engine::GameObject* row = Child(root, "RewardScrollView/RewardWidget");
  // If either part is missing, pointGrid stays null and Refresh updates the points label alone.
  // Alphabetic sorting makes the row names decide the order.
  if (grid != nullptr && row != nullptr) pointGrid = std::make_unique<PointGrid>(grid, row, engine::UISorting::Alphabetic);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void AchievementDotUI::OnPreOpen() {
  HOTFIX_VOID(AchievementDotUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // Keeps a second open without a close in between from adding the handler twice.
  if (!subscribed) {
    AchievementMgr::Instance().OnBoxRwdSync.Add(this, &AchievementDotUI::OnBoxRwdSync);
    subscribed = true;
  }
  Refresh(true);
}

void AchievementDotUI::OnPreClose() {
  HOTFIX_VOID(AchievementDotUI, OnPreClose);
  BaseUI::OnPreClose();
  unsubscribe();
}

void AchievementDotUI::unsubscribe() {
  if (subscribed && AchievementMgr::HasInstance()) AchievementMgr::Instance().OnBoxRwdSync.Remove(this, &AchievementDotUI::OnBoxRwdSync);
  subscribed = false;
}

// Both forms have five digits, so text order equals number order: 10002 comes before 20000. This
// holds for indexes below 10000.
std::string AchievementDotUI::RowName(std::int32_t _index, bool _claimed) {
  const FormatArg args[] = {FormatArg((_claimed ? 20000 : 10000) + _index)};
  return StringFormatArgs("{0:0000}", args);
}

void AchievementDotUI::Refresh(bool _reposition) {
  const AchievementMgr& mgr = AchievementMgr::Instance();
  DotText(pointLabel.Get(), std::to_string(mgr.AchievePoint()));
  if (!pointGrid) return;
  std::int32_t index = 0;
  for (const auto& box : AchievementBoxConfigTool::GetSortedConfigs()) {
    AchievementDotGridItem* row = pointGrid->GetValue(index);
    if (row == nullptr) row = pointGrid->Add(index, std::make_unique<AchievementDotGridItem>());
    if (row != nullptr) {
      row->Refresh(box.get());
      // Renamed on each refresh, because a claim moves the row: box 0 goes from 10000 to 20000.
      row->SetName(RowName(index, mgr.IsGetBoxRwd(box->ID)));
    }
    ++index;
  }
  // Must follow the loop, which sets the names that the sorting reads.
  if (engine::UIGrid* grid = pointGrid->GetUIGrid()) grid->Reposition();
  if (_reposition) pointGrid->SpringBeginDefault(50.0f);
}
