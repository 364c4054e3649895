#pragma once
// One intimacy value of the intimacy tab: its number ("MAX" at the level's top) and the lock pair
// (the lock-on button shows while the value is unlocked, the lock-off button while locked). A
// press asks the owner's lock handler, or shows "SystemNoOpen" while the function is closed.
// Without a parent object it binds nothing. Main thread only.
#include <cstdint>
#include <functional>

#include "config/tables/pet_config.h"
#include "engine/core/object.h"
#include "proto/pet.pb.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
}  // namespace engine

class PetIntimacyAttrWidget {
 public:
  using LockAction = std::function<void(ePetValueType, bool)>;

  PetIntimacyAttrWidget(engine::GameObject* _parentGO, ePetValueType _attrType, LockAction _onLock);

  void RefreshValue(std::uint32_t _value, bool _isMax);
  void RefreshLock(bool _locked);
  // The value and lock of this attribute from the record; short lists read as 0 and unlocked.
  void Refresh(const pb::MsgPetInfo& _petInfo, bool _isMax);
  void SetFuncEnable(bool _enable) { funcEnable = _enable; }

  engine::UILabel* GetNumberLabel() const { return numberLabel.Get(); }
  engine::UIButton* GetLockOnButton() const { return lockOnButton.Get(); }
  engine::UIButton* GetLockOffButton() const { return lockOffButton.Get(); }

 private:
  void OnPress(bool _isLock);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::UIButton> lockOnButton;
  engine::ObjectRef<engine::UIButton> lockOffButton;
  ePetValueType attrType;
  bool funcEnable = false;
  LockAction onLock;
};
