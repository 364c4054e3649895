#include "net/manager/server_time_mgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/services/time_mgr.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "proto/server_time.pb.h"

namespace {

class ServerTimeMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    time.SetClockSource([this] { return clock; });
    time.Init();
  }

  void Sync(std::uint32_t serverTime) {
    pb::MsgServerTimeStampSync msg;
    msg.set_servertimesync(serverTime);
    std::int32_t nLen = 0;
    NetMgr::Instance().OnReceiveBytes(*ProtocolTools::ToByteArray(MSG_SERVER_TIME_STAMP_SYNC, msg, nLen));
  }

  LocalClockReading clock{.unixMillis = 1'700'000'000'000, .utcOffsetSeconds = 0};
  ServerTimeMgr& time = ServerTimeMgr::Instance();
};

TEST_F(ServerTimeMgrTest, SyncIsKeptInUtcWhateverTheZone) {
  EXPECT_EQ(time.GetServerTimestamp(), 1'700'000'000u);  // before any sync: the device clock
  for (std::int32_t offset : {0, 8 * 3600, -5 * 3600}) {
    clock.utcOffsetSeconds = offset;
    Sync(1'700'000'100);
    EXPECT_EQ(time.GetServerTimestamp(), 1'700'000'100u) << offset;
  }
  clock.unixMillis += 5'500;
  EXPECT_EQ(time.GetServerTimestamp(), 1'700'000'105u);
}

// The stamp is the device seconds plus the difference, summed in doubles and truncated toward zero,
// whatever the clock reads: before 1970, on a whole second, a millisecond either side of one, and
// far beyond any device's clock.
TEST_F(ServerTimeMgrTest, TheStampIsTheTruncatedSumAtEveryClockReading) {
  const auto rule = [](std::int64_t millis, std::int32_t diff) {
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::trunc(static_cast<double>(millis) / 1000.0 + diff)));
  };
  constexpr std::int64_t kFar = std::int64_t{1} << 43;
  // (device seconds at the sync, server time sent): differences of 0, +100, a large plus and a
  // large minus.
  const std::vector<std::pair<std::int64_t, std::uint32_t>> syncs = {
      {1'700'000'000'000, 1'700'000'000u}, {1'700'000'000'000, 1'700'000'100u}, {0, 2'000'000'000u}, {3'500'000'000'000, 1'000u}};
  const std::vector<std::int64_t> readings = {0, 1, 999, 1'000, 1'001, -1, -999, -1'000, -1'001, -1'500,
                                              1'700'000'000'000, 1'700'000'000'999, 1'700'000'001'000, 4'294'967'295'999,
                                              kFar - 1, kFar, kFar + 1'001, -kFar + 1, -kFar, -kFar - 1'001,
                                              std::int64_t{1} << 52};
  for (const auto& [at, server] : syncs) {
    clock.unixMillis = at;
    Sync(server);
    const std::int32_t diff = time.ClientServerDiff();
    for (const std::int64_t millis : readings) {
      clock.unixMillis = millis;
      EXPECT_EQ(time.GetServerTimestamp(), rule(millis, diff)) << millis << " " << diff;
    }
  }
}

TEST_F(ServerTimeMgrTest, LocalDateTimeAndSecondOfDay) {
  clock.utcOffsetSeconds = 8 * 3600;
  // 1970-01-02 17:02:03 UTC is 01:02:03 the next day at UTC+8.
  Sync(86400 + 17 * 3600 + 2 * 60 + 3);
  EXPECT_EQ(time.GetDateTimeValue(), 3723u);
  const auto day = std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(time.GetDateTime()));
  EXPECT_EQ(day, std::chrono::year(1970) / 1 / 3);
}

TEST_F(ServerTimeMgrTest, UndecodableSyncKeepsTheDifference) {
  Sync(1'700'000'100);
  engine::log::Capture log;
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_SERVER_TIME_STAMP_SYNC, std::vector<std::uint8_t>{0x08}));
  EXPECT_TRUE(log.Contains("server time: unreadable time stamp push ignored"));
  EXPECT_EQ(time.ClientServerDiff(), 100);

  ServerTimeMgr::Instance().Release();
  Sync(1'700'000'900);
  EXPECT_EQ(time.ClientServerDiff(), 100);
}

}  // namespace
