#include "tools/localserver/core/npc/npc_fight_feature.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>
#include <vector>
#include <string>

#include "config/tables/achievement_config.h"
#include "proto/achievement.pb.h"
#include "proto/field_pet.pb.h"
#include "proto/fight.pb.h"
#include "proto/map.pb.h"
#include "proto/msg_types.h"
#include "proto/npc.pb.h"
#include "proto/pet.pb.h"
#include "proto/quest.pb.h"
#include "proto/server_time.pb.h"
#include "proto/walk.pb.h"
#include "proto/welfare.pb.h"
#include "proto/zone.pb.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/store/currency_store.h"
#include "tools/localserver/testing/server_harness.h"

namespace npc_fight_feature_test {

constexpr std::uint32_t kTrainer = 1003;
constexpr std::uint32_t kTrainerObj = 101003;
constexpr std::uint32_t kRouteMap = 2000;
constexpr std::uint32_t kZoneCostItem = 7101;
constexpr std::uint32_t kMiner = 311;

// A role on the route (or in the town), a strong pet in its team, every entry push read.
class NpcFightTest : public ::testing::Test {
 protected:
  void Start(std::uint32_t scene, float x, float z, std::function<void(LocalServerOptions&)> tables = {}) {
    harness = std::make_unique<LocalServerHarness>([scene, x, z, tables](LocalServerOptions& o) {
      if (tables) tables(o);
      o.entryGiftGold = 0;
      o.secondTimer = false;
      o.startSceneId = scene;
      o.startX = x;
      o.startZ = z;
      o.demoItems = {{kZoneCostItem, 1}};
    });
    c = harness->NewClient();
    const auto self = c->Play("device-npc", "Fighter");
    ASSERT_TRUE(self);
    role = self->dbid();
    Gm("addpet 4 40");
    ASSERT_TRUE(c->WaitFor<pb::MsgPetGetNewPetSync>(MSG_PET_GETNEWPET_SYNC));
  }
  void Gm(const std::string& line) {
    c->SendGm(line);
  }
  // Whether an answer of that type came before a heartbeat's answer; the ones that came are read.
  bool Answered(MsgTypes type) {
    while (c->Unread(MSG_SERVER_TIME_STAMP_SYNC) > 0) (void)c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC);
    c->Send(MSG_HEARTBEAT, pb::MsgServerTimeStampSync());
    EXPECT_TRUE(c->WaitForFrame(MSG_SERVER_TIME_STAMP_SYNC));
    const bool any = c->Unread(type) > 0;
    return any;
  }
  // A refused sweep's reply sweeps nothing: no result entry and 0 stars, so no window opens.
  bool RefusedSweep() {
    const auto res = c->WaitFor<pb::MSgNpcAutoFightRes>(MSG_NPC_AUTOFIGHT_RES);
    return res && res->fightfinishrwd_size() == 0 && res->starnumber() == 0 && !Answered(MSG_NPC_AUTOFIGHT_RES);
  }
  void Drop(MsgTypes type) {
    while (c->Unread(type) > 0) (void)c->WaitForFrame(type);
  }
  pb::MsgNpcFightInfoRes Record(std::uint32_t npc) {
    Drop(MSG_NPC_FIGHTINFO_RES);
    pb::MsgNpcFightInfoReq req;
    req.set_npccfgid(npc);
    c->Send(MSG_NPC_FIGHTINFO_REQ, req);
    return c->WaitFor<pb::MsgNpcFightInfoRes>(MSG_NPC_FIGHTINFO_RES).value_or(pb::MsgNpcFightInfoRes());
  }
  // The normal difficulty's entry of the record.
  static pb::MsgNpcFightInfo Normal(const pb::MsgNpcFightInfoRes& r) {
    for (const auto& i : r.npcfightinfo()) {
      if (i.diffcultytype() == 1) return i;
    }
    return {};
  }
  // Plays the battle that began with skill slot 1 until it ends; the end record.
  std::optional<pb::FightFinished> PlayBattle() {
    const auto begin = c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN);
    EXPECT_TRUE(begin && begin->roomtype() == ServerNpcFights::kRoomType);
    if (!begin) return std::nullopt;
    return c->FightWithFirstSkill();
  }
  std::optional<pb::MsgNpcSelectCommandRes> FightCommand(std::uint32_t obj, std::uint32_t mode = 0) {
    pb::MsgNpcSelectCommandReq req;
    req.set_npcid(obj);
    req.set_commandtype(1);
    req.set_param1(mode);
    req.set_param2(0);
    c->Send(MSG_NPC_SELECT_COMMAND_REQ, req);
    return c->WaitFor<pb::MsgNpcSelectCommandRes>(MSG_NPC_SELECT_COMMAND_RES);
  }
  void Sweep(std::uint32_t npc, bool ten) {
    pb::MSgNpcAutoFightReq req;
    req.set_npccfgid(npc);
    req.set_diffcultytype(1);
    req.set_isten(ten);
    c->Send(MSG_NPC_AUTOFIGHT_REQ, req);
  }
  void Buy(std::uint32_t npc) {
    pb::MsgNpcBuyFightCntReq req;
    req.set_npccfgid(npc);
    c->Send(MSG_NPC_BUYFIGHTCNT_REQ, req);
  }

  std::unique_ptr<LocalServerHarness> harness;
  std::unique_ptr<ScriptClient> c;
  std::uint64_t role = 0;
};

TEST_F(NpcFightTest, ARefusedBattleChangesNothing) {
  // In the town: the trainer stands elsewhere and the route's map is not open yet.
  Start(101, 12, 10);
  const auto far = FightCommand(kTrainerObj);
  ASSERT_TRUE(far);
  EXPECT_NE(far->errorcode(), 0u);
  pb::MsgNpcFightReq byRequest;
  byRequest.set_npccfgid(kTrainer);
  byRequest.set_diffcultytype(1);
  c->Send(MSG_NPC_FIGHT_REQ, byRequest);
  // The hard row waits for quest 2 and for the normal row's win.
  byRequest.set_diffcultytype(2);
  c->Send(MSG_NPC_FIGHT_REQ, byRequest);
  EXPECT_FALSE(Answered(MSG_FIGHT_BEGIN));
  EXPECT_EQ(c->Unread(MSG_NPC_FIGHT_RES), 2u) << "each refusal answered with the empty reply";
  const auto record = Record(kTrainer);
  ASSERT_EQ(record.npcfightinfo_size(), 2);
  for (const auto& i : record.npcfightinfo()) {
    EXPECT_EQ(i.todayfightcnt(), 0u);
    EXPECT_EQ(i.starnumber(), 0u);
  }
  // A sweep without three stars is refused: a sweep reply naming no sweep, which opens no result
  // window, then the record as it stands.
  Sweep(kTrainer, false);
  EXPECT_TRUE(RefusedSweep());
  const auto told = c->WaitFor<pb::MsgNpcFightInfoRes>(MSG_NPC_FIGHTINFO_RES);
  ASSERT_TRUE(told);
  EXPECT_EQ(told->npccfgid(), kTrainer);
  EXPECT_EQ(Normal(*told).todayfightcnt(), 0u);
}

TEST_F(NpcFightTest, AWonBattleKeepsStarsAndCountsThenSweepsBuysAndTheDayStartsAgain) {
  Start(102, 52, 40);
  const auto state = c->WaitFor<pb::MsgNpcFightStateSync>(MSG_NPC_FIGHT_STATE_SYNC);
  ASSERT_TRUE(state);
  EXPECT_EQ(state->npcid(), kTrainerObj);
  EXPECT_TRUE(state->isfightstate());

  CurrencyStore wallet(harness->Server().Db());
  const std::uint64_t gold = wallet.Amount(role, 1);
  const auto answer = FightCommand(kTrainerObj);
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->errorcode(), 0u);
  const auto end = PlayBattle();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->fightresult(), 1u);
  EXPECT_EQ(end->starnumber(), 3u);
  EXPECT_EQ(end->finishedrwd().gold(), 300u);
  EXPECT_EQ(wallet.Amount(role, 1), gold + 300) << "the gold is held";
  const auto pushed = c->WaitFor<pb::MsgNpcFightInfoRes>(MSG_NPC_FIGHTINFO_RES);
  ASSERT_TRUE(pushed);
  EXPECT_EQ(Normal(*pushed).starnumber(), 3u);
  EXPECT_EQ(Normal(*pushed).todayfightcnt(), 1u);

  // Three stars: one sweep counts one attempt and grants the sweep reward.
  Sweep(kTrainer, false);
  const auto swept = c->WaitFor<pb::MSgNpcAutoFightRes>(MSG_NPC_AUTOFIGHT_RES);
  ASSERT_TRUE(swept);
  ASSERT_EQ(swept->fightfinishrwd_size(), 1);
  EXPECT_GE(swept->fightfinishrwd(0).rwditems_size(), 1);
  EXPECT_EQ(Normal(Record(kTrainer)).todayfightcnt(), 2u);

  // The route's map holds the trainer's stars.
  pb::MsgNpcMapNpcReq map;
  map.set_mapid(kRouteMap);
  c->Send(MSG_NPC_MAP_NPC_REQ, map);
  const auto npcs = c->WaitFor<pb::MsgNpcMapNpcRes>(MSG_NPC_MAP_NPC_RES);
  ASSERT_TRUE(npcs);
  ASSERT_EQ(npcs->mapnpcinfo_size(), 1);
  EXPECT_EQ(npcs->mapnpcinfo(0).npcid(), kTrainer);
  EXPECT_EQ(npcs->mapnpcinfo(0).starnumber(), 3u);

  // The directory's star rewards of the route (3, 5 and 6 stars): the second is out of reach, the
  // first is granted once.
  const auto claim = [this](std::uint32_t index) {
    pb::MsgMapNpcStarGetRewardReq req;
    req.set_mapid(kRouteMap);
    req.set_index(index);
    c->Send(MSG_MAP_NPCSTAR_GETREWARD_REQ, req);
  };
  // A refusal is answered naming map 0.
  const auto refusedClaim = [this] {
    const auto refused = c->WaitFor<pb::MsgMapNpcStarGetRewardRes>(MSG_MAP_NPCSTAR_GETREWARD_RES);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->mapid(), 0u);
  };
  claim(1);
  refusedClaim();
  claim(0);
  const auto granted = c->WaitFor<pb::MsgMapNpcStarGetRewardRes>(MSG_MAP_NPCSTAR_GETREWARD_RES);
  ASSERT_TRUE(granted);
  EXPECT_EQ(granted->mapid(), kRouteMap);
  EXPECT_EQ(granted->index(), 0u);
  claim(0);
  refusedClaim();

  // Attempts are left: nothing is bought. The refusal names the NPC, whose record shows no
  // attempt bought.
  const auto refusedBuy = [this] {
    const auto refused = c->WaitFor<pb::MsgNpcBuyFightCntRes>(MSG_NPC_BUYFIGHTCNT_RES);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->npccfgid(), kTrainer);
    EXPECT_EQ(Normal(Record(kTrainer)).buyfightcnt(), 0u);
  };
  Buy(kTrainer);
  refusedBuy();

  // The next day the counts start again; the stars stay.
  Gm("clock +86400");
  c->Pump(5);
  const auto nextDay = Normal(Record(kTrainer));
  EXPECT_EQ(nextDay.todayfightcnt(), 0u);
  EXPECT_EQ(nextDay.starnumber(), 3u);

  // A ten-times sweep uses the day's ten; then an attempt is bought only with the diamonds for it.
  Gm("currency 2 0");
  c->Pump(5);
  Sweep(kTrainer, true);
  const auto ten = c->WaitFor<pb::MSgNpcAutoFightRes>(MSG_NPC_AUTOFIGHT_RES);
  ASSERT_TRUE(ten);
  EXPECT_EQ(ten->fightfinishrwd_size(), 10);
  EXPECT_EQ(Normal(Record(kTrainer)).todayfightcnt(), 10u);
  Buy(kTrainer);
  refusedBuy();
  Gm("currency 2 10");
  c->Pump(5);
  Buy(kTrainer);
  ASSERT_TRUE(c->WaitFor<pb::MsgNpcBuyFightCntRes>(MSG_NPC_BUYFIGHTCNT_RES));
  EXPECT_EQ(Normal(Record(kTrainer)).buyfightcnt(), 1u);
}

TEST_F(NpcFightTest, TheStarsCommandSetsTheNormalRowsStarsWhichTheSweepThenTakes) {
  Start(102, 52, 40);
  // Never fought: the sweep is refused and nothing is counted.
  Sweep(kTrainer, false);
  EXPECT_TRUE(RefusedSweep());
  EXPECT_EQ(Normal(Record(kTrainer)).todayfightcnt(), 0u);
  Drop(MSG_NPC_FIGHTINFO_RES);
  Gm("npcfight stars 1003 3");
  const auto pushed = c->WaitFor<pb::MsgNpcFightInfoRes>(MSG_NPC_FIGHTINFO_RES);
  ASSERT_TRUE(pushed);
  EXPECT_EQ(Normal(*pushed).starnumber(), 3u);
  EXPECT_EQ(Normal(*pushed).todayfightcnt(), 0u);
  Sweep(kTrainer, false);
  const auto swept = c->WaitFor<pb::MSgNpcAutoFightRes>(MSG_NPC_AUTOFIGHT_RES);
  ASSERT_TRUE(swept);
  EXPECT_EQ(swept->fightfinishrwd_size(), 1);
  EXPECT_EQ(Normal(Record(kTrainer)).todayfightcnt(), 1u);
  // Fewer stars take the sweep away again; a bad line or an NPC without a battle changes nothing.
  for (const char* bad : {"npcfight stars 1003 4", "npcfight stars 1001 3", "npcfight stars 1003", "npcfight stars x 3"}) Gm(bad);
  Gm("npcfight stars 1003 2");
  Drop(MSG_NPC_FIGHTINFO_RES);
  EXPECT_EQ(Normal(Record(kTrainer)).starnumber(), 2u);
  Sweep(kTrainer, false);
  EXPECT_TRUE(RefusedSweep());
}

// The sweep reward goes through the one grant path with the attempts it counts: granted, the bag
// holds what the answer lists; refused (the orbs' stack at its most), nothing is given, nothing
// counted and the answer sweeps nothing.
TEST_F(NpcFightTest, ASweepTheBagRefusesGrantsAndCountsNothing) {
  Start(102, 52, 40);
  Gm("npcfight stars 1003 3");
  ASSERT_TRUE(c->WaitFor<pb::MsgNpcFightInfoRes>(MSG_NPC_FIGHTINFO_RES));
  ItemStore bag(harness->Server().Db());
  const std::map<std::uint32_t, std::uint32_t> before{{2001, bag.Count(role, 2001)}, {2002, bag.Count(role, 2002)}};
  Sweep(kTrainer, false);
  const auto swept = c->WaitFor<pb::MSgNpcAutoFightRes>(MSG_NPC_AUTOFIGHT_RES);
  ASSERT_TRUE(swept);
  ASSERT_EQ(swept->fightfinishrwd_size(), 1);
  std::map<std::uint32_t, std::uint32_t> listed{{2001, 0}, {2002, 0}};
  for (const auto& item : swept->fightfinishrwd(0).rwditems()) listed[item.itemid()] += item.itemnumber();
  EXPECT_GE(listed[2001], 1u);
  for (const auto& [item, n] : listed) EXPECT_EQ(bag.Count(role, item), before.at(item) + n) << item;
  EXPECT_EQ(Normal(Record(kTrainer)).todayfightcnt(), 1u);

  ASSERT_TRUE(bag.Apply(role, {{2001, static_cast<std::int64_t>(UINT32_MAX) - bag.Count(role, 2001)}}));
  const std::uint32_t others = bag.Count(role, 2002);
  Sweep(kTrainer, false);
  EXPECT_TRUE(RefusedSweep());
  EXPECT_EQ(bag.Count(role, 2001), UINT32_MAX);
  EXPECT_EQ(bag.Count(role, 2002), others);
  EXPECT_EQ(Normal(Record(kTrainer)).todayfightcnt(), 1u);
}

// The double-drop activity counts every sweep drop twice while it runs; closed, or at a factor of
// 1, the drops are the row's own. Each folder is fresh with the same seed, so the odds roll alike.
TEST_F(NpcFightTest, TheDoubleDropActivityDoublesTheSweepDropsWhileItRuns) {
  const char* entries[] = {R"({"type": 17, "open": false, "start": 0, "end": 4000000000, "params": [2]})",
                           R"({"type": 17, "start": 0, "end": 4000000000, "params": [1]})",
                           R"({"type": 17, "start": 0, "end": 4000000000, "params": [2]})"};
  std::vector<std::map<std::uint32_t, std::uint32_t>> drops;
  for (const char* entry : entries) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("npc-double-drop-" + std::to_string(::getpid()) + "-" + std::to_string(drops.size()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "activities.json") << R"({"activities": [)" << entry << "]}";
    Start(102, 52, 40, [&folder](LocalServerOptions& o) { o.serverDataFolder = folder; });
    ASSERT_TRUE(FightCommand(kTrainerObj));
    ASSERT_TRUE(PlayBattle());
    Gm("npcfight reset");
    Sweep(kTrainer, true);
    const auto swept = c->WaitFor<pb::MSgNpcAutoFightRes>(MSG_NPC_AUTOFIGHT_RES);
    ASSERT_TRUE(swept) << entry;
    std::map<std::uint32_t, std::uint32_t> got;
    for (const auto& rwd : swept->fightfinishrwd()) {
      for (const auto& item : rwd.rwditems()) got[item.itemid()] += item.itemnumber();
    }
    drops.push_back(got);
    c.reset();
    harness.reset();
    std::filesystem::remove_all(folder);
  }
  ASSERT_FALSE(drops[0].empty());
  EXPECT_EQ(drops[1], drops[0]) << "a factor of 1 is no double drop";
  ASSERT_EQ(drops[2].size(), drops[0].size());
  for (const auto& [item, n] : drops[0]) EXPECT_EQ(drops[2][item], 2 * n) << "item " << item;
}

TEST_F(NpcFightTest, ABattleWonAfterARestartIsCountedAndADroppedOneLeavesNothingOpen) {
  Start(102, 52, 40);
  ASSERT_TRUE(FightCommand(kTrainerObj));
  ASSERT_TRUE(c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  c->Close();
  harness->Restart();
  c = harness->NewClient();
  ASSERT_TRUE(c->Play("device-npc", "Fighter"));
  ASSERT_TRUE(c->WaitFor<pb::MsgFieldPetInfoSync>(MSG_FIELDPET_INFO_SYNC));
  pb::MsgFieldPetContinueFightReq yes;
  yes.set_iscontinuefight(true);
  c->Send(MSG_FIELDPET_CONTINUEFIGHT_REQ, yes);
  const auto end = c->FightWithFirstSkill();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->fightresult(), 1u);
  EXPECT_EQ(end->starnumber(), 3u);
  const auto record = c->WaitFor<pb::MsgNpcFightInfoRes>(MSG_NPC_FIGHTINFO_RES);
  ASSERT_TRUE(record);
  EXPECT_EQ(Normal(*record).starnumber(), 3u);
  EXPECT_EQ(Normal(*record).todayfightcnt(), 1u);

  // A battle declined on coming back is dropped with its note: nothing is counted for it.
  ASSERT_TRUE(FightCommand(kTrainerObj));
  ASSERT_TRUE(c->WaitFor<pb::FightBegin>(MSG_FIGHT_BEGIN));
  c->Close();
  c = harness->NewClient();
  ASSERT_TRUE(c->Play("device-npc", "Fighter"));
  ASSERT_TRUE(c->WaitFor<pb::MsgFieldPetInfoSync>(MSG_FIELDPET_INFO_SYNC));
  pb::MsgFieldPetContinueFightReq no;
  no.set_iscontinuefight(false);
  c->Send(MSG_FIELDPET_CONTINUEFIGHT_REQ, no);
  EXPECT_EQ(Normal(Record(kTrainer)).todayfightcnt(), 1u);
  ASSERT_TRUE(FightCommand(kTrainerObj));
  ASSERT_TRUE(PlayBattle());
  EXPECT_EQ(Normal(Record(kTrainer)).todayfightcnt(), 2u);
}

TEST_F(NpcFightTest, AWonZoneNpcIsMarkedBeatenInTheZoneReport) {
  Start(101, 20, 6);
  pb::MsgEvolveStoneZoneEnterReq enter;
  enter.set_id(1);
  c->Send(MSG_EVOLVESTONEZONE_ENTER_REQ, enter);
  const auto first = c->WaitFor<pb::MsgEvolveStoneZoneInfoSync>(MSG_EVOLVESTONEZONE_INFO_SYNC);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->winnpc_size(), 0);
  const auto answer = FightCommand(ServerNpcs::ObjectId(kMiner));
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->errorcode(), 0u);
  const auto end = PlayBattle();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->fightresult(), 1u);
  const auto report = c->WaitFor<pb::MsgEvolveStoneZoneInfoSync>(MSG_EVOLVESTONEZONE_INFO_SYNC);
  ASSERT_TRUE(report);
  ASSERT_EQ(report->winnpc_size(), 1);
  EXPECT_EQ(report->winnpc(0), kMiner);
}

// The shipped tables with some cells of rows replaced: (table, row id, column, text).
void NpcFightTablesWith(LocalServerOptions& o, const std::vector<std::tuple<std::string, std::string, std::size_t, std::string>>& cells) {
  namespace fs = std::filesystem;
  const fs::path content = o.dataFolder / "npc-fight-content";
  if (!fs::exists(content / "tables")) {
    fs::create_directories(content);
    fs::copy(o.contentFolder / "tables", content / "tables", fs::copy_options::recursive);
    for (const auto& [table, id, column, text] : cells) {
      const fs::path file = content / "tables" / (table + ".txt");
      std::ifstream in(file);
      std::stringstream kept;
      for (std::string line; std::getline(in, line);) {
        if (line.starts_with(id + "\t")) {
          std::vector<std::string> row;
          std::stringstream rowIn(line);
          for (std::string cell; std::getline(rowIn, cell, '\t');) row.push_back(cell);
          row.at(column) = text;
          line.clear();
          for (std::size_t i = 0; i < row.size(); ++i) line += (i == 0 ? "" : "\t") + row[i];
        }
        kept << line << "\n";
      }
      in.close();
      std::ofstream(file) << kept.str();
    }
  }
  o.contentFolder = content;
}

// The trainer's row with its opening cells as given (music, round radar, radar rectangle, fight
// lines): the answer's mode is the row's, whatever mode the client sent.
TEST_F(NpcFightTest, TheFightCommandsAnswerOpensTheBattleAsTheNpcsRowSays) {
  struct Case {
    const char* what;
    const char *music, *radar, *rect, *lines;
    std::uint32_t sent, mode;
  };
  const Case cases[] = {
      {"the shipped trainer: music, radar and lines", nullptr, nullptr, nullptr, nullptr, 1, kNpcFightOpenShow},
      {"a round radar alone", "", "6", "0;0;0;0", "", 2, kNpcFightOpenShow},
      {"a radar rectangle alone", "", "0", "-2;0;4;8", "", 1, kNpcFightOpenShow},
      {"encounter music alone", "eye_trainer", "0", "0;0;0;0", "", 1, kNpcFightOpenShow},
      {"fight lines and no radar", "", "0", "0;0;0;0", "Ready?", 0, kNpcFightOpenTalk},
      {"a rectangle of no width sees nobody", "", "0", "-2;0;0;8", "Ready?", 1, kNpcFightOpenTalk},
      {"nothing to show", "", "0", "0;0;0;0", "", 0, kNpcFightOpenDirect},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    this->c.reset();
    harness.reset();
    Start(102, 52, 40, [&c](LocalServerOptions& o) {
      if (c.music == nullptr) return;
      NpcFightTablesWith(o, {{"scene/npc", "1003", 5, c.music},
                             {"scene/npc", "1003", 16, c.radar},
                             {"scene/npc", "1003", 18, c.rect},
                             {"scene/npc", "1003", 21, c.lines},
                             {"scene/npc", "1003", 22, c.lines}});
    });
    const auto answer = FightCommand(kTrainerObj, c.sent);
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->errorcode(), 0u);
    EXPECT_EQ(answer->param1(), c.mode);
  }
}

TEST_F(NpcFightTest, ATrainerBehindAQuestTargetFightsOnlyOnceTheRolesRecordHoldsItMet) {
  // The trainer stands beside Mum in the town, and his normal row waits for the first quest's
  // first-pet target.
  Start(101, 12, 10, [](LocalServerOptions& o) {
    NpcFightTablesWith(o, {{"scene/npcfight", "1", 3, "12"}, {"scene/npc", "1003", 1, "101"}, {"scene/npc", "1003", 2, "101"},
                           {"scene/npc", "1003", 10, "14;0;10"}});
  });
  const auto before = FightCommand(kTrainerObj);
  ASSERT_TRUE(before);
  EXPECT_NE(before->errorcode(), 0u) << "no record of the quest yet";
  EXPECT_FALSE(Answered(MSG_FIGHT_BEGIN));
  // Taken from Mum, the quest's first-pet target is met at once (the role owns a pet).
  pb::MsgQuestAcceptQuestReq accept;
  accept.set_questid(1);
  accept.set_npcgiverid(ServerNpcs::ObjectId(1001));
  c->Send(MSG_QUEST_ACCEPT_QUEST_REQ, accept);
  ASSERT_TRUE(c->WaitFor<pb::MsgQuestAcceptQuestRes>(MSG_QUEST_ACCEPT_QUEST_RES));
  const auto met = c->WaitFor<pb::MsgQuestTargetStateSync>(MSG_QUEST_QUEST_TARGET_STATE_SYNC);
  ASSERT_TRUE(met);
  ASSERT_TRUE(met->targetstatus().iscompleted());
  const auto after = FightCommand(kTrainerObj);
  ASSERT_TRUE(after);
  EXPECT_EQ(after->errorcode(), 0u);
  const auto end = PlayBattle();
  ASSERT_TRUE(end);
  EXPECT_EQ(end->fightresult(), 1u);
}

// A trainer with a quest for the role talks instead of fighting: out of fight state while he offers
// his quest and while it waits to be handed in; in fight state, pushed, while its fight target at
// him is open (a battle won meets it) and once it is over. (He stands in the town and takes back
// his own quest only.)
TEST_F(NpcFightTest, ATrainerLeavesFightStateWhileAQuestOfTheRoleWaitsAtHim) {
  Start(101, 12, 10, [](LocalServerOptions& o) {
    NpcFightTablesWith(o, {{"scene/npc", "1003", 1, "101"}, {"scene/npc", "1003", 2, "101"}, {"scene/npc", "1003", 4, "3"},
                           {"scene/npc", "1003", 10, "14;0;10"}});
  });
  constexpr std::uint32_t kMumObj = 101001;
  // The state the server answers 112003 with, once every push sent so far is read; and the last
  // push of the trainer's state among them.
  std::optional<bool> pushed;
  const auto fighting = [&] {
    (void)Answered(MSG_NPC_FIGHT_STATE_SYNC);
    pushed.reset();
    while (c->Unread(MSG_NPC_FIGHT_STATE_SYNC) > 0) {
      const auto sync = c->WaitFor<pb::MsgNpcFightStateSync>(MSG_NPC_FIGHT_STATE_SYNC);
      if (sync && sync->npcid() == kTrainerObj) pushed = sync->isfightstate();
    }
    pb::MsgNpcFightStateReq req;
    req.set_npcid(kTrainerObj);
    c->Send(MSG_NPC_FIGHT_STATE_REQ, req);
    const auto sync = c->WaitFor<pb::MsgNpcFightStateSync>(MSG_NPC_FIGHT_STATE_SYNC);
    EXPECT_TRUE(sync);
    return sync && sync->isfightstate();
  };
  const auto quest = [&](MsgTypes type, std::uint32_t id, std::uint32_t npc) {
    if (type == MSG_QUEST_NPC_COMMAND_REQ) {
      pb::MsgQuestNpcCommandReq req;
      req.set_questtargettype(100);  // the talk target
      req.set_questid(id);
      req.set_npcid(npc);
      req.set_param1(0);
      req.set_param2(0);
      c->Send(type, req);
    } else if (type == MSG_QUEST_ACCEPT_QUEST_REQ) {
      pb::MsgQuestAcceptQuestReq req;
      req.set_questid(id);
      req.set_npcgiverid(npc);
      c->Send(type, req);
    } else {
      pb::MsgQuestGetRewardReq req;
      req.set_questid(id);
      req.set_npcid(npc);
      c->Send(type, req);
    }
    EXPECT_FALSE(Answered(MSG_QUEST_ERR_RETURN)) << "quest " << id;
  };
  EXPECT_TRUE(fighting()) << "no quest of his is offered before the main line is taken";
  quest(MSG_QUEST_ACCEPT_QUEST_REQ, 1, kMumObj);
  quest(MSG_QUEST_NPC_COMMAND_REQ, 1, kMumObj);
  quest(MSG_QUEST_GET_REWARD_REQ, 1, kMumObj);
  EXPECT_TRUE(fighting());
  quest(MSG_QUEST_ACCEPT_QUEST_REQ, 2, kMumObj);
  EXPECT_FALSE(fighting()) << "he offers quest 3";
  EXPECT_EQ(pushed, std::optional<bool>(false));
  quest(MSG_QUEST_ACCEPT_QUEST_REQ, 3, kTrainerObj);
  EXPECT_TRUE(fighting()) << "its fight target at him is met by a battle";
  EXPECT_EQ(pushed, std::optional<bool>(true));
  const auto answer = FightCommand(kTrainerObj);
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->errorcode(), 0u);
  const auto end = PlayBattle();
  ASSERT_TRUE(end);
  ASSERT_EQ(end->fightresult(), 1u);
  EXPECT_FALSE(fighting()) << "quest 3 waits to be handed in";
  EXPECT_EQ(pushed, std::optional<bool>(false)) << "the completion pushed his state";
  quest(MSG_QUEST_GET_REWARD_REQ, 3, kTrainerObj);
  EXPECT_TRUE(fighting());
  EXPECT_EQ(pushed, std::optional<bool>(true)) << "the hand-in pushed his state";
}

// Task 1 made a power task (3 to spend) beside the shipped trainer task 2 (5 wins): a won battle
// counts once for the trainers and its 5 power for the power task, up to its target.
// Every feature that subscribes to a won NPC battle sees it: the daily tasks count the trainer
// and the power, the achievements count a defeated NPC (the quests and zones subscribe the same
// way; their own tests read them).
TEST_F(NpcFightTest, AWonBattleReachesEverySubscriberTheDailyTasksAndTheAchievements) {
  Start(102, 52, 40, [](LocalServerOptions& o) { NpcFightTablesWith(o, {{"Daily", "1", 1, "eDTT_CostPower"}}); });
  c->Pump(5);
  Drop(MSG_DAILY_INFO_SYNC);
  Drop(MSG_ACHIEVEMENT_ACTION_INFO_SYNC);
  const auto answer = FightCommand(kTrainerObj);
  ASSERT_TRUE(answer);
  ASSERT_EQ(answer->errorcode(), 0u);
  const auto end = PlayBattle();
  ASSERT_TRUE(end);
  ASSERT_EQ(end->fightresult(), 1u);
  std::map<std::uint32_t, std::uint32_t> progress;
  ASSERT_TRUE(Answered(MSG_DAILY_INFO_SYNC));
  while (c->Unread(MSG_DAILY_INFO_SYNC) > 0) {
    const auto sync = c->WaitFor<pb::DailyTaskSync>(MSG_DAILY_INFO_SYNC);
    ASSERT_TRUE(sync);
    for (const auto& t : sync->dailyinfo()) progress[t.usid()] = t.curparam1();
  }
  EXPECT_EQ(progress[1], 3u) << "5 power spent, counted up to the target";
  EXPECT_EQ(progress[2], 1u) << "one trainer beaten";
  std::map<std::uint32_t, std::uint32_t> achieved;
  while (c->Unread(MSG_ACHIEVEMENT_ACTION_INFO_SYNC) > 0) {
    const auto sync = c->WaitFor<pb::AchievementActionInfoSync>(MSG_ACHIEVEMENT_ACTION_INFO_SYNC);
    ASSERT_TRUE(sync);
    for (const auto& info : sync->actioninfos()) achieved[info.action()] = info.progress();
  }
  EXPECT_EQ(achieved[static_cast<std::uint32_t>(eAchievementType::eAT_DefeatedNpc)], 1u);
}

}  // namespace npc_fight_feature_test
