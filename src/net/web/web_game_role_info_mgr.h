#pragma once
// Reports the role's name, level, head image and VIP grade to the backend when the player enters
// the main game and, while in it, after each change the server reports. Fire and forget.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"

class WebGameRoleInfoMgr : public Singleton<WebGameRoleInfoMgr>, public IGameModule {
 public:
  // Report types.
  static constexpr std::int32_t TYPE_ENTER_WORLD = 1;
  static constexpr std::int32_t TYPE_LEVEL = 3;
  static constexpr std::int32_t TYPE_VIP = 4;
  static constexpr std::int32_t TYPE_RENAME = 5;
  static constexpr std::int32_t TYPE_HEAD_IMAGE = 6;

  void Init() override;
  void Release() override;
  void Run() override {
    HOTFIX_VOID(WebGameRoleInfoMgr, Run);
  }

  // Sends one report of the given type now, when the role, the account and the gateway are known.
  void SyncPlayerinfoToWeb(std::int32_t type);

  bool IsEnterWorld() const {
    HOTFIX_RET(WebGameRoleInfoMgr, IsEnterWorld);
    return isEnterWorld;
  }

 private:
  void OnEnterMainGame();
  void OnPlayerChangeLv();
  void OnVipChange();
  void OnChangeNameRes();
  void OnChangeHeadImageRes();
  void OnDisconnect();
  void SyncIfInWorld(std::int32_t type);

  bool isEnterWorld = false;
};
