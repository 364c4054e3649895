#pragma once
// The five buttons of the pet screen's base-information page: four open the item-use screen on
// their tab for the pet last given, the fifth the nature screen of a held pet. Bound to the row's
// object of the screen's layout; the screen owns it. Main thread only.
#include <memory>

#include "engine/core/object.h"
#include "pet/ui/widgets/pet_widget_hosts.h"

namespace engine {
class GameObject;
}

class PetChangeBtnContainer {
 public:
  using PetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;

  explicit PetChangeBtnContainer(engine::GameObject* _parentGO);
  // The buttons' handlers refer to this object.
  PetChangeBtnContainer(const PetChangeBtnContainer&) = delete;
  PetChangeBtnContainer& operator=(const PetChangeBtnContainer&) = delete;

  void Refresh(PetInfoPtr _petInfo) { msgPetInfo = std::move(_petInfo); }
  void SetVisible(bool _visible);
  bool IsHaveRedPoint() const { return false; }

 private:
  void ShowUseItem(PetUseItemTypes _tab);
  void ShowCharacter();

  engine::ObjectRef<engine::GameObject> parentGO;
  PetInfoPtr msgPetInfo;
};
