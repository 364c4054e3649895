/*
 * Runs the tower NPC's talk box, from queued lines to the choice that follows a won fight. Talk
 * queues a content, and the Next button or the timer in Run calls showText. That first lets the
 * button row decide whether the front talk is over and otherwise shows a line. The buttons and the
 * row's own check end a talk through finishedHandler, which moves on to the next one or hides the
 * screen.
 */
#include "rune/tower/rune_tower_npc_talk_ui.h"

#include "config/tables/rune_tower_config.h"
#include "core/loop/stage_mgr.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_typewriter.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "rune/tower/rune_tower_fight_mgr.h"
#include "rune/tower/rune_tower_npc_object.h"
#include "rune/tower/rune_tower_scene_actions.h"
#include "rune/tower/rune_tower_scene_mgr.h"
#include "world/walk/walk_mgr.h"

namespace {

// The instance test comes first so that asking does not reach for a stage manager that is gone.
bool MainSceneUp() { return StageMgr::HasInstance() && StageMgr::Instance().IsMainSceneAndNoInSwitching(); }

}  // namespace

RuneTowerNpcTalkContent::RuneTowerNpcTalkContent(RuneTowerNpcObject* _towerNpcObject, std::vector<std::string> _talkContentList,
                                                 std::function<void()> _onFinishedFinished)
    : towerNpcObject(_towerNpcObject), lines(std::move(_talkContentList), std::move(_onFinishedFinished)) {}

// The stored pointer may outlive its NPC, so it is only compared with the scene's current one and
// handed out when they match. Other methods must go through here and not use the member directly.
RuneTowerNpcObject* RuneTowerNpcTalkContent::GetRuneTowerNpcObject() const {
  if (towerNpcObject == nullptr || !RuneTowerSceneMgr::HasInstance()) return nullptr;
  return RuneTowerSceneMgr::Instance().GetRuneTowerNpcObject() == towerNpcObject ? towerNpcObject : nullptr;
}

void RuneTowerNpcTalkContent::ShowText(engine::TypewriterEffect* _typeWriterEffect, engine::UILabel* _talkLabel,
                                       const std::function<void(bool)>& /*_onTextFinishedAction*/) {
  if (lines.IsFinished()) {
    Finished();
    return;
  }
  // Tested before ShowNext, so the talk animation and the turning start together with the first
  // line and are not repeated for later ones.
  if (lines.GetIndex() == 0) {
    if (RuneTowerNpcObject* npc = GetRuneTowerNpcObject()) {
      npc->SetTalk(true);
      TalkLines::FaceEachOther(*npc);
    }
  }
  lines.ShowNext(_typeWriterEffect, _talkLabel, nullptr);
}

void RuneTowerNpcTalkContent::Finished() {
  // With the NPC gone only the animation is skipped; the completion still runs, so whoever waits
  // for the talk is not left hanging.
  if (RuneTowerNpcObject* npc = GetRuneTowerNpcObject()) npc->SetTalk(false);
  lines.RunFinish();
}

RuneTowerBtnNpcContainer::RuneTowerBtnNpcContainer(engine::GameObject* _parentGO, std::function<void()> _onFinishAction)
    : parentGO(_parentGO), onFinishedAction(std::move(_onFinishAction)) {
  nothingButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "NoThingButton");
  cancelButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "NoButton");
  fightButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "FightButton");
  continueButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "ContinueButton");
  if (cancelButton) {
    // Handlers already on the button are dropped first, so one click runs OnCancel once. The new
    // handler captures this, which ties it to the lifetime of the container; the other two buttons
    // work the same way.
    cancelButton->onClick.Clear();
    cancelButton->onClick.Add([this] { OnCancel(); });
  }
  if (fightButton) {
    fightButton->onClick.Clear();
    fightButton->onClick.Add([this] { OnFight(); });
  }
  if (continueButton) {
    continueButton->onClick.Clear();
    continueButton->onClick.Add([this] { OnContinue(); });
  }
}

void RuneTowerBtnNpcContainer::SetButtonVisible(const engine::ObjectRef<engine::UIButton>& _button, bool _visible) {
  if (_button) _button->gameObject()->SetActive(_visible);
}

// Only hides the three buttons; their click handlers stay attached and work again once a button is
// shown.
void RuneTowerBtnNpcContainer::ClearBtnHandler() {
  SetButtonVisible(cancelButton, false);
  SetButtonVisible(fightButton, false);
  SetButtonVisible(continueButton, false);
}

// True while at least one of the three buttons is switched on. Run uses it to hold the automatic
// advance; nothingButton does not count.
bool RuneTowerBtnNpcContainer::IsVisible() const {
  for (const auto* button : {&cancelButton, &fightButton, &continueButton}) {
    if (*button && (*button)->gameObject()->activeSelf()) return true;
  }
  return false;
}

// With a live NPC that has a row, nothing happens until its lines are finished. In a line-up A, B,
// C the victory talk of A then leads to the buttons, or straight on with auto battle, while that
// of C goes to the completion. A talk whose NPC is gone goes to the completion at once, even with
// lines left.
void RuneTowerBtnNpcContainer::OnTalkContentFiniedCheck(bool /*_isTypeFinished*/, RuneTowerNpcTalkContent* _npcTalkContent) {
  RuneTowerNpcObject* npc = _npcTalkContent != nullptr ? _npcTalkContent->GetRuneTowerNpcObject() : nullptr;
  if (npc != nullptr && npc->GetTowerNpcConfig() != nullptr) {
    if (!_npcTalkContent->IsFinished()) return;
    ClearBtnHandler();
    const RuneTowerFightMgr& fight = RuneTowerFightMgr::Instance();
    const std::uint32_t id = npc->GetTowerNpcConfig()->ID;
    // The won flag separates a victory talk from a lost one, since the index alone already counts
    // the NPC being fought as beaten.
    if (fight.IsLastFightWin() && fight.IsWinNpc(id) && !fight.IsLastNpc(id)) {
      if (fight.IsAutoFight()) {
        OnContinue();
      } else {
        SetButtonVisible(continueButton, true);
        SetButtonVisible(cancelButton, true);
      }
      return;
    }
  }
  // The completion removes the front talk, so _npcTalkContent must not be used after it.
  if (onFinishedAction) onFinishedAction();
}

void RuneTowerBtnNpcContainer::OnContinue() {
  // LeaveNpc only starts the walk; the request for the next NPC goes out when that walk ends,
  // after this talk has been closed.
  if (auto* leave = RuneTowerSceneMgr::Instance().GetSceneAction<RuneTowerWalkLeaveNpcAction>()) leave->LeaveNpc();
  if (onFinishedAction) onFinishedAction();
}

void RuneTowerBtnNpcContainer::OnCancel() {
  // The server is told first, then the talk is closed; ContinueFight itself checks that the run is
  // still active.
  RuneTowerFightMgr::Instance().ContinueFight(true);
  if (onFinishedAction) onFinishedAction();
}

void RuneTowerBtnNpcContainer::OnFight() {
  RuneTowerFightMgr::Instance().ContinueFight(false);
  if (onFinishedAction) onFinishedAction();
}

void RuneTowerNpcTalkUI::Talk(RuneTowerNpcObject* _npcObject, const std::vector<std::string>& _content,
                              std::function<void()> _finishedAction) {
  // Returning here drops _finishedAction without running it, so callers must not wait for it after
  // passing a null NPC.
  if (_npcObject == nullptr) return;
  CheckLoadResource();
  // A talk behind another waits its turn: the one shown keeps its line.
  if (talks.Push(_npcObject, _content, std::move(_finishedAction))) {
    clear();
    showText();
  }
  MainSceneOpenUIMgr::Instance().OpenUI(this);
}

// The check comes before the line, so the call that shows the last line leaves it on screen and it
// takes one more call to bring up the buttons or end the talk. Outside the main scene the call
// does nothing and the talk keeps its place.
void RuneTowerNpcTalkUI::showText() {
  if (!MainSceneUp()) return;
  if (!talks.Empty() && buttonNpcContainer) buttonNpcContainer->OnTalkContentFiniedCheck(false, &talks.Front());
  // Tested again because the check above may just have ended the last talk.
  if (talks.Empty()) {
    hide();
    return;
  }
  RuneTowerNpcTalkContent& content = talks.Front();
  // The last line stays while the button row waits for a choice.
  if (content.IsFinished()) return;
  content.ShowText(typeWriterEffect.Get(), talkLabel.Get(), nullptr);
}

void RuneTowerNpcTalkUI::finishedHandler() {
  const auto clearButtons = [this] {
    if (buttonNpcContainer) buttonNpcContainer->ClearBtnHandler();
  };
  // The text is cleared and the screen hidden only when FinishFront returns false; otherwise the
  // queue carries on.
  if (talks.FinishFront(clearButtons, [this] { showText(); })) return;
  clear();
  hide();
}

void RuneTowerNpcTalkUI::clear() {
  if (talkLabel) talkLabel->SetText("");
  if (typeWriterEffect) typeWriterEffect->ResetToBeginning();
}

void RuneTowerNpcTalkUI::hide() {
  // finishedHandler and showText can both get here for the same last talk, so a hidden screen is
  // left alone.
  if (IsVisible()) SetVisible(false, false);
}

void RuneTowerNpcTalkUI::Run() {
  BaseUI::Run();
  if (!IsVisible() || !RuneTowerFightMgr::Instance().IsAutoFight() || !MainSceneUp()) return;
  // A pending choice belongs to the player, so the timer does not advance while a button is shown.
  if (buttonNpcContainer && buttonNpcContainer->IsVisible()) return;
  const float now = engine::Time::time();
  // With lastTime at 10.0, a frame at 10.3 waits and one at 10.4 advances. Only this branch sets
  // lastTime, so pressing Next does not restart the interval.
  if (now - lastTime > kAutoAdvanceSeconds) {
    showText();
    lastTime = now;
  }
}

void RuneTowerNpcTalkUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  typeWriterEffect = EngineExtends::GetChildControl<engine::TypewriterEffect>(root, "Container/InfoLabel");
  talkLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "Container/InfoLabel");
  engine::Transform* buttons = root != nullptr ? root->transform()->Find("ButtonContainer") : nullptr;
  buttonNpcContainer = std::make_unique<RuneTowerBtnNpcContainer>(buttons != nullptr ? buttons->gameObject() : nullptr,
                                                                  [this] { finishedHandler(); });
  // Hidden from the start, since a button left on in the layout would count as a pending choice.
  buttonNpcContainer->ClearBtnHandler();
  nextButton = EngineExtends::GetChildControl<engine::UIButton>(root, "NextButton");
  if (nextButton) {
    nextButton->onClick.Clear();
    nextButton->onClick.Add([this] { showText(); });
  }
}

void RuneTowerNpcTalkUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // The flag keeps repeated opens from registering the same checks twice.
  if (checksRegistered) return;
  checksRegistered = true;
  WalkMgr::Instance().RegCheckCanWalk(this);
  WalkMgr::Instance().RegCheckChangeScene(this);
}

void RuneTowerNpcTalkUI::OnPreClose() {
  BaseUI::OnPreClose();
  unregisterChecks();
}

void RuneTowerNpcTalkUI::unregisterChecks() {
  if (!checksRegistered) return;
  checksRegistered = false;
  // The flag is already cleared here, so a WalkMgr that has gone simply ends the matter.
  if (!WalkMgr::HasInstance()) return;
  WalkMgr::Instance().UnRegCheckCanWalk(this);
  WalkMgr::Instance().UnRegCheckChangeScene(this);
}

void RuneTowerNpcTalkUI::Release() {
  // WalkMgr was handed this object for its checks, so they are taken back before the talks and
  // controls go.
  unregisterChecks();
  talks.Clear();
  buttonNpcContainer.reset();
  BaseUI::Release();
}
