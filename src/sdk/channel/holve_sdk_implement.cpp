/*
 * Runs the function-JSON protocol for a channel where the player first picks a login provider.
 * Login only shows the choice screen and subscribes to the shared click event; LoginImpl then
 * takes one choice and starts the base class's login with the provider's name. Initialisation also
 * reads the channel id out of the answer. Pay and role reports use the base class's steps and add
 * the guild keys before sending.
 */
#include "sdk/channel/holve_sdk_implement.h"

#include <charconv>
#include <utility>

#include "core/loop/platform_utility.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "sdk/logic/tirq_sdk_logic_host.h"

namespace PlovFramework {

namespace {

void Run(const ISDKImplment::Action& action) {
  if (action) action();
}

}  // namespace

HOLVESDKImplement::~HOLVESDKImplement() {
  // Login may have left a handler on the shared event that points to this object, so it has to go
  // before the object does. The test avoids asking for a channel host that no longer exists at
  // shutdown.
  if (SDKChannelHost::HasInstance()) SDKChannelHost::Instance().OnClickLoginAction.RemoveOwner(this);
}

void HOLVESDKImplement::InitSDK(Action _onFinish, Action _onFailure) {
  HOTFIX_VOID(HOLVESDKImplement, InitSDK, _onFinish, _onFailure);
  // In the editor nothing is sent: initialisation counts as finished at once, and the version's
  // channel id is not touched.
  if (PlatformUtility::IsEditor()) {
    Run(_onFinish);
    return;
  }
  Expect(
      "initResult",
      [onFinish = std::move(_onFinish)](const Json& j) {
        const auto channel = j.find("channel");
        const std::string text = channel != j.end() && channel->is_string() ? channel->get<std::string>() : "";
        std::uint32_t id = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
        // The whole text has to be one unsigned 32-bit number. "20" passes; "20a" stops before its
        // end, "-1" has no digit at its start, and 4294967296 is out of range. In those cases the
        // id stays, yet onFinish still runs below.
        if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
          ELOG_ERROR("HOLVESDKImplement: \"channel\" of the init answer is not a number; the channel id stays");
        } else {
          TirqSDKFrameWork::TirqSDKLogicHost::Instance().Host().SetVersionChannelId(static_cast<std::int32_t>(id));
        }
        Run(onFinish);
      },
      [onFailure = std::move(_onFailure)](const Json&) { Run(onFailure); });
  Send(Request("init"));
}

void HOLVESDKImplement::Login() {
  HOTFIX_VOID(HOLVESDKImplement, Login);
  Event<eSelectLoginType>& choice = SDKChannelHost::Instance().OnClickLoginAction;
  // One handler, however often the screen is shown.
  choice.Remove(this, &HOLVESDKImplement::LoginImpl);
  choice.Add(this, &HOLVESDKImplement::LoginImpl);
  SDKChannelHost::Instance().Host().ShowSelectLoginUI();
}

const char* HOLVESDKImplement::LoginTypeName(eSelectLoginType _loginType) {
  HOTFIX_STATIC_RET(HOLVESDKImplement, LoginTypeName, _loginType);
  switch (_loginType) {
    case eSLT_Google: return "google";
    case eSLT_Facebook: return "facebook";
    case eSLT_Apple: return "apple";
    default: return nullptr;
  }
}

void HOLVESDKImplement::LoginImpl(eSelectLoginType _loginType) {
  HOTFIX_VOID(HOLVESDKImplement, LoginImpl, static_cast<std::int32_t>(_loginType));
  // Unsubscribed before the choice is looked at, so one display of the screen starts at most one
  // login. After a choice without a provider name, Login has to run again before another click is
  // heard.
  SDKChannelHost::Instance().OnClickLoginAction.Remove(this, &HOLVESDKImplement::LoginImpl);
  const char* name = LoginTypeName(_loginType);
  if (name == nullptr) {
    ELOG_ERROR("HOLVESDKImplement: login choice {} has no provider name; nothing sent",
               static_cast<std::int32_t>(_loginType));
    return;
  }
  BeginLogin(name);
}

std::string HOLVESDKImplement::LoginAccountId(const Json& answer) const {
  const auto userId = answer.find("user_id");
  // A missing or non-text "user_id" gives an empty id, and the backend check is still requested
  // with it.
  return userId != answer.end() && userId->is_string() ? userId->get<std::string>() : std::string();
}

// The second parameter is unnamed because the payment answer is not passed back to the caller.
void HOLVESDKImplement::Pay(std::uint32_t _gameProductId, PayCallback) {
  HOTFIX_VOID(HOLVESDKImplement, Pay, _gameProductId);
  BeginPay(_gameProductId, [this](const TirqSDKFrameWork::TirqSDKChargeItem& row, const std::string& gameOrder,
                                  const TirqPHPReturn_GameServerInfoItem& server, const SDKChannelPlayerData& player) {
    // Empty handlers replace earlier ones for this type, so the answer is accepted and has no
    // effect.
    Expect("payResult", [](const Json&) {}, [](const Json&) {});
    Json request = Request("pay");
    request["price"] = PriceText(row.Price);
    // Sent as a number, while the role report sends the same count as text. The casts keep the low
    // 32 bits, so 4294967297 would go out as 1.
    request["coin"] = static_cast<std::int32_t>(static_cast<std::uint32_t>(player.diamonds));
    request["orderId"] = gameOrder;
    request["productId"] = row.ProductId;
    request["productName"] = row.Name;
    request["productDesc"] = row.Name;
    request["playerId"] = std::to_string(player.id);
    request["playerLevel"] = std::to_string(player.level);
    request["playerName"] = player.name;
    request["serverId"] = std::to_string(server.id);
    request["serverName"] = server.name.value_or("");
    request["vipLevel"] = std::to_string(player.vipLevel);
    request["callbackUrl"] = SDKChannelHost::Instance().Host().GetChannelPayNotifyUrl();
    FillConsortiaInfo(request);
    Send(request);
  });
}

void HOLVESDKImplement::SubmitRoleData(TirqSDKEnumADGameEventType _eventType, const std::string&, const std::string&,
                                       const std::string&, const std::string&) {
  HOTFIX_VOID(HOLVESDKImplement, SubmitRoleData, static_cast<std::int32_t>(_eventType));
  Json request;
  if (!BuildRoleData(_eventType, request)) return;
  // BuildRoleData leaves this value as a number, and this channel sends it as text. The order
  // matters: get<std::int64_t>() throws if the value is already a string.
  request["fightPower"] = std::to_string(request["fightPower"].get<std::int64_t>());
  FillConsortiaInfo(request);
  Send(request);
}

}  // namespace PlovFramework
