/*
 * Puts the text handed to Show into a label and makes the screen visible; the close and blur
 * buttons both hide it.
 */
#include "activity/ui/activity_desc_ui.h"

#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void ActivityDescUI::OnInitUICtrl() {
  HOTFIX_VOID(ActivityDescUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  descLabel = GetChildControl<engine::UILabel>("Container/InfoScrollView/Grid/DescLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(parentGO.Get(), "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(parentGO.Get(), "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void ActivityDescUI::Show(const std::string& desc) {
  // descLabel is bound in OnInitUICtrl, so loading has to come before the label is used.
  CheckLoadResource();
  if (engine::UILabel* label = descLabel.Get()) label->SetText(desc);
  SetVisible(true, false);
}
