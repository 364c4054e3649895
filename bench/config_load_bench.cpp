// Loading a 20 MB table of 50 mixed columns into typed rows, beside a bare split of the same bytes
// at tabs and line feeds. The loader aims to stay within 4x of the bare split. And the NPC table
// loaded with its quests, fights, pets, blocking rows and triggers (one of each per NPC), beside a
// bare split of the same NPC rows, at two sizes: the two ratios stay alike while the load is linear
// in its rows, so a scan of the other tables per NPC row would show.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "config/framework/config_mgr_template.h"
#include "config/framework/config_test_support.h"
#include "config/framework/reward_config_mgr.h"
#include "config/tables/npc_config.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/quest_config.h"

namespace {

// Generates tab-separated tables in memory, then times the config loader and a hand-written split
// on the same text. The wide pair shares one static text, while each call of the NPC pair builds
// its own NpcTables, whose constructor also loads the tables that refer to NPCs. All of that
// generation happens before the timed loops. No ratio is computed here: it comes from comparing
// the bytes or items per second of each pair.
constexpr int kColumns = 50;

// Ten groups of five columns: unsigned, signed, float, text, list of unsigned.
class WideRow : public ConfigBase {
 public:
  // The getters take only a key, so the base class is given the line first. Group g reads keys g *
  // 5 to g * 5 + 4; group 3, for instance, reads keys 15 to 19, which are Col3U, Col3I, Col3F,
  // Col3S and Col3L.
  void LoadByLine(const ConfigLine& _value) override {
    ConfigBase::LoadByLine(_value);
    const std::vector<std::string>& keys = Keys();
    for (std::size_t g = 0; g < kColumns / 5; ++g) {
      u[g] = GetUInt(keys[g * 5]);
      i[g] = GetInt(keys[g * 5 + 1]);
      f[g] = GetRequiredValue<float>(keys[g * 5 + 2]);
      s[g] = GetString(keys[g * 5 + 3]).value_or("");
      l[g] = GetList<uint32_t>(keys[g * 5 + 4]);
    }
  }
  // Column keys in reading order, made once as a row class's literals would be.
  static const std::vector<std::string>& Keys() {
    // Built once, so the timed load does no string joining for its keys. The order of the five
    // suffixes must match the offsets 0 to 4 used in LoadByLine.
    static const std::vector<std::string> keys = [] {
      std::vector<std::string> v;
      for (const std::string& base : Names()) {
        for (const char* kind : {"U", "I", "F", "S", "L"}) v.push_back(base + kind);
      }
      return v;
    }();
    return keys;
  }
  // Gives Col0 to Col9. The header in Text() and the lookup keys both start from these names,
  // which keeps them in agreement.
  static const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
      std::vector<std::string> v;
      for (int g = 0; g < kColumns / 5; ++g) v.push_back("Col" + std::to_string(g));
      return v;
    }();
    return names;
  }

  uint32_t u[kColumns / 5]{};
  int32_t i[kColumns / 5]{};
  float f[kColumns / 5]{};
  std::string s[kColumns / 5];
  std::vector<uint32_t> l[kColumns / 5];
};

// The first line is a title, the second holds the column names, and data follows from the third.
// Row 1 starts with 1, 7, -1, 0.25, name_1 and "1001;1002;0", and its second group begins with 8.
const std::string& Text() {
  static const std::string text = [] {
    std::string t = "generated table\nID";
    for (const std::string& base : WideRow::Names()) {
      for (const char* kind : {"U", "I", "F", "S", "L"}) t += "\t" + base + kind;
    }
    t += "\n";
    // The size is tested only between rows, so the text ends on a whole row and passes 20 MiB by
    // less than one row.
    for (uint32_t row = 1; t.size() < 20u * 1024u * 1024u; ++row) {
      t += std::to_string(row);
      for (int g = 0; g < kColumns / 5; ++g) {
        t += "\t" + std::to_string(row * 7 + static_cast<uint32_t>(g));
        // Runs from -0 to -999: row 1000 writes "-0", which the signed column has to accept.
        t += "\t-" + std::to_string(row % 1000);
        t += "\t" + std::to_string(g) + ".25";
        t += "\tname_" + std::to_string(row);
        t += "\t1001;1002;" + std::to_string(g);
      }
      t += "\n";
    }
    return t;
  }();
  return text;
}

void BM_LoadTypedRows(benchmark::State& state) {
  const std::string& text = Text();
  ConfigTable<uint32_t, WideRow> table;
  for (auto _ : state) {
    ConfigUtility::FilleConfig<uint32_t, WideRow>(text, table, "wide");
    benchmark::DoNotOptimize(table.Count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadTypedRows)->Unit(benchmark::kMillisecond);

void BM_BareSplit(benchmark::State& state) {
  const std::string& text = Text();
  // The views point into the static text and copy nothing. clear() keeps the capacity, so the
  // vector's growth is paid for in the first iteration of a call only.
  std::vector<std::string_view> cells;
  for (auto _ : state) {
    cells.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      // Each tab or line feed closes a cell, empty ones included: "a", tab, tab, "b", line feed
      // gives "a", "" and "b". Characters after the last separator would not be counted, but
      // Text() ends with a line feed.
      if (text[i] == '\t' || text[i] == '\n') {
        cells.emplace_back(text.data() + start, i - start);
        start = i + 1;
      }
    }
    benchmark::DoNotOptimize(cells.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_BareSplit)->Unit(benchmark::kMillisecond);

// NPC i gives quest i and has one fight, one pet, one blocking row and one trigger.
struct NpcTables {
  // Installed by the member initialiser, so it is in place before the constructor body puts any
  // table into it.
  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
  std::string npcText;

  // Uses the ids 1 to npcs in every table, so each reference finds exactly one partner. The cells
  // of a row must stay in the order of the column list passed to Tsv() for that table.
  explicit NpcTables(int npcs) {
    std::vector<std::vector<std::string>> quests, fights, pets, ways, triggers, rows;
    for (int i = 1; i <= npcs; ++i) {
      const std::string id = std::to_string(i);
      quests.push_back({id, "1", "", "0", "0", "0", "t", "a", "c", "0"});
      // The difficulty cycles with the id: 2 for NPC 1, 3 for NPC 2, 1 for NPC 3. The pet row
      // below uses the same formula, so an NPC's fight and pet agree on it.
      fights.push_back({id, id, "0", "0", std::to_string(1 + i % 3), "0", "0", "0", "h", "", "", "0", "0"});
      pets.push_back({id, id, std::to_string(1 + i % 3)});
      ways.push_back({id, "45", "1;2;3;4", "0;0;1", "5", "0", "0", "0", "", "stop"});
      triggers.push_back({id, id, "eNETT_PlayerLevel", "5", "0", "eNET_Talk", "0", "0", "a"});
      rows.push_back({id, "101", "101", id, "0", "e", "b", "Npc " + id, "npc_m", "1;2;3", "0;0;0", "1", "2", "3", "4", "5",
                      "90", "1;2;3;4", "hi;bye", "go", "ow", "1", "0", "12"});
    }
    source->Put("Quest", Tsv({"ID", "QuestType", "QuestTarget", "QuestReward", "AcceptMovieId", "CompleteMovieId", "Title",
                              "AvailableContent", "Content", "IsFly"},
                             quests));
    // Each text is put into the source before the Init() that loads it.
    QuestConfigMgr::Instance().Init("Quest");
    source->Put("scene/npcfight", Tsv({"ID", "NpcId", "FinishQuestCanFight", "FinishQuestTargetCanFight", "Difficulty",
                                       "CostPower", "GetExp", "GetGold", "NpcHeadImage", "SweepReward",
                                       "BuyFightCntCostDiamond", "RoundNumber", "ShowOrder"},
                                      fights));
    source->Put("scene/npcpet", Tsv({"ID", "NpcId", "Difficulty"}, pets));
    source->Put("scene/npcintheway", Tsv({"NpcId", "CheckRectRotationY", "CheckRect", "ReturnPos", "Level", "AccptedQuestId",
                                          "UnfinishedQuestId", "OwnItemId", "GymDefeatedNpc", "TalkContent"},
                                         ways));
    source->Put("scene/npceventtrigger", Tsv({"ID", "NpcId", "TriggerType", "TriggerParam1", "TriggerParam2", "EventType",
                                              "EventParam1", "EventParam2", "EventTalk"},
                                             triggers));
    NpcFightConfigMgr::Instance().Init();
    NpcPetConfigMgr::Instance().Init();
    NpcInTheWayConfigMgr::Instance().Init();
    NpcEventTriggerConfigMgr::Instance().Init();
    npcText = Tsv({"ID", "SceneId", "ShowSceneId", "GiveQuestId", "ResponseQuestId", "EyeMeetMusic", "BackGroundMusic", "Name",
                   "Model", "Position", "Rotation", "WalkSpeed", "WalkRange", "TalkRange", "Range", "FightRadar",
                   "FightRadarRectRotationY", "FightRadarRect", "NormalTalk", "FightTalk", "DefeatedTalk", "IsTalkRotation",
                   "AreaPetCfgId", "FightEffectId"},
                  rows);
    // The NPC text is only stored here; loading it is what BM_LoadNpcTable times. The member copy
    // serves the bare split.
    source->Put("scene/npc", npcText);
  }
};

void BM_LoadNpcTable(benchmark::State& state) {
  const NpcTables tables(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    NpcConfigMgr::Instance().Init();
    benchmark::DoNotOptimize(NpcConfigMgr::Instance().config.Count());
  }
  // Init() runs many times on the same singleton, so this also shows that repeated loads neither
  // lose rows nor pile them up.
  if (static_cast<std::int64_t>(NpcConfigMgr::Instance().config.Count()) != state.range(0)) state.SkipWithError("NPC rows missing");
  // Counting rows makes the sizes comparable: a linear load keeps about the same items per second
  // at 1000 and at 8000.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadNpcTable)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

void BM_BareSplitNpcRows(benchmark::State& state) {
  const NpcTables tables(static_cast<int>(state.range(0)));
  // The views below point into this string, so tables has to outlive cells; being declared first,
  // it is destroyed last.
  const std::string& text = tables.npcText;
  std::vector<std::string_view> cells;
  for (auto _ : state) {
    cells.clear();
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\t' || text[i] == '\n') {
        cells.emplace_back(text.data() + start, i - start);
        start = i + 1;
      }
    }
    benchmark::DoNotOptimize(cells.data());
  }
  // Counts NPC rows just as the load does, so dividing the two rates gives load time over split
  // time.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareSplitNpcRows)->Arg(1000)->Arg(8000)->Unit(benchmark::kMillisecond);

}  // namespace
