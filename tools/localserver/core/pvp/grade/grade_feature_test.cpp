// The grade service on the local server with script clients: the record of each mode, the claimed
// list on entering the world, a box paid once, and the refusals (a grade not reached, a row of
// another kind, no room for the pet) that change nothing.
#include "tools/localserver/core/pvp/grade/grade_feature.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "proto/grade.pb.h"
#include "proto/msg_types.h"
#include "proto/pvp_league.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/role/role_store.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/script_client.h"
#include "tools/localserver/testing/server_harness.h"

namespace grade_feature_test {

namespace fs = std::filesystem;

constexpr std::uint32_t kDiamond = 2;
constexpr std::uint32_t kGold = 1;

// The shipped tables with grade boxes of the test: league grade 1 (diamonds and an item), grade 3
// (gold), grade 1 with a pet, and a daily row that is no box.
void GradeBoxes(LocalServerOptions& o) {
  const fs::path content = o.dataFolder / "grade-content";
  if (!fs::exists(content / "tables")) {
    fs::create_directories(content);
    fs::copy(o.contentFolder / "tables", content / "tables", fs::copy_options::recursive);
    std::ofstream(content / "tables" / "GradeRwd.txt")
        << "id\tmode\tkind\tgrade\tgold\tdiamond\titems\tcounts\tpets\n"
        << "ID\tLeagueType\tRwdType\tGrade\tGetGold\tGetDiamond\tItemId\tItemNumber\tPetId\n"
        << "3\teGLT_PvpLeague\teGRT_Box\t1\t0\t20\t1001\t1\t0\n"
        << "5\teGLT_PvpLeague\teGRT_Box\t3\t100\t0\t0\t0\t0\n"
        << "6\teGLT_PvpLeague\teGRT_Box\t1\t0\t0\t0\t0\t1\n"
        << "7\teGLT_PvpLeague\teGRT_Day\t1\t500\t0\t0\t0\t0\n";
  }
  o.contentFolder = content;
}

struct Role {
  std::unique_ptr<ScriptClient> client;
  std::uint64_t dbid = 0;
  std::vector<std::uint32_t> claimedOnEntry;
  ScriptClient* operator->() { return client.get(); }
};

Role Enter(LocalServerHarness& harness, const std::string& name) {
  Role r;
  r.client = harness.NewClient();
  EXPECT_TRUE(r.client->Play("device-" + name, name)) << name;
  const auto sync = r.client->WaitFor<pb::MsgGradeRwdBoxIdSync>(MSG_GRADE_RWDBOX_ID_SYNC);
  EXPECT_TRUE(sync) << name;
  if (sync) r.claimedOnEntry.assign(sync->cfgid().begin(), sync->cfgid().end());
  const auto role = RoleStore(harness.Server().Db()).FindByName(name);
  EXPECT_TRUE(role) << name;
  if (role) r.dbid = role->dbid;
  return r;
}

void SetPoints(LocalServerHarness& harness, std::uint64_t role, std::uint32_t point) {
  ServerDb& db = harness.Server().Db();
  auto lock = db.Lock();
  db.Exec("INSERT OR REPLACE INTO league_roles (role, season, point, wins, losses, fight_day, fights_today, point_time)"
          " VALUES (" + std::to_string(role) + ", 1, " + std::to_string(point) + ", 0, 0, 0, 0, 0)");
}

std::optional<pb::MsgGradeInfoRes> Ask(Role& r, std::uint32_t mode) {
  pb::MsgGradeInfoReq req;
  req.set_leaguetype(mode);
  r->Send(MSG_GRADE_INFO_REQ, req);
  return r->WaitFor<pb::MsgGradeInfoRes>(MSG_GRADE_INFO_RES);
}

// The claimed list after a claim: the reply and the push, or none when the server refused (the
// claimed list as it stands, then the reply naming box 0).
std::optional<std::vector<std::uint32_t>> Claim(Role& r, std::uint32_t cfgId) {
  pb::MsgGradeGetRwdReq req;
  req.set_cfgid(cfgId);
  r->Send(MSG_GRADE_GETRWD_REQ, req);
  const auto res = r->WaitFor<pb::MsgGradeGetRwdRes>(MSG_GRADE_GETRWD_RES);
  EXPECT_TRUE(res) << "every claim is answered";
  if (!res) return std::nullopt;
  const auto sync = r->WaitFor<pb::MsgGradeRwdBoxIdSync>(MSG_GRADE_RWDBOX_ID_SYNC);
  EXPECT_TRUE(sync) << "the claimed list follows a claim, refused or not";
  EXPECT_FALSE(r->Answered(MSG_GRADE_RWDBOX_ID_SYNC)) << "once";
  if (res->cfgid() == 0) return std::nullopt;
  EXPECT_EQ(res->cfgid(), cfgId);
  if (!sync) return std::nullopt;
  return std::vector<std::uint32_t>(sync->cfgid().begin(), sync->cfgid().end());
}

TEST(GradeFeature, EachModeHasItsRecord) {
  LocalServerHarness harness(GradeBoxes);
  Role anna = Enter(harness, "Anna");
  Role ben = Enter(harness, "Ben");
  SetPoints(harness, ben.dbid, 200);
  struct Case {
    std::uint32_t points;
    std::uint32_t mode;
    std::uint32_t grade;
    std::uint32_t point;
    std::uint32_t rank;
  };
  // Stars are points / 10; the shipped star table reaches grade 2 at 6 stars and 3 at 10. The
  // arena's record is the ladder's: Anna entered first, so she holds place 1, grade 1, no points.
  // The cross league's is its own: the start points, the one cross grade, first place by entry.
  const std::vector<Case> cases = {
      {0, 2, 1, 0, 2},    {59, 2, 1, 59, 2},  {60, 2, 2, 60, 2}, {100, 2, 3, 100, 2},
      {300, 2, 3, 300, 1}, {300, 1, 1, 0, 1}, {300, 3, 1, 1000, 1},
  };
  for (const Case& c : cases) {
    SetPoints(harness, anna.dbid, c.points);
    const auto res = Ask(anna, c.mode);
    ASSERT_TRUE(res) << c.points << " mode " << c.mode;
    EXPECT_EQ(res->leaguetype(), c.mode);
    EXPECT_EQ(res->grade(), c.grade) << c.points << " mode " << c.mode;
    EXPECT_EQ(res->leaguepoint(), c.point) << c.points << " mode " << c.mode;
    EXPECT_EQ(res->rankindex(), c.rank) << c.points << " mode " << c.mode;
  }
  // A mode with no record is answered with nothing held.
  const auto none = Ask(anna, 9);
  ASSERT_TRUE(none) << "an unknown mode is answered too";
  EXPECT_EQ(none->leaguetype(), 9u);
  EXPECT_EQ(none->grade(), 0u);
  EXPECT_EQ(none->leaguepoint(), 0u);
}

TEST(GradeFeature, ABoxIsPaidOnceAndRefusalsChangeNothing) {
  LocalServerHarness harness(GradeBoxes);
  Role anna = Enter(harness, "Anna");
  EXPECT_TRUE(anna.claimedOnEntry.empty());
  ServerDb& db = harness.Server().Db();
  const auto diamonds = [&] { return CurrencyStore(db).Amount(anna.dbid, kDiamond); };
  const auto gold = [&] { return CurrencyStore(db).Amount(anna.dbid, kGold); };
  const auto item = [&] { return ItemStore(db).Count(anna.dbid, 1001); };
  const std::uint64_t diamondsBefore = diamonds();
  const std::uint32_t itemsBefore = item();

  EXPECT_EQ(Claim(anna, 3), std::vector<std::uint32_t>{3});
  EXPECT_EQ(diamonds(), diamondsBefore + 20);
  EXPECT_EQ(item(), itemsBefore + 1);

  const std::uint64_t goldBefore = gold();
  EXPECT_EQ(Claim(anna, 3), std::nullopt) << "claimed already";
  EXPECT_EQ(Claim(anna, 5), std::nullopt) << "grade 3 not reached at 0 points";
  EXPECT_EQ(Claim(anna, 7), std::nullopt) << "a daily row is no box";
  EXPECT_EQ(Claim(anna, 99), std::nullopt) << "no such row";
  EXPECT_EQ(diamonds(), diamondsBefore + 20);
  EXPECT_EQ(gold(), goldBefore);

  SetPoints(harness, anna.dbid, 100);
  EXPECT_EQ(Claim(anna, 5), (std::vector<std::uint32_t>{3, 5}));
  EXPECT_EQ(gold(), goldBefore + 100);

  // The claims hold across a new login, and a new season clears them.
  harness.Restart();
  Role again = Enter(harness, "Anna");
  EXPECT_EQ(again.claimedOnEntry, (std::vector<std::uint32_t>{3, 5}));
  {
    ServerDb& fresh = harness.Server().Db();
    auto lock = fresh.Lock();
    fresh.Exec("UPDATE grade_claims SET season = 0");
  }
  Role next = Enter(harness, "Anna");
  EXPECT_TRUE(next.claimedOnEntry.empty());
}

TEST(GradeFeature, APetWithoutRoomRefusesTheWholeBox) {
  LocalServerHarness harness([](LocalServerOptions& o) {
    GradeBoxes(o);
    o.demoPets = {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}, {6, 5}};
  });
  Role anna = Enter(harness, "Anna");
  {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    db.Exec("UPDATE pet_roles SET bag_capacity = 0 WHERE role = " + std::to_string(anna.dbid));
  }
  EXPECT_EQ(Claim(anna, 6), std::nullopt);
  {
    ServerDb& db = harness.Server().Db();
    auto lock = db.Lock();
    db.Exec("UPDATE pet_roles SET bag_capacity = 30 WHERE role = " + std::to_string(anna.dbid));
  }
  EXPECT_EQ(Claim(anna, 6), std::vector<std::uint32_t>{6});
}

}  // namespace grade_feature_test
