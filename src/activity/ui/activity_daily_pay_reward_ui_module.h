#pragma once
// The daily pay panel (type 9): five boxes for one to five pay days from DailyPayRewardMgr, the box
// of day d being the first reward item of group 0 whose condition1 is d. A reached, unclaimed box
// claims on a click, any other box previews its rewards. The fifth box's pet is shown by name, a
// model preview and its rewards, with a button to its information screen. Widgets are made once
// with the panel; it listens to the manager only while open. Main thread.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "config/tables/pet_config.h"
#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace engine
namespace pb {
class MsgActivityRewardItem;
}
class ModelPreviewWidget;
class RewardItemWidget;

class ActivityDailyPayRewardUIModule : public IActivityUIModule {
 public:
  static constexpr std::uint32_t kBoxCount = 5;

  class DailyPayRewardBoxWidget {
   public:
    DailyPayRewardBoxWidget(engine::GameObject* _boxGO, std::uint32_t _day, std::function<void(std::uint32_t)> _onClick);

    void SetOpenBox(bool _value);
    void SetCloseBoxSelected(bool _value);

    engine::GameObject* GetGameObject() const { return boxGO.Get(); }
    bool IsOpenShown() const;
    bool IsSelectShown() const;

   private:
    engine::ObjectRef<engine::GameObject> boxGO;
    engine::ObjectRef<engine::GameObject> closeSprite;
    engine::ObjectRef<engine::GameObject> closeSelectSprite;
    engine::ObjectRef<engine::GameObject> openSprite;
  };

  explicit ActivityDailyPayRewardUIModule(engine::GameObject* _parentGO);
  ~ActivityDailyPayRewardUIModule() override;

  bool IsHaveRedPoint() override;
  void OnPreOpen() override;
  void Refresh() override;
  void OnPreClose() override;

  static const pb::MsgActivityRewardItem* getDailyRewardConfigByDay(std::uint32_t _day);
  void onClickBox(std::uint32_t _day);
  // The species and pet type the pet information button opens; none when the day-5 item, its pet
  // reward or the species row is missing.
  static std::optional<std::pair<std::uint32_t, ePetType>> GetDayFivePet();
  void OnPetInfoClicked();

  const std::vector<std::unique_ptr<DailyPayRewardBoxWidget>>& GetBoxList() const { return progressBoxList; }
  const std::vector<std::unique_ptr<RewardItemWidget>>& GetRewardItemList() const { return rewardItemList; }
  engine::UILabel* GetProgressLabel() const { return progressLabel.Get(); }
  engine::UILabel* GetPetNameLabel() const { return rwdPetNameLabel.Get(); }
  engine::UIProgressBar* GetProgressBar() const { return progressBar.Get(); }
  engine::UIButton* GetPayButton() const { return payButton.Get(); }
  engine::UIButton* GetPetInfoButton() const { return petInfoButton.Get(); }
  ModelPreviewWidget* GetPreviewWidget() const { return previewWidget.get(); }

 private:
  void onInfoUpdateAction() { Refresh(); }
  void onGetDailyPayRewardAction(std::uint32_t _rwdId);

  engine::ObjectRef<engine::UILabel> rwdPetNameLabel;
  std::vector<std::unique_ptr<RewardItemWidget>> rewardItemList;
  engine::ObjectRef<engine::UILabel> progressLabel;
  std::vector<std::unique_ptr<DailyPayRewardBoxWidget>> progressBoxList;
  engine::ObjectRef<engine::UIProgressBar> progressBar;
  std::unique_ptr<ModelPreviewWidget> previewWidget;
  engine::ObjectRef<engine::UIButton> payButton;
  engine::ObjectRef<engine::UIButton> petInfoButton;
};
