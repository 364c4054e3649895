#pragma once
// The hunting zone's enter button: the checks against the day information the screen holds (a
// scene that keeps the player, the ticket, the opening window on the server's clock, the seconds
// left before it closes, the balls carried), each refusal a hint or nothing; then the enter
// request, the screen closed, and its reopening set for the next return to an ordinary field.
// Main thread only.
#include <cstdint>
#include <functional>

namespace pb {
class MsgHuntingFieldDayInfoRes;
}

class HuntingZoneEnter {
 public:
  static constexpr std::uint32_t kTicketItemId = 300000;
  // More balls than this enter without the question.
  static constexpr std::uint32_t kBallThreshold = 19;

  // Whether the server's local time of day lies in the reply's window, both ends to the whole
  // minute; false without a reply or its window (an absent window counts as closed).
  static bool IsInTime(const pb::MsgHuntingFieldDayInfoRes* msgRes);
  // Seconds from the server's local time of day to the window's end minute (negative after it).
  static std::int64_t SecondsBeforeClose(const pb::MsgHuntingFieldDayInfoRes& msgRes);
  // Whether the time checks of the enter button pass: inside the window, with at least the
  // reply's stay seconds before it closes.
  static bool LeavesAStay(const pb::MsgHuntingFieldDayInfoRes* msgRes);
  // Runs the checks and, when they pass, enters (after the question with few balls).
  // `reopen` is what the return to the field runs (the screen's ShowUI); `close` closes it.
  static void OnEnterHuntingZone(const pb::MsgHuntingFieldDayInfoRes* msgRes, const std::function<void()>& close,
                                 std::function<void()> reopen);
  static void Enter(const std::function<void()>& close, std::function<void()> reopen);
};
