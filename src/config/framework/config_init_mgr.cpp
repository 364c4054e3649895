#include "config/framework/config_init_mgr.h"
#include "core/util/hotfix_hook.h"

#include <string>
#include <utility>

#include "config/framework/config_mgr_template.h"
#include "config/tables/achievement_config.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/character_config.h"
#include "config/tables/charge_config.h"
#include "config/tables/expedition_config.h"
#include "config/tables/fish_area_config.h"
#include "config/tables/guide_config.h"
#include "config/tables/gym_config.h"
#include "config/tables/item_config.h"
#include "config/tables/lottery_config.h"
#include "config/tables/npc_config.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/power_config.h"
#include "config/tables/pvp_grade_config.h"
#include "config/tables/quest_config.h"
#include "config/tables/rune_config.h"
#include "config/tables/rune_tower_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/skill_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "config/tables/world_map_config.h"

namespace {

// A table loaded by Init of its table object with the file name (and asset name).
template <class Mgr>
ConfigLoadAction Generic(std::string file, std::string asset = std::string()) {
  // The label is copied before file is moved into the lambda, so one string serves as both log
  // label and file name. For "Reward/DailySignBox" with asset "DailySignBox", errors are logged
  // under the first, and Init gets both.
  std::string name = file;
  // The lambda owns its strings by value because it runs long after this function has returned;
  // captured references would dangle. The table object is reached only when the action runs, so
  // building a list does not touch it.
  return {std::move(name), [file = std::move(file), asset = std::move(asset)] { Mgr::Instance().Init(file, asset); }};
}

using RuneTable = RuneConfigMgr;

}  // namespace

// Has to run before the lists are walked. Both builders append and nothing here empties the lists,
// so a second call would queue each table again: the two preload entries would become four, and
// the progress total would double with them.
void ConfigInitMgr::Init() {
  HOTFIX_VOID(ConfigInitMgr, Init);
  // The advancement bonus reads its items' effect parameters from the item table.
  PetAdvancedConfigTool::SetItemParamLookup([](uint32_t _itemId) -> std::optional<PetAdvancedItemParams> {
    // This body runs when the lookup is called, not during Init. The item table is an entry of the
    // back list, so a call made before that entry has run cannot count on finding the item.
    const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_itemId);
    // An unknown id gives none instead of a pair of zeros, so a caller can tell a missing item
    // from one whose parameters are zero.
    if (item == nullptr) return std::nullopt;
    return PetAdvancedItemParams{item->Param1, item->Param2};
  });
  // Each builder fills its own list, so the preload tables come first because of the order in
  // which ConfigMgr walks the lists, not because of the order of these two calls.
  initPreLoad();
  initBackThread();
}

// Each entry here delays the back list by a frame, as that list starts only after these are
// through. With two entries, progress is reported as 1 of 2, then 2 of 2, so the list is best kept
// short.
void ConfigInitMgr::initPreLoad() {
  HOTFIX_VOID(ConfigInitMgr, initPreLoad);
  // The loading screen shows messages and tips while the rest loads.
  ConfigLoadAction actions[] = {
      Generic<MessageConfigMgr>("Message"),
      Generic<LoadingTipsConfigMgr>("LoadingTips"),
  };
  // The array ends with this call, so the actions are moved out, which spares copying their
  // strings and captures. Appending in array order keeps the load order.
  for (ConfigLoadAction& a : actions) preLoadCfgActionList.push_back(std::move(a));
}

// A new table goes after the tables it refers to; QuestTarget and QuestReward, for example, stand
// before Quest. The entries come in two forms. In a Generic entry the first string is also the
// file name passed to Init, so changing it changes what is loaded. In an entry written out with
// its own lambda the string is only the label for the log, and the lambda alone decides how Init
// is called; MovieTalk names its file there a second time, so both places matter.
void ConfigInitMgr::initBackThread() {
  HOTFIX_VOID(ConfigInitMgr, initBackThread);
  // Tables refer to rows of tables before them, so this order is a dependency order.
  ConfigLoadAction actions[] = {
      Generic<CharacterConfigMgr>("Character"),
      Generic<QuestTargetConfigMgr>("QuestTarget"),
      Generic<QuestRewardConfigMgr>("QuestReward"),
      Generic<QuestConfigMgr>("Quest"),
      ConfigLoadAction{"scene/petareapet", [] { PetAreaPetConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/petarea", [] { PetAreaConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/fisharea", [] { FishAreaConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/npcintheway", [] { NpcInTheWayConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/npceventtrigger", [] { NpcEventTriggerConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/npcfight", [] { NpcFightConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/npcpet", [] { NpcPetConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/npc", [] { NpcConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/convey", [] { ConveyConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/scene", [] { SceneConfigMgr::Instance().Init(); }},
      Generic<ItemConfigMgr>("Item"),
      ConfigLoadAction{"pet", [] { PetConfigMgr::Instance().Init(); }},
      Generic<PetMythConfigMgr>("PetMyth"),
      Generic<PetPreviewConfigMgr>("PetPreview"),
      ConfigLoadAction{"scene/scenepet", [] { ScenePetConfigMgr::Instance().Init(); }},
      Generic<SkillConfigMgr>("Skill"),
      Generic<PowerConfigMgr>("power"),
      Generic<FatigueConfigMgr>("fatigue"),
      Generic<RuneTypeConfigMgr>("RuneType"),
      Generic<CharacteristicsConfigMgr>("Characteristics"),
      Generic<PetStarConfigMgr>("PetStar"),
      Generic<PetAbilityConfigMgr>("PetAbility"),
      Generic<PetTrainConfigMgr>("PetTrain"),
      Generic<PetTrainItemConfigMgr>("PetTrainItem"),
      Generic<PetTrainBreakConfigMgr>("PetTrainBreak"),
      Generic<ConstValueConfigMgr>("ConstValue"),
      Generic<PetUpStarLvConfigMgr>("PetUpStarLv"),
      Generic<PetAdvancedPromotionConfigMgr>("PetAdvancedPromotion"),
      Generic<PetAdvancedCompositeConfigMgr>("PetAdvancedComposite"),
      Generic<PetAdvancedConfigMgr>("PetAdvanced"),
      Generic<PetIntimacyConfigMgr>("PetIntimacy"),
      Generic<PetWashCharacterConfigMgr>("PetWashCharacter"),
      Generic<AtlasConfigMgr>("Atlas"),
      Generic<PetMoveMachineConfigMgr>("PetMoveMachine"),
      Generic<MonthCardConfigMgr>("MonthCard"),
      Generic<VipConfigMgr>("Vip"),
      Generic<ItemSynthesisConfigMgr>("ItemSynthesis"),
      Generic<ItemConvertConfigMgr>("ItemConversion"),
      Generic<CommonStoreItemConfigMgr>("commonstoreitem"),
      Generic<CommonStoreConfigMgr>("commonstore"),
      ConfigLoadAction{"reward/accumulatelogin", [] { AccumulateLoginConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"reward/dailydiamondreward", [] { DailyDiamondRewardConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"reward/dailyonepay", [] { DailyOnePayConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"reward/dailysign", [] { DailySignConfigMgr::Instance().Init(); }},
      Generic<DailySignBoxConfigMgr>("Reward/DailySignBox", "DailySignBox"),
      Generic<DailyQuestRwdConfigMgr>("DailyQuestRwd"),
      ConfigLoadAction{"reward/firstchargereward", [] { FirstChargeRewardConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"reward/invitereward", [] { InviteRewardConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"reward/levelreward", [] { LevelRewardConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"reward/limitedtimecharge", [] { LimitedTimeChargeConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"reward/openservatyreward", [] { OpenServAtyRewardConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"reward/openservpointreward", [] { OpenServPointRewardConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"reward/enterinviterreward", [] { EnterInviteRewardConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"reward/choosereward", [] { ChooseRewardConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"worldmap", [] { WorldMapConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/dropitem", [] { DropItemConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/berrysoftsoil", [] { BerrySoftSoilConfigMgr::Instance().Init(); }},
      Generic<BerryPlantConfigMgr>("berryplant"),
      ConfigLoadAction{"PetDexConfigMgr", [] { PetDexConfigMgr::Instance().Init(); }},
      Generic<RunePrimaryStatsConfigMgr>("RunePrimaryStats"),
      Generic<RunePowerUpConfigMgr>("RunePowerUp"),
      Generic<RuneSaleConfigMgr>("RuneSale"),
      Generic<RuneConvertConfigMgr>("RuneConvert"),
      Generic<FirstNameConfigMgr>("FirstName"),
      Generic<LastNameConfigMgr>("LastName"),
      ConfigLoadAction{"scene/npcstore", [] { NpcStoreConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/npcstylishstore", [] { NpcStylishStoreConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/npcconvey", [] { NpcConveyConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"petexclusiveitem", [] { PetExclusiveItemConfigMgr::Instance().Init(); }},
      Generic<EffectConfigMgr>("Effect"),
      Generic<CameraShakeConfigMgr>("CameraShake"),
      ConfigLoadAction{"petevolution", [] { PetEvolutionConfigMgr::Instance().Init(); }},
      Generic<PetItemConfigMgr>("PetItem"),
      Generic<AchievementConfigMgr>("Achievement"),
      Generic<AchievementBoxConfigMgr>("AchievementBox"),
      Generic<DailyConfigMgr>("Daily"),
      ConfigLoadAction{"MovieTalk", [] { MovieTalkConfigMgr::Instance().Init("MovieTalk"); }},
      ConfigLoadAction{"gym", [] { GymConfigMgr::Instance().Init(); }},
      Generic<LevelConfigMgr>("Level"),
      Generic<AttributeConfigMgr>("Attribute"),
      Generic<ForbiddenTextConfigMgr>("ForbiddenText"),
      Generic<StoreConfigMgr>("Store"),
      Generic<ArenaGradeConfigMgr>("ArenaGrade"),
      Generic<ChallengeEntryConfigMgr>("ChallengeEntry"),
      Generic<LotteryLineRewardConfigMgr>("LotteryLineReward"),
      Generic<BikeConfigMgr>("Bike"),
      Generic<FunctionUnlockConfigMgr>("FunctionUnlock"),
      Generic<FunctionNoticeConfigMgr>("FunctionNotice"),
      ConfigLoadAction{"charge", [] { ChargeConfigMgr::Instance().Init(); }},
      Generic<PvpLeagueRankRewardConfigMgr>("PvpLeagueRankReward"),
      ConfigLoadAction{"pvpleaguegrade", [] { PvpLeagueGradeConfigMgr::Instance().Init(); }},
      Generic<StylishConfigMgr>("Stylish"),
      Generic<StylishStoreConfigMgr>("stylishstore"),
      ConfigLoadAction{"scene/npchairstore", [] { NpcHairStoreConfigMgr::Instance().Init(); }},
      Generic<GuideConfigMgr>("guide"),
      Generic<GiftBagConfigMgr>("giftbag"),
      Generic<EvolveStoneZoneConfigMgr>("evolvestonezone"),
      Generic<GoldZoneConfigMgr>("goldzone"),
      Generic<ScenePositionConfigMgr>("sceneposition"),
      ConfigLoadAction{"hunting/huntingarea", [] { HuntingAreaConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"hunting/huntingdayareapet", [] { HuntingDayAreaPetConfigMgr::Instance().Init(); }},
      Generic<HuntingQuickCatchConfigMgr>("HuntingQuickCatch"),
      ConfigLoadAction{"runetower/runetower", [] { RuneTowerConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"runetower/runetowernpc", [] { RuneTowerNpcConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"runetower/runetowernpcpet", [] { RuneTowerNpcPetConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"runetower/runetoweropen", [] { RuneTowerOpenConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/largearea", [] { LargeAreaConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"scene/largeareaconvey", [] { LargeAreaConveyConfigMgr::Instance().Init(); }},
      Generic<PlayerTitleConfigMgr>("PlayerTitle"),
      Generic<PowerBuyConfigMgr>("powerbuy"),
      Generic<GoldBuyConfigMgr>("goldbuy"),
      Generic<LotteryEggCategoryConfigMgr>("LotteryEggCategory"),
      ConfigLoadAction{"reward/payreward/paypetexchangecurrency",
                       [] { PayPetExchangeCurrencyConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"expedition/expedition", [] { ExpeditionConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"expedition/expeditionnpc", [] { ExpeditionNpcConfigMgr::Instance().Init(); }},
      ConfigLoadAction{"expedition/expeditionnpcpet", [] { ExpeditionNpcPetConfigMgr::Instance().Init(); }},
      Generic<ExpeditionRwdBoxConfigMgr>("Expedition/ExpeditionRwdBox", "ExpeditionRwdBox"),
      Generic<ExpeditionLayerRwdConfigMgr>("Expedition/ExpeditionLayerRwd", "ExpeditionLayerRwd"),
      Generic<PetConvertConfigMgr>("petconvert"),
      Generic<StatusConfigMgr>("Status"),
      Generic<CommonRuleConfigMgr>("CommonRule"),
      Generic<PvpGradeConfigMgr>("Grade"),
      Generic<PvpGradeRwdConfigMgr>("GradeRwd"),
      Generic<RuneTable>("Rune"),
  };
  // The position in this list is the only thing that enforces the dependency order. It does not
  // prove that an earlier table loaded: ConfigMgr logs a ConfigError and goes on, so a later table
  // can run after one it refers to has failed. The load counter rises for failed entries too, and
  // therefore ends at the size of this list.
  for (ConfigLoadAction& a : actions) backThreadCfgActionList.push_back(std::move(a));
}

bool ConfigInitMgr::IsBackThreadLoadedFinished() const {
  HOTFIX_RET(ConfigInitMgr, IsBackThreadLoadedFinished);
  if (!isBackThreadFinished) return false;
  return GetHotApp().IsCfgLoadFinished();
}

// Loads at once inside the call, without spreading over frames, and does not check whether the
// back list has already reached its own Rune entry. It is called outside RunLoadAction, so a
// ConfigError from a bad row goes to the caller instead of the log.
void ConfigInitMgr::LoadMostCostTimeCfg() {
  HOTFIX_VOID(ConfigInitMgr, LoadMostCostTimeCfg);
  if (isLoadMostCostTimeCfg) return;
  RuneTable::Instance().Init("Rune");
  // Set only after Init has returned: if the load throws, the flag stays false and the next call
  // tries again.
  isLoadMostCostTimeCfg = true;
}

// The result is never null. A caller that keeps the application across frames should hold this
// pointer, since SetHotApp may replace the member in the meantime; the plain reference from
// GetHotApp does not keep the object alive.
std::shared_ptr<IConfigHotApp> ConfigInitMgr::GetHotAppShared() const {
  HOTFIX_RET(ConfigInitMgr, GetHotAppShared);
  if (!hotApp_) hotApp_ = std::make_shared<FinishedConfigHotApp>();
  return hotApp_;
}
