#pragma once
// The tabbed activity centre, opened as the welfare window (welfare types only) or the activity
// window (all others). Each tab stands for an activity type; its body is the panel module of that
// type from the module table. Built and initialised when the player enters the game, so the tab and
// icon red marks follow their sources while the window is closed. Server texts reach labels as
// plain text. A screen on the main thread.
#include <memory>
#include <utility>
#include <vector>

#include "activity/ui/activity_tab_container.h"
#include "engine/core/object.h"
#include "mainui/hud/main_icon_types.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "ui/base_ui.h"
#include "ui/widgets/i_activity_ui_module.h"

namespace engine {
class UILabel;
}

class ActivityUI : public TBaseUI<ActivityUI>, public IShowByTabUI, public IActivityEntryUI {
 public:
  using T = eActivityType;

  ActivityUI();
  ~ActivityUI() override;

  void OnInitUICtrl() override;
  void Init() override;
  void Release() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  void ShowByActivity() override;
  void ShowByWelfare() override;
  void ShowUIByTabType(eActivityType _eTabType);
  void ShowUIByTabType(std::int32_t _tab) override { ShowUIByTabType(static_cast<eActivityType>(_tab)); }

  // The hosted module of that class, or null.
  template <class M>
  M* GetActivityModule() const {
    for (const auto& [type, module] : activityUIModuleDict) {
      if (auto* m = dynamic_cast<M*>(module.get())) return m;
    }
    return nullptr;
  }
  IActivityUIModule* GetActivityModuleByType(eActivityType _type) const;
  // Closes every module (each runs its close step), then opens the one of that type; false when
  // the type has no module, which changes nothing.
  bool ShowActivityModule(eActivityType _type);
  bool IsHaveRedPoint(bool _isWelfare) const;
  void updateRedSprite();

  ActivityTabContainer* GetTabContainer() const { return tabContainer.get(); }
  engine::UILabel* GetTitleLabel() const { return titleLabel.Get(); }
  eActivityType GetTabType() const { return eTabType; }
  bool IsWelfare() const { return isWelfare; }
  const std::vector<eActivityType>& WelfareTypes() const { return welfareTypes; }

 private:
  void onActivityInfoAction();
  void onRedMarkSource() { updateRedSprite(); }
  void onRedMarkSourceId(std::uint32_t) { updateRedSprite(); }
  void open();
  void unsubscribe();
  bool isWelfareType(eActivityType _type) const;

  std::unique_ptr<MainUIBackWidget> backWidget;
  engine::ObjectRef<engine::UILabel> titleLabel;
  std::unique_ptr<ActivityTabContainer> tabContainer;
  std::vector<std::pair<eActivityType, std::unique_ptr<IActivityUIModule>>> activityUIModuleDict;
  eActivityType eTabType = T::eATT_None;
  const std::vector<eActivityType> welfareTypes{T::eATT_Rank1,        T::eATT_Rank2, T::eATT_AccumulateLogin, T::eATT_Level,
                                                T::eATT_InviteFriend, T::eATYT_Food, T::eATYT_DailySign};
  bool isWelfare = false;
  bool subscribed = false;
};
