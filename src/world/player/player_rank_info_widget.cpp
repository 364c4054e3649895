/*
 * Fills the arena and league blocks of a player card from two sources: RefreshPlayer reads the own
 * player's values through PlayerInfoPorts, Refresh takes another player's record. Both first
 * switch between the closed picture and the container, and stop there when the function is closed.
 * Otherwise they hand place and points or stars to the shared grade step, where a place of 0 means
 * not ranked.
 */
#include "world/player/player_rank_info_widget.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "proto/proxy_player.pb.h"
#include "world/player/player_info_ports.h"
#include "world/player/pvp_league_tool.h"

namespace {

void ShowObject(engine::GameObject* _go, bool _shown) {
  if (_go != nullptr) _go->SetActive(_shown);
}

void ShowWidget(engine::UIWidget* _widget, bool _shown) {
  if (_widget != nullptr) _widget->gameObject()->SetActive(_shown);
}

}  // namespace

// Finds the controls by path, so the names in the layout must match exactly. Without a parent all
// references stay empty.
PlayerRankInfoWidget::PlayerRankInfoWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  nothingSprite = EngineExtends::FindChildWithPath(_parentGO, "NoThingSprite");
  infoContainer = EngineExtends::FindChildWithPath(_parentGO, "Container");
  rankSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "Container/RankSprite");
  rankNameSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "Container/RankNameSprite");
  // The number sits under the rank title, so hiding the title hides the number too.
  rankNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "Container/RankTitleLabel/NumberLabel");
  rankTitle = EngineExtends::FindChildWithPath(_parentGO, "Container/RankTitleLabel");
  noInRankLabel = EngineExtends::FindChildWithPath(_parentGO, "Container/NoInRankLabel");
}

// Exactly one of the two is shown, so the closed picture never lies over the values.
void PlayerRankInfoWidget::SetOpen(bool _open) {
  ShowObject(nothingSprite.Get(), !_open);
  ShowObject(infoContainer.Get(), _open);
}

void PlayerRankInfoWidget::SetRankNumber(const std::string& _text) {
  if (engine::UILabel* label = rankNumberLabel.Get()) label->SetText(_text);
}

void PlayerArenaInfoWidget::ShowGrade(std::uint32_t _point, std::uint32_t _rank) {
  const PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
  const std::uint32_t grade = ports.ArenaGrade(_point, _rank);
  if (ports.setArenaGradeSprite) ports.setArenaGradeSprite(rankSprite.Get(), grade);
  // The grade number ends the sprite name: grade 4 gives "Arena_GradeRankName4".
  if (engine::UISprite* name = rankNameSprite.Get()) name->spriteName = "Arena_GradeRankName" + std::to_string(grade);
}

void PlayerArenaInfoWidget::RefreshPlayer() {
  const PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
  const bool open = ports.IsOpenSysFunc(kArenaFunction);
  SetOpen(open);
  if (!open) return;
  const std::uint32_t rank = ports.ArenaRankIndex();
  if (rank != 0) {
    ShowObject(rankTitle.Get(), true);
    SetRankNumber(std::to_string(rank));
  } else {
    ShowObject(noInRankLabel.Get(), true);
    ShowObject(rankTitle.Get(), false);
  }
  ShowGrade(ports.ArenaPoint(), rank);
}

void PlayerArenaInfoWidget::Refresh(const pb::MsgProxyPlayerArenaInfo* _arenaInfo) {
  if (_arenaInfo == nullptr) return;
  SetOpen(_arenaInfo->issysopen());
  if (!_arenaInfo->issysopen()) return;
  // Here the number label itself carries the not-ranked text when the place is 0.
  SetRankNumber(_arenaInfo->rank() != 0 ? std::to_string(_arenaInfo->rank()) : MsgCfgTool::GetMessage("PlayerNoInRank"));
  ShowGrade(_arenaInfo->point(), _arenaInfo->rank());
}

void PlayerPvpLeagueInfoWidget::ShowRank(std::uint32_t _rank, std::uint32_t _totalStar) {
  const bool ranked = _rank != 0;
  ShowObject(noInRankLabel.Get(), !ranked);
  ShowObject(rankTitle.Get(), ranked);
  ShowWidget(rankSprite.Get(), ranked);
  ShowWidget(rankNameSprite.Get(), ranked);
  // An unranked player keeps the old number and pictures; they are only hidden, and are filled
  // again once a place arrives.
  if (!ranked) return;
  SetRankNumber(std::to_string(_rank));
  // Without a row for the star total, the place is still updated and both pictures keep their last
  // grade.
  if (const PvpLeagueGradeConfig* row = PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(_totalStar)) {
    PvpLeagueTool::SetGradeSprite(rankSprite.Get(), row->Grade);
    PvpLeagueTool::SetGradeNameSprite(rankNameSprite.Get(), row->Grade);
  }
}

void PlayerPvpLeagueInfoWidget::RefreshPlayer() {
  const PlayerInfoPorts& ports = PlayerInfoPorts::Instance();
  const bool open = ports.IsOpenSysFunc(kLeagueFunction);
  SetOpen(open);
  if (!open) return;
  // Whole-number division drops the started star: 129 points make 12 stars. The other player's
  // record below carries stars already, so it is not divided.
  ShowRank(ports.LeagueRankIndex(), ports.LeaguePoint() / kPointsPerStar);
}

void PlayerPvpLeagueInfoWidget::Refresh(const pb::MsgProxyPlayerPvpLeagueInfo* _pvpLeague) {
  if (_pvpLeague == nullptr) return;
  SetOpen(_pvpLeague->issysopen());
  if (!_pvpLeague->issysopen()) return;
  ShowRank(_pvpLeague->rank(), _pvpLeague->star());
}
