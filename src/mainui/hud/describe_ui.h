#pragma once
// Two small explaining screens. DescribeUI shows a short text where a control is for as long as
// the player holds it pressed; SmallRuleUI shows a feature's rule paragraphs from the common rule
// table in a scrolling box (a kind without a row, or without paragraphs, opens nothing). Main
// thread only.
#include <cstdint>
#include <string>

#include "config/tables/text_config.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UILabel;
class UIScrollView;
}  // namespace engine

class DescribeUI : public TBaseUI<DescribeUI> {
 public:
  void OnInitUICtrl() override;

  void Show(const std::string& _content, engine::Vector3 _position);
  // The button's press shows the content at the button's world position; its release hides it.
  static void SetPressEvent(engine::UIButton* _button, const std::string& _content);

 private:
  engine::ObjectRef<engine::UILabel> contentLabel;
};

class SmallRuleUI : public TBaseUI<SmallRuleUI> {
 public:
  static constexpr float kSpringStrength = 50.0f;

  void OnInitUICtrl() override;

  void ShowUI(eRuleUIType _uiType);
  void ShowUIByValue(std::uint32_t _uiType);
  // The paragraphs in order, one empty line between two, none at the end.
  static std::string JoinParagraphs(const std::vector<std::string>& _paragraphs);

 private:
  engine::ObjectRef<engine::UIScrollView> uiScrollView;
  engine::ObjectRef<engine::UILabel> contentLabel;
};
