/*
 * Asks the player to agree to a download of a given size and runs the caller's action once they
 * do. OnInitUICtrl finds the controls and wires the buttons, OnPreOpen fills in the fixed texts,
 * and ShowABSize sets the size text, the layout and the pending action before it makes the window
 * visible. The yes button hides the window and runs that action; the no button quits the
 * application.
 */
#include "boot/ui/hot_update_ui.h"
#include "core/util/hotfix_hook.h"

#include <fmt/format.h>

#include "boot/state/start_up_flow.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"

namespace {

constexpr std::int64_t kKiB = 1024;
constexpr std::int64_t kMiB = 1024 * 1024;

void SetPosition(engine::Component* c, engine::Vector3 p) {
  if (c != nullptr) c->gameObject()->transform()->SetLocalPosition(p);
}

}  // namespace

std::string HotUpdateUI::GetSizeText(std::int64_t byteSize) {
  HOTFIX_STATIC_RET(HotUpdateUI, GetSizeText, byteSize);
  // The unit is chosen from the raw byte count, before rounding: 1023 gives "1023B", 1024 gives
  // "1.00KB" and 1048576 gives "1.00MB".
  if (byteSize < kKiB) return fmt::format("{}B", byteSize);
  if (byteSize < kMiB) return fmt::format("{:.2f}KB", static_cast<float>(byteSize) / static_cast<float>(kKiB));
  return fmt::format("{:.2f}MB", static_cast<float>(byteSize) / static_cast<float>(kMiB));
}

HotUpdateUI::SizeLayout HotUpdateUI::GetSizeLayout(std::int64_t byteSize) {
  HOTFIX_STATIC_RET(HotUpdateUI, GetSizeLayout, byteSize);
  SizeLayout layout;
  layout.showWifi = byteSize >= kWifiHintBytes;
  // Both buttons share one y. From 5242880 bytes up it goes from -88 to -105 and the size text's y
  // from 8.5 to 18.5.
  const float buttonsY = layout.showWifi ? -105.0f : -88.0f;
  layout.sizeParentPosition = {78.0f, layout.showWifi ? 18.5f : 8.5f, 0.0f};
  layout.noButtonPosition = {-150.0f, buttonsY, 0.0f};
  layout.yesButtonPosition = {150.0f, buttonsY, 0.0f};
  return layout;
}

void HotUpdateUI::ShowABSize(std::int64_t byteSize, std::function<void()> onOk) {
  HOTFIX_VOID(HotUpdateUI, ShowABSize, byteSize, onOk);
  // With zero or a negative size nothing is touched: onOk is neither stored nor called.
  if (byteSize < 1) return;
  CheckLoadResource();
  const SizeLayout layout = GetSizeLayout(byteSize);
  if (downSizeLabel) {
    downSizeLabel->SetText(GetSizeText(byteSize));
    // The number label is a child of the size title, so moving the parent moves both.
    if (engine::Transform* parent = downSizeLabel->gameObject()->transform()->parent()) {
      parent->SetLocalPosition(layout.sizeParentPosition);
    }
  }
  if (wifiLabel) wifiLabel->gameObject()->SetActive(layout.showWifi);
  SetPosition(noButton.Get(), layout.noButtonPosition);
  SetPosition(okButton.Get(), layout.yesButtonPosition);
  // Stored before the window shows, so a click finds this action; a later call replaces it.
  okAction = std::move(onOk);
  SetVisible(true, false);
}

void HotUpdateUI::OnInitUICtrl() {
  HOTFIX_VOID(HotUpdateUI, OnInitUICtrl);
  downSizeLabel = GetChildControl<engine::UILabel>("ResourceSizeTitleLabel/ABSizeTitleLabel");
  wifiLabel = GetChildControl<engine::UILabel>("WifiLabel");
  noButton = GetChildControl<engine::UIButton>("NoButton");
  okButton = GetChildControl<engine::UIButton>("YesButton");
  // The handler holds a raw this, so the window must outlive the button's clicks.
  if (okButton) okButton->onClick.Add([this] { OnYes(); });
  if (noButton) noButton->onClick.Add([] { StartUpFlow::Instance().Host().QuitApplication(); });
}

void HotUpdateUI::OnPreOpen() {
  HOTFIX_VOID(HotUpdateUI, OnPreOpen);
  BaseUI::OnPreOpen();
  const auto fill = [this](std::string_view path, const char* key) {
    if (engine::UILabel* label = GetChildControl<engine::UILabel>(path)) label->SetText(PreMsgCfgTool::GetMessage(key));
  };
  fill("TitleLabel", "HotUpdateUI_Label1");
  fill("Content1Label", "HotUpdateUI_Label2");
  fill("ResourceSizeTitleLabel", "HotUpdateUI_Label3");
  fill("WifiLabel", "HotUpdateUI_Label4");
}

void HotUpdateUI::OnYes() {
  // Hiding comes first: if the action calls ShowABSize again, hiding afterwards would close the
  // new question.
  SetVisible(false, false);
  // The action may ask again; keep it alive until it returns.
  std::function<void()> action = okAction;
  if (action) action();
}
