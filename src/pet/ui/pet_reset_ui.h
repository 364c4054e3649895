#pragma once
// The pet reset screen: the preview the server computed (returned items, then gold, then runes,
// in one grid keyed 0, 1, 2, ... and named by the key in five digits so the grid keeps that
// order), the diamond price, and the confirmation that sends the reset. The screen is hidden
// before the confirmation box opens; too few diamonds after a yes shows "LackDiamond".
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "config/framework/reward_item.h"
#include "engine/ui/ui_widget.h"
#include "proto/pet.pb.h"
#include "ui/base_ui.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

// One returned thing; the reward cell lives on the child "RwdItemWidget".
class PetResetGridItem : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Refresh(const RewardItem& _item);
  void RefreshRuneItem(const pb::MsgRuneDataInfo& _rune);
  void Clear() override;
  // What the cell shows: "item <id> x<n>", "gold x<n>" or "rune <id>".
  const std::string& GetShown() const { return shown; }

 private:
  engine::ObjectRef<engine::GameObject> rwdItemWidget;
  std::string shown;
};

class PetResetUI : public TBaseUI<PetResetUI> {
 public:
  void OnInitUICtrl() override;
  // Stops at a missing preview, leaving the screen as it was.
  void Show(const pb::MsgPetResetInfoRes* _petResetInfoRes);
  void OnConfirm();

  UIGridTemplate<std::uint32_t, PetResetGridItem>* GetItemGrid() const { return itemGrid.get(); }
  const engine::UILabel* GetCostDiamondLabel() const { return costDiamondLabel.Get(); }

 private:
  void Confirmed();

  std::unique_ptr<UIGridTemplate<std::uint32_t, PetResetGridItem>> itemGrid;
  engine::ObjectRef<engine::UILabel> costDiamondLabel;
  std::optional<pb::MsgPetResetInfoRes> petResetInfoRes;
};
