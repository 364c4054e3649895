#pragma once
// The guild leaderboard's own panel in the full list window: guild rows keyed by guild id with the
// place sprites of the first three, and a fixed row for the player's guild. Badge and honour go
// through the guild script's tool; without the guild script the rows show without them. The
// window keeps it hidden; its Refresh is public. Main thread only.
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "ui/widgets/i_consortia_rank_list.h"
#include "ui/widgets/i_rank_module.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class RankConsortiaGridItem : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::int32_t _type, const ConsortiaRankView* _item);
  void setRankIndex(std::uint32_t _place);

  engine::UISprite* GetRankSprite(std::size_t _i) const;
  engine::UILabel* GetRankLabel() const { return rankLabel.Get(); }
  engine::UILabel* GetLeaderNameLabel() const { return leaderNameLabel.Get(); }
  engine::UILabel* GetLevelLabel() const { return levelLabel.Get(); }

 private:
  engine::ObjectRef<engine::UISprite> rank1Sprite;
  engine::ObjectRef<engine::UISprite> rank2Sprite;
  engine::ObjectRef<engine::UISprite> rank3Sprite;
  engine::ObjectRef<engine::UISprite> rank4Sprite;
  engine::ObjectRef<engine::UILabel> rankLabel;
  engine::ObjectRef<engine::UILabel> consortiaNameLabel;
  engine::ObjectRef<engine::UISprite> consortiaSprite;
  engine::ObjectRef<engine::UILabel> leaderNameLabel;
  engine::ObjectRef<engine::UILabel> levelLabel;
  engine::ObjectRef<engine::UILabel> prestigeLabel;
  std::uint64_t consortiaId = 0;
};

class RankPlayerConsortiaContainer {
 public:
  explicit RankPlayerConsortiaContainer(engine::GameObject* _parentGO);
  void Refresh(const IConsortiaRankList* _module, std::int32_t _type);
  void setConsortiaState(bool _inList);

  RankConsortiaGridItem* GetItemWidget() const { return itemWidget.get(); }
  engine::GameObject* GetNoneLabel() const { return noneLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> noneLabel;
  std::unique_ptr<RankConsortiaGridItem> itemWidget;
};

class RankConsortiaContainer {
 public:
  explicit RankConsortiaContainer(engine::GameObject* _parentGO);
  void SetVisable(bool _visible);
  void Refresh(const IRankModule& _module);

  UIGridTemplate<std::uint64_t, RankConsortiaGridItem>* GetGrid() const { return rankItemGrid.get(); }
  RankPlayerConsortiaContainer* GetPlayerRankContainer() const { return playerRankContainer.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<UIGridTemplate<std::uint64_t, RankConsortiaGridItem>> rankItemGrid;
  std::unique_ptr<RankPlayerConsortiaContainer> playerRankContainer;
};
