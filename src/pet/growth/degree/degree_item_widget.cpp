/*
 * Draws one required item of a pet's degree step and routes a tap on it. Refresh stores the item
 * row and the pet, and OnClick works from those two, testing worn and held again at tap time
 * instead of reading the marks. Both methods test worn before held, so a spare copy in the bag
 * changes neither the mark nor the tap of a worn item.
 */
#include "pet/growth/degree/degree_item_widget.h"

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_star_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "item/ui/synthesis/item_pieces_merge_ui.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "pet/growth/degree/pet_degree_compose_ui.h"
#include "pet/growth/degree/pet_wear_degree_item_ui.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/math/pet_math.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/effect/effect_tool.h"

DegreeItemWidget::DegreeItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  rwdItemWidget = std::make_unique<RewardItemWidget>(_parentGO, false);
  // The callback captures this, so the object must stay at its address; the deleted copy
  // operations rule out moves as well.
  rwdItemWidget->SetBtnClick([this] { OnClick(); });
  canWearSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "YesSprite");
  noCanWearSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "NoSprite");
  redPointSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RedSprite");
}

// Defaulted here, where RewardItemWidget is a complete type; the header just forward-declares it,
// and unique_ptr needs the full type to delete it.
DegreeItemWidget::~DegreeItemWidget() = default;

void DegreeItemWidget::Refresh(std::uint32_t _itemId, std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  HOTFIX_VOID(DegreeItemWidget, Refresh, _itemId, _petInfo.get());
  // All three marks go off ahead of the early returns, so a null pet or an unknown item leaves no
  // mark from the previous refresh.
  pet_ui::Shown(canWearSprite, false);
  pet_ui::Shown(noCanWearSprite, false);
  pet_ui::Shown(redPointSprite, false);
  if (_petInfo == nullptr) return;
  const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_itemId);
  if (item == nullptr) return;
  itemCfg = item;
  // The member shares ownership of the pet for later taps. The parameter is empty after the move,
  // so the code below has to use msgPetInfo.
  msgPetInfo = std::move(_petInfo);
  rwdItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, _itemId, 1, 0));
  const std::uint32_t held = ItemMgr::Instance().GetItemNumber(_itemId);
  rwdItemWidget->SetNumberString(std::to_string(held) + "/1");
  if (PetDegreeTool::IsPetHaveDegreeItem(msgPetInfo.get(), _itemId)) {
    rwdItemWidget->SetNumberVisible(false);
    return;
  }
  rwdItemWidget->SetNumberVisible(true);
  // Holding 2 gives "2/1" with the yes mark and the red point; holding 0 gives "0/1" with the no
  // mark, and a red point if the item can be composed.
  if (held > 0) {
    pet_ui::Shown(canWearSprite, true);
    pet_ui::Shown(redPointSprite, true);
  } else {
    pet_ui::Shown(noCanWearSprite, true);
    pet_ui::Shown(redPointSprite, PetDegreeTool::IsCanComposeDegreeItem(_itemId));
  }
}

void DegreeItemWidget::OnClick() {
  if (itemCfg == nullptr || msgPetInfo == nullptr) return;
  if (PetDegreeTool::IsPetHaveDegreeItem(msgPetInfo.get(), itemCfg->ID)) {
    // A worn item that no recipe makes ignores the tap.
    if (PetAdvancedCompositeConfigTool::GetConfigByComposeCfg(itemCfg->ID) != nullptr) {
      if (PetDegreeComposeUI* ui = PetDegreeComposeUI::Instance()) ui->ShowUI(itemCfg->ID);
    }
    return;
  }
  if (ItemMgr::Instance().GetItemNumber(itemCfg->ID) > 0) {
    if (PetWearDegreeItemUI* ui = PetWearDegreeItemUI::Instance()) ui->ShowUI(msgPetInfo, itemCfg->ID);
    return;
  }
  // A Param3 of -1 means there is no piece merge to open, so the ways to obtain the item are
  // shown. Another value is converted to an integer and names what the merge screen opens.
  if (itemCfg->Param3 == -1.0f) {
    if (GainApproachUI* ui = GainApproachUI::Instance()) ui->Show(itemCfg);
  } else if (ItemPiecesMergeUI* ui = ItemPiecesMergeUI::Instance()) {
    ui->Show(PetMath::Trunc(itemCfg->Param3));
  }
}

void DegreeItemWidget::PlayEffect() {
  if (parentGO) EffectTool::PlayUIEffectOnce(parentGO.Get(), "UI_PetAdvanceEquip");
}

void DegreeItemWidget::SetVisible(bool _visible) { pet_ui::Shown(parentGO, _visible); }
