// The rank events and the pay rank on the local server: two roles ranked by their catches with
// each one's own place, a number tier granted once, and pets handed in for the pay rank's
// currencies, a repeated position refusing the whole request.
#include "tools/localserver/core/rank/rank_events_feature.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "proto/common_reward.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/rank.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/core/rank/rank_pay_feature.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// Gold of the catch-pet number tier 11 (one pet caught) in the server's schedule.
constexpr std::uint32_t kRankEventsGold = 1;
constexpr std::uint32_t kRankFirstCatchTier = 11;
constexpr std::uint32_t kRankFirstTierGold = 500;
// The exchange table's rows: species 9 gives 100 silver and 5 gold.
constexpr std::uint32_t kRankPayExchangeSpecies = 9;

class RankEventsFeatureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    anna = harness.NewClient();
    const auto a = anna->Play("device-anna", "Anna");
    ASSERT_TRUE(a.has_value());
    annaRole = a->dbid();
    bert = harness.NewClient();
    const auto b = bert->Play("device-bert", "Bert");
    ASSERT_TRUE(b.has_value());
    bertRole = b->dbid();
  }
  void Catches(std::uint64_t role, int n) {
    ServerDb::Stmt s(harness.Server().Db(), "INSERT INTO rank_catches (role, caught) VALUES (?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(n));
    s.Run();
  }
  static void Gm(ScriptClient& c, const std::string& line) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    c.Send(MSG_GM_COMMAND, gm);
  }
  template <class M>
  static std::optional<M> Last(ScriptClient& c, MsgTypes type) {
    c.Pump();
    std::optional<M> out;
    while (c.Unread(type) > 0) out = c.WaitFor<M>(type);
    return out;
  }
  // Bag positions of the role's pets of that species.
  std::vector<std::uint32_t> BagOf(std::uint64_t role, std::uint32_t species) {
    std::vector<std::uint32_t> positions;
    for (const StoredPet& p : PetStore(harness.Server().Db()).List(role, PetStore::kBag)) {
      if (p.info.petcfgid() == species) positions.push_back(p.pos);
    }
    return positions;
  }
  static pb::MsgRankPayExchangeReq Hand(const std::vector<std::uint32_t>& positions) {
    pb::MsgRankPayExchangeReq req;
    for (const std::uint32_t pos : positions) {
      auto* p = req.add_petposinfo();
      p->set_container(PetStore::kBag);
      p->set_posindex(pos);
    }
    return req;
  }
  std::uint64_t Amount(std::uint64_t role, std::uint32_t type) { return CurrencyStore(harness.Server().Db()).Amount(role, type); }
  // The tiers Anna's catch-pet claim replies name since the last read (0 for a refusal).
  std::vector<std::uint32_t> ClaimAnswers() {
    std::vector<std::uint32_t> tiers;
    for (const auto& res : anna->TakeAll<pb::MsgRankCatchPetGetRewardRes>(MSG_RANK_CATCHPET_GETREWARD_RES)) tiers.push_back(res.rwdid());
    return tiers;
  }

  // The ranking rewards are tabs of the welfare window, whose function opens at level 5.
  LocalServerHarness harness{[](LocalServerOptions& o) { o.openFunctions = {68}; }};
  std::unique_ptr<ScriptClient> anna;
  std::unique_ptr<ScriptClient> bert;
  std::uint64_t annaRole = 0;
  std::uint64_t bertRole = 0;
};

TEST_F(RankEventsFeatureTest, TwoRolesAreRankedByTheirCatchesEachWithItsOwnPlace) {
  Catches(annaRole, 3);
  Catches(bertRole, 7);
  for (ScriptClient* c : {anna.get(), bert.get()}) c->Send(MSG_RANK_CATCHPET_INFO_REQ, pb::MsgRankCatchPetInfoReq());
  const auto forAnna = anna->WaitFor<pb::MsgRankCatchPetInfoRes>(MSG_RANK_CATCHPET_INFO_RES);
  const auto forBert = bert->WaitFor<pb::MsgRankCatchPetInfoRes>(MSG_RANK_CATCHPET_INFO_RES);
  ASSERT_TRUE(forAnna && forBert);
  ASSERT_EQ(forAnna->rankitemlist_size(), 2);
  EXPECT_EQ(forAnna->rankitemlist(0).playername(), "Bert");
  EXPECT_EQ(forAnna->rankitemlist(0).valuenumber(), 7u);
  EXPECT_EQ(forAnna->rankitemlist(0).playerid(), bertRole);
  EXPECT_EQ(forAnna->rankitemlist(1).rankindex(), 2u);
  EXPECT_EQ(forAnna->currankindex(), 2u);
  EXPECT_EQ(forBert->currankindex(), 1u);

  // Nobody has arena points: an empty list and no place.
  anna->Send(MSG_RANK_ARENA_INFO_REQ, pb::MsgRankArenaInfoReq());
  const auto arena = anna->WaitFor<pb::MsgRankArenaInfoRes>(MSG_RANK_ARENA_INFO_RES);
  ASSERT_TRUE(arena.has_value());
  EXPECT_EQ(arena->msgranitems_size(), 0);
  EXPECT_EQ(arena->currankindex(), 0u);
}

TEST_F(RankEventsFeatureTest, AReachedNumberTierIsGrantedOnceAndAnUnreachedOneNever) {
  pb::MsgRankCatchPetGetRewardReq claim;
  claim.set_rwdid(kRankFirstCatchTier);
  anna->Send(MSG_RANK_CATCHPET_GETREWARD_REQ, claim);
  EXPECT_EQ(ClaimAnswers(), std::vector<std::uint32_t>{0}) << "nothing caught yet";

  Catches(annaRole, 1);
  const std::uint64_t before = Amount(annaRole, kRankEventsGold);
  anna->Send(MSG_RANK_CATCHPET_GETREWARD_REQ, claim);
  const auto answer = anna->WaitFor<pb::MsgRankCatchPetGetRewardRes>(MSG_RANK_CATCHPET_GETREWARD_RES);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->rwdid(), kRankFirstCatchTier);
  const auto base = Last<pb::MsgRankBaseInfoSync>(*anna, MSG_RANK_BASEINFO_SYNC);
  ASSERT_TRUE(base.has_value());
  ASSERT_EQ(base->catchpetrwdidlist_size(), 1);
  EXPECT_EQ(base->catchpetrwdidlist(0), kRankFirstCatchTier);
  EXPECT_EQ(Amount(annaRole, kRankEventsGold), before + kRankFirstTierGold);
  const auto log = CurrencyStore(harness.Server().Db()).LogOf(annaRole);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().reason, "rank");

  anna->Send(MSG_RANK_CATCHPET_GETREWARD_REQ, claim);
  claim.set_rwdid(12);
  anna->Send(MSG_RANK_CATCHPET_GETREWARD_REQ, claim);
  EXPECT_EQ(ClaimAnswers(), (std::vector<std::uint32_t>{0, 0})) << "claimed, and ten pets not reached";
  EXPECT_EQ(Amount(annaRole, kRankEventsGold), before + kRankFirstTierGold);
}

TEST_F(RankEventsFeatureTest, HandedInPetsLeaveTheBagAndTheirSilverAndGoldCount) {
  const auto entry = Last<pb::MsgRankPayBaseInfoSync>(*anna, MSG_RANK_PAY_BASEINFO_SYNC);
  ASSERT_TRUE(entry.has_value()) << "sent on entry";
  EXPECT_EQ(entry->ancientsivler(), 0u);
  // Six fill the team, the rest go to the bag.
  for (int i = 0; i < 8; ++i) {
    Gm(*anna, "addpet " + std::to_string(kRankPayExchangeSpecies) + " 5");
    ASSERT_TRUE(anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
  }
  const std::vector<std::uint32_t> bag = BagOf(annaRole, kRankPayExchangeSpecies);
  ASSERT_EQ(bag.size(), 2u);

  anna->Send(MSG_RANK_PAY_EXCHANGE_REQ, Hand({bag[0], bag[0]}));
  anna->Send(MSG_RANK_PAY_EXCHANGE_REQ, Hand({}));
  for (const char* why : {"a repeated position", "no pet"}) {
    const auto refused = anna->WaitFor<pb::MsgRankPayExchangeRes>(MSG_RANK_PAY_EXCHANGE_RES);
    ASSERT_TRUE(refused.has_value()) << why << ": refused, and answered";
    EXPECT_EQ(refused->ancientsivler(), 0u) << why << ": the amounts unchanged";
    EXPECT_EQ(refused->ancientgold(), 0u) << why;
  }
  EXPECT_EQ(BagOf(annaRole, kRankPayExchangeSpecies).size(), 2u) << "nothing taken";
  EXPECT_EQ(Amount(annaRole, ServerRankPay::kAncientSilver), 0u);

  anna->Send(MSG_RANK_PAY_EXCHANGE_REQ, Hand(bag));
  const auto res = anna->WaitFor<pb::MsgRankPayExchangeRes>(MSG_RANK_PAY_EXCHANGE_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->ancientsivler(), 200u);
  EXPECT_EQ(res->ancientgold(), 10u);
  const auto base = Last<pb::MsgRankPayBaseInfoSync>(*anna, MSG_RANK_PAY_BASEINFO_SYNC);
  ASSERT_TRUE(base.has_value());
  EXPECT_EQ(base->ancientgold(), 10u);
  EXPECT_GE(anna->Unread(MSG_PET_DELETE_SYNC), 2u);
  EXPECT_TRUE(BagOf(annaRole, kRankPayExchangeSpecies).empty());
  EXPECT_EQ(Amount(annaRole, ServerRankPay::kAncientSilver), 200u);

  // Anna leads the list; Bert, with nothing, is not on it.
  bert->Send(MSG_RANK_PAY_INFO_REQ, pb::MsgRankPayInfoReq());
  const auto list = bert->WaitFor<pb::MsgRankPayInfoRes>(MSG_RANK_PAY_INFO_RES);
  ASSERT_TRUE(list.has_value());
  ASSERT_EQ(list->rankitemlist_size(), 1);
  EXPECT_EQ(list->rankitemlist(0).playername(), "Anna");
  EXPECT_EQ(list->rankitemlist(0).ancientgold(), 10u);
  EXPECT_EQ(list->currankindex(), 0u);
}

// The silver and gold go through the one grant with the pets handed in: silver at its top refuses
// the whole hand-in, the pets stay and no gold comes.
TEST_F(RankEventsFeatureTest, AHandInWhoseSilverCannotBeHeldKeepsThePets) {
  constexpr auto kTop = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
  for (int i = 0; i < 7; ++i) {
    Gm(*anna, "addpet " + std::to_string(kRankPayExchangeSpecies) + " 5");
    ASSERT_TRUE(anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
  }
  const std::vector<std::uint32_t> bag = BagOf(annaRole, kRankPayExchangeSpecies);
  ASSERT_EQ(bag.size(), 1u);
  CurrencyStore currencies(harness.Server().Db());
  ASSERT_TRUE(currencies.Add(annaRole, ServerRankPay::kAncientSilver, kTop));
  anna->Pump();
  anna->Forget();
  anna->Send(MSG_RANK_PAY_EXCHANGE_REQ, Hand(bag));
  // Refused, and answered with the amounts as they stand.
  const auto refused = anna->WaitFor<pb::MsgRankPayExchangeRes>(MSG_RANK_PAY_EXCHANGE_RES);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->ancientgold(), 0u);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PET_DELETE_SYNC), 0u);
  EXPECT_EQ(BagOf(annaRole, kRankPayExchangeSpecies), bag);
  EXPECT_EQ(Amount(annaRole, ServerRankPay::kAncientSilver), kTop);
  EXPECT_EQ(Amount(annaRole, ServerRankPay::kAncientGold), 0u);
}

// A catch-pet event whose window closes an hour after the test's start: number tier 11, rank tier
// 1 (place 1: 50 diamonds) and rank tier 2 (places 2 and 3: 2000 gold and five of item 1003).
class RankEventCloseTest : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kStart = 1'800'000'000u;
  static constexpr std::uint32_t kEnd = kStart + 3600;
  static constexpr std::uint32_t kGold = 1;
  static constexpr std::uint32_t kDiamond = 2;
  static constexpr std::uint32_t kTierItem = 1003;

  RankEventCloseTest()
      : harness([this](LocalServerOptions& o) {
          o.clockSource = [this] { return now.load(); };
          o.secondTimer = false;
          o.entryGiftGold = 0;
          o.openFunctions = {68};  // the ranking rewards are tabs of the welfare window
          const std::filesystem::path folder = o.dataFolder / "rank-close";
          std::filesystem::create_directories(folder);
          std::ofstream(folder / "activities.json")
              << R"({"activities": [{"type": 1, "number": 1, "start": )" << kStart - 60 << R"(, "end": )" << kEnd
              << R"(, "rewards": [{"group": 0, "id": 11, "conditions": [1], "things": [[1, 500, 0, 0, 0]]},)"
                 R"( {"group": 1, "id": 1, "conditions": [1, 1], "things": [[2, 50, 0, 0, 0]]},)"
                 R"( {"group": 1, "id": 2, "conditions": [2, 3], "things": [[1, 2000, 0, 0, 0], [6, 1003, 5, 0, 0]]}]}]})";
          o.serverDataFolder = folder;
        }) {}
  void SetUp() override {
    anna = Enter("anna", "Anna");
    bert = Enter("bert", "Bert");
    ASSERT_TRUE(anna && bert);
    annaRole = harness.Server().Context().roles.FindByName("Anna")->dbid;
    bertRole = harness.Server().Context().roles.FindByName("Bert")->dbid;
  }
  std::unique_ptr<ScriptClient> Enter(const std::string& device, const std::string& name) {
    auto c = harness.NewClient();
    if (!c->Play("device-" + device, name)) return nullptr;
    c->Pump(5);
    return c;
  }
  void Catches(std::uint64_t role, int n) {
    ServerDb::Stmt s(harness.Server().Db(), "INSERT OR REPLACE INTO rank_catches (role, caught) VALUES (?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(n));
    s.Run();
  }
  std::uint64_t Amount(std::uint64_t role, std::uint32_t type) { return CurrencyStore(harness.Server().Db()).Amount(role, type); }
  std::uint32_t Items(std::uint64_t role) { return ItemStore(harness.Server().Db()).Count(role, kTierItem); }
  void Close() {
    now = kEnd + 60;
    harness.Server().Game().RunSecond();
  }

  std::atomic<std::uint32_t> now{kStart};
  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> anna;
  std::unique_ptr<ScriptClient> bert;
  std::uint64_t annaRole = 0;
  std::uint64_t bertRole = 0;
};

TEST_F(RankEventCloseTest, ARankTierIsNeverClaimedAndPaysTheFinalPlaceOnceWhenTheWindowCloses) {
  // Anna passes through place 1: a claim of the place-1 tier is refused, answered with the standing.
  Catches(annaRole, 3);
  Catches(bertRole, 1);
  (void)anna->TakeAll<pb::MsgRankBaseInfoSync>(MSG_RANK_BASEINFO_SYNC);
  pb::MsgRankCatchPetGetRewardReq claim;
  claim.set_rwdid(1);
  anna->Send(MSG_RANK_CATCHPET_GETREWARD_REQ, claim);
  EXPECT_TRUE(anna->WaitFor<pb::MsgRankBaseInfoSync>(MSG_RANK_BASEINFO_SYNC));
  const auto refused = anna->WaitFor<pb::MsgRankCatchPetGetRewardRes>(MSG_RANK_CATCHPET_GETREWARD_RES);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->rwdid(), 0u) << "the refusal's reply names tier 0";
  EXPECT_EQ(Amount(annaRole, kDiamond), 0u);

  // Bert takes place 1 before the close; Anna is second when it closes.
  Catches(bertRole, 6);
  const std::uint64_t annaGold = Amount(annaRole, kGold);
  Close();
  EXPECT_TRUE(bert->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC)) << "paid at once in the world";
  EXPECT_TRUE(anna->WaitFor<pb::MsgCommonRewardInfoSync>(MSG_COMMONREWARD_INFO_SYNC));
  EXPECT_EQ(Amount(bertRole, kDiamond), 50u);
  EXPECT_EQ(Amount(annaRole, kDiamond), 0u);
  EXPECT_EQ(Amount(annaRole, kGold), annaGold + 2000);
  EXPECT_EQ(Items(annaRole), 5u);

  // Later looks and entries pay nothing again.
  now = kEnd + 180;
  harness.Server().Game().RunSecond();
  anna.reset();
  anna = Enter("anna", "Anna");
  ASSERT_TRUE(anna);
  EXPECT_EQ(Amount(annaRole, kGold), annaGold + 2000);
  EXPECT_EQ(Amount(bertRole, kDiamond), 50u);
  EXPECT_EQ(Items(annaRole), 5u);
}

TEST_F(RankEventCloseTest, AnOwedTierARefusedGrantKeepsIsPaidOnALaterEntryOnce) {
  Catches(bertRole, 6);
  Catches(annaRole, 3);
  anna.reset();
  harness.Server().Game().RunSecond();
  // Anna is away at the close, and her bag has no room for the tier's items when she comes back.
  ASSERT_TRUE(ItemStore(harness.Server().Db()).Apply(annaRole, {{kTierItem, static_cast<std::int64_t>(UINT32_MAX)}}));
  const std::uint64_t gold = Amount(annaRole, kGold);
  Close();
  anna = Enter("anna", "Anna");
  ASSERT_TRUE(anna);
  EXPECT_EQ(Amount(annaRole, kGold), gold) << "refused whole: the gold waits with the items";
  ASSERT_TRUE(ItemStore(harness.Server().Db()).Apply(annaRole, {{kTierItem, -static_cast<std::int64_t>(UINT32_MAX)}}));
  anna.reset();
  anna = Enter("anna", "Anna");
  ASSERT_TRUE(anna);
  EXPECT_EQ(Amount(annaRole, kGold), gold + 2000);
  EXPECT_EQ(Items(annaRole), 5u);
  anna.reset();
  anna = Enter("anna", "Anna");
  ASSERT_TRUE(anna);
  EXPECT_EQ(Amount(annaRole, kGold), gold + 2000) << "once";
}

// A real catch counts at once: the role's standing is pushed with the new count, so the first
// count tier shows claimable without a new entry.
TEST(RankEventsCatchTest, ACatchPushesTheNewCountAtOnce) {
  LocalServerHarness harness([](LocalServerOptions& o) {
    o.demoPets = {{4, 5}};
    o.demoItems = {{100003, 3}};
  });
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna").has_value());
  anna->Pump();
  for (const auto& entry : anna->TakeAll<pb::MsgRankBaseInfoSync>(MSG_RANK_BASEINFO_SYNC)) EXPECT_EQ(entry.catchnumber(), 0u);
  ASSERT_TRUE(anna->CatchWildWithSureBall(14, 3));
  anna->Pump();
  const auto pushed = anna->TakeAll<pb::MsgRankBaseInfoSync>(MSG_RANK_BASEINFO_SYNC);
  ASSERT_FALSE(pushed.empty()) << "the catch pushes the standing";
  EXPECT_EQ(pushed.back().catchnumber(), 1u);
}

}  // namespace
