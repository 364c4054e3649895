#pragma once
// Screen settings fixed once at start-up: the device never sleeps, the 16:9 design area that
// fills the screen, and the graphics quality from the player's settings.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/loop/stage_mgr.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"

class ScreenMgr : public Singleton<ScreenMgr>, public IGameModule {
 public:
  static constexpr float DESIGN_WIDTH_HEIGHT_RATIO = 16.0f / 9.0f;

  std::int32_t originDesignWidth = 1920;
  std::int32_t originDesignHeight = 1080;
  std::int32_t designWidth = 1920;
  std::int32_t designHeight = 1080;
  std::int32_t originScreenWidth = 1920;
  std::int32_t originScreenHeight = 1080;
  Event<std::int32_t, std::int32_t> OnResolutionEvent;

  // Once; later calls do nothing.
  void Init() override;
  void Run() override {
    HOTFIX_VOID(ScreenMgr, Run);
  }
  void Release() override;

  // The largest design-ratio area that fits the screen when its ratio is off by more than 0.05.
  engine::Vector2 GetFillScreenVector2() const;
  static engine::Vector2 GetFillScreenVector2(std::int32_t width, std::int32_t height);
  // Camera viewports follow the screen as it is; nothing to adjust.
  void ChangeCameraRect() {
    HOTFIX_VOID(ScreenMgr, ChangeCameraRect);
  }

 private:
  void OnSwitchGameStageSuccess(eGameStage, eGameStage) { ChangeCameraRect(); }

  std::int32_t lastWidth = 0;
  std::int32_t lastHeight = 0;
  bool isInit = false;
};
