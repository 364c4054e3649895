/*
 * Drives one attribute badge through references looked up once in the constructor. Refresh sets
 * the picture and name, clears the mark and shows the badge; Select and SetVisible then switch the
 * mark and the whole badge separately. Each reference is checked before use, so a badge built on a
 * null root takes calls without effect.
 */
#include "ui/widgets/pet_attr_widget.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"

PetAttrWidget::PetAttrWidget(engine::GameObject* _parentGO)
    : parentGO(_parentGO),
      backSprite(_parentGO != nullptr ? _parentGO->GetComponent<engine::UISprite>() : nullptr),
      attrName(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "AttrLabel")),
      selected(_parentGO != nullptr ? EngineExtends::FindChildWithPath(_parentGO, "SelectSprite") : nullptr) {
  HOTFIX_CTOR(PetAttrWidget, ctor, _parentGO);
}

void PetAttrWidget::Refresh(ePetAttributeType _type) {
  HOTFIX_VOID(PetAttrWidget, Refresh, _type);
  if (engine::UISprite* s = backSprite.Get())
    s->spriteName = "PetAttr" + std::to_string(static_cast<std::int32_t>(_type));
  if (engine::UILabel* l = attrName.Get()) l->SetText(MsgCfgTool::GetAttributeTypeName(_type));
  // A reused badge loses its old mark here, so a caller that wants it marked calls Select after
  // Refresh.
  Select(false);
  SetVisible(true);
}

void PetAttrWidget::Select(bool _selected) {
  HOTFIX_VOID(PetAttrWidget, Select, _selected);
  if (engine::GameObject* go = selected.Get()) go->SetActive(_selected);
}

void PetAttrWidget::SetVisible(bool _visible) {
  HOTFIX_VOID(PetAttrWidget, SetVisible, _visible);
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool PetAttrWidget::IsVisible() const {
  HOTFIX_RET(PetAttrWidget, IsVisible);
  const engine::GameObject* go = parentGO.Get();
  // This is the badge's own flag: it stays true while a parent object is inactive.
  return go != nullptr && go->activeSelf();
}

bool PetAttrWidget::IsSelected() const {
  HOTFIX_RET(PetAttrWidget, IsSelected);
  const engine::GameObject* go = selected.Get();
  return go != nullptr && go->activeSelf();
}
