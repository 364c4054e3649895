/*
 * Wires the screen's buttons and note input once, then fills the card on each opening and again on
 * each profile change until it closes. Opening and closing pair up the subscription through one
 * flag. Losing the input's focus starts the note check, which compares the text with the saved
 * note before validating and sending it.
 */
#include "world/player/player_info_ui.h"

#include "config/tools/forbidden_text_tool.h"
#include "core/util/utf8.h"
#include "engine/ui/ui_button.h"
#include "login/setting/setting_mgr.h"
#include "mainui/hud/hints_ui.h"
#include "net/manager/net_mgr.h"
#include "proto/setting.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_mgr.h"
#include "world/player/player_mgr.h"

namespace {

// A name that yields no screen is ignored.
void OpenScreen(const char* name) {
  if (BaseUI* ui = UIMgr::Instance().GetUI(name)) ui->SetVisible(true, false);
}

}  // namespace

void PlayerInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "RightContainer/TopContainer/SettingButton", [] { OpenScreen("SettingUI"); });
  tools.SetButtonEvent(root, "RightContainer/TopContainer/ChangeNameButton", [] { OpenScreen("ChangeNameUI"); });
  tools.SetButtonEvent(root, "RightContainer/TopContainer/ChangeHeadButton", [] { OpenScreen("SelectHeadImageUI"); });
  tools.SetButtonEvent(root, "RightContainer/TopContainer/PlayerTitleWidget/SwitchButton", [] {
    // The port is read at the tap, not at wiring time, so an opener installed later still works.
    if (const auto& open = PlayerInfoPorts::Instance().openTitleUI) open();
  });
  tools.SetButtonEvent(root, "RightContainer/RedeemCodeButton", [] {
    if (const auto& open = SettingHooks::Instance().openRedeemCodeUI) open();
  });
  tools.SetButtonEvent(root, "RightContainer/SwitchUserButton", [this] {
    // The screen closes before the logout call, and closes even when no logout is installed.
    SetVisible(false, false);
    if (const auto& logout = PlayerInfoPorts::Instance().logout) logout();
  });
  uiSwitchBtn = GetChildControl<engine::UIButton>("RightContainer/SwitchUserButton");
  playerInfoContainer = std::make_unique<PlayerInfoContainer>(root);
  personalNoteInput = GetChildControl<engine::UIInput>("RightContainer/DownContainer/DescInput");
  if (engine::UIInput* input = personalNoteInput.Get()) {
    input->onSelect.Add([this](bool selected) {
      // The event reports both gaining and losing the focus; only the loss starts the check.
      if (!selected) OnPersonalNoteLeft();
    });
  }
}

void PlayerInfoUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (playerInfoContainer) playerInfoContainer->OnPreOpen();
  Refresh();
  // Loads the saved note into the input, so leaving it unedited compares as unchanged and sends
  // nothing.
  if (engine::UIInput* input = personalNoteInput.Get()) input->SetValue(SettingMgr::Instance().GetPersonalNote());
  // Keeps repeated openings without a close from adding the handler twice.
  if (!subscribed) {
    subscribed = true;
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Add(this, &PlayerInfoUI::onPlayerInfoChangeAction);
  }
}

void PlayerInfoUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (playerInfoContainer) {
    playerInfoContainer->OnPreClose();
    playerInfoContainer->Clear();
  }
  if (subscribed) {
    subscribed = false;
    PlayerMgr::Instance().OnPlayerInfoChangeAction.Remove(this, &PlayerInfoUI::onPlayerInfoChangeAction);
  }
}

void PlayerInfoUI::Refresh() {
  if (playerInfoContainer) playerInfoContainer->RefreshPlayer();
}

void PlayerInfoUI::onPlayerInfoChangeAction() { Refresh(); }

std::string PlayerInfoUI::OnPersonalNoteLeft() {
  engine::UIInput* input = personalNoteInput.Get();
  if (input == nullptr) return {};
  const std::string note = input->value();
  // Comes before the other checks, so an empty note that was already empty raises no hint.
  if (note == SettingMgr::Instance().GetPersonalNote()) return {};
  std::string refusal;
  if (note.empty()) {
    refusal = "PlayerInfo_PersonalNoteEmpty";
  } else if (Utf8::ByteCount(note) > kNoteBytes) {
    refusal = "PlayerInfo_PersonalNoteToLong";
  } else if (ForbiddenTextTool::IsContainsForbiddenText(note, true)) {
    refusal = "ContainsForbiddenText";
  }
  if (!refusal.empty()) {
    if (HintsUI* hints = HintsUI::Instance()) hints->ShowByMsgId(refusal);
    // The rejected text stays in the input, so the player can correct it.
    return refusal;
  }
  pb::MsgSettingChangePersonalNoteReq req;
  req.set_personalnote(note);
  // Only the request goes out here; the saved note is not changed by this method.
  NetMgr::Instance().SendMsg(MSG_SETTING_CHANGE_PERSONAL_NOTE_REQ, req);
  return {};
}
