#pragma once
// The talk box of the rune tower scene: the tower NPC's lines one at a time on
// "Container/InfoLabel" with its typewriter, "NextButton" for the next line, and after a won
// fight against an NPC that is not the last the continue and cancel buttons. With auto battle on
// it advances by itself every 0.35 s of game time. Talks queue behind the one shown; the screen
// hides when the queue runs empty. While a talk is queued the player can neither walk by input nor
// change scene. A screen of the UI framework; main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/loop_ports.h"
#include "engine/core/object.h"
#include "npc/talk/talk_lines.h"
#include "npc/talk/talk_queue.h"
#include "ui/base_ui.h"

class RuneTowerNpcObject;
namespace engine {
class GameObject;
class TypewriterEffect;
class UILabel;
class UIButton;
}  // namespace engine

// One talk. It holds the scene's tower NPC and reads as without NPC once the scene has let that
// NPC go, so a talk of a finished run still ends.
class RuneTowerNpcTalkContent {
 public:
  RuneTowerNpcTalkContent(RuneTowerNpcObject* _towerNpcObject, std::vector<std::string> _talkContentList,
                          std::function<void()> _onFinishedFinished);

  // The next line; after the last one it ends the talk instead.
  void ShowText(engine::TypewriterEffect* _typeWriterEffect, engine::UILabel* _talkLabel,
                const std::function<void(bool)>& _onTextFinishedAction);
  bool IsFinished() const { return lines.IsFinished(); }
  // The NPC stops talking, then the completion runs (once).
  void Finished();
  RuneTowerNpcObject* GetRuneTowerNpcObject() const;
  std::size_t GetIndex() const { return lines.GetIndex(); }

 private:
  RuneTowerNpcObject* towerNpcObject = nullptr;
  TalkLines lines;
};

// The button row on "ButtonContainer": "NoThingButton" (no action), "NoButton" (cancel the run),
// "FightButton" (fight; never shown by this screen) and "ContinueButton" (on to the next NPC).
class RuneTowerBtnNpcContainer {
 public:
  RuneTowerBtnNpcContainer(engine::GameObject* _parentGO, std::function<void()> _onFinishAction);

  // After the last line of the first talk: the buttons for a beaten NPC that is not the last (or
  // on at once with auto battle), else the completion.
  void OnTalkContentFiniedCheck(bool _isTypeFinished, RuneTowerNpcTalkContent* _npcTalkContent);
  void ClearBtnHandler();
  bool IsVisible() const;

  void OnContinue();
  void OnCancel();
  void OnFight();

 private:
  void SetButtonVisible(const engine::ObjectRef<engine::UIButton>& _button, bool _visible);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> nothingButton;
  engine::ObjectRef<engine::UIButton> cancelButton;
  engine::ObjectRef<engine::UIButton> fightButton;
  engine::ObjectRef<engine::UIButton> continueButton;
  std::function<void()> onFinishedAction;
};

class RuneTowerNpcTalkUI : public TBaseUI<RuneTowerNpcTalkUI>, public ICheckCanWalk, public ICheckChangeScene {
 public:
  static constexpr float kAutoAdvanceSeconds = 0.35f;

  // Ignored without an NPC. A talk behind a running one waits its turn.
  void Talk(RuneTowerNpcObject* _npcObject, const std::vector<std::string>& _content, std::function<void()> _finishedAction);

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Release() override;
  void Run() override;
  bool IsCanWalk() override { return talks.Empty(); }
  bool IsCanChangeScene() override { return talks.Empty(); }

  // The Next button and the automatic advance.
  void showText();
  // Ends and removes the first talk, then shows the next or hides.
  void finishedHandler();

  const std::list<RuneTowerNpcTalkContent>& GetContents() const { return talks.Get(); }
  RuneTowerBtnNpcContainer* GetButtonContainer() const { return buttonNpcContainer.get(); }
  engine::UILabel* GetTalkLabel() const { return talkLabel.Get(); }

 private:
  void clear();
  void hide();
  void unregisterChecks();

  engine::ObjectRef<engine::TypewriterEffect> typeWriterEffect;
  engine::ObjectRef<engine::UILabel> talkLabel;
  engine::ObjectRef<engine::UIButton> nextButton;
  std::unique_ptr<RuneTowerBtnNpcContainer> buttonNpcContainer;
  TalkQueue<RuneTowerNpcTalkContent> talks;
  float lastTime = 0.0f;
  bool checksRegistered = false;
};
