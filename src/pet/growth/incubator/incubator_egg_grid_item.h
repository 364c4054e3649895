#pragma once
// One egg of the egg choice screen's grid: the egg's icon, a check mark, where the egg lies, and
// a press that reports the cell. The cell is named by its sort key, so the grid, which orders its
// cells by name as text, sorts them. The grid owns the cell; main thread only.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "pet/manager/pet_container_pos.h"
#include "pet/ui/pet_sort_popup_container.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/pet.pb.h"
#include "ui/widgets/list_item_value.h"

class IncubatorEggGridItem : public IGridItemValue {
 public:
  using OnSelect = std::function<void(IncubatorEggGridItem*)>;

  // P × 10000000 + (10 − star) × 100000 + (100 − level); P is (10 − star) for the star sort,
  // (100 − level) for the level sort, else 0.
  static std::uint32_t SortKey(const pb::MsgPetInfo& _egg, std::int32_t _sortType);

  void Init(engine::GameObject* _parentGO) override;
  // Nothing without an egg.
  void Refresh(const pb::MsgPetInfo* _egg, PetContainerPos _pos, std::int32_t _sortType, OnSelect _onSelect);
  void Clear() override;
  void SetCheck(bool _check);
  bool IsCheck() const;
  const pb::MsgPetInfo* GetMsgPetInfo() const { return msgPetInfo.get(); }
  PetContainerPos GetPetContainerPos() const { return petContainerPos; }
  PetIconWidget* GetPetIconWidget() const { return petIconWidget.get(); }

 private:
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> markSprite;
  std::shared_ptr<pb::MsgPetInfo> msgPetInfo;
  PetContainerPos petContainerPos;
  OnSelect onSelectEggAction;
};
