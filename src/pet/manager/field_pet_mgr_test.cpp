/*
 * Drives the manager through simulated server messages and checks what it keeps and sends. Each
 * test runs between Init and Release, so its pushes reach the registered handler.
 */
#include "pet/manager/field_pet_mgr.h"

#include <gtest/gtest.h>

#include "login/net_screen_fixture.h"
#include "proto/field_pet.pb.h"
#include "proto/msg_types.h"

namespace {

class FieldPetMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    FieldPetMgr::Instance().Init();
  }
  void TearDown() override {
    FieldPetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Species 0 makes this the clearing push; the level is then irrelevant.
  static void Push(std::uint32_t species, std::uint32_t level) {
    pb::MsgFieldPetInfoSync sync;
    sync.set_petcfgid(species);
    sync.set_petlv(level);
    sync.set_isshiny(false);
    Receive(MSG_FIELDPET_INFO_SYNC, sync);
  }
};

TEST_F(FieldPetMgrTest, APushIsKeptUntilSpeciesZeroClearsIt) {
  FieldPetMgr& mgr = FieldPetMgr::Instance();
  EXPECT_EQ(mgr.GetFieldPetInfo(), nullptr);
  Push(4, 12);
  ASSERT_NE(mgr.GetFieldPetInfo(), nullptr);
  EXPECT_EQ(mgr.GetFieldPetInfo()->petlv(), 12u);
  Push(5, 3);  // a new push replaces the kept one
  EXPECT_EQ(mgr.GetFieldPetInfo()->petcfgid(), 5u);
  // Level 9 is set to show that the species alone decides whether the record is dropped.
  Push(0, 9);
  EXPECT_EQ(mgr.GetFieldPetInfo(), nullptr);
  // Pushed again so that Clear has a record to remove.
  Push(4, 12);
  mgr.Clear();
  EXPECT_EQ(mgr.GetFieldPetInfo(), nullptr);
}

TEST_F(FieldPetMgrTest, EitherAnswerIsSentAndForgetsThePet) {
  FieldPetMgr& mgr = FieldPetMgr::Instance();
  Push(4, 12);
  mgr.ContinueFight(false);
  EXPECT_EQ(mgr.GetFieldPetInfo(), nullptr);
  mgr.ContinueFight(true);  // even with nothing kept the answer goes out
  const std::vector<SentFrame> sent = TakeSent();
  // Asserted rather than expected, because the checks below index both frames.
  ASSERT_EQ(sent.size(), 2u);
  for (const SentFrame& f : sent) EXPECT_EQ(f.type, static_cast<std::uint32_t>(MSG_FIELDPET_CONTINUEFIGHT_REQ));
  // The frames come in sending order, so the first carries the refusal and the second the
  // acceptance.
  EXPECT_FALSE(Parse<pb::MsgFieldPetContinueFightReq>(sent[0]).iscontinuefight());
  EXPECT_TRUE(Parse<pb::MsgFieldPetContinueFightReq>(sent[1]).iscontinuefight());
}

}  // namespace
