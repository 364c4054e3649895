#pragma once
// The spinner shown while the client reconnects to the game server.
#include <cstdint>

#include "core/loop/stage_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UISprite;
}

class WaitingUI : public TBaseUI<WaitingUI> {
 public:
  // Degrees per second about the z axis.
  static constexpr float kRollRate = 240.0f;

  // Shows or hides when the state differs from the one last asked for.
  void ShowUI(bool _isShow);

  std::string ResourceName() const override;
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void Run() override;

  bool IsShowing() const {
    HOTFIX_RET(WaitingUI, IsShowing);
    return isShowing;
  }
  engine::UISprite* GetRollSprite() const {
    HOTFIX_RET(WaitingUI, GetRollSprite);
    return rollSprite.Get();
  }

 private:
  void OnReconnectStateChange(std::int32_t state);
  void OnStartSwitchGameStageAction(eGameStage target, eGameStage current);

  bool isShowing = false;
  engine::ObjectRef<engine::UISprite> rollSprite;
};
