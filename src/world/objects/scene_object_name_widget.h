#pragma once
// The name floating over a player's or an NPC's head: an instance of the HUD template
// "PlayerName" or "NpcName" in the HUD layer's player or NPC panel, over the follow node. Other
// kinds get no node, and every operation on them does nothing. Owned by its scene object.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "world/objects/e_game_object_type.h"

class SceneObjectNameWidget {
 public:
  SceneObjectNameWidget(engine::GameObject* _followGO, eGameObjectType _type);

  void SetName(const std::string& _name);
  void SetVisible(bool _visible);
  void Release();

  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  engine::GameObject* GetFollowGO() const { return followGO.Get(); }
  engine::UILabel* GetNameLabel() const { return nameLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> followGO;
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> nameLabel;
};
