#pragma once
// The welfare window's sign-in panel (type 203): the month's day cells (signed days masked, today
// marked, the VIP doubling level), the signed-day count, the three boxes on a split progress bar.
// Opening the panel signs today; the server answers a repeat without a reward. The client keeps
// no clock of its own: a new day shows with the server's next push. Listens to DailySignMgr only
// while open. Main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "activity/ui/daily_sign_cell.h"
#include "config/framework/reward_item.h"
#include "engine/core/object.h"
#include "ui/widgets/i_activity_ui_module.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
namespace pb {
class MsgDailySignGetBoxRes;
}
class DailySignBoxConfig;
class DailySignConfig;
class RewardItemWidget;
class UISplitProgressBar;
enum class eFunctionTokenType : std::int32_t;

class ActivityDailySignGridItem : public DailySignCell {
 public:
  ActivityDailySignGridItem();
  ~ActivityDailySignGridItem() override;

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const DailySignConfig& _cfg);

  engine::UISprite* GetSignedBgSprite() const { return signedBgSprite.Get(); }

 private:
  engine::ObjectRef<engine::UISprite> signedBgSprite;
};

class ActivityDailySignBoxWidget {
 public:
  ActivityDailySignBoxWidget(engine::GameObject* _parentGO, const DailySignBoxConfig* _boxCfg);
  ~ActivityDailySignBoxWidget();

  void Refresh();

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::UISprite* GetOffSprite() const { return offSprite.Get(); }
  engine::UISprite* GetOnSprite() const { return onSprite.Get(); }
  engine::UISprite* GetLightSprite() const { return lightSprite.Get(); }
  engine::UISprite* GetNumberLightSprite() const { return numberLightSprite.Get(); }
  engine::GameObject* GetLightEffectGO() const { return lightEffectGO.Get(); }

 private:
  void onClick();
  void onPress(bool _isPressed);

  engine::ObjectRef<engine::GameObject> parentGO;
  const DailySignBoxConfig* boxCfg = nullptr;
  engine::ObjectRef<engine::UISprite> offSprite;
  engine::ObjectRef<engine::UISprite> onSprite;
  engine::ObjectRef<engine::UISprite> lightSprite;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::UISprite> numberLightSprite;
  engine::ObjectRef<engine::GameObject> lightEffectGO;
};

class ActivityDailySignUIModule : public IActivityUIModule {
 public:
  static constexpr std::array<float, 3> kBoxRatios{0.259f, 0.608f, 1.0f};

  explicit ActivityDailySignUIModule(engine::GameObject* _parentGO);
  ~ActivityDailySignUIModule() override;

  bool IsHaveRedPoint() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  UIGridTemplate<std::uint32_t, ActivityDailySignGridItem>* GetDayGrid() const { return dayGrid.get(); }
  ActivityDailySignBoxWidget* GetBoxWidget(std::size_t _i) const { return _i < boxWidgets.size() ? boxWidgets[_i].get() : nullptr; }
  engine::UILabel* GetSignNumberLabel() const { return signNumberLabel.Get(); }
  UISplitProgressBar* GetSplitProgressBar() const { return splitProgressBar.get(); }

 private:
  void refresh(bool _isReposition);
  void OnInfoUpdateAction() { refresh(false); }
  void onGetBoxRes(const pb::MsgDailySignGetBoxRes& _res);
  // The welfare function unlocking asks nothing more of the panel.
  void onSystemFuncOpenAction(eFunctionTokenType) {}

  engine::ObjectRef<engine::UILabel> signNumberLabel;
  std::unique_ptr<UIGridTemplate<std::uint32_t, ActivityDailySignGridItem>> dayGrid;
  std::vector<std::unique_ptr<ActivityDailySignBoxWidget>> boxWidgets;
  std::unique_ptr<UISplitProgressBar> splitProgressBar;
  bool hasInitBox = false;
};
