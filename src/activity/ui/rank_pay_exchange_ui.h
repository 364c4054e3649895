#pragma once
// The pet exchange window of the pay rank: the bag pets that have a row in the exchange table
// (eggs left out) on the left, up to ten picked pets in the slots on the right with their total
// ancient silver and gold, and the exchange button that hands the picked pets in by bag position.
// The selection survives closing and is cleared by every bag sync while the window is open, so a
// changed bag never hands in a pet that was not picked. A screen on the main thread.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "pet/manager/pet_container_pos.h"
#include "ui/base_ui.h"
#include "ui/widgets/ui_grid_template.h"

namespace engine {
class GameObject;
class UILabel;
}  // namespace engine
class CommonBgWidget;
class PayPetExchangeCurrencyConfig;
class PetGridItem;
class PvpLeagueSortContainer;

// One pet offered or picked.
struct RankPayExchangePetInfo {
  std::uint64_t PetObjId = 0;
  PetContainerPos PetPos;
  const PayPetExchangeCurrencyConfig* Config = nullptr;
};

class RankPayExchangeAllPetContainer {
 public:
  using OnClickItem = std::function<void(PetGridItem*)>;
  RankPayExchangeAllPetContainer(engine::GameObject* _parentGO, OnClickItem _onClickItemAction);
  ~RankPayExchangeAllPetContainer();

  void Refresh();
  // The chooser's type, level while there is no chooser.
  std::int32_t GetSortType() const;

  UIGridTemplate<std::uint64_t, PetGridItem>* GetGrid() const { return allPetItemGrid.get(); }
  PvpLeagueSortContainer* GetSortContainer() const { return sortContainer.get(); }
  engine::UILabel* GetSortLabel() const { return sortLabel.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UILabel> sortLabel;
  std::unique_ptr<PvpLeagueSortContainer> sortContainer;
  std::unique_ptr<UIGridTemplate<std::uint64_t, PetGridItem>> allPetItemGrid;
  OnClickItem onClickItemAction;
};

class RankPayExchangeUI : public TBaseUI<RankPayExchangeUI> {
 public:
  static constexpr std::size_t kMaxSelect = 10;
  RankPayExchangeUI();
  ~RankPayExchangeUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void Refresh();
  bool IsSelect(std::uint64_t _petObjId) const;

  // A click on an offered pet: picked unless it is picked already or ten are.
  void OnClickPetItem(PetGridItem* _item);
  // A click on a filled slot: that pet leaves the selection.
  void OnClickExchangeSlot(PetGridItem* _item);
  void OnExchangeClicked();

  const std::vector<RankPayExchangePetInfo>& GetSelectPetInfoList() const { return selectPetInfoList; }
  RankPayExchangeAllPetContainer* GetAllPetContainer() const { return allPetContainer.get(); }
  PetGridItem* GetExchangeSlot(std::size_t _i) const { return _i < kMaxSelect ? exchangePetList[_i].get() : nullptr; }
  engine::UILabel* GetSilverValueLabel() const { return ancientSilverValueLabel.Get(); }
  engine::UILabel* GetGoldValueLabel() const { return ancientGoldValueLabel.Get(); }

 private:
  void RefreshExchangePetList();
  void OnBagPetInfoSync();

  std::unique_ptr<CommonBgWidget> bgWidget;
  std::unique_ptr<RankPayExchangeAllPetContainer> allPetContainer;
  std::array<std::unique_ptr<PetGridItem>, kMaxSelect> exchangePetList;
  std::vector<RankPayExchangePetInfo> selectPetInfoList;
  engine::ObjectRef<engine::UILabel> ancientSilverValueLabel;
  engine::ObjectRef<engine::UILabel> ancientGoldValueLabel;
};
