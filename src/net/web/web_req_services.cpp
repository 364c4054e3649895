#include "net/web/web_req_services.h"
#include "core/util/hotfix_hook.h"

#include "engine/log/log.h"

namespace {

// No game data yet: no base address, so backend requests are dropped.
class DefaultContext final : public IWebReqContext {
 public:
  std::string GetGamePHPURL() const override { return {}; }
  std::int32_t GetChannelType() const override { return 0; }
  std::int32_t GetPlatformId() const override { return 0; }
  std::int32_t GetChannelId() const override { return 0; }
  std::string GetClientVersion() const override { return {}; }
  WebPackageInfo GetPackageInfo() const override { return {"", "", "0"}; }
  std::uint64_t GetAccountId() const override { return 0; }
  std::int32_t GetServerId() const override { return 0; }
  std::uint64_t GetRoleId() const override { return 0; }
  bool IsVestEdition() const override { return false; }
  std::optional<std::int32_t> GetSelectGateServerId() const override { return std::nullopt; }
  std::uint32_t GetCurVipType() const override { return 0; }
};

// Headless: the box is logged and answered at once, so a request never waits on a missing screen.
class DefaultHost final : public IWebReqHost {
 public:
  void ShowConfirmBoxOk(const std::string& content, std::function<void()> okAction) override {
    ELOG_INFO("web: confirm box: {}", content);
    if (okAction) okAction();
  }
  void ShowMessageBoxOk(const std::string& content, std::function<void()> okAction) override {
    ELOG_INFO("web: message box: {}", content);
    if (okAction) okAction();
  }
  void Logout() override { ELOG_WARN("web: logout asked, but no SDK logic is installed"); }
};

// No player: the name is empty, so no role report is sent.
class DefaultRoleSource final : public IWebRoleSource {
 public:
  std::string GetRoleName() const override { return {}; }
  std::int32_t GetLevel() const override { return 0; }
  std::uint32_t GetHeadImage() const override { return 0; }
  std::uint64_t GetDBID() const override { return 0; }
};

}  // namespace

// In a unity batch this file counts as a header of the batch's unit, and GCC then takes a field
// of a file-local type for a leak of internal linkage; compiled alone it does not.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif
struct WebReqServices::Defaults {
  DefaultContext context;
  DefaultHost host;
  DefaultRoleSource role;
};
#pragma GCC diagnostic pop

WebReqServices::WebReqServices()
    : defaults(std::make_unique<Defaults>()),
      context(&defaults->context),
      host(&defaults->host),
      player(&defaults->role),
      vestPlayer(&defaults->role) {
  HOTFIX_CTOR(WebReqServices, ctor);
}

WebReqServices::~WebReqServices() = default;

void WebReqServices::SetContext(const IWebReqContext* c) {
  HOTFIX_VOID(WebReqServices, SetContext, c);
  context = c != nullptr ? c : &defaults->context;
}
void WebReqServices::SetHost(IWebReqHost* h) {
  HOTFIX_VOID(WebReqServices, SetHost, h);
  host = h != nullptr ? h : &defaults->host;
}
void WebReqServices::SetPlayerSource(const IWebRoleSource* s) {
  HOTFIX_VOID(WebReqServices, SetPlayerSource, s);
  player = s != nullptr ? s : &defaults->role;
}
void WebReqServices::SetVestPlayerSource(const IWebRoleSource* s) {
  HOTFIX_VOID(WebReqServices, SetVestPlayerSource, s);
  vestPlayer = s != nullptr ? s : &defaults->role;
}

bool WebReqServices::IsContextInstalled() const { return context != &defaults->context; }
bool WebReqServices::IsHostInstalled() const { return host != &defaults->host; }
bool WebReqServices::IsPlayerSourceInstalled() const { return player != &defaults->role; }
bool WebReqServices::IsVestPlayerSourceInstalled() const { return vestPlayer != &defaults->role; }

const IWebRoleSource& WebReqServices::RoleSource() const {
  return context->IsVestEdition() ? *vestPlayer : *player;
}
