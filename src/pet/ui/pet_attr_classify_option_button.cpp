/*
 * Keeps the checked state in the mark object's active flag alone, so what is shown and what
 * Checked returns cannot differ. A click flips the mark and then calls the owner.
 */
#include "pet/ui/pet_attr_classify_option_button.h"

#include <utility>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PetAttrClassifyOptionButton::PetAttrClassifyOptionButton(engine::GameObject* _parentGO, std::uint32_t _bindOption,
                                                         ChangeAction _onChanged)
    : BindOption(_bindOption),
      parentGO(_parentGO),
      checkSprite(EngineExtends::FindChildWithPath(_parentGO, "NewSprite")),
      onChanged(std::move(_onChanged)) {
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
  HOTFIX_CTOR(PetAttrClassifyOptionButton, ctor, _parentGO, _bindOption, _onChanged);
}

bool PetAttrClassifyOptionButton::Checked() const {
  const engine::GameObject* mark = checkSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

// Does not run the change action, so the owner can set marks from inside its own handler without
// starting another round.
void PetAttrClassifyOptionButton::SetChecked(bool _checked) {
  if (engine::GameObject* mark = checkSprite.Get()) mark->SetActive(_checked);
}

void PetAttrClassifyOptionButton::OnClick() {
  HOTFIX_VOID(PetAttrClassifyOptionButton, OnClick);
  if (!parentGO) return;
  // The flip comes first because the handler reads Checked for the new state.
  SetChecked(!Checked());
  if (onChanged) onChanged(this);
}
