#include "store/ui/official_pay_ui.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "boot/channel/channel_mgr.h"
#include "boot/data/game_data_center.h"
#include "config/framework/config_utility.h"
#include "config/tables/charge_config.h"
#include "config/tables/text_config.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/native/native_sdk.h"
#include "engine/time/clock.h"
#include "proto/login.pb.h"
#include "sdk/channel/sdk_mgr.h"
#include "sdk/framework/tirq_sdk_receiver.h"
#include "sdk/framework/tirq_sdk_game_data.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "store/store_test_support.h"
#include "ui/dialog/ui_dialog_hooks.h"

namespace {

using namespace TirqSDKFrameWork;

// Fixed platform and channel type for the SDK's questions.
struct ChannelTypeZero final : ITirqSDKGameDataSource {
  std::int32_t GetPlatformId() const override { return 1; }
  std::int32_t GetChannelType() const override { return 0; }
};

// Row 1 of the charge table, and an order id for every order asked.
struct OrderHost final : ITirqSDKLogicHost {
  std::optional<TirqSDKChargeItem> GetChargeConfig(std::uint32_t id) const override {
    // Just id 1 exists, matching the single row of the charge table filled in SetUp; both sides
    // have to know a row for a purchase to go through.
    return id == 1 ? std::optional<TirqSDKChargeItem>(TirqSDKChargeItem{1, 101, 0.99f, 60, "60 Diamonds", ""}) : std::nullopt;
  }
  void ReqGameOrderId(std::uint32_t, std::uint32_t, const std::optional<std::string>&, OrderIdCallback cb) override {
    ++orders;
    // Answers before returning, so a test can count buy requests right after the start. Counting
    // first makes the ids ORD1, ORD2 and so on.
    cb(TirqPHPReturn_GameOrderId{"ORD" + std::to_string(orders)});
  }
  TirqSDKAccountInfo* GetAccountInfo() override { return nullptr; }
  const ClientDataInfo* GetClientInfo() const override { return nullptr; }
  void SetVersionChannelId(std::int32_t) override {}
  bool IsEscapeKeyDown() const override { return false; }
  void HideVorlaLoginUI() override {}
  void CloseGameServerConnection() override {}
  void LoginMgrLogout() override {}
  // Orders asked so far; it tells a start that was stopped early from one that reached the order
  // step.
  int orders = 0;
};

class OfficialPayUITest : public StoreMgrTest {
 protected:
  void SetUp() override {
    StoreMgrTest::SetUp();
    ChannelMgr::Instance().Init();
    engine::GameObject::Create("TirqSDKReceiver")->AddComponent<_TirqSDKReceiver>();
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    // The source and the host are set before the SDK manager is created, so its first questions
    // already find them.
    TirqSDKGameData::SetSource(&channelType);
    TirqSDKLogicHost::Instance().SetHost(&host);
    engine::GameObject::Create("SDKMgr")->AddComponent<PlovFramework::SDKMgr>();
    UIDialogHooks::Instance().showHint = [this](const std::string& text) { hints.push_back(text); };
    // The table text is a leading line, a line of column names and then the rows, with tabs
    // between the columns.
    ConfigUtility::FilleConfig<std::string, MessageConfig>("n\nId\tMessage\nChannelPayForbidden\tPaying is closed here\n",
                                                          MessageConfigMgr::Instance().config, "Message");
    ConfigUtility::FilleConfig<std::uint32_t, ChargeConfig>(
        "n\nID\tChargeType\tChargePointID\tPrice\tPrice_EN\tDiamond\tParam1\tName\tName_EN\tProductId\n"
        "1\teCIT_Diamond\t101\t6\t0.99\t60\t0\t60\t60 Diamonds\tdiamond_60\n",
        ChargeConfigMgr::Instance().config, "charge");
  }
  void TearDown() override {
    // The hook captures this fixture and the data source below is one of its members, so both are
    // unset before they are destroyed.
    UIDialogHooks::Instance().showHint = nullptr;
    ChargeConfigMgr::Instance().config.Clear();
    MessageConfigMgr::Instance().config.Clear();
    TirqSDKGameData::SetSource(nullptr);
    ChannelMgr::Instance().Release();
    StoreMgrTest::TearDown();
  }
  static std::size_t BuyRequests() {
    std::size_t n = 0;
    // Main id 3 with sub id 2 is the buy request; other native calls are passed over. Nothing is
    // removed, so the result is a running total and not the number since the last call.
    for (const engine::NativeRequest& r : engine::NativeSdk::Instance().Requests()) n += r.mainId == 3 && r.subId == 2 ? 1 : 0;
    return n;
  }
  ChannelTypeZero channelType;
  OrderHost host;
  std::vector<std::string> hints;
  OfficialPayUI ui;
};

TEST_F(OfficialPayUITest, AForbiddenChannelShowsTheHintAndLooksNothingUp) {
  pb::MsgChannelInfoSync sync;
  pb::MsgChannelInfo* own = sync.add_channelinfos();
  // The entry must carry the client's own channel code to apply to it. Registering and logging in
  // stay allowed, so the pay flag alone causes the refusal.
  own->set_channelcode(static_cast<std::uint32_t>(GameDataCenter::Instance().GetChannelId()));
  own->set_iscanregister(true);
  own->set_iscanlogin(true);
  own->set_iscanpay(false);
  Receive(MSG_CHANNEL_INFO_SYNC, sync);
  ui.ShowByChargeCfgId(1);
  EXPECT_EQ(hints, std::vector<std::string>{"Paying is closed here"});
  // Row 1 does exist in the table, so a null here proves that the permission check came first.
  EXPECT_EQ(ui.GetChargeCfg(), nullptr) << "the row is not looked up";
  EXPECT_EQ(host.orders, 0);
  EXPECT_EQ(BuyRequests(), 0u);
}

TEST_F(OfficialPayUITest, TwoStartsWithinFiveSecondsMakeOneBuyRequestAndAMissingRowNone) {
  engine::ManualClock clock{0.5f};
  clock.StepFrames(10);  // 5 s in: the guard counts from 0
  // Row 99 does not exist. It must not start the pay guard either, or the valid start right after
  // it would be refused.
  ui.ShowByChargeCfgId(99);
  EXPECT_EQ(ui.GetChargeCfg(), nullptr);
  EXPECT_EQ(BuyRequests(), 0u);
  ui.ShowByChargeCfgId(1);
  ASSERT_NE(ui.GetChargeCfg(), nullptr);
  EXPECT_EQ(ui.GetChargeCfg()->ID, 1u);
  // Half a second later, at 5.5 s, which is well within five seconds of the first start.
  clock.Step();
  ui.ShowByChargeCfgId(1);
  // Still one order: the guard stops the second start before an order id is asked for.
  EXPECT_EQ(host.orders, 1);
  EXPECT_EQ(BuyRequests(), 1u) << "the second start came within the pay guard";
  EXPECT_FALSE(ui.IsVisible()) << "starting a purchase does not show the screen";
  EXPECT_TRUE(hints.empty());
}

}  // namespace
