#include "tools/localserver/core/modes/hunting/hunting_feature.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "proto/field_pet.pb.h"
#include "proto/fight.pb.h"
#include "proto/hunting.pb.h"
#include "proto/item.pb.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/server_time.pb.h"
#include "proto/value.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/pets/pet_store.h"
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
    const auto self = c->Play("device-hunter", "Hunter");
    ASSERT_TRUE(self);
    role = self->dbid();
    c->ReportWalk(101, 20, 6);
    c->Pump(5);
    // The walk spends its time on the server clock; the test's hour is the one set.
    harness->Server().Clock().ResetOffset();
    Drain();
  }
  void Drain() {
    for (MsgTypes type : {MSG_ITEM_SYNC, MSG_SCENE_CHANGE, MSG_HUNTINGFIELD_INFO_SYNC, MSG_VALUE_INFO_SYNC}) {
      while (c->Unread(type) > 0) (void)c->WaitForFrame(type);
    }
  }
  // True when the server sent a frame of the type before answering a heartbeat.
  // The pet a legendary fight's answer names (0: refused); none when no answer came.
  std::optional<std::uint32_t> GotoAnswer() {
    const auto res = c->WaitFor<pb::MsgLendaryComeGotoRes>(MSG_LENDARYCOME_GOTO_RES);
    return res ? std::optional(res->cfgid()) : std::nullopt;
  }
  bool Answered(MsgTypes type) {
    while (c->Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
    c->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    EXPECT_TRUE(c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));
    return c->Unread(type) > 0;
  }
  // A refused request's own reply, taken with the zone's push after it; none when it did not come.
  template <typename Record>
  std::optional<Record> Refusal(MsgTypes reply) {
    if (!Answered(reply)) return std::nullopt;
    auto res = c->WaitFor<Record>(reply);
    while (c->Unread(MSG_HUNTINGFIELD_INFO_SYNC) > 0) (void)c->WaitForFrame(MSG_HUNTINGFIELD_INFO_SYNC);
    return res;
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

  // The stored one-key set as (index, species, fought, caught).
  std::vector<std::tuple<std::uint32_t, std::uint32_t, bool, bool>> StoredSet() {
    HuntingStore store(harness->Server().Context().db);
    std::vector<std::tuple<std::uint32_t, std::uint32_t, bool, bool>> out;
    for (const HuntingMet& m : store.Met(role)) out.emplace_back(m.index, m.pet, m.battled, m.caught);
    return out;
  }
  std::uint32_t Held(std::uint32_t item) { return ItemStore(harness->Server().Context().db).Count(role, item); }

  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> c;
  std::uint64_t role = 0;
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
  EXPECT_TRUE(Refusal<pb::MsgHuntingFieldEnterRes>(MSG_HUNTINGFIELD_ENTER_RES)) << "in the zone already";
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
  EXPECT_TRUE(Refusal<pb::MsgHuntingFieldEnterRes>(MSG_HUNTINGFIELD_ENTER_RES));
  EXPECT_EQ(c->Unread(MSG_ITEM_SYNC), 0u) << "the ticket stays";
  EXPECT_EQ(c->Unread(MSG_SCENE_CHANGE), 0u);
  c->Send(MSG_HUNTINGFIELD_EXIT_REQ, pb::MsgHuntingFieldExitReq());
  const auto notIn = Refusal<pb::MsgHuntingFieldExitRes>(MSG_HUNTINGFIELD_EXIT_RES);
  ASSERT_TRUE(notIn) << "not in the zone";
  EXPECT_FALSE(notIn->isforceexit());
  EXPECT_EQ(c->Unread(MSG_SCENE_CHANGE), 0u);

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
  EXPECT_TRUE(Refusal<pb::MsgHuntingFieldEnterRes>(MSG_HUNTINGFIELD_ENTER_RES));
  EXPECT_EQ(c->Unread(MSG_SCENE_CHANGE), 0u);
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
  const auto outside = Refusal<pb::MsgHuntingFieldOneKeyMeetRes>(MSG_HUNTINGFIELD_ONEKEYMEET_RES);
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->petinfo_size(), 0) << "outside the zone";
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
  // Refused, the reply holds the set met before, which the client's set is replaced by.
  const auto again = Refusal<pb::MsgHuntingFieldOneKeyMeetRes>(MSG_HUNTINGFIELD_ONEKEYMEET_RES);
  ASSERT_TRUE(again) << "no meets left today";
  ASSERT_EQ(again->petinfo_size(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(again->petinfo(i).SerializeAsString(), met->petinfo(i).SerializeAsString()) << i;
  EXPECT_EQ(MetRows(), 3);
  c->Send(MSG_HUNTINGFIELD_EXIT_REQ, pb::MsgHuntingFieldExitReq());
  ASSERT_TRUE(c->WaitFor<pb::MsgHuntingFieldExitRes>(MSG_HUNTINGFIELD_EXIT_RES));
  EXPECT_EQ(MetRows(), 0);
}

// On Friday no row names the ground outside every area: a role there (the entry point) meets the
// zone's pets of the day (areas 12 and 14) instead of being refused.
TEST_F(HuntingFeatureTest, AnAreaWithoutRowsTodayMeetsTheZonesPetsOfTheDay) {
  Start(86400 + 12 * 3600);
  c->Send(MSG_HUNTINGFIELD_ENTER_REQ, pb::MsgHuntingFieldEnterReq());
  const auto in = c->WaitFor<pb::SceneChange>(MSG_SCENE_CHANGE);
  ASSERT_TRUE(in);
  ASSERT_EQ(in->nextsceneid(), 210u);
  ASSERT_TRUE(c->WaitForFrame(MSG_HUNTINGFIELD_ENTER_RES));
  c->Send(MSG_HUNTINGFIELD_ONEKEYMEET_REQ, pb::MsgHuntingFieldOneKeyMeetReq());
  const auto met = c->WaitFor<pb::MsgHuntingFieldOneKeyMeetRes>(MSG_HUNTINGFIELD_ONEKEYMEET_RES);
  ASSERT_TRUE(met);
  ASSERT_EQ(met->petinfo_size(), 3);
  for (const auto& pet : met->petinfo()) {
    EXPECT_TRUE(pet.petcfgid() == 20 || pet.petcfgid() == 11 || pet.petcfgid() == 15) << pet.petcfgid();
  }
}

// A paying VIP level: five meets at once and more than one one-key catch a day. Thursday's pets
// are of the white, blue and purple ranks, caught with balls 100001, 100002 and 100003, one each.
TEST_F(HuntingFeatureTest, FiveMetPetsAreFoughtOneByOneOrCaughtAllAtOnceWithTheBallsTheirRanksAsk) {
  constexpr std::uint32_t kBalls[] = {100001, 100002, 100003};
  Start(12 * 3600, true, [](LocalServerOptions& o) { o.demoItems = {{kTicket, 1}, {100001, 5}, {100002, 5}, {100003, 5}}; });
  c->SendGm("vip paid 98");
  EnterWithTicket();
  c->Send(MSG_HUNTINGFIELD_ONEKEYMEET_REQ, pb::MsgHuntingFieldOneKeyMeetReq());
  const auto met = c->WaitFor<pb::MsgHuntingFieldOneKeyMeetRes>(MSG_HUNTINGFIELD_ONEKEYMEET_RES);
  ASSERT_TRUE(met);
  ASSERT_EQ(met->petinfo_size(), 5);
  Drain();

  // The first met pet in a hunting battle: its species and level, and the reply naming it.
  pb::MsgHuntingFieldFightPetReq fight;
  fight.set_index(1);
  c->Send(MSG_HUNTINGFIELD_FIGHTPET_REQ, fight);
  const auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  EXPECT_EQ(begin->roomtype(), 4u);
  ASSERT_EQ(begin->fightpets_size(), 1);
  EXPECT_EQ(begin->fightpets(0).petcfgid(), met->petinfo(0).petcfgid());
  EXPECT_EQ(begin->fightpets(0).level(), met->petinfo(0).lv());
  const auto started = c->WaitFor<pb::MsgHuntingFieldFightPetRes>(MSG_HUNTINGFIELD_FIGHTPET_RES);
  ASSERT_TRUE(started);
  EXPECT_EQ(started->index(), 1u);
  // Neither a second fight nor a one-key catch while it goes on.
  c->Send(MSG_HUNTINGFIELD_FIGHTPET_REQ, fight);
  c->Send(MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, pb::MsgHuntingFieldOneKeyCatchReq());
  const auto second = Refusal<pb::MsgHuntingFieldFightPetRes>(MSG_HUNTINGFIELD_FIGHTPET_RES);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->index(), 0u) << "met pets count from 1";
  EXPECT_TRUE(Refusal<pb::MsgHuntingFieldOneKeyCatchRes>(MSG_HUNTINGFIELD_ONEKEYCATCH_RES));
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);
  c->Send(MSG_FIGHT_ENTER_SCENE_REQ, pb::FightEnterSceneReq());
  ASSERT_TRUE(c->WaitFor<pb::FightSwitchStateSync>(MSG_FIGHT_SWITCH_STATE_SYNC));
  pb::FightUseCommand run;
  run.mutable_command()->set_fightposindex(1);
  run.mutable_command()->set_commandtype(3);
  run.mutable_command()->set_targetfightposindex(1);
  run.mutable_command()->set_param1(0);
  run.mutable_command()->set_param2(0);
  run.mutable_command()->set_param3(0);
  c->Send(MSG_FIGHT_USE_COMMAND, run);
  ASSERT_TRUE(c->WaitFor<pb::FightFinished>(MSG_FIGHT_FINISHED));
  const auto fought = c->WaitFor<pb::MsgHuntingOneKeySync>(MSG_HUNTINGFIELD_ONEKEY_SYNC);
  ASSERT_TRUE(fought);
  ASSERT_EQ(fought->petinfo_size(), 1);
  EXPECT_EQ(fought->petinfo(0).index(), 1u);
  EXPECT_TRUE(fought->petinfo(0).isbattled());
  EXPECT_FALSE(fought->petinfo(0).iscatched());
  c->Send(MSG_HUNTINGFIELD_FIGHTPET_REQ, fight);
  const auto foughtAgain = Refusal<pb::MsgHuntingFieldFightPetRes>(MSG_HUNTINGFIELD_FIGHTPET_RES);
  ASSERT_TRUE(foughtAgain) << "fought already";
  EXPECT_EQ(foughtAgain->index(), 0u);
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);
  Drain();

  // Without the balls the catch is refused and nothing changes.
  const auto before = StoredSet();
  {
    ItemStore bag(harness->Server().Context().db);
    for (const std::uint32_t ball : kBalls) ASSERT_TRUE(bag.Apply(role, {{ball, -5}}));
  }
  c->Send(MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, pb::MsgHuntingFieldOneKeyCatchReq());
  EXPECT_TRUE(Refusal<pb::MsgHuntingFieldOneKeyCatchRes>(MSG_HUNTINGFIELD_ONEKEYCATCH_RES));
  EXPECT_EQ(c->Unread(MSG_ITEM_SYNC), 0u);
  EXPECT_EQ(c->Unread(MSG_PET_GETNEWPET_SYNC), 0u);
  EXPECT_EQ(StoredSet(), before);
  {
    ItemStore bag(harness->Server().Context().db);
    for (const std::uint32_t ball : kBalls) ASSERT_TRUE(bag.Apply(role, {{ball, 5}}));
  }

  // With them the other four are tried: each caught or marked fought, one ball each taken, the
  // caught ones held, and the day's count pushed.
  c->Send(MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, pb::MsgHuntingFieldOneKeyCatchReq());
  // The reply is bare; the outcomes come in the one-key push after it.
  const auto res = c->WaitFor<pb::MsgHuntingFieldOneKeyCatchRes>(MSG_HUNTINGFIELD_ONEKEYCATCH_RES);
  ASSERT_TRUE(res);
  std::string body;
  ASSERT_TRUE(res->SerializeToString(&body));
  EXPECT_TRUE(body.empty());
  const auto sync = c->WaitFor<pb::MsgHuntingOneKeySync>(MSG_HUNTINGFIELD_ONEKEY_SYNC);
  ASSERT_TRUE(sync);
  ASSERT_EQ(sync->petinfo_size(), 4);
  std::map<std::uint32_t, std::uint32_t> asked;
  std::size_t caught = 0;
  for (int i = 0; i < sync->petinfo_size(); ++i) {
    const auto& p = sync->petinfo(i);
    EXPECT_EQ(p.index(), static_cast<std::uint32_t>(i + 2));
    EXPECT_NE(p.isbattled(), p.iscatched()) << p.index();
    caught += p.iscatched() ? 1 : 0;
    ++asked[p.petcfgid() == 19 ? 100003u : p.petcfgid() == 18 ? 100002u : 100001u];
  }
  for (const std::uint32_t ball : kBalls) EXPECT_EQ(Held(ball), 5 - asked[ball]) << ball;
  const auto value = c->TakeLast<pb::MsgValueInfoSync>(MSG_VALUE_INFO_SYNC);
  ASSERT_TRUE(value);
  ASSERT_EQ(value->valueinfo_size(), 1);
  EXPECT_EQ(value->valueinfo(0).valuekey(), 25u);
  EXPECT_EQ(value->valueinfo(0).valuenumber(), 1u);
  EXPECT_EQ(c->TakeAll<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC).size(), caught);
  // Every pet was fought or caught: nothing left to try.
  c->Send(MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, pb::MsgHuntingFieldOneKeyCatchReq());
  EXPECT_TRUE(Refusal<pb::MsgHuntingFieldOneKeyCatchRes>(MSG_HUNTINGFIELD_ONEKEYCATCH_RES));
}

// A hunting battle left by a lost connection keeps its met pet: declined on the way back, the pet
// counts as fought.
TEST_F(HuntingFeatureTest, AHuntingBattleDeclinedAfterALostConnectionMarksItsMetPetFought) {
  Start(12 * 3600, true, [](LocalServerOptions& o) { o.huntingSeconds = 3600; });
  EnterWithTicket();
  c->Send(MSG_HUNTINGFIELD_ONEKEYMEET_REQ, pb::MsgHuntingFieldOneKeyMeetReq());
  const auto met = c->WaitFor<pb::MsgHuntingFieldOneKeyMeetRes>(MSG_HUNTINGFIELD_ONEKEYMEET_RES);
  ASSERT_TRUE(met);
  ASSERT_GE(met->petinfo_size(), 2);
  pb::MsgHuntingFieldFightPetReq fight;
  fight.set_index(2);
  c->Send(MSG_HUNTINGFIELD_FIGHTPET_REQ, fight);
  ASSERT_TRUE(c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  c->Close();
  c = harness->NewClient();
  ASSERT_TRUE(c->Play("device-hunter", "Hunter"));
  ASSERT_TRUE(c->WaitFor<pb::MsgFieldPetInfoSync>(MSG_FIELDPET_INFO_SYNC));
  pb::MsgFieldPetContinueFightReq no;
  no.set_iscontinuefight(false);
  c->Send(MSG_FIELDPET_CONTINUEFIGHT_REQ, no);
  const auto fought = c->WaitFor<pb::MsgHuntingOneKeySync>(MSG_HUNTINGFIELD_ONEKEY_SYNC);
  ASSERT_TRUE(fought);
  ASSERT_EQ(fought->petinfo_size(), 1);
  EXPECT_EQ(fought->petinfo(0).index(), 2u);
  EXPECT_TRUE(fought->petinfo(0).isbattled());
  EXPECT_FALSE(fought->petinfo(0).iscatched());
  EXPECT_EQ(std::get<2>(StoredSet()[1]), true);
  EXPECT_EQ(std::get<2>(StoredSet()[0]), false);
}

// The only pet of the legendary rank is 300; the zone's areas are 1 and 2.
TEST_F(HuntingFeatureTest, ALegendaryPetComesOnTheScheduleFleesWhenItsStayRunsOutAndComesByTheDeveloperCommand) {
  Start(12 * 3600, true, [](LocalServerOptions& o) {
    o.huntingSeconds = 3600;
    o.huntingLegendaryEvery = 600;
    o.huntingLegendaryStay = 120;
  });
  EnterWithTicket();
  Second(1);
  auto came = c->WaitFor<pb::MsgHuntingFieldInfoSync>(MSG_HUNTINGFIELD_INFO_SYNC);
  ASSERT_TRUE(came);
  ASSERT_TRUE(came->has_lendarypetinfo());
  EXPECT_EQ(came->lendarypetinfo().petcfgid(), 300u);
  EXPECT_EQ(came->lendarypetinfo().lefttime(), 119u) << "the period began a second ago";
  EXPECT_EQ(came->lendarypetinfo().huntingarea(), 1u);
  auto day = DayInfo();
  ASSERT_TRUE(day);
  ASSERT_TRUE(day->has_lendarypetinfo());
  EXPECT_EQ(day->lendarypetinfo().lefttime(), 119u);
  EXPECT_FALSE(day->iscatched());
  Second(118);
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_INFO_SYNC)) << "a second is left";
  Second(1);
  const auto fled = c->WaitFor<pb::MsgHuntingFieldInfoSync>(MSG_HUNTINGFIELD_INFO_SYNC);
  ASSERT_TRUE(fled);
  EXPECT_FALSE(fled->has_lendarypetinfo());
  Second(1);
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_INFO_SYNC)) << "one stay a period";
  day = DayInfo();
  ASSERT_TRUE(day);
  EXPECT_FALSE(day->has_lendarypetinfo());

  c->SendGm("hunt legendary");
  came = c->WaitFor<pb::MsgHuntingFieldInfoSync>(MSG_HUNTINGFIELD_INFO_SYNC);
  ASSERT_TRUE(came);
  ASSERT_TRUE(came->has_lendarypetinfo());
  EXPECT_EQ(came->lendarypetinfo().lefttime(), 120u);
  EXPECT_EQ(came->lendarypetinfo().huntingarea(), 2u) << "the day's second stay takes the next area";
  c->SendGm("hunt legendary");
  EXPECT_FALSE(Answered(MSG_HUNTINGFIELD_INFO_SYNC)) << "one is in the zone already";
}

// The team fights the legendary pet as a wild pet once the role stands at its area; the fight
// counts, its damage ranks, and beating it ends its stay.
TEST_F(HuntingFeatureTest, TheTeamFightsTheLegendaryPetAndItsDamageIsRankedForTheDay) {
  Start(12 * 3600, true, [](LocalServerOptions& o) { o.huntingSeconds = 3600; });
  c->SendGm("addpet 1 40");
  ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  pb::MsgLendaryComeGotoReq go;
  go.set_cfgid(300);
  c->Send(MSG_LENDARYCOME_GOTO_REQ, go);
  EXPECT_EQ(GotoAnswer(), 0u) << "outside the zone, with none there";
  EnterWithTicket();
  c->SendGm("hunt legendary");
  ASSERT_TRUE(c->WaitFor<pb::MsgHuntingFieldInfoSync>(MSG_HUNTINGFIELD_INFO_SYNC));
  go.set_cfgid(301);
  c->Send(MSG_LENDARYCOME_GOTO_REQ, go);
  EXPECT_EQ(GotoAnswer(), 0u) << "not the pet in the zone";
  go.set_cfgid(300);
  c->Send(MSG_LENDARYCOME_GOTO_REQ, go);
  EXPECT_EQ(GotoAnswer(), 0u) << "asked from where the zone put the role, far from the pet's area";
  EXPECT_EQ(c->Unread(MSG_FIGHT_BEGIN), 0u);
  // Area 1 stands at (20, 40): the walk ends one reach away, as far as the stored position may trail.
  c->ReportWalk(210, 20, 31.5f);
  c->Send(MSG_LENDARYCOME_GOTO_REQ, go);
  EXPECT_EQ(GotoAnswer(), 0u) << "just beyond the reach";
  c->ReportWalk(210, 20, 32.5f);
  c->Send(MSG_LENDARYCOME_GOTO_REQ, go);
  const auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
  ASSERT_TRUE(begin);
  EXPECT_EQ(begin->roomtype(), 1u);
  ASSERT_TRUE(c->WaitFor<pb::MsgLendaryComeGotoRes>(MSG_LENDARYCOME_GOTO_RES));
  const auto end = c->FightWithFirstSkill();
  ASSERT_TRUE(end);
  const auto come = c->TakeLast<pb::MsgLendaryComeInfoSync>(MSG_LENDARYCOME_INFO_SYNC);
  ASSERT_TRUE(come);
  ASSERT_EQ(come->lendarycomeinfo_size(), 1);
  EXPECT_EQ(come->lendarycomeinfo(0).cfgid(), 300u);
  EXPECT_EQ(come->lendarycomeinfo(0).todayfightcnt(), 1u);

  pb::MsgLendaryComeDamageRankListReq ask;
  ask.set_cfgid(300);
  c->Send(MSG_LENDARYCOME_DAMAGERANLIST_REQ, ask);
  const auto rank = c->WaitFor<pb::MsgLendaryComeDamageRankListRes>(MSG_LENDARYCOME_DAMAGERANLIST_RES);
  ASSERT_TRUE(rank);
  EXPECT_EQ(rank->cfgid(), 300u);
  ASSERT_EQ(rank->rankitemlist_size(), 1) << "the team hit it at least once";
  EXPECT_EQ(rank->rankitemlist(0).playerid(), role);
  EXPECT_EQ(rank->rankitemlist(0).playername(), "Hunter");
  EXPECT_GT(rank->rankitemlist(0).valuenumber(), 0u);
  EXPECT_EQ(rank->playerrankitem().rankindex(), 1u);
  EXPECT_EQ(rank->playerrankitem().valuenumber(), rank->rankitemlist(0).valuenumber());
  const bool won = end->fightresult() == 1;
  EXPECT_EQ(DayInfo()->has_lendarypetinfo(), !won) << "beaten, it is gone";
}

// The developer's recorded fight ranks the team's damage as a fought battle would: against the pet
// in the zone, or one that comes and flees within the second; each fight adds its damage.
TEST_F(HuntingFeatureTest, ARecordedLegendaryFightRanksTheTeamsDamageForTheDay) {
  Start(12 * 3600, true, [](LocalServerOptions& o) { o.huntingSeconds = 3600; });
  c->SendGm("addpet 1 40");
  ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  const auto ranked = [this](std::uint32_t pet) {
    pb::MsgLendaryComeDamageRankListReq ask;
    ask.set_cfgid(pet);
    c->Send(MSG_LENDARYCOME_DAMAGERANLIST_REQ, ask);
    return c->WaitFor<pb::MsgLendaryComeDamageRankListRes>(MSG_LENDARYCOME_DAMAGERANLIST_RES);
  };
  c->SendGm("hunt legendary fought");
  // The entry's push names no pet yet; the fight's names the one fought.
  auto come = c->WaitFor<pb::MsgLendaryComeInfoSync>(MSG_LENDARYCOME_INFO_SYNC);
  while (come && come->lendarycomeinfo_size() == 0) come = c->WaitFor<pb::MsgLendaryComeInfoSync>(MSG_LENDARYCOME_INFO_SYNC);
  ASSERT_TRUE(come);
  ASSERT_EQ(come->lendarycomeinfo_size(), 1);
  const std::uint32_t pet = come->lendarycomeinfo(0).cfgid();
  EXPECT_EQ(come->lendarycomeinfo(0).todayfightcnt(), 1u);
  auto rank = ranked(pet);
  ASSERT_TRUE(rank);
  ASSERT_EQ(rank->rankitemlist_size(), 1);
  EXPECT_EQ(rank->rankitemlist(0).playerid(), role);
  EXPECT_EQ(rank->playerrankitem().rankindex(), 1u);
  EXPECT_EQ(rank->playerrankitem().valuenumber(), ServerHunting::kRecordedDamagePerLevel * 40);

  // A second fight within the pet's second adds to the same day's damage and fight count.
  c->SendGm("hunt legendary fought");
  come = c->WaitFor<pb::MsgLendaryComeInfoSync>(MSG_LENDARYCOME_INFO_SYNC);
  ASSERT_TRUE(come);
  ASSERT_EQ(come->lendarycomeinfo_size(), 1);
  EXPECT_EQ(come->lendarycomeinfo(0).todayfightcnt(), 2u);
  rank = ranked(pet);
  ASSERT_TRUE(rank);
  EXPECT_EQ(rank->playerrankitem().valuenumber(), ServerHunting::kRecordedDamagePerLevel * 40 * 2);

  // Its second over, the pet has fled; the day keeps the fights it took.
  Second(2);
  EnterWithTicket();
  EXPECT_FALSE(DayInfo()->has_lendarypetinfo());
  rank = ranked(pet);
  ASSERT_TRUE(rank);
  EXPECT_EQ(rank->playerrankitem().rankindex(), 1u);
}

// The caught pets go through the one grant: with the storage full the one-key catch is refused
// whole, the balls stay in the bag, no pet is added and the met set is as it was.
TEST_F(HuntingFeatureTest, AOneKeyCatchWithoutRoomForTheMetPetsTakesAndGivesNothing) {
  constexpr std::uint32_t kBalls[] = {100001, 100002, 100003};
  Start(12 * 3600, true, [](LocalServerOptions& o) { o.demoItems = {{kTicket, 1}, {100001, 5}, {100002, 5}, {100003, 5}}; });
  c->SendGm("vip paid 98");
  EnterWithTicket();
  c->Send(MSG_HUNTINGFIELD_ONEKEYMEET_REQ, pb::MsgHuntingFieldOneKeyMeetReq());
  const auto met = c->WaitFor<pb::MsgHuntingFieldOneKeyMeetRes>(MSG_HUNTINGFIELD_ONEKEYMEET_RES);
  ASSERT_TRUE(met && met->petinfo_size() == 5);
  PetStore pets(harness->Server().Context().db);
  while (pets.FreeCount(role) > 0) {
    c->SendGm("addpet 1 5");
    ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  }
  Drain();
  const auto before = StoredSet();
  const std::size_t held = pets.List(role, PetStore::kTeam).size() + pets.List(role, PetStore::kBag).size();
  c->Send(MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, pb::MsgHuntingFieldOneKeyCatchReq());
  EXPECT_TRUE(Refusal<pb::MsgHuntingFieldOneKeyCatchRes>(MSG_HUNTINGFIELD_ONEKEYCATCH_RES));
  EXPECT_EQ(c->Unread(MSG_ITEM_SYNC), 0u);
  EXPECT_EQ(c->Unread(MSG_PET_GETNEWPET_SYNC), 0u);
  for (const std::uint32_t ball : kBalls) EXPECT_EQ(Held(ball), 5u) << ball;
  EXPECT_EQ(pets.List(role, PetStore::kTeam).size() + pets.List(role, PetStore::kBag).size(), held);
  EXPECT_EQ(StoredSet(), before);
}

}  // namespace hunting_feature_test
