/*
 * Builds and shows the reward dialog of a tower type. OnInitUICtrl binds the sprites, the item
 * widgets and the two closing buttons. ShowUI calls CheckLoadResource before it touches those
 * controls, then fills them from the rune tower table and from the fixed looks of GetTowerLook,
 * and makes the dialog visible last.
 */
#include "rune/tower/ui/rune_tower_rwd_ui.h"

#include <algorithm>
#include <string>

#include "config/framework/reward_item.h"
#include "config/tables/rune_tower_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "rune/ui/rune_type_rwd_widget.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// Defaulted here, not in the header, because the unique_ptr members need RewardItemWidget and
// RuneTypeRwdWidget as complete types to destroy them, and the header only forward-declares both.
RuneTowerRwdUI::RuneTowerRwdUI() = default;
RuneTowerRwdUI::~RuneTowerRwdUI() = default;

RuneTowerRwdUI::TowerLook RuneTowerRwdUI::GetTowerLook(std::uint32_t _towerType) {
  switch (_towerType) {
    case 2: return {"RuneTower_Atk_Building", "RuneTower_Atk_Font", 120, 206};
    case 3: return {"RuneTower_Def_Building", "RuneTower_Def_Font", 140, 158};
    case 4: return {"RuneTower_SpAtk_Building", "RuneTower_SpAtk_Font", 120, 210};
    case 5: return {"RuneTower_SpDef_Building", "RuneTower_SpDef_Font", 135, 161};
    // The speed tower's picture is a low one.
    case 6: return {"RuneTower_Speed_Building", "RuneTower_Speed_Font", 140, 29};
    default: return {"RuneTower_Hp_Building", "RuneTower_Hp_Font", 135, 189};
  }
}

std::vector<std::uint32_t> RuneTowerRwdUI::CollectDropItems(std::uint32_t _towerType) {
  std::vector<std::uint32_t> items;
  for (const RuneTowerConfig* row : RuneTowerConfigMgr::Instance().GetRuneTowerCfg(_towerType)) {
    if (row == nullptr) continue;
    for (const std::uint32_t id : row->DropItemID) {
      // Layers listing {5, 0, 5} and {7, 5} give {5, 7}: the 0 and both repeats are skipped.
      if (id == 0 || std::find(items.begin(), items.end(), id) != items.end()) continue;
      items.push_back(id);
    }
  }
  // ShowUI uses the list's index on rwdItemWidgetList without a bounds check, so the list must not
  // outgrow kItemCount.
  if (items.size() > kItemCount) items.resize(kItemCount);
  return items;
}

void RuneTowerRwdUI::OnInitUICtrl() {
  HOTFIX_VOID(RuneTowerRwdUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  towerSprite = GetChildControl<engine::UISprite>("TopContainer/TowerSprite");
  towerNameSprite = GetChildControl<engine::UISprite>("TopContainer/TowerNameSprite");
  runeTypeRwdWiget = std::make_unique<RuneTypeRwdWidget>(EngineExtends::FindChildWithPath(root, "DownContainer/RuneTypeRwdWidget"));
  for (std::size_t i = 0; i < kItemCount; ++i) {
    engine::GameObject* go =
        EngineExtends::FindChildWithPath(root, "DownContainer/ItemRwdContainer/RwdItem" + std::to_string(i + 1) + "Widget");
    // A missing node leaves a null slot, which ShowUI skips; the item meant for it is not moved on
    // to the next slot.
    rwdItemWidgetList[i] = go != nullptr ? std::make_unique<RewardItemWidget>(go, false) : nullptr;
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void RuneTowerRwdUI::ShowUI(std::uint32_t _towerType) {
  HOTFIX_VOID(RuneTowerRwdUI, ShowUI, _towerType);
  CheckLoadResource();
  if (runeTypeRwdWiget) runeTypeRwdWiget->Refresh(static_cast<eRuneTypeDef>(_towerType));
  // The widgets outlive a call: after a tower with four items, one with a single item would still
  // show three old ones.
  for (const auto& w : rwdItemWidgetList) {
    if (w) w->Clear();
  }
  const std::vector<std::uint32_t> items = CollectDropItems(_towerType);
  const TowerLook look = GetTowerLook(_towerType);
  if (engine::UISprite* sprite = towerSprite.Get()) {
    sprite->spriteName = look.building;
    sprite->SetDimensions(look.width, look.height);
  }
  if (engine::UISprite* sprite = towerNameSprite.Get()) sprite->spriteName = look.font;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!rwdItemWidgetList[i]) continue;
    const RewardItem item(eRewardItemType::eRTT_Item, items[i], 1, static_cast<std::uint32_t>(i));
    rwdItemWidgetList[i]->ShowRewardItem(item);
  }
  SetVisible(true, false);
}
