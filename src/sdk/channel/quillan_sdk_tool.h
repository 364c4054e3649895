#pragma once
// The Quillan channel's payment result: a "status" of "1" is reported to the backend, anything
// else tells the player the charge failed. The notice is advisory: the backend must confirm the
// payment with the channel itself.
#include <string>

#include <nlohmann/json.hpp>

class QuillanSDKTool {
 public:
  static void Pay(const std::string& gameOrder, const nlohmann::ordered_json& result);
};
