#pragma once
// A pet icon with a selected frame that reports taps with the pet it shows (the player
// information screen's row of team pets). Bound to an icon object of the owning screen's layout;
// the screen owns it. Main thread only.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "pet/ui/widgets/pet_icon_widget.h"

class SelectablePetIconWidget {
 public:
  using PetInfoPtr = PetIconWidget::PetInfoPtr;

  SelectablePetIconWidget(engine::GameObject* _parentGO, std::function<void(PetInfoPtr)> _onClick);
  // The button's handler refers to this object.
  SelectablePetIconWidget(const SelectablePetIconWidget&) = delete;
  SelectablePetIconWidget& operator=(const SelectablePetIconWidget&) = delete;

  // Shows the widget with the pet and the frame as asked.
  void Refresh(PetInfoPtr _petInfo, bool _isSelected);
  void SetVisible(bool _visible);
  const PetInfoPtr& GetPetInfo() const { return petInfo; }
  PetIconWidget* GetPetIconWidget() const { return petIconWidget.get(); }
  bool IsSelected() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  PetInfoPtr petInfo;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> selectSprite;
  std::function<void(PetInfoPtr)> onClick;
};
