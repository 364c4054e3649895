/*
 * Plays the whole path of a skill that finds all four slots full: a pet is levelled by battles or
 * by an experience item, the new skill is reported as needing a replacement, and the client then
 * chooses. Species 2 is granted at level 19, just short of the level that teaches a fifth skill.
 * The tests follow a choice through refusal, replacement and giving up, and look at the pet pushes
 * to see whether the pet changed.
 */
#include "tools/localserver/core/pets/new_skill/new_skill_feature.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "proto/fight.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The helpers are static and take the client as an argument, since a test may open a second
// session.
class NewSkillFeatureTest : public ::testing::Test {
 protected:
  static void Gm(ScriptClient& c, const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    c.Send(MSG_GM_COMMAND, gm);
  }
  // Reads every waiting team push and returns the first pet of the last one, or nullopt if none
  // was waiting. As a side effect no team push is left unread, which ExpectRefused() depends on.
  static std::optional<pb::MsgPetInfo> Lead(ScriptClient& c) {
    c.Pump();
    std::optional<pb::MsgTeamPetSync> team;
    while (c.Unread(MSG_PET_TEAM_INFO_SYNC) > 0) team = c.WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    if (!team || team->teampetinfos_size() == 0) return std::nullopt;
    return team->teampetinfos(0).petinfo();
  }
  // Skill slot 1 until the battle ends.
  static std::optional<pb::FightFinished> Fight(ScriptClient& c) {
    // The steps must keep this order: the battle begins, the client enters the scene and waits
    // until that is finished, and only then are commands sent.
    Gm(c, "fight wild 14 12");
    if (!c.WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN)) return std::nullopt;
    c.Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
    if (!c.WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED)) return std::nullopt;
    // The limit keeps a battle that never ends from hanging the test; the helper then returns
    // nullopt.
    for (int round = 0; round < 60; ++round) {
      c.SendFightCommand(0, 1);
      if (!c.WaitForFrame(MSG_FIGHT_COMMAND_RESULT_SYNC)) return std::nullopt;
      // The end of the battle follows the result of the last round as its own frame, so a few more
      // reads are made before looking for it.
      c.Pump(3);
      if (c.Unread(MSG_FIGHT_FINISHED) > 0) return c.WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED);
    }
    return std::nullopt;
  }
  // Won battles until the lead reaches level 20; that battle's end.
  static std::optional<pb::FightFinished> FightToLevel20(ScriptClient& c) {
    for (int battle = 0; battle < 12; ++battle) {
      auto finished = Fight(c);
      // Gives up on a lost battle, or if the result does not list exactly one pet with experience,
      // since the callers read entry 0.
      if (!finished || finished->fightresult() != 1u || finished->petaddexpinfo_size() != 1) return std::nullopt;
      if (finished->petaddexpinfo(0).changeinfo().tolv() >= 20u) return finished;
      (void)Lead(c);
    }
    return std::nullopt;
  }
  // Only sends; the caller reads the answer. Index 0 gives the skill up, 1 to 4 name the slot to
  // replace.
  static void Choose(ScriptClient& c, std::uint64_t pet, std::uint32_t index, std::uint32_t skill) {
    pb::MsgPetTeamSelectNewSkillReq req;
    req.set_petid(pet);
    req.set_index(index);
    req.set_skillid(skill);
    c.Send(MSG_PET_TEAM_SELECT_NEW_SKILL_REQ, req);
  }
  // Each of `count` refused choices answered naming pet 0 and skill 0, and no pet pushed.
  static void ExpectRefused(ScriptClient& c, int count) {
    for (int i = 0; i < count; ++i) {
      const auto res = c.WaitFor<pb::MsgPetTeamSelectNewSkillRes>(MSG_PET_TEAM_SELECT_NEW_SKILL_RES);
      ASSERT_TRUE(res) << "refusal " << i << " is answered";
      EXPECT_EQ(res->petid(), 0u) << i;
      EXPECT_EQ(res->skillid(), 0u) << i;
    }
    // Reads on after the counted answers, so that a surplus answer or a late pet push is noticed.
    c.Pump(3);
    EXPECT_EQ(c.Unread(MSG_PET_TEAM_SELECT_NEW_SKILL_RES), 0u);
    EXPECT_EQ(c.Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
  }

  LocalServerHarness harness;
};

// Species 2 at level 19 knows four skills; level 20 teaches skill 1010.
TEST_F(NewSkillFeatureTest, ASkillPastTheFourthSlotWaitsForTheChoiceAndTheReplaceIsStored) {
  auto c = harness.NewClient();
  ASSERT_TRUE(c->Play("device-ria", "Ria"));
  Gm(*c, "addexp 200000");  // the role's level caps the pet's
  Gm(*c, "addpet 2 19");
  ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  const auto before = Lead(*c);
  ASSERT_TRUE(before);
  ASSERT_EQ(before->skillinfo_size(), 4);
  const std::uint64_t pet = before->petobjid();
  // List entries count from 0 and slots from 1, so entry 1 is slot 2, the one replaced below.
  const std::uint32_t slot2Before = before->skillinfo(1).skillid();

  // Nothing is pending before the battle.
  Choose(*c, pet, 2, 1010);
  ExpectRefused(*c, 1);

  // The returned result is that of the battle that reached level 20, and so the one that reports
  // the new skill.
  const auto finished = FightToLevel20(*c);
  ASSERT_TRUE(finished);
  const auto& learnt = finished->petaddexpinfo(0).skillinfolist();
  ASSERT_EQ(learnt.skillinfo_size(), 1);
  EXPECT_EQ(learnt.skillinfo(0).skillid(), 1010u);
  EXPECT_TRUE(learnt.skillinfo(0).isneedreplace());
  // Also clears the team pushes of the last battle, which the refusal check below would otherwise
  // count.
  const auto after = Lead(*c);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->skillinfo(1).skillid(), slot2Before);  // nothing replaced yet

  // Refused: another skill, a slot past 4.
  Choose(*c, pet, 2, 1026);
  Choose(*c, pet, 5, 1010);
  // The first choice names a skill that is not waiting, the second the right skill with a slot the
  // pet does not have. Neither uses up the entry, as the valid choice that follows is accepted.
  ExpectRefused(*c, 2);

  Choose(*c, pet, 2, 1010);
  const auto res = c->WaitFor<pb::MsgPetTeamSelectNewSkillRes>(MSG_PET_TEAM_SELECT_NEW_SKILL_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->index(), 2u);
  EXPECT_EQ(res->skillid(), 1010u);
  const auto replaced = Lead(*c);
  ASSERT_TRUE(replaced);
  EXPECT_EQ(replaced->skillinfo(1).skillid(), 1010u);
  EXPECT_EQ(replaced->skillinfo(1).curentpp(), replaced->skillinfo(1).maxpp());
  // The pending entry is gone: the same choice again is refused.
  Choose(*c, pet, 3, 1010);
  ExpectRefused(*c, 1);

  // A second session sees the stored skill.
  c.reset();
  // The first session is closed before this login, so the skill seen here comes from what the
  // server stored.
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-ria", "Ria"));
  const auto stored = Lead(*again);
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->skillinfo(1).skillid(), 1010u);
}

// Giving up is answered like a choice but pushes no pet, and the skill cannot be asked for
// afterwards.
TEST_F(NewSkillFeatureTest, GivingUpKeepsTheSkillsAndClearsThePendingEntry) {
  auto c = harness.NewClient();
  ASSERT_TRUE(c->Play("device-ria", "Ria"));
  Gm(*c, "addexp 200000");  // the role's level caps the pet's
  Gm(*c, "addpet 2 19");
  ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  const auto before = Lead(*c);
  ASSERT_TRUE(before);
  ASSERT_TRUE(FightToLevel20(*c));
  (void)Lead(*c);
  Choose(*c, before->petobjid(), 0, 1010);
  const auto res = c->WaitFor<pb::MsgPetTeamSelectNewSkillRes>(MSG_PET_TEAM_SELECT_NEW_SKILL_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->index(), 0u);
  c->Pump(3);
  EXPECT_EQ(c->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
  // Slot 1 holds a skill and the pet exists, so the refusal can only come from the cleared entry.
  Choose(*c, before->petobjid(), 1, 1010);
  ExpectRefused(*c, 1);
}

}  // namespace

namespace {

// Experience items level the pet the same way: the skill past the fourth slot waits for the choice.
TEST(NewSkillByItemTest, AnExperienceItemPastALearnLevelLeavesTheSkillPending) {
  LocalServerHarness harness{[](LocalServerOptions& o) { o.demoItems = {{70101, 10}}; }};
  auto c = harness.NewClient();
  ASSERT_TRUE(c->Play("device-ria", "Ria"));
  pb::GMCommandMsg gm;
  for (const char* line : {"addexp 200000", "addpet 2 19"}) {
    gm.set_gmcommand(line);
    c->Send(MSG_GM_COMMAND, gm);
  }
  const auto got = c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
  ASSERT_TRUE(got);
  const std::uint64_t pet = got->petinfo().petobjid();
  pb::MsgUseItemReq use;
  use.set_itemid(70101);
  // Five items at once carry the pet past level 20, where the fifth skill is taught.
  use.set_itemnumber(5);
  use.set_param1(1);
  use.set_param2(1);
  use.set_param3(0);
  c->Send(MSG_USE_ITEM_REQ, use);
  const auto res = c->WaitFor<pb::MsgUseItemRes>(MSG_USE_ITEM_RES);
  ASSERT_TRUE(res && res->issuccess());
  const auto& learnt = res->itemuseresult().addexpinfo().skillinfolist();
  ASSERT_EQ(learnt.skillinfo_size(), 1);
  EXPECT_TRUE(learnt.skillinfo(0).isneedreplace());
  pb::MsgPetTeamSelectNewSkillReq choose;
  choose.set_petid(pet);
  choose.set_index(4);
  // Takes the skill id from the item's answer, which shows that the skill reported there is the
  // one that was put on the waiting list.
  choose.set_skillid(learnt.skillinfo(0).skillid());
  c->Send(MSG_PET_TEAM_SELECT_NEW_SKILL_REQ, choose);
  const auto answer = c->WaitFor<pb::MsgPetTeamSelectNewSkillRes>(MSG_PET_TEAM_SELECT_NEW_SKILL_RES);
  ASSERT_TRUE(answer);
  // A refusal would name slot 0, so 4 means the choice was accepted.
  EXPECT_EQ(answer->index(), 4u);
}

}  // namespace
