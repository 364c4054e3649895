/*
 * Plays the shared pet teams through scripted clients: the helpers each send a request and return
 * what the server answered, or, for NextPush, turn a team push into a map. The single test runs
 * them as one story, so its steps depend on the teams and pets left by the steps before. It covers
 * accepted and refused adds, swaps and removes, releases held back by a team, and what is kept
 * after a restart.
 */
#include "tools/localserver/core/pets/formation/common_pet_team_feature.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "proto/common_pet_team.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

using Ids = std::vector<std::uint64_t>;

// Holds just the modes named in that one push, so the map's size tells how many modes were sent:
// 14 on entering the world, 1 after a release that changed a single team.
std::map<std::uint32_t, Ids> NextPush(ScriptClient& client) {
  std::map<std::uint32_t, Ids> teams;
  const auto sync = client.WaitFor<pb::MsgCommonPetTeamInfoSync>(MSG_COMMONPETTEAM_INFO_SYNC);
  EXPECT_TRUE(sync.has_value());
  if (sync) {
    for (const auto& t : sync->petteaminfo()) teams[t.petteamtype()] = Ids(t.petteamids().begin(), t.petteamids().end());
  }
  return teams;
}

std::uint64_t Grant(ScriptClient& client, std::uint32_t species) {
  pb::GMCommandMsg gm;
  gm.set_gmcommand("addpet " + std::to_string(species) + " 5");
  client.Send(MSG_GM_COMMAND, gm);
  const auto got = client.WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC);
  EXPECT_TRUE(got.has_value());
  // 0 stands for a push that never came; the expectation above has already failed the test by
  // then.
  return got ? got->petinfo().petobjid() : 0;
}

std::uint64_t Add(ScriptClient& client, std::uint32_t mode, std::uint64_t pet) {
  pb::MsgCommonPetTeamAddpetToTeamReq req;
  req.set_petteamtype(mode);
  req.set_petid(pet);
  client.Send(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_REQ, req);
  const auto res = client.WaitFor<pb::MsgCommonPetTeamAddpetToTeamRes>(MSG_COMMONPETTEAM_ADDPET_TO_TEAM_RES);
  EXPECT_TRUE(res.has_value());
  // 99 rather than 0, because 0 is the answer to a refused add: a lost answer must not pass for a
  // refusal.
  return res ? res->petid() : 99;
}

std::uint64_t Remove(ScriptClient& client, std::uint32_t mode, std::uint64_t pet) {
  pb::MsgCommonPetTeamRemovePetFromTeamReq req;
  req.set_petteamtype(mode);
  req.set_petid(pet);
  client.Send(MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_REQ, req);
  const auto res = client.WaitFor<pb::MsgCommonPetTeamRemovePetFromTeamRes>(MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_RES);
  EXPECT_TRUE(res.has_value());
  return res ? res->petid() : 99;
}

Ids Swap(ScriptClient& client, std::uint32_t mode, std::uint64_t a, std::uint64_t b) {
  pb::MsgCommonPetTeamSwitchPetTeamPetReq req;
  req.set_petteamtype(mode);
  req.set_petid1(a);
  req.set_petid2(b);
  client.Send(MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_REQ, req);
  const auto res = client.WaitFor<pb::MsgCommonPetTeamSwitchPetTeamPetRes>(MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_RES);
  EXPECT_TRUE(res.has_value());
  // An empty list differs from {0, 0}, the answer to a refused swap.
  return res ? Ids{res->petid1(), res->petid2()} : Ids{};
}

bool Released(ScriptClient& client, std::uint32_t teamPos) {
  pb::MsgPetReleaseReq release;
  release.mutable_petposinfo()->set_container(1);
  release.mutable_petposinfo()->set_posindex(teamPos);
  client.Send(MSG_PET_RELEASE_REQ, release);
  EXPECT_TRUE(client.WaitFor<pb::MsgPetReleaseRes>(MSG_PET_RELEASE_RES).has_value());
  // The release answer comes in both cases, so the verdict is whether a delete push had arrived by
  // then.
  return client.Unread(MSG_PET_DELETE_SYNC) > 0;
}

TEST(CommonPetTeamFeatureTest, TeamsAreCheckedAgainstTheRolesPetsKeptAndHoldBackReleases) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const auto first = NextPush(*anna);
  ASSERT_EQ(first.size(), 14u);  // every mode, empty
  for (const auto& [mode, ids] : first) EXPECT_TRUE(ids.empty()) << mode;

  // The releases further down name team places 2 and 3, so they count on these grants filling the
  // team in order.
  const std::uint64_t lead = Grant(*anna, 1);
  const std::uint64_t second = Grant(*anna, 4);
  const std::uint64_t third = Grant(*anna, 1);
  const std::uint32_t forest = pb::eCPTC_Forest;
  const std::uint32_t boss = pb::eCPTC_ConsortiaBoss;
  const struct {
    const char* what;
    std::uint32_t mode;
    std::uint64_t pet;
    std::uint64_t answer;
  } adds[] = {
      {"a held pet", forest, second, second},
      {"the same again", forest, second, 0},
      {"another", forest, lead, lead},
      {"a pet not held", forest, 987654, 0},
      {"a mode past the last", 14, third, 0},
      {"the boss team", boss, third, third},
  };
  // Order matters: the repeated add is refused only because the first row put that pet in. The
  // forest team ends as second, lead.
  for (const auto& a : adds) EXPECT_EQ(Add(*anna, a.mode, a.pet), a.answer) << a.what;

  // Turns second, lead into lead, second; the two swaps after it are refused and leave that order.
  EXPECT_EQ(Swap(*anna, forest, second, lead), (Ids{second, lead}));
  EXPECT_EQ(Swap(*anna, forest, second, second), (Ids{0, 0}));
  EXPECT_EQ(Swap(*anna, forest, second, third), (Ids{0, 0}));  // third is not in the forest team
  EXPECT_EQ(Remove(*anna, forest, third), 0u);

  // The forest pet may not go; a boss-team pet may, and leaves its team.
  EXPECT_FALSE(Released(*anna, 2));
  EXPECT_TRUE(Released(*anna, 3));
  const auto after = NextPush(*anna);
  // Only the changed team is pushed, now empty, and not all 14 again.
  EXPECT_EQ(after.size(), 1u);
  EXPECT_EQ(after.at(boss), Ids{});

  // Leaves lead alone in the forest team, which is the list expected after the restart.
  EXPECT_EQ(Remove(*anna, forest, second), second);
  anna->Close();

  // Kept across a restart, in line-up order.
  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto kept = NextPush(*again);
  EXPECT_EQ(kept.at(forest), Ids{lead});
  EXPECT_EQ(kept.at(boss), Ids{});
  // Another role's teams are its own.
  auto bruno = harness.NewClient();
  ASSERT_TRUE(bruno->Play("device-bruno", "Bruno"));
  EXPECT_EQ(NextPush(*bruno).at(forest), Ids{});
  // The pet exists on the server but belongs to Anna, so Bruno's add is refused.
  EXPECT_EQ(Add(*bruno, forest, lead), 0u);
}

}  // namespace
