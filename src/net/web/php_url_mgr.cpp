#include "net/web/php_url_mgr.h"
#include "core/util/hotfix_hook.h"

#include "core/loop/platform_utility.h"
#include "net/web/web_req_services.h"

void PhpUrlMgr::Init() {
  HOTFIX_VOID(PhpUrlMgr, Init);
  if (!urlTypeDict.empty()) return;
  const std::int32_t channel = WebReqServices::Instance().Context().GetChannelType();
  const bool gp = channel == PlatformUtility::CHANNEL_Quillan_Android;
  const bool ios = channel == PlatformUtility::CHANNEL_Quillan_IOS;
  urlTypeDict = {
      {eWPUT_ClientState, "/api/v1/client-state"},
      {eWPUT_BackEndUrl, "/api/v1/backend-url"},
      {eWPUT_Language, "/api/v1/language"},
      {eWPUT_SdkParam, "/api/v1/sdk-params"},
      {eWPUT_ResUrl, "/api/v1/res-url"},
      {eWPUT_GameClientVersionConfig, "/api/v1/version"},
      {eWPUT_ChannelDownloadUrl, "/api/v1/download-url"},
      {eWPUT_SDKQuickChannelStateUrl, "/api/v1/check-channel"},
      {eWPUT_GameBeforeNotice, "/api/v1/announcements"},
      {eWPUT_GameLoginServerInfo, "/api/v1/login-server"},
      {eWPUT_GameRecentServerListInfo, "/api/v1/player-servers"},
      {eWPUT_GameServerListInfo, "/api/v1/servers"},
      {eWPUT_GameRoleInfo, "/api/v1/role-info"},
      {eWPUT_GameOrderId, "/api/v1/order"},
      {eWPUT_SDKLoginVerify,
       gp ? "/api/v1/account-nusk-gp98" : ios ? "/api/v1/account-nusk-ios31" : "/api/v1/account-quick"},
      {eWPUT_ChannelPayNotifyUrl, "/api/sdk/xss/notify"},
      {eWPUT_PresentCode, "/api/v1/present-code"},
      {eWPUT_RemoteCtrlHotChange, "/api/v1/remotectrlhotchange"},
      {eWPUT_NuskOrderNotify,
       gp ? "/api/v1/order-notify-nusk-gp98" : ios ? "/api/v1/order-notify-nusk-ios31" : "/api/v1/order-notify-nusk"},
  };
}

std::string PhpUrlMgr::GetPhpUrl(eWebPhpUrlType _urlType) const {
  HOTFIX_RET(PhpUrlMgr, GetPhpUrl, _urlType);
  const auto it = urlTypeDict.find(_urlType);
  if (it == urlTypeDict.end()) return {};
  return GetPhpUrlByShortName(it->second);
}

std::string PhpUrlMgr::GetPhpUrlByShortName(const std::string& _shortUrlName) const {
  HOTFIX_RET(PhpUrlMgr, GetPhpUrlByShortName, _shortUrlName);
  const std::string base = WebReqServices::Instance().Context().GetGamePHPURL();
  if (base.empty()) return {};
  return Combine(base, _shortUrlName);
}

std::string PhpUrlMgr::Combine(const std::string& uri1, const std::string& uri2) {
  HOTFIX_STATIC_RET(PhpUrlMgr, Combine, uri1, uri2);
  const auto end = uri1.find_last_not_of('/');
  const auto begin = uri2.find_first_not_of('/');
  std::string out = end == std::string::npos ? std::string() : uri1.substr(0, end + 1);
  out.push_back('/');
  if (begin != std::string::npos) out.append(uri2, begin, std::string::npos);
  return out;
}
