/*
 * Checks pet growth end to end: a scripted client logs in to a harness server, sets up pets and
 * currencies with GM commands, sends growth requests and reads the answers and pushes that come
 * back. The experience arithmetic of AddTrainExp is also tested alone from a table of cases. The
 * fixture's helpers consume the frames they wait for, so a later unread count speaks only of what
 * came after them. The tests therefore take every expected push before they check that a refusal
 * pushed nothing. Expected amounts follow from the starting bag set in the fixture and the
 * currencies set in each test.
 */
#include "tools/localserver/core/pets/growth/pet_growth_feature.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/item.pb.h"
#include "proto/misc.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/pet_growth.pb.h"
#include "proto/pet_train.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kStarshard = 420001;  // the shipped star material
constexpr std::uint32_t kEmber = 423101;      // fire training items worth 60 and 400
constexpr std::uint32_t kBlaze = 423103;
constexpr std::uint32_t kDroplet = 423111;    // a water pet's item

TEST(AddTrainExpTest, LevelsUpWhileTheExperienceCoversTheNeedAndStopsAtTheMaximum) {
  // Levels 0, 1 and 2 need 100, 200 and 300. Level 3 needs nothing, so the table also covers a
  // level that is passed with no experience left: 300 gained at level 2 leaves 0, and 0 still
  // covers level 3, ending at level 4.
  const auto need = [](std::uint32_t level) { return level == 3 ? 0u : 100u * (level + 1); };
  const struct {
    TrainProgress now;
    std::uint64_t gained;
    std::uint32_t max;
    std::uint32_t level, exp;
  } cases[] = {
      {{0, 0}, 99, 5, 0, 99},    // short of the first need
      {{0, 40}, 60, 5, 1, 0},    // exactly the need
      {{0, 0}, 350, 5, 2, 50},   // 100 + 200, 50 over
      {{2, 0}, 300, 5, 4, 0},    // level 3 needs nothing
      {{0, 0}, 100000, 2, 2, 0}, // capped; the rest is not kept
      {{2, 10}, 5, 2, 2, 0},     // already at the maximum
  };
  // The start level and the gain are printed on a failure, since the cases carry no names.
  for (const auto& c : cases) {
    const TrainProgress after = AddTrainExp(c.now, c.gained, c.max, need);
    EXPECT_EQ(after.level, c.level) << c.now.level << "+" << c.gained;
    EXPECT_EQ(after.exp, c.exp) << c.now.level << "+" << c.gained;
  }
}

// Logs in one role on a fresh server for each test, because gtest builds a new fixture object
// every time. Bag amounts, stars and training levels thus never carry over from one test to the
// next.
class PetGrowthFeatureTest : public ::testing::Test {
 protected:
  // Takes the team and bag pushes of the login here. Left unread, they would be mistaken for the
  // result of a test's first request, or break the checks that nothing was pushed. A failed ASSERT
  // in SetUp also skips the test body, so no test runs without a session.
  void SetUp() override {
    client = harness.NewClient();
    ASSERT_TRUE(client->Play("device-ivo", "Ivo"));
    client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  }
  void Command(const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    client->Send(MSG_GM_COMMAND, gm);
  }
  // Adds a pet by GM command and returns the first record of the team push that follows. Tests
  // that grant two pets rely on that record being the new pet and not the one at position 1. If
  // the push is missing the result is an empty record, whose object id is 0.
  pb::MsgPetInfo Grant(std::uint32_t species, std::uint32_t level) {
    Command("addpet " + std::to_string(species) + " " + std::to_string(level));
    EXPECT_TRUE(client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
    const auto team = client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    return team && team->teampetinfos_size() > 0 ? team->teampetinfos(0).petinfo() : pb::MsgPetInfo();
  }
  // Sets the gold to `number` instead of adding to it: after 1000 and 199, setting 250 and paying
  // 200 leaves 50. The currency push is taken here, so the next one a test reads comes from the
  // growth request.
  void Gold(std::uint64_t number) {
    Command("currency 1 " + std::to_string(number));
    ASSERT_TRUE(client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC).has_value());
  }
  // Sends an up-star without material pets and checks the star in the answer, which is the old
  // star on a refusal. Returns the team push if there was one. A refused step gives nullopt, so
  // callers tell both outcomes apart by has_value().
  std::optional<pb::MsgTeamPetSync> UpStar(std::uint64_t petId, std::uint32_t expectedStar) {
    pb::MsgPetTeamUpgrateStarReq req;
    req.set_petid(petId);
    client->Send(MSG_PET_TEAM_UPGRATE_STAR_REQ, req);
    const auto res = client->WaitFor<pb::MsgPetTeamUpgrateStarRes>(MSG_PET_TEAM_UPGRATE_STAR_RES);
    EXPECT_TRUE(res.has_value());
    if (res) {
      EXPECT_EQ(res->star(), expectedStar);
    }
    // Reads what is still on its way before counting, so that a team push arriving after the
    // answer is not missed.
    client->Pump();
    if (client->Unread(MSG_PET_TEAM_INFO_SYNC) == 0) return std::nullopt;
    return client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  }
  // Only sends. The caller must take the answer with Trained() or ExpectRefused(), which lets
  // several requests go out in a row. Places count from 1; container 1 is the team and 2 the
  // stored pets. Stats run from 1 to 6.
  void Train(std::uint32_t pos, std::uint32_t attr, std::uint32_t item, std::uint32_t count, std::uint32_t container = 1) {
    pb::MsgPetTrainUpLvReq req;
    req.mutable_srcpetposinfo()->set_container(container);
    req.mutable_srcpetposinfo()->set_posindex(pos);
    req.set_attrtype(attr);
    auto* use = req.add_useiteminfo();
    use->set_itemid(item);
    use->set_usenumber(count);
    client->Send(MSG_PETTRAIN_UPLV_REQ, req);
  }
  // The synced record of team position 1 after an answered training request.
  pb::MsgPetInfo Trained() {
    // EXPECT and not ASSERT, since gtest allows a fatal check only in a function returning void.
    EXPECT_TRUE(client->WaitFor<pb::MsgPetTrainUpLvRes>(MSG_PETTRAIN_UPLV_RES).has_value());
    const auto team = client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
    return team && team->teampetinfos_size() > 0 ? team->teampetinfos(0).petinfo() : pb::MsgPetInfo();
  }
  // Each of `count` refused requests answered naming no pet (place 0:0), nothing changed. Both
  // training answers lead with the place, so the break-through answer's record reads it.
  void ExpectRefused(MsgTypes answer, int count = 1) {
    for (int i = 0; i < count; ++i) {
      const auto res = client->WaitFor<pb::MsgPetTrainBreakRes>(answer);
      ASSERT_TRUE(res.has_value()) << "refusal " << i << " is answered";
      EXPECT_EQ(res->srcpetposinfo().container(), 0u) << i;
    }
    // After the counted answers nothing may be left: a surplus answer, or a pet or bag push from a
    // request that should have changed nothing, fails here. Pushes of earlier granted requests
    // must have been taken before the call.
    client->Pump();
    EXPECT_EQ(client->Unread(MSG_PETTRAIN_UPLV_RES), 0u);
    EXPECT_EQ(client->Unread(MSG_PETTRAIN_BREAK_RES), 0u);
    EXPECT_EQ(client->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
    EXPECT_EQ(client->Unread(MSG_ITEM_SYNC), 0u);
  }

  // The amounts are chosen for the tests. One starshard pays for the first star step only, five
  // embers make 300 experience, and six blazes give one to each of the six stats. Without the
  // entry gift the gold is known exactly.
  LocalServerHarness harness{[](LocalServerOptions& o) {
    o.entryGiftGold = 0;
    o.demoItems = {{kStarshard, 1}, {kEmber, 5}, {kBlaze, 6}, {kDroplet, 2}};
  }};
  // Declared after the harness, so it is destroyed before the server it is connected to.
  std::unique_ptr<ScriptClient> client;
};

// Each refused step lacks one thing: the level, the pet, then one gold of the 200 it costs. The
// last call meets every condition, with the one starshard still held, which also shows that the
// refusals spent nothing.
TEST_F(PetGrowthFeatureTest, UpStarChecksTheStepAndSpendsItsMaterialAndGold) {
  const pb::MsgPetInfo low = Grant(4, 4);  // the first step needs level 5
  Gold(1000);
  EXPECT_FALSE(UpStar(low.petobjid(), 0).has_value());
  const pb::MsgPetInfo pet = Grant(4, 5);
  EXPECT_FALSE(UpStar(pet.petobjid() + 100, 0).has_value());  // no such pet
  Gold(199);
  EXPECT_FALSE(UpStar(pet.petobjid(), 0).has_value());
  Gold(250);
  const auto team = UpStar(pet.petobjid(), 1);
  ASSERT_TRUE(team.has_value());
  EXPECT_EQ(team->teampetinfos(0).petinfo().star(), 1u);
  // The first step raises the star itself and leaves the substar at 0.
  EXPECT_EQ(team->teampetinfos(0).petinfo().substar(), 0u);
  const auto bag = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag.has_value());
  // The bag push holds just the changed item. A used-up stack is still listed, with amount 0, so
  // that the client can drop it.
  ASSERT_EQ(bag->iteminfo_size(), 1);
  EXPECT_EQ(bag->iteminfo(0).itemid(), kStarshard);
  EXPECT_EQ(bag->iteminfo(0).overlap(), 0u);
  const auto money = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(money.has_value());
  // Amounts are looked up by currency type, so the check does not depend on the order of the push.
  // Type 1 is gold.
  std::map<std::uint32_t, std::uint64_t> amounts;
  for (const auto& c : money->currencynumber()) amounts[c.type()] = c.number();
  EXPECT_EQ(amounts[1], 50u);
  // The next step wants two starshards and level 8: refused, star kept.
  EXPECT_FALSE(UpStar(pet.petobjid(), 1).has_value());
}

// Spends five embers in two steps to walk one stat from level 0 to the stage maximum of 2, with
// refusals before and after.
TEST_F(PetGrowthFeatureTest, TrainingSpendsHeldItemsOfTheSpeciesAndStopsAtTheStageMaximum) {
  Grant(4, 5);
  Train(1, 1, kDroplet, 1);  // a water item for a fire pet
  Train(1, 1, kEmber, 6);    // five held
  Train(1, 7, kEmber, 1);    // no such stat
  Train(1, 1, kEmber, 0);
  Train(2, 1, kEmber, 1);    // no pet there
  // All five requests are answered in turn, and none may touch the bag: the two grants below need
  // all five embers.
  ExpectRefused(MSG_PETTRAIN_UPLV_RES, 5);
  // Two embers give 2 * 60 = 120 experience; 100 go on level 0 and 20 stay on level 1.
  Train(1, 1, kEmber, 2);  // 120: level 0 needs 100
  pb::MsgPetInfo pet = Trained();
  EXPECT_EQ(pet.pettraininfo(0).level(), 1u);
  EXPECT_EQ(pet.pettraininfo(0).exp(), 20u);
  // Training one stat leaves its neighbour alone. Stat 1 is entry 0 of the list and stat 2 is
  // entry 1.
  EXPECT_EQ(pet.pettraininfo(1).level(), 0u);
  const auto bag = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag.has_value());
  EXPECT_EQ(bag->iteminfo(0).overlap(), 3u);
  Train(1, 1, kEmber, 3);  // 200 with the 20 held: level 2 is the stage's last
  pet = Trained();
  EXPECT_EQ(pet.pettraininfo(0).level(), 2u);
  EXPECT_EQ(pet.pettraininfo(0).exp(), 0u);
  // The bag push of the granted training has to be taken first, or the refusal check below would
  // count it.
  client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  Train(1, 1, kBlaze, 1);  // at the maximum already
  ExpectRefused(MSG_PETTRAIN_UPLV_RES);
}

// Brings the conditions in one after the other: no trained stats, then trained stats without a
// star, then everything. The gold is there from the start, so it is not the cause of either
// refusal.
TEST_F(PetGrowthFeatureTest, BreakThroughNeedsEveryStatAtTheMaximumTheStarsAndTheGold) {
  const pb::MsgPetInfo pet = Grant(4, 5);
  Gold(1200);
  pb::MsgPetTrainBreakReq req;
  req.mutable_srcpetposinfo()->set_container(1);
  req.mutable_srcpetposinfo()->set_posindex(1);
  client->Send(MSG_PETTRAIN_BREAK_REQ, req);
  ExpectRefused(MSG_PETTRAIN_BREAK_RES);
  // One blaze is worth 400 experience, which covers the 100 and 200 of levels 0 and 1. The stat
  // stops at level 2 and the 100 left over are dropped.
  for (std::uint32_t attr = 1; attr <= 6; ++attr) {
    Train(1, attr, kBlaze, 1);
    EXPECT_EQ(Trained().pettraininfo(static_cast<int>(attr) - 1).level(), 2u);
    client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  }
  client->Send(MSG_PETTRAIN_BREAK_REQ, req);  // the stage wants one star
  ExpectRefused(MSG_PETTRAIN_BREAK_RES);
  ASSERT_TRUE(UpStar(pet.petobjid(), 1).has_value());
  // Takes the bag and currency pushes of the star step, so that the currency push read at the end
  // is the one of the break-through.
  client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  client->Send(MSG_PETTRAIN_BREAK_REQ, req);
  ASSERT_TRUE(client->WaitFor<pb::MsgPetTrainBreakRes>(MSG_PETTRAIN_BREAK_RES).has_value());
  const auto team = client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team.has_value());
  // The first break-through moves the substage from 0 to 1 within the same degree.
  EXPECT_EQ(team->teampetinfos(0).petinfo().pettraindegreeinfo().degree(), 0u);
  EXPECT_EQ(team->teampetinfos(0).petinfo().pettraindegreeinfo().subdegree(), 1u);
  const auto money = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(money.has_value());
  EXPECT_EQ(money->currencynumber(0).number(), 0u);  // 1200 - 200 - 1000
}

}  // namespace

namespace {

// Five refusals come first, each breaking a different rule, then a switch that is granted with the
// same bag and the same 9 diamonds.
TEST_F(PetGrowthFeatureTest, TrainingItemsSwitchWithinOneItemRankForTheSourcesDiamondPrice) {
  const auto send = [this](std::uint32_t src, std::uint32_t dst, std::uint32_t n) {
    pb::MsgPetTrainItemChangeReq req;
    req.set_srcitemid(src);
    req.set_targetitemid(dst);
    req.set_number(n);
    client->Send(MSG_PETTRAIN_ITEMCHANGE_REQ, req);
  };
  // Currency type 2 is the diamonds.
  Command("currency 2 9");
  ASSERT_TRUE(client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC).has_value());
  send(kEmber, kBlaze, 1);     // another item rank
  send(kEmber, kEmber, 1);     // the same item
  send(kEmber, kDroplet, 6);   // five held
  send(kEmber, kDroplet, 5);   // 2 diamonds each: ten, nine held
  send(kStarshard, kEmber, 1); // not a training item
  // A refused switch answers with number 0.
  for (int i = 0; i < 5; ++i) {
    const auto refused = client->WaitFor<pb::MsgPetTrainItemChangeRes>(MSG_PETTRAIN_ITEMCHANGE_RES);
    ASSERT_TRUE(refused.has_value()) << i;
    EXPECT_EQ(refused->number(), 0u) << i;
  }
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_PETTRAIN_ITEMCHANGE_RES), 0u);
  EXPECT_EQ(client->Unread(MSG_ITEM_SYNC), 0u);
  // Four embers cost 4 * 2 = 8 of the 9 diamonds. One ember and one diamond remain, and the
  // droplets grow from 2 to 6.
  send(kEmber, kDroplet, 4);
  const auto res = client->WaitFor<pb::MsgPetTrainItemChangeRes>(MSG_PETTRAIN_ITEMCHANGE_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->number(), 4u);
  const auto bag = client->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
  ASSERT_TRUE(bag.has_value());
  // The push carries both the source and the target item, so the amounts are looked up by item id.
  std::map<std::uint32_t, std::uint32_t> held;
  for (const auto& item : bag->iteminfo()) held[item.itemid()] = item.overlap();
  EXPECT_EQ(held[kEmber], 1u);
  EXPECT_EQ(held[kDroplet], 6u);
  const auto money = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
  ASSERT_TRUE(money.has_value());
  std::map<std::uint32_t, std::uint64_t> amounts;
  for (const auto& c : money->currencynumber()) amounts[c.type()] = c.number();
  EXPECT_EQ(amounts[2], 1u);
}

}  // namespace

namespace {

TEST_F(PetGrowthFeatureTest, AReinforceTakesAStoredPetOfTheSameStarAndAnotherSessionSeesItGone) {
  const pb::MsgPetInfo pet = Grant(4, 10);  // the step from star 0 wants level 10, one pet, 1000 gold
  // Star 0 like the pet itself, so while it stands in the team only its place rules it out as
  // material.
  const pb::MsgPetInfo material = Grant(4, 5);
  // Exactly the price of one step: had a refusal below taken any gold, the granted step would
  // fail.
  Gold(1000);
  // Returns the star of the answer, or 99 if none came, a value that no check here expects.
  const auto reinforce = [this, &pet](std::uint64_t materialId) {
    pb::MsgPetTeamUpgrateStarReq req;
    req.set_petid(pet.petobjid());
    req.add_materialpetid(materialId);
    client->Send(MSG_PET_TEAM_UPGRATE_STAR_REQ, req);
    const auto res = client->WaitFor<pb::MsgPetTeamUpgrateStarRes>(MSG_PET_TEAM_UPGRATE_STAR_RES);
    return res ? res->star() : 99u;
  };
  // Refused with the star kept: a team pet, the pet itself, a pet the role does not hold.
  for (const std::uint64_t id : {material.petobjid(), pet.petobjid(), material.petobjid() + 100}) EXPECT_EQ(reinforce(id), 0u) << id;
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_PET_DELETE_SYNC), 0u);
  EXPECT_EQ(client->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
  // Moves the material from team position 2 to the stored pets, the only change between its
  // refusal and its acceptance.
  pb::MsgPetMoveBagReq move;
  move.set_teampetposindex(2);
  client->Send(MSG_PET_MOVE_BAG_REQ, move);
  ASSERT_TRUE(client->WaitFor<pb::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC).has_value());

  EXPECT_EQ(reinforce(material.petobjid()), 1u);
  const auto gone = client->WaitFor<pb::MsgPetDeleteSync>(MSG_PET_DELETE_SYNC);
  ASSERT_TRUE(gone.has_value());
  // The deletion names the place the material was taken from; container 2 holds the stored pets.
  EXPECT_EQ(gone->petposinfo().container(), 2u);

  // Logging in again on the same device makes the server send the role's pets afresh. This shows
  // that both the new star and the removal of the material were stored, not only pushed to the
  // first session.
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-ivo", "Ivo"));
  const auto team = again->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team && team->teampetinfos_size() > 0);
  EXPECT_EQ(team->teampetinfos(0).petinfo().star(), 1u);
  const auto bag = again->WaitFor<pb::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC);
  ASSERT_TRUE(bag.has_value());
  for (const auto& held : bag->bagpetinfos()) EXPECT_NE(held.petinfo().petobjid(), material.petobjid());
}

// A star step and training of a team pet each push the team's fight power before and after;
// growth of a stored pet moves no team power and pushes nothing.
TEST_F(PetGrowthFeatureTest, ATeamPetsGrowthPushesTheTeamsFightPowerChangeAndAStoredPetsPushesNone) {
  const pb::MsgPetInfo pet = Grant(4, 5);
  // This second pet goes to the stored pets below and is the one trained last.
  Grant(4, 5);
  pb::MsgPetMoveBagReq move;
  move.set_teampetposindex(2);
  client->Send(MSG_PET_MOVE_BAG_REQ, move);
  ASSERT_TRUE(client->WaitFor<pb::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC).has_value());
  // Neither the grants nor the move pushed a power change, so the next one read belongs to the
  // star step.
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_MISC_FIGHTPOWERCHANGE_SYNC), 0u);

  Gold(250);
  ASSERT_TRUE(UpStar(pet.petobjid(), 1).has_value());
  const auto star = client->WaitFor<pb::MsgMiscFightPowerChangeSync>(MSG_MISC_FIGHTPOWERCHANGE_SYNC);
  ASSERT_TRUE(star.has_value());
  EXPECT_GT(star->topowervalue(), star->frompowervalue());
  Train(1, 1, kBlaze, 1);
  Trained();
  const auto trained = client->WaitFor<pb::MsgMiscFightPowerChangeSync>(MSG_MISC_FIGHTPOWERCHANGE_SYNC);
  ASSERT_TRUE(trained.has_value());
  // The training starts from the power the star step ended with, so the two pushes join without a
  // gap.
  EXPECT_EQ(trained->frompowervalue(), star->topowervalue());
  EXPECT_GT(trained->topowervalue(), trained->frompowervalue());

  Train(1, 1, kBlaze, 1, 2);  // the stored pet
  EXPECT_TRUE(client->WaitFor<pb::MsgPetTrainUpLvRes>(MSG_PETTRAIN_UPLV_RES).has_value());
  // Growth of a stored pet is pushed with the stored pets and not with the team. Waiting for it
  // proves that the training was granted, so the missing power change is not due to a refusal.
  ASSERT_TRUE(client->WaitFor<pb::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC).has_value());
  client->Pump();
  EXPECT_EQ(client->Unread(MSG_MISC_FIGHTPOWERCHANGE_SYNC), 0u);
}

}  // namespace
