#pragma once
// The ball card dragged out of the battle screen's bag panel, and whether a touch lies in the
// panel's band: the bottom 300 design pixels of the screen. Lives for the whole game. Main thread.
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "engine/core/math.h"

class JLBallInfo;

class ThrowJLBallMgr : public Singleton<ThrowJLBallMgr>, public IGameModule {
 public:
  static constexpr float kBagBandDesignPixels = 300.0f;

  void Init() override {}
  void Release() override {}
  void Run() override {}

  // Holds the given card in place of the one held, which is released (none: nothing changes).
  void DragJLBall(JLBallInfo* _ball);
  // Forgets the card without releasing it; a card being destroyed forgets itself here.
  void ClearDragCard() { jlBallInfo = nullptr; }
  bool IsHaveDragCard() const { return jlBallInfo != nullptr; }
  JLBallInfo* GetDragCard() const { return jlBallInfo; }
  // Whether the screen point (pixels from the bottom) lies in the bag panel's band.
  static bool IsShowBallItemUIArea(engine::Vector2 _screenPos);

 private:
  JLBallInfo* jlBallInfo = nullptr;
};
