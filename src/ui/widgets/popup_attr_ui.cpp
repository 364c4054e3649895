/*
 * Shows how one attribute fares against the others, in attack and in defence. ShowUI and the tab
 * buttons set currentType, and the Refresh without arguments pushes it to the badge, the tab bar
 * and both columns. OnInitUICtrl builds those parts, and OnPreOpen fills them. The two static
 * functions turn the attribute table into the lists the columns take.
 */
#include "ui/widgets/popup_attr_ui.h"

#include "config/tables/character_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void PopupAttrUI::ShowUI(ePetAttributeType _attrType) {
  HOTFIX_VOID(PopupAttrUI, ShowUI, _attrType);
  // Set before the screen opens, because OnPreOpen fills the parts from currentType.
  currentType = _attrType;
  // An open screen is not opened again: refresh it, so it shows the attribute asked for.
  if (IsVisible()) Refresh();
  SetVisible(true, false);
}

void PopupAttrUI::Refresh(ePetAttributeType _attrType) {
  HOTFIX_VOID(PopupAttrUI, Refresh_1, _attrType);
  currentType = _attrType;
  Refresh();
}

void PopupAttrUI::Refresh() {
  HOTFIX_VOID(PopupAttrUI, Refresh_0);
  // Before the template is loaded there is nothing to fill; opening refreshes.
  if (attrWidget) attrWidget->Refresh(currentType);
  if (tabContainer) tabContainer->Refresh(currentType);
  if (attackContainer) attackContainer->Refresh(GetAttrAttackList(currentType));
  if (guardContainer) guardContainer->Refresh(GetAttrDefenseList(currentType));
}

void PopupAttrUI::OnInitUICtrl() {
  HOTFIX_VOID(PopupAttrUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  tabContainer = std::make_unique<PopupAttrTabContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"));
  attackContainer =
      std::make_unique<PopupAttrInfoContainer>(EngineExtends::FindChildWithPath(root, "RightContainer/LContainer"));
  guardContainer =
      std::make_unique<PopupAttrInfoContainer>(EngineExtends::FindChildWithPath(root, "RightContainer/RContainer"));
  attrWidget = std::make_unique<PetAttrWidget>(EngineExtends::FindChildWithPath(root, "RightContainer/AttrSprite"));
  // The handler captures this, so the screen object must outlive the button's event.
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void PopupAttrUI::OnPreOpen() {
  HOTFIX_VOID(PopupAttrUI, OnPreOpen);
  BaseUI::OnPreOpen();
  Refresh();
}

void PopupAttrUI::OnPreClose() {
  HOTFIX_VOID(PopupAttrUI, OnPreClose);
  BaseUI::OnPreClose();
}

PopupAttrInfoContainer::AttrFactorList PopupAttrUI::GetAttrAttackList(ePetAttributeType _attrType) {
  HOTFIX_STATIC_RET(PopupAttrUI, GetAttrAttackList, _attrType);
  PopupAttrInfoContainer::AttrFactorList out;
  const AttributeConfig* row = AttributeConfigMgr::Instance().GetConfig(static_cast<std::uint32_t>(_attrType));
  if (row == nullptr) {
    ELOG_WARN("PopupAttrUI: no attribute row {}", static_cast<int>(_attrType));
    // An empty list makes the column hide all its slots, so nothing from the previous attribute
    // remains.
    return out;
  }
  // The attribute's own row holds its factors as attacker, keyed by defender. Neutral factors are
  // passed on too; the column leaves them out.
  for (const auto& [defender, factor] : row->Value) out.emplace_back(static_cast<ePetAttributeType>(defender), factor);
  return out;
}

PopupAttrInfoContainer::AttrFactorList PopupAttrUI::GetAttrDefenseList(ePetAttributeType _attrType) {
  HOTFIX_STATIC_RET(PopupAttrUI, GetAttrDefenseList, _attrType);
  PopupAttrInfoContainer::AttrFactorList out;
  const auto defender = static_cast<std::uint32_t>(_attrType);
  // Defence needs one entry from each attacker's row: for attribute 5 the loop asks rows 1, 2, 3
  // and so on for their factor against 5. The result is therefore in ascending attacker order.
  for (std::uint32_t attacker = 1; attacker <= AttributeConfig::kAttributeCount; ++attacker) {
    const AttributeConfig* row = AttributeConfigMgr::Instance().GetConfig(attacker);
    // A missing row and a row without this defender both end as nullopt, and just that attacker is
    // left out.
    const std::optional<float> factor = row != nullptr ? row->GetFactor(defender) : std::nullopt;
    if (!factor) {
      ELOG_WARN("PopupAttrUI: attribute row {} has no factor against {}", attacker, defender);
      continue;
    }
    out.emplace_back(static_cast<ePetAttributeType>(attacker), *factor);
  }
  return out;
}
