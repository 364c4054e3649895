#pragma once
// Backend requests: adds the package identity to the parameters, sends them enciphered and reads
// the reply envelope. A non-zero code shows the backend's message to the player first; the caller
// learns of the failure when the box is answered.
#include <functional>
#include <optional>
#include <string>

#include "core/loop/singleton.h"
#include "net/web/lumo_http_mgr.h"
#include "net/web/php_url_mgr.h"
#include "net/web/web_req_ret.h"

class WebReqMgr : public Singleton<WebReqMgr> {
 public:
  // (success, reply). The reply is none on failure and on a success without a "data" member.
  using CallBack = std::function<void(bool, const std::optional<WebReqRet>&)>;

  // The URL of the kind, then as below.
  void Req(eWebPhpUrlType _phpUrlType, WebReqParams _reqParam, CallBack _callBackAction);
  // Sends and calls back once; an empty URL sends nothing and never calls back. The callback may
  // be empty (fire and forget). Throws CipherError when the cipher settings are unusable.
  void Req(const std::string& _reqUrl, WebReqParams _reqParam, CallBack _callBackAction);

  // The reply envelope step: turns a deciphered reply text into the callback.
  static void onReqCallBack(const std::optional<std::string>& text, const CallBack& callBack);

  // Sets a parameter in place when its name is present, else appends it.
  static void SetParam(WebReqParams& params, const std::string& key, std::string value);
};
