/*
 * Runs the configuration loaders against the table files in the source tree and checks what ends
 * up in memory. The fixture installs a text source that reads the files and notes the names it
 * could not answer. One test drives the complete start-up coroutine frame by frame and then asks a
 * name-to-count map whether each listed table holds rows. The other two pick entries out of the
 * start-up action list by table name, run them directly, and query the filled managers. Expected
 * ids and counts come from the sample rows, so a change to the table files can require a change
 * here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "config/framework/config_mgr.h"
#include "config/framework/config_test_support.h"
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
#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/clock.h"
#include "tests/support/source_tree.h"

namespace {

// The table files, with the names asked for that no file answered.
class RecordingSource : public IConfigTextSource {
 public:
  // The answer from the files is passed on unchanged, including an empty optional, so the loader
  // reacts as it would without the recording. Only a failed request is noted, by name and without
  // the asset. The name arrives as a string_view, and emplace_back builds an owned string from it,
  // so the record outlives the caller's buffer.
  std::optional<std::string> LoadConfig(std::string_view name, std::string_view asset) override {
    std::optional<std::string> text = files.LoadConfig(name, asset);
    if (!text) missing.emplace_back(name);
    return text;
  }
  // Unloading is forwarded but leaves the record of failed names alone, so a miss early in a run
  // can still be reported at the end.
  void Unload(std::string_view name, bool all) override { files.Unload(name, all); }

  // The path is resolved by the test support's SourcePath, so the tables read are those under
  // content/tables in the source tree.
  DirConfigTextSource files{testsupport::SourcePath("content/tables")};
  // Names stand in the order they were asked for, so the front one is the first miss. A name that
  // fails twice is listed twice.
  std::vector<std::string> missing;
};

// Rows of every table of the start-up list, by the list's name for it. Each counts the rows of the
// table's own row class, so a list entry still loading stand-in rows leaves its table empty here.
const std::map<std::string, std::function<std::size_t()>>& TableRowCounts() {
  // Built once, on the first call. The lambdas capture nothing and ask the manager when they are
  // called, so building the map before the tables load does no harm: the count is read later. Keys
  // must match the start-up list's tableName letter for letter, case included; "reward/dailysign"
  // and "Reward/DailySignBox" differ in just that way. Several keys also differ from the class
  // they count, such as "Grade" for PvpGradeConfigMgr. A key entered twice keeps its first lambda
  // and silently drops the second.
  static const std::map<std::string, std::function<std::size_t()>> counts = {
      {"Message", [] { return MessageConfigMgr::Instance().config.Count(); }},
      {"LoadingTips", [] { return LoadingTipsConfigMgr::Instance().config.Count(); }},
      {"Character", [] { return CharacterConfigMgr::Instance().config.Count(); }},
      {"QuestTarget", [] { return QuestTargetConfigMgr::Instance().config.Count(); }},
      {"QuestReward", [] { return QuestRewardConfigMgr::Instance().config.Count(); }},
      {"Quest", [] { return QuestConfigMgr::Instance().config.Count(); }},
      {"scene/petareapet", [] { return PetAreaPetConfigMgr::Instance().config.Count(); }},
      {"scene/petarea", [] { return PetAreaConfigMgr::Instance().config.Count(); }},
      {"scene/fisharea", [] { return FishAreaConfigMgr::Instance().config.Count(); }},
      {"scene/npcintheway", [] { return NpcInTheWayConfigMgr::Instance().config.Count(); }},
      {"scene/npceventtrigger", [] { return NpcEventTriggerConfigMgr::Instance().config.Count(); }},
      {"scene/npcfight", [] { return NpcFightConfigMgr::Instance().config.Count(); }},
      {"scene/npcpet", [] { return NpcPetConfigMgr::Instance().config.Count(); }},
      {"scene/npc", [] { return NpcConfigMgr::Instance().config.Count(); }},
      {"scene/convey", [] { return ConveyConfigMgr::Instance().config.Count(); }},
      {"scene/scene", [] { return SceneConfigMgr::Instance().config.Count(); }},
      {"Item", [] { return ItemConfigMgr::Instance().config.Count(); }},
      {"pet", [] { return PetConfigMgr::Instance().config.Count(); }},
      {"PetMyth", [] { return PetMythConfigMgr::Instance().config.Count(); }},
      {"PetPreview", [] { return PetPreviewConfigMgr::Instance().config.Count(); }},
      {"scene/scenepet", [] { return ScenePetConfigMgr::Instance().config.Count(); }},
      {"Skill", [] { return SkillConfigMgr::Instance().config.Count(); }},
      {"power", [] { return PowerConfigMgr::Instance().config.Count(); }},
      {"fatigue", [] { return FatigueConfigMgr::Instance().config.Count(); }},
      {"RuneType", [] { return RuneTypeConfigMgr::Instance().config.Count(); }},
      {"Characteristics", [] { return CharacteristicsConfigMgr::Instance().config.Count(); }},
      {"PetStar", [] { return PetStarConfigMgr::Instance().config.Count(); }},
      {"PetAbility", [] { return PetAbilityConfigMgr::Instance().config.Count(); }},
      {"PetTrain", [] { return PetTrainConfigMgr::Instance().config.Count(); }},
      {"PetTrainItem", [] { return PetTrainItemConfigMgr::Instance().config.Count(); }},
      {"PetTrainBreak", [] { return PetTrainBreakConfigMgr::Instance().config.Count(); }},
      {"ConstValue", [] { return ConstValueConfigMgr::Instance().config.Count(); }},
      {"PetUpStarLv", [] { return PetUpStarLvConfigMgr::Instance().config.Count(); }},
      {"PetAdvancedPromotion", [] { return PetAdvancedPromotionConfigMgr::Instance().config.Count(); }},
      {"PetAdvancedComposite", [] { return PetAdvancedCompositeConfigMgr::Instance().config.Count(); }},
      {"PetAdvanced", [] { return PetAdvancedConfigMgr::Instance().config.Count(); }},
      {"PetIntimacy", [] { return PetIntimacyConfigMgr::Instance().config.Count(); }},
      {"PetWashCharacter", [] { return PetWashCharacterConfigMgr::Instance().config.Count(); }},
      {"Atlas", [] { return AtlasConfigMgr::Instance().config.Count(); }},
      {"PetMoveMachine", [] { return PetMoveMachineConfigMgr::Instance().config.Count(); }},
      {"MonthCard", [] { return MonthCardConfigMgr::Instance().config.Count(); }},
      {"Vip", [] { return VipConfigMgr::Instance().config.Count(); }},
      {"ItemSynthesis", [] { return ItemSynthesisConfigMgr::Instance().config.Count(); }},
      {"ItemConversion", [] { return ItemConvertConfigMgr::Instance().config.Count(); }},
      {"commonstoreitem", [] { return CommonStoreItemConfigMgr::Instance().config.Count(); }},
      {"commonstore", [] { return CommonStoreConfigMgr::Instance().config.Count(); }},
      {"reward/accumulatelogin", [] { return AccumulateLoginConfigMgr::Instance().config.Count(); }},
      {"reward/dailydiamondreward", [] { return DailyDiamondRewardConfigMgr::Instance().config.Count(); }},
      {"reward/dailyonepay", [] { return DailyOnePayConfigMgr::Instance().config.Count(); }},
      {"reward/dailysign", [] { return DailySignConfigMgr::Instance().config.Count(); }},
      {"Reward/DailySignBox", [] { return DailySignBoxConfigMgr::Instance().config.Count(); }},
      {"DailyQuestRwd", [] { return DailyQuestRwdConfigMgr::Instance().config.Count(); }},
      {"reward/firstchargereward", [] { return FirstChargeRewardConfigMgr::Instance().config.Count(); }},
      {"reward/invitereward", [] { return InviteRewardConfigMgr::Instance().config.Count(); }},
      {"reward/levelreward", [] { return LevelRewardConfigMgr::Instance().config.Count(); }},
      {"reward/limitedtimecharge", [] { return LimitedTimeChargeConfigMgr::Instance().config.Count(); }},
      {"reward/openservatyreward", [] { return OpenServAtyRewardConfigMgr::Instance().config.Count(); }},
      {"reward/openservpointreward", [] { return OpenServPointRewardConfigMgr::Instance().config.Count(); }},
      {"reward/enterinviterreward", [] { return EnterInviteRewardConfigMgr::Instance().config.Count(); }},
      {"reward/choosereward", [] { return ChooseRewardConfigMgr::Instance().config.Count(); }},
      {"worldmap", [] { return WorldMapConfigMgr::Instance().config.Count(); }},
      {"scene/dropitem", [] { return DropItemConfigMgr::Instance().config.Count(); }},
      {"scene/berrysoftsoil", [] { return BerrySoftSoilConfigMgr::Instance().config.Count(); }},
      {"berryplant", [] { return BerryPlantConfigMgr::Instance().config.Count(); }},
      {"PetDexConfigMgr", [] { return PetDexConfigMgr::Instance().PetDexOrderList().size(); }},
      {"RunePrimaryStats", [] { return RunePrimaryStatsConfigMgr::Instance().config.Count(); }},
      {"RunePowerUp", [] { return RunePowerUpConfigMgr::Instance().config.Count(); }},
      {"RuneSale", [] { return RuneSaleConfigMgr::Instance().config.Count(); }},
      {"RuneConvert", [] { return RuneConvertConfigMgr::Instance().config.Count(); }},
      {"FirstName", [] { return FirstNameConfigMgr::Instance().config.Count(); }},
      {"LastName", [] { return LastNameConfigMgr::Instance().config.Count(); }},
      {"scene/npcstore", [] { return NpcStoreConfigMgr::Instance().config.Count(); }},
      {"scene/npcstylishstore", [] { return NpcStylishStoreConfigMgr::Instance().config.Count(); }},
      {"scene/npcconvey", [] { return NpcConveyConfigMgr::Instance().config.Count(); }},
      {"petexclusiveitem", [] { return PetExclusiveItemConfigMgr::Instance().config.Count(); }},
      {"Effect", [] { return EffectConfigMgr::Instance().config.Count(); }},
      {"CameraShake", [] { return CameraShakeConfigMgr::Instance().config.Count(); }},
      {"petevolution", [] { return PetEvolutionConfigMgr::Instance().config.Count(); }},
      {"PetItem", [] { return PetItemConfigMgr::Instance().config.Count(); }},
      {"Achievement", [] { return AchievementConfigMgr::Instance().config.Count(); }},
      {"AchievementBox", [] { return AchievementBoxConfigMgr::Instance().config.Count(); }},
      {"Daily", [] { return DailyConfigMgr::Instance().config.Count(); }},
      {"MovieTalk", [] { return MovieTalkConfigMgr::Instance().config.Count(); }},
      {"gym", [] { return GymConfigMgr::Instance().config.Count(); }},
      {"Level", [] { return LevelConfigMgr::Instance().config.Count(); }},
      {"Attribute", [] { return AttributeConfigMgr::Instance().config.Count(); }},
      {"ForbiddenText", [] { return ForbiddenTextConfigMgr::Instance().config.Count(); }},
      {"Store", [] { return StoreConfigMgr::Instance().config.Count(); }},
      {"ArenaGrade", [] { return ArenaGradeConfigMgr::Instance().config.Count(); }},
      {"ChallengeEntry", [] { return ChallengeEntryConfigMgr::Instance().config.Count(); }},
      {"LotteryLineReward", [] { return LotteryLineRewardConfigMgr::Instance().config.Count(); }},
      {"Bike", [] { return BikeConfigMgr::Instance().config.Count(); }},
      {"FunctionUnlock", [] { return FunctionUnlockConfigMgr::Instance().config.Count(); }},
      {"FunctionNotice", [] { return FunctionNoticeConfigMgr::Instance().config.Count(); }},
      {"charge", [] { return ChargeConfigMgr::Instance().config.Count(); }},
      {"PvpLeagueRankReward", [] { return PvpLeagueRankRewardConfigMgr::Instance().config.Count(); }},
      {"pvpleaguegrade", [] { return PvpLeagueGradeConfigMgr::Instance().config.Count(); }},
      {"Stylish", [] { return StylishConfigMgr::Instance().config.Count(); }},
      {"stylishstore", [] { return StylishStoreConfigMgr::Instance().config.Count(); }},
      {"scene/npchairstore", [] { return NpcHairStoreConfigMgr::Instance().config.Count(); }},
      {"guide", [] { return GuideConfigMgr::Instance().config.Count(); }},
      {"giftbag", [] { return GiftBagConfigMgr::Instance().config.Count(); }},
      {"evolvestonezone", [] { return EvolveStoneZoneConfigMgr::Instance().config.Count(); }},
      {"goldzone", [] { return GoldZoneConfigMgr::Instance().config.Count(); }},
      {"sceneposition", [] { return ScenePositionConfigMgr::Instance().config.Count(); }},
      {"hunting/huntingarea", [] { return HuntingAreaConfigMgr::Instance().config.Count(); }},
      {"hunting/huntingdayareapet", [] { return HuntingDayAreaPetConfigMgr::Instance().config.Count(); }},
      {"HuntingQuickCatch", [] { return HuntingQuickCatchConfigMgr::Instance().config.Count(); }},
      {"runetower/runetower", [] { return RuneTowerConfigMgr::Instance().config.Count(); }},
      {"runetower/runetowernpc", [] { return RuneTowerNpcConfigMgr::Instance().config.Count(); }},
      {"runetower/runetowernpcpet", [] { return RuneTowerNpcPetConfigMgr::Instance().config.Count(); }},
      {"runetower/runetoweropen", [] { return RuneTowerOpenConfigMgr::Instance().config.Count(); }},
      {"scene/largearea", [] { return LargeAreaConfigMgr::Instance().config.Count(); }},
      {"scene/largeareaconvey", [] { return LargeAreaConveyConfigMgr::Instance().config.Count(); }},
      {"PlayerTitle", [] { return PlayerTitleConfigMgr::Instance().config.Count(); }},
      {"powerbuy", [] { return PowerBuyConfigMgr::Instance().config.Count(); }},
      {"goldbuy", [] { return GoldBuyConfigMgr::Instance().config.Count(); }},
      {"LotteryEggCategory", [] { return LotteryEggCategoryConfigMgr::Instance().config.Count(); }},
      {"reward/payreward/paypetexchangecurrency",
       [] { return PayPetExchangeCurrencyConfigMgr::Instance().config.Count(); }},
      {"expedition/expedition", [] { return ExpeditionConfigMgr::Instance().config.Count(); }},
      {"expedition/expeditionnpc", [] { return ExpeditionNpcConfigMgr::Instance().config.Count(); }},
      {"expedition/expeditionnpcpet", [] { return ExpeditionNpcPetConfigMgr::Instance().config.Count(); }},
      {"Expedition/ExpeditionRwdBox", [] { return ExpeditionRwdBoxConfigMgr::Instance().config.Count(); }},
      {"Expedition/ExpeditionLayerRwd", [] { return ExpeditionLayerRwdConfigMgr::Instance().config.Count(); }},
      {"petconvert", [] { return PetConvertConfigMgr::Instance().config.Count(); }},
      {"Status", [] { return StatusConfigMgr::Instance().config.Count(); }},
      {"CommonRule", [] { return CommonRuleConfigMgr::Instance().config.Count(); }},
      {"Grade", [] { return PvpGradeConfigMgr::Instance().config.Count(); }},
      {"GradeRwd", [] { return PvpGradeRwdConfigMgr::Instance().config.Count(); }},
      {"Rune", [] { return RuneConfigMgr::Instance().config.Count(); }},
  };
  // The reference points to the function's static map, so iterators obtained from separate calls
  // belong to the same container and may be compared with each other.
  return counts;
}

// GoogleTest builds a new fixture object for each test, so each starts with an empty list of
// misses and its own clock. The tables are not fixture members: they are reached through the
// managers' Instance(), which is why each test loads what it needs before it looks anything up.
class StartUpTablesTest : public ::testing::Test {
 protected:
  // Members are initialized before this body runs, so the source already exists when it is handed
  // over. Both steps have to come before any loading: the full-list test passes its coroutine to
  // CoDelegator, and the load actions read their text through ConfigUtility.
  StartUpTablesTest() {
    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    ConfigUtility::SetTextSource(source);
  }

  // Shared ownership lets ConfigUtility use the source while the fixture keeps its own handle,
  // through which the tests read the misses afterwards.
  std::shared_ptr<RecordingSource> source = std::make_shared<RecordingSource>();
  // Time moves by a thirtieth of a second per step and only when a test steps it, which makes the
  // frame counts below exact.
  engine::ManualClock clock{1.0f / 30.0f};
};

// Walks the whole start-up in three stages: step the frames and check when the finished flag
// turns, check the list itself for size and repeated names, then check that each listed table was
// read without a miss or a log line and holds at least one row.
TEST_F(StartUpTablesTest, FullListLoadsEveryTableFromTheShippedFiles) {
  // The capture starts before the coroutine does, so a line logged by the first table is caught as
  // well.
  engine::log::Capture log;
  CoDelegator::Coroutine(ConfigMgr::Instance().LoadingConfig());
  ConfigInitMgr& initMgr = ConfigInitMgr::Instance();
  // One table per frame from the start: two preload frames, then the 128 back-load tables; the
  // flag follows in the frame after the last.
  clock.StepFrames(129);
  // Checks the frame just before the end. With 2 + 128 = 130 tables and the first taken at the
  // start, 129 steps cover the rest, and the flag is due on step 130. A flag raised here would
  // mean that completion is announced too early.
  EXPECT_FALSE(initMgr.IsBackThreadLoadedFinished());
  clock.Step();
  // Stops the test when the flag is still down, because the checks below would otherwise report
  // half-loaded tables one by one and hide the real cause.
  ASSERT_TRUE(initMgr.IsBackThreadLoadedFinished());
  // The counter covers the back-load list alone; the two preload tables are not part of the 128.
  EXPECT_EQ(initMgr.GetLoadedBackThreadCfgNumber(), 128u);

  // Collects the names of both lists, preload first, so the checks below treat all tables alike
  // whichever stage loaded them.
  std::vector<std::string> names;
  for (const ConfigLoadAction& a : initMgr.GetPreLoadCfgActionList()) names.push_back(a.tableName);
  for (const ConfigLoadAction& a : initMgr.GetBackThreadCfgActionList()) names.push_back(a.tableName);
  // 2 preload and 128 back-load entries make 130. Adding a table to the start-up list means
  // raising this number, the frame count above if it is back-loaded, and the row-count map.
  ASSERT_EQ(names.size(), 130u);
  // A set drops repeats, so an equal size proves that no name is listed twice. Without this, a
  // repeated entry could make up the number while another table had dropped out. The comparison is
  // case-sensitive.
  EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 130u);

  // The streamed message is evaluated only when the expectation fails, that is when the list has
  // an element, so front() is never called on an empty vector. The log check below relies on the
  // same behaviour.
  EXPECT_TRUE(source->missing.empty()) << "first missing table file: " << source->missing.front();
  EXPECT_TRUE(log.Lines().empty()) << "first log line: " << log.Lines().front();
  for (const std::string& name : names) {
    // The lookup goes from the list to the map, so a table added to the start-up without a row
    // counter is reported by name.
    auto it = TableRowCounts().find(name);
    if (it == TableRowCounts().end()) {
      // Records the failure without ending the test, and the continue keeps the end iterator from
      // being dereferenced below. One run therefore names every table that lacks a counter.
      ADD_FAILURE() << name << " loads no table of its own row class";
      continue;
    }
    // The counter runs here, after loading has finished. Any positive count passes: this checks
    // that rows of the right class arrived, not what they contain.
    EXPECT_GT(it->second(), 0u) << name << " is empty after start-up";
  }
}

// The start-up joins the advancement bonus to the item table: the fire row's stone adds its attack.
TEST_F(StartUpTablesTest, AdvancementBonusReadsTheItemTable) {
  ConfigInitMgr& initMgr = ConfigInitMgr::Instance();
  // Fills the action lists without starting the loading coroutine, so no frames need to be stepped
  // and the actions can be run by hand.
  initMgr.Init();
  for (const ConfigLoadAction& action : initMgr.GetBackThreadCfgActionList()) {
    // Runs just the two tables the bonus needs, in the order the start-up list gives them. The
    // names are compared exactly; after a rename in the list the action would be skipped here, and
    // the checks below would fail for want of data.
    if (action.tableName == "Item" || action.tableName == "PetAdvanced") action.load();
  }
  const PetAdvancedConfig* fire = PetAdvancedConfigMgr::Instance().GetConfig(2);
  // Asserted because the row is passed to the calls below, which have nothing to work on without
  // it.
  ASSERT_NE(fire, nullptr);
  // The expected 15 is the attack bonus for row 2. The defense check after it asks the same row
  // for another attribute and expects 0, which shows that the bonus is added only to the attribute
  // it belongs to.
  EXPECT_EQ(PetAdvancedConfigTool::GetPetAdvancedCfgAddPetTypeValue(fire, ePetValueType::ePVT_Attack), 15u);
  EXPECT_EQ(PetAdvancedConfigTool::GetPetAdvancedCfgAddPetTypeValue(fire, ePetValueType::ePVT_Defense), 0u);
}

// The item, store, charge, lottery and activity tables, loaded alone in their start-up order from
// the shipped files: every lookup finds something in the sample rows.
TEST_F(StartUpTablesTest, ShopAndRewardTablesAnswerFromTheShippedFiles) {
  // The set serves only as a filter. The load order comes from the action list walked below, not
  // from the sorted order of these names.
  const std::set<std::string> ours = {"Item",
                                      "MonthCard",
                                      "Vip",
                                      "ItemSynthesis",
                                      "ItemConversion",
                                      "commonstoreitem",
                                      "commonstore",
                                      "reward/accumulatelogin",
                                      "reward/dailydiamondreward",
                                      "reward/dailyonepay",
                                      "reward/dailysign",
                                      "Reward/DailySignBox",
                                      "DailyQuestRwd",
                                      "reward/firstchargereward",
                                      "reward/invitereward",
                                      "reward/levelreward",
                                      "reward/limitedtimecharge",
                                      "reward/openservatyreward",
                                      "reward/openservpointreward",
                                      "reward/enterinviterreward",
                                      "reward/choosereward",
                                      "scene/dropitem",
                                      "scene/npcstore",
                                      "scene/npcstylishstore",
                                      "Daily",
                                      "Store",
                                      "LotteryLineReward",
                                      "charge",
                                      "Stylish",
                                      "stylishstore",
                                      "scene/npchairstore",
                                      "giftbag",
                                      "goldbuy",
                                      "LotteryEggCategory",
                                      "reward/payreward/paypetexchangecurrency"};
  ConfigInitMgr& initMgr = ConfigInitMgr::Instance();
  // Builds the back-load list alone; the names chosen above are all looked for there, so the
  // preload list is not needed.
  initMgr.initBackThread();
  std::size_t run = 0;
  for (const ConfigLoadAction& action : initMgr.GetBackThreadCfgActionList()) {
    // Tables outside the set stay unloaded by this test, so the checks below may only ask managers
    // whose table name is in it.
    if (ours.count(action.tableName) == 0) continue;
    action.load();  // a bad row would throw here
    ++run;
  }
  // The set holds 35 names, so 35 actions must have run. A name that is misspelled here or gone
  // from the list leaves the count short, and the assertion stops the test before lookups reach
  // tables that were never filled.
  ASSERT_EQ(run, ours.size());
  EXPECT_TRUE(source->missing.empty());

  // Items and their rules.
  EXPECT_EQ(ItemConfigMgr::GetItemName(1001), "苔膏");
  // The row is dereferenced without a check of its own, as in several lines below, so item 1001
  // has to stay in the sample rows for the test to run to its end.
  EXPECT_EQ(ItemConfigMgr::Instance().GetConfig(1001)->GetAccessApproach().size(), 2u);
  EXPECT_TRUE(ItemConfigMgr::Instance().GetConfig(500001)->IsBerry());
  // The two synthesis lookups go in opposite directions: 1001 is searched as the item used up and
  // 1002 as the item produced. The conversion lookups that follow use the same id, 420002, for
  // both directions.
  EXPECT_FALSE(ItemSynthesisConfigMgr::GetByOldItemId(1001).empty());
  EXPECT_FALSE(ItemSynthesisConfigMgr::GetByNewItemId(1002).empty());
  EXPECT_FALSE(ItemConvertConfigMgr::GetByOldItemId(420002).empty());
  EXPECT_FALSE(ItemConvertConfigMgr::GetByNewItemId(420002).empty());
  EXPECT_FALSE(ItemConvertConfigMgr::Instance().GetConfig(2)->GetConvertRewardItem().empty());
  EXPECT_NE(DropItemConfigMgr::Instance().GetConfig(1), nullptr);
  EXPECT_EQ(ChooseRewardConfigMgr::Instance().GetConfig(3)->getRewardType(), eRewardItemType::eRTT_PetItem);
  // Follows the ids in gift bag 3 into the choice table, so an id there without a matching row is
  // reported with its number. An empty list would pass, since the loop body would not run.
  for (uint32_t choice : GiftBagConfigMgr::Instance().GetConfig(3)->ChooseRwdId) {
    EXPECT_NE(ChooseRewardConfigMgr::Instance().GetConfig(choice), nullptr) << choice;
  }
  // What a choice grants lands in the bag, so it has an item row there to be named by.
  for (const auto& [id, row] : ChooseRewardConfigMgr::Instance().config) {
    // A pet is not an item, so a choice of this type has no item row to look for.
    if (row->getRewardType() == eRewardItemType::eRTT_Pet) continue;
    // The column that holds the id depends on the reward type: PetItem for a pet item, ItemId for
    // the rest. Reading the wrong one would look up an id that the choice does not grant.
    const uint32_t granted = row->getRewardType() == eRewardItemType::eRTT_PetItem ? row->PetItem : row->ItemId;
    EXPECT_NE(ItemConfigMgr::Instance().GetConfig(granted), nullptr) << "choice " << id << " grants item " << granted;
  }

  // Stores and fashion.
  EXPECT_NE(StoreConfigMgr::Instance().GetConfig(1), nullptr);
  EXPECT_NE(CommonStoreConfigMgr::Instance().GetConfig(1), nullptr);
  // Row 2 must name an item or a pet, since GetRewardItem returns an empty optional when both
  // columns are 0.
  EXPECT_TRUE(CommonStoreItemConfigMgr::Instance().GetConfig(2)->GetRewardItem().has_value());
  // The clerk keeps the three NPC stores.
  ASSERT_NE(NpcStoreConfigMgr::Instance().GetStoreConfigList(1002), nullptr);
  // The size is exact, so adding or removing a row for NPC 1002 in the NPC store table changes
  // this number. The other two stores are only checked for having a list.
  EXPECT_EQ(NpcStoreConfigMgr::Instance().GetStoreConfigList(1002)->size(), 5u);
  EXPECT_NE(NpcStylishStoreConfigMgr::Instance().GetStoreConfigList(1002), nullptr);
  EXPECT_NE(NpcHairStoreConfigMgr::Instance().GetStoreConfigList(1002), nullptr);
  // Looks a part up by sex, type and Param rather than by row ID; a null result means that no row
  // has all three values.
  EXPECT_NE(StylishConfigTool::GetStylishCfgByTypeAndParam(ePlayerRoleType::ePST_RoleMale, eStylishType::eST_Hat, 2),
            nullptr);
  // Counts store rows, not parts: each is matched to the stylish table through its StylishId, and
  // three of them lead to a male hat.
  EXPECT_EQ(StylishConfigTool::GetAllStylishStoreConfig(ePlayerRoleType::ePST_RoleMale, eStylishType::eST_Hat).size(),
            3u);
  // The first 2 is the Param searched for, and the second is the ID of the row found. A result of
  // 0 would mean no match.
  EXPECT_EQ(StylishConfigTool::GetStylishHairConfigIdByParam(1002, ePlayerRoleType::ePST_RoleMale, 2), 2u);

  // Charge and VIP.
  EXPECT_EQ(ChargeConfigMgr::Instance().GetDiamondByPrice(6.0f), 60u);
  // Searches by the daily gift's reward id, so 12 is not a row ID; the charge row that carries it
  // has ID 4.
  EXPECT_EQ(ChargeConfigMgr::Instance().GetConfigByDailyGiftRwdCfgId(12)->ID, 4u);
  EXPECT_NE(FirstChargeRewardConfigMgr::Instance().GetConfigByTab(2), nullptr);
  EXPECT_FLOAT_EQ(FirstChargeRewardConfig::MaxTotalChargeNumber(), 648.0f);
  EXPECT_EQ(VipConfig::MAX_VIPTYPE(), 3u);
  EXPECT_FALSE(MonthCardConfigMgr::Instance().GetConfig(1)->rwdCfgMgr.GetRewardItemList().empty());
  EXPECT_EQ(GoldBuyConfigTool::GetGoldConfigByTime(10)->ID, 4u);
  // The key is a pet id, not the row's own ID.
  EXPECT_NE(PayPetExchangeCurrencyConfigMgr::Instance().GetConfigByPetId(9), nullptr);
  EXPECT_NE(LimitedTimeChargeConfigMgr::Instance().GetConfig(1), nullptr);
  EXPECT_NE(DailyOnePayConfigMgr::Instance().GetConfig(1), nullptr);
  EXPECT_NE(DailyDiamondRewardConfigMgr::Instance().GetConfig(1), nullptr);

  // Lottery and activities.
  EXPECT_NE(LotteryEggCategoryConfigMgr::Instance().GetConfig(1), nullptr);
  EXPECT_NE(LotteryLineRewardConfigMgr::Instance().GetConfig(4), nullptr);
  // Species 107 is one of kStarterPetCfgIds, where StarterPetPlace gives it place 2. Asked for
  // that pet, level reward row 1 must return a list that ends with item 7107.
  EXPECT_EQ(LevelRewardConfigMgr::Instance().GetConfig(1)->GetRewardItemList(107).back(),
            RewardItem(eRewardItemType::eRTT_Item, 7107, 1, 0));
  EXPECT_EQ(OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(1).Count(), 3u);
  // MaxRewardConfig is read directly without any call to compute it here, so running the load
  // action must already have set it.
  EXPECT_EQ(OpenServPointRewardConfigMgr::Instance().MaxRewardConfig->ID, 2u);
  EXPECT_EQ(DailyQuestRwdConfigMgr::GetConfigByType(eActiveRewardBoxType::Weekly).size(), 1u);
  // Takes no id, unlike the lookups around it: the manager itself decides which row it returns.
  EXPECT_NE(EnterInviteRewardConfigMgr::Instance().GetConfig(), nullptr);
  EXPECT_NE(AccumulateLoginConfigMgr::Instance().GetConfig(1), nullptr);
  EXPECT_NE(DailySignConfigMgr::Instance().GetConfig(1), nullptr);
  EXPECT_NE(DailySignBoxConfigMgr::Instance().GetConfig(1), nullptr);
  EXPECT_NE(InviteRewardConfigMgr::Instance().GetConfig(3), nullptr);
  EXPECT_NE(DailyConfigMgr::Instance().GetConfig(3), nullptr);
}

}  // namespace
