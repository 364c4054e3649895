// The two go-to dispatch tables over every kind, on fake actions.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "activity/daily/daily_goto_actions.h"
#include "activity/daily/daily_info_goto_tool.h"
#include "activity/daily/open_serv_aty_go_button_handle.h"
#include "config/tables/achievement_config.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/gym_config.h"
#include "engine/core/instance_registry.h"
#include "guild/script/consortia_scripts.h"

namespace {

// Records every action as one text; screens and scripts in `built` exist, functions in `locked`
// are locked.
class FakeActions final : public IDailyGotoActions {
 public:
  // The function's number goes into the trace, locked or not, so a test can tell a refused check
  // from one never made.
  bool CheckFuncIsOpen(eFunctionTokenType func) override {
    const auto f = static_cast<std::int32_t>(func);
    calls.push_back("check " + std::to_string(f));
    return !locked.contains(f);
  }
  bool ShowScreen(const std::string& typeName) override { return Did("show " + typeName, typeName); }
  bool ShowAtTab(const std::string& typeName, std::int32_t tab) override {
    return Did("tab " + typeName + " " + std::to_string(tab), typeName);
  }
  // Three answers are possible: none when ConsortiaMgr counts as missing, otherwise the joined
  // flag, true or false.
  std::optional<bool> IsJoinedConsortia() override {
    if (!Did("joined?", "ConsortiaMgr")) return std::nullopt;
    return joined;
  }
  bool OpenFunctionScreen(eFunctionTokenType func) override {
    return Did("function screen " + std::to_string(static_cast<std::int32_t>(func)), "FixManager");
  }
  bool ShowConsortiaScreen(eConsortiaScreen screen) override {
    const std::string name = ConsortiaScreensScript::TypeName(screen);
    return Did("guild " + name, name);
  }
  // Runs the action at once instead of a frame later, so the trace is complete when Jump returns;
  // the word later marks where the wait would be.
  void DelayFrame(std::function<void()> action) override {
    calls.push_back("later");
    action();
  }
  // Keeps only x, cut to a whole number: scene 201 at x 12.0 gives walk 201 12.
  bool WalkToScenePos(std::int32_t sceneId, engine::Vector3 pos) override {
    calls.push_back("walk " + std::to_string(sceneId) + " " + std::to_string(static_cast<int>(pos.x)));
    return true;
  }
  // Leaves no trace of the question and ignores the slot, so a refusal shows as an empty text.
  bool HasTeamPet(std::uint32_t) override { return teamPet; }
  void Hint(const std::string& key) override { calls.push_back("hint " + key); }

  // Decides whether a target exists and records the attempt either way. With all set to false and
  // BuyPowerUI not in built, the entry ends in (missing) and the caller gets false, which starts
  // the fallback under test.
  bool Did(std::string call, const std::string& name) {
    const bool ok = all || built.contains(name);
    calls.push_back(std::move(call) + (ok ? "" : " (missing)"));
    return ok;
  }
  std::string Joined() const {
    std::string out;
    for (const auto& c : calls) out += (out.empty() ? "" : "; ") + c;
    return out;
  }

  std::vector<std::string> calls;
  // Read only while all is false.
  std::set<std::string> built;
  std::set<std::int32_t> locked;
  bool all = true;
  bool joined = true;
  bool teamPet = true;
};

class DailyGotoTest : public ::testing::Test {
 protected:
  void SetUp() override { DailyGotoActions::SetCurrent(&fake); }
  void TearDown() override {
    // The fake is a member of the fixture, so the static pointer to it must be dropped before the
    // fixture is destroyed.
    DailyGotoActions::SetCurrent(nullptr);
    engine::InstanceRegistry::ResetAll();
  }
  // Clears the trace first, so the text belongs to this one jump. The cast lets a test pass any
  // number, named in the enum or not.
  std::string Daily(std::int32_t kind) {
    fake.calls.clear();
    DailyInfoGotoTool::Jump(static_cast<DailyTaskType>(kind));
    return fake.Joined();
  }
  // Returns the handler's answer beside the trace, since this table reports success and the daily
  // one does not. Param1 is what kinds 25 and 26 find their gym row by.
  std::pair<bool, std::string> SevenDay(std::int32_t kind, std::uint32_t param1 = 0) {
    fake.calls.clear();
    OpenServAtyRewardConfig row;
    row.AtyType = static_cast<eOpenServAtyType>(kind);
    row.Param1 = param1;
    const bool result = OpenServAtyGoButtonHandle().Handle(&row);
    return {result, fake.Joined()};
  }
  FakeActions fake;
};

TEST_F(DailyGotoTest, EveryDailyKindLeadsToItsPlace) {
  struct Case {
    std::int32_t kind;
    const char* calls;
  };
  // Function and tab numbers are written out, so a changed enum value or tab constant fails its
  // row. Kind 5 reads: function 6 is checked, then PetNewUI opens at tab 3. Kind 19 shows the
  // longest path: membership, guild screen, a wait, donation screen.
  const Case cases[] = {
      {0, ""}, {1, ""}, {2, "check 33; tab WorldNpcNewUI 0"}, {3, "hint AchieveQuestInfoWidgetTool_0"},
      {4, "check 8; tab PetNewUI 8"}, {5, "check 6; tab PetNewUI 3"}, {6, "check 33; tab WorldNpcNewUI 0"},
      {7, "hint DailyInfoGotoTool_1"}, {8, "tab Share2UI 0"}, {9, "check 35; show RuneTowerUI"}, {10, "check 17; show ArenaNewUI"},
      {11, "check 34"}, {12, ""}, {13, "check 18; show PvpLeagueUI"}, {14, "check 54; guild HonorPvpUI"},
      {15, "check 44; show LotteryEggUI"}, {16, "show BuyPowerUI"}, {17, "tab StoreUI 1"}, {18, "show BuyGoldUI"},
      {19, "joined?; guild ConsortiaUI; later; guild ConsortiaDonationUI"},
      {20, "check 59; guild AttrTrialUI"}, {21, "check 57; guild ForestBattleUI"},
      {22, "check 51; function screen 51"}, {23, "tab StoreUI 1"}, {24, "check 50; tab PetNewUI 6"},
      {25, "check 58; tab PetNewUI 9"}, {26, "check 56; tab PetNewUI 7"}, {27, "check 7; tab FriendUI 1"},
      {28, "check 60; guild DetectiveUI"}, {29, "check 43; show CrossServPvpUI"}, {30, "check 16; tab HuntingZoneUI 0"},
      {31, "hint FixDailyInfoGotoTool_0"}, {32, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Daily(c.kind), c.calls) << "kind " << c.kind;
  // The trace still holds the last row, kind 32, which does nothing; it has to be empty for the
  // null row below to prove anything.
  EXPECT_EQ(fake.calls.size(), 0u);
  DailyInfoGotoTool::GotoBtnClicked(nullptr);
  EXPECT_TRUE(fake.calls.empty()) << "nothing without a row";
}

TEST_F(DailyGotoTest, ALockedFunctionOpensNothingAndAMissingTargetShowsTheFallback) {
  // Kind 15 asks for function 44, so the trace ends at the check: no screen and no hint from the
  // table.
  fake.locked = {44};
  EXPECT_EQ(Daily(15), "check 44");
  fake.all = false;
  // From here only listed names exist. ConsortiaMgr is listed so that kind 19 gets past the
  // membership question and fails at the guild screen.
  fake.built = {"ConsortiaMgr"};
  EXPECT_EQ(Daily(16), "show BuyPowerUI (missing); hint OpenServGotoDesc16");
  EXPECT_EQ(Daily(14), "check 54; guild HonorPvpUI (missing); hint OpenServGotoDesc14");
  // A guild screen the script lacks: its accessor has logged it, the player is told it is not open.
  EXPECT_EQ(Daily(19), "joined?; guild ConsortiaUI (missing); hint SystemNoOpen");
  EXPECT_EQ(Daily(21), "check 57; guild ForestBattleUI (missing); hint SystemNoOpen");
  // With the guild screen present the deferred donation step runs, and its own failure brings the
  // hint.
  fake.built = {"ConsortiaMgr", "ConsortiaUI"};
  EXPECT_EQ(Daily(19), "joined?; guild ConsortiaUI; later; guild ConsortiaDonationUI (missing); hint SystemNoOpen");
  EXPECT_EQ(SevenDay(53), (std::pair<bool, std::string>{false, "check 57; guild ForestBattleUI (missing); hint SystemNoOpen"}));
  fake.joined = false;
  EXPECT_EQ(Daily(19), "joined?; hint DailyInfoGotoTool_3");
  // No guild manager in the script at all is a missing target, not a player without a guild.
  fake.built = {};
  EXPECT_EQ(Daily(19), "joined? (missing); hint OpenServGotoDesc19");
  fake.teamPet = false;
  EXPECT_EQ(Daily(8), "") << "no team pet to share";
}

TEST_F(DailyGotoTest, EverySevenDayKindLeadsToItsPlaceAndAnswers) {
  auto gym = std::make_shared<GymConfig>();
  gym->ID = 5;
  gym->SceneId = 201;
  gym->Position = engine::Vector3{12.0f, 0.0f, 3.0f};
  // The key has to equal the Param1 of 5 passed below for kinds 25 and 26 to find the row.
  GymConfigMgr::Instance().config.Add(5u, gym);
  struct Case {
    std::int32_t kind;
    bool result;
    const char* calls;
  };
  // Kind 25 takes scene 201 and x 12 from the gym row added above, while kind 39 walks to a place
  // that is not in that row. Kinds 16 and 41 answer true though no screen opens, so true does not
  // prove that something was shown.
  const Case cases[] = {
      {1, true, "tab QuestInfoUI 1"}, {2, true, "tab QuestInfoUI 1"}, {3, true, "tab QuestInfoUI 1"},
      {8, true, "check 8; tab PetNewUI 5"}, {9, true, "check 9; tab PetNewUI 1"}, {14, true, "check 16; tab HuntingZoneUI 0"},
      {16, true, "check 34"}, {17, true, "check 17; show ArenaNewUI"}, {18, true, "check 17; show ArenaNewUI"}, {19, true, "check 17; show ArenaNewUI"},
      {20, true, "check 18; show PvpLeagueUI"}, {21, true, "check 18; show PvpLeagueUI"}, {22, true, "check 18; show PvpLeagueUI"}, {25, true, "walk 201 12"},
      {26, true, "walk 201 12"}, {27, true, "tab StoreUI 1"}, {28, true, "tab StoreUI 1"}, {29, true, "tab ChargeUI 0"},
      {30, true, "check 44; show LotteryEggUI"}, {31, true, "show BuyPowerUI"}, {32, true, "show BuyGoldUI"},
      {33, true, "check 21; tab QuestInfoUI 2"}, {34, true, "check 22; tab ActivityUI 7"}, {35, true, "tab ShareUI 0"},
      {36, true, "check 7; tab FriendUI 1"}, {37, true, "check 7; tab FriendUI 1"}, {39, true, "walk 302 36"},
      {41, true, ""}, {42, true, "check 35; show RuneTowerUI"}, {43, true, "check 35; show RuneTowerUI"},
      {50, true, "check 33; tab WorldNpcNewUI 0"}, {51, true, "check 51; function screen 51"},
      {54, true, "check 51; function screen 51"}, {52, true, "check 59; guild AttrTrialUI"},
      {53, true, "check 57; guild ForestBattleUI"}, {60, true, "tab PetNewUI 1"}, {61, true, "check 50; tab PetNewUI 6"},
      {62, true, "check 8; tab PetNewUI 8"}, {63, true, "check 58; tab PetNewUI 9"}, {64, true, "check 56; tab PetNewUI 7"},
      {65, true, "hint OpenServAtyGoButtonHandle_0"}, {70, true, "check 43; show CrossServPvpUI"},
      {71, true, "check 54; guild HonorPvpUI"},
  };
  std::set<std::int32_t> placed;
  for (const Case& c : cases) {
    const auto [result, calls] = SevenDay(c.kind, 5);
    EXPECT_EQ(result, c.result) << "kind " << c.kind;
    EXPECT_EQ(calls, c.calls) << "kind " << c.kind;
    placed.insert(c.kind);
  }
  // Every other kind, the shop kinds included, shows its own hint and answers false.
  for (std::int32_t kind = -1; kind <= 102; ++kind) {
    // Kinds from the table are skipped; kind 4, say, must give false and hint OpenServGotoDesc4.
    // The range starts at -1 to include a negative number.
    if (placed.contains(kind)) continue;
    const auto [result, calls] = SevenDay(kind);
    EXPECT_FALSE(result) << "kind " << kind;
    EXPECT_EQ(calls, "hint OpenServGotoDesc" + std::to_string(kind)) << "kind " << kind;
  }
}

TEST_F(DailyGotoTest, ASevenDayCheckOrRowThatFailsAnswersFalse) {
  fake.locked = {17};
  // A locked function gives false without the fallback hint, which is kept for missing targets.
  EXPECT_EQ(SevenDay(17), (std::pair<bool, std::string>{false, "check 17"}));
  EXPECT_EQ(SevenDay(25, 99), (std::pair<bool, std::string>{false, ""})) << "no gym row, no hint";
  fake.all = false;
  EXPECT_EQ(SevenDay(31), (std::pair<bool, std::string>{false, "show BuyPowerUI (missing); hint OpenServGotoDesc31"}));
  EXPECT_FALSE(OpenServAtyGoButtonHandle().Handle(nullptr));
}

}  // namespace
