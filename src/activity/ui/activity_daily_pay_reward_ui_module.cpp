/*
 * Draws the daily pay panel and answers its clicks. Refresh, onClickBox and IsHaveRedPoint each
 * look up a day's reward item through getDailyRewardConfigByDay and compare its id with the
 * claimed ids in DailyPayRewardMgr, so the panel stores no claim state of its own. A click on a
 * reached box only sends a request; the outcome comes back through the manager's two actions, one
 * redrawing the panel and the other flying the rewards. OnPreOpen adds those handlers, and both
 * OnPreClose and the destructor take them off.
 */
#include "activity/ui/activity_daily_pay_reward_ui_module.h"

#include <algorithm>
#include <string>

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "activity/manager/daily_pay_reward_mgr.h"
#include "config/framework/reward_item.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_ui.h"
#include "pet/ui/info/pet_info_ui.h"
#include "proto/activity.pb.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/e_model_preview_type.h"
#include "world/preview/model_preview_widget.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;

constexpr std::uint32_t kDailyPayType = static_cast<std::uint32_t>(eActivityType::eATT_DailySixPay);
constexpr std::size_t kDayFiveRewards = 4;
constexpr float kPetPreviewScale = 1.2f;

// Takes the reward item's atyrwdid, not the day number; the claimed list is searched from the
// start on each call.
bool IsClaimed(std::uint32_t _rwdId) {
  const std::vector<std::uint32_t>& claimed = DailyPayRewardMgr::Instance().GetRwdIdList();
  return std::find(claimed.begin(), claimed.end(), _rwdId) != claimed.end();
}

// The day-5 item's first pet reward and its species row.
struct DayFivePet {
  // Borrowed from the activity info, not owned; looked up again for each use instead of being
  // kept.
  const pb::MsgActivityRewardItem* item = nullptr;
  RewardItem reward{eRewardItemType::eRTT_Unknown, 0u, 0u, 0u};
  // Null when the species table has no row for the pet, even though the rest of the struct is
  // filled.
  const PetConfig* config = nullptr;
};

// Has three outcomes. Without a day-5 item or a pet reward in it the result is empty; with both
// but no species row it holds a value whose config is null; otherwise it is complete. Refresh
// relies on the difference: in the middle case it still draws the boxes and icons and leaves out
// only the name and the model.
std::optional<DayFivePet> FindDayFivePet() {
  DayFivePet pet;
  pet.item = ActivityDailyPayRewardUIModule::getDailyRewardConfigByDay(ActivityDailyPayRewardUIModule::kBoxCount);
  if (pet.item == nullptr) return std::nullopt;
  const std::optional<RewardItem> reward = ActivityTool::GetAtyFirstRwdItemByRwdType(pet.item, eRewardItemType::eRTT_Pet);
  if (!reward) return std::nullopt;
  pet.reward = *reward;
  pet.config = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(reward->id));
  return pet;
}
}  // namespace

ActivityDailyPayRewardUIModule::DailyPayRewardBoxWidget::DailyPayRewardBoxWidget(engine::GameObject* _boxGO, std::uint32_t _day,
                                                                                  std::function<void(std::uint32_t)> _onClick)
    : boxGO(_boxGO) {
  // A missing node leaves a box with empty references and no click; its other methods must
  // therefore cope with null.
  if (_boxGO == nullptr) return;
  closeSprite = Child(_boxGO, "Box/CloseBoxSprite");
  closeSelectSprite = Child(_boxGO, "Box/CloseBoxSprite/SelectSprite");
  openSprite = Child(_boxGO, "Box/OpenBoxSprite");
  // The day is captured by value, so each button reports its own day to the one shared handler.
  UILogicToolMgr::Instance().SetButtonEvent(_boxGO, "", [_day, onClick = std::move(_onClick)] {
    if (onClick) onClick(_day);
  });
}

// The selection sprite is a child of the closed sprite, so showing the box as open hides the
// selection too, and Refresh need not clear it.
void ActivityDailyPayRewardUIModule::DailyPayRewardBoxWidget::SetOpenBox(bool _value) {
  SetActive(openSprite, _value);
  SetActive(closeSprite, !_value);
}

void ActivityDailyPayRewardUIModule::DailyPayRewardBoxWidget::SetCloseBoxSelected(bool _value) { SetActive(closeSelectSprite, _value); }

bool ActivityDailyPayRewardUIModule::DailyPayRewardBoxWidget::IsOpenShown() const {
  const engine::GameObject* open = openSprite.Get();
  return open != nullptr && open->activeSelf();
}

bool ActivityDailyPayRewardUIModule::DailyPayRewardBoxWidget::IsSelectShown() const {
  const engine::GameObject* select = closeSelectSprite.Get();
  // Asks for the whole hierarchy because the sprite's own flag can still be on from an earlier
  // refresh while the closed sprite above it is hidden.
  return select != nullptr && select->activeInHierarchy();
}

ActivityDailyPayRewardUIModule::ActivityDailyPayRewardUIModule(engine::GameObject* _parentGO)
    : IActivityUIModule(_parentGO, eActivityType::eATT_DailySixPay) {
  // Without a parent the lists stay empty and previewWidget stays null, which is why later methods
  // check both.
  if (_parentGO == nullptr) return;
  rwdPetNameLabel = Control<engine::UILabel>(_parentGO, "InfoContainer/RwdPetNameLabel");
  for (std::size_t i = 1; i <= kDayFiveRewards; ++i) {
    engine::GameObject* icon = Child(_parentGO, "InfoContainer/RwdItemContainer/RwdItemButton" + std::to_string(i));
    // A missing icon is skipped, so list positions may no longer match button numbers: without
    // button 2, the second reward is shown on button 3.
    if (icon == nullptr) {
      ELOG_WARN("activity: the daily pay panel has no reward icon {}", i);
      continue;
    }
    rewardItemList.push_back(std::make_unique<RewardItemWidget>(icon, false));
  }
  progressLabel = Control<engine::UILabel>(_parentGO, "InfoContainer/ProgressLabel");
  for (std::uint32_t day = 1; day <= kBoxCount; ++day) {
    engine::GameObject* box = Child(_parentGO, "InfoContainer/ProgressBoxContainer/BoxButton" + std::to_string(day));
    // Unlike the icons, a box is added even when its node is missing, because Refresh finds the
    // box of a day at index day - 1.
    progressBoxList.push_back(std::make_unique<DailyPayRewardBoxWidget>(box, day, [this](std::uint32_t d) { onClickBox(d); }));
  }
  progressBar = Control<engine::UIProgressBar>(_parentGO, "InfoContainer/ProgressBar");
  previewWidget = std::make_unique<ModelPreviewWidget>(Control<engine::UITexture>(_parentGO, "InfoContainer/PetTexture"));
  payButton = UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "InfoContainer/PayButton", [] { VipBuyUITool::ShowCharge(); });
  petInfoButton = UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "InfoContainer/PetInfoButton", [this] { OnPetInfoClicked(); });
}

ActivityDailyPayRewardUIModule::~ActivityDailyPayRewardUIModule() {
  // Asked first so that teardown does not reach for a manager that is already gone. After a normal
  // close the handlers are off already; this removal matters when the panel is destroyed while
  // open.
  if (DailyPayRewardMgr::HasInstance()) {
    DailyPayRewardMgr& mgr = DailyPayRewardMgr::Instance();
    mgr.OnInfoUpdateAction.Remove(this, &ActivityDailyPayRewardUIModule::onInfoUpdateAction);
    mgr.onGetDailyPayRewardAction.Remove(this, &ActivityDailyPayRewardUIModule::onGetDailyPayRewardAction);
  }
}

const pb::MsgActivityRewardItem* ActivityDailyPayRewardUIModule::getDailyRewardConfigByDay(std::uint32_t _day) {
  for (const pb::MsgActivityRewardItem* item : ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(kDailyPayType, 0)) {
    // condition1 is a float, but small whole numbers such as 1 to 5 are exact in a float, so plain
    // equality works here.
    if (item != nullptr && item->condition1() == static_cast<float>(_day)) return item;
  }
  return nullptr;
}

void ActivityDailyPayRewardUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  Refresh();
  // A panel built without its parent has no preview and no boxes.
  if (previewWidget) previewWidget->OnPreOpen();
  DailyPayRewardMgr& mgr = DailyPayRewardMgr::Instance();
  mgr.OnInfoUpdateAction.Add(this, &ActivityDailyPayRewardUIModule::onInfoUpdateAction);
  mgr.onGetDailyPayRewardAction.Add(this, &ActivityDailyPayRewardUIModule::onGetDailyPayRewardAction);
}

void ActivityDailyPayRewardUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  if (previewWidget) previewWidget->OnPreClose();
  DailyPayRewardMgr& mgr = DailyPayRewardMgr::Instance();
  mgr.OnInfoUpdateAction.Remove(this, &ActivityDailyPayRewardUIModule::onInfoUpdateAction);
  mgr.onGetDailyPayRewardAction.Remove(this, &ActivityDailyPayRewardUIModule::onGetDailyPayRewardAction);
}

void ActivityDailyPayRewardUIModule::Refresh() {
  IActivityUIModule::Refresh();
  // The number of pay days reached; it drives the label, the box highlights and the bar below.
  const std::uint32_t n = DailyPayRewardMgr::Instance().GetTotalPayCnt();
  // Without a day-5 pet the panel keeps what it showed: only the time span is current.
  const std::optional<DayFivePet> pet = FindDayFivePet();
  if (!pet) return;
  // Hidden first, so that a pet without a species row does not keep the name of an earlier one.
  SetActive(rwdPetNameLabel, false);
  if (pet->config != nullptr) {
    widget_tools::SetText(rwdPetNameLabel, pet->config->Name.value_or(""));
    SetActive(rwdPetNameLabel, true);
  }
  for (const auto& widget : rewardItemList) widget->SetVisible(false);
  const std::vector<RewardItem> rewards = ActivityTool::GetAtyRwdThingList(pet->item);
  // Bounded by both lists: six rewards on four icons show the first four, and two rewards leave
  // the other icons hidden by the loop above.
  for (std::size_t i = 0; i < rewards.size() && i < rewardItemList.size(); ++i) {
    rewardItemList[i]->SetVisible(true);
    rewardItemList[i]->ShowRewardItem(rewards[i]);
  }
  widget_tools::SetText(progressLabel, MsgCfgTool::GetMsgCfgFormat("ActivityDailyPayRewardUIModule_1", n, kBoxCount));
  // The size check covers a panel built without a parent, which has no boxes.
  for (std::uint32_t day = 1; day <= kBoxCount && day <= progressBoxList.size(); ++day) {
    DailyPayRewardBoxWidget& box = *progressBoxList[day - 1];
    const pb::MsgActivityRewardItem* item = getDailyRewardConfigByDay(day);
    // With three pay days and days 1 and 2 claimed, boxes 1 and 2 are open, box 3 is closed and
    // highlighted, and boxes 4 and 5 are closed and plain. A day without an item counts as
    // unclaimed here.
    if (item != nullptr && IsClaimed(item->atyrwdid())) {
      box.SetOpenBox(true);
    } else {
      box.SetOpenBox(false);
      box.SetCloseBoxSelected(day <= n);
    }
  }
  // Both counts are cast first, since integer division would give 0 for anything below five days;
  // three days give 0.6.
  if (engine::UIProgressBar* bar = progressBar.Get()) bar->SetValue(static_cast<float>(n) / static_cast<float>(kBoxCount));
  if (pet->config != nullptr && previewWidget) {
    // param1 of a pet reward is its pet type, the same value GetDayFivePet casts to ePetType.
    CreateModelPreviewInfo info(ePMT_Pet, static_cast<std::uint32_t>(pet->config->ID), 1u, pet->reward.param1, 0u);
    previewWidget->Refresh(info, kPetPreviewScale);
  }
}

void ActivityDailyPayRewardUIModule::onClickBox(std::uint32_t _day) {
  const pb::MsgActivityRewardItem* item = getDailyRewardConfigByDay(_day);
  if (item == nullptr) return;
  DailyPayRewardMgr& mgr = DailyPayRewardMgr::Instance();
  // Decided from the manager's current data, not from what the box shows. With three pay days, an
  // unclaimed day 3 is requested by its reward id, while day 4 or a claimed day falls through to
  // the preview.
  if (mgr.GetTotalPayCnt() >= _day && !IsClaimed(item->atyrwdid())) {
    mgr.GetRewardReq(item->atyrwdid());
    return;
  }
  if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(ActivityTool::GetAtyRwdThingList(item), false, nullptr);
}

std::optional<std::pair<std::uint32_t, ePetType>> ActivityDailyPayRewardUIModule::GetDayFivePet() {
  const std::optional<DayFivePet> pet = FindDayFivePet();
  if (!pet || pet->config == nullptr) return std::nullopt;
  return std::pair<std::uint32_t, ePetType>{static_cast<std::uint32_t>(pet->config->ID), static_cast<ePetType>(pet->reward.param1)};
}

void ActivityDailyPayRewardUIModule::OnPetInfoClicked() {
  const auto pet = GetDayFivePet();
  if (!pet) return;
  if (PetInfoUI* ui = PetInfoUI::Instance()) ui->ShowUI(pet->first, pet->second);
}

void ActivityDailyPayRewardUIModule::onGetDailyPayRewardAction(std::uint32_t _rwdId) {
  // The action carries the reward id, not the day, so the item is looked up by id here.
  const pb::MsgActivityRewardItem* item = ActivityInfoMgr::Instance().GetAtyMsgRwdItem(kDailyPayType, 0, _rwdId);
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) fly->ShowRewardItemList(ActivityTool::GetAtyRwdThingList(item), true);
}

bool ActivityDailyPayRewardUIModule::IsHaveRedPoint() {
  const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(kDailyPayType);
  // A closed activity gives no red point, even with reached boxes left unclaimed.
  if (info == nullptr || !info->isopen()) return false;
  const std::uint32_t n = DailyPayRewardMgr::Instance().GetTotalPayCnt();
  for (std::uint32_t day = 1; day <= kBoxCount; ++day) {
    const pb::MsgActivityRewardItem* item = getDailyRewardConfigByDay(day);
    // The first unclaimed day settles the answer, because later days need more pay days still.
    // With three pay days and days 1 and 2 claimed, day 3 gives true; once it is claimed, day 4
    // gives false.
    if (item != nullptr && !IsClaimed(item->atyrwdid())) return day <= n;
  }
  return false;
}
