#pragma once
// The partner offer panel (type 3): a real-money offer bought once a day. It shows "1/1" and the
// used look once MirasoRewardMgr reports today's purchase (or when the charge table has no partner
// row), the additional rewards of the activity's first entry of group 0, and three pet information
// buttons for that entry's choose-one rows. The buy button opens OfficialPayUI for the partner row.
// Keeps no purchase state of its own; listens to the manager only while open. Main thread.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
}  // namespace engine
class RewardItemWidget;

class ActivityMirasoRewardUIModule : public IActivityUIModule {
 public:
  explicit ActivityMirasoRewardUIModule(engine::GameObject* _parentGO);
  ~ActivityMirasoRewardUIModule() override;

  bool IsHaveRedPoint() override { return false; }
  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  void onClickPetInfoButton(std::int32_t _index);
  // The species the info button of that index (1 to 3) opens; none where it does nothing.
  static std::optional<std::uint32_t> GetPetInfoSpecies(std::int32_t _index);
  void OnBuyClicked();

  std::uint32_t GetChargeCfgId() const { return chargeCfgId; }
  engine::UIButton* GetBuyButton() const { return buyButton.Get(); }
  engine::UILabel* GetBuyLimitLabel() const { return buyLimitLabel.Get(); }
  bool IsUsedLook() const;
  const std::vector<std::unique_ptr<RewardItemWidget>>& GetRewardItemList() const { return rwdItemWidgetList; }

 private:
  void onInfoUpdateAction() { Refresh(); }

  engine::ObjectRef<engine::UIButton> buyButton;
  engine::ObjectRef<engine::GameObject> enableBuySprite;
  engine::ObjectRef<engine::GameObject> disableBuySprite;
  engine::ObjectRef<engine::UILabel> buyLimitLabel;
  std::uint32_t chargeCfgId = 0;
  std::vector<std::unique_ptr<RewardItemWidget>> rwdItemWidgetList;
};
