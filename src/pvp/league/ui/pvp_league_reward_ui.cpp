/*
 * Fills the league's reward screen from the rank reward table: one grid row per table entry, and a
 * part for the player's own rank. On opening, refresh creates or reuses the rows, lays out the
 * grid, then blanks the player's rewards and fills them from the row that PvpLeagueTool picks for
 * the rank and points. Rows and the player's part hand their reward slots to the same helper.
 * OnInitUICtrl has to run first, as it finds the controls that refresh writes to.
 */
#include "pvp/league/ui/pvp_league_reward_ui.h"

#include "config/tables/pvp_grade_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "pvp/league/pvp_league_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/player/player_grade_widgets.h"
#include "world/player/pvp_league_tool.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

// Lends raw pointers in slot order; the widgets stay owned by the list, so the result is for
// immediate use.
std::vector<RewardItemWidget*> RewardSlots(const std::vector<std::unique_ptr<RewardItemWidget>>& _list) {
  std::vector<RewardItemWidget*> slots;
  for (const auto& w : _list) slots.push_back(w.get());
  return slots;
}

// A row counts as a place row when it has exactly two bounds and the first is not 0; {}, {9} and
// {0, 5} fail and get the dashes and background 4.
bool IsPlaceRow(const std::vector<std::uint32_t>& _range) { return _range.size() == 2 && _range[0] != 0; }

}  // namespace

// ---- rows ----

PvpLeagueRewardGridItem::PvpLeagueRewardGridItem() = default;
PvpLeagueRewardGridItem::~PvpLeagueRewardGridItem() = default;

void PvpLeagueRewardGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  rankLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RankLabel");
  // Emptied first so that a second Init does not append another set of slots.
  rankBgSpriteList.clear();
  rwdItemWidgetList.clear();
  for (std::size_t i = 1; i <= kSlots; ++i) {
    rankBgSpriteList.emplace_back(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgContainer/BgSprite" + std::to_string(i)));
    rwdItemWidgetList.push_back(
        std::make_unique<RewardItemWidget>(EngineExtends::FindChildWithPath(_parentGO, "RwdItemContainer/RwdItemButton" + std::to_string(i)), false));
  }
  playerTitleContainer = std::make_unique<PlayerTitleContainer>(EngineExtends::FindChildWithPath(_parentGO, "PlayerTitleContainer"));
  playerGradeContainer = std::make_unique<PlayerGradeContainer>(EngineExtends::FindChildWithPath(_parentGO, "PlayerGradeContainer"));
}

// A range such as {4, 10} reads "4~10" and a single place {4, 4} reads "4". Places 1 to 3 give an
// empty text because their medal stands in for it; RankBackground uses the same limit of 3, so the
// two must change together.
std::string PvpLeagueRewardGridItem::RankText(const std::vector<std::uint32_t>& _rankRange) {
  if (!IsPlaceRow(_rankRange)) return "------";
  if (_rankRange[0] != _rankRange[1]) return StringFormat("{0}~{1}", _rankRange[0], _rankRange[1]);
  return _rankRange[0] <= 3 ? std::string() : std::to_string(_rankRange[0]);
}

// Gives 1 to 3 for a single medal place and 4 for the rest, including the range {1, 3}, which
// starts at a medal place but covers several.
std::uint32_t PvpLeagueRewardGridItem::RankBackground(const std::vector<std::uint32_t>& _rankRange) {
  if (IsPlaceRow(_rankRange) && _rankRange[0] == _rankRange[1] && _rankRange[0] <= 3) return _rankRange[0];
  return 4;
}

void PvpLeagueRewardGridItem::Refresh(const PvpLeagueRankRewardConfig* _cfg) {
  if (_cfg == nullptr) return;
  rankRwdConfig = _cfg;
  // The item is reused across openings, so the background of an earlier refresh is switched off
  // before the new one goes on.
  for (const auto& bg : rankBgSpriteList) SetActive(bg.Get(), false);
  const std::uint32_t shown = RankBackground(_cfg->RankRange);
  if (shown >= 1 && shown <= rankBgSpriteList.size()) SetActive(rankBgSpriteList[shown - 1].Get(), true);
  SetActive(rankLabel.Get(), shown == 4);
  SetText(rankLabel.Get(), RankText(_cfg->RankRange));
  if (playerTitleContainer) playerTitleContainer->Refresh(_cfg->TitleType);
  if (playerGradeContainer) playerGradeContainer->Refresh(_cfg->Grade);
  PvpLeagueTool::SetRankRewardWidgetList(RewardSlots(rwdItemWidgetList), *_cfg);
  // The grid sorts names as text, where a bare "12000" would come before "8". Adding the base
  // gives the names equal length, 90000008 and 90012000, so text order matches ID order.
  SetName(std::to_string(_cfg->ID + kNameBase));
}

// ---- the screen ----

PvpLeagueRewardUI::PvpLeagueRewardUI() = default;
PvpLeagueRewardUI::~PvpLeagueRewardUI() = default;

void PvpLeagueRewardUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  rwdItemGrid = std::make_unique<Grid>(GetChildControl<engine::UIGrid>("RwdContainer/RwdScrollView/Grid"),
                                       EngineExtends::FindChildWithPath(root, "RwdContainer/RwdScrollView/RankItem"), engine::UISorting::Alphabetic);
  playerRankLabel = GetChildControl<engine::UILabel>("SelfContainer/RankContainer/CurRankTitleLabel/CurRankLabel");
  rewardItemTipLabel = GetChildControl<engine::UILabel>("SelfContainer/RankItemContainer/RankItemTipLabel");
  playerRwdWidgetList.clear();
  for (std::size_t i = 1; i <= PvpLeagueRewardGridItem::kSlots; ++i) {
    playerRwdWidgetList.push_back(std::make_unique<RewardItemWidget>(
        EngineExtends::FindChildWithPath(root, "SelfContainer/RankItemContainer/RwdItemButton" + std::to_string(i)), false));
  }
  playerTitleContainer = std::make_unique<PlayerTitleContainer>(EngineExtends::FindChildWithPath(root, "SelfContainer/PlayerTitleContainer"));
  selfGradeContainer = std::make_unique<PlayerGradeContainer>(EngineExtends::FindChildWithPath(root, "SelfContainer/PlayerGradeContainer"));
}

// Refreshing here reads the table, rank and points anew at each opening.
void PvpLeagueRewardUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  refresh();
}

void PvpLeagueRewardUI::OnPreClose() { BaseUI::OnPreClose(); }

void PvpLeagueRewardUI::refresh() {
  if (rwdItemGrid) {
    for (const auto& [id, row] : PvpLeagueRankRewardConfigMgr::Instance().config) {
      PvpLeagueRewardGridItem* item = rwdItemGrid->GetValue(id);
      // Added before Refresh, which names the item's object and fills the controls that Init
      // looked up.
      if (item == nullptr) item = rwdItemGrid->Add(id, std::make_unique<PvpLeagueRewardGridItem>());
      if (item != nullptr) item->Refresh(row.get());
    }
    // Has to follow the loop, because the order depends on the names the rows were just given.
    if (engine::UIGrid* grid = rwdItemGrid->GetUIGrid()) grid->Reposition();
  }
  // Blanked ahead of the lookup, so that finding no row for the player leaves no rewards from an
  // earlier opening on show.
  for (const auto& w : playerRwdWidgetList) {
    w->Clear();
    w->SetVisible(false);
  }
  SetActive(rewardItemTipLabel.Get(), false);
  const PvpLeagueMgr& league = PvpLeagueMgr::Instance();
  const std::uint32_t rank = league.GetRankIndex();
  // Rank 0 stands for a player without a place, who gets the message text instead of a number.
  SetText(playerRankLabel.Get(), rank != 0 ? std::to_string(rank) : MsgCfgTool::GetMsgByMsgId("PlayerNoInRank"));
  const PvpLeagueRankRewardConfig* row = PvpLeagueTool::GetPvpLeagueRankConfigyRankIndexAndPoint(rank, league.GetPoint());
  if (row == nullptr) return;
  if (playerTitleContainer) playerTitleContainer->Refresh(row->TitleType);
  if (selfGradeContainer) selfGradeContainer->Refresh(row->Grade);
  PvpLeagueTool::SetRankRewardWidgetList(RewardSlots(playerRwdWidgetList), *row);
  // The tip goes with listed items, so a row that lists none leaves it hidden.
  SetActive(rewardItemTipLabel.Get(), !row->ItemId.empty());
}
