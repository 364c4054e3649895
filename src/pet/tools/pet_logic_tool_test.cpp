/*
 * Runs the pet checks and the pet count against small in-memory tables and fake ports. The fixture
 * fills the tables, hands its fakes to PetPorts by shared pointer and fixes the clock; a test then
 * changes the fakes through its own pointers, and the static tools see the change on the next
 * call. Tests that need pets in the store use the derived fixture, which starts PetMgr and feeds
 * it sync messages. Many tests walk a table of cases and print the inputs when one fails.
 */
#include "pet/tools/pet_logic_tool.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/framework/config_test_support.h"
#include "config/tables/achievement_config.h"
#include "config/tables/character_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config_test_support.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "net/manager/server_time_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_ports.h"
#include "pet/pet_test_support.h"
#include "pet/tools/pet_number_tool.h"
#include "proto/msg_types.h"
#include "ui/dialog/dialog_test_support.h"

namespace {

using F = eFunctionTokenType;

using pet_test::Holdings;

// The set starts empty, so a function counts as locked until a test adds its token. A check that
// passes while the set is empty therefore does not ask for an unlock.
struct Functions : IPetFunctionPort {
  bool IsFunctionOpen(eFunctionTokenType type) override { return open.count(type) != 0; }
  std::set<eFunctionTokenType> open;
};

// Level 5 is the one level the fixture's Character table has a row for; any other value leaves the
// checks without a level cap.
struct Player : IPetPlayerPort {
  std::uint32_t GetLevel() override { return level; }
  bool CreateFollowPet() override { return false; }
  bool IsHaveMapPetDexReward() override { return false; }
  std::uint32_t level = 5;
};

// Records each hint instead of drawing it. A hint that comes with an offset gets " @" and the
// whole part of its y, so a comparison also shows whether the offset arrived: y 40 gives "At the
// level cap @40", and no offset gives the bare text.
struct Hints : IPetHintPort {
  void ShowHint(const std::string& text, const engine::Vector3* offset) override {
    shown.push_back(offset != nullptr ? text + " @" + std::to_string(static_cast<int>(offset->y)) : text);
  }
  std::vector<std::string> shown;
};

// Species 1 fire (blue) evolves into 2 (level 16, friendship 100, one stone 401, hours 22 to 2)
// or 3 (any time, level 12); 4 has no evolution row. The player's level 5 caps pets at 20.
class PetLogicToolTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    using C = pet_config_test::Cells;
    // Species 1 needs both its type and its rank, because the training item row used below is
    // listed for fire and blue.
    ConfigUtility::FilleConfig<int32_t, PetConfig>(
        pet_config_test::PetText({C{{"ID", "1"}, {"Type", "ePAT_Fire"}, {"Rank", "ePR_Blue"}}, C{{"ID", "2"}, {"Type", "ePAT_Fire"}},
                                  C{{"ID", "3"}, {"Type", "ePAT_Fire"}}, C{{"ID", "4"}, {"Type", "ePAT_Water"}}}),
        PetConfigMgr::Instance().config, "pet");
    // SpriteMaxLv, the last cell, is the pet level cap of 20 for player level 5.
    ConfigUtility::FilleConfig<uint32_t, CharacterConfig>(Tsv({"Lv", "Exp", "MaxPower", "AddPower", "PowerRestoreInterval", "PowerTopLimit", "MaxFatigue", "AddFatigue",
             "FatigueRestoreInterval", "SpriteMaxLv"},
            {{"5", "100", "1", "1", "1", "1", "1", "1", "1", "20"}}),
                                                          CharacterConfigMgr::Instance().config, "Character");
    // Step 1.0 asks for level 10, 500 gold and two of item 301. Step 1.1 has a level limit of 0,
    // which marks the end of the line. The star 29 step costs no gold and wants two pets and one
    // item 301, so the reinforcement test can vary just those.
    ConfigUtility::FilleConfig<uint32_t, PetUpStarLvConfig>(
        Tsv({"ID", "PetType", "Star", "SubStar", "LvLimit", "CostGold", "NeedPetNumber", "NeedItem", "ItemNumber"},
            {{"1", "ePAT_Fire", "1", "0", "10", "500", "2", "301;302", "2;5"},
             {"2", "ePAT_Fire", "1", "1", "0", "0", "0", "0", "0"},
             {"30", "ePAT_Fire", "29", "0", "10", "0", "2", "301", "1"}}),
        PetUpStarLvConfigMgr::Instance().config, "PetUpStarLv");
    // ID is the species evolved into and FromSpecies the one it comes from, so rows 2 and 3 are
    // both next forms of species 1. This table goes through the installed memory source and the
    // manager's Init, so its text has to be put before Init runs.
    source->Put("petevolution", Tsv({"ID", "FromSpecies", "EvolutionChain", "EvolvedType", "NeedLv", "MinimumHappiness",
                                     "DayTime", "LearnSkill", "CarryItem", "ItemId", "ItemNumber"},
                                    {{"1", "0", "7", "ePT_LevelUp", "1", "0", "-1", "0", "0", "0", "0"},
                                     {"2", "1", "7", "ePT_LevelUp", "16", "100", "22-2", "0", "0", "401", "1"},
                                     {"3", "1", "7", "ePT_LevelUp", "12", "0", "-1", "0", "0", "0", "0"}}));
    PetEvolutionConfigMgr::Instance().Init();
    // Entries pair up by position: one 511 or three 512 as the wash cost, one 501 or two 502 as
    // the lock cost, with 100 gold on top.
    ConfigUtility::FilleConfig<uint32_t, PetIntimacyConfig>(
        Tsv({"IntimacyLv", "MinValue", "MaxValue", "ConvertCostDiamond", "LockCostItem", "LockItemNumber", "CostGold",
             "NeedItem", "ItemNumber", "TotalWeight"},
            {{"1", "0", "99", "0", "501;502", "1;2", "100", "511;512", "1;3", "0"}}),
        PetIntimacyConfigMgr::Instance().config, "PetIntimacy");
    // Refusals that the tests compare by id alone, such as PetLogicTool_2, get no text here.
    Messages(
        "PetLogicTool_0\tOnly from {0} to {1} o'clock\nPetLogicTool_4\tAt the level cap\nPetLogicTool_5\tNo experience item\n"
        "PetUI_Evolution_LevelLow\tLevel too low\n");
    PetPorts& ports = PetPorts::Instance();
    ports.holdings = holdings;
    ports.functions = functions;
    ports.player = player;
    ports.hints = tips;
    // Noon lies outside the 22 to 2 window, so the evolution into 2 is refused for its hour unless
    // a test moves the clock.
    SetHour(12);
  }
  // The clock belongs to a singleton that outlives the test; without the reset the fixed hour
  // would carry over into later tests.
  void TearDown() override {
    ServerTimeMgr::Instance().SetClockSource(nullptr);
    DialogTest::TearDown();
  }

  // Sets the clock to a whole hour counted in milliseconds from zero: hour 23 gives 23 * 3600 *
  // 1000 = 82,800,000. The hour is captured by value because the clock source is called long after
  // this function has returned.
  static void SetHour(int hour) {
    ServerTimeMgr::Instance().SetClockSource([hour] { return LocalClockReading{std::int64_t{hour} * 3600 * 1000, 0}; });
  }

  // Training rows of level, degree and sub-degree.
  static std::string TrainRows(std::vector<std::vector<std::string>> rows) {
    // Fills each row of three cells up to the eight columns of the header: a need of 1 for the
    // four experience columns and a total weight of 0. The rows were passed by value, so the
    // caller's copy keeps its three cells.
    for (auto& row : rows) row.insert(row.end(), {"1", "1", "1", "1", "0"});
    return Tsv({"TrainLv", "Degree", "SubDegree", "NeedExpMyth", "NeedExpLegend", "NeedExpEpic", "NeedExpOther", "TotalWeight"},
               rows);
  }

  static pb::MsgPetInfo Pet(std::uint32_t species, std::uint32_t level, std::uint32_t star = 1) {
    pb::MsgPetInfo pet = pet_test::Pet(1, species);
    pet.set_level(level);
    pet.set_star(star);
    return pet;
  }

  // These members are built before SetUp runs, so the memory source is already installed when the
  // evolution text is put into it.
  std::shared_ptr<MemoryConfigTextSource> source = InstallMemorySource();
  std::shared_ptr<Holdings> holdings = std::make_shared<Holdings>();
  std::shared_ptr<Functions> functions = std::make_shared<Functions>();
  std::shared_ptr<Player> player = std::make_shared<Player>();
  std::shared_ptr<Hints> tips = std::make_shared<Hints>();
};

// Without a cap to read, the refusal carries no tip even though the item is held. Once there is a
// cap, it is compared before the item is looked for.
TEST_F(PetLogicToolTest, LevelUpNeedsRoomUnderTheCapThenAnExperienceItem) {
  struct Case {
    std::uint32_t playerLevel, petLevel;
    bool expItem;
    bool can;
    const char* tip;
  };
  // With the cap at 20, level 19 is the last one with room; level 20 already counts as capped.
  const Case cases[] = {
      {0, 10, true, false, ""},                 // no player level yet
      {6, 10, true, false, ""},                 // no row for that player level
      {5, 20, true, false, "PetLogicTool_4"},   // the cap wins over a held item
      {5, 19, false, false, "PetLogicTool_5"},
      {5, 19, true, true, ""},
  };
  for (const Case& c : cases) {
    player->level = c.playerLevel;
    holdings->types = c.expItem ? std::set<eItemType>{eItemType::eIT_Exp} : std::set<eItemType>{};
    const pb::MsgPetInfo pet = Pet(1, c.petLevel);
    const PetLogicAnswer a = PetLogicTool::CheckLvUp(&pet);
    EXPECT_EQ(a.can, c.can) << c.playerLevel << " " << c.petLevel;
    EXPECT_EQ(a.tipId, c.tip) << c.playerLevel << " " << c.petLevel;
  }
  EXPECT_FALSE(PetLogicTool::CheckLvUp(nullptr).can);
}

// Each refused case differs from the passing last one in a single input, so its tip belongs to
// that input. A locked function refuses without a tip. The step's need of two pets is not asked
// for here: the last case passes although this fixture puts no pets in the store.
TEST_F(PetLogicToolTest, StarUpChecksStepFirstMaterialGoldThenLevel) {
  struct Case {
    bool open;
    std::uint32_t star, subStar, level, item301, gold;
    bool can;
    const char* tip;
  };
  const Case cases[] = {
      {false, 1, 0, 10, 2, 500, false, ""},
      {true, 5, 0, 10, 2, 500, false, "PetLogicTool_1"},   // no such step
      {true, 1, 1, 10, 2, 500, false, "PetLogicTool_1"},   // a step without a level limit ends the line
      {true, 1, 0, 10, 1, 500, false, "PetLogicTool_2"},
      {true, 1, 0, 10, 2, 499, false, "LackGold"},
      {true, 1, 0, 9, 2, 500, false, "PetLogicTool_3"},
      {true, 1, 0, 10, 2, 500, true, ""},                  // item 302 is not checked here
  };
  for (const Case& c : cases) {
    // The same token, eFTT_PetReinforce, opens both the star up and the reinforcement check.
    functions->open = c.open ? std::set<F>{F::eFTT_PetReinforce} : std::set<F>{};
    holdings->items = {{301, c.item301}};
    holdings->gold = c.gold;
    pb::MsgPetInfo pet = Pet(1, c.level, c.star);
    pet.set_substar(c.subStar);
    const PetLogicAnswer a = PetLogicTool::CheckUpStar(&pet);
    EXPECT_EQ(a.can, c.can) << c.star << "." << c.subStar << " lv " << c.level;
    EXPECT_EQ(a.tipId, c.tip) << c.star << "." << c.subStar << " lv " << c.level;
  }
}

// The start hour is inside the window and the end hour is outside, so 22-2 holds for the four
// hours 22, 23, 0 and 1, and 8-12 ends with hour 11. Equal hours such as 5-5 make an empty window,
// not a whole day.
TEST_F(PetLogicToolTest, EvolutionHourWindows) {
  struct Case {
    std::int32_t start, end, hour;
    bool in;
  };
  const Case cases[] = {
      {22, 2, 21, false}, {22, 2, 22, true}, {22, 2, 23, true}, {22, 2, 0, true}, {22, 2, 1, true}, {22, 2, 2, false},
      {8, 12, 8, true},   {8, 12, 11, true}, {8, 12, 12, false}, {8, 12, 7, false},
      {5, 5, 5, false},   {5, 5, 4, false},  {5, 5, 6, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PetLogicTool::IsHourInWindow(c.start, c.end, c.hour), c.in) << c.start << "-" << c.end << " at " << c.hour;
  }
}

// The form that takes one evolution row does not ask whether evolution is unlocked: no function is
// open here, yet the last two cases pass. The form over all next evolutions does ask, as the next
// test shows.
TEST_F(PetLogicToolTest, OneEvolutionChecksLevelFriendshipMaterialsThenTheHour) {
  const PetEvolutionConfig* toTwo = PetEvolutionConfigMgr::Instance().GetConfig(2);
  ASSERT_NE(toTwo, nullptr);
  struct Case {
    std::uint32_t level, friendship, stones;
    int hour;
    bool can;
    const char* tip;
  };
  // Level 16 and friendship 100 are themselves enough, while 15 and 99 are not. In each refused
  // case the needs checked later are met, so the tip comes from the one that fails. Hours 23 and 1
  // try both sides of midnight.
  const Case cases[] = {
      {15, 100, 1, 23, false, "PetUI_Evolution_LevelLow"},
      {16, 99, 1, 23, false, "PetUI_Evolution_FriendshipLow"},
      {16, 100, 0, 23, false, "PetUI_Evolution_NoEnoughtMaterial"},
      {16, 100, 1, 12, false, "PetLogicTool_0"},
      {16, 100, 1, 23, true, ""},
      {16, 100, 1, 1, true, ""},
  };
  for (const Case& c : cases) {
    SetHour(c.hour);
    holdings->items = {{401, c.stones}};
    pb::MsgPetInfo pet = Pet(1, c.level);
    pet.set_friendship(c.friendship);
    const PetLogicAnswer a = PetLogicTool::CheckEvolved(&pet, toTwo);
    EXPECT_EQ(a.can, c.can) << c.level << " " << c.friendship << " " << c.hour;
    EXPECT_EQ(a.tipId, c.tip) << c.level << " " << c.friendship << " " << c.hour;
  }
  // The window's tip names its first and its last hour.
  SetHour(12);
  // Noon with all other needs met leaves the hour as the sole reason to refuse. The window's end,
  // 2, is already outside it, so the tip prints 1.
  pb::MsgPetInfo pet = Pet(1, 16);
  pet.set_friendship(100);
  EXPECT_EQ(PetLogicTool::CheckEvolved(&pet, toTwo).tipText, "Only from 22 to 1 o'clock");
  // A window that does not read as two hours refuses without a tip.
  for (const char* window : {"22-x", "22", "22-2-1", "-2", ""}) {
    // Only "-1" stands for any time, so "-2" is refused like the other unreadable windows. The
    // missing tip id tells this refusal from a readable window at the wrong hour, which gives
    // PetLogicTool_0.
    PetEvolutionConfig bad;
    bad.ID = 2;
    bad.DayTime = window;
    const PetLogicAnswer a = PetLogicTool::CheckEvolved(&pet, &bad);
    EXPECT_FALSE(a.can) << window;
    EXPECT_EQ(a.tipId, "") << window;
  }
}

// The answer is true as soon as one next form allows it, but a form refused before that still
// shows its tip.
TEST_F(PetLogicToolTest, EvolutionTriesEachNextFormAndTipsEveryRefusal) {
  functions->open = {F::eFTT_PetEvolution};
  pb::MsgPetInfo pet = Pet(1, 12);
  EXPECT_TRUE(PetLogicTool::IsCanEvolved(&pet, true));  // 2 refuses, 3 allows
  EXPECT_EQ(tips->shown, (std::vector<std::string>{"Level too low"}));
  tips->shown.clear();
  // Level 11 is below both 16 and 12, so the same text is shown twice, once for each next form.
  pet.set_level(11);
  EXPECT_FALSE(PetLogicTool::IsCanEvolved(&pet, true));
  EXPECT_EQ(tips->shown, (std::vector<std::string>{"Level too low", "Level too low"}));
  tips->shown.clear();
  EXPECT_FALSE(PetLogicTool::IsCanEvolved(&pet, false));
  EXPECT_TRUE(tips->shown.empty());

  // From here to the end no hint may appear although the flag is set: a species without a next
  // form, an egg and a locked function are refused without a tip.
  const pb::MsgPetInfo noChain = Pet(4, 50);
  EXPECT_FALSE(PetLogicTool::IsCanEvolved(&noChain, true));
  pb::MsgPetInfo egg = Pet(1, 12);
  egg.set_isegg(true);
  EXPECT_FALSE(PetLogicTool::IsCanEvolved(&egg, true));
  functions->open.clear();
  pet.set_level(12);
  EXPECT_FALSE(PetLogicTool::IsCanEvolved(&pet, true));
  EXPECT_TRUE(tips->shown.empty());
}

// With no lock the wash costs the first entry, one 511; with one lock it costs the second, three
// 512, plus the lock item. A missing wash item gives PetLogicTool_2, a missing lock item
// PetLogicTool_7. In the last case two 502 are held, but the lock cost is still one 501, so it is
// refused.
TEST_F(PetLogicToolTest, IntimacyWashCostFollowsTheLockCount) {
  functions->open = {F::eFTT_Intimacy};
  struct Case {
    int locks;
    std::map<std::uint32_t, std::uint32_t> items;
    std::uint64_t gold;
    bool can;
    const char* tip;
  };
  const Case cases[] = {
      {0, {{511, 1}}, 100, true, ""},
      {0, {{511, 0}}, 100, false, "PetLogicTool_2"},
      {0, {{511, 1}}, 99, false, "LackGold"},
      {1, {{512, 3}, {501, 1}}, 100, true, ""},
      {1, {{512, 2}, {501, 1}}, 100, false, "PetLogicTool_2"},
      {1, {{512, 3}}, 100, false, "PetLogicTool_7"},
      // Three locks and two cost entries: cost index 1, lock cost index 0.
      {3, {{512, 3}, {501, 1}}, 100, true, ""},
      {3, {{512, 3}, {502, 2}}, 100, false, "PetLogicTool_7"},
  };
  for (const Case& c : cases) {
    // The whole map is replaced, so the cases with locks hold no 511; their passing shows that the
    // entry for no locks is not charged as well.
    holdings->items = c.items;
    holdings->gold = c.gold;
    pb::MsgPetInfo pet = Pet(1, 10);
    pet.set_intimacylv(1);
    // Adds six lock flags, the first ones set: 3 locks give three true, then three false.
    for (int i = 0; i < 6; ++i) pet.add_intimacyattrlock(i < c.locks);
    const PetLogicAnswer a = PetLogicTool::CheckWashIntimacy(&pet);
    EXPECT_EQ(a.can, c.can) << c.locks << " locks";
    EXPECT_EQ(a.tipId, c.tip) << c.locks << " locks";
  }
}

// A point fits when the six values add up to less than 510 and some value below 252 has points
// waiting at the same index. In the third case the sum is just 352, but the waiting points belong
// to index 0, which is already at 252.
TEST_F(PetLogicToolTest, EffortPointsFitUnderBothCaps) {
  struct Case {
    std::vector<std::uint32_t> effort, pool;
    bool can;
  };
  const Case cases[] = {
      {{252, 252, 5, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, true},     // 509 in all, one below 252 with points waiting
      {{252, 252, 6, 0, 0, 0}, {0, 0, 1, 0, 0, 0}, false},    // 510
      {{252, 100, 0, 0, 0, 0}, {9, 0, 0, 0, 0, 0}, false},    // only the full value has points waiting
      {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    pb::MsgPetInfo pet = Pet(1, 10);
    // The add calls append, so values already on the pet would push these to later indices;
    // clearing first keeps them at 0 to 5.
    pet.clear_effortvalue();
    for (std::size_t i = 0; i < 6; ++i) {
      pet.add_effortvalue(c.effort[i]);
      pet.add_pooleffortvalue(c.pool[i]);
    }
    EXPECT_EQ(PetLogicTool::IsCanAddEffortValue(&pet), c.can) << c.effort[2];
  }
}

// Training levels 1 and 2 belong to stage 0.0 and level 3 to stage 0.1, so the top of the first
// stage is 2. Its breakthrough costs 1000 gold and wants star 3; stage 0.1 has no breakthrough
// row.
TEST_F(PetLogicToolTest, TrainingNeedsAnItemThenRoomOrABreakthrough) {
  ConfigUtility::FilleConfig<uint32_t, PetTrainConfig>(
      TrainRows({{"1", "0", "0"}, {"2", "0", "0"}, {"3", "0", "1"}}), PetTrainConfigMgr::Instance().config, "PetTrain");
  ConfigUtility::FilleConfig<uint32_t, PetTrainItemConfig>(Tsv({"Id", "PetType", "PetRank", "ItemId"}, {{"1", "ePAT_Fire", "ePR_Blue", "11;12"}}),
                                                           PetTrainItemConfigMgr::Instance().config, "PetTrainItem");
  ConfigUtility::FilleConfig<uint32_t, PetTrainBreakConfig>(
      Tsv({"ID", "Degree", "SubDegree", "CostGold", "StarLimit"}, {{"1", "0", "0", "1000", "3"}}),
      PetTrainBreakConfigMgr::Instance().config, "PetTrainBreak");
  functions->open = {F::eFTT_Train};
  struct Case {
    std::uint32_t item12, trainLevel, subDegree, star, gold;
    bool can;
  };
  // Holding item 12 alone is enough, though the row lists 11 as well. Below the top level neither
  // star nor gold matters: the second case passes with star 1 and no gold.
  const Case cases[] = {
      {0, 1, 0, 3, 1000, false},  // no training item held
      {1, 1, 0, 1, 0, true},      // a record below the stage's top level
      {1, 2, 0, 2, 1000, false},  // at the top: the breakthrough wants star 3
      {1, 2, 0, 3, 999, false},
      {1, 2, 0, 3, 1000, true},
      {1, 3, 1, 9, 9999, false},  // the last stage has no breakthrough
  };
  for (const Case& c : cases) {
    holdings->items = {{12, c.item12}};
    holdings->gold = c.gold;
    pb::MsgPetInfo pet = Pet(1, 10, c.star);
    pet.mutable_pettraindegreeinfo()->set_subdegree(c.subDegree);
    // Gives the same level to the training records the pet already has; it adds none.
    for (auto& train : *pet.mutable_pettraininfo()) train.set_level(c.trainLevel);
    EXPECT_EQ(PetLogicTool::IsCanTrain(&pet), c.can) << c.trainLevel << " star " << c.star << " gold " << c.gold;
  }
}

// Adds a running PetMgr for the checks that read the stored pets. It starts after the base fixture
// has set up tables and ports and is released before they are torn down.
class PetLogicStoreTest : public PetLogicToolTest {
 protected:
  void SetUp() override {
    PetLogicToolTest::SetUp();
    PetMgr::Instance().Init();
  }
  void TearDown() override {
    PetMgr::Instance().Release();
    PetLogicToolTest::TearDown();
  }
  // A sync placing the pets from position 1 on.
  template <class Sync, class Add>
  static void Push(MsgTypes type, const std::vector<pb::MsgPetInfo>& pets, Add add) {
    // The adder is passed as a member pointer, so one body serves both the bag and the team
    // message. Positions count up from 1 in the order of the list.
    Sync sync;
    std::uint32_t pos = 1;
    for (const pb::MsgPetInfo& pet : pets) {
      auto* e = (sync.*add)();
      e->set_posindex(pos++);
      *e->mutable_petinfo() = pet;
    }
    // Delivers the message as if the server had sent it, so the pets reach the store through the
    // game's own handling.
    Receive(type, sync);
  }
  static void Bag(const std::vector<pb::MsgPetInfo>& pets) {
    Push<pb::MsgBagPetSync>(MSG_PET_BAG_INFO_SYNC, pets, &pb::MsgBagPetSync::add_bagpetinfos);
  }
  static void Team(const std::vector<pb::MsgPetInfo>& pets) {
    Push<pb::MsgTeamPetSync>(MSG_PET_TEAM_INFO_SYNC, pets, &pb::MsgTeamPetSync::add_teampetinfos);
  }
};

// The star 29 step wants two pets and one item 301. The first bag has just one that counts, the
// pet itself; in the second, species 2 at star 29 makes it two. Star 30 has no step at all, and
// without the item the last check fails too.
TEST_F(PetLogicStoreTest, ReinforcementCountsBagPetsOfTheSameStar) {
  functions->open = {F::eFTT_PetReinforce};
  holdings->items = {{301, 1}};
  pb::MsgPetInfo egg = Pet(1, 1, 29);
  egg.set_isegg(true);
  const pb::MsgPetInfo pet = Pet(1, 10, 29);
  Bag({pet, egg, Pet(1, 10, 28), Pet(99, 10, 29)});  // the egg, another star and an unknown species do not count
  EXPECT_FALSE(PetLogicTool::IsCanReinforce(&pet));
  Bag({pet, egg, Pet(2, 30, 29)});
  EXPECT_TRUE(PetLogicTool::IsCanReinforce(&pet));
  const pb::MsgPetInfo maxed = Pet(1, 10, 30);
  EXPECT_FALSE(PetLogicTool::IsCanReinforce(&maxed));
  holdings->items.clear();
  EXPECT_FALSE(PetLogicTool::IsCanReinforce(&pet));
}

// Three pets can count: level 25 star 5, level 12 star 2 and level 5 star 1. Level 12 therefore
// gives 2. The egg is level 30 and star 5, so it would show up as 1 at level 26, as 3 at star 2
// and as 4 at degree 0 if it were counted.
TEST_F(PetLogicStoreTest, PetNumberCountsBagAndTeamButNeverEggs) {
  // Stage 1.0 has training level 4, so the trained pet meets threshold 4 and misses 5.
  ConfigUtility::FilleConfig<uint32_t, PetTrainConfig>(TrainRows({{"4", "1", "0"}}), PetTrainConfigMgr::Instance().config,
                                                       "PetTrain");
  pb::MsgPetInfo egg = Pet(1, 30, 5);
  egg.set_isegg(true);
  pb::MsgPetInfo trained = Pet(2, 12, 2);
  trained.mutable_pettraindegreeinfo()->set_degree(1);
  trained.set_intimacylv(3);
  Bag({egg, Pet(1, 25, 5)});
  Team({trained, Pet(3, 5, 1)});
  struct Case {
    ePetNumberType type;
    std::uint32_t threshold, count;
  };
  const Case cases[] = {
      {ePetNumberType::ePNT_PetLv, 12, 2},    {ePetNumberType::ePNT_PetLv, 26, 0},
      {ePetNumberType::ePNT_PetStar, 2, 2},   {ePetNumberType::ePNT_PetIntimacy, 3, 1},
      {ePetNumberType::ePNT_PetTrain, 4, 1},  {ePetNumberType::ePNT_PetTrain, 5, 0},
      {ePetNumberType::ePNT_PetDegree, 0, 3}, {ePetNumberType::ePNT_None, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PetNumberTool::GetPetNumber(c.type, c.threshold), c.count) << static_cast<int>(c.type) << " " << c.threshold;
  }
}

// The level 20 pet is at its cap, so the level check has a tip to give; the empty list shows that
// the red point asks without it. Then a degree service that says yes is enough to light the team's
// red point.
TEST_F(PetLogicStoreTest, RedPointsAskWithoutTipsAndTipsCarryTheirOffset) {
  Team({Pet(1, 20)});
  EXPECT_FALSE(PetLogicTool::IsPetTeamHaveRedPoint());
  EXPECT_TRUE(tips->shown.empty());
  struct Degree : IPetDegreePort {
    bool IsCanDegree(const pb::MsgPetInfo&) override { return true; }
  };
  PetPorts::Instance().degree = std::make_shared<Degree>();
  EXPECT_TRUE(PetLogicTool::IsPetTeamHaveRedPoint());

  const pb::MsgPetInfo capped = Pet(1, 20);
  EXPECT_FALSE(PetLogicTool::IsCanLvUp(&capped, true, {0, 40, 0}));
  EXPECT_EQ(tips->shown, (std::vector<std::string>{"At the level cap @40"}));
}

}  // namespace
