/*
 * Places the dressed character alone under the stage's anchor, which the constructor looks up once
 * and ShowPlayer uses for each new model root.
 */
#include "ui/widgets/ui3d_player_title_widget.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"

UI3dPlayerTitleWidget::UI3dPlayerTitleWidget() : UI3dBaseWidget(kStagePath, kStageName) {
  if (engine::GameObject* pos = EngineExtends::FindChildWithPath(parentGO.Get(), "GamePos")) gamePosTs = pos->transform();
  HOTFIX_CTOR(UI3dPlayerTitleWidget, ctor);
}

void UI3dPlayerTitleWidget::ShowPlayer(const UICreatePlayerInfo& _creaPlayerInfo, engine::Vector3 _localPosition) {
  HOTFIX_VOID(UI3dPlayerTitleWidget, ShowPlayer, _localPosition);
  // Without an anchor or a model BuildPlayer returns null, and there is nothing to move.
  if (engine::GameObject* player = BuildPlayer(gamePosTs.Get(), kModelRootName, _creaPlayerInfo)) {
    player->transform()->SetLocalPosition(_localPosition);
  }
}
