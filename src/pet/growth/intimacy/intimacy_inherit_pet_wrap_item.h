#pragma once
// A pet cell of the inheritance screen's recycled list: the pet's icon, the chosen mark and the
// mask of a pet that cannot receive the source's intimacy. A tap on a cell that shows a pet hands
// its record to the screen. The list owns the cell. Main thread only.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "ui/widgets/list_item_value.h"

class IntimacyInheritPetWrapItem final : public IMRWContentValue {
 public:
  using PetInfoPtr = PetIconWidget::PetInfoPtr;

  explicit IntimacyInheritPetWrapItem(std::function<void(PetInfoPtr)> _onSelectAction)
      : onSelectAction(std::move(_onSelectAction)) {}

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  // A record whose species has no row is only remembered.
  void Refresh(PetInfoPtr _petInfo, bool _isSelected, bool _isForbid);

  const PetInfoPtr& GetPetInfo() const { return petInfo; }
  bool IsForbid() const { return isForbid; }
  bool IsSelected() const;
  bool IsMasked() const;

 private:
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> forbidGO;
  PetInfoPtr petInfo;
  std::function<void(PetInfoPtr)> onSelectAction;
  bool isForbid = true;
};
