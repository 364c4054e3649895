#pragma once
// The row of quick buttons on the main screen that lead to the month-card and growth-fund pages
// while the player lacks them, for players above level 14. The marks follow the card state only
// while the screen is open. A screen on the main thread.
#include <map>
#include <memory>

#include "mainui/hud/main_scene_screens.h"
#include "mainui/hud/quick_btn_info.h"
#include "ui/base_ui.h"

class QuickMonthCardUI : public TBaseUI<QuickMonthCardUI>, public IQuickMonthCardBarUI {
 public:
  static constexpr std::int32_t kMinShowLevel = 15;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void ShowUI(bool _visible) override;
  void Refresh();

  const QuickBtnInfo* GetBtn(eQuickMonthBtnType _type) const;

 private:
  void OnMonthCardInfoAction();
  void onGrowInfoUpdate();
  void onBtnClicked(eQuickMonthBtnType _type);

  std::map<eQuickMonthBtnType, std::unique_ptr<QuickBtnInfo>> qucikBtnDict;
};
