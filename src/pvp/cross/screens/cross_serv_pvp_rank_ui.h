#pragma once
// The cross league's ranking as a screen of its own: one row per place of the normal cross list,
// kept by place and named after it so the grid keeps them in place order. It follows the cross
// manager's list replies while open; an empty list keeps the rows it shows. Main thread only.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "proto/cross_server.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/rank_player_row_widget.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace engine

class CrossServPvpRankItemWidget : public RankPlayerRowWidget {
 public:
  void Refresh(const pb::MsgCrossServerRankPlayerInfo& _item);
  void OnClick() override;

 private:
  std::optional<pb::MsgCrossServerRankPlayerInfo> rankItem;
};

class CrossServPvpRankUI : public TBaseUI<CrossServPvpRankUI> {
 public:
  using Grid = UIGridTemplate<std::uint32_t, CrossServPvpRankItemWidget>;

  CrossServPvpRankUI();
  ~CrossServPvpRankUI() override;
  void refresh(std::int32_t _fightType, std::int32_t _subType);
  Grid* GetGrid() const { return rankGrid.get(); }
  // Row names made of a place and an offset, compared as numbers so place 9000 and on stay in
  // order; other names after them, by their bytes.
  static bool CompareByPlaceName(const engine::Transform* _a, const engine::Transform* _b);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

 private:
  std::unique_ptr<Grid> rankGrid;
  Subscriptions subscriptions;
};
