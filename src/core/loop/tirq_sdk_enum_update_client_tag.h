#pragma once
// Whether the backend asks for a client update; shared by the client's update information and the
// SDK layer.
#include <cstdint>

enum class TirqSDKEnumUpdateClientTag : std::int32_t {
  NOT_UPDATE = 0,
  TIP_UPDATE = 1,
  FORCE_UPDATE = 2,
};
