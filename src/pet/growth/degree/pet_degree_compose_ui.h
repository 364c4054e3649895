#pragma once
// The screen that composes a degree item from its recipe: the product, up to five materials with
// "held/needed" and the gold cost in the slot after them. A short material that is composed
// itself opens its own recipe on a back stack; the close button goes back one recipe, and closes
// the screen once the stack is empty. The stack lives only while the screen is open. Main thread.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/base_ui.h"

class PetAdvancedCompositeConfig;
class RewardItemWidget;
class ItemSynthesisDetailContainer;

class PetDegreeComposeUI : public TBaseUI<PetDegreeComposeUI> {
 public:
  static constexpr std::size_t kMaterialSlots = 5;

  PetDegreeComposeUI();
  ~PetDegreeComposeUI() override;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  void ShowUI(std::uint32_t _itemId);
  void Refresh();
  void OnSynthesisClick();
  void OnMaterialClick(std::uint32_t _itemId, std::uint32_t _need);
  void OnCloseClick();

  std::uint32_t GetCurItemId() const { return curItemId; }
  const std::vector<std::uint32_t>& GetBackStack() const { return lastItemidList; }
  RewardItemWidget* GetMaterialWidget(std::size_t _i) const { return itemWidgetList[_i].get(); }

 private:
  void onItemSync() { Refresh(); }

  std::unique_ptr<RewardItemWidget> rewardItemWidget;
  engine::ObjectRef<engine::GameObject> materialGO;
  std::array<std::unique_ptr<RewardItemWidget>, kMaterialSlots> itemWidgetList;
  std::unique_ptr<ItemSynthesisDetailContainer> detailContainer;
  const PetAdvancedCompositeConfig* petAdvancedCompositeCfg = nullptr;
  std::vector<std::uint32_t> lastItemidList;
  std::uint32_t curItemId = 0;
};
