// The festival pay state: pushes merge per reward type, a disconnect forgets them, the icon names
// come from the festival's group texts, and a released manager hears nothing.
#include "activity/manager/festival_pay_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "activity/activity_test_support.h"

namespace {

using namespace activity_test;

// Each pair is a reward id and its hadgetnumber, the field the tests read back; cangetnumber is
// the same for all items because no test here depends on it.
pb::MsgFestivalPayRewardTypeInfoRes FestivalPush(std::uint32_t type, std::vector<std::pair<std::uint32_t, std::uint32_t>> items) {
  pb::MsgFestivalPayRewardTypeInfoRes res;
  res.set_rewardtype(type);
  for (const auto& [id, had] : items) {
    pb::MsgFestivalPayInfoItem* item = res.add_festivalpayitems();
    item->set_rwdid(id);
    item->set_cangetnumber(1);
    item->set_hadgetnumber(had);
  }
  return res;
}

// Takes the activity by value and returns the extended copy, so a call can be nested inside the
// building of a list.
pb::MsgActivityInfo WithTexts(pb::MsgActivityInfo info, std::vector<std::pair<std::uint32_t, std::string>> texts) {
  for (const auto& [group, text] : texts) {
    pb::MsgActivityRwdTypeDesc* desc = info.add_msgrwdtypedesc();
    desc->set_atyrwdtype(group);
    desc->set_atyrwdtypedesc(text);
  }
  return info;
}

// Runs each test against the singleton manager, subscribed in SetUp and released in TearDown.
class FestivalPayMgrTest : public ActivityMgrTest {
 protected:
  // The base fixture is set up before the manager subscribes. Frames sent up to here are thrown
  // away, so a test that counts sent frames sees only its own.
  void SetUp() override {
    ActivityMgrTest::SetUp();
    FestivalPayMgr::Instance().Init();
    FestivalPayMgr::Instance().OnInfoUpdateAction.Add([this] { ++updates; });
    (void)TakeSent();
  }
  // Undoes SetUp in reverse order, so the manager unsubscribes before the base fixture is torn
  // down.
  void TearDown() override {
    FestivalPayMgr::Instance().Release();
    ActivityMgrTest::TearDown();
  }
  static std::uint32_t Had(std::uint32_t type, std::uint32_t id) {
    const pb::MsgFestivalPayInfoItem* item = FestivalPayMgr::Instance().GetRwdFestivalPayInfoItem(type, id);
    // 999 marks a missing item, which keeps it apart from a stored item whose count is 0.
    return item != nullptr ? item->hadgetnumber() : 999u;
  }

  // Counts the raised update events; each test has its own fixture object, so it starts at 0.
  int updates = 0;
};

// Id 1 is used under types 0 and 1 to show that the type is part of the key. The third push raises
// type 0, id 1 from 0 to 4, while id 2 keeps its 3 and type 1 keeps its 5.
TEST_F(FestivalPayMgrTest, APushMergesIntoItsRewardTypeAndKeepsWhatItDoesNotName) {
  Receive(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, FestivalPush(0, {{1, 0}, {2, 3}}));
  Receive(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, FestivalPush(1, {{1, 5}}));
  EXPECT_EQ(Had(0, 1), 0u);
  EXPECT_EQ(Had(0, 2), 3u);
  EXPECT_EQ(Had(1, 1), 5u) << "the same id under another type is its own item";
  Receive(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, FestivalPush(0, {{1, 4}}));
  EXPECT_EQ(Had(0, 1), 4u);
  EXPECT_EQ(Had(0, 2), 3u) << "an item the push does not name stays";
  EXPECT_EQ(Had(1, 1), 5u);
  Receive(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, FestivalPush(7, {}));
  EXPECT_EQ(FestivalPayMgr::Instance().GetRwdFestivalPayTypeRwdInfo(7), nullptr) << "an empty push makes no type";
  EXPECT_EQ(updates, 4) << "every push raises the event, the empty one too";
  EXPECT_EQ(FestivalPayMgr::Instance().GetRwdFestivalPayInfoItem(0, 9), nullptr);

  // Both types were filled before this point, so the null results show that the whole store is
  // cleared and not just one type.
  Disconnect();
  EXPECT_EQ(FestivalPayMgr::Instance().GetRwdFestivalPayTypeRwdInfo(0), nullptr);
  EXPECT_EQ(FestivalPayMgr::Instance().GetRwdFestivalPayInfoItem(1, 1), nullptr);
}

// Nothing has been pushed for type 2, yet the claim still goes out, which shows that the request
// does not depend on stored state. The lookup at the end must stay null, or the answer would have
// been taken for a push.
TEST_F(FestivalPayMgrTest, AClaimIsSentAsItIsAndItsAnswerOnlyRaisesTheEvent) {
  FestivalPayMgr::Instance().GetRwdReq(2, 101);
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].type, MSG_FESTIVALPAY_GETRWD_REQ);
  const auto req = Parse<pb::MsgFestivalPayGetRwdReq>(sent[0]);
  EXPECT_EQ(req.rwdtype(), 2u);
  EXPECT_EQ(req.rwdid(), 101u);

  std::vector<std::pair<std::uint32_t, std::uint32_t>> answers;
  FestivalPayMgr::Instance().OnGetRwdResAction.Add([&answers](const pb::MsgFestivalPayGetRwdRes& r) { answers.emplace_back(r.rwdtype(), r.rwdid()); });
  pb::MsgFestivalPayGetRwdRes res;
  res.set_rwdtype(2);
  res.set_rwdid(101);
  Receive(MSG_FESTIVALPAY_GETRWD_RES, res);
  EXPECT_EQ(answers, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{2, 101}}));
  EXPECT_EQ(FestivalPayMgr::Instance().GetRwdFestivalPayTypeRwdInfo(2), nullptr) << "the answer changes no state";
}

// Each case replaces the activity list and reads both names. The last case lists group 2 before
// group 1, so a lookup by position instead of by group would swap the two icons.
TEST_F(FestivalPayMgrTest, TheIconNamesAreTheFestivalsGroupTextsOrTheirFallbacks) {
  struct Case {
    const char* what;
    bool listed;
    std::vector<std::pair<std::uint32_t, std::string>> texts;
    const char* freeName;
    const char* rmbName;
  };
  const Case cases[] = {
      {"no festival", false, {}, "FestivalPointFree", "FestivalPointRMB"},
      {"empty texts", true, {{1, ""}, {2, ""}}, "FestivalPointFree", "FestivalPointRMB"},
      {"no text for the groups", true, {{0, "Lanterns"}}, "FestivalPointFree", "FestivalPointRMB"},
      {"both texts", true, {{2, "Coin_Moon"}, {1, "Coin_Star"}}, "Coin_Star", "Coin_Moon"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case without a festival still receives a list with another activity in it, so the
    // fallback is tested against a filled list and not just an empty one.
    ReceiveList(c.listed ? List({WithTexts(Activity(37, true), c.texts)}) : List({Activity(29, true)}));
    EXPECT_EQ(FestivalPayMgr::Instance().GetFestivalPayFreeSprite(), c.freeName);
    EXPECT_EQ(FestivalPayMgr::Instance().GetFestivalPayRMBSprite(), c.rmbName);
  }
}

TEST_F(FestivalPayMgrTest, AWelfareKindIsOnOfferOnlyAsAWelfareEntryOfTheFestival) {
  const FestivalPayMgr& mgr = FestivalPayMgr::Instance();
  EXPECT_FALSE(mgr.IsInWelfareAty(eFestivalWelfareType::eFWT_CatchPet)) << "no festival";
  // Kind 2 is present here, but under groups 0 and 2, so a search that ignored the group would
  // wrongly find it.
  ReceiveList(List({Activity(37, true, 1, {Reward(0, 1, {}, 2), Reward(2, 2, {}, 2)})}));
  EXPECT_FALSE(mgr.IsInWelfareAty(eFestivalWelfareType::eFWT_CatchPet)) << "no entry of group 1";
  // Both entries are in group 1 and carry kinds 2 and 6, which are eFWT_CatchPet and
  // eFWT_RuneTower. The second argument of the first entry is 1, the value of eFWT_WorldNpc, so
  // the last check also shows that this argument is not what is compared.
  ReceiveList(List({Activity(37, true, 1, {Reward(1, 1, {}, 2), Reward(1, 2, {}, 6)})}));
  EXPECT_TRUE(mgr.IsInWelfareAty(eFestivalWelfareType::eFWT_CatchPet));
  EXPECT_TRUE(mgr.IsInWelfareAty(eFestivalWelfareType::eFWT_RuneTower));
  EXPECT_FALSE(mgr.IsInWelfareAty(eFestivalWelfareType::eFWT_WorldNpc));
}

// Release leaves the test's own listener on the event, so a count of 0 means that the push did not
// reach the manager. After Init the same listener counts exactly 1; a handler left over from the
// first subscription would make it 2.
TEST_F(FestivalPayMgrTest, AReleasedManagerHearsNoPushAndAnInitialisedOneMergesEachPushOnce) {
  FestivalPayMgr& mgr = FestivalPayMgr::Instance();
  mgr.Release();
  Receive(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, FestivalPush(0, {{1, 2}}));
  EXPECT_EQ(mgr.GetRwdFestivalPayTypeRwdInfo(0), nullptr);
  EXPECT_EQ(updates, 0);
  mgr.Init();
  Receive(MSG_FESTIVALPAY_REWARDTYPE_INFO_SYNC, FestivalPush(0, {{1, 2}}));
  EXPECT_EQ(Had(0, 1), 2u);
  EXPECT_EQ(updates, 1) << "one handler after a second initialisation";
}

}  // namespace
