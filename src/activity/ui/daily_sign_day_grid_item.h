#pragma once
// A sign-in day cell in a second look: the background sprite marks today, the reward icon sits on
// the child "RwdItemWidget", the day and the VIP doubling are message texts. Signing, the press
// tip, the signed mask and the sort name behave as in ActivityDailySignGridItem. No list builds
// these cells yet. Main thread.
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

class DailySignDayGridItem : public IGridItemValue {
 public:
  DailySignDayGridItem();
  ~DailySignDayGridItem() override;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const DailySignConfig& _cfg);
  void Clear() override;

  engine::UISprite* GetBgSprite() const { return bgSprite.Get(); }
  engine::UISprite* GetMarkSprite() const { return markSprite.Get(); }
  engine::UILabel* GetDayLabel() const { return dayLabel.Get(); }
  engine::UISprite* GetVipSprite() const { return vipSprite.Get(); }
  engine::UILabel* GetVipInfoLabel() const { return vipInfoLabel.Get(); }

 private:
  void onClick();
  void onPress(bool _isPressed);

  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UISprite> markSprite;
  engine::ObjectRef<engine::UILabel> dayLabel;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::UISprite> itemSprite;
  engine::ObjectRef<engine::UISprite> vipSprite;
  engine::ObjectRef<engine::UILabel> vipInfoLabel;
  const DailySignConfig* dailySignCfg = nullptr;
  std::optional<RewardItem> rewardItem;
};
