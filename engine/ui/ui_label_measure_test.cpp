/*
 * Checks text measurement at three levels: the bare MeasureText, a label that takes its text's
 * size only when it resizes freely, and a label of fixed width that grows in height as its text
 * wraps.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {

TEST(UILabelMeasureTest, NarrowAndWideGlyphsAdvanceByTheFontSizeAndLinesStack) {
  struct Case {
    const char* text;
    Vector2 size;
  };
  // At size 20 the one-byte and two-byte characters advance 10 and the three-byte ones 20. Empty
  // text is still one line high. In the last case the longest line gives 6 * 10 = 60, and the
  // trailing newline opens a third line, so the height is 3 * 20 = 60.
  for (const Case& c : {Case{"", {0, 20}}, Case{"abcd", {40, 20}}, Case{"\xD0\x96\xD0\x96", {20, 20}},
                        Case{"\xE4\xB8\x96\xE7\x95\x8C", {40, 20}}, Case{"ab\nabcdef\n", {60, 60}}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(UILabel::MeasureText(c.text, 20), c.size);
  }
}

TEST(UILabelMeasureTest, OnlyAFreelyResizingLabelTakesTheSizeOfItsText) {
  UILabel* fixed = GameObject::Create("Fixed")->AddComponent<UILabel>();
  UILabel* free = GameObject::Create("Free")->AddComponent<UILabel>();
  fixed->SetDimensions(600, 36);
  free->SetDimensions(600, 36);
  free->overflowMethod = UILabel::Overflow::ResizeFreely;
  free->supportEncoding = true;
  for (UILabel* l : {fixed, free}) l->SetText("[ff0000]abc[-]");
  EXPECT_EQ(fixed->width(), 600);
  EXPECT_EQ(free->width(), 30);  // the printed text, markup aside
  EXPECT_EQ(free->height(), 20);
}

TEST(UILabelMeasureTest, AHeightResizingLabelWrapsAtItsWidth) {
  UILabel* label = GameObject::Create("Desc")->AddComponent<UILabel>();
  label->SetDimensions(100, 30);
  label->overflowMethod = UILabel::Overflow::ResizeHeight;
  struct Case {
    const char* text;
    std::int32_t height;
  };
  // 20-point text: ten narrow characters fill a row of 100.
  for (const Case& c : {Case{"", 20}, Case{"abcdefghij", 20}, Case{"abcdefghijk", 40}, Case{"ab\nabcdefghijklmnopqrstu", 80}}) {
    SCOPED_TRACE(c.text);
    label->SetText(c.text);
    EXPECT_EQ(label->width(), 100);
    // In the last case "ab" takes one row and the 21 letters after the newline take three, so 4 *
    // 20 = 80.
    EXPECT_EQ(label->height(), c.height);
  }
}

}  // namespace

}  // namespace engine
