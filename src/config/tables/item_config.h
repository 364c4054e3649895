/*
 * Defines the rows of six config tables and the managers that hold them. A manager's Init reads a
 * text table into rows, LoadByLine fills a row from one line, and callers then fetch rows by key
 * with Instance().GetConfig or by item id with the static lookups. Those statics read the same
 * shared instance, so Init has to run before them. Four tables are loaded by a name handed to
 * Init, while the drop item and choose reward managers carry their own asset path. The enums at
 * the top are paired with name lists, so a cell can spell a value as text.
 */
#pragma once
// Items and the ways they change hands: the item rows, synthesis and conversion rules, items lying
// in scenes, gift bags and the choices of a choose-one reward.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/framework/reward_item.h"
#include "config/tables/bundle_config_mgr.h"
#include "config/tables/rune_config.h"
#include "config/tables/world_map_config.h"
#include "core/util/hotfix_hook.h"

// The numbers are explicit and leave gaps, for instance 1203 is followed by 1205, so a new type
// can be added without moving the ones around it. Some names differ by a single letter yet are
// separate types: eIT_AddEfforValue is 426 and eIT_AddEffortValue is 600. Check the number as well
// as the name when choosing one.
enum class eItemType : int32_t {
  eIT_Unknow = 0,
  eIT_HpValue = 100,
  eIT_HpPercent = 101,
  eIT_DyingHpPercent = 102,
  eIT_HpValueHeal = 103,
  eIT_HpPercentHeal = 104,
  eIT_PPValue = 200,
  eIT_PPPercent = 201,
  eIT_PPAddSkillMax = 202,
  eIT_Heal = 300,
  eIT_ChangeShiny = 301,
  eIT_ChangeShinyTrainTank = 302,
  eIT_BerryAddFightStatus = 400,
  eIT_ChangePetFightStatus = 401,
  eIT_ChangeFightCampStatus = 402,
  eIT_UpStarMaterial = 420,
  eIT_UpDegreeMaterial = 421,
  eIT_UpDegreeComposite = 422,
  eIT_TrainMaterial = 423,
  eIT_IntimacyMaterial = 424,
  eIT_EfforValuetReset = 425,
  eIT_AddEfforValue = 426,
  eIT_IndividualMaterial = 427,
  eIT_Badge = 428,
  eIT_Addpower = 450,
  eIT_TM = 500,
  eIT_AddEffortValue = 600,
  eIT_GoldCap = 601,
  eIT_SubEffortValueAddFriendShip = 602,
  eIT_ChangeNature = 603,
  eIT_ChangeFriendship = 604,
  eIT_Exp = 700,
  eIT_AddPetLv = 800,
  eIT_Status = 900,
  eIT_Ball = 1000,
  eIT_Fossil = 1100,
  eIT_FossilPieces = 1101,
  eIT_SurgeStone = 1102,
  eIT_OnceSurgeStone = 1103,
  eIT_PetPieces = 1104,
  eIT_FightAddAttrPower = 1200,
  eIT_Remnants = 1201,
  eIT_FightAttrAddPercent = 1202,
  eIT_FightEasyCritiacal = 1203,
  eIT_FightRunAway = 1205,
  eIT_FightContinueUpPower = 1206,
  eIT_FightGetStatus = 1207,
  eIT_FightLessHpMaxPower = 1208,
  eIT_FightEnduranceBand = 1209,
  eIT_FightFullHpNoDeath = 1210,
  eIT_FightCounterForce = 1211,
  eIT_FightQuicker = 1212,
  eIT_FightAddAtkAndSpAtk = 1213,
  eIT_FightNoEasyCritical = 1214,
  eIT_FightChangeFlinch = 1215,
  eIT_FightMoreSlow = 1216,
  eIT_FightChoiceAttrAddPercent = 1217,
  eIT_FightSwiftHerb = 1218,
  eIT_VantorPlate = 1219,
  eIT_EffortValue = 1300,
  eIT_SaleItem = 1500,
  eIT_RuneStardust = 1600,
  eIT_RuneUpOdds = 1601,
  eIT_PetHoney = 1700,
  eIT_Trumpet = 2000,
  eIT_ChangeName = 2001,
  eIT_HuntingCard = 2002,
  eIT_LotteryDraw = 2003,
  eIT_GiftBagSelect = 2004,
  eIT_BoatTicket = 2005,
  eIT_License = 2006,
  eIT_GiftBagRandom = 2007,
  eIT_GiftBagAll = 2008,
  eIT_StoryItem = 10000,
  eIT_NoEasyMeetPet = 11000,
  eIT_GleamCharm = 11001,
  eIT_GrowthEgg = 11002,
  eIT_ExpSplitter = 11003,
  eIT_FortuneCoin = 11004,
  eIT_StillStone = 11005,
  eIT_BondKnot = 11006,
  eIT_EggCharm = 11007,
  eIT_Rod = 11008,
  eIT_Sprayvel = 11009,
  eIT_TrafficPermit = 11010,
  eIT_ConvertPet = 11011,
  eIT_GiveNpcPetFossil = 11012,
  eIT_ChangePetAbility = 12000,
  eIT_ChangeSpecficPetAbility = 12001,
  eIT_ChangeSpecficPetDreamAbility = 12002,
};

// A specialization has to be declared before anything uses EnumNames for this enum, so it sits
// directly after the enum and ahead of the row class.
template <>
struct EnumNames<eItemType> {
  using E = eItemType;
  // Holds one entry per enumerator, in the same order and with the same spelling. An enumerator
  // added above needs its own line here, because nothing ties the two lists together at compile
  // time. A static constexpr member is implicitly inline, so the array can live in a header that
  // many sources include.
  static constexpr EnumEntry<E> entries[] = {
      {"eIT_Unknow", E::eIT_Unknow},
      {"eIT_HpValue", E::eIT_HpValue},
      {"eIT_HpPercent", E::eIT_HpPercent},
      {"eIT_DyingHpPercent", E::eIT_DyingHpPercent},
      {"eIT_HpValueHeal", E::eIT_HpValueHeal},
      {"eIT_HpPercentHeal", E::eIT_HpPercentHeal},
      {"eIT_PPValue", E::eIT_PPValue},
      {"eIT_PPPercent", E::eIT_PPPercent},
      {"eIT_PPAddSkillMax", E::eIT_PPAddSkillMax},
      {"eIT_Heal", E::eIT_Heal},
      {"eIT_ChangeShiny", E::eIT_ChangeShiny},
      {"eIT_ChangeShinyTrainTank", E::eIT_ChangeShinyTrainTank},
      {"eIT_BerryAddFightStatus", E::eIT_BerryAddFightStatus},
      {"eIT_ChangePetFightStatus", E::eIT_ChangePetFightStatus},
      {"eIT_ChangeFightCampStatus", E::eIT_ChangeFightCampStatus},
      {"eIT_UpStarMaterial", E::eIT_UpStarMaterial},
      {"eIT_UpDegreeMaterial", E::eIT_UpDegreeMaterial},
      {"eIT_UpDegreeComposite", E::eIT_UpDegreeComposite},
      {"eIT_TrainMaterial", E::eIT_TrainMaterial},
      {"eIT_IntimacyMaterial", E::eIT_IntimacyMaterial},
      {"eIT_EfforValuetReset", E::eIT_EfforValuetReset},
      {"eIT_AddEfforValue", E::eIT_AddEfforValue},
      {"eIT_IndividualMaterial", E::eIT_IndividualMaterial},
      {"eIT_Badge", E::eIT_Badge},
      {"eIT_Addpower", E::eIT_Addpower},
      {"eIT_TM", E::eIT_TM},
      {"eIT_AddEffortValue", E::eIT_AddEffortValue},
      {"eIT_GoldCap", E::eIT_GoldCap},
      {"eIT_SubEffortValueAddFriendShip", E::eIT_SubEffortValueAddFriendShip},
      {"eIT_ChangeNature", E::eIT_ChangeNature},
      {"eIT_ChangeFriendship", E::eIT_ChangeFriendship},
      {"eIT_Exp", E::eIT_Exp},
      {"eIT_AddPetLv", E::eIT_AddPetLv},
      {"eIT_Status", E::eIT_Status},
      {"eIT_Ball", E::eIT_Ball},
      {"eIT_Fossil", E::eIT_Fossil},
      {"eIT_FossilPieces", E::eIT_FossilPieces},
      {"eIT_SurgeStone", E::eIT_SurgeStone},
      {"eIT_OnceSurgeStone", E::eIT_OnceSurgeStone},
      {"eIT_PetPieces", E::eIT_PetPieces},
      {"eIT_FightAddAttrPower", E::eIT_FightAddAttrPower},
      {"eIT_Remnants", E::eIT_Remnants},
      {"eIT_FightAttrAddPercent", E::eIT_FightAttrAddPercent},
      {"eIT_FightEasyCritiacal", E::eIT_FightEasyCritiacal},
      {"eIT_FightRunAway", E::eIT_FightRunAway},
      {"eIT_FightContinueUpPower", E::eIT_FightContinueUpPower},
      {"eIT_FightGetStatus", E::eIT_FightGetStatus},
      {"eIT_FightLessHpMaxPower", E::eIT_FightLessHpMaxPower},
      {"eIT_FightEnduranceBand", E::eIT_FightEnduranceBand},
      {"eIT_FightFullHpNoDeath", E::eIT_FightFullHpNoDeath},
      {"eIT_FightCounterForce", E::eIT_FightCounterForce},
      {"eIT_FightQuicker", E::eIT_FightQuicker},
      {"eIT_FightAddAtkAndSpAtk", E::eIT_FightAddAtkAndSpAtk},
      {"eIT_FightNoEasyCritical", E::eIT_FightNoEasyCritical},
      {"eIT_FightChangeFlinch", E::eIT_FightChangeFlinch},
      {"eIT_FightMoreSlow", E::eIT_FightMoreSlow},
      {"eIT_FightChoiceAttrAddPercent", E::eIT_FightChoiceAttrAddPercent},
      {"eIT_FightSwiftHerb", E::eIT_FightSwiftHerb},
      {"eIT_VantorPlate", E::eIT_VantorPlate},
      {"eIT_EffortValue", E::eIT_EffortValue},
      {"eIT_SaleItem", E::eIT_SaleItem},
      {"eIT_RuneStardust", E::eIT_RuneStardust},
      {"eIT_RuneUpOdds", E::eIT_RuneUpOdds},
      {"eIT_PetHoney", E::eIT_PetHoney},
      {"eIT_Trumpet", E::eIT_Trumpet},
      {"eIT_ChangeName", E::eIT_ChangeName},
      {"eIT_HuntingCard", E::eIT_HuntingCard},
      {"eIT_LotteryDraw", E::eIT_LotteryDraw},
      {"eIT_GiftBagSelect", E::eIT_GiftBagSelect},
      {"eIT_BoatTicket", E::eIT_BoatTicket},
      {"eIT_License", E::eIT_License},
      {"eIT_GiftBagRandom", E::eIT_GiftBagRandom},
      {"eIT_GiftBagAll", E::eIT_GiftBagAll},
      {"eIT_StoryItem", E::eIT_StoryItem},
      {"eIT_NoEasyMeetPet", E::eIT_NoEasyMeetPet},
      {"eIT_GleamCharm", E::eIT_GleamCharm},
      {"eIT_GrowthEgg", E::eIT_GrowthEgg},
      {"eIT_ExpSplitter", E::eIT_ExpSplitter},
      {"eIT_FortuneCoin", E::eIT_FortuneCoin},
      {"eIT_StillStone", E::eIT_StillStone},
      {"eIT_BondKnot", E::eIT_BondKnot},
      {"eIT_EggCharm", E::eIT_EggCharm},
      {"eIT_Rod", E::eIT_Rod},
      {"eIT_Sprayvel", E::eIT_Sprayvel},
      {"eIT_TrafficPermit", E::eIT_TrafficPermit},
      {"eIT_ConvertPet", E::eIT_ConvertPet},
      {"eIT_GiveNpcPetFossil", E::eIT_GiveNpcPetFossil},
      {"eIT_ChangePetAbility", E::eIT_ChangePetAbility},
      {"eIT_ChangeSpecficPetAbility", E::eIT_ChangeSpecficPetAbility},
      {"eIT_ChangeSpecficPetDreamAbility", E::eIT_ChangeSpecficPetDreamAbility},
  };
};

// Zero is the value of a row that has not been loaded, so an item counts as not usable until its
// cell says otherwise.
enum class eItemUseType : int32_t {
  eIUST_CantUse = 0,
  eIUST_ForPet = 1,
  eIUST_ForPetSkill = 2,
  eIUST_FightUse = 3,
  eIUST_GiftBag = 4,
  eIUST_Scene = 5,
};

template <>
struct EnumNames<eItemUseType> {
  using E = eItemUseType;
  // Entries run two to a line, in the order of the enumerators. The text carries the eIUST_
  // prefix, as in the cell "eIUST_ForPet".
  static constexpr EnumEntry<E> entries[] = {
      {"eIUST_CantUse", E::eIUST_CantUse},         {"eIUST_ForPet", E::eIUST_ForPet},
      {"eIUST_ForPetSkill", E::eIUST_ForPetSkill}, {"eIUST_FightUse", E::eIUST_FightUse},
      {"eIUST_GiftBag", E::eIUST_GiftBag},         {"eIUST_Scene", E::eIUST_Scene},
  };
};

enum class eBagItemCategory : int32_t {
  None = 0,
  Consumables = 1,
  Material = 2,
  TM = 3,
  CarryItem = 4,
  Fragment = 5,
  Others = 6,
};

template <>
struct EnumNames<eBagItemCategory> {
  using E = eBagItemCategory;
  // The names here have no prefix, so cells hold plain words. Case does not matter when they are
  // read: the cell "consumables" gives Consumables.
  static constexpr EnumEntry<E> entries[] = {
      {"None", E::None},           {"Consumables", E::Consumables}, {"Material", E::Material}, {"TM", E::TM},
      {"CarryItem", E::CarryItem}, {"Fragment", E::Fragment},       {"Others", E::Others},
  };
};

// "None" is -1 here and 0 has no enumerator, yet 0 can still turn up as a value. A MainAccess cell
// of "0;2" keeps its 0, and GetAccessApproach then returns pairs holding eAccessType(0). Code that
// switches on this type needs a branch for numbers without a name.
enum class eAccessType : int32_t {
  eAT_None = -1,
  eAT_LotteryEgg = 1,
  eAT_StoreMUI = 2,
  eAT_ArenaStore = 3,
  eAT_PvpLeagueStore = 4,
  eAT_CrossServStore = 5,
  eAT_NPCFight = 6,
  eAT_Evolvetrail = 7,
  eAT_Trainning = 8,
  eAT_TrainTower = 9,
  eAT_Club = 10,
  eAT_SpriteCenter = 11,
  eAT_ConsortiaStore = 12,
  eAT_Synthesis = 13,
  eAT_PetCarriedItem = 14,
  eAT_WildHarvest = 15,
  eAT_PetConvert = 16,
  eAT_GiftBag = 17,
  eAT_Duplicate = 18,
  eAT_AttrConquet = 19,
  eAT_Forest = 20,
  eAT_DailyQuest = 21,
};

template <>
struct EnumNames<eAccessType> {
  using E = eAccessType;
  // The entry for eAT_None maps to -1, so the values in this array do not match its indexes.
  // Search by value instead of indexing with the enum.
  static constexpr EnumEntry<E> entries[] = {
      {"eAT_None", E::eAT_None},
      {"eAT_LotteryEgg", E::eAT_LotteryEgg},
      {"eAT_StoreMUI", E::eAT_StoreMUI},
      {"eAT_ArenaStore", E::eAT_ArenaStore},
      {"eAT_PvpLeagueStore", E::eAT_PvpLeagueStore},
      {"eAT_CrossServStore", E::eAT_CrossServStore},
      {"eAT_NPCFight", E::eAT_NPCFight},
      {"eAT_Evolvetrail", E::eAT_Evolvetrail},
      {"eAT_Trainning", E::eAT_Trainning},
      {"eAT_TrainTower", E::eAT_TrainTower},
      {"eAT_Club", E::eAT_Club},
      {"eAT_SpriteCenter", E::eAT_SpriteCenter},
      {"eAT_ConsortiaStore", E::eAT_ConsortiaStore},
      {"eAT_Synthesis", E::eAT_Synthesis},
      {"eAT_PetCarriedItem", E::eAT_PetCarriedItem},
      {"eAT_WildHarvest", E::eAT_WildHarvest},
      {"eAT_PetConvert", E::eAT_PetConvert},
      {"eAT_GiftBag", E::eAT_GiftBag},
      {"eAT_Duplicate", E::eAT_Duplicate},
      {"eAT_AttrConquet", E::eAT_AttrConquet},
      {"eAT_Forest", E::eAT_Forest},
      {"eAT_DailyQuest", E::eAT_DailyQuest},
  };
};

// Numbering starts at 1, so a zero-initialized value matches no enumerator. GiftBagConfig
// therefore gives its field an explicit default.
enum class eGiftBagType : int32_t {
  eGBTP_Item = 1,
  eGBTP_Gold = 2,
  eGBTP_Ball = 3,
  eGBTP_Power = 4,
  eGBTP_Rune = 5,
  eGBTP_Novice = 6,
  eGBTP_Stylish = 7,
  eGBTP_SkyDrop = 8,
};

template <>
struct EnumNames<eGiftBagType> {
  using E = eGiftBagType;
  // A cell may also hold the number in place of one of these names: shipped bag 3 is written that
  // way and still loads as eGBTP_Rune. Changing either a name or a number can therefore break
  // existing tables.
  static constexpr EnumEntry<E> entries[] = {
      {"eGBTP_Item", E::eGBTP_Item},       {"eGBTP_Gold", E::eGBTP_Gold},       {"eGBTP_Ball", E::eGBTP_Ball},
      {"eGBTP_Power", E::eGBTP_Power},     {"eGBTP_Rune", E::eGBTP_Rune},       {"eGBTP_Novice", E::eGBTP_Novice},
      {"eGBTP_Stylish", E::eGBTP_Stylish}, {"eGBTP_SkyDrop", E::eGBTP_SkyDrop},
  };
};

// One item row. The access columns need the most care: MainAccess and SubAccess are matched by
// position and may differ in length, and GetAccessApproach flattens them into pairs.
class ItemConfig : public ConfigBase {
 public:
  // A MainAccess cell that holds a lone 0 is stored as an empty list, meaning the item has no way
  // to be obtained. A 0 beside other numbers stays: "0;2" loads as {0, 2}.
  void LoadByLine(const ConfigLine& _value) override;

  // Every (way, sub-entry) pair: each way of MainAccess with each element of its SubAccess list.
  std::vector<std::pair<eAccessType, int32_t>> GetAccessApproach() const;
  // Judges by the id alone and does not look at ItemType, so a row with nothing but ID set gives a
  // correct answer.
  bool IsBerry() const {
    HOTFIX_RET(ItemConfig, IsBerry);
    // Both ends belong to the range: 500000 and 599999 are berries, 499999 and 600000 are not.
    return ID >= 500000u && ID <= 599999u;
  }

  uint32_t ID = 0;
  // Starts as a present but empty string, so has_value() is true even on a row that was never
  // loaded. The item names in the synthesis and conversion rows start absent instead.
  std::optional<std::string> Name = std::string();
  eItemType ItemType = eItemType::eIT_Unknow;
  // Read from a number in the table; a cell of 1 gives true.
  bool IsCarry = false;
  eItemUseType UseType = eItemUseType::eIUST_CantUse;
  eItemRank Rank = eItemRank::eIR_White;
  int32_t SalePrice = 0;
  float Param1 = 0.0f;
  float Param2 = 0.0f;
  float Param3 = 0.0f;
  uint32_t SceneID = 0;
  // Written as three numbers in one cell, separated by semicolons, such as "0;0;0".
  engine::Vector3 Position{};
  std::vector<uint32_t> GiftItem;
  std::vector<uint32_t> GiftItemNumber;
  std::optional<std::string> Description = std::string();
  int32_t AtlasId = 0;
  int32_t LittleSign = 0;
  std::optional<std::string> IconName = std::string();
  uint32_t MergeCostGold = 0;
  int32_t CompoundItemID = 0;
  int32_t ComposeNumber = 0;
  int32_t ComposeCostGold = 0;
  int32_t ExchangeMaterial = 0;
  int32_t ExchangePersonalHonor = 0;
  // Ways to obtain the item (eAccessType numbers) and, position by position, their sub-entries.
  std::vector<int32_t> MainAccess;
  // Semicolons separate the ways and commas the sub-entries of one way. With ways {2, 13}, the
  // cell "5,6;" gives way 2 the entries 5 and 6 and way 13 none, while "5" leaves way 13 without a
  // list at all. Check the size before indexing this with a position taken from MainAccess.
  std::vector<std::vector<int32_t>> SubAccess;
  eBagItemCategory BagCategory = eBagItemCategory::None;
};

CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ItemConfig);
// Adds a name lookup to the template's access by key. It is static, so callers write
// ItemConfigMgr::GetItemName(id) without first fetching the instance.
class ItemConfigMgr : public ConfigMgrTemplate<uint32_t, ItemConfig> {
 public:
  // The item's name, or the id in decimal when the item table has no such row.
  static std::string GetItemName(uint32_t itemId);
};

// One rule for turning an old item into a new one. The same old item may appear in several rows,
// so lookups by item return lists and the row's own ID is the key.
class ItemSynthesisConfig : public ConfigBase {
 public:
  // The column titles differ from the field names: OldItem, NewItem and ConversionRatio fill
  // OldItemId, NewItemId and ConvertRatio.
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t OldItemId = 0;
  std::optional<std::string> OldItemName;
  uint32_t NewItemId = 0;
  std::optional<std::string> NewItemName;
  // (old count, new count).
  std::pair<int32_t, int32_t> ConvertRatio{0, 0};
  int32_t CostGold = 0;
};

CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ItemSynthesisConfig);
class ItemSynthesisConfigMgr : public ConfigMgrTemplate<uint32_t, ItemSynthesisConfig> {
 public:
  // Returns the matching rows in table order, or an empty vector when there are none. The vector
  // holds plain pointers and owns no row.
  static std::vector<const ItemSynthesisConfig*> GetByNewItemId(uint32_t newItemId);
  // Follows the order of the lines, not of the IDs: rows 7 and 5 that share an old item come back
  // as 7, 5.
  static std::vector<const ItemSynthesisConfig*> GetByOldItemId(uint32_t oldItemId);
};

// Resembles the synthesis row but can also pay diamonds, and its item ids are signed. A NewItemId
// of 0 or below means the row gives no item.
class ItemConvertConfig : public ConfigBase {
 public:
  // Reads ConversionRatio into ConvertRatio and ConversionDiamond into ConvertDiamond. Negative
  // cells are stored as they are, and GetConvertRewardItem later leaves them out.
  void LoadByLine(const ConfigLine& _value) override;

  // The new items (the first number of ConvertRatio of them), then the diamonds.
  std::vector<RewardItem> GetConvertRewardItem() const;

  uint32_t ID = 0;
  int32_t OldItemId = 0;
  std::optional<std::string> OldItemName;
  int32_t NewItemId = 0;
  std::optional<std::string> NewItemName;
  // The first number counts the new items, whereas in ItemSynthesisConfig the first number counts
  // the old ones. With NewItemId 7, "5;1" yields five of item 7.
  std::pair<int32_t, int32_t> ConvertRatio{0, 0};
  // Paid in addition to the new items when above zero. A row with NewItemId 9, ratio "2;1" and 4
  // here gives two of item 9 and then 4 diamonds.
  int32_t ConvertDiamond = 0;
  int32_t CostGold = 0;
};

CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ItemConvertConfig);
class ItemConvertConfigMgr : public ConfigMgrTemplate<uint32_t, ItemConvertConfig> {
 public:
  // Takes a signed id, unlike the synthesis lookup, to match the signed field. Several rows may
  // share an old item, and all of them are returned.
  static std::vector<const ItemConvertConfig*> GetByOldItemId(int32_t oldItemId);
  // Negative ids are compared like any others, so passing -1 finds rows whose NewItemId is -1.
  static std::vector<const ItemConvertConfig*> GetByNewItemId(int32_t newItemId);
};

// An item lying in a scene: where it is, how near it can be picked up, and what it gives. The
// row's ID is the key and is separate from ItemId.
class DropItemConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t Type = 0;
  uint32_t SceneId = 0;
  // The cell lists x, y and z separated by semicolons, so "10;0;5" becomes (10, 0, 5).
  engine::Vector3 Position{};
  std::optional<std::string> Model;
  float PickRange = 0.0f;
  uint32_t ItemId = 0;
  uint32_t ItemNumber = 0;
  std::optional<std::string> PickSFX;
};

CONFIG_OWN_TABLE_EXTERN(DropItemConfigMgr, uint32_t, DropItemConfig);
// Passes its own type to BundleConfigMgr as the first argument, which ties the table and its
// Instance() to this class.
class DropItemConfigMgr : public BundleConfigMgr<DropItemConfigMgr, uint32_t, DropItemConfig> {
 public:
  void Init() {
    HOTFIX_VOID(DropItemConfigMgr, Init);
    // The first argument is the path under which the text source is asked for the table. When that
    // asset is missing, the rows of an earlier load stay in place, so a repeated Init does not
    // empty the table.
    FillFromBundle("scene/dropitem", "dropitem", "dropitem");
  }
};

// One gift bag. The contents are spread over plain amounts, item lists, rune lists and rows to
// choose from, and a bag leaves the parts it does not use at zero or empty.
class GiftBagConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t Atlas = 0;
  uint32_t AtyType = 0;
  uint32_t CostDiamond = 0;
  uint32_t DayBuyCnt = 0;
  uint32_t WeekBuyCnt = 0;
  uint32_t ForeverBuyCnt = 0;
  uint32_t Category = 0;
  uint32_t LevelLimit = 0;
  // Defaults to eGBTP_Item because the enum has no member for zero.
  eGiftBagType GiftBagType = eGiftBagType::eGBTP_Item;
  std::optional<std::string> GiftName = std::string();
  std::optional<std::string> GiftDesc = std::string();
  std::optional<std::string> IconSprite;
  std::vector<int32_t> IconSize;
  std::optional<std::string> BgSprite;
  // Rows of the choose-reward table the bag offers.
  std::vector<uint32_t> ChooseRwdId;
  uint32_t Power = 0;
  uint32_t Diamond = 0;
  uint32_t Gold = 0;
  uint32_t GoldCritAddNumber = 0;
  // ItemId and ItemNumber are separate lists. Shipped bag 1 holds {1001, 2001} here and {5, 10} in
  // ItemNumber, so keep their lengths equal when editing a bag.
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
  std::vector<uint32_t> ItemOdds;
  uint32_t ItemOddsNumber = 0;
  std::vector<uint32_t> RuneId;
  uint32_t RuneIdNumber = 0;
  std::vector<uint32_t> RuneStar;
  // Loaded as enum values, while MustRuneRarity below stays a plain number, so comparing the two
  // takes a cast.
  std::vector<eRuneRarityType> RuneRarity;
  uint32_t RuneNumber = 0;
  bool IsShowStore = false;
  // (item id, count), or empty.
  std::vector<uint32_t> ExtraItem;
  // Three numbers, or empty.
  std::vector<uint32_t> MustGetItem;
  uint32_t MustRuneStar = 0;
  // An eRuneRarityType number.
  uint32_t MustRuneRarity = 0;
  uint32_t MustRuneNumber = 0;
};

using GiftBagConfigMgr = ConfigMgrTemplate<uint32_t, GiftBagConfig>;
// GiftBagConfigMgr is an alias of the template and not a derived class as for items. Adding a
// static lookup would first require making it a class.
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, GiftBagConfig);

// One option of a choose-one reward. Several id columns may be filled in the same row, and
// getRewardType decides which of them counts.
class ChooseRewardConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // A pet item before a pet before an item.
  eRewardItemType getRewardType() const;

  uint32_t Id = 0;
  // Outranks PetId: a row with 7001 here and PetId 25 is a pet item reward, while 0 here with
  // PetId 25 is a pet reward.
  uint32_t PetItem = 0;
  uint32_t PetId = 0;
  uint32_t ItemId = 0;
  uint32_t ItemNumber = 0;
};

CONFIG_OWN_TABLE_EXTERN(ChooseRewardConfigMgr, uint32_t, ChooseRewardConfig);
class ChooseRewardConfigMgr : public BundleConfigMgr<ChooseRewardConfigMgr, uint32_t, ChooseRewardConfig> {
 public:
  void Init() {
    HOTFIX_VOID(ChooseRewardConfigMgr, Init);
    // Like the drop items, this table fixes its own path, so Init takes no name.
    FillFromBundle("reward/choosereward", "choosereward", "choosereward");
  }
};
