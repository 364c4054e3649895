#include "net/manager/server_time_mgr.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/services/time_mgr.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/server_time.pb.h"

namespace {

double DeviceUtcSeconds(std::int64_t unixMillis) { return static_cast<double>(unixMillis) / 1000.0; }

}  // namespace

void ServerTimeMgr::Init() {
  HOTFIX_VOID(ServerTimeMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_SERVER_TIME_STAMP_SYNC, this, &ServerTimeMgr::OnServerTimeStampSync);
}

void ServerTimeMgr::Release() {
  HOTFIX_VOID(ServerTimeMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_SERVER_TIME_STAMP_SYNC, this, &ServerTimeMgr::OnServerTimeStampSync);
}

void ServerTimeMgr::OnServerTimeStampSync(NetMsgData data) {
  const std::optional<pb::MsgServerTimeStampSync> msg = ParseOrLog<pb::MsgServerTimeStampSync>(data, "server time", "time stamp push");
  if (!msg) return;
  const double diff = std::trunc(static_cast<double>(msg->servertimesync()) - DeviceUtcSeconds(ReadUtcMillis()));
  clientServerDiff = static_cast<std::int32_t>(std::clamp(diff, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                                                          static_cast<double>(std::numeric_limits<std::int32_t>::max())));
}

std::uint32_t ServerTimeMgr::GetServerTimestamp() const {
  HOTFIX_RET(ServerTimeMgr, GetServerTimestamp);
  const std::int64_t millis = ReadUtcMillis();
  // Within some 270 years of 1970 the sum in whole milliseconds, cut to seconds, is what the sum in
  // doubles truncates to (its rounding stays far closer than a millisecond), without a division in
  // doubles: the battle room reads the stamp every round.
  constexpr std::int64_t kWholeMillis = std::int64_t{1} << 43;
  if (millis > -kWholeMillis && millis < kWholeMillis) {
    return static_cast<std::uint32_t>((millis + std::int64_t{clientServerDiff} * 1000) / 1000);
  }
  const double stamp = std::trunc(DeviceUtcSeconds(millis) + clientServerDiff);
  // Wraps like the 32-bit stamp it is.
  return static_cast<std::uint32_t>(static_cast<std::int64_t>(stamp));
}

std::chrono::local_seconds ServerTimeMgr::GetDateTime() const {
  HOTFIX_RET(ServerTimeMgr, GetDateTime);
  const LocalClockReading reading = ReadClock();
  return std::chrono::local_seconds(std::chrono::seconds(static_cast<std::int64_t>(GetServerTimestamp()) +
                                                         reading.utcOffsetSeconds));
}

std::uint32_t ServerTimeMgr::GetDateTimeValue() const {
  HOTFIX_RET(ServerTimeMgr, GetDateTimeValue);
  const std::chrono::local_seconds local = GetDateTime();
  const auto sinceMidnight = local - std::chrono::floor<std::chrono::days>(local);
  return static_cast<std::uint32_t>(sinceMidnight.count());
}
