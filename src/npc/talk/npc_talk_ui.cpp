/*
 * Queues NPC talks and steps the front one through its lines. Talk pushes an entry and shows its
 * first line when the queue says it may start; each tap then reaches showText, which prints one
 * more line or, past the last, passes the talk to the button container. The container's finish
 * callback is finishedHandler, which ends the front talk and moves on or hides the screen. The
 * handlers for messages, fights and stage switches act on the same queue, and hiding the screen
 * does not by itself empty it.
 */
#include "npc/talk/npc_talk_ui.h"

#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "config/tables/npc_config.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_typewriter.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "npc/manager/npc_mgr.h"
#include "npc/object/npc_scene_object.h"
#include "npc/object/npc_walk_around.h"
#include "npc/talk/npc_talk_content_tool.h"
#include "npc/talk/npc_talk_mgr.h"
#include "proto/fight.pb.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/walk_mgr.h"

namespace {

NpcObject* FindSpeaker(std::uint32_t _npcId) {
  if (_npcId == 0 || !SceneObjectMgr::HasInstance()) return nullptr;
  // The cast yields null both for an id that finds nothing and for an object that is not an
  // NpcObject, so callers need a single null test.
  return dynamic_cast<NpcObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, _npcId));
}

}  // namespace

// Keeps the id instead of the pointer, so a queued talk cannot dangle when its speaker is
// destroyed. A null speaker is stored as id 0, which FindSpeaker answers with null.
NpcTalkContent::NpcTalkContent(NpcObject* _npc, std::vector<std::string> _lines, std::function<void()> _onFinished)
    : npcId(_npc != nullptr ? _npc->GetID() : 0u), lines(std::move(_lines), std::move(_onFinished)) {}

NpcObject* NpcTalkContent::GetNpcObject() const { return FindSpeaker(npcId); }

void NpcTalkContent::SetTalk(bool _value) const {
  auto* npc = dynamic_cast<NpcSceneObject*>(GetNpcObject());
  if (npc == nullptr || npc->IsEmptyNpc()) return;
  if (NpcWalkAround* walk = npc->GetWalkAround()) walk->SetTalk(_value);
}

void NpcTalkContent::ShowText(engine::TypewriterEffect* _typeWriter, engine::UILabel* _label,
                              std::function<void(bool)> _onTextFinishedAction) {
  if (lines.IsFinished()) {
    // Rewound before the finish step, so the finish action already finds the content at index 0.
    // An empty list counts as finished and lands here at once.
    lines.Rewind();
    Finished();
    return;
  }
  if (lines.GetIndex() == 0) {
    NpcObject* npc = GetNpcObject();
    if (npc != nullptr && !npc->IsEmptyNpc()) {
      SetTalk(true);
      TalkLines::FaceEachOther(*npc);
    }
  }
  lines.ShowNext(_typeWriter, _label, [callback = std::move(_onTextFinishedAction)] {
    if (callback) callback(true);
  });
}

void NpcTalkContent::Finished() {
  // The speaker is released first, because the finish action may run any code, including code that
  // starts another talk.
  SetTalk(false);
  lines.RunFinish();
}

bool NpcTalkUI::Talk(NpcObject* _npcObject, const std::vector<std::string>& _content, std::function<void()> _finishedAction) {
  if (StageMgr::Instance().IsInSwitchStage()) {
    // During a stage switch the talk counts as done, so whatever waits on the action still goes
    // on. A null speaker or empty content, checked next, returns false without running it.
    if (_finishedAction) _finishedAction();
    return false;
  }
  if (_npcObject == nullptr || _content.empty()) return false;
  // Only a lone "1" means skip: {"1"} runs the action at once, while {"1", "Hello"} is queued as
  // two ordinary lines.
  if (_content.size() == 1 && _content.front() == "1") {
    if (_finishedAction) _finishedAction();
    return false;
  }
  CheckLoadResource();
  // A talk behind another waits its turn: the one shown keeps its line.
  if (talks.Push(_npcObject, _content, std::move(_finishedAction))) {
    clear();
    showText();
  }
  // Opened after the first line is on the label, since Run hides a visible screen whose label is
  // empty.
  MainSceneOpenUIMgr::Instance().OpenUI(this);
  return true;
}

void NpcTalkUI::showText() {
  if (talks.Empty()) {
    if (IsVisible()) SetVisible(false, false);
    return;
  }
  NpcTalkContent& content = talks.Front();
  // The speaker has gone: the talk ends as a skipped one would.
  if (content.GetNpcObject() == nullptr) {
    // This can come back into showText for the next talk, so several talks whose speakers are gone
    // end one after another from a single call.
    finishedHandler();
    return;
  }
  // After the last line the tap only completes the talk (the buttons are already shown).
  if (content.IsFinished()) {
    onTalkContentFiniedCheck(false);
    return;
  }
  content.ShowText(typeWriterEffect.Get(), talkLabel.Get(), [this](bool typed) { onTalkContentFiniedCheck(typed); });
}

void NpcTalkUI::onTalkContentFiniedCheck(bool _isTypeFinished) {
  // The typewriter reports back later, when the queue may already have been emptied; Front needs
  // an entry.
  if (talks.Empty() || !talkBtnContainer) return;
  talkBtnContainer->OnTalkContentFiniedCheck(_isTypeFinished, talks.Front());
}

void NpcTalkUI::finishedHandler() {
  const auto clearButtons = [this] {
    if (talkBtnContainer) talkBtnContainer->ClearBtnHandler();
  };
  if (talks.FinishFront(clearButtons, [this] { showText(); })) return;
  // While a specific talk is still handling its NPC, the screen stays up with its text even though
  // the queue has nothing more to show.
  if (NpcTalkMgr::Instance().GetSpecificNpcMgr().IsHandling()) return;
  clear();
  if (IsVisible()) SetVisible(false, false);
}

// The request hid the screen (OnPreMsgAction) and the item may have queued a talk of its own; a
// talk left queued on a hidden screen would wait for the next talk with any NPC, its end action
// (a movie's) unrun. Shown again at once, after a close still under way: it was on screen a moment
// ago, so it does not wait its turn among the main scene's screens.
void NpcTalkUI::ShowQueuedOrHide() {
  if (talks.Empty()) {
    if (IsVisible()) SetVisible(false, false);
    return;
  }
  if (!IsVisible()) SetVisible(true, false);
}

void NpcTalkUI::clear() {
  if (talkLabel) talkLabel->SetText("");
  if (typeWriterEffect) typeWriterEffect->ResetToBeginning();
  if (talkBtnContainer) talkBtnContainer->Clear();
}

void NpcTalkUI::Run() {
  BaseUI::Run();
  // Catches a screen left visible after clear() emptied its label.
  if (IsVisible() && talkLabel && talkLabel->text().empty()) SetVisible(false, false);
}

void NpcTalkUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  typeWriterEffect = EngineExtends::GetChildControl<engine::TypewriterEffect>(root, "Container/InfoLabel");
  talkLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "Container/InfoLabel");
  engine::Transform* buttons = root != nullptr ? root->transform()->Find("ButtonContainer") : nullptr;
  talkBtnContainer = std::make_unique<NpcTalkButtonContainer>(buttons != nullptr ? buttons->gameObject() : nullptr,
                                                              [this] { finishedHandler(); });
  nextButton = EngineExtends::GetChildControl<engine::UIButton>(root, "NextButton");
  if (nextButton) {
    // Cleared before adding, so that building the controls again does not leave two handlers and
    // make one tap advance two lines.
    nextButton->onClick.Clear();
    nextButton->onClick.Add([this] { showText(); });
  }
  // Covers controls built after Init has subscribed. When they are built by Init's own
  // CheckLoadResource, the flag is still false and Init initialises the container itself.
  if (subscribed) talkBtnContainer->Init();
}

void NpcTalkUI::Init() {
  BaseUI::Init();
  CheckLoadResource();
  if (subscribed) return;
  subscribed = true;
  if (talkBtnContainer) talkBtnContainer->Init();
  WalkMgr::Instance().RegCheckCanWalk(this);
  NpcMgr::Instance().GetNpcObjectMgr().RegCheckCanWalk(this);
  NpcTalkMgr::Instance().OnPreMsgAction.Add(this, &NpcTalkUI::OnPreMsgAction);
  FightMgr::Instance().OnFinishedAction.Add(this, &NpcTalkUI::onFinishedAction);
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &NpcTalkUI::OnStartSwitchGameStageAction);
}

void NpcTalkUI::Release() {
  if (subscribed) {
    subscribed = false;
    if (talkBtnContainer) talkBtnContainer->Release();
    if (WalkMgr::HasInstance()) WalkMgr::Instance().UnRegCheckCanWalk(this);
    if (NpcMgr::HasInstance()) NpcMgr::Instance().GetNpcObjectMgr().UnRegCheckCanWalk(this);
    if (NpcTalkMgr::HasInstance()) NpcTalkMgr::Instance().OnPreMsgAction.Remove(this, &NpcTalkUI::OnPreMsgAction);
    if (FightMgr::HasInstance()) FightMgr::Instance().OnFinishedAction.Remove(this, &NpcTalkUI::onFinishedAction);
    if (StageMgr::HasInstance()) StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &NpcTalkUI::OnStartSwitchGameStageAction);
  }
  // Drops the subscription held while open, in case the screen is released without being closed;
  // the openSubscribed flag makes a repeat harmless.
  OnPreClose();
  talks.Clear();
  talkBtnContainer.reset();
  BaseUI::Release();
}

void NpcTalkUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (openSubscribed) return;
  openSubscribed = true;
  // A second handler on the same event as the one Init adds, with a name one letter apart. This
  // one lives only from open to close, so each Remove must name its own method.
  StageMgr::Instance().OnStartSwitchGameStageAction.Add(this, &NpcTalkUI::OnStarSwitchGameStageAction);
}

void NpcTalkUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (!openSubscribed) return;
  openSubscribed = false;
  if (StageMgr::HasInstance()) StageMgr::Instance().OnStartSwitchGameStageAction.Remove(this, &NpcTalkUI::OnStarSwitchGameStageAction);
}

bool NpcTalkUI::IsCanDelete(std::uint32_t _npcId) {
  for (const NpcTalkContent& content : talks.Get()) {
    // Waiting talks count as well as the one shown, so a speaker with two queued talks is held
    // until both are gone.
    if (content.GetNpcId() == _npcId) return false;
  }
  return true;
}

void NpcTalkUI::OnPreMsgAction() {
  if (IsVisible()) SetVisible(false, false);
}

void NpcTalkUI::OnStartSwitchGameStageAction(eGameStage _target, eGameStage /*_current*/) {
  // Switches to other stages leave the queue as it is.
  if (_target != eGameStage::eGS_Fight) return;
  talks.Clear();
  if (talkBtnContainer) talkBtnContainer->ClearBtnHandler();
  clear();
  if (IsVisible()) SetVisible(false, false);
}

void NpcTalkUI::OnStarSwitchGameStageAction(eGameStage _target, eGameStage /*_current*/) {
  if (_target == eGameStage::eGS_Fight) finishedHandler();
}

void NpcTalkUI::onFinishedAction(FightRoom* _room, const pb::FightFinished& _finished) {
  if (_room == nullptr || _room->GetFightRoomType() != eFightRoomType::eFRT_Npc || _finished.fightresult() != 1) return;
  const NpcConfig* row = _room->GetNpcConfig();
  if (row == nullptr) return;
  NpcObject* npc = SceneObjectMgr::Instance().GetNpcObjectByCfgId(row->ID);
  if (npc == nullptr) return;
  const std::vector<std::string> lines = NpcTalkContentTool::GetDefeatedTalk(npc);
  // Filtered before Talk, which would answer a lone "1" by running the action and so send the
  // finished message for a talk nobody saw.
  if (lines.empty() || lines.front() == "1") return;
  // Ids are captured by value because the action runs only when the talk ends, by which time the
  // NPC object or the room may be gone.
  Talk(npc, lines, [npcId = npc->GetID(), cfgId = row->ID] {
    NpcTalkMgr::Instance().SendTalkFinished(npcId, cfgId, NpcTalkMgr::kDefeatedTalkFinished);
  });
}
