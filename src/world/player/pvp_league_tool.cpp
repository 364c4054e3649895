#include "world/player/pvp_league_tool.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

const PvpLeagueGradeConfig* PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(std::uint32_t _totalStar) {
  return PvpLeagueGradeConfigMgr::ReachedByStars(PvpLeagueGradeConfigMgr::Instance().config, _totalStar);
}

std::uint32_t PvpLeagueTool::GetCurGradeStarByTotalStar(std::uint32_t _totalStar) {
  const PvpLeagueGradeConfig* row = GetPvpLeagueGradeCfgByTotalStar(_totalStar);
  if (row == nullptr) return 0;
  if (row->Grade >= PvpLeagueGradeConfig::MAX_GRADE) return kTopGradeStars;
  return _totalStar - row->TotalStar;
}

const PvpLeagueRankRewardConfig* PvpLeagueTool::GetPvpLeagueRankConfigByRankIndexAndGrade(std::uint32_t _rankIndex,
                                                                                         std::uint32_t _grade) {
  const auto& table = PvpLeagueRankRewardConfigMgr::Instance().config;
  std::vector<std::uint32_t> keys = table.Keys();
  std::sort(keys.begin(), keys.end());
  const bool byRank = _rankIndex != 0 && _rankIndex < PvpLeagueRankRewardConfig::MAX_RANK_REWARD;
  for (const std::uint32_t key : keys) {
    const std::shared_ptr<PvpLeagueRankRewardConfig>* row = table.Find(key);
    if (row == nullptr || !*row) return nullptr;
    const PvpLeagueRankRewardConfig& r = **row;
    if (byRank) {
      if (r.Grade == 0 && r.RankRange.size() >= 2 && r.RankRange[0] <= _rankIndex && _rankIndex <= r.RankRange[1]) {
        return row->get();
      }
    } else if (r.Grade != 0 && r.Grade == _grade) {
      return row->get();
    }
  }
  return nullptr;
}

const PvpLeagueRankRewardConfig* PvpLeagueTool::GetPvpLeagueRankConfigyRankIndexAndPoint(std::uint32_t _rankIndex,
                                                                                        std::uint32_t _point) {
  const PvpLeagueGradeConfig* grade = GetPvpLeagueGradeCfgByTotalStar(_point / kPointsPerStar);
  if (grade == nullptr) return nullptr;
  return GetPvpLeagueRankConfigByRankIndexAndGrade(_rankIndex, grade->Grade);
}

std::uint32_t PvpLeagueTool::GetPetTeamRepeatedItem(const std::vector<pb::MsgPetInfo>& _pets) {
  std::vector<std::uint32_t> seen;
  for (const pb::MsgPetInfo& pet : _pets) {
    const std::uint32_t item = pet.carryitemid();
    if (item == 0) continue;
    if (std::find(seen.begin(), seen.end(), item) != seen.end()) return item;
    seen.push_back(item);
  }
  return 0;
}

std::vector<RewardItem> PvpLeagueTool::GetRankRewardItemList(const PvpLeagueRankRewardConfig& _cfg) {
  std::vector<RewardItem> items;
  if (_cfg.Diamond != 0) items.emplace_back(eRewardItemType::eRTT_Diamond, 0, _cfg.Diamond, 0);
  for (std::size_t i = 0; i < _cfg.ItemId.size(); ++i) {
    if (_cfg.ItemId[i] == 0) continue;
    const std::uint32_t number = i < _cfg.ItemNumber.size() ? _cfg.ItemNumber[i] : 0;
    items.emplace_back(eRewardItemType::eRTT_Item, _cfg.ItemId[i], number, 0);
  }
  if (_cfg.StoreCredit != 0) items.emplace_back(eRewardItemType::eRTT_PvpLeaguePoint, 0, _cfg.StoreCredit, 0);
  return items;
}

void PvpLeagueTool::SetRankRewardWidgetList(const std::vector<RewardItemWidget*>& _widgets,
                                            const PvpLeagueRankRewardConfig& _cfg) {
  RewardTool::SetRwdItemWidgetList(_widgets, GetRankRewardItemList(_cfg));
}

void PvpLeagueTool::SetGradeSprite(engine::UISprite* _sprite, std::uint32_t _grade) {
  if (_sprite == nullptr) return;
  const std::string name = "pvp_arena_rank" + std::to_string(_grade);
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(_sprite, kGradeAtlas, name);
  _sprite->spriteName = name;
  _sprite->MakePixelPerfect();
  _sprite->gameObject()->transform()->SetLocalScale({kGradeSpriteScale, kGradeSpriteScale, kGradeSpriteScale});
}

void PvpLeagueTool::SetGradeNameSprite(engine::UISprite* _sprite, std::uint32_t _grade) {
  if (_sprite == nullptr) return;
  _sprite->spriteName = "PvpLeague_RankName" + std::to_string(_grade);
  if (_grade >= 1 && _grade <= 7) _sprite->SetDimensions(_grade >= 6 ? 122 : 151, 35);
}
