#include <gtest/gtest.h>

#include "boot/ui/background_ui.h"
#include "boot/ui/hot_update_ui.h"
#include "core/loop/screen_mgr.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"

namespace {

TEST(BackgroundUITest, BarGeometry) {
  struct Case {
    std::int32_t w, h;
    bool side, topDown;
    std::uint32_t margin;
    std::int32_t thickness, spriteWidth, spriteHeight;
  };
  const Case cases[] = {
      {1920, 1080, false, false, 0, 0, 0, 0},
      {1944, 1080, false, false, 0, 0, 0, 0},     // 1.80: within 0.05 of 16:9
      {2340, 1080, true, false, 210, 0, 215, 1080},
      {1980, 1080, true, false, 30, 0, 35, 1080},  // 1.83
      {1024, 768, false, true, 0, 180, 185, 1920},
  };
  for (const Case& c : cases) {
    const BackgroundUI::Layout l = BackgroundUI::ComputeLayout(c.w, c.h, 1920, 1080);
    EXPECT_EQ(l.sideBars, c.side) << c.w << "x" << c.h;
    EXPECT_EQ(l.topDownBars, c.topDown) << c.w << "x" << c.h;
    EXPECT_EQ(l.margin, c.margin) << c.w << "x" << c.h;
    EXPECT_EQ(l.thickness, c.thickness) << c.w << "x" << c.h;
    EXPECT_EQ(l.spriteWidth, c.spriteWidth) << c.w << "x" << c.h;
    EXPECT_EQ(l.spriteHeight, c.spriteHeight) << c.w << "x" << c.h;
  }
}

class BarsFixture : public ::testing::Test {
 protected:
  // The bars' object tree as the template builds it.
  engine::GameObject* BuildBars() {
    engine::GameObject* root = engine::GameObject::Create("BackgroundUI");
    for (const char* group : {"TopDownWidget", "LeftRightWidget"}) {
      engine::GameObject* g = engine::GameObject::Create(group, root);
      const bool topDown = std::string(group) == "TopDownWidget";
      for (const char* bar : topDown ? std::array{"TopSprite", "DownSprite"} : std::array{"LeftSprite", "RightSprite"}) {
        engine::GameObject* b = engine::GameObject::Create(bar, g);
        b->AddComponent<engine::UISprite>();
        for (const char* inner : {"Sprite", "BlackLineSprite"}) {
          engine::GameObject::Create(inner, b)->AddComponent<engine::UISprite>();
        }
      }
    }
    return root;
  }
  void Screen(std::int32_t w, std::int32_t h) {
    ScreenMgr::Instance().originScreenWidth = w;
    ScreenMgr::Instance().originScreenHeight = h;
  }
};

TEST_F(BarsFixture, LaysOutTheBarsAndShowsThemOnlyWhereAllowed) {
  Screen(1024, 768);
  BackgroundUI& bars = BackgroundUI::Instance();
  bars.Attach(BuildBars());
  EXPECT_FALSE(bars.IsVisible());  // built hidden
  EXPECT_TRUE(bars.topDownWidget->activeSelf());
  EXPECT_FALSE(bars.leftRightWidget->activeSelf());
  EXPECT_EQ(bars.downSprite->width(), 185);
  EXPECT_EQ(bars.downSprite->height(), 1920);
  for (const auto& s : bars.topDownSpriteList) EXPECT_EQ(s->width(), 185);
  EXPECT_EQ(bars.GetTopDownSpriteHeight(), 185);
  EXPECT_EQ(bars.GetMarginWidth(), 0u);
  // A squarer screen shows the bars even during the launch stage.
  bars.SetActive(true);
  EXPECT_TRUE(bars.IsVisible());
  bars.SetActive(false);

  Screen(2340, 1080);
  bars.Update();
  EXPECT_FALSE(bars.topDownWidget->activeSelf());
  EXPECT_EQ(bars.GetTopDownSpriteHeight(), 0);
  EXPECT_EQ(bars.GetMarginWidth(), 210u);
  EXPECT_EQ(bars.rightSprite->width(), 215);
  for (const auto& s : bars.leftRightSpriteList) EXPECT_EQ(s->height(), 1080);
  bars.SetActive(true);  // a wide screen in the launch stage: ignored
  EXPECT_FALSE(bars.IsVisible());
}

TEST(HotUpdateUITest, SizeTextsAndLayout) {
  const std::pair<std::int64_t, const char*> texts[] = {
      {1, "1B"},           {1023, "1023B"},       {1024, "1.00KB"},      {1536, "1.50KB"},
      {1048575, "1024.00KB"}, {1048576, "1.00MB"}, {1048577, "1.00MB"},   {5242880, "5.00MB"},
  };
  for (const auto& [bytes, text] : texts) EXPECT_EQ(HotUpdateUI::GetSizeText(bytes), text) << bytes;
  const auto small = HotUpdateUI::GetSizeLayout(5242879);
  EXPECT_FALSE(small.showWifi);
  EXPECT_FLOAT_EQ(small.sizeParentPosition.y, 8.5f);
  EXPECT_FLOAT_EQ(small.yesButtonPosition.y, -88.0f);
  const auto big = HotUpdateUI::GetSizeLayout(5242880);
  EXPECT_TRUE(big.showWifi);
  EXPECT_FLOAT_EQ(big.sizeParentPosition.y, 18.5f);
  EXPECT_FLOAT_EQ(big.noButtonPosition.x, -150.0f);
  EXPECT_FLOAT_EQ(big.yesButtonPosition.y, -105.0f);
}

}  // namespace
