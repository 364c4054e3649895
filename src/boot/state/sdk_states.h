#pragma once
// The platform SDK's start-up states, and the channel file read when the SDK is off. A refusal
// brings up the retry box instead of holding the sequence without a word.
#include <cstdint>
#include <optional>
#include <string>

#include "boot/state/start_up_state.h"

class PermissionState final : public StartUpState {
 public:
  const char* Name() const override { return "PermissionState"; }

 protected:
  void OnEnter() override;

 private:
  void Ask();
};

class SDKConfigState final : public StartUpState {
 public:
  const char* Name() const override { return "SDKConfigState"; }

 protected:
  void OnEnter() override;

 private:
  void Ask();
};

class InitSDKState final : public StartUpState {
 public:
  const char* Name() const override { return "InitSDKState"; }

 protected:
  void OnEnter() override;

 private:
  void Ask();
};

class UpdateSDKState final : public StartUpState {
 public:
  const char* Name() const override { return "UpdateSDKState"; }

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
  const char* Name() const override { return "GetSdkChannelDataState"; }

  std::optional<ChannelData> channelData;

 protected:
  void OnEnter() override;
};
