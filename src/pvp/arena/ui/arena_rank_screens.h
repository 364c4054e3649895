/*
 * Declares the row and screen classes that carry arena reports and ladder entries to the UI.
 * Screens own their grid through a unique_ptr that stays null until OnInitUICtrl, and the grid
 * hands out rows by key. Rows keep an optional copy of the last message they were given, so they
 * don't depend on the manager's lists afterwards. A Subscriptions member in each screen, and in
 * the handler, ties the ArenaMgr events to the time between OnPreOpen and OnPreClose.
 */
#pragma once
// The arena's read-only lists: the fight reports (newest first, win or lose), the ladder screen
// of its own, and the arena page of the common PvP rank screen. Each shows what ArenaMgr holds and
// redraws on its events while open. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "hotfix/adaptor/feature_interfaces/i_common_pvp_rank_ui_handler.h"
#include "proto/arena.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/rank_player_row_widget.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
class CommonTabContainer;

class ArenaFightRecordWidget : public IGridItemValue {
 public:
  // Row names are this number less the report's timestamp. The result keeps eleven digits for
  // timestamps up to 89999999999, so comparing names as text gives the same order as comparing
  // numbers.
  static constexpr std::int64_t kNameBase = 99999999999LL;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const pb::MsgArenaReportInfo* _report);
  engine::UISprite* GetWinSprite() const { return winSprite.Get(); }
  engine::UISprite* GetLoseSprite() const { return loseSprite.Get(); }

 private:
  // Empty before the first Refresh and after a Refresh with null.
  std::optional<pb::MsgArenaReportInfo> reportInfo;
  engine::ObjectRef<engine::UISprite> playerHeadSprite;
  engine::ObjectRef<engine::UILabel> playerLvLabel;
  engine::ObjectRef<engine::UILabel> playerNameLabel;
  engine::ObjectRef<engine::UISprite> headSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UISprite> winSprite;
  engine::ObjectRef<engine::UISprite> loseSprite;
};

class ArenaFightRecordUI : public TBaseUI<ArenaFightRecordUI> {
 public:
  using Grid = UIGridTemplate<std::uint64_t, ArenaFightRecordWidget>;

  ArenaFightRecordUI();
  ~ArenaFightRecordUI() override;
  void refresh();
  // Serves two ArenaMgr events, the defeated info and the report list; both lead to a full redraw.
  void onArenaDefeatedInfoAction() { refresh(); }
  void onArenaFightDefeatedResAction(const pb::MsgArenaFightDeafeatedRes& _res);
  void onTabAction(std::int32_t /*_index*/) {}
  // Null until OnInitUICtrl has run.
  Grid* GetGrid() const { return defendRecordGrid.get(); }
  engine::GameObject* GetNoRecordWidget() const { return defendNoRecordWidget.Get(); }

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

 private:
  // The type is only forward declared here, so the constructor and destructor are defined in the
  // .cpp, where it is complete and the unique_ptr can delete it.
  std::unique_ptr<CommonTabContainer> tabContainer;
  std::unique_ptr<Grid> defendRecordGrid;
  engine::ObjectRef<engine::GameObject> defendNoRecordWidget;
  Subscriptions subscriptions;
};

class ArenaWorldRankWidget : public RankPlayerRowWidget {
 public:
  void Refresh(const pb::MsgArenaRankItem& _item);
  void OnClick() override;

 private:
  // The entry last shown; while it is empty, OnClick does nothing.
  std::optional<pb::MsgArenaRankItem> rankItem;
};

class ArenaWorldRankUI : public TBaseUI<ArenaWorldRankUI> {
 public:
  using Grid = UIGridTemplate<std::uint32_t, ArenaWorldRankWidget>;

  ArenaWorldRankUI();
  ~ArenaWorldRankUI() override;
  void refresh();
  Grid* GetGrid() const { return rankGrid.get(); }

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

 private:
  std::unique_ptr<Grid> rankGrid;
  Subscriptions subscriptions;
};

// The arena page of the common rank screen.
class ArenaRankUIHandler : public ICommonPvpRankUIHandler {
 public:
  using ICommonPvpRankUIHandler::ICommonPvpRankUIHandler;
  ~ArenaRankUIHandler() override;

  void Refresh() override;
  void OnPreClose() override;
  void OnPreOpen() override;
  void GetRankReq() override;
  // Passes the manager's ladder event on to the base class as a successful answer.
  void OnArenaRankAction() { OnGetRankRes(true); }

 private:
  Subscriptions subscriptions;
};
