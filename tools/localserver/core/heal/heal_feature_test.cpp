#include "tools/localserver/core/heal/heal_feature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

#include "proto/currency.pb.h"
#include "proto/heal.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/server_time.pb.h"
#include "tools/localserver/core/pets/pet_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The pet table as the server keeps it, and a test-only command that hurts every team pet: 1 hit
// point and no skill points left.
struct HurtCommand {
  PetStore* store = nullptr;
  void operator()(ServerContext& ctx) {
    auto& kept = ctx.Keep<PetStore>(ctx.db);
    store = &kept;
    ctx.devCommands.Add("hurt", "hurt", Needs::InWorld, [&kept](Session& session, const DevCommands::Args&) {
      for (StoredPet& held : kept.List(session.roleDbid, PetStore::kTeam)) {
        held.info.set_hp(1);
        for (auto& skill : *held.info.mutable_skillinfo()) skill.set_curentpp(0);
        kept.Put(session.roleDbid, PetStore::kTeam, held.pos, held.info);
      }
    });
  }
};

class HealFeatureTest : public ::testing::Test {
 protected:
  void Enter() {
    client = harness.NewClient();
    const auto self = client->Play("device-hale", "Hale");
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
    (void)client->WaitFor<pb::MsgServerTimeStampSync>(MSG_SERVER_TIME_STAMP_SYNC);  // the one of entering
    const auto info = client->WaitFor<pb::MsgHealInfoSync>(MSG_HEAL_INFO_SYNC);
    ASSERT_TRUE(info.has_value());
    nextFree = info->nextfreetimetamp();
  }
  void Command(const std::string& line) {
    client->SendGm(line);
  }
  // Waits for the answer of a heartbeat: what the server sent before it has arrived.
  void RoundTrip() {
    ASSERT_TRUE(client->RoundTrip());
  }
  std::map<std::uint32_t, std::uint64_t> Currencies() {
    RoundTrip();
    std::map<std::uint32_t, std::uint64_t> amounts;
    while (client->Unread(MSG_CURRENCY_NUMBER_SYNC) > 0) {
      const auto sync = client->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC);
      for (const auto& c : sync->currencynumber()) amounts[c.type()] = c.number();
    }
    return amounts;
  }
  std::uint64_t Diamonds(std::uint64_t number) {
    Command("currency 2 " + std::to_string(number));
    return Currencies()[kDiamond];
  }
  pb::MsgPetInfo Lead() {
    RoundTrip();
    const auto held = hurt.store->At(role, PetStore::kTeam, 1);
    return held ? held->info : pb::MsgPetInfo();
  }
  // Sends a heal; whether it was answered (the team sync, the free time and the answer, in that
  // order).
  bool Heal(bool paid) {
    pb::MsgHealHealReq req;
    req.set_iscostdiamond(paid);
    client->Send(MSG_HEAL_HEAL_REQ, req);
    RoundTrip();
    if (client->Unread(MSG_HEAL_HEAL_RES) == 0) return false;
    EXPECT_TRUE(client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC).has_value());
    const auto info = client->WaitFor<pb::MsgHealInfoSync>(MSG_HEAL_INFO_SYNC);
    EXPECT_TRUE(info.has_value());
    if (info) nextFree = info->nextfreetimetamp();
    return client->WaitFor<pb::MsgHealHealRes>(MSG_HEAL_HEAL_RES).has_value();
  }
  static bool Full(const pb::MsgPetInfo& pet, std::uint32_t maxHp) {
    bool full = pet.hp() == maxHp && pet.skillinfo_size() > 0;
    for (const auto& skill : pet.skillinfo()) full = full && skill.curentpp() == skill.maxpp();
    return full;
  }
  // A level-12 pet in the first team position; its full hit points.
  std::uint32_t Grant() {
    Command("addpet 4 12");
    EXPECT_TRUE(client->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
    const pb::MsgPetInfo lead = Lead();
    EXPECT_GT(lead.hp(), 1u);
    return lead.hp();
  }

  static constexpr std::uint32_t kDiamond = 2;
  HurtCommand hurt;
  LocalServerHarness harness{[](LocalServerOptions&) {}, [this](ServerContext& ctx) { hurt(ctx); }};
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
  std::uint32_t nextFree = 0;
};

TEST_F(HealFeatureTest, TheFreeHealComesOncePerIntervalAndPaidHealsCostDiamonds) {
  Enter();
  EXPECT_EQ(nextFree, 0u);  // never healed: due at once
  const std::uint32_t maxHp = Grant();
  Command("hurt");
  EXPECT_EQ(Lead().hp(), 1u);
  // A paid heal while the free one is due spends nothing and heals nothing.
  ASSERT_EQ(Diamonds(100), 100u);
  EXPECT_FALSE(Heal(true));
  EXPECT_EQ(Lead().hp(), 1u);

  const std::uint32_t asked = harness.Server().Clock().Now();
  ASSERT_TRUE(Heal(false));
  EXPECT_GE(nextFree, asked + 600);
  EXPECT_LE(nextFree, harness.Server().Clock().Now() + 600);
  EXPECT_TRUE(Full(Lead(), maxHp));
  EXPECT_EQ(Currencies().count(kDiamond), 0u);  // nothing spent, nothing pushed

  // Within the interval: the free heal is refused and changes nothing.
  Command("hurt");
  EXPECT_FALSE(Heal(false));
  EXPECT_EQ(Lead().hp(), 1u);

  // For diamonds: too few is refused; enough spends exactly the cost and leaves the free time.
  const std::uint32_t freeAt = nextFree;
  ASSERT_EQ(Diamonds(9), 9u);
  EXPECT_FALSE(Heal(true));
  EXPECT_EQ(Lead().hp(), 1u);
  ASSERT_EQ(Diamonds(10), 10u);
  ASSERT_TRUE(Heal(true));
  EXPECT_EQ(nextFree, freeAt);
  const auto paid = Currencies();
  ASSERT_EQ(paid.count(kDiamond), 1u);
  EXPECT_EQ(paid.at(kDiamond), 0u);
  EXPECT_TRUE(Full(Lead(), maxHp));

  // Once the interval has passed the free heal is back.
  Command("hurt");
  Command("clock +601");
  ASSERT_TRUE(Heal(false));
  EXPECT_TRUE(Full(Lead(), maxHp));
}

TEST_F(HealFeatureTest, HealedPointsAndTheFreeTimeOutlastALogin) {
  Enter();
  const std::uint32_t maxHp = Grant();
  Command("hurt");
  ASSERT_TRUE(Heal(false));
  const std::uint32_t freeAt = nextFree;
  client.reset();
  harness.Restart();
  Enter();
  EXPECT_EQ(nextFree, freeAt);
  const auto team = client->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  ASSERT_TRUE(team && team->teampetinfos_size() > 0);
  EXPECT_TRUE(Full(team->teampetinfos(0).petinfo(), maxHp));
}

TEST_F(HealFeatureTest, TheHealCentreIsThatOfTheRolesScene) {
  Enter();
  client->Send(MSG_HEAL_FLY_JLCENTER_REQ, pb::MsgHealFlyJLCenterReq());
  const auto res = client->WaitFor<pb::MsgHealFlyJLCenterRes>(MSG_HEAL_FLY_JLCENTER_RES);
  ASSERT_TRUE(res.has_value());
  EXPECT_EQ(res->sceneid(), 101u);
  EXPECT_EQ(res->sceneposx(), 14u);
  EXPECT_EQ(res->sceneposz(), 12u);
}

// The answer's coordinates are unsigned: a centre row below 0 answers nothing rather than a
// wrapped point.
TEST(HealCentreRows, ARowWithACoordinateBelowZeroIsNotSent) {
  LocalServerHarness harness([](LocalServerOptions& o) {
    namespace fs = std::filesystem;
    const fs::path content = o.dataFolder / "heal-content";
    if (!fs::exists(content / "tables")) {
      fs::create_directories(content);
      fs::copy(o.contentFolder / "tables", content / "tables", fs::copy_options::recursive);
      std::ofstream(content / "tables" / "healcentre.txt") << "heal centre\nID\tSceneId\tPosition\n101\t101\t-14;0;12\n";
    }
    o.contentFolder = content;
  });
  auto client = harness.NewClient();
  ASSERT_TRUE(client->Play("device-hale", "Hale"));
  ASSERT_TRUE(client->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));  // the one of entering
  client->Send(MSG_HEAL_FLY_JLCENTER_REQ, pb::MsgHealFlyJLCenterReq());
  EXPECT_FALSE(client->Answered(MSG_HEAL_FLY_JLCENTER_RES));
}

}  // namespace
