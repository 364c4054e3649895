#include "net/web/web_req.h"
#include "core/util/hotfix_hook.h"

#include <exception>
#include <utility>

#include "core/loop/engine_utility.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/log/log.h"
#include "net/web/web_req_mgr.h"
#include "net/web/web_req_services.h"

namespace {

using Json = nlohmann::json;

// Sends a request whose result is read from the reply's data object. The reading runs inside the
// completion: a member it cannot read fails this request (logged) and nothing else.
template <class T, class Read>
void SendForData(eWebPhpUrlType kind, WebReqParams params, T failure, Read read,
                 std::function<void(const T&)> onFinished) {
  WebReqMgr::Instance().Req(
      kind, std::move(params),
      [kind, failure = std::move(failure), read = std::move(read), onFinished = std::move(onFinished)](
          bool ok, const std::optional<WebReqRet>& ret) {
        T result = failure;
        if (ok && ret && ret->data) {
          try {
            result = read(*ret->data);
          } catch (const std::exception& e) {
            ELOG_ERROR("web: reply of request kind {} refused: {}", static_cast<std::int32_t>(kind), e.what());
            result = failure;
          }
        }
        if (onFinished) onFinished(result);
      });
}

}  // namespace

WebReqParams WebReqParamTool::Channel() {
  HOTFIX_STATIC_RET(WebReqParamTool, Channel);
  const IWebReqContext& ctx = WebReqServices::Instance().Context();
  return {{"platformId", std::to_string(ctx.GetPlatformId())}, {"channelId", std::to_string(ctx.GetChannelId())}};
}

WebReqParams WebReqParamTool::Device() {
  HOTFIX_STATIC_RET(WebReqParamTool, Device);
  WebReqParams params = Channel();
  params.emplace_back("version", WebReqServices::Instance().Context().GetClientVersion());
  params.emplace_back("ip", EngineUtility::GetIP());
  params.emplace_back("languageCode", std::to_string(EngineUtility::GetSystemLanguage()));
  return params;
}

std::string WebReqParamTool::AccountId() {
  HOTFIX_STATIC_RET(WebReqParamTool, AccountId);
  return LocalSave::GetString(LocalSaveDef::WEB_ACCOUNTID, "");
}

void WebReqBackEndAddr::Req(std::function<void(const std::optional<std::string>&)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqBackEndAddr, Req, onFinished);
  SendForData<std::optional<std::string>>(
      eWPUT_BackEndUrl, WebReqParamTool::Device(), std::nullopt,
      [](const Json& data) { return WebReqJson::StringMember(data, "backendUrl"); }, std::move(onFinished));
}

void WebReqLanguage::Req(std::function<void(std::int32_t)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqLanguage, Req, onFinished);
  std::function<void(const std::int32_t&)> done;
  if (onFinished) done = [onFinished = std::move(onFinished)](const std::int32_t& v) { onFinished(v); };
  SendForData<std::int32_t>(
      eWPUT_Language, WebReqParamTool::Device(), -1,
      [](const Json& data) { return WebReqJson::Int32Member(data, "languageCode").value_or(-1); }, std::move(done));
}

void WebReqSdkParam::Req(std::function<void(const std::optional<WebReqSdkParamRet>&)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqSdkParam, Req, onFinished);
  SendForData<std::optional<WebReqSdkParamRet>>(
      eWPUT_SdkParam, WebReqParamTool::Device(), std::nullopt,
      [](const Json& data) -> std::optional<WebReqSdkParamRet> {
        auto gameId = WebReqJson::StringMember(data, "gameId");
        auto secret = WebReqJson::StringMember(data, "sdkSecret");
        if (!gameId || !secret) return std::nullopt;
        return WebReqSdkParamRet{std::move(*gameId), std::move(*secret)};
      },
      std::move(onFinished));
}

void WebReqResAddr::Req(std::function<void(const std::string&)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqResAddr, Req, onFinished);
  SendForData<std::string>(
      eWPUT_ResUrl, WebReqParamTool::Device(), std::string(),
      [](const Json& data) { return WebReqJson::StringMember(data, "resUrl").value_or(std::string()); },
      std::move(onFinished));
}

void WebReqBeforceNotice::Req(std::function<void(const std::vector<TirqPHPReturn_GameBeforeNoticeItem>&)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqBeforceNotice, Req, onFinished);
  using List = std::vector<TirqPHPReturn_GameBeforeNoticeItem>;
  SendForData<List>(
      eWPUT_GameBeforeNotice, WebReqParamTool::Channel(), List(),
      [](const Json& data) {
        List list;
        const Json* notices = WebReqJson::Find(data, "annnouncements");
        if (notices == nullptr || !notices->is_array()) return list;
        for (const Json& element : *notices) {
          const Json* title = WebReqJson::Find(element, "title");
          const Json* content = WebReqJson::Find(element, "content");
          const Json* type = WebReqJson::Find(element, "type");
          if (title == nullptr || content == nullptr || type == nullptr) continue;
          try {
            list.push_back({WebReqJson::Text(*title), WebReqJson::Text(*content), WebReqJson::ParseInt32(*type)});
          } catch (const WebReqDataError& e) {
            ELOG_WARN("web: notice skipped: {}", e.what());
          }
        }
        return list;
      },
      std::move(onFinished));
}

void WebReqLoginServerInfo::Req(std::function<void(const std::optional<TirqPHPReturn_GameLoginServerInfo>&)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqLoginServerInfo, Req, onFinished);
  SendForData<std::optional<TirqPHPReturn_GameLoginServerInfo>>(
      eWPUT_GameLoginServerInfo, WebReqParamTool::Channel(), std::nullopt,
      [](const Json& data) -> std::optional<TirqPHPReturn_GameLoginServerInfo> {
        auto ip = WebReqJson::StringMember(data, "ip");
        auto port = WebReqJson::Int32Member(data, "port");
        if (!ip || !port) return std::nullopt;
        return TirqPHPReturn_GameLoginServerInfo{std::move(*ip), *port};
      },
      std::move(onFinished));
}

void WebReqPlayerServers::Req(
    std::function<void(const std::optional<TirqPHPReturn_GameRecentServerInfoList>&)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqPlayerServers, Req, onFinished);
  WebReqParams params = WebReqParamTool::Channel();
  params.emplace_back("accountId", WebReqParamTool::AccountId());
  params.emplace_back("version", WebReqServices::Instance().Context().GetClientVersion());
  SendForData<std::optional<TirqPHPReturn_GameRecentServerInfoList>>(
      eWPUT_GameRecentServerListInfo, std::move(params), std::nullopt,
      [](const Json& data) -> std::optional<TirqPHPReturn_GameRecentServerInfoList> {
        const auto count = WebReqJson::Int32Member(data, "serverCount");
        if (!count) return std::nullopt;
        TirqPHPReturn_GameRecentServerInfoList list;
        list.serverCount = *count;
        if (const Json* recent = WebReqJson::Find(data, "recentServers")) {
          list.recentServers = TirqPHPReturn_GameServerInfoItem::GetServerList(recent);
        }
        if (const Json* recommend = WebReqJson::Find(data, "recommendServers")) {
          list.recommendServers = TirqPHPReturn_GameServerInfoItem::GetServerList(recommend);
        }
        return list;
      },
      std::move(onFinished));
}

void WebReqGameServers::Req(std::int32_t areaId,
                            std::function<void(const std::optional<TirqPHPReturn_GameServerInfoList>&)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqGameServers, Req, areaId, onFinished);
  WebReqParams params = WebReqParamTool::Channel();
  params.emplace_back("areaId", std::to_string(areaId));
  params.emplace_back("accountId", WebReqParamTool::AccountId());
  params.emplace_back("version", WebReqServices::Instance().Context().GetClientVersion());
  SendForData<std::optional<TirqPHPReturn_GameServerInfoList>>(
      eWPUT_GameServerListInfo, std::move(params), std::nullopt,
      [](const Json& data) -> std::optional<TirqPHPReturn_GameServerInfoList> {
        auto servers = TirqPHPReturn_GameServerInfoItem::GetServerList(WebReqJson::Find(data, "servers"));
        if (!servers) return std::nullopt;
        return TirqPHPReturn_GameServerInfoList{std::move(*servers)};
      },
      std::move(onFinished));
}

void WebReqGetOrderId::Req(std::uint32_t productType, std::uint32_t productId,
                           const std::optional<std::string>& extValue,
                           std::function<void(const std::optional<TirqPHPReturn_GameOrderId>&)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqGetOrderId, Req, productType, productId, extValue, onFinished);
  const IWebReqContext& ctx = WebReqServices::Instance().Context();
  WebReqParams params = WebReqParamTool::Channel();
  params.emplace_back("accountId", WebReqParamTool::AccountId());
  params.emplace_back("serverId", std::to_string(ctx.GetServerId()));
  params.emplace_back("playerId", std::to_string(ctx.GetRoleId()));
  params.emplace_back("productType", std::to_string(productType));
  params.emplace_back("productId", std::to_string(productId));
  params.emplace_back("extraParams", extValue.value_or(std::string()));
  // The login's access token shows the backend that the order is this account's own.
  params.emplace_back("accessToken", LocalSave::GetString(LocalSaveDef::LOGIN_ACCESSTOKEN, ""));
  SendForData<std::optional<TirqPHPReturn_GameOrderId>>(
      eWPUT_GameOrderId, std::move(params), std::nullopt,
      [](const Json& data) -> std::optional<TirqPHPReturn_GameOrderId> {
        auto order = WebReqJson::StringMember(data, "orderNo");
        if (!order) return std::nullopt;
        return TirqPHPReturn_GameOrderId{std::move(*order), WebReqJson::StringMember(data, "payToken").value_or(std::string())};
      },
      std::move(onFinished));
}

void WebReqLoginVerify::Req(
    std::int32_t loginType, const std::string& token, const std::string& channelAccountId,
    const std::optional<std::string>& extValue,
    std::function<void(TirqSDKEnumLoginVerifyCallBackType, const TirqPHPReturn_SDKLoginVerify&)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqLoginVerify, Req, loginType, token, channelAccountId, extValue, onFinished);
  WebReqParams params = WebReqParamTool::Channel();
  params.emplace_back("loginType", std::to_string(loginType));
  params.emplace_back("token", token);
  params.emplace_back("channelAccountId", channelAccountId);
  params.emplace_back("extraParams", extValue.value_or(std::string()));
  WebReqMgr::Instance().Req(
      eWPUT_SDKLoginVerify, std::move(params),
      [onFinished = std::move(onFinished)](bool ok, const std::optional<WebReqRet>& ret) {
        std::optional<std::string> gameToken;
        if (ok && ret && ret->data) gameToken = WebReqJson::StringMember(*ret->data, "token");
        if (!gameToken) {
          IWebReqHost& host = WebReqServices::Instance().Host();
          host.ShowMessageBoxOk(ret ? ret->message : std::string(), [] { WebReqServices::Instance().Host().Logout(); });
          return;
        }
        TirqPHPReturn_SDKLoginVerify record;
        record.token = std::move(*gameToken);
        if (onFinished) onFinished(LOGIN_SUC, record);
      });
}

void WebReqGiftCode::Req(const std::string& presentCode, std::function<void(bool)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqGiftCode, Req, presentCode, onFinished);
  const IWebReqContext& ctx = WebReqServices::Instance().Context();
  WebReqParams params = WebReqParamTool::Channel();
  params.emplace_back("accountId", WebReqParamTool::AccountId());
  params.emplace_back("serverId", std::to_string(ctx.GetServerId()));
  params.emplace_back("playerId", std::to_string(ctx.GetRoleId()));
  params.emplace_back("presentCode", presentCode);
  WebReqMgr::Instance().Req(eWPUT_PresentCode, std::move(params),
                            [onFinished = std::move(onFinished)](bool ok, const std::optional<WebReqRet>&) {
                              if (onFinished) onFinished(ok);
                            });
}

void WebReqNuskOrderNotify::Req(const std::string& gameOrderNo, const std::string& channelOrderNo,
                                std::function<void(bool)> onFinished) {
  HOTFIX_STATIC_VOID(WebReqNuskOrderNotify, Req, gameOrderNo, channelOrderNo, onFinished);
  WebReqParams params = WebReqParamTool::Channel();
  params.emplace_back("gameOrderNo", gameOrderNo);
  params.emplace_back("channelOrderNo", channelOrderNo);
  WebReqMgr::Instance().Req(eWPUT_NuskOrderNotify, std::move(params),
                            [onFinished = std::move(onFinished)](bool ok, const std::optional<WebReqRet>&) {
                              if (onFinished) onFinished(ok);
                            });
}
