/*
 * Shows the daily gift packs and sends a click on one to the payment screen. Refresh pairs the
 * activity's reward entries with the pack widgets by position and gives each its claimed state,
 * charge id and rewards. The widget keeps those values for the later click. The panel listens to
 * the gift manager only between OnPreOpen and OnPreClose.
 */
#include "activity/ui/activity_daily_one_three_six_reward_ui_module.h"

#include <string>

#include "activity/daily/daily_gift_reward_mgr.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "core/util/composite_format.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "proto/activity.pb.h"
#include "store/ui/official_pay_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

constexpr std::uint32_t kDailyGiftType = static_cast<std::uint32_t>(eActivityType::eATT_DailyOneThreeSix);
constexpr std::size_t kPackRewards = 4;
}  // namespace

// With a null object the pack has no labels, icons or button.
ActivityDailyOneThreeSixRewardUIModule::DailyGiftRewardWidget::DailyGiftRewardWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  titleLabel = Control<engine::UILabel>(_parentGO, "TitleLabel");
  limitLabel = Control<engine::UILabel>(_parentGO, "LimitLabel");
  disableBuySprite = Child(_parentGO, "BuyButton/DisableSprite");
  for (std::size_t i = 1; i <= kPackRewards; ++i) {
    // Missing icons are skipped, and rewards then fill the icons that exist, in order.
    if (engine::GameObject* icon = Child(_parentGO, "RwdItemButton" + std::to_string(i))) {
      rewardItemList.push_back(std::make_unique<RewardItemWidget>(icon, false));
    }
  }
  // The handler points at this widget, so the panel holds its packs by unique_ptr to keep their
  // addresses fixed.
  buyButton = UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "BuyButton", [this] { OnBuyClicked(); });
}

ActivityDailyOneThreeSixRewardUIModule::DailyGiftRewardWidget::~DailyGiftRewardWidget() = default;

void ActivityDailyOneThreeSixRewardUIModule::DailyGiftRewardWidget::Refresh(std::int32_t _curCnt, std::int32_t _limitCnt,
                                                                            std::uint32_t _chargeCfgId,
                                                                            const std::vector<RewardItem>& _rewards) {
  // Kept for OnBuyClicked, which checks the counts and passes on the charge id.
  curCnt = _curCnt;
  limitCnt = _limitCnt;
  chargeCfgId = _chargeCfgId;
  widget_tools::SetText(limitLabel, StringFormat("{0}/{1}", curCnt, limitCnt));
  // Greyed once the count reaches the limit: 1 of 1 is greyed, 0 of 1 is not.
  SetActive(disableBuySprite, curCnt >= limitCnt);
  // Icons without a reward are hidden, so none is left from an earlier list; rewards beyond the
  // icons aren't shown.
  for (std::size_t i = 0; i < rewardItemList.size(); ++i) {
    if (i < _rewards.size()) {
      rewardItemList[i]->SetVisible(true);
      rewardItemList[i]->ShowRewardItem(_rewards[i]);
    } else {
      rewardItemList[i]->SetVisible(false);
    }
  }
}

void ActivityDailyOneThreeSixRewardUIModule::DailyGiftRewardWidget::SetVisible(bool _value) { SetActive(parentGO, _value); }

bool ActivityDailyOneThreeSixRewardUIModule::DailyGiftRewardWidget::IsGreyed() const {
  const engine::GameObject* grey = disableBuySprite.Get();
  return grey != nullptr && grey->activeSelf();
}

void ActivityDailyOneThreeSixRewardUIModule::DailyGiftRewardWidget::OnBuyClicked() {
  // The grey sprite is only a display, so this check is what stops a purchase at the limit.
  if (curCnt >= limitCnt) return;
  if (OfficialPayUI* pay = OfficialPayUI::Instance()) pay->ShowByChargeCfgId(chargeCfgId);
}

ActivityDailyOneThreeSixRewardUIModule::ActivityDailyOneThreeSixRewardUIModule(engine::GameObject* _parentGO)
    : IActivityUIModule(_parentGO, eActivityType::eATT_DailyOneThreeSix) {
  if (_parentGO == nullptr) return;
  for (std::uint32_t i = 1; i <= kPackCount; ++i) {
    engine::GameObject* pack = Child(_parentGO, "InfoContainer/GiftItem" + std::to_string(i));
    if (pack == nullptr) ELOG_WARN("activity: the daily gift panel has no pack {}", i);
    // A missing pack still gets a widget, so position i keeps standing for GiftItem i+1 and later
    // packs don't take the wrong entry.
    dailyGiftRewardWidgetList.push_back(std::make_unique<DailyGiftRewardWidget>(pack));
  }
}

// Covers a panel destroyed without OnPreClose, and leaves the manager alone if it is already gone.
ActivityDailyOneThreeSixRewardUIModule::~ActivityDailyOneThreeSixRewardUIModule() {
  if (DailyGiftRewardMgr::HasInstance()) {
    DailyGiftRewardMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityDailyOneThreeSixRewardUIModule::onInfoUpdateAction);
  }
}

void ActivityDailyOneThreeSixRewardUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  // Fills the packs with the current state first, since nothing was heard from the manager while
  // the panel was closed.
  Refresh();
  DailyGiftRewardMgr::Instance().OnInfoUpdateAction.Add(this, &ActivityDailyOneThreeSixRewardUIModule::onInfoUpdateAction);
}

void ActivityDailyOneThreeSixRewardUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  DailyGiftRewardMgr::Instance().OnInfoUpdateAction.Remove(this, &ActivityDailyOneThreeSixRewardUIModule::onInfoUpdateAction);
}

void ActivityDailyOneThreeSixRewardUIModule::Refresh() {
  IActivityUIModule::Refresh();
  const std::vector<const pb::MsgActivityRewardItem*> items = ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kDailyGiftType, 0);
  if (items.size() > kPackCount) ELOG_WARN("activity: the daily gift panel shows {} of {} packs", kPackCount, items.size());
  const DailyGiftRewardMgr& gifts = DailyGiftRewardMgr::Instance();
  for (std::size_t i = 0; i < dailyGiftRewardWidgetList.size(); ++i) {
    DailyGiftRewardWidget& pack = *dailyGiftRewardWidgetList[i];
    // A pack left from an earlier list would sell an entry no longer offered: it hides.
    if (i >= items.size()) {
      pack.SetVisible(false);
      continue;
    }
    const pb::MsgActivityRewardItem* item = items[i];
    if (item == nullptr) continue;
    pack.SetVisible(true);
    // Each pack can be bought once: a claimed entry shows 1/1 and is greyed, an open one shows
    // 0/1. The entry's reward id also serves as the charge id given to the payment screen.
    pack.Refresh(gifts.IsHaveGetRwd(item->atyrwdid()) ? 1 : 0, 1, item->atyrwdid(), ActivityTool::GetAtyRwdThingList(item));
  }
}

// Constant, so an unbought pack doesn't light a red point.
bool ActivityDailyOneThreeSixRewardUIModule::IsHaveRedPoint() { return false; }
