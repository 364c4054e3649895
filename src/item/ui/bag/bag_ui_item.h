#pragma once
// One entry of the bag and the grid cell that draws it. An entry is an item stack (the record the
// item manager keeps) or a ride (a bike id); every list of the bag screen is keyed by the entry's
// GetValue. A cell's object is named by its ten-digit sort value, so a grid sorting names as text
// shows higher ranks first and lower ids first within a rank. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "proto/item.pb.h"
#include "ui/widgets/list_item_value.h"

class ItemConfig;

enum class eBagUIItemType : std::int32_t { eBUIIT_Item = 1, eBUIIT_Bike = 2 };

class BagUIItemInfo {
 public:
  BagUIItemInfo(eBagUIItemType _type, std::uint32_t _param1) : itemType(_type), param1(_param1) {}
  BagUIItemInfo(eBagUIItemType _type, std::shared_ptr<const pb::MsgItemInfo> _itemInfo)
      : itemType(_type), itemInfo(std::move(_itemInfo)) {}

  // Item: id + 100,000,000; any other entry: param1 + type x 100,000,000.
  std::uint64_t GetValue() const;

  eBagUIItemType itemType = eBagUIItemType::eBUIIT_Item;
  std::uint32_t param1 = 0;
  std::shared_ptr<const pb::MsgItemInfo> itemInfo;
};

class BagUIItem : public IGridItemValue {
 public:
  static constexpr std::uint64_t kEmptyValue = 900000000ull;
  // 100,000,000 + (10 - rank) x 10,000,000 + id.
  static std::uint64_t SortValue(std::int32_t _rank, std::uint32_t _id);
  // The value written with ten digits.
  static std::string SortName(std::uint64_t _value);

  explicit BagUIItem(std::function<void(const BagUIItemInfo&)> _onClick) : onClick(std::move(_onClick)) {}

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(const BagUIItemInfo& _info);
  void SetCheck(bool _check);
  bool IsCheck() const;
  void UpdateRedpoint();
  bool IsRedpointShown() const;
  const BagUIItemInfo* GetBagUIItemInfo() const { return bagUIItemInfo.get(); }
  const BagUIItemInfo* GetItemInfo() const { return bagUIItemInfo.get(); }
  std::uint64_t GetItemGridValue() const { return itemValue; }

 private:
  void setValue(std::uint64_t _value);
  // Whether the parts already show this item as Refresh would draw it again.
  bool ShowsAlready(const BagUIItemInfo& _info, const ItemConfig* _row) const;

  std::function<void(const BagUIItemInfo&)> onClick;
  std::unique_ptr<BagUIItemInfo> bagUIItemInfo;
  std::uint64_t itemValue = kEmptyValue;
  // What the parts were last drawn from. Records are replaced whole on a sync and the row is held,
  // so a refill of a full bag redraws only the cells whose item changed.
  std::shared_ptr<const ItemConfig> drawnRow;
  std::uint32_t drawnAtlasTable = 0;
  bool drawnVask = false;
  engine::ObjectRef<engine::UISprite> bgSprite;
  engine::ObjectRef<engine::UISprite> itemSprite;
  engine::ObjectRef<engine::UISprite> piecesSprite;
  engine::ObjectRef<engine::UISprite> littleSignSprite;
  engine::ObjectRef<engine::UILabel> itemNameLabel;
  engine::ObjectRef<engine::GameObject> numberBg;
  engine::ObjectRef<engine::UILabel> numberLabel;
  engine::ObjectRef<engine::GameObject> checkSprite;
  engine::ObjectRef<engine::GameObject> redpointSprite;
};

// The look an item cell and the detail panel share: quality frame, icon, pieces mark, little sign
// and icon text, from the item's row (nullptr: the empty look, frame "djk1" of _emptyAtlas).
struct BagItemLook {
  engine::UISprite* bg = nullptr;
  engine::UISprite* icon = nullptr;
  engine::UISprite* pieces = nullptr;
  engine::UISprite* littleSign = nullptr;
  engine::UILabel* iconText = nullptr;
  void Draw(const ItemConfig* _row, const std::string& _emptyAtlas) const;
};

// "UI1Atlas" (or the given normal atlas), "VaskAtlas1" under the re-skinned edition.
std::string BagFrameAtlas(const std::string& _normal = "UI1Atlas");
// Whether the item can be merged from fragments or synthesized now (the cell's red point).
bool BagItemRedpoint(std::uint32_t _itemId);
