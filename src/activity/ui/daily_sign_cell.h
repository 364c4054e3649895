#pragma once
// What both looks of a sign-in day cell share: the cell's button signs today when it is the next
// day to sign, the reward icon's press shows the reward's tip, the signed mask, the day label and
// the VIP doubling. Each look finds its own children and fills them in Refresh. Main thread.
#include <memory>
#include <optional>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
class DailySignConfig;
class RewardItemWidget;

class DailySignCell : public IGridItemValue {
 public:
  DailySignCell();
  ~DailySignCell() override;

  void Clear() override;

  engine::UISprite* GetMarkSprite() const { return markSprite.Get(); }
  engine::UILabel* GetDayLabel() const { return dayLabel.Get(); }
  engine::UISprite* GetVipSprite() const { return vipSprite.Get(); }
  engine::UILabel* GetVipInfoLabel() const { return vipInfoLabel.Get(); }
  const std::optional<RewardItem>& GetRewardItem() const { return rewardItem; }

 protected:
  // The cell's own button signs (replied by the sign-in answer); the icon's press shows the tip.
  void bindButtons(engine::GameObject* _parentGO);
  // Keeps the day's one reward and shows it on the icon; a day with any other count warns and
  // leaves the cell as the template made it (false).
  bool showReward(const DailySignConfig& _cfg);

  engine::ObjectRef<engine::UISprite> markSprite;
  engine::ObjectRef<engine::UILabel> dayLabel;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UISprite> itemSprite;
  engine::ObjectRef<engine::UISprite> vipSprite;
  engine::ObjectRef<engine::UILabel> vipInfoLabel;
  const DailySignConfig* dailySignCfg = nullptr;
  std::optional<RewardItem> rewardItem;

 private:
  void onClick();
  void onPress(bool _isPressed);
};
