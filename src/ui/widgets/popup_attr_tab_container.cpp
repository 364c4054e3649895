/*
 * Builds one badge per attribute and ties its button to the pop-up. A click goes to
 * PopupAttrUI::Refresh, which calls back into Refresh here to move the mark.
 */
#include "ui/widgets/popup_attr_tab_container.h"

#include <string>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/popup_attr_ui.h"

PopupAttrTabContainer::PopupAttrTabContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  const auto count = static_cast<std::int32_t>(ePetAttributeType::ePAT_Cnt);
  // Attribute values start at 1 and the count itself is the last valid one, so the loop includes
  // it.
  for (std::int32_t n = 1; n <= count; ++n) {
    const auto type = static_cast<ePetAttributeType>(n);
    engine::GameObject* go =
        _parentGO != nullptr ? EngineExtends::FindChildWithPath(_parentGO, "AttrButton" + std::to_string(n)) : nullptr;
    auto widget = std::make_unique<PetAttrWidget>(go);
    widget->Refresh(type);
    if (go != nullptr) {
      // The pop-up is looked up at click time, so a click while no instance exists does nothing.
      UILogicToolMgr::Instance().SetButtonEvent(go, "", [type] {
        if (PopupAttrUI* ui = PopupAttrUI::Instance()) ui->Refresh(type);
      });
    }
    // The entry is added even when the button is missing, so GetWidget returns null only for a
    // type outside the loop's range.
    petAttrWidgetDict.Add(type, std::move(widget));
  }
  HOTFIX_CTOR(PopupAttrTabContainer, ctor, _parentGO);
}

void PopupAttrTabContainer::Refresh(ePetAttributeType _type) {
  HOTFIX_VOID(PopupAttrTabContainer, Refresh, _type);
  for (const auto& [type, widget] : petAttrWidgetDict) widget->Select(type == _type);
}

PetAttrWidget* PopupAttrTabContainer::GetWidget(ePetAttributeType _type) const {
  HOTFIX_RET(PopupAttrTabContainer, GetWidget, _type);
  const auto* w = petAttrWidgetDict.Find(_type);
  return w != nullptr ? w->get() : nullptr;
}
