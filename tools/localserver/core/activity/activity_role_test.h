#pragma once
// The fixture of the activity feature tests: a local server whose clock stands still until the
// test moves `now`, and one fresh role signed in on its own client, with the record helpers those
// tests share. The derived fixture names the role and may change the server's options further.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "proto/lottery.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

class ActivityRoleTest : public ::testing::Test {
 protected:
  static constexpr std::uint32_t kDay = 86400;
  // Noon of Tuesday 2027-01-12 (UTC, the server's default zone).
  static constexpr std::uint32_t kTuesdayNoon = 1'799'712'000u + 12 * 3600;
  static constexpr std::uint32_t kGold = 1;
  static constexpr std::uint32_t kDiamond = 2;

  // `kit` runs on the options after the clock is set, before every start of the server.
  ActivityRoleTest(std::string device, std::string name, LocalServerHarness::Tweak kit = {})
      : roleDevice(std::move(device)),
        roleName(std::move(name)),
        harness{[this, kit = std::move(kit)](LocalServerOptions& o) {
          o.clockSource = [this] { return now.load(); };
          // The egg lottery (DrawEgg) and the daily tasks open above level 1.
          o.openFunctions = {44, 21};
          if (kit) kit(o);
        }} {}

  void SetUp() override {
    client = harness.NewClient();
    const auto self = client->Play(roleDevice, roleName);
    ASSERT_TRUE(self.has_value());
    role = self->dbid();
  }
  void RoundTrip() {
    ASSERT_TRUE(client->RoundTrip());
  }
  void Gm(const std::string& line) {
    client->SendGm(line);
    RoundTrip();
  }
  // Every record of the type that arrived since the previous call.
  template <class T>
  std::vector<T> All(MsgTypes type) {
    return client->TakeAll<T>(type);
  }
  template <class T>
  std::optional<T> Last(MsgTypes type) {
    return client->TakeLast<T>(type);
  }
  // One single draw of the egg lottery, answered.
  void DrawEgg() {
    pb::MsgLotteryEggDrawReq req;
    req.set_drawtype(30);
    req.set_istendraw(false);
    client->Send(MSG_LOTTERYEGG_DRAW_REQ, req);
    ASSERT_TRUE(client->WaitFor<pb::MsgLotteryEggDrawRes>(MSG_LOTTERYEGG_DRAW_RES));
  }
  std::uint64_t Held(std::uint32_t type) { return CurrencyStore(harness.Server().Db()).Amount(role, type); }

  const std::string roleDevice;
  const std::string roleName;
  std::atomic<std::uint32_t> now{kTuesdayNoon};
  LocalServerHarness harness;
  std::unique_ptr<ScriptClient> client;
  std::uint64_t role = 0;
};
