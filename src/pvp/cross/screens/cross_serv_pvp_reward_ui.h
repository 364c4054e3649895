#pragma once
// The point-reward tiers of the cross league's activity: the player's cross points, then one tier
// per reward entry of the activity with the season's dates, its point bounds and up to six
// rewards. Redrawn on every open; tier widgets are kept and reused. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "mainui/hud/main_icon_types.h"
#include "proto/activity.pb.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UIGrid;
class UILabel;
class UIScrollView;
}  // namespace engine
class RewardItem;
class RewardItemWidget;

// One reward slot of a tier; a tier whose template lacks the slot object holds an empty one.
class CrossServPvpRwdSubWidget {
 public:
  explicit CrossServPvpRwdSubWidget(engine::GameObject* _parentGO);
  ~CrossServPvpRwdSubWidget();
  CrossServPvpRwdSubWidget(const CrossServPvpRwdSubWidget&) = delete;
  CrossServPvpRwdSubWidget& operator=(const CrossServPvpRwdSubWidget&) = delete;

  void RefreshRewardItem(const RewardItem& _reward);
  void RefreshEmpty();
  void SetVisible(bool _visible);
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rewardItem;
};

class CrossServPvpRwdWidget {
 public:
  static constexpr std::size_t kSlotCount = 6;

  CrossServPvpRwdWidget();
  ~CrossServPvpRwdWidget();
  void Init(engine::GameObject* _parentGO);
  void Refresh(const pb::MsgActivityRewardItem& _item);
  void SetVisible(bool _visible);
  // "{0}~{1}" with both bounds, or the first alone when they are equal.
  static std::string PointText(float _condition1, float _condition2);

  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  const std::vector<std::unique_ptr<CrossServPvpRwdSubWidget>>& GetSlots() const { return rewardItemWidgetList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  pb::MsgActivityRewardItem atyRewardItem;
  engine::ObjectRef<engine::UILabel> timeLabel;
  engine::ObjectRef<engine::UILabel> pointValueLabel;
  engine::ObjectRef<engine::UIScrollView> rewardView;
  engine::ObjectRef<engine::UIGrid> rewardGrid;
  std::vector<std::unique_ptr<CrossServPvpRwdSubWidget>> rewardItemWidgetList;
};

class CrossServPvpRewardUI : public TBaseUI<CrossServPvpRewardUI>, public IShowByTabUI {
 public:
  static constexpr std::uint32_t kActivityType = 35;
  static constexpr std::uint32_t kRewardType = 1;

  CrossServPvpRewardUI();
  ~CrossServPvpRewardUI() override;
  // Opened by name from the cross league's screens; there is one page.
  void ShowUIByTabType(std::int32_t /*_tab*/) override { SetVisible(true, false); }
  void Refresh();
  const std::vector<std::unique_ptr<CrossServPvpRwdWidget>>& GetTiers() const { return rwdWidgetGrid; }

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

 private:
  std::vector<std::unique_ptr<CrossServPvpRwdWidget>> rwdWidgetGrid;
  engine::ObjectRef<engine::GameObject> rwdWidgetTemplate;
  engine::ObjectRef<engine::UIGrid> itemTable;
  engine::ObjectRef<engine::UILabel> currentPoint;
};
