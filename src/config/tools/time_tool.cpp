/*
 * Turns second counts and Unix stamps into display texts, and sets the engine's time scale and a
 * replaceable wall clock. Duration methods split the count by integer division, then pad the parts
 * themselves or hand them to a message. Stamp methods choose a pattern, fixed or from the message
 * table, and end in FormatLocal, which converts to local time and expands the pattern run by run.
 * The replaceable clock feeds GetWeekDay; GetCurrentTime reads the system clock directly.
 */
#include "config/tools/time_tool.h"
#include "core/util/hotfix_hook.h"

#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "config/tools/msg_cfg_tool.h"
#include "engine/core/instance_registry.h"
#include "engine/time/time.h"

namespace {

// Two digits are a minimum, not a limit: 7 gives "07" and 100 gives "100".
std::string Two(uint32_t n) { return fmt::format("{:02}", n); }

// Indexed by tm_mon, which counts from 0. The names stay English whatever the message table holds.
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

// The range check comes before the cast, since a stamp above the time_t maximum would otherwise
// change its value. A false result means that out must not be read.
bool ToLocal(uint64_t seconds, std::tm& out) {
  if (seconds > static_cast<uint64_t>(std::numeric_limits<std::time_t>::max())) return false;
  const std::time_t t = static_cast<std::time_t>(seconds);
  return localtime_r(&t, &out) != nullptr;
}

// Null until SetWallClock is first called, and null again after the recorded reset.
std::function<std::time_t()>* wallClock = nullptr;

// An empty function counts as unset, so passing one to SetWallClock brings back the device's
// clock.
std::time_t WallNow() { return wallClock != nullptr && *wallClock ? (*wallClock)() : std::time(nullptr); }

// Needs i inside p, because the character at i is counted without a check. For "MMM d" at 0 the
// result is 3.
std::size_t RunLength(std::string_view p, std::size_t i) {
  std::size_t n = 1;
  while (i + n < p.size() && p[i + n] == p[i]) ++n;
  return n;
}

}  // namespace

void TimeTool::SetTimeScale(float _value) {
  HOTFIX_STATIC_VOID(TimeTool, SetTimeScale, _value);
  // The factor applies to the normal scale, not to the current one, so setting 1.5 twice still
  // gives 1.5.
  engine::Time::SetTimeScale(GetNormalTimeScale() * _value);
}

void TimeTool::SetWallClock(std::function<std::time_t()> _now) {
  if (wallClock == nullptr) {
    wallClock = new std::function<std::time_t()>();
    // Recorded once per allocation. The reset nulls the pointer, so a later call allocates and
    // records again.
    engine::InstanceRegistry::Record([] {
      delete wallClock;
      wallClock = nullptr;
    });
  }
  *wallClock = std::move(_now);
}

double TimeTool::GetCurrentTime() {
  HOTFIX_STATIC_RET(TimeTool, GetCurrentTime);
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count();
}

int32_t TimeTool::GetWeekDay() {
  HOTFIX_STATIC_RET(TimeTool, GetWeekDay);
  const std::time_t t = WallNow();
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_wday;
}

std::string TimeTool::SecondsToTime_0000(uint32_t s) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTime_0000, s);
  // The units change at one hour: 3599 gives "59:59" in minutes and seconds, 3600 gives "01:00" in
  // hours and minutes.
  if (s < 3600) return Two(s / 60) + ":" + Two(s % 60);
  return Two(s / 3600) + ":" + Two((s / 60) % 60);
}

std::string TimeTool::SecondsToTime_HourMin(uint32_t s) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTime_HourMin, s);
  // Below one hour the minutes stand alone: 3599 gives "59", while 3660 gives "01:01".
  if (s < 3600) return Two(s / 60);
  return Two(s / 3600) + ":" + Two((s / 60) % 60);
}

std::string TimeTool::SecondsToTime_HourMinSec(uint32_t s) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTime_HourMinSec, s);
  // Hours are not wrapped into days, so 90061 gives "25:01:01 ". The trailing space belongs to the
  // result.
  return Two(s / 3600) + ":" + Two((s / 60) % 60) + ":" + Two(s % 60) + " ";
}

std::string TimeTool::SecondsToTime_DayHourMinSec(uint32_t s) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTime_DayHourMinSec, s);
  // The hours wrap at 24 because the days are put in front: 90061 is 1 day and 01:01:01. The day
  // word joins without spaces.
  const std::string clock = Two((s / 3600) % 24) + ":" + Two((s / 60) % 60) + ":" + Two(s % 60);
  if (s < 86400) return clock;
  return std::to_string(s / 86400) + MsgCfgTool::GetMessage("TimeTool_3") + clock;
}

std::string TimeTool::SecondsToTime_MinSec(uint32_t s) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTime_MinSec, s);
  // Just the minutes are capped; the seconds keep running, so 6001 gives "99:01".
  const uint32_t minutes = s / 60 > 99 ? 99 : s / 60;
  return Two(minutes) + ":" + Two(s % 60);
}

std::string TimeTool::STT_HMS(uint32_t s) {
  HOTFIX_STATIC_RET(TimeTool, STT_HMS, s);
  // Whole days are dropped: 90061 gives "01:01:01".
  return Two((s / 3600) % 24) + ":" + Two((s / 60) % 60) + ":" + Two(s % 60);
}

std::string TimeTool::SecondsToChineseDesc(uint32_t t) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToChineseDesc, t);
  // One unit is shown and the remainder is dropped, so 86399 gives 23 hours. The ids must match
  // the table rows exactly as spelled here.
  if (t >= 86400) return MsgCfgTool::GetMsgCfgFormat("ChineseDays", t / 86400);
  if (t < 60) return MsgCfgTool::GetMsgCfgFormat("ChineseSeconds", t);
  if (t < 3600) return MsgCfgTool::GetMsgCfgFormat("ChineseMinus", t / 60);
  return MsgCfgTool::GetMsgCfgFormat("ChinesHours", t / 3600);
}

std::string TimeTool::SeondsToChineseDesc2(uint32_t t) {
  HOTFIX_STATIC_RET(TimeTool, SeondsToChineseDesc2, t);
  // The parts go in unpadded, so padding is up to the message's format. From one day on the
  // seconds are left out: 93661 passes 1, 2 and 1.
  if (t < 86400) return MsgCfgTool::GetMsgCfgFormat("TimeHourMinSecond", t / 3600, (t % 3600) / 60, t % 60);
  return MsgCfgTool::GetMsgCfgFormat("TimeDayHourMin", t / 86400, (t % 86400) / 3600, (t % 3600) / 60);
}

std::string TimeTool::SecondsToTime_YMD(uint64_t s) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTime_YMD, s);
  return FormatLocal(s, "yyyy-MM-dd");
}
std::string TimeTool::SecondsToTime_YMDHM(uint64_t s) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTime_YMDHM, s);
  return FormatLocal(s, "yyyy/MM/dd HH:mm");
}
std::string TimeTool::SecondsToTime_MS(uint64_t s) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTime_MS, s);
  // The result is hours and minutes: a stamp at 22:13:20 gives "22:13".
  return FormatLocal(s, "HH:mm");
}
std::string TimeTool::SecondsToTime_HMS(uint64_t s) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTime_HMS, s);
  return FormatLocal(s, "HH:mm:ss");
}
std::string TimeTool::SecondsToTimeFULL(uint64_t seconds) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTimeFULL, seconds);
  return FormatLocal(seconds, MsgCfgTool::GetMessage("TimeTool_0"));
}
std::string TimeTool::SecondsToTimeNY(uint64_t seconds) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTimeNY, seconds);
  return FormatLocal(seconds, MsgCfgTool::GetMessage("TimeTool_1"));
}
std::string TimeTool::SecondsToTimeMMdd(uint64_t seconds) {
  HOTFIX_STATIC_RET(TimeTool, SecondsToTimeMMdd, seconds);
  return FormatLocal(seconds, MsgCfgTool::GetMessage("TimeTool_2"));
}

std::string TimeTool::FormatLocal(uint64_t seconds, std::string_view p) {
  HOTFIX_STATIC_RET(TimeTool, FormatLocal, seconds, p);
  std::tm tm{};
  if (!ToLocal(seconds, tm)) return std::string();
  std::string out;
  // Each pass handles one run of equal characters, whose length picks the form. The quote and
  // backslash cases move i themselves and continue, skipping the common step at the end.
  for (std::size_t i = 0; i < p.size();) {
    const char c = p[i];
    const std::size_t n = RunLength(p, i);
    // Hours 0 and 12 both show as 12; 22 shows as 10.
    const uint32_t hour12 = tm.tm_hour % 12 == 0 ? 12u : static_cast<uint32_t>(tm.tm_hour % 12);
    const auto number = [&](uint32_t v) { out += n >= 2 ? Two(v) : std::to_string(v); };
    switch (c) {
      case 'y': {
        const int year = tm.tm_year + 1900;
        // The run length is also the minimum width: for 2005, "y" gives 5, "yy" gives 05 and
        // "yyyyy" gives 02005.
        out += n <= 2 ? fmt::format("{:0{}}", year % 100, n) : fmt::format("{:0{}}", year, n);
        break;
      }
      case 'M':
        if (n >= 4) out += kMonths[tm.tm_mon];
        else if (n == 3) out += std::string_view(kMonths[tm.tm_mon]).substr(0, 3);
        else number(static_cast<uint32_t>(tm.tm_mon + 1));
        break;
      case 'd':
        if (n >= 4) out += kDays[tm.tm_wday];
        else if (n == 3) out += std::string_view(kDays[tm.tm_wday]).substr(0, 3);
        else number(static_cast<uint32_t>(tm.tm_mday));
        break;
      case 'H': number(static_cast<uint32_t>(tm.tm_hour)); break;
      case 'h': number(hour12); break;
      case 'm': number(static_cast<uint32_t>(tm.tm_min)); break;
      case 's': number(static_cast<uint32_t>(tm.tm_sec)); break;
      case 't': out += n >= 2 ? (tm.tm_hour < 12 ? "AM" : "PM") : (tm.tm_hour < 12 ? "A" : "P"); break;
      case '\'':
      case '"': {
        // Only the same kind of quote closes the literal, so the other kind can stand inside it.
        // Without a closing quote the rest of the pattern is literal.
        const std::size_t close = p.find(c, i + 1);
        const std::size_t end = close == std::string_view::npos ? p.size() : close;
        out += p.substr(i + 1, end - i - 1);
        i = close == std::string_view::npos ? p.size() : close + 1;
        continue;
      }
      case '\\':
        // The next character is printed as it is. A backslash at the very end prints nothing, and
        // the step of 2 then ends the loop.
        if (i + 1 < p.size()) out += p[i + 1];
        i += 2;
        continue;
      default:
        out.append(n, c);
        break;
    }
    i += n;
  }
  return out;
}
