/*
 * Drives the battle command panels on a loaded battle screen and checks what they send, log and
 * show. The fixture installs the container makers, loads FightUI and collects outgoing commands in
 * sent and replacement choices in chosen. Tests set up a room, usually through Start, call the
 * button handlers directly and then compare these lists, the text log and the widgets. Changes
 * that run through an animation or a pop-up get a number of frames before they are checked, so a
 * check moved ahead of its Frames call would see the old state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/command/fight_send_command_tool.h"
#include "battle/object/pet_object.h"
#include "battle/object/pet_object_modules.h"
#include "battle/room/fight_camp.h"
#include "battle/room/fight_open_show_room_module.h"
#include "battle/ui/fight_bottom_right_container.h"
#include "battle/ui/fight_info_ui.h"
#include "battle/ui/fight_pet_switch_ui.h"
#include "battle/ui/fight_press_tips_ui.h"
#include "battle/ui/fight_select_pet_container.h"
#include "battle/ui/fight_skill_container.h"
#include "battle/ui/fight_top_left_container.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/fight_ui_test_support.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/unlock/function_token_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_open_close_animate.h"
#include "world/player/player_mgr.h"

namespace {

using fight_test::Begin;
using fight_test::Camp;
using fight_test::kWild;
using fight_test::Pet;

constexpr std::uint64_t kSelf = 7;
using Kind = eFightBottomRightConatinerUIType;

class FightCommandPanelsTest : public fight_ui_test::FightUITest {
 protected:
  void SetUp() override {
    // Before the screens are set up: a screen asked for unregistered is remembered as none.
    UIMgr::Instance().RegisterUIType<HintsUI>();
    FightUITest::SetUp();
    UIMgr::Instance().RegisterUIType<MessageBoxUI>();
    // The makers go in before the screen is loaded, since the TopLeft, BottomRight and MiddleRight
    // helpers cast to the container types they build.
    FightUIPanelHosts& hosts = FightUIPanelHosts::Instance();
    hosts.topLeft = [](engine::GameObject* go) { return std::make_unique<FightTopLeftContainer>(go); };
    hosts.bottomRight = [](engine::GameObject* go) { return std::make_unique<FightBottomRightContainer>(go); };
    hosts.middleRight = [](engine::GameObject* go) { return std::make_unique<FightMiddleRightContainer>(go); };
    ui = Loaded<FightUI>();
    // Both signals are static and outlive the test, so the handlers that fill this fixture's
    // vectors must be removed in TearDown.
    FightSendCommandTool::OnCommandSent().Add([this](const pb::FightUseCommand& c) { sent.push_back(c.command()); });
    FightSendCommandTool::OnDeathChooseSent().Add([this](const pb::FightPetDeathChooseReq& r) { chosen.push_back(r.posmap()); });
  }
  void TearDown() override {
    // The hook sits on a shared instance: left set, it would go on deciding what is unlocked in
    // the tests that follow.
    UIFrameworkHooks::Instance().isVaskLaunchRunning = nullptr;
    FightSendCommandTool::OnCommandSent().Clear();
    FightSendCommandTool::OnDeathChooseSent().Clear();
    FightUITest::TearDown();
  }
  // The player's team (the first on the field) against one pet of the other side.
  FightRoom& Start(std::uint32_t type, std::vector<pb::FightPet> team = {}) {
    if (team.empty()) team = {Pet(kSelf, 1, 101)};
    // Types above 99 face another player, id 8, and the others a wild opponent: the opposing pet
    // belongs to 8 for type 101 and to kWild for type 2.
    const std::uint64_t other = type > 99 ? 8 : kWild;
    team.push_back(Pet(other, 1, 900, 14));
    FightRoom& room = Room(Begin(type, Camp({{1, kSelf}}, {{1, 1}}), Camp({{1, other}}, {{1, 1}}), team), kSelf);
    room.Init();
    return room;
  }
  // Every function open (the second edition's rule) or none.
  static void SetAllOpen(bool open) {
    UIFrameworkHooks::Instance().isVaskLaunchRunning = [open] { return open; };
  }
  FightTopLeftContainer* TopLeft() const { return dynamic_cast<FightTopLeftContainer*>(ui->GetTopLefContainer()); }
  FightBottomRightContainer* BottomRight() const { return dynamic_cast<FightBottomRightContainer*>(ui->GetBottomRightContainer()); }
  FightMiddleRightContainer* MiddleRight() const { return dynamic_cast<FightMiddleRightContainer*>(ui->GetMiddleRightContainer()); }
  engine::GameObject* Child(const std::string& path) const { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path); }
  float Y(const std::string& path) const { return Child(path)->transform()->localPosition().y; }
  static bool Shown(engine::GameObject* go) { return go != nullptr && go->activeSelf(); }
  // Flattens the queued batches without taking them out, so counts add up within a test: one
  // refusal gives 1, a second one gives 2.
  std::vector<std::string> LogTexts() const {
    std::vector<std::string> out;
    if (FightInfoUI* log = FightInfoUI::Instance()) {
      for (const auto& batch : log->GetQueue()) {
        for (const auto& t : batch.showTextList) out.push_back(t.content);
      }
    }
    return out;
  }
  static void AddStatus(PetObject* pet, ePetFightStatusType status) {
    pb::FightPetFightStatusInfo info;
    info.set_statustype(static_cast<std::uint32_t>(status));
    info.set_statusvalue(1);
    info.set_roundnumber(1);
    pet->GetObjectModule<PetFightStatusObjectModule>()->AddPetFightStatus(info);
  }

  FightUI* ui = nullptr;
  std::vector<pb::FightCommand> sent;
  std::vector<pb::FightPosMapBagPos> chosen;
};

// With the card the steps run 1, 2, 3 and back to 1. Without it they swap between 1 and 2, and the
// hint is raised only on the way up; a label of X3, or one that names no step, then counts as the
// first, so the next is 2.
TEST_F(FightCommandPanelsTest, SpeedStepsFollowTheLabelAndThePermanentCard) {
  struct Case {
    const char* label;
    bool card;
    std::int32_t next;
    bool hint;
  };
  const Case cases[] = {
      {"X1", true, 2, false}, {"X2", true, 3, false}, {"X3", true, 1, false}, {"x1", false, 2, true},
      {"X2", false, 1, false}, {"X3", false, 2, true}, {"fast", false, 2, true}, {"fast", true, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + (c.card ? " card" : ""));
    bool hint = false;
    EXPECT_EQ(FightTopLeftContainer::NextSpeedStep(c.label, c.card, hint), c.next);
    EXPECT_EQ(hint, c.hint);
  }
  // Applying a step: a stored 3 without the card is shown and run as the first step.
  struct Apply {
    std::int32_t step;
    bool card;
    const char* label;
    float scale;
    std::int32_t stored;
  };
  const Apply applied[] = {{3, true, "X3", 2.3f, 3}, {3, false, "X1", 1.5f, 1}, {2, false, "X2", 1.9f, 2}, {7, true, "X1", 1.5f, 1}};
  for (const Apply& a : applied) {
    SCOPED_TRACE(a.step);
    // Set before SetSpeed, whose result depends on it: step 3 gives X3 at 2.3 with the card and X1
    // at 1.5 without. A 7 is no step and falls back to the first despite the card.
    FightCommandPorts::Instance().isHaveForeverCard = [card = a.card] { return card; };
    TopLeft()->SetSpeed(a.step, true);
    EXPECT_EQ(TopLeft()->GetSpeedLabel()->text(), a.label);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), a.scale);
    EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, 0), a.stored);
  }
  // Reset must bring the time scale from the first step's 1.5 back to 1.0. The label and the
  // stored step are the X1 and 1 that the last row left, and they have to survive it.
  TopLeft()->Reset();
  EXPECT_EQ(TopLeft()->GetSpeedLabel()->text(), "X1");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(LocalSave::GetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, 0), 1);
}

TEST_F(FightCommandPanelsTest, AutoModeIsStoredOnlyOutsideWildHuntingAndPvpRooms) {
  struct Case {
    std::uint32_t type;
    bool stored;
  };
  for (const Case& c : {Case{1, false}, Case{4, false}, Case{101, false}, Case{2, true}, Case{50, true}}) {
    SCOPED_TRACE(c.type);
    // Written false on each pass, or the true stored for type 2 would make the check for type 50
    // hold by itself.
    LocalSave::SetBool(LocalSaveDef::FIGHT_AUTO_MODE, false);
    Start(c.type);
    TopLeft()->SetAuto(true, true);
    EXPECT_EQ(TopLeft()->GetAutoSprite()->spriteName, FightTopLeftContainer::kAutoSprite);
    EXPECT_EQ(LocalSave::GetBool(LocalSaveDef::FIGHT_AUTO_MODE, false), c.stored);
  }
}

TEST_F(FightCommandPanelsTest, ThePvpCountdownShowsMinutesAndSecondsAndHidesAtZero) {
  EXPECT_EQ(FightTopLeftContainer::CountDownText(7), "00:00:07");
  EXPECT_EQ(FightTopLeftContainer::CountDownText(75), "00:01:15");
  FightRoom& room = Start(101);
  room.SetWaitingSeconds(7);
  // The tick is sent by hand, so the label takes the 7 seconds set on the room and no real second
  // has to pass.
  TopLeft()->OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_TRUE(Shown(TopLeft()->GetCountDownContainer()));
  EXPECT_EQ(TopLeft()->GetCountDownLabel()->text(), "00:00:07");
  room.SetWaitingSeconds(0);
  TopLeft()->OnTimeEvent(eTimeEventType::eTET_Second);
  EXPECT_FALSE(Shown(TopLeft()->GetCountDownContainer()));
}

TEST_F(FightCommandPanelsTest, FunctionButtonsStandByWhatIsUnlockedAndTheRoomKind) {
  struct Case {
    std::uint32_t type;
    bool unlocked;
    float speedY, restrainY, runY;
    bool pet, bag, ball, dialog;
    float bagY, petY, dialogY;
  };
  // In the first row ball and bag are shown, so pets sit at 150 * 2 - 125 = 175 and chat at 325,
  // placed although hidden. In the second nothing is shown and all three stay at -125. The PvP row
  // has no items, so pets take -125 and chat 150 * 1 - 125 = 25. On the left, the locked row puts
  // each button 85 higher than the unlocked ones.
  const Case cases[] = {
      {1, true, -160, -245, -330, true, true, true, false, 25, 175, 325},
      {1, false, -75, -160, -245, false, false, false, false, -125, -125, -125},
      {101, true, -160, -245, -330, true, false, false, true, -125, -125, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + (c.unlocked ? " unlocked" : " locked"));
    SetAllOpen(c.unlocked);
    Start(c.type);
    TopLeft()->OnSystemFunctionUpdateAction();
    MiddleRight()->Refresh();
    EXPECT_FLOAT_EQ(Y("TopLeftContainer/SpeedButton"), c.speedY);
    EXPECT_FLOAT_EQ(Y("TopLeftContainer/RestrainButton"), c.restrainY);
    EXPECT_FLOAT_EQ(Y("TopLeftContainer/RunAwayButton"), c.runY);
    EXPECT_FALSE(Shown(Child("TopLeftContainer/SurgeButton")));
    EXPECT_EQ(Shown(Child("MiddleRightContainer/PetButton")), c.pet);
    EXPECT_EQ(Shown(Child("MiddleRightContainer/BagButton")), c.bag);
    EXPECT_EQ(Shown(Child("MiddleRightContainer/BallButton")), c.ball);
    EXPECT_EQ(Shown(Child("MiddleRightContainer/DialogButton")), c.dialog);
    EXPECT_FLOAT_EQ(Y("MiddleRightContainer/BagButton"), c.bagY);
    EXPECT_FLOAT_EQ(Y("MiddleRightContainer/PetButton"), c.petY);
    EXPECT_FLOAT_EQ(Y("MiddleRightContainer/DialogButton"), c.dialogY);
  }
}

TEST_F(FightCommandPanelsTest, SkillButtonsSendTheSlotOrRefuseInTheTextLog) {
  FightRoom& room = Start(1);
  FightSelectSkillContainer* skills = BottomRight()->GetSelectSkillContainer();
  pb::FightPetSkill empty;
  empty.set_skillid(1001);
  empty.set_skillindex(1);
  // With 0 of 20 points left, the button sends nothing and adds one line to the text log.
  empty.set_curentpp(0);
  empty.set_maxpp(20);
  skills->RefreshSkillIndex(1, empty);
  skills->GetSkill(1)->onUseSkillButton();
  EXPECT_TRUE(sent.empty());
  ASSERT_EQ(LogTexts().size(), 1u);
  pb::FightPetSkill status = empty;
  status.set_skillid(1002);
  status.set_skillindex(2);
  status.set_curentpp(5);
  skills->RefreshSkillIndex(2, status);
  PetObject* own = room.GetPlayerCampPetObject(1);
  ASSERT_NE(own, nullptr);
  // Taunted, the pet may not use skill 1002 although 5 points are left, so this refusal comes from
  // the status and not from the points.
  AddStatus(own, ePetFightStatusType::ePFST_Taunt);
  skills->GetSkill(2)->onUseSkillButton();
  EXPECT_TRUE(sent.empty());
  EXPECT_EQ(LogTexts().size(), 2u);
  // A damaging skill goes out while taunted: slot 2 of position 1 at position 1.
  pb::FightPetSkill hit = status;
  // Only the skill id differs from the refused attempt: slot 2, its 5 points and the taunt stay
  // the same.
  hit.set_skillid(1001);
  skills->RefreshSkillIndex(2, hit);
  skills->GetSkill(2)->onUseSkillButton();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].commandtype(), 0u);
  EXPECT_EQ(sent[0].fightposindex(), 1u);
  EXPECT_EQ(sent[0].param1(), 2u);
  EXPECT_EQ(sent[0].targetfightposindex(), 1u);
  EXPECT_EQ(sent[0].param2(), 0u);
}

TEST_F(FightCommandPanelsTest, RunningAwayFleesAWildPetAndSurrendersOnlyAfterYes) {
  FightRoom& wild = Start(1);
  TopLeft()->OnRunAwayButtonClicked();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].commandtype(), 3u);
  EXPECT_EQ(sent[0].fightposindex(), 1u);
  EXPECT_EQ(sent[0].targetfightposindex(), 1u);
  // Bound or held, the pet cannot flee; the text log says so.
  AddStatus(wild.GetPlayerCampPetObject(1), ePetFightStatusType::ePFST_Bound);
  TopLeft()->OnRunAwayButtonClicked();
  EXPECT_EQ(sent.size(), 1u);
  EXPECT_EQ(LogTexts().size(), 1u);
  sent.clear();
  Start(2);
  // No comes first: it must leave the list empty, and the box is then opened again for Yes, which
  // adds the one command. The frames before and after each click let the box open and its answer
  // take effect.
  for (const bool yes : {false, true}) {
    TopLeft()->OnRunAwayButtonClicked();
    MessageBoxUI* box = MessageBoxUI::Instance();
    Frames(5);
    ASSERT_TRUE(box->IsVisible());
    ASSERT_TRUE(engine::UIDriver::Click(EngineExtends::FindChildWithPath(box->GetParentGO(), yes ? "YesButton" : "NoButton")));
    Frames(5);
    EXPECT_EQ(sent.size(), yes ? 1u : 0u);
  }
  EXPECT_EQ(sent[0].commandtype(), 4u);
}

TEST_F(FightCommandPanelsTest, TheEscapeRuleLetsAGhostGoAndHoldsTheOthers) {
  FightRoom& room = Start(1);
  PetObject* own = room.GetPlayerCampPetObject(1);
  ASSERT_NE(own, nullptr);
  EXPECT_TRUE(FightCanPetEscape(own));
  // Each status gets a battle of its own, so that the first cannot be what holds the pet when the
  // second is tried.
  for (const ePetFightStatusType s : {ePetFightStatusType::ePFST_CantEscapa, ePetFightStatusType::ePFST_Bound}) {
    FightRoom& held = Start(1);
    AddStatus(held.GetPlayerCampPetObject(1), s);
    EXPECT_FALSE(FightCanPetEscape(held.GetPlayerCampPetObject(1))) << static_cast<int>(s);
  }
}

TEST_F(FightCommandPanelsTest, ThePetPanelListsTheBenchAndBecomesTheSkillsAfterARound) {
  SetAllOpen(true);
  // The last argument of 0 leaves pet 103 without hit points, so the bench holds one pet fit to
  // fight and one that has fainted.
  std::vector<pb::FightPet> team{Pet(kSelf, 1, 101), Pet(kSelf, 2, 102), Pet(kSelf, 3, 103, 11, 0)};
  Start(1, team);
  ui->SetVisible(true, false);
  ui->SetExcepPetInfoVisible(true);
  FightBottomRightContainer* panel = BottomRight();
  panel->Reset();
  Frames(60);
  EXPECT_TRUE(panel->GetSelectSkillContainer()->IsVisible());
  MiddleRight()->OnPetButtonClicked();
  // The skills vanish within the click itself, because Open hides the sub-panels without waiting
  // for the animation.
  EXPECT_FALSE(panel->GetSelectSkillContainer()->IsVisible());
  // Enough for the background to close, wait 0.15 s and open again; the pet list appears only when
  // that opening has finished.
  Frames(120);
  FightSelectPetContainer* pets = panel->GetPetContainer();
  ASSERT_TRUE(pets->IsVisible());
  // The fighting pet 101 is left out, so button 1 holds team position 2. The fainted 103 is listed
  // but disabled and darkened to 34 of 255, and a button past the end of the bench has no pet.
  EXPECT_EQ(pets->GetPetButton(1)->GetPetInfo()->GetPetID(), 102u);
  EXPECT_TRUE(pets->GetPetButton(1)->GetButton()->isEnabled());
  EXPECT_EQ(pets->GetPetButton(2)->GetPetInfo()->GetPetID(), 103u);
  EXPECT_FALSE(pets->GetPetButton(2)->GetButton()->isEnabled());
  EXPECT_NEAR(pets->GetPetButton(2)->GetPetSprite()->color.r, 34.0f / 255.0f, 1e-4f);
  EXPECT_EQ(pets->GetPetButton(3)->GetPetInfo(), nullptr);
  // The switch pop-up sends the change-pet command for team position 2.
  pets->GetPetButton(1)->OnPetButtonClicked();
  FightPetSwitchUI* popup = FightPetSwitchUI::Instance();
  ASSERT_TRUE(popup->IsVisible());
  popup->OnSwitchClicked();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].commandtype(), 1u);
  EXPECT_EQ(sent[0].param1(), 2u);
  EXPECT_EQ(sent[0].targetfightposindex(), 0u);
  // The next command phase opens onto the skills; a ball list stays a ball list.
  panel->Reset();
  // The first Reset finds the pets recorded and goes through Open, which sets the background
  // closing; this second one finds the skills recorded and sets it open directly.
  panel->Reset();
  Frames(120);
  EXPECT_EQ(panel->GetOpenType(), Kind::eFBRCUIT_Skill);
  EXPECT_TRUE(panel->GetSelectSkillContainer()->IsVisible());
  panel->Open(Kind::eFBRCUIT_Item, eFightItemType::eFIT_Ball);
  Frames(120);
  panel->Reset();
  panel->Reset();
  // Reset sets the item kind to balls but keeps the item sub-panel, where a pet choice would have
  // been turned into the skills.
  EXPECT_EQ(panel->GetOpenType(), Kind::eFBRCUIT_Item);
  EXPECT_EQ(panel->GetItemType(), eFightItemType::eFIT_Ball);
}

TEST_F(FightCommandPanelsTest, TheSwitchPopUpRefusesAFaintedPetAndSitsBySkillCount) {
  std::vector<pb::FightPet> team{Pet(kSelf, 1, 101), Pet(kSelf, 2, 102, 11, 0)};
  FightRoom& room = Start(1, team);
  FightPetSwitchUI* popup = FightPetSwitchUI::Instance();
  PetInfo* fainted = room.GetPetByPetId(102);
  popup->Show(engine::Vector3(0, 100, 0), fainted);
  // Two skills: s = 150.
  EXPECT_FLOAT_EQ(popup->GetParentGO()->transform()->localPosition().y, 100 + 150 - 300);
  EXPECT_EQ(popup->GetBgSprite()->height(), 635);
  popup->OnSwitchClicked();
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(popup->IsVisible());
  EXPECT_EQ(LogTexts().size(), 1u);
}

TEST_F(FightCommandPanelsTest, TheReplacementScreenPreselectsTheFirstLivingPetAndSendsIt) {
  // Bag positions 1 and 2 have fainted, which makes 3 the first one fit to fight. Position 9 lies
  // past the six slots and must not slide into a free one, so slots 4 to 6 stay without a pet.
  std::vector<pb::FightPet> team{Pet(kSelf, 1, 101, 11, 0), Pet(kSelf, 2, 102, 11, 0), Pet(kSelf, 3, 103), Pet(kSelf, 9, 109)};
  Start(1, team);
  FightPetDeathSelectUI* screen = Loaded<FightPetDeathSelectUI>();
  FightMgr::Instance().OnSelectDeathPetAction.Invoke();
  Frames(5);
  ASSERT_TRUE(screen->IsVisible());
  EXPECT_EQ(screen->GetSelected(), screen->GetSlot(3));
  EXPECT_FALSE(screen->GetSlot(1)->GetButton()->isEnabled());
  for (std::size_t i = 4; i <= 6; ++i) EXPECT_EQ(screen->GetSlot(i)->GetPetInfo(), nullptr) << i;
  screen->onClickSwitchButton();
  ASSERT_EQ(chosen.size(), 1u);
  // The fallen lead stood at position 1; its replacement is named by bag position 3, not by pet id
  // 103.
  EXPECT_EQ(chosen[0].fightpos(), 1u);
  EXPECT_EQ(chosen[0].bagpos(), 3u);
  Frames(5);
  EXPECT_FALSE(screen->IsVisible());
  // Any room state switch closes it unanswered.
  FightMgr::Instance().OnSelectDeathPetAction.Invoke();
  Frames(5);
  ASSERT_TRUE(screen->IsVisible());
  FightMgr::Instance().OnSwitchRoomStateAction.Invoke(eFightRoomState::eFRS_SelectCommand);
  Frames(5);
  EXPECT_FALSE(screen->IsVisible());
  EXPECT_EQ(chosen.size(), 1u);
}

// A double battle after its opening show: our lead is down at position 1 and bag 2 fights at
// position 2. The screen offers bag 2 first, refuses it as already on the field and sends bag 3.
TEST_F(FightCommandPanelsTest, TheReplacementScreenRefusesThePetTheOpeningShowPutAtPositionTwo) {
  HintsUI* hints = Loaded<HintsUI>();
  ConfigUtility::FilleConfig<std::string, MessageConfig>(
      Tsv({"Id", "Message", "Message_EN"}, {{"FightPetDeathSelectUI_0", "on the field", "on the field"}}),
      MessageConfigMgr::Instance().config, "Message");
  FightRoom& room = Room(Begin(2, Camp({{1, kSelf}}, {{1, 1}, {2, 2}}), Camp({{1, 8}}, {{1, 1}, {2, 2}}),
                               {Pet(kSelf, 1, 101, 11, 0), Pet(kSelf, 2, 102), Pet(kSelf, 3, 103), Pet(8, 1, 801, 14),
                                Pet(8, 2, 802, 14)},
                               2),
                         kSelf);
  room.Init();
  // The opening show is run by hand. The check below makes sure that it filled position 2, without
  // which there would be no second fighting pet to refuse.
  room.GetRoomModule<FightOpenShowRoomModule>()->Start({});
  ASSERT_NE(room.GetPlayerCampPetObject(2), nullptr);
  FightPetDeathSelectUI* screen = Loaded<FightPetDeathSelectUI>();
  clock.StepSeconds(1.0f);
  FightMgr::Instance().OnSelectDeathPetAction.Invoke();
  Frames(5);
  ASSERT_TRUE(screen->IsVisible());
  ASSERT_EQ(screen->GetSelected(), screen->GetSlot(2));
  screen->onClickSwitchButton();
  Frames(3);
  EXPECT_TRUE(chosen.empty());
  EXPECT_TRUE(screen->IsVisible());
  std::vector<std::string> shown;
  engine::Transform* c = hints->GetContainerGO()->transform();
  // Collects the visible hints alone: the child named FlyTextWidget and inactive children are
  // passed over, so the comparison also proves that the hint was shown exactly once.
  for (std::int32_t i = 0; i < c->childCount(); ++i) {
    engine::GameObject* go = c->GetChild(i)->gameObject();
    if (go->name() == "FlyTextWidget" || !go->activeSelf()) continue;
    shown.push_back(go->transform()->Find("HintsLabel")->gameObject()->GetComponent<engine::UILabel>()->text());
  }
  EXPECT_EQ(shown, std::vector<std::string>{"on the field"});
  screen->onSelectPetIndex(screen->GetSlot(3));
  screen->onClickSwitchButton();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0].bagpos(), 3u);
}

TEST_F(FightCommandPanelsTest, TipsSitByTheirSkillCountAndDescriptionHeight) {
  // The helper gives a pet two skills; these variants have none and four, slots 3 and 4 being
  // added by hand.
  pb::FightPet none = Pet(kSelf, 1, 101);
  none.clear_skillinfo();
  pb::FightPet four = Pet(kSelf, 2, 102);
  for (std::uint32_t slot = 3; slot <= 4; ++slot) {
    auto* k = four.add_skillinfo();
    k->set_skillindex(slot);
    k->set_skillid(1001);
    k->set_curentpp(1);
    k->set_maxpp(1);
  }
  FightRoom& room = Start(1, {none, four});
  FightPetPressUI* petTip = FightPetPressUI::Instance();
  struct PetCase {
    std::uint64_t id;
    float y;
    std::int32_t height;
  };
  // Four skills make the tip 248 taller than none, 481 against 233, and lift it by the same 248,
  // from -272 to -24. In both cases x lies 200 left of the point passed in, 500 becoming 300.
  for (const PetCase& c : {PetCase{101, -272, 233}, PetCase{102, -24, 481}}) {
    SCOPED_TRACE(c.id);
    petTip->Show(engine::Vector3(500, 77, 0), room.GetPetByPetId(c.id));
    EXPECT_FLOAT_EQ(petTip->GetParentGO()->transform()->localPosition().x, 300.0f);
    EXPECT_FLOAT_EQ(petTip->GetParentGO()->transform()->localPosition().y, c.y);
    EXPECT_EQ(petTip->GetBgSprite()->height(), c.height);
  }
  struct Rows {
    std::int32_t height;
    std::int32_t extra;
  };
  // The results match the whole forties in the height less one, never below 0: 79 holds one and
  // gives 0, 80 holds two and gives 1, 120 gives 2, and 20 gives 0 rather than -1.
  for (const Rows& r : {Rows{20, 0}, Rows{39, 0}, Rows{40, 0}, Rows{79, 0}, Rows{80, 1}, Rows{120, 2}}) {
    EXPECT_EQ(FightSkillPressUI::ExtraRows(r.height), r.extra) << r.height;
  }
  FightSkillPressUI* skillTip = FightSkillPressUI::Instance();
  skillTip->ShowUI(engine::Vector3(-100, 0, 0), 1001);
  ASSERT_TRUE(skillTip->IsVisible() || skillTip->GetParentGO() != nullptr);
  EXPECT_FLOAT_EQ(skillTip->GetParentGO()->transform()->localPosition().x, 200.0f);
  EXPECT_FLOAT_EQ(skillTip->GetParentGO()->transform()->localPosition().y, 56.0f);
  EXPECT_EQ(skillTip->GetBgSprite()->height(), 341);
  EXPECT_EQ(skillTip->GetPowerLabel()->text(), "40");
  EXPECT_EQ(skillTip->GetHitRateLabel()->text(), "100%");
}

}  // namespace

namespace {

TEST_F(FightCommandPanelsTest, HoldingASkillButtonShowsItsTipUntilReleased) {
  Start(1);
  ui->SetVisible(true, false);
  ui->SetExcepPetInfoVisible(true);
  FightCommandPorts& ports = FightCommandPorts::Instance();
  // The button reaches the tip through these two ports, so they are wired to the real tip screen
  // before the press.
  ports.showSkillPress = [](engine::Vector3 pos, std::uint32_t id) { FightSkillPressUI::Instance()->ShowUI(pos, id); };
  ports.hideSkillPress = [] { FightSkillPressUI::Instance()->SetVisible(false, false); };
  FightSelectSkillContainer* skills = BottomRight()->GetSelectSkillContainer();
  pb::FightPetSkill skill;
  skill.set_skillid(1001);
  skill.set_skillindex(1);
  skill.set_curentpp(3);
  skill.set_maxpp(3);
  skills->RefreshSkillIndex(1, skill);
  skills->SetVisible(true);
  FightSkillContainer* button = skills->GetSkill(1);
  button->OnLongPress(true);
  Frames(5);
  EXPECT_TRUE(FightSkillPressUI::Instance()->IsVisible());
  button->OnLongPress(false);
  Frames(5);
  EXPECT_FALSE(FightSkillPressUI::Instance()->IsVisible());
  // Three points are left, so lack of points cannot explain the empty list: a long press must not
  // be taken for a use of the skill.
  EXPECT_TRUE(sent.empty());
}

}  // namespace
