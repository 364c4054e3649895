/*
 * Turns the channel's payment answer into either a failure box or an order notice to the backend.
 */
#include "sdk/channel/quillan_sdk_tool.h"

#include "core/util/hotfix_hook.h"
#include "sdk/channel/sdk_channel_host.h"

namespace {

// A missing key gives an empty text and a non-string value its JSON text, so a numeric 1 passes
// the status check like "1".
std::string TextMember(const nlohmann::ordered_json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void QuillanSDKTool::Pay(const std::string& gameOrder, const nlohmann::ordered_json& result) {
  HOTFIX_STATIC_VOID(QuillanSDKTool, Pay, gameOrder, result.dump());
  PlovFramework::ISDKChannelHost& host = PlovFramework::SDKChannelHost::Instance().Host();
  if (TextMember(result, "status") != "1") {
    host.ShowMessageBoxOk("Rechrage failed, please try again or contact Support", nullptr);
    return;
  }
  host.ReqNuskOrderNotify(gameOrder, TextMember(result, "channelOrderNo"));
}
