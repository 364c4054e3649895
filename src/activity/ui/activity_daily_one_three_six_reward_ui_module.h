#pragma once
// The daily gift panel (type 10): three packs bought with real money, pack i from reward item i of
// group 0, whose id is the charge row bought; a pack is greyed while DailyGiftRewardMgr lists it as
// bought today. Packs beyond the activity's items are hidden, so no pack of an entry no longer
// offered can be bought. A pack's click starts its purchase through OfficialPayUI. Never a red
// point. Listens to the manager only while open. Main thread.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
}  // namespace engine
class RewardItemWidget;

class ActivityDailyOneThreeSixRewardUIModule : public IActivityUIModule {
 public:
  static constexpr std::uint32_t kPackCount = 3;

  class DailyGiftRewardWidget {
   public:
    explicit DailyGiftRewardWidget(engine::GameObject* _parentGO);
    ~DailyGiftRewardWidget();

    void Refresh(std::int32_t _curCnt, std::int32_t _limitCnt, std::uint32_t _chargeCfgId, const std::vector<RewardItem>& _rewards);
    void SetVisible(bool _value);
    void OnBuyClicked();

    engine::GameObject* GetGameObject() const { return parentGO.Get(); }
    engine::UILabel* GetLimitLabel() const { return limitLabel.Get(); }
    engine::UIButton* GetBuyButton() const { return buyButton.Get(); }
    bool IsGreyed() const;
    const std::vector<std::unique_ptr<RewardItemWidget>>& GetRewardItemList() const { return rewardItemList; }

   private:
    engine::ObjectRef<engine::GameObject> parentGO;
    engine::ObjectRef<engine::UILabel> titleLabel;
    engine::ObjectRef<engine::UILabel> limitLabel;
    engine::ObjectRef<engine::UIButton> buyButton;
    engine::ObjectRef<engine::GameObject> disableBuySprite;
    std::vector<std::unique_ptr<RewardItemWidget>> rewardItemList;
    std::int32_t curCnt = 0;
    std::int32_t limitCnt = 0;
    std::uint32_t chargeCfgId = 0;
  };

  explicit ActivityDailyOneThreeSixRewardUIModule(engine::GameObject* _parentGO);
  ~ActivityDailyOneThreeSixRewardUIModule() override;

  bool IsHaveRedPoint() override;
  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  const std::vector<std::unique_ptr<DailyGiftRewardWidget>>& GetPackList() const { return dailyGiftRewardWidgetList; }

 private:
  void onInfoUpdateAction() { Refresh(); }

  std::vector<std::unique_ptr<DailyGiftRewardWidget>> dailyGiftRewardWidgetList;
};
