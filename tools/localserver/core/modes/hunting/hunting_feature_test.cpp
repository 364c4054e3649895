#include "tools/localserver/core/modes/hunting/hunting_feature.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "proto/hunting.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/testing/server_harness.h"

namespace hunting_feature_test {

// 2026-01-01 00:00 UTC, a Thursday (week day 4).
constexpr std::uint32_t kMidnight = 1767225600;
constexpr std::uint32_t kTicket = 300000;

class HuntingFeatureTest : public ::testing::Test {
 protected:
  // The window 10:00-22:00, sixty seconds a day, the clock at the given second of the day; `kit`
  // changes the options after that.
  void Start(std::uint32_t secondOfDay, bool withTicket = true, std::function<void(LocalServerOptions&)> kit = {}) {
    harness = std::make_unique<LocalServerHarness>([secondOfDay, withTicket, kit](LocalServerOptions& o) {
      o.entryGiftGold = 0;
      o.secondTimer = false;
      o.clockSource = [secondOfDay] { return kMidnight + secondOfDay; };
      o.huntingBegin = {10, 0};
      o.huntingEnd = {22, 0};
      o.huntingSeconds = 60;
      if (withTicket) o.demoItems = {{kTicket, 1}};
      if (kit) kit(o);
    });
    c = harness->NewClient();
    ASSERT_TRUE(c->Play("device-hunter", "Hunter"));
    c->ReportWalk(101, 20, 6);
    c->Pump(5);
    // The walk spends its time on the server clock; the test's hour is the one set.
    harness->Server().Clock().ResetOffset();
    Drain();
  }
  void Drain() {
    for (MsgTypes type : {MSG_ITEM_SYNC, MSG_SCENE_CHANGE, MSG_HUNTINGFIELD_INFO_SYNC}) {
      while (c->Unread(type) > 0) (void)c->WaitForFrame(type);
    }
  }
  // True when the server sent a frame of the type before answering a heartbeat.
  bool Answered(MsgTypes type) {
    while (c->Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
    c->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    EXPECT_TRUE(c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));
    return c->Unread(type) > 0;
  }
  std::optional<pb::MsgHuntingFieldDayInfoRes> DayInfo() {
    c->Send(MSG_HUNTINGFIELD_DAYINFO_REQ, pb::MsgHuntingFieldDayInfoReq());
    return c->WaitFor<pb::MsgHuntingFieldDayInfoRes>(MSG_HUNTINGFIELD_DAYINFO_RES);
  }
  // Enters and checks the ticket taken, the move into scene 210 and the in-zone push.
  void EnterWithTicket() {
    c->Send(MSG_HUNTINGFIELD_ENTER_REQ, pb::MsgHuntingFieldEnterReq());
    const auto bag = c->WaitFor<pb::MsgItemSync>(MSG_ITEM_SYNC);
    ASSERT_TRUE(bag);
    bool taken = false;
    for (const auto& item : bag->iteminfo()) taken |= item.itemid() == kTicket && item.overlap() == 0;
    EXPECT_TRUE(taken);
    const auto in = c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
    ASSERT_TRUE(in);
    EXPECT_EQ(in->nextsceneid(), 210u);
    ASSERT_TRUE(c->WaitForFrame(MSG_HUNTINGFIELD_ENTER_RES));
    const auto info = c->WaitFor<pb::MsgHuntingFieldInfoSync>(MSG_HUNTINGFIELD_INFO_SYNC);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->day(), 4);
    EXPECT_EQ(info->meetpetcnt(), 0u);
  }
  void Second(std::int64_t seconds) {
    harness->Server().Clock().Shift(seconds);
    harness->Server().Game().RunSecond();
  }
  static std::vector<std::pair<std::uint32_t, std::uint32_t>> Pets(
      const google::protobuf::RepeatedPtrField<pb::MsgHuntingFiledPetInfo>& pets) {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    for (const auto& p : pets) out.emplace_back(p.petcfgid(), p.huntingareaid());
    return out;
  }

  // The one-key set's stored rows, of every role (the tests make one).
  std::int64_t MetRows() {
    ServerDb& db = harness->Server().Context().db;
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT COUNT(*) FROM hunting_met");
    return s.Step() ? s.Int(0) : -1;
  }

  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> c;
};

TEST_F(HuntingFeatureTest, TheDayInformationNamesTodaysPetsAndAStayEndsWhenTheSecondsRunOut) {
  Start(12 * 3600);
  auto day = DayInfo();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->huntingseconds(), 60u);
  EXPECT_EQ(day->begintime().hour(), 10u);
  EXPECT_EQ(day->begintime().minutes(), 0u);
  EXPECT_EQ(day->endtime().hour(), 22u);
  EXPECT_EQ(day->endtime().minutes(), 0u);
  EXPECT_EQ(day->weekday(), 4u);
  EXPECT_EQ(day->huntingnumber(), 0u);
  EXPECT_FALSE(day->has_lendarypetinfo());
  // Thursday's rows: the rare ones of area 1's woods and area 2's lake are high-rate.
  using Pairs = std::vector<std::pair<std::uint32_t, std::uint32_t>>;
  EXPECT_EQ(Pets(day->showgoodpet()), (Pairs{{20, 1}, {19, 2}}));
  EXPECT_EQ(Pets(day->shownormalpet()), (Pairs{{18, 1}}));

  EnterWithTicket();
  c->Send(MSG_HUNTINGFIELD_ENTER_REQ, pb::MsgHuntingFieldEnterReq());
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_ENTER_RES)) << "in the zone already";
  Second(59);
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_EXIT_RES)) << "a second is left";
  Second(1);
  const auto out = c->WaitFor<pb::MsgHuntingFieldInfoSync>(MSG_HUNTINGFIELD_INFO_SYNC);
  ASSERT_TRUE(out);
  EXPECT_EQ(out->day(), -1);
  const auto exit = c->WaitFor<pb::MsgHuntingFieldExitRes>(MSG_HUNTINGFIELD_EXIT_RES);
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->isforceexit());
  const auto back = c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->nextsceneid(), 101u);
  EXPECT_FLOAT_EQ(back->x(), 20.0f);

  day = DayInfo();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->huntingseconds(), 0u);
  // The next day's seconds are whole again, whatever the kit.
  Second(86400);
  day = DayInfo();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->huntingseconds(), 60u);
  EXPECT_EQ(day->weekday(), 5u);
}

TEST_F(HuntingFeatureTest, BeforeTheWindowTheEntryIsRefusedWithTheTicketKeptAndAtItsBeginItGoes) {
  Start(10 * 3600 - 1);
  c->Send(MSG_HUNTINGFIELD_ENTER_REQ, pb::MsgHuntingFieldEnterReq());
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_ENTER_RES));
  EXPECT_EQ(c->Unread(MSG_ITEM_SYNC), 0u) << "the ticket stays";
  EXPECT_EQ(c->Unread(MSG_SCENE_CHANGE), 0u);
  c->Send(MSG_HUNTINGFIELD_EXIT_REQ, pb::MsgHuntingFieldExitReq());
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_EXIT_RES)) << "not in the zone";

  Second(1);
  EnterWithTicket();
  Second(20);
  c->Send(MSG_HUNTINGFIELD_EXIT_REQ, pb::MsgHuntingFieldExitReq());
  const auto exit = c->WaitFor<pb::MsgHuntingFieldExitRes>(MSG_HUNTINGFIELD_EXIT_RES);
  ASSERT_TRUE(exit);
  EXPECT_FALSE(exit->isforceexit());
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  const auto day = DayInfo();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->huntingseconds(), 40u) << "the twenty seconds spent are written";
  // Without a ticket the next entry is refused.
  c->Send(MSG_HUNTINGFIELD_ENTER_REQ, pb::MsgHuntingFieldEnterReq());
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_ENTER_RES));
}

TEST_F(HuntingFeatureTest, TheWindowClosingEndsTheStay) {
  Start(22 * 3600 - 10);
  EnterWithTicket();
  Second(9);
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_EXIT_RES));
  Second(1);
  const auto exit = c->WaitFor<pb::MsgHuntingFieldExitRes>(MSG_HUNTINGFIELD_EXIT_RES);
  ASSERT_TRUE(exit);
  EXPECT_TRUE(exit->isforceexit());
  const auto day = DayInfo();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->huntingseconds(), 50u);
}

// The quick start's kit: a window to midnight, which the day's turn does not close, and each world
// entry given back the seconds earlier stays spent.
TEST_F(HuntingFeatureTest, AWindowToMidnightStaysOpenOverItAndTheRefillGivesEachEntryAWholeStay) {
  Start(24 * 3600 - 10, true, [](LocalServerOptions& o) {
    o.huntingBegin = {0, 0};
    o.huntingEnd = {24, 0};
    o.demoHuntingRefill = true;
  });
  auto day = DayInfo();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->endtime().hour(), 24u);
  EXPECT_EQ(day->endtime().minutes(), 0u);
  EnterWithTicket();
  Second(20);
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_EXIT_RES)) << "past midnight, the stay goes on";
  c->Send(MSG_HUNTINGFIELD_EXIT_REQ, pb::MsgHuntingFieldExitReq());
  ASSERT_TRUE(c->WaitFor<pb::MsgHuntingFieldExitRes>(MSG_HUNTINGFIELD_EXIT_RES));
  ASSERT_TRUE(c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE));
  day = DayInfo();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->huntingseconds(), 40u) << "the stay's twenty seconds count on the new day";
  c->Close();
  c = harness->NewClient();
  ASSERT_TRUE(c->Play("device-hunter", "Hunter"));
  Drain();
  day = DayInfo();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->huntingseconds(), 60u);
  c->Send(MSG_HUNTINGFIELD_ENTER_REQ, pb::MsgHuntingFieldEnterReq());
  EXPECT_TRUE(c->WaitForFrame(MSG_HUNTINGFIELD_ENTER_RES));
}

// The developer clock of an earlier run moved a day on and a stay was spent there; back on the
// wall clock's day, the next world entry still gives the whole stay once the clock moves on again.
TEST_F(HuntingFeatureTest, TheRefillAlsoCoversSecondsStoredUnderALaterDay) {
  Start(12 * 3600, true, [](LocalServerOptions& o) { o.demoHuntingRefill = true; });
  harness->Server().Clock().Shift(86400);
  c->Send(MSG_HUNTINGFIELD_ENTER_REQ, pb::MsgHuntingFieldEnterReq());
  ASSERT_TRUE(c->WaitForFrame(MSG_HUNTINGFIELD_ENTER_RES));
  Second(20);
  c->Send(MSG_HUNTINGFIELD_EXIT_REQ, pb::MsgHuntingFieldExitReq());
  ASSERT_TRUE(c->WaitFor<pb::MsgHuntingFieldExitRes>(MSG_HUNTINGFIELD_EXIT_RES));
  harness->Server().Clock().ResetOffset();
  c->Close();
  c = harness->NewClient();
  ASSERT_TRUE(c->Play("device-hunter", "Hunter"));
  Drain();
  harness->Server().Clock().Shift(86400);
  const auto day = DayInfo();
  ASSERT_TRUE(day);
  EXPECT_EQ(day->huntingseconds(), 60u);
}

// VIP level 0 allows three meets a day: one one-key meet draws them from Thursday's pets, pushes
// the count, and the next is refused; outside the zone none is made, and leaving drops the set.
TEST_F(HuntingFeatureTest, AOneKeyMeetDrawsTodaysPetsWithinTheVipAllowance) {
  Start(12 * 3600);
  c->Send(MSG_HUNTINGFIELD_ONEKEYMEET_REQ, pb::MsgHuntingFieldOneKeyMeetReq());
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_ONEKEYMEET_RES)) << "outside the zone";
  EnterWithTicket();
  c->Send(MSG_HUNTINGFIELD_ONEKEYMEET_REQ, pb::MsgHuntingFieldOneKeyMeetReq());
  const auto met = c->WaitFor<pb::MsgHuntingFieldOneKeyMeetRes>(MSG_HUNTINGFIELD_ONEKEYMEET_RES);
  ASSERT_TRUE(met);
  ASSERT_EQ(met->petinfo_size(), 3);
  for (int i = 0; i < met->petinfo_size(); ++i) {
    const auto& pet = met->petinfo(i);
    EXPECT_EQ(pet.index(), static_cast<std::uint32_t>(i + 1));
    EXPECT_TRUE(pet.petcfgid() == 18 || pet.petcfgid() == 19 || pet.petcfgid() == 20) << pet.petcfgid();
    EXPECT_GE(pet.lv(), 1u);
    EXPECT_FALSE(pet.isbattled());
    EXPECT_FALSE(pet.iscatched());
  }
  const auto info = c->WaitFor<pb::MsgHuntingFieldInfoSync>(MSG_HUNTINGFIELD_INFO_SYNC);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->meetpetcnt(), 3u);
  EXPECT_EQ(info->day(), 4);
  c->Send(MSG_HUNTINGFIELD_ONEKEYMEET_REQ, pb::MsgHuntingFieldOneKeyMeetReq());
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_ONEKEYMEET_RES)) << "no meets left today";
  EXPECT_EQ(MetRows(), 3);
  c->Send(MSG_HUNTINGFIELD_EXIT_REQ, pb::MsgHuntingFieldExitReq());
  ASSERT_TRUE(c->WaitFor<pb::MsgHuntingFieldExitRes>(MSG_HUNTINGFIELD_EXIT_RES));
  EXPECT_EQ(MetRows(), 0);
}

}  // namespace hunting_feature_test
