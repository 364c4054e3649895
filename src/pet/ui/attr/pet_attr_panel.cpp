/*
 * Gives panels their closing button and builds template parts: a template is loaded, instantiated
 * under the anchor and renamed, with null returned if loading or building fails.
 */
#include "pet/ui/attr/pet_attr_panel.h"

#include "assets/manager/local_asset_mgr.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void PetAttrPanel::HideOnBlurButton() {
  // The handler captures this, so the panel has to outlive the button's event.
  if (engine::GameObject* go = parentGO.Get()) UILogicToolMgr::Instance().SetButtonEvent(go, "BlurButton", [this] { SetVisible(false); });
}

engine::GameObject* PetAttrPanel::InstantiatePart(const std::string& _name, engine::GameObject* _anchor) {
  const LocalAssetMgr::Template part = LocalAssetMgr::Instance().LoadUITemplate(_name);
  if (!part) {
    ELOG_WARN("pet attribute panels: no template part {}", _name);
    return nullptr;
  }
  engine::GameObject* go = engine::UITemplate::Instantiate(part->bytes(), _anchor, "dependent/ui/prefab/" + _name);
  if (go != nullptr) go->SetName(_name);
  return go;
}
