/*
 * Tests ActivityInfoMgr from the outside: server messages go in through Receive or ReceiveList,
 * and the lookups, the event or the sent frames are checked. The manager is a singleton, so a
 * listener that a test adds to its event has to be removed again. ActivityFunction sets the
 * function lock that IsOpen depends on and IsOpenAtyNumber ignores.
 */
#include "activity/manager/activity_info_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activity/activity_test_support.h"

namespace {

using namespace activity_test;

TEST_F(ActivityMgrTest, BeforeAnyListEveryAnswerIsEmptyAndAnEmptyListIsToldAndClosesEverything) {
  ActivityInfoMgr& mgr = ActivityInfoMgr::Instance();
  // The function is unlocked first, so a false from IsOpen can only come from the absent list.
  ActivityFunction(true);
  EXPECT_EQ(mgr.GetActivityInfoRes(), nullptr);
  EXPECT_FALSE(mgr.IsOpen(6));
  EXPECT_FALSE(mgr.IsOpenAtyNumber(6, 1));
  EXPECT_EQ(mgr.GetMsgActivityInfo(6), nullptr);
  EXPECT_FALSE(mgr.GetMsgAtyDesc(6, 0).has_value());

  int told = 0;
  const auto token = mgr.OnActivityInfoAction.Add([&told] { ++told; });
  ReceiveList(List({Activity(6, true)}));
  // True here shows that the later false is the work of the empty list.
  EXPECT_TRUE(mgr.IsOpen(6));
  ReceiveList(List({}));
  EXPECT_EQ(told, 2);
  ASSERT_NE(mgr.GetActivityInfoRes(), nullptr);
  EXPECT_EQ(mgr.GetActivityInfoRes()->msgatyinfos_size(), 0);
  EXPECT_FALSE(mgr.IsOpen(6));
  EXPECT_EQ(mgr.GetMsgActivityInfo(6), nullptr);
  // The lambda refers to the local counter, so it must not outlive the test.
  mgr.OnActivityInfoAction.Remove(token);
}

TEST_F(ActivityMgrTest, TheFunctionLockClosesIsOpenButNotTheNumberTest) {
  ActivityInfoMgr& mgr = ActivityInfoMgr::Instance();
  // One list serves all rows; only the lock, the type and the number asked for change. Type 19 is
  // open under number 3, type 5 is closed under number 1.
  ReceiveList(List({Activity(19, true, 3), Activity(5, false, 1)}));
  struct Case {
    const char* what;
    bool function;
    std::int32_t type;
    std::uint32_t number;
    bool isOpen, isOpenNumber;
  };
  // In the first row the lock alone parts the two answers. The third asks for number 4 where 3 is
  // listed: IsOpen takes no number and stays true.
  const Case cases[] = {
      {"open, function locked", false, 19, 3, false, true},
      {"open, function open", true, 19, 3, true, true},
      {"open, another number", true, 19, 4, true, false},
      {"closed", true, 5, 1, false, false},
      {"not listed", true, 7, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActivityFunction(c.function);
    EXPECT_EQ(mgr.IsOpen(c.type), c.isOpen);
    EXPECT_EQ(mgr.IsOpenAtyNumber(c.type, c.number), c.isOpenNumber);
  }
}

TEST_F(ActivityMgrTest, RewardLookupsAndGroupTextsAnswerFromTheStoredList) {
  ActivityInfoMgr& mgr = ActivityInfoMgr::Instance();
  // Group 0 holds rewards 1 and 2 with a group 1 reward between them, and reward id 1 occurs in
  // both groups. A lookup that ignored the group, or stopped at the first mismatch, would fail
  // below.
  pb::MsgActivityInfo login = Activity(6, true, 1, {Reward(0, 1, {Thing(1, 100)}), Reward(1, 1, {Thing(2, 5)}), Reward(0, 2, {Thing(1, 200)})});
  auto* text = login.add_msgrwdtypedesc();
  text->set_atyrwdtype(1);
  text->set_atyrwdtypedesc("Paid points");
  ReceiveList(List({login, Activity(5, true)}));

  const auto group0 = mgr.GetMsgAtyRwdItemList(6, 0, true);
  ASSERT_EQ(group0.size(), 2u);
  EXPECT_EQ(group0[0]->atyrwdid(), 1u);
  EXPECT_EQ(group0[1]->atyrwdid(), 2u);
  EXPECT_EQ(group0[0], &mgr.GetActivityInfoRes()->msgatyinfos(0).msgatyrwditem(0)) << "the stored record itself";
  EXPECT_TRUE(mgr.GetMsgAtyRwdItemList(9, 0).empty());
  EXPECT_EQ(mgr.GetMsgFirstAtyRwdItem(6, 1)->atythingrwditem(0).thingparam1(), 5u);
  EXPECT_EQ(mgr.GetMsgFirstAtyRwdItem(6, 2), nullptr);
  EXPECT_EQ(mgr.GetAtyMsgRwdItem(6, 0, 2)->atythingrwditem(0).thingparam1(), 200u);
  // Id 2 exists, but in group 0, so asking for it in group 1 finds nothing.
  EXPECT_EQ(mgr.GetAtyMsgRwdItem(6, 1, 2), nullptr);
  EXPECT_TRUE(mgr.IsMsgAtyRwdItemListExist(6));
  EXPECT_FALSE(mgr.IsMsgAtyRwdItemListExist(5));
  EXPECT_FALSE(mgr.IsMsgAtyRwdItemListExist(9));
  EXPECT_EQ(mgr.GetMsgAtyDesc(6, 1), std::optional<std::string>("Paid points"));
  EXPECT_EQ(mgr.GetMsgAtyDesc(6, 0), std::optional<std::string>(""));
  EXPECT_EQ(mgr.GetMsgAtyDesc(9, 0), std::nullopt);

  // A new list replaces the whole state.
  ReceiveList(List({Activity(5, true)}));
  EXPECT_EQ(mgr.GetMsgActivityInfo(6), nullptr);
  EXPECT_TRUE(mgr.GetMsgAtyRwdItemList(6, 0).empty());
}

TEST_F(ActivityMgrTest, ARepeatedTypeKeepsTheFirstEntryInTheKeyedViewAsIsOpenDoes) {
  ActivityInfoMgr& mgr = ActivityInfoMgr::Instance();
  ActivityFunction(true);
  // The closed entry comes first: a keyed view that kept the last entry would answer with number
  // 2.
  ReceiveList(List({Activity(6, false, 1), Activity(6, true, 2)}));
  ASSERT_NE(mgr.GetMsgActivityInfo(6), nullptr);
  EXPECT_EQ(mgr.GetMsgActivityInfo(6)->atyparam(), 1u);
  EXPECT_FALSE(mgr.IsOpen(6));
  // The number test walks the whole list.
  EXPECT_TRUE(mgr.IsOpenAtyNumber(6, 2));
}

TEST_F(ActivityMgrTest, TheDisconnectForgetsTheListAndTheDescriptionCallback) {
  ActivityInfoMgr& mgr = ActivityInfoMgr::Instance();
  ActivityFunction(true);
  ReceiveList(List({Activity(6, true)}));
  std::vector<std::string> texts;
  mgr.ActivityDetailInfoReq(6, [&texts](const std::string& t) { texts.push_back(t); });
  Disconnect();
  EXPECT_EQ(mgr.GetActivityInfoRes(), nullptr);
  EXPECT_EQ(mgr.GetMsgActivityInfo(6), nullptr);
  EXPECT_FALSE(mgr.IsOpenAtyNumber(6, 1));
  // The answer arrives after the disconnect has dropped the callback. It must reach nobody, yet
  // the message handler is still registered, so the description is stored.
  pb::MsgActivityDetailInfoRes detail;
  detail.set_atytype(6);
  detail.set_atydetailinfo("after");
  Receive(MSG_ACTIVITY_DETAIL_INFO_RES, detail);
  EXPECT_TRUE(texts.empty());
  ASSERT_NE(mgr.GetActivityDetailInfoRes(), nullptr);
}

TEST_F(ActivityMgrTest, RequestsGoOutAndEveryDescriptionReachesTheLastCallback) {
  ActivityInfoMgr& mgr = ActivityInfoMgr::Instance();
  // An answer before any request is stored and calls nobody.
  pb::MsgActivityDetailInfoRes early;
  early.set_atytype(3);
  early.set_atydetailinfo("early");
  Receive(MSG_ACTIVITY_DETAIL_INFO_RES, early);
  EXPECT_EQ(mgr.GetActivityDetailInfoRes()->atydetailinfo(), "early");

  std::vector<std::string> first, second;
  mgr.ActivityInfoReq();
  mgr.ActivityDetailInfoReq(6, [&first](const std::string& t) { first.push_back(t); });
  mgr.ActivityDetailInfoReq(5, [&second](const std::string& t) { second.push_back(t); });
  // Three frames in call order: the list request, then one description request per type, as the
  // second doesn't cancel the first.
  const std::vector<SentFrame> sent = TakeSent();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].type, static_cast<std::uint32_t>(MSG_ACTIVITY_INFO_REQ));
  EXPECT_EQ(sent[1].type, static_cast<std::uint32_t>(MSG_ACTIVITY_DETAIL_INFO_REQ));
  EXPECT_EQ(Parse<pb::MsgActivityDetailInfoReq>(sent[1]).atytype(), 6u);
  EXPECT_EQ(Parse<pb::MsgActivityDetailInfoReq>(sent[2]).atytype(), 5u);

  // Three answers follow two description requests. The second callback replaced the first and
  // isn't used up by a call, so it receives all of them, although it asked for type 5 and they
  // carry type 6.
  for (const char* text : {"login rules", "level rules", ""}) {
    pb::MsgActivityDetailInfoRes res;
    res.set_atytype(6);
    res.set_atydetailinfo(text);
    Receive(MSG_ACTIVITY_DETAIL_INFO_RES, res);
  }
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<std::string>{"login rules", "level rules", ""}));
}

}  // namespace
