#include "net/web/web_req_mgr.h"
#include "core/util/hotfix_hook.h"

#include "engine/log/log.h"
#include "net/web/tirq_php_return.h"
#include "net/web/web_req_services.h"

void WebReqMgr::SetParam(WebReqParams& params, const std::string& key, std::string value) {
  HOTFIX_STATIC_VOID(WebReqMgr, SetParam, params, key, value);
  for (auto& [k, v] : params) {
    if (k == key) {
      v = std::move(value);
      return;
    }
  }
  params.emplace_back(key, std::move(value));
}

void WebReqMgr::Req(eWebPhpUrlType _phpUrlType, WebReqParams _reqParam, CallBack _callBackAction) {
  HOTFIX_VOID(WebReqMgr, Req_0, _phpUrlType, _reqParam, _callBackAction);
  Req(PhpUrlMgr::Instance().GetPhpUrl(_phpUrlType), std::move(_reqParam), std::move(_callBackAction));
}

void WebReqMgr::Req(const std::string& _reqUrl, WebReqParams _reqParam, CallBack _callBackAction) {
  HOTFIX_VOID(WebReqMgr, Req_1, _reqUrl, _reqParam, _callBackAction);
  WebPackageInfo package = WebReqServices::Instance().Context().GetPackageInfo();
  SetParam(_reqParam, "packageName", std::move(package.packageName));
  SetParam(_reqParam, "packageVersion", std::move(package.packageVersion));
  SetParam(_reqParam, "packageVersionCode", std::move(package.packageVersionCode));
  if (_reqUrl.empty()) {
    ELOG_WARN("web: backend request dropped: no backend address");
    return;
  }
  LumoHttpMgr::Instance().RequestString(
      _reqUrl, _reqParam,
      [callBack = std::move(_callBackAction)](const std::optional<std::string>& text) { onReqCallBack(text, callBack); },
      "POST");
}

void WebReqMgr::onReqCallBack(const std::optional<std::string>& text, const CallBack& callBack) {
  HOTFIX_STATIC_VOID(WebReqMgr, onReqCallBack, text, callBack);
  if (!callBack) return;
  if (!text || text->empty()) {
    callBack(false, std::nullopt);
    return;
  }
  nlohmann::json reply = nlohmann::json::parse(*text, nullptr, false);
  // A literal null is refused like any other reply that is not an envelope, so the caller is
  // always told.
  if (reply.is_discarded() || !reply.is_object()) {
    ELOG_ERROR("web: the reply is not a JSON object ({} bytes)", text->size());
    callBack(false, std::nullopt);
    return;
  }
  const auto code = WebReqJson::Int32Member(reply, "code");
  const auto message = WebReqJson::StringMember(reply, "message");
  if (!code || !message) {
    ELOG_ERROR("web: the reply lacks an integer \"code\" or a string \"message\"");
    callBack(false, std::nullopt);
    return;
  }
  if (*code != 0) {
    ELOG_WARN("web: the backend answered code {}", *code);
    if (message->empty()) {
      callBack(false, std::nullopt);
      return;
    }
    WebReqServices::Instance().Host().ShowConfirmBoxOk(*message, [callBack] { callBack(false, std::nullopt); });
    return;
  }
  const auto dataIt = reply.find("data");
  if (dataIt == reply.end()) {
    callBack(true, std::nullopt);
    return;
  }
  WebReqRet ret;
  ret.code = *code;
  ret.message = *message;
  if (dataIt->is_object()) ret.data = std::move(*dataIt);
  callBack(true, ret);
}
