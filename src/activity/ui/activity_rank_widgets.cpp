/*
 * Fills the rows, badges and claim buttons of the rank panels. Each grid item first looks up its
 * child controls in Init, and a later Refresh writes one line's data into them, so Init has to run
 * before Refresh can show anything. Items are refilled in place, which is why reward slots and
 * badges are cleared before new data goes in. Refresh ends by renaming the item with a number of
 * fixed width, and that name is the sort key of a grid sorted by name. Clicks only send requests;
 * no widget here handles an answer.
 */
#include "activity/ui/activity_rank_widgets.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_tool.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "proto/proxy_player.pb.h"
#include "proto/rank.pb.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/objects/proxy_player_mgr.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;
using widget_tools::SetText;

// Ranks above this get a plain number, ranks up to it get sprites whose names contain the rank.
constexpr std::uint32_t kTopRanks = 3;

// N comes from the item's own array, so the same code serves items with three slots and with five.
// Children are numbered from 1 while the array starts at 0: slot 0 is RwdItemButton1. A slot whose
// child is missing stays null, so users of the array must allow for null.
template <std::size_t N>
void MakeRankRewardWidgets(engine::GameObject* _parentGO, std::array<std::unique_ptr<RewardItemWidget>, N>& _widgets) {
  for (std::size_t i = 0; i < N; ++i) {
    if (engine::GameObject* icon = Child(_parentGO, "RwdItemContainer/RwdItemButton" + std::to_string(i + 1))) {
      _widgets[i] = std::make_unique<RewardItemWidget>(icon, false);
    }
  }
}

// Null slots are passed on rather than skipped, so position i in the result is still slot i. The
// pointers are borrowed from the array and must not be kept beyond the item's life.
template <std::size_t N>
std::vector<RewardItemWidget*> RankRewardWidgets(const std::array<std::unique_ptr<RewardItemWidget>, N>& _widgets) {
  std::vector<RewardItemWidget*> out;
  for (const auto& w : _widgets) out.push_back(w.get());
  return out;
}

// The const covers the array and its pointers, not the widgets they point to, so clearing through
// it is allowed.
template <std::size_t N>
void ClearRankRewards(const std::array<std::unique_ptr<RewardItemWidget>, N>& _widgets) {
  for (const auto& w : _widgets) {
    if (w) w->Clear();
  }
}

void SetRankSprite(engine::UISprite* _sprite, std::string _name) {
  if (_sprite != nullptr) _sprite->spriteName = std::move(_name);
}

}  // namespace

// ---- badges and the own line ----

ActivityRankRankIndexWidget::ActivityRankRankIndexWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  rankBgSprite = Control<engine::UISprite>(_parentGO, "RankBgSprite");
  top3RankSprite = Control<engine::UISprite>(_parentGO, "Top3RankSprite");
  normalRankWidget = Child(_parentGO, "RankWidget");
  normalRankLabel = Control<engine::UILabel>(_parentGO, "RankWidget/RankLabel");
}

void ActivityRankRankIndexWidget::clear() {
  SetActive(rankBgSprite, false);
  SetActive(top3RankSprite, false);
  SetActive(normalRankWidget, false);
}

// Clearing first matters because a row can be refilled with another rank: going from rank 2 to
// rank 4 must hide both sprites before the number appears. Rank 2 shows RankUI_Head2_Bg4 behind
// RankUI_Head2_Bg3; rank 4 shows only the label "4".
void ActivityRankRankIndexWidget::SetRankIndex(std::uint32_t _rankIndex) {
  clear();
  if (_rankIndex > kTopRanks) {
    SetActive(normalRankWidget, true);
    SetText(normalRankLabel, std::to_string(_rankIndex));
    return;
  }
  SetActive(rankBgSprite, true);
  SetRankSprite(rankBgSprite.Get(), StringFormat("RankUI_Head{0}_Bg4", _rankIndex));
  SetActive(top3RankSprite, true);
  SetRankSprite(top3RankSprite.Get(), StringFormat("RankUI_Head{0}_Bg3", _rankIndex));
}

ActivityRankRankIndexWidget2::ActivityRankRankIndexWidget2(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  top3RankSprite = Control<engine::UISprite>(_parentGO, "Top3RankSprite");
  normalRankWidget = Child(_parentGO, "RankWidget");
  normalRankLabel = Control<engine::UILabel>(_parentGO, "RankWidget/RankLabel");
}

void ActivityRankRankIndexWidget2::clear() {
  SetActive(top3RankSprite, false);
  SetActive(normalRankWidget, false);
}

// Same split as the other badge but with a single sprite: rank 1 shows pvp_reward_bg1, rank 4
// shows the label "4".
void ActivityRankRankIndexWidget2::SetRankIndex(std::uint32_t _rankIndex) {
  clear();
  if (_rankIndex > kTopRanks) {
    // Only the sprite's name changes here; clear() has hidden the sprite and it stays hidden for
    // these ranks.
    SetRankSprite(top3RankSprite.Get(), "pvp_reward_bg10");
    SetActive(normalRankWidget, true);
    SetText(normalRankLabel, std::to_string(_rankIndex));
    return;
  }
  SetActive(top3RankSprite, true);
  SetRankSprite(top3RankSprite.Get(), StringFormat("pvp_reward_bg{0}", _rankIndex));
}

ActivityRankPlayerInfoContainer::ActivityRankPlayerInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  playerRankLabel = Control<engine::UILabel>(_parentGO, "MyRankWidget/RankLabel");
  valueLabel = Control<engine::UILabel>(_parentGO, "ValueContainer/ValueLabel");
}

// Rank 0 stands for a player outside the list and is replaced by a message text; the value is
// written in either case.
void ActivityRankPlayerInfoContainer::Refresh(std::uint32_t _rankIndex, std::uint32_t _value) {
  SetText(playerRankLabel, _rankIndex == 0 ? MsgCfgTool::GetMsgByMsgId("PlayerNoInRank", true) : std::to_string(_rankIndex));
  SetText(valueLabel, std::to_string(_value));
}

void ActivityRankPlayerInfoContainer::SetVisible(bool _visible) { SetActive(parentGO, _visible); }

ActivityRankNumberButtonContainer::ActivityRankNumberButtonContainer(engine::GameObject* _parentGO, std::function<void()> _onGetRwd)
    : parentGO(_parentGO) {
  getRwdButton = Control<engine::UIButton>(_parentGO, "GetButton");
  noFinishLabel = Child(_parentGO, "NoFinishedLabel");
  getRwdSprite = Child(_parentGO, "GetRwdSprite");
  // The callback is moved into the button's event, so whatever it captures must live as long as
  // that button can be clicked.
  UILogicToolMgr::Instance().SetButtonEvent(getRwdButton.Get(), std::move(_onGetRwd));
}

void ActivityRankNumberButtonContainer::clear() {
  SetActive(getRwdButton, false);
  SetActive(noFinishLabel, false);
  SetActive(getRwdSprite, false);
}

// The claimed state is tested first because a claimed tier is normally finished too: with both
// flags true the mark is shown and the button stays hidden, so the tier can't be claimed again
// from here.
void ActivityRankNumberButtonContainer::Refresh(bool _isFinished, bool _isGetRwd) {
  clear();
  if (_isGetRwd) {
    SetActive(getRwdSprite, true);
  } else if (_isFinished) {
    SetActive(getRwdButton, true);
  } else {
    SetActive(noFinishLabel, true);
  }
}

// ---- catch-pet and arena items ----

ActivityRankGridItem::ActivityRankGridItem() = default;
// Defined here because the header only forward-declares RewardItemWidget, and destroying the
// unique_ptr slots needs the complete type.
ActivityRankGridItem::~ActivityRankGridItem() = default;

void ActivityRankGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  // Without an object the item stays empty: rankIndexWidget and the reward slots remain null,
  // which Refresh and clear() check for.
  if (_parentGO == nullptr) return;
  rankIndexWidget = std::make_unique<ActivityRankRankIndexWidget>(Child(_parentGO, "RankIndexContainer"));
  playerHeadSprite = Control<engine::UISprite>(_parentGO, "PlayerInfoContainer/PlayerHeadSprite");
  playerNameLabel = Control<engine::UILabel>(_parentGO, "PlayerInfoContainer/PlayerNameLabel");
  valueLabel = Control<engine::UILabel>(_parentGO, "PlayerInfoContainer/ValueContainer/ValueLabel");
  MakeRankRewardWidgets(_parentGO, rwdItemWidgetList);
  // The whole row is the click target. The handler captures this, so the item must outlive the
  // row's button event.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
}

void ActivityRankGridItem::clear() { ClearRankRewards(rwdItemWidgetList); }

// The player id is kept for OnClick, so after a refill a click asks for the new player and not the
// previous one.
void ActivityRankGridItem::Refresh(std::uint32_t _rankIndex, std::uint64_t _playerId, std::uint32_t _playerHead,
                                   const std::string& _playerName, std::uint32_t _value, const std::vector<RewardItem>& _rewards) {
  clear();
  playerId = _playerId;
  if (rankIndexWidget) rankIndexWidget->SetRankIndex(_rankIndex);
  SetActive(playerHeadSprite, true);
  CommonUITool::SetPlayerHeadSprite(playerHeadSprite.Get(), _playerHead);
  SetText(playerNameLabel, _playerName);
  SetText(valueLabel, std::to_string(_value));
  RewardTool::SetRwdItemWidgetList(RankRewardWidgets(rwdItemWidgetList), _rewards);
  // The offset gives names of equal length, so text order matches rank order: 2 and 10 become
  // 100002 and 100010, whereas "10" would sort before "2". This holds up to rank 899999.
  SetName(std::to_string(_rankIndex + 100000u));
}

void ActivityRankGridItem::OnClick() {
  // Id 0 is the value before the first Refresh, so a row without a player sends nothing.
  if (playerId == 0) return;
  ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(playerId, pb::Normal);
}

ActivityRankNumberGridItem::ActivityRankNumberGridItem() = default;
ActivityRankNumberGridItem::~ActivityRankNumberGridItem() = default;

void ActivityRankNumberGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  valueLabel = Control<engine::UILabel>(_parentGO, "ValueContainer/NumberLabel");
  MakeRankRewardWidgets(_parentGO, rwdItemWidgetList);
  // The claim handler reads isArenaRwd and cfgId when clicked, not now, so SetRwdCfg may follow
  // Init but has to come before the player can press the button.
  btnContainer = std::make_unique<ActivityRankNumberButtonContainer>(Child(_parentGO, "ButtonContainer"), [this] { OnGetRwd(); });
}

// Refresh doesn't touch these two values, so an item reused for another tier needs this call as
// well, or its button would claim the earlier tier.
void ActivityRankNumberGridItem::SetRwdCfg(bool _isArenaRwd, std::uint32_t _cfgId) {
  isArenaRwd = _isArenaRwd;
  cfgId = _cfgId;
}

void ActivityRankNumberGridItem::clear() { ClearRankRewards(rwdItemWidgetList); }

void ActivityRankNumberGridItem::Refresh(std::uint32_t _reachNumber, const std::vector<RewardItem>& _rewards, bool _isFinished,
                                         bool _isGetRwd) {
  clear();
  SetText(valueLabel, std::to_string(_reachNumber));
  RewardTool::SetRwdItemWidgetList(RankRewardWidgets(rwdItemWidgetList), _rewards);
  if (btnContainer) btnContainer->Refresh(_isFinished, _isGetRwd);
  // The base puts tiers in three bands: claimable first, then not reached, then claimed.
  // Subtracting the number places higher tiers first within a band. For number 50 the names are
  // 100999950, 200999950 and 300999950. The names keep nine digits, and text order stays right,
  // only while the number is at most 1000000.
  const std::uint32_t base = _isGetRwd ? 301000000u : (_isFinished ? 101000000u : 201000000u);
  SetName(std::to_string(base - _reachNumber));
}

// Arena and catch-pet claims differ only in message type; both carry the tier's config id. The
// button is left as it is after sending, and changes only when Refresh is called with the new
// state.
void ActivityRankNumberGridItem::OnGetRwd() {
  if (isArenaRwd) {
    pb::MsgRankArenaGetRewardReq req;
    req.set_rwdid(cfgId);
    NetMgr::Instance().SendMsg(MSG_RANK_ARENA_GETREWARD_REQ, req);
  } else {
    pb::MsgRankCatchPetGetRewardReq req;
    req.set_rwdid(cfgId);
    NetMgr::Instance().SendMsg(MSG_RANK_CATCHPET_GETREWARD_REQ, req);
  }
}

// ---- pay items ----

ActivityRankPayGridItem::ActivityRankPayGridItem() = default;
ActivityRankPayGridItem::~ActivityRankPayGridItem() = default;

void ActivityRankPayGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  rankIndexWidget = std::make_unique<ActivityRankRankIndexWidget2>(Child(_parentGO, "RankIndexContainer"));
  playerHeadSprite = Control<engine::UISprite>(_parentGO, "PlayerInfoContainer/PlayerHeadSprite");
  playerNameLabel = Control<engine::UILabel>(_parentGO, "PlayerInfoContainer/PlayerNameLabel");
  goldValueLabel = Control<engine::UILabel>(_parentGO, "PlayerInfoContainer/ValueContainer/YGoldLabel");
  silverValueLabel = Control<engine::UILabel>(_parentGO, "PlayerInfoContainer/ValueContainer/YSilverLabel");
}

// No clear step is needed, since every label is overwritten and the badge clears itself.
void ActivityRankPayGridItem::Refresh(std::uint32_t _rankIndex, std::uint32_t _playerHead, const std::string& _playerName,
                                      std::uint32_t _goldValue, std::uint32_t _silverValue) {
  if (rankIndexWidget) rankIndexWidget->SetRankIndex(_rankIndex);
  SetActive(playerHeadSprite, true);
  CommonUITool::SetPlayerHeadSprite(playerHeadSprite.Get(), _playerHead);
  SetText(playerNameLabel, _playerName);
  SetText(goldValueLabel, std::to_string(_goldValue));
  SetText(silverValueLabel, std::to_string(_silverValue));
  // Same fixed-width naming as the catch-pet and arena rows: rank 7 becomes 100007.
  SetName(std::to_string(_rankIndex + 100000u));
}

ActivityRankPayNumberGridItem::ActivityRankPayNumberGridItem() = default;
ActivityRankPayNumberGridItem::~ActivityRankPayNumberGridItem() = default;

void ActivityRankPayNumberGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  if (_parentGO == nullptr) return;
  valueLabel = Control<engine::UILabel>(_parentGO, "ValueContainer/NumberLabel");
  MakeRankRewardWidgets(_parentGO, rwdItemWidgetList);
}

void ActivityRankPayNumberGridItem::SetRwdCfg(bool _isArenaRwd, std::uint32_t _cfgId) {
  isArenaRwd = _isArenaRwd;
  cfgId = _cfgId;
}

void ActivityRankPayNumberGridItem::clear() { ClearRankRewards(rwdItemWidgetList); }

// A range with equal ends counts as one rank: {4} and {4, 4} both give the single-rank text with
// 4, while {4, 10} gives the range text with 4 and 10. A null, empty or longer list gives an empty
// string, and the size is checked before any element is read.
std::string ActivityRankPayNumberGridItem::RangeText(const std::vector<std::uint32_t>* _rankRange) {
  if (_rankRange == nullptr) return {};
  const std::vector<std::uint32_t>& r = *_rankRange;
  if (r.size() == 1 || (r.size() == 2 && r[0] == r[1])) return MsgCfgTool::GetMsgCfgFormat("PvpLeagueRewardUI_Rank1", r[0]);
  if (r.size() == 2) return MsgCfgTool::GetMsgCfgFormat("ActivityRankPayNumberGridItem_1", r[0], r[1]);
  return {};
}

// A null range only empties the label; the rewards are still shown.
void ActivityRankPayNumberGridItem::Refresh(const std::vector<std::uint32_t>* _rankRange, const std::vector<RewardItem>& _rewards,
                                            std::int32_t _index) {
  clear();
  SetText(valueLabel, RangeText(_rankRange));
  RewardTool::SetRwdItemWidgetList(RankRewardWidgets(rwdItemWidgetList), _rewards);
  // Tiers sort by the index passed in, not by their ranks: index 0 becomes 101000000 and index 12
  // becomes 101000012.
  SetName(std::to_string(_index + 101000000));
}
