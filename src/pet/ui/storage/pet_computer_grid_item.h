#pragma once
// One of the storage box's 30 recycled grid items: a stored pet's square icon, its lock, the pick
// mark and the grey cover of a pet that cannot be picked. Its object's name is its sort key (see
// SetEnable). A tap toggles the mark and reports the pick or un-pick. The list owns the item.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "ui/widgets/list_item_value.h"

enum class ePetUIComputerSortType : std::int32_t {
  ePUICST_Level = 2,
  ePUICST_Star = 3,
};

class PetComputerGridItem final : public IMRWContentValue {
 public:
  using PetInfoPtr = PetIconWidget::PetInfoPtr;
  using OnPet = std::function<void(std::uint32_t, PetInfoPtr)>;
  static constexpr const char* kEmptyName = "999999999";

  PetComputerGridItem(OnPet _onSelected, OnPet _onUnSelected)
      : onPetSelectedAction(std::move(_onSelected)), onPetUnSelectedAction(std::move(_onUnSelected)) {}

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(std::uint32_t _petIndex, PetInfoPtr _petInfo, ePetUIComputerSortType _sortType);
  void Clear() override;
  void Empty() { Clear(); }
  bool IsCheck() const;
  void SetCheck(bool _check);
  // The cover shows exactly when not enabled; an item with a pet is renamed to its sort key.
  void SetEnable(bool _enable);
  const PetInfoPtr& GetMsgPetInfo() const { return msgPetInfo; }
  std::uint32_t GetPetIndex() const { return petIndex; }
  PetIconWidget* GetPetIconWidget() const { return petIconWidget.get(); }
  bool IsEnabled() const;
  // The name an item with that level and star takes: higher levels (or stars) sort first.
  static std::int32_t SortKey(ePetUIComputerSortType _sortType, std::uint32_t _level, std::uint32_t _star, bool _enable);

 private:
  void OnClick();

  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> lockSprite;
  engine::ObjectRef<engine::GameObject> checkSprite;
  engine::ObjectRef<engine::GameObject> mengBanSprite;
  std::uint32_t petIndex = 0;
  PetInfoPtr msgPetInfo;
  OnPet onPetSelectedAction;
  OnPet onPetUnSelectedAction;
  ePetUIComputerSortType sortType = ePetUIComputerSortType::ePUICST_Level;
};
