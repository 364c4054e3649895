#pragma once
// One check button of the attribute classification screen: a click flips its check mark
// ("NewSprite") and then tells the screen. Bound to an attribute type or a rank, 0 for select-all.
// Built without a root it does nothing.
#include <cstdint>
#include <functional>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

class PetAttrClassifyOptionButton {
 public:
  using ChangeAction = std::function<void(PetAttrClassifyOptionButton*)>;

  PetAttrClassifyOptionButton(engine::GameObject* _parentGO, std::uint32_t _bindOption, ChangeAction _onChanged);

  bool Checked() const;
  void SetChecked(bool _checked);
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }

  const std::uint32_t BindOption;

 private:
  void OnClick();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> checkSprite;
  ChangeAction onChanged;
};
