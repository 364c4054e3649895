#pragma once
// The screen NPCs speak on: one line at a time on "Container/InfoLabel" typed out by its
// typewriter, the next area "NextButton", and after the last line the function buttons with the
// cancel button. Talks queue; only the first is shown. A talk holds its speaker by object id:
// a speaker that has left the scene ends its talk (its finish action runs). A screen of the UI
// framework, a walk check (no walking while it shows) and a delete check (no speaker of a queued
// talk leaves the scene). Main thread only.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "core/loop/loop_ports.h"
#include "core/loop/stage_mgr.h"
#include "hotfix/adaptor/feature_interfaces/i_check_delete_npc.h"
#include "npc/talk/npc_talk_button_container.h"
#include "npc/talk/talk_lines.h"
#include "npc/talk/talk_queue.h"
#include "ui/base_ui.h"

class FightRoom;
class NpcObject;
namespace pb {
class FightFinished;
}
namespace engine {
class TypewriterEffect;
class UILabel;
class UIButton;
}  // namespace engine

// One queued talk.
class NpcTalkContent {
 public:
  NpcTalkContent(NpcObject* _npc, std::vector<std::string> _lines, std::function<void()> _onFinished);

  // Shows the next line (the first also turns speaker and player to each other); a finished
  // content starts over and runs its finish step instead.
  void ShowText(engine::TypewriterEffect* _typeWriter, engine::UILabel* _label, std::function<void(bool)> _onTextFinishedAction);
  bool IsFinished() const { return lines.IsFinished(); }
  // The speaker back to wandering, then the finish action (once).
  void Finished();
  // The speaker; null once it has left the scene.
  NpcObject* GetNpcObject() const;
  std::uint32_t GetNpcId() const { return npcId; }
  std::size_t GetIndex() const { return lines.GetIndex(); }
  const std::vector<std::string>& GetLines() const { return lines.GetLines(); }

 private:
  void SetTalk(bool _value) const;

  std::uint32_t npcId = 0;
  TalkLines lines;
};

class NpcTalkUI : public TBaseUI<NpcTalkUI>, public ICheckCanWalk, public ICheckDeleteNpc {
 public:
  static constexpr std::int32_t kOpenPriority = 300;

  // True when the talk was queued; a skipped talk ("1", a stage switch) has run its finish action.
  bool Talk(NpcObject* _npcObject, const std::vector<std::string>& _content, std::function<void()> _finishedAction);

  void Run() override;
  void Init() override;
  void OnPreClose() override;
  std::int32_t GetOpenPrority() override { return kOpenPriority; }
  void OnPreOpen() override;
  void OnInitUICtrl() override;
  void Release() override;
  bool IsCanWalk() override { return !IsVisible(); }
  bool IsCanDelete(std::uint32_t _npcId) override;

  // The tap on the next area.
  void showText();
  // Ends the first talk: the cancel button, a handler's finish, a tap after the last line.
  void finishedHandler();
  // After a talk request that an injector's item took: a talk still queued (a movie, a fight's
  // lead-in) is shown again, else the screen hides.
  void ShowQueuedOrHide();

  const std::list<NpcTalkContent>& GetContents() const { return talks.Get(); }
  NpcTalkButtonContainer* GetButtonContainer() const { return talkBtnContainer.get(); }
  engine::UILabel* GetTalkLabel() const { return talkLabel.Get(); }
  engine::TypewriterEffect* GetTypeWriter() const { return typeWriterEffect.Get(); }

 private:
  void clear();
  void onTalkContentFiniedCheck(bool _isTypeFinished);
  void OnPreMsgAction();
  void onFinishedAction(FightRoom* _room, const pb::FightFinished& _finished);
  void OnStartSwitchGameStageAction(eGameStage _target, eGameStage _current);
  void OnStarSwitchGameStageAction(eGameStage _target, eGameStage _current);

  engine::ObjectRef<engine::TypewriterEffect> typeWriterEffect;
  engine::ObjectRef<engine::UILabel> talkLabel;
  engine::ObjectRef<engine::UIButton> nextButton;
  std::unique_ptr<NpcTalkButtonContainer> talkBtnContainer;
  TalkQueue<NpcTalkContent> talks;
  bool subscribed = false;
  bool openSubscribed = false;
};
