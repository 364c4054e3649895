#include "ui/dialog/talk_label_widget.h"

#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"

TalkLabelWidget::TalkLabelWidget(engine::GameObject* go) : root_(go) {
  infoLabel_ = EngineExtends::GetChildControl<engine::UILabel>(go, "InfoLabel");
  nextButton_ = EngineExtends::GetChildControl<engine::UIButton>(go, "NextButton");
  if (nextButton_) {
    nextButton_->onClick.Clear();
    nextButton_->onClick.Add([this] { OnNext(); });
  }
}

void TalkLabelWidget::ShowTips(std::vector<std::string> lines, std::function<void()> finished) {
  if (lines.empty()) return;
  Clear();
  lines_ = std::move(lines);
  finished_ = std::move(finished);
  if (infoLabel_) infoLabel_->SetText(lines_.front());
  if (root_) root_->SetActive(true);
}

void TalkLabelWidget::SetLocalPosition(float x, float y, float z) {
  if (root_) root_->transform()->SetLocalPosition(engine::Vector3(x, y, z));
}

void TalkLabelWidget::Clear() {
  lines_.clear();
  index_ = 0;
  finished_ = nullptr;
  if (infoLabel_) infoLabel_->SetText("");
}

void TalkLabelWidget::OnNext() {
  if (lines_.empty()) return;
  if (index_ + 1 < lines_.size()) {
    ++index_;
    if (infoLabel_) infoLabel_->SetText(lines_[index_]);
    return;
  }
  std::function<void()> finished = std::move(finished_);
  if (root_) root_->SetActive(false);
  Clear();
  CoDelegator::DelayFrameAction(std::move(finished));
}
