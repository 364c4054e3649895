#pragma once
// The backend's reply envelope.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>
#include "core/util/hotfix_hook.h"

class WebReqRet {
 public:
  std::int32_t code = 0;  // 0 is success
  std::string message;    // text for the player
  std::optional<nlohmann::json> data;  // always an object when present

  bool IsContain(const std::string& _strVal) const {
    HOTFIX_RET(WebReqRet, IsContain, _strVal);
    return data && data->contains(_strVal);
  }
};
