#pragma once
// A player's profile card, made on a screen's root. This client fills the other-player side of
// its base information (name, level, ID, guild, level limits, no title) and the personal note
// from an information record; the 3D preview, pet team, fight power, arena, league and privilege
// parts come with the player-information screen. Owned by its screen; main thread only.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"

namespace pb {
class MsgProxyPlayerInfoRes;
}

class PlayerInfoContainer {
 public:
  explicit PlayerInfoContainer(engine::GameObject* _parentGO);

  void Clear();
  void OnPreOpen() {}
  void OnPreClose() {}
  // Texts from the server are shown as they are, never as markup.
  void Refresh(const pb::MsgProxyPlayerInfoRes& _msg);

  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UILabel> idLabel;
  engine::ObjectRef<engine::UILabel> consortiaLabel;
  engine::ObjectRef<engine::UILabel> playerMaxLvLabel;
  engine::ObjectRef<engine::UILabel> petMaxLvLabel;
  engine::ObjectRef<engine::GameObject> wearTitleSprite;
  engine::ObjectRef<engine::GameObject> unWearTitleLabel;
  engine::ObjectRef<engine::UILabel> expLabel;
  engine::ObjectRef<engine::UILabel> descLabel;
};
