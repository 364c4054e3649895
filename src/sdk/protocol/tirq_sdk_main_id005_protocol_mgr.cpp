/*
 * Builds the JSON bodies of the group's requests, sends them and passes each reply to the callback
 * kept for its operation. A req method keeps the callback, builds a body if the operation has
 * arguments, and sends it with a reply handler type; that handler later calls the matching ret
 * method on the manager singleton. Requests must therefore be made on that singleton, since
 * callbacks kept on another instance are not reached. The kept callbacks are the only state and
 * stay in place after a reply.
 */
#include "sdk/protocol/tirq_sdk_main_id005_protocol_mgr.h"
#include "core/util/hotfix_hook.h"

namespace TirqSDKFrameWork {

TirqGC2SDK_005_001_ReqOpenUrl TirqGC2SDK_005_001_ReqOpenUrl::makeData(const std::optional<std::string>& openUrl) {
  HOTFIX_STATIC_RET(TirqGC2SDK_005_001_ReqOpenUrl, makeData, openUrl);
  TirqGC2SDK_005_001_ReqOpenUrl d;
  // The text is kept as given: none and empty are both accepted, and no check is made on the URL's
  // form.
  d._m_sOpenUrl = openUrl;
  return d;
}

nlohmann::ordered_json TirqGC2SDK_005_001_ReqOpenUrl::toJson() const {
  nlohmann::ordered_json j;
  j["openUrl"] = jsonText(_m_sOpenUrl);
  return j;
}

TirqGC2SDK_005_003_ReqPermessions TirqGC2SDK_005_003_ReqPermessions::makeData(const std::optional<std::string>& permession) {
  HOTFIX_STATIC_RET(TirqGC2SDK_005_003_ReqPermessions, makeData, permession);
  TirqGC2SDK_005_003_ReqPermessions d;
  d._m_sPermession = permession;
  return d;
}

nlohmann::ordered_json TirqGC2SDK_005_003_ReqPermessions::toJson() const {
  nlohmann::ordered_json j;
  // makeData does not set this id, so it goes out with its initial value of -1.
  j["callbackId"] = _m_iCallbackId;
  // The key's spelling is part of the message, so respelling it here changes what the native side
  // receives. ordered_json keeps the keys in the order written.
  j["permession"] = jsonText(_m_sPermession);
  return j;
}

TirqGC2SDK_005_005_ReqShowMsgCallBack TirqGC2SDK_005_005_ReqShowMsgCallBack::makeData(std::int32_t eventId) {
  HOTFIX_STATIC_RET(TirqGC2SDK_005_005_ReqShowMsgCallBack, makeData, eventId);
  TirqGC2SDK_005_005_ReqShowMsgCallBack d;
  d._m_iEventId = eventId;
  return d;
}

nlohmann::ordered_json TirqGC2SDK_005_005_ReqShowMsgCallBack::toJson() const {
  nlohmann::ordered_json j;
  // No range is enforced on the id: 12 gives {"eventId":12}, and zero or a negative number is
  // written just the same.
  j["eventId"] = _m_iEventId;
  return j;
}

TirqGC2SDK_005_006_ReqStorageSizeByPath TirqGC2SDK_005_006_ReqStorageSizeByPath::makeData(
    const std::optional<std::string>& path) {
  HOTFIX_STATIC_RET(TirqGC2SDK_005_006_ReqStorageSizeByPath, makeData, path);
  TirqGC2SDK_005_006_ReqStorageSizeByPath d;
  d._m_sPath = path;
  return d;
}

nlohmann::ordered_json TirqGC2SDK_005_006_ReqStorageSizeByPath::toJson() const {
  nlohmann::ordered_json j;
  j["path"] = jsonText(_m_sPath);
  return j;
}

TirqGC2SDK_005_007_ReqStorageSize TirqGC2SDK_005_007_ReqStorageSize::makeData(TirqEnumStorageSizeType type) {
  HOTFIX_STATIC_RET(TirqGC2SDK_005_007_ReqStorageSize, makeData, type);
  TirqGC2SDK_005_007_ReqStorageSize d;
  // The cast turns the kind into the number that is sent: STORAGE_SIZE_EXTERNAL_TOTAL becomes 3,
  // and toJson gives {"typeId":3}. NONE is not refused and goes out as 0.
  d._m_iTypeId = static_cast<std::int32_t>(type);
  return d;
}

nlohmann::ordered_json TirqGC2SDK_005_007_ReqStorageSize::toJson() const {
  nlohmann::ordered_json j;
  j["typeId"] = _m_iTypeId;
  return j;
}

void TirqSDKMainId005ProtocolMgr::reqSID001OpenUrl(const std::optional<std::string>& url, FlagDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, reqSID001OpenUrl, url, callback);
  // Kept before sending, so that a reply arriving during the send already finds it. An empty
  // callback leaves the earlier one in place, and that one then gets this reply.
  tirqKeepCallback(_m_dSubId001Delegate, std::move(callback));
  const auto body = TirqGC2SDK_005_001_ReqOpenUrl::makeData(url);
  // The handler type and the sub id must be changed together, because the type alone decides which
  // ret method receives the answer. The body is a local, so the pointer to it is valid only until
  // this method returns.
  tirqSendRequest<TirqSDK2GC_005_001_RetOpenUrl>(MAINID, 1, &body);
}

void TirqSDKMainId005ProtocolMgr::reqSID002ReStartGame(FlagDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, reqSID002ReStartGame, callback);
  tirqKeepCallback(_m_dSubId002Delegate, std::move(callback));
  // The operation has no arguments, so a null body is passed instead of an empty object.
  tirqSendRequest<TirqSDK2GC_005_002_RetReStartGame>(MAINID, 2, nullptr);
}

void TirqSDKMainId005ProtocolMgr::reqSID003Permessions(const std::optional<std::string>& permession,
                                                       PermessionsDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, reqSID003Permessions, permession, callback);
  // Requests of one kind share a slot. If A is asked for with callback a and then B with callback
  // b before A is answered, both replies go to b, and nothing in the call tells b which permission
  // is meant.
  tirqKeepCallback(_m_dSubId003Delegate, std::move(callback));
  const auto body = TirqGC2SDK_005_003_ReqPermessions::makeData(permession);
  tirqSendRequest<TirqSDK2GC_005_003_RetPermessions>(MAINID, 3, &body);
}

void TirqSDKMainId005ProtocolMgr::reqSID005ShowMsgCallBack(std::int32_t eventId, FlagDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, reqSID005ShowMsgCallBack, eventId, callback);
  tirqKeepCallback(_m_dSubId005Delegate, std::move(callback));
  const auto body = TirqGC2SDK_005_005_ReqShowMsgCallBack::makeData(eventId);
  tirqSendRequest<TirqSDK2GC_005_005_RetShowMsgCallBack>(MAINID, 5, &body);
}

void TirqSDKMainId005ProtocolMgr::reqSID006StorageSizeByPath(const std::optional<std::string>& path,
                                                             StorageSizeByPathDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, reqSID006StorageSizeByPath, path, callback);
  // By-path and by-kind sizes have separate slots, so a request of one does not displace the
  // waiting callback of the other.
  tirqKeepCallback(_m_dSubId006Delegate, std::move(callback));
  const auto body = TirqGC2SDK_005_006_ReqStorageSizeByPath::makeData(path);
  tirqSendRequest<TirqSDK2GC_005_006_RetStorageSizeByPath>(MAINID, 6, &body);
}

void TirqSDKMainId005ProtocolMgr::reqSID007ReadyStreammingAssetFile(TirqEnumStorageSizeType type,
                                                                    StorageSizeDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, reqSID007ReadyStreammingAssetFile, type, callback);
  tirqKeepCallback(_m_dSubId007Delegate, std::move(callback));
  const auto body = TirqGC2SDK_005_007_ReqStorageSize::makeData(type);
  tirqSendRequest<TirqSDK2GC_005_007_RetStorageSize>(MAINID, 7, &body);
}

void TirqSDKMainId005ProtocolMgr::reqSID008ClearAllLocalPush(FlagDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, reqSID008ClearAllLocalPush, callback);
  tirqKeepCallback(_m_dSubId008Delegate, std::move(callback));
  // Null body again: the sub id alone says what to do, and the reply brings back just a success
  // flag.
  tirqSendRequest<TirqSDK2GC_005_008_RetClearAllLocalPush>(MAINID, 8, nullptr);
}

void TirqSDKMainId005ProtocolMgr::reqSID009AppInfo(AppInfoDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, reqSID009AppInfo, callback);
  tirqKeepCallback(_m_dSubId009Delegate, std::move(callback));
  // Nothing is sent but the two ids; the information comes back as a record in the reply.
  tirqSendRequest<TirqSDK2GC_005_009_RetAppInfo>(MAINID, 9, nullptr);
}

void TirqSDKMainId005ProtocolMgr::retSID001OpenUrl(bool suc) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, retSID001OpenUrl, suc);
  // With no callback kept, this does nothing. The slot is not cleared afterwards, so a second
  // reply runs the same callback again.
  tirqDeliver(_m_dSubId001Delegate, suc);
}
void TirqSDKMainId005ProtocolMgr::retSID002ReStartGame(bool suc) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, retSID002ReStartGame, suc);
  tirqDeliver(_m_dSubId002Delegate, suc);
}
void TirqSDKMainId005ProtocolMgr::retSID003Permessions(bool suc, const std::optional<TirqSDKReturn_Permessions>& data) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, retSID003Permessions, suc, data);
  // A record can be present even when suc is false, because this operation's handler reads the
  // body of a failed reply too.
  tirqDeliver(_m_dSubId003Delegate, suc, data);
}
void TirqSDKMainId005ProtocolMgr::retSID005ShowMsgCallBack(bool suc) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, retSID005ShowMsgCallBack, suc);
  tirqDeliver(_m_dSubId005Delegate, suc);
}
void TirqSDKMainId005ProtocolMgr::retSID006StorageSizeByPath(bool suc,
                                                             const std::optional<TirqSDKReturn_StorageSizeByPath>& data) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, retSID006StorageSizeByPath, suc, data);
  // Both values are passed on unchanged. On failure data is none, and a successful reply with an
  // empty body also gives none, so a callback must test data itself and not rely on suc.
  tirqDeliver(_m_dSubId006Delegate, suc, data);
}
void TirqSDKMainId005ProtocolMgr::retSID007ReadyStreammingAssetFile(bool suc,
                                                                    const std::optional<TirqSDKReturn_StorageSize>& data) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, retSID007ReadyStreammingAssetFile, suc, data);
  tirqDeliver(_m_dSubId007Delegate, suc, data);
}
void TirqSDKMainId005ProtocolMgr::retSID008ClearAllLocalPush(bool suc) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, retSID008ClearAllLocalPush, suc);
  tirqDeliver(_m_dSubId008Delegate, suc);
}
void TirqSDKMainId005ProtocolMgr::retSID009AppInfo(bool suc, const std::optional<TirqSDKReturn_AppInfo>& data) {
  HOTFIX_VOID(TirqSDKMainId005ProtocolMgr, retSID009AppInfo, suc, data);
  tirqDeliver(_m_dSubId009Delegate, suc, data);
}

}  // namespace TirqSDKFrameWork
