/*
 * Turns reward events into calls on the reward result screen. Init walks the hooks of
 * RewardEventRoutes in a fixed order and lets each installed one subscribe this handler; Release
 * walks the same list to undo it. Most event methods build an optional RewardRoute with the
 * matching Get function and pass it to Show, which picks the screen overload that fits the route.
 * A missing table row gives no route, and Show then does nothing. NPC fights and the daily gift
 * take their own paths and bypass Show.
 */
#include "mainui/reward/reward_event_handler.h"

#include <limits>

#include "config/tables/activity_reward_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/item_config.h"
#include "config/tables/world_map_config.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "mainui/main_ui_ports.h"
#include "mainui/reward/choose_reward_mgr.h"
#include "mainui/reward/reward_ports.h"
#include "mainui/reward/reward_tool.h"
#include "mainui/reward/reward_ui.h"
#include "proto/charge.pb.h"
#include "proto/gold_zone.pb.h"
#include "proto/gym.pb.h"
#include "proto/map.pb.h"
#include "proto/npc.pb.h"
#include "proto/readers/evolved_trail_reward.h"
#include "proto/rune_tower.pb.h"

namespace {

// Activity types whose reward entries the charge pushes name.
constexpr std::uint32_t eATT_Miraso = 3;
constexpr std::uint32_t eATT_DailyOneThreeSix = 10;

// One item per position of two paired columns, read up to the shorter with one log line.
void AddPairedItems(std::vector<RewardItem>& _items, const std::vector<uint32_t>& _ids, const std::vector<uint32_t>& _numbers,
                    const char* _what, std::uint32_t _rowId) {
  // Uneven columns are a data error that still pays out what can be paired: ids {5, 6, 7} with
  // numbers {1, 2} log a warning and give two items, and id 7 is left out.
  if (_ids.size() != _numbers.size()) {
    ELOG_WARN("reward: {} {} lists {} items but {} numbers; the shorter list is read", _what, _rowId, _ids.size(), _numbers.size());
  }
  for (std::size_t i = 0; i < _ids.size() && i < _numbers.size(); ++i) {
    _items.emplace_back(eRewardItemType::eRTT_Item, _ids[i], _numbers[i], 0u);
  }
}

// The message is copied, so the route stays valid after the event's payload is gone. The items
// stay empty because Show hands the bag over whole, and the route keeps immediatelyOpen false.
RewardRoute GiftBagRoute(const pb::MsgGiftBagBuyInfo& _info) {
  RewardRoute route;
  route.giftBag = std::make_shared<const pb::MsgGiftBagBuyInfo>(_info);
  return route;
}

// The activity reward callback is read from its singleton at each call, so one installed after
// Init is still used.
std::vector<RewardItem> FightRewards(const pb::MsgFightFinishReward& _reward) {
  return FightFinishRewardItems(_reward, EvolvedTrailRewardRoute::Instance().activityThingRewards);
}

}  // namespace

// The order here is the subscription order. The pointers lead into this object's own members, and
// Init and Release recognise the Miraso hook by its address, so that entry must stay in the list
// or the choose reward would not be subscribed either.
std::vector<const RewardEventRoutes::Hook*> RewardEventRoutes::All() const {
  return {&firstChargeReward, &chargeGiftBag, &diamondBuyGiftBag, &mapRwd,   &npcAutoFight,      &runeTowerAutoFight, &runeConvert,
          &writeInviter,      &dailyGift,     &miraso,            &goldZoneAutoFight, &gymAutoFight, &sign};
}

// Hooks are looked at once, during this call: one that is filled later stays unsubscribed until a
// Release and a new Init. The flag makes a second Init harmless, as otherwise one event could open
// the screen twice.
void RewardEventHandler::Init() {
  HOTFIX_VOID(RewardEventHandler, Init);
  if (subscribed) return;
  subscribed = true;
  const RewardEventRoutes& routes = RewardEventRoutes::Instance();
  const auto hooks = routes.All();
  // The choose reward sits between the daily gift and the Miraso reward in the order of events.
  for (std::size_t i = 0; i < hooks.size(); ++i) {
    // The test is on the hook's address and not on its content, so the choose reward is subscribed
    // even when the Miraso hook is empty.
    if (hooks[i] == &routes.miraso) {
      ChooseRewardMgr::Instance().OnGetChooseRewardAction.Add(this, &RewardEventHandler::OnGetChooseRewardAction);
    }
    if (hooks[i]->subscribe) hooks[i]->subscribe(*this);
  }
}

// Mirrors Init, with the choose reward again handled at the Miraso entry. The method pointer given
// to Remove must be the one given to Add. After this call Init can subscribe afresh.
void RewardEventHandler::Release() {
  HOTFIX_VOID(RewardEventHandler, Release);
  if (!subscribed) return;
  subscribed = false;
  const RewardEventRoutes& routes = RewardEventRoutes::Instance();
  for (const RewardEventRoutes::Hook* hook : routes.All()) {
    if (hook == &routes.miraso) {
      ChooseRewardMgr::Instance().OnGetChooseRewardAction.Remove(this, &RewardEventHandler::OnGetChooseRewardAction);
    }
    if (hook->unsubscribe) hook->unsubscribe(*this);
  }
}

// The pet's carried item comes first and counts as one; a PetItem of 0 means the row has none. The
// item columns follow in table order. The route does not ask to open at once.
std::optional<RewardRoute> RewardEventHandler::GetFirstChargeRewardRoute(std::uint32_t _firstChargeRwdCfgId) {
  const FirstChargeRewardConfig* row = FirstChargeRewardConfigMgr::Instance().GetConfig(_firstChargeRwdCfgId);
  if (row == nullptr) return std::nullopt;
  RewardRoute route;
  if (row->PetItem != 0) route.items.emplace_back(eRewardItemType::eRTT_PetItem, row->PetItem, 1u, 0u);
  AddPairedItems(route.items, row->ItemId, row->ItemNumber, "first charge", row->ID);
  return route;
}

std::optional<RewardRoute> RewardEventHandler::GetChargeGiftBagRoute(const pb::MsgChargeGiftBagInfoSync& _msg) {
  return GiftBagRoute(_msg.giftbaginfo());
}

std::optional<RewardRoute> RewardEventHandler::GetDiamondBuyGiftBagRoute(const pb::MsgGiftBagDiamondBuyRes& _res) {
  return GiftBagRoute(_res.giftbaginfo());
}

// The server names just the map; the amounts come from the client's table row. Gold and diamonds
// of 0 are skipped, whereas a listed item is kept even when its number is 0.
std::optional<RewardRoute> RewardEventHandler::GetMapRwdRoute(const pb::MsgMapGetRwdRes& _res) {
  const WorldMapConfig* row = WorldMapConfigMgr::Instance().GetConfig(_res.mapid());
  if (row == nullptr) return std::nullopt;
  using T = eRewardItemType;
  RewardRoute route;
  if (row->GetGold != 0) route.items.emplace_back(T::eRTT_Gold, 0u, row->GetGold, 0u);
  if (row->GetDiamond != 0) route.items.emplace_back(T::eRTT_Diamond, 0u, row->GetDiamond, 0u);
  // The same rule as in AddPairedItems: the shorter column sets how many items are shown, and the
  // mismatch is logged.
  if (row->GetItem.size() != row->ItemNumber.size()) {
    ELOG_WARN("reward: map {} lists {} items but {} numbers; the shorter list is read", row->ID, row->GetItem.size(),
              row->ItemNumber.size());
  }
  for (std::size_t i = 0; i < row->GetItem.size() && i < row->ItemNumber.size(); ++i) {
    route.items.emplace_back(T::eRTT_Item, static_cast<std::uint32_t>(row->GetItem[i]), static_cast<std::uint32_t>(row->ItemNumber[i]), 0u);
  }
  return route;
}

// A tower sweep yields at most one rune. With singleRune set, Show passes a pointer to it, or null
// when the result has none, so the empty vector is a normal case here.
std::optional<RewardRoute> RewardEventHandler::GetRuneTowerAutoFightRoute(const pb::MsgRuneTowerAutoFightRes& _res) {
  RewardRoute route;
  route.immediatelyOpen = true;
  route.singleRune = true;
  route.items = FightRewards(_res.fightfinishrwd());
  if (_res.fightfinishrwd().has_runedata()) route.runes.push_back(_res.fightfinishrwd().runedata());
  return route;
}

// An answer without items still gives a route, with an empty list; it is not turned into none.
std::optional<RewardRoute> RewardEventHandler::GetRuneConvertRoute(const pb::MsgRuneConvertRes& _res) {
  RewardRoute route;
  route.immediatelyOpen = true;
  for (const pb::MsgRuneConvertItemInfo& info : _res.iteminfo()) {
    route.items.emplace_back(eRewardItemType::eRTT_Item, info.itemid(), info.itemnumber(), 0u);
  }
  return route;
}

std::optional<RewardRoute> RewardEventHandler::GetWriteInviterRoute() {
  const EnterInviteRewardConfig* row = EnterInviteRewardConfigMgr::Instance().GetConfig();
  if (row == nullptr) return std::nullopt;
  RewardRoute route;
  route.immediatelyOpen = true;
  AddPairedItems(route.items, row->ItemId, row->ItemNumber, "inviter reward", row->ID);
  return route;
}

// The gift id selects the entry within the activity, and the fixed 0 is the reward type. A route
// is returned even if the lookup yields no items.
std::optional<RewardRoute> RewardEventHandler::GetChargeDailyGiftRoute(std::uint32_t _dailyGiftId) {
  RewardRoute route;
  route.immediatelyOpen = true;
  route.items = RewardTool::GetAtyRewardList(eATT_DailyOneThreeSix, 0, _dailyGiftId);
  return route;
}

// The offer's index plays no part in the result; the reward row's id alone decides what is shown.
std::optional<RewardRoute> RewardEventHandler::GetChooseRewardRoute(std::uint32_t /*_index*/, std::uint32_t _chooseRwdId) {
  const ChooseRewardConfig* row = ChooseRewardConfigMgr::Instance().GetConfig(_chooseRwdId);
  if (row == nullptr) return std::nullopt;
  using T = eRewardItemType;
  RewardRoute route;
  route.immediatelyOpen = true;
  // Only the two pet kinds have their own id columns and a fixed count of one. Any other kind,
  // including one added later, is read from the item columns.
  switch (row->getRewardType()) {
    case T::eRTT_PetItem: route.items.emplace_back(T::eRTT_PetItem, row->PetItem, 1u, 0u); break;
    case T::eRTT_Pet: route.items.emplace_back(T::eRTT_Pet, row->PetId, 1u, 0u); break;
    default: route.items.emplace_back(T::eRTT_Item, row->ItemId, row->ItemNumber, 0u); break;
  }
  return route;
}

std::optional<RewardRoute> RewardEventHandler::GetChargeMirasoRoute() {
  const auto& first = RewardPorts::Instance().getMsgFirstAtyRwdItem;
  // The lookup is a port that may not be installed yet; that case and a missing entry both end as
  // no route, so the screen stays shut.
  const pb::MsgActivityRewardItem* entry = first ? first(eATT_Miraso, 0) : nullptr;
  if (entry == nullptr) return std::nullopt;
  RewardRoute route;
  route.immediatelyOpen = true;
  route.items = RewardTool::GetAtyRwdThingList(entry);
  return route;
}

std::optional<RewardRoute> RewardEventHandler::GetGoldZoneAutoFightRoute(const pb::MsgGoldZoneAutoFightRes& _res) {
  RewardRoute route;
  route.immediatelyOpen = true;
  route.items = FightRewards(_res.fightfinishrwd());
  // All runes of the sweep are taken, and singleRune stays false, so Show chooses between the list
  // overload and the plain one by whether any rune came.
  route.runes.assign(_res.fightfinishrwd().runedatalist().begin(), _res.fightfinishrwd().runedatalist().end());
  return route;
}

// Zero amounts are filtered piece by piece before the final emptiness check, which depends on it.
// A sweep that names item 7 with number 0 and has no rune adds nothing and gives no route; with a
// rune alone the route is still shown.
std::optional<RewardRoute> RewardEventHandler::GetGymAutoFightRoute(const pb::MsgGymAutoFightRes& _res) {
  const pb::MsgGymFinishReward& reward = _res.fightfinishrwd();
  using T = eRewardItemType;
  RewardRoute route;
  route.immediatelyOpen = true;
  route.singleRune = true;
  if (reward.getexp() != 0) route.items.emplace_back(T::eRTT_Exp, 0u, reward.getexp(), 0u);
  if (reward.gold() != 0) route.items.emplace_back(T::eRTT_Gold, 0u, reward.gold(), 0u);
  if (reward.diamond() != 0) route.items.emplace_back(T::eRTT_Diamond, 0u, reward.diamond(), 0u);
  for (const pb::MsgGymFinishRewardItem& item : reward.rwditems()) {
    if (item.itemid() != 0 && item.itemnumber() != 0) route.items.emplace_back(T::eRTT_Item, item.itemid(), item.itemnumber(), 0u);
  }
  if (reward.has_runedata()) route.runes.push_back(reward.runedata());
  if (route.items.empty() && route.runes.empty()) return std::nullopt;
  return route;
}

// The VIP level is a parameter, so the doubling can be tested without a player. The base amounts
// come from the row's reward bundle.
std::optional<RewardRoute> RewardEventHandler::GetSignRoute(std::uint32_t _cfgId, std::uint32_t _curVipType) {
  const DailySignConfig* row = DailySignConfigMgr::Instance().GetConfig(_cfgId);
  if (row == nullptr) return std::nullopt;
  RewardRoute route;
  // Fresh records: the row's own bundle is never changed.
  route.items = row->rwdCfgMgr.GetRewardItemList();
  // A VipDouble of 0 means the day is not doubled for anyone. With VipDouble 2 and an amount of 5,
  // VIP 1 is shown 5, while VIP 2 and above are shown 10.
  if (row->VipDouble != 0 && _curVipType >= row->VipDouble) {
    constexpr std::uint32_t kMax = std::numeric_limits<std::uint32_t>::max();
    // The comparison comes before the multiplication because unsigned overflow would wrap to a
    // small amount. 2147483647 still doubles to 4294967294; from 2147483648 on the result stays at
    // 4294967295.
    for (RewardItem& item : route.items) item.number = item.number > kMax / 2 ? kMax : item.number * 2;
  }
  return route;
}

void RewardEventHandler::OnFirstChargeRewardAction(std::uint32_t _firstChargeRwdCfgId) {
  Show(GetFirstChargeRewardRoute(_firstChargeRwdCfgId));
}

void RewardEventHandler::OnChargeGiftBagAction(const pb::MsgChargeGiftBagInfoSync& _msg) { Show(GetChargeGiftBagRoute(_msg)); }

void RewardEventHandler::OnDiamondBuyGiftBagAction(const pb::MsgGiftBagDiamondBuyRes& _res) {
  // Bag 0 is the server's refusal: nothing was bought, so no reward window.
  if (_res.giftbagcfgid() == 0) return;
  Show(GetDiamondBuyGiftBagRoute(_res));
}

void RewardEventHandler::OnGetMapRwdAction(const pb::MsgMapGetRwdRes& _res) { Show(GetMapRwdRoute(_res)); }

// The fight's own screen is reached through a callback; until one is installed the event has no
// effect.
void RewardEventHandler::OnNpcAutoFightResAction(const pb::MSgNpcAutoFightRes& _res) {
  if (const auto& show = RewardEventRoutes::Instance().npcAutoFightRes) show(_res);
}

// The new-skill step runs before the reward screen is asked to show, and runs whatever the route
// turns out to hold.
void RewardEventHandler::OnRuneTowerAutoFightResAction(const pb::MsgRuneTowerAutoFightRes& _res) {
  if (const auto& learn = RewardEventRoutes::Instance().learnNewSkill) learn(_res.petaddexpinfo());
  Show(GetRuneTowerAutoFightRoute(_res));
}

void RewardEventHandler::OnRuneConvertResAction(const pb::MsgRuneConvertRes& _res) { Show(GetRuneConvertRoute(_res)); }

void RewardEventHandler::OnWriteInviterResAction() { Show(GetWriteInviterRoute()); }

void RewardEventHandler::OnChargeDailyGiftInfoResAction(std::uint32_t _dailyGiftId) {
  // Names the activity entry by its keys and leaves reading it to the screen. The keys match those
  // of GetChargeDailyGiftRoute and must change together with them.
  if (RewardUI* ui = RewardUI::Instance()) ui->ShowAtyRewardUI(eATT_DailyOneThreeSix, 0, _dailyGiftId, true, nullptr);
}

void RewardEventHandler::OnGetChooseRewardAction(std::uint32_t _index, std::uint32_t _chooseRwdId) {
  Show(GetChooseRewardRoute(_index, _chooseRwdId));
}

void RewardEventHandler::OnChargeMirasoRewordAction() { Show(GetChargeMirasoRoute()); }

void RewardEventHandler::onGoldZonenAutoFightResAction(const pb::MsgGoldZoneAutoFightRes& _res) {
  Show(GetGoldZoneAutoFightRoute(_res));
}

void RewardEventHandler::onGymAutoFightResAction(const pb::MsgGymAutoFightRes& _res) { Show(GetGymAutoFightRoute(_res)); }

void RewardEventHandler::OnSignResAction(std::uint32_t _cfgId) {
  // The VIP level is read when the answer arrives, not when the handler was subscribed, so a level
  // gained in between counts.
  Show(GetSignRoute(_cfgId, MainUIPorts::Instance().GetCurVipType()));
}

// The order of the tests matters. A gift bag wins over everything else, since its items are empty.
// singleRune is tested before the rune count, so a tower sweep without a rune reaches the one-rune
// overload with null instead of the plain one. No route means no screen, but a route with empty
// lists is still passed on.
void RewardEventHandler::Show(const std::optional<RewardRoute>& _route) {
  if (!_route) return;
  RewardUI* ui = RewardUI::Instance();
  if (ui == nullptr) return;
  if (_route->giftBag) {
    ui->ShowRewardUI(*_route->giftBag, _route->immediatelyOpen, nullptr);
  } else if (_route->singleRune) {
    // The pointer leads into the route's own vector. The event methods pass a temporary route, so
    // it is valid just for the duration of this call.
    ui->ShowRewardUI(_route->items, _route->runes.empty() ? nullptr : &_route->runes.front(), _route->immediatelyOpen, nullptr);
  } else if (_route->runes.empty()) {
    ui->ShowRewardUI(_route->items, _route->immediatelyOpen, nullptr);
  } else {
    ui->ShowRewardUI(_route->items, _route->runes, _route->immediatelyOpen, nullptr);
  }
}
