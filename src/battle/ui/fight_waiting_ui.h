#pragma once
// Two small screens driven only by events. The waiting screen covers the battle while the server
// waits for the other side (its command, its playback, its replacement choice) and goes on a
// switch to command selection, command use or the end, and when the player must replace a fainted
// pet. The fight-power tip shows a change of the team's fight power once the main scene is back:
// the old value and the difference counting up (green for a gain, red for a loss), held 0.5 s; a
// new change restarts it with its own values. Screens of the UI framework, one instance each
// through the typed accessor. Main thread only.
#include <cstdint>

#include "battle/define/fight_define.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
}
class FightWaitingModule;

class FightWaitingUI : public TBaseUI<FightWaitingUI> {
 public:
  void Init() override;
  void Release() override;

  void OnShow();
  void OnSwitchRoomState(eFightRoomState _state);
  void OnSelectDeathPet();

 private:
  FightWaitingModule* subscribedModule = nullptr;
  bool subscribed = false;
};

class FightPowerTipUI : public TBaseUI<FightPowerTipUI> {
 public:
  static constexpr float kShowSeconds = 0.9f;
  static constexpr float kHoldSeconds = 0.5f;
  static constexpr float kDelaySeconds = 0.2f;

  ~FightPowerTipUI() override;
  void OnInitUICtrl() override;
  void Init() override;
  void Release() override;

  void ShowUI(std::uint32_t _from, std::uint32_t _to, float _time);
  void OnChangeFightPower(std::uint32_t _from, std::uint32_t _to);
  void setNumber(std::uint32_t _shown, std::uint32_t _target);
  bool IsRunning() const;

  engine::UILabel* GetNumLabel() const { return numLabel.Get(); }
  engine::UILabel* GetAddLabel() const { return addLabel.Get(); }

 private:
  engine::Routine ShowCO(std::uint32_t _from, std::uint32_t _to, float _time);

  engine::ObjectRef<engine::UILabel> numLabel;
  engine::ObjectRef<engine::UILabel> addLabel;
  engine::RoutineHandle showAnimCorotinue;
  bool subscribed = false;
};
