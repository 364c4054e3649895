/*
 * Keeps the tapped player's object and turns the menu's buttons into requests about him. Events
 * from three singletons drive it: a selection stores the player and opens the menu, a removal from
 * the scene forgets him and closes it, and a function update lays the buttons out again. Init and
 * Release must stay in balance, because those singletons call back into this screen. The friend
 * request sender here also serves the information screen.
 */
#include "world/ui/proxy_player_head_ui.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "proto/friend.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/objects/proxy_player_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/ui/proxy_player_screen_hooks.h"

// Addresses the player by name, not by id, and returns once the message is handed to the network
// manager; the answer is left to others.
void SendFriendRequest(const std::string& _name) {
  pb::MsgFriendRequestReq req;
  pb::MsgFriendRequestBaseInfo& info = *req.add_requestinfo();
  info.set_requestname(_name);
  info.set_type(0);
  NetMgr::Instance().SendMsg(MSG_FRIEND_REQUEST_REQ, req);
}

void ProxyPlayerHeadUI::Init() {
  BaseUI::Init();
  // A repeated Init must not add the handlers a second time, or one selection would be handled
  // twice.
  if (subscribed) return;
  subscribed = true;
  ProxyPlayerMgr::Instance().OnProxyPlayerSelectedAction.Add(this, &ProxyPlayerHeadUI::OnProxyPlayerSelectedAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &ProxyPlayerHeadUI::OnRemoveObjectAction);
  ProxyPlayerScreenHooks::Instance().OnSystemFunctionUpdateAction.Add(this, &ProxyPlayerHeadUI::OnSystemFunctionUpdateAction);
}

void ProxyPlayerHeadUI::Release() {
  BaseUI::Release();
  if (!subscribed) return;
  subscribed = false;
  // These mirror the three Add calls in Init. A handler left behind would be called on a screen
  // that has been released.
  ProxyPlayerMgr::Instance().OnProxyPlayerSelectedAction.Remove(this, &ProxyPlayerHeadUI::OnProxyPlayerSelectedAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Remove(this, &ProxyPlayerHeadUI::OnRemoveObjectAction);
  ProxyPlayerScreenHooks::Instance().OnSystemFunctionUpdateAction.Remove(this,
                                                                         &ProxyPlayerHeadUI::OnSystemFunctionUpdateAction);
  // The scene owns the object, and once the removal handler is gone nothing would tell this screen
  // that the pointer had gone stale.
  proxyPlayerObject = nullptr;
}

void ProxyPlayerHeadUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  ppButtonDict[eProxyPlayerButtonType::ePPBT_ShowInfo] =
      tools.SetButtonEvent(root, "ExpandContainer/InfoButton", [this] { onShowInfo(); });
  ppButtonDict[eProxyPlayerButtonType::ePPBT_AddFriend] =
      tools.SetButtonEvent(root, "ExpandContainer/FriendButton", [this] { onAddFriend(); });
  ppButtonDict[eProxyPlayerButtonType::ePPBT_Fight] =
      tools.SetButtonEvent(root, "ExpandContainer/FightButton", [this] { onFight(); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  // An update that came before the buttons existed found nothing to lay out, so the current unlock
  // state is applied now.
  OnSystemFunctionUpdateAction();
}

// Null while no button is stored for the type, which lets the layout run before the controls are
// made.
engine::UIButton* ProxyPlayerHeadUI::GetButton(eProxyPlayerButtonType _type) const {
  const auto it = ppButtonDict.find(_type);
  return it != ppButtonDict.end() ? it->second.Get() : nullptr;
}

void ProxyPlayerHeadUI::onShowInfo() {
  if (proxyPlayerObject == nullptr) return;
  ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(proxyPlayerObject->GetDBID(), pb::Normal);
}

void ProxyPlayerHeadUI::onAddFriend() {
  if (proxyPlayerObject == nullptr) return;
  SendFriendRequest(proxyPlayerObject->GetProxyPlayerInfo().name());
}

void ProxyPlayerHeadUI::onFight() {
  if (proxyPlayerObject == nullptr) return;
  const ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  // The invitation is a hook that may be unset; the tap is then logged and nothing is sent.
  if (!hooks.invitePlayer) {
    ELOG_WARN("ProxyPlayerHeadUI: no PvP invitation in this client; player {} is not invited",
              proxyPlayerObject->GetDBID());
    return;
  }
  hooks.invitePlayer(proxyPlayerObject->GetDBID());
}

void ProxyPlayerHeadUI::OnProxyPlayerSelectedAction(ProxyPlayerObject* _object) {
  // Stored before the menu opens, so its buttons already act on the new player. A second selection
  // simply replaces the first.
  proxyPlayerObject = _object;
  SetVisible(true, false);
}

void ProxyPlayerHeadUI::OnRemoveObjectAction(SceneObject* _object) {
  // The null test matters when no player is held: a null object would otherwise equal the null
  // pointer kept here and close the menu. Removals of other objects are ignored.
  if (_object == nullptr || _object != proxyPlayerObject) return;
  proxyPlayerObject = nullptr;
  SetVisible(false, false);
}

void ProxyPlayerHeadUI::OnSystemFunctionUpdateAction() {
  const ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  // The position advances only past buttons that are shown, so a locked function leaves no gap.
  // With both unlocked the friend button stands at -200 and the fight button at -50; with friends
  // locked the fight button moves to -200.
  float x = kFirstButtonX;
  for (const auto& [type, function] : {std::pair{eProxyPlayerButtonType::ePPBT_AddFriend, eFunctionTokenType::eFTT_Friend},
                                       std::pair{eProxyPlayerButtonType::ePPBT_Fight, eFunctionTokenType::eFTT_InvitePvp}}) {
    engine::UIButton* button = GetButton(type);
    if (button == nullptr) continue;
    const bool shown = hooks.IsFunctionUnlock(function);
    button->gameObject()->SetActive(shown);
    if (!shown) continue;
    button->gameObject()->transform()->SetLocalPosition({x, 0.0f, 0.0f});
    x += kButtonSpacing;
  }
}
