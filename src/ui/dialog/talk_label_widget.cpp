/*
 * Steps through a list of lines, one per button click. ShowTips stores the lines and the finished
 * action, ShowLine puts the current line on the label, and OnNext advances index_ until the list
 * runs out. The list itself is the state: once it is empty, a click does nothing.
 */
#include "ui/dialog/talk_label_widget.h"
#include "core/util/hotfix_hook.h"

#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_typewriter.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_framework_hooks.h"

TalkLabelWidget::TalkLabelWidget(engine::GameObject* go) : root_(go) {
  infoLabel_ = EngineExtends::GetChildControl<engine::UILabel>(go, "InfoLabel");
  typeWriterEffect_ = EngineExtends::GetChildControl<engine::TypewriterEffect>(go, "InfoLabel");
  nextButton_ = EngineExtends::GetChildControl<engine::UIButton>(go, "NextButton");
  if (nextButton_) {
    nextButton_->onClick.Clear();
    nextButton_->onClick.Add([this] { OnNext(); });
  }
  HOTFIX_CTOR(TalkLabelWidget, ctor_1, go);
}

void TalkLabelWidget::ShowTips(std::vector<std::string> lines, std::function<void()> finished) {
  HOTFIX_VOID(TalkLabelWidget, ShowTips, lines, finished);
  if (lines.empty()) return;
  // Must come before the new values are stored, because it empties lines_ and drops finished_. An
  // action still waiting from an earlier list is discarded without being run.
  Clear();
  lines_ = std::move(lines);
  finished_ = std::move(finished);
  ShowLine(lines_.front());
  if (root_) root_->SetActive(true);
}

void TalkLabelWidget::SetLocalPosition(float x, float y, float z) {
  HOTFIX_VOID(TalkLabelWidget, SetLocalPosition, x, y, z);
  if (root_) root_->transform()->SetLocalPosition(engine::Vector3(x, y, z));
}

void TalkLabelWidget::Clear() {
  HOTFIX_VOID(TalkLabelWidget, Clear);
  lines_.clear();
  index_ = 0;
  finished_ = nullptr;
  if (infoLabel_) infoLabel_->SetText("");
  if (typeWriterEffect_) typeWriterEffect_->ResetToBeginning();
}

void TalkLabelWidget::ShowLine(const std::string& line) {
  if (typeWriterEffect_) typeWriterEffect_->ResetToBeginning();
  const auto& filter = UIFrameworkHooks::Instance().filterTalkLine;
  if (infoLabel_) infoLabel_->SetText(filter ? filter(line) : line);
}

void TalkLabelWidget::OnNext() {
  if (lines_.empty()) return;
  // With three lines, the first two clicks move index_ to 1 and 2; the third finds 2 + 1 < 3 false
  // and ends the list.
  if (index_ + 1 < lines_.size()) {
    ++index_;
    ShowLine(lines_[index_]);
    return;
  }
  // Taken out before Clear, which would null it. The list is already empty when the delayed action
  // runs, so that action can start a new one.
  std::function<void()> finished = std::move(finished_);
  if (root_) root_->SetActive(false);
  Clear();
  CoDelegator::DelayFrameAction(std::move(finished));
}
