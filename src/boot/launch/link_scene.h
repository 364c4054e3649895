#pragma once
// The first scene's object: settles the backend base address, asks the backend which edition runs
// and loads that edition's launcher scene ("Launch" or "VaskLaunch").
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"

class LinkScene : public engine::Behaviour {
 public:
  // Failed client-state requests are retried this many times, paced 1 s, 2 s, 4 s, ... (at most
  // 30 s); after that the retry box asks the player.
  static constexpr std::int32_t kMaxClientStateRetries = 4;
  static constexpr float kFirstRetrySeconds = 1.0f;
  static constexpr float kMaxRetrySeconds = 30.0f;

  std::int32_t nClientStateReqCnt = 0;

  // Loads the scene of that name; the default loads it alone through the scene manager.
  static void SetSceneLoader(std::function<void(const std::string&)> loader);

  void checkBackEndUrl();
  void checkClientState();
  void ReqClientState();
  void checkScene(std::int32_t state);
  static float RetryDelaySeconds(std::int32_t retry);

 protected:
  void Awake() override;
};
