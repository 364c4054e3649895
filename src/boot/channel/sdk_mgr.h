#pragma once
// The SDK access object of the main launcher, and the game's questions to its Android side.
#include <functional>
#include <string>

#include "core/loop/singleton.h"

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class SdkMgr : public Singleton<SdkMgr> {
 public:
  // Creates the access object, kept across scene loads; once per process.
  void Init();
  // Asks the game's Android activity whether the package is installed.
  bool IsAndroidInstalledPackageName(const std::string& packageName) const;
  void Login() {
    HOTFIX_VOID(SdkMgr, Login);
  }
  void Logout() {
    HOTFIX_VOID(SdkMgr, Logout);
  }

  std::function<void(const std::string&)> userLoginCallBack;
  std::function<void()> userLogoutCallBack;
  std::function<void()> switchUserCallBack;
  std::function<void(const std::string&)> exchangeGoodCallBack;

  engine::ObjectRef<engine::GameObject> accessObject;
};
