#include "pet/ui/attr/pet_attr_panel.h"

#include "ui/dialog/ui_logic_tool_mgr.h"

void PetAttrPanel::HideOnBlurButton() {
  if (engine::GameObject* go = parentGO.Get()) UILogicToolMgr::Instance().SetButtonEvent(go, "BlurButton", [this] { SetVisible(false); });
}
