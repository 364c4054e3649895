/*
 * Fills the callback slots through which other screens reach the activity, daily, pet and festival
 * managers, so that those screens need not include them. Each slot is filled only while empty, so
 * one set earlier is kept. The lambdas look up their manager or screen when they run, not when
 * they are installed. Event routes come as a subscribe and unsubscribe pair that must name the
 * same object and method. The sign route alone passes through a static relay, because its answer
 * has to be reshaped for the handler.
 */
#include "modules/client_activity_ports.h"

#include <memory>
#include <utility>

#include "activity/daily/daily_gift_reward_mgr.h"
#include "activity/daily/daily_goto_actions.h"
#include "activity/daily/daily_mgr.h"
#include "activity/openserv/open_serv_mgr.h"
#include "activity/openserv/seven_day_activity_ui.h"
#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/daily_sign_mgr.h"
#include "activity/manager/activity_tool.h"
#include "activity/manager/growth_fund_mgr.h"
#include "activity/manager/miraso_reward_mgr.h"
#include "activity/ui/activity_desc_ui.h"
#include "activity/ui/activity_ui.h"
#include "activity/ui/charge_reward_panels.h"
#include "activity/ui/daily_pay_panels.h"
#include "activity/ui/activity_rank_ui_modules.h"
#include "activity/ui/festival_panels.h"
#include "activity/manager/festival_pay_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "activity/ui/welfare_panels.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/main_ui_ports.h"
#include "mainui/reward/reward_event_handler.h"
#include "mainui/reward/reward_fly_event_mgr.h"
#include "mainui/reward/reward_ports.h"
#include "net/values/value_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_screen_ports.h"
#include "proto/readers/evolved_trail_reward.h"
#include "proto/welfare.pb.h"
#include "ui/widgets/ui_widget_hooks.h"
#include "world/player/player_info_ports.h"

namespace {

constexpr std::int32_t kShinyPetCome = static_cast<std::int32_t>(eActivityType::eATYT_ShinyPetCome);

class ActivityPort final : public IMainUIActivityPort {
 public:
  bool IsShinyPetComeOffer() override {
    // The offer stands while the activity is open and the reward value still reads 0. With the
    // activity open and a value of 2 the answer is false; with it closed the value is not read.
    return ActivityInfoMgr::Instance().IsOpen(kShinyPetCome) &&
           ValueMgr::Instance().GetValueNumber(pb::eValueType::eVT_ShinyPetComeGetRwdType) == 0;
  }
};

// The sign answer carries the record; the route takes the day's id.
struct SignRouteRelay {
  // Set while the sign route is subscribed and null otherwise; the relay does not own it.
  RewardEventHandler* handler = nullptr;
  void OnSignResAction(const pb::MsgDailySignSignRes& _res) {
    // An answer with cfgid 5 reaches the handler as OnSignResAction(5). With no handler set, the
    // answer is dropped.
    if (handler != nullptr) handler->OnSignResAction(_res.cfgid());
  }
};

}  // namespace

void InstallActivityPorts() {
  DailyGotoTabScreens& gotoScreens = DailyGotoActions::TabScreens();
  if (!gotoScreens.petNewUI) {
    // The result tells the caller whether the pet screen was there to open. The tab number is cast
    // as it comes, with no range test, so callers must pass a valid ePetUITabType value.
    gotoScreens.petNewUI = [](std::int32_t tab) {
      PetNewUI* ui = PetNewUI::Instance();
      if (ui != nullptr) ui->ShowUIByTabType(static_cast<ePetUITabType>(tab));
      return ui != nullptr;
    };
  }
  if (!gotoScreens.hasTeamPet1) gotoScreens.hasTeamPet1 = [] { return PetMgr::Instance().GetTeamPetInfo(1) != nullptr; };
  RewardFlyEventRoutes& fly = RewardFlyEventRoutes::Instance();
  // The route is tested as a whole and both halves are then set together; a route with only one
  // half could not be undone.
  if (!fly.dailyReward) {
    fly.dailyReward.subscribe = [](RewardFlyEventMgr& m) { DailyMgr::Instance().OnRewardResAction.Add(&m, &RewardFlyEventMgr::OnDailyRewardResAction); };
    fly.dailyReward.unsubscribe = [](RewardFlyEventMgr& m) {
      // Remove must get the same pair of object and method that Add got. When the manager is
      // already gone, as can happen at shutdown, its event list went with it and nothing is left
      // to remove.
      if (DailyMgr::HasInstance()) DailyMgr::Instance().OnRewardResAction.Remove(&m, &RewardFlyEventMgr::OnDailyRewardResAction);
    };
  }
  if (!fly.openServAtyReward) {
    fly.openServAtyReward.subscribe = [](RewardFlyEventMgr& m) {
      OpenServMgr::Instance().OnGetAtyRewardAction.Add(&m, &RewardFlyEventMgr::OnGetAtyRewardAction);
    };
    fly.openServAtyReward.unsubscribe = [](RewardFlyEventMgr& m) {
      // Same guard as the daily route: unsubscribing must not call on a manager that no longer
      // exists.
      if (OpenServMgr::HasInstance()) OpenServMgr::Instance().OnGetAtyRewardAction.Remove(&m, &RewardFlyEventMgr::OnGetAtyRewardAction);
    };
  }
  if (!fly.openServPoint) {
    fly.openServPoint.subscribe = [](RewardFlyEventMgr& m) {
      OpenServMgr::Instance().OnGetPointRewardAction.Add(&m, &RewardFlyEventMgr::OnGetPointRewardAction);
    };
    fly.openServPoint.unsubscribe = [](RewardFlyEventMgr& m) {
      if (OpenServMgr::HasInstance()) OpenServMgr::Instance().OnGetPointRewardAction.Remove(&m, &RewardFlyEventMgr::OnGetPointRewardAction);
    };
  }
  UIWidgetHooks& widgets = UIWidgetHooks::Instance();
  if (!widgets.activityTimeSpan) {
    widgets.activityTimeSpan = [](std::int32_t type) -> std::optional<std::pair<std::uint32_t, std::uint32_t>> {
      // Negative types are refused before the cast below, which would turn -1 into 4294967295 and
      // look that up as an activity.
      if (type < 0) return std::nullopt;
      const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(type));
      // An activity with no message info gives an empty result, so the caller can tell "no time
      // span" from a span of zeros.
      if (info == nullptr) return std::nullopt;
      // The order is start, then end; both members have the same type, so a swap would compile
      // unnoticed.
      return std::pair{info->starttimestamp(), info->endtimestamp()};
    };
  }
  if (!widgets.activityDetailInfoReq) {
    widgets.activityDetailInfoReq = [](std::int32_t type, std::function<void(const std::string&)> onDesc) {
      ActivityInfoMgr::Instance().ActivityDetailInfoReq(type, std::move(onDesc));
    };
  }
  if (!widgets.showActivityDesc) {
    widgets.showActivityDesc = [](const std::string& desc) {
      // The description is dropped when the screen has no instance.
      if (ActivityDescUI* ui = ActivityDescUI::Instance()) ui->Show(desc);
    };
  }
  RewardPorts& rewards = RewardPorts::Instance();
  if (!rewards.getAtyMsgRwdItem) {
    rewards.getAtyMsgRwdItem = [](std::uint32_t atyType, std::uint32_t atyRwdType, std::uint32_t atyRwdId) {
      return ActivityInfoMgr::Instance().GetAtyMsgRwdItem(atyType, atyRwdType, atyRwdId);
    };
  }
  if (!rewards.getMsgFirstAtyRwdItem) {
    rewards.getMsgFirstAtyRwdItem = [](std::uint32_t atyType, std::uint32_t atyRwdType) {
      return ActivityInfoMgr::Instance().GetMsgFirstAtyRwdItem(atyType, atyRwdType);
    };
  }
  EvolvedTrailRewardRoute& trail = EvolvedTrailRewardRoute::Instance();
  if (!trail.activityThingRewards) {
    // The reward lists show what converts; a thing that makes no reward item is left out.
    trail.activityThingRewards = [](const google::protobuf::RepeatedPtrField<pb::MsgActivityThingRewardItem>& things) {
      std::vector<RewardItem> items;
      for (const std::optional<RewardItem>& item : ActivityTool::GetRewardItemByThingList(things)) {
        // Order is kept but gaps close up: three things whose second makes no item give two
        // rewards. An index into the result therefore need not match an index into the things.
        if (item) items.push_back(*item);
      }
      return items;
    };
  }
  PetScreenPorts& pets = PetScreenPorts::Instance();
  if (!pets.refreshSevenDayPetRedPoint) {
    pets.refreshSevenDayPetRedPoint = [] {
      if (SevenDayActivityUI* ui = SevenDayActivityUI::Instance()) ui->RefreshPetInfoRedPoint();
    };
  }
  if (!pets.showActivityTab) {
    pets.showActivityTab = [](std::int32_t type) {
      // The type is cast to the enum unchecked, and nothing happens when the activity screen has
      // no instance.
      if (ActivityUI* ui = ActivityUI::Instance()) ui->ShowUIByTabType(static_cast<eActivityType>(type));
    };
  }
  if (!pets.isActivityOpen) pets.isActivityOpen = [](std::int32_t type) { return ActivityInfoMgr::Instance().IsOpen(type); };
  MainUIPorts& mainUI = MainUIPorts::Instance();
  // This port is an object behind a shared pointer, not a callback, so the test is against
  // nullptr. ActivityPort has no fields, so one instance serves for good.
  if (mainUI.activity == nullptr) mainUI.activity = std::make_shared<ActivityPort>();
  MainIconHosts& icons = MainIconHosts::Instance();
  // Same test as the pet screens' slot above, kept in a separate slot because the icon bars read
  // their own hosts.
  if (!icons.isActivityOpen) icons.isActivityOpen = [](std::int32_t type) { return ActivityInfoMgr::Instance().IsOpen(type); };
  if (!icons.isOpenServFinish) icons.isOpenServFinish = [] { return OpenServMgr::Instance().IsFinish(); };
  // These five registrations have no slot test around them and run on each call of this function,
  // unlike the assignments before and after.
  RegisterWelfarePanels();
  RegisterChargeRewardPanels();
  RegisterDailyPayPanels();
  RegisterRankPanels();
  RegisterFestivalPanels();
  // The festival point icons are named by the running festival's group texts.
  UIDialogHooks& festivalDialogs = UIDialogHooks::Instance();
  // The sprite is asked for on each use and not stored, so it can follow a change of festival.
  if (!festivalDialogs.festivalPayRMBSprite) festivalDialogs.festivalPayRMBSprite = [] { return FestivalPayMgr::Instance().GetFestivalPayRMBSprite(); };
  if (!festivalDialogs.festivalPayFreeSprite) festivalDialogs.festivalPayFreeSprite = [] { return FestivalPayMgr::Instance().GetFestivalPayFreeSprite(); };
  PlayerInfoPorts& info = PlayerInfoPorts::Instance();
  if (!info.isGrowthFundBuyed) info.isGrowthFundBuyed = [] { return GrowthFundMgr::Instance().IsBuyed(); };
  // The signed day's reward screen, doubled from the day's VIP level.
  RewardEventRoutes& routes = RewardEventRoutes::Instance();
  if (!routes.miraso) {
    // The first lambda subscribes and the second unsubscribes. Here the handler itself is
    // registered, since the event's argument already suits its method.
    routes.miraso = {[](RewardEventHandler& h) {
                       MirasoRewardMgr::Instance().OnChargeMirasoRewordAction.Add(&h, &RewardEventHandler::OnChargeMirasoRewordAction);
                     },
                     [](RewardEventHandler& h) {
                       if (MirasoRewardMgr::HasInstance()) {
                         MirasoRewardMgr::Instance().OnChargeMirasoRewordAction.Remove(&h, &RewardEventHandler::OnChargeMirasoRewordAction);
                       }
                     }};
  }
  if (!routes.sign) {
    // Static, so it outlives this call and keeps one address for Add and Remove, and the lambdas
    // can name it without a capture. As there is a single relay, the route serves one handler at a
    // time.
    static SignRouteRelay relay;
    routes.sign = {[](RewardEventHandler& h) {
                     // The handler is set before the relay is added, so an answer that arrives
                     // straight after finds it in place.
                     relay.handler = &h;
                     DailySignMgr::Instance().OnSignResAction.Add(&relay, &SignRouteRelay::OnSignResAction);
                   },
                   [](RewardEventHandler&) {
                     // The relay leaves the event first and is cleared afterwards. Clearing
                     // happens even when the manager is gone, so the relay never keeps a pointer
                     // to a handler that has unsubscribed.
                     if (DailySignMgr::HasInstance()) DailySignMgr::Instance().OnSignResAction.Remove(&relay, &SignRouteRelay::OnSignResAction);
                     relay.handler = nullptr;
                   }};
  }
  if (!routes.dailyGift) {
    routes.dailyGift = {[](RewardEventHandler& h) {
                          DailyGiftRewardMgr::Instance().OnChargeDailyGiftInfoResAction.Add(&h, &RewardEventHandler::OnChargeDailyGiftInfoResAction);
                        },
                        [](RewardEventHandler& h) {
                          // As in the routes above, a manager that no longer exists is skipped.
                          if (DailyGiftRewardMgr::HasInstance()) {
                            DailyGiftRewardMgr::Instance().OnChargeDailyGiftInfoResAction.Remove(&h, &RewardEventHandler::OnChargeDailyGiftInfoResAction);
                          }
                        }};
  }
}
