/*
 * Clicks the buttons by invoking their onClick events and checks which actions ran, including for
 * a pair whose buttons do not exist.
 */
#include "ui/widgets/yes_no_button_widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace {

TEST(YesNoButtonWidgetTest, EachButtonRunsItsCurrentActionOnly) {
  engine::GameObject* go = engine::GameObject::Create("Pair");
  engine::GameObject::Create("YesButton", go)->AddComponent<engine::UIButton>();
  engine::GameObject::Create("NoButton", go)->AddComponent<engine::UIButton>();
  std::vector<std::string> log;
  YesNoButtonWidget pair(go);
  // Must add nothing to the log, and must not stop the action set next from working.
  pair.GetYesButton()->onClick.Invoke();  // nothing set yet
  pair.SetYesButtonClick([&] { log.push_back("yes"); });
  pair.SetNoButtonClick([&] { log.push_back("no"); });
  pair.GetYesButton()->onClick.Invoke();
  pair.GetNoButton()->onClick.Invoke();
  // A null action clears the former one, so the last click leaves the log at two entries.
  pair.SetNoButtonClick(nullptr);
  pair.GetNoButton()->onClick.Invoke();
  EXPECT_EQ(log, (std::vector<std::string>{"yes", "no"}));
  pair.SetVisible(false);
  EXPECT_FALSE(go->activeSelf());
}

TEST(YesNoButtonWidgetTest, APairWithoutButtonsIsHarmless) {
  engine::GameObject* go = engine::GameObject::Create("Empty");
  YesNoButtonWidget pair(go);
  // The action store exists even without buttons, so setting an action is still valid.
  pair.SetYesButtonClick([] {});
  EXPECT_EQ(pair.GetYesButton(), nullptr);
  EXPECT_EQ(pair.GetNoButton(), nullptr);
}

}  // namespace
