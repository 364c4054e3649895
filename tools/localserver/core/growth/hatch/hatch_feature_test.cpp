#include "tools/localserver/core/growth/hatch/hatch_feature.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "proto/currency.pb.h"
#include "proto/gm_command.pb.h"
#include "proto/hatch.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The kit gives storage pets 400 (male) and 401 (female) at positions 1 and 2: both of the Field
// and Grass groups, HatchStep 4800, no helper ability. The team lead is species 101.
class HatchTest : public ::testing::Test {
 protected:
  static void Tweak(LocalServerOptions& o) {
    o.secondTimer = false;
    o.demoHatchPair = {400, 401};
    o.eggSeconds = 10;
    o.hatchSpeed = 100;
    o.entryGiftGold = 0;
    o.demoCurrency = {{1, 250}};
  }
  void SetUp() override {
    anna = harness.NewClient();
    ASSERT_TRUE(anna->Play("device-anna", "Anna"));
    const auto places = anna->WaitFor<pb::MsgHatchPetInfoRes>(MSG_HATCHPET_INFO_RES);
    ASSERT_TRUE(places && !places->has_hatchpet1() && !places->has_hatchpet2());
    const auto egg = anna->WaitFor<pb::MsgHatchPetHatchEggInfoRes>(MSG_HATCHPET_HATCHEGG_INFO_RES);
    ASSERT_TRUE(egg && !egg->ishaveegg());
    pb::GMCommandMsg gm;
    gm.set_gmcommand("addpet 101 5");
    anna->Send(MSG_GM_COMMAND, gm);
    ASSERT_TRUE(anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
  }
  void Put(std::uint32_t container, std::uint32_t pos) {
    pb::MsgHatchPetPutPetReq req;
    req.set_containertype(container);
    req.set_posindex(pos);
    anna->Send(MSG_HATCHPET_PUTPET_REQ, req);
  }
  // The position of the last arrival of a type among the arrivals.
  std::ptrdiff_t LastAt(MsgTypes type) {
    const auto& all = anna->Arrivals();
    const auto it = std::find(all.rbegin(), all.rend(), static_cast<std::uint32_t>(type));
    return it == all.rend() ? -1 : static_cast<std::ptrdiff_t>(all.rend() - it) - 1;
  }
  // The server clock moves on and the once-a-second work runs once per second.
  void Seconds(std::int64_t n) {
    harness.Server().Clock().Shift(n);
    for (std::int64_t i = 0; i < n; ++i) harness.Server().Game().RunSecond();
  }

  LocalServerHarness harness{Tweak};
  std::unique_ptr<ScriptClient> anna;
};

TEST_F(HatchTest, PairPutEggFetchedHatchedOnTheServerAndTakeBackCharged) {
  // The last usable team pet stays; the refusal's reply names no pet.
  Put(1, 1);
  const auto refused = anna->WaitFor<pb::MsgHatchPetPutPetRes>(MSG_HATCHPET_PUTPET_RES);
  ASSERT_TRUE(refused.has_value());
  EXPECT_FALSE(refused->has_petpetinfo());
  EXPECT_EQ(anna->Unread(MSG_HATCHPET_INFO_RES), 0u);
  Put(2, 1);
  const auto first = anna->WaitFor<pb::MsgHatchPetInfoRes>(MSG_HATCHPET_INFO_RES);
  ASSERT_TRUE(first && first->has_hatchpet1() && !first->has_hatchpet2());
  EXPECT_EQ(first->hatchpet1().petcfgid(), 400u);
  const auto put = anna->WaitFor<pb::MsgHatchPetPutPetRes>(MSG_HATCHPET_PUTPET_RES);
  ASSERT_TRUE(put.has_value());
  EXPECT_EQ(put->petpetinfo().petcfgid(), 400u);
  EXPECT_LT(LastAt(MSG_HATCHPET_INFO_RES), LastAt(MSG_HATCHPET_PUTPET_RES));
  EXPECT_TRUE(anna->WaitFor<pb::MsgPetDeleteSync>(MSG_PET_DELETE_SYNC).has_value());

  Put(2, 2);
  const auto both = anna->WaitFor<pb::MsgHatchPetInfoRes>(MSG_HATCHPET_INFO_RES);
  ASSERT_TRUE(both && both->has_hatchpet1() && both->has_hatchpet2());
  ASSERT_TRUE(anna->WaitFor<pb::MsgHatchPetPutPetRes>(MSG_HATCHPET_PUTPET_RES).has_value());
  EXPECT_LT(LastAt(MSG_HATCHPET_INFO_RES), LastAt(MSG_HATCHPET_PUTPET_RES));
  EXPECT_EQ(anna->Unread(MSG_HATCHPET_PUTPET_RES), 0u) << "the refused put answered";

  // No egg before its time; fetching then answers 1.
  Seconds(5);
  anna->Send(MSG_HATCHPET_GET_HATCHEGG_REQ, pb::MsgHatchPetGetHatchEggReq());
  const auto early = anna->WaitFor<pb::MsgHatchPetGetHatchEggRes>(MSG_HATCHPET_GET_HATCHEGG_RES);
  ASSERT_TRUE(early.has_value());
  EXPECT_EQ(early->errorcode(), 1u);
  Seconds(5);
  const auto ready = anna->WaitFor<pb::MsgHatchPetHatchEggInfoRes>(MSG_HATCHPET_HATCHEGG_INFO_RES);
  ASSERT_TRUE(ready && ready->ishaveegg());

  anna->Send(MSG_HATCHPET_GET_HATCHEGG_REQ, pb::MsgHatchPetGetHatchEggReq());
  const auto fetched = anna->WaitFor<pb::MsgHatchPetGetHatchEggRes>(MSG_HATCHPET_GET_HATCHEGG_RES);
  ASSERT_TRUE(fetched.has_value());
  EXPECT_EQ(fetched->errorcode(), 0u);
  EXPECT_TRUE(fetched->hatchegginfo().isegg());
  EXPECT_EQ(fetched->hatchegginfo().petcfgid(), 401u);  // the female's chain
  EXPECT_EQ(fetched->hatchegginfo().level(), 1u);
  const auto gone = anna->WaitFor<pb::MsgHatchPetHatchEggInfoRes>(MSG_HATCHPET_HATCHEGG_INFO_RES);
  ASSERT_TRUE(gone && !gone->ishaveegg());

  // The second it was fetched in counts nothing; then 100 steps a second: 47 whole seconds leave it
  // an egg, the 48th hatches it.
  Seconds(48);
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_PET_EGG_HATCH_SYNC), 0u);
  Seconds(1);
  const auto hatched = anna->WaitFor<pb::MsgPetEggHatchSync>(MSG_PET_EGG_HATCH_SYNC);
  ASSERT_TRUE(hatched.has_value());
  EXPECT_EQ(hatched->petinfo().petobjid(), fetched->hatchegginfo().petobjid());
  EXPECT_FALSE(hatched->petinfo().isegg());
  EXPECT_LT(LastAt(MSG_PET_TEAM_INFO_SYNC), LastAt(MSG_PET_EGG_HATCH_SYNC));

  // Take-back: 200 of the 250 gold, into the first free storage position.
  pb::MsgHatchPetGetPetReq back;
  back.set_hatchpos(2);
  anna->Send(MSG_HATCHPET_GETPET_REQ, back);
  const auto after = anna->WaitFor<pb::MsgHatchPetInfoRes>(MSG_HATCHPET_INFO_RES);
  ASSERT_TRUE(after && after->has_hatchpet1() && !after->has_hatchpet2());
  const auto returned = anna->WaitFor<pb::MsgHatchPetGetPetRes>(MSG_HATCHPET_GETPET_RES);
  ASSERT_TRUE(returned.has_value());
  EXPECT_EQ(returned->petpetinfo().petcfgid(), 401u);
  EXPECT_LT(LastAt(MSG_HATCHPET_INFO_RES), LastAt(MSG_HATCHPET_GETPET_RES));
  std::uint64_t gold = 0;
  while (auto sync = anna->WaitFor<pb::MsgCurrencyNumberSync>(MSG_CURRENCY_NUMBER_SYNC)) {
    for (const auto& c : sync->currencynumber()) {
      if (c.type() == 1) gold = c.number();
    }
    if (anna->Unread(MSG_CURRENCY_NUMBER_SYNC) == 0) break;
  }
  EXPECT_EQ(gold, 50u);
  // An empty place is refused: the reply names no pet.
  anna->Send(MSG_HATCHPET_GETPET_REQ, back);
  const auto empty = anna->WaitFor<pb::MsgHatchPetGetPetRes>(MSG_HATCHPET_GETPET_RES);
  ASSERT_TRUE(empty.has_value());
  EXPECT_FALSE(empty->has_petpetinfo());

  // A second login finds the places as left.
  auto again = harness.NewClient();
  anna->Close();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto kept = again->WaitFor<pb::MsgHatchPetInfoRes>(MSG_HATCHPET_INFO_RES);
  ASSERT_TRUE(kept && kept->has_hatchpet1() && !kept->has_hatchpet2());
  EXPECT_EQ(kept->hatchpet1().petcfgid(), 400u);
}

TEST_F(HatchTest, TakeBackWithTooLittleGoldIsRefused) {
  Put(2, 1);
  ASSERT_TRUE(anna->WaitFor<pb::MsgHatchPetPutPetRes>(MSG_HATCHPET_PUTPET_RES).has_value());
  pb::GMCommandMsg gm;
  gm.set_gmcommand("currency 1 199");
  anna->Send(MSG_GM_COMMAND, gm);
  anna->Pump();
  pb::MsgHatchPetGetPetReq back;
  back.set_hatchpos(1);
  anna->Forget();
  anna->Send(MSG_HATCHPET_GETPET_REQ, back);
  const auto refused = anna->WaitFor<pb::MsgHatchPetGetPetRes>(MSG_HATCHPET_GETPET_RES);
  ASSERT_TRUE(refused.has_value());
  EXPECT_FALSE(refused->has_petpetinfo());
  // Nothing paid and the pet still in its place.
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_CURRENCY_NUMBER_SYNC), 0u);
  EXPECT_EQ(anna->Unread(MSG_HATCHPET_INFO_RES), 0u);
}

// The egg goes through the one grant: with no free team or storage position the fetch answers 1,
// the egg keeps waiting and the pets held stay as they were.
TEST_F(HatchTest, AnEggWithoutRoomIsRefusedAndKeepsWaiting) {
  Put(2, 1);
  Put(2, 2);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(anna->WaitFor<pb::MsgHatchPetPutPetRes>(MSG_HATCHPET_PUTPET_RES).has_value());
  Seconds(10);
  ASSERT_TRUE(anna->WaitFor<pb::MsgHatchPetHatchEggInfoRes>(MSG_HATCHPET_HATCHEGG_INFO_RES).has_value());
  // Five more fill the team, thirty the storage.
  pb::GMCommandMsg gm;
  gm.set_gmcommand("addpet 101 5");
  for (int i = 0; i < 35; ++i) {
    anna->Send(MSG_GM_COMMAND, gm);
    ASSERT_TRUE(anna->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).has_value());
  }
  anna->Pump();
  anna->Forget();
  anna->Send(MSG_HATCHPET_GET_HATCHEGG_REQ, pb::MsgHatchPetGetHatchEggReq());
  const auto refused = anna->WaitFor<pb::MsgHatchPetGetHatchEggRes>(MSG_HATCHPET_GET_HATCHEGG_RES);
  ASSERT_TRUE(refused.has_value());
  EXPECT_EQ(refused->errorcode(), 1u);
  EXPECT_EQ(anna->Unread(MSG_PET_GETNEWPET_SYNC), 0u);
  anna->Close();

  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  const auto team = again->WaitFor<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC);
  const auto bag = again->WaitFor<pb::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC);
  ASSERT_TRUE(team && bag);
  EXPECT_EQ(team->teampetinfos_size(), 6);
  EXPECT_EQ(bag->bagpetinfos_size(), 30);
  for (const auto& p : bag->bagpetinfos()) EXPECT_FALSE(p.petinfo().isegg());
  const auto egg = again->WaitFor<pb::MsgHatchPetHatchEggInfoRes>(MSG_HATCHPET_HATCHEGG_INFO_RES);
  ASSERT_TRUE(egg.has_value());
  EXPECT_TRUE(egg->ishaveegg());
}

}  // namespace
