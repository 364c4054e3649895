/*
 * Builds, sends and answers the game event request, sub id 5 of this message group. makeData joins
 * the event's own values with a snapshot of the account, toJson writes them in a fixed key order,
 * and the reply brings back only a success flag for the stored callback. Without an account there
 * is no body, but the request is still sent.
 */
#include "sdk/protocol/tirq_sdk_main_id004_protocol_mgr.h"
#include "core/util/hotfix_hook.h"

#include "sdk/framework/tirq_sdk_error_log_mgr.h"

namespace TirqSDKFrameWork {

std::optional<TirqGC2SDK_004_005_ReqADGameEvent> TirqGC2SDK_004_005_ReqADGameEvent::makeData(
    std::int32_t eventIndex, const std::optional<std::string>& sdkProductId, const std::optional<std::string>& rmbMoney,
    const std::optional<std::string>& usMoney, const std::optional<std::string>& extInfo,
    const TirqSDKAccountInfo* _data) {
  // The account is read through the pointer below, so a null has to be turned away here; the
  // caller gets no body and an error is logged.
  if (_data == nullptr) {
    _TirqSDKErrorLogMgr::LogError("TirqGC2SDK_004_005_ReqADGameEvent", "makeData", "null == _data");
    return std::nullopt;
  }
  TirqGC2SDK_004_005_ReqADGameEvent d;
  d._m_iEventIndex = eventIndex;
  // The four optional texts are copied as they are, so an absent price or product is allowed and
  // does not stop the event.
  d._m_sSdkProductId = sdkProductId;
  d._m_sRmbMoney = rmbMoney;
  d._m_sUsMoney = usMoney;
  d._m_sExtInfo = extInfo;
  // Account numbers become decimal text: an integer roleLevel of 35 is sent as "35". The values
  // are copied now, so later changes to the account do not reach this body.
  d._m_sAccountId = std::to_string(_data->accountId);
  d._m_sServerId = std::to_string(_data->serverId);
  d._m_sServerName = _data->serverName;
  d._m_sPlayerId = std::to_string(_data->roleId);
  d._m_sPlayerName = _data->roleName;
  d._m_sPlayerLevel = std::to_string(_data->roleLevel);
  d._m_sPartName = _data->partName;
  d._m_sVipLevel = std::to_string(_data->vipLevel);
  d._m_sGem = std::to_string(_data->diamond);
  d._m_sSilver = std::to_string(_data->gold);
  d._m_sCreateRoleTime = std::to_string(_data->createRoleTime);
  // The "sex" key carries the account's roleType as text.
  d._m_sSex = std::to_string(_data->roleType);
  return d;
}

nlohmann::ordered_json TirqGC2SDK_004_005_ReqADGameEvent::toJson() const {
  nlohmann::ordered_json j;
  // The event index is the one value written as a JSON number; the others are texts. ordered_json
  // writes the keys in the order assigned here.
  j["eventIndex"] = _m_iEventIndex;
  j["achievedLevel"] = _m_sAchievedLevel;
  j["sdkProductId"] = jsonText(_m_sSdkProductId);
  j["rmbMoney"] = jsonText(_m_sRmbMoney);
  j["usMoney"] = jsonText(_m_sUsMoney);
  j["extInfo"] = jsonText(_m_sExtInfo);
  j["accountId"] = _m_sAccountId;
  j["serverId"] = _m_sServerId;
  j["serverName"] = _m_sServerName;
  j["playerId"] = _m_sPlayerId;
  j["playerName"] = _m_sPlayerName;
  j["playerLevel"] = _m_sPlayerLevel;
  j["partName"] = _m_sPartName;
  j["vipLevel"] = _m_sVipLevel;
  j["gem"] = _m_sGem;
  j["silver"] = _m_sSilver;
  j["createRoleTime"] = _m_sCreateRoleTime;
  j["sex"] = _m_sSex;
  return j;
}

void TirqSDKMainId004ProtocolMgr::reqSID005ADGameEvent(std::int32_t eventIndex,
                                                       const std::optional<std::string>& sdkProductId,
                                                       const std::optional<std::string>& rmbMoney,
                                                       const std::optional<std::string>& usMoney,
                                                       const std::optional<std::string>& extInfo,
                                                       const TirqSDKAccountInfo* account, FlagDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId004ProtocolMgr, reqSID005ADGameEvent, eventIndex, sdkProductId, rmbMoney, usMoney, extInfo, account, callback);
  // Has to follow the hook line, which still needs callback, and precede the send, so that an
  // early reply finds it.
  tirqKeepCallback(_m_dSubId005Delegate, std::move(callback));
  const auto body = TirqGC2SDK_004_005_ReqADGameEvent::makeData(eventIndex, sdkProductId, rmbMoney, usMoney, extInfo, account);
  // The pointer refers to the local optional and is valid only during this call; null stands for a
  // body that makeData refused.
  tirqSendRequest<TirqSDK2GC_004_005_RetADGameEvent>(MAINID, 5, body ? &*body : nullptr);
}

void TirqSDKMainId004ProtocolMgr::retSID005ADGameEvent(bool suc) {
  HOTFIX_VOID(TirqSDKMainId004ProtocolMgr, retSID005ADGameEvent, suc);
  tirqDeliver(_m_dSubId005Delegate, suc);
}

}  // namespace TirqSDKFrameWork
