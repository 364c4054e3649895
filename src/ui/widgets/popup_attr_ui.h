#pragma once
// The type chart pop-up: for the chosen attribute, which attributes it hits for double, half or
// no damage (left column) and which attacking attributes hit it so (right column); the bar of
// the 18 attributes on the left switches the chosen one.
#include <memory>

#include "config/tables/pet_config.h"
#include "core/util/hotfix_hook.h"
#include "ui/base_ui.h"
#include "ui/widgets/pet_attr_widget.h"
#include "ui/widgets/popup_attr_info_container.h"
#include "ui/widgets/popup_attr_tab_container.h"

class PopupAttrUI : public TBaseUI<PopupAttrUI> {
 public:
  // Opens on _attrType (the first attribute when none is given).
  void ShowUI(ePetAttributeType _attrType = ePetAttributeType::ePAT_Normal);
  void Refresh(ePetAttributeType _attrType);
  void Refresh();

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  // The multipliers of _attrType attacking each defending attribute, in the table row's order.
  static PopupAttrInfoContainer::AttrFactorList GetAttrAttackList(ePetAttributeType _attrType);
  // The multipliers of each attacking attribute 1 to 18 against _attrType; a missing attacker row
  // is logged and left out.
  static PopupAttrInfoContainer::AttrFactorList GetAttrDefenseList(ePetAttributeType _attrType);

  ePetAttributeType GetCurrentType() const {
    HOTFIX_RET(PopupAttrUI, GetCurrentType);
    return currentType;
  }
  PopupAttrTabContainer* GetTabContainer() const {
    HOTFIX_RET(PopupAttrUI, GetTabContainer);
    return tabContainer.get();
  }
  PopupAttrInfoContainer* GetAttackContainer() const {
    HOTFIX_RET(PopupAttrUI, GetAttackContainer);
    return attackContainer.get();
  }
  PopupAttrInfoContainer* GetGuardContainer() const {
    HOTFIX_RET(PopupAttrUI, GetGuardContainer);
    return guardContainer.get();
  }
  PetAttrWidget* GetAttrWidget() const {
    HOTFIX_RET(PopupAttrUI, GetAttrWidget);
    return attrWidget.get();
  }

 protected:
  std::unique_ptr<PopupAttrTabContainer> tabContainer;
  std::unique_ptr<PopupAttrInfoContainer> attackContainer;
  std::unique_ptr<PopupAttrInfoContainer> guardContainer;
  std::unique_ptr<PetAttrWidget> attrWidget;
  ePetAttributeType currentType = ePetAttributeType::ePAT_Normal;
};
