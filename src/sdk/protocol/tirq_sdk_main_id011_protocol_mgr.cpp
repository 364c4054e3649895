/*
 * Sends the login and channel id requests and turns their replies into callback calls. A req
 * method keeps the callback, then sends with a handler type; the handler reads the reply's record
 * and calls the ret method on the manager singleton. Login also carries the raw reply text to the
 * callback, on success and on failure.
 */
#include "sdk/protocol/tirq_sdk_main_id011_protocol_mgr.h"
#include "core/util/hotfix_hook.h"

#include "sdk/protocol/tirq_sdk_reply_dealers.h"

namespace TirqSDKFrameWork {

TirqGC2SDK_011_001_ReqSDKLogin TirqGC2SDK_011_001_ReqSDKLogin::makeData(TirqSDKEnumLoginPlatformType loginType,
                                                                        bool isAutoLogin,
                                                                        const std::optional<std::string>& extValue) {
  HOTFIX_STATIC_RET(TirqGC2SDK_011_001_ReqSDKLogin, makeData, loginType, isAutoLogin, extValue);
  TirqGC2SDK_011_001_ReqSDKLogin d;
  d._m_iLoginType = static_cast<std::int32_t>(loginType);
  // Turned into a number so that the JSON holds 1 or 0 and not true or false. GOOGLE with
  // automatic login gives "loginType":1 and "isAutoLogin":1.
  d._m_bIsAutoLogin = isAutoLogin ? 1 : 0;
  d._m_sExtValue = extValue;
  return d;
}

nlohmann::ordered_json TirqGC2SDK_011_001_ReqSDKLogin::toJson() const {
  nlohmann::ordered_json j;
  j["loginType"] = _m_iLoginType;
  j["isAutoLogin"] = _m_bIsAutoLogin;
  j["extValue"] = jsonText(_m_sExtValue);
  return j;
}

void TirqSDKMainId011ProtocolMgr::reqSID001SDKLogin(TirqSDKEnumLoginPlatformType loginType, bool isAutoLogin,
                                                    const std::optional<std::string>& extValue,
                                                    LoginDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId011ProtocolMgr, reqSID001SDKLogin, loginType, isAutoLogin, extValue, callback);
  // Must come before the send, so that an early reply finds the new callback and not the previous
  // one.
  tirqKeepCallback(_m_dSubId001Delegate, std::move(callback));
  const auto body = TirqGC2SDK_011_001_ReqSDKLogin::makeData(loginType, isAutoLogin, extValue);
  tirqSendRequest<TirqSDK2GC_011_001_RetLogin>(MAINID, 1, &body);
}

void TirqSDKMainId011ProtocolMgr::reqSID002QuickChannelId(QuickChannelIdDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId011ProtocolMgr, reqSID002QuickChannelId, callback);
  tirqKeepCallback(_m_dSubId002Delegate, std::move(callback));
  tirqSendRequest<TirqSDK2GC_011_002_RetQuickChannelId>(MAINID, 2, nullptr);
}

void TirqSDKMainId011ProtocolMgr::retSID001SDKLogin(bool suc, const std::optional<TirqSDKReturn_SDKLogin>& data,
                                                    const std::string& text) {
  HOTFIX_VOID(TirqSDKMainId011ProtocolMgr, retSID001SDKLogin, suc, data, text);
  tirqDeliver(_m_dSubId001Delegate, suc, data, text);
}

void TirqSDKMainId011ProtocolMgr::retSID002QuickChannelId(bool suc,
                                                          const std::optional<TirqSDKReturn_QuickChannelId>& data) {
  HOTFIX_VOID(TirqSDKMainId011ProtocolMgr, retSID002QuickChannelId, suc, data);
  // The test also protects the access to the record. A record holding 7 calls the callback with
  // (true, 7).
  if (data) tirqDeliver(_m_dSubId002Delegate, suc, data->QuickChannelId);
}

void TirqSDK2GC_011_001_RetLogin::onSuc(const std::string& data) {
  HOTFIX_VOID(TirqSDK2GC_011_001_RetLogin, onSuc, data);
  // Read before delivery: if the text cannot be read, this raises and the login callback is not
  // called. An empty text does not raise and is delivered as success without a record.
  const auto record = readRecord<TirqSDKReturn_SDKLogin>(data);
  _TirqSingleton<TirqSDKMainId011ProtocolMgr>::instance().retSID001SDKLogin(true, record, data);
}

void TirqSDK2GC_011_001_RetLogin::onFail(std::int32_t, const std::string& data) {
  // The text is passed on unparsed, so a plain word such as "logout", which is not JSON, reaches
  // the callback intact. The error code is dropped.
  _TirqSingleton<TirqSDKMainId011ProtocolMgr>::instance().retSID001SDKLogin(false, std::nullopt, data);
}

void TirqSDK2GC_011_002_RetQuickChannelId::onSuc(const std::string& data) {
  HOTFIX_VOID(TirqSDK2GC_011_002_RetQuickChannelId, onSuc, data);
  const auto record = readRecord<TirqSDKReturn_QuickChannelId>(data);
  _TirqSingleton<TirqSDKMainId011ProtocolMgr>::instance().retSID002QuickChannelId(true, record);
}

void TirqSDK2GC_011_002_RetQuickChannelId::onFail(std::int32_t, const std::string&) {
  // Passing none makes the ret method return without calling the callback.
  _TirqSingleton<TirqSDKMainId011ProtocolMgr>::instance().retSID002QuickChannelId(false, std::nullopt);
}

}  // namespace TirqSDKFrameWork
