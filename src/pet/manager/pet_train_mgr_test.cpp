/*
 * Drives the training answers through the network entry point and checks which of them reach the
 * listeners of the PetTrainMgr events. A test encodes a record, frames it and hands it to the
 * NetMgr singleton, from where it comes back as an event of the manager. The fixture calls Init
 * before each test and Release after it, since the manager is a singleton that outlives the test
 * and is reached only while its handlers are registered.
 */
#include "pet/manager/pet_train_mgr.h"

#include <gtest/gtest.h>

#include <vector>

#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "proto/pet_growth.pb.h"
#include "proto/pet_train.pb.h"

namespace {

// Takes the same road as bytes from the server, so framing, decoding and the dispatch by message
// type are tested along with the handler.
template <class T>
void Receive(MsgTypes type, const T& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

class PetTrainMgrTest : public ::testing::Test {
 protected:
  void SetUp() override { mgr.Init(); }
  void TearDown() override { mgr.Release(); }
  PetTrainMgr& mgr = PetTrainMgr::Instance();
};

TEST_F(PetTrainMgrTest, EachAnswerRaisesItsEventOnlyWhileSomeoneListens) {
  std::vector<std::string> seen;
  pb::MsgPetTrainUpLvRes up;
  up.mutable_srcpetposinfo()->set_container(1);
  up.mutable_srcpetposinfo()->set_posindex(2);
  up.set_attrtype(3);
  Receive(MSG_PETTRAIN_UPLV_RES, up);  // nobody listens: nothing happens
  // The token is kept because this listener alone is removed again further down.
  const auto token = mgr.OnTrainLvUpAction.Add([&seen](const pb::MsgPetTrainUpLvRes& r) {
    seen.push_back("up " + std::to_string(r.srcpetposinfo().posindex()) + " " + std::to_string(r.attrtype()));
  });
  mgr.OnTrainBreakAction.Add([&seen](const pb::MsgPetTrainBreakRes&) { seen.push_back("break"); });
  mgr.OnTrainItemChangeAction.Add(
      [&seen](const pb::MsgPetTrainItemChangeRes& r) { seen.push_back("switch " + std::to_string(r.number())); });
  mgr.OnTrainPetExchangeItemAction.Add(
      [&seen](const pb::MsgPetTrainPetExchangeItemRes& r) { seen.push_back("exchange " + std::to_string(r.getnumberinfo_size())); });
  Receive(MSG_PETTRAIN_UPLV_RES, up);
  pb::MsgPetTrainBreakRes broke;
  *broke.mutable_srcpetposinfo() = up.srcpetposinfo();
  Receive(MSG_PETTRAIN_BREAK_RES, broke);
  pb::MsgPetTrainItemChangeRes change;
  change.set_srcitemid(1);
  change.set_targetitemid(2);
  change.set_number(4);
  Receive(MSG_PETTRAIN_ITEMCHANGE_RES, change);
  // An empty record still raises the event here; its list has size 0, hence "exchange 0".
  Receive(MSG_PETTRAIN_PETEXCHANGEITEM_RES, pb::MsgPetTrainPetExchangeItemRes());
  mgr.OnTrainLvUpAction.Remove(token);
  // With its only listener gone, the third level-up answer leaves no trace: of three sent, only
  // the second is in the list.
  Receive(MSG_PETTRAIN_UPLV_RES, up);
  EXPECT_EQ(seen, (std::vector<std::string>{"up 2 3", "break", "switch 4", "exchange 0"}));
}

// The server answers a refused training naming no pet (place 0:0) and a refused switch naming
// none: no screen hears of them, so no effect or "switched" hint shows.
TEST_F(PetTrainMgrTest, RefusalAnswersRaiseNoEvent) {
  int seen = 0;
  mgr.OnTrainLvUpAction.Add([&seen](const pb::MsgPetTrainUpLvRes&) { ++seen; });
  mgr.OnTrainBreakAction.Add([&seen](const pb::MsgPetTrainBreakRes&) { ++seen; });
  mgr.OnTrainItemChangeAction.Add([&seen](const pb::MsgPetTrainItemChangeRes&) { ++seen; });
  // The position is present in both records but holds 0:0, so the zero place is tested and not a
  // missing sub-message.
  pb::MsgPetPosInfo none;
  none.set_container(0);
  none.set_posindex(0);
  pb::MsgPetTrainUpLvRes up;
  *up.mutable_srcpetposinfo() = none;
  up.set_attrtype(0);
  Receive(MSG_PETTRAIN_UPLV_RES, up);
  pb::MsgPetTrainBreakRes broke;
  *broke.mutable_srcpetposinfo() = none;
  Receive(MSG_PETTRAIN_BREAK_RES, broke);
  pb::MsgPetTrainItemChangeRes change;
  change.set_srcitemid(0);
  change.set_targetitemid(0);
  change.set_number(0);
  Receive(MSG_PETTRAIN_ITEMCHANGE_RES, change);
  EXPECT_EQ(seen, 0);
}

}  // namespace
