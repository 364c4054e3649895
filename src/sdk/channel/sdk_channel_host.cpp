/*
 * Supplies the answers given while no other host is installed, and the switch between the two. The
 * base-class bodies here only warn, so a host that does not override them drops the order notice.
 * The headless host overrides that notice and the login check with web requests, while its boxes
 * are only logged. The singleton owns the headless host and merely borrows an installed one.
 */
#include "sdk/channel/sdk_channel_host.h"
#include "core/util/hotfix_hook.h"

#include "engine/log/log.h"
#include "net/web/php_url_mgr.h"
#include "net/web/web_req.h"

namespace PlovFramework {

// Neither action is called, so a caller waiting for the player's choice gets none.
void ISDKChannelHost::ShowMessageBoxYesNo(const std::string& content, std::function<void()>, std::function<void()>) {
  ELOG_WARN("SDKChannelHost: no dialog host for box: {}", content);
}

void ISDKChannelHost::ReqNuskOrderNotify(const std::string&, const std::string&) {
  ELOG_WARN("SDKChannelHost: no backend host, channel order notice dropped");
}

namespace {

class HeadlessChannelHost final : public ISDKChannelHost {
 public:
  bool IsConnectLoginServer() const override { return false; }
  std::string GetMsgByMsgId(const std::string& msgId) const override { return msgId; }
  void ShowMessageBoxOk(const std::string& content, std::function<void()>) override {
    ELOG_WARN("SDKChannelHost: no dialog host for box: {}", content);
  }
  void QuitApplication() override {}
  void ReqLoginVerify(std::int32_t loginType, const std::string& token, const std::string& channelAccountId,
                      const std::optional<std::string>& extValue, VerifyCallback callback) override {
    WebReqLoginVerify::Req(loginType, token, channelAccountId, extValue, std::move(callback));
  }
  std::string GetChannelPayNotifyUrl() const override {
    return PhpUrlMgr::Instance().GetPhpUrl(eWPUT_ChannelPayNotifyUrl);
  }
  void ReqNuskOrderNotify(const std::string& gameOrder, const std::string& channelOrderNo) override {
    WebReqNuskOrderNotify::Req(gameOrder, channelOrderNo, nullptr);
  }
  void SDKPHPLoginReq(const std::string&, const std::string&) override {}
};

}  // namespace

// The defaults member is declared before host and so is built first; host takes its address here.
SDKChannelHost::SDKChannelHost() : defaults(std::make_unique<HeadlessChannelHost>()), host(defaults.get()) {
  HOTFIX_CTOR(SDKChannelHost, ctor);
}
SDKChannelHost::~SDKChannelHost() = default;

void SDKChannelHost::SetHost(ISDKChannelHost* value) {
  HOTFIX_VOID(SDKChannelHost, SetHost, value);
  // Keeps host from becoming null, as Host() dereferences it unchecked.
  host = value != nullptr ? value : defaults.get();
}

}  // namespace PlovFramework
