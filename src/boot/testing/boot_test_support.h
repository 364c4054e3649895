#pragma once
// Test support for the start-up: a host that keeps each retry box until the test answers it, an
// SDK whose answers the test scripts, and a version asset pointed at a local backend.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "boot/data/game_data_center.h"
#include "boot/state/start_up_flow.h"
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"

namespace boottest {

class FakeHost final : public IStartUpHost {
 public:
  std::vector<std::function<void()>> retries;
  std::vector<bool> bundleUpdates;  // the edition flag of each start
  int quits = 0;

  void ShowRetryDialog(std::function<void()> onRetry) override { retries.push_back(std::move(onRetry)); }
  void QuitApplication() override { ++quits; }
  void StartBundleUpdate(bool vest) override { bundleUpdates.push_back(vest); }
};

// Each call is recorded; completions wait in `pending` until the test answers them.
class FakeSDK final : public IStartUpSDK {
 public:
  bool enabled = true;
  std::vector<std::string> calls;
  std::vector<Done> pending;
  std::function<void()> initFinish;
  std::function<void(const std::string&)> initFailure;

  bool IsEnableSDK() override { return enabled; }
  void Permission(Done done) override { Record("Permission", std::move(done)); }
  void GetSDKConfig(Done done) override { Record("GetSDKConfig", std::move(done)); }
  void InitSDK(std::function<void()> onFinish, std::function<void(const std::string&)> onFailure) override {
    calls.push_back("InitSDK");
    initFinish = std::move(onFinish);
    initFailure = std::move(onFailure);
  }
  void GetIsUseSDKExitGameBox() override { calls.push_back("GetIsUseSDKExitGameBox"); }
  void GetUserCenterConfig() override { calls.push_back("GetUserCenterConfig"); }
  void UpdateSDK(Done done) override { Record("UpdateSDK", std::move(done)); }

 private:
  void Record(const char* name, Done done) {
    calls.push_back(name);
    pending.push_back(std::move(done));
  }
};

// The version asset of a build talking to `url`.
inline void UseVersionAsset(const std::string& url, const std::string& clientVersion = "1.2.3") {
  GameDataCenter::Instance().SetVersionAssetSource([url, clientVersion] {
    return nlohmann::json{{"clientVersion", clientVersion}, {"GamePHPURL", url}, {"channelId", 3}}.dump();
  });
  GameDataCenter::Instance().InitGameVersionInfo();
}

inline void MakeDelegator() { engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>(); }

}  // namespace boottest
