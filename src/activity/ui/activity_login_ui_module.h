#pragma once
// The welfare window's accumulated-login panel (activity type 6): eight day widgets showing each
// row's reward, the claimed mark and the claimable highlight from what AccumulateLoginMgr last
// pushed. A tap claims a reached, unclaimed day; a press on any other day shows its reward's
// details. The tomorrow preview is filled and kept hidden. Listens to the manager only while open.
// Main thread.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
namespace pb {
class MsgAccumulateLoginRewardRes;
}
class AccumulateLoginConfig;
class RewardItemWidget;

class ActivityLoginWidget {
 public:
  explicit ActivityLoginWidget(engine::GameObject* _parentGO);
  ~ActivityLoginWidget();

  void Refresh(std::uint32_t _id);
  // Sends the claim when the day is reached and unclaimed, once until the next refresh: a tap is a
  // press and a click, and both attempt the claim.
  bool onBtnClicked();
  void onPress(bool _isPressed);

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::UISprite* GetMarkSprite() const { return markSprite.Get(); }
  engine::UISprite* GetSelectedSprite() const { return selectedSprite.Get(); }
  engine::UILabel* GetItemNameLabel() const { return itemNameLabel.Get(); }
  RewardItemWidget* GetRewardItemWidget() const { return rewardItemWidget.get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> markSprite;
  engine::ObjectRef<engine::UISprite> selectedSprite;
  std::unique_ptr<RewardItemWidget> rewardItemWidget;
  engine::ObjectRef<engine::UILabel> itemNameLabel;
  const AccumulateLoginConfig* loginRwdCfg = nullptr;
  std::optional<RewardItem> rewardItem;
  bool claimSent = false;
};

class ActivityLoginUIModule : public IActivityUIModule {
 public:
  static constexpr std::uint32_t kDayCount = 8;

  explicit ActivityLoginUIModule(engine::GameObject* _parentGO);
  ~ActivityLoginUIModule() override;

  bool IsHaveRedPoint() override;
  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  ActivityLoginWidget* GetWidget(std::uint32_t _id) const;
  engine::GameObject* GetTomorrowGO() const { return tomorrowGO.Get(); }

 private:
  void onInfoUpdateAction() { Refresh(); }
  void onRewardResAction(const pb::MsgAccumulateLoginRewardRes& _res);

  std::map<std::uint32_t, std::unique_ptr<ActivityLoginWidget>> loginWidgetDict;
  engine::ObjectRef<engine::GameObject> tomorrowGO;
  std::unique_ptr<RewardItemWidget> tomorrowRewardItem;
};
