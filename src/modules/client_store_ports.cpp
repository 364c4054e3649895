/*
 * Joins the store, VIP, charge, month card and arena managers to the hosts and screens that need
 * them. InstallStorePorts is the entry point and starts with InstallChargePorts. Two kinds of link
 * are made. Questions and requests are slots, filled only where empty with port objects or lambdas
 * that look up the manager or dialog when called. Notifications run through small static relays,
 * which are attached to a manager's action and invoke the matching action on a host, where the
 * screens listen.
 */
#include "modules/client_store_ports.h"

#include <memory>

#include "activity/lottery/lottery_activity_ports.h"
#include "battle/ui/fight_command_ports.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/main_ui_ports.h"
#include "mainui/reward/reward_event_handler.h"
#include "mainui/reward/reward_fly_event_mgr.h"
#include "npc/object/npc_event_tool.h"
#include "net/web/web_role_events.h"
#include "pet/growth/incubator/incubator_center_hosts.h"
#include "pet/ui/pet_screen_ports.h"
#include "store/card/month_card_mgr.h"
#include "store/manager/charge_mgr.h"
#include "pvp/arena/arena_mgr.h"
#include "store/ui/arena_invite_ports.h"
#include "store/ui/buy_currency_point_ui.h"
#include "store/ui/buy_gold_ui.h"
#include "store/ui/currency_bar_hosts.h"
#include "store/ui/mall/buy_item_ui.h"
#include "store/ui/mall/store_ui.h"
#include "store/ui/purchase/buy_incubator_ui.h"
#include "store/ui/currency_ui.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "store/vip/vip_mgr.h"
#include "ui/common/common_store_hosts.h"
#include "world/player/player_info_ports.h"

namespace {

class VipPort final : public IMainUIVipPort {
 public:
  std::uint32_t GetCurVipType() override { return VipMgr::Instance().GetCurVipType(); }
};

// The VIP push reaches the head panel and the web role sync.
struct VipChangeRelay {
  void OnVipChange() {
    MainUIPorts::Instance().OnVipChangeAction.Invoke();
    WebRoleEvents::Instance().OnVipChangeAction.Invoke();
  }
};

class ChargePort final : public IMainUIChargePort {
 public:
  bool IsGetAllFirstChargeRwd() override { return ChargeMgr::Instance().IsGetAllFirstChargeRwd(); }
};

// The charge state push reaches the main screen's icons.
struct ChargeInfoRelay {
  void OnChargeInfo() { MainIconHosts::Instance().OnChargeInfoAction.Invoke(); }
};

// The arena's invitation purchase reaches the shop's purchase dialog.
struct ArenaInviteRelay {
  void OnBuyArenaInvite() { ArenaInvitePorts::Instance().OnBuyArenaInviteAction.Invoke(); }
};

// Can be repeated: filled slots are kept, and the relay is detached before it is attached. The
// reward routes are pairs of functions, one to subscribe a handler and one to unsubscribe it. The
// handler is passed in on each call, so the routes themselves hold no pointer to it.
void InstallChargePorts() {
  MainUIPorts& mainUI = MainUIPorts::Instance();
  if (mainUI.charge == nullptr) mainUI.charge = std::make_shared<ChargePort>();
  static ChargeInfoRelay relay;
  // The manager keeps the relay's address, hence the static. Removing first leaves exactly one
  // entry, whether the manager still has the old one or was reset and lost it. Without the
  // removal, two installs would invoke OnChargeInfoAction twice for one push.
  ChargeMgr::Instance().OnChargeInfoAction.Remove(&relay, &ChargeInfoRelay::OnChargeInfo);
  ChargeMgr::Instance().OnChargeInfoAction.Add(&relay, &ChargeInfoRelay::OnChargeInfo);
  RewardEventRoutes& routes = RewardEventRoutes::Instance();
  if (!routes.firstChargeReward) {
    // The first function subscribes, the second unsubscribes. Both must name the same handler
    // method, or the entry would stay behind.
    routes.firstChargeReward = {
        [](RewardEventHandler& h) { ChargeMgr::Instance().OnFirstChargeRewardAction.Add(&h, &RewardEventHandler::OnFirstChargeRewardAction); },
        [](RewardEventHandler& h) { ChargeMgr::Instance().OnFirstChargeRewardAction.Remove(&h, &RewardEventHandler::OnFirstChargeRewardAction); }};
  }
  if (!routes.chargeGiftBag) {
    routes.chargeGiftBag = {
        [](RewardEventHandler& h) { ChargeMgr::Instance().OnChargeGiftBagAction.Add(&h, &RewardEventHandler::OnChargeGiftBagAction); },
        [](RewardEventHandler& h) { ChargeMgr::Instance().OnChargeGiftBagAction.Remove(&h, &RewardEventHandler::OnChargeGiftBagAction); }};
  }
  // An NPC event gated on money paid reads the charge total.
  NpcEventHosts& npcEvents = NpcEventHosts::Instance();
  if (!npcEvents.getPayRealCurrencyNumber) {
    // Read at the moment the event is judged, so payments made after the installation count.
    npcEvents.getPayRealCurrencyNumber = [] { return ChargeMgr::Instance().GetPayRealCurrencyNumber(); };
  }
  // The cards' daily diamonds fly out of the card screen.
  RewardFlyEventRoutes& fly = RewardFlyEventRoutes::Instance();
  if (!fly.monthDiamond) {
    fly.monthDiamond.subscribe = [](RewardFlyEventMgr& m) {
      MonthCardMgr::Instance().OnGetMonthDiamondAction.Add(&m, &RewardFlyEventMgr::OnGetMonthDiamondAction);
    };
    fly.monthDiamond.unsubscribe = [](RewardFlyEventMgr& m) {
      // Without a manager there is no subscription left to undo, so Instance() is not called.
      if (MonthCardMgr::HasInstance()) MonthCardMgr::Instance().OnGetMonthDiamondAction.Remove(&m, &RewardFlyEventMgr::OnGetMonthDiamondAction);
    };
  }
  if (!fly.foreverDiamond) {
    fly.foreverDiamond.subscribe = [](RewardFlyEventMgr& m) {
      MonthCardMgr::Instance().OnGetForeverDiamondAction.Add(&m, &RewardFlyEventMgr::OnGetForeverDiamondAction);
    };
    fly.foreverDiamond.unsubscribe = [](RewardFlyEventMgr& m) {
      if (MonthCardMgr::HasInstance()) {
        MonthCardMgr::Instance().OnGetForeverDiamondAction.Remove(&m, &RewardFlyEventMgr::OnGetForeverDiamondAction);
      }
    };
  }
}

}  // namespace

// A host function set before this call wins, since a filled slot is never overwritten. The dialog
// lambdas test Instance() for null: while the screen does not exist, a request is dropped silently
// and is not kept for later. The managers are used without such a test.
void InstallStorePorts() {
  InstallChargePorts();
  MainUIBackHosts& back = MainUIBackHosts::Instance();
  if (!back.closeCurrencyUI) {
    back.closeCurrencyUI = [] {
      // A hidden bar is left alone, so closing twice does not run SetVisible again.
      if (CurrencyUI* bar = CurrencyUI::Instance(); bar != nullptr && bar->IsVisible()) bar->SetVisible(false, false);
    };
  }
  if (!back.setCurrencyRightPosition) {
    back.setCurrencyRightPosition = [] {
      if (CurrencyUI* bar = CurrencyUI::Instance()) bar->SetRightPosition();
    };
  }
  if (!back.showCurrencyByOtherUI) {
    back.showCurrencyByOtherUI = [](bool value, eCurrencyUIType type) {
      if (CurrencyUI* bar = CurrencyUI::Instance()) bar->ShowUIByOtherUI(value, type);
    };
  }
  // Any locked incubator opens the same dialog.
  IncubatorCenterHosts& incubators = IncubatorCenterHosts::Instance();
  if (!incubators.openBuyIncubator) {
    incubators.openBuyIncubator = [](int) {
      if (BuyIncubatorUI* dialog = BuyIncubatorUI::Instance()) dialog->SetVisible(true, false);
    };
  }
  CurrencyBarHosts& bar = CurrencyBarHosts::Instance();
  if (!bar.showBuyGold) {
    bar.showBuyGold = [] {
      if (BuyGoldUI* dialog = BuyGoldUI::Instance()) dialog->SetVisible(true, false);
    };
  }
  ArenaInvitePorts& arena = ArenaInvitePorts::Instance();
  if (!arena.getTodayBuyInviteCnt) {
    arena.getTodayBuyInviteCnt = [] {
      const pb::MsgArenaInfoSync* info = ArenaMgr::Instance().GetArenaInfo();
      // While ArenaMgr has no arena info, the count reads 0, as if nothing had been bought today.
      return info != nullptr ? info->todaybuyinvitecnt() : 0u;
    };
  }
  static ArenaInviteRelay arenaRelay;
  // On the first call there is nothing to remove. On later calls the old entry goes before the new
  // one is added, so one purchase is announced once.
  ArenaMgr::Instance().OnBuyArenaInviteAction.Remove(&arenaRelay, &ArenaInviteRelay::OnBuyArenaInvite);
  ArenaMgr::Instance().OnBuyArenaInviteAction.Add(&arenaRelay, &ArenaInviteRelay::OnBuyArenaInvite);
  LotteryActivityPorts& lottery = LotteryActivityPorts::Instance();
  if (!lottery.showCurrencyPurchase) {
    lottery.showCurrencyPurchase = [](std::uint32_t type, std::uint32_t rate, std::function<void(std::uint32_t)> confirm) {
      // The currency arrives as a plain number and is cast as it is, so the caller must pass a
      // value of eCurrencyType. confirm is moved into the dialog; when there is no dialog it is
      // dropped and never called.
      if (BuyCurrencyPointUI* dialog = BuyCurrencyPointUI::Instance()) dialog->Show(static_cast<eCurrencyType>(type), rate, std::move(confirm));
    };
  }
  MainUIPorts& mainUI = MainUIPorts::Instance();
  // vip and charge are separate fields, each checked for itself, so a test may fake one and still
  // get the real other.
  if (mainUI.vip == nullptr) mainUI.vip = std::make_shared<VipPort>();
  // Added again after a reset of the managers, never twice.
  static VipChangeRelay relay;
  VipMgr::Instance().OnVipChangeAction.Remove(&relay, &VipChangeRelay::OnVipChange);
  VipMgr::Instance().OnVipChangeAction.Add(&relay, &VipChangeRelay::OnVipChange);
  MainIconHosts& icons = MainIconHosts::Instance();
  if (!icons.showCharge) icons.showCharge = [] { VipBuyUITool::ShowCharge(); };
  PlayerInfoPorts& info = PlayerInfoPorts::Instance();
  // The card type goes through unchanged to MonthCardMgr. The forever card is a question of its
  // own and takes no type.
  if (!info.isHaveMonthCard) info.isHaveMonthCard = [](std::uint32_t type) { return MonthCardMgr::Instance().IsHaveMonthCard(type); };
  if (!info.isHaveForeverCard) info.isHaveForeverCard = [] { return MonthCardMgr::Instance().IsHaveForeverCard(); };
  FightCommandPorts& commands = FightCommandPorts::Instance();
  // The same question as in the player info port, held in a second slot because the battle
  // commands have their own host. Both slots ask MonthCardMgr, so their answers agree.
  if (!commands.isHaveForeverCard) commands.isHaveForeverCard = [] { return MonthCardMgr::Instance().IsHaveForeverCard(); };
  ApproachPorts& approach = ApproachPorts::Instance();
  if (!approach.showStoreBySecretCategoryTab) {
    approach.showStoreBySecretCategoryTab = [](std::int32_t tab) {
      if (StoreUI* store = StoreUI::Instance()) store->ShowUIBySecretCategoryTab(static_cast<std::uint32_t>(tab));
    };
  }
  if (!approach.showStoreByCategoryType) {
    approach.showStoreByCategoryType = [](std::int32_t category) {
      // The approach port carries the category as a plain integer; the cast to the store's enum
      // happens here, so callers must pass one of its values.
      if (StoreUI* store = StoreUI::Instance()) store->ShowUIByCategoryType(static_cast<eStoreCategoryType>(category));
    };
  }
  PetScreenPorts& petScreens = PetScreenPorts::Instance();
  if (!petScreens.showStoreGiftBag) {
    petScreens.showStoreGiftBag = [](std::uint32_t bag) {
      StoreUI* store = StoreUI::Instance();
      // Unlike the other store openers, this one answers its caller: false means that there is no
      // store screen or that ShowUIByGiftBag returned false. The null test has to come first, as
      // && then skips the call.
      return store != nullptr && store->ShowUIByGiftBag(bag);
    };
  }
  CommonStoreHosts& commonStore = CommonStoreHosts::Instance();
  if (!commonStore.showBuyItemModule) {
    commonStore.showBuyItemModule = [](std::shared_ptr<IBuyItemModule> module) {
      // The module is moved on, so this lambda keeps no share of it once the dialog has taken it.
      // Without a dialog the share is released on return.
      if (BuyItemUI* dialog = BuyItemUI::Instance()) dialog->ShowBuyItemModule(std::move(module));
    };
  }
  if (!commonStore.closeBuyItemUI) {
    commonStore.closeBuyItemUI = [] {
      if (BuyItemUI* dialog = BuyItemUI::Instance(); dialog != nullptr && dialog->IsVisible()) dialog->SetVisible(false, false);
    };
  }
}
