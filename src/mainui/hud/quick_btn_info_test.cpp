/*
 * Builds a button with its two marks by hand, then checks that a simulated click raises the stored
 * kind and that both marks follow the flag.
 */
#include "mainui/hud/quick_btn_info.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

class QuickBtnInfoTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    engine::GameObject* go = engine::GameObject::Create("FundEntButton", uiRoot);
    // The click is delivered through the UI driver, so the button object gets a widget and a
    // collider as well as the button itself.
    go->AddComponent<engine::UIWidget>();
    go->AddComponent<engine::UICollider>();
    info.button = go->AddComponent<engine::UIButton>();
    info.redSprite = engine::GameObject::Create("RedSprite", go)->AddComponent<engine::UISprite>();
    info.noSprite = engine::GameObject::Create("NoSprite", go)->AddComponent<engine::UISprite>();
    info.eQMBT = eQuickMonthBtnType::eQMBT_Fund;
  }
  QuickBtnInfo info;
};

TEST_F(QuickBtnInfoTest, APressRaisesItsKindAndBothMarksFollowTheRedPoint) {
  info.Init();
  EXPECT_TRUE(engine::UIDriver::Click("UI Root/FundEntButton")) << "no handler: nothing happens";
  // The handler joins after the first click, so exactly one entry proves that the earlier press
  // was not kept for later.
  std::vector<eQuickMonthBtnType> pressed;
  info.onBtnClickedAction.Add([&pressed](eQuickMonthBtnType t) { pressed.push_back(t); });
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/FundEntButton"));
  EXPECT_EQ(pressed, std::vector<eQuickMonthBtnType>{eQuickMonthBtnType::eQMBT_Fund});
  // Starting with false covers hiding marks that were created active; the last false covers hiding
  // them again.
  for (bool red : {false, true, false}) {
    info.SetRedPoint(red);
    EXPECT_EQ(info.redSprite.Get()->gameObject()->activeSelf(), red);
    EXPECT_EQ(info.noSprite.Get()->gameObject()->activeSelf(), red);
  }
}

}  // namespace
