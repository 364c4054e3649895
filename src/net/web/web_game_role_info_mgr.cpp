#include "net/web/web_game_role_info_mgr.h"
#include "core/util/hotfix_hook.h"

#include <string>

#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/web/web_req.h"
#include "net/web/web_req_mgr.h"
#include "net/web/web_req_services.h"
#include "net/web/web_role_events.h"

void WebGameRoleInfoMgr::Init() {
  HOTFIX_VOID(WebGameRoleInfoMgr, Init);
  WebRoleEvents& events = WebRoleEvents::Instance();
  events.OnEnterMainGameAction.Add(this, &WebGameRoleInfoMgr::OnEnterMainGame);
  events.OnVaskEnterMainGameAction.Add(this, &WebGameRoleInfoMgr::OnEnterMainGame);
  events.OnPlayerChangeLvAction.Add(this, &WebGameRoleInfoMgr::OnPlayerChangeLv);
  events.OnVipChangeAction.Add(this, &WebGameRoleInfoMgr::OnVipChange);
  events.OnChangeNameResAction.Add(this, &WebGameRoleInfoMgr::OnChangeNameRes);
  events.OnChangeHeadImageResAction.Add(this, &WebGameRoleInfoMgr::OnChangeHeadImageRes);
  NetMgr::Instance().OnDisconnectAction.Add(this, &WebGameRoleInfoMgr::OnDisconnect);
}

void WebGameRoleInfoMgr::Release() {
  HOTFIX_VOID(WebGameRoleInfoMgr, Release);
  if (NetMgr::HasInstance()) NetMgr::Instance().OnDisconnectAction.Remove(this, &WebGameRoleInfoMgr::OnDisconnect);
  if (!WebRoleEvents::HasInstance()) return;
  WebRoleEvents& events = WebRoleEvents::Instance();
  events.OnEnterMainGameAction.Remove(this, &WebGameRoleInfoMgr::OnEnterMainGame);
  events.OnVaskEnterMainGameAction.Remove(this, &WebGameRoleInfoMgr::OnEnterMainGame);
  events.OnPlayerChangeLvAction.Remove(this, &WebGameRoleInfoMgr::OnPlayerChangeLv);
  events.OnVipChangeAction.Remove(this, &WebGameRoleInfoMgr::OnVipChange);
  events.OnChangeNameResAction.Remove(this, &WebGameRoleInfoMgr::OnChangeNameRes);
  events.OnChangeHeadImageResAction.Remove(this, &WebGameRoleInfoMgr::OnChangeHeadImageRes);
}

void WebGameRoleInfoMgr::OnEnterMainGame() {
  isEnterWorld = true;
  SyncPlayerinfoToWeb(TYPE_ENTER_WORLD);
}

void WebGameRoleInfoMgr::OnPlayerChangeLv() { SyncIfInWorld(TYPE_LEVEL); }
void WebGameRoleInfoMgr::OnVipChange() { SyncIfInWorld(TYPE_VIP); }
void WebGameRoleInfoMgr::OnChangeNameRes() { SyncIfInWorld(TYPE_RENAME); }
void WebGameRoleInfoMgr::OnChangeHeadImageRes() { SyncIfInWorld(TYPE_HEAD_IMAGE); }
void WebGameRoleInfoMgr::OnDisconnect() { isEnterWorld = false; }

void WebGameRoleInfoMgr::SyncIfInWorld(std::int32_t type) {
  if (isEnterWorld) SyncPlayerinfoToWeb(type);
}

void WebGameRoleInfoMgr::SyncPlayerinfoToWeb(std::int32_t type) {
  HOTFIX_VOID(WebGameRoleInfoMgr, SyncPlayerinfoToWeb, type);
  const WebReqServices& services = WebReqServices::Instance();
  const IWebReqContext& ctx = services.Context();
  const IWebRoleSource& role = services.RoleSource();

  std::string name = role.GetRoleName();
  if (name.empty()) return;
  std::string accountId = WebReqParamTool::AccountId();
  if (accountId.empty() || ctx.GetAccountId() == 0) return;
  const std::optional<std::int32_t> serverId = ctx.GetSelectGateServerId();
  if (!serverId) return;

  WebReqParams params = WebReqParamTool::Channel();
  params.emplace_back("type", std::to_string(type));
  params.emplace_back("accountId", std::move(accountId));
  params.emplace_back("serverId", std::to_string(*serverId));
  params.emplace_back("playerId", std::to_string(role.GetDBID()));
  params.emplace_back("playerHeadId", std::to_string(role.GetHeadImage()));
  params.emplace_back("playerName", std::move(name));
  params.emplace_back("playerLevel", std::to_string(role.GetLevel()));
  params.emplace_back("playerVip", std::to_string(ctx.GetCurVipType()));
  ELOG_INFO("role info channelType -> {}", ctx.GetChannelId());
  WebReqMgr::Instance().Req(eWPUT_GameRoleInfo, std::move(params), nullptr);
}
