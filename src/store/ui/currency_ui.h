#pragma once
// The currency bar: a strip of currency widgets at the top of the screen. Gold and diamonds
// always show; each bar type adds two more. The main scene places it beside the mail button;
// full screens open it for themselves at the right-hand place (ShowUIByOtherUI), and while they
// keep it the main-scene manager leaves it alone. Its subscriptions live from Init to Release, so
// a hidden bar keeps its numbers fresh. A screen on the main thread.
#include <map>
#include <memory>

#include "config/tables/store_config.h"
#include "engine/core/object.h"
#include "mainui/hud/main_scene_screens.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "store/ui/currency_info_widget.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class Transform;
class UIAnchor;
}  // namespace engine

class CurrencyUI : public TBaseUI<CurrencyUI>, public ICurrencyBarUI {
 public:
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;

  void ShowUIByOtherUI(bool _value, eCurrencyUIType _type);
  bool IsOpenByOtherUI() const override { return isOpenByOtherUI; }
  void SetMiddlePosition();
  void SetRightPosition();

  // Null for a type without a widget.
  CurrencyInfoWidget* GetWidget(eCurrencyUIContianerType _type) const;

 private:
  void onCurrencyChangeAction(eCurrencyType _type);
  void onPowerInfoSyncAction();
  void onBaseInfoAction();
  void onFatigueInfoAction();
  void onContainerButtonClicked(CurrencyInfoWidget& _widget);
  void onAddButtonClicked(CurrencyInfoWidget& _widget);
  // False (with the tip) while the team holds no pet.
  bool CanClick() const;
  void RefreshWidget(eCurrencyUIContianerType _type);

  std::map<eCurrencyUIContianerType, std::unique_ptr<CurrencyInfoWidget>> currencyInfoWidgetDict;
  engine::ObjectRef<engine::UIAnchor> anchor;
  engine::ObjectRef<engine::GameObject> container;
  engine::ObjectRef<engine::Transform> mainIcon;
  bool isOpenByOtherUI = false;
  bool subscribed = false;
};
