/*
 * Binds the invite-code window's controls once, resets them at each opening and checks the typed
 * code before handing it to InviteRewardMgr. OnInitUICtrl has to run before OnPreOpen, because it
 * creates the reward widgets that OnPreOpen uses without a null check. The window keeps no copy of
 * the code; the click handler reads it from the input control.
 */
#include "activity/outreach/write_invte_code_ui.h"

#include <algorithm>
#include <string>

#include "activity/outreach/invite_reward_mgr.h"
#include "config/framework/reward_item.h"
#include "config/tables/activity_reward_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/hotfix_hook.h"
#include "core/util/utf8.h"
#include "engine/ui/ui_controls.h"
#include "mainui/reward/reward_item_widget.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
void InviteCodeHint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMessage(key)); }
}  // namespace

WriteInvteCodeUI::WriteInvteCodeUI() = default;
WriteInvteCodeUI::~WriteInvteCodeUI() = default;

void WriteInvteCodeUI::OnInitUICtrl() {
  HOTFIX_VOID(WriteInvteCodeUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  inviteCodeInput = GetChildControl<engine::UIInput>("MiddleContainer/InviteCodeInput");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "GetRwdButton", [this] { onGetRwdButtonClicked(); });
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
  // The template numbers its widgets from 1, so index 0 binds RwdItemWidget1 and index 2 binds
  // RwdItemWidget3.
  for (std::size_t i = 0; i < kRwdWidgetCount; ++i) {
    rwdItemWigetList[i] = std::make_unique<RewardItemWidget>(
        widget_tools::Child(root, "MiddleContainer/RwdContainer/RwdItemWidget" + std::to_string(i + 1)), false);
  }
}

void WriteInvteCodeUI::OnPreOpen() {
  HOTFIX_VOID(WriteInvteCodeUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (engine::UIInput* input = inviteCodeInput.Get()) input->SetValue(std::string());
  // All widgets are emptied and hidden before the config is looked up, so a missing config or a
  // shorter list leaves no reward from an earlier opening.
  for (const auto& widget : rwdItemWigetList) {
    widget->Clear();
    widget->SetVisible(false);
  }
  const EnterInviteRewardConfig* cfg = EnterInviteRewardConfigMgr::Instance().GetConfig();
  if (cfg == nullptr) return;
  // The shortest of the three bounds wins: 4 ids with 2 numbers show 2 rewards, and 5 of each show
  // 3.
  const std::size_t shown = std::min({cfg->ItemId.size(), cfg->ItemNumber.size(), kRwdWidgetCount});
  for (std::size_t i = 0; i < shown; ++i) {
    rwdItemWigetList[i]->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, cfg->ItemId[i], cfg->ItemNumber[i], 0u));
    rwdItemWigetList[i]->SetVisible(true);
  }
}

void WriteInvteCodeUI::onGetRwdButtonClicked() {
  HOTFIX_VOID(WriteInvteCodeUI, onGetRwdButtonClicked);
  InviteRewardMgr& mgr = InviteRewardMgr::Instance();
  // This comes before the input is read, so an invited player gets this hint whatever was typed.
  if (mgr.BeInvitedUserId() != 0) {
    InviteCodeHint("WriteInvteCodeUI_HaveInvited");
    return;
  }
  const engine::UIInput* input = inviteCodeInput.Get();
  // A missing input control counts as empty text and ends in the empty hint.
  const std::string code = input != nullptr ? input->value() : std::string();
  if (code.empty()) {
    InviteCodeHint("WriteInvteCodeUI_Empty");
    return;
  }
  // The length is in UTF-16 units, not bytes: six Chinese characters take 18 bytes in UTF-8 but
  // count as 6 and pass.
  if (Utf8::Utf16Length(code) != InviteRewardMgr::kInviteCodeLength) {
    InviteCodeHint("WriteInvteCodeUI_FormatError");
    return;
  }
  mgr.SendBeInvitedReq(code);
  SetVisible(false, false);
}
