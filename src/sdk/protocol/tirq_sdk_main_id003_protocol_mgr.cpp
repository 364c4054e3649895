/*
 * Builds the payment request bodies of message group 3, sends them and routes the replies back to
 * the stored callbacks. The buy and pay check bodies share fillAccount for the account part and
 * writeMembers for the JSON, and differ in how they fill the product members and in the extra info
 * key. A makeData that lacks its input returns no body, yet the req method still sends the
 * request, with a null body pointer. Replies return through the ret method of the same sub id,
 * which delivers to the slot filled by the req method.
 */
#include "sdk/protocol/tirq_sdk_main_id003_protocol_mgr.h"
#include "core/util/hotfix_hook.h"

#include "sdk/framework/tirq_sdk_error_log_mgr.h"

namespace TirqSDKFrameWork {

// Fills the members that do not depend on the product. It leaves the eight product members alone,
// so makeData may set those before or after this call.
void TirqSDKPayBodyMembers::fillAccount(const TirqSDKAccountInfo& account,
                                        const std::optional<std::string>& rechargeCallBackUrl) {
  // Numbers from the account record are turned into decimal text, because these members are
  // strings in the JSON: an integer accountId of 1001 is sent as "1001", not 1001.
  _m_sGameAccountId = std::to_string(account.accountId);
  _m_sGamePlayerId = std::to_string(account.roleId);
  _m_sGamePlayerName = account.roleName;
  _m_sGamePlayerLevel = std::to_string(account.roleLevel);
  _m_sGameServerId = std::to_string(account.serverId);
  _m_sGameServerName = account.serverName;
  _m_sGamePartName = account.partName;
  _m_sGameVipLevel = std::to_string(account.vipLevel);
  // The names differ between the two sides: diamond feeds the gem count and gold feeds the silver
  // count.
  _m_sGameGemNum = std::to_string(account.diamond);
  _m_sGameSilverNum = std::to_string(account.gold);
  _m_sRechargeCallBackUrl = rechargeCallBackUrl;
  // Platform and channel come from the global game data at the moment the body is built, not from
  // the account. The platform stays a number in the JSON while the channel becomes text.
  _m_iPlatformID = TirqSDKGameData::GetPlatformId();
  _m_sChannal = std::to_string(TirqSDKGameData::GetChannelType());
  // The three sign members are emptied here, but writeMembers still writes their keys, so the set
  // of keys does not change.
  _m_sRsaprivateKey.clear();
  _m_sRechargeSignUrl.clear();
  _m_sRechargeSignKey.clear();
}

nlohmann::ordered_json TirqSDKPayBodyMembers::writeMembers(const std::optional<std::string>* gameextinfo) const {
  nlohmann::ordered_json j;
  // Key order follows these assignments, since ordered_json keeps insertion order; moving a line
  // changes the text that is sent. Optional members go through jsonText, which takes the absent
  // case; plain strings are assigned directly.
  j["gameOrderId"] = jsonText(_m_sGameOrderId);
  j["sdkProductId"] = jsonText(_m_sSdkProductId);
  j["gameProductId"] = jsonText(_m_sGameProductId);
  j["gameProductName"] = jsonText(_m_sGameProductName);
  j["currency"] = jsonText(_m_sCurrency);
  j["rmbMoney"] = jsonText(_m_sRmbMoney);
  j["usMoney"] = jsonText(_m_sUsMoney);
  j["sdkValue"] = jsonText(_m_sSdkValue);
  // A null pointer leaves the key out altogether, while a pointer to an absent optional still
  // writes it. The buy body thus has 8 + 1 + 20 = 29 keys and the pay check body 28.
  if (gameextinfo != nullptr) j["gameextinfo"] = jsonText(*gameextinfo);
  j["gameAccountId"] = _m_sGameAccountId;
  j["gamePlayerId"] = _m_sGamePlayerId;
  j["gamePlayerName"] = _m_sGamePlayerName;
  j["gamePlayerLevel"] = _m_sGamePlayerLevel;
  j["gameServerId"] = _m_sGameServerId;
  j["gameServerName"] = _m_sGameServerName;
  j["gamePartName"] = _m_sGamePartName;
  j["gameVipLevel"] = _m_sGameVipLevel;
  j["gameGemNum"] = _m_sGameGemNum;
  j["gameSilverNum"] = _m_sGameSilverNum;
  j["rechargeCallBackUrl"] = jsonText(_m_sRechargeCallBackUrl);
  j["platformID"] = _m_iPlatformID;
  j["gameID"] = _m_iGameID;
  j["carrier"] = jsonText(_m_sCarrier);
  j["channal"] = _m_sChannal;
  j["adfrom1"] = jsonText(_m_sAdfrom1);
  j["adfrom2"] = jsonText(_m_sAdfrom2);
  j["rsaprivateKey"] = _m_sRsaprivateKey;
  j["rechargeSignUrl"] = _m_sRechargeSignUrl;
  j["rechargeSignKey"] = _m_sRechargeSignKey;
  return j;
}

std::optional<TirqGC2SDK_003_002_ReqBuyGoods> TirqGC2SDK_003_002_ReqBuyGoods::makeData(
    const TirqSDKBuyGoodsArgs& args, const TirqSDKAccountInfo* _gameData, const ClientDataInfo* _clientData) {
  // Both records must be present, although only the account is read further down. The test has to
  // come before fillAccount, which takes the account by reference.
  if (_gameData == nullptr || _clientData == nullptr) {
    _TirqSDKErrorLogMgr::LogError("TirqGC2SDK_003_002_ReqBuyGoods", "makeData", "null == _gameData || null == _clientData");
    return std::nullopt;
  }
  TirqGC2SDK_003_002_ReqBuyGoods d;
  // The product texts are copied as optionals, so a text the caller left absent stays absent until
  // writeMembers handles it.
  d._m_sGameOrderId = args._gameOrderId;
  d._m_sSdkProductId = args._sdkProductId;
  d._m_sGameProductId = args._gameProductId;
  d._m_sGameProductName = args._gameProductName;
  d._m_sCurrency = args._currency;
  d._m_sRmbMoney = args._rmbMoney;
  d._m_sUsMoney = args._usMoney;
  d._m_sSdkValue = args._sdkValue;
  d._m_sGameextinfo = args._gameExtInfo;
  // The recharge URL travels with the account part, because the pay check body needs it too and
  // has no purchase arguments to take it from.
  d.fillAccount(*_gameData, args._rechargeCallBackUrl);
  return d;
}

std::optional<TirqGC2SDK_003_006_ReqSDKCheckPay> TirqGC2SDK_003_006_ReqSDKCheckPay::makeData(
    const std::optional<std::string>& rechargeCallBackUrl, const TirqSDKAccountInfo* _data,
    const ClientDataInfo* _clientData) {
  if (_data == nullptr || _clientData == nullptr) {
    _TirqSDKErrorLogMgr::LogError("TirqGC2SDK_003_006_ReqSDKCheckPay", "makeData", "null == _data || null == _clientData");
    return std::nullopt;
  }
  TirqGC2SDK_003_006_ReqSDKCheckPay d;
  // A pay check names no product. The eight product members are set to present but empty strings,
  // so jsonText is given an empty text here and not an absent one. A new product member in the
  // base class has to be added to this list as well, or it stays absent.
  for (std::optional<std::string>* m : {&d._m_sGameOrderId, &d._m_sSdkProductId, &d._m_sGameProductId,
                                        &d._m_sGameProductName, &d._m_sCurrency, &d._m_sRmbMoney, &d._m_sUsMoney,
                                        &d._m_sSdkValue}) {
    *m = std::string();
  }
  d.fillAccount(*_data, rechargeCallBackUrl);
  return d;
}

std::optional<TirqGC2SDK_003_005_ReqSDKShowPrice> TirqGC2SDK_003_005_ReqSDKShowPrice::makeData(
    const std::optional<std::string>& sdkGoodsId) {
  // The absence test must come first, since calling empty() through an absent optional is
  // undefined. Unlike the two pay bodies, this refusal writes no error line.
  if (!sdkGoodsId || sdkGoodsId->empty()) return std::nullopt;
  TirqGC2SDK_003_005_ReqSDKShowPrice d;
  d._m_sSdkGoodsId = *sdkGoodsId;
  return d;
}

nlohmann::ordered_json TirqGC2SDK_003_005_ReqSDKShowPrice::toJson() const {
  nlohmann::ordered_json j;
  j["sdkGoodsId"] = _m_sSdkGoodsId;
  return j;
}

namespace {
// A body that could not be made leaves the envelope's "data" empty.
template <class T>
const ITirqSDKRequestData* bodyOrNone(const std::optional<T>& body) {
  // The result points into the caller's optional, so that optional has to outlive the send; the
  // req methods keep it in a local for this reason. The conversion to the interface pointer also
  // adjusts the address for the pay bodies, where the interface is the second base, and keeps null
  // as null.
  return body ? &*body : nullptr;
}
}  // namespace

void TirqSDKMainId003ProtocolMgr::reqSID001IsUsePlatformPayWnd(PayWndDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, reqSID001IsUsePlatformPayWnd, callback);
  tirqKeepCallback(_m_dSubId001Delegate, std::move(callback));
  // This question has no parameters, so null is the normal body here and not a sign of failure.
  tirqSendRequest<TirqSDK2GC_003_001_RetIsUsePlatformPayWnd>(MAINID, 1, nullptr);
}

void TirqSDKMainId003ProtocolMgr::reqSID002BuyGoods(const TirqSDKBuyGoodsArgs& args, const TirqSDKAccountInfo* account,
                                                    const ClientDataInfo* client, FlagDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, reqSID002BuyGoods, args, account, client, callback);
  // The callback is kept before the body is built, so it is already in its slot even if makeData
  // then refuses the input.
  tirqKeepCallback(_m_dSubId002Delegate, std::move(callback));
  const auto body = TirqGC2SDK_003_002_ReqBuyGoods::makeData(args, account, client);
  // There is no early return for a missing body: with a null account the error is logged and sub
  // id 2 is still sent. A caller that wants nothing sent has to check its records first.
  tirqSendRequest<TirqSDK2GC_003_002_RetBuyGoods>(MAINID, 2, bodyOrNone(body));
}

void TirqSDKMainId003ProtocolMgr::reqSID004IsHaveSDKShowPrice(HaveShowPriceDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, reqSID004IsHaveSDKShowPrice, callback);
  tirqKeepCallback(_m_dSubId004Delegate, std::move(callback));
  tirqSendRequest<TirqSDK2GC_003_004_RetIsHaveSDKShowPrice>(MAINID, 4, nullptr);
}

void TirqSDKMainId003ProtocolMgr::reqSID005SDKShowPrice(const std::optional<std::string>& sdkGoodsId,
                                                        ShowPriceDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, reqSID005SDKShowPrice, sdkGoodsId, callback);
  tirqKeepCallback(_m_dSubId005Delegate, std::move(callback));
  // An absent or empty goods id gives no body, and the request goes out without one.
  const auto body = TirqGC2SDK_003_005_ReqSDKShowPrice::makeData(sdkGoodsId);
  tirqSendRequest<TirqSDK2GC_003_005_RetSDKShowPrice>(MAINID, 5, bodyOrNone(body));
}

void TirqSDKMainId003ProtocolMgr::reqSID006SDKCheckPay(const std::optional<std::string>& rechargeCallBackUrl,
                                                       const TirqSDKAccountInfo* account, const ClientDataInfo* client,
                                                       FlagDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, reqSID006SDKCheckPay, rechargeCallBackUrl, account, client, callback);
  tirqKeepCallback(_m_dSubId006Delegate, std::move(callback));
  // A null account or client record ends up here as a null body pointer, as in reqSID002BuyGoods.
  const auto body = TirqGC2SDK_003_006_ReqSDKCheckPay::makeData(rechargeCallBackUrl, account, client);
  tirqSendRequest<TirqSDK2GC_003_006_RetSDKCheckPay>(MAINID, 6, bodyOrNone(body));
}

void TirqSDKMainId003ProtocolMgr::reqSID007IsGetGameOrderId(GameOrderIdDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, reqSID007IsGetGameOrderId, callback);
  tirqKeepCallback(_m_dSubId007Delegate, std::move(callback));
  tirqSendRequest<TirqSDK2GC_003_007_RetIsGetGameOrderId>(MAINID, 7, nullptr);
}

void TirqSDKMainId003ProtocolMgr::reqSID008IsGetSDKRechargeUrl(RechargeUrlDelegate callback) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, reqSID008IsGetSDKRechargeUrl, callback);
  tirqKeepCallback(_m_dSubId008Delegate, std::move(callback));
  tirqSendRequest<TirqSDK2GC_003_008_RetIsGetSDKRechargeUrl>(MAINID, 8, nullptr);
}

void TirqSDKMainId003ProtocolMgr::retSID001IsUsePlatformPayWnd(bool suc,
                                                               const std::optional<TirqSDKReturn_IsUsePlatformPayWnd>& data) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, retSID001IsUsePlatformPayWnd, suc, data);
  // suc and data are handed on unchanged. data is optional, so the callback has to test it before
  // reading the record.
  tirqDeliver(_m_dSubId001Delegate, suc, data);
}
void TirqSDKMainId003ProtocolMgr::retSID002BuyGoods(bool suc) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, retSID002BuyGoods, suc);
  tirqDeliver(_m_dSubId002Delegate, suc);
}
void TirqSDKMainId003ProtocolMgr::retSID004IsHaveSDKShowPrice(bool suc,
                                                              const std::optional<TirqSDKReturn_IsHaveSDKShowPrice>& data) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, retSID004IsHaveSDKShowPrice, suc, data);
  tirqDeliver(_m_dSubId004Delegate, suc, data);
}
void TirqSDKMainId003ProtocolMgr::retSID005SDKShowPrice(bool suc, const std::optional<TirqSDKReturn_SDKShowPrice>& data) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, retSID005SDKShowPrice, suc, data);
  tirqDeliver(_m_dSubId005Delegate, suc, data);
}
void TirqSDKMainId003ProtocolMgr::retSID006SDKCheckPay(bool suc) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, retSID006SDKCheckPay, suc);
  // Sub ids 2 and 6 have slots of the same type, so the compiler would not notice if one ret
  // method used the other's slot.
  tirqDeliver(_m_dSubId006Delegate, suc);
}
void TirqSDKMainId003ProtocolMgr::retSID007IsGetGameOrderId(bool suc,
                                                            const std::optional<TirqSDKReturn_IsGetGameOrderId>& data) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, retSID007IsGetGameOrderId, suc, data);
  tirqDeliver(_m_dSubId007Delegate, suc, data);
}
void TirqSDKMainId003ProtocolMgr::retSID008IsGetSDKRechargeUrl(
    bool suc, const std::optional<TirqSDKReturn_IsGetSDKRechargeUrl>& data) {
  HOTFIX_VOID(TirqSDKMainId003ProtocolMgr, retSID008IsGetSDKRechargeUrl, suc, data);
  tirqDeliver(_m_dSubId008Delegate, suc, data);
}

}  // namespace TirqSDKFrameWork
