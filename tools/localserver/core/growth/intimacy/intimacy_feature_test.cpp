#include "tools/localserver/core/growth/intimacy/intimacy_feature.h"

#include <gtest/gtest.h>

#include <string>

#include "proto/gm_command.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

class IntimacyTest : public ::testing::Test {
 protected:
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
    ASSERT_NE(pos.posindex(), 0u);
  }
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
  void ExpectRefused(MsgTypes answer) {
    anna->Pump();
    EXPECT_EQ(anna->Unread(answer), 0u);
    EXPECT_EQ(anna->Unread(MSG_PET_TEAM_INFO_SYNC), 0u);
  }

  LocalServerHarness harness{[](LocalServerOptions& o) { o.developer = true; }};
  std::unique_ptr<ScriptClient> anna;
  pb::MsgPetPosInfo pos;
};

TEST_F(IntimacyTest, FiveLocksAreStoredTheSixthAndBadIndexesAreRefusedAndUnlockingIsFree) {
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
  Lock(0, false);
  Lock(7, true);
  ExpectRefused(MSG_PETINTIMACY_LOCKATTR_RES);
  Lock(2, false);
  EXPECT_EQ(Locks(), "101110");
  ASSERT_TRUE(anna->WaitFor<pb::MsgPetIntimacyLockAttrRes>(MSG_PETINTIMACY_LOCKATTR_RES).has_value());
  Lock(6, true);
  EXPECT_EQ(Locks(), "101111");
}

TEST_F(IntimacyTest, LevelUpIsRefusedWhileAValueIsBelowTheMaximum) {
  pb::MsgPetIntimacyUpLvReq req;
  *req.mutable_petposinfo() = pos;
  anna->Send(MSG_PETINTIMACY_UPLV_REQ, req);
  ExpectRefused(MSG_PETINTIMACY_UPLV_RES);
  req.mutable_petposinfo()->set_posindex(9);
  anna->Send(MSG_PETINTIMACY_UPLV_REQ, req);
  ExpectRefused(MSG_PETINTIMACY_UPLV_RES);
}

}  // namespace
