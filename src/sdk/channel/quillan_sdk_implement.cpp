/*
 * Runs the function-JSON protocol for a channel that logs in without a provider choice and passes
 * payment answers to QuillanSDKTool. Login, pay and role reports fill in the base class's shared
 * steps with this channel's keys. The remaining methods are small requests of their own: those
 * that expect an answer register handlers first, and the others just send.
 */
#include "sdk/channel/quillan_sdk_implement.h"

#include <utility>

#include "core/loop/platform_utility.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "sdk/channel/quillan_sdk_tool.h"

namespace PlovFramework {

namespace {

void Run(const ISDKImplment::Action& action) {
  if (action) action();
}

}  // namespace

void QuillanSDKImplement::InitSDK(Action _onFinish, Action _onFailure) {
  HOTFIX_VOID(QuillanSDKImplement, InitSDK, _onFinish, _onFailure);
  // In the editor neither "init" nor "setIsNormalServer" is sent, and the caller is told at once
  // that initialisation is done.
  if (PlatformUtility::IsEditor()) {
    Run(_onFinish);
    return;
  }
  Expect(
      "initResult", [onFinish = std::move(_onFinish)](const Json&) { Run(onFinish); },
      [onFailure = std::move(_onFailure)](const Json&) { Run(onFailure); });
  Send(Request("init"));
  // Sent straight after "init" without waiting for its answer. The value is the reverse of
  // IsVaskEdition(): that edition sends false, and any other sends true.
  SetIsNormalServer(!SDKChannelHost::Instance().Host().IsVaskEdition());
}

void QuillanSDKImplement::Login() {
  HOTFIX_VOID(QuillanSDKImplement, Login);
  // This channel has no provider to name, but the request still carries "loginType", with empty
  // text.
  BeginLogin("");
}

std::string QuillanSDKImplement::LoginAccountId(const Json& answer) const {
  const auto userId = answer.find("userId");
  // The type is tested before reading, because get<std::string>() throws on a number. Anything but
  // text gives an empty id.
  return userId != answer.end() && userId->is_string() ? userId->get<std::string>() : std::string();
}

void QuillanSDKImplement::Pay(std::uint32_t _gameProductId, PayCallback) {
  HOTFIX_VOID(QuillanSDKImplement, Pay, _gameProductId);
  BeginPay(_gameProductId, [this](const TirqSDKFrameWork::TirqSDKChargeItem& row, const std::string& gameOrder,
                                  const TirqPHPReturn_GameServerInfoItem& server, const SDKChannelPlayerData& player) {
    // The order id is copied into the handler, since the answer comes after this callback has
    // returned. One handler serves both outcomes, so the tool gets the whole answer, "succ"
    // included.
    auto toTool = [gameOrder](const Json& answer) { QuillanSDKTool::Pay(gameOrder, answer); };
    Expect("payResult", toTool, toTool);
    Json request = Request("pay");
    request["price"] = PriceText(row.Price);
    request["coin"] = static_cast<std::int32_t>(static_cast<std::uint32_t>(player.diamonds));
    request["orderId"] = gameOrder;
    request["productId"] = row.ProductId;
    request["productName"] = row.Name;
    request["productDesc"] = row.Name;
    request["playerId"] = std::to_string(player.id);
    // Sent as a JSON number here, while "vipLevel" and the ids are text; HOLVESDKImplement sends
    // the level as text too.
    request["playerLevel"] = player.level;
    request["playerName"] = player.name;
    request["serverId"] = std::to_string(server.id);
    request["serverName"] = server.name.value_or("");
    request["vipLevel"] = std::to_string(player.vipLevel);
    request["callbackUrl"] = SDKChannelHost::Instance().Host().GetChannelPayNotifyUrl();
    Send(request);
  });
}

void QuillanSDKImplement::SubmitRoleData(TirqSDKEnumADGameEventType _eventType, const std::string&,
                                         const std::string&, const std::string&, const std::string&) {
  HOTFIX_VOID(QuillanSDKImplement, SubmitRoleData, static_cast<std::int32_t>(_eventType));
  Json request;
  // Sent just as BuildRoleData made it, with "fightPower" still in its original type and no guild
  // keys. On false there is nothing to send.
  if (BuildRoleData(_eventType, request)) Send(request);
}

void QuillanSDKImplement::SetIsNormalServer(bool _value) {
  HOTFIX_VOID(QuillanSDKImplement, SetIsNormalServer, _value);
  Json request = Request("setIsNormalServer");
  request["value"] = _value;
  Send(request);
}

void QuillanSDKImplement::SetSandboxPayment() {
  HOTFIX_VOID(QuillanSDKImplement, SetSandboxPayment);
  Send(Request("setSandboxPayment"));
}

void QuillanSDKImplement::AccountDeletion() {
  HOTFIX_VOID(QuillanSDKImplement, AccountDeletion);
  Send(Request("accountDeletion"));
}

void QuillanSDKImplement::CheckVersionUpdate(TextAction _onSucc, TextAction _onFaild) {
  HOTFIX_VOID(QuillanSDKImplement, CheckVersionUpdate, _onSucc, _onFaild);
  // Wraps a text action as an answer handler. The action may be empty, which is tested when the
  // answer arrives. A missing "version" reaches the action as empty text, and a number such as 12
  // as "12".
  auto withVersion = [](TextAction action) {
    return [action = std::move(action)](const Json& j) {
      if (!action) return;
      const auto version = j.find("version");
      action(version != j.end() ? TextOf(*version) : std::string());
    };
  };
  Expect("checkVersionUpdateResult", withVersion(std::move(_onSucc)), withVersion(std::move(_onFaild)));
  Send(Request("checkVersionUpdate"));
}

void QuillanSDKImplement::OpenPrivacyPolicyAndUserAgreement(Action _onSucc, Action _onFaild) {
  HOTFIX_VOID(QuillanSDKImplement, OpenPrivacyPolicyAndUserAgreement, _onSucc, _onFaild);
  Expect(
      "openPrivacyPolicyAndUserAgreementResult", [a = std::move(_onSucc)](const Json&) { Run(a); },
      [a = std::move(_onFaild)](const Json&) { Run(a); });
  Send(Request("openPrivacyPolicyAndUserAgreement"));
}

void QuillanSDKImplement::Report(const std::string& _actionName, const std::map<std::string, std::string>& _params) {
  HOTFIX_VOID(QuillanSDKImplement, Report, _actionName, _params);
  // Starts as an explicit object so that an empty map is written as {}; a default Json value would
  // be written as null.
  Json params = Json::object();
  for (const auto& [key, value] : _params) params[key] = value;
  Json request = Request("report");
  request["actionName"] = _actionName;
  // The parameters travel as JSON text inside a string, not as a nested object, so the receiver
  // has to parse "params" a second time.
  request["params"] = params.dump();
  Send(request);
}

}  // namespace PlovFramework
