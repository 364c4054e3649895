#pragma once
// The base of an NPC function's button in the NPC talk screen: it holds the NPC, the button and
// its label, and the action to run when the function is done. Making one shows the button and
// makes its click (replacing earlier handlers) run OnButtonClicked, whose base plays the select
// sound; the server's answer to the NPC command ends the function by default. Main thread only.
#include <cstdint>
#include <functional>

#include "engine/core/object.h"
#include "proto/npc.pb.h"

class NpcObject;
namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class INpcBtnHandler {
 public:
  INpcBtnHandler(NpcObject* _npcObject, engine::UIButton* _uiButton, std::function<void()> _onFinishedAction);
  virtual ~INpcBtnHandler();
  INpcBtnHandler(const INpcBtnHandler&) = delete;
  INpcBtnHandler& operator=(const INpcBtnHandler&) = delete;

  virtual void OnButtonClicked();
  virtual void onPreOpen() {}
  virtual void onFinished() {
    if (onFinishedAction) onFinishedAction();
  }
  virtual void OnCommandMsgHandler(const pb::MsgNpcSelectCommandRes& /*res*/) { onFinished(); }

  void SetVisible(bool _value);
  engine::UIButton* GetUIButton() const { return uiButton.Get(); }
  engine::UILabel* GetUIBtnLabel() const { return uiBtnLabel.Get(); }
  NpcObject* GetNpcObject() const { return npcObject; }

 protected:
  NpcObject* npcObject = nullptr;
  std::function<void()> onFinishedAction;
  engine::ObjectRef<engine::UIButton> uiButton;
  engine::ObjectRef<engine::UILabel> uiBtnLabel;

 private:
  std::uint64_t clickToken = 0;
};
