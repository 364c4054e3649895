/*
 * Paints a type badge from the number of an attribute type. The two setters differ only in the
 * sprite prefix and the source of the text; both go through Show, which fills the sprite and label
 * and makes the panel visible. Clear empties both and hides the panel again.
 */
#include "pet/ui/attr/pet_attr_ui.h"

#include <string>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Sprite names and message ids are built from the enum's number: 3 gives "PetAttr3", "Pet3" and
// "SingleAttributeNameType_3". Renumbering the enum would therefore change which art and text are
// looked up.
std::string Number(ePetAttributeType _type) { return std::to_string(static_cast<std::int32_t>(_type)); }

}  // namespace

PetAttrUI::PetAttrUI(engine::GameObject* _parentGO)
    : PetAttrPanel(_parentGO),
      bgSprite(_parentGO != nullptr ? _parentGO->GetComponent<engine::UISprite>() : nullptr),
      nameLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel")) {
  HOTFIX_CTOR(PetAttrUI, ctor, _parentGO);
}

void PetAttrUI::SetAttrType(ePetAttributeType _type) {
  HOTFIX_VOID(PetAttrUI, SetAttrType, _type);
  Show("PetAttr" + Number(_type), MsgCfgTool::GetAttributeTypeName(_type));
}

void PetAttrUI::SetSigleAttrType(ePetAttributeType _type) {
  HOTFIX_VOID(PetAttrUI, SetSigleAttrType, _type);
  Show("Pet" + Number(_type), MsgCfgTool::GetMsgByMsgId("SingleAttributeNameType_" + Number(_type)));
}

void PetAttrUI::Show(const std::string& _sprite, const std::string& _name) {
  UILogicToolMgr::Instance().SetSpriteWithAtlasName(bgSprite.Get(), "FightAttrAtlas", _sprite);
  if (engine::UILabel* l = nameLabel.Get()) l->SetText(_name);
  SetVisible(true);
}

void PetAttrUI::Clear() {
  HOTFIX_VOID(PetAttrUI, Clear);
  if (engine::UISprite* s = bgSprite.Get()) {
    s->SetAtlas(nullptr);
    s->spriteName.clear();
  }
  if (engine::UILabel* l = nameLabel.Get()) l->SetText("");
  SetVisible(false);
}
