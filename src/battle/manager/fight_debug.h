#pragma once
// The battle page of the developer debug menu: one captioned button that does nothing yet.
#include "login/debug/game_debug_mgr.h"

class FightDebug : public IGameDebugModule {
 public:
  void DrawFuncGUI(IDebugGui& gui) override;
};
