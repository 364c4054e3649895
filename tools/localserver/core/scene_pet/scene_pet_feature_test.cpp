#include "tools/localserver/core/scene_pet/scene_pet_feature.h"

#include <gtest/gtest.h>

#include <string>

#include "core/services/language_mgr.h"
#include "proto/fight.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/pet.pb.h"
#include "proto/player.pb.h"
#include "proto/scene_pet.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

constexpr std::uint32_t kTown = 101;
constexpr std::uint32_t kRoute = 102;

void Gm(ScriptClient& c, const std::string& line) {
  pb::GMCommandMsg gm;
  gm.set_gmcommand(line);
  c.Send(MSG_GM_COMMAND, gm);
}

// From the town, through its convey: the route's map is not open to a fly before the role was there.
void WalkToTheRoute(ScriptClient& c) { c.ReportWalk(101, 30, 0); }

std::optional<pb::MsgScenePetSelectCommandRes> Fight(ScriptClient& c, std::uint32_t objId) {
  pb::MsgScenePetSelectCommandReq req;
  req.set_scenepetid(objId);
  req.set_commandtype(1);
  req.set_param1(0);
  req.set_param2(0);
  c.Send(MSG_SCENEPET_SELECT_COMMAND_REQ, req);
  return c.WaitFor<pb::MsgScenePetSelectCommandRes>(MSG_SCENEPET_SELECT_COMMAND_RES);
}

// The pet the scene's entry announced: its record, then its visible status and fight state.
struct Announced {
  pb::MsgScenePetObject record;
  bool visible = false;
  bool fights = false;
};

std::optional<Announced> Announcement(ScriptClient& c) {
  const auto sync = c.WaitFor<pb::MsgScenePetObjectSync>(MSG_SCENEPET_OBJECT_SYNC);
  const auto status = c.WaitFor<pb::MsgScenePetStatusSync>(MSG_SCENEPET_STATUS_SYNC);
  const auto state = c.WaitFor<pb::MsgScenePetFightStateRes>(MSG_SCENEPET_FIGHTSTATE_RES);
  if (!sync || !status || !state) return std::nullopt;
  EXPECT_EQ(status->objid(), sync->scenepetobject().id());
  EXPECT_EQ(state->objid(), sync->scenepetobject().id());
  return Announced{sync->scenepetobject(), status->isvisible(), state->isfightstate()};
}

TEST(ScenePetFeature, EachSceneAnnouncesItsPetsAndWithdrawsThemOnLeaving) {
  LanguageMgr::Instance().SetLanguageType(eLanguageType::eLT_ChineseSimplified);
  LocalServerHarness harness;
  std::uint32_t routePet = 0;
  {
    auto anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    const auto town = Announcement(*anna);
    ASSERT_TRUE(town);
    EXPECT_EQ(town->record.scenepetid(), 1u);
    EXPECT_EQ(town->record.petcfgid(), 11.0f);
    EXPECT_EQ(town->record.x(), 16.0f);
    EXPECT_TRUE(town->visible);
    EXPECT_FALSE(town->fights);  // the row does not fight
    WalkToTheRoute(*anna);
    // The town's NPCs (kind 1) leave as well.
    auto leave = anna->WaitFor<pb::LeaveSync>(MSG_LEAVE_SYNC);
    for (int i = 0; i < 10 && leave && leave->objecttype() != 2; ++i) leave = anna->WaitFor<pb::LeaveSync>(MSG_LEAVE_SYNC);
    ASSERT_TRUE(leave);
    EXPECT_EQ(leave->objecttype(), 2u);
    EXPECT_EQ(leave->objid(), town->record.id());
    const auto route = Announcement(*anna);
    ASSERT_TRUE(route);
    routePet = route->record.id();
    EXPECT_NE(routePet, town->record.id());
    EXPECT_EQ(route->record.petcfgid(), 18.0f);
    EXPECT_EQ(route->record.rotationy(), 90.0f);
    EXPECT_FLOAT_EQ(route->record.scale(), 1.2f);
    // The line in the language the backend hands the clients, whatever the process ran before.
    EXPECT_EQ(route->record.talkcontent(), "Hiss");
    EXPECT_FALSE(route->fights);  // a new role is below the row's level 5
  }
  // Ids are kept across runs, and the role enters where it left.
  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto route = Announcement(*again);
  ASSERT_TRUE(route);
  EXPECT_EQ(route->record.id(), routePet);
}

TEST(ScenePetFeature, TalksAreCountedAndFightsNeedTheLevelAndATeam) {
  LocalServerHarness harness;
  auto bo = harness.NewClient();
  const auto self = bo->Play("device-bo", "Bo");
  ASSERT_TRUE(self);
  const auto town = Announcement(*bo);
  ASSERT_TRUE(town);
  WalkToTheRoute(*bo);
  const auto route = Announcement(*bo);
  ASSERT_TRUE(route);
  const std::uint32_t pet = route->record.id();

  pb::MsgScenePetTalkReq talk;
  talk.set_objid(pet);
  for (int i = 0; i < 2; ++i) {
    bo->Send(MSG_SCENEPET_TALK_REQ, talk);
    const auto res = bo->WaitFor<pb::MsgScenePetTalkRes>(MSG_SCENEPET_TALK_RES);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->objid(), pet);
  }
  {
    ServerDb& db = harness.Server().Db();
    ScenePetStore store(db);
    EXPECT_EQ(store.Talks(self->dbid(), pet), 2u);
  }
  // A pet of another scene is no pet of this one: answered for object 0, no talk counted.
  talk.set_objid(town->record.id());
  bo->Send(MSG_SCENEPET_TALK_REQ, talk);
  const auto elsewhere = bo->WaitFor<pb::MsgScenePetTalkRes>(MSG_SCENEPET_TALK_RES);
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(elsewhere->objid(), 0u);
  EXPECT_EQ(ScenePetStore(harness.Server().Db()).Talks(self->dbid(), town->record.id()), 0u);

  const struct {
    std::uint32_t objId;
    ScenePetRefusal code;
  } refused[] = {{town->record.id(), ScenePetRefusal::kNoSuchPet}, {pet, ScenePetRefusal::kNotFighting}};
  for (const auto& c : refused) {
    const auto res = Fight(*bo, c.objId);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->errorcode(), static_cast<std::uint32_t>(c.code)) << c.objId;
    EXPECT_EQ(res->scenepetid(), c.objId);
  }
  // Reaching the row's level puts the pet in fight state.
  Gm(*bo, "addexp 5000");
  const auto state = bo->WaitFor<pb::MsgScenePetFightStateRes>(MSG_SCENEPET_FIGHTSTATE_RES);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->objid(), pet);
  EXPECT_TRUE(state->isfightstate());
  Gm(*bo, "addpet 11 5");
  ASSERT_TRUE(bo->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  const auto res = Fight(*bo, pet);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), 0u);
  const auto begin = bo->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  EXPECT_EQ(begin->roomtype(), 1u);
  EXPECT_EQ(begin->scenepetcfgid(), 2u);
}

}  // namespace
