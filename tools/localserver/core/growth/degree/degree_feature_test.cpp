/*
 * Plays the degree requests through a scripted client against a local server and checks the pushes
 * and answers that come back. The fixture logs in, adds a pet and finds its team place. One long
 * scenario then follows, in which each step relies on the items, gold and worn list the step
 * before left behind, so steps cannot be reordered. Frames queue up by type on the client, so the
 * test has to empty the queues before it can claim that nothing was pushed.
 */
#include "tools/localserver/core/growth/degree/degree_feature.h"

#include <gtest/gtest.h>

#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/text_config.h"
#include "pet/math/pet_math.h"
#include "pet/math/pet_math_tables.h"
#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/core/server/server_tables.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The shipped degree content: degree 0 of the fire species asks 100 gold and the sigils 42101
// and 42102; recipe 3 makes 42102 from two 42103 and 50 gold.
constexpr std::uint32_t kClaw = 42101;
constexpr std::uint32_t kShell = 42102;
constexpr std::uint32_t kDust = 42103;

class DegreeTest : public ::testing::Test {
 protected:
  // The first item sync is awaited before the pet is added, so the login has got that far. An
  // ASSERT that fails here skips the test body.
  void SetUp() override {
    anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    ASSERT_TRUE(anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC).has_value());
    Gm("addpet 4 5");
    const auto got = anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
    ASSERT_TRUE(got.has_value());
    // The new pet's place: the team position whose sync carries its id.
    anna->Pump();
    pos.set_container(1);
    // Reads every queued team sync, as the one naming the new pet need not be the first. The pet
    // is matched by its object id.
    while (anna->Unread(MSG_PET_TEAM_INFO_SYNC) > 0) {
      const auto sync = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
      for (const auto& entry : sync->teampetinfos()) {
        if (entry.petinfo().petobjid() == got->petinfo().petobjid()) pos.set_posindex(entry.posindex());
      }
    }
    // Places count from 1, so an index still at 0 means no sync named the pet.
    ASSERT_NE(pos.posindex(), 0u);
    Drain();
  }
  void Gm(const std::string& command) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(command);
    anna->Send(MSG_GM_COMMAND, gm);
  }
  // Pumps first so that frames already on their way are thrown out too. Only these push types are
  // dropped; unread answers stay queued and would still show up in a later check.
  void Drain() {
    anna->Pump();
    for (const MsgTypes type : {MSG_PET_TEAM_INFO_SYNC, MSG_ITEM_SYNC, MSG_PET_GETNEWPET_SYNC, MSG_CURRENCY_NUMBER_SYNC}) {
      while (anna->Unread(type) > 0) anna->WaitForFrame(type);
    }
  }
  // The lead as the team sync that precedes an answer carries it.
  pb::MsgPetInfo Lead() {
    // Uses EXPECT because gtest's ASSERT macros work only in functions returning void. On a
    // missing or odd sync an empty pet is returned, so the caller's checks fail without reading an
    // empty optional.
    const auto sync = anna->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    EXPECT_TRUE(sync && sync->teampetinfos_size() == 1);
    return sync && sync->teampetinfos_size() == 1 ? sync->teampetinfos(0).petinfo() : pb::MsgPetInfo();
  }
  // Each of `count` refusals answered naming no pet (place 0:0); nothing is pushed.
  template <class Res>
  void ExpectRefused(MsgTypes answer, int count = 1) {
    // The push queues must be empty before the refused requests are sent, or an older frame would
    // fail the checks at the end. An ASSERT failing in here leaves this helper only; the calling
    // test runs on.
    for (int i = 0; i < count; ++i) {
      const auto res = anna->WaitFor<Res>(answer);
      ASSERT_TRUE(res.has_value()) << "refusal " << i << " is answered";
      EXPECT_EQ(res->petposinfo().container(), 0u) << i;
      EXPECT_EQ(res->petposinfo().posindex(), 0u) << i;
    }
    // The last pump brings in late frames, so that one answer too many or an unwanted push is
    // seen.
    anna->Pump();
    EXPECT_EQ(anna->Unread(answer), 0u);
    EXPECT_EQ(anna->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
    EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);
  }
  // The maximum hit points by the pet maths over the content's tables, read afresh.
  std::uint32_t MaxHp(const pb::MsgPetInfo& pet) {
    // The set holds pointers into these tables, and the scope refers to the set. Declared in this
    // order, they are torn down in reverse, each after its user.
    ServerTables tables(harness.Server().Options().contentFolder / "tables");
    PetMathTables set;
    set.species = &tables.Get<int32_t, PetConfig>("pet");
    set.natures = &tables.Get<uint32_t, CharacteristicsConfig>("Characteristics");
    set.constants = &tables.Get<std::string, ConstValueConfig>("ConstValue");
    set.stars = &tables.Get<uint32_t, PetStarConfig>("PetStar");
    set.training = &tables.Get<uint32_t, PetTrainConfig>("PetTrain");
    set.intimacy = &tables.Get<uint32_t, PetIntimacyConfig>("PetIntimacy");
    set.promotions = &tables.Get<uint32_t, PetAdvancedPromotionConfig>("PetAdvancedPromotion");
    set.items = &tables.Get<uint32_t, ItemConfig>("Item");
    set.usePorts = false;
    const PetMathTables::Scope scope(set);
    return PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
  }

  // The stock covers exactly one pass: one of each sigil to wear, two dust for a single
  // composition, and 150 gold for its 50 and the raise's 100. The harness is declared before the
  // client, so the client is destroyed first.
  LocalServerHarness harness{[](LocalServerOptions& o) {
    o.developer = true;
    o.demoItems = {{kClaw, 1}, {kShell, 1}, {kDust, 2}};
    o.demoCurrency = {{1, 150}};
  }};
  std::unique_ptr<ScriptClient> anna;
  pb::MsgPetPosInfo pos;
};

TEST_F(DegreeTest, WearWearAllComposeAndARaiseRefusedForGoldThenGranted) {
  pb::MsgPetDegreeWearItemReq wear;
  *wear.mutable_petposinfo() = pos;
  wear.set_itemid(kClaw);
  anna->Send(MSG_PET_DEGREE_WEAR_ITEM_REQ, wear);
  pb::MsgPetInfo lead = Lead();
  EXPECT_EQ(std::vector<std::uint32_t>(lead.degreeitemid().begin(), lead.degreeitemid().end()), std::vector<std::uint32_t>{kClaw});
  // The pet was at full health, and wearing the item raises the current hit points along with the
  // maximum, so it is still full.
  EXPECT_EQ(lead.hp(), MaxHp(lead));
  const auto bag = anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag && bag->iteminfo_size() == 1);
  // The only claw was taken; the push still names the item, now with a count of 0.
  EXPECT_EQ(bag->iteminfo(0).overlap(), 0u);
  const auto worn = anna->WaitFor<pb::MsgPetDegreeWearItemRes>(MSG_PET_DEGREE_WEAR_ITEM_RES);
  ASSERT_TRUE(worn.has_value());
  EXPECT_EQ(worn->itemid(), kClaw);

  // Worn already, not of the row, at an empty place: refused.
  anna->Send(MSG_PET_DEGREE_WEAR_ITEM_REQ, wear);
  wear.set_itemid(kDust);
  anna->Send(MSG_PET_DEGREE_WEAR_ITEM_REQ, wear);
  wear.mutable_petposinfo()->set_posindex(6);
  wear.set_itemid(kShell);
  anna->Send(MSG_PET_DEGREE_WEAR_ITEM_REQ, wear);
  ExpectRefused<pb::MsgPetDegreeWearItemRes>(MSG_PET_DEGREE_WEAR_ITEM_RES, 3);

  pb::MsgPetDegreeQuickWearItemReq all;
  *all.mutable_petposinfo() = pos;
  anna->Send(MSG_PET_DEGREE_QUICKWEAR_ITEM_REQ, all);
  lead = Lead();
  // The claw worn earlier plus the shell; the answer below lists only what this request added.
  EXPECT_EQ(lead.degreeitemid_size(), 2);
  auto answer = anna->WaitFor<pb::MsgPetDegreeQuickWearItemRes>(MSG_PET_DEGREE_QUICKWEAR_ITEM_RES);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(std::vector<std::uint32_t>(answer->itemid().begin(), answer->itemid().end()), std::vector<std::uint32_t>{kShell});
  // Drops the bag push of the wear-all. Otherwise the wait for an item sync after the composition
  // could be met by that older frame.
  Drain();
  anna->Send(MSG_PET_DEGREE_QUICKWEAR_ITEM_REQ, all);  // nothing more to wear: an empty answer
  answer = anna->WaitFor<pb::MsgPetDegreeQuickWearItemRes>(MSG_PET_DEGREE_QUICKWEAR_ITEM_RES);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->itemid_size(), 0);

  pb::MsgPetDegreeCompositeReq compose;
  compose.set_cfgid(3);
  anna->Send(MSG_PET_DEGREE_COMPOSITE_REQ, compose);
  // The composition pushes the bag before it answers. The gold push is left for the Drain below.
  const auto made = anna->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(made.has_value());
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetDegreeCompositeRes>(MSG_PET_DEGREE_COMPOSITE_RES).has_value());
  Drain();
  anna->Send(MSG_PET_DEGREE_COMPOSITE_REQ, compose);  // the dust is gone
  compose.set_cfgid(999);
  anna->Send(MSG_PET_DEGREE_COMPOSITE_REQ, compose);
  // Both refused: each answered naming recipe 0, nothing made.
  for (int i = 0; i < 2; ++i) {
    // Recipe 0 is what tells a refusal from a granted composition, which names its own recipe.
    const auto refused = anna->WaitFor<pb::MsgPetDegreeCompositeRes>(MSG_PET_DEGREE_COMPOSITE_RES);
    ASSERT_TRUE(refused.has_value()) << i;
    EXPECT_EQ(refused->cfgid(), 0u) << i;
  }
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PET_DEGREE_COMPOSITE_RES), 0u);
  EXPECT_EQ(anna->Unread(MSG_ITEM_SYNC), 0u);

  // 150 - 50 = 100 gold left; at 99 the raise is refused.
  Gm("currency 1 99");
  // The pump and the drain clear away what the command pushes, before the raise is sent.
  anna->Pump();
  Drain();
  pb::MsgPetDegreeUpReq up;
  *up.mutable_petposinfo() = pos;
  anna->Send(MSG_PET_DEGREE_UP_REQ, up);
  ExpectRefused<pb::MsgPetDegreeUpRes>(MSG_PET_DEGREE_UP_RES);
  Gm("currency 1 100");
  anna->Pump();
  Drain();
  anna->Send(MSG_PET_DEGREE_UP_REQ, up);
  lead = Lead();
  // The degree goes from 0 to 1, both worn sigils are used up, and the health is full again by the
  // new maximum.
  EXPECT_EQ(lead.degree(), 1u);
  EXPECT_EQ(lead.degreeitemid_size(), 0);
  EXPECT_EQ(lead.hp(), MaxHp(lead));
  const auto raised = anna->WaitFor<pb::MsgPetDegreeUpRes>(MSG_PET_DEGREE_UP_RES);
  ASSERT_TRUE(raised.has_value());
  EXPECT_EQ(raised->petdegree(), 1u);
  // No items worn for degree 1 yet: a second raise is refused.
  Drain();
  // The raise spent all 100 gold, so the purse is filled again before the second try.
  Gm("currency 1 1000");
  anna->Pump();
  Drain();
  anna->Send(MSG_PET_DEGREE_UP_REQ, up);
  ExpectRefused<pb::MsgPetDegreeUpRes>(MSG_PET_DEGREE_UP_RES);
}

}  // namespace
