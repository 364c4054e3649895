#pragma once
// The client's update information as the backend configuration gives it.
#include <cstdint>
#include <optional>
#include <string>

#include "core/loop/tirq_sdk_enum_update_client_tag.h"

class ClientDataInfo {
 public:
  std::string newClientVersion = "1.0.0";
  std::int32_t remoteResVersion = 1;
  TirqSDKEnumUpdateClientTag updateClientTag = TirqSDKEnumUpdateClientTag::NOT_UPDATE;
  std::optional<std::string> updateClientUrl;
  std::string resUrl;
};
