/*
 * Declares the pop-up and the widget it owns for each listed item. ShowUIWithPet is the way in: it
 * fills the pet and slot fields that the selecting, confirming and taking-off methods read later.
 * Clicks come back from a widget through the callback given to Refresh.
 */
#pragma once
// The pop-up in which the player picks a bag item for a pet's held-item or berry slot, or takes
// the slotted item off. The confirm button waits for the hold's own reply. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "config/tables/item_config.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "pet/pet_define.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"

class RewardItemWidget;

class PetWearItemWidget {
 public:
  explicit PetWearItemWidget(engine::GameObject* _parentGO);
  ~PetWearItemWidget();
  PetWearItemWidget(const PetWearItemWidget&) = delete;
  PetWearItemWidget& operator=(const PetWearItemWidget&) = delete;

  void Refresh(std::shared_ptr<const ItemConfig> _itemCfg, std::uint32_t _number, std::function<void(PetWearItemWidget*)> _onSelect);
  const ItemConfig* GetItemConfig() const { return itemCfg.get(); }
  void SetCheck(bool _check);
  bool IsCheck() const;
  void Clear();
  void OnClick();
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::unique_ptr<RewardItemWidget> rwdItemWidget;
  engine::ObjectRef<engine::GameObject> checkSprite;
  // Shared ownership keeps the row alive for as long as the entry shows it.
  std::shared_ptr<const ItemConfig> itemCfg;
  std::function<void(PetWearItemWidget*)> onSelectItemAction;
};

class PetWearItemUI : public TBaseUI<PetWearItemUI> {
 public:
  // These values also travel as the slot kind in the take-off request, so they must match what the
  // server expects.
  static constexpr std::uint32_t kCarrySlot = 1;
  static constexpr std::uint32_t kBerrySlot = 2;

  PetWearItemUI();
  ~PetWearItemUI() override;

  void OnInitUICtrl() override;
  void OnPreClose() override;

  void ShowUIWithPet(ePetContainerType _ePCT, std::uint32_t _index, std::uint32_t _wearItemType);
  void onSelectItem(PetWearItemWidget* _widget);

  // The listed entries in grid order (sorted by their names).
  std::vector<PetWearItemWidget*> GetSortedWidgets() const;
  const PetWearItemWidget* GetSelected() const { return curSelectWidget; }
  bool IsNothingShown() const;

 private:
  void refresh();
  void onConfirm();
  void onTakeOff();
  std::uint32_t slotItem() const;

  engine::ObjectRef<engine::GameObject> gridGO;
  engine::ObjectRef<engine::GameObject> itemTemplate;
  engine::ObjectRef<engine::GameObject> noThingWidget;
  engine::ObjectRef<engine::GameObject> scrollViewPanel;
  // A plain vector in spite of its name, searched from end to end by item id.
  std::vector<std::unique_ptr<PetWearItemWidget>> petWearItemWidgetDict;
  // Points into the list above and owns nothing; refresh sets it to null before erasing entries.
  PetWearItemWidget* curSelectWidget = nullptr;
  ePetContainerType ePCT = ePCT_NoneContainer;
  std::uint32_t petIndex = 0;
  // Taken when the screen is shown and dropped when it closes.
  std::shared_ptr<const pb::MsgPetInfo> msgPetInfo;
  std::uint32_t wearItemType = kCarrySlot;
};
