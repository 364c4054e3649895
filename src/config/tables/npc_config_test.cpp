/*
 * Loads small NPC tables from memory and checks what each row reads, gathers and links. The
 * fixture fills the quest, fight, pet, blocking and trigger tables first, and LoadNpcs then puts
 * an NPC table on top, which is the order the links and the gathering depend on. Tests change
 * single cells through NpcRow and then look at the rows through the manager singletons. Most of
 * the expected ids come from the tables in SetUp, so a change there reaches several tests.
 */
#include "config/tables/npc_config.h"

#include <gtest/gtest.h>

#include <map>

#include "config/framework/config_test_support.h"
#include "config/tables/quest_config.h"

namespace {

// Gives the column order for both the header line and the cells built by NpcRow. A column added
// here also needs a default there.
const std::vector<std::string> kNpcHeader = {
    "ID",        "SceneId",   "ShowSceneId", "GiveQuestId", "ResponseQuestId", "EyeMeetMusic", "BackGroundMusic",
    "Name",      "Model",     "Position",    "Rotation",    "WalkSpeed",       "WalkRange",    "TalkRange",
    "Range",     "FightRadar", "FightRadarRectRotationY", "FightRadarRect", "NormalTalk", "FightTalk", "DefeatedTalk",
    "IsTalkRotation", "AreaPetCfgId", "FightEffectId"};

// Builds one line in header order, taking a cell from the overrides if present and from the
// defaults otherwise. An override whose key is not in the header is silently left out, so a
// misspelled key tests nothing.
std::vector<std::string> NpcRow(const std::string& id, std::map<std::string, std::string> cells = {}) {
  const std::map<std::string, std::string> defaults = {
      {"ID", id},           {"SceneId", "101"},    {"ShowSceneId", "101"}, {"GiveQuestId", "0"},
      {"ResponseQuestId", "0"}, {"EyeMeetMusic", "e"}, {"BackGroundMusic", "b"}, {"Name", "Nora"},
      {"Model", "npc_m"},   {"Position", "1;2;3"}, {"Rotation", "0;0;0"}, {"WalkSpeed", "1"},
      {"WalkRange", "2"},   {"TalkRange", "3"},    {"Range", "4"},         {"FightRadar", "5"},
      {"FightRadarRectRotationY", "90"}, {"FightRadarRect", "1;2;3;4"}, {"NormalTalk", "hi;bye"},
      {"FightTalk", "go"},  {"DefeatedTalk", "ow"}, {"IsTalkRotation", "1"}, {"AreaPetCfgId", "0"},
      {"FightEffectId", "12"}};
  std::vector<std::string> row;
  for (const std::string& key : kNpcHeader) {
    auto it = cells.find(key);
    // at() throws for a header column that has no default, instead of inserting an empty cell.
    row.push_back(it != cells.end() ? it->second : defaults.at(key));
  }
  return row;
}

// The cells follow the Quest header in SetUp by position, so the two must change together. Only
// the id differs between quests.
std::vector<std::string> Quest(const std::string& id) { return {id, "1", "", "0", "0", "0", "t", "a", "c", "0"}; }

class NpcConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    source = InstallMemorySource();
    source->Put("Quest", Tsv({"ID", "QuestType", "QuestTarget", "QuestReward", "AcceptMovieId", "CompleteMovieId",
                                "Title", "AvailableContent", "Content", "IsFly"},
                               {Quest("1"), Quest("2"), Quest("3")}));
    // Quests load before any NPC row, because a row that names an unknown quest stops loading
    // early.
    QuestConfigMgr::Instance().Init("Quest");
    // Fights 11 and 12 share NPC 7 and difficulty 1, which shows that the first one is kept. Fight
    // 14 belongs to NPC 8 and must not appear under 7.
    source->Put("scene/npcfight",
                Tsv({"ID", "NpcId", "FinishQuestCanFight", "FinishQuestTargetCanFight", "Difficulty", "CostPower",
                       "GetExp", "GetGold", "NpcHeadImage", "SweepReward", "BuyFightCntCostDiamond", "RoundNumber",
                       "ShowOrder"},
                      {{"11", "7", "0", "0", "1", "0", "0", "0", "h", "", "", "0", "0"},
                       {"12", "7", "0", "0", "1", "0", "0", "0", "h", "", "", "0", "0"},
                       {"13", "7", "0", "0", "3", "0", "0", "0", "h", "", "", "0", "0"},
                       {"14", "8", "0", "0", "2", "0", "0", "0", "h", "", "", "0", "0"}}));
    // Pet 21 with difficulty 2 comes before pet 22 with difficulty 1, so the order of the groups
    // can be told from the order of the difficulty numbers.
    source->Put("scene/npcpet", Tsv({"ID", "NpcId", "Difficulty"},
                                      {{"21", "7", "2"}, {"22", "7", "1"}, {"23", "7", "2"}, {"24", "8", "1"}}));
    // The rectangle has five numbers on purpose: the fifth must be ignored.
    source->Put("scene/npcintheway",
                Tsv({"NpcId", "CheckRectRotationY", "CheckRect", "ReturnPos", "Level", "AccptedQuestId",
                       "UnfinishedQuestId", "OwnItemId", "GymDefeatedNpc", "TalkContent"},
                      {{"7", "45", "1;2;3;4;5", "0;0;1", "5", "0", "2", "0", "3;4", "stop"}}));
    // Trigger 32 gives its kind as a number and 34 in lower case, so both spellings are covered
    // along with the plain name.
    source->Put("scene/npceventtrigger",
                Tsv({"ID", "NpcId", "TriggerType", "TriggerParam1", "TriggerParam2", "EventType", "EventParam1",
                       "EventParam2", "EventTalk"},
                      {{"31", "7", "eNETT_PlayerLevel", "5", "0", "eNET_Talk", "0", "0", "a"},
                       {"32", "7", "201", "3", "0", "eNET_Fight", "0", "0", "b"},
                       {"33", "8", "eNETT_PlayerLevel", "1", "0", "eNET_Talk", "0", "0", "c"},
                       {"34", "7", "enett_playerlevel", "9", "0", "eNET_Visible", "0", "0", "d"}}));
    // These four tables must be loaded before LoadNpcs, since NPC rows gather from them while they
    // load.
    NpcFightConfigMgr::Instance().Init();
    NpcPetConfigMgr::Instance().Init();
    NpcInTheWayConfigMgr::Instance().Init();
    NpcEventTriggerConfigMgr::Instance().Init();
  }

  // Replaces the NPC table and returns its first row, or null if it is empty. The table owns the
  // row, so a pointer from an earlier call should not be used after the next one unless something
  // else, such as a quest, still holds that row.
  const NpcConfig* LoadNpcs(const std::vector<std::vector<std::string>>& rows) {
    source->Put("scene/npc", Tsv(kNpcHeader, rows));
    NpcConfigMgr::Instance().Init();
    auto& table = NpcConfigMgr::Instance().config;
    return table.begin() == table.end() ? nullptr : table.begin()->second.get();
  }

  std::shared_ptr<MemoryConfigTextSource> source;
};

// Keeps order and repeats, so a comparison checks both. It accepts only lists of raw pointers, as
// the trigger getters return them.
template <class Rows>
std::vector<uint32_t> Ids(const Rows& rows) {
  std::vector<uint32_t> ids;
  for (const auto* row : rows) ids.push_back(row->ID);
  return ids;
}

TEST_F(NpcConfigTest, GathersFightsPetsBlockAndTriggers) {
  const NpcConfig* npc = LoadNpcs({NpcRow("7")});
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->Name, "Nora");
  EXPECT_EQ(npc->FightRadarRect, engine::Rect(1, 2, 3, 4));
  EXPECT_EQ(npc->NormalTalk, (std::vector<std::string>{"hi", "bye"}));

  // Difficulty 1 comes from fight 11 and difficulty 3 from fight 13. NPC 7 has no fight of
  // difficulty 2, so the lookup for Hard below gives null.
  EXPECT_EQ(npc->NpcFightCfgMgr.config.Keys(),
            (std::vector<eNpcFightDifficultyType>{eNpcFightDifficultyType::eNFDT_Normal, eNpcFightDifficultyType::eNFDT_Hell}));
  EXPECT_EQ(npc->NpcFightCfgMgr.GetConfig(eNpcFightDifficultyType::eNFDT_Normal)->ID, 11u);
  EXPECT_EQ(npc->NpcFightCfgMgr.GetConfig(eNpcFightDifficultyType::eNFDT_Hard), nullptr);

  // Hard comes first because pet 21 is the first pet of NPC 7 in the table.
  EXPECT_EQ(npc->NpcPetCfgMgr.Keys(),
            (std::vector<eNpcFightDifficultyType>{eNpcFightDifficultyType::eNFDT_Hard, eNpcFightDifficultyType::eNFDT_Normal}));
  EXPECT_EQ(npc->NpcPetCfgMgr.Find(eNpcFightDifficultyType::eNFDT_Hard)->config.Keys(), (std::vector<uint32_t>{21, 23}));
  EXPECT_EQ(npc->NpcPetCfgMgr.Find(eNpcFightDifficultyType::eNFDT_Normal)->GetConfig(22)->ID, 22u);

  ASSERT_NE(npc->npcInTheWayCfg, nullptr);
  EXPECT_EQ(npc->npcInTheWayCfg->CheckRect, engine::Rect(1, 2, 3, 4));
  // A row that was never loaded keeps the initial 5 by 5 rectangle, unlike the loaded one above.
  EXPECT_EQ(NpcInTheWayConfig().CheckRect, engine::Rect(0, 0, 5, 5));

  using T = eNpcEventTriggerType;
  // PlayerLevel is asked for twice, so 31 and 34 each appear twice, while 32 matches FinishQuestId
  // once.
  const auto level = npc->GetEvtTriggerCfgByTriggerType({T::eNETT_PlayerLevel, T::eNETT_FinishQuestId, T::eNETT_PlayerLevel});
  EXPECT_EQ(Ids(level), (std::vector<uint32_t>{31, 31, 32, 34, 34}));
  EXPECT_TRUE(npc->GetEvtTriggerCfgByTriggerType({}).empty());
  EXPECT_EQ(Ids(npc->GetEvtTriggerCfgByEventType({eNpcEventType::eNET_Talk, eNpcEventType::eNET_Visible})),
            (std::vector<uint32_t>{31, 34}));
  EXPECT_EQ(npc->GetEvtTriggerCfgByCfgId(32)->TriggerParam1, 3u);
  EXPECT_EQ(npc->GetEvtTriggerCfgByCfgId(33), nullptr);  // another NPC's trigger
}

TEST_F(NpcConfigTest, ReloadedTriggerAndPetTablesReachTheNextNpcLoad) {
  // This first load builds the index of rows by NPC. Without it the later load would build a fresh
  // index anyway and would not show that a reload replaces an old one.
  LoadNpcs({NpcRow("7")});
  source->Put("scene/npceventtrigger",
              Tsv({"ID", "NpcId", "TriggerType", "TriggerParam1", "TriggerParam2", "EventType", "EventParam1",
                   "EventParam2", "EventTalk"},
                  {{"35", "7", "eNETT_PlayerLevel", "2", "0", "eNET_Talk", "0", "0", "e"}}));
  NpcEventTriggerConfigMgr::Instance().Init();
  source->Put("scene/npcpet", Tsv({"ID", "NpcId", "Difficulty"}, {{"25", "8", "1"}}));
  NpcPetConfigMgr::Instance().Init();
  // Both reloads must show here: NPC 7 now has only trigger 35 and no pets, as the one remaining
  // pet, 25, belongs to NPC 8.
  const NpcConfig* npc = LoadNpcs({NpcRow("7"), NpcRow("8")});
  ASSERT_NE(npc, nullptr);
  std::vector<uint32_t> triggers;
  // The list holds shared pointers, which the Ids helper cannot take, so the ids are collected by
  // hand.
  for (const auto& t : npc->NpcEventTriggerCfgList) triggers.push_back(t->ID);
  EXPECT_EQ(triggers, (std::vector<uint32_t>{35}));
  EXPECT_TRUE(npc->NpcPetCfgMgr.Empty());
  const NpcConfig* other = NpcConfigMgr::Instance().GetConfig(8);
  EXPECT_EQ(other->NpcPetCfgMgr.Find(eNpcFightDifficultyType::eNFDT_Normal)->config.Keys(), (std::vector<uint32_t>{25}));
  EXPECT_TRUE(other->NpcEventTriggerCfgList.empty());
}

TEST_F(NpcConfigTest, QuestLinks) {
  // Both rows name quest 2 as response quest, so the row loaded second must end up in it. The
  // zeros in the cells must be skipped, not looked up.
  LoadNpcs({NpcRow("7", {{"GiveQuestId", "1;0"}, {"ResponseQuestId", "1;2"}}),
            NpcRow("8", {{"GiveQuestId", "0;0"}, {"ResponseQuestId", "2"}})});
  const NpcConfig* first = NpcConfigMgr::Instance().GetConfig(7);
  const NpcConfig* second = NpcConfigMgr::Instance().GetConfig(8);
  EXPECT_EQ(QuestConfigMgr::Instance().GetConfig(1)->GiverNpcCfg.get(), first);
  EXPECT_EQ(QuestConfigMgr::Instance().GetConfig(1)->ResponseNpcCfg.get(), first);
  EXPECT_EQ(QuestConfigMgr::Instance().GetConfig(2)->ResponseNpcCfg.get(), second);  // the last loaded wins
  EXPECT_EQ(QuestConfigMgr::Instance().GetConfig(3)->GiverNpcCfg, nullptr);
  EXPECT_EQ(second->Name, "Nora");  // 0;0 links nothing and loads the rest
  // Fight 14 is NPC 8's only fight and has difficulty 2. Finding it shows that the gathering at
  // the end of the row was reached.
  EXPECT_NE(second->NpcFightCfgMgr.GetConfig(eNpcFightDifficultyType::eNFDT_Hard), nullptr);

  // A reload links the new rows.
  LoadNpcs({NpcRow("7", {{"GiveQuestId", "1"}})});
  EXPECT_EQ(QuestConfigMgr::Instance().GetConfig(1)->GiverNpcCfg.get(), NpcConfigMgr::Instance().GetConfig(7));
  // The reload replaces the whole table, so a row left out of the new one is gone from the
  // manager.
  EXPECT_EQ(NpcConfigMgr::Instance().GetConfig(8), nullptr);
  // No new row names quest 2, so nothing overwrites its link, and the quest's shared pointer keeps
  // the former row 8 alive.
  EXPECT_EQ(QuestConfigMgr::Instance().GetConfig(2)->ResponseNpcCfg->ID, 8u);  // the old row is still held
}

TEST_F(NpcConfigTest, MissingQuestEndsTheRowQuietly) {
  // Quest 3 exists and is linked first. Quest 99 does not, so row 7 ends there without an error
  // and the load goes on to row 8.
  const NpcConfig* npc = LoadNpcs({NpcRow("7", {{"GiveQuestId", "3"}, {"ResponseQuestId", "99"}}), NpcRow("8")});
  ASSERT_NE(npc, nullptr);
  EXPECT_EQ(npc->ResponseQuestId, (std::vector<uint32_t>{99}));
  EXPECT_EQ(QuestConfigMgr::Instance().GetConfig(3)->GiverNpcCfg.get(), npc);  // made before the miss
  // Name and Model start as empty strings rather than as empty optionals, so a row that ended
  // early compares equal to "".
  EXPECT_EQ(npc->Name, "");
  EXPECT_EQ(npc->Model, "");
  EXPECT_EQ(npc->Position, engine::Vector3(0, 0, 0));
  EXPECT_TRUE(npc->NormalTalk.empty());
  EXPECT_TRUE(npc->NpcFightCfgMgr.config.Empty());
  EXPECT_TRUE(npc->NpcPetCfgMgr.Empty());
  EXPECT_TRUE(npc->NpcEventTriggerCfgList.empty());
  EXPECT_EQ(npc->npcInTheWayCfg, nullptr);
  // A row that ends early must not affect those after it.
  ASSERT_NE(NpcConfigMgr::Instance().GetConfig(8), nullptr);
  EXPECT_EQ(NpcConfigMgr::Instance().GetConfig(8)->npcInTheWayCfg, nullptr);  // no row of its own
}

TEST_F(NpcConfigTest, CheckModeReadsOnlyOwnColumns) {
  // Rows read the flag while they load, so it has to be set before LoadNpcs.
  NpcConfigMgr::Instance().IsCheck = true;
  const NpcConfig* npc = LoadNpcs({NpcRow("7", {{"GiveQuestId", "99"}})});
  // Quest 99 is missing, and a normal load would stop before reading Name. Here the links are
  // skipped, so the name is read, but nothing is gathered.
  EXPECT_EQ(npc->Name, "Nora");
  EXPECT_TRUE(npc->NpcFightCfgMgr.config.Empty());
  EXPECT_TRUE(npc->NpcEventTriggerCfgList.empty());
}

TEST_F(NpcConfigTest, BadCellsFailTheLoad) {
  // The three cells stand for three kinds of failure: a rectangle with too few numbers, an empty
  // cell where a value is required, and text where a number is expected.
  for (const auto& [key, cell] : std::vector<std::pair<std::string, std::string>>{
           {"FightRadarRect", "1;2;3"}, {"WalkSpeed", ""}, {"IsTalkRotation", "x"}}) {
    EXPECT_THROW(LoadNpcs({NpcRow("7", {{key, cell}})}), ConfigLoadError) << key;
  }
  // The blocking table reads its rectangle through the same helper, so two numbers must fail its
  // load as well.
  source->Put("scene/npcintheway", Tsv({"NpcId", "CheckRectRotationY", "CheckRect", "ReturnPos", "Level",
                                          "AccptedQuestId", "UnfinishedQuestId", "OwnItemId", "GymDefeatedNpc", "TalkContent"},
                                         {{"7", "45", "1;2", "0;0;1", "5", "0", "2", "0", "3;4", "stop"}}));
  EXPECT_THROW(NpcInTheWayConfigMgr::Instance().Init(), ConfigLoadError);
}

// Convey rows neither link to nor gather from other tables, so this test does without the fixture
// and installs its own source.
TEST(NpcConveyTest, RowCells) {
  InstallMemorySource()->Put("scene/npcconvey", Tsv({"ID", "SceneId", "ScenePosition", "NpcBtnDesc"}, {{"1", "102", "1;2;3", "Go"}}));
  NpcConveyConfigMgr::Instance().Init();
  const NpcConveyConfig* row = NpcConveyConfigMgr::Instance().GetConfig(1);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->SceneId, 102u);
  EXPECT_EQ(row->ScenePosition, engine::Vector3(1, 2, 3));
  EXPECT_EQ(row->NpcBtnDesc, "Go");
  EXPECT_EQ(NpcConveyConfigMgr::Instance().GetConfig(2), nullptr);
}

}  // namespace
