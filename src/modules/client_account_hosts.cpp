/*
 * Answers the SDK logic, the request layer and the game data centre by going to the game's
 * singletons at the moment of each call. ClientSDKLogicHost builds its account record from
 * GameDataCenter and LocalSave, while ClientAccountSource goes to the login modules and VipMgr.
 * That record is the one piece of state held here; the other hosts keep nothing between calls. The
 * head image, the chosen server and the closing of the connection test HasInstance first, so a
 * manager that does not exist gives a fallback or no action.
 */
#include "modules/client_account_hosts.h"

#include <charconv>

#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "core/util/hotfix_hook.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "login/login_info_module.h"
#include "login/login_mgr.h"
#include "login/login_process_module.h"
#include "login/vorla/vorla_login_ui.h"
#include "modules/client_boxes.h"
#include "modules/client_ports.h"
#include "world/player/player_mgr.h"
#include "net/manager/net_mgr.h"
#include "sdk/logic/tirq_sdk_logic_mgr.h"
#include "store/vip/vip_mgr.h"

using TirqSDKFrameWork::TirqSDKLogicHost;

namespace {

// Null means either that there is no LoginMgr or that it found no such module, so callers test the
// pointer before using it.
const LoginProcessModule* Process() {
  if (!LoginMgr::HasInstance()) return nullptr;
  return LoginMgr::Instance().FindLoginModule<LoginProcessModule>();
}

}  // namespace

std::optional<TirqSDKFrameWork::TirqSDKChargeItem> ClientSDKLogicHost::GetChargeConfig(std::uint32_t id) const {
  return TirqSDKLogicHost::Instance().Defaults().GetChargeConfig(id);
}

void ClientSDKLogicHost::ReqGameOrderId(std::uint32_t productType, std::uint32_t productId,
                                        const std::optional<std::string>& extValue, OrderIdCallback callback) {
  TirqSDKLogicHost::Instance().Defaults().ReqGameOrderId(productType, productId, extValue, std::move(callback));
}

// Hands out a pointer to the member, not a copy: the next call overwrites what an earlier caller
// still holds, so values needed later must be copied.
TirqSDKFrameWork::TirqSDKAccountInfo* ClientSDKLogicHost::GetAccountInfo() {
  HOTFIX_RET(ClientSDKLogicHost, GetAccountInfo);
  GameDataCenter& data = GameDataCenter::Instance();
  const std::uint64_t accountId = data.GetAccountId();
  // Account id 0 means no account is known yet. Returning here leaves the record untouched, with
  // whatever an earlier call wrote.
  if (accountId == 0) return nullptr;
  const AccountDataInfo& role = data.gameInfo();
  account.accountId = accountId;
  account.roleId = role.roleId;
  account.roleName = role.roleName;
  account.roleLevel = role.roleLevel;
  account.roleType = role.roleType;
  account.partName = role.partName;
  account.vipLevel = role.vipLevel;
  account.gold = role.gold;
  account.diamond = role.diamond;
  account.serverId = data.GetServerId();
  // The server name and the creation time come from the local save, not from the role snapshot
  // that fills the fields above.
  account.serverName = LocalSave::GetString(LocalSaveDef::LOGIN_SERVERNAME, "");
  const std::string created = LocalSave::GetString(LocalSaveDef::LOGIN_ACCOUNT_CREATETIME, "0");
  std::int64_t createTime = 0;
  // from_chars leaves createTime unchanged when the text has no leading number or overflows, so
  // the 0 set above is the fallback. A saved "1700" gives 1700, "17x" gives 17 and "x17" gives 0.
  std::from_chars(created.data(), created.data() + created.size(), createTime);
  account.createRoleTime = createTime;
  return &account;
}

const ClientDataInfo* ClientSDKLogicHost::GetClientInfo() const {
  return &GameDataCenter::Instance().gameClientInfo();
}

void ClientSDKLogicHost::SetVersionChannelId(std::int32_t channelId) {
  HOTFIX_VOID(ClientSDKLogicHost, SetVersionChannelId, channelId);
  GameDataCenter::Instance().SetChannelId(channelId);
}

bool ClientSDKLogicHost::IsEscapeKeyDown() const { return engine::Input::GetKeyDown(engine::KeyCode::Escape); }

void ClientSDKLogicHost::HideVorlaLoginUI() {
  HOTFIX_VOID(ClientSDKLogicHost, HideVorlaLoginUI);
  VorlaLoginUI* ui = VorlaLoginUI::Instance();
  // The screen is hidden only when it exists and is showing, so a second call does nothing
  // further.
  if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
}

void ClientSDKLogicHost::CloseGameServerConnection() {
  HOTFIX_VOID(ClientSDKLogicHost, CloseGameServerConnection);
  if (NetMgr::HasInstance()) NetMgr::Instance().Close();
}

void ClientSDKLogicHost::LoginMgrLogout() {
  HOTFIX_VOID(ClientSDKLogicHost, LoginMgrLogout);
  LoginMgr::Instance().Logout();
}

void ClientWebReqHost::ShowConfirmBoxOk(const std::string& content, std::function<void()> okAction) {
  // The hook line needs okAction intact, so it must stay ahead of the std::move below.
  HOTFIX_VOID(ClientWebReqHost, ShowConfirmBoxOk, content, okAction);
  ShowClientConfirmBox(false, "", content, "OK", "", std::move(okAction), nullptr);
}

void ClientWebReqHost::ShowMessageBoxOk(const std::string& content, std::function<void()> okAction) {
  HOTFIX_VOID(ClientWebReqHost, ShowMessageBoxOk, content, okAction);
  ShowClientMessageBoxOk(content, std::move(okAction));
}

void ClientWebReqHost::Logout() {
  HOTFIX_VOID(ClientWebReqHost, Logout);
  // Goes through the SDK's logic manager, unlike LoginMgrLogout, which calls the login manager
  // directly.
  TirqSDKFrameWork::TirqSDKLogicMgr::Instance().Logout();
}

std::string ClientRoleSource::GetRoleName() const { return GameDataCenter::Instance().gameInfo().roleName; }

std::int32_t ClientRoleSource::GetLevel() const {
  return static_cast<std::int32_t>(GameDataCenter::Instance().gameInfo().roleLevel);
}

std::uint32_t ClientRoleSource::GetHeadImage() const {
  // 0 stands for no head image while there is no PlayerMgr.
  return PlayerMgr::HasInstance() ? PlayerMgr::Instance().GetHeadImage() : 0;
}

std::uint64_t ClientRoleSource::GetDBID() const { return GameDataCenter::Instance().gameInfo().roleId; }

std::uint64_t ClientAccountSource::GetAccountId() const { return LoginInfoModule::StoredAccountId(); }

std::int32_t ClientAccountSource::GetServerId() const {
  const std::optional<std::int32_t> id = GetSelectGateServerId();
  // Flattens "no server chosen" to 0. A caller that must tell that apart from a real id should use
  // GetSelectGateServerId.
  return id.value_or(0);
}

std::optional<std::int32_t> ClientAccountSource::GetSelectGateServerId() const {
  const LoginProcessModule* process = Process();
  // The order matters: the module pointer is tested before it is asked for the server info, and
  // the info before its id is read.
  if (process == nullptr || !process->GetSelectGateServerInfo()) return std::nullopt;
  return process->GetSelectGateServerInfo()->id;
}

std::uint32_t ClientAccountSource::GetCurVipType() const { return VipMgr::Instance().GetCurVipType(); }
