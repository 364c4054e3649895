/*
 * Runs the hunting battle screen through its own buttons and the fight manager's actions, and
 * checks what is sent, shown and stored. The fixture loads the screen and records each command the
 * send tool reports, while Start opens a room of a given type with one pet on each side. A test
 * then invokes a manager action or taps a button, lets some frames pass and reads the screen. The
 * command listeners and the month card port are shared by the whole process, so TearDown resets
 * both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/command/fight_send_command_tool.h"
#include "battle/ui/fight_command_ports.h"
#include "battle/ui/fight_hunting_ui.h"
#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/fight_ui_test_support.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"

namespace {

using fight_test::Begin;
using fight_test::Camp;
using fight_test::kWild;
using fight_test::Pet;

constexpr std::uint64_t kSelf = 7;

class FightHuntingTest : public fight_ui_test::FightUITest {
 protected:
  void SetUp() override {
    FightUITest::SetUp();
    ui = Loaded<FightHuntingUI>();
    FightSendCommandTool::OnCommandSent().Add([this](const pb::FightUseCommand& c) { sent.push_back(c.command()); });
  }
  // The listener captures this fixture and the port may hold a test's lambda. Both go before the
  // base tears down; a listener left behind would write into a destroyed fixture during the next
  // test.
  void TearDown() override {
    FightSendCommandTool::OnCommandSent().Clear();
    FightCommandPorts::Instance().isHaveForeverCard = nullptr;
    FightUITest::TearDown();
  }
  FightRoom& Start(std::uint32_t type) {
    std::vector<pb::FightPet> pets{Pet(kSelf, 1, 101), Pet(kWild, 1, 900, 14)};
    FightRoom& room = Room(Begin(type, Camp({{1, kSelf}}, {{1, 1}}), Camp({{1, kWild}}, {{1, 1}}), pets), kSelf);
    room.Init();
    return room;
  }
  engine::UIButton* Button(const std::string& path) const {
    return EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), path);
  }
  // The click is invoked on the button's action directly, so the enabled state is asserted first.
  // A failed ASSERT leaves only this helper, and the calling test goes on.
  void Tap(const std::string& path) {
    engine::UIButton* b = Button(path);
    ASSERT_NE(b, nullptr) << path;
    ASSERT_TRUE(b->isEnabled()) << path;
    b->onClick.Invoke();
    Frames(2);
  }

  FightHuntingUI* ui = nullptr;
  std::vector<pb::FightCommand> sent;
};

TEST_F(FightHuntingTest, MudAndBaitSendEveryTapTheBallSendsNothingAndRunningAwayWaitsForTheResult) {
  Start(4);
  FightMgr::Instance().OnReadyUseCommandAction.Invoke();
  Frames(10);
  ASSERT_TRUE(ui->IsVisible());
  Tap("BottomRightContainer/CmdContainer/ThrowMudButton");
  Tap("BottomRightContainer/CmdContainer/ThrowMudButton");
  Tap("BottomRightContainer/CmdContainer/ThrowBaitButton");
  Tap("BottomRightContainer/CmdContainer/BallButton");
  Tap("BottomRightContainer/RunAwayButton");
  // Five taps give four commands: mud twice (10, 10), bait (11) and running away (3). The ball tap
  // adds nothing to the list.
  std::vector<std::uint32_t> types;
  for (const auto& c : sent) {
    types.push_back(c.commandtype());
    EXPECT_EQ(c.fightposindex(), 1u);
    EXPECT_EQ(c.targetfightposindex(), 1u);
    EXPECT_EQ(c.param1(), 0u);
  }
  EXPECT_EQ(types, (std::vector<std::uint32_t>{10, 10, 11, 3}));
  // Mud can be thrown again straight away, while running away stays disabled until its result
  // comes.
  EXPECT_TRUE(Button("BottomRightContainer/CmdContainer/ThrowMudButton")->isEnabled());
  EXPECT_FALSE(Button("BottomRightContainer/RunAwayButton")->isEnabled());
}

TEST_F(FightHuntingTest, TheSpeedButtonCyclesItsPicturesAtTheHuntingScalesWithoutAHint) {
  struct Case {
    const char* picture;
    bool card;
    std::int32_t next;
  };
  // Without the card the steps go 1, 2, 1, and every other picture, X3 included, leads to 2. With
  // the card they go 1, 2, 3, 1, and an unknown picture again leads to 2.
  const Case cases[] = {{"X1", false, 2}, {"X2", false, 1}, {"X3", false, 2}, {"x3", true, 1},
                        {"X1", true, 2},  {"X2", true, 3},  {"odd", false, 2}, {"odd", true, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.picture) + (c.card ? " card" : ""));
    EXPECT_EQ(FightHuntingTopLeftWidget::NextSpeedStep(c.picture, c.card), c.next);
  }
  FightHuntingTopLeftWidget* top = ui->GetTopLeft();
  struct Apply {
    std::int32_t step;
    bool card;
    const char* picture;
    float scale;
  };
  // Step 3 without the card and step 9 with it both fall back to step 1 at 1.3; an unusable step
  // is not clamped to the highest one.
  const Apply applies[] = {{1, false, "X1", 1.3f}, {2, false, "X2", 1.7f}, {3, true, "X3", 2.2f}, {3, false, "X1", 1.3f}, {9, true, "X1", 1.3f}};
  for (const Apply& a : applies) {
    SCOPED_TRACE(a.step);
    FightCommandPorts::Instance().isHaveForeverCard = [card = a.card] { return card; };
    top->SetSpeed(a.step, false);
    EXPECT_EQ(top->GetSpeedSprite()->spriteName, a.picture);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), a.scale);
  }
  // A click from X3 without the card goes to X2 and stores it.
  FightCommandPorts::Instance().isHaveForeverCard = [] { return false; };
  // The next step is worked out from the picture's name, so setting the name is enough to put the
  // button in the X3 state.
  top->GetSpeedSprite()->spriteName = "X3";
  top->OnSpeedClicked();
  EXPECT_EQ(top->GetSpeedSprite()->spriteName, "X2");
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, 0), 2);
}

TEST_F(FightHuntingTest, OnlyHuntingRoomsDriveTheScreen) {
  Start(1);
  FightMgr::Instance().OnReadyUseCommandAction.Invoke();
  Frames(10);
  EXPECT_FALSE(ui->IsVisible());
  // The first room has to go before the hunting room starts, so that the actions that follow
  // concern the hunting room alone.
  FightMgr::Instance().ReleaseFightRoom();
  Start(4);
  FightMgr::Instance().OnReadyUseCommandAction.Invoke();
  Frames(10);
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_TRUE(ui->GetBottom()->IsVisible());
  EXPECT_TRUE(ui->GetPetInfo()->IsVisible());
  // Switching the room state changes the parts of the screen at once, without a frame in between;
  // closing the whole screen at the end is given ten frames.
  FightMgr::Instance().OnSwitchRoomStateAction.Invoke(eFightRoomState::eFRS_UseCommand);
  EXPECT_FALSE(ui->GetBottom()->IsVisible());
  EXPECT_FALSE(ui->GetPetInfo()->IsVisible());
  FightMgr::Instance().OnSwitchRoomStateAction.Invoke(eFightRoomState::eFRS_SelectCommand);
  EXPECT_TRUE(ui->GetBottom()->IsVisible());
  FightMgr::Instance().OnEndFightAction.Invoke();
  Frames(10);
  EXPECT_FALSE(ui->IsVisible());
}

}  // namespace
