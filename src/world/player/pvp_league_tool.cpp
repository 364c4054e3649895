#include "world/player/pvp_league_tool.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

const PvpLeagueGradeConfig* PvpLeagueTool::GetPvpLeagueGradeCfgByTotalStar(std::uint32_t _totalStar) {
  const auto& table = PvpLeagueGradeConfigMgr::Instance().config;
  std::vector<std::uint32_t> keys = table.Keys();
  std::sort(keys.begin(), keys.end());
  const PvpLeagueGradeConfig* reached = nullptr;
  for (const std::uint32_t key : keys) {
    const std::shared_ptr<PvpLeagueGradeConfig>* row = table.Find(key);
    if (row == nullptr || !*row) return nullptr;
    if ((*row)->TotalStar <= _totalStar) reached = row->get();
  }
  return reached;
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
