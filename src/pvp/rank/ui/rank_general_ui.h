/*
 * Turns a rank module into widgets in three layers. RankGeneralUI keeps the current kind and owns
 * both panels, RankContainer draws titles, list and own row from an IRankModule, and RankGridItem
 * draws one entry of whichever message type that kind uses. A kind arrives either through Show or
 * with the list event, and titles and rows have to be drawn for the same one. Widgets are held
 * through ObjectRef, which reads as null once the object is destroyed, so results of the widget
 * getters need a null check.
 */
#pragma once
// The full list of one leaderboard: rows (place, name, level, value) under four column titles,
// rebuilt from the rank module on every refresh, and below them the player's own row. Prepared at
// game entry, it follows the rank manager's list event for its whole life but redraws only for
// the kind it shows. It also carries the guild list panel, which it keeps hidden. Main thread.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "proto/arena.pb.h"
#include "proto/cross_server.pb.h"
#include "proto/pvp_league.pb.h"
#include "proto/rank.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/i_consortia_rank_list.h"
#include "ui/widgets/i_rank_module.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class UIGrid;
class UILabel;
class UISprite;
}  // namespace engine

// Incomplete types here, held below by unique_ptr. The destructors of RankGridItem and
// RankGeneralUI must therefore stay out of line, in a source that includes the full definitions.
class PlayerStarContainer;
class RankConsortiaContainer;

// One row of the list, or the own row.
class RankGridItem : public IGridItemValue {
 public:
  RankGridItem();
  ~RankGridItem() override;

  void Init(engine::GameObject* _parentGO) override;
  // A null entry is the own row of an unranked player: place 0 and the player's own numbers.
  void RefreshNormal(std::int32_t _type, const pb::MsgRankItem* _item);
  void RefreshArenaPvp(std::int32_t _type, const pb::MsgArenaRankItem* _item);
  // A null entry is accepted for the own row: it falls back to the player's own name and must also
  // drop the stored entry, or a click would still ask for the earlier player's details.
  void RefreshCrossServPvp(std::int32_t _type, const pb::MsgCrossServerRankPlayerInfo* _item);
  void RefreshPvpLeague(std::int32_t _type, const pb::MsgPvpLeagueRankItem* _item);
  void RefreshConsortia(std::int32_t _type, const ConsortiaRankView* _item);
  void Destroy();

  // The place shows in one of two widgets: places 1 to 3 as a medal in the sprite, other places as
  // text in this label, with dashes for place 0.
  engine::UILabel* GetRankIndexLabel() const { return rankIndexLabel.Get(); }
  engine::UISprite* GetRankSprite() const { return rankSprite.Get(); }
  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }
  engine::UILabel* GetLevelLabel() const { return levelLabel.Get(); }
  engine::UILabel* GetValueLabel() const { return valueLabel.Get(); }
  engine::GameObject* GetValueBody() const { return valueBody.Get(); }

 private:
  void Begin(std::function<void()> _click);
  void SetRank(std::uint32_t _place);
  void SetValue(std::int32_t _type, const std::string& _text);
  void SetNameLevel(const std::string& _name, const std::string& _level);
  void FindLeagueWidgets();
  void FindConsortiaWidgets();

  engine::ObjectRef<engine::UILabel> rankIndexLabel;
  engine::ObjectRef<engine::UISprite> rankSprite;
  engine::ObjectRef<engine::UISprite> rankBg;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> levelLabel;
  engine::ObjectRef<engine::GameObject> valueBody;
  engine::ObjectRef<engine::UILabel> valueLabel;
  engine::ObjectRef<engine::UISprite> valueSprite;
  engine::ObjectRef<engine::GameObject> pvpLeagueObj;
  engine::ObjectRef<engine::UISprite> pvpLeagueNameSprite;
  engine::ObjectRef<engine::UISprite> pvpLeagueGradeIcon;
  std::unique_ptr<PlayerStarContainer> playerStarContainer;
  engine::ObjectRef<engine::GameObject> consortiaObj;
  engine::ObjectRef<engine::UISprite> consortiaDadge;
  engine::ObjectRef<engine::UILabel> consortiaLevelLabel;
  engine::ObjectRef<engine::UILabel> chairmanNameLabel;
  // Held by value, so a stored entry stays valid after the module replaces its list.
  std::optional<pb::MsgRankItem> msgRankItem;
  std::optional<pb::MsgArenaRankItem> arenaRankItem;
  std::optional<pb::MsgCrossServerRankPlayerInfo> crossServRankItem;
  std::optional<pb::MsgPvpLeagueRankItem> pvpLeagueRankItem;
  // A plain number, unlike the entries above: a ConsortiaRankView carries pointers into the
  // module's data and could dangle if it were kept here.
  std::optional<std::uint64_t> consortiaRankItem;
};

class RankPlayerRankContainer {
 public:
  explicit RankPlayerRankContainer(engine::GameObject* _parentGO);
  void Refresh(const IRankModule& _module);
  RankGridItem* GetRankGridItem() const { return rankGridItem.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RankGridItem> rankGridItem;
};

class RankContainer {
 public:
  explicit RankContainer(engine::GameObject* _parentGO);
  ~RankContainer();

  void Refresh(const IRankModule& _module);
  void SetVisable(bool _visible);
  void RefreshTitle(std::int32_t _type);
  void SetTitle(const std::string& _t1, const std::string& _t2, const std::string& _t3, const std::string& _t4);
  void Clear();

  // The live list. A refresh destroys the rows, so don't keep a row pointer across one.
  const std::vector<std::unique_ptr<RankGridItem>>& GetRows() const { return rankWidgetList; }
  // Columns count from 1: 4 gives titleLabels[3], while 0 and 5 give null instead of reading
  // outside the array.
  engine::UILabel* GetTitleLabel(std::size_t _i) const { return _i >= 1 && _i <= 4 ? titleLabels[_i - 1].Get() : nullptr; }
  RankPlayerRankContainer* GetPlayerRankContainer() const { return playerRankContainer.get(); }

 private:
  // Declared without a body, so it can be instantiated just in the source file that defines it.
  template <class T, class Fill>
  void FillRows(const IRankModule& _module, Fill _fill);
  RankGridItem* Row(std::size_t _i);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIGrid> itemGrid;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  std::array<engine::ObjectRef<engine::UILabel>, 4> titleLabels;
  std::unique_ptr<RankPlayerRankContainer> playerRankContainer;
  std::vector<std::unique_ptr<RankGridItem>> rankWidgetList;
};

class RankGeneralUI : public TBaseUI<RankGeneralUI> {
 public:
  RankGeneralUI();
  ~RankGeneralUI() override;

  // Opens the window on the kind.
  static void Show(std::int32_t _type);

  void Init() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Release() override;

  std::int32_t GetRankType() const { return type; }
  RankContainer* GetRankContainer() const { return rankContainer.get(); }
  RankConsortiaContainer* GetConsortiaRankContainer() const { return consortiaRankContainer.get(); }

 private:
  void onTabClicked(std::int32_t _type);
  void OnRankListAction(std::int32_t _type);
  void refresh(std::int32_t _type);
  void unsubscribe();

  // The kind a list event is compared with; lists of other kinds leave the window as it is.
  std::int32_t type = pb::eRT_FightPower;
  std::unique_ptr<RankContainer> rankContainer;
  std::unique_ptr<RankConsortiaContainer> consortiaRankContainer;
  // Declared last, so it is destroyed before the containers above it.
  Subscriptions subscriptions;
};
