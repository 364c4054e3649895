#pragma once
// What real money buys and brings: charge items, first-charge rewards, month cards, VIP levels,
// the limited-time offer, daily payment and spending rewards, gold purchases and the currencies
// given for a paid pet.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"
#include "config/framework/enum_names.h"
#include "config/framework/reward_config_mgr.h"
#include "config/tables/bundle_config_mgr.h"
#include "core/util/hotfix_hook.h"

enum class eChargeItemType : int32_t {
  eCIT_Diamond = 1,
  eCIT_Card = 2,
  eCIT_GiftBag = 3,
  eCIT_DailyGift = 4,
  eCIT_MirasoReward = 5,
  eCIT_GrowthFund = 6,
  eCIT_SevenDay = 7,
  eCIT_Festival = 8,
  eCIT_NewGiftBag = 9,
  eCIT_NewGiftBagByWeb = 10,
  eCIT_WarTokenVip = 20,
  eCIT_WarTokenAddLv = 21,
};

template <>
struct EnumNames<eChargeItemType> {
  using E = eChargeItemType;
  static constexpr EnumEntry<E> entries[] = {
      {"eCIT_Diamond", E::eCIT_Diamond},           {"eCIT_Card", E::eCIT_Card},
      {"eCIT_GiftBag", E::eCIT_GiftBag},           {"eCIT_DailyGift", E::eCIT_DailyGift},
      {"eCIT_MirasoReward", E::eCIT_MirasoReward}, {"eCIT_GrowthFund", E::eCIT_GrowthFund},
      {"eCIT_SevenDay", E::eCIT_SevenDay},         {"eCIT_Festival", E::eCIT_Festival},
      {"eCIT_NewGiftBag", E::eCIT_NewGiftBag},     {"eCIT_NewGiftBagByWeb", E::eCIT_NewGiftBagByWeb},
      {"eCIT_WarTokenVip", E::eCIT_WarTokenVip},   {"eCIT_WarTokenAddLv", E::eCIT_WarTokenAddLv},
  };
};

class ChargeConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // The product-id column of the store of the platform: Google Play on Android, the App Store on
  // iOS, the plain column elsewhere.
  static std::string_view ProductIdColumn(bool isAndroid, bool isIOS);

  uint32_t ID = 0;
  eChargeItemType ChargeType = eChargeItemType::eCIT_Diamond;
  // Its decimal text is the SDK product id of a purchase.
  uint32_t ChargePointID = 0;
  // Real money, per language edition.
  float Price = 0.0f;
  uint32_t Diamond = 0;
  // For eCIT_NewGiftBag: the daily gift reward the purchase buys.
  uint32_t Param1 = 0;
  std::optional<std::string> Name = std::string();
  // None when the row has no column for this platform.
  std::optional<std::string> ProductId;
};

CONFIG_OWN_TABLE_EXTERN(ChargeConfigMgr, uint32_t, ChargeConfig);
class ChargeConfigMgr : public BundleConfigMgr<ChargeConfigMgr, uint32_t, ChargeConfig> {
 public:
  void Init() {
    HOTFIX_VOID(ChargeConfigMgr, Init_0);
    Init("charge", "charge");
  }
  void Init(const std::string& configPath, const std::string& assetName) {
    HOTFIX_VOID(ChargeConfigMgr, Init_1, configPath, assetName);
    FillFromBundle(configPath, assetName, assetName);
  }

  // The diamonds of the first diamond item priced within 0.01 of the price; 0 when none is.
  uint32_t GetDiamondByPrice(float price) const;
  // The first gift-bag item that buys the daily gift reward, or null.
  const ChargeConfig* GetConfigByDailyGiftRwdCfgId(uint32_t dailyGiftRwdCfgId) const;
};

class FirstChargeRewardConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // The greatest total charge of the rows loaded so far; it never falls, not even on a reload.
  static float MaxTotalChargeNumber() {
    HOTFIX_STATIC_RET(FirstChargeRewardConfig, MaxTotalChargeNumber);
    return ClassWideValue<FirstChargeRewardConfig, float>::Instance().value;
  }

  uint32_t ID = 0;
  uint32_t Tab = 0;
  float TotalChargeNumber = 0.0f;
  uint32_t PetItem = 0;
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
};

CONFIG_OWN_TABLE_EXTERN(FirstChargeRewardConfigMgr, uint32_t, FirstChargeRewardConfig);
class FirstChargeRewardConfigMgr
    : public BundleConfigMgr<FirstChargeRewardConfigMgr, uint32_t, FirstChargeRewardConfig> {
 public:
  void Init() {
    HOTFIX_VOID(FirstChargeRewardConfigMgr, Init);
    FillFromBundle("reward/firstchargereward", "firstchargereward", "firstchargereward");
  }
  const FirstChargeRewardConfig* GetConfigByTab(uint32_t tab) const;
};

class MonthCardConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(MonthCardConfig, GetFirstKeyName);
    return "CardType";
  }

  uint32_t CardType = 0;
  uint32_t BuyGetDiamond = 0;
  RewardConfigMgr rwdCfgMgr;
};

class VipConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(VipConfig, GetFirstKeyName);
    return "VIPType";
  }

  // The highest VIP level loaded so far; it never falls.
  static uint32_t MAX_VIPTYPE() {
    HOTFIX_STATIC_RET(VipConfig, MAX_VIPTYPE);
    return ClassWideValue<VipConfig, uint32_t>::Instance().value;
  }

  uint32_t VIPType = 0;
  RewardConfigMgr rwdCfgMgr;
  float CostRMB = 0.0f;
  uint32_t BuyPowerCnt = 0;
  uint32_t BuyGoldCnt = 0;
  uint32_t PowerUpLimit = 0;
  uint32_t ResetEliteNpcCnt = 0;
  uint32_t BuyArenaCnt = 0;
  uint32_t FreeRefreshStore = 0;
  uint32_t DetectiveCnt = 0;
  uint32_t SnatchCnt = 0;
  uint32_t AttrConquestCnt = 0;
  uint32_t TownPatrol = 0;
  uint32_t HuntingQuickCnt = 0;
  uint32_t HuntingCnt = 0;
  uint32_t ExpeditionBuyBoxCnt = 0;
};

class LimitedTimeChargeConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(LimitedTimeChargeConfig, GetFirstKeyName);
    return "Id";
  }

  uint32_t Id = 0;
  uint32_t ChargeNumber = 0;
  uint32_t PetId = 0;
};

// Keyed by signed numbers while the row's own Id is unsigned.
CONFIG_OWN_TABLE_EXTERN(LimitedTimeChargeConfigMgr, int32_t, LimitedTimeChargeConfig);
class LimitedTimeChargeConfigMgr
    : public BundleConfigMgr<LimitedTimeChargeConfigMgr, int32_t, LimitedTimeChargeConfig> {
 public:
  void Init() {
    HOTFIX_VOID(LimitedTimeChargeConfigMgr, Init);
    FillFromBundle("reward/limitedtimecharge", "limitedtimecharge", "limitedtimecharge");
  }
};

class DailyOnePayConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  std::vector<uint32_t> ItemId;
  std::vector<uint32_t> ItemNumber;
};

CONFIG_OWN_TABLE_EXTERN(DailyOnePayConfigMgr, uint32_t, DailyOnePayConfig);
class DailyOnePayConfigMgr : public BundleConfigMgr<DailyOnePayConfigMgr, uint32_t, DailyOnePayConfig> {
 public:
  void Init() {
    HOTFIX_VOID(DailyOnePayConfigMgr, Init);
    FillFromBundle("reward/dailyonepay", "dailyonepay", "dailyonepay");
  }
};

class DailyDiamondRewardConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;
  std::string_view GetFirstKeyName() const override {
    HOTFIX_RET(DailyDiamondRewardConfig, GetFirstKeyName);
    return "Id";
  }

  uint32_t Id = 0;
  uint32_t DayCostDiamond = 0;
  RewardConfigMgr rwdCfgMgr;
};

CONFIG_OWN_TABLE_EXTERN(DailyDiamondRewardConfigMgr, uint32_t, DailyDiamondRewardConfig);
class DailyDiamondRewardConfigMgr
    : public BundleConfigMgr<DailyDiamondRewardConfigMgr, uint32_t, DailyDiamondRewardConfig> {
 public:
  void Init() {
    HOTFIX_VOID(DailyDiamondRewardConfigMgr, Init);
    FillFromBundle("reward/dailydiamondreward", "dailydiamondreward", "dailydiamondreward");
  }
};

class GoldBuyConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  // The greatest purchase count loaded so far and the id of the last row, in file order, with it.
  static uint32_t MAX_TIME() {
    HOTFIX_STATIC_RET(GoldBuyConfig, MAX_TIME);
    return ClassWide().time;
  }
  static uint32_t MAX_TIME_ID() {
    HOTFIX_STATIC_RET(GoldBuyConfig, MAX_TIME_ID);
    return ClassWide().id;
  }

  uint32_t ID = 0;
  // The count of today's purchases the row prices.
  uint32_t Time = 0;
  uint32_t CostDiamond = 0;
  uint32_t GetGold = 0;

 private:
  struct MaxTime {
    uint32_t time = 0;
    uint32_t id = 0;
  };
  static MaxTime& ClassWide() { return ClassWideValue<GoldBuyConfig, MaxTime>::Instance().value; }
};

class PayPetExchangeCurrencyConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t PetId = 0;
  uint32_t AncientSilver = 0;
  uint32_t AncientGold = 0;
};

CONFIG_OWN_TABLE_EXTERN(PayPetExchangeCurrencyConfigMgr, uint32_t, PayPetExchangeCurrencyConfig);
class PayPetExchangeCurrencyConfigMgr
    : public BundleConfigMgr<PayPetExchangeCurrencyConfigMgr, uint32_t, PayPetExchangeCurrencyConfig> {
 public:
  void Init() {
    HOTFIX_VOID(PayPetExchangeCurrencyConfigMgr, Init);
    FillFromBundle("reward/payreward/paypetexchangecurrency", "paypetexchangecurrency", "paypetexchangecurrency");
  }
  const PayPetExchangeCurrencyConfig* GetConfigByPetId(uint32_t petId) const;
};

using MonthCardConfigMgr = ConfigMgrTemplate<uint32_t, MonthCardConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, MonthCardConfig);
using VipConfigMgr = ConfigMgrTemplate<uint32_t, VipConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, VipConfig);
using GoldBuyConfigMgr = ConfigMgrTemplate<uint32_t, GoldBuyConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, GoldBuyConfig);

class GoldBuyConfigTool {
 public:
  // The row pricing that purchase count; past the last priced count, the row of the greatest one.
  static const GoldBuyConfig* GetGoldConfigByTime(uint32_t time);
};
