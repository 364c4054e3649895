/*
 * Checks that a click on a wired button reports the index 3 through the hook, and that a click
 * with no hook set is harmless.
 */
#include "ui/widgets/head_button_widget.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "ui/widgets/ui_widget_hooks.h"

namespace {

TEST(HeadButtonWidgetTest, AClickSelectsItsHeadPictureOnTheHeadScreen) {
  auto* button = engine::GameObject::Create("Head3")->AddComponent<engine::UIButton>();
  HeadButtonWidget head(3, button, nullptr);
  button->onClick.Invoke();  // no head screen yet: nothing
  std::vector<std::uint32_t> selected;
  // Set after the button was wired: the next click still finds it.
  UIWidgetHooks::Instance().selectHeadImageIndex = [&](std::uint32_t n) { selected.push_back(n); };
  button->onClick.Invoke();
  EXPECT_EQ(selected, (std::vector<std::uint32_t>{3}));
  EXPECT_EQ(head.GetHeadIndex(), 3u);
}

}  // namespace
