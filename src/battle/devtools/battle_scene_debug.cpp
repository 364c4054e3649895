#include "battle/devtools/battle_scene_debug.h"

#include <string>

#include "engine/scene/scene_manager.h"

void BattleSceneDebug::DrawFuncGUI(IDebugGui& gui) {
  const std::string scene = kTestScene;
  DebugFunc(gui, "load " + scene, [scene] {
    if (engine::SceneManager::GetSceneByName(scene)) return;
    // Beside the world, so the test runs over it and leaves it as it was.
    engine::SceneManager::LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
  });
  DebugFunc(gui, "unload " + scene, [scene] {
    if (!engine::SceneManager::GetSceneByName(scene)) return;
    engine::SceneManager::UnloadSceneAsync(scene);
  });
}
