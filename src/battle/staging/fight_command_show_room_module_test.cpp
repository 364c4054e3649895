/*
 * Feeds hand-built server messages to the battle playback and checks the pets, the shown lines,
 * the staged objects and how long completion takes. A handler changes the room's state inside its
 * call, while its completion comes through later clock steps. So a test reads state straight after
 * the call, then steps the clock until a local flag is set by the callback. The base fixture opens
 * a wild battle; the double battle fixture replaces that room and plays the opening show first.
 */
#include "battle/room/fight_command_show_room_module.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "battle/fight_test_support.h"
#include "battle/object/fight_object_room_module.h"
#include "battle/object/pet_object.h"
#include "battle/performance/performance_trace.h"
#include "battle/room/fight_battl_scene_info_room_module.h"
#include "battle/room/fight_open_show_room_module.h"
#include "battle/room/fight_room_report.h"
#include "battle/staging/fight_command_show_room_module.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_evolution_config.h"
#include "tests/support/source_tree.h"

namespace {

using namespace fight_test;

// The room and module pointers are borrowed: they must not be used after ReleaseFightRoom, and a
// test that builds another room must fetch the module again from that one.
class FightCommandShowRoomModuleTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    room = &Room(Wild(7));
    room->Init();
    show = room->GetRoomModule<FightCommandShowRoomModule>();
  }
  // Takes the flag by reference so that the callback's write is seen between steps. Returns 0 when
  // the flag is already set, and 50 when it gives up, so a caller that ignores the count has to
  // check the flag itself.
  int StepsUntilDone(const bool& done) {
    int steps = 0;
    while (!done && steps < 50) {
      clock.Step();
      ++steps;
    }
    return steps;
  }
  FightRoom* room = nullptr;
  FightCommandShowRoomModule* show = nullptr;
};

TEST_F(FightCommandShowRoomModuleTest, AResultAppliesEachChangeLogsItAndCompletesAfterItsTime) {
  pb::FightCommandResultSync sync;
  auto* mine = sync.add_commendresults();
  mine->set_camptype(1);
  auto* c = mine->mutable_command();
  c->set_fightposindex(1);
  c->set_commandtype(0);
  c->set_targetfightposindex(1);
  // The skill is chosen by its slot counted from 1, while skillinfo below is indexed from 0: slot
  // 2 is skillinfo(1), whose points fall from 10 to 9.
  c->set_param1(2);
  c->set_param2(0);
  c->set_param3(0);
  auto* skill = mine->mutable_skillresult();
  skill->set_useskillreturncode(0);
  skill->set_subpp(1);
  skill->set_isstockpile(false);
  // Code 2 puts "super effective" at the end of the hit; the tests that leave it unset read
  // "normal".
  skill->set_effectivecode(2);
  auto* hit = skill->add_resultinfo();
  hit->set_camptype(2);
  hit->set_petid(900);
  hit->set_changehpvalue(-25);  // more than it has
  auto* run = sync.add_commendresults();
  run->set_camptype(2);
  // A failed escape has no hit points to change, yet it counts as a change and takes its own 0.3
  // s.
  run->mutable_runawayresult()->set_isrunawaysuccess(false);

  bool done = false;
  show->HandleCommandResultSync(sync, [&] { done = true; });
  // Handling lasts from the call until the completion, so it must be seen here, before the first
  // clock step.
  EXPECT_TRUE(show->IsHandling());
  // Hit points stop at 0 instead of wrapping below it: the pet has 20 and loses 25. The shown line
  // still gives the server's -25, not the 20 really lost.
  EXPECT_EQ(room->GetPetByPetId(900)->GetHP(), 0u);
  EXPECT_EQ(room->GetPetByPetId(101)->GetFightPet().skillinfo(1).curentpp(), 9u);
  EXPECT_EQ(show->GetNative()->GetShownLines(), (std::vector<std::string>{"battle: Chirrwing uses skill 2: Glowgrub -25 (super effective)",
                                                             "battle: Glowgrub fails to run away"}));
  // Two changes: 0.6 s of game time (the skill has no row here, so no performance plays).
  const int steps = StepsUntilDone(done);
  // At about 0.1 s a step, 0.6 s needs 6 steps; the upper bound leaves one more for the clock to
  // pass the end of the wait. The hit shares the line of its skill, so it adds no third wait.
  EXPECT_GE(steps, 6);
  EXPECT_LE(steps, 7);
  EXPECT_FALSE(show->IsHandling());
}

// Both sides' pets of one name: each line says whose pet acts and whose is hit, so the two
// uses of a round read as two different lines.
TEST_F(FightCommandShowRoomModuleTest, PetsOfOneNameOnBothSidesAreToldApartBySide) {
  // These arguments give wild pet 900 the same name as our 101. The module from SetUp belongs to
  // the earlier room, hence the second lookup below.
  room = &Room(Wild(7, 1, 11));
  room->Init();
  show = room->GetRoomModule<FightCommandShowRoomModule>();
  pb::FightCommandResultSync sync;
  // Pairs the acting camp with the pet it hits, which stands on the other side: camp 1 hits 900,
  // camp 2 hits 101.
  for (const auto [camp, target] : {std::pair{1u, 900ull}, std::pair{2u, 101ull}}) {
    auto* r = sync.add_commendresults();
    r->set_camptype(camp);
    auto* c = r->mutable_command();
    c->set_fightposindex(1);
    c->set_commandtype(0);
    c->set_targetfightposindex(1);
    c->set_param1(1);
    c->set_param2(0);
    c->set_param3(0);
    auto* skill = r->mutable_skillresult();
    skill->set_subpp(1);
    auto* hit = skill->add_resultinfo();
    hit->set_camptype(camp == 1 ? 2 : 1);
    hit->set_petid(target);
    hit->set_changehpvalue(-5);
  }
  bool done = false;
  show->HandleCommandResultSync(sync, [&] { done = true; });
  EXPECT_EQ(show->GetNative()->GetShownLines(),
            (std::vector<std::string>{"battle: Chirrwing (yours) uses skill 1: Chirrwing (the rival's) -5 (normal)",
                                      "battle: Chirrwing (the rival's) uses skill 1: Chirrwing (yours) -5 (normal)"}));
  StepsUntilDone(done);
  // Stepping gives up quietly after 50 steps, so the flag is what proves completion.
  EXPECT_TRUE(done);
}

TEST_F(FightCommandShowRoomModuleTest, EachSkillUsePlaysItsPerformanceInTurnBeforeTheChangesWait) {
  // The shipped skill rows, whose templates the content folder holds.
  std::ifstream file(testsupport::SourcePath("content/tables/Skill.txt"));
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ConfigUtility::FilleConfig<int32_t, SkillConfig>(text, SkillConfigMgr::Instance().config, "Skill");
  pb::FightCommandResultSync sync;
  for (std::uint32_t camp : {1u, 2u}) {
    auto* r = sync.add_commendresults();
    r->set_camptype(camp);
    auto* c = r->mutable_command();
    c->set_fightposindex(1);
    c->set_commandtype(0);
    c->set_targetfightposindex(1);
    c->set_param1(camp == 1 ? 2 : 1);  // slot 2 of ours holds 1002; the wild pet's result names 1001
    c->set_param2(0);
    c->set_param3(0);
    auto* skill = r->mutable_skillresult();
    skill->set_useskillreturncode(0);
    skill->set_subpp(1);
    skill->set_isstockpile(false);
    // Covers both ways to find the skill to perform: camp 1 sends no id, so its slot 2 leads to
    // 1002, while camp 2 names 1001 outright.
    if (camp == 2) skill->set_performanceskillid(1001);
    auto* hit = skill->add_resultinfo();
    hit->set_camptype(camp == 1 ? 2 : 1);
    hit->set_petid(camp == 1 ? 900 : 101);
    hit->set_changehpvalue(-1);
  }
  bool done = false;
  show->HandleCommandResultSync(sync, [&] { done = true; });
  int steps = 0;
  std::vector<std::string> trace;
  // Steps by hand instead of through StepsUntilDone, because the trace is collected after each
  // step and two performances plus the waits need a higher limit.
  while (!done && steps < 100) {
    clock.Step();
    ++steps;
    for (std::string& line : PerformanceTrace::Instance().TakeLines()) trace.push_back(std::move(line));
  }
  ASSERT_TRUE(done);
  std::vector<std::string> heads;
  for (const std::string& line : trace) {
    // Cuts off the caster and step count, which follow " by ". A line without it, such as
    // "performance finished, 1 callbacks", stays whole because find returns npos.
    if (line.starts_with("performance")) heads.push_back(line.substr(0, line.find(" by ")));
  }
  // The first finish standing before the second start shows that the performances do not overlap.
  EXPECT_EQ(heads, (std::vector<std::string>{"performance skill_cinderspit_PERFORMANCE(Clone)", "performance finished, 1 callbacks",
                                             "performance skill_scuffle_PERFORMANCE(Clone)", "performance finished, 1 callbacks"}));
  EXPECT_NE(std::find(trace.begin(), trace.end(), "performance skill_scuffle_PERFORMANCE(Clone) by " +
                                                      room->GetOppositeCampPetObject(1)->GetGameObject()->name() + " (other side), 9 steps"),
            trace.end());
  // Both performances (their last steps at 0.6 s and 0.4 s) then two changes of 0.3 s each.
  EXPECT_GE(steps, 6 + 4 + 6);
}

TEST_F(FightCommandShowRoomModuleTest, CriticalHitsStatusesWeatherAbilitiesAndHeldItemsAreShownAndKept) {
  // The shipped ability rows, for the ability's name.
  std::ifstream file(testsupport::SourcePath("content/tables/PetAbility.txt"));
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ConfigUtility::FilleConfig<ePetAbilityType, PetAbilityConfig>(text, PetAbilityConfigMgr::Instance().config, "PetAbility");
  pb::FightCommandResultSync sync;
  for (std::uint32_t camp : {1u, 2u}) {
    auto* r = sync.add_commendresults();
    r->set_camptype(camp);
    auto* c = r->mutable_command();
    c->set_fightposindex(1);
    c->set_commandtype(0);
    c->set_targetfightposindex(1);
    c->set_param1(1);
    c->set_param2(0);
    c->set_param3(0);
    auto* skill = r->mutable_skillresult();
    skill->set_subpp(1);
    skill->set_isstockpile(false);
    if (camp == 2) {
      // Asleep: the wild pet misses its turn.
      skill->set_useskillreturncode(102);
      // A missed turn carries only its return code, with no hit or ability, and still shows one
      // line. Camp 1's result comes first, so the pet is already asleep by then.
      continue;
    }
    skill->set_useskillreturncode(0);
    skill->set_skillcode(2);
    // The ability is shown ahead of the skill line that carries it, as the expected list has it.
    auto* ability = skill->mutable_abilityresult()->add_abilityinfo();
    ability->set_abilitytype(97);
    ability->set_petid(900);
    auto* hit = skill->add_resultinfo();
    hit->set_camptype(2);
    hit->set_petid(900);
    hit->set_changehpvalue(-3);
    hit->add_statusinfo()->set_petid(900);
    // Edits the entry added just above; status 3 reads back as ePS_Sleep.
    hit->mutable_statusinfo(0)->set_changestatus(3);
    hit->set_changeweather(3);
  }
  // No clock step follows in this test, so whatever is checked below was applied inside the calls.
  show->HandleCommandResultSync(sync, {});
  EXPECT_EQ(room->GetPetByPetId(900)->GetPetStatus(), ePS_Sleep);
  pb::FightPetChangeInfo end;
  end.set_petid(900);
  end.mutable_abilityresult();
  auto* salve = end.add_changehptypeinfo();
  salve->set_petid(900);
  salve->set_changehpvalue(2);
  salve->set_useitemid(424242);
  end.mutable_changestatustypeinfo()->set_changestatus(0);
  // Starts while the first playback is still waiting, so playbacks may overlap and their lines
  // join one log.
  show->HandlePetChangeInfo(end, {});
  EXPECT_EQ(room->GetPetByPetId(900)->GetPetStatus(), ePS_Normal);
  // The first six lines come from the round result, the last two from the later pet change. The
  // pet ends at 20 - 3 + 2 = 19 of 20. Names are looked up in the tables, so the list follows
  // their contents.
  const std::vector<std::string> want{
      fmt::format("battle: Glowgrub's {} acts", *PetAbilityConfigMgr::Instance().GetConfig(ePetAbilityType::ePAT_Shade_Snare)->Name),
      "battle: Chirrwing uses skill 1: Glowgrub -3 (normal)",
      "battle: a critical hit",
      "battle: Glowgrub is asleep",
      "battle: the weather turns to eWT_Rainy",
      "battle: Glowgrub is asleep and cannot act",
      fmt::format("battle: Glowgrub +2 hp ({}), now 19/20", ItemConfigMgr::GetItemName(424242)),
      "battle: Glowgrub is well again",
  };
  EXPECT_EQ(show->GetNative()->GetShownLines(), want);
  // The log outlives the room, for the play runner's look after the battle.
  FightMgr::Instance().ReleaseFightRoom();
  // Only the static log may be read here, as the room and its module are gone.
  EXPECT_EQ(staging::FightCommandShowRoomModule::LastBattleLines(), want);
}

TEST_F(FightCommandShowRoomModuleTest, ASwitchRemapsThePositionAndReplacesTheObject) {
  auto* objects = room->GetRoomModule<FightObjectRoomModule>();
  // Makes sure the old object exists first; otherwise its absence after the switch would prove
  // nothing.
  ASSERT_NE(objects->GetPetObject(101), nullptr);
  pb::FightPetDeathChooseRes res;
  res.set_camptype(1);
  // Position 1 is now filled from bag 2, which holds pet 102 in place of 101.
  res.mutable_posmap()->set_fightpos(1);
  res.mutable_posmap()->set_bagpos(2);
  res.mutable_petchangeinfo()->set_petid(102);
  res.mutable_petchangeinfo()->mutable_abilityresult();
  bool done = false;
  show->HandleDeathChoose(res, [&] { done = true; });
  EXPECT_EQ(room->GetPlayerCamp()->GetPetInfoByFightPos(1)->GetPetID(), 102u);
  EXPECT_EQ(objects->GetPetObject(101), nullptr);
  ASSERT_NE(room->GetPlayerCampPetObject(1), nullptr);
  EXPECT_EQ(room->GetPlayerCampPetObject(1)->GetPetInfo()->GetPetID(), 102u);
  StepsUntilDone(done);
  EXPECT_TRUE(done);
  // A change without hit points, and a surge, complete on the next step.
  for (int kind = 0; kind < 2; ++kind) {
    done = false;
    if (kind == 0) {
      pb::FightPetChangeInfo none;
      none.set_petid(102);
      none.mutable_abilityresult();
      show->HandlePetChangeInfo(none, [&] { done = true; });
    } else {
      // The message is a temporary that dies with this statement, before the clock steps, so the
      // playback cannot hold on to the reference.
      show->HandleSurge(pb::MsgFightSurgeRes(), [&] { done = true; });
    }
    // Exactly 1: with no counted change there is nothing to wait for, yet the completion does not
    // run inside the call, which would give 0.
    EXPECT_EQ(StepsUntilDone(done), 1) << kind;
  }
}

// A trainer's double battle: our bags 1 and 2 against his bags 1 and 2, a third pet on each side.
pb::FightBegin Double() {
  // The pairs map fight positions 1 and 2 to the bags of the same number; the pets in bag 3 have
  // no position. The rival's pets take 14 so that their name differs from ours.
  return Begin(2, Camp({{1, 7}}, {{1, 1}, {2, 2}}), Camp({{1, 8}}, {{1, 1}, {2, 2}}),
               {Pet(7, 1, 101), Pet(7, 2, 102), Pet(7, 3, 103), Pet(8, 1, 801, 14), Pet(8, 2, 802, 14), Pet(8, 3, 803, 14)}, 2);
}

class DoubleBattleShowTest : public FightCommandShowRoomModuleTest {
 protected:
  void SetUp() override {
    // The base opens a wild battle first, so the room and module pointers it set are replaced
    // below.
    FightCommandShowRoomModuleTest::SetUp();
    room = &Room(Double());
    room->Init();
    show = room->GetRoomModule<FightCommandShowRoomModule>();
    objects = room->GetRoomModule<FightObjectRoomModule>();
    bool done = false;
    room->GetRoomModule<FightOpenShowRoomModule>()->Start([&] { done = true; });
    StepsUntilDone(done);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
    // half-opened battle.
    ASSERT_TRUE(done);
  }
  // The object at that position stands on its own spot of the battle scene.
  void ExpectOnSpot(eFightCampType _camp, std::uint32_t _pos, std::uint64_t _petId) const {
    SCOPED_TRACE(fmt::format("camp {} pos {}", static_cast<int>(_camp), _pos));
    PetObject* pet = room->GetCampByType(_camp)->GetPetObjectByFightPos(_pos);
    // A failed ASSERT leaves only this helper, and the calling test goes on to its next spot.
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->GetId(), _petId);
    ASSERT_NE(pet->GetGameObject(), nullptr);
    EXPECT_TRUE(pet->GetGameObject()->activeSelf());
    const engine::GameObject* spot = room->GetRoomModule<FightBattlSceneInfoRoomModule>()->GetSceneEfxGO(
        fmt::format("{}/Pos{}", _camp == eFightCampType::eFCT_ACamp ? "CampA" : "CampB", _pos));
    ASSERT_NE(spot, nullptr);
    const engine::Vector3 at = pet->GetGameObject()->transform()->position();
    const engine::Vector3 want = spot->transform()->position();
    // Only x and z are compared, so a pet may stand at another height than its spot.
    EXPECT_FLOAT_EQ(at.x, want.x);
    EXPECT_FLOAT_EQ(at.z, want.z);
  }
  FightObjectRoomModule* objects = nullptr;
};

TEST_F(DoubleBattleShowTest, TheOpeningShowSetsBothPetsOfEachSideOnTheirOwnSpots) {
  const auto* info = room->GetRoomModule<FightBattlSceneInfoRoomModule>();
  // The spots of one side differ, so a pet left on position 1's spot is seen.
  for (const char* side : {"CampA", "CampB"}) {
    const engine::Vector3 one = info->GetSceneEfxGO(fmt::format("{}/Pos1", side))->transform()->position();
    const engine::Vector3 two = info->GetSceneEfxGO(fmt::format("{}/Pos2", side))->transform()->position();
    ASSERT_FALSE(one.x == two.x && one.z == two.z) << side;
  }
  ExpectOnSpot(eFightCampType::eFCT_ACamp, 1, 101);
  ExpectOnSpot(eFightCampType::eFCT_ACamp, 2, 102);
  ExpectOnSpot(eFightCampType::eFCT_BCamp, 1, 801);
  ExpectOnSpot(eFightCampType::eFCT_BCamp, 2, 802);
  // The pets waiting in the bags stay off the field.
  EXPECT_EQ(objects->GetAllPetObject().Count(), 4u);
  EXPECT_FALSE(objects->IsContainPetObject(103));
  EXPECT_FALSE(objects->IsContainPetObject(803));
  for (const std::string& line : DescribeFightRoom(room)) {
    if (line.starts_with("  pos")) {
      EXPECT_TRUE(line.ends_with("object yes")) << line;
    }
  }
}

// A replacement of ours and a switch of theirs at position 2: only that object is swapped.
TEST_F(DoubleBattleShowTest, AChangeAtPositionTwoSwapsThatObjectOnly) {
  // Kept to compare addresses at the end: an equal pointer shows that the object at position 1 was
  // left in place, not built anew.
  PetObject* lead = room->GetPlayerCampPetObject(1);
  PetObject* rivalLead = room->GetOppositeCampPetObject(1);
  pb::FightPetDeathChooseRes res;
  res.set_camptype(1);
  res.mutable_posmap()->set_fightpos(2);
  res.mutable_posmap()->set_bagpos(3);
  res.mutable_petchangeinfo()->set_petid(103);
  res.mutable_petchangeinfo()->mutable_abilityresult();
  bool done = false;
  show->HandleDeathChoose(res, [&] { done = true; });
  StepsUntilDone(done);
  ASSERT_TRUE(done);
  // The rival's swap goes through a round result instead of a death choice, so both routes to a
  // switch are covered.
  pb::FightCommandResultSync sync;
  auto* change = sync.add_commendresults();
  change->set_camptype(2);
  change->mutable_command()->set_fightposindex(2);
  change->mutable_changeresult()->set_issuccess(true);
  change->mutable_changeresult()->mutable_posmap()->set_fightpos(2);
  change->mutable_changeresult()->mutable_posmap()->set_bagpos(3);
  done = false;
  show->HandleCommandResultSync(sync, [&] { done = true; });
  StepsUntilDone(done);
  ASSERT_TRUE(done);
  EXPECT_FALSE(objects->IsContainPetObject(102));
  EXPECT_FALSE(objects->IsContainPetObject(802));
  ExpectOnSpot(eFightCampType::eFCT_ACamp, 2, 103);
  ExpectOnSpot(eFightCampType::eFCT_BCamp, 2, 803);
  EXPECT_EQ(room->GetPlayerCampPetObject(1), lead);
  EXPECT_EQ(room->GetOppositeCampPetObject(1), rivalLead);
  EXPECT_EQ(objects->GetAllPetObject().Count(), 4u);
  // Neither line names a side, although each has one name twice: the side is added only when both
  // camps hold a pet of that name.
  EXPECT_EQ(show->GetNative()->GetShownLines(),
            (std::vector<std::string>{"battle: Chirrwing comes out for Chirrwing", "battle: Glowgrub comes out for Glowgrub"}));
}

TEST_F(FightCommandShowRoomModuleTest, AReleasedRoomCompletesNothing) {
  bool done = false;
  // Uses the opening show as the pending playback. The room goes before the first step, so its
  // completion is still waiting when the release comes.
  room->GetRoomModule<FightOpenShowRoomModule>()->Start([&] { done = true; });
  FightMgr::Instance().ReleaseFightRoom();
  for (int i = 0; i < 10; ++i) clock.Step();
  EXPECT_FALSE(done);
}

}  // namespace
