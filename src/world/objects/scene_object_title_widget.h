#pragma once
// The title badge over a player's head, from the HUD template "PlayerTitle" in the player panel;
// only players get a node. The badge shows only while it holds a title. Owned by its scene object.
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "world/objects/e_game_object_type.h"
#include "config/tables/player_title_type.h"

class SceneObjectTitleWidget {
 public:
  static constexpr float kTitleScale = 0.9f;

  SceneObjectTitleWidget(engine::GameObject* _followGO, eGameObjectType _type);

  void SetTitle(ePlayerTitleType _titleType);
  void SetVisible(bool _visible);
  void Release();

  ePlayerTitleType GetTitleType() const { return titleType; }
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  engine::UISprite* GetTitleSprite() const { return titleSprite.Get(); }

 private:
  void Show(bool _visible);

  engine::ObjectRef<engine::GameObject> followGO;
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UISprite> titleSprite;
  ePlayerTitleType titleType = ePlayerTitleType::ePTT_None;
};
