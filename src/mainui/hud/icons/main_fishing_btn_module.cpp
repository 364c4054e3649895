/*
 * Runs the fishing buttons and the list of rods found in the bag. Opening the group subscribes it
 * to the fishing events and fills the rod list; closing or destroying it unsubscribes. A state
 * event picks the cast or the hook button, while an info event rebuilds the list, which also moves
 * the check mark to the selected rod. Clicking a rod only uses the item, so the mark changes with
 * a later refresh.
 */
#include "mainui/hud/icons/main_fishing_btn_module.h"

#include <cmath>
#include <vector>

#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_mgr.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "proto/item.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {
bool IsRodRow(const ItemConfig& _row) { return static_cast<std::int32_t>(_row.ItemType) == MainFishRodGridItem::kRodItemType; }

void ShowActive(engine::GameObject* _go, bool _active) {
  if (_go != nullptr) _go->SetActive(_active);
}
}  // namespace

// Not-a-number and infinity give 0. The clamps keep each cast in range, since converting an
// out-of-range float to an integer is undefined. For example, 7.9 gives 7, -1.5 becomes -1 and so
// 0xFFFFFFFF, and anything from 4294967296 up gives 0xFFFFFFFF.
std::uint32_t MainFishRodGridItem::RodId(const ItemConfig& _itemCfg) {
  // Truncated toward zero; a negative value keeps its signed bits.
  const float p = _itemCfg.Param1;
  if (!std::isfinite(p)) return 0;
  if (p < 0.0f) return static_cast<std::uint32_t>(static_cast<std::int32_t>(std::max(p, -2147483648.0f)));
  return p >= 4294967295.0f ? 0xFFFFFFFFu : static_cast<std::uint32_t>(p);
}

// Rank 5 with id 1234 gives "150001234" and rank 3 with the same id gives "170001234", so the
// higher rank comes first. Text order matches number order only while the keys have equally many
// digits, which holds for ranks 0 to 10 with ids below 10000000. That id limit also keeps ids from
// spilling into the rank's digits.
std::string MainFishRodGridItem::SortName(const ItemConfig& _itemCfg) {
  // Rank highest first, then item id lowest first, under the grid's alphabetical order.
  const std::uint32_t key =
      200000000u - static_cast<std::uint32_t>(_itemCfg.Rank) * 10000000u + _itemCfg.ID;
  return std::to_string(key);
}

void MainFishRodGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  qualitySprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "QualitySprite");
  itemSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ItemSprite");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  checkSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "CheckSprite");
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { onClicked(); });
}

void MainFishRodGridItem::Refresh(const ItemConfig& _itemCfg) {
  // A row that isn't a rod returns before any field is touched, so the item keeps what it showed
  // before.
  if (!IsRodRow(_itemCfg)) return;
  itemId = _itemCfg.ID;
  rodId = RodId(_itemCfg);
  isRod = true;
  if (engine::UISprite* s = qualitySprite.Get()) {
    s->spriteName = "djk" + std::to_string(static_cast<std::int32_t>(_itemCfg.Rank));
    s->gameObject()->SetActive(true);
  }
  if (engine::UISprite* s = itemSprite.Get()) UILogicToolMgr::Instance().SetSpriteWithAtlasCfgId(s, _itemCfg.AtlasId);
  if (engine::UILabel* l = nameLabel.Get()) l->SetText(_itemCfg.Name.value_or(""));
  // The mark compares rod ids, not item ids: the fishing manager knows a rod by the number from
  // Param1.
  Check(MainIconHosts::Instance().GetSelectRod() == rodId);
  // The grid sorts by this name, so a changed item needs a reposition afterwards, which the
  // container's Refresh does.
  SetName(SortName(_itemCfg));
}

void MainFishRodGridItem::Check(bool _valid) {
  if (engine::UISprite* s = checkSprite.Get()) s->gameObject()->SetActive(_valid);
}

bool MainFishRodGridItem::IsChecked() const {
  const engine::UISprite* s = checkSprite.Get();
  return s != nullptr && s->gameObject()->activeSelf();
}

void MainFishRodGridItem::onClicked() {
  // Ignores an item that was never filled with a rod, and the rod already selected, so the
  // selected one isn't used again.
  if (!isRod || MainIconHosts::Instance().GetSelectRod() == rodId) return;
  ItemUseMgr::Instance().UseItem(itemId);
}

MainFishRodItemContainer::MainFishRodItemContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  noRodContainerGO = EngineExtends::FindChildWithPath(_parentGO, "NoRodContainer");
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ItemScrollView/Grid");
  engine::GameObject* prefab = EngineExtends::FindChildWithPath(_parentGO, "ItemScrollView/RwdItemWidget");
  // The grid is made only when both the layout object and the prefab are found; otherwise
  // fishRodGrid stays null and Refresh can still show the "no rod" object.
  if (grid != nullptr && prefab != nullptr) {
    fishRodGrid = std::make_unique<UIGridTemplate<std::uint32_t, MainFishRodGridItem>>(grid, prefab, engine::UISorting::Alphabetic);
  }
}

bool MainFishRodItemContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void MainFishRodItemContainer::SetVisible(bool _valid) { ShowActive(parentGO.Get(), _valid); }

// ids and rows are filled in step, so index i names the same rod in both. The row pointers are
// used only within this call and never stored.
void MainFishRodItemContainer::Refresh() {
  std::vector<std::uint32_t> ids;
  std::vector<const ItemConfig*> rows;
  for (const auto& entry : ItemMgr::Instance().GetAllItemInfo()) {
    if (entry.second == nullptr) continue;
    const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(entry.second->itemid(), true);
    if (row == nullptr || !IsRodRow(*row)) continue;
    ids.push_back(row->ID);
    rows.push_back(row);
  }
  // Both views are hidden first, so that at most one of them is visible at the end.
  ShowActive(noRodContainerGO.Get(), false);
  if (fishRodGrid) fishRodGrid->SetVisible(false);
  if (ids.empty()) {
    ShowActive(noRodContainerGO.Get(), true);
    return;
  }
  if (!fishRodGrid) return;
  fishRodGrid->SetVisible(true);
  // Rods no longer in the bag go first; those that remain keep their grid item, and only new ids
  // get one created.
  fishRodGrid->DeleteNoInList(ids);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    MainFishRodGridItem* item = fishRodGrid->GetValue(ids[i]);
    if (item == nullptr) item = fishRodGrid->Add(ids[i], std::make_unique<MainFishRodGridItem>());
    if (item != nullptr) item->Refresh(*rows[i]);
  }
  // Positions are computed after the loop because Refresh sets the names that decide the order.
  fishRodGrid->RePositionNow();
  fishRodGrid->SpringBegin({10.0f, 14.0f, 0.0f}, 50.0f);
}

MainFishingBtnModule::MainFishingBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO)
    : IMainItemBtnModule(_mgr, _parentGO) {
  fishingButton = EngineExtends::FindChildWithPath(_parentGO, "FishingButton");
  fishActionButton = EngineExtends::FindChildWithPath(_parentGO, "FishHookButton");
  hookSpriteChangeAnim = EngineExtends::GetChildControl<engine::UITweener>(_parentGO, "FishHookButton/RodSprite");
  if (_parentGO != nullptr) {
    UILogicToolMgr& tool = UILogicToolMgr::Instance();
    tool.SetButtonEvent(_parentGO, "FishingButton", [this] { onFishingButtonClicked(); });
    tool.SetButtonEvent(_parentGO, "FishHookButton", [this] { onFishActionClicked(); });
  }
  // The rod list sits under the cast button, so hiding that button hides the list with it. The
  // container is created even if its object is missing, which lets the event handlers use it
  // without a null check.
  fishRodContainer = std::make_unique<MainFishRodItemContainer>(EngineExtends::FindChildWithPath(_parentGO, "FishingButton/RodItemContainer"));
}

MainFishingBtnModule::~MainFishingBtnModule() { unsubscribe(); }

void MainFishingBtnModule::onPreOpen() {
  // SetVisible(true) runs this step even when the group is already open; the flag prevents a
  // second subscription.
  if (!subscribed) {
    MainIconHosts& hosts = MainIconHosts::Instance();
    hosts.OnChangeFishingStateAction.Add(this, &MainFishingBtnModule::onChangeFishingStateAction);
    hosts.OnChangeFishInfoAction.Add(this, &MainFishingBtnModule::onChangeFishInfoAction);
    subscribed = true;
  }
  fishRodContainer->Refresh();
}

void MainFishingBtnModule::onPreClose() { unsubscribe(); }

void MainFishingBtnModule::unsubscribe() {
  // Reached from both closing and destruction, so a repeated call must do nothing. The hosts
  // object may also be gone by then.
  if (!subscribed || !MainIconHosts::HasInstance()) return;
  MainIconHosts& hosts = MainIconHosts::Instance();
  hosts.OnChangeFishingStateAction.Remove(this, &MainFishingBtnModule::onChangeFishingStateAction);
  hosts.OnChangeFishInfoAction.Remove(this, &MainFishingBtnModule::onChangeFishInfoAction);
  subscribed = false;
}

// Starts from everything off, then enables what the state needs. Every state but eFS_None shows
// the hook button, and only eFS_Hook also runs the rod animation.
void MainFishingBtnModule::onChangeFishingStateAction(std::int32_t _state) {
  ShowActive(fishingButton.Get(), false);
  ShowActive(fishActionButton.Get(), false);
  if (engine::UITweener* anim = hookSpriteChangeAnim.Get()) anim->SetEnabled(false);
  if (_state == static_cast<std::int32_t>(eFishingState::eFS_None)) {
    ShowActive(fishingButton.Get(), true);
    return;
  }
  ShowActive(fishActionButton.Get(), true);
  if (_state == static_cast<std::int32_t>(eFishingState::eFS_Hook)) {
    if (engine::UITweener* anim = hookSpriteChangeAnim.Get()) anim->SetEnabled(true);
  }
}

bool MainFishingBtnModule::IsHookAnimRunning() const {
  const engine::UITweener* anim = hookSpriteChangeAnim.Get();
  return anim != nullptr && anim->enabled();
}

void MainFishingBtnModule::onChangeFishInfoAction() { fishRodContainer->Refresh(); }

void MainFishingBtnModule::onFishingButtonClicked() {
  // The fatigue source is an optional callback. When it isn't set the check is skipped; when it
  // returns 0 a hint replaces the request.
  if (WalkHosts::Instance().getCurFatigueValue && WalkHosts::Instance().getCurFatigueValue() == 0) {
    HintsUI::Instance()->ShowByMsgId("LackFatigue_CantFish");
    return;
  }
  if (MainIconHosts::Instance().fishReq) {
    MainIconHosts::Instance().fishReq();
  } else {
    ELOG_INFO("main item button: fishing is not part of this build");
  }
}

void MainFishingBtnModule::onFishActionClicked() {
  if (MainIconHosts::Instance().fishActionReq) {
    MainIconHosts::Instance().fishActionReq();
  } else {
    ELOG_INFO("main item button: fishing is not part of this build");
  }
}
