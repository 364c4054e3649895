#pragma once
// Lines of text shown one at a time on "InfoLabel" with their placeholders filled (the talk line
// filter of UIFrameworkHooks), each typed out by the label's typewriter; each click of
// "NextButton" shows the next, and a click after the last hides the widget and runs the finished
// action one frame later.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class GameObject;
class TypewriterEffect;
class UIButton;
class UILabel;
}  // namespace engine

class TalkLabelWidget {
 public:
  TalkLabelWidget() = default;
  explicit TalkLabelWidget(engine::GameObject* go);

  // Ignored for an empty list; otherwise replaces what was shown and starts at the first line.
  void ShowTips(std::vector<std::string> lines, std::function<void()> finished);
  void SetLocalPosition(float x, float y, float z);
  void Clear();
  // Lines are in hand from ShowTips until the last one has been read.
  bool IsTalk() const { return !lines_.empty(); }

  engine::GameObject* gameObject() const { return root_.Get(); }
  engine::UILabel* infoLabel() const { return infoLabel_.Get(); }
  engine::UIButton* nextButton() const { return nextButton_.Get(); }
  engine::TypewriterEffect* typeWriterEffect() const { return typeWriterEffect_.Get(); }

 private:
  void OnNext();
  void ShowLine(const std::string& line);

  engine::ObjectRef<engine::GameObject> root_;
  engine::ObjectRef<engine::UILabel> infoLabel_;
  engine::ObjectRef<engine::TypewriterEffect> typeWriterEffect_;
  engine::ObjectRef<engine::UIButton> nextButton_;
  std::vector<std::string> lines_;
  std::size_t index_ = 0;
  std::function<void()> finished_;
};
