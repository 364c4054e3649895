#pragma once
// The first-charge screen: the reward tiers not yet granted as tabs stacked down the side, the
// items of the selected tier, and a button on every tier that leads to the charge screen. It
// follows the charge manager while open and hides itself once every tier is granted. A tier whose
// row the table lacks has no tab. A screen on the main thread.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UISprite;
}  // namespace engine
class FirstChargeRewardConfig;
class RewardItemWidget;

enum class eFirstChargeRewardUIType : std::int32_t {
  eFCRUIT_First = 0,
  eFCRUIT_Second = 1,
  eFCRUIT_Third = 2,
  eFCRUIT_Four = 3,
  eFCRUIT_Cnt = 4,
};

class FirstChargeRewardTab {
 public:
  FirstChargeRewardTab(eFirstChargeRewardUIType _type, engine::UIButton* _uiButton,
                       std::function<void(eFirstChargeRewardUIType)> _onButtonClickedAction);
  eFirstChargeRewardUIType GetRwdUIType() const { return chargeRwdUIType; }
  void SetVisible(bool _value);
  bool IsVisible() const;
  void SetLocalPositionY(float _y);
  float GetLocalPositionY() const;
  void SetColor(engine::Color _color);
  engine::Color GetColor() const;

 private:
  eFirstChargeRewardUIType chargeRwdUIType;
  engine::ObjectRef<engine::UIButton> uiButton;
  engine::ObjectRef<engine::UISprite> iconSprite;
  std::function<void(eFirstChargeRewardUIType)> onButtonClickedAction;
};

class FirstChargeRewardTabContainer {
 public:
  static constexpr float kTopY = 25.0f;
  static constexpr float kStepY = 160.0f;
  static constexpr engine::Color kSelectedColor{1.0f, 1.0f, 1.0f, 1.0f};
  static constexpr engine::Color kOtherColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f};

  FirstChargeRewardTabContainer(engine::GameObject* _parentGO, std::function<void(eFirstChargeRewardUIType)> _onChangeTabAction);
  void SwitchTab(eFirstChargeRewardUIType _type);
  eFirstChargeRewardUIType GetRwdUIType() const { return rwdUIType; }
  FirstChargeRewardTab* GetTab(eFirstChargeRewardUIType _type) const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::vector<std::unique_ptr<FirstChargeRewardTab>> tabList;
  eFirstChargeRewardUIType rwdUIType = eFirstChargeRewardUIType::eFCRUIT_First;
  std::function<void(eFirstChargeRewardUIType)> onChangeTabAction;
};

class FirstChargeRewardWidget {
 public:
  FirstChargeRewardWidget(engine::GameObject* _parentGO, eFirstChargeRewardUIType _type, std::function<void()> _onGetClicked);
  ~FirstChargeRewardWidget();
  eFirstChargeRewardUIType GetRwdUIType() const { return chargeRwdUIType; }
  void SetVisible(bool _value);
  bool IsVisible() const;
  const std::vector<std::unique_ptr<RewardItemWidget>>& GetItemWidgets() const { return rwdWidgetList; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eFirstChargeRewardUIType chargeRwdUIType;
  std::vector<std::unique_ptr<RewardItemWidget>> rwdWidgetList;
};

class FirstChargeRewardUI : public TBaseUI<FirstChargeRewardUI> {
 public:
  FirstChargeRewardUI();
  ~FirstChargeRewardUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;
  void OnChargeInfoAction();

  // The tier row of a type (its Tab is the type + 1), or null.
  static const FirstChargeRewardConfig* GetTierConfig(eFirstChargeRewardUIType _type);
  FirstChargeRewardTabContainer* GetTabContainer() const { return tabContainer.get(); }
  FirstChargeRewardWidget* GetRewardWidget(eFirstChargeRewardUIType _type) const;

 private:
  void showDefaultTab();
  void onSwitchTab(eFirstChargeRewardUIType _type);
  void onGetClicked();

  std::unique_ptr<FirstChargeRewardTabContainer> tabContainer;
  std::vector<std::unique_ptr<FirstChargeRewardWidget>> firstChargeRwdWidgetList;
  bool subscribed = false;
};
