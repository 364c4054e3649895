#pragma once
// What the two channels that speak function JSON with their native SDK share: each request is one
// object naming its function in "func"; each answer names its result "type" and says in "succ"
// whether it succeeded, and reaches the handler put in one of two maps for that type.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/channel/i_sdk_implment.h"
#include "sdk/channel/sdk_channel_host.h"
#include "sdk/logic/tirq_sdk_logic_host.h"

namespace PlovFramework {

class FunctionJsonSDKImplment : public ISDKImplment {
 public:
  using Json = nlohmann::ordered_json;
  using Handler = std::function<void(const Json&)>;

  // Hands the text to the native side; nothing for empty text.
  static void SdkCallByGame(const std::string& json);
  // Dispatches one answer by its "succ" and "type"; malformed answers are logged and dropped.
  void Callback(const std::string& jsonString) override;
  // Sends "logout" unless the native SDK itself reported the logout.
  void Logout() override;
  void SetSuspensionViewEnabled(bool) override {}
  void FillWebClientStateParams(std::map<std::string, std::string>& _reqParams) const;
  // Adds the player's guild keys.
  static void FillConsortiaInfo(Json& _json);
  // The price in cents plus 0.01, cut toward zero, as decimal text: 4.99 gives "499", 4.999 "499".
  static std::string PriceText(float price);

  std::map<std::string, Handler> CallbackSuccessDict;
  std::map<std::string, Handler> CallbackFailureDict;
  bool isExitFromSDKLogout = false;
  std::string packageName;
  std::string packageVersion;

 protected:
  // A request object whose first key is "func".
  static Json Request(const std::string& func);
  static void Send(const Json& request);
  // Puts handlers for one result type in both maps, replacing earlier ones.
  void Expect(const std::string& type, Handler onSucc, Handler onFail);
  // Login: the connection test and its box, the four handlers, then "login".
  void BeginLogin(const std::string& loginType);
  void OnLoginFailure(const Json&);
  void OnSDKLogout(const Json&);
  // The channel account id the backend check gets, from the login answer.
  virtual std::string LoginAccountId(const Json& answer) const = 0;
  // The order id, gate server and player steps of a purchase; `send` builds and sends "pay".
  void BeginPay(std::uint32_t _gameProductId,
                std::function<void(const TirqSDKFrameWork::TirqSDKChargeItem&, const std::string& gameOrder,
                                   const TirqPHPReturn_GameServerInfoItem&, const SDKChannelPlayerData&)>
                    send);
  // The "submitRoleData" object for an event, or false for an event that sends nothing.
  static bool BuildRoleData(TirqSDKEnumADGameEventType _eventType, Json& request);

  // Text of a JSON value: a string as it stands, anything else as its JSON text.
  static std::string TextOf(const Json& value);
  static std::string TotalPayText(float totalPay);

 private:
  void OnLoginSuccess(const Json& answer);
};

}  // namespace PlovFramework
