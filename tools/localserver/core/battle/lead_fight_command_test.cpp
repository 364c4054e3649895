#include "tools/localserver/core/battle/lead_fight_command.h"

#include <gtest/gtest.h>

#include <string>

#include "proto/fight.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/pet.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

void Gm(ScriptClient& c, const std::string& line) {
  pb::GMCommandMsg gm;
  gm.set_gmcommand(line);
  c.Send(MSG_GM_COMMAND, gm);
}

// The battle the command starts for a lead outlasts the lead's first skill, for leads of several
// species and levels; its wild pet is of the species, from the lead's level less one up, no
// higher than it needs to be.
TEST(LeadFightCommandTest, TheWildPetOutlastsTheLeadsFirstSkill) {
  LocalServerHarness harness{[](LocalServerOptions&) {}};
  const struct {
    int species;
    int level;
  } leads[] = {{1, 5}, {1, 9}, {1, 30}};
  for (const auto& lead : leads) {
    const std::string who = "Lead" + std::to_string(lead.species) + "x" + std::to_string(lead.level);
    auto c = harness.NewClient();
    ASSERT_TRUE(c->Play("device-" + who, who));
    Gm(*c, "addpet " + std::to_string(lead.species) + " " + std::to_string(lead.level));
    ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC)) << who;
    const auto command = [&c](std::uint32_t type, std::uint32_t param1) {
      c->SendFightCommand(type, param1);
    };
    {
      const int slot = 1;
      Gm(*c, "fightlead 14");
      const auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
      ASSERT_TRUE(begin) << who;
      ASSERT_EQ(begin->fightpets_size(), 2) << who;
      const pb::FightPet& mine = begin->fightpets(0);
      const pb::FightPet& wild = begin->fightpets(1);
      EXPECT_EQ(wild.petcfgid(), 14u);
      EXPECT_GE(wild.level() + 1, mine.level()) << who;
      EXPECT_LE(wild.level(), mine.level() + 10) << who;
      c->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
      ASSERT_TRUE(c->WaitForFrame(MSG_FIGHT_ENTER_SCENE_FINISHED));
      ASSERT_TRUE(c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC));
      command(0, static_cast<std::uint32_t>(slot));
      ASSERT_TRUE(c->WaitForFrame(MSG_FIGHT_COMMAND_RESULT_SYNC)) << who << " slot " << slot;
      // The resolving state, then the next command phase: the wild pet still stands.
      ASSERT_TRUE(c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC));
      const auto next = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
      ASSERT_TRUE(next) << who << " slot " << slot;
      EXPECT_EQ(next->roomstate(), 0u) << who << ": the first skill ended the battle";
      command(3, 0);
      ASSERT_TRUE(c->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED)) << who << " slot " << slot;
      // The escape's resolving state and the finished state.
      ASSERT_TRUE(c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC));
      const auto end = c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC);
      ASSERT_TRUE(end && end->roomstate() == 2u) << who << " slot " << slot;
    }
  }
}

// Refused: no species word, a species without a row, a role without a living team pet.
TEST(LeadFightCommandTest, BadWordsOrNoLeadStartNoBattle) {
  LocalServerHarness harness{[](LocalServerOptions&) {}};
  auto c = harness.NewClient();
  ASSERT_TRUE(c->Play("device-empty", "Empty"));
  for (const char* line : {"fightlead", "fightlead 14 3", "fightlead 99999", "fightlead 14"}) Gm(*c, line);
  c->Pump(10);
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);
}

}  // namespace
