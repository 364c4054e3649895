// The NPC battles on the client: the battle checks and attempts, the NPC pets and their skill
// ring, and in one scene the fight-state list, the fight command's answers with the start gate,
// the radar with the gym rule, the facade's single request and its guard.
#include "npc/fight/npc_fight_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/manager/fight_mgr.h"
#include "battle/room/fight_room.h"
#include "battle/show/npc_battle_show_ctrl.h"
#include "engine/routine/routine.h"
#include "engine/time/time.h"
#include "config/tables/charge_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/quest_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/skill_config.h"
#include "core/loop/stage_test_support.h"
#include "core/services/login_events.h"
#include "engine/core/world.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "npc/fight/npc_fight_facade.h"
#include "npc/fight/npc_fight_ports.h"
#include "npc/fight/npc_fight_tool.h"
#include "npc/manager/npc_mgr.h"
#include "npc/object/npc_config_info.h"
#include "npc/object/npc_object_test_support.h"
#include "npc/object/npc_scene_object.h"
#include "npc/talk/npc_talk_mgr.h"
#include "npc/talk/npc_talk_ui.h"
#include "pet/tools/skill_tool.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/ui_mgr.h"
#include "world/objects/scene_object_factory.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/player/player_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace npc_fight_test {

// Tests the NPC battle rules at two depths. The tool and skill-ring tests call static functions on
// config rows built in memory, with stamina and pop-ups replaced by port lambdas that read or
// count fixture members. The manager tests load a whole scene, put server messages in through
// ReceiveRecord, step frames with Until and judge the result by the requests recorded in sent.
// Config tables, ports and managers are process-wide singletons, so what a fixture or test writes
// there is seen by the code under test without being passed in. Fight-state and command messages
// name an NPC by object id, fight records by config id.
constexpr std::uint32_t kNormalScene = 101;
constexpr std::int32_t kEliteScene = 201;

// The shared prices matter to the expectations below: one battle costs 5 stamina, so a sweep of
// ten costs 50, and the first bought attempt costs 10 diamonds, the second 20, with no price for a
// third.
std::shared_ptr<NpcFightConfig> FightRow(std::uint32_t id, std::uint32_t npc, std::uint32_t difficulty) {
  auto row = std::make_shared<NpcFightConfig>();
  row->ID = id;
  row->NpcId = npc;
  row->Difficulty = difficulty;
  row->CostPower = 5;
  row->BuyFightCntCostDiamond = {10, 20};
  return row;
}

// Gives the NPC a fight row and one pet for the difficulty.
void AddFight(NpcConfig& npc, std::shared_ptr<NpcFightConfig> row) {
  // The one difficulty keys both tables, so a fight row and its pet are found under the same
  // value. The row is moved only in the last statement, because its ID and Difficulty are still
  // read before that.
  const auto difficulty = static_cast<eNpcFightDifficultyType>(row->Difficulty);
  auto pet = std::make_shared<NpcPetConfig>();
  pet->ID = row->ID;
  pet->NpcId = npc.ID;
  pet->Difficulty = row->Difficulty;
  npc.NpcPetCfgMgr[difficulty].config.Add(pet->ID, pet);
  npc.NpcFightCfgMgr.config.Add(difficulty, std::move(row));
}

// Each entry is difficulty, battles fought today, won, stars. The flags are derived so that they
// cannot contradict the numbers: {1, 3, true, 3} gives isthreewinstar and isfighted true, while
// {2, 0, false, 0} gives both false.
pb::MsgNpcFightInfoRes Record(std::uint32_t npc, std::vector<std::tuple<std::uint32_t, std::uint32_t, bool, std::uint32_t>> entries) {
  pb::MsgNpcFightInfoRes res;
  res.set_npccfgid(npc);
  for (const auto& [difficulty, today, won, stars] : entries) {
    auto* i = res.add_npcfightinfo();
    i->set_diffcultytype(difficulty);
    i->set_todayfightcnt(today);
    i->set_iswined(won);
    i->set_isthreewinstar(stars >= 3);
    i->set_isfighted(today > 0);
    // Starts with nothing bought; a test about purchases overwrites it on the finished message.
    i->set_buyfightcnt(0);
    i->set_starnumber(stars);
  }
  return res;
}

std::shared_ptr<SkillConfig> Skill(std::int32_t id, eSkillDamageClass kind) {
  auto row = std::make_shared<SkillConfig>();
  row->ID = id;
  row->DamageClass = kind;
  row->PP = 10;
  return row;
}

// Config rows only: an elite and a normal scene, each with one NPC.
class NpcFightToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The cast brings the unsigned scene id to the type of kEliteScene, so that both pairs in the
    // braces have one type and the list can be deduced.
    for (const auto& [id, elite] : {std::pair{static_cast<std::int32_t>(kNormalScene), false}, std::pair{kEliteScene, true}}) {
      auto scene = std::make_shared<SceneConfig>();
      scene->ID = id;
      scene->IsElite = elite;
      SceneConfigMgr::Instance().config.Add(id, scene);
    }
    normal = npc_test::Row(7, "npc_a");
    elite = npc_test::Row(8, "npc_b");
    // Being elite is a property of the scene and not of the NPC's own row: the NPC becomes elite
    // by pointing at the scene whose IsElite is set.
    elite->SceneId = kEliteScene;
    AddFight(*normal, FightRow(1, 7, 1));
    AddFight(*normal, FightRow(2, 7, 2));
    AddFight(*elite, FightRow(3, 8, 1));
    NpcConfigMgr::Instance().config.Set(7, normal);
    NpcConfigMgr::Instance().config.Set(8, elite);
    // Reads the member at the time of the call, so a test changes the player's stamina by
    // assigning power between two checks.
    NpcFightPorts::Instance().curPower = [this] { return power; };
    NpcFightPorts::Instance().showBuyPower = [this] { ++buyPowerShown; };
  }
  // Returns a pointer that does not own the row; the shared config held by the fixture keeps it
  // alive during the test.
  const NpcFightConfig* Row(const std::shared_ptr<NpcConfig>& npc, eNpcFightDifficultyType d) { return npc->NpcFightCfgMgr.GetConfig(d); }

  std::shared_ptr<NpcConfig> normal, elite;
  std::uint32_t power = 100;
  int buyPowerShown = 0;
};

// A sweep reply opens the result window with its battles' rewards; the server's refusal holds no
// sweep (and 0 stars) and opens none.
TEST_F(NpcFightToolTest, OnlyASweepReplyHoldingASweepOpensTheResultWindow) {
  std::vector<std::size_t> shown;
  NpcFightPorts::Instance().showSweepResult = [&](const std::vector<std::vector<RewardItem>>& rewards, std::function<void()>) {
    // Records how many battles the window was given, not which items, so the final expectation of
    // {1} means one window with one battle's rewards.
    shown.push_back(rewards.size());
  };
  pb::MSgNpcAutoFightRes refused;
  refused.set_starnumber(0);
  NpcFightFacade::OnNpcAutoFightResAction(refused);
  EXPECT_TRUE(shown.empty());
  pb::MSgNpcAutoFightRes swept;
  swept.set_starnumber(3);
  swept.add_fightfinishrwd()->add_rwditems()->set_itemid(2001);
  swept.mutable_fightfinishrwd(0)->mutable_rwditems(0)->set_itemnumber(2);
  NpcFightFacade::OnNpcAutoFightResAction(swept);
  EXPECT_EQ(shown, std::vector<std::size_t>{1});
}

TEST_F(NpcFightToolTest, AttemptsOfARequestInNormalAndEliteScenes) {
  const struct {
    bool elite;
    bool ten;
    std::uint32_t today;
    std::uint32_t want;
  } cases[] = {{false, false, 0, 1}, {false, true, 0, 10}, {false, true, 12, 10}, {true, false, 3, 1}, {true, true, 0, 3},
               {true, true, 2, 1},   {true, true, 3, 0},   {true, true, 7, 0}};
  for (const auto& c : cases) {
    const auto rec = Record(c.elite ? 8 : 7, {{1, c.today, true, 3}});
    const auto& npc = c.elite ? elite : normal;
    EXPECT_EQ(NpcFightTool::GetFightCnt(&rec.npcfightinfo(0), Row(npc, eNpcFightDifficultyType::eNFDT_Normal), c.ten), c.want)
        << c.elite << c.ten << c.today;
  }
  // Without a record entry there is nothing to count from, and the answer is 0 even for a single
  // battle, which otherwise gives 1.
  EXPECT_EQ(NpcFightTool::GetFightCnt(nullptr, Row(normal, eNpcFightDifficultyType::eNFDT_Normal), false), 0u);
  // Above the limit nothing wraps round.
  EXPECT_EQ(NpcFightTool::LeftCnt(3, 5), 0u);
  // The arguments are the limit and then the number used. Both are unsigned, so a plain 3 - 5
  // would give a huge count where 0 is wanted.
  EXPECT_EQ(NpcFightTool::LeftCnt(3, 1), 2u);
}

// Several calls are set up so that two checks would fail at once; the counter that moves then
// shows which check came first. timesNotEnough counts the attempts road, buyPowerShown the stamina
// road, and a failure that moves neither was stopped by another check.
TEST_F(NpcFightToolTest, TheChecksRunInTheirOrderAndTheFirstFailureDecides) {
  int timesNotEnough = 0;
  const auto onTimes = [&timesNotEnough](const pb::MsgNpcFightInfoRes&) { ++timesNotEnough; };
  const NpcFightConfig* normalRow = Row(normal, eNpcFightDifficultyType::eNFDT_Normal);
  const NpcFightConfig* hardRow = Row(normal, eNpcFightDifficultyType::eNFDT_Hard);
  const NpcFightConfig* eliteRow = Row(elite, eNpcFightDifficultyType::eNFDT_Normal);

  // 1: no entry of the row's difficulty.
  const auto normalOnly = Record(7, {{1, 0, true, 1}});
  EXPECT_FALSE(NpcFightTool::CheckCanFightNpc(hardRow, &normalOnly, false, true, onTimes));
  // Passes with stamina for it.
  const auto fresh = Record(7, {{1, 0, false, 0}, {2, 0, false, 0}});
  // A single battle needs 5 stamina and the fixture starts with 100. The entry is neither won nor
  // fought, so a first battle on normal needs no earlier result.
  EXPECT_TRUE(NpcFightTool::CheckCanFightNpc(normalRow, &fresh, false, true, onTimes));
  // 7: ten times five stamina is more than 40.
  power = 40;
  EXPECT_FALSE(NpcFightTool::CheckCanFightNpc(normalRow, &fresh, true, true, onTimes));
  EXPECT_EQ(buyPowerShown, 1);
  // 5 before 7: an elite NPC without attempts takes the attempts road, not the stamina one.
  power = 0;
  // All three elite attempts are used and stamina is 0, so both checks would fail. buyPowerShown
  // staying at 1 proves that the stamina check was not reached.
  const auto spent = Record(8, {{1, 3, true, 3}});
  EXPECT_FALSE(NpcFightTool::CheckCanFightNpc(eliteRow, &spent, true, true, onTimes));
  EXPECT_EQ(timesNotEnough, 1);
  EXPECT_EQ(buyPowerShown, 1);
  // 7 before 8: the hard row with too little stamina stops at the stamina, before the order.
  EXPECT_FALSE(NpcFightTool::CheckCanFightNpc(hardRow, &fresh, false, true, onTimes));
  EXPECT_EQ(buyPowerShown, 2);
  // 8: with stamina, hard before normal was won fails; after the win it passes.
  power = 100;
  EXPECT_FALSE(NpcFightTool::CheckCanFightNpc(hardRow, &fresh, false, true, onTimes));
  // Two stars on normal are enough here: the hard row asks for a win on the difficulty below and
  // not for three stars.
  const auto won = Record(7, {{1, 1, true, 2}, {2, 0, false, 0}});
  EXPECT_TRUE(NpcFightTool::CheckCanFightNpc(hardRow, &won, false, true, onTimes));
  // 2 before everything else: a quest gate stops even an NPC without attempts.
  auto gated = FightRow(9, 8, 1);
  // The gate is quest 5. While it is not finished the call fails without touching either counter,
  // although attempts and stamina are both missing as well.
  gated->FinishQuestCanFight = 5;
  power = 0;
  EXPECT_FALSE(NpcFightTool::CheckCanFightNpc(gated.get(), &spent, true, true, onTimes));
  EXPECT_EQ(timesNotEnough, 1);
  EXPECT_EQ(buyPowerShown, 2);
  // With quest 5 reported as finished, the same call gets past the gate and fails at the attempts
  // check, which raises timesNotEnough to 2.
  NpcFightPorts::Instance().isMainQuestFinished = [](std::uint32_t q) { return q == 5; };
  EXPECT_FALSE(NpcFightTool::CheckCanFightNpc(gated.get(), &spent, true, true, onTimes));
  EXPECT_EQ(timesNotEnough, 2);
}

class SkillRingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The damage class decides what may be overwritten in the ring: 10, 30 and 1039 do damage,
    // while 20, 21 and 22 are status skills. 1039 is the default skill that the ring falls back
    // to. 999 is left out on purpose and stands for a skill without a row.
    for (const auto& s : {Skill(1039, eSkillDamageClass::eSDC_Physical), Skill(10, eSkillDamageClass::eSDC_Physical),
                          Skill(20, eSkillDamageClass::eSDC_Status), Skill(21, eSkillDamageClass::eSDC_Status),
                          Skill(22, eSkillDamageClass::eSDC_Status), Skill(30, eSkillDamageClass::eSDC_Special)}) {
      skills[s->ID] = s;
    }
  }
  // Reduces the ring to slot and skill id, so that a test can compare it with a literal map. The
  // lookup answers null for an unknown id, and the rows it returns stay owned by the fixture.
  std::map<std::uint32_t, std::int32_t> Ring(const PetConfig& pet, std::uint32_t level) {
    std::map<std::uint32_t, std::int32_t> out;
    const auto lookup = [this](std::int32_t id) -> const SkillConfig* {
      const auto it = skills.find(id);
      return it == skills.end() ? nullptr : it->second.get();
    };
    for (const auto& [slot, skill] : SkillTool::GetPetCreateSkillList(&pet, level, lookup)) out[slot] = skill->ID;
    return out;
  }
  std::map<std::int32_t, std::shared_ptr<SkillConfig>> skills;
};

TEST_F(SkillRingTest, TheDefaultSkillFillsSlotOneOnlyWhenARowInRangeGaveNothing) {
  const auto lookup = [this](std::int32_t id) -> const SkillConfig* {
    const auto it = skills.find(id);
    return it == skills.end() ? nullptr : it->second.get();
  };
  // Without a pet row the list is empty; the default skill is not given for a missing pet.
  EXPECT_TRUE(SkillTool::GetPetCreateSkillList(nullptr, 5, lookup).empty());
  PetConfig pet;
  // Neither initial entry yields a skill: 0 and 999 have no row. They must not use up a slot
  // either, which is why skill 10, learned at level 7, lands in slot 0. Below level 7 the ring
  // would be empty, and the default skill goes into slot 1, not 0.
  pet.InitSkill = {0, 999};
  pet.LearnSkillLv = {7};
  pet.LearnSkillId = {10};
  for (std::uint32_t level : {1u, 6u, 100u}) {
    SCOPED_TRACE(level);
    const auto ring = Ring(pet, level);
    EXPECT_EQ(ring, level < 7 ? (std::map<std::uint32_t, std::int32_t>{{1, 1039}}) : (std::map<std::uint32_t, std::int32_t>{{0, 10}}));
  }
  EXPECT_TRUE(Ring(pet, 0).empty());
  EXPECT_TRUE(Ring(pet, 101).empty());
}

TEST_F(SkillRingTest, TheNewestSkillsOverwriteTheOldestAndAStatusSkillSparesTheOnlyDamagingOne) {
  PetConfig pet;
  pet.InitSkill = {10};
  pet.LearnSkillLv = {5};
  pet.LearnSkillId = {20};
  // Out of range: nothing at all, not even the default skill.
  EXPECT_TRUE(Ring(pet, 0).empty());
  EXPECT_TRUE(Ring(pet, 101).empty());
  // Level 100 is the last valid level, one below the 101 that gives nothing.
  EXPECT_EQ(Ring(pet, 100), (std::map<std::uint32_t, std::int32_t>{{0, 10}, {1, 20}}));
  // The cursor moved past the initial skill.
  EXPECT_EQ(Ring(pet, 4), (std::map<std::uint32_t, std::int32_t>{{0, 10}}));
  // The learn level is inclusive: at level 4 skill 20 is still missing, at exactly 5 it is there.
  EXPECT_EQ(Ring(pet, 5), (std::map<std::uint32_t, std::int32_t>{{0, 10}, {1, 20}}));
  // Four status skills after the one damaging skill: the ring comes round to slot 0 and skips it.
  pet.LearnSkillLv = {2, 3, 4, 5};
  pet.LearnSkillId = {20, 21, 22, 20};
  // Skill 10 takes slot 0, then 20, 21 and 22 fill slots 1 to 3, and the last 20 comes round to
  // slot 0. Written there it would leave the pet with four status skills and no way to do damage,
  // so 10 has to stay.
  EXPECT_EQ(Ring(pet, 5), (std::map<std::uint32_t, std::int32_t>{{0, 10}, {1, 20}, {2, 21}, {3, 22}}));
  // A damaging skill does overwrite it; a skill without a row is passed over.
  pet.LearnSkillLv = {2, 3, 4, 5, 6};
  pet.LearnSkillId = {20, 21, 22, 999, 30};
  // After 22 the ring is back at slot 0. The unknown 999 must not move the cursor on, otherwise 30
  // would land in slot 1 and 10 would survive. Skill 30 does damage itself, so it may replace the
  // only damaging skill.
  EXPECT_EQ(Ring(pet, 6), (std::map<std::uint32_t, std::int32_t>{{0, 30}, {1, 20}, {2, 21}, {3, 22}}));
}

TEST_F(NpcFightToolTest, AnNpcPetIsBuiltFromItsRowWithTheSeededSource) {
  auto pet = std::make_shared<PetConfig>();
  pet->ID = 4;
  pet->Rank = ePetRank::ePR_Green;
  pet->Ability = {ePetAbilityType(2)};
  pet->InitSkill = {10};
  PetConfigMgr::Instance().config.Set(4, pet);
  SkillConfigMgr::Instance().config.Set(10, Skill(10, eSkillDamageClass::eSDC_Physical));
  std::vector<std::pair<std::int32_t, std::int32_t>> draws;
  // Returns the upper bound and notes the range asked for, which makes the draws predictable and
  // shows which fields were drawn at all. The lambda refers to the local vector, so the source has
  // to be put back before the test ends.
  NpcFightTool::SetRandomSource([&draws](std::int32_t lo, std::int32_t hi) {
    draws.emplace_back(lo, hi);
    return hi;
  });
  NpcPetFightInfoConfig row;
  row.petId = 4;
  row.Level = 6;
  // A sex or star of 0 in the row means not fixed: the sex is then drawn from 1 to 2, giving 2
  // here, and the star falls back to the rank of the pet's own config.
  row.SexType = 0;
  row.Star = 0;
  const pb::MsgPetInfo info = NpcFightTool::CreateMsgPetInfo(row);
  EXPECT_EQ(info.petcfgid(), 4u);
  EXPECT_EQ(info.sex(), 2u);
  EXPECT_EQ(info.star(), static_cast<std::uint32_t>(ePetRank::ePR_Green));
  EXPECT_EQ(info.abilitytype(), 2u);
  ASSERT_EQ(info.skillinfo_size(), 1);
  // With no skills listed in the row, the skill comes from the create-skill ring, whose slots
  // count from 0. A listed skill counts from 1, as the second half shows.
  EXPECT_EQ(info.skillinfo(0).skillindex(), 0u);
  EXPECT_EQ(info.intimacylv(), 1u);
  EXPECT_EQ(info.pettraininfo_size(), 6);
  // The sex is the single draw. The pet's own ability list has one entry, and that one is taken
  // without asking the random source.
  EXPECT_EQ(draws, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 2}}));
  // Listed skills take their position from 1; listed abilities are drawn.
  row.SexType = 1;
  row.Star = 4;
  row.Ability = std::vector<std::int32_t>{3, 5};
  row.SkillId = std::vector<std::int32_t>{10};
  const pb::MsgPetInfo listed = NpcFightTool::CreateMsgPetInfo(row);
  EXPECT_EQ(listed.sex(), 1u);
  EXPECT_EQ(listed.star(), 4u);
  // The source returns the top of its range, so the last listed ability, 5, is chosen.
  EXPECT_EQ(listed.abilitytype(), 5u);
  ASSERT_EQ(listed.skillinfo_size(), 1);
  EXPECT_EQ(listed.skillinfo(0).skillindex(), 1u);
  NpcFightTool::SetRandomSource(nullptr);
  row.petId = 99;
  // A pet id without a config row gives a message whose petcfgid is 0, so a caller can tell by
  // that field that no pet was built.
  EXPECT_EQ(NpcFightTool::CreateMsgPetInfo(row).petcfgid(), 0u);
}

// One scene with the trainer, the manager and the facade running, the requests recorded.
class NpcFightMgrTest : public npc_test::NpcTest {
 protected:
  void SetUp() override {
    UIMgr::Instance().RegisterUIType<NpcTalkUI>();
    npc_test::NpcTest::SetUp();
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    fake = FakeLoopPorts::Install();
    scene = std::make_shared<SceneConfig>();
    scene->ID = kNormalScene;
    SceneConfigMgr::Instance().config.Add(kNormalScene, scene);
    trainer = npc_test::Row(1003, "npc_trainer");
    trainer->FightTalk = {"Here I come!"};
    trainer->FightRadar = 2.0f;
    AddFight(*trainer, FightRow(1, 1003, 1));
    other = npc_test::Row(1004, "npc_other");
    other->FightRadar = 2.0f;
    AddFight(*other, FightRow(2, 1004, 1));
    NpcConfigMgr::Instance().config.Set(1003, trainer);
    NpcConfigMgr::Instance().config.Set(1004, other);
    // Makes the factory build real NpcSceneObjects; Place casts to that type and would return null
    // for another kind of NPC object.
    SceneObjectFactory::Instance().npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3 pos)
        -> std::unique_ptr<NpcObject> { return std::make_unique<NpcSceneObject>(id, std::move(row), pos); };
    player = std::make_unique<TestObject>(7, eGOT_Player);
    player->SetActorView(std::make_unique<HopView>(player->GetGameObject()));
    // The scene change further down loads a new scene, and the player's object has to survive that
    // load.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    // Walk messages are dropped, so that the steps of the scene change do not mix with the fight
    // and talk requests in sent.
    WalkMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    // Stores the serialized bytes, because the message is only passed by reference for the
    // duration of the call. The three managers get copies of the same recorder and so append to
    // one common list in sending order.
    const auto record = [this](MsgTypes type, const google::protobuf::Message& msg) { sent.emplace_back(type, msg.SerializeAsString()); };
    NpcMgr::Instance().sender = record;
    NpcTalkMgr::Instance().sender = record;
    NpcFightMgr::Instance().sender = record;
    SceneObjectMgr::Instance().Init();
    WalkMgr::Instance().Init();
    AutoWalkMgr::Instance().Init();
    NpcMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    NpcTalkMgr::Instance().Init();
    NpcFightMgr::Instance().Init();
    MainSceneOpenUIMgr::Instance().Init();
    // Stands in for the game's main loop: each frame that Until drives runs the managers once, in
    // this order. Timeouts, the encounter and the talk make progress only through these calls.
    engine::FrameDriver::Instance().update.Add([] {
      SceneObjectMgr::Instance().Run();
      NpcMgr::Instance().Run();
      NpcTalkMgr::Instance().Run();
      NpcFightMgr::Instance().Run();
      MainSceneOpenUIMgr::Instance().Run();
    });
    ReceiveSceneChange(kNormalScene, {0, 0, 0});
    // Waits until the stage has settled and no scene switch is pending; only then are the talk
    // window and the NPCs set up in the new scene.
    Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
    ui = NpcTalkUI::Instance();
    ASSERT_NE(ui, nullptr);
    ui->Init();
    // The two NPCs stand one unit apart, at (10, 10) and (11, 10), and both have a radar of 2, so
    // the circles overlap. The radar tests choose their positions from these numbers.
    npc = Place(trainer, 10, 10);
    npc2 = Place(other, 11, 10);
  }
  // Runs even when an assertion in SetUp has failed, hence the null check on ui. The managers are
  // released before the scene objects they work with are cleared.
  void TearDown() override {
    if (ui != nullptr) ui->Release();
    NpcFightMgr::Instance().Release();
    NpcTalkMgr::Instance().Release();
    MainSceneOpenUIMgr::Instance().Release();
    PlayerMgr::Instance().Release();
    NpcMgr::Instance().Release();
    AutoWalkMgr::Instance().Release();
    WalkMgr::Instance().Release();
    SceneObjectMgr::Instance().ClearAll();
    SceneObjectMgr::Instance().Release();
    npc_test::NpcTest::TearDown();
  }
  // The object id is the config id plus 100000, so the trainer 1003 becomes object 101003. Placing
  // the same row again after a removal gives the same object id.
  NpcSceneObject* Place(const std::shared_ptr<NpcConfig>& row, float x, float z) {
    return dynamic_cast<NpcSceneObject*>(SceneObjectMgr::Instance().CreateNpcObject(100000 + row->ID, row, {x, 0, z}));
  }
  static void FightState(std::uint32_t npcId, bool on) {
    pb::MsgNpcFightStateSync sync;
    sync.set_npcid(npcId);
    sync.set_isfightstate(on);
    ReceiveRecord(MSG_NPC_FIGHT_STATE_SYNC, sync);
  }
  // param1 is the part of an accepted answer that picks what follows: 0 leads through the
  // encounter to the talk, 2 goes straight to the talk, 1 shows neither. A code other than 0 is a
  // refusal.
  static void CommandRes(std::uint32_t npcId, std::uint32_t code, std::uint32_t param1) {
    pb::MsgNpcSelectCommandRes res;
    res.set_npcid(npcId);
    res.set_commandtype(pb::eNCT_Fight);
    res.set_errorcode(code);
    res.set_param1(param1);
    res.set_param2(0);
    ReceiveRecord(MSG_NPC_SELECT_COMMAND_RES, res);
  }
  // Counts since the start of the test and is never reset, so a test with several rounds compares
  // with a number taken beforehand.
  std::size_t Sent(MsgTypes type) const {
    std::size_t n = 0;
    for (const auto& entry : sent) n += entry.first == type ? 1 : 0;
    return n;
  }
  // Presses the button as a player would. The assertion leaves only this helper, so the calling
  // test goes on after a failure.
  void Next() {
    auto* next = EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), "NextButton");
    ASSERT_NE(next, nullptr);
    next->onClick.Invoke();
  }

  std::shared_ptr<FakeLoopPorts> fake;
  std::unique_ptr<TestObject> player;
  std::shared_ptr<SceneConfig> scene;
  std::shared_ptr<NpcConfig> trainer, other;
  // Not owned: the scene manager holds the objects, and after RemoveObject these pointers must not
  // be followed.
  NpcSceneObject* npc = nullptr;
  NpcSceneObject* npc2 = nullptr;
  NpcTalkUI* ui = nullptr;
  std::vector<std::pair<MsgTypes, std::string>> sent;
};

TEST_F(NpcFightMgrTest, TheCommandAnswerDecidesTheShowAndReleasesTheStartGate) {
  NpcFightMgr& fights = NpcFightMgr::Instance();
  FightState(npc->GetID(), true);
  FightState(npc->GetID(), true);
  // The state message was delivered twice, but the list holds the NPC once.
  EXPECT_EQ(fights.GetFightNpcList(), (std::vector<std::uint32_t>{npc->GetID()}));
  struct Case {
    std::uint32_t code;
    std::uint32_t param1;
    bool talks;
    bool staysInState;
  };
  for (const Case c : {Case{1, 0, false, false}, Case{0, 1, false, true}, Case{0, 2, true, true}, Case{0, 0, true, true}}) {
    // A refusal takes the NPC out of the fight state, so each round puts it back before starting.
    FightState(npc->GetID(), true);
    const std::size_t before = Sent(MSG_NPC_SELECT_COMMAND_REQ);
    fights.FightWithNpc(npc, 0, 0);
    EXPECT_EQ(Sent(MSG_NPC_SELECT_COMMAND_REQ), before + 1);
    // The gate closes as soon as the request is sent, not when the answer arrives.
    EXPECT_FALSE(fights.IsCanFight());
    // The same NPC again sends nothing more.
    fights.FightWithNpc(npc, 0, 0);
    EXPECT_EQ(Sent(MSG_NPC_SELECT_COMMAND_REQ), before + 1);
    CommandRes(npc->GetID(), c.code, c.param1);
    EXPECT_EQ(fights.IsNpcInFightState(npc->GetID()), c.staysInState) << c.code << c.param1;
    if (c.talks) {
      // When the answer leads to a talk, the gate stays shut beyond the answer and opens after the
      // trainer's one line has been clicked away. Without a talk the answer itself opens it.
      EXPECT_FALSE(fights.IsCanFight());
      Until([this] { return ui->IsVisible(); }, 200);
      ASSERT_TRUE(ui->IsVisible()) << c.param1;
      EXPECT_FALSE(fights.IsCanFight());
      Next();
      Until([&fights] { return fights.IsCanFight(); }, 50);
      Until([this] { return !ui->IsVisible(); }, 50);
    }
    EXPECT_TRUE(fights.IsCanFight()) << c.code << c.param1;
    // A new start of the same NPC waits for the battle's end or a clear.
    if (c.code == 0) {
      fights.Release();
      fights.Init();
    }
  }
}

// The encounter that leads into a battle flashes the NPC's model once per start, whether or not
// his model came with the show; the show is switched off when the encounter ends, so the model
// does not flash again when it is shown next. The direct fight talk has no encounter and no show.
TEST_F(NpcFightMgrTest, TheEncounterPlaysTheNpcsBattleShowOncePerStart) {
  NpcFightMgr& fights = NpcFightMgr::Instance();
  engine::GameObject* model = npc->GetGameObject();
  ASSERT_NE(model, nullptr);
  EXPECT_EQ(model->GetComponent<NPCBattleShowCtrl>(), nullptr);
  FightState(npc->GetID(), true);
  fights.FightWithNpc(npc, 0, 0);
  CommandRes(npc->GetID(), 0, 2);
  Until([this] { return ui->IsVisible(); }, 200);
  // Answer 2 reaches the talk without an encounter, so the show component was not even added to
  // the model.
  EXPECT_EQ(model->GetComponent<NPCBattleShowCtrl>(), nullptr);
  Next();
  Until([&fights] { return fights.IsCanFight(); }, 50);
  fights.Release();
  fights.Init();

  for (std::uint32_t start = 1; start <= 2; ++start) {
    SCOPED_TRACE(start);
    FightState(npc->GetID(), true);
    fights.FightWithNpc(npc, 0, 0);
    CommandRes(npc->GetID(), 0, 0);
    // Looked up straight after the answer, without a frame in between: the encounter starts inside
    // the handling of the message. In the second round the component is already there from the
    // first and is used again.
    const NPCBattleShowCtrl* show = model->GetComponent<NPCBattleShowCtrl>();
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->IsShowing());
    EXPECT_TRUE(show->isActiveAndEnabled());
    // Until returns the number of frames it ran, so a result below the limit means the condition
    // was met and the wait did not just run out.
    EXPECT_LT(Until([show] { return !show->IsShowing(); }, 100), 100);
    // The component stays on the model and keeps counting, so it must read 1 after the first start
    // and 2 after the second. A show started twice for one encounter would be caught here.
    EXPECT_EQ(show->GetShowsStarted(), start);
    Until([this] { return ui->IsVisible(); }, 200);
    ASSERT_TRUE(ui->IsVisible());
    Next();
    Until([&fights] { return fights.IsCanFight(); }, 50);
    EXPECT_FALSE(show->enabled());
    // Shown again (a pooled model handed out anew), the model stays still.
    model->SetActive(false);
    model->SetActive(true);
    EXPECT_FALSE(show->IsShowing());
    fights.Release();
    fights.Init();
  }
}

TEST_F(NpcFightMgrTest, AnUnansweredCommandHoldsBattlesBackTenSecondsAndADisconnectClearsAll) {
  NpcFightMgr& fights = NpcFightMgr::Instance();
  FightState(npc->GetID(), true);
  fights.FightWithNpc(npc, 0, 0);
  EXPECT_FALSE(fights.IsCanFight());
  const int frames = Until([&fights] { return fights.IsCanFight(); }, 200);
  // A frame lasts 0.1 seconds here, so ten seconds are about 100 frames. The tolerance of 0.15
  // allows for a deviation of one frame.
  EXPECT_NEAR(frames * 0.1f, NpcFightMgr::kCommandTimeout, 0.15f);
  // The timeout also drops the NPC's id. Otherwise the later start with the same NPC would count
  // as a repeat and send nothing.
  EXPECT_FALSE(fights.GetFightNpcId().has_value());
  pb::MsgNpcFightInfoRes rec = Record(1003, {{1, 1, true, 3}});
  ReceiveRecord(MSG_NPC_FIGHTINFO_RES, rec);
  ASSERT_NE(fights.GetFightInfoRes(1003), nullptr);
  fights.FightWithNpc(npc, 0, 0);
  EXPECT_FALSE(fights.IsCanFight());
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(fights.IsCanFight());
  EXPECT_TRUE(fights.GetFightNpcList().empty());
  EXPECT_EQ(fights.GetFightInfoRes(1003), nullptr);
}

TEST_F(NpcFightMgrTest, TheRadarStartsTheFirstNpcOnceUntilThePlayerLeftAndOnlyInsideAGym) {
  NpcFightMgr& fights = NpcFightMgr::Instance();
  FightState(npc->GetID(), true);
  FightState(npc2->GetID(), true);
  // Inside both radars: the first in the scene's order.
  fights.OnWalkPostionAction({10.5f, 0, 10.5f});
  // The position is equally far from both NPCs, about 0.71, so distance cannot decide and the
  // order in the scene does.
  ASSERT_EQ(Sent(MSG_NPC_SELECT_COMMAND_REQ), 1u);
  EXPECT_EQ(fights.GetFightNpcId(), npc->GetID());
  // Nothing while a battle is being started.
  fights.OnWalkPostionAction({11.5f, 0, 10.0f});
  // The player is now 0.5 from the second NPC, well inside its radar, but the unanswered request
  // for the first one holds everything back.
  EXPECT_EQ(Sent(MSG_NPC_SELECT_COMMAND_REQ), 1u);
  CommandRes(npc->GetID(), 1, 0);
  // The refusal took the NPC out of the fight state. Without putting it back, the next step would
  // prove nothing about the wait for leaving the radar.
  FightState(npc->GetID(), true);
  // The NPC that just triggered waits until the player left its radar.
  fights.OnWalkPostionAction({8.5f, 0, 10.0f});
  // At (8.5, 10) the player is 1.5 from the first NPC and 2.5 from the second, so only the one
  // that just triggered is in range.
  EXPECT_EQ(Sent(MSG_NPC_SELECT_COMMAND_REQ), 1u);
  fights.OnWalkPostionAction({30, 0, 30});
  EXPECT_FALSE(fights.GetPrevNpcId().has_value());
  // A gym scene: only inside the gym.
  scene->RegionType = eRegionLogicType::eRLT_Gym;
  fights.OnWalkPostionAction({8.5f, 0, 10.0f});
  // The previous NPC has been forgotten and the position is within its radar, so the gym rule is
  // what stops this start; the same step succeeds once the port says the player is inside.
  EXPECT_EQ(Sent(MSG_NPC_SELECT_COMMAND_REQ), 1u);
  NpcFightPorts::Instance().isInGym = [] { return true; };
  fights.OnWalkPostionAction({8.5f, 0, 10.0f});
  EXPECT_EQ(Sent(MSG_NPC_SELECT_COMMAND_REQ), 2u);
}

TEST_F(NpcFightMgrTest, TheRadarCheckSeesNpcsLeaveAndEnterTheSceneAndARadarDestroyed) {
  NpcFightMgr& fights = NpcFightMgr::Instance();
  FightState(npc->GetID(), true);
  FightState(npc2->GetID(), true);
  // Half a unit from each NPC, so whichever of them is still present with a radar is found.
  const engine::Vector3 inBoth{10.5f, 0, 10.0f};
  EXPECT_EQ(fights.FindRadarNpc(inBoth), npc);
  SceneObjectMgr::Instance().RemoveObject(eGOT_Npc, npc->GetID());
  EXPECT_EQ(fights.FindRadarNpc(inBoth), npc2);
  // The NPC stays in the scene, its radar is gone.
  engine::DestroyImmediate(npc2->GetNpcConfigInfo());
  EXPECT_EQ(fights.FindRadarNpc(inBoth), nullptr);
  // The removed NPC comes back as a new object. From here on the test uses this pointer and not
  // the fixture's old one.
  NpcSceneObject* back = Place(trainer, 10, 10);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(fights.FindRadarNpc(inBoth), back);
  EXPECT_EQ(fights.FindRadarNpc({30, 0, 30}), nullptr);
}

// The battle's NPC left the scene before the battle ended: the radar must not stay held by it.
TEST_F(NpcFightMgrTest, TheRadarRunsAgainWhenTheBattlesNpcLeftTheScene) {
  NpcFightMgr& fights = NpcFightMgr::Instance();
  FightState(npc->GetID(), true);
  FightState(npc2->GetID(), true);
  fights.OnWalkPostionAction({10.5f, 0, 10.5f});
  ASSERT_EQ(fights.GetFightNpcId(), npc->GetID());
  // Accepted without a talk: the fight manager keeps the NPC as the one in battle until the
  // battle's end is reported.
  CommandRes(npc->GetID(), 0, 1);
  SceneObjectMgr::Instance().RemoveObject(eGOT_Npc, npc->GetID());
  pb::FightBegin begin;
  begin.set_roomtype(static_cast<std::uint32_t>(eFightRoomType::eFRT_Npc));
  FightRoom room(begin, 1);
  // Reports the end of the battle directly. The room is a local object and lives only for this
  // test, and its type marks it as an NPC battle.
  FightMgr::Instance().OnFinishedAction.Invoke(&room, pb::FightFinished());
  EXPECT_FALSE(fights.GetFightNpcId().has_value());
  // Steps out of both radars first, which makes the manager forget the NPC that triggered last,
  // then walks to within 0.5 of the remaining one.
  fights.OnWalkPostionAction({30, 0, 30});
  fights.OnWalkPostionAction({11.5f, 0, 10.0f});
  EXPECT_EQ(Sent(MSG_NPC_SELECT_COMMAND_REQ), 2u) << "the other NPC's radar starts its battle";
}

TEST_F(NpcFightMgrTest, TheFacadeKeepsOneRequestMatchedByNpcAndGuardsTenSeconds) {
  NpcFightPorts::Instance().curPower = [] { return 100u; };
  NpcFightFacade::FightNpc(trainer.get());
  NpcFightFacade::FightNpc(trainer.get());
  NpcFightFacade::AutoFightNpc(other.get(), false, false, nullptr);
  // Three calls, one request: while one is pending, the same NPC, another NPC and even a sweep are
  // all ignored.
  EXPECT_EQ(Sent(MSG_NPC_FIGHTINFO_REQ), 1u);
  // Another NPC's record starts nothing and leaves the request pending.
  ReceiveRecord(MSG_NPC_FIGHTINFO_RES, Record(1004, {{1, 0, true, 3}}));
  EXPECT_EQ(Sent(MSG_NPC_FIGHT_REQ), 0u);
  EXPECT_TRUE(NpcFightFacade::IsPending());
  // The record with the matching config id completes the request: the checks run on it, the battle
  // request goes out and the pending state ends.
  ReceiveRecord(MSG_NPC_FIGHTINFO_RES, Record(1003, {{1, 0, false, 0}}));
  EXPECT_EQ(Sent(MSG_NPC_FIGHT_REQ), 1u);
  EXPECT_FALSE(NpcFightFacade::IsPending());
  // One record step per request: a second record starts nothing.
  ReceiveRecord(MSG_NPC_FIGHTINFO_RES, Record(1003, {{1, 0, false, 0}}));
  EXPECT_EQ(Sent(MSG_NPC_FIGHT_REQ), 1u);
  // The guard was forgotten with the record; a new request goes out at once.
  NpcFightFacade::FightNpc(trainer.get());
  EXPECT_EQ(Sent(MSG_NPC_FIGHTINFO_REQ), 2u);
  // Unanswered, a tap within 10 seconds sends nothing; after them the request is given up and a
  // new one goes out.
  Until([] { return false; }, 50);
  EXPECT_TRUE(NpcFightFacade::IsPending());
  NpcFightFacade::FightNpc(trainer.get());
  EXPECT_EQ(Sent(MSG_NPC_FIGHTINFO_REQ), 2u);
  // 50 and 60 frames make 5 and 6 seconds, 11 in total. The ignored tap in between must not
  // restart the ten seconds, or only 6 would have passed and no new request would go out.
  Until([] { return false; }, 60);
  NpcFightFacade::FightNpc(trainer.get());
  EXPECT_EQ(Sent(MSG_NPC_FIGHTINFO_REQ), 3u);
  // A lost connection gives the pending request up too.
  EXPECT_TRUE(NpcFightFacade::IsPending());
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_FALSE(NpcFightFacade::IsPending());
  // A sweep needs three stars.
  NpcFightFacade::AutoFightNpc(other.get(), false, false, nullptr);
  // Two stars block the sweep, but the record still uses up the request, so the next call can ask
  // again at once.
  ReceiveRecord(MSG_NPC_FIGHTINFO_RES, Record(1004, {{1, 1, true, 2}}));
  EXPECT_EQ(Sent(MSG_NPC_AUTOFIGHT_REQ), 0u);
  NpcFightFacade::AutoFightNpc(other.get(), false, false, nullptr);
  ReceiveRecord(MSG_NPC_FIGHTINFO_RES, Record(1004, {{1, 1, true, 3}}));
  EXPECT_EQ(Sent(MSG_NPC_AUTOFIGHT_REQ), 1u);
}

}  // namespace npc_fight_test

namespace npc_fight_test {

TEST_F(NpcFightMgrTest, BuyingAnAttemptFollowsTheLimitsTheVipAllowanceAndThePriceByPurchases) {
  auto eliteScene = std::make_shared<SceneConfig>();
  eliteScene->ID = kEliteScene;
  eliteScene->IsElite = true;
  SceneConfigMgr::Instance().config.Add(kEliteScene, eliteScene);
  // Moves the second NPC to the elite scene, so that the two rows cover both sets of rules: the
  // trainer with 10 normal battles a day and this one with 3 elite ones.
  other->SceneId = kEliteScene;
  // The allowance is how many elite attempts may be bought: 1 at VIP level 0 and 3 at level 1.
  // These are the two numbers the VIP box shows later, as the current and the highest allowance.
  for (const auto& [level, allowance] : {std::pair{0u, 1u}, std::pair{1u, 3u}}) {
    auto vip = std::make_shared<VipConfig>();
    vip->VIPType = level;
    vip->ResetEliteNpcCnt = allowance;
    VipConfigMgr::Instance().config.Set(level, vip);
  }
  std::uint64_t diamonds = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> vipBoxes;
  NpcFightPorts& ports = NpcFightPorts::Instance();
  ports.diamonds = [&diamonds] { return diamonds; };
  // Records the two numbers and ignores the callback, so nothing follows from the box in this
  // test.
  ports.showVipMsgBox = [&vipBoxes](std::uint32_t cur, std::uint32_t max, std::function<void()>) {
    vipBoxes.emplace_back(cur, max);
    return true;
  };
  const struct {
    const char* name;
    bool elite;
    std::uint32_t today;
    std::uint32_t bought;
    std::uint64_t diamonds;
    bool asks;
    bool sent;
    // The price is picked by the number already bought: 0 gives 10, 1 gives 20, and 2 has no
    // price, so no question is asked. With 15 diamonds the second purchase still asks, but Yes
    // sends nothing, so the diamonds are checked after the confirmation. An elite NPC with one
    // purchase at VIP level 0 has reached the allowance of 1 and gets the VIP box instead.
    std::size_t vipBoxes;
  } cases[] = {
      {"attempts left", false, 5, 0, 100, false, false, 0},
      {"first purchase at its price", false, 10, 0, 10, true, true, 0},
      {"second purchase costs the second price", false, 10, 1, 15, true, false, 0},
      {"second purchase paid", false, 10, 1, 20, true, true, 0},
      {"no price left", false, 10, 2, 100, false, false, 0},
      {"elite within the VIP allowance", true, 3, 0, 10, true, true, 0},
      {"elite at the VIP allowance", true, 3, 1, 100, false, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    diamonds = c.diamonds;
    vipBoxes.clear();
    const std::size_t before = Sent(MSG_NPC_BUYFIGHTCNT_REQ);
    const auto& npcRow = c.elite ? other : trainer;
    pb::MsgNpcFightInfoRes rec = Record(npcRow->ID, {{1, c.today, true, 3}});
    rec.mutable_npcfightinfo(0)->set_buyfightcnt(c.bought);
    NpcFightFacade::BuyCnt(npcRow.get(), npcRow->NpcFightCfgMgr.GetConfig(eNpcFightDifficultyType::eNFDT_Normal), &rec);
    MessageBoxUI* box = MessageBoxUI::Instance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->IsVisible(), c.asks);
    if (c.asks) {
      auto* yes = EngineExtends::GetChildControl<engine::UIButton>(box->GetParentGO(), "YesButton");
      ASSERT_NE(yes, nullptr);
      yes->onClick.Invoke();
      // Gives the press twenty frames to take effect. The box must also be gone by then, since a
      // following case may expect it to be hidden.
      Until([] { return false; }, 20);
    }
    EXPECT_EQ(Sent(MSG_NPC_BUYFIGHTCNT_REQ), before + (c.sent ? 1 : 0));
    EXPECT_EQ(vipBoxes.size(), c.vipBoxes);
    if (!vipBoxes.empty()) { EXPECT_EQ(vipBoxes[0], (std::pair<std::uint32_t, std::uint32_t>{1, 3})); }
  }
}

}  // namespace npc_fight_test
