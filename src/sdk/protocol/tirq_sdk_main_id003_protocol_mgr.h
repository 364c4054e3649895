/*
 * Declares the payment replies, the request bodies and the manager that sends the one and receives
 * the other. The two pay bodies inherit their data and JSON writer from a common base and
 * implement the request interface on top of it; the price body stands alone. Bodies come from
 * static makeData functions that return an optional, so an unusable request is an absent value
 * rather than a half-filled one. The aliases at the end connect a reply to the ret method that
 * takes it, and that method uses the callback slot of its sub id.
 */
#pragma once
// Message group 3: payment (pay window, buying, display prices, pay check, order id and
// recharge URL questions). No key is built into the client: the key members of the pay bodies
// are always empty.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/loop/client_data_info.h"
#include "core/util/hotfix_hook.h"
#include "sdk/framework/tirq_sdk_game_data.h"
#include "sdk/framework/tirq_sdk_json.h"
#include "sdk/protocol/tirq_sdk_reply_dealers.h"

namespace TirqSDKFrameWork {

struct TirqSDKReturn_IsUsePlatformPayWnd {
  // The yes or no answer is kept as an integer that starts at 0, so an answer never read looks the
  // same as a 0 in the reply.
  std::int32_t isUsePlatformPayWnd = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_IsUsePlatformPayWnd, readJson, r);
    r.read("isUsePlatformPayWnd", isUsePlatformPayWnd);
  }
};

struct TirqSDKReturn_IsHaveSDKShowPrice {
  std::int32_t isHaveSDKShowPrice = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_IsHaveSDKShowPrice, readJson, r);
    r.read("isHaveSDKShowPrice", isHaveSDKShowPrice);
  }
};

struct TirqSDKReturn_SDKShowPrice {
  // Two things can be absent for the callback: the whole record, and this text inside a record
  // that is present. Both need a test before the price is shown.
  std::optional<std::string> sdkShowPrice;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_SDKShowPrice, readJson, r);
    r.read("sdkShowPrice", sdkShowPrice);
  }
};

struct TirqSDKReturn_IsGetGameOrderId {
  std::int32_t IsGetGameOrderId = 0;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_IsGetGameOrderId, readJson, r);
    // JSON keys are case-sensitive, and this one starts with a capital I, unlike the keys of the
    // three records above.
    r.read("IsGetGameOrderId", IsGetGameOrderId);
  }
};

struct TirqSDKReturn_IsGetSDKRechargeUrl {
  std::int32_t IsGetSDKRechargeUrl = 0;
  // Separate from the integer flag, so a reply can carry the flag without this text; test it
  // before use.
  std::optional<std::string> extValue;
  void readJson(const TirqSDKJsonReader& r) {
    HOTFIX_VOID(TirqSDKReturn_IsGetSDKRechargeUrl, readJson, r);
    r.read("IsGetSDKRechargeUrl", IsGetSDKRechargeUrl);
    r.read("extValue", extValue);
  }
};

// The members the buy body and the pay check body share: the product (members 1 to 8), the
// account and server, the recharge URL, platform and channel, and the sign members.
class TirqSDKPayBodyMembers {
 public:
  // The text accessors return references into the body, so a reference must not be kept longer
  // than the body itself.
  const std::optional<std::string>& gameOrderId() const { return _m_sGameOrderId; }
  const std::optional<std::string>& sdkProductId() const { return _m_sSdkProductId; }
  const std::optional<std::string>& gameProductId() const { return _m_sGameProductId; }
  const std::optional<std::string>& gameProductName() const { return _m_sGameProductName; }
  const std::optional<std::string>& currency() const { return _m_sCurrency; }
  const std::optional<std::string>& rmbMoney() const { return _m_sRmbMoney; }
  const std::optional<std::string>& usMoney() const { return _m_sUsMoney; }
  const std::optional<std::string>& sdkValue() const { return _m_sSdkValue; }
  const std::string& gameAccountId() const { return _m_sGameAccountId; }
  const std::string& gamePlayerId() const { return _m_sGamePlayerId; }
  const std::string& gamePlayerName() const { return _m_sGamePlayerName; }
  const std::string& gamePlayerLevel() const { return _m_sGamePlayerLevel; }
  const std::string& gameServerId() const { return _m_sGameServerId; }
  const std::string& gameServerName() const { return _m_sGameServerName; }
  const std::string& gamePartName() const { return _m_sGamePartName; }
  const std::string& gameVipLevel() const { return _m_sGameVipLevel; }
  const std::string& gameGemNum() const { return _m_sGameGemNum; }
  const std::string& gameSilverNum() const { return _m_sGameSilverNum; }
  const std::optional<std::string>& rechargeCallBackUrl() const { return _m_sRechargeCallBackUrl; }
  std::int32_t platformID() const {
    HOTFIX_RET(TirqSDKPayBodyMembers, platformID);
    return _m_iPlatformID;
  }
  std::int32_t gameID() const {
    HOTFIX_RET(TirqSDKPayBodyMembers, gameID);
    return _m_iGameID;
  }
  const std::optional<std::string>& carrier() const { return _m_sCarrier; }
  const std::string& channal() const { return _m_sChannal; }
  const std::optional<std::string>& adfrom1() const { return _m_sAdfrom1; }
  const std::optional<std::string>& adfrom2() const { return _m_sAdfrom2; }
  const std::string& rsaprivateKey() const { return _m_sRsaprivateKey; }
  const std::string& rechargeSignUrl() const { return _m_sRechargeSignUrl; }
  const std::string& rechargeSignKey() const { return _m_sRechargeSignKey; }

 protected:
  // Protected, because filling the account part alone does not make a complete body; the makeData
  // functions of the two derived classes call it after their null tests.
  void fillAccount(const TirqSDKAccountInfo& account, const std::optional<std::string>& rechargeCallBackUrl);
  // Members 1 to 8, then "gameextinfo" when given, then members 10 to 29.
  nlohmann::ordered_json writeMembers(const std::optional<std::string>* gameextinfo) const;

  // These are optional so that a text missing from a purchase can be told from an empty one. The
  // buy body copies what the caller gave, and the pay check body sets all eight to empty strings.
  std::optional<std::string> _m_sGameOrderId, _m_sSdkProductId, _m_sGameProductId, _m_sGameProductName, _m_sCurrency,
      _m_sRmbMoney, _m_sUsMoney, _m_sSdkValue;
  // Plain strings, since fillAccount always has an account to take them from. They are empty only
  // until it has run, or when a name in the account is itself empty.
  std::string _m_sGameAccountId, _m_sGamePlayerId, _m_sGamePlayerName, _m_sGamePlayerLevel, _m_sGameServerId,
      _m_sGameServerName, _m_sGamePartName, _m_sGameVipLevel, _m_sGameGemNum, _m_sGameSilverNum;
  // Optional like the product texts, because it comes from the caller and not from the account
  // record.
  std::optional<std::string> _m_sRechargeCallBackUrl;
  // The platform id is an integer here and a JSON number in the body, whereas the channel below is
  // stored and sent as text.
  std::int32_t _m_iPlatformID = 0;
  std::int32_t _m_iGameID = 0;
  std::optional<std::string> _m_sCarrier;
  std::string _m_sChannal;
  std::optional<std::string> _m_sAdfrom1, _m_sAdfrom2;
  // Kept as plain strings so that their keys are written with a text value in both pay bodies.
  std::string _m_sRsaprivateKey, _m_sRechargeSignUrl, _m_sRechargeSignKey;
};

// The ten texts of a purchase, in the order of the buy body.
struct TirqSDKBuyGoodsArgs {
  // All ten have the same type, so a positional initialiser with two texts swapped still compiles.
  // The recharge URL comes first here, while the body writes it as key 20, after the account
  // members; setting members by name avoids mixing them up.
  std::optional<std::string> _rechargeCallBackUrl, _gameOrderId, _sdkProductId, _gameProductId, _gameProductName,
      _currency, _rmbMoney, _usMoney, _sdkValue, _gameExtInfo;
};

class TirqGC2SDK_003_002_ReqBuyGoods final : public TirqSDKPayBodyMembers, public ITirqSDKRequestData {
 public:
  // None, with an error line, when the account or the client record is absent.
  static std::optional<TirqGC2SDK_003_002_ReqBuyGoods> makeData(const TirqSDKBuyGoodsArgs& args,
                                                                const TirqSDKAccountInfo* _gameData,
                                                                const ClientDataInfo* _clientData);
  // The extra info lives in this class and not in the shared base, because the pay check body has
  // no such key.
  const std::optional<std::string>& gameextinfo() const { return _m_sGameextinfo; }
  nlohmann::ordered_json toJson() const override {
    // Passes the address even when the text is absent, so the key "gameextinfo" is present in a
    // buy body in either case.
    return writeMembers(&_m_sGameextinfo);
  }

 private:
  std::optional<std::string> _m_sGameextinfo;
};

class TirqGC2SDK_003_006_ReqSDKCheckPay final : public TirqSDKPayBodyMembers, public ITirqSDKRequestData {
 public:
  // Returns no body, after logging an error, when either pointer is null. The URL may be absent,
  // and that does not stop the body from being made.
  static std::optional<TirqGC2SDK_003_006_ReqSDKCheckPay> makeData(const std::optional<std::string>& rechargeCallBackUrl,
                                                                   const TirqSDKAccountInfo* _data,
                                                                   const ClientDataInfo* _clientData);
  nlohmann::ordered_json toJson() const override {
    // Null drops the "gameextinfo" key, so "gameAccountId" directly follows "sdkValue".
    return writeMembers(nullptr);
  }
};

class TirqGC2SDK_003_005_ReqSDKShowPrice final : public ITirqSDKRequestData {
 public:
  // None for an absent or empty id.
  static std::optional<TirqGC2SDK_003_005_ReqSDKShowPrice> makeData(const std::optional<std::string>& sdkGoodsId);
  // A plain string is enough here, since makeData lets only a present, non-empty id through.
  const std::string& sdkGoodsId() const { return _m_sSdkGoodsId; }
  nlohmann::ordered_json toJson() const override;

 private:
  std::string _m_sSdkGoodsId;
};

class TirqSDKMainId003ProtocolMgr {
 public:
  // Sent as the group number together with sub ids 1, 2 and 4 to 8; this manager has no request
  // for sub id 3.
  static constexpr std::uint8_t MAINID = 3;
  using FlagDelegate = std::function<void(bool)>;
  using PayWndDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_IsUsePlatformPayWnd>&)>;
  using HaveShowPriceDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_IsHaveSDKShowPrice>&)>;
  using ShowPriceDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_SDKShowPrice>&)>;
  using GameOrderIdDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_IsGetGameOrderId>&)>;
  using RechargeUrlDelegate = std::function<void(bool, const std::optional<TirqSDKReturn_IsGetSDKRechargeUrl>&)>;

  void reqSID001IsUsePlatformPayWnd(PayWndDelegate callback);
  // The pointers may be null: the request is then sent without a body. They are read only during
  // the call, so the caller's records need not live until the reply.
  void reqSID002BuyGoods(const TirqSDKBuyGoodsArgs& args, const TirqSDKAccountInfo* account,
                         const ClientDataInfo* client, FlagDelegate callback);
  void reqSID004IsHaveSDKShowPrice(HaveShowPriceDelegate callback);
  void reqSID005SDKShowPrice(const std::optional<std::string>& sdkGoodsId, ShowPriceDelegate callback);
  void reqSID006SDKCheckPay(const std::optional<std::string>& rechargeCallBackUrl, const TirqSDKAccountInfo* account,
                            const ClientDataInfo* client, FlagDelegate callback);
  void reqSID007IsGetGameOrderId(GameOrderIdDelegate callback);
  void reqSID008IsGetSDKRechargeUrl(RechargeUrlDelegate callback);

  // Public because the dealer aliases below name these methods from outside the class.
  void retSID001IsUsePlatformPayWnd(bool suc, const std::optional<TirqSDKReturn_IsUsePlatformPayWnd>& data);
  // This has the same signature as retSID006SDKCheckPay, so an alias bound to the wrong one of the
  // two would still compile. The record replies are guarded by their differing record types.
  void retSID002BuyGoods(bool suc);
  void retSID004IsHaveSDKShowPrice(bool suc, const std::optional<TirqSDKReturn_IsHaveSDKShowPrice>& data);
  void retSID005SDKShowPrice(bool suc, const std::optional<TirqSDKReturn_SDKShowPrice>& data);
  void retSID006SDKCheckPay(bool suc);
  void retSID007IsGetGameOrderId(bool suc, const std::optional<TirqSDKReturn_IsGetGameOrderId>& data);
  void retSID008IsGetSDKRechargeUrl(bool suc, const std::optional<TirqSDKReturn_IsGetSDKRechargeUrl>& data);

 private:
  // One slot per sub id, not per call: overlapping requests of the same kind share it, while
  // requests with different sub ids do not touch each other's callbacks.
  PayWndDelegate _m_dSubId001Delegate;
  FlagDelegate _m_dSubId002Delegate;
  HaveShowPriceDelegate _m_dSubId004Delegate;
  ShowPriceDelegate _m_dSubId005Delegate;
  FlagDelegate _m_dSubId006Delegate;
  GameOrderIdDelegate _m_dSubId007Delegate;
  RechargeUrlDelegate _m_dSubId008Delegate;
};

using TirqSDK2GC_003_001_RetIsUsePlatformPayWnd =
    TirqRecordReplyDealer<TirqSDKMainId003ProtocolMgr, TirqSDKReturn_IsUsePlatformPayWnd,
                          &TirqSDKMainId003ProtocolMgr::retSID001IsUsePlatformPayWnd>;
using TirqSDK2GC_003_002_RetBuyGoods = TirqFlagReplyDealer<TirqSDKMainId003ProtocolMgr, &TirqSDKMainId003ProtocolMgr::retSID002BuyGoods>;
using TirqSDK2GC_003_004_RetIsHaveSDKShowPrice =
    TirqRecordReplyDealer<TirqSDKMainId003ProtocolMgr, TirqSDKReturn_IsHaveSDKShowPrice,
                          &TirqSDKMainId003ProtocolMgr::retSID004IsHaveSDKShowPrice>;
using TirqSDK2GC_003_005_RetSDKShowPrice =
    TirqRecordReplyDealer<TirqSDKMainId003ProtocolMgr, TirqSDKReturn_SDKShowPrice,
                          &TirqSDKMainId003ProtocolMgr::retSID005SDKShowPrice>;
using TirqSDK2GC_003_006_RetSDKCheckPay =
    TirqFlagReplyDealer<TirqSDKMainId003ProtocolMgr, &TirqSDKMainId003ProtocolMgr::retSID006SDKCheckPay>;
using TirqSDK2GC_003_007_RetIsGetGameOrderId =
    TirqRecordReplyDealer<TirqSDKMainId003ProtocolMgr, TirqSDKReturn_IsGetGameOrderId,
                          &TirqSDKMainId003ProtocolMgr::retSID007IsGetGameOrderId>;
using TirqSDK2GC_003_008_RetIsGetSDKRechargeUrl =
    TirqRecordReplyDealer<TirqSDKMainId003ProtocolMgr, TirqSDKReturn_IsGetSDKRechargeUrl,
                          &TirqSDKMainId003ProtocolMgr::retSID008IsGetSDKRechargeUrl>;

}  // namespace TirqSDKFrameWork
