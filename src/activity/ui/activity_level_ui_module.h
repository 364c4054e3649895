#pragma once
// The welfare window's level-reward panel (type 5): a list of every level row with its rewards
// (the partner item for the player's first pet included), claimable rows first, then unreached
// rows with their progress, then claimed rows. The claimed state comes only from LevelRewardMgr,
// the level from PlayerMgr. Listens to the manager only while open. Main thread.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
namespace pb {
class MsgLevelRewardGetRewardRes;
}
class LevelRewardConfig;
class RewardItemWidget;

class ActivityLevelUIWidget : public IGridItemValue {
 public:
  static constexpr std::size_t kRewardCount = 5;

  ActivityLevelUIWidget();
  ~ActivityLevelUIWidget() override;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::uint32_t _id);

  RewardItemWidget* GetRewardWidget(std::size_t _i) const { return _i < rwdWidgetList.size() ? rwdWidgetList[_i].get() : nullptr; }
  engine::UILabel* GetLevelLabel() const { return levelLabel.Get(); }
  engine::UIButton* GetRwdButton() const { return getRwdButton.Get(); }
  engine::UISprite* GetRwdSprite() const { return getRwdSprite.Get(); }
  engine::UILabel* GetNoFinishLabel() const { return noFinishLabel.Get(); }

 private:
  void onGetClicked();

  std::array<std::unique_ptr<RewardItemWidget>, kRewardCount> rwdWidgetList;
  engine::ObjectRef<engine::UILabel> levelLabel;
  engine::ObjectRef<engine::UIButton> getRwdButton;
  engine::ObjectRef<engine::UISprite> getRwdSprite;
  engine::ObjectRef<engine::UILabel> noFinishLabel;
  const LevelRewardConfig* levelRwdCfg = nullptr;
};

class ActivityLevelUIModule : public IActivityUIModule {
 public:
  explicit ActivityLevelUIModule(engine::GameObject* _parentGO);
  ~ActivityLevelUIModule() override;

  bool IsHaveRedPoint() override;
  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  UIGridTemplate<std::uint32_t, ActivityLevelUIWidget>* GetGrid() const { return levelWidgetGrid.get(); }

 private:
  void OnInfoUpdateAction() { Refresh(); }
  void OnRewardResAction(const pb::MsgLevelRewardGetRewardRes& _res);

  std::unique_ptr<UIGridTemplate<std::uint32_t, ActivityLevelUIWidget>> levelWidgetGrid;
};
