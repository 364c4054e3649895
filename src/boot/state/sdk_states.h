#pragma once
// The platform SDK's start-up states, and the channel file read when the SDK is off. A refusal
// brings up the retry box instead of holding the sequence without a word.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "boot/state/start_up_state.h"
#include "core/util/hotfix_hook.h"

// A step the SDK answers. An SDK that does not answer at all gets the same retry box as a refusal
// after a while, so the start never stands still without a word.
class SDKStepState : public StartUpState {
 public:
  static constexpr float kAnswerWaitSeconds = 30.0f;

 protected:
  // Starts waiting for the answer of one request; `resend` asks again.
  void AwaitAnswer(const char* step, std::function<void()> resend);
  // The answer of the current request arrived.
  void Answered() { ++asked; }

 private:
  std::int32_t asked = 0;
};

class PermissionState final : public SDKStepState {
 public:
  const char* Name() const override {
    HOTFIX_RET(PermissionState, Name);
    return "PermissionState";
  }

 protected:
  void OnEnter() override;

 private:
  void Ask();
};

class SDKConfigState final : public SDKStepState {
 public:
  const char* Name() const override {
    HOTFIX_RET(SDKConfigState, Name);
    return "SDKConfigState";
  }

 protected:
  void OnEnter() override;

 private:
  void Ask();
};

class InitSDKState final : public SDKStepState {
 public:
  const char* Name() const override {
    HOTFIX_RET(InitSDKState, Name);
    return "InitSDKState";
  }

 protected:
  void OnEnter() override;

 private:
  void Ask();
};

class UpdateSDKState final : public SDKStepState {
 public:
  const char* Name() const override {
    HOTFIX_RET(UpdateSDKState, Name);
    return "UpdateSDKState";
  }

 protected:
  void OnEnter() override;

 private:
  void Ask();
};

struct ChannelData {
  std::int32_t selectedChannelId = 0;
  std::string selectedChannelName;
};

class GetSdkChannelDataState final : public StartUpState {
 public:
  static constexpr const char* fileName = "channelData.json";
  const char* Name() const override {
    HOTFIX_RET(GetSdkChannelDataState, Name);
    return "GetSdkChannelDataState";
  }

  std::optional<ChannelData> channelData;

 protected:
  void OnEnter() override;
};
