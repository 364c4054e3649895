/*
 * Sends the requests of message group 1 and hands their replies back to the callers. Each req
 * method stores the caller's callback in the slot for its sub id, then sends the group number, the
 * sub id and, for the three file messages, a body. The matching ret method passes the reply to
 * that same slot, so the manager's slots are the only state the two halves share. The body classes
 * are filled by makeData and written out by toJson. A message's sub id, slot, reply type and ret
 * method have to change together.
 */
#include "sdk/protocol/tirq_sdk_main_id001_protocol_mgr.h"
#include "core/util/hotfix_hook.h"

namespace TirqSDKFrameWork {

namespace {

// Removes at most one slash: "/a/b.txt" gives "a/b.txt", "//a" gives "/a" and "/" gives an empty
// string. A path with no value stays without one, and a path that doesn't start with a slash is
// copied unchanged.
std::optional<std::string> withoutLeadingSlash(const std::optional<std::string>& path) {
  // The order of the tests matters: the optional must hold a string before it is read, and front()
  // is undefined on an empty string.
  if (path && !path->empty() && path->front() == '/') return path->substr(1);
  return path;
}

}  // namespace

TirqGC2SDK_001_007_ReqReadyStreammingAssetFile TirqGC2SDK_001_007_ReqReadyStreammingAssetFile::makeData(
    const std::optional<std::string>& srcFilePath, const std::optional<std::string>& targetFilePath) {
  // The hook stands before any work, so it is given the source path with its leading slash still
  // on.
  HOTFIX_STATIC_RET(TirqGC2SDK_001_007_ReqReadyStreammingAssetFile, makeData, srcFilePath, targetFilePath);
  TirqGC2SDK_001_007_ReqReadyStreammingAssetFile d;
  d._m_sSrcFilePath = withoutLeadingSlash(srcFilePath);
  // Only the source path is trimmed; a target of "/x/y.bin" keeps its slash. The callback id isn't
  // set here and stays at its initial -1.
  d._m_sTargetFilePath = targetFilePath;
  return d;
}

// ordered_json keeps keys in the order they are inserted, so the text starts with srcFilePath. The
// plain nlohmann::json type would sort them and put callbackId first.
nlohmann::ordered_json TirqGC2SDK_001_007_ReqReadyStreammingAssetFile::toJson() const {
  nlohmann::ordered_json j;
  j["srcFilePath"] = jsonText(_m_sSrcFilePath);
  j["targetFilePath"] = jsonText(_m_sTargetFilePath);
  j["callbackId"] = _m_iCallbackId;
  return j;
}

TirqGC2SDK_001_008_ReqDeleteFile TirqGC2SDK_001_008_ReqDeleteFile::makeData(const std::optional<std::string>& filePath) {
  HOTFIX_STATIC_RET(TirqGC2SDK_001_008_ReqDeleteFile, makeData, filePath);
  TirqGC2SDK_001_008_ReqDeleteFile d;
  // Stored exactly as given, unlike the source path of messages 7 and 9: a leading slash stays on.
  d._m_sFilePath = filePath;
  return d;
}

nlohmann::ordered_json TirqGC2SDK_001_008_ReqDeleteFile::toJson() const {
  nlohmann::ordered_json j;
  // The path goes through jsonText because it may hold no value, while the callback id is a plain
  // number and can be assigned directly.
  j["filePath"] = jsonText(_m_sFilePath);
  j["callbackId"] = _m_iCallbackId;
  return j;
}

TirqGC2SDK_001_009_ReqReadyOBBFile TirqGC2SDK_001_009_ReqReadyOBBFile::makeData(
    const std::optional<std::string>& srcFilePath, const std::optional<std::string>& targetFilePath) {
  HOTFIX_STATIC_RET(TirqGC2SDK_001_009_ReqReadyOBBFile, makeData, srcFilePath, targetFilePath);
  TirqGC2SDK_001_009_ReqReadyOBBFile d;
  // Same trimming as for message 7, so "/main.obb" is stored as "main.obb" and srcFilePath()
  // returns the shortened form.
  d._m_sSrcFilePath = withoutLeadingSlash(srcFilePath);
  d._m_sTargetFilePath = targetFilePath;
  return d;
}

nlohmann::ordered_json TirqGC2SDK_001_009_ReqReadyOBBFile::toJson() const {
  nlohmann::ordered_json j;
  j["srcFilePath"] = jsonText(_m_sSrcFilePath);
  j["targetFilePath"] = jsonText(_m_sTargetFilePath);
  j["callbackId"] = _m_iCallbackId;
  return j;
}

// The callback is stored before the request goes out. With the two steps swapped, a reply
// delivered during the send would reach the slot before the new callback was in it.
void TirqSDKMainId001ProtocolMgr::reqSID001Permessions(PermessionsDelegate callback) {
  // The hook must come before the std::move below, since a moved-from std::function has an
  // unspecified state.
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, reqSID001Permessions, callback);
  tirqKeepCallback(_m_dSubId001Delegate, std::move(callback));
  // The reply type and the number 1 are given separately, and the compiler doesn't check that they
  // belong together. The nullptr means that this request has no body.
  tirqSendRequest<TirqSDK2GC_001_001_RetPermessions>(MAINID, 1, nullptr);
}

void TirqSDKMainId001ProtocolMgr::reqSID002InitSDK(FlagDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, reqSID002InitSDK, callback);
  // Slots 2, 3 and 10 have the same type, so storing into the wrong one would still compile.
  tirqKeepCallback(_m_dSubId002Delegate, std::move(callback));
  tirqSendRequest<TirqSDK2GC_001_002_RetInitSDK>(MAINID, 2, nullptr);
}

void TirqSDKMainId001ProtocolMgr::reqSID003UpdateSDK(FlagDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, reqSID003UpdateSDK, callback);
  tirqKeepCallback(_m_dSubId003Delegate, std::move(callback));
  tirqSendRequest<TirqSDK2GC_001_003_RetUpdateSDK>(MAINID, 3, nullptr);
}

void TirqSDKMainId001ProtocolMgr::reqSID004SDKConfig(SDKConfigDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, reqSID004SDKConfig, callback);
  tirqKeepCallback(_m_dSubId004Delegate, std::move(callback));
  tirqSendRequest<TirqSDK2GC_001_004_RetSDKConfig>(MAINID, 4, nullptr);
}

void TirqSDKMainId001ProtocolMgr::reqSID007ReadyStreammingAssetFile(const std::optional<std::string>& srcFilePath,
                                                                    const std::optional<std::string>& targetFilePath,
                                                                    StreammingAssetDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, reqSID007ReadyStreammingAssetFile, srcFilePath, targetFilePath, callback);
  tirqKeepCallback(_m_dSubId007Delegate, std::move(callback));
  // The body is built after the callback is stored but before the send, and it holds its own
  // copies of the path strings.
  const auto body = TirqGC2SDK_001_007_ReqReadyStreammingAssetFile::makeData(srcFilePath, targetFilePath);
  // The pointer refers to a local object and is valid only until this method returns.
  tirqSendRequest<TirqSDK2GC_001_007_RetReadyStreammingAssetFile>(MAINID, 7, &body);
}

void TirqSDKMainId001ProtocolMgr::reqSID008DeleteFile(const std::optional<std::string>& filePath,
                                                      DeleteFileDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, reqSID008DeleteFile, filePath, callback);
  tirqKeepCallback(_m_dSubId008Delegate, std::move(callback));
  // The path reaches the body untrimmed, so the caller decides whether it starts with a slash.
  const auto body = TirqGC2SDK_001_008_ReqDeleteFile::makeData(filePath);
  tirqSendRequest<TirqSDK2GC_001_008_RetDeleteFile>(MAINID, 8, &body);
}

void TirqSDKMainId001ProtocolMgr::reqSID009ReadyOBBFile(const std::optional<std::string>& srcFilePath,
                                                        const std::optional<std::string>& targetFilePath,
                                                        OBBFileDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, reqSID009ReadyOBBFile, srcFilePath, targetFilePath, callback);
  tirqKeepCallback(_m_dSubId009Delegate, std::move(callback));
  // The request class here has the same fields and keys as that of message 7 but is a separate
  // type, so a change to one body has to be repeated in the other by hand.
  const auto body = TirqGC2SDK_001_009_ReqReadyOBBFile::makeData(srcFilePath, targetFilePath);
  tirqSendRequest<TirqSDK2GC_001_009_RetReadyOBBFile>(MAINID, 9, &body);
}

void TirqSDKMainId001ProtocolMgr::reqSID010ExitGame(FlagDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, reqSID010ExitGame, callback);
  tirqKeepCallback(_m_dSubId010Delegate, std::move(callback));
  tirqSendRequest<TirqSDK2GC_001_010_RetExitGame>(MAINID, 10, nullptr);
}

void TirqSDKMainId001ProtocolMgr::reqSID011SDKIsHaveExitGameTipBox(ExitGameTipBoxDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, reqSID011SDKIsHaveExitGameTipBox, callback);
  tirqKeepCallback(_m_dSubId011Delegate, std::move(callback));
  tirqSendRequest<TirqSDK2GC_001_011_RetSDKIsHaveExitGameTipBox>(MAINID, 11, nullptr);
}

void TirqSDKMainId001ProtocolMgr::reqSID013SDKIsShowExitTipBoxForInGame(ExitTipBoxForInGameDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, reqSID013SDKIsShowExitTipBoxForInGame, callback);
  tirqKeepCallback(_m_dSubId013Delegate, std::move(callback));
  // Sub ids have gaps: 5, 6 and 12 aren't used in this class, so 13 follows 11. Take the number
  // from the method's name, not from its position.
  tirqSendRequest<TirqSDK2GC_001_013_RetSDKIsShowExitTipBoxForInGame>(MAINID, 13, nullptr);
}

void TirqSDKMainId001ProtocolMgr::reqSID014SDKAdfrom(AdfromDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, reqSID014SDKAdfrom, callback);
  tirqKeepCallback(_m_dSubId014Delegate, std::move(callback));
  tirqSendRequest<TirqSDK2GC_001_014_RetSDKAdfrom>(MAINID, 14, nullptr);
}

// Passes on both the success flag and the record without checking either. The record may be empty,
// so a callback should test it before reading a field, whatever the flag says.
void TirqSDKMainId001ProtocolMgr::retSID001Permessions(bool suc, const std::optional<TirqSDKReturn_SDKPermessions>& data) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, retSID001Permessions, suc, data);
  tirqDeliver(_m_dSubId001Delegate, suc, data);
}
// There is no record for this message, so the flag is all the callback learns.
void TirqSDKMainId001ProtocolMgr::retSID002InitSDK(bool suc) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, retSID002InitSDK, suc);
  tirqDeliver(_m_dSubId002Delegate, suc);
}
void TirqSDKMainId001ProtocolMgr::retSID003UpdateSDK(bool suc) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, retSID003UpdateSDK, suc);
  tirqDeliver(_m_dSubId003Delegate, suc);
}
void TirqSDKMainId001ProtocolMgr::retSID004SDKConfig(bool suc, const std::optional<TirqSDKReturn_SDKConfig>& data) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, retSID004SDKConfig, suc, data);
  tirqDeliver(_m_dSubId004Delegate, suc, data);
}
// The callback receives the record by const reference and must copy whatever it wants to keep
// after it returns.
void TirqSDKMainId001ProtocolMgr::retSID007ReadyStreammingAssetFile(
    bool suc, const std::optional<TirqSDKReturn_ReadyStreammingAssetFil>& data) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, retSID007ReadyStreammingAssetFile, suc, data);
  tirqDeliver(_m_dSubId007Delegate, suc, data);
}
void TirqSDKMainId001ProtocolMgr::retSID008DeleteFile(bool suc, const std::optional<TirqSDKReturn_DeleteFile>& data) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, retSID008DeleteFile, suc, data);
  tirqDeliver(_m_dSubId008Delegate, suc, data);
}
void TirqSDKMainId001ProtocolMgr::retSID009ReadyOBBFile(bool suc, const std::optional<TirqSDKReturn_ReadyOBBFil>& data) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, retSID009ReadyOBBFile, suc, data);
  tirqDeliver(_m_dSubId009Delegate, suc, data);
}
// Must use slot 10, the one reqSID010ExitGame fills; the flag slots of messages 2 and 3 would be
// accepted here too.
void TirqSDKMainId001ProtocolMgr::retSID010ExitGame(bool suc) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, retSID010ExitGame, suc);
  tirqDeliver(_m_dSubId010Delegate, suc);
}
void TirqSDKMainId001ProtocolMgr::retSID011SDKIsHaveExitGameTipBox(
    bool suc, const std::optional<TirqSDKReturn_SDKIsHaveExitGameTipBox>& data) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, retSID011SDKIsHaveExitGameTipBox, suc, data);
  tirqDeliver(_m_dSubId011Delegate, suc, data);
}
void TirqSDKMainId001ProtocolMgr::retSID013SDKIsShowExitTipBoxForInGame(
    bool suc, const std::optional<TirqSDKReturn_SDKIsShowExitTipBoxForInGame>& data) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, retSID013SDKIsShowExitTipBoxForInGame, suc, data);
  tirqDeliver(_m_dSubId013Delegate, suc, data);
}
void TirqSDKMainId001ProtocolMgr::retSID014SDKAdfrom(bool suc, const std::optional<TirqSDKReturn_SDKAdfrom>& data) {
  HOTFIX_VOID(TirqSDKMainId001ProtocolMgr, retSID014SDKAdfrom, suc, data);
  tirqDeliver(_m_dSubId014Delegate, suc, data);
}

}  // namespace TirqSDKFrameWork
