/*
 * Checks the safe-area arithmetic and that refused insets leave the previous ones in force.
 */
#include "engine/core/screen.h"

#include <gtest/gtest.h>

#include <array>

namespace engine {
namespace {

TEST(ScreenTest, TheSafeAreaIsTheScreenLessItsInsetsAndRefusesInsetsThatLeaveNoArea) {
  Screen::SetResolution(1000, 500);
  const Rect whole = Screen::safeArea();
  EXPECT_EQ((std::array{whole.x, whole.y, whole.width, whole.height}), (std::array{0.0f, 0.0f, 1000.0f, 500.0f}));

  Screen::SetSafeAreaInsets(44, 10, 20, 5);
  const Rect safe = Screen::safeArea();
  // The width is 1000 - 44 - 10 and the height 500 - 20 - 5; y is the bottom inset, not the top
  // one.
  EXPECT_EQ((std::array{safe.x, safe.y, safe.width, safe.height}), (std::array{44.0f, 5.0f, 946.0f, 475.0f}));

  struct Case {
    float left, right, top, bottom;
  };
  // One negative inset, then pairs that use up exactly the full width (600 + 400) and height (250
  // + 250).
  for (const Case c : {Case{-1, 0, 0, 0}, Case{600, 400, 0, 0}, Case{0, 0, 250, 250}}) {
    Screen::SetSafeAreaInsets(c.left, c.right, c.top, c.bottom);
    EXPECT_EQ(Screen::safeArea().x, 44.0f) << c.left << " " << c.right << " " << c.top << " " << c.bottom;
    EXPECT_EQ(Screen::safeArea().width, 946.0f);
  }
}

}  // namespace
}  // namespace engine
