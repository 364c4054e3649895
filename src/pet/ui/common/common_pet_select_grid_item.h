#pragma once
// A cell of the shared pet picker: a square pet icon with the chosen and the forbidden marks. A
// refreshed pet cell takes its sort key as its object name. The picker's grid owns the cell;
// main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "ui/widgets/list_item_value.h"

enum class eCommonPetSelectSortType : std::int32_t {
  eCPSST_Quality = 1,
  eCPSST_Level = 2,
  eCPSST_Star = 3,
};

class CommonPetSelectGridItem : public IGridItemValue {
 public:
  using PetInfoPtr = PetIconWidget::PetInfoPtr;
  using OnSelect = std::function<void(const PetInfoPtr&)>;

  explicit CommonPetSelectGridItem(OnSelect _onSelectAction) : onSelectAction(std::move(_onSelectAction)) {}

  // The sort key: a primary part by the sort type, then rank, star and level. Computed in unsigned
  // 32-bit arithmetic, so it wraps without signed overflow, and read back as a signed number.
  static std::int32_t GetSortKey(eCommonPetSelectSortType _sortType, std::int32_t _rank, std::uint32_t _star,
                                 std::uint32_t _level);

  void Init(engine::GameObject* _parentGO) override;
  // The record is kept even when its species has no row; then the look and marks stay as they were.
  void Refresh(const PetInfoPtr& _petInfo, bool _isSelected, bool _isForbid, eCommonPetSelectSortType _sortType);
  const PetInfoPtr& GetPetInfo() const { return petInfo; }
  bool IsForbid() const { return isForbid; }
  bool IsSelected() const;
  void OnTap();

 private:
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  PetInfoPtr petInfo;
  engine::ObjectRef<engine::GameObject> forbidSprite;
  OnSelect onSelectAction;
  bool isForbid = true;
};
