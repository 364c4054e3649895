#pragma once
// A pet cell of a recycled pet list (the conversion and inheritance screens): the pet's icon, the
// chosen mark and the not-allowed cover, named by the screen's template. A tap on a cell that shows
// a pet hands its record to the screen. The list owns the cell. Main thread only.
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "ui/widgets/list_item_value.h"

class PetNewConvertPetWrapWidget : public IMRWContentValue {
 public:
  using PetInfoPtr = PetIconWidget::PetInfoPtr;

  explicit PetNewConvertPetWrapWidget(std::function<void(PetInfoPtr)> _onSelectAction,
                                      const char* _coverName = "ForbidSprite")
      : onSelectAction(std::move(_onSelectAction)), coverName(_coverName) {}

  void Init(engine::GameObject* _parentGO) override;
  // None empties the cell. A record whose species has no row leaves the display as it was.
  void Refresh(PetInfoPtr _petInfo, bool _isSelect, bool _isForbid);
  void Clear() override;

  const PetInfoPtr& GetPetInfo() const { return petInfo; }
  bool IsForbid() const { return isForbid; }
  bool IsMarked() const;
  bool IsCovered() const;

 private:
  PetInfoPtr petInfo;
  bool isForbid = true;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> markSprite;
  engine::ObjectRef<engine::GameObject> forbidSprite;
  std::function<void(PetInfoPtr)> onSelectAction;
  const char* coverName;
};
