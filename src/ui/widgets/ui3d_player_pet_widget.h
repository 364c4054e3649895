#pragma once
// The stage that shows the player's character, alone or with a pet beside it, under the
// stage's anchor "GamePos".
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "ui/widgets/ui3d_base_widget.h"
#include "ui/widgets/ui_create_pet_info.h"
#include "ui/widgets/ui_create_player_info.h"

class UI3dPlayerPetWidget : public UI3dBaseWidget {
 public:
  static constexpr const char* kStagePath = "Component/UI3DPos";
  static constexpr const char* kStageName = "PlayerPetObjectPos";
  static constexpr const char* kModelRootName = "PlayerAndPetGameObject";

  UI3dPlayerPetWidget();

  // The character and, when _petInfo is given, the pet beside it, shown one frame later.
  void ShowPlayerAndPet(const UICreatePlayerInfo& _creaPlayerInfo, const UICreatePetInfo* _petInfo);
  // The character alone at _localPosition below the model root.
  void ShowPlayer(const UICreatePlayerInfo& _creaPlayerInfo, engine::Vector3 _localPosition);

 private:
  engine::ObjectRef<engine::Transform> gamePosTs;
};
