/*
 * Shows one friend and turns the row's buttons into server requests, hook calls or windows.
 * Refresh keeps a pointer to the friend record, and every handler works from it, so a cleared row
 * has nothing to act on. Give, collect and duel are registered with a response message, and their
 * paths that start no request call MarkRequestRefused or RefuseFormat. Chat and duel run through
 * hooks that may be unset, in which case the click is only logged.
 */
#include "social/friend/ui/friend_main_widget.h"

#include <fmt/format.h>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "item/use/item_use_ports.h"
#include "net/manager/net_mgr.h"
#include "proto/msg_types.h"
#include "proto/proxy_player.pb.h"
#include "social/friend/ui/friend_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/ui/proxy_player_screen_hooks.h"

// Twenty digits hold the largest 64-bit id, so text order equals number order. Id 9 becomes
// nineteen zeros and a 9 and sorts before id 10; unpadded, "10" would come before "9".
std::string FriendMainWidget::RowName(std::uint64_t _friendId) { return fmt::format("{:020}", _friendId); }

void FriendMainWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  look.Bind(_parentGO);
  friendValue1Label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "IntimacyContainer/FriendValue1Label");
  friendValue2Label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "IntimacyContainer/FriendValue2Label");
  friendValue3Label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "IntimacyContainer/FriendValue3Label");
  giveStateSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ButtonContainer/GiveStateSprite");
  openFuncInteractLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ButtonContainer/InteractButton/OpenFuncLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "InfoButton", [this] {
    if (msgFriendInfo != nullptr) FriendUITool::ShowPlayerInfo(msgFriendInfo->friendid());
  });
  giveButton = tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "ButtonContainer/GiveButton", [this] { onGive(); },
                                                            MSG_FRIEND_SEND_POWER_RES, nullptr);
  getButton = tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "ButtonContainer/GetButton", [this] { onGet(); },
                                                           MSG_FRIEND_GET_POWER_RES, nullptr);
  tools.SetButtonEvent(_parentGO, "ButtonContainer/ChatButton", [this] { onChat(); });
  tools.SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "ButtonContainer/PKButton", [this] { onPK(); }, MSG_INVITEPVP_INVITE_RES,
                                               nullptr);
  tools.SetButtonEvent(_parentGO, "ButtonContainer/InteractButton", [this] { onInteract(); });
}

void FriendMainWidget::Clear() {
  // Dropping the pointer is what disarms the buttons, since each handler tests it first.
  msgFriendInfo = nullptr;
  look.Clear();
  refreshFriendValue(0);
}

void FriendMainWidget::Refresh(const pb::MsgFriendInfo* _msgFriendInfo) {
  // A null record leaves the row as it was, including the record it already holds.
  if (_msgFriendInfo == nullptr) return;
  msgFriendInfo = _msgFriendInfo;
  const pb::MsgFriendInfo& info = *_msgFriendInfo;
  look.Show(info.headimage(), info.name(), info.viptype(), info.lv(), info.isonline(), info.offlinetime());
  // Collecting and giving are independent, so both buttons can show at once. The give button and
  // the given mark exclude each other.
  widget_tools::SetActive(getButton, info.iscangetpower() && !info.isgetpower());
  widget_tools::SetActive(giveButton, !info.havesendpower());
  widget_tools::SetActive(giveStateSprite, info.havesendpower());
  // The friend record carries no friend value yet: every value label stays hidden.
  refreshFriendValue(0);
  SetName(RowName(info.friendid()));
}

void FriendMainWidget::refreshFriendValue(std::int32_t _value) {
  // All three are hidden first, so a row reused with another value never shows two labels.
  widget_tools::SetActive(friendValue1Label, false);
  widget_tools::SetActive(friendValue2Label, false);
  widget_tools::SetActive(friendValue3Label, false);
  // Tested from the highest step down: 50 and above takes the third label, 10 to 49 the second, 1
  // to 9 the first. Zero or a negative value shows none.
  const engine::ObjectRef<engine::UILabel>* chosen = _value >= 50 ? &friendValue3Label
                                                     : _value >= 10 ? &friendValue2Label
                                                     : _value >= 1  ? &friendValue1Label
                                                                    : nullptr;
  if (chosen == nullptr) return;
  widget_tools::SetText(*chosen, std::to_string(_value));
  widget_tools::SetActive(*chosen, true);
}

void FriendMainWidget::onGive() {
  if (msgFriendInfo == nullptr) {
    // No request goes out on this path, so no response will follow, and the button logic has to be
    // told.
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  pb::MsgFriendSendPowerReq req;
  req.add_friendid(msgFriendInfo->friendid());
  NetMgr::Instance().SendMsg(MSG_FRIEND_SEND_POWER_REQ, req);
}

void FriendMainWidget::onGet() {
  if (msgFriendInfo == nullptr) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  // The stamina cap's own check shows its hint; without one the server decides.
  if (const auto& power = ItemUsePorts::Instance().power; power != nullptr && !power->CheckPlayerPowerLimit()) {
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  const std::uint32_t max = FriendUITool::MaxCollections();
  // The same daily limit as in collect-all, tested here for a single friend. It comes after the
  // stamina check, so if both limits are reached the stamina check refuses first.
  if (FriendUITool::TodayCollections() >= max) {
    FriendUITool::RefuseFormat("FriendUI_OverMaxPowerCnt", max);
    return;
  }
  pb::MsgFriendGetPowerReq req;
  req.add_friendid(msgFriendInfo->friendid());
  NetMgr::Instance().SendMsg(MSG_FRIEND_GET_POWER_REQ, req);
}

void FriendMainWidget::onChat() {
  if (msgFriendInfo == nullptr) return;
  const ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  if (!hooks.chatWithPlayer) {
    ELOG_INFO("friends: no private chat in this client; friend {} is not whispered to", msgFriendInfo->friendid());
    return;
  }
  // The chat hook takes a player info message, so one is filled from the friend record here
  // without asking the server.
  pb::MsgProxyPlayerInfoRes player;
  player.set_reqtype(pb::Normal);
  player.set_playerid(msgFriendInfo->friendid());
  player.set_name(msgFriendInfo->name());
  player.set_lv(msgFriendInfo->lv());
  player.set_headimage(msgFriendInfo->headimage());
  player.set_isonline(msgFriendInfo->isonline());
  player.set_offlinetime(msgFriendInfo->offlinetime());
  player.set_viptype(msgFriendInfo->viptype());
  hooks.chatWithPlayer(player);
}

void FriendMainWidget::onPK() {
  const ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  if (msgFriendInfo == nullptr || !hooks.invitePlayer) {
    // One branch covers a cleared row and an unset hook; the inner test is needed because the log
    // line reads the friend id.
    if (msgFriendInfo != nullptr) ELOG_INFO("friends: no duel invitation in this client; friend {} is not invited", msgFriendInfo->friendid());
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  hooks.invitePlayer(msgFriendInfo->friendid());
}

// A row without a lock label counts as unlocked.
void FriendMainWidget::onInteract() {
  if (msgFriendInfo == nullptr) return;
  // The lock label is the row template's: while it shows, the interaction stays closed.
  if (const engine::UILabel* lock = openFuncInteractLabel.Get(); lock != nullptr && lock->gameObject()->activeSelf()) return;
  BaseUI* window = UIMgr::Instance().GetUI("FriendInteractMainUI");
  if (window == nullptr) {
    ELOG_INFO("friends: the interaction window is not part of this build");
    return;
  }
  window->SetVisible(true, false);
}
