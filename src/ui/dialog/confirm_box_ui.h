#pragma once
// The box of the start-up: part of the start scene, it works before the game's screens and tables
// exist, and offers to retry or quit when the bundle update fails. Requests replace and return as
// in MessageBoxUI; a request of an unknown type is refused.
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "ui/base_ui.h"
#include "ui/dialog/box_buttons.h"
#include "ui/dialog/box_request_stack.h"

struct AssetBundleDownloadInfo;

class ConfirmBoxUI : public TBaseUI<ConfirmBoxUI> {
 public:
  using Action = std::function<void()>;

  // Empty texts keep what the template (or the title and content cleared before) shows.
  void ShowMsgBoxUI(eMessageBoxType eMBT, const std::string& title, const std::string& content,
                    const std::string& okBtnMsg, const std::string& noBtnMsg, Action okAction, Action noAction);
  // The bundle update failed: retry (yes) or quit (no).
  void OnAddFailAssetBundle(const AssetBundleDownloadInfo& ab, bool isDownloadFail);

  // Once: subscribes to the bundle update's failure event.
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Clear();

 private:
  void Present(const BoxRequest& r);
  void Answer(std::uint64_t id, bool ok);

  engine::ObjectRef<engine::UILabel> titleLabel;
  BoxButtons buttons;
  BoxRequestStack requests_;
  bool isInited = false;
};
