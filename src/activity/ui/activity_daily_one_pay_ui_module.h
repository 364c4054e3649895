#pragma once
// The daily single-pay page (type 4): the activity's time span, two reward icons that stay empty
// and a buy button that only plays the click sound; the page has no purchase of its own. Never a
// red point. Main thread.
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
class UIButton;
}  // namespace engine
class RewardItemWidget;

class ActivityDailyOnePayUIModule : public IActivityUIModule {
 public:
  explicit ActivityDailyOnePayUIModule(engine::GameObject* _parentGO);
  ~ActivityDailyOnePayUIModule() override;

  bool IsHaveRedPoint() override { return false; }

  const std::vector<std::unique_ptr<RewardItemWidget>>& GetRewardItemList() const { return rwdItemWidgetList; }
  engine::UIButton* GetBuyButton() const { return buyButton.Get(); }

 private:
  std::vector<std::unique_ptr<RewardItemWidget>> rwdItemWidgetList;
  engine::ObjectRef<engine::UIButton> buyButton;
};
