#pragma once
// The activity window's invite-friends panel (type 7): the player's own code with its copy
// button, the button to the inviter's code entry, and one row per invite tier. Rows are named by
// their state and id (reachable, unfinished, claimed) and ordered by those names read as numbers,
// not as text. Everything shown comes from InviteRewardMgr; it listens to it only while open.
// Main thread.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class Transform;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine
class InviteRewardConfig;
class RewardItemWidget;

class ActivityInviteFriendWidget : public IGridItemValue {
 public:
  static constexpr std::size_t kRewardCount = 3;

  ActivityInviteFriendWidget();
  ~ActivityInviteFriendWidget() override;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::uint32_t _id);

  const InviteRewardConfig* GetInviteRwdCfg() const { return inviteRwdCfg; }
  engine::UILabel* GetTitleLabel() const { return titleLabel.Get(); }
  engine::UILabel* GetNoFinishLabel() const { return noFinishLabel.Get(); }
  engine::UIButton* GetRwdButton() const { return getRwdButton.Get(); }
  engine::UISprite* GetRwdSprite() const { return getRwdSprite.Get(); }

 private:
  void onGetClicked();

  const InviteRewardConfig* inviteRwdCfg = nullptr;
  engine::ObjectRef<engine::UILabel> titleLabel;
  std::array<std::unique_ptr<RewardItemWidget>, kRewardCount> rwdWidgetList;
  engine::ObjectRef<engine::UIButton> getRwdButton;
  engine::ObjectRef<engine::UILabel> noFinishLabel;
  engine::ObjectRef<engine::UISprite> getRwdSprite;
};

class ActivityInviteFriendUIModule : public IActivityUIModule {
 public:
  explicit ActivityInviteFriendUIModule(engine::GameObject* _parentGO);
  ~ActivityInviteFriendUIModule() override;

  bool IsHaveRedPoint() override;
  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  // Row names as whole numbers; a name that is none sorts first.
  static bool SortByTierName(const engine::Transform* _a, const engine::Transform* _b);

  UIGridTemplate<std::uint32_t, ActivityInviteFriendWidget>* GetGrid() const { return inviteWidgetGrid.get(); }
  engine::UILabel* GetCodeLabel() const { return playerInviteCodeLabel.Get(); }

 private:
  void onWriteCodeClicked();
  void onRefresh() { Refresh(); }
  void onGetReward(std::uint32_t _cfgId);
  void unsubscribe();

  engine::ObjectRef<engine::UILabel> playerInviteCodeLabel;
  std::unique_ptr<UIGridTemplate<std::uint32_t, ActivityInviteFriendWidget>> inviteWidgetGrid;
  bool subscribed = false;
};
