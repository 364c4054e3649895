#pragma once
// What the game sells for in-game currencies: the main store, the point stores and their goods,
// the stores NPCs keep, and the avatar's fashion parts with their stores and the hair stores.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/framework/reward_item.h"
#include "config/tables/bundle_config_mgr.h"
#include "core/util/hotfix_hook.h"

enum class eStoreType : int32_t {
  eST_None = 0,
  eST_Gold = 1,
  eST_Diamond = 2,
  eST_Cnt = 3,
};

template <>
struct EnumNames<eStoreType> {
  using E = eStoreType;
  static constexpr EnumEntry<E> entries[] = {
      {"eST_None", E::eST_None},
      {"eST_Gold", E::eST_Gold},
      {"eST_Diamond", E::eST_Diamond},
      {"eST_Cnt", E::eST_Cnt},
  };
};

enum class eStoreUnlockType : int32_t {
  eSUT_None = 0,
  eSUT_PassGym = 1,
};

template <>
struct EnumNames<eStoreUnlockType> {
  using E = eStoreUnlockType;
  static constexpr EnumEntry<E> entries[] = {
      {"eSUT_None", E::eSUT_None},
      {"eSUT_PassGym", E::eSUT_PassGym},
  };
};

enum class eCommonStoreDef : int32_t {
  eCSD_Arena = 1,
  eCSD_PvpLeague = 2,
  eCSD_CrossLeague = 3,
  eCSD_Consortia = 4,
  eCSD_LotteryStore = 5,
  eCSD_WarToken = 6,
  eCSD_LendaryPet = 7,
  eCSD_Cnt = 7,
};

template <>
struct EnumNames<eCommonStoreDef> {
  using E = eCommonStoreDef;
  static constexpr EnumEntry<E> entries[] = {
      {"eCSD_Arena", E::eCSD_Arena},
      {"eCSD_PvpLeague", E::eCSD_PvpLeague},
      {"eCSD_CrossLeague", E::eCSD_CrossLeague},
      {"eCSD_Consortia", E::eCSD_Consortia},
      {"eCSD_LotteryStore", E::eCSD_LotteryStore},
      {"eCSD_WarToken", E::eCSD_WarToken},
      {"eCSD_LendaryPet", E::eCSD_LendaryPet},
      {"eCSD_Cnt", E::eCSD_Cnt},
  };
};

enum class eCurrencyType : int32_t {
  eCT_None = 0,
  eCT_Gold = 1,
  eCT_Diamond = 2,
  eCT_PvpLeaguePoint = 3,
  eCT_ArenaPoint = 4,
  eCT_LotteryEggPoint = 5,
  eCT_CrossPvpPoint = 6,
  eCT_FestivalPointRMB = 7,
  eCT_ConsortiaPoint = 8,
  eCT_LendaryPoint = 9,
  eCT_ConsortiaSciTechPoint = 10,
  eCT_FestivalPointFree = 11,
  eCT_LotteryStorePoint = 12,
  eCT_WarToken = 13,
  eCT_Stylish = 14,
  eCT_Cnt = 14,
};

template <>
struct EnumNames<eCurrencyType> {
  using E = eCurrencyType;
  static constexpr EnumEntry<E> entries[] = {
      {"eCT_None", E::eCT_None},
      {"eCT_Gold", E::eCT_Gold},
      {"eCT_Diamond", E::eCT_Diamond},
      {"eCT_PvpLeaguePoint", E::eCT_PvpLeaguePoint},
      {"eCT_ArenaPoint", E::eCT_ArenaPoint},
      {"eCT_LotteryEggPoint", E::eCT_LotteryEggPoint},
      {"eCT_CrossPvpPoint", E::eCT_CrossPvpPoint},
      {"eCT_FestivalPointRMB", E::eCT_FestivalPointRMB},
      {"eCT_ConsortiaPoint", E::eCT_ConsortiaPoint},
      {"eCT_LendaryPoint", E::eCT_LendaryPoint},
      {"eCT_ConsortiaSciTechPoint", E::eCT_ConsortiaSciTechPoint},
      {"eCT_FestivalPointFree", E::eCT_FestivalPointFree},
      {"eCT_LotteryStorePoint", E::eCT_LotteryStorePoint},
      {"eCT_WarToken", E::eCT_WarToken},
      {"eCT_Stylish", E::eCT_Stylish},
      {"eCT_Cnt", E::eCT_Cnt},
  };
};

// The currency each common store prices its goods in, as its store handler answers it; none for
// a store without a handler (the legendary pet store) or an unknown kind.
inline std::optional<eCurrencyType> CommonStoreCurrencyType(eCommonStoreDef store) {
  switch (store) {
    case eCommonStoreDef::eCSD_Arena: return eCurrencyType::eCT_ArenaPoint;
    case eCommonStoreDef::eCSD_PvpLeague: return eCurrencyType::eCT_PvpLeaguePoint;
    case eCommonStoreDef::eCSD_CrossLeague: return eCurrencyType::eCT_CrossPvpPoint;
    case eCommonStoreDef::eCSD_Consortia: return eCurrencyType::eCT_ConsortiaPoint;
    case eCommonStoreDef::eCSD_LotteryStore: return eCurrencyType::eCT_LotteryStorePoint;
    case eCommonStoreDef::eCSD_WarToken: return eCurrencyType::eCT_WarToken;
    default: return std::nullopt;
  }
}

enum class ePlayerRoleType : int32_t {
  ePST_None = 0,
  ePST_RoleMale = 1,
  ePST_RoleFemale = 2,
};

template <>
struct EnumNames<ePlayerRoleType> {
  using E = ePlayerRoleType;
  static constexpr EnumEntry<E> entries[] = {
      {"ePST_None", E::ePST_None},
      {"ePST_RoleMale", E::ePST_RoleMale},
      {"ePST_RoleFemale", E::ePST_RoleFemale},
  };
};

enum class eStylishType : int32_t {
  eST_Hair = 1,
  eST_Hat = 2,
  eST_Face = 3,
  eST_Body = 4,
  eST_Leg = 5,
  eST_Shoe = 6,
  eST_Bag = 7,
  eST_Watch = 8,
  eST_Accessory = 9,
  eST_Shorts = 10,
  eST_Socks = 11,
  eST_CNT = 11,
};

template <>
struct EnumNames<eStylishType> {
  using E = eStylishType;
  static constexpr EnumEntry<E> entries[] = {
      {"eST_Hair", E::eST_Hair},     {"eST_Hat", E::eST_Hat},     {"eST_Face", E::eST_Face},
      {"eST_Body", E::eST_Body},     {"eST_Leg", E::eST_Leg},     {"eST_Shoe", E::eST_Shoe},
      {"eST_Bag", E::eST_Bag},       {"eST_Watch", E::eST_Watch}, {"eST_Accessory", E::eST_Accessory},
      {"eST_Shorts", E::eST_Shorts}, {"eST_Socks", E::eST_Socks}, {"eST_CNT", E::eST_CNT},
  };
};

class StoreConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t ItemId = 0;
  uint32_t TabIndex = 0;
  eStoreType StoreType = eStoreType::eST_None;
  uint32_t Price = 0;
  uint32_t DailyRandom = 0;
  uint32_t DailyBuyLimit = 0;
  uint32_t IsUnlockTalkNpcId = 0;
  eStoreUnlockType UnlockType = eStoreUnlockType::eSUT_None;
  uint32_t Param1 = 0;
};

class CommonStoreConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // An eCommonStoreDef number; the cell is written as a number.
  uint32_t StoreType = 0;
  bool IsCanRefresh = false;
  uint32_t RefreshCostDiamond = 0;
  uint32_t RefreshItemNumber = 0;
};

class CommonStoreItemConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // One of the item, else one of the pet; none when the goods name neither.
  std::optional<RewardItem> GetRewardItem() const;

  uint32_t ID = 0;
  // An eCommonStoreDef number; the cell is written as a number.
  uint32_t StoreType = 0;
  uint32_t CostStorePoint = 0;
  uint32_t ItemId = 0;
  uint32_t PetId = 0;
  uint32_t DayBuyCnt = 0;
  uint32_t UnlockConsortiaLevel = 0;
};

class NpcStoreConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t NpcId = 0;
  uint32_t ItemId = 0;
  eCurrencyType CurrencyType = eCurrencyType::eCT_Gold;
  uint32_t Price = 0;
  eStoreUnlockType UnlockType = eStoreUnlockType::eSUT_None;
  uint32_t Param1 = 0;
};

class NpcStylishStoreConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t NpcId = 0;
  // A row of the fashion table.
  uint32_t StylishId = 0;
  eCurrencyType CurrencyType = eCurrencyType::eCT_Diamond;
  uint32_t Price = 0;
  eStoreUnlockType UnlockType = eStoreUnlockType::eSUT_None;
  uint32_t Param1 = 0;
  std::optional<std::string> UnlockTips = std::string();
};

class NpcHairStoreConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t NpcId = 0;
  ePlayerRoleType SexType = ePlayerRoleType::ePST_None;
  // Hair style number.
  uint32_t Param = 0;
  eCurrencyType CostCurrencyType = eCurrencyType::eCT_None;
  uint32_t CostNumber = 0;
  std::optional<std::string> Name = std::string();
  std::optional<std::string> Desc = std::string();
};

class StylishConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  eStylishType StylishType = eStylishType::eST_Hat;
  ePlayerRoleType SexType = ePlayerRoleType::ePST_RoleMale;
  // Number of the part within its slot.
  uint32_t Param = 0;
  std::optional<std::string> Name = std::string();
  std::optional<std::string> Desc = std::string();
};

class StylishStoreConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // A row of the fashion table.
  uint32_t StylishId = 0;
  eCurrencyType CostCurrencyType = eCurrencyType::eCT_None;
  uint32_t CostNumber = 0;
  uint32_t IsUnlockTalkNpcId = 0;
  eStoreUnlockType UnlockType = eStoreUnlockType::eSUT_None;
  uint32_t Param1 = 0;
  bool IsDefault = false;
};

using StoreConfigMgr = ConfigMgrTemplate<uint32_t, StoreConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, StoreConfig);
using CommonStoreConfigMgr = ConfigMgrTemplate<uint32_t, CommonStoreConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, CommonStoreConfig);
using CommonStoreItemConfigMgr = ConfigMgrTemplate<uint32_t, CommonStoreItemConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, CommonStoreItemConfig);
using StylishConfigMgr = ConfigMgrTemplate<uint32_t, StylishConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, StylishConfig);
using StylishStoreConfigMgr = ConfigMgrTemplate<uint32_t, StylishStoreConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, StylishStoreConfig);

// An NPC store table with its rows listed per NPC, each NPC's rows in table order.
template <class Derived, class V>
class NpcStoreIndexedConfigMgr : public BundleConfigMgr<Derived, uint32_t, V> {
 public:
  using RowList = std::vector<std::shared_ptr<const V>>;

  // The NPC's rows, or null when the NPC sells nothing. The list is the index's own.
  const RowList* GetStoreConfigList(uint32_t npcId) const {
    auto it = index_.find(npcId);
    return it == index_.end() ? nullptr : &it->second;
  }
  // Rebuilds the per-NPC lists from the rows; a reload lists exactly the reloaded rows.
  void InitFinished() {
    index_.clear();
    for (const auto& entry : this->config) index_[entry.second->NpcId].push_back(entry.second);
  }

 protected:
  void InitFrom(const std::string& _configPath, const std::string& _assetName) {
    // The index follows the rows even when a bad row ends the load half-way.
    struct Rebuild {
      NpcStoreIndexedConfigMgr& mgr;
      bool loaded;
      ~Rebuild() {
        if (loaded) mgr.InitFinished();
      }
    } rebuild{*this, true};
    rebuild.loaded = this->FillFromBundle(_configPath, _assetName, _assetName);
  }
  std::unordered_map<uint32_t, RowList> index_;
};

class NpcStoreConfigMgr : public NpcStoreIndexedConfigMgr<NpcStoreConfigMgr, NpcStoreConfig> {
 public:
  void Init() {
    HOTFIX_VOID(NpcStoreConfigMgr, Init);
    InitFrom("scene/npcstore", "npcstore");
  }
  const NpcStoreConfig* GetNpcStoreCfg(uint32_t storeCfgId) const {
    HOTFIX_RET(NpcStoreConfigMgr, GetNpcStoreCfg, storeCfgId);
    return GetConfig(storeCfgId);
  }
  const std::unordered_map<uint32_t, RowList>& storeListDict() const { return index_; }
};

class NpcStylishStoreConfigMgr : public NpcStoreIndexedConfigMgr<NpcStylishStoreConfigMgr, NpcStylishStoreConfig> {
 public:
  void Init() {
    HOTFIX_VOID(NpcStylishStoreConfigMgr, Init);
    InitFrom("scene/npcstylishstore", "npcstylishstore");
  }
  const NpcStylishStoreConfig* GetNpcStoreCfg(uint32_t storeCfgId) const {
    HOTFIX_RET(NpcStylishStoreConfigMgr, GetNpcStoreCfg, storeCfgId);
    return GetConfig(storeCfgId);
  }
  const std::unordered_map<uint32_t, RowList>& storeListDict() const { return index_; }
};

class NpcHairStoreConfigMgr : public NpcStoreIndexedConfigMgr<NpcHairStoreConfigMgr, NpcHairStoreConfig> {
 public:
  void Init() {
    HOTFIX_VOID(NpcHairStoreConfigMgr, Init);
    InitFrom("scene/npchairstore", "npchairstore");
  }
  const NpcHairStoreConfig* GetNpcHairStoreCfg(uint32_t storeCfgId) const {
    HOTFIX_RET(NpcHairStoreConfigMgr, GetNpcHairStoreCfg, storeCfgId);
    return GetConfig(storeCfgId);
  }
  const std::unordered_map<uint32_t, RowList>& storeHairListDict() const { return index_; }
};

// The fashion and hair questions of the avatar, role-creation and hair-store code. Every
// operation walks its table in table order.
class StylishConfigTool {
 public:
  static const StylishConfig* GetStylishCfgByTypeAndParam(ePlayerRoleType sexType, eStylishType type, uint32_t param);
  static std::vector<const StylishConfig*> GetAllStylishConfig(ePlayerRoleType sexType, eStylishType type);
  // Goods whose fashion part has that sex and slot; goods naming no fashion part are left out.
  static std::vector<const StylishStoreConfig*> GetAllStylishStoreConfig(ePlayerRoleType sexType, eStylishType type);
  static uint32_t GetMaxHairCnt(ePlayerRoleType sexType);
  static std::vector<const NpcHairStoreConfig*> GetAllStylishHairConfig(uint32_t npcId, ePlayerRoleType sexType);
  // The offer's id, or 0 when the NPC has no such hair style for that sex.
  static uint32_t GetStylishHairConfigIdByParam(uint32_t npcId, ePlayerRoleType sexType, uint32_t param);
};
