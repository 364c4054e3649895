// The NPC stores on the server, through a scripted client: an item purchase at the clerk paid and
// granted whole, the refusals that change nothing and are answered by the amounts, the gym row, the store talk marks, the
// fashion refusal's answer and the fossil hand-in.
#include "tools/localserver/core/npc/npc_store_feature.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "proto/msg_types.h"
#include "proto/npc.pb.h"
#include "proto/pet.pb.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {
namespace stores {

constexpr std::uint32_t kMumCfg = 1001;
constexpr std::uint32_t kClerkCfg = 1002;
constexpr std::uint32_t kCollector = 101007;
constexpr std::uint32_t kGold = 1;
constexpr std::uint32_t kOrb = 2001;
constexpr std::uint32_t kFossil = 110110;

class NpcStoreFeatureTest : public ::testing::Test {
 protected:
  NpcStoreFeatureTest()
      : harness({}, [this](ServerContext& ctx) {
          bag = &ctx.Keep<ItemStore>(ctx.db);
          money = &ctx.Keep<CurrencyStore>(ctx.db);
          pets = &ctx.Keep<PetStore>(ctx.db);
          ctx.devCommands.Add("give", "give <item>", Needs::InWorld, [this](Session& session, const DevCommands::Args& args) {
            bag->Apply(session.roleDbid, {{static_cast<std::uint32_t>(DevCommands::Number(args, 0, "give <item>")), 1}});
          });
        }) {}

  void Enter() {
    client = harness.NewClient();
    const auto self = client->Play("device-nell", "Nell");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
    RoundTrip();
  }
  void Command(const std::string& line) {
    client->SendGm(line);
    RoundTrip();
  }
  void RoundTrip() {
    ASSERT_TRUE(client->RoundTrip());
  }
  // The answer to a purchase; none when it went unanswered.
  std::optional<pb::MsgNpcStoreBuyRes> Buy(std::uint32_t npc, std::uint32_t row, std::uint32_t count) {
    pb::MsgNpcStoreBuyReq req;
    req.set_npcid(npc);
    req.set_id(row);
    req.set_buycnt(count);
    client->Send(MSG_NPC_STORE_BUY_REQ, req);
    RoundTrip();
    if (client->Unread(MSG_NPC_STORE_BUY_RES) == 0) return std::nullopt;
    return client->WaitFor<pb::MsgNpcStoreBuyRes>(MSG_NPC_STORE_BUY_RES);
  }
  std::vector<std::pair<std::uint32_t, std::uint32_t>> LastMarks() {
    RoundTrip();
    std::vector<std::pair<std::uint32_t, std::uint32_t>> marks;
    while (client->Unread(MSG_NPCSTORETALK_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgNpcStoreTalkSync>(MSG_NPCSTORETALK_SYNC);
      marks.clear();
      for (const auto& info : sync->npcstoretalkinfo()) marks.emplace_back(info.talktype(), info.npccfgid());
    }
    return marks;
  }
  std::uint32_t Use(std::uint32_t npc, std::uint32_t item) {
    pb::MsgNpcSelectCommandReq req;
    req.set_npcid(npc);
    req.set_commandtype(pb::eNCT_GiveNpcItem);
    req.set_param1(item);
    req.set_param2(0);
    client->Send(MSG_NPC_SELECT_COMMAND_REQ, req);
    const auto res = client->WaitFor<pb::MsgNpcSelectCommandRes>(MSG_NPC_SELECT_COMMAND_RES);
    EXPECT_TRUE(res.has_value());
    return res ? res->errorcode() : 99u;
  }
  std::size_t PetsHeld() {
    RoundTrip();
    return pets->List(role, PetStore::kTeam).size() + pets->List(role, PetStore::kBag).size();
  }

  ItemStore* bag = nullptr;
  CurrencyStore* money = nullptr;
  PetStore* pets = nullptr;
  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
};

TEST_F(NpcStoreFeatureTest, TheClerkSellsHerRowsPaidAndGrantedWholeAndRefusalsChangeNothing) {
  Enter();
  Command("currency 1 1000");
  const std::uint32_t orbs = bag->Count(role, kOrb);
  // Row 2: the clerk's wicker orbs at 100 gold.
  const auto bought = Buy(kClerkCfg, 2, 3);
  ASSERT_TRUE(bought.has_value());
  EXPECT_EQ(bought->npcid(), kClerkCfg);
  EXPECT_EQ(bought->id(), 2u);
  EXPECT_EQ(bought->buycnt(), 3u);
  EXPECT_EQ(money->Amount(role, kGold), 700u);
  EXPECT_EQ(bag->Count(role, kOrb), orbs + 3);

  const struct {
    const char* what;
    std::uint32_t npc;
    std::uint32_t row;
    std::uint32_t count;
  } refused[] = {
      {"another NPC's row", kMumCfg, 2, 1},
      {"an NPC of no row at all", 1003, 2, 1},
      {"a row behind a gym", kClerkCfg, 3, 1},
      {"a count of 0", kClerkCfg, 2, 0},
      {"beyond the gold", kClerkCfg, 2, 8},
      // 42949673 x 100 wraps to 4 in 32 bits.
      {"a cost that wraps in 32 bits", kClerkCfg, 2, 42949673u},
      {"no such row", kClerkCfg, 99, 1},
  };
  for (const auto& r : refused) {
    while (client->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) (void)client->WaitForFrame(MSG_CURRENCY_NUMBER_SYNC);
    // Answered with row 0 and nothing bought, which the store screen shows no purchase for.
    const auto res = Buy(r.npc, r.row, r.count);
    ASSERT_TRUE(res.has_value()) << r.what;
    EXPECT_EQ(res->id(), 0u) << r.what;
    EXPECT_EQ(res->buycnt(), 0u) << r.what;
    EXPECT_GT(client->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u) << "answered by the amounts: " << r.what;
    EXPECT_EQ(money->Amount(role, kGold), 700u) << r.what;
    EXPECT_EQ(bag->Count(role, kOrb), orbs + 3) << r.what;
  }
}

// Row 3 (20 diamonds) waits for the gym of scene 2001, as the common stores' gym goods do: once
// that gym is passed, the same rule opens it.
TEST_F(NpcStoreFeatureTest, TheClerksGymRowOpensOnceItsGymIsPassed) {
  Enter();
  Command("currency 2 100");
  const auto locked = Buy(kClerkCfg, 3, 1);
  ASSERT_TRUE(locked.has_value());
  EXPECT_EQ(locked->buycnt(), 0u) << "the gym is not passed";
  EXPECT_EQ(money->Amount(role, 2), 100u);
  {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "INSERT INTO gym_records (role, gym, today, day, finished, three_star) VALUES (?, 1, 0, 0, 1, 0)");
    s.Bind(1, static_cast<std::int64_t>(role));
    s.Run();
  }
  const auto bought = Buy(kClerkCfg, 3, 1);
  ASSERT_TRUE(bought.has_value());
  EXPECT_EQ(money->Amount(role, 2), 80u);
}

TEST_F(NpcStoreFeatureTest, TalkMarksListTheStoreNpcsTalkedToAndOnlyFashionRefusalsAreAnswered) {
  Enter();
  EXPECT_TRUE(LastMarks().empty());
  for (const std::uint32_t npc : {ServerNpcs::ObjectId(kMumCfg), ServerNpcs::ObjectId(kClerkCfg)}) {
    pb::MsgNpcTalkFinishedReq ended;
    ended.set_npcid(npc);
    ended.set_param1(1);
    client->Send(MSG_NPC_TALK_FINISHED_REQ, ended);
  }
  const std::vector<std::pair<std::uint32_t, std::uint32_t>> clerk{{pb::eNSTT_Stylish, kClerkCfg}, {pb::eNSTT_Item, kClerkCfg}};
  EXPECT_EQ(LastMarks(), clerk) << "Mum sells nothing";
  // The marks come again with the next world entry.
  client.reset();
  Enter();
  EXPECT_EQ(LastMarks(), clerk);

  // A fashion row of the clerk's asked of Mum is refused with an answer.
  pb::MsgNpcStylishStoreBuyReq req;
  req.set_npcid(kMumCfg);
  req.set_id(1);
  client->Send(MSG_NPC_STYLISH_STORE_BUY_REQ, req);
  const auto res = client->WaitFor<pb::MsgNpcStylishStoreBuyRes>(MSG_NPC_STYLISH_STORE_BUY_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->id(), 1u);
}

TEST_F(NpcStoreFeatureTest, AFossilHandedToTheCollectorBecomesItsPetOnce) {
  Enter();
  Command("give 110110");
  const std::size_t held = PetsHeld();
  // Not a fossil, and not the collector: refused, the fossil kept.
  EXPECT_NE(Use(kCollector, kOrb), 0u);
  EXPECT_NE(Use(ServerNpcs::ObjectId(kMumCfg), kFossil), 0u);
  EXPECT_EQ(bag->Count(role, kFossil), 1u);
  EXPECT_EQ(Use(kCollector, kFossil), 0u);
  const auto pet = client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
  ASSERT_TRUE(pet.has_value());
  EXPECT_EQ(PetsHeld(), held + 1);
  EXPECT_EQ(bag->Count(role, kFossil), 0u);
  // The fossil is gone: a second hand-in changes nothing.
  EXPECT_NE(Use(kCollector, kFossil), 0u);
  EXPECT_EQ(PetsHeld(), held + 1);
}

// Both hand-outs go through the one grant path: a grant the holdings refuse takes nothing. The
// orbs into a stack at its most keep the gold; the fossil into a full pet store stays in the bag.
TEST_F(NpcStoreFeatureTest, AGrantTheHoldingsRefuseTakesNeitherThePriceNorTheFossil) {
  Enter();
  Command("currency 1 1000");
  ASSERT_TRUE(bag->Apply(role, {{kOrb, static_cast<std::int64_t>(UINT32_MAX) - bag->Count(role, kOrb)}}));
  const auto refused = Buy(kClerkCfg, 2, 1);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->buycnt(), 0u) << "nothing bought";
  EXPECT_EQ(money->Amount(role, kGold), 1000u);
  EXPECT_EQ(bag->Count(role, kOrb), UINT32_MAX);

  Command("give 110110");
  for (std::size_t i = pets->List(role, PetStore::kTeam).size(); i < PetStore::kTeamSize; ++i) {
    Command("addpet 1 5");
  }
  {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    db.Exec("UPDATE pet_roles SET bag_capacity = " + std::to_string(pets->List(role, PetStore::kBag).size()) +
            " WHERE role = " + std::to_string(role));
  }
  const std::size_t held = PetsHeld();
  ASSERT_EQ(pets->List(role, PetStore::kTeam).size(), PetStore::kTeamSize);
  while (client->Unread(MSG_PET_GETNEWPET_SYNC) > 0) (void)client->WaitForFrame(MSG_PET_GETNEWPET_SYNC);
  EXPECT_NE(Use(kCollector, kFossil), 0u);
  EXPECT_EQ(bag->Count(role, kFossil), 1u);
  EXPECT_EQ(PetsHeld(), held);
  EXPECT_EQ(client->Unread(MSG_PET_GETNEWPET_SYNC), 0u);
}

}  // namespace stores
}  // namespace
