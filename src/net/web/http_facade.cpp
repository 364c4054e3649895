#include "net/web/http_facade.h"
#include "core/util/hotfix_hook.h"

#include <utility>

namespace {

void Send(engine::HttpRequest request, HTTPFacade::RespAction respAction) {
  engine::HttpClient::Instance().Send(std::move(request), [respAction = std::move(respAction)](const engine::HttpResponse& r) {
    if (!respAction) return;
    if (r.Succeeded()) {
      respAction(true, r.body);
    } else if (!r.transportOk) {
      respAction(false, r.error);
    } else {
      respAction(false, "HTTP status " + std::to_string(r.status));
    }
  });
}

}  // namespace

void HTTPFacade::RequestByGet(const std::string& url, RespAction respAction) {
  HOTFIX_STATIC_VOID(HTTPFacade, RequestByGet, url, respAction);
  engine::HttpRequest request;
  request.method = "GET";
  request.url = url;
  request.timeoutMs = GET_TIMEOUT_MS;
  Send(std::move(request), std::move(respAction));
}

void HTTPFacade::RequestByPost(const std::string& url, const engine::HttpHeaders& dict, RespAction respAction) {
  HOTFIX_STATIC_VOID(HTTPFacade, RequestByPost, url, dict, respAction);
  engine::HttpRequest request;
  request.method = "POST";
  request.url = url;
  request.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
  request.body = engine::HttpClient::FormEncode(dict);
  Send(std::move(request), std::move(respAction));
}
