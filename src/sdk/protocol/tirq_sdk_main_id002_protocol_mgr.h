/*
 * Declares the reply records, the request bodies and the manager that joins them for one message
 * group. Values go out through a body's makeData and toJson, and come back through a record's
 * readJson into a ret method. The dealer aliases at the end tie a record type and a ret method
 * together at compile time, and stand after the manager because they take the addresses of its
 * members. The manager holds one callback slot per sub id, shared by all requests of that kind.
 */
#pragma once
// Message group 2: the entries of the native SDK's user centre (count, text by index, carry out).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/util/hotfix_hook.h"
#include "sdk/framework/tirq_sdk_json.h"
#include "sdk/protocol/tirq_sdk_reply_dealers.h"

namespace TirqSDKFrameWork {

struct TirqSDKReturn_UserCenterAmount {
  // The initial 0 gives the record a defined value before readJson runs, so a 0 alone does not
  // prove that the reply held a count.
  std::int32_t amount = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_UserCenterAmount, readJson, r);
    r.read("amount", amount);
  }
};

struct TirqSDKReturn_UserCenterMsg {
  // Optional keeps an absent text apart from an empty one; test it before use, even when the
  // record itself is present.
  std::optional<std::string> msg;
  std::int32_t index = 0;  // the entry to ask for next
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_UserCenterMsg, readJson, r);
    r.read("msg", msg);
    r.read("index", index);
  }
};

class TirqGC2SDK_002_006_ReqUserCenterAmount final : public ITirqSDKRequestData {
 public:
  // Being a static member, makeData can fill the private field directly. There is no setter, so a
  // finished body is not changed afterwards.
  static TirqGC2SDK_002_006_ReqUserCenterAmount makeData(std::int32_t loginType);
  std::int32_t loginType() const {
    HOTFIX_RET(TirqGC2SDK_002_006_ReqUserCenterAmount, loginType);
    return _m_iLoginType;
  }
  nlohmann::ordered_json toJson() const override;

 private:
  std::int32_t _m_iLoginType = 0;
};

class TirqGC2SDK_002_007_ReqUserCenterMsgByIndex final : public ITirqSDKRequestData {
 public:
  static TirqGC2SDK_002_007_ReqUserCenterMsgByIndex makeData(std::int32_t index, std::int32_t loginType);
  std::int32_t index() const {
    HOTFIX_RET(TirqGC2SDK_002_007_ReqUserCenterMsgByIndex, index);
    return _m_iIndex;
  }
  std::int32_t loginType() const {
    HOTFIX_RET(TirqGC2SDK_002_007_ReqUserCenterMsgByIndex, loginType);
    return _m_iLoginType;
  }
  nlohmann::ordered_json toJson() const override;

 private:
  // A body constructed without makeData holds 0 in both fields and would be written out with those
  // values.
  std::int32_t _m_iIndex = 0;
  std::int32_t _m_iLoginType = 0;
};

class TirqGC2SDK_002_008_ReqProcessUserCenterByIndex final : public ITirqSDKRequestData {
 public:
  static TirqGC2SDK_002_008_ReqProcessUserCenterByIndex makeData(std::int32_t index, std::int32_t loginType);
  std::int32_t index() const {
    HOTFIX_RET(TirqGC2SDK_002_008_ReqProcessUserCenterByIndex, index);
    return _m_iIndex;
  }
  std::int32_t loginType() const {
    HOTFIX_RET(TirqGC2SDK_002_008_ReqProcessUserCenterByIndex, loginType);
    return _m_iLoginType;
  }
  nlohmann::ordered_json toJson() const override;

 private:
  std::int32_t _m_iIndex = 0;
  std::int32_t _m_iLoginType = 0;
};

class TirqSDKMainId002ProtocolMgr {
 public:
  // Passed as the group number with every send of this manager; the sub ids 6, 7 and 8 are given
  // beside it.
  static constexpr std::uint8_t MAINID = 2;
  using AmountDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_UserCenterAmount>&)>;
  using MsgDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_UserCenterMsg>&)>;
  using FlagDelegate = std::function<void(bool)>;

  void reqSID006UserCenterAmount(std::int32_t loginType, AmountDelegate callback);
  void reqSID007UserCenterMsgByIndex(std::int32_t index, std::int32_t loginType, MsgDelegate callback);
  void reqSID008ProcessUserCenterByIndex(std::int32_t index, std::int32_t loginType, FlagDelegate callback);

  // The ret methods have to be public, because the aliases below take their addresses from outside
  // the class. Their parameter lists must also match what the dealer templates expect.
  void retSID006UserCenterAmount(bool suc, const std::optional<TirqSDKReturn_UserCenterAmount>& data);
  void retSID007UserCenterMsgByIndex(bool suc, const std::optional<TirqSDKReturn_UserCenterMsg>& data);
  void retSID008ProcessUserCenterByIndex(bool suc);

 private:
  AmountDelegate _m_dSubId006Delegate;
  MsgDelegate _m_dSubId007Delegate;
  FlagDelegate _m_dSubId008Delegate;
};

using TirqSDK2GC_002_006_RetUserCenterAmount =
    TirqRecordReplyDealer<TirqSDKMainId002ProtocolMgr, TirqSDKReturn_UserCenterAmount,
                          &TirqSDKMainId002ProtocolMgr::retSID006UserCenterAmount>;
using TirqSDK2GC_002_007_RetUserCenterMsgByIndex =
    TirqRecordReplyDealer<TirqSDKMainId002ProtocolMgr, TirqSDKReturn_UserCenterMsg,
                          &TirqSDKMainId002ProtocolMgr::retSID007UserCenterMsgByIndex>;
using TirqSDK2GC_002_008_RetProcessUserCenterByIndex =
    TirqFlagReplyDealer<TirqSDKMainId002ProtocolMgr, &TirqSDKMainId002ProtocolMgr::retSID008ProcessUserCenterByIndex>;

}  // namespace TirqSDKFrameWork
