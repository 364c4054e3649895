#pragma once
// The stamina screens: the information pop-ups of power and fatigue (today's purchases, time to
// the next point and to full, the refill interval; ticking once a second while open) and their
// purchase dialogs. A confirm press that the client refuses itself leaves the button usable; a
// sent purchase waits for its reply. Main thread only.
#include <cstdint>

#include "core/services/time_mgr.h"
#include "core/util/event.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "proto/fatigue.pb.h"
#include "proto/power.pb.h"
#include "ui/base_ui.h"

class UIMgr;

// The labels both information pop-ups share.
class StaminaInfoLabels {
 public:
  void Bind(engine::GameObject* root);
  void SetBuyCnt(std::uint32_t cnt);
  void SetInterval(std::uint32_t seconds);
  // Below the ceiling: the times in white; at or above it: the full text in green on both.
  void SetTimes(std::uint32_t cur, std::uint32_t max, std::uint32_t left, std::uint32_t interval, const char* fullKey);

  engine::ObjectRef<engine::UILabel> buyCntLabel, nextPointLabel, recoverLabel, recoverIntervalLabel;
};

class PowerInfoUI : public TBaseUI<PowerInfoUI>, public ITimeModule {
 public:
  std::string ResourceName() const override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void OnTimeEvent(eTimeEventType _eTET) override;
  // The position is not applied.
  void Show(engine::Vector3 _pos = {});
  const StaminaInfoLabels& Labels() const { return labels; }

 private:
  void onPowerInfoUpdateAction();
  void onPowerTimeRefreshAction();

  StaminaInfoLabels labels;
};

class FatigueInfoUI : public TBaseUI<FatigueInfoUI>, public ITimeModule {
 public:
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void OnTimeEvent(eTimeEventType _eTET) override;
  void Show(engine::Vector3 _pos = {});
  const StaminaInfoLabels& Labels() const { return labels; }

 private:
  void onFatigueInfoAction();
  void onFatigueTimeFreshAction();

  StaminaInfoLabels labels;
};

class BuyPowerUI : public TBaseUI<BuyPowerUI> {
 public:
  std::string ResourceName() const override;
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;

  void refreshUI();
  void onBuyBtnClick();

 private:
  void onBuyPowerRes(const pb::MsgPowerBuyRes& _res);

  engine::ObjectRef<engine::UILabel> leftCntLabel, diamondLabel, powerLabel;
  bool subscribed = false;
};

class BuyFatigueUI : public TBaseUI<BuyFatigueUI> {
 public:
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;

  void refreshUI();
  void onBuyBtnClick();

 private:
  void onBuyFatigueRes(const pb::MsgFatigueBuyRes& _res);

  engine::ObjectRef<engine::UILabel> leftCntLabel, diamondLabel, fatigueLabel;
  bool subscribed = false;
};

void RegisterStaminaScreens(UIMgr& _mgr);
