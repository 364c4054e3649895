/*
 * Exercises the button widget on objects built by hand, with all optional parts or with none.
 * Clicks are simulated by invoking the toolkit button's onClick, so the tests cover the handler
 * that the widget really bound. Results are read back from the objects themselves rather than from
 * the widget, except for the stored name.
 */
#include "ui/widgets/common_button_widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"

namespace {

// A small struct payload, to show that the widget can carry a type of its caller's own.
struct Reward {
  std::uint32_t id = 0;
};

// A button with every optional part.
engine::GameObject* MakeButton() {
  engine::GameObject* go = engine::GameObject::Create("Button");
  go->AddComponent<engine::UISprite>();
  go->AddComponent<engine::UICollider>();
  go->AddComponent<engine::UIButton>();
  engine::GameObject::Create("Label", go)->AddComponent<engine::UILabel>();
  engine::GameObject::Create("Sprite", go)->AddComponent<engine::UISprite>();
  engine::GameObject* lock = engine::GameObject::Create("Lock", go);
  // A second "Label", one level deeper: the widget must tell the path "Lock/Label" from the
  // button's own "Label".
  engine::GameObject::Create("Label", lock)->AddComponent<engine::UILabel>();
  engine::GameObject::Create("Redpoint", go);
  return go;
}

// The result of Find is used unchecked, so the path must exist below the object.
engine::GameObject* Child(engine::GameObject* go, const char* path) {
  return go->transform()->Find(path)->gameObject();
}

TEST(CommonButtonWidgetTest, AClickHandsTheCurrentPayloadWithoutOtherHandlers) {
  engine::GameObject* go = MakeButton();
  std::int32_t earlier = 0;
  // Bound before the widget is made, to prove that the constructor removes it.
  go->GetComponent<engine::UIButton>()->onClick.Add([&] { ++earlier; });
  std::vector<std::uint32_t> clicked;
  CommonButtonWidget<Reward> button(
      go, "Take", [&](Reward r) { clicked.push_back(r.id); }, Reward{7});
  EXPECT_EQ(Child(go, "Label")->GetComponent<engine::UILabel>()->text(), "Take");
  go->GetComponent<engine::UIButton>()->onClick.Invoke();
  // Swaps the payload between two clicks on the same binding: the first passes 7, the second 9.
  button.SetData(Reward{9});
  go->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_EQ(clicked, (std::vector<std::uint32_t>{7, 9}));
  // The earlier handler was cleared, so two clicks leave its counter at 0.
  EXPECT_EQ(earlier, 0);
}

TEST(CommonButtonWidgetTest, CreateMakesTheButtonItsOwnPayload) {
  engine::GameObject* go = MakeButton();
  engine::GameObject* got = nullptr;
  auto button = CommonButtonWidget<engine::GameObject*>::Create(go, "", [&](engine::GameObject* g) { got = g; });
  go->GetComponent<engine::UIButton>()->onClick.Invoke();
  // Create received only the button object, yet the action gets it back as its payload.
  EXPECT_EQ(got, go);
}

TEST(CommonButtonWidgetTest, DisablingGreysTheSpriteOnlyWhenAsked) {
  // Both settings share one body because the expected grey after disabling equals the flag itself.
  for (const bool changeGray : {true, false}) {
    engine::GameObject* go = MakeButton();
    CommonButtonWidget<int> button(go, "", nullptr, 0, changeGray);
    button.SetEnabled(false);
    EXPECT_EQ(go->GetComponent<engine::UISprite>()->isGray, changeGray);
    // The button is disabled in both rounds; the flag affects only the sprite.
    EXPECT_FALSE(go->GetComponent<engine::UIButton>()->isEnabled());
    button.SetEnabled(true);
    // Holds for false as well, since the sprite was then never greyed.
    EXPECT_FALSE(go->GetComponent<engine::UISprite>()->isGray);
    EXPECT_TRUE(go->GetComponent<engine::UIButton>()->isEnabled());
  }
}

TEST(CommonButtonWidgetTest, CaptionSpriteLockAndRedPointSwitchTheirParts) {
  engine::GameObject* go = MakeButton();
  CommonButtonWidget<int> button(go, "", nullptr, 0);
  button.SetSpriteName("icon_gold");
  // Setting a sprite hides the caption, and the SetName below has to undo exactly that.
  EXPECT_FALSE(Child(go, "Label")->activeSelf());
  EXPECT_TRUE(Child(go, "Sprite")->activeSelf());
  EXPECT_EQ(Child(go, "Sprite")->GetComponent<engine::UISprite>()->spriteName, "icon_gold");
  button.SetName("Buy");
  EXPECT_TRUE(Child(go, "Label")->activeSelf());
  EXPECT_FALSE(Child(go, "Sprite")->activeSelf());
  // The last setter wins: the stored name is no longer "icon_gold".
  EXPECT_EQ(button.GetButtonName(), "Buy");

  button.SetLock(true, "Lv 10");
  EXPECT_TRUE(Child(go, "Lock")->activeSelf());
  EXPECT_EQ(Child(go, "Lock/Label")->GetComponent<engine::UILabel>()->text(), "Lv 10");
  // Still locked, but with no notice given, so the old "Lv 10" must not remain.
  button.SetLock(true);
  EXPECT_EQ(Child(go, "Lock/Label")->GetComponent<engine::UILabel>()->text(), "");
  button.SetLock(false);
  EXPECT_FALSE(Child(go, "Lock")->activeSelf());
  // Hiding is tested because the part starts out active in MakeButton; showing it would prove
  // nothing.
  button.ShowRedpoint(false);
  EXPECT_FALSE(Child(go, "Redpoint")->activeSelf());
  button.SetVisable(false);
  EXPECT_FALSE(go->activeSelf());
  button.SetGameObjectName("Item_3");
  EXPECT_EQ(go->name(), "Item_3");
}

TEST(CommonButtonWidgetTest, MissingPartsAreSkipped) {
  // Has no sprite and no child objects, so the label, title sprite, lock, red point and grey steps
  // all meet empty references.
  engine::GameObject* go = engine::GameObject::Create("Bare");
  go->AddComponent<engine::UICollider>();
  go->AddComponent<engine::UIButton>();
  CommonButtonWidget<int> button(go, "x", nullptr, 0);
  button.SetName("y");
  button.SetSpriteName("z");
  button.SetLock(true, "n");
  button.ShowRedpoint(true);
  button.SetEnabled(false);
  go->GetComponent<engine::UIButton>()->onClick.Invoke();  // no action set
  // The missing sprite must not stop the button itself from being disabled.
  EXPECT_FALSE(go->GetComponent<engine::UIButton>()->isEnabled());
}

TEST(CommonButtonWidgetTest, SetParentKeepsThePlacementAndResetsTheScale) {
  engine::GameObject* go = MakeButton();
  go->transform()->SetLocalPosition(engine::Vector3(5, 6, 0));
  // A scale other than 1, so that the reset can be seen.
  go->transform()->SetLocalScale(engine::Vector3(2, 2, 2));
  engine::GameObject* holder = engine::GameObject::Create("Holder");
  // The holder stands away from the origin: had the world position been kept instead, local x
  // would come out as -95 and not 5.
  holder->transform()->SetLocalPosition(engine::Vector3(100, 0, 0));
  CommonButtonWidget<int> button(go, "", nullptr, 0);
  button.SetParent(holder);
  EXPECT_EQ(go->parent(), holder);
  EXPECT_FLOAT_EQ(go->transform()->localPosition().x, 5.0f);
  EXPECT_FLOAT_EQ(go->transform()->localScale().x, 1.0f);
}

TEST(CommonButtonWidgetTest, AClickAfterTheWidgetIsGoneDoesNothing) {
  engine::GameObject* go = MakeButton();
  std::int32_t clicks = 0;
  {
    // The inner block ends the widget's life while the button object stays.
    CommonButtonWidget<int> button(
        go, "", [&](int) { ++clicks; }, 0);
  }
  // The bound handler still runs here, finds the cell cleared and returns before it could touch
  // the dead widget or count a click.
  go->GetComponent<engine::UIButton>()->onClick.Invoke();
  EXPECT_EQ(clicks, 0);
}

}  // namespace
