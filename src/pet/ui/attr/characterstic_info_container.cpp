/*
 * Binds the "InfoLabel" child once at construction; showing writes the text first and then
 * activates the root, and a missing label does not stop the panel from opening.
 */
#include "pet/ui/attr/characterstic_info_container.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"

CharactersticInfoContainer::CharactersticInfoContainer(engine::GameObject* _parentGO)
    : PetAttrGuidePopup(_parentGO, kCloseGuideId), infoLabel(EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "InfoLabel")) {
  HOTFIX_CTOR(CharactersticInfoContainer, ctor, _parentGO);
}

void CharactersticInfoContainer::ShowUI(const std::string& _text) {
  HOTFIX_VOID(CharactersticInfoContainer, ShowUI, _text);
  if (engine::UILabel* l = infoLabel.Get()) l->SetText(_text);
  SetVisible(true);
}
