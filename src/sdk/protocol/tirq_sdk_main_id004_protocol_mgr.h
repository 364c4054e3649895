/*
 * Declares how the game tells the native SDK about one of its events and hears back whether that
 * worked. A request body is built from the event number, optional purchase texts and an account
 * record, and the manager holds one callback for the answer. The flag reply handler finds the
 * manager through its singleton and calls the delivery method, so only a callback kept on that
 * singleton instance is reached.
 */
#pragma once
// Message group 4: the game events the native SDK reports for its advertising.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/util/hotfix_hook.h"
#include "sdk/framework/tirq_sdk_game_data.h"
#include "sdk/framework/tirq_sdk_json.h"
#include "sdk/protocol/tirq_sdk_reply_dealers.h"

namespace TirqSDKFrameWork {

// The requests below take a plain int32, and a scoped enum does not convert by itself, so a caller
// must cast: GE_PURCHASED becomes 5. The type therefore does not limit eventIndex to these values.
enum class TirqSDKEnumADGameEventType : std::int32_t {
  NONE = 0,
  GE_LOGINGAMESERVERSUC = 1,
  GE_UPLEVEL = 2,
  GE_CREATEROLE = 3,
  GE_LOGOUT = 4,
  GE_PURCHASED = 5,
  GE_SELECTSERVER = 6,
};

class TirqGC2SDK_004_005_ReqADGameEvent final : public ITirqSDKRequestData {
 public:
  // None, with an error line, when the account record is absent.
  static std::optional<TirqGC2SDK_004_005_ReqADGameEvent> makeData(
      std::int32_t eventIndex, const std::optional<std::string>& sdkProductId, const std::optional<std::string>& rmbMoney,
      const std::optional<std::string>& usMoney, const std::optional<std::string>& extInfo,
      const TirqSDKAccountInfo* _data);

  std::int32_t eventIndex() const {
    HOTFIX_RET(TirqGC2SDK_004_005_ReqADGameEvent, eventIndex);
    return _m_iEventIndex;
  }
  // The text accessors return references into this object, so they must not outlive it or the
  // optional that makeData returns.
  const std::string& achievedLevel() const { return _m_sAchievedLevel; }
  const std::optional<std::string>& sdkProductId() const { return _m_sSdkProductId; }
  const std::optional<std::string>& rmbMoney() const { return _m_sRmbMoney; }
  const std::optional<std::string>& usMoney() const { return _m_sUsMoney; }
  const std::optional<std::string>& extInfo() const { return _m_sExtInfo; }
  const std::string& accountId() const { return _m_sAccountId; }
  const std::string& serverId() const { return _m_sServerId; }
  const std::string& serverName() const { return _m_sServerName; }
  const std::string& playerId() const { return _m_sPlayerId; }
  const std::string& playerName() const { return _m_sPlayerName; }
  const std::string& playerLevel() const { return _m_sPlayerLevel; }
  const std::string& partName() const { return _m_sPartName; }
  const std::string& vipLevel() const { return _m_sVipLevel; }
  const std::string& gem() const { return _m_sGem; }
  const std::string& silver() const { return _m_sSilver; }
  const std::string& createRoleTime() const { return _m_sCreateRoleTime; }
  const std::string& sex() const { return _m_sSex; }
  nlohmann::ordered_json toJson() const override;

 private:
  std::int32_t _m_iEventIndex = 0;
  std::string _m_sAchievedLevel = "0";
  // Optional, so none stays distinct from an empty text. The plain strings below have no such
  // absent state.
  std::optional<std::string> _m_sSdkProductId, _m_sRmbMoney, _m_sUsMoney, _m_sExtInfo;
  std::string _m_sAccountId, _m_sServerId, _m_sServerName, _m_sPlayerId, _m_sPlayerName, _m_sPlayerLevel, _m_sPartName,
      _m_sVipLevel, _m_sGem, _m_sSilver, _m_sCreateRoleTime, _m_sSex;
};

class TirqSDKMainId004ProtocolMgr {
 public:
  static constexpr std::uint8_t MAINID = 4;
  using FlagDelegate = std::function<void(bool)>;

  // A null account gives no request body, so an event can be reported only with an account record.
  void reqSID005ADGameEvent(std::int32_t eventIndex, const std::optional<std::string>& sdkProductId,
                            const std::optional<std::string>& rmbMoney, const std::optional<std::string>& usMoney,
                            const std::optional<std::string>& extInfo, const TirqSDKAccountInfo* account,
                            FlagDelegate callback);
  void retSID005ADGameEvent(bool suc);

 private:
  // There is a single slot, so it holds the callback of one caller at a time.
  FlagDelegate _m_dSubId005Delegate;
};

using TirqSDK2GC_004_005_RetADGameEvent =
    TirqFlagReplyDealer<TirqSDKMainId004ProtocolMgr, &TirqSDKMainId004ProtocolMgr::retSID005ADGameEvent>;

}  // namespace TirqSDKFrameWork
