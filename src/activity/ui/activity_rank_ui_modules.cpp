/*
 * Draws three ranking panels of the activity window: catch-pet and arena through a shared base
 * class, pay through a class of its own. Opening a panel subscribes it to its manager and then
 * selects the first tab, which asks for the ranking list. If the request function returns false
 * the kept answer is drawn at once; otherwise the manager's event draws the list when the answer
 * comes. The ranking data stays in the managers and is read again at each redraw, while the reward
 * tiers come from ActivityInfoMgr. Closing or destroying a panel ends its subscriptions.
 */
#include "activity/ui/activity_rank_ui_modules.h"

#include <algorithm>

#include "activity/manager/activity_info_mgr.h"
#include "activity/manager/activity_tool.h"
#include "activity/manager/rank_pay_mgr.h"
#include "activity/ui/activity_module_table.h"
#include "activity/ui/activity_rank_widgets.h"
#include "activity/ui/rank_pay_exchange_ui.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_fly_ui.h"
#include "pet/ui/info/pet_info_ui.h"
#include "proto/activity.pb.h"
#include "proto/rank.pb.h"
#include "pvp/rank/rank_reward_mgr.h"
#include "store/vip/vip_buy_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/ui_tab_container.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;
using widget_tools::SetText;

// The paths start at a panel's root and serve both the shared base and the pay panel, so the
// window has to keep the same layout in each of these containers.
constexpr const char* kRankGridPath = "InfoContainer/RankContainer/RankScrollView/Grid";
constexpr const char* kRankItemPath = "InfoContainer/RankContainer/RankScrollView/RankItem";
constexpr const char* kRewardGridPath = "InfoContainer/RewardContainer/RewardScrollView/Grid";
constexpr const char* kRewardItemPath = "InfoContainer/RewardContainer/RewardScrollView/RewardItem";
const engine::Vector3 kRankSpring(0.0f, -10.0f, 0.0f);
constexpr float kRankSpringStrength = 50.0f;

// Returns null with a warning when the grid or the sample row is missing from the window. The
// panel then still opens, and the methods that draw or hide a grid test the pointer first.
template <class Item>
std::unique_ptr<UIGridTemplate<std::uint32_t, Item>> MakeRankGrid(engine::GameObject* _root, const char* _grid, const char* _item) {
  engine::UIGrid* grid = Control<engine::UIGrid>(_root, _grid);
  engine::GameObject* item = Child(_root, _item);
  if (grid == nullptr || item == nullptr) {
    ELOG_WARN("activity: the rank panel has no grid {}", _grid);
    return nullptr;
  }
  // The sample row is part of the window itself and would show as an extra line if it stayed
  // active.
  item->SetActive(false);
  // Rows are ordered by object name as text, so the row widgets must give themselves names that
  // sort properly, such as 100001 for rank 1.
  return std::make_unique<UIGridTemplate<std::uint32_t, Item>>(grid, item, engine::UISorting::Alphabetic);
}

template <class Grid>
void ShowRankGrid(const std::unique_ptr<Grid>& _grid, bool _visible) {
  if (_grid) _grid->SetVisible(_visible);
}

// The tier's number, truncated to a whole number as the table writes it.
std::uint32_t RankTierNumber(float _condition) { return _condition <= 0.0f ? 0u : static_cast<std::uint32_t>(_condition); }

}  // namespace

// ---- catch-pet and arena ----

ActivityRankUIModuleBase::ActivityRankUIModuleBase(engine::GameObject* _parentGO, eActivityType _type)
    : IActivityUIModule(_parentGO, _type) {
  // Without a root object the widget members stay null, which is why the methods below test them
  // before use.
  if (_parentGO == nullptr) return;
  tabContainer = std::make_unique<UITabContainer>(
      _parentGO, [this](std::int32_t tab) { onTabButtonClicked(tab); }, 2, "InfoContainer/TabContainer");
  rankGrid = MakeRankGrid<ActivityRankGridItem>(_parentGO, kRankGridPath, kRankItemPath);
  numberRwdGrid = MakeRankGrid<ActivityRankNumberGridItem>(_parentGO, kRewardGridPath, kRewardItemPath);
  playerInfoContainer = std::make_unique<ActivityRankPlayerInfoContainer>(Child(_parentGO, "InfoContainer/PlayerInfoContainer"));
  redSprite = Child(_parentGO, "InfoContainer/TabContainer/Tab2Button/RedSprite");
}

// Observe is virtual and the derived part is already gone at this point, so the subscriptions are
// ended in the derived destructors instead.
ActivityRankUIModuleBase::~ActivityRankUIModuleBase() = default;

// Subscribes before Refresh, because Refresh may send the request and its answer is delivered
// through the subscription.
void ActivityRankUIModuleBase::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  Observe(true);
  Refresh();
}

void ActivityRankUIModuleBase::OnPreClose() {
  IActivityUIModule::OnPreClose();
  Observe(false);
}

// Goes back to the first tab, and selecting it runs onTabButtonClicked, which requests or draws
// the list. The red point is worked out apart from that and does not wait for the ranking answer.
void ActivityRankUIModuleBase::Refresh() {
  IActivityUIModule::Refresh();
  if (tabContainer) tabContainer->SelectTab(1);
  SetActive(redSprite, IsHaveRedPoint());
}

// Hides both grids first and leaves it to the refresh methods to show theirs. While an answer is
// still awaited neither grid is visible, so old rows do not stand under the wrong tab.
void ActivityRankUIModuleBase::onTabButtonClicked(std::int32_t _tabIndex) {
  ShowRankGrid(rankGrid, false);
  ShowRankGrid(numberRwdGrid, false);
  if (_tabIndex == 2) {
    RefreshNumberGrid();
  } else if (_tabIndex == 1) {
    // True means a request went out and OnRankAnswer will draw later. False means no answer is to
    // be expected, so the kept one is drawn now.
    if (!ReqRankInfo()) RefreshRankGrid();
  }
}

// Gives pointers to tier messages owned elsewhere. The callers here use them within the same call
// and keep none, since a new activity list may replace them.
std::vector<const pb::MsgActivityRewardItem*> ActivityRankUIModuleBase::Tiers(std::uint32_t _atyRwdType) const {
  return ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(activityType), _atyRwdType, false);
}

// Joins the ranking lines with the reward tiers by rank. Without an answer it returns before
// touching the grid, so the grid stays hidden as the tab change left it.
void ActivityRankUIModuleBase::RefreshRankGrid() {
  std::vector<RankLine> lines;
  std::uint32_t curRankIndex = 0;
  if (!rankGrid || !GetRankAnswer(lines, curRankIndex)) return;
  rankGrid->SetVisible(true);
  rankGrid->RemoveAll();
  const std::vector<const pb::MsgActivityRewardItem*> tiers = Tiers(kRankTier);
  for (const RankLine& line : lines) {
    // With tiers for 1, 2 to 3 and 4 to 10, rank 3 finds the second tier and rank 11 finds none.
    const pb::MsgActivityRewardItem* tier = ActivityTool::GetRankRwdItemCfgPtr(tiers, line.rankIndex);
    // A rank without a tier earns nothing and is not listed.
    if (tier == nullptr) continue;
    // A rank that occurs twice in the answer shares one row, and the later line overwrites the
    // earlier.
    ActivityRankGridItem* item = rankGrid->GetValue(line.rankIndex);
    if (item == nullptr) item = rankGrid->Add(line.rankIndex, std::make_unique<ActivityRankGridItem>());
    if (item != nullptr) {
      item->Refresh(line.rankIndex, line.playerId, line.playerHead, line.playerName, line.value, ActivityTool::GetAtyRwdThingList(tier));
    }
  }
  // Runs after the loop because the sorting needs the names that the rows take in Refresh.
  rankGrid->RePositionNow();
  rankGrid->SpringBegin(kRankSpring, kRankSpringStrength);
  // The own rank comes from the answer, but the own value comes from the manager's separate
  // figures. The line is filled for rank 0 as well.
  if (playerInfoContainer) playerInfoContainer->Refresh(curRankIndex, GetNumber());
}

// The lines and the rank fetched here are not used: the call serves as a gate, so that the count
// rows too wait for a ranking answer.
void ActivityRankUIModuleBase::RefreshNumberGrid() {
  std::vector<RankLine> lines;
  std::uint32_t curRankIndex = 0;
  if (!numberRwdGrid || !GetRankAnswer(lines, curRankIndex)) return;
  numberRwdGrid->SetVisible(true);
  numberRwdGrid->RemoveAll();
  // Converted because the tiers hold their condition as a float; whole numbers up to 16777216
  // survive this exactly.
  const auto number = static_cast<float>(GetNumber());
  for (const pb::MsgActivityRewardItem* tier : Tiers(kNumberTier)) {
    ActivityRankNumberGridItem* item = numberRwdGrid->GetValue(tier->atyrwdid());
    if (item == nullptr) item = numberRwdGrid->Add(tier->atyrwdid(), std::make_unique<ActivityRankNumberGridItem>());
    if (item == nullptr) continue;
    // Tells the row which kind of claim its button sends and for which reward id.
    item->SetRwdCfg(IsArenaRwd(), tier->atyrwdid());
    // A tier counts as reached at its exact number: with a condition of 50, a count of 49 fails
    // and 50 passes. Reached and claimed are passed separately, and the row decides from both what
    // to show.
    item->Refresh(RankTierNumber(tier->condition1()), ActivityTool::GetAtyRwdThingList(tier), tier->condition1() <= number,
                  IsClaimed(tier->atyrwdid()));
  }
  numberRwdGrid->RePositionNow();
  numberRwdGrid->SpringBegin(kRankSpring, kRankSpringStrength);
}

// The player may have changed tabs since the request, so the tab chosen now decides what is drawn.
// Without a tab container it falls back to the list.
void ActivityRankUIModuleBase::OnRankAnswer() {
  if (tabContainer && tabContainer->GetCurTabIndex() == 2) {
    RefreshNumberGrid();
  } else {
    RefreshRankGrid();
  }
}

// Redraws the count rows only when they are on screen, since choosing that tab later rebuilds them
// anyway. The red point is computed again rather than cleared, because another reached tier may
// still be unclaimed.
void ActivityRankUIModuleBase::OnRwdClaimed(std::uint32_t _rwdId) {
  if (RewardFlyUI* fly = RewardFlyUI::Instance()) {
    fly->ShowAtyRewardUI(static_cast<std::uint32_t>(activityType), kNumberTier, _rwdId, false);
  }
  if (tabContainer && tabContainer->GetCurTabIndex() == 2) RefreshNumberGrid();
  SetActive(redSprite, IsHaveRedPoint());
}

// True while the activity is open and at least one number tier is reached but not claimed. Rank
// tiers play no part, and an unknown activity counts as closed.
bool ActivityRankUIModuleBase::IsHaveRedPoint() {
  const pb::MsgActivityInfo* info = ActivityInfoMgr::Instance().GetMsgActivityInfo(static_cast<std::uint32_t>(activityType));
  if (info == nullptr || !info->isopen()) return false;
  const auto number = static_cast<float>(GetNumber());
  for (const pb::MsgActivityRewardItem* tier : Tiers(kNumberTier)) {
    if (tier->condition1() <= number && !IsClaimed(tier->atyrwdid())) return true;
  }
  return false;
}

ActivityRankCatchPetUIModule::ActivityRankCatchPetUIModule(engine::GameObject* _parentGO)
    : ActivityRankUIModuleBase(_parentGO, eActivityType::eATT_Rank1) {
  if (_parentGO == nullptr) return;
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "InfoContainer/PetInfoButton", [this] { OnPetInfoButtonClicked(); });
}

// Covers a panel destroyed while still open. Observe calls Instance, so HasInstance is asked first
// in case the manager was released before the panel.
ActivityRankCatchPetUIModule::~ActivityRankCatchPetUIModule() {
  if (RankRewardMgr::HasInstance()) Observe(false);
}

// False means that no answer has come yet and leaves both outputs untouched. Lines are appended,
// so callers pass an empty vector.
bool ActivityRankCatchPetUIModule::GetRankAnswer(std::vector<RankLine>& _lines, std::uint32_t& _curRankIndex) const {
  const pb::MsgRankCatchPetInfoRes* res = RankRewardMgr::Instance().GetCatchPetInfoRes();
  if (res == nullptr) return false;
  _curRankIndex = res->currankindex();
  for (const pb::MsgRankItem& r : res->rankitemlist()) _lines.push_back({r.rankindex(), r.playerid(), r.playerhead(), r.playername(), r.valuenumber()});
  return true;
}

bool ActivityRankCatchPetUIModule::ReqRankInfo() { return RankRewardMgr::Instance().CatchPetInfoReq(); }
std::uint32_t ActivityRankCatchPetUIModule::GetNumber() const { return RankRewardMgr::Instance().GetCatchPetNumber(); }
bool ActivityRankCatchPetUIModule::IsClaimed(std::uint32_t _rwdId) const { return RankRewardMgr::Instance().IsGetCatchPetRwd(_rwdId); }

// Removes before adding, so opening twice without closing does not leave two subscriptions that
// would run the handlers twice.
void ActivityRankCatchPetUIModule::Observe(bool _on) {
  RankRewardMgr& mgr = RankRewardMgr::Instance();
  mgr.OnCatchPetInfoAction.Remove(this, &ActivityRankCatchPetUIModule::onRankInfo);
  // OnRwdClaimed belongs to the base class, so its member pointer has the base's type and the
  // object pointer is cast to match. Add and Remove must use the same pair, or the removal would
  // not find the entry.
  mgr.OnGetCatchRwdAction.Remove(static_cast<ActivityRankUIModuleBase*>(this), &ActivityRankCatchPetUIModule::OnRwdClaimed);
  if (!_on) return;
  mgr.OnCatchPetInfoAction.Add(this, &ActivityRankCatchPetUIModule::onRankInfo);
  mgr.OnGetCatchRwdAction.Add(static_cast<ActivityRankUIModuleBase*>(this), &ActivityRankCatchPetUIModule::OnRwdClaimed);
}

// The first number tier that holds a pet item decides which pet is shown. If that item or its pet
// has no config the click does nothing, and later tiers are not tried.
void ActivityRankCatchPetUIModule::OnPetInfoButtonClicked() {
  for (const pb::MsgActivityRewardItem* tier : Tiers(kNumberTier)) {
    const auto reward = ActivityTool::GetAtyFirstRwdItemByRwdType(tier, eRewardItemType::eRTT_PetItem);
    if (!reward) continue;
    const PetItemConfig* petItem = PetItemConfigMgr::Instance().GetConfig(reward->id);
    if (petItem == nullptr || PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petItem->PetId)) == nullptr) return;
    if (PetInfoUI* ui = PetInfoUI::Instance()) ui->ShowUI(petItem->PetId, ePetType::ePT_Normal);
    return;
  }
}

ActivityRankArenaUIModule::ActivityRankArenaUIModule(engine::GameObject* _parentGO)
    : ActivityRankUIModuleBase(_parentGO, eActivityType::eATT_Rank2) {}

ActivityRankArenaUIModule::~ActivityRankArenaUIModule() {
  if (RankRewardMgr::HasInstance()) Observe(false);
}

bool ActivityRankArenaUIModule::GetRankAnswer(std::vector<RankLine>& _lines, std::uint32_t& _curRankIndex) const {
  const pb::MsgRankArenaInfoRes* res = RankRewardMgr::Instance().GetArenaInfoRes();
  if (res == nullptr) return false;
  _curRankIndex = res->currankindex();
  for (const pb::MsgArenaRankItem& r : res->msgranitems()) {
    // The limit takes the first kMaxLines entries in message order, before the tiers are looked
    // at, so lines later dropped for want of a tier still use it up. An answer of 150 lines is cut
    // to 100.
    if (_lines.size() >= kMaxLines) break;
    _lines.push_back({r.rankindex(), r.userid(), r.headimage(), r.name(), r.arenapoint()});
  }
  return true;
}

bool ActivityRankArenaUIModule::ReqRankInfo() { return RankRewardMgr::Instance().ArenaInfoReq(); }
// The arena tiers are measured against the player's highest points, not against the points in the
// ranking list.
std::uint32_t ActivityRankArenaUIModule::GetNumber() const { return RankRewardMgr::Instance().GetMaxArenaPoint(); }
bool ActivityRankArenaUIModule::IsClaimed(std::uint32_t _rwdId) const { return RankRewardMgr::Instance().IsGetArenatRwd(_rwdId); }

void ActivityRankArenaUIModule::Observe(bool _on) {
  RankRewardMgr& mgr = RankRewardMgr::Instance();
  mgr.OnArenaInfoAction.Remove(this, &ActivityRankArenaUIModule::onRankInfo);
  mgr.OnArenaRwdAction.Remove(static_cast<ActivityRankUIModuleBase*>(this), &ActivityRankArenaUIModule::OnRwdClaimed);
  if (!_on) return;
  mgr.OnArenaInfoAction.Add(this, &ActivityRankArenaUIModule::onRankInfo);
  mgr.OnArenaRwdAction.Add(static_cast<ActivityRankUIModuleBase*>(this), &ActivityRankArenaUIModule::OnRwdClaimed);
}

// ---- pay ----

ActivityRankPayUIModule::ActivityRankPayUIModule(engine::GameObject* _parentGO) : IActivityUIModule(_parentGO, eActivityType::eATT_PayRank) {
  if (_parentGO == nullptr) return;
  tabContainer = std::make_unique<UITabContainer>(
      _parentGO, [this](std::int32_t tab) { onTabButtonClicked(tab); }, 2, "InfoContainer/TabContainer");
  ancientSivlerLabel = Control<engine::UILabel>(_parentGO, "InfoContainer/ValueContainer/YSilverLabel");
  ancientGoldLabel = Control<engine::UILabel>(_parentGO, "InfoContainer/ValueContainer/YGoldLabel");
  myRankIndexLabel = Control<engine::UILabel>(_parentGO, "InfoContainer/PlayerInfoContainer/MyRankWidget/RankLabel");
  // Holds the rank grid and is switched as a whole with the first tab.
  rankContainerGO = Child(_parentGO, "InfoContainer/RankContainer");
  rankGrid = MakeRankGrid<ActivityRankPayGridItem>(_parentGO, kRankGridPath, kRankItemPath);
  numberRwdGrid = MakeRankGrid<ActivityRankPayNumberGridItem>(_parentGO, kRewardGridPath, kRewardItemPath);
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(_parentGO, "InfoContainer/ValueContainer/PayButton", [] { VipBuyUITool::ShowCharge(); });
  tool.SetButtonEvent(_parentGO, "InfoContainer/ValueContainer/ExchangeButton", [] {
    if (RankPayExchangeUI* ui = RankPayExchangeUI::Instance()) ui->SetVisible(true, false);
  });
}

ActivityRankPayUIModule::~ActivityRankPayUIModule() {
  // Asking for the instance is skipped once the manager is gone; nothing is left to unsubscribe
  // from then.
  if (RankPayMgr::HasInstance()) {
    RankPayMgr& mgr = RankPayMgr::Instance();
    mgr.OnInfoUpdateAction.Remove(this, &ActivityRankPayUIModule::ShowValue);
    mgr.OnRankPayInfoResAction.Remove(this, &ActivityRankPayUIModule::RefreshRankGrid);
    mgr.OnRankPayExchangeResAction.Remove(this, &ActivityRankPayUIModule::onRankPayExchangeRes);
  }
}

void ActivityRankPayUIModule::OnPreOpen() {
  IActivityUIModule::OnPreOpen();
  RankPayMgr& mgr = RankPayMgr::Instance();
  // Each handler is removed before it is added, so a repeated opening keeps a single subscription
  // per event. Refresh comes last, when an answer can already be received.
  mgr.OnInfoUpdateAction.Remove(this, &ActivityRankPayUIModule::ShowValue);
  mgr.OnRankPayInfoResAction.Remove(this, &ActivityRankPayUIModule::RefreshRankGrid);
  mgr.OnRankPayExchangeResAction.Remove(this, &ActivityRankPayUIModule::onRankPayExchangeRes);
  mgr.OnInfoUpdateAction.Add(this, &ActivityRankPayUIModule::ShowValue);
  mgr.OnRankPayInfoResAction.Add(this, &ActivityRankPayUIModule::RefreshRankGrid);
  mgr.OnRankPayExchangeResAction.Add(this, &ActivityRankPayUIModule::onRankPayExchangeRes);
  Refresh();
}

void ActivityRankPayUIModule::OnPreClose() {
  IActivityUIModule::OnPreClose();
  RankPayMgr& mgr = RankPayMgr::Instance();
  mgr.OnInfoUpdateAction.Remove(this, &ActivityRankPayUIModule::ShowValue);
  mgr.OnRankPayInfoResAction.Remove(this, &ActivityRankPayUIModule::RefreshRankGrid);
  mgr.OnRankPayExchangeResAction.Remove(this, &ActivityRankPayUIModule::onRankPayExchangeRes);
}

void ActivityRankPayUIModule::Refresh() {
  IActivityUIModule::Refresh();
  if (tabContainer) tabContainer->SelectTab(1);
  ShowValue();
}

// Also runs as the handler of the manager's update event. Before the first figures arrive the
// labels keep the text they have.
void ActivityRankPayUIModule::ShowValue() {
  const pb::MsgRankPayBaseInfoSync* info = RankPayMgr::Instance().GetRankPayBaseInfo();
  if (info == nullptr) return;
  SetText(ancientSivlerLabel, std::to_string(info->ancientsivler()));
  SetText(ancientGoldLabel, std::to_string(info->ancientgold()));
}

void ActivityRankPayUIModule::onTabButtonClicked(std::int32_t _tabIndex) {
  SetActive(rankContainerGO, false);
  ShowRankGrid(rankGrid, false);
  ShowRankGrid(numberRwdGrid, false);
  if (_tabIndex == 2) {
    RefreshNumberGrid();
  } else if (_tabIndex == 1) {
    // The container is shown before the request, so the tab's frame is there while the answer is
    // still on its way.
    SetActive(rankContainerGO, true);
    if (!RankPayMgr::Instance().ReqRankPayInfo()) RefreshRankGrid();
  }
}

// Serves both the kept list and the answer event. It does not ask which tab is chosen: an answer
// arriving on the second tab fills the grid, but the grid lies inside rankContainerGO, which is
// inactive then. Rows are cleared before the answer is tested, so no answer means an empty list.
void ActivityRankPayUIModule::RefreshRankGrid() {
  if (!rankGrid) return;
  rankGrid->SetVisible(true);
  rankGrid->RemoveAll();
  const pb::MsgRankPayInfoRes* res = RankPayMgr::Instance().GetRankPayInfoRes();
  if (res == nullptr) return;
  // An own rank of 0 leaves the label's present text alone.
  if (res->currankindex() != 0) SetText(myRankIndexLabel, MsgCfgTool::GetMsgCfgFormat("PvpLeagueRewardUI_Rank1", res->currankindex()));
  if (res->rankitemlist_size() == 0) return;
  for (const pb::MsgRankPayItem& r : res->rankitemlist()) {
    ActivityRankPayGridItem* item = rankGrid->GetValue(r.rankindex());
    if (item == nullptr) item = rankGrid->Add(r.rankindex(), std::make_unique<ActivityRankPayGridItem>());
    if (item != nullptr) item->Refresh(r.rankindex(), r.playerhead(), r.playername(), r.ancientgold(), r.ancientsivler());
  }
  rankGrid->RePositionNow();
  rankGrid->ScrollToPos({0.0f, -15.5f, 0.0f}, {0.0f, 0.0f});
}

// Needs no ranking answer, as the tiers come from the activity record alone. The rows are not
// cleared but found again by reward id and updated.
void ActivityRankPayUIModule::RefreshNumberGrid() {
  if (!numberRwdGrid) return;
  numberRwdGrid->SetVisible(true);
  const auto tiers = ActivityInfoMgr::Instance().GetMsgAtyRwdItemList(static_cast<std::uint32_t>(activityType), 0, false);
  std::int32_t index = 0;
  for (const pb::MsgActivityRewardItem* tier : tiers) {
    ActivityRankPayNumberGridItem* item = numberRwdGrid->GetValue(tier->atyrwdid());
    if (item == nullptr) item = numberRwdGrid->Add(tier->atyrwdid(), std::make_unique<ActivityRankPayNumberGridItem>());
    if (item != nullptr) {
      // The vector lives for this pass of the loop, so the row must be done with the pointer when
      // Refresh returns. Conditions 4 and 10 give "ranks 4-10", and 1 and 1 give "rank 1".
      const std::vector<std::uint32_t> range{RankTierNumber(tier->condition1()), RankTierNumber(tier->condition2())};
      item->Refresh(&range, ActivityTool::GetAtyRwdThingList(tier), index);
    }
    // Counts a tier even when its row could not be made, so the index stays the position in the
    // record.
    ++index;
  }
  numberRwdGrid->RePositionNow();
  numberRwdGrid->ScrollToPos({0.0f, 5.0f, 0.0f}, {0.0f, 0.0f});
}

// Ties each activity type to its panel class. The types must match those the constructors above
// pass to their base, because the panels look up their tiers by that type.
void RegisterRankPanels() {
  ActivityModuleTable& table = ActivityModuleTable::Instance();
  table.RegisterOnce<ActivityRankCatchPetUIModule>(eActivityType::eATT_Rank1);
  table.RegisterOnce<ActivityRankArenaUIModule>(eActivityType::eATT_Rank2);
  table.RegisterOnce<ActivityRankPayUIModule>(eActivityType::eATT_PayRank);
}
