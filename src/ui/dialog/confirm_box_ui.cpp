/*
 * Keeps requests on a stack and draws the top one into the box's labels and buttons. ShowMsgBoxUI
 * pushes a request and presents it; a click goes to Answer, which takes the request out by its id,
 * presents the one beneath or hides the box, and then runs the chosen action. Init ties the box to
 * the bundle update's failure event, which raises a retry or quit request on the same path.
 */
#include "ui/dialog/confirm_box_ui.h"
#include "core/util/hotfix_hook.h"

#include "assets/update/asset_bundle_version_mgr.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"
#include "ui/dialog/dialog_tools.h"
#include "ui/dialog/ui_dialog_hooks.h"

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
  // Init sets the flag together with the subscription, so a Release without an Init has nothing to
  // take off.
  if (isInited) AssetBundleVersionMgr::Instance().onFailDelegate.Remove(this, &ConfirmBoxUI::OnAddFailAssetBundle);
  isInited = false;
  requests_.Clear();
  buttons.presentedId = 0;
}

void ConfirmBoxUI::OnInitUICtrl() {
  HOTFIX_VOID(ConfirmBoxUI, OnInitUICtrl);
  titleLabel = GetChildControl<engine::UILabel>("TitleLabel");
  buttons.Find(parentGO.Get());
  Clear();
}

void ConfirmBoxUI::OnPreOpen() {
  HOTFIX_VOID(ConfirmBoxUI, OnPreOpen);
  BaseUI::OnPreOpen();
  // OnPreClose wipes the texts, so a request still waiting has to be drawn again at the next
  // opening; null means there is nothing to redraw.
  if (const BoxRequest* top = buttons.ToPresentAgain(requests_)) Present(*top);
}

void ConfirmBoxUI::OnPreClose() {
  HOTFIX_VOID(ConfirmBoxUI, OnPreClose);
  BaseUI::OnPreClose();
  Clear();
}

void ConfirmBoxUI::Clear() {
  HOTFIX_VOID(ConfirmBoxUI, Clear);
  buttons.Clear();
  SetText(titleLabel.Get(), "");
}

void ConfirmBoxUI::ShowMsgBoxUI(eMessageBoxType eMBT, const std::string& title, const std::string& content,
                                const std::string& okBtnMsg, const std::string& noBtnMsg, Action okAction,
                                Action noAction) {
  HOTFIX_VOID(ConfirmBoxUI, ShowMsgBoxUI, eMBT, title, content, okBtnMsg, noBtnMsg, okAction, noAction);
  // Refused before the push, so the stack and a box on display stay as they are.
  if (!IsKnownMessageBoxType(eMBT)) {
    ELOG_WARN("ConfirmBoxUI: box type {} is neither one-button nor two-button; not shown", static_cast<int>(eMBT));
    return;
  }
  requests_.Push(BoxRequest{0, eMBT, title, content, okBtnMsg, noBtnMsg, std::move(okAction), std::move(noAction)});
  // Must precede Present: OnInitUICtrl ends in Clear, which would wipe a title written before it.
  CheckLoadResource();
  Present(*requests_.Top());
  SetVisible(true, false);
}

void ConfirmBoxUI::Present(const BoxRequest& r) {
  Clear();
  if (!r.title.empty()) SetText(titleLabel.Get(), r.title);
  if (!r.content.empty()) SetText(buttons.contentLabel.Get(), r.content);
  // The click handlers capture the id and not r, because Answer takes the request off the stack
  // and a reference to it would then dangle.
  const std::uint64_t id = r.id;
  buttons.Show(r.type);
  // Bound directly: the start-up has no click sound yet.
  if (r.type == eMessageBoxType::eMBT_YesNo) {
    if (!r.ok.empty()) SetText(buttons.yesLabel.Get(), r.ok);
    if (!r.no.empty()) SetText(buttons.noLabel.Get(), r.no);
    if (buttons.yesButton) buttons.yesButton->onClick.Add([this, id] { Answer(id, true); });
    if (buttons.noButton) buttons.noButton->onClick.Add([this, id] { Answer(id, false); });
  } else {
    if (!r.ok.empty()) SetText(buttons.okLabel.Get(), r.ok);
    if (buttons.okButton) buttons.okButton->onClick.Add([this, id] { Answer(id, true); });
  }
  buttons.presentedId = id;
}

void ConfirmBoxUI::Answer(std::uint64_t id, bool ok) {
  std::optional<BoxRequest> r = requests_.Take(id);
  // A second click on an answered request finds nothing under its id, so an action cannot run
  // twice.
  if (!r) return;
  buttons.presentedId = 0;
  if (const BoxRequest* top = requests_.Top()) {
    Present(*top);
  } else {
    SetVisible(false, false);
  }
  // Runs last, from the local copy: an action may open a new box here, and the hide above can no
  // longer close it.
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
