/*
 * Builds one small JSON object per request and sends it through the shared access manager under
 * the ids the class holds. Each public request starts from Func, which puts the "func" key in
 * first, adds its own fields and ends in call. The ordered JSON type keeps that insertion order in
 * the text sent, so the order of the assignments is the order on the wire.
 */
#include "sdk/protocol/el_android_protocol_mgr.h"
#include "core/util/hotfix_hook.h"

#include "sdk/framework/tirq_sdk_access_mgr.h"
#include "sdk/framework/tirq_sdk_json.h"
#include "sdk/framework/tirq_singleton.h"

namespace {

// Holds only a reference to the JSON, so the body must not outlive the object it was made from. In
// call both last until the send returns.
class JsonBody final : public TirqSDKFrameWork::ITirqSDKRequestData {
 public:
  explicit JsonBody(const nlohmann::ordered_json& json) : json(json) {}
  nlohmann::ordered_json toJson() const override { return json; }

 private:
  const nlohmann::ordered_json& json;
};

nlohmann::ordered_json Func(const char* name) {
  nlohmann::ordered_json j;
  j["func"] = name;
  return j;
}

}  // namespace

void ELAndroidProtocolMgr::call(const nlohmann::ordered_json& json) {
  HOTFIX_VOID(ELAndroidProtocolMgr, call, json);
  const JsonBody body(json);
  _TirqSingleton<TirqSDKFrameWork::_TirqSDKAccessMgr>::instance().connectGameToSDK(mainId, subId,
                                                                                                   nullptr, &body);
}

void ELAndroidProtocolMgr::InitSDK() {
  HOTFIX_VOID(ELAndroidProtocolMgr, InitSDK);
  call(Func("init"));
}

void ELAndroidProtocolMgr::SubmitData(std::uint64_t playerId, const std::string& playerName, std::int32_t serverId,
                                      std::uint32_t level) {
  HOTFIX_VOID(ELAndroidProtocolMgr, SubmitData, playerId, playerName, serverId, level);
  nlohmann::ordered_json j = Func("submitData");
  j["serverId"] = std::to_string(serverId);
  // Sent as text because a 64-bit id may exceed 2^53, beyond which readers that store JSON numbers
  // as doubles lose digits.
  j["roleId"] = std::to_string(playerId);
  j["roleName"] = playerName;
  j["roleLevel"] = std::to_string(level);
  call(j);
}

void ELAndroidProtocolMgr::SetLang(const std::string& lang) {
  HOTFIX_VOID(ELAndroidProtocolMgr, SetLang, lang);
  nlohmann::ordered_json j = Func("setLang");
  j["lang"] = lang;
  call(j);
}

void ELAndroidProtocolMgr::SetGameIdAndGkid(const std::string& gameId, const std::string& gkid) {
  HOTFIX_VOID(ELAndroidProtocolMgr, SetGameIdAndGkid, gameId, gkid);
  nlohmann::ordered_json j = Func("setGameIdAndGkid");
  j["gameId"] = gameId;
  j["gkid"] = gkid;
  call(j);
}
