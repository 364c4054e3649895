#pragma once
// The scene pet's talk screen: one line in a talk label, the pet (when it may turn) and the player
// facing each other. Reading the line turns the pet back, hides the screen and, a frame later,
// runs the caller's finished action. A screen of the UI framework and a walk check (no walking
// while the label holds a line); main thread only.
#include <functional>
#include <memory>
#include <string>

#include "core/loop/loop_ports.h"
#include "ui/base_ui.h"
#include "ui/dialog/talk_label_widget.h"

namespace pb {
class MsgScenePetTalkRes;
}
class SceneObject;
class ScenePetObject;

class ScenePetTalkUI : public TBaseUI<ScenePetTalkUI>, public ICheckCanWalk {
 public:
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterClose() override;

  // Shows the fight text when it is not empty, else the pet's own line.
  void Talk(ScenePetObject* _scenePet, std::function<void()> _finished, const std::string& _fightText);
  bool IsCanWalk() override;

  TalkLabelWidget* GetTalkWidget() const { return talkWidget.get(); }

  void OnPreMsgAction();
  void OnNpcTalkedAction(const pb::MsgScenePetTalkRes& _res);

 private:
  void OnRemoveObjectAction(SceneObject* _object);

  std::unique_ptr<TalkLabelWidget> talkWidget;
  ScenePetObject* talkingPet = nullptr;
  bool subscribed = false;
};
