/*
 * Asks the player what to do when the client's version is out of date. Init subscribes to two
 * sources: the start-up flow's check, where the client's update tag decides between an optional
 * and a forced update, and the login version manager's result, which offers download or exit. Both
 * end in ShowMsgBoxUI, which resets the box, attaches the actions to its buttons and opens it.
 * Choosing the download leads to downloadNewVersion, which quits the program afterwards.
 */
#include "login/ui/version_box_ui.h"

#include <algorithm>
#include <cctype>

#include "boot/data/game_data_center.h"
#include "boot/state/start_up_flow.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/loop_ports.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "login/login_host.h"
#include "ui/dialog/dialog_tools.h"

using dialog_tools::SetShown;
using dialog_tools::SetText;

namespace {

std::string StartMessage(const std::string& key) { return PreMsgCfgTool::GetMsgCfgFormat(key); }

void SetCaption(engine::GameObject* root, const char* path, const std::string& key) {
  SetText(EngineExtends::GetChildControl<engine::UILabel>(root, path), StartMessage(key));
}

bool IsWebAddress(const std::string& url) {
  std::string lower = url.substr(0, 8);
  // Taking unsigned char matters: tolower is undefined for negative values, which a plain char can
  // hold for non-ASCII bytes.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.starts_with("http://") || lower.starts_with("https://");
}

}  // namespace

void VersionBoxUI::Init() {
  HOTFIX_VOID(VersionBoxUI, Init);
  // Stops a second Init from subscribing again, which would handle each version result twice.
  if (isInited) return;
  isInited = true;
  BaseUI::Init();
  LoginVersionMgr::Instance().OnVersionAction.Add(this, &VersionBoxUI::onVersionAction);
  StartUpFlow::Instance().OnCheckLoginVersionAction.Add(this, &VersionBoxUI::OnCheckLoginVersionAction);
}

void VersionBoxUI::Release() {
  HOTFIX_VOID(VersionBoxUI, Release);
  BaseUI::Release();
  if (!isInited) return;
  isInited = false;
  LoginVersionMgr::Instance().OnVersionAction.Remove(this, &VersionBoxUI::onVersionAction);
  StartUpFlow::Instance().OnCheckLoginVersionAction.Remove(this, &VersionBoxUI::OnCheckLoginVersionAction);
}

void VersionBoxUI::OnInitUICtrl() {
  HOTFIX_VOID(VersionBoxUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  contentLabel = GetChildControl<engine::UILabel>("ContentLabel");
  okButton = GetChildControl<engine::UIButton>("OkButton");
  yesButton = GetChildControl<engine::UIButton>("YesButton");
  noButton = GetChildControl<engine::UIButton>("NoButton");
  // Has to follow the lookups above, because it works on the label and buttons they bind.
  Clear();
}

void VersionBoxUI::OnPreOpen() {
  HOTFIX_VOID(VersionBoxUI, OnPreOpen);
  BaseUI::OnPreOpen();
  engine::GameObject* root = parentGO.Get();
  SetCaption(root, "TitleLabel", "VersionBoxUI_Label1");
  SetCaption(root, "NoButton/Label", "VersionBoxUI_Label2");
  SetCaption(root, "YesButton/Label", "VersionBoxUI_Label3");
}

void VersionBoxUI::OnPreClose() {
  HOTFIX_VOID(VersionBoxUI, OnPreClose);
  BaseUI::OnPreClose();
  Clear();
}

void VersionBoxUI::Clear() {
  dialog_tools::ResetButtons({okButton.Get(), yesButton.Get(), noButton.Get()});
  SetText(contentLabel.Get(), "");
}

void VersionBoxUI::ShowMsgBoxUI(std::int32_t _type, const std::string& _content, Action _okAction, Action _noAction) {
  HOTFIX_VOID(VersionBoxUI, ShowMsgBoxUI, _type, _content);
  CheckLoadResource();
  // The code below only adds click handlers and only switches buttons on, so what the previous
  // question left has to be reset first.
  Clear();
  SetText(contentLabel.Get(), _content);
  // Callers may pass an empty action, as the forced update does for No; calling an empty
  // std::function would throw.
  const auto run = [](const Action& action) {
    if (action) action();
  };
  if (_type == kTypeYesNo) {
    SetShown(yesButton.Get(), true);
    SetShown(noButton.Get(), true);
    // Yes and OK run their action without hiding the box, while No hides it before its action
    // runs.
    if (yesButton) yesButton->onClick.Add([run, ok = std::move(_okAction)] { run(ok); });
    if (noButton) {
      noButton->onClick.Add([this, run, no = std::move(_noAction)] {
        SetVisible(false, false);
        run(no);
      });
    }
  } else if (_type == kTypeOk) {
    SetShown(okButton.Get(), true);
    if (okButton) okButton->onClick.Add([run, ok = std::move(_okAction)] { run(ok); });
  } else {
    // An unknown type leaves the box reset and does not open it.
    return;
  }
  SetVisible(true, false);
}

void VersionBoxUI::OnCheckLoginVersionAction(LoginVersionError _versionError, std::string _downloadUrl) {
  HOTFIX_VOID(VersionBoxUI, OnCheckLoginVersionAction, static_cast<std::int32_t>(_versionError), _downloadUrl);
  // Only the big and small version errors are handled here; any other result, including none,
  // opens nothing.
  if (_versionError != LoginVersionError_BigVersionError && _versionError != LoginVersionError_SmallVersionError) return;
  const TirqSDKEnumUpdateClientTag tag = GameDataCenter::Instance().gameClientInfo().updateClientTag;
  if (tag == TirqSDKEnumUpdateClientTag::TIP_UPDATE) {
    // The address is copied into the action because the click comes after this call has returned.
    // Declining the optional update goes on to the bundle update.
    ShowMsgBoxUI(
        kTypeYesNo, StartMessage("VersionBoxUI_0"), [url = _downloadUrl] { downloadNewVersion(url); },
        [] { StartUpFlow::Instance().Host().StartBundleUpdate(LoopPorts::IsVask()); });
  } else if (tag == TirqSDKEnumUpdateClientTag::FORCE_UPDATE) {
    // The forced update offers a single OK button, so the player cannot decline; a tag other than
    // these two opens no box.
    ShowMsgBoxUI(kTypeOk, StartMessage("VersionUI_UpdateForced"), [url = _downloadUrl] { downloadNewVersion(url); },
                 nullptr);
  }
}

void VersionBoxUI::onVersionAction(LoginVersionError _error, const pb::ClientToLoginServerCheckVersionRes&) {
  // Only the error is passed on. The server's answer is not read, since ShowUI takes the address
  // from the stored client info.
  ShowUI(_error);
}

void VersionBoxUI::ShowUI(LoginVersionError _error) {
  HOTFIX_VOID(VersionBoxUI, ShowUI, static_cast<std::int32_t>(_error));
  if (_error == LoginVersionError_None) return;
  CheckLoadResource();
  SetCaption(parentGO.Get(), "NoButton/Label", "VersionUI_UpdateForcedExit");
  ShowMsgBoxUI(
      kTypeYesNo, StartMessage("VersionUI_UpdateForced"),
      [] { downloadNewVersion(GameDataCenter::Instance().gameClientInfo().updateClientUrl.value_or("")); },
      [] { LoginHost::Instance().Get().Quit(); });
}

// Quits on every path. A web address is opened first, an empty one is skipped silently, and any
// other text is logged as a warning without printing the address itself.
void VersionBoxUI::downloadNewVersion(const std::string& _url) {
  HOTFIX_STATIC_VOID(VersionBoxUI, downloadNewVersion, _url);
  if (IsWebAddress(_url)) {
    LoginHost::Instance().Get().OpenUrl(_url);
  } else if (!_url.empty()) {
    ELOG_WARN("VersionBoxUI: the download address is not a web address; not opened");
  }
  LoginHost::Instance().Get().Quit();
}
