/*
 * Checks the battle tool's choices against small hand-made config tables. The fixture fills the
 * scene, area, fish and NPC tables and points place at the one scene row; Kind then builds a room
 * of a chosen type, and the tests compare what FightTool returns for it. Several tests run through
 * tables of cases, where the room type or area ids printed on failure tell which case broke. The
 * last two tests cover the end rewards and the learned skills.
 */
#include "battle/tools/fight_tool.h"

#include <gtest/gtest.h>

#include "battle/fight_test_support.h"
#include "config/tables/fish_area_config.h"
#include "config/tables/npc_config.h"
#include "config/tables/scene_config.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"

namespace {

using namespace fight_test;

class FightToolTest : public FightTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, then the rows the tests rely on are added on top.
    FightTest::SetUp();
    auto scene = std::make_shared<SceneConfig>();
    scene->ID = 102;
    scene->EnterEffectId = 4;
    scene->FightSceneResource = "Fight_Grass";
    // Area 2 carries "-1" and effect 0 to show the two rules apart: its scene name is ignored, but
    // its effect is taken.
    for (auto [id, effect, resource] : {std::tuple{1u, 7, "Fight_Meadow"}, std::tuple{2u, 0, "-1"}}) {
      auto area = std::make_shared<PetAreaConfig>();
      area->AreaId = id;
      area->EnterEffectId = effect;
      area->FightSceneResource = resource;
      scene->PetAreaCfgMgr.config.Add(id, area);
    }
    SceneConfigMgr::Instance().config.Add(102, scene);
    // Fish area 2 does the same for fishing: no scene of its own, yet an effect of 4002.
    for (auto [id, effect, resource] : {std::tuple{1u, 4001, "Fight_Lake"}, std::tuple{2u, 4002, "-1"}}) {
      auto fish = std::make_shared<FishAreaConfig>();
      fish->ID = id;
      fish->EnterEffectId = effect;
      fish->FightSceneResource = resource;
      FishAreaConfigMgr::Instance().config.Add(id, fish);
    }
    auto npc = std::make_shared<NpcConfig>();
    npc->ID = 1003;
    // The NPC points at the same scene row as place, so its battle yields "Fight_Grass" through
    // the NPC's own SceneId.
    npc->SceneId = 102;
    npc->BackGroundMusic = "bgm_route";
    NpcConfigMgr::Instance().config.Add(1003, npc);
    place.scene = SceneConfigMgr::Instance().GetConfig(102);
  }
  // Starts from a wild battle and overwrites the types and the NPC. Battle type 2 stands for
  // rotation and 3 for the surge battle in these tests. The default pet 14 leads to the field
  // music, while pet 11 brings its own.
  FightRoom& Kind(std::uint32_t roomType, std::uint32_t battleType = 1, std::uint32_t npc = 0, std::uint32_t wild = 14) {
    pb::FightBegin begin = Wild(7, 1, wild);
    begin.set_roomtype(roomType);
    begin.set_battletype(battleType);
    begin.set_npccfgid(npc);
    return Room(begin);
  }
  FightPlace place;
};

TEST_F(FightToolTest, KindsFoldTheirRobotsAndChooseSceneAndMusic) {
  struct Case {
    std::uint32_t roomType;
    std::uint32_t battleType;
    std::uint32_t npc;
    const char* scene;
    const char* music;
  };
  // The two rows with battle type 2 show that rotation changes the scene but not the music. 1101
  // and 1201 are robots and must match their folded types 101 and 201. 204 is a cross type without
  // an entry of its own: it gets the default cross scene and the normal trainer track. Type 2 with
  // NPC 1003 takes its music from the NPC row.
  const std::vector<Case> cases = {
      {1, 1, 0, "Fight_Grass", "BG_MUSIC_BATTLE_FIELD"},
      {3, 1, 0, "JingJiChangZhanDou_01", "BG_MUSIC_BATTLE_3"},
      {3, 2, 0, "JingJiChangZhanDou_03", "BG_MUSIC_BATTLE_3"},
      {1, 2, 0, "JingJiChangZhanDou_03", "BG_MUSIC_BATTLE_FIELD"},
      {7, 1, 0, "YanZhiDongKuZhanDou_01", "BG_MUSIC_BATTLE_NORMAL_TRAINER"},
      {8, 1, 0, "ZhanDouShuZhanDou_01", "BG_MUSIC_BATTLE_NORMAL_TRAINER"},
      {9, 1, 0, "ShuXingShiLianZhanDou_01", "BG_MUSIC_BATTLE_NORMAL_TRAINER"},
      {2, 1, 1003, "Fight_Grass", "bgm_route"},
      {100, 1, 0, "Fight_Grass", "BG_MUSIC_BATTLE_RIVAL"},
      {101, 1, 0, "JingJiChangZhanDou_02", "BG_MUSIC_BATTLE_4"},
      {1101, 1, 0, "JingJiChangZhanDou_02", "BG_MUSIC_BATTLE_4"},
      {150, 1, 0, "JingJiChangZhanDou_05", "BG_MUSIC_BATTLE_4"},
      {1201, 1, 0, "JingJiChangZhanDou_02", "BG_MUSIC_BATTLE_1"},
      {202, 1, 0, "JingJiChangZhanDou_04", "BG_MUSIC_BATTLE_2"},
      {203, 1, 0, "JingJiChangZhanDou_05", "BG_MUSIC_BATTLE_1"},
      {204, 1, 0, "JingJiChangZhanDou_02", "BG_MUSIC_BATTLE_NORMAL_TRAINER"},
  };
  for (const Case& c : cases) {
    FightRoom& room = Kind(c.roomType, c.battleType, c.npc);
    EXPECT_EQ(FightTool::GetBattleSceneName(&room, place), c.scene) << c.roomType << "/" << c.battleType;
    EXPECT_EQ(FightTool::GetBattleBGMusicName(&room), c.music) << c.roomType << "/" << c.battleType;
  }
  EXPECT_EQ(FightTool::GetBattleSceneName(nullptr, place), "JingJiChangZhanDou_01");
  // A wild pet with music of its own plays it.
  EXPECT_EQ(FightTool::GetBattleBGMusicName(&Kind(1, 1, 0, 11)), "bgm_chirr");
}

TEST_F(FightToolTest, AreasAndFishAreasOverTheSceneAndForestOverAll) {
  struct Case {
    std::uint32_t petArea;
    std::uint32_t fishArea;
    const char* scene;
    std::int32_t effect;
  };
  // Each row gives the area ids, then the expected scene and effect. {1, 2} mixes sources: the
  // name stays with pet area 1 because fish area 2 has "-1", while the effect 4002 comes from the
  // fish area. {9, 9} has no rows, so the scene's own values remain.
  const std::vector<Case> cases = {
      {0, 0, "Fight_Grass", 4}, {1, 0, "Fight_Meadow", 7}, {2, 0, "Fight_Grass", 0},
      {1, 1, "Fight_Lake", 4001}, {1, 2, "Fight_Meadow", 4002}, {9, 9, "Fight_Grass", 4},
  };
  for (const Case& c : cases) {
    place.petAreaId = c.petArea;
    place.fishAreaId = c.fishArea;
    EXPECT_EQ(FightTool::GetBattleSceneName(&Kind(1), place), c.scene) << c.petArea << "/" << c.fishArea;
    EXPECT_EQ(FightTool::GetBattleEnterEffectId(place), c.effect) << c.petArea << "/" << c.fishArea;
    // Repeated for each area pair, since type 8 has to win over all of them.
    EXPECT_EQ(FightTool::GetBattleSceneName(&Kind(8), place), "ZhanDouShuZhanDou_01");
  }
  // Without a scene row the name stays empty, whereas the entrance effect has a fixed fallback.
  EXPECT_EQ(FightTool::GetBattleSceneName(&Kind(1), FightPlace{}), "");
  EXPECT_EQ(FightTool::GetBattleEnterEffectId(FightPlace{}), 110);
}

TEST_F(FightToolTest, KindPredicatesAndTheCrossServerOffset) {
  // A robot type counts as PvP unfolded, and 99 is the last type below the PvP range.
  EXPECT_TRUE(FightTool::IsPvpType(&Kind(1101)));
  EXPECT_FALSE(FightTool::IsPvpType(&Kind(99)));
  EXPECT_FALSE(FightTool::IsPvpType(nullptr));
  EXPECT_TRUE(FightTool::IsFieldType(&Kind(4)));
  EXPECT_TRUE(FightTool::IsNpcType(&Kind(10)));
  EXPECT_TRUE(FightTool::IsConsortiaBoss(&Kind(52)));
  EXPECT_TRUE(FightTool::IsUnlimitSurge(&Kind(3, 3)));
  // Type 50 is refused while 52, also a guild boss kind above, is not tested for surrender here.
  EXPECT_FALSE(FightTool::IsCanSurrender(&Kind(50)));
  EXPECT_TRUE(FightTool::IsCanSurrender(&Kind(2)));
  EXPECT_FALSE(FightTool::IsShowPvpMatchUI(&Kind(201)));

  // The room is not passed on: IsAlwaysNotSaveAuto reads the manager's current room, which Kind
  // has just replaced.
  Kind(100);
  EXPECT_TRUE(FightTool::IsAlwaysNotSaveAuto());
  Kind(2);
  EXPECT_FALSE(FightTool::IsAlwaysNotSaveAuto());
  // With no current room the answer is false as well.
  FightMgr::Instance().ReleaseFightRoom();
  EXPECT_FALSE(FightTool::IsAlwaysNotSaveAuto());

  EXPECT_EQ(FightTool::GetCrossFightType(1201), eCrossFightType::eCFT_NormalPvp);
  // These two sit on either side of the split: 1000 - 200 is 800, 1001 - 1200 is -199.
  EXPECT_EQ(static_cast<std::int32_t>(FightTool::GetCrossFightType(1000)), 800);
  EXPECT_EQ(static_cast<std::int32_t>(FightTool::GetCrossFightType(1001)), -199);
}

TEST_F(FightToolTest, RewardsComeInTheirOrderWithAZeroCountItemKept) {
  pb::FightFinished finished;
  EXPECT_FALSE(FightTool::IsHaveRwd(&finished));
  EXPECT_FALSE(FightTool::IsHaveRwd(nullptr));
  // mutable_finishedrwd makes the reward present but empty, so the next check passes the presence
  // test and still finds nothing to give.
  pb::MsgFightFinishReward* rwd = finished.mutable_finishedrwd();
  EXPECT_FALSE(FightTool::IsHaveRwd(&finished));
  EXPECT_TRUE(FightTool::HandleFightFinishRwd(rwd).empty());

  // The fields are set in another order than the one expected below, which shows that the list
  // order does not come from the order of setting.
  rwd->set_getfestivalpoint(3);
  rwd->set_getdiamond(2);
  auto* item = rwd->add_rwditems();
  item->set_itemid(2001);
  // The item is kept with a count of 0 in the expected list.
  item->set_itemnumber(0);
  rwd->set_gold(30);
  rwd->set_getexp(50);
  EXPECT_TRUE(FightTool::IsHaveRwd(&finished));
  using T = eRewardItemType;
  EXPECT_EQ(FightTool::HandleFightFinishRwd(rwd),
            (std::vector<RewardItem>{{T::eRTT_Exp, 0, 50, 0}, {T::eRTT_Gold, 0, 30, 0}, {T::eRTT_Item, 2001, 0, 0},
                                     {T::eRTT_Diamond, 0, 2, 0}, {T::eRTT_FestivalPointRMB, 0, 3, 0}}));
  // The null entry must keep its place as an empty list, so two inputs give two lists.
  const auto lists = FightTool::HandleFightFinishRwds({rwd, nullptr});
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_TRUE(lists[1].empty());

  pb::FightFinished runeOnly;
  // One rune entry with no fields set is enough, because only the list's size is looked at.
  runeOnly.mutable_finishedrwd()->add_runedatalist();
  EXPECT_TRUE(FightTool::IsHaveRwd(&runeOnly));
}

TEST_F(FightToolTest, LearnedSkillsAreListedForTeamPetsOnly) {
  PetMgr::Instance().Init();
  pb::MsgTeamPetSync team;
  auto* entry = team.add_teampetinfos();
  entry->set_posindex(1);
  entry->mutable_petinfo()->set_petobjid(101);
  entry->mutable_petinfo()->set_petcfgid(11);
  std::string bytes = team.SerializePartialAsString();
  // The team goes in as a framed message through NetMgr; the assert that follows stops the test if
  // pet 101 did not reach PetMgr.
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(
      MSG_PET_TEAM_INFO_SYNC, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
  ASSERT_NE(PetMgr::Instance().GetTeamPetInfoByPetId(101), nullptr);

  google::protobuf::RepeatedPtrField<pb::MsgPetAddExpTotalInfo> infos;
  // With 0 skills the inner loop never touches mutable_skillinfolist, so that entry has no skill
  // list at all.
  for (auto [id, skills] : {std::pair{101u, 2}, std::pair{202u, 1}, std::pair{101u, 0}}) {
    auto* info = infos.Add();
    info->set_petid(id);
    for (int i = 0; i < skills; ++i) {
      auto* learnt = info->mutable_skillinfolist()->add_skillinfo();
      learnt->set_skillid(1020 + static_cast<std::uint32_t>(i));
      learnt->set_isneedreplace(i == 1);
    }
  }
  const std::vector<LearnNewSkillPetInfo> learned = FightTool::HandleLearnNewSkill(infos);
  ASSERT_EQ(learned.size(), 1u);  // 202 is not in the team; the second 101 learned nothing
  EXPECT_EQ(learned[0].petInfo.petobjid(), 101u);
  ASSERT_EQ(learned[0].petSkillInfoList.size(), 2u);
  // Skill ids count up from 1020, so the second one is 1021, and it alone is marked for
  // replacement.
  EXPECT_EQ(learned[0].petSkillInfoList[1].skillid(), 1021u);
  EXPECT_TRUE(learned[0].petSkillInfoList[1].isneedreplace());
  PetMgr::Instance().Release();
}

}  // namespace
