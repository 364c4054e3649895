/*
 * Fixes the sleep, design size and quality settings at start-up. Init measures the screen, derives
 * the design area through GetFillScreenVector2 and subscribes to stage switches; Release only
 * drops that subscription.
 */
#include "core/loop/screen_mgr.h"
#include "core/util/hotfix_hook.h"

#include <cmath>

#include "core/loop/loop_ports.h"
#include "engine/core/screen.h"

engine::Vector2 ScreenMgr::GetFillScreenVector2() const {
  HOTFIX_RET(ScreenMgr, GetFillScreenVector2_0);
  return GetFillScreenVector2(engine::Screen::width(), engine::Screen::height());
}

engine::Vector2 ScreenMgr::GetFillScreenVector2(std::int32_t width, std::int32_t height) {
  HOTFIX_STATIC_RET(ScreenMgr, GetFillScreenVector2_1, width, height);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float a = w / h;
  const float r = DESIGN_WIDTH_HEIGHT_RATIO;
  // A wider screen keeps its height and a narrower one its width: 2340x1080 has ratio 2.17 and
  // gives 1920x1080, while 1024x768 has 1.33 and gives 1024x576. Within 0.05 the screen size is
  // returned unchanged.
  if (std::fabs(a - r) > 0.05f) {
    if (a > r) return engine::Vector2{r * h, h};
    if (a < r) return engine::Vector2{w, w / r};
  }
  return engine::Vector2{w, h};
}

void ScreenMgr::Init() {
  HOTFIX_VOID(ScreenMgr, Init);
  // Stops a repeated call from subscribing twice or measuring a screen resized since.
  if (isInit) return;
  isInit = true;
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  originScreenWidth = engine::Screen::width();
  originScreenHeight = engine::Screen::height();
  const engine::Vector2 fill = GetFillScreenVector2();
  // The casts cut off fractions, so a height of 607.5 becomes 607.
  designWidth = static_cast<std::int32_t>(fill.x);
  designHeight = static_cast<std::int32_t>(fill.y);
  // Without a quality port the engine keeps its current level.
  if (const auto& quality = LoopPorts::Get().quality) engine::QualitySettings::SetQualityLevel(quality->GetQualityLevel());
  lastWidth = engine::Screen::width();
  lastHeight = engine::Screen::height();
  ChangeCameraRect();
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Add(this, &ScreenMgr::OnSwitchGameStageSuccess);
}

void ScreenMgr::Release() {
  HOTFIX_VOID(ScreenMgr, Release);
  StageMgr::Instance().OnSwitchGameStageSuccessAction.Remove(this, &ScreenMgr::OnSwitchGameStageSuccess);
}
