/*
 * Queues batches of texts and plays them one at a time, moving on when a text's time is up or the
 * next button is clicked. AddText appends a batch, and Run looks at the front one each time it is
 * called. Both Run and the button go through NextText, which shows the next text or, past the
 * last, removes the batch and runs its action. nIndex counts the texts already shown, so the text
 * on screen is the one at nIndex - 1.
 */
#include "battle/ui/fight_info_ui.h"

#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_auto_room_module.h"
#include "battle/room/fight_room.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/hotfix_hook.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_typewriter.h"
#include "engine/ui/ui_widget.h"

// For a batch of two, the first call shows index 0, the second index 1, and the third finds nIndex
// equal to the size and finishes the batch.
void FightInfoUI::ShowTextInfoWrapper::NextText(FightInfoUI& _owner) {
  if (nIndex >= 0 && static_cast<std::size_t>(nIndex) < showTextList.size()) {
    ShowTextInfo& text = showTextList[static_cast<std::size_t>(nIndex)];
    text.startTime = engine::Time::time();
    _owner.ShowText(text);
    ++nIndex;
    return;
  }
  // The action is moved to a local because PopFront destroys the batch that holds it. It runs
  // after the pop, so an action that adds a text shows the box again instead of having it hidden
  // afterwards.
  Action action = std::move(finishedAction);
  finishedAction = nullptr;
  // The batch is the queue's first; it is gone after this line.
  _owner.PopFront();
  if (action) action();
}

bool FightInfoUI::IsAutoMode() {
  if (const FightRoom* room = FightMgr::Instance().GetFightRoom()) {
    // A stored auto mode from an earlier battle must not silence a battle fought by hand.
    const auto* autoModule = room->GetRoomModule<FightAutoRoomModule>();
    return autoModule != nullptr && autoModule->IsAuto();
  }
  return LocalSave::GetBool(LocalSaveDef::FIGHT_AUTO_MODE, false);
}

// Only this single-text form can skip, and then the action runs before the call returns. The list
// form below queues even in a fast auto battle.
void FightInfoUI::AddText(const std::string& _text, Action _finishedAction, float _time) {
  HOTFIX_VOID(FightInfoUI, AddText, _text, _finishedAction, _time);
  if (FightMgr::Instance().IsInFight() && IsAutoMode() && LocalSave::GetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, 0) >= 2) {
    if (_finishedAction) _finishedAction();
    return;
  }
  AddText(std::vector<std::string>{_text}, std::move(_finishedAction), _time);
}

void FightInfoUI::AddText(const std::vector<std::string>& _texts, Action _finishedAction, float _time) {
  // The time is fixed when the text is queued, so switching auto later does not change texts
  // already waiting.
  const float seconds = IsAutoMode() ? kAutoShowSeconds : _time;
  ShowTextInfoWrapper batch;
  for (const std::string& s : _texts) batch.showTextList.push_back(ShowTextInfo{s, seconds, 0.0f});
  batch.finishedAction = std::move(_finishedAction);
  showTextWrapperList.push_back(std::move(batch));
  SetVisible(true, false);
  if (containerGO) containerGO->SetActive(true);
  // A new batch turns the next button back on, even after SetIsCanClicked(false).
  isCanClick = true;
}

void FightInfoUI::OnInitUICtrl() {
  HOTFIX_VOID(FightInfoUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  containerGO = EngineExtends::FindChildWithPath(parentGO.Get(), "Container");
  contentLabel = GetChildControl<engine::UILabel>("Container/InfoLabel");
  typeWriterEffect = GetChildControl<engine::TypewriterEffect>("Container/InfoLabel");
  nextButton = GetChildControl<engine::UIButton>("Container/NextButton");
  if (nextButton) nextButton->onClick.Add([this] { OnNextClicked(); });
  // Texts may have been queued before the controls existed, so the box starts visible if any are
  // waiting.
  if (containerGO) containerGO->SetActive(!showTextWrapperList.empty());
}

void FightInfoUI::OnPreClose() {
  HOTFIX_VOID(FightInfoUI, OnPreClose);
  BaseUI::OnPreClose();
  if (contentLabel) contentLabel->SetText("");
  if (typeWriterEffect) typeWriterEffect->ResetToBeginning();
}

void FightInfoUI::Run() {
  BaseUI::Run();
  if (showTextWrapperList.empty()) return;
  ShowTextInfoWrapper& batch = showTextWrapperList.front();
  // An empty batch would hold every later text back for good: it is done at once.
  if (batch.nIndex == 0 || batch.showTextList.empty()) {
    // NextText may remove the batch, which leaves the reference dangling, so Run returns without
    // touching it again.
    batch.NextText(*this);
    return;
  }
  const ShowTextInfo& current = batch.showTextList[static_cast<std::size_t>(batch.nIndex - 1)];
  // A text shown at 10.0 for 3.5 seconds gives way on the first run at or after 13.5.
  if (engine::Time::time() >= current.startTime + current.lastTime) batch.NextText(*this);
}

void FightInfoUI::OnNextClicked() {
  if (!isCanClick || showTextWrapperList.empty()) return;
  showTextWrapperList.front().NextText(*this);
}

void FightInfoUI::ShowText(const ShowTextInfo& _text) {
  if (typeWriterEffect) typeWriterEffect->ResetToBeginning();
  if (contentLabel) contentLabel->SetText(_text.content);
}

void FightInfoUI::PopFront() {
  showTextWrapperList.pop_front();
  // The box is hidden only once no batch is left, so it stays up between two batches.
  if (showTextWrapperList.empty() && containerGO) containerGO->SetActive(false);
}
