/*
 * Declares a panel that is both a screen and a time module, so the same object that owns the label
 * also receives the ticks that update it.
 */
#pragma once
// The small always-on-top timer of a running gym challenge.
#include <cstdint>

#include "core/services/time_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
}

enum class eTimeCountUIType : std::int32_t { eTCUIT_Gym = 1 };

class TimeCountUI : public TBaseUI<TimeCountUI>, public ITimeModule {
 public:
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void OnTimeEvent(eTimeEventType _eTET) override;

  engine::UILabel* GetTimeLabel() const {
    HOTFIX_RET(TimeCountUI, GetTimeLabel);
    return timeLabel.Get();
  }

 private:
  void RefreshLabel();
  void OnGymStart();
  void OnGymEnd();
  void OnDisConnect();

  engine::ObjectRef<engine::UILabel> timeLabel;
  eTimeCountUIType uiType = eTimeCountUIType::eTCUIT_Gym;
  // True while the time module and the disconnect handler are both registered; they are added and
  // removed together.
  bool registered_ = false;
};
