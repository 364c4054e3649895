/*
 * Fills a bag page's grid from a list of entries, decides which entry is selected, and has it
 * shown in the detail panel. BagPageFill::Run does this for a page that lends it its grid, its
 * selection and its callbacks; the item page first collects the records of one category. Run ends
 * in show, which leads through ShowItem to Select, where the tick is set. A click on a cell only
 * reaches the owner's callback; the selection moves when ShowItem is called.
 */
#include "item/ui/bag/bag_ui_item_container.h"

#include <limits>
#include <vector>

#include "config/tables/item_config.h"
#include "core/util/engine_extends.h"
#include "item/manager/item_mgr.h"
#include "ui/dialog/redpoint_mgr.h"

void BagPageFill::Run(const std::vector<BagUIItemInfo>& _entries, bool _isChangeTab) {
  const bool none = _entries.empty();
  if (nullSprite != nullptr) nullSprite->SetActive(none);
  setPanelVisible(!none);
  std::vector<std::uint64_t> keys;
  keys.reserve(_entries.size());
  for (const BagUIItemInfo& e : _entries) keys.push_back(e.GetValue());
  // Cells of entries no longer listed go first; the loop below then reuses the remaining cells by
  // key and adds the missing ones.
  grid.DeleteNoInList(keys);
  // 0 stands for no selection; a real key cannot be 0, as the type adds at least 100,000,000.
  const std::uint64_t kept = selected ? selected->GetValue() : 0u;
  selected.reset();
  std::uint64_t smallest = std::numeric_limits<std::uint64_t>::max();
  const BagUIItemInfo* first = nullptr;
  const BagUIItemInfo* keptEntry = nullptr;
  for (const BagUIItemInfo& e : _entries) {
    const std::uint64_t key = e.GetValue();
    BagUIItem* cell = grid.GetValue(key);
    if (cell == nullptr) cell = grid.Add(key, std::make_unique<BagUIItem>(onClick));
    if (cell == nullptr) continue;
    cell->Refresh(e);
    // The choice goes by sort value, not list order: 140,000,050 beats 150,020,013. A cell left at
    // kEmptyValue loses to a drawn one.
    if (cell->GetItemGridValue() < smallest) {
      smallest = cell->GetItemGridValue();
      first = &e;
    }
    if (key == kept) keptEntry = &e;
  }
  // The kept selection is taken from the new list, so the panel shows the fresh record and not the
  // one held before the fill.
  const BagUIItemInfo* chosen = kept != 0 && !_isChangeTab && keptEntry != nullptr ? keptEntry : first;
  if (chosen != nullptr) selected = std::make_unique<BagUIItemInfo>(*chosen);
  if (_isChangeTab) {
    grid.RePositionNow();
    grid.ScrollToPos(scrollPos, clipOffset);
  }
  show(selected.get());
}

BagUIItemContainer::BagUIItemContainer(engine::GameObject* _parentGO, std::function<void(const BagUIItemInfo&)> _onClick,
                                       std::function<void()> _hideBag)
    : parentGO(_parentGO), onClick(std::move(_onClick)) {
  if (_parentGO == nullptr) return;
  itemGridDict = std::make_unique<BagItemGrid>(EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid"),
                                               EngineExtends::FindChildWithPath(_parentGO, "ScrollView/ItemButton"),
                                               engine::UISorting::Alphabetic);
  itemInfoWidget = std::make_unique<BagItemInfoWidget>(EngineExtends::FindChildWithPath(_parentGO, "ItemInfoContainer"), std::move(_hideBag));
}

void BagUIItemContainer::Update(eBagItemCategory _category, bool _isChangeTab, engine::GameObject* _nullSprite) {
  // The constructor makes the grid and the panel together, so this test also covers the panel used
  // in the lambdas below.
  if (!itemGridDict) return;
  std::vector<BagUIItemInfo> entries;
  for (const auto& [id, info] : ItemMgr::Instance().GetAllItemInfo()) {
    const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(id);
    if (row != nullptr && row->BagCategory == _category) entries.emplace_back(eBagUIItemType::eBUIIT_Item, info);
  }
  BagPageFill{*itemGridDict,
              bagItemInfo,
              _nullSprite,
              [this](bool on) { itemInfoWidget->SetVisable(on); },
              onClick,
              [this](const BagUIItemInfo* chosen) {
                if (chosen != nullptr) {
                  ShowItem(*chosen);
                } else {
                  itemInfoWidget->Empty();
                }
              },
              engine::Vector3(-155.0f, -66.0f, 0.0f),
              engine::Vector2(0.0f, 0.0f)}
      .Run(entries, _isChangeTab);
}

void BagPageFill::Select(BagItemGrid* _grid, std::unique_ptr<BagUIItemInfo>& _selected, const BagUIItemInfo& _shown) {
  // _shown may be the stored selection itself.
  _selected = std::make_unique<BagUIItemInfo>(_shown);
  // Read from the new copy, because the assignment may have destroyed _shown.
  const std::uint64_t key = _selected->GetValue();
  if (_grid == nullptr) return;
  for (const auto& [k, cell] : _grid->GetAllGridItem()) {
    const BagUIItemInfo* shown = cell->GetBagUIItemInfo();
    cell->SetCheck(shown != nullptr && shown->GetValue() == key);
  }
}

void BagUIItemContainer::ShowItem(const BagUIItemInfo& _shown) {
  BagPageFill::Select(itemGridDict.get(), bagItemInfo, _shown);
  // The panel gets the stored copy for the same reason: after Select, _shown may refer to the
  // former selection, which is gone.
  if (itemInfoWidget) itemInfoWidget->ShowItem(*bagItemInfo);
}

void BagUIItemContainer::ClearItemInfo() {
  // The ticks stay as they are; the next fill finds no selection and takes the first cell.
  bagItemInfo.reset();
  if (itemInfoWidget) itemInfoWidget->Empty();
}

void BagUIItemContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool BagUIItemContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void BagUIItemContainer::OnChangeStateAction(eRedpointType _type, bool) {
  // The passed value is not used; each cell asks the item manager again.
  if (_type != eRedpointType::Bag || !itemGridDict) return;
  for (const auto& [k, cell] : itemGridDict->GetAllGridItem()) cell->UpdateRedpoint();
  if (itemInfoWidget) itemInfoWidget->UpdateRedpoint();
}
