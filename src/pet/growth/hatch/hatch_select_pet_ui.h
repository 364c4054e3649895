#pragma once
// The screen on which the player chooses the pet to put into the hatch: the team's non-egg pets
// in six slots, the storage pets in a grid sorted by their cells' names (fixed-width keys, at
// least 20 cells), the chosen pet's main information and, on demand, its stats and skills. The
// hatch button checks the choice and sends the put request. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "pet/growth/hatch/hatch_select_pet_detail.h"
#include "pet/growth/hatch/hatch_select_pet_info.h"
#include "pet/pet_define.h"
#include "pet/ui/pet_sort_popup_container.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

using HatchPetInfoPtr = std::shared_ptr<pb::MsgPetInfo>;

enum class eHatchSelectPetSortType : std::int32_t { eHSPST_Level = 2, eHSPST_Star = 3 };

class HatchSelectPetSortContainer : public PetSortPopupContainer {
 public:
  using PetSortPopupContainer::PetSortPopupContainer;
};

class HatchSelectPetTeamWidget {
 public:
  HatchSelectPetTeamWidget(engine::GameObject* _parentGO, std::function<void(HatchSelectPetTeamWidget*)> _onSelect);
  void Refresh(HatchPetInfoPtr _pet, std::uint32_t _index);
  void Clear();
  void SelectBtnClicked();
  void SetSelected(bool _selected);
  bool IsSelected() const;
  std::uint32_t GetIndex() const { return index; }
  const HatchPetInfoPtr& GetPetInfo() const { return msgPetInfo; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> lockSprite;
  HatchPetInfoPtr msgPetInfo;
  std::uint32_t index = 0;
  std::function<void(HatchSelectPetTeamWidget*)> onSelect;
};

class HatchSelectPetComputerGridItem : public IGridItemValue {
 public:
  // Ten digits: every key of a pet and of a placeholder has the same width, so names compare as
  // text in key order.
  static std::string KeyName(std::uint64_t _key);
  static std::uint32_t SortKey(std::int32_t _sortType, std::uint32_t _star, std::uint32_t _level);

  void Init(engine::GameObject* _parentGO) override;
  void Refresh(HatchPetInfoPtr _pet, std::uint32_t _index, std::int32_t _sortType);
  void Empty();
  void SetCheck(bool _check);
  bool IsCheck() const;
  std::uint32_t GetIndex() const { return index; }
  const HatchPetInfoPtr& GetPetInfo() const { return msgPetInfo; }
  std::function<void(HatchSelectPetComputerGridItem*)> onSelect;

 private:
  std::unique_ptr<PetIconWidget> petIconWidget;
  engine::ObjectRef<engine::GameObject> markSprite;
  engine::ObjectRef<engine::GameObject> lockSprite;
  HatchPetInfoPtr msgPetInfo;
  std::uint32_t index = 0;
};

class HatchSelectPetComputerContainer {
 public:
  using Grid = UIGridTemplate<std::uint64_t, HatchSelectPetComputerGridItem>;
  static constexpr std::int32_t kMinCells = 20;
  static constexpr std::uint64_t kPlaceholderKey = 4294967294ull;

  HatchSelectPetComputerContainer(engine::GameObject* _parentGO, std::function<void(HatchSelectPetComputerGridItem*)> _onSelect);
  void Refresh();
  // Removes every cell.
  void Clear();
  // Keeps the cells and their pets, none of them marked.
  void UncheckAll();
  Grid* GetAllPetGridItem() const { return allPetItemGrid.get(); }
  HatchSelectPetSortContainer* GetSortContainer() const { return sortContainer.get(); }

 private:
  engine::ObjectRef<engine::UILabel> sortLabel;
  std::unique_ptr<HatchSelectPetSortContainer> sortContainer;
  std::unique_ptr<Grid> allPetItemGrid;
  std::function<void(HatchSelectPetComputerGridItem*)> onSelect;
};

class HatchSelectPetUI : public TBaseUI<HatchSelectPetUI> {
 public:
  static constexpr std::size_t kTeamSlots = 6;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void ShowUI();

  void refresh();
  void clear();
  void SelectPet(ePetContainerType _type, std::uint32_t _key, HatchPetInfoPtr _pet);
  void onHatchButtonClicked();

  ePetContainerType GetPetContainerType() const { return petContainerType; }
  std::uint32_t GetPetIndex() const { return petIndex; }
  const HatchPetInfoPtr& GetSelectPet() const { return msgPetInfo; }
  HatchSelectPetTeamWidget* GetTeamWidget(std::size_t _i) const { return _i < petTeamIconWidgetList.size() ? petTeamIconWidgetList[_i].get() : nullptr; }
  HatchSelectPetComputerContainer* GetComputerContainer() const { return petComputerContainer.get(); }
  HatchSelectPetDetailContainer* GetPetDetaiContainer() const { return selectPetDetailContainer.get(); }
  HatchSelectPetMainInfoContainer* GetMainInfoContainer() const { return selectPetMainInfoContainer.get(); }

 private:
  std::unique_ptr<HatchSelectPetComputerContainer> petComputerContainer;
  std::vector<std::unique_ptr<HatchSelectPetTeamWidget>> petTeamIconWidgetList;
  std::unique_ptr<HatchSelectPetMainInfoContainer> selectPetMainInfoContainer;
  std::unique_ptr<HatchSelectPetDetailContainer> selectPetDetailContainer;
  ePetContainerType petContainerType = ePCT_NoneContainer;
  std::uint32_t petIndex = 0;
  HatchPetInfoPtr msgPetInfo;
};
