/*
 * Drives the battle screen through manager events and server messages and checks what its template
 * objects show. The base fixture loads the screen for each test; Start then opens a room of a
 * given type, and Ready, SwitchTo or InRound move it through its phases, with Phase and SkillSlot
 * turning the result into short strings to compare. Two derived fixtures swap hosted panels for
 * recording ones, which go in before the screen loads. A test that opens several rooms releases
 * each one before starting the next.
 */
#include "battle/ui/fight_ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/ui/fight_pet_info_container.h"
#include "battle/ui/fight_ui_test_support.h"
#include "config/tables/text_config.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/dex/pet_dex_mgr.h"
#include "world/player/player_mgr.h"
#include "proto/pet.pb.h"

namespace {

using fight_test::Begin;
using fight_test::Camp;
using fight_test::kWild;
using fight_test::Pet;

constexpr std::uint64_t kSelf = 7;

// Encodes and frames the record and hands the bytes to NetMgr, so a handler is reached through
// message dispatch and not by a direct call.
template <class T>
void Receive(MsgTypes type, const T& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

// Counts the emoticons each bubble was asked to show.
class CountingDialog : public IFightDialogContainer {
 public:
  explicit CountingDialog(std::vector<std::uint32_t>* shown) : shown(shown) {}
  void OnPreOpen() override {}
  void OnPreClose() override {}
  void Show(std::uint32_t emoji) override { shown->push_back(emoji); }
  std::vector<std::uint32_t>* shown;
};

class FightScreenTest : public fight_ui_test::FightUITest {
 protected:
  void SetUp() override {
    FightUITest::SetUp();
    InstallHosts(FightUIPanelHosts::Instance());
    ui = Loaded<FightUI>();
  }
  virtual void InstallHosts(FightUIPanelHosts&) {}
  // A one-against-one room of that type: the player's lead (id 101) and the other side's pet (900).
  FightRoom& Start(std::uint32_t type, std::vector<pb::FightPet> pets = {}) {
    // Types above 99 put another player, id 8, on the far side; the rest put the wild owner there.
    // The far camp's owner is then read from the last pet, so a list passed in must end with the
    // opponent's pet.
    if (pets.empty()) pets = {Pet(kSelf, 1, 101), Pet(type > 99 ? 8 : kWild, 1, 900, 14)};
    const std::uint64_t other = pets.back().ownplayerid();
    FightRoom& room = Room(Begin(type, Camp({{1, kSelf}}, {{1, 1}}), Camp({{1, other}}, {{1, 1}}), pets), kSelf);
    room.Init();
    return room;
  }
  // The command phase of that round, as the server's state switch gives it.
  static void InRound(FightRoom& room, std::uint32_t round) {
    pb::FightSwitchStateSync sync;
    sync.set_roomstate(0);
    sync.mutable_roundinfo()->set_weather(1);
    sync.mutable_roundinfo()->set_roundnumber(round);
    room.SwitchRoomState(sync);
  }
  static void SwitchTo(eFightRoomState state) { FightMgr::Instance().OnSwitchRoomStateAction.Invoke(state); }
  static void Ready() { FightMgr::Instance().OnReadyUseCommandAction.Invoke(); }
  static bool Active(engine::GameObject* go) { return go != nullptr && go->activeSelf(); }
  engine::GameObject* Child(const char* path) const { return EngineExtends::FindChildWithPath(ui->GetParentGO(), path); }

  // screen, command panels, plates, ball-back button
  std::string Phase() const {
    // Four places, a letter for shown and a dash for hidden: "S-PB" is the screen, plates and
    // ball-back button on with the command panels off.
    std::string s;
    s += ui->IsVisible() ? 'S' : '-';
    s += ui->IsExcepPetInfoVisible() ? 'C' : '-';
    s += Active(Child("FightInfoContainer1")) ? 'P' : '-';
    s += Active(ui->GetBallBackButton() ? ui->GetBallBackButton()->gameObject() : nullptr) ? 'B' : '-';
    return s;
  }
  std::string SkillSlot(int n) const {
    engine::GameObject* slot = Child(("BottomRightContainer/SkillContainer/Skill" + std::to_string(n)).c_str());
    if (!Active(slot)) return "";
    return EngineExtends::GetChildControl<engine::UILabel>(slot, "NameLabel")->text() + " " +
           EngineExtends::GetChildControl<engine::UILabel>(slot, "PPSprite/NumberLabel")->text();
  }

  FightUI* ui = nullptr;
};

// Walks each room kind through ready, use and finish, comparing Phase on the way. The wild, PvP
// and type 50 rooms go from "SCP-" to "S---", are set to "S-PB" as if a ball were held, and end at
// "S-P-", which shows that the finish takes the ball-back button away and keeps the plates.
TEST_F(FightScreenTest, EachPhaseShowsItsPanelsInEveryRoomKindButHunting) {
  struct Case {
    std::uint32_t type;
    const char* ready;
    const char* use;
  };
  const Case cases[] = {
      {4, "----", "----"},    // hunting: untouched until the end
      {1, "SCP-", "S---"},    // wild
      {101, "SCP-", "S---"},  // PvP
      {50, "SCP-", "S---"},   // guild boss
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Start(c.type);
    // The hunting case ends with the button still on, so it is cleared before the next kind is
    // compared.
    ui->SetBallBackButtonVisible(false);
    Ready();
    EXPECT_EQ(Phase(), c.ready);
    SwitchTo(eFightRoomState::eFRS_UseCommand);
    EXPECT_EQ(Phase(), c.use);
    if (c.type != 4) {
      // Back to the command phase, then the player holds a ball.
      Ready();
      ui->SetExcepPetInfoVisible(false);
      ui->SetBallBackButtonVisible(true);
      EXPECT_EQ(Phase(), "S-PB");
    } else {
      // Turned on by hand so that "---B" after the finish proves the switch leaves even this
      // button alone in a hunting room.
      ui->SetBallBackButtonVisible(true);
    }
    SwitchTo(eFightRoomState::eFRS_Finished);
    EXPECT_EQ(Phase(), c.type == 4 ? "---B" : "S-P-");
    FightMgr::Instance().OnEndFightAction.Invoke();
    Frames(10);
    EXPECT_FALSE(ui->IsVisible());
    FightMgr::Instance().ReleaseFightRoom();
  }
}

TEST_F(FightScreenTest, TheWildSideHidesItsBallRowAndPvpKeepsTheEnemyRowOnHiding) {
  Start(1);
  Ready();
  EXPECT_TRUE(ui->GetBallContainer(eFightCampType::eFCT_ACamp)->IsVisible());
  EXPECT_FALSE(ui->GetBallContainer(eFightCampType::eFCT_BCamp)->IsVisible());
  EXPECT_TRUE(Active(Child("FightInfoContainer1/BallContainer/BgSprite/BallSprite1")));

  FightMgr::Instance().ReleaseFightRoom();
  Start(101);
  Ready();
  IFightBallContainer* enemy = ui->GetBallContainer(eFightCampType::eFCT_BCamp);
  EXPECT_TRUE(enemy->IsVisible());
  // Hiding the plates takes the player's own ball row with them but leaves the other player's row
  // up.
  ui->SetPetInfoVisible(false);
  EXPECT_TRUE(enemy->IsVisible());
  EXPECT_FALSE(ui->GetBallContainer(eFightCampType::eFCT_ACamp)->IsVisible());
}

TEST_F(FightScreenTest, TheCaughtMarkFollowsTheDex) {
  Start(1);
  Ready();
  EXPECT_FALSE(Active(ui->GetIsCatchedSprite()->gameObject()));
  pb::MsgPetDexSync sync;
  pb::MsgPetDexInfo* info = sync.add_petdex();
  // Species 14 is the one Start gives the opposing pet by default, so this entry is what turns the
  // mark on.
  info->set_petid(14);
  info->set_iscatched(true);
  info->set_ismaled(false);
  info->set_isfemaled(false);
  info->set_isshiny(false);
  PetDexMgr::Instance().Init();
  Receive(MSG_PETDEX_SYNC, sync);
  ASSERT_TRUE(PetDexMgr::Instance().IsHave(14));
  ui->RefreshUI();
  EXPECT_TRUE(Active(ui->GetIsCatchedSprite()->gameObject()));
}

TEST_F(FightScreenTest, SkillSlotsShowThePetsSkillsOrTheSubstituteWhenNoPpIsLeft) {
  Start(1);
  Ready();
  // The fixture's skill table gives these two 20 and 15 PP, so the 10/10 in both slots cannot come
  // from the table.
  EXPECT_EQ(SkillSlot(1), "Pounce 10/10");
  EXPECT_EQ(SkillSlot(2), "Hum 10/10");
  EXPECT_EQ(SkillSlot(3), "");
  EXPECT_EQ(ui->GetPetInfoBySide(1)->GetNameLabel()->text().find("Chirrwing") != std::string::npos, true);

  FightMgr::Instance().ReleaseFightRoom();
  pb::FightPet spent = Pet(kSelf, 1, 101);
  // With every skill at 0 PP the slots turn to the substitute: slot 1 holds it and the pet's own
  // second skill is gone.
  for (auto& s : *spent.mutable_skillinfo()) s.set_curentpp(0);
  Start(1, {spent, Pet(kWild, 1, 900, 14)});
  Ready();
  EXPECT_EQ(SkillSlot(1), "Last Flail 1/1");
  EXPECT_EQ(SkillSlot(2), "");
  EXPECT_EQ(SkillSlot(4), "");
}

TEST_F(FightScreenTest, RoundLabelByRoomKind) {
  ConfigUtility::FilleConfig<std::string, ConstValueConfig>(Tsv({"ID", "Value"}, {{"ConsortiaPve_BattleRoundNumber", "15"}}),
                                                            ConstValueConfigMgr::Instance().config, "ConstValue");
  engine::UILabel* round = ui->GetFightRoundLabel();
  struct Case {
    std::uint32_t type;
    bool shown;
    const char* text;
  };
  // Round 3 is written to the label even in the wild room, where it stays hidden. Type 52 adds the
  // limit from the ConstValue row loaded above, giving "3/15", and is the only one of the four
  // with the damage total shown.
  for (const Case& c : {Case{101, true, "3"}, Case{51, true, "3"}, Case{1, false, "3"}, Case{52, true, "3/15"}}) {
    SCOPED_TRACE(c.type);
    FightRoom& room = Start(c.type);
    InRound(room, 3);
    ui->RefreshRoundLabel(&room);
    EXPECT_EQ(Active(round->gameObject()), c.shown);
    EXPECT_EQ(round->text(), c.text);
    EXPECT_EQ(Active(ui->GetTotalDamageLabel()->gameObject()), c.type == 52);
    FightMgr::Instance().ReleaseFightRoom();
  }
  // A type-50 boss without a configuration row keeps the label as it was.
  round->SetText("kept");
  FightRoom& boss = Start(50);
  InRound(boss, 3);
  ui->RefreshRoundLabel(&boss);
  EXPECT_EQ(round->text(), "kept");
  EXPECT_TRUE(Active(ui->GetTotalDamageLabel()->gameObject()));
}

class FightScreenEmojiTest : public FightScreenTest {
 protected:
  void InstallHosts(FightUIPanelHosts& hosts) override {
    // The counter lives in the lambda: the first bubble made writes to own and later ones to
    // other, which relies on the screen making the player's bubble first.
    hosts.dialog = [this, n = 0](engine::GameObject*) mutable {
      return std::make_unique<CountingDialog>(++n == 1 ? &own : &other);
    };
  }
  std::vector<std::uint32_t> own;
  std::vector<std::uint32_t> other;
};

// Each of the two cycles sends one message while the screen is open and one after it is hidden.
// Four messages must leave two entries: a handler kept after hiding or added twice would leave
// more.
TEST_F(FightScreenEmojiTest, TheEmoticonHandlerIsRegisteredOncePerOpen) {
  pb::MsgFightSendEmojiRes res;
  res.set_senduserid(PlayerMgr::Instance().GetDBID());
  res.set_emoji(3);
  for (int cycle = 0; cycle < 2; ++cycle) {
    ui->SetVisible(true, false);
    Frames(3);
    Receive(MSG_FIGHT_SEND_EMOJI_RES, res);
    ui->SetVisible(false, false);
    Frames(3);
    Receive(MSG_FIGHT_SEND_EMOJI_RES, res);
  }
  EXPECT_EQ(own, (std::vector<std::uint32_t>{3, 3}));
  res.set_senduserid(PlayerMgr::Instance().GetDBID() + 1);
  ui->SetVisible(true, false);
  Frames(3);
  Receive(MSG_FIGHT_SEND_EMOJI_RES, res);
  EXPECT_EQ(other, (std::vector<std::uint32_t>{3}));
  // A refused pick comes back as pick 0 from player 0: neither side shows a bubble.
  pb::MsgFightSendEmojiRes refused;
  refused.set_senduserid(0);
  refused.set_emoji(0);
  Receive(MSG_FIGHT_SEND_EMOJI_RES, refused);
  EXPECT_EQ(own, (std::vector<std::uint32_t>{3, 3}));
  EXPECT_EQ(other, (std::vector<std::uint32_t>{3}));
}

// Logs SetAuto, SetSpeed and Reset as short strings, with a closing "s" when saving was asked for:
// SetSpeed(3, true) becomes "speed 3s".
struct Recorder : IFightTopLeftContainer {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void SetAuto(bool a, bool save) override { log->push_back(std::string("auto ") + (a ? "1" : "0") + (save ? "s" : "")); }
    void SetSpeed(std::int32_t s, bool save) override { log->push_back("speed " + std::to_string(s) + (save ? "s" : "")); }
    void SetRunAwayButtonVisible(bool) override {}
    void OnPreOpen() override {}
    void OnPreClose() override {}
    void Reset() override { log->push_back("reset"); }
    void OnSystemFunctionUpdateAction() override {}
};

class FightScreenTopLeftTest : public FightScreenTest {
 protected:
  void InstallHosts(FightUIPanelHosts& hosts) override {
    hosts.topLeft = [this](engine::GameObject*) { return std::make_unique<Recorder>(&log); };
  }
  std::vector<std::string> log;
};

// Type 1 logs the speed alone, type 4 nothing, and type 101 auto and then speed. The whole log is
// compared, so order counts and a stray reset would fail it.
TEST_F(FightScreenTopLeftTest, PreStartRestoresAutoOutsideWildAndHuntingRoomsAndSpeedOutsideHunting) {
  LocalSave::SetBool(LocalSaveDef::FIGHT_AUTO_MODE, true);
  LocalSave::SetInt(LocalSaveDef::FIGHT_ADD_SPEED_VALUE, 3);
  for (std::uint32_t type : {1u, 4u, 101u}) {
    Start(type);
    FightMgr::Instance().OnPreStartFightAction.Invoke();
    FightMgr::Instance().ReleaseFightRoom();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"speed 3s", "auto 1s", "speed 3s"}));
}

}  // namespace
