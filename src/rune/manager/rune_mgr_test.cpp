/*
 * Drives RuneMgr the way the server does: each record is encoded, framed and handed to NetMgr as
 * bytes, and the tests then look at the bag, the raised events and the new or read marks in
 * RuneLocalSave. The fixture subscribes to the update and remove events and writes their indexes
 * into vectors in the order they come. Whole vectors are compared, so a missing, doubled or
 * misplaced event fails a test.
 */
#include "rune/manager/rune_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/services/local_save.h"
#include "login/net_screen_fixture.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"
#include "rune/manager/rune_local_save.h"

namespace {

using State = RuneLocalSave::eRuneLocalSaveState;

// Only index, id and type vary. All else is fixed (star 1, level 0, not locked), so a difference
// between two entries comes from these arguments alone.
pb::MsgRuneBagData Entry(std::uint32_t index, const std::string& id, eRuneTypeDef type = eRuneTypeDef::eRDT_Attack) {
  pb::MsgRuneBagData entry;
  entry.set_index(index);
  pb::MsgRuneDataInfo* rune = entry.mutable_runedata();
  rune->set_runeid(id);
  rune->set_runetype(static_cast<std::uint32_t>(type));
  rune->set_pos(1);
  rune->set_groupid(0);
  rune->set_star(1);
  rune->set_rarity(1);
  rune->set_lv(0);
  rune->mutable_mainstats()->set_statstype(2);
  rune->mutable_mainstats()->set_statsvalue(10);
  rune->set_islock(false);
  rune->set_isdiscard(false);
  rune->set_originrarity(0);
  return entry;
}

// Counts the answers of one event.
struct Counter {
  // Points at an int owned by the test, which has to outlive the subscription.
  int* n;
  // One template serves all four answer types. The record is ignored, since only its arrival
  // counts.
  template <class M>
  void On(const M&) {
    ++*n;
  }
};

// Keeps a log of the events of one test. gtest makes a fresh fixture object for each test, so the
// vectors start empty, and within a test they are not cleared between pushes.
class RuneMgrTest : public NetScreenFixture {
 protected:
  // The subscriptions come last, after the base fixture and the manager's Init, so the log holds
  // only what the test itself causes.
  void SetUp() override {
    NetScreenFixture::SetUp();
    RuneMgr::Instance().Init();
    RuneMgr::Instance().OnRuneUpdateAction.Add(this, &RuneMgrTest::OnUpdate);
    RuneMgr::Instance().OnRuneRemoveAction.Add(this, &RuneMgrTest::OnRemove);
  }
  // Undoes SetUp in reverse. The events belong to a singleton while this object dies with its
  // test, so a handler left behind would be called on a destroyed fixture.
  void TearDown() override {
    RuneMgr::Instance().OnRuneUpdateAction.Remove(this, &RuneMgrTest::OnUpdate);
    RuneMgr::Instance().OnRuneRemoveAction.Remove(this, &RuneMgrTest::OnRemove);
    RuneMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // Goes through NetMgr instead of calling a handler, so decoding and the manager's registration
  // for the type are tested too. The tests check results right after the call, so they count on
  // the handlers having run inside it.
  template <class R>
  static void Receive(MsgTypes type, const R& record) {
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
  }
  // All entries travel in one record. Two calls are two pushes, which matters where a test checks
  // what is stored when the events come.
  static void Push(const std::vector<pb::MsgRuneBagData>& entries) {
    pb::MsgRuneBagSync sync;
    for (const auto& e : entries) *sync.add_bagrunedata() = e;
    Receive(MSG_RUNE_BAG_SYNC, sync);
  }
  static void Delete(std::uint32_t index) {
    pb::MsgRuneDeleteSync gone;
    gone.set_index(index);
    Receive(MSG_RUNE_DELETE_SYNC, gone);
  }
  // Both vectors grow together, so the same position in each describes the same event.
  void OnUpdate(std::uint32_t index) {
    // A subscriber sees the whole push stored.
    bagSizeAtEvents.push_back(RuneMgr::Instance().GetTotalNumber());
    updates.push_back(index);
  }
  void OnRemove(std::uint32_t index) { removes.push_back(index); }

  std::vector<std::uint32_t> updates;
  std::vector<std::uint32_t> bagSizeAtEvents;
  std::vector<std::uint32_t> removes;
};

// With two entries the bag size seen by both events has to be 2. Raising an event right after
// storing its own entry would give 1 and then 2.
TEST_F(RuneMgrTest, APushStoresEveryEntryBeforeItsEventsAndReplacesByIndex) {
  Push({Entry(1, "a"), Entry(2, "b", eRuneTypeDef::eRDT_Hp)});
  EXPECT_EQ(updates, (std::vector<std::uint32_t>{1, 2}));
  EXPECT_EQ(bagSizeAtEvents, (std::vector<std::uint32_t>{2, 2}));
  // Index 1 is taken, so "c" replaces "a": the total stays 2 and the attack count stays 1.
  Push({Entry(1, "c")});
  EXPECT_EQ(RuneMgr::Instance().GetTotalNumber(), 2u);
  ASSERT_NE(RuneMgr::Instance().GetRuneByIndex(1), nullptr);
  EXPECT_EQ(RuneMgr::Instance().GetRuneByIndex(1)->runeid(), "c");
  EXPECT_EQ(RuneMgr::Instance().GetRuneTypeNumber(eRuneTypeDef::eRDT_Attack), 1u);
  EXPECT_EQ(RuneMgr::Instance().GetRuneTypeNumber(eRuneTypeDef::eRDT_Hp), 1u);
  EXPECT_TRUE(RuneMgr::Instance().IsHaveNewRune(eRuneTypeDef::eRDT_Hp));
  EXPECT_FALSE(RuneMgr::Instance().IsHaveNewRune(eRuneTypeDef::eRDT_Speed));

  // A delete of a missing index raises nothing; the lost connection empties the bag.
  Delete(9);
  EXPECT_TRUE(removes.empty());
  // With no entries left, the lookup gives null and the new check for the type fails as well.
  RuneMgr::Instance().OnDisConnecAction();
  EXPECT_EQ(RuneMgr::Instance().GetTotalNumber(), 0u);
  EXPECT_EQ(RuneMgr::Instance().GetRuneByIndex(1), nullptr);
  EXPECT_FALSE(RuneMgr::Instance().IsHaveNewRune(eRuneTypeDef::eRDT_Hp));
}

// The new list is held to ten ids. Twelve arrive, so "r1" and "r2" are pushed out and stored as
// read, and "r3" to "r12" stay in order of arrival.
TEST_F(RuneMgrTest, TwelveUnseenRunesLeaveTheLatestTenNewAndTheFirstTwoRead) {
  std::vector<pb::MsgRuneBagData> entries;
  std::vector<std::string> latest;
  for (std::uint32_t i = 1; i <= 12; ++i) {
    entries.push_back(Entry(i, "r" + std::to_string(i)));
    if (i > 2) latest.push_back("r" + std::to_string(i));
  }
  Push(entries);
  const RuneLocalSave& save = RuneLocalSave::Instance();
  EXPECT_EQ(save.GetNewRuneIdList(), latest);
  EXPECT_EQ(RuneLocalSave::GetState("r1"), State::eRLSS_Read);
  EXPECT_EQ(RuneLocalSave::GetState("r2"), State::eRLSS_Read);
  EXPECT_EQ(RuneLocalSave::GetState("r12"), State::eRLSS_New);
  EXPECT_TRUE(LocalSave::HasKey("RUNE_ID_r12"));
  // One event for each pushed entry, and one for each of the two read on the way, raised as the
  // eleventh and twelfth arrive.
  EXPECT_EQ(updates, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 11, 2, 12}));
}

TEST_F(RuneMgrTest, ARuneStoredNewByAnEarlierRunIsNewAgainAtItsNextPush) {
  // What the earlier run left on the device: one new, one read.
  LocalSave::SetInt("RUNE_ID_kept", 1);
  LocalSave::SetInt("RUNE_ID_seen", 2);
  // Both keys have to be stored before this push, because the arrival of a rune is when its
  // earlier state counts. The stored 1 makes "kept" new again and the 2 keeps "seen" read.
  Push({Entry(4, "kept"), Entry(5, "seen")});
  EXPECT_TRUE(RuneLocalSave::Instance().IsNewRune("kept"));
  EXPECT_FALSE(RuneLocalSave::Instance().IsNewRune("seen"));
  // From AddRune, then from the push.
  EXPECT_EQ(updates, (std::vector<std::uint32_t>{4, 4, 5}));
  // Reading changes the stored state and also takes the id off the new list.
  RuneLocalSave::Instance().ReadRune("kept");
  EXPECT_EQ(RuneLocalSave::GetState("kept"), State::eRLSS_Read);
  EXPECT_EQ(RuneMgr::Instance().GetNewRuneSize(), 0u);
}

TEST_F(RuneMgrTest, AWornRuneIsReadAtOnceAndARuneLeavingTheBagLeavesTheNewList) {
  // No bag entry holds "worn" here, so it goes straight to read. That mark survives its later
  // arrival in the bag, which leaves "fresh" as the only new rune after the push.
  RuneLocalSave::Instance().AddOrRead("worn");
  EXPECT_EQ(RuneLocalSave::GetState("worn"), State::eRLSS_Read);
  EXPECT_FALSE(RuneLocalSave::Instance().IsNewRune("worn"));
  Push({Entry(3, "worn"), Entry(7, "fresh")});
  EXPECT_FALSE(RuneLocalSave::Instance().IsNewRune("worn"));
  EXPECT_EQ(RuneMgr::Instance().GetNewRuneSize(), 1u);
  // Removal does more than raise the event: the id leaves the new list and its state is stored as
  // read.
  Delete(7);
  EXPECT_EQ(removes, (std::vector<std::uint32_t>{7}));
  EXPECT_EQ(RuneMgr::Instance().GetNewRuneSize(), 0u);
  EXPECT_EQ(RuneLocalSave::GetState("fresh"), State::eRLSS_Read);
}

TEST_F(RuneMgrTest, AnswersAreRaisedAsEventsAndTheSwitchesSendTheirAction) {
  // A separate count for each event shows a crossed answer: it would give a 0 and a 2 in place of
  // two 1s.
  int powerUps = 0, tens = 0, converts = 0, locks = 0;
  Counter a{&powerUps}, b{&tens}, c{&converts}, d{&locks};
  RuneMgr& runes = RuneMgr::Instance();
  runes.OnPowerUpResAction.Add(&a, &Counter::On<pb::MsgRunePowerUpRes>);
  runes.OnPowerUpResTenAction.Add(&b, &Counter::On<pb::MsgRunePowerUpTenRes>);
  runes.OnRuneConvertResAction.Add(&c, &Counter::On<pb::MsgRuneConvertRes>);
  runes.OnRuneLockResAction.Add(&d, &Counter::On<pb::MsgRuneLockRes>);

  pb::MsgRunePowerUpRes one;
  one.mutable_posinfo()->set_groupid(0);
  one.mutable_posinfo()->set_slotindex(1);
  one.set_success(true);
  *one.mutable_runedata() = Entry(1, "p").runedata();
  Receive(MSG_RUNE_POWERUP_RES, one);
  pb::MsgRunePowerUpTenRes ten;
  *ten.mutable_posinfo() = one.posinfo();
  Receive(MSG_RUNE_POWERUP_TEN_RES, ten);
  // Left empty, since the event has to be raised whatever the answer holds.
  pb::MsgRuneConvertRes convert;
  Receive(MSG_RUNE_CONVERT_RES, convert);
  pb::MsgRuneLockRes lock;
  *lock.mutable_posinfo() = one.posinfo();
  lock.set_action(1);
  Receive(MSG_RUNE_LOCK_RES, lock);
  EXPECT_EQ(std::vector<int>({powerUps, tens, converts, locks}), std::vector<int>({1, 1, 1, 1}));
  // Answers change no bag entry.
  EXPECT_EQ(runes.GetTotalNumber(), 0u);

  pb::MsgRunePosInfo worn;
  worn.set_groupid(77);
  worn.set_slotindex(2);
  runes.LockSwitch(worn);
  runes.DiscardSwitch(worn);
  const auto sent = TakeSent();
  ASSERT_EQ(sent.size(), 2u);
  for (std::size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i].type, static_cast<std::uint32_t>(MSG_RUNE_LOCK_REQ));
    const auto req = Parse<pb::MsgRuneLockReq>(sent[i]);
    // Relies on the order of the two calls above: the first request carries kLockAction (1), the
    // second kDiscardAction (2).
    EXPECT_EQ(req.action(), i + 1);
    EXPECT_EQ(req.posinfo().groupid(), 77u);
    EXPECT_EQ(req.posinfo().slotindex(), 2u);
  }
  // The counters are locals and the manager's events outlive them, so each is removed with the
  // same object and member it was added with.
  runes.OnPowerUpResAction.Remove(&a, &Counter::On<pb::MsgRunePowerUpRes>);
  runes.OnPowerUpResTenAction.Remove(&b, &Counter::On<pb::MsgRunePowerUpTenRes>);
  runes.OnRuneConvertResAction.Remove(&c, &Counter::On<pb::MsgRuneConvertRes>);
  runes.OnRuneLockResAction.Remove(&d, &Counter::On<pb::MsgRuneLockRes>);
}

}  // namespace
