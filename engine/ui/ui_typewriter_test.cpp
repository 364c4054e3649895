/*
 * Checks the reveal frame by frame with a hand-stepped clock of 0.1 seconds, covering the rate,
 * multi-byte text, a change of text, Finish and a restart. The fixture counts callback runs, so
 * each test can tell one finish from two.
 */
#include "engine/ui/ui_typewriter.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/ui_widget.h"

namespace engine {

namespace {

class TypewriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* go = GameObject::Create("Info");
    label = go->AddComponent<UILabel>();
    typer = go->AddComponent<TypewriterEffect>();
    typer->charsPerSecond = 25;  // two and a half characters a frame
    typer->SetOnFinished([this] { ++finished; });
  }
  ManualClock clock{0.1f};
  UILabel* label = nullptr;
  TypewriterEffect* typer = nullptr;
  int finished = 0;
};

TEST_F(TypewriterTest, RevealsWholeCharactersAtTheRateAndFinishesOnce) {
  label->SetText("h\xC3\xA9llo w\xE4\xB8\x96rld");  // two multi-byte characters count as one each
  std::vector<std::string> shown;
  // The counts run 2, 5, 7, 10 and 11, the last step capped at the text's 11 characters. The sixth
  // frame shows that nothing moves and no callback runs after the end.
  for (int i = 0; i < 6; ++i) {
    clock.Step();
    shown.push_back(typer->revealedText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"h\xC3\xA9", "h\xC3\xA9llo", "h\xC3\xA9llo w", "h\xC3\xA9llo w\xE4\xB8\x96rl",
                                             "h\xC3\xA9llo w\xE4\xB8\x96rld", "h\xC3\xA9llo w\xE4\xB8\x96rld"}));
  EXPECT_FALSE(typer->isActive());
  EXPECT_EQ(finished, 1);
}

TEST_F(TypewriterTest, ANewTextStartsOverAndFinishShowsAllAtOnce) {
  label->SetText("abcdefgh");
  clock.Step();
  EXPECT_EQ(typer->revealedText(), "ab");
  label->SetText("[ff0000]xyz[-]");
  label->supportEncoding = true;
  // Had the half character left from the old text been kept, this frame would reach 3 and show
  // "xyz".
  clock.Step();
  EXPECT_EQ(typer->revealedText(), "xy");  // the printed text, markup aside, from its start
  typer->Finish();
  EXPECT_EQ(typer->revealedText(), "xyz");
  // Only one, because the first text was replaced before its reveal ended.
  EXPECT_EQ(finished, 1);
  typer->Finish();  // already done: no second callback
  EXPECT_EQ(finished, 1);
  typer->ResetToBeginning();
  EXPECT_EQ(typer->revealedText(), "");
  // Two frames are enough for three characters: 2, then 5 capped at 3.
  clock.Step();
  clock.Step();
  EXPECT_EQ(typer->revealedText(), "xyz");
  EXPECT_EQ(finished, 2);
}

}  // namespace

}  // namespace engine
