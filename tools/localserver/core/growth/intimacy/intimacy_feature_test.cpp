/*
 * Drives the intimacy requests through a scripted client against a local server and checks the
 * pushes and answers that come back. The fixture adds one pet to the team and remembers its place,
 * which most requests then use. Developer commands set up levels, values and balances that would
 * take many requests to reach. Pushes queue up unread by type, so the tests read old ones away
 * before the step they want to measure.
 */
#include "tools/localserver/core/growth/intimacy/intimacy_feature.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "config/tables/store_config.h"
#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/server/dev_commands.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kHerb = 424001;
constexpr std::uint32_t kClasp = 424101;

// Developer mode is on for the commands the tests send. Ten of each item cover the one paid wash
// with locks, which takes two of each.
void Tweak(LocalServerOptions& o) {
  o.developer = true;
  o.demoItems = {{kHerb, 10}, {kClasp, 10}};
  o.demoCurrency = {{static_cast<std::uint32_t>(eCurrencyType::eCT_Gold), 1000}};
}

// A test-only command: "intimacy <team slot> <level> <value>" sets the level and all six values
// straight in the store (no push), so a level-up or a transfer can be set up.
void Extra(ServerContext& ctx) {
  ctx.devCommands.Add("intimacy", "intimacy <slot> <level> <value>", Needs::InWorld,
                      [&ctx](Session& session, const DevCommands::Args& args) {
                        const std::string usage = "intimacy <slot> <level> <value>";
                        // Opens its own store on the server's database, so the handlers find the
                        // edited pet on their next read.
                        PetStore store(ctx.db);
                        auto pet = store.At(session.roleDbid, PetStore::kTeam, static_cast<std::uint32_t>(DevCommands::Number(args, 0, usage)));
                        if (!pet) throw DevCommandError(usage);
                        pet->info.set_intimacylv(static_cast<std::uint32_t>(DevCommands::Number(args, 1, usage)));
                        // Cleared first, because adding to the old list would leave more than six
                        // values. The locks are not touched.
                        pet->info.clear_intimacyattrvalue();
                        for (int i = 0; i < 6; ++i) pet->info.add_intimacyattrvalue(static_cast<std::uint32_t>(DevCommands::Number(args, 2, usage)));
                        store.Put(session.roleDbid, pet->container, pet->pos, pet->info);
                      });
}

class IntimacyTest : public ::testing::Test {
 protected:
  // Finds the new pet's slot by matching its object id in the team pushes. Reading all of them
  // also leaves that queue empty, which ExpectRefused depends on later.
  void SetUp() override {
    anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    pb::GMCommandMsg gm;
    gm.set_gmcommand("addpet 4 5");
    anna->Send(MSG_GM_COMMAND, gm);
    const auto got = anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
    ASSERT_TRUE(got.has_value());
    anna->Pump();
    pos.set_container(1);
    while (anna->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) {
      const auto sync = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
      for (const auto& entry : sync->teampetinfos()) {
        if (entry.petinfo().petobjid() == got->petinfo().petobjid()) pos.set_posindex(entry.posindex());
      }
    }
    // Slots count from 1, so 0 means that no push named the pet.
    ASSERT_NE(pos.posindex(), 0u);
  }
  // Sends without waiting. The caller must read both the push and the answer, or they stay queued
  // for a later check.
  void Lock(std::uint32_t attr, bool isLock) {
    pb::MsgPetIntimacyLockAttrReq req;
    *req.mutable_petposinfo() = pos;
    req.set_attrtype(attr);
    req.set_islock(isLock);
    anna->Send(MSG_PETINTIMACY_LOCKATTR_REQ, req);
  }
  // The locks of the pet in the sync that precedes an answer.
  std::string Locks() {
    const auto sync = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    std::string out;
    if (!sync || sync->teampetinfos_size() != 1) return "no sync";
    for (const bool b : sync->teampetinfos(0).petinfo().intimacyattrlock()) out += b ? '1' : '0';
    return out;
  }
  // Each of `count` refusals answered naming no pet, nothing pushed. Every intimacy answer leads
  // with a place, so the wash answer's record reads it.
  void ExpectRefused(MsgTypes answer, int count = 1) {
    for (int i = 0; i < count; ++i) {
      const auto res = anna->WaitFor<pb::MsgPetIntimacyWashRes>(answer);
      ASSERT_TRUE(res.has_value()) << "refusal " << i << " is answered";
      EXPECT_EQ(res->petposinfo().container(), 0u) << i;
      EXPECT_EQ(res->petposinfo().posindex(), 0u) << i;
    }
    anna->Pump();
    EXPECT_EQ(anna->Unread(answer), 0u);
    // Team pushes left unread from earlier steps would fail here, so a test must drain them before
    // it sends a request it expects to be refused.
    EXPECT_EQ(anna->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
  }

  void Gm(const std::string& command) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(command);
    anna->Send(MSG_GM_COMMAND, gm);
    anna->Pump();
  }
  // The last unread push of a type (earlier ones are read past).
  template <class Msg>
  std::optional<Msg> Last(MsgTypes type) {
    anna->Pump();
    std::optional<Msg> last;
    while (anna->Unread(type) > 0) last = anna->WaitFor<Msg>(type);
    return last;
  }
  std::uint32_t Held(std::uint32_t id) {
    std::uint32_t n = 0;
    if (const auto sync = Last<pb::MsgItemSync>(MSG_ITEM_SYNC)) {
      for (const auto& item : sync->iteminfo()) {
        if (item.itemid() == id) n = item.overlap();
      }
    }
    return n;
  }
  // The team pet's level and values in the latest team push, as "level: v v v v v v".
  std::string Intimacy(std::uint32_t slot) {
    const auto sync = Last<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    if (!sync) return "no sync";
    for (const auto& entry : sync->teampetinfos()) {
      if (entry.posindex() != slot) continue;
      std::string out = std::to_string(entry.petinfo().intimacylv()) + ":";
      for (const std::uint32_t v : entry.petinfo().intimacyattrvalue()) out += " " + std::to_string(v);
      return out;
    }
    return "slot not in the sync";
  }
  void Wash() {
    pb::MsgPetIntimacyWashReq req;
    *req.mutable_petposinfo() = pos;
    anna->Send(MSG_PETINTIMACY_WASH_REQ, req);
  }

  // Declared before the client, so it is destroyed after it: members go in reverse order, and the
  // server outlives its client.
  LocalServerHarness harness{Tweak, Extra};
  std::unique_ptr<ScriptClient> anna;
  pb::MsgPetPosInfo pos;
};

TEST_F(IntimacyTest, FiveLocksAreStoredTheSixthAndBadIndexesAreRefusedAndUnlockingIsFree) {
  // One character per value, with value 1 on the left; "110000" means that values 1 and 2 are
  // locked.
  const char* expected[] = {"100000", "110000", "111000", "111100", "111110"};
  for (std::uint32_t attr = 1; attr <= 5; ++attr) {
    Lock(attr, true);
    EXPECT_EQ(Locks(), expected[attr - 1]);
    const auto res = anna->WaitFor<pb::MsgPetIntimacyLockAttrRes>(MSG_PETINTIMACY_LOCKATTR_RES);
    ASSERT_TRUE(res.has_value());
    EXPECT_EQ(res->attrtype(), attr);
  }
  Lock(6, true);
  ExpectRefused(MSG_PETINTIMACY_LOCKATTR_RES);
  // Just outside the range 1 to 6 on both sides. Zero is sent as an unlock, which shows that the
  // range check comes before the free unlocking.
  Lock(0, false);
  Lock(7, true);
  ExpectRefused(MSG_PETINTIMACY_LOCKATTR_RES, 2);
  // Unlocking value 2 brings five locks down to four, so the sixth value, refused a moment ago,
  // now fits: "101110" becomes "101111".
  Lock(2, false);
  EXPECT_EQ(Locks(), "101110");
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetIntimacyLockAttrRes>(MSG_PETINTIMACY_LOCKATTR_RES).has_value());
  Lock(6, true);
  EXPECT_EQ(Locks(), "101111");
}

TEST_F(IntimacyTest, LevelUpIsRefusedWhileAValueIsBelowTheMaximum) {
  pb::MsgPetIntimacyUpLvReq req;
  *req.mutable_petposinfo() = pos;
  // The new pet is at its place and has a level row, so this request gets as far as the value
  // check.
  anna->Send(MSG_PETINTIMACY_UPLV_REQ, req);
  ExpectRefused(MSG_PETINTIMACY_UPLV_RES);
  // The same container with another position: this one is to be refused over the place, before any
  // level or value is looked at.
  req.mutable_petposinfo()->set_posindex(9);
  anna->Send(MSG_PETINTIMACY_UPLV_REQ, req);
  ExpectRefused(MSG_PETINTIMACY_UPLV_RES);
}

// Two locks at level 1: the third wash entry (2 herbs), the second lock entry (2 clasps) and the
// row's 100 gold; the locked values stay and the others are drawn within 0..99.
TEST_F(IntimacyTest, AWashWithTwoLocksTakesItsCostAndRedrawsOnlyTheUnlockedValues) {
  // All values start at 5, so a locked value that was redrawn would most likely show up as a
  // different number.
  Gm("intimacy " + std::to_string(pos.posindex()) + " 1 5");
  Lock(1, true);
  Lock(2, true);
  // Two requests made two pushes; the first shows one lock and the second shows both. Reading them
  // here also clears the queue before the wash.
  ASSERT_EQ(Locks(), "100000");
  ASSERT_EQ(Locks(), "110000");
  Gm("currency 1 1000");
  // The results are dropped on purpose, so that what is read after the wash was caused by the
  // wash.
  Last<pb::MsgItemSync>(MSG_ITEM_SYNC);
  Last<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  Wash();
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetIntimacyWashRes>(MSG_PETINTIMACY_WASH_RES).has_value());
  const auto team = Last<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team.has_value());
  // The wash pushes just the washed pet, so entry 0 is that pet whatever its slot.
  const auto& values = team->teampetinfos(0).petinfo().intimacyattrvalue();
  ASSERT_EQ(values.size(), 6);
  EXPECT_EQ(values[0], 5u);
  EXPECT_EQ(values[1], 5u);
  // The values are unsigned, so the lower bound of 0 needs no check.
  for (int i = 2; i < 6; ++i) EXPECT_LE(values[i], 99u);
  anna->Pump();
  // Later pushes overwrite earlier ones, so the map ends with the newest count for each item: 10
  // less 2 leaves 8 of both.
  std::map<std::uint32_t, std::uint32_t> held;
  while (anna->Unread(MSG_ITEM_SYNC) > 0) {
    const auto sync = anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
    if (!sync) break;
    for (const auto& item : sync->iteminfo()) held[item.itemid()] = item.overlap();
  }
  EXPECT_EQ(held[kHerb], 8u);
  EXPECT_EQ(held[kClasp], 8u);
  std::uint64_t gold = 0;
  while (anna->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) {
    const auto frame1 = anna->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
    if (!frame1) break;
    for (const auto& c : frame1->currencynumber()) {
      if (c.type() == static_cast<std::uint32_t>(eCurrencyType::eCT_Gold)) gold = c.number();
    }
  }
  EXPECT_EQ(gold, 900u);
  // Too little gold: refused, nothing taken.
  Gm("currency 1 99");
  Last<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  Wash();
  ExpectRefused(MSG_PETINTIMACY_WASH_RES);
  EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);
}

TEST_F(IntimacyTest, WashedValuesAreTheSameOnAFreshDataFolder) {
  // Takes its own harness and client and returns plain text, even for a failed step, because the
  // fatal gtest assertions cannot be used in a lambda that returns a value.
  const auto run = [](LocalServerHarness& h) {
    auto client = h.NewClient();
    if (!client->Play("device-anna", "Anna")) return std::string("no play");
    pb::GMCommandMsg gm;
    gm.set_gmcommand("addpet 4 5");
    client->Send(MSG_GM_COMMAND, gm);
    const auto got = client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
    if (!got) return std::string("no pet");
    client->Pump();
    std::uint32_t slot = 0;
    while (client->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) {
      const auto frame2 = client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
      if (!frame2) break;
      for (const auto& e : frame2->teampetinfos()) {
        if (e.petinfo().petobjid() == got->petinfo().petobjid()) slot = e.posindex();
      }
    }
    pb::MsgPetIntimacyWashReq req;
    req.mutable_petposinfo()->set_container(PetStore::kTeam);
    req.mutable_petposinfo()->set_posindex(slot);
    client->Send(MSG_PETINTIMACY_WASH_REQ, req);
    if (!client->WaitFor<pb::MsgPetIntimacyWashRes>(MSG_PETINTIMACY_WASH_RES)) return std::string("no answer");
    std::string out;
    client->Pump();
    while (client->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) {
      // Cleared for each push, so the text ends up holding the last one, which is the washed pet.
      out.clear();
      const auto frame3 = client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
      if (!frame3) break;
      for (const auto& e : frame3->teampetinfos()) {
        for (const std::uint32_t v : e.petinfo().intimacyattrvalue()) out += std::to_string(v) + " ";
      }
    }
    return out;
  };
  std::string first;
  {
    // The inner scope shuts the first server down before the second one starts. Both runs use the
    // same device, name and command, so a difference would come from the draws.
    LocalServerHarness other{Tweak};
    first = run(other);
  }
  LocalServerHarness again{Tweak};
  EXPECT_EQ(run(again), first);
  // Six one-digit values with their spaces make exactly 12 characters, so this needs at least one
  // value of two digits. Without it, two runs that both failed or gave all zeros would compare as
  // equal.
  EXPECT_EQ(first.size() > 12, true) << first;
}

TEST_F(IntimacyTest, FullValuesRaiseTheLevelAndATransferNeedsTheDiamonds) {
  const std::string slot = std::to_string(pos.posindex());
  // 99 is the maximum at level 1, and a value equal to the maximum is enough to rise.
  Gm("intimacy " + slot + " 1 99");
  pb::MsgPetIntimacyUpLvReq up;
  *up.mutable_petposinfo() = pos;
  anna->Send(MSG_PETINTIMACY_UPLV_REQ, up);
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetIntimacyUpLvRes>(MSG_PETINTIMACY_UPLV_RES).has_value());
  EXPECT_EQ(Intimacy(pos.posindex()), "2: 99 99 99 99 99 99");
  // A second pet receives level 2 for the level's 20 diamonds.
  Gm("addpet 4 5");
  const auto second = anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
  ASSERT_TRUE(second.has_value());
  std::uint32_t target = 0;
  anna->Pump();
  // Reading every push finds the second pet's slot and also leaves nothing queued for the refusal
  // check below.
  while (anna->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) {
    const auto frame4 = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    if (!frame4) break;
    for (const auto& e : frame4->teampetinfos()) {
      if (e.petinfo().petobjid() == second->petinfo().petobjid()) target = e.posindex();
    }
  }
  ASSERT_NE(target, 0u);
  pb::MsgPetIntimacyConvertReq convert;
  *convert.mutable_srcposinfo() = pos;
  convert.mutable_targetposinfo()->set_container(PetStore::kTeam);
  convert.mutable_targetposinfo()->set_posindex(target);
  // One below the price of 20, with all the other conditions met, so this refusal tests the
  // diamonds alone.
  Gm("currency 2 19");
  Last<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  anna->Send(MSG_PET_INTIMACYCONVERT_REQ, convert);
  ExpectRefused(MSG_PET_INTIMACYCONVERT_RES);
  // The same pet twice is refused too.
  pb::MsgPetIntimacyConvertReq self = convert;
  *self.mutable_targetposinfo() = pos;
  // With enough diamonds in hand, the refusal of the same pet cannot be put down to the price. It
  // must also cost nothing, as the real transfer below needs all 20.
  Gm("currency 2 20");
  Last<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  anna->Send(MSG_PET_INTIMACYCONVERT_REQ, self);
  ExpectRefused(MSG_PET_INTIMACYCONVERT_RES);
  anna->Send(MSG_PET_INTIMACYCONVERT_REQ, convert);
  const auto res = anna->WaitFor<pb::MsgPetIntimacyConvertRes>(MSG_PET_INTIMACYCONVERT_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->targetposinfo().posindex(), target);
  const auto team = Last<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team.has_value());
  // Last keeps one push, so both pets must be in that same push for the two checks below to pass.
  std::map<std::uint32_t, std::string> bySlot;
  for (const auto& e : team->teampetinfos()) {
    std::string out = std::to_string(e.petinfo().intimacylv()) + ":";
    for (const std::uint32_t v : e.petinfo().intimacyattrvalue()) out += " " + std::to_string(v);
    bySlot[e.posindex()] = out;
  }
  EXPECT_EQ(bySlot[pos.posindex()], "1: 0 0 0 0 0 0");
  EXPECT_EQ(bySlot[target], "2: 99 99 99 99 99 99");
  // Starts at a wrong amount, so a push without a diamond entry fails instead of passing as 0.
  std::uint64_t diamonds = 99;
  const auto money = Last<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(money.has_value());
  for (const auto& c : money->currencynumber()) {
    if (c.type() == static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond)) diamonds = c.number();
  }
  EXPECT_EQ(diamonds, 0u);
}

// A pet stored before intimacy levels were kept (level 0) reads as the first level and washes.
TEST_F(IntimacyTest, APetStoredWithoutALevelWashesOnTheFirstLevel) {
  Gm("intimacy " + std::to_string(pos.posindex()) + " 0 0");
  Last<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  Wash();
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetIntimacyWashRes>(MSG_PETINTIMACY_WASH_RES).has_value());
  // Compares just the level, since the values are random. Wash does not write the level itself, so
  // the 1 shows how a stored 0 is read.
  EXPECT_EQ(Intimacy(pos.posindex()).substr(0, 2), "1:");
}

}  // namespace
