/*
 * Draws bag entries in grid cells that are reused from one fill to the next. Refresh resolves an
 * entry to its config row, lets ShowsAlready decide whether the drawn parts can stay, and
 * otherwise hands the row to BagItemLook::Draw or goes through Clear. GetValue identifies an
 * entry, while SortValue places its cell and becomes the object's name. The tick and the red point
 * depend on state outside the entry, so Refresh sets them even when it redraws nothing.
 */
#include "item/ui/bag/bag_ui_item.h"

#include "config/tables/world_map_config.h"
#include "config/tables/item_config.h"
#include "config/tables/text_config.h"
#include "core/util/engine_extends.h"
#include "item/manager/item_mgr.h"
#include "item/manager/item_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/widgets/widget_tools.h"

using widget_tools::SetActive;

std::string BagFrameAtlas(const std::string& _normal) {
  // The launch flag is asked on each call, so a switch reaches a cell at its next draw;
  // ShowsAlready compares the same flag to force that draw.
  return UIFrameworkHooks::Instance().VaskLaunchRunning() ? "VaskAtlas1" : _normal;
}

bool BagItemRedpoint(std::uint32_t _itemId) {
  const ItemMgr& items = ItemMgr::Instance();
  return items.IsFragmentSynthesizable(_itemId) || items.IsItemSynthesizable(_itemId);
}

void BagItemLook::Draw(const ItemConfig* _row, const std::string& _emptyAtlas) const {
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (_row == nullptr) {
    SetActive(pieces, false);
    SetActive(littleSign, false);
    SetActive(iconText, false);
    if (bg != nullptr) tools.SetSpriteWithAtlasName(bg, BagFrameAtlas(_emptyAtlas), "djk1");
    if (icon != nullptr) {
      icon->SetAtlas(nullptr);
      icon->spriteName.clear();
    }
    return;
  }
  // Each part is shown or hidden once, so redrawing a cell that keeps its parts toggles none.
  const bool showPieces = ItemTool::IsPiecesItem(_row->ItemType) && pieces != nullptr;
  const bool showSign = _row->LittleSign > 0 && littleSign != nullptr;
  // A row without an icon name and a row that holds "-1" both mean no text.
  const std::string iconName = _row->IconName.value_or("-1");
  const bool showText = iconName != "-1" && iconText != nullptr;
  SetActive(pieces, showPieces);
  SetActive(littleSign, showSign);
  SetActive(iconText, showText);
  if (bg != nullptr) tools.SetSpriteWithAtlasName(bg, BagFrameAtlas(), "djk" + std::to_string(static_cast<int>(_row->Rank)));
  // The icon is not emptied on this path, so a caller that reuses a cell empties it first, as
  // Refresh does.
  if (icon != nullptr) tools.SetSpriteWithAtlasCfgId(icon, _row->AtlasId);
  if (showPieces) tools.SetSpriteWithAtlasName(pieces, BagFrameAtlas("ItemAtlas"), "Pieces");
  if (showSign) tools.SetSpriteWithAtlasCfgId(littleSign, _row->LittleSign);
  if (showText) iconText->SetText(iconName);
}

std::uint64_t BagUIItemInfo::GetValue() const {
  // Item 20013 gives 100,020,013 and ride 7 gives 200,000,007, so the two kinds cannot meet while
  // ids stay under 100,000,000. An item entry without a record counts as id 0.
  if (itemType == eBagUIItemType::eBUIIT_Item) return (itemInfo ? itemInfo->itemid() : 0u) + 100000000ull;
  return param1 + static_cast<std::uint64_t>(itemType) * 100000000ull;
}

std::uint64_t BagUIItem::SortValue(std::int32_t _rank, std::uint32_t _id) {
  // Rank 5 with id 20013 gives 50,000,000 + 100,000,000 + 20,013 = 150,020,013; rank 6 starts at
  // 140,000,000 and so comes earlier. Ids must stay under 10,000,000, or a cell would reach into
  // the band of the next lower rank.
  return static_cast<std::uint64_t>(10 - _rank) * 10000000ull + 100000000ull + _id;
}

std::string BagUIItem::SortName(std::uint64_t _value) {
  std::string text = std::to_string(_value);
  // Zeros on the left make text order equal number order: 150020013 becomes "0150020013". A longer
  // value is left as it is.
  return text.size() < 10 ? std::string(10 - text.size(), '0') + text : text;
}

void BagUIItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgSprite");
  itemSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ItemSprite");
  piecesSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PiecesSprite");
  littleSignSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "LittleSignSprite");
  itemNameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ItemNameLabel");
  numberBg = EngineExtends::FindChildWithPath(_parentGO, "NumberBgSprite");
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumberBgSprite/NumberLabel");
  checkSprite = EngineExtends::FindChildWithPath(_parentGO, "CheckSprite");
  redpointSprite = EngineExtends::FindChildWithPath(_parentGO, "RedpointSprite");
  // The entry is looked up at the click, so a refilled cell reports what it holds now and an
  // emptied one does nothing. The callback gets a reference into the cell, valid until the entry
  // is replaced.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
    if (bagUIItemInfo && onClick) onClick(*bagUIItemInfo);
  });
}

void BagUIItem::setValue(std::uint64_t _value) {
  itemValue = _value;
  SetName(SortName(_value));
}

void BagUIItem::Clear() {
  drawnRow.reset();
  BagItemLook{bgSprite.Get(), itemSprite.Get(), piecesSprite.Get(), littleSignSprite.Get(), itemNameLabel.Get()}.Draw(nullptr, "UI1Atlas");
  if (engine::UILabel* n = numberLabel.Get()) n->SetText("");
  SetActive(numberBg.Get(), false);
  bagUIItemInfo.reset();
  // For ranks from 0 up SortValue gives at most 200,000,000 plus the id, so an empty cell at
  // 900,000,000 sorts last.
  setValue(kEmptyValue);
  SetCheck(false);
  SetActive(redpointSprite.Get(), false);
}

namespace {
// A sprite whose atlas was unloaded since it was drawn: a redraw loads the atlas again.
bool AtlasGone(const engine::UISprite* _sprite) { return _sprite != nullptr && !_sprite->atlasName.empty() && !_sprite->atlas; }
}  // namespace

// Rows and records are compared by address. This works because drawnRow and the held entry own
// what they point to, so a new object cannot turn up at an old address.
bool BagUIItem::ShowsAlready(const BagUIItemInfo& _info, const ItemConfig* _row) const {
  if (!bagUIItemInfo || !drawnRow || drawnRow.get() != _row || bagUIItemInfo->itemType != _info.itemType ||
      bagUIItemInfo->itemInfo != _info.itemInfo || bagUIItemInfo->param1 != _info.param1) {
    return false;
  }
  if (drawnAtlasTable != AtlasConfigMgr::Instance().GetLoadVersion() ||
      drawnVask != UIFrameworkHooks::Instance().VaskLaunchRunning()) {
    return false;
  }
  return !AtlasGone(bgSprite.Get()) && !AtlasGone(itemSprite.Get()) && !AtlasGone(piecesSprite.Get()) &&
         !AtlasGone(littleSignSprite.Get());
}

void BagUIItem::Refresh(const BagUIItemInfo& _info) {
  const ItemConfig* itemRow = _info.itemType == eBagUIItemType::eBUIIT_Item && _info.itemInfo
                                  ? ItemConfigMgr::Instance().GetConfig(_info.itemInfo->itemid())
                                  : nullptr;
  if (itemRow != nullptr && ShowsAlready(_info, itemRow)) {
    // A refill starts without a tick, which Select then puts back on one cell; the red point may
    // have changed with the rest of the bag.
    SetCheck(false);
    UpdateRedpoint();
    return;
  }
  // From here until the new row is stored, the cell counts as not drawn. Rides and items without a
  // row leave it so and are redrawn on each Refresh.
  drawnRow.reset();
  if (itemRow != nullptr) {
    // Every part Clear would empty is drawn again here, so the cell goes straight to its new state
    // rather than through the empty one (a full bag refreshes thousands of cells). Only the icon is
    // emptied first: a missing atlas row leaves it as it is. The held entry takes the new one in place.
    if (bagUIItemInfo) {
      *bagUIItemInfo = _info;
    } else {
      bagUIItemInfo = std::make_unique<BagUIItemInfo>(_info);
    }
    if (engine::UISprite* icon = itemSprite.Get()) {
      icon->SetAtlas(nullptr);
      icon->spriteName.clear();
    }
    BagItemLook{bgSprite.Get(), itemSprite.Get(), piecesSprite.Get(), littleSignSprite.Get(), itemNameLabel.Get()}.Draw(itemRow, "UI1Atlas");
    SetActive(numberBg.Get(), true);
    if (engine::UILabel* n = numberLabel.Get()) n->SetText(std::to_string(_info.itemInfo->overlap()));
    setValue(SortValue(static_cast<std::int32_t>(itemRow->Rank), itemRow->ID));
    SetCheck(false);
    UpdateRedpoint();
    drawnRow = ItemConfigMgr::Instance().GetSharedConfig(_info.itemInfo->itemid());
    drawnAtlasTable = AtlasConfigMgr::Instance().GetLoadVersion();
    drawnVask = UIFrameworkHooks::Instance().VaskLaunchRunning();
    return;
  }
  // Clear destroys the held entry before _info is copied, so _info must not refer to this cell's
  // own entry.
  Clear();
  bagUIItemInfo = std::make_unique<BagUIItemInfo>(_info);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (_info.itemType == eBagUIItemType::eBUIIT_Bike) {
    // A ride without a row keeps the empty look and kEmptyValue, yet still answers clicks because
    // its entry is held.
    if (const BikeConfig* bike = BikeConfigMgr::Instance().GetConfig(_info.param1)) {
      if (engine::UISprite* bg = bgSprite.Get()) tools.SetSpriteWithAtlasName(bg, BagFrameAtlas(), "djk" + std::to_string(static_cast<int>(bike->Rank)));
      if (engine::UISprite* icon = itemSprite.Get()) tools.SetSpriteWithAtlasCfgId(icon, bike->Atlas);
      SetActive(numberBg.Get(), false);
      setValue(SortValue(static_cast<std::int32_t>(bike->Rank), bike->ID));
    }
  }
  UpdateRedpoint();
}

void BagUIItem::SetCheck(bool _check) { SetActive(checkSprite.Get(), _check); }

bool BagUIItem::IsCheck() const {
  const engine::GameObject* mark = checkSprite.Get();
  return mark != nullptr && mark->activeSelf();
}

void BagUIItem::UpdateRedpoint() {
  const bool lit = bagUIItemInfo && bagUIItemInfo->itemType == eBagUIItemType::eBUIIT_Item && bagUIItemInfo->itemInfo &&
                   BagItemRedpoint(bagUIItemInfo->itemInfo->itemid());
  SetActive(redpointSprite.Get(), lit);
}

bool BagUIItem::IsRedpointShown() const {
  const engine::GameObject* mark = redpointSprite.Get();
  return mark != nullptr && mark->activeSelf();
}
