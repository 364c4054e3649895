/*
 * Tests the fly check and the request against a small world of four scenes in three map rows.
 * SetUp fills the tables and catches outgoing messages in `sent`; Enter then makes a scene current
 * through a received scene change. Without Enter there is no current scene, and each flight is
 * refused.
 */
#include "world/walk/walk_fly_mgr.h"

#include <gtest/gtest.h>

#include "config/tables/quest_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "core/loop/stage_test_support.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

class WalkFlyMgrTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    for (std::int32_t id : {101, 102, 201, 302}) {
      auto scene = std::make_shared<SceneConfig>();
      scene->ID = id;
      SceneConfigMgr::Instance().config.Add(id, scene);
    }
    auto town = SceneConfigMgr::Instance().GetSharedConfig(101);
    auto convey = std::make_shared<ConveyConfig>();
    convey->ID = 1;
    convey->ToScene = 201;
    // The table hands out const rows, so the cast is needed to give scene 101 its convey to 201
    // after the row was added.
    std::const_pointer_cast<SceneConfig>(town)->ConveyCfgMgr.config.Add(1, convey);
    Map(1, {101, 102});
    Map(2, {201});
    Map(3, {302});
    Quest(10, eQuestType::eQT_MainLine, false);
    Quest(11, eQuestType::eQT_MainLine, true);
    walk.sender = [this](MsgTypes type, const google::protobuf::Message& msg) { sent.emplace_back(type, msg.SerializeAsString()); };
    walk.Init();
  }
  void TearDown() override { walk.Release(); }
  // The scenes listed in one row form one region, so 101 and 102 share row 1 and count as near
  // each other.
  static void Map(std::uint32_t id, std::vector<std::uint32_t> scenes) {
    auto row = std::make_shared<WorldMapConfig>();
    row->ID = id;
    row->IsOpen = true;
    row->SceneId = std::move(scenes);
    WorldMapConfigMgr::Instance().config.Add(id, row);
  }
  static void Quest(std::uint32_t id, eQuestType type, bool fly) {
    auto row = std::make_shared<QuestConfig>();
    row->ID = id;
    row->QuestType = type;
    row->IsFly = fly;
    QuestConfigMgr::Instance().config.Add(id, row);
  }
  static void Enter(std::uint32_t scene) { ReceiveSceneChange(scene, {}); }

  WalkMgr& walk = WalkMgr::Instance();
  WalkFlyMgr& fly = WalkFlyMgr::Instance();
  std::vector<std::pair<MsgTypes, std::string>> sent;
};

// Quests 10 and 11 are both main-line and differ only in IsFly. From scene 101, which has a convey
// to 201, quest 10 is refused and quest 11 is allowed. Quest 11 to 102 still fails, because the
// region test comes before the quest test.
TEST_F(WalkFlyMgrTest, RefusalsAndTheRegionRule) {
  EXPECT_FALSE(fly.IsCanFly(2, 0, 0, 0));  // no current scene
  Enter(101);
  const struct {
    std::uint32_t type, p1, p2;
    bool allowed;
    const char* why;
  } cases[] = {
      {2, 0, 0, true, "egg place in another region"},
      {3, 0, 0, false, "unknown fly type"},
      {1, 11, 102, false, "same region"},
      {1, 10, 201, false, "main-line quest with a convey to its scene is walked"},
      {1, 11, 201, true, "main-line quest that allows flying"},
      {1, 99, 201, false, "no quest row"},
  };
  for (const auto& c : cases) EXPECT_EQ(fly.IsCanFly(c.type, c.p1, c.p2, 0), c.allowed) << c.why;
  // Once set, the host decides in place of the row's own IsOpen, which is true for row 3.
  fly.isMapOpen = [](std::uint32_t id) { return id != 3; };
  EXPECT_FALSE(fly.IsCanFly(2, 0, 0, 0)) << "region not open";
}

TEST_F(WalkFlyMgrTest, AnEmptyTextSendsAtOnce) {
  Enter(101);
  // A refused flight must send nothing, even with an empty text.
  EXPECT_FALSE(fly.WalkFly("", 1, 10, 201, 0));
  EXPECT_TRUE(sent.empty());
  EXPECT_TRUE(fly.WalkFly("", 2, 0, 0, 0));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].first, MSG_WALK_FLYSCENE_REQ);
  // Just the fly type is written, since parameters of 0 are left out.
  EXPECT_EQ(sent[0].second, std::string("\x08\x02", 2));
}

}  // namespace
