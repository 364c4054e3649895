#pragma once
// The league's rank reward table: one row per reward row of the table (a place, a range of places
// or a grade), and on top the player's own place with the reward of that place or, unranked, of
// the player's grade. Redrawn on every opening; it does not follow rank or points while open.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
class PlayerGradeContainer;
class PlayerTitleContainer;
class PvpLeagueRankRewardConfig;
class RewardItemWidget;

class PvpLeagueRewardGridItem : public IGridItemValue {
 public:
  static constexpr std::size_t kSlots = 4;
  // Row names are ID + this, so the grid's name order is the table's key order.
  static constexpr std::uint32_t kNameBase = 90000000;

  PvpLeagueRewardGridItem();
  ~PvpLeagueRewardGridItem() override;
  void Init(engine::GameObject* _parentGO) override;
  // Nothing happens for no row.
  void Refresh(const PvpLeagueRankRewardConfig* _cfg);
  // "{0}~{1}" for a range, the place for any other single place, "------" without a first place;
  // empty for places 1 to 3, which show their medal instead.
  static std::string RankText(const std::vector<std::uint32_t>& _rankRange);
  // The place background shown: 1 to 3 for those single places, else 4.
  static std::uint32_t RankBackground(const std::vector<std::uint32_t>& _rankRange);

  engine::UILabel* GetRankLabel() const { return rankLabel.Get(); }
  engine::UISprite* GetRankBg(std::size_t _i) const { return _i < rankBgSpriteList.size() ? rankBgSpriteList[_i].Get() : nullptr; }
  const std::vector<std::unique_ptr<RewardItemWidget>>& GetRewardWidgets() const { return rwdItemWidgetList; }

 private:
  engine::ObjectRef<engine::UILabel> rankLabel;
  std::vector<engine::ObjectRef<engine::UISprite>> rankBgSpriteList;
  std::vector<std::unique_ptr<RewardItemWidget>> rwdItemWidgetList;
  const PvpLeagueRankRewardConfig* rankRwdConfig = nullptr;
  std::unique_ptr<PlayerTitleContainer> playerTitleContainer;
  std::unique_ptr<PlayerGradeContainer> playerGradeContainer;
};

class PvpLeagueRewardUI : public TBaseUI<PvpLeagueRewardUI> {
 public:
  using Grid = UIGridTemplate<std::uint32_t, PvpLeagueRewardGridItem>;

  PvpLeagueRewardUI();
  ~PvpLeagueRewardUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void refresh();

  Grid* GetGrid() const { return rwdItemGrid.get(); }
  engine::UILabel* GetPlayerRankLabel() const { return playerRankLabel.Get(); }
  engine::UILabel* GetRewardItemTipLabel() const { return rewardItemTipLabel.Get(); }
  const std::vector<std::unique_ptr<RewardItemWidget>>& GetPlayerRewardWidgets() const { return playerRwdWidgetList; }

 private:
  std::unique_ptr<Grid> rwdItemGrid;
  engine::ObjectRef<engine::UILabel> playerRankLabel;
  engine::ObjectRef<engine::UILabel> rewardItemTipLabel;
  std::vector<std::unique_ptr<RewardItemWidget>> playerRwdWidgetList;
  std::unique_ptr<PlayerTitleContainer> playerTitleContainer;
  std::unique_ptr<PlayerGradeContainer> selfGradeContainer;
};
