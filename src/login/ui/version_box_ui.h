#pragma once
// The box that tells the player about client updates. It lives in the start scene, so it can open
// before the configuration tables exist; its texts come from the start-up message table.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "login/login_version_mgr.h"
#include "ui/base_ui.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class VersionBoxUI : public TBaseUI<VersionBoxUI> {
 public:
  using Action = std::function<void()>;
  // Box types: one OK button, or Yes and No.
  static constexpr std::int32_t kTypeOk = 1;
  static constexpr std::int32_t kTypeYesNo = 2;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void ShowMsgBoxUI(std::int32_t _type, const std::string& _content, Action _okAction, Action _noAction);
  // The login server's verdict.
  void ShowUI(LoginVersionError _error);
  // The start-up client-version verdict.
  void OnCheckLoginVersionAction(LoginVersionError _versionError, std::string _downloadUrl);

  // Only web addresses go to the browser; the application quits in any case.
  static void downloadNewVersion(const std::string& _url);

 private:
  void onVersionAction(LoginVersionError _error, const pb::ClientToLoginServerCheckVersionRes& _record);
  void Clear();

  engine::ObjectRef<engine::UILabel> contentLabel;
  engine::ObjectRef<engine::UIButton> okButton;
  engine::ObjectRef<engine::UIButton> yesButton;
  engine::ObjectRef<engine::UIButton> noButton;
  bool isInited = false;
};
