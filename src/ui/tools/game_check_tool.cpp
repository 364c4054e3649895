/*
 * Answers whether the current scene may be left, through two functions that other code installs:
 * one supplies the scene's row, the other shows a message. Both live in one process-wide record
 * and may be empty.
 */
#include "ui/tools/game_check_tool.h"
#include "core/util/hotfix_hook.h"

#include "config/tables/scene_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/core/process_global.h"

namespace {

struct Sources {
  GameCheckTool::SceneQuery scene;
  GameCheckTool::Hint hint;
};

Sources& Installed() { return engine::ProcessGlobal<Sources>(); }

bool KeepsThePlayer(const SceneConfig& scene) {
  // Ids 2200 to 2209 keep the player, both ends included; any other id still does so when its
  // region type is Gym.
  const int32_t id = scene.ID;
  if (id == 210 || id == 220 || id == 271 || id == 272) return true;
  if (id >= 2200 && id <= 2209) return true;
  return scene.RegionType == eRegionLogicType::eRLT_Gym;
}

}  // namespace

void GameCheckTool::SetSceneQuery(SceneQuery query) {
  HOTFIX_STATIC_VOID(GameCheckTool, SetSceneQuery, query);
  Installed().scene = std::move(query);
}

void GameCheckTool::SetHint(Hint hint) {
  HOTFIX_STATIC_VOID(GameCheckTool, SetHint, hint);
  Installed().hint = std::move(hint);
}

bool GameCheckTool::CheckInCantLeaveScene() {
  HOTFIX_STATIC_RET(GameCheckTool, CheckInCantLeaveScene);
  const Sources& s = Installed();
  // The shared pointer holds the row until the hint has been formatted.
  const std::shared_ptr<const SceneConfig> scene = s.scene ? s.scene() : nullptr;
  if (!scene) return false;
  if (KeepsThePlayer(*scene)) {
    if (s.hint) s.hint(MsgCfgTool::GetMsgCfgFormat("InCantLeaveScene", scene->ShowName.value_or(std::string())));
    return false;
  }
  return true;
}
