#include "ui/dialog/confirm_box_ui.h"
#include "core/util/hotfix_hook.h"

#include "assets/update/asset_bundle_version_mgr.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"
#include "ui/dialog/dialog_tools.h"
#include "ui/dialog/ui_dialog_hooks.h"

using dialog_tools::SetShown;
using dialog_tools::SetText;

void ConfirmBoxUI::Init() {
  HOTFIX_VOID(ConfirmBoxUI, Init);
  if (isInited) return;
  isInited = true;
  AssetBundleVersionMgr::Instance().onFailDelegate.Add(this, &ConfirmBoxUI::OnAddFailAssetBundle);
}

void ConfirmBoxUI::Release() {
  HOTFIX_VOID(ConfirmBoxUI, Release);
  BaseUI::Release();
  if (isInited) AssetBundleVersionMgr::Instance().onFailDelegate.Remove(this, &ConfirmBoxUI::OnAddFailAssetBundle);
  isInited = false;
  requests_.Clear();
  presentedId_ = 0;
}

void ConfirmBoxUI::OnInitUICtrl() {
  HOTFIX_VOID(ConfirmBoxUI, OnInitUICtrl);
  titleLabel = GetChildControl<engine::UILabel>("TitleLabel");
  contentLabel = GetChildControl<engine::UILabel>("ContentLabel");
  okButton = GetChildControl<engine::UIButton>("OkButton");
  okBtnLabel = GetChildControl<engine::UILabel>("OkButton/Label");
  yesButton = GetChildControl<engine::UIButton>("YesButton");
  yesBtnLabel = GetChildControl<engine::UILabel>("YesButton/Label");
  noButton = GetChildControl<engine::UIButton>("NoButton");
  noBtnLabel = GetChildControl<engine::UILabel>("NoButton/Label");
  Clear();
}

void ConfirmBoxUI::OnPreOpen() {
  HOTFIX_VOID(ConfirmBoxUI, OnPreOpen);
  BaseUI::OnPreOpen();
  if (const BoxRequest* top = requests_.Top(); top != nullptr && top->id != presentedId_) Present(*top);
}

void ConfirmBoxUI::OnPreClose() {
  HOTFIX_VOID(ConfirmBoxUI, OnPreClose);
  BaseUI::OnPreClose();
  Clear();
}

void ConfirmBoxUI::Clear() {
  HOTFIX_VOID(ConfirmBoxUI, Clear);
  dialog_tools::ResetButtons({okButton.Get(), yesButton.Get(), noButton.Get()});
  SetText(titleLabel.Get(), "");
  SetText(contentLabel.Get(), "");
  presentedId_ = 0;
}

void ConfirmBoxUI::ShowMsgBoxUI(eMessageBoxType eMBT, const std::string& title, const std::string& content,
                                const std::string& okBtnMsg, const std::string& noBtnMsg, Action okAction,
                                Action noAction) {
  HOTFIX_VOID(ConfirmBoxUI, ShowMsgBoxUI, eMBT, title, content, okBtnMsg, noBtnMsg, okAction, noAction);
  if (!IsKnownMessageBoxType(eMBT)) {
    ELOG_WARN("ConfirmBoxUI: box type {} is neither one-button nor two-button; not shown", static_cast<int>(eMBT));
    return;
  }
  requests_.Push(BoxRequest{0, eMBT, title, content, okBtnMsg, noBtnMsg, std::move(okAction), std::move(noAction)});
  CheckLoadResource();
  Present(*requests_.Top());
  SetVisible(true, false);
}

void ConfirmBoxUI::Present(const BoxRequest& r) {
  Clear();
  if (!r.title.empty()) SetText(titleLabel.Get(), r.title);
  if (!r.content.empty()) SetText(contentLabel.Get(), r.content);
  const std::uint64_t id = r.id;
  // Bound directly: the start-up has no click sound yet.
  if (r.type == eMessageBoxType::eMBT_YesNo) {
    SetShown(yesButton.Get(), true);
    SetShown(noButton.Get(), true);
    if (!r.ok.empty()) SetText(yesBtnLabel.Get(), r.ok);
    if (!r.no.empty()) SetText(noBtnLabel.Get(), r.no);
    if (yesButton) yesButton->onClick.Add([this, id] { Answer(id, true); });
    if (noButton) noButton->onClick.Add([this, id] { Answer(id, false); });
  } else {
    SetShown(okButton.Get(), true);
    if (!r.ok.empty()) SetText(okBtnLabel.Get(), r.ok);
    if (okButton) okButton->onClick.Add([this, id] { Answer(id, true); });
  }
  presentedId_ = id;
}

void ConfirmBoxUI::Answer(std::uint64_t id, bool ok) {
  std::optional<BoxRequest> r = requests_.Take(id);
  if (!r) return;
  presentedId_ = 0;
  if (const BoxRequest* top = requests_.Top()) {
    Present(*top);
  } else {
    SetVisible(false, false);
  }
  const Action& action = ok ? r->okAction : r->noAction;
  if (action) action();
}

void ConfirmBoxUI::OnAddFailAssetBundle(const AssetBundleDownloadInfo&, bool isDownloadFail) {
  // A full disk has a box of its own; a retry could only fail again.
  if (engine::storage::Storage::DiskFull()) return;
  ShowMsgBoxUI(
      eMessageBoxType::eMBT_YesNo, PreMsgCfgTool::GetMessage("ConfirmBoxUI_3"),
      PreMsgCfgTool::GetMessage(isDownloadFail ? "ConfirmBoxUI_2" : "ConfirmBoxUI_0"),
      PreMsgCfgTool::GetMessage("TirqSDKAPIPayMgr_11"), PreMsgCfgTool::GetMessage("VersionUI_UpdateForcedExit"),
      [] { AssetBundleVersionMgr::Instance().StartHotUpdate(true, true, nullptr); },
      [] {
        if (auto& q = UIDialogHooks::Instance().quitApplication) q();
      });
}
