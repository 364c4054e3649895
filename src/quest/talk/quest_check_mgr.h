#pragma once
// Tells the server when the arena or league screen opens, once per quest that has an open-screen
// target (done or not), so the server can count it. Made and started by QuestMgr; main thread.
#include <cstdint>
#include <string>

class BaseUI;

class QuestCheckMgr {
 public:
  static constexpr std::uint32_t kArenaUI = 1;
  static constexpr std::uint32_t kLeagueUI = 2;

  void Init();
  void Release();
  // 0 for any other screen.
  static std::uint32_t UITypeOf(const std::string& _screenName);

 private:
  void OnOpenUI(BaseUI* _ui);
};
