#pragma once
// A small stage far below the world (its own camera and anchors, from a stage template) into
// which a screen puts a model. Every showing places its stage 100 lower than the one before, so
// no two stages share a camera's view.
#include <string>

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "ui/widgets/ui_create_player_info.h"

class UI3dBaseWidget {
 public:
  static constexpr float kFirstPosY = -20000.0f;
  static constexpr float kPosYStep = 100.0f;
  // Where the next shown stage goes.
  static float POS_Y_VALUE;

  UI3dBaseWidget(const std::string& _path, const std::string& _name);
  virtual ~UI3dBaseWidget() = default;
  UI3dBaseWidget(const UI3dBaseWidget&) = delete;
  UI3dBaseWidget& operator=(const UI3dBaseWidget&) = delete;

  // Showing places the stage; hiding also clears the model.
  void SetVisible(bool _isVisible);
  bool IsVisible() const;
  // Destroys the model, if any.
  virtual void Clear();
  // Turns the model about the world's vertical axis.
  void Rotate(float _value);
  engine::GameObject* GetModelGameObject() const {
    HOTFIX_RET(UI3dBaseWidget, GetModelGameObject);
    return modelGO.Get();
  }
  engine::GameObject* GetStageGameObject() const {
    HOTFIX_RET(UI3dBaseWidget, GetStageGameObject);
    return parentGO.Get();
  }

 protected:
  // A new model root named _rootName under _anchor, holding the dressed character of the role,
  // which faces the camera; the character, or null (logged) without an anchor or a model. The
  // root becomes the model either way once made.
  engine::GameObject* BuildPlayer(engine::Transform* _anchor, const char* _rootName, const UICreatePlayerInfo& _creaPlayerInfo);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> modelGO;
};
