/*
 * Drives the channel switches through encoded frames: Push encodes a sync message and gives it to
 * NetMgr, which brings it to the handler that Init registered. The fixture makes this client
 * channel 3, so only records of code 3 decide the answers until a test changes the id.
 */
#include "boot/channel/channel_mgr.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "boot/data/game_data_center.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/msg_types.h"

namespace {

void Push(const pb::MsgChannelInfoSync& msg) {
  std::int32_t len = 0;
  auto frame = ProtocolTools::ToByteArray(MSG_CHANNEL_INFO_SYNC, msg, len);
  // A failed assertion leaves only this helper, not the calling test; it keeps the dereference
  // below from running on an empty frame.
  ASSERT_TRUE(frame);
  NetMgr::Instance().OnReceiveBytes(*frame);
}

void Add(pb::MsgChannelInfoSync& msg, std::uint32_t code, bool reg, bool login, bool pay) {
  pb::MsgChannelInfo* info = msg.add_channelinfos();
  info->set_channelcode(code);
  info->set_iscanregister(reg);
  info->set_iscanlogin(login);
  info->set_iscanpay(pay);
}

class ChannelMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before InitGameVersionInfo, which reads the source once and keeps the result.
    GameDataCenter::Instance().SetVersionAssetSource([] { return nlohmann::json{{"channelId", 3}}.dump(); });
    GameDataCenter::Instance().InitGameVersionInfo();
    ChannelMgr::Instance().Init();
  }
};

TEST_F(ChannelMgrTest, NoRecordForTheChannelAllowsEverything) {
  pb::MsgChannelInfoSync other;
  Add(other, 4, false, false, false);
  Push(other);
  EXPECT_TRUE(ChannelMgr::Instance().IsCanLogin());
  EXPECT_TRUE(ChannelMgr::Instance().IsCanRegister());
  EXPECT_TRUE(ChannelMgr::Instance().IsCanPay());
}

TEST_F(ChannelMgrTest, LaterRecordOfACodeWinsAndSyncsNeverRemove) {
  pb::MsgChannelInfoSync msg;
  Add(msg, 3, true, true, true);
  // Replaces the whole record above: login and pay go from true to false, register stays true.
  Add(msg, 3, true, false, false);
  Push(msg);
  ChannelMgr& mgr = ChannelMgr::Instance();
  EXPECT_TRUE(mgr.IsCanRegister());
  EXPECT_FALSE(mgr.IsCanLogin());
  EXPECT_FALSE(mgr.IsCanPay());

  Push(pb::MsgChannelInfoSync());  // an empty sync keeps what is held
  EXPECT_FALSE(mgr.IsCanPay());
  EXPECT_EQ(mgr.channelInfoDict.size(), 1u);

  // The channel id the SDK reported is the one asked about.
  GameDataCenter::Instance().SetChannelId(9);
  // No record has code 9, so pay is allowed again without a new sync.
  EXPECT_TRUE(mgr.IsCanPay());
}

TEST_F(ChannelMgrTest, UndecodableSyncIsIgnoredAndReleaseUnsubscribes) {
  pb::MsgChannelInfoSync msg;
  Add(msg, 3, false, false, false);
  Push(msg);
  std::vector<std::uint8_t> broken = ProtocolTools::MakeFrame(MSG_CHANNEL_INFO_SYNC, std::vector<std::uint8_t>{0x0a, 0x05, 0x08});
  NetMgr::Instance().OnReceiveBytes(broken);
  EXPECT_FALSE(ChannelMgr::Instance().IsCanLogin());

  ChannelMgr::Instance().Release();
  pb::MsgChannelInfoSync later;
  Add(later, 3, true, true, true);
  // The handler is no longer registered, so this all-true record must not lift the refusal.
  Push(later);
  EXPECT_FALSE(ChannelMgr::Instance().IsCanLogin());
}

}  // namespace
