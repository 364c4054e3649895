/*
 * Clicks both buttons of a small background built by hand and checks what a recording screen was
 * told.
 */
#include "ui/widgets/common_bg_widget.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "ui/base_ui.h"

namespace {

// Records how the background asked it to change.
class RecordingUI : public BaseUI {
 public:
  // Only records the call and does not forward it to the base class, so the list holds exactly
  // what was asked.
  void SetVisible(bool _val, bool _isPlayPositionAnim) override { calls.emplace_back(_val, _isPlayPositionAnim); }
  std::vector<std::pair<bool, bool>> calls;
};

TEST(CommonBgWidgetTest, CloseAndBlurHideTheScreenWithoutThePositionAnimation) {
  engine::GameObject* bg = engine::GameObject::Create("Bg");
  engine::GameObject::Create("CloseButton", bg)->AddComponent<engine::UIButton>();
  engine::GameObject::Create("BlurButton", bg)->AddComponent<engine::UIButton>();
  RecordingUI ui;
  CommonBgWidget widget(bg, &ui);
  widget.GetCloseButton()->onClick.Invoke();
  widget.GetBlurButton()->onClick.Invoke();
  // Two entries, one per button: the first false hides, the second turns the position animation
  // off.
  EXPECT_EQ(ui.calls, (std::vector<std::pair<bool, bool>>{{false, false}, {false, false}}));
}

}  // namespace
