/*
 * Draws a reward screen from the activity data held by ActivityInfoMgr; the screen owns tiers and
 * a tier owns reward slots. On opening, it reads the player's points, fetches the reward entries,
 * and hands each entry to the tier with the same index, cloning a hidden template where tiers run
 * short. A refresh never destroys tiers; surplus ones are hidden and taken up again later.
 * OnInitUICtrl must have found the controls before Refresh can draw, and a tier needs Init before
 * its own Refresh.
 */
#include "pvp/cross/screens/cross_serv_pvp_reward_ui.h"

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "config/tools/msg_cfg_tool.h"
#include "config/tools/time_tool.h"
#include "core/loop/game_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

const engine::Vector3 kCrossRwdSpring(433.0f, 10.0f, 0.0f);
constexpr float kCrossRwdSpringStrength = 50.0f;

}  // namespace

CrossServPvpRwdSubWidget::CrossServPvpRwdSubWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Without a slot object no RewardItemWidget is made, which is why the refresh methods test
  // rewardItem before using it.
  if (_parentGO != nullptr) rewardItem = std::make_unique<RewardItemWidget>(_parentGO, false);
}

// Defined here because the header only forward-declares RewardItemWidget, and destroying the
// unique_ptr needs the complete type.
CrossServPvpRwdSubWidget::~CrossServPvpRwdSubWidget() = default;

void CrossServPvpRwdSubWidget::RefreshRewardItem(const RewardItem& _reward) {
  if (rewardItem) {
    rewardItem->SetVisible(true);
    rewardItem->ShowRewardItem(_reward);
  }
  SetVisible(true);
}

// An unused slot stays active and is merely cleared, so a tier keeps its full row of slots however
// few rewards it has.
void CrossServPvpRwdSubWidget::RefreshEmpty() {
  SetVisible(true);
  if (rewardItem) rewardItem->Clear();
}

void CrossServPvpRwdSubWidget::SetVisible(bool _visible) { widget_tools::SetActive(parentGO.Get(), _visible); }

CrossServPvpRwdWidget::CrossServPvpRwdWidget() = default;
CrossServPvpRwdWidget::~CrossServPvpRwdWidget() = default;

void CrossServPvpRwdWidget::Init(engine::GameObject* _parentGO) {
  parentGO = _parentGO;
  // Slots of an earlier call are dropped first, so a repeated Init still ends with kSlotCount of
  // them.
  rewardItemWidgetList.clear();
  // The template numbers its children from one and the list counts from zero: ItemWidget1 becomes
  // slot 0, ItemWidget6 slot 5.
  for (std::size_t i = 1; i <= kSlotCount; ++i) {
    rewardItemWidgetList.push_back(std::make_unique<CrossServPvpRwdSubWidget>(
        EngineExtends::FindChildWithPath(_parentGO, "RwdItemContainer/ScrollView/Grid/ItemWidget" + std::to_string(i))));
  }
  rewardGrid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "RwdItemContainer/ScrollView/Grid");
  rewardView = EngineExtends::GetChildControl<engine::UIScrollView>(_parentGO, "RwdItemContainer/ScrollView");
  timeLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RankMarkContainer/Time");
  pointValueLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RankMarkContainer/Point/Value");
}

std::string CrossServPvpRwdWidget::PointText(float _condition1, float _condition2) {
  return _condition1 != _condition2 ? StringFormat("{0}~{1}", _condition1, _condition2) : StringFormat("{0}", _condition1);
}

void CrossServPvpRwdWidget::Refresh(const pb::MsgActivityRewardItem& _item) {
  // The widget keeps its own copy of the entry, and the reward list is built from that copy, not
  // from the caller's message.
  atyRewardItem = _item;
  const std::vector<RewardItem> rewards = ActivityTool::GetAtyRwdThingList(&atyRewardItem);
  // The loop runs over slots, not rewards. Three rewards fill slots 0 to 2 and empty 3 to 5; of
  // eight rewards the last two are not shown.
  for (std::size_t k = 0; k < rewardItemWidgetList.size(); ++k) {
    if (k < rewards.size()) rewardItemWidgetList[k]->RefreshRewardItem(rewards[k]);
    else rewardItemWidgetList[k]->RefreshEmpty();
  }
  if (engine::UIGrid* grid = rewardGrid.Get()) grid->Reposition();
  // The dates come from the first activity of this screen's type. If there is none, the label
  // keeps the text it had.
  if (const pb::MsgActivityInfoRes* all = ActivityInfoMgr::Instance().GetActivityInfoRes()) {
    for (const pb::MsgActivityInfo& info : all->msgatyinfos()) {
      if (info.atytype() != CrossServPvpRewardUI::kActivityType) continue;
      const std::string pattern = MsgCfgTool::GetMsgByMsgId("CrossServPvpRwdWidget_0");
      widget_tools::SetText(timeLabel, StringFormat("{0}-{1}", TimeTool::FormatLocal(info.starttimestamp(), pattern),
                                                    TimeTool::FormatLocal(info.endtimestamp(), pattern)));
      break;
    }
  }
  widget_tools::SetText(pointValueLabel, PointText(_item.condition1(), _item.condition2()));
  SetVisible(true);
  // Springs the slot strip to one fixed position, so a reused tier does not stay where the player
  // last dragged it.
  if (engine::UIScrollView* view = rewardView.Get()) engine::SpringPanel::Begin(view->gameObject(), kCrossRwdSpring, kCrossRwdSpringStrength);
}

void CrossServPvpRwdWidget::SetVisible(bool _visible) { widget_tools::SetActive(parentGO.Get(), _visible); }

CrossServPvpRewardUI::CrossServPvpRewardUI() = default;
CrossServPvpRewardUI::~CrossServPvpRewardUI() = default;

void CrossServPvpRewardUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  rwdWidgetTemplate = EngineExtends::FindChildWithPath(root, "RewardScrollView/RewardWidget");
  // The template only serves as a source for copies. A copy becomes visible through
  // SetVisible(true) at the end of its own Refresh.
  widget_tools::SetActive(rwdWidgetTemplate.Get(), false);
  itemTable = GetChildControl<engine::UIGrid>("RewardScrollView/Grid");
  currentPoint = GetChildControl<engine::UILabel>("BgContainer/NewLabel/Num");
}

void CrossServPvpRewardUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  Refresh();
}

void CrossServPvpRewardUI::OnPreClose() { BaseUI::OnPreClose(); }

void CrossServPvpRewardUI::Refresh() {
  // The manager is asked only if it already exists; otherwise the points read 0.
  const std::uint32_t points = CrossPvpLeagueMgr::HasInstance() ? CrossPvpLeagueMgr::Instance().GetLeaguePoint(1, 0) : 0;
  widget_tools::SetText(currentPoint, std::to_string(points));
  const std::vector<const pb::MsgActivityRewardItem*> tiers = ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kActivityType, kRewardType, false);
  engine::UIGrid* table = itemTable.Get();
  // Reuses tiers by index and clones only the shortfall: with two tiers kept and three entries,
  // only index 2 needs a new one.
  for (std::size_t i = 0; i < tiers.size(); ++i) {
    if (i >= rwdWidgetGrid.size()) {
      // Without the grid or the template no further tier can be made. The tiers refreshed so far
      // stay on show, and the steps after the loop still run.
      if (table == nullptr || rwdWidgetTemplate.Get() == nullptr) break;
      engine::GameObject* go = GameTool::AddChild(table->gameObject(), rwdWidgetTemplate.Get());
      auto widget = std::make_unique<CrossServPvpRwdWidget>();
      widget->Init(go);
      rwdWidgetGrid.push_back(std::move(widget));
    }
    rwdWidgetGrid[i]->Refresh(*tiers[i]);
  }
  // Hides tiers past the end of the list, so a shorter list leaves no old entry visible; an empty
  // list hides them all.
  for (std::size_t i = tiers.size(); i < rwdWidgetGrid.size(); ++i) rwdWidgetGrid[i]->SetVisible(false);
  // Comes last, once it is settled which tiers are visible.
  if (table != nullptr) table->Reposition();
}
