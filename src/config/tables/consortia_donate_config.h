#pragma once
// The guild's shared economy tables: the donations a member may make, the donation boxes the
// day's donations open, the guild levels by experience and the red packets a member may give.
// The local server decides from them; the guild script shows the same rows.
#include <cstdint>
#include <optional>
#include <string>

#include "config/framework/config_base.h"
#include "config/framework/config_mgr_template.h"

// One donation: what it costs the member and what it adds to the guild and the member.
class ConsortiaDonateConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  // An eCurrencyType number (gold or diamonds).
  uint32_t CostType = 0;
  uint32_t CostNumber = 0;
  uint32_t AddExp = 0;
  uint32_t AddContribution = 0;
  // Into the guild's own funds, which science levels are bought with.
  uint32_t AddFunds = 0;
  // The member's guild points (eCT_ConsortiaPoint), the guild store's currency.
  uint32_t AddPoint = 0;
  // Stars into the guild's star boxes of the day.
  uint32_t AddStar = 0;
};

// One donation box: opened once per member and day when the guild's donations of the day reach
// NeedDonateNumber.
class ConsortiaDonateBoxConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t NeedDonateNumber = 0;
  uint32_t RewardItem = 0;
  uint32_t RewardNumber = 0;
};

// One guild level and the experience it starts at.
class ConsortiaLevelConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t NeedExp = 0;
};

// One kind of red packet a member gives: its diamonds and into how many shares they split.
class ConsortiaRedPocketConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t CostDiamond = 0;
  uint32_t PocketNumber = 0;
  // How long the packet may be taken from, in seconds.
  uint32_t KeepSeconds = 0;
};

// One star box (its level 1 to 5): full at NeedStar of the day's stars, then claimed once per
// member and day for its reward.
class ConsortiaStarBoxConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t NeedStar = 0;
  uint32_t RewardItem = 0;
  uint32_t RewardNumber = 0;
};

// One welfare red packet kind: given by the guild every day once it reaches NeedConsortiaLv, its
// currency split into PocketNumber shares that members take once each.
class ConsortiaWelfareConfig : public ConfigBase {
 public:
  void LoadByLine(const ConfigLine& _value) override;

  uint32_t ID = 0;
  uint32_t NeedConsortiaLv = 0;
  // An eCurrencyType number.
  uint32_t CurrencyType = 0;
  uint32_t CurrencyNumber = 0;
  uint32_t PocketNumber = 0;
};

using ConsortiaDonateConfigMgr = ConfigMgrTemplate<uint32_t, ConsortiaDonateConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ConsortiaDonateConfig);
using ConsortiaDonateBoxConfigMgr = ConfigMgrTemplate<uint32_t, ConsortiaDonateBoxConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ConsortiaDonateBoxConfig);
using ConsortiaLevelConfigMgr = ConfigMgrTemplate<uint32_t, ConsortiaLevelConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ConsortiaLevelConfig);
using ConsortiaRedPocketConfigMgr = ConfigMgrTemplate<uint32_t, ConsortiaRedPocketConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ConsortiaRedPocketConfig);

using ConsortiaStarBoxConfigMgr = ConfigMgrTemplate<uint32_t, ConsortiaStarBoxConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ConsortiaStarBoxConfig);
using ConsortiaWelfareConfigMgr = ConfigMgrTemplate<uint32_t, ConsortiaWelfareConfig>;
CONFIG_MGR_TEMPLATE_EXTERN(uint32_t, ConsortiaWelfareConfig);

class ConsortiaDonateTool {
 public:
  static constexpr const char* DONATE_FILE = "ConsortiaDonate";
  static constexpr const char* BOX_FILE = "ConsortiaDonateBox";
  static constexpr const char* LEVEL_FILE = "ConsortiaLevel";
  static constexpr const char* RED_POCKET_FILE = "ConsortiaRedPocket";
  static constexpr const char* STAR_BOX_FILE = "ConsortiaStarBox";
  static constexpr const char* WELFARE_FILE = "ConsortiaWelfare";
};
