/*
 * Holds one invitation at a time as two ids, set by ShowMsgBoxUI and reset by Clear on closing.
 * The buttons answer through the duel manager and hide the box, while a click on a link in the
 * text asks for the inviter's player information and leaves the box open. An id of 0 means that
 * there is nothing to answer or to look up.
 */
#include "pvp/duel/ui/accept_pvp_box_ui.h"

#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_link_click.h"
#include "engine/ui/ui_widget.h"
#include "proto/msg_types.h"
#include "proto/proxy_player.pb.h"
#include "pvp/duel/invite_pvp_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/objects/proxy_player_mgr.h"

void AcceptPvpBoxUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  contentLabel = GetChildControl<engine::UILabel>("ContentLabel");
  if (engine::UILabel* label = contentLabel.Get()) {
    engine::UILinkClick::Get(label->gameObject())->onLinkClicked.Add(this, &AcceptPvpBoxUI::OnClickedTextAction);
  }
  yesButton = GetChildControl<engine::UIButton>("YesButton");
  noButton = GetChildControl<engine::UIButton>("NoButton");
  for (engine::UIButton* b : {yesButton.Get(), noButton.Get()}) {
    if (b != nullptr) b->gameObject()->SetActive(true);
  }
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  // The flag means refusal, so the No button passes true and the Yes button false.
  tool.SetButtonEvent_MsgCallbackResumeNormal(root, "NoButton", [this] { OnAnswer(true); }, MSG_INVITEPVP_ACCEPT_RES, nullptr);
  tool.SetButtonEvent_MsgCallbackResumeNormal(root, "YesButton", [this] { OnAnswer(false); }, MSG_INVITEPVP_ACCEPT_RES, nullptr);
  Clear();
}

void AcceptPvpBoxUI::OnAnswer(bool _refuse) {
  // The answer must go out before the box is hidden, because closing clears pvpId.
  if (pvpId != 0) InvitePvpMgr::Instance().AcceptPvp(pvpId, _refuse);
  SetVisible(false, false);
}

void AcceptPvpBoxUI::ShowMsgBoxUI(const std::string& _text, std::uint32_t _pvpId, std::uint64_t _invitePlayerId) {
  // Loading comes first so that the label exists when the text is set, and the ids follow Clear,
  // which would wipe them.
  CheckLoadResource();
  Clear();
  pvpId = _pvpId;
  invitePlayerId = _invitePlayerId;
  if (engine::UILabel* label = contentLabel.Get()) label->SetText(_text);
  SetVisible(true, false);
}

void AcceptPvpBoxUI::OnClickedTextAction(const std::string&) {
  if (invitePlayerId == 0) return;
  ProxyPlayerMgr::Instance().ProxyPlayerInfoReq(invitePlayerId, pb::Normal);
}

void AcceptPvpBoxUI::Clear() {
  pvpId = 0;
  invitePlayerId = 0;
  if (engine::UILabel* label = contentLabel.Get()) label->SetText(std::string());
}

void AcceptPvpBoxUI::OnPreOpen() { BaseUI::OnPreOpen(); }

void AcceptPvpBoxUI::OnPreClose() {
  BaseUI::OnPreClose();
  Clear();
}
