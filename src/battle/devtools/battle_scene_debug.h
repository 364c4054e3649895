#pragma once
// The developer debug menu's page of the battle test scenes: loads the scene that carries the
// capture and effect testers (BattleTest, SkillEffectTest) beside the current one, and unloads it
// again. Developer builds register it; main thread only.
#include "login/debug/game_debug_mgr.h"

class BattleSceneDebug : public IGameDebugModule {
 public:
  static constexpr const char* kTestScene = "BattleEffectTest";
  void DrawFuncGUI(IDebugGui& gui) override;
};
