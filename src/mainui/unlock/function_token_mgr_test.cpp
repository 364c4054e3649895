/*
 * Drives the token manager through the real message and disconnect paths and checks flags, events,
 * hints and log lines. The fixture initialises the singleton, fills a small unlock table and
 * offers helpers to push records and read flags. A last test outside the fixture checks the table
 * that links requests to functions, on which the closed-send warning rests.
 */
#include "mainui/unlock/function_token_mgr.h"

#include <gtest/gtest.h>

#include "login/login_mgr.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/hud/main_ui_test_support.h"
#include "engine/log/log.h"
#include "mainui/unlock/function_requests.h"
#include "net/manager/net_mgr.h"
#include "proto/function_token.pb.h"
#include "proto/luck_wheel.pb.h"
#include "proto/night_pvp.pb.h"

namespace {

// The manager is a singleton that outlives each test. Release clears its subscribed flag, so the
// next Init subscribes anew and closes the flags left by the test before.
class FunctionTokenTest : public MainUITest {
 protected:
  void SetUp() override {
    MainUITest::SetUp();
    mgr.Init();
    // Only functions 2 and 13 get a row. The hint test needs Map to stay without one.
    ConfigUtility::FilleConfig<std::uint32_t, FunctionUnlockConfig>(
        "n\nFunction\tSystemName\tUnlockCondition\tConditionNum\tUnlockReminder\n"
        "2\tBag\t1\t1\tOpens at level 1\n13\tStore\t1\t5\tOpens at level 5\n",
        FunctionUnlockConfigMgr::Instance().config, "FunctionUnlock");
  }
  void TearDown() override {
    // The manager lets go of its handlers before the base fixture is torn down, the reverse of
    // SetUp.
    mgr.Release();
    MainUITest::TearDown();
  }
  static void Push(bool change, std::initializer_list<std::pair<eFunctionTokenType, bool>> records) {
    pb::FunctionTokenSync sync;
    sync.set_ischange(change);
    for (const auto& [type, open] : records) {
      pb::FunctionTokenInfo& info = *sync.add_functiontokens();
      info.set_functype(static_cast<std::uint32_t>(type));
      info.set_isopen(open ? 1u : 0u);
    }
    // The record goes in as a received message, so registration and parsing are exercised along
    // with the handler.
    Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  }
  static bool Open(eFunctionTokenType t) { return FunctionTokenMgr::Instance().IsOpenSysFunc(t); }

  FunctionTokenMgr& mgr = FunctionTokenMgr::Instance();
};

using F = eFunctionTokenType;

TEST_F(FunctionTokenTest, EverythingIsClosedBeforeAnyPushAndOpenUnderTheSecondEdition) {
  // eFTT_Cnt is not among the ids the reset writes, so it reads as closed because the lookup
  // misses.
  for (const F t : {F::eFTT_None, F::eFTT_BagUI, F::eFTT_AtyGiftBag, F::eFTT_Cnt}) EXPECT_FALSE(Open(t));
  UIFrameworkHooks::Instance().isVaskLaunchRunning = [] { return true; };
  for (const F t : {F::eFTT_None, F::eFTT_BagUI, F::eFTT_AtyGiftBag, F::eFTT_Cnt}) EXPECT_TRUE(Open(t));
}

TEST_F(FunctionTokenTest, AChangePushRaisesTheOpenEventsInRecordOrderBeforeOneUpdate) {
  std::vector<std::string> log;
  // The listener also notes whether Map is open at that moment, which shows how far the push had
  // been stored when the event came.
  mgr.OnSystemFuncOpenAction.Add([&](F t) {
    log.push_back("open " + std::to_string(static_cast<int>(t)) + (Open(F::eFTT_Map) ? " map open" : " map closed"));
  });
  mgr.OnSystemFunctionUpdateAction.Add([&] { log.push_back("update"); });
  Push(false, {{F::eFTT_BagUI, true}});
  EXPECT_EQ(log, std::vector<std::string>{"update"});
  log.clear();
  // Store is announced while the Map record is still to come, hence "map closed". Friend is
  // reported closed and raises nothing. Map is stored before its own event, hence "map open".
  Push(true, {{F::eFTT_Store, true}, {F::eFTT_Friend, false}, {F::eFTT_Map, true}});
  EXPECT_EQ(log, (std::vector<std::string>{"open 13 map closed", "open 31 map open", "update"}));
  log.clear();
  Push(true, {});
  EXPECT_EQ(log, std::vector<std::string>{"update"});
  EXPECT_TRUE(Open(F::eFTT_Store));
  // A changing push can also close a function, and an id given as a bare number is stored like a
  // named one.
  Push(true, {{F::eFTT_Store, false}, {F(200), true}});
  EXPECT_FALSE(Open(F::eFTT_Store));
  EXPECT_TRUE(Open(F(200)));
}

TEST_F(FunctionTokenTest, ADisconnectClosesEverythingWithoutAnEvent) {
  Push(false, {{F::eFTT_BagUI, true}, {F::eFTT_Store, true}});
  int events = 0;
  // The listener is added after the push, so that push's own update is not counted.
  mgr.OnSystemFunctionUpdateAction.Add([&] { ++events; });
  LoginMgr::Instance().OnDisConnecAction.Invoke();
  EXPECT_FALSE(Open(F::eFTT_BagUI));
  EXPECT_FALSE(Open(F::eFTT_Store));
  EXPECT_EQ(events, 0);
}

TEST_F(FunctionTokenTest, AnUnreadablePushIsDroppedWithoutAnEvent) {
  int events = 0;
  mgr.OnSystemFunctionUpdateAction.Add([&] { ++events; });
  const std::vector<std::uint8_t> junk{0xff, 0xff, 0xff};
  // The bytes do not parse, so the handler returns before it touches a flag or raises the update.
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_FUNCTION_TOKEN_SYNC, junk));
  EXPECT_EQ(events, 0);
}

TEST_F(FunctionTokenTest, CheckFuncIsOpenNeedsARowAndShowsTheReminderOncePerRefusal) {
  Push(false, {{F::eFTT_BagUI, true}, {F::eFTT_Map, true}});
  struct Case {
    F type;
    bool result;
    std::size_t hints;
  };
  // Map is open but has no row, so it is refused silently. Bag is open with a row and passes.
  // Store has a row but was not opened, so it is refused with one hint.
  for (const Case c : {Case{F::eFTT_Map, false, 0}, Case{F::eFTT_BagUI, true, 0}, Case{F::eFTT_Store, false, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The clock stands at 0, so a queued hint waits there.
    HintsUI* hints = HintsUI::Instance();
    const std::size_t before = hints->GetQueuedCount();
    EXPECT_EQ(FunctionTokenTool::CheckFuncIsOpen(c.type), c.result);
    // The difference is compared, so hints still queued from before this case do not matter.
    EXPECT_EQ(hints->GetQueuedCount() - before, c.hints);
  }
}

// A request of the shared table that leaves while its function is closed is one the server
// refuses: the client says so once a type, and again after a disconnect closed every function;
// one of an open function, or one the table does not list, goes without a word.
TEST_F(FunctionTokenTest, ARequestOfAClosedFunctionWarnsOnceAndOneOfAnOpenOrUnlistedFunctionGoesQuietly) {
  // The rest of the test rests on these three answers of the request table, so it stops here if
  // one changes.
  ASSERT_EQ(FunctionOfRequest(MSG_NIGHTPVP_ENTROLL_REQ), F::eFTT_NightPvp);
  ASSERT_EQ(FunctionOfRequest(MSG_LUCKWHEEL_DRAW_REQ), F::eFTT_Activity);
  ASSERT_FALSE(FunctionOfRequest(MSG_HEARTBEAT));
  Push(false, {{F::eFTT_NightPvp, false}, {F::eFTT_Activity, true}});
  engine::log::Capture log;
  const auto warnings = [&log] {
    std::size_t n = 0;
    for (const std::string& line : log.Lines()) n += line.find("went out while function") != std::string::npos ? 1 : 0;
    return n;
  };
  NetMgr::Instance().SendMsg(MSG_NIGHTPVP_ENTROLL_REQ, pb::MsgNightPvpEntrollReq());
  // The second send finds its type already in the warned set and adds no line.
  NetMgr::Instance().SendMsg(MSG_NIGHTPVP_ENTROLL_REQ, pb::MsgNightPvpEntrollReq());
  EXPECT_TRUE(log.Contains("message 215001 went out while function 55 is closed"));
  EXPECT_EQ(warnings(), 1u);
  pb::MsgLuckWheelDrawReq draw;
  draw.set_istendraw(false);
  NetMgr::Instance().SendMsg(MSG_LUCKWHEEL_DRAW_REQ, draw);
  // The heartbeat belongs to no function. The check looks at the message type alone, so the body
  // plays no part.
  NetMgr::Instance().SendMsg(MSG_HEARTBEAT, pb::MsgLuckyWheelServerPlayerGetRwdReq());
  EXPECT_EQ(warnings(), 1u);
  // The disconnect closes function 22, so the draw request that passed quietly before now brings
  // the second warning.
  LoginMgr::Instance().OnDisConnecAction.Invoke();
  NetMgr::Instance().SendMsg(MSG_LUCKWHEEL_DRAW_REQ, draw);
  EXPECT_TRUE(log.Contains("message 187001 went out while function 22 is closed"));
  EXPECT_EQ(warnings(), 2u);
}

TEST(FunctionRequests, TheTableIsInIdOrderOnceEachAndAnswersByItsRows) {
  const auto rows = FunctionRequests();
  ASSERT_FALSE(rows.empty());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Strictly rising ids prove both the order and that no message is listed twice. The first row
    // has no predecessor to compare with.
    if (i > 0) EXPECT_LT(rows[i - 1].type, rows[i].type) << "message " << static_cast<std::uint32_t>(rows[i].type);
    EXPECT_EQ(FunctionOfRequest(rows[i].type), rows[i].function);
  }
  EXPECT_EQ(FunctionOfEggMachine(31), F::eFTT_LotteryCarryItemEgg);
  EXPECT_EQ(FunctionOfEggMachine(33), F::eFTT_LotteryRuneEgg);
  // The numbers around and between the two known machines must give no function, not a
  // neighbour's.
  for (const std::uint32_t machine : {30u, 32u, 34u}) EXPECT_FALSE(FunctionOfEggMachine(machine)) << machine;
}

}  // namespace
