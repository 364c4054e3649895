/*
 * Reads the item, synthesis, conversion, drop, gift bag and choice reward tables and derives a few
 * answers from their rows. Each LoadByLine passes the line to ConfigBase, copies the cells into
 * fields and, for some list cells, empties those that do not have the expected form. The derived
 * methods, such as the ways to obtain an item or the rewards of a conversion, rely on that
 * clean-up and on 0 meaning "none". The searches by old or new item scan all rows of the manager's
 * single instance, so they find something only after that table is loaded.
 */
#include "config/tables/item_config.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <string>

void ItemConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ItemConfig, LoadByLine, _value);
  // This hands over the line, so it precedes the getters, which are given nothing but a column
  // name.
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Name = GetLangString("Name");
  ItemType = GetRequiredValue<eItemType>("ItemType");
  // Any nonzero number counts as true, not just 1.
  IsCarry = GetUInt("IsCarry") != 0;
  UseType = GetRequiredValue<eItemUseType>("UseType");
  Rank = GetRequiredValue<eItemRank>("Rank");
  SalePrice = GetInt("SalePrice");
  Param1 = GetRequiredValue<float>("Param1");
  Param2 = GetRequiredValue<float>("Param2");
  Param3 = GetRequiredValue<float>("Param3");
  SceneID = GetUInt("SceneID");
  Position = GetVector3("Position");
  GiftItem = GetList<uint32_t>("GiftItem");
  GiftItemNumber = GetList<uint32_t>("GiftItemNumber");
  Description = GetLangString("Description");
  AtlasId = GetInt("AtlasId");
  LittleSign = GetInt("LittleSign");
  // The icon name is looked up per language like the texts, so an item can have a different icon
  // in each language.
  IconName = GetLangString("IconName");
  MergeCostGold = GetUInt("MergeCostGold");
  CompoundItemID = GetInt("CompoundItemID");
  ComposeNumber = GetInt("ComposeNumber");
  ComposeCostGold = GetInt("ComposeCostGold");
  ExchangeMaterial = GetInt("ExchangeMaterial");
  ExchangePersonalHonor = GetInt("ExchangePersonalHonor");
  MainAccess = GetList<int32_t>("MainAccess");
  SubAccess = GetListList<int32_t>("SubAccess");
  // A lone 0 means the item cannot be obtained anywhere.
  if (MainAccess.size() == 1 && MainAccess.front() == 0) {
    // Both lists are emptied together, since GetAccessApproach pairs them by index. A 0 beside
    // other entries is kept.
    MainAccess.clear();
    SubAccess.clear();
  }
  BagCategory = GetRequiredValue<eBagItemCategory>("BagCategory");
}

std::vector<std::pair<eAccessType, int32_t>> ItemConfig::GetAccessApproach() const {
  HOTFIX_RET(ItemConfig, GetAccessApproach);
  std::vector<std::pair<eAccessType, int32_t>> approach;
  // A way without a sub-list of its own (a short SubAccess cell) contributes nothing.
  const std::size_t ways = std::min(MainAccess.size(), SubAccess.size());
  for (std::size_t i = 0; i < ways; ++i) {
    // Pairs each way with the entries of its own sub-list: MainAccess [3, 5] with SubAccess [[1,
    // 2], [4]] gives (3,1), (3,2), (5,4). If SubAccess were just [[1, 2]], way 5 would be left
    // out.
    for (int32_t sub : SubAccess[i]) approach.emplace_back(static_cast<eAccessType>(MainAccess[i]), sub);
  }
  return approach;
}

std::string ItemConfigMgr::GetItemName(uint32_t itemId) {
  HOTFIX_STATIC_RET(ItemConfigMgr, GetItemName, itemId);
  const ItemConfig* row = Instance().GetConfig(itemId);
  // An unknown id shows up as its own digits, so 1234 gives "1234" and the caller needs no null
  // check.
  if (row == nullptr) return std::to_string(itemId);
  // A row without a name gives an empty string, which differs from the digits given for a missing
  // row.
  return row->Name.value_or(std::string());
}

void ItemSynthesisConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ItemSynthesisConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  // The columns are called OldItem and NewItem, without the Id that the fields carry.
  OldItemId = GetUInt("OldItem");
  OldItemName = GetString("OldItemName");
  NewItemId = GetUInt("NewItem");
  NewItemName = GetString("NewItemName");
  ConvertRatio = ParseIntPair("ConversionRatio");
  CostGold = GetInt("CostGold");
}

namespace {

template <class Mgr, class Match>
std::vector<const typename Mgr::RowType*> RowsWhere(Match&& match) {
  // The manager type appears in no parameter, so callers have to name it in angle brackets. The
  // pointers refer to rows that the manager's table keeps.
  std::vector<const typename Mgr::RowType*> rows;
  for (const auto& entry : Mgr::Instance().config) {
    if (match(*entry.second)) rows.push_back(entry.second.get());
  }
  return rows;
}

}  // namespace

std::vector<const ItemSynthesisConfig*> ItemSynthesisConfigMgr::GetByNewItemId(uint32_t newItemId) {
  HOTFIX_STATIC_RET(ItemSynthesisConfigMgr, GetByNewItemId, newItemId);
  // Several recipes can lead to the same item, so all matching rows are returned, and an empty
  // list when there is none.
  return RowsWhere<ItemSynthesisConfigMgr>([&](const ItemSynthesisConfig& r) { return r.NewItemId == newItemId; });
}

std::vector<const ItemSynthesisConfig*> ItemSynthesisConfigMgr::GetByOldItemId(uint32_t oldItemId) {
  HOTFIX_STATIC_RET(ItemSynthesisConfigMgr, GetByOldItemId, oldItemId);
  return RowsWhere<ItemSynthesisConfigMgr>([&](const ItemSynthesisConfig& r) { return r.OldItemId == oldItemId; });
}

void ItemConvertConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ItemConvertConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  // Read as signed numbers here, unlike in the synthesis table; GetConvertRewardItem tests for
  // values above 0 before it casts.
  OldItemId = GetInt("OldItem");
  OldItemName = GetString("OldItemName");
  NewItemId = GetInt("NewItem");
  NewItemName = GetString("NewItemName");
  ConvertRatio = ParseIntPair("ConversionRatio");
  ConvertDiamond = GetInt("ConversionDiamond");
  CostGold = GetInt("CostGold");
}

std::vector<RewardItem> ItemConvertConfig::GetConvertRewardItem() const {
  HOTFIX_RET(ItemConvertConfig, GetConvertRewardItem);
  std::vector<RewardItem> items;
  // Item and diamonds are independent, so a row can give both, one or neither. NewItemId 500 with
  // ConvertRatio (3, 1) and ConvertDiamond 20 gives three of item 500 and then 20 diamonds. The
  // second number of the ratio is not used here.
  if (NewItemId > 0) {
    items.emplace_back(eRewardItemType::eRTT_Item, static_cast<uint32_t>(NewItemId),
                       static_cast<uint32_t>(ConvertRatio.first), 0u);
  }
  if (ConvertDiamond > 0) {
    // Diamonds have no item id, so 0 is passed in its place and the amount comes third, as it does
    // for items.
    items.emplace_back(eRewardItemType::eRTT_Diamond, 0u, static_cast<uint32_t>(ConvertDiamond), 0u);
  }
  return items;
}

std::vector<const ItemConvertConfig*> ItemConvertConfigMgr::GetByOldItemId(int32_t oldItemId) {
  HOTFIX_STATIC_RET(ItemConvertConfigMgr, GetByOldItemId, oldItemId);
  // The parameter is signed like the field, so the comparison involves no conversion.
  return RowsWhere<ItemConvertConfigMgr>([&](const ItemConvertConfig& r) { return r.OldItemId == oldItemId; });
}

std::vector<const ItemConvertConfig*> ItemConvertConfigMgr::GetByNewItemId(int32_t newItemId) {
  HOTFIX_STATIC_RET(ItemConvertConfigMgr, GetByNewItemId, newItemId);
  return RowsWhere<ItemConvertConfigMgr>([&](const ItemConvertConfig& r) { return r.NewItemId == newItemId; });
}

void DropItemConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(DropItemConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Type = GetUInt("Type");
  SceneId = GetUInt("SceneId");
  Position = GetVector3("Position");
  Model = GetString("Model");
  PickRange = GetRequiredValue<float>("PickRange");
  ItemId = GetUInt("ItemId");
  ItemNumber = GetUInt("ItemNumber");
  PickSFX = GetString("PickSFX");
}

void GiftBagConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(GiftBagConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  ID = GetUInt("ID");
  Atlas = GetUInt("Atlas");
  AtyType = GetUInt("AtyType");
  CostDiamond = GetUInt("CostDiamond");
  DayBuyCnt = GetUInt("DayBuyCnt");
  WeekBuyCnt = GetUInt("WeekBuyCnt");
  ForeverBuyCnt = GetUInt("ForeverBuyCnt");
  Category = GetUInt("Category");
  LevelLimit = GetUInt("LevelLimit");
  GiftBagType = GetRequiredValue<eGiftBagType>("GiftBagType");
  GiftName = GetLangString("GiftName");
  GiftDesc = GetLangString("GiftDesc");
  // The sprite names are read as plain strings, the same in all languages, while name and
  // description above depend on the language.
  IconSprite = GetString("IconSprite");
  IconSize = GetList<int32_t>("IconSize");
  BgSprite = GetString("BgSprite");
  ChooseRwdId = GetList<uint32_t>("ChooseRwdId");
  Power = GetUInt("Power");
  Diamond = GetUInt("Diamond");
  Gold = GetUInt("Gold");
  GoldCritAddNumber = GetUInt("GoldCritAddNumber");
  ItemId = GetList<uint32_t>("ItemId");
  ItemNumber = GetList<uint32_t>("ItemNumber");
  ItemOdds = GetList<uint32_t>("ItemOdds");
  ItemOddsNumber = GetUInt("ItemOddsNumber");
  RuneId = GetList<uint32_t>("RuneId");
  RuneIdNumber = GetUInt("RuneIdNumber");
  RuneStar = GetList<uint32_t>("RuneStar");
  RuneRarity = GetList<eRuneRarityType>("RuneRarity");
  RuneNumber = GetUInt("RuneNumber");
  IsShowStore = GetUInt("IsShowStore") != 0;
  ExtraItem = GetList<uint32_t>("ExtraItem");
  // Exactly two numbers or nothing: code that finds this list not empty can read entries 0 and 1.
  // A cell with one or three numbers counts as empty and does not stop the load.
  if (ExtraItem.size() != 2) ExtraItem.clear();
  MustGetItem = GetList<uint32_t>("MustGetItem");
  // The same rule with three numbers, so a cell such as "1001;5" leaves the list empty.
  if (MustGetItem.size() != 3) MustGetItem.clear();
  MustRuneStar = GetUInt("MustRuneStar");
  MustRuneRarity = GetUInt("MustRuneRarity");
  MustRuneNumber = GetUInt("MustRuneNumber");
}

void ChooseRewardConfig::LoadByLine(const ConfigLine& _value) {
  HOTFIX_VOID(ChooseRewardConfig, LoadByLine, _value);
  ConfigBase::LoadByLine(_value);
  // The column is spelled ID although the field is Id.
  Id = GetUInt("ID");
  PetItem = GetUInt("PetItem");
  PetId = GetUInt("PetId");
  ItemId = GetUInt("ItemId");
  ItemNumber = GetUInt("ItemNumber");
}

eRewardItemType ChooseRewardConfig::getRewardType() const {
  HOTFIX_RET(ChooseRewardConfig, getRewardType);
  // The order decides when several cells are filled: with PetItem 7 and PetId 9 the row is a pet
  // item. A row with neither counts as an item, even if its ItemId is 0.
  if (PetItem != 0) return eRewardItemType::eRTT_PetItem;
  if (PetId != 0) return eRewardItemType::eRTT_Pet;
  return eRewardItemType::eRTT_Item;
}

// The loaders of this file's tables, compiled here once.
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, GiftBagConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ItemConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ItemSynthesisConfig);
CONFIG_MGR_TEMPLATE_INSTANCE(uint32_t, ItemConvertConfig);
// These two tables have managers of their own, so the manager's name is given before the key and
// row types.
CONFIG_OWN_TABLE_INSTANCE(DropItemConfigMgr, uint32_t, DropItemConfig);
CONFIG_OWN_TABLE_INSTANCE(ChooseRewardConfigMgr, uint32_t, ChooseRewardConfig);
