#pragma once
// What the friends window's tabs share: their hints, the counts and daily numbers they check
// before sending, and the friend function's open flag. Main thread only.
#include <cstdint>
#include <string>

class FriendUITool {
 public:
  // The friend list's and the black list's capacities.
  static constexpr std::uint32_t kMaxFriends = 50;
  static constexpr std::uint32_t kMaxBlackList = 30;

  static void Hint(const std::string& _msgKey);
  // A typed player name worth searching for: not empty, at most 24 UTF-8 bytes, not the own role
  // name; otherwise the hint of the refusal and false.
  static bool CheckSearchName(const std::string& _name);
  static void HintFormat(const std::string& _msgKey, std::uint32_t _arg);
  // "FriendUI_ErrorCode{0}" of a server code.
  static void ErrorCodeHint(std::uint32_t _code);
  // A hint of a click that sends nothing: the reply-bound button is usable at once.
  static void Refuse(const std::string& _msgKey);
  static void RefuseFormat(const std::string& _msgKey, std::uint32_t _arg);

  static std::uint32_t FriendCount();
  static std::uint32_t BlackListCount();
  // Whether the black list holds kMaxBlackList players: a move to it is refused on screen.
  static bool IsBlackListFull() { return BlackListCount() >= kMaxBlackList; }
  // Collections made today and the day's limit ("FriendDrawPowerMaxNum").
  static std::uint32_t TodayCollections();
  static std::uint32_t MaxCollections();
  // The stamina one collection gives ("EachFriendDrawPower").
  static std::uint32_t EachCollection();
  static bool IsFriendFuncOpen();
  // "{0}/{1}".
  static std::string Ratio(std::uint32_t _value, std::uint32_t _max);
  // The other-player information screen of a row's player.
  static void ShowPlayerInfo(std::uint64_t _playerId);
};
