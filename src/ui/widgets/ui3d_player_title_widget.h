#pragma once
// The stage that shows the player's character alone under the stage's anchor "GamePos".
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "ui/widgets/ui3d_base_widget.h"
#include "ui/widgets/ui_create_player_info.h"

class UI3dPlayerTitleWidget : public UI3dBaseWidget {
 public:
  static constexpr const char* kStagePath = "Component/UI3DPos";
  static constexpr const char* kStageName = "PlayerObjectPos";
  static constexpr const char* kModelRootName = "PlayerGameObject";

  UI3dPlayerTitleWidget();

  // The character at _localPosition below a new model root; an earlier model is not removed (the
  // owner hides the stage first).
  void ShowPlayer(const UICreatePlayerInfo& _creaPlayerInfo, engine::Vector3 _localPosition);

 private:
  engine::ObjectRef<engine::Transform> gamePosTs;
};
