#include "sdk/channel/sdk_channel_host.h"

#include "engine/log/log.h"

namespace PlovFramework {
namespace {

class HeadlessChannelHost final : public ISDKChannelHost {
 public:
  bool IsConnectLoginServer() const override { return false; }
  std::string GetMsgByMsgId(const std::string& msgId) const override { return msgId; }
  void ShowMessageBoxOk(const std::string& content, std::function<void()>) override {
    ELOG_WARN("SDKChannelHost: no dialog host for box: {}", content);
  }
  void QuitApplication() override {}
  void ReqLoginVerify(std::int32_t, const std::string&, const std::string&, const std::optional<std::string>&,
                      VerifyCallback) override {
    ELOG_WARN("SDKChannelHost: no backend host, login check dropped");
  }
  void SDKPHPLoginReq(const std::string&, const std::string&) override {}
};

}  // namespace

SDKChannelHost::SDKChannelHost() : defaults(std::make_unique<HeadlessChannelHost>()), host(defaults.get()) {}
SDKChannelHost::~SDKChannelHost() = default;

void SDKChannelHost::SetHost(ISDKChannelHost* value) { host = value != nullptr ? value : defaults.get(); }

}  // namespace PlovFramework
