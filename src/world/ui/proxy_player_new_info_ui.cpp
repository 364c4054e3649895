/*
 * Shows the information the server sent about another player and offers friend, black-list, fight
 * and chat actions on him. The answer arrives through the proxy player manager's event, is copied
 * into msgRes, fills the player panel and the pet items, and then opens the screen. The button
 * handlers work from that copy, and closing resets it, so they do nothing useful without a shown
 * player. Features of other parts are reached through hooks that may be unset, and each use tests
 * its hook first.
 */
#include "world/ui/proxy_player_new_info_ui.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/friend.pb.h"
#include "proto/readers/friend_delete_answer.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/ui/proxy_player_head_ui.h"
#include "world/ui/proxy_player_screen_hooks.h"

namespace {

// The style sent with a friend delete request to ask for a move to the black list.
constexpr std::uint32_t kToBlackList = 1;
constexpr const char* kButtons = "RightContainer/ButtonContainer/";
constexpr const char* kPetItems = "LeftContainer/PetTeamContainer/PetItem";

void Hint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key)); }

}  // namespace

void ProxyPlayerNewInfoUI::Init() {
  BaseUI::Init();
  // Guards against a second subscription, which would make every answer refresh and open the
  // screen twice.
  if (subscribed) return;
  subscribed = true;
  ProxyPlayerMgr::Instance().OnProxyPlayerInfoResAction.Add(this, &ProxyPlayerNewInfoUI::OnProxyPlayerInfoResAction);
}

void ProxyPlayerNewInfoUI::Release() {
  BaseUI::Release();
  // Without a matching Init there is no subscription to take back. After this the manager no
  // longer calls into the screen.
  if (!subscribed) return;
  subscribed = false;
  ProxyPlayerMgr::Instance().OnProxyPlayerInfoResAction.Remove(this, &ProxyPlayerNewInfoUI::OnProxyPlayerInfoResAction);
}

void ProxyPlayerNewInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  playerInfoContainer = std::make_unique<PlayerInfoContainer>(root);
  // Cleared first, so building the controls again replaces the items instead of adding more behind
  // them.
  petItemList.clear();
  for (std::uint32_t i = 1; i <= kTeamPetItems; ++i) {
    engine::GameObject* item = EngineExtends::FindChildWithPath(root, kPetItems + std::to_string(i));
    const auto& make = ProxyPlayerScreenHooks::Instance().makeTeamPetItem;
    // A null entry is kept when the node or the hook is missing, so later items stay in their
    // places: "PetItem3" is at index 2 even if "PetItem2" does not exist.
    petItemList.push_back(item != nullptr && make ? make(item) : nullptr);
  }
  const std::string buttons = kButtons;
  // This button is tied to the answer of its request, and the answer needs no work here. A click
  // that sends nothing gets no answer, so the handler marks the request as refused on those paths.
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, buttons + "AddFriendButton", [this] { onAddFriend(); },
                                               MSG_FRIEND_REQUEST_RES, [](NetMsgData) {});
  deleteFriendBtn = tools.SetButtonEvent_MsgCallbackResumeNormal(root, buttons + "AddBlackListButton",
                                                                 [this] { onAddBlackList(); }, MSG_FRIEND_DELETE_RES,
                                                                 [this](NetMsgData data) { onDeleteRes(data); });
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, buttons + "FightButton", [this] { onFight(); },
                                               MSG_INVITEPVP_INVITE_RES, [](NetMsgData) {});
  tools.SetButtonEvent(root, buttons + "PrivateChatButton", [this] { onPrivateChat(); });
}

void ProxyPlayerNewInfoUI::OnPreOpen() { BaseUI::OnPreOpen(); }

void ProxyPlayerNewInfoUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (playerInfoContainer) playerInfoContainer->OnPreClose();
  // Must come before RefreshPetItems: with no message that method clears every pet item, while
  // with the old one it would fill them again.
  msgRes.reset();
  if (playerInfoContainer) playerInfoContainer->Clear();
  RefreshPetItems();
}

void ProxyPlayerNewInfoUI::RefreshPetItems() {
  for (std::size_t i = 0; i < petItemList.size(); ++i) {
    if (petItemList[i] == nullptr) continue;
    // With a team of two, the first two items are filled as positions 1 and 2 and the others are
    // cleared, so no pet of an earlier player stays behind. The pointer passed leads into msgRes
    // and is good only until that is replaced or reset.
    if (msgRes && static_cast<int>(i) < msgRes->teampetinfos_size()) {
      petItemList[i]->Refresh(static_cast<std::uint32_t>(i + 1), &msgRes->teampetinfos(static_cast<int>(i)));
    } else {
      petItemList[i]->Clear();
    }
  }
}

// Without a friend list hook nobody counts as a friend, which also closes the black-list and chat
// actions.
bool ProxyPlayerNewInfoUI::IsFriend(std::uint64_t _playerId) const {
  const ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  return hooks.isHaveFriend && hooks.isHaveFriend(_playerId);
}

void ProxyPlayerNewInfoUI::OnProxyPlayerInfoResAction(const pb::MsgProxyPlayerInfoRes& _msg) {
  // The same event carries answers to other kinds of request; those must not open this screen.
  if (_msg.reqtype() != pb::Normal && _msg.reqtype() != pb::CrossServer) return;
  // The framework makes the controls when the screen is first shown.
  CheckLoadResource();
  // Copied, because the button handlers read it long after the event's own message may be gone.
  msgRes = _msg;
  if (engine::UIButton* button = deleteFriendBtn.Get()) {
    // The black-list button is grey for anyone who is not a friend. The look is set once per
    // answer, so onAddBlackList tests friendship again at the click.
    if (auto* sprite = button->gameObject()->GetComponent<engine::UISprite>()) sprite->isGray = !IsFriend(_msg.playerid());
  }
  if (playerInfoContainer) {
    // Cleared before it is filled, since a new answer can arrive while another player is still
    // shown and no close has run in between.
    playerInfoContainer->Clear();
    playerInfoContainer->OnPreOpen();
    playerInfoContainer->Refresh(_msg);
  }
  RefreshPetItems();
  SetVisible(true, false);
}

void ProxyPlayerNewInfoUI::onAddFriend() {
  if (!msgRes) return;
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  const ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  // Both hooks are needed for the tests below, so without either one no request is sent.
  if (!hooks.friendCount || !hooks.isHaveFriend) {
    ELOG_WARN("ProxyPlayerNewInfoUI: no friend list in this client; no friend request sent");
    tools.MarkRequestRefused();
    return;
  }
  if (hooks.friendCount() > kFriendListFull) {
    tools.RefuseRequest("FriendUI_FriendFull");
    return;
  }
  if (hooks.isHaveFriend(msgRes->playerid())) {
    tools.RefuseRequest("FriendUI_HaveFriend");
    return;
  }
  SendFriendRequest(msgRes->name());
  // Shown as soon as the request is sent; it does not mean that the other player accepted.
  Hint("ProxyPlayerInfoUI_AddFriend");
}

void ProxyPlayerNewInfoUI::onAddBlackList() {
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // Covers a closed screen as well as a player who is not a friend; both end without a message to
  // the server.
  if (!msgRes || !IsFriend(msgRes->playerid())) {
    tools.MarkRequestRefused();
    return;
  }
  const ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  // An unset hook skips this early test. The server can still report a full list, and onDeleteRes
  // shows the same hint for it.
  if (hooks.isBlackListFull && hooks.isBlackListFull()) {
    tools.RefuseRequest("FriendUI_BlackListFull");
    return;
  }
  pb::MsgFriendDeleteReq req;
  req.set_friendid(msgRes->playerid());
  req.set_style(kToBlackList);
  NetMgr::Instance().SendMsg(MSG_FRIEND_DELETE_REQ, req);
}

void ProxyPlayerNewInfoUI::onDeleteRes(NetMsgData data) {
  // The move is told only once the server made it, and only for the player shown; a refusal
  // says why instead.
  const auto res = ParseOrLog<pb::MsgFriendDeleteRes>(data, "ProxyPlayerNewInfoUI", "black-list answer");
  // Drops an answer that cannot be parsed, one that arrives after the screen was closed, and one
  // about a player other than the one shown now.
  if (!res || !msgRes || res->friendid() != msgRes->playerid()) return;
  if (const auto refused = FriendDeleteRefusalCode(res->style())) {
    if (*refused == pb::eFE_Error_MyListFull) {
      Hint("FriendUI_BlackListFull");
    } else {
      // The code becomes part of the message key, so 7 would look up "FriendUI_ErrorCode7". The
      // temporary string lives until the call returns, which keeps the pointer valid for Hint.
      Hint(("FriendUI_ErrorCode" + std::to_string(*refused)).c_str());
    }
    return;
  }
  Hint("ProxyPlayerInfoUI_AddBlackList");
}

void ProxyPlayerNewInfoUI::onFight() {
  if (!msgRes) return;
  const ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  // Marked as refused because no invitation goes out, so the answer this button is tied to will
  // not come.
  if (!hooks.invitePlayer) {
    ELOG_WARN("ProxyPlayerNewInfoUI: no PvP invitation in this client; player {} is not invited", msgRes->playerid());
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  hooks.invitePlayer(msgRes->playerid());
}

void ProxyPlayerNewInfoUI::onPrivateChat() {
  if (!msgRes) return;
  // Chat is open to friends only. This button waits for no answer, so a plain return is enough and
  // nothing has to be marked as refused.
  if (!IsFriend(msgRes->playerid())) {
    Hint("ChatUI_FriendCanWisper");
    return;
  }
  const ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  if (!hooks.chatWithPlayer) {
    ELOG_WARN("ProxyPlayerNewInfoUI: no private chat in this client");
    return;
  }
  // The chat takes the player's data before the screen closes, because OnPreClose empties msgRes
  // and the reference would then lead nowhere.
  hooks.chatWithPlayer(*msgRes);
  SetVisible(false, false);
}
