/*
 * Compares a touch with the bag band as a share of screen height, and holds at most one dragged
 * card.
 */
#include "battle/catch/throw_jl_ball_mgr.h"

#include "battle/catch/jl_ball_info.h"
#include "core/loop/screen_mgr.h"
#include "engine/core/screen.h"

bool ThrowJLBallMgr::IsShowBallItemUIArea(engine::Vector2 _screenPos) {
  const float height = static_cast<float>(engine::Screen::height());
  const float design = static_cast<float>(ScreenMgr::Instance().designHeight);
  // Before either height is known no point is in the band, which also avoids dividing by zero.
  if (height <= 0.0f || design <= 0.0f) return false;
  return _screenPos.y / height < kBagBandDesignPixels / design;
}

void ThrowJLBallMgr::DragJLBall(JLBallInfo* _ball) {
  if (_ball == nullptr) return;
  if (jlBallInfo != nullptr && jlBallInfo != _ball) jlBallInfo->Release();
  jlBallInfo = _ball;
}
