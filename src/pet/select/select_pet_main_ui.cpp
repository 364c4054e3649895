/*
 * Ties three element buttons to the detail screen, each with its own species id.
 */
#include "pet/select/select_pet_main_ui.h"

#include "core/util/hotfix_hook.h"
#include "pet/select/select_pet_new_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void SelectPetMainUI::OnInitUICtrl() {
  HOTFIX_VOID(SelectPetMainUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  for (const auto& [button, petCfgId] : {std::pair{"GrassButton", 101}, {"FireButton", 104}, {"WaterButton", 107}}) {
    // Each lambda captures its own copy, because the list is gone when a click comes.
    const int id = petCfgId;
    tools.SetButtonEvent(parentGO.Get(), button, [id] {
      if (SelectPetNewUI* ui = SelectPetNewUI::Instance()) ui->ShowByPetCfgId(id);
    });
  }
}
