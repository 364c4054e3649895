/*
 * Builds and sends the three requests of message group 2 and passes their replies on to the
 * callers' callbacks. A req method stores the callback in the slot for its sub id, builds a small
 * body with makeData and hands the body's address to tirqSendRequest, whose template argument
 * names the reply dealer. That dealer type is bound to the ret method with the same sub id, which
 * delivers through the same slot. Slot, sub id number, body class and dealer type therefore have
 * to be changed together.
 */
#include "sdk/protocol/tirq_sdk_main_id002_protocol_mgr.h"
#include "core/util/hotfix_hook.h"

namespace TirqSDKFrameWork {

TirqGC2SDK_002_006_ReqUserCenterAmount TirqGC2SDK_002_006_ReqUserCenterAmount::makeData(std::int32_t loginType) {
  HOTFIX_STATIC_RET(TirqGC2SDK_002_006_ReqUserCenterAmount, makeData, loginType);
  TirqGC2SDK_002_006_ReqUserCenterAmount d;
  d._m_iLoginType = loginType;
  return d;
}

nlohmann::ordered_json TirqGC2SDK_002_006_ReqUserCenterAmount::toJson() const {
  nlohmann::ordered_json j;
  j["loginType"] = _m_iLoginType;
  return j;
}

TirqGC2SDK_002_007_ReqUserCenterMsgByIndex TirqGC2SDK_002_007_ReqUserCenterMsgByIndex::makeData(std::int32_t index,
                                                                                                std::int32_t loginType) {
  // Both parameters have the same type, so a call with them swapped still compiles; index comes
  // first here and in the req method.
  HOTFIX_STATIC_RET(TirqGC2SDK_002_007_ReqUserCenterMsgByIndex, makeData, index, loginType);
  TirqGC2SDK_002_007_ReqUserCenterMsgByIndex d;
  d._m_iIndex = index;
  d._m_iLoginType = loginType;
  return d;
}

nlohmann::ordered_json TirqGC2SDK_002_007_ReqUserCenterMsgByIndex::toJson() const {
  nlohmann::ordered_json j;
  // ordered_json keeps insertion order, so these assignments fix the key order: makeData(2, 1)
  // ends up as {"index":2,"loginType":1}.
  j["index"] = _m_iIndex;
  j["loginType"] = _m_iLoginType;
  return j;
}

TirqGC2SDK_002_008_ReqProcessUserCenterByIndex TirqGC2SDK_002_008_ReqProcessUserCenterByIndex::makeData(
    std::int32_t index, std::int32_t loginType) {
  HOTFIX_STATIC_RET(TirqGC2SDK_002_008_ReqProcessUserCenterByIndex, makeData, index, loginType);
  TirqGC2SDK_002_008_ReqProcessUserCenterByIndex d;
  d._m_iIndex = index;
  d._m_iLoginType = loginType;
  return d;
}

nlohmann::ordered_json TirqGC2SDK_002_008_ReqProcessUserCenterByIndex::toJson() const {
  nlohmann::ordered_json j;
  // The keys are the same as in the 007 body, so the JSON alone does not tell a read from a
  // process request; the sub id does.
  j["index"] = _m_iIndex;
  j["loginType"] = _m_iLoginType;
  return j;
}

void TirqSDKMainId002ProtocolMgr::reqSID006UserCenterAmount(std::int32_t loginType, AmountDelegate callback) {
  // The hook macro is handed callback, so it has to stay above the std::move that empties it.
  HOTFIX_VOID(TirqSDKMainId002ProtocolMgr, reqSID006UserCenterAmount, loginType, callback);
  // Storing comes before sending, so a reply that arrives while the send is still running finds
  // its callback in place.
  tirqKeepCallback(_m_dSubId006Delegate, std::move(callback));
  const auto body = TirqGC2SDK_002_006_ReqUserCenterAmount::makeData(loginType);
  // body is a local, so the pointer is valid only until this method returns.
  tirqSendRequest<TirqSDK2GC_002_006_RetUserCenterAmount>(MAINID, 6, &body);
}

void TirqSDKMainId002ProtocolMgr::reqSID007UserCenterMsgByIndex(std::int32_t index, std::int32_t loginType,
                                                                MsgDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId002ProtocolMgr, reqSID007UserCenterMsgByIndex, index, loginType, callback);
  tirqKeepCallback(_m_dSubId007Delegate, std::move(callback));
  const auto body = TirqGC2SDK_002_007_ReqUserCenterMsgByIndex::makeData(index, loginType);
  tirqSendRequest<TirqSDK2GC_002_007_RetUserCenterMsgByIndex>(MAINID, 7, &body);
}

void TirqSDKMainId002ProtocolMgr::reqSID008ProcessUserCenterByIndex(std::int32_t index, std::int32_t loginType,
                                                                    FlagDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId002ProtocolMgr, reqSID008ProcessUserCenterByIndex, index, loginType, callback);
  tirqKeepCallback(_m_dSubId008Delegate, std::move(callback));
  const auto body = TirqGC2SDK_002_008_ReqProcessUserCenterByIndex::makeData(index, loginType);
  tirqSendRequest<TirqSDK2GC_002_008_RetProcessUserCenterByIndex>(MAINID, 8, &body);
}

void TirqSDKMainId002ProtocolMgr::retSID006UserCenterAmount(bool suc,
                                                            const std::optional<TirqSDKReturn_UserCenterAmount>& data) {
  HOTFIX_VOID(TirqSDKMainId002ProtocolMgr, retSID006UserCenterAmount, suc, data);
  tirqDeliver(_m_dSubId006Delegate, suc, data);
}

void TirqSDKMainId002ProtocolMgr::retSID007UserCenterMsgByIndex(bool suc,
                                                                const std::optional<TirqSDKReturn_UserCenterMsg>& data) {
  HOTFIX_VOID(TirqSDKMainId002ProtocolMgr, retSID007UserCenterMsgByIndex, suc, data);
  tirqDeliver(_m_dSubId007Delegate, suc, data);
}

void TirqSDKMainId002ProtocolMgr::retSID008ProcessUserCenterByIndex(bool suc) {
  // This reply has no record: success or failure is all the callback learns, which is why its
  // dealer is the flag kind.
  HOTFIX_VOID(TirqSDKMainId002ProtocolMgr, retSID008ProcessUserCenterByIndex, suc);
  tirqDeliver(_m_dSubId008Delegate, suc);
}

}  // namespace TirqSDKFrameWork
