#pragma once
// The point-box screen: the player's achievement points and one row per point box in ascending
// need, unclaimed boxes first (row names "{0:0000}" of 10000 + i, 20000 + i once claimed), each
// with its need, up to four rewards and its get button, grey button or got mark. Refreshed by
// every box push while open. Main thread only.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

class AchievementBoxConfig;
class RewardItemWidget;
namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
namespace pb {
class MsgAchievementBoxRwdSync;
}

class AchievementDotGridItem : public IGridItemValue {
 public:
  AchievementDotGridItem();
  ~AchievementDotGridItem() override;
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const AchievementBoxConfig* _box);
  void Clear() override { boxCfg = nullptr; }
  const AchievementBoxConfig* GetBoxCfg() const { return boxCfg; }

 private:
  std::array<std::unique_ptr<RewardItemWidget>, 4> rewardWidgets;
  engine::ObjectRef<engine::UILabel> pointLabel;
  engine::ObjectRef<engine::GameObject> getButton;
  engine::ObjectRef<engine::GameObject> greyButton;
  engine::ObjectRef<engine::GameObject> gotSprite;
  const AchievementBoxConfig* boxCfg = nullptr;
};

class AchievementDotUI : public TBaseUI<AchievementDotUI> {
 public:
  using PointGrid = UIGridTemplate<std::int32_t, AchievementDotGridItem>;
  AchievementDotUI() = default;
  ~AchievementDotUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh(bool _reposition);

  // The row name of box number i.
  static std::string RowName(std::int32_t _index, bool _claimed);
  PointGrid* GetPointGrid() const { return pointGrid.get(); }

 private:
  void OnBoxRwdSync(const pb::MsgAchievementBoxRwdSync&) { Refresh(false); }
  void unsubscribe();

  engine::ObjectRef<engine::UILabel> pointLabel;
  std::unique_ptr<PointGrid> pointGrid;
  bool subscribed = false;
};
