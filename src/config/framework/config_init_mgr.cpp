#include "config/framework/config_init_mgr.h"

#include <string>
#include <utility>

#include "config/framework/config_mgr_template.h"
#include "config/framework/placeholder_config.h"
#include "config/tables/text_config.h"

namespace {

// A table loaded by Init of its table object with the file name (and asset name).
template <class Mgr>
ConfigLoadAction Generic(std::string file, std::string asset = std::string()) {
  std::string name = file;
  return {std::move(name), [file = std::move(file), asset = std::move(asset)] { Mgr::Instance().Init(file, asset); }};
}

// A table whose row class is still to come: its file loads in its place through placeholder rows.
// Tables keyed by an enumeration that does not exist yet read their keys as text.
template <ConfigKey K, FixedName Row>
ConfigLoadAction Pending(std::string file, std::string asset = std::string()) {
  return Generic<ConfigMgrTemplate<K, PlaceholderConfig<Row>>>(std::move(file), std::move(asset));
}

// A table built from other tables' rows, with no file of its own.
ConfigLoadAction NoFile(std::string name) { return {std::move(name), [] {}}; }

using RuneTable = ConfigMgrTemplate<uint32_t, PlaceholderConfig<"RuneConfig">>;

}  // namespace

void ConfigInitMgr::Init() {
  initPreLoad();
  initBackThread();
}

void ConfigInitMgr::initPreLoad() {
  // The loading screen shows messages and tips while the rest loads.
  ConfigLoadAction actions[] = {
      Generic<MessageConfigMgr>("Message"),
      Generic<LoadingTipsConfigMgr>("LoadingTips"),
  };
  for (ConfigLoadAction& a : actions) preLoadCfgActionList.push_back(std::move(a));
}

void ConfigInitMgr::initBackThread() {
  // Tables refer to rows of tables before them, so this order is a dependency order.
  ConfigLoadAction actions[] = {
      Pending<uint32_t, "CharacterConfig">("Character"),
      Pending<uint32_t, "QuestTargetConfig">("QuestTarget"),
      Pending<uint32_t, "QuestRewardConfig">("QuestReward"),
      Pending<uint32_t, "QuestConfig">("Quest"),
      Pending<uint32_t, "PetAreaPetConfigMgr">("scene/petareapet", "petareapet"),
      Pending<uint32_t, "PetAreaConfigMgr">("scene/petarea", "petarea"),
      Pending<uint32_t, "FishAreaConfigMgr">("scene/fisharea", "fisharea"),
      Pending<uint32_t, "NpcInTheWayConfigMgr">("scene/npcintheway", "npcintheway"),
      Pending<uint32_t, "NpcEventTriggerConfigMgr">("scene/npceventtrigger", "npceventtrigger"),
      Pending<uint32_t, "NpcFightConfigMgr">("scene/npcfight", "npcfight"),
      Pending<uint32_t, "NpcPetConfigMgr">("scene/npcpet", "npcpet"),
      Pending<uint32_t, "NpcConfigMgr">("scene/npc", "npc"),
      Pending<int32_t, "ConveyConfigMgr">("scene/convey", "convey"),
      Pending<int32_t, "SceneConfigMgr">("scene/scene", "scene"),
      Pending<uint32_t, "ItemConfig">("Item"),
      Pending<int32_t, "PetConfigMgr">("pet", "pet"),
      Pending<uint32_t, "PetMythConfig">("PetMyth"),
      Pending<uint32_t, "PetPreviewConfig">("PetPreview"),
      Pending<uint32_t, "ScenePetConfigMgr">("scene/scenepet", "scenepet"),
      Pending<int32_t, "SkillConfig">("Skill"),
      Pending<uint32_t, "PowerConfig">("power"),
      Pending<uint32_t, "FatigueConfig">("fatigue"),
      Pending<std::string, "RuneTypeConfig">("RuneType"),  // keys: eRuneTypeDef
      Pending<uint32_t, "CharacteristicsConfig">("Characteristics"),
      Pending<uint32_t, "PetStarConfig">("PetStar"),
      Pending<std::string, "PetAbilityConfig">("PetAbility"),  // keys: ePetAbilityType
      Pending<uint32_t, "PetTrainConfig">("PetTrain"),
      Pending<uint32_t, "PetTrainItemConfig">("PetTrainItem"),
      Pending<uint32_t, "PetTrainBreakConfig">("PetTrainBreak"),
      Generic<ConstValueConfigMgr>("ConstValue"),
      Pending<uint32_t, "PetUpStarLvConfig">("PetUpStarLv"),
      Pending<uint32_t, "PetAdvancedPromotionConfig">("PetAdvancedPromotion"),
      Pending<uint32_t, "PetAdvancedCompositeConfig">("PetAdvancedComposite"),
      Pending<uint32_t, "PetAdvancedConfig">("PetAdvanced"),
      Pending<uint32_t, "PetIntimacyConfig">("PetIntimacy"),
      Pending<std::string, "PetWashCharacterConfig">("PetWashCharacter"),  // keys: ePetRank
      Generic<AtlasConfigMgr>("Atlas"),
      Pending<uint32_t, "PetMoveMachineConfig">("PetMoveMachine"),
      Pending<uint32_t, "MonthCardConfig">("MonthCard"),
      Pending<uint32_t, "VipConfig">("Vip"),
      Pending<uint32_t, "ItemSynthesisConfig">("ItemSynthesis"),
      Pending<uint32_t, "ItemConvertConfig">("ItemConversion"),
      Pending<uint32_t, "CommonStoreItemConfig">("commonstoreitem"),
      Pending<uint32_t, "CommonStoreConfig">("commonstore"),
      Pending<uint32_t, "AccumulateLoginConfigMgr">("reward/accumulatelogin", "accumulatelogin"),
      Pending<uint32_t, "DailyDiamondRewardConfigMgr">("reward/dailydiamondreward", "dailydiamondreward"),
      Pending<uint32_t, "DailyOnePayConfigMgr">("reward/dailyonepay", "dailyonepay"),
      Pending<uint32_t, "DailySignConfigMgr">("reward/dailysign", "dailysign"),
      Pending<uint32_t, "DailySignBoxConfig">("Reward/DailySignBox", "DailySignBox"),
      Pending<uint32_t, "DailyQuestRwdConfig">("DailyQuestRwd"),
      Pending<uint32_t, "FirstChargeRewardConfigMgr">("reward/firstchargereward", "firstchargereward"),
      Pending<uint32_t, "InviteRewardConfigMgr">("reward/invitereward", "invitereward"),
      Pending<uint32_t, "LevelRewardConfigMgr">("reward/levelreward", "levelreward"),
      Pending<int32_t, "LimitedTimeChargeConfigMgr">("reward/limitedtimecharge", "limitedtimecharge"),
      Pending<uint32_t, "OpenServAtyRewardConfigMgr">("reward/openservatyreward", "openservatyreward"),
      Pending<uint32_t, "OpenServPointRewardConfigMgr">("reward/openservpointreward", "openservpointreward"),
      Pending<uint32_t, "EnterInviteRewardConfigMgr">("reward/enterinviterreward", "enterinviterreward"),
      Pending<uint32_t, "ChooseRewardConfigMgr">("reward/choosereward", "choosereward"),
      Pending<uint32_t, "WorldMapConfigMgr">("worldmap", "worldmap"),
      Pending<uint32_t, "DropItemConfigMgr">("scene/dropitem", "dropitem"),
      Pending<uint32_t, "BerrySoftSoilConfigMgr">("scene/berrysoftsoil", "berrysoftsoil"),
      Pending<uint32_t, "BerryPlantConfig">("berryplant"),
      NoFile("PetDexConfigMgr"),  // builds its index from the pet table
      Pending<std::string, "RunePrimaryStatsConfig">("RunePrimaryStats"),  // keys: eRuneStatsType
      Pending<uint32_t, "RunePowerUpConfig">("RunePowerUp"),
      Pending<std::string, "RuneSaleConfig">("RuneSale"),  // keys: eRuneStatsType
      Pending<uint32_t, "RuneConvertConfig">("RuneConvert"),
      Generic<FirstNameConfigMgr>("FirstName"),
      Generic<LastNameConfigMgr>("LastName"),
      Pending<uint32_t, "NpcStoreConfigMgr">("scene/npcstore", "npcstore"),
      Pending<uint32_t, "NpcStylishStoreConfigMgr">("scene/npcstylishstore", "npcstylishstore"),
      Pending<uint32_t, "NpcConveyConfigMgr">("scene/npcconvey", "npcconvey"),
      Pending<int32_t, "PetExclusiveItemConfigMgr">("petexclusiveitem"),
      Pending<int32_t, "EffectConfig">("Effect"),
      Pending<int32_t, "CameraShakeConfig">("CameraShake"),
      Pending<uint32_t, "PetEvolutionConfigMgr">("petevolution", "petevolution"),
      Pending<uint32_t, "PetItemConfig">("PetItem"),
      Pending<uint32_t, "AchievementConfig">("Achievement"),
      Pending<uint32_t, "AchievementBoxConfig">("AchievementBox"),
      Pending<uint32_t, "DailyConfig">("Daily"),
      Pending<int32_t, "MovieTalkConfigMgr">("MovieTalk"),
      Pending<uint32_t, "GymConfigMgr">("gym", "gym"),
      Pending<uint32_t, "LevelConfig">("Level"),
      Pending<uint32_t, "AttributeConfig">("Attribute"),
      Generic<ForbiddenTextConfigMgr>("ForbiddenText"),
      Pending<uint32_t, "StoreConfig">("Store"),
      Pending<uint32_t, "ArenaGradeConfig">("ArenaGrade"),
      Pending<uint32_t, "ChallengeEntryConfig">("ChallengeEntry"),
      Pending<uint32_t, "LotteryLineRewardConfig">("LotteryLineReward"),
      Pending<uint32_t, "BikeConfig">("Bike"),
      Pending<uint32_t, "FunctionUnlockConfig">("FunctionUnlock"),
      Pending<uint32_t, "FunctionNoticeConfig">("FunctionNotice"),
      Pending<uint32_t, "ChargeConfigMgr">("charge", "charge"),
      Pending<uint32_t, "PvpLeagueRankRewardConfig">("PvpLeagueRankReward"),
      Pending<uint32_t, "PvpLeagueGradeConfigMgr">("pvpleaguegrade", "pvpleaguegrade"),
      Pending<uint32_t, "StylishConfig">("Stylish"),
      Pending<uint32_t, "StylishStoreConfig">("stylishstore"),
      Pending<uint32_t, "NpcHairStoreConfigMgr">("scene/npchairstore", "npchairstore"),
      Pending<uint32_t, "GuideConfigMgr">("guide"),
      Pending<uint32_t, "GiftBagConfig">("giftbag"),
      Pending<uint32_t, "EvolveStoneZoneConfig">("evolvestonezone"),
      Pending<uint32_t, "GoldZoneConfig">("goldzone"),
      Pending<uint32_t, "ScenePositionConfig">("sceneposition"),
      Pending<uint32_t, "HuntingAreaConfigMgr">("hunting/huntingarea", "huntingarea"),
      Pending<uint32_t, "HuntingDayAreaPetConfigMgr">("hunting/huntingdayareapet", "huntingdayareapet"),
      Pending<std::string, "HuntingQuickCatchConfig">("HuntingQuickCatch"),  // keys: ePetRank
      Pending<uint32_t, "RuneTowerConfigMgr">("runetower/runetower", "runetower"),
      Pending<uint32_t, "RuneTowerNpcConfigMgr">("runetower/runetowernpc", "runetowernpc"),
      Pending<uint32_t, "RuneTowerNpcPetConfigMgr">("runetower/runetowernpcpet", "runetowernpcpet"),
      Pending<uint32_t, "RuneTowerOpenConfigMgr">("runetower/runetoweropen", "runetoweropen"),
      Pending<uint32_t, "LargeAreaConfigMgr">("scene/largearea", "largearea"),
      Pending<uint32_t, "LargeAreaConveyConfigMgr">("scene/largeareaconvey", "largeareaconvey"),
      Pending<uint32_t, "PlayerTitleConfig">("PlayerTitle"),
      Pending<uint32_t, "PowerBuyConfig">("powerbuy"),
      Pending<uint32_t, "GoldBuyConfig">("goldbuy"),
      Pending<int32_t, "LotteryEggCategoryConfig">("LotteryEggCategory"),
      Pending<uint32_t, "PayPetExchangeCurrencyConfigMgr">("reward/payreward/paypetexchangecurrency", "paypetexchangecurrency"),
      Pending<uint32_t, "ExpeditionConfigMgr">("expedition/expedition", "expedition"),
      Pending<uint32_t, "ExpeditionNpcConfigMgr">("expedition/expeditionnpc", "expeditionnpc"),
      Pending<uint32_t, "ExpeditionNpcPetConfigMgr">("expedition/expeditionnpcpet", "expeditionnpcpet"),
      Pending<uint32_t, "ExpeditionRwdBoxConfig">("Expedition/ExpeditionRwdBox", "ExpeditionRwdBox"),
      Pending<uint32_t, "ExpeditionLayerRwdConfig">("Expedition/ExpeditionLayerRwd", "ExpeditionLayerRwd"),
      Pending<uint32_t, "PetConvertConfig">("petconvert"),
      Pending<uint32_t, "StatusConfig">("Status"),
      Generic<CommonRuleConfigMgr>("CommonRule"),
      Pending<uint32_t, "PvpGradeConfig">("Grade"),
      Pending<uint32_t, "PvpGradeRwdConfig">("GradeRwd"),
      Generic<RuneTable>("Rune"),
  };
  for (ConfigLoadAction& a : actions) backThreadCfgActionList.push_back(std::move(a));
}

bool ConfigInitMgr::IsBackThreadLoadedFinished() const {
  if (!isBackThreadFinished) return false;
  return GetHotApp().IsCfgLoadFinished();
}

void ConfigInitMgr::LoadMostCostTimeCfg() {
  if (isLoadMostCostTimeCfg) return;
  RuneTable::Instance().Init("Rune");
  isLoadMostCostTimeCfg = true;
}

std::shared_ptr<IConfigHotApp> ConfigInitMgr::GetHotAppShared() const {
  if (!hotApp_) hotApp_ = std::make_shared<FinishedConfigHotApp>();
  return hotApp_;
}
