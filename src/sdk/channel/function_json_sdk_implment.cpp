/*
 * Turns game calls into JSON requests for the Android bridge and routes the JSON answers back to
 * handlers. A request starts in Request, gets its keys, and leaves through Send and SdkCallByGame;
 * the answer arrives later in Callback, which looks up a handler by "type" in the success or
 * failure map. Handlers therefore have to be registered before the request goes out. Login
 * continues from its answer to the backend check, while a purchase first fetches an order id and
 * then lets the channel build its own "pay" request.
 */
#include "sdk/channel/function_json_sdk_implment.h"
#include "core/util/hotfix_hook.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

#include "engine/log/log.h"
#include "sdk/framework/android_facade.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "sdk/logic/tirq_sdk_logic_mgr.h"

namespace PlovFramework {

using namespace TirqSDKFrameWork;

namespace {

void LogoutBySDKLogic() { TirqSDKLogicMgr::Instance().Logout(); }

ISDKChannelHost& host() { return SDKChannelHost::Instance().Host(); }

}  // namespace

void FunctionJsonSDKImplment::SdkCallByGame(const std::string& json) {
  HOTFIX_STATIC_VOID(FunctionJsonSDKImplment, SdkCallByGame, json);
  if (json.empty()) return;
  AndroidFacade::GetAndroidJaveObject().connectGameToSDK(json);
}

FunctionJsonSDKImplment::Json FunctionJsonSDKImplment::Request(const std::string& func) {
  Json j;
  j["func"] = func;
  return j;
}

void FunctionJsonSDKImplment::Send(const Json& request) { SdkCallByGame(request.dump()); }

void FunctionJsonSDKImplment::Expect(const std::string& type, Handler onSucc, Handler onFail) {
  CallbackSuccessDict[type] = std::move(onSucc);
  CallbackFailureDict[type] = std::move(onFail);
}

// dump() alone would put quotes around a string: the JSON string "1.2" has to come out as 1.2,
// while the number 7 comes out as 7 either way.
std::string FunctionJsonSDKImplment::TextOf(const Json& value) {
  return value.is_string() ? value.get<std::string>() : value.dump();
}

void FunctionJsonSDKImplment::Callback(const std::string& jsonString) {
  HOTFIX_VOID(FunctionJsonSDKImplment, Callback, jsonString);
  // With the last argument false, bad syntax gives a discarded value instead of an exception. That
  // value is not an object, so the test below catches broken text and well-formed arrays or
  // numbers alike.
  const Json j = Json::parse(jsonString, nullptr, false);
  if (!j.is_object()) {
    ELOG_ERROR("channel sdk: answer dropped, not a JSON object");
    return;
  }
  const auto type = j.find("type");
  const auto succ = j.find("succ");
  if (type == j.end() || !type->is_string() || succ == j.end() || !succ->is_string()) {
    ELOG_ERROR("channel sdk: answer dropped, \"type\" or \"succ\" is not text");
    return;
  }
  // Only the exact text "true" means success; "True" or "1" goes to the failure map. A JSON
  // boolean true does not get this far, because the test above demands text.
  auto& map = succ->get<std::string>() == "true" ? CallbackSuccessDict : CallbackFailureDict;
  const auto it = map.find(type->get<std::string>());
  // An unregistered type and an empty handler both end quietly. Without the second test, calling
  // an empty std::function would throw.
  if (it == map.end() || !it->second) return;
  // A copy: the handler may replace itself.
  const Handler handler = it->second;
  handler(j);
}

void FunctionJsonSDKImplment::Logout() {
  HOTFIX_VOID(FunctionJsonSDKImplment, Logout);
  // OnSDKLogout raises this flag, so a logout that began in the native SDK is not sent back to it.
  if (isExitFromSDKLogout) return;
  Send(Request("logout"));
}

void FunctionJsonSDKImplment::FillWebClientStateParams(std::map<std::string, std::string>& _reqParams) const {
  HOTFIX_VOID(FunctionJsonSDKImplment, FillWebClientStateParams, _reqParams);
  // The two keys go in together or not at all: without a package name the map stays as it was,
  // even if a version is set.
  if (packageName.empty()) return;
  _reqParams["packageName"] = packageName;
  _reqParams["packageVersion"] = packageVersion;
}

void FunctionJsonSDKImplment::FillConsortiaInfo(Json& _json) {
  HOTFIX_STATIC_VOID(FunctionJsonSDKImplment, FillConsortiaInfo, _json);
  const SDKChannelConsortiaInfo info = host().GetConsortiaInfo();
  if (info.joined) {
    _json["consortiaId"] = std::to_string(info.consortiaId);
    _json["consortiaName"] = info.consortiaName;
    // The "consortiaMemberId" key carries the number of the player's duty, and
    // "consortiaMemberRole" the text of that same duty.
    _json["consortiaMemberId"] = std::to_string(info.duty);
    _json["consortiaMemberRole"] = info.dutyString;
  } else {
    // A player without a guild still gets all four keys, so the request has the same shape in both
    // cases.
    _json["consortiaId"] = "0";
    _json["consortiaName"] = "";
    _json["consortiaMemberId"] = "0";
    _json["consortiaMemberRole"] = "";
  }
}

void FunctionJsonSDKImplment::BeginLogin(const std::string& loginType) {
  if (!host().IsConnectLoginServer()) {
    host().ShowMessageBoxOk(host().GetMsgByMsgId("GameSocket_0"), &LogoutBySDKLogic);
    return;
  }
  // Registered before the send at the end, since Callback drops an answer whose type has no
  // handler. The lambdas hold `this` and are stored in this object's own maps.
  Expect("loginResult", [this](const Json& j) { OnLoginSuccess(j); }, [this](const Json& j) { OnLoginFailure(j); });
  // Set directly instead of through Expect: only the success map gets an entry, so this step
  // leaves the failure side of the type untouched.
  CallbackSuccessDict["logoutResult"] = [this](const Json& j) { OnSDKLogout(j); };
  // What an account switch should do is not settled; the answer is taken and left alone.
  CallbackSuccessDict["switchAccountResult"] = [](const Json&) {};
  Json request = Request("login");
  request["loginType"] = loginType;
  Send(request);
}

void FunctionJsonSDKImplment::OnLoginSuccess(const Json& answer) {
  // Tested again although BeginLogin did so, because the connection may have been lost between the
  // request and this answer.
  if (!host().IsConnectLoginServer()) {
    host().ShowMessageBoxOk(host().GetMsgByMsgId("GameSocket_0"), &LogoutBySDKLogic);
    return;
  }
  const std::string accountId = LoginAccountId(answer);
  host().RaiseSDKLoginSuccess();
  // The backend gets the whole answer as text, with the account id beside it as picked by the
  // channel's LoginAccountId. The callback captures nothing, so it does not depend on this object
  // still existing when the check ends, and the record pointer it passes on is never null.
  host().ReqLoginVerify(static_cast<std::int32_t>(TirqSDKEnumLoginPlatformType::NONE), answer.dump(), accountId,
                        std::string(),
                        [](TirqSDKEnumLoginVerifyCallBackType type, const TirqPHPReturn_SDKLoginVerify& record) {
                          onPHPLoginVerifyCallBack(type, &record);
                        });
}

void FunctionJsonSDKImplment::OnLoginFailure(const Json&) {
  // Cleared before the box opens, so that a later Logout sends "logout" again.
  isExitFromSDKLogout = false;
  host().ShowMessageBoxYesNo(host().GetMsgByMsgId("WebSdkLoginAccount_Error_Fail"), &LogoutBySDKLogic,
                             [] { SDKChannelHost::Instance().Host().QuitApplication(); });
}

void FunctionJsonSDKImplment::OnSDKLogout(const Json&) {
  // Raised before the logic's logout runs: if that leads back to Logout on this object, the flag
  // has to be set already.
  isExitFromSDKLogout = true;
  LogoutBySDKLogic();
}

void FunctionJsonSDKImplment::BeginPay(
    std::uint32_t _gameProductId,
    std::function<void(const TirqSDKChargeItem&, const std::string&, const TirqPHPReturn_GameServerInfoItem&,
                       const SDKChannelPlayerData&)>
        send) {
  ITirqSDKLogicHost& logic = TirqSDKLogicHost::Instance().Host();
  const std::optional<TirqSDKChargeItem> row = logic.GetChargeConfig(_gameProductId);
  // An unknown product ends the purchase here, with no order requested and no message shown.
  if (!row) return;
  logic.ReqGameOrderId(row->ChargePointID, row->ID, std::string(),
                       [row = *row, send = std::move(send)](const std::optional<TirqPHPReturn_GameOrderId>& order) {
                         ISDKChannelHost& h = SDKChannelHost::Instance().Host();
                         const std::optional<TirqPHPReturn_GameServerInfoItem> server = h.GetSelectGateServerInfo();
                         // This test comes before the one for the order, so the box about a
                         // missing order appears only when a gate server is selected.
                         if (!server) return;
                         const SDKChannelPlayerData player = h.GetPlayerData();
                         if (!order || order->game_order.empty()) {
                           h.ShowMessageBoxOk(h.GetConfigMessage("KeshSDKImplment_1"), nullptr);
                           return;
                         }
                         send(row, order->game_order, *server, player);
                       });
}

// `request` is assigned only after the event and the gate server are known, so on false the
// caller's object is unchanged. GE_UPLEVEL, for example, becomes the text "4" under "sceneValue".
bool FunctionJsonSDKImplment::BuildRoleData(TirqSDKEnumADGameEventType _eventType, Json& request) {
  std::int32_t sceneValue = 0;
  switch (_eventType) {
    case TirqSDKEnumADGameEventType::GE_LOGINGAMESERVERSUC: sceneValue = 3; break;
    case TirqSDKEnumADGameEventType::GE_UPLEVEL: sceneValue = 4; break;
    case TirqSDKEnumADGameEventType::GE_CREATEROLE: sceneValue = 2; break;
    case TirqSDKEnumADGameEventType::GE_LOGOUT: sceneValue = 5; break;
    default: return false;
  }
  ISDKChannelHost& h = host();
  const std::optional<TirqPHPReturn_GameServerInfoItem> server = h.GetSelectGateServerInfo();
  if (!server) return false;
  const SDKChannelPlayerData player = h.GetPlayerData();
  request = Request("submitRoleData");
  request["sceneValue"] = std::to_string(sceneValue);
  request["serverId"] = std::to_string(server->id);
  request["serverName"] = server->name.value_or("");
  request["coin"] = std::to_string(player.diamonds);
  request["roleCTime"] = std::to_string(player.createRoleTime);
  request["vipLevel"] = std::to_string(player.vipLevel);
  // Shifted down by one: role type 1 is sent as "0" and 2 as "1".
  request["roleSex"] = std::to_string(player.roleType - 1);
  request["playerId"] = std::to_string(player.id);
  request["playerName"] = player.name;
  request["playerLevel"] = std::to_string(player.level);
  // The key is present for every event that is sent, but holds a time only for a level-up.
  request["playerLevelUpTime"] =
      _eventType == TirqSDKEnumADGameEventType::GE_UPLEVEL ? std::to_string(player.serverTimestamp) : std::string();
  // Stored without to_string, unlike the numbers above. HOLVESDKImplement reads it back as a
  // number before making it text, so changing the type here would break that step.
  request["fightPower"] = player.fightPower;
  request["totalPay"] = TotalPayText(player.totalPay);
  return true;
}

std::string FunctionJsonSDKImplment::PriceText(float price) {
  HOTFIX_STATIC_RET(FunctionJsonSDKImplment, PriceText, price);
  // Cents in single precision, lifted by 0.01 so that 4.99f (a shade under 4.99) still gives 499,
  // then cut toward zero. A price beyond the 32-bit range (or not a number) has no defined cut, so
  // it is held at the range's ends (0 for not a number).
  const float cents = price * 100.0f;
  const float lifted = cents + 0.01f;
  if (std::isnan(lifted)) return "0";
  // The limit is 2147483648 because single precision holds it exactly and cannot hold 2147483647.
  // Positive infinity also ends here and gives "2147483647".
  if (lifted >= 2147483648.0f) return std::to_string(std::numeric_limits<std::int32_t>::max());
  if (lifted <= -2147483648.0f) return std::to_string(std::numeric_limits<std::int32_t>::min());
  return std::to_string(static_cast<std::int32_t>(lifted));
}

std::string FunctionJsonSDKImplment::TotalPayText(float totalPay) {
  char text[32];
  // Seven significant digits without trailing zeros: 30 gives "30" and 12.5 gives "12.5". From ten
  // million up the text takes exponent form, so 12345678 gives "1.234568e+07". The longest result
  // fits the buffer easily.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(totalPay));
  return text;
}

}  // namespace PlovFramework
