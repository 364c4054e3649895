#include "ui/widgets/multi_row_wrap_content.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/time/clock.h"
#include "ui/widgets/list_template_test_support.h"
#include "ui/widgets/ui_multi_row_wrap_content_template.h"

namespace {

using Item = RecordingItem<IMRWContentValue>;

// 30 cells, 3 to a row, 100 apart; the view's centre starts in the middle of the block.
class MultiRowWrapContentTest : public ::testing::Test {
 protected:
  MultiRowWrapContentTest() {
    f.panel->clipOffset = engine::Vector2(0, -450);
    content->cullContent = false;
    for (std::uint32_t k = 0; k < 30; ++k) list.Add(k, std::make_unique<Item>());
    clock.Step();  // the content starts: children collected and laid out
  }

  engine::Vector3 PosOf(std::uint32_t key) const { return list.GetValue(key)->GetGameObject()->transform()->localPosition(); }
  void MoveCentreTo(float y) {
    f.panel->clipOffset = engine::Vector2(0, y);
    shown.clear();
    clock.Step();
  }

  ListFixture f;
  MultiRowWrapContent* content = f.layout->AddComponent<MultiRowWrapContent>();
  std::map<std::int32_t, std::int32_t> shown;  // wrap index -> real index
  UIMultiRowWrapContentTemplate<std::uint32_t, Item> list{
      content, f.prefab, [this](engine::GameObject*, std::int32_t wrap, std::int32_t real) { shown[wrap] = real; }};
  engine::ManualClock clock{0.1f};
};

TEST_F(MultiRowWrapContentTest, LaysChildrenOutInRowsAndReportsTheirRealIndexes) {
  ASSERT_EQ(content->children().size(), 30u);
  for (std::uint32_t i = 0; i < 30; ++i) {
    EXPECT_EQ(PosOf(i), engine::Vector3(100.0f * static_cast<float>(i % 3), -100.0f * static_cast<float>(i / 3), 0))
        << i;
    EXPECT_EQ(shown.at(static_cast<std::int32_t>(i)), static_cast<std::int32_t>(i));
  }
  EXPECT_EQ(PosOf(7), engine::Vector3(100, -200, 0));
}

TEST_F(MultiRowWrapContentTest, WrapsAWholeBlockOfRowsWithinTheIndexRange) {
  content->minIndex = -10;  // 31 data rows: rows 0 .. -10
  content->maxIndex = 0;
  MoveCentreTo(-700);
  // The top row is 700 above the centre, beyond the 500 of ten rows: it moves ten rows down.
  EXPECT_EQ(PosOf(0), engine::Vector3(0, -1000, 0));
  EXPECT_EQ(PosOf(2), engine::Vector3(200, -1000, 0));
  EXPECT_EQ(shown.at(0), 30);
  EXPECT_EQ(shown.at(2), 32);
  // The next row would land on row -11: it is held back and the view restricts again.
  EXPECT_EQ(PosOf(3), engine::Vector3(0, -100, 0));
  EXPECT_EQ(shown.count(3), 0u);
  EXPECT_TRUE(f.scroll->restrictWithinPanel);
}

TEST_F(MultiRowWrapContentTest, AChildBeyondTheSpanMovesOnlyWhenItsRowIsAllowed) {
  struct Case {
    std::int32_t min, max;
    float y;
    bool restrict;
  };
  for (const Case& c : {Case{0, 0, 100, false}, Case{-9, 0, -900, true}}) {
    content->minIndex = c.min;
    content->maxIndex = c.max;
    MoveCentreTo(-450);
    content->ResetChildPositions();
    // A child 700 below the centre: its candidate place is 1000 up, on row 1.
    MoveCentreTo(-200);
    EXPECT_EQ(PosOf(27), engine::Vector3(0, c.y, 0)) << c.min;
    EXPECT_EQ(f.scroll->restrictWithinPanel, c.restrict) << c.min;
  }
  EXPECT_EQ(shown.count(27), 0u);  // held back: not refilled
}

TEST_F(MultiRowWrapContentTest, RemoveHidesButKeepsTheItemAndRefreshRefillsInPlace) {
  std::vector<std::uint32_t> keep;
  for (std::uint32_t k = 0; k < 20; ++k) keep.push_back(k);
  EXPECT_TRUE(list.DeleteNoInList(keep));
  EXPECT_EQ(list.GetCount(), 30);
  ASSERT_NE(list.GetValue(25), nullptr);
  EXPECT_FALSE(list.GetValue(25)->IsVisible());
  EXPECT_EQ(list.GetValue(25)->GetGameObject()->name(), "99999999999");
  EXPECT_EQ(list.Add(25, std::make_unique<Item>()), nullptr);
  EXPECT_EQ(list.GetByIndex(29), list.GetValue(29));
  EXPECT_THROW(list.GetByIndex(30), std::out_of_range);

  shown.clear();
  content->Refresh();
  EXPECT_EQ(shown.size(), 30u);
  EXPECT_EQ(shown.at(29), 29);
}

TEST_F(MultiRowWrapContentTest, CullingShowsOnlyChildrenNearTheView) {
  f.panel->clipSize = engine::Vector2(300, 300);
  content->cullContent = true;
  MoveCentreTo(-450 + 1);
  // The view spans -300 .. -600 around its centre; one cell of margin each side.
  EXPECT_TRUE(list.GetValue(12)->GetGameObject()->activeSelf());   // y = -400
  EXPECT_FALSE(list.GetValue(0)->GetGameObject()->activeSelf());   // y = 0
  EXPECT_FALSE(list.GetValue(27)->GetGameObject()->activeSelf());  // y = -900
}

}  // namespace
