/*
 * Turns the duel manager's events into the state of one HUD button and into hints. Init subscribes
 * the handlers; a notice is stored and shows the button, and a click on it formats the question
 * and passes the text, the invitation id and the inviter's id to the question box. Replies,
 * withdrawals and refusals come back through the same events and drop the stored notice if its id
 * matches. The stored notice and the button are kept in step, also when the notice comes before
 * the template is loaded.
 */
#include "pvp/duel/ui/invite_pvp_ui.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "pvp/duel/ui/accept_pvp_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/tools/player_text.h"

namespace {

void ShowDuelHint(const std::string& _text) { UIDialogHooks::Instance().ShowHint(_text); }

}  // namespace

InvitePvpUI::InvitePvpUI() = default;

// The handlers are bound to this object, so they must be gone before it is, even if Release was
// not called.
InvitePvpUI::~InvitePvpUI() { unsubscribe(); }

void InvitePvpUI::Init() {
  BaseUI::Init();
  // A second Init while subscribed adds nothing; otherwise each event would be handled twice and
  // each hint shown twice. Release empties the list, so a later Init subscribes again.
  if (!subscriptions.Empty()) return;
  subscriptions.Add(&InvitePvpMgr::OnInviteResAction, this, &InvitePvpUI::OnInviteResAction);
  subscriptions.Add(&InvitePvpMgr::OnInviteNotifyAction, this, &InvitePvpUI::OnInviteNotifyAction);
  subscriptions.Add(&InvitePvpMgr::OnCancelResAction, this, &InvitePvpUI::OnCancelResAction);
  subscriptions.Add(&InvitePvpMgr::OnCancelSyncAction, this, &InvitePvpUI::OnCancelSyncAction);
  subscriptions.Add(&InvitePvpMgr::OnAcceptResAction, this, &InvitePvpUI::OnAcceptResAction);
  subscriptions.Add(&InvitePvpMgr::OnRefuseNotifyAction, this, &InvitePvpUI::OnRefuseNotifyAction);
}

// Unsubscribes before the base releases the screen, so no event reaches a handler during or after
// that.
void InvitePvpUI::Release() {
  unsubscribe();
  BaseUI::Release();
}

void InvitePvpUI::unsubscribe() {
  subscriptions.Clear();
}

void InvitePvpUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  fightButton = EngineExtends::FindChildWithPath(parentGO.Get(), "FightButton");
  UILogicToolMgr::Instance().SetButtonEvent(parentGO.Get(), "FightButton", [this] { OnClickFight(); });
  // A notice that came before the template loaded set no button yet.
  setMainWigetVisible(pvpNotifyMsg != nullptr);
}

void InvitePvpUI::OnClickFight() {
  if (pvpNotifyMsg == nullptr) return;
  // The name is put inside markup that has a link of its own, so it is escaped first; a tag in a
  // player's name would otherwise act as part of the question.
  const std::string name = PlayerText::ForMarkup(pvpNotifyMsg->inviteplayername(), PlayerText::kRoleNameBytes);
  if (AcceptPvpBoxUI* box = AcceptPvpBoxUI::Instance()) {
    box->ShowMsgBoxUI(MsgCfgTool::GetMsgCfgFormat("InvitePvpUI_InvitePVP", name), pvpNotifyMsg->pvpid(),
                      pvpNotifyMsg->inviteplayerid());
  }
}

void InvitePvpUI::OnPreClose() {
  // The held invitation stays: the HUD shows the button again while the manager holds it.
  BaseUI::OnPreClose();
}

bool InvitePvpUI::IsHavePvp() const {
  // The stored notice alone is not enough, because the manager can drop an invitation on its own;
  // its dictionary has the last word.
  return pvpNotifyMsg != nullptr && InvitePvpMgr::Instance().GetMsgInviteDict().contains(pvpNotifyMsg->pvpid());
}

void InvitePvpUI::setMainWigetVisible(bool _visible) {
  // Does nothing while the template is not loaded. OnInitUICtrl sets the button from the stored
  // notice later.
  if (engine::GameObject* button = fightButton.Get()) button->SetActive(_visible);
}

void InvitePvpUI::HideFor(std::uint32_t _pvpId) {
  // With 6 held, a call for 5 changes nothing, so a late reply for an older invitation cannot
  // remove the newer offer.
  if (pvpNotifyMsg != nullptr && pvpNotifyMsg->pvpid() != _pvpId) return;
  pvpNotifyMsg.reset();
  setMainWigetVisible(false);
}

void InvitePvpUI::OnInviteNotifyAction(const InvitePvpMgr::NotifyPtr& _notify) {
  // The latest notice wins: it replaces one still held, and the button then opens the new one.
  pvpNotifyMsg = _notify;
  setMainWigetVisible(true);
}

void InvitePvpUI::OnInviteResAction(const pb::MsgInvitePvpInviteRes& _res) {
  // The code is part of the text key, so code 2 looks up InvitePvpUI_InviteCode_2. Code 0 also has
  // a text, as a sent invitation is confirmed to the player.
  ShowDuelHint(MsgCfgTool::GetMsgCfgFormat("InvitePvpUI_InviteCode_" + std::to_string(_res.errorcode())));
}

void InvitePvpUI::OnAcceptResAction(const pb::MsgInvitePvpAcceptRes& _res) {
  if (_res.errorcode() != 0) {
    ShowDuelHint(MsgCfgTool::GetMsgCfgFormat("InvitePvpUI_Accept_" + std::to_string(_res.errorcode())));
    // A failed answer leaves the invitation pending, so its button stays to answer again.
    return;
  }
  HideFor(_res.pvpid());
}

void InvitePvpUI::OnCancelResAction(const pb::MsgInviteCancelRes& _res) {
  if (pvpNotifyMsg != nullptr && pvpNotifyMsg->pvpid() == _res.pvpid()) HideFor(_res.pvpid());
}

void InvitePvpUI::OnCancelSyncAction(const pb::MsgInviteCancelSync& _sync) {
  if (pvpNotifyMsg != nullptr && pvpNotifyMsg->pvpid() == _sync.pvpid()) HideFor(_sync.pvpid());
}

void InvitePvpUI::OnRefuseNotifyAction(const pb::MsgInvitePvpRefuseNotify& _notice) {
  // The hint is shown for each refusal, whether or not its id is the held one.
  ShowDuelHint(MsgCfgTool::GetMsgCfgFormat("InvitePvpUI_Refuse",
                                           PlayerText::ForLabel(_notice.refuseplayername(), PlayerText::kRoleNameBytes)));
  HideFor(_notice.pvpid());
}
