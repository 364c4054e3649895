#include "net/manager/net_mgr.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

#include "engine/log/log.h"
#include "net/manager/net_msg_callcack_mgr.h"
#include "net_test_records.pb.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Frame(std::uint32_t type, std::size_t bodySize, std::uint8_t fill = 0x11) {
  return ProtocolTools::MakeFrame(type, Bytes(bodySize, fill));
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Records what reached the handlers and hooks, in order.
class DispatchTest : public ::testing::Test {
 protected:
  void Record(MsgTypes type, const char* who) {
    net.RegMsgAction(type, [this, who](NetMsgData frame) { seen.push_back(std::string(who) + ":" + std::to_string(frame.size())); });
  }

  NetMgr& net = NetMgr::Instance();
  NetMsgCallcackMgr& hooks = NetMsgCallcackMgr::Instance();
  std::vector<std::string> seen;
};

TEST_F(DispatchTest, TwoFramesInOneReadAndOneSplitOverThreeReads) {
  Record(MSG_PLAYER_ENTERWORLD, "a");
  Record(MSG_PLAYER_SELFINFO_SYNC, "b");
  net.OnReceiveBytes(Concat({Frame(MSG_PLAYER_ENTERWORLD, 3), Frame(MSG_PLAYER_SELFINFO_SYNC, 0)}));
  EXPECT_EQ(seen, (std::vector<std::string>{"a:15", "b:12"}));

  seen.clear();
  const Bytes split = Frame(MSG_PLAYER_SELFINFO_SYNC, 40);
  net.OnReceiveBytes(NetMsgData(split).subspan(0, 5));
  net.OnReceiveBytes(NetMsgData(split).subspan(5, 30));
  EXPECT_TRUE(seen.empty());
  net.OnReceiveBytes(NetMsgData(split).subspan(35));
  EXPECT_EQ(seen, (std::vector<std::string>{"b:52"}));
  EXPECT_EQ(net.BufferedBytes(), 0u);
}

TEST_F(DispatchTest, FrameSizeLimits) {
  engine::log::Capture log;
  int broken = 0;
  net.OnBrokenStreamEvent.Add([&] { ++broken; });
  Record(MSG_PLAYER_ENTERWORLD, "big");

  net.OnReceiveBytes(Frame(MSG_PLAYER_ENTERWORLD, 29999 - 12));
  EXPECT_FALSE(log.Contains("length -> 29999"));
  net.OnReceiveBytes(Frame(MSG_PLAYER_ENTERWORLD, 30000 - 12));
  EXPECT_TRUE(log.Contains("type -> 100000  length -> 30000"));
  EXPECT_EQ(seen, (std::vector<std::string>{"big:29999", "big:30000"}));

  // A header that cannot be right drops the stream once: nothing behind it is cut, and frames
  // arriving later are not held behind the broken one.
  for (std::uint32_t length : {819200u, 11u}) {
    seen.clear();
    broken = 0;
    net.Flush();
    Bytes header = Frame(MSG_PLAYER_ENTERWORLD, 0);
    std::memcpy(header.data(), &length, 4);
    Bytes both = Concat({header, Frame(MSG_PLAYER_ENTERWORLD, 1)});
    net.OnReceiveBytes(both);
    EXPECT_EQ(broken, 1) << length;
    EXPECT_TRUE(seen.empty()) << length;
    EXPECT_EQ(net.BufferedBytes(), 0u) << length;
  }
}

TEST_F(DispatchTest, ChecksumMismatchIsNotDispatched) {
  engine::log::Capture log;
  Record(MSG_PLAYER_ENTERWORLD, "a");
  Bytes bad = Frame(MSG_PLAYER_ENTERWORLD, 4);
  bad[8] ^= 0xFF;
  net.OnReceiveBytes(Concat({bad, Frame(MSG_PLAYER_ENTERWORLD, 2)}));
  EXPECT_TRUE(seen.empty());
  EXPECT_TRUE(log.Contains("checksum"));
  EXPECT_EQ(net.BufferedBytes(), 0u);
}

TEST_F(DispatchTest, HandlerChainsAndHooks) {
  struct Screen {
    std::vector<std::string>* seen;
    void OnMsg(NetMsgData) { seen->push_back("screen"); }
  } screen{&seen};

  net.RegMsgAction(MSG_PLAYER_ENTERWORLD, &screen, &Screen::OnMsg);
  net.RegMsgAction(MSG_PLAYER_ENTERWORLD, &screen, &Screen::OnMsg);
  hooks.AddPreMsgAction(MSG_PLAYER_ENTERWORLD, [&](NetMsgData) { seen.push_back("pre1"); });
  hooks.AddPreMsgAction(MSG_PLAYER_ENTERWORLD, [&](NetMsgData) { seen.push_back("pre2"); });
  hooks.AddAfterMsgAction(MSG_PLAYER_ENTERWORLD, [&](NetMsgData) { seen.push_back("after"); });
  net.OnReceiveBytes(Frame(MSG_PLAYER_ENTERWORLD, 1));
  EXPECT_EQ(seen, (std::vector<std::string>{"pre1", "pre2", "screen", "screen", "after"}));

  // Hooks are one-shot; removing a handler added twice leaves one call.
  seen.clear();
  net.UnRegMsgAction(MSG_PLAYER_ENTERWORLD, &screen, &Screen::OnMsg);
  net.OnReceiveBytes(Frame(MSG_PLAYER_ENTERWORLD, 1));
  EXPECT_EQ(seen, (std::vector<std::string>{"screen"}));

  // A type without handlers is consumed; its hooks still run. A hook added twice and removed once
  // runs once.
  seen.clear();
  hooks.AddAfterMsgAction(MSG_PLAYER_SELFINFO_SYNC, &screen, &Screen::OnMsg);
  hooks.AddAfterMsgAction(MSG_PLAYER_SELFINFO_SYNC, &screen, &Screen::OnMsg);
  hooks.RemoveAfterMsgAction(MSG_PLAYER_SELFINFO_SYNC, &screen, &Screen::OnMsg);
  net.OnReceiveBytes(Frame(MSG_PLAYER_SELFINFO_SYNC, 0));
  EXPECT_EQ(seen, (std::vector<std::string>{"screen"}));
  EXPECT_EQ(net.BufferedBytes(), 0u);
}

TEST_F(DispatchTest, ThrowingHandlerLosesOnlyItsFrame) {
  engine::log::Capture log;
  int calls = 0;
  net.RegMsgAction(MSG_PLAYER_ENTERWORLD, [&](NetMsgData) {
    if (++calls == 1) throw std::runtime_error("bad pet");
  });
  int preHookRuns = 0;
  hooks.AddPreMsgAction(MSG_PLAYER_ENTERWORLD, [&](NetMsgData) { ++preHookRuns; });
  net.OnReceiveBytes(Concat({Frame(MSG_PLAYER_ENTERWORLD, 1), Frame(MSG_PLAYER_ENTERWORLD, 2)}));
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(preHookRuns, 1);
  EXPECT_TRUE(log.Contains("bad pet"));
}

TEST_F(DispatchTest, FlushInsideAHandlerDropsTheRest) {
  int calls = 0;
  net.RegMsgAction(MSG_PLAYER_ENTERWORLD, [&](NetMsgData frame) {
    ++calls;
    EXPECT_EQ(frame[12], 0x11);  // the view stays readable after the flush
    net.Flush();
    EXPECT_EQ(frame.size(), 13u);
  });
  net.OnReceiveBytes(Concat({Frame(MSG_PLAYER_ENTERWORLD, 1), Frame(MSG_PLAYER_ENTERWORLD, 1)}));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(net.BufferedBytes(), 0u);
}

// Whole frames of a read go out before its unfinished tail is held back; the tail completes with
// the next read, behind nothing else.
TEST_F(DispatchTest, WholeFramesOfAReadGoFirstAndItsTailWaitsForTheRest) {
  Record(MSG_PLAYER_ENTERWORLD, "a");
  const Bytes second = Frame(MSG_PLAYER_ENTERWORLD, 20);
  const Bytes read = Concat({Frame(MSG_PLAYER_ENTERWORLD, 1), Bytes(second.begin(), second.begin() + 7)});
  net.OnReceiveBytes(read);
  EXPECT_EQ(seen, std::vector<std::string>{"a:13"});
  EXPECT_EQ(net.BufferedBytes(), 7u);
  net.OnReceiveBytes(Concat({Bytes(second.begin() + 7, second.end()), Frame(MSG_PLAYER_ENTERWORLD, 2)}));
  EXPECT_EQ(seen, (std::vector<std::string>{"a:13", "a:32", "a:14"}));
  EXPECT_EQ(net.BufferedBytes(), 0u);
}

// A type that had no handler when its last frame came gets the next one once a handler is added,
// also from inside a handler of the same read.
TEST_F(DispatchTest, HandlerAddedAfterAFrameOfItsTypeSeesTheNextOne) {
  net.OnReceiveBytes(Frame(MSG_PLAYER_SELFINFO_SYNC, 1));
  Record(MSG_PLAYER_SELFINFO_SYNC, "late");
  net.OnReceiveBytes(Frame(MSG_PLAYER_SELFINFO_SYNC, 1));
  EXPECT_EQ(seen, std::vector<std::string>{"late:13"});
  seen.clear();
  net.RegMsgAction(MSG_PLAYER_ENTERWORLD, [this](NetMsgData) {
    seen.push_back("first");
    Record(MSG_PLAYER_CHANGE_LV_SYNC, "added");
  });
  net.OnReceiveBytes(Concat({Frame(MSG_PLAYER_CHANGE_LV_SYNC, 0), Frame(MSG_PLAYER_ENTERWORLD, 0),
                             Frame(MSG_PLAYER_CHANGE_LV_SYNC, 0)}));
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "added:12"}));
}

TEST(NetMgrSendTest, OversizeBodyIsRefusedWithAnError) {
  engine::log::Capture log;
  nettest::AllKinds record;
  record.set_blob(std::string(ProtocolTools::MAX_BODY_SIZE, 'x'));
  EXPECT_FALSE(NetMgr::Instance().SendMsg(MSG_PLAYER_ENTERWORLD, record));
  EXPECT_TRUE(log.Contains("over the limit"));

  // Not connected: a fitting record is dropped without a word.
  log.Clear();
  EXPECT_TRUE(NetMgr::Instance().SendMsg(MSG_HEARTBEAT, nettest::Empty()));
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
