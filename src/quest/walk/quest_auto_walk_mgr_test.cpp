// Where a quest walk goes, what its arrival does, the approach loop and its cap, and guild quests
// from the hot-loaded script.
#include "quest/walk/quest_auto_walk_mgr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tables/scene_config.h"
#include "engine/time/frame_driver.h"
#include "hotfix/hotfix_test_support.h"
#include "item/manager/item_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/pet_test_support.h"
#include "proto/item.pb.h"
#include "proto/npc.pb.h"
#include "quest/quest_test_support.h"
#include "rune/manager/rune_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/walk/walk_check_npc_in_the_way_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

using quest_test::NpcObjId;
using E = eQuestStatus;
using TT = eQuestTargetType;

// Records every walk and fly instead of moving anything, and hands control of the walk's end to
// the test. Only the newest arrival callback is kept, since each further walk overwrites the one
// before it.
class FakeWalker final : public IQuestWalker {
 public:
  struct Walk {
    std::int32_t sceneId;
    engine::Vector3 pos;
    engine::Vector3 originPos;
  };
  void WalkToScenePos(std::int32_t _sceneId, engine::Vector3 _pos, Arrival _arrival, engine::Vector3 _originPos) override {
    walks.push_back({_sceneId, _pos, _originPos});
    // The callback is held rather than called, so a test can look at the state between the start
    // of a walk and its end, and can move NPCs in between.
    arrival = std::move(_arrival);
  }
  // The ids are ignored: one flag decides for every quest and scene, and it starts false so that
  // tests walk unless they ask for a fly.
  bool IsCanFly(std::uint32_t, std::uint32_t) override { return canFly; }
  void WalkFly(const std::string& _text, std::uint32_t _questId, std::uint32_t _sceneId) override {
    // Text, quest and scene are joined into one string, so a single comparison covers all three,
    // as in "Fly to Fernleaf?|5|102".
    flies.push_back(_text + "|" + std::to_string(_questId) + "|" + std::to_string(_sceneId));
  }
  // Ends the walk under way; false stands for a walk that was broken off. A failed assertion
  // leaves only this method, not the test that called it.
  void Arrive(bool finished = true) {
    ASSERT_TRUE(arrival);
    // Taken out of the member before the call: a callback that started a new walk would otherwise
    // overwrite the function while it is running.
    auto a = std::move(arrival);
    a(finished, false);
  }

  std::vector<Walk> walks;
  std::vector<std::string> flies;
  IQuestWalker::Arrival arrival;
  bool canFly = false;
};

// An NPC with a scene node, so that it stands where it is put.
class PlacedNpc final : public NpcObject {
 public:
  PlacedNpc(std::uint32_t id, std::shared_ptr<const NpcConfig> row) : NpcObject(id, std::move(row)) {
    gameObject = engine::GameObject::Create("npc" + std::to_string(id));
  }
};

// Sets the player at the origin and gives three NPC rows a scene and point of their own: the giver
// in 101, the responder in 103 and the helper in 104. The different scenes let a test tell from
// the scene number alone which place a walk chose.
class QuestAutoWalkTest : public quest_test::QuestTest {
 protected:
  void SetUp() override {
    QuestTest::SetUp();
    // The position the factory is handed is dropped, so a new NPC stands at the origin, within
    // talking range of the player, until a test moves it.
    SceneObjectFactory::Instance().npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3)
        -> std::unique_ptr<NpcObject> { return std::make_unique<PlacedNpc>(id, std::move(row)); };
    PetMgr::Instance().Init();
    ItemMgr::Instance().Init();
    RuneMgr::Instance().Init();
    player = std::make_unique<TestObject>(7, eGOT_Player);
    player->SetPosition({0, 0, 0});
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    giver = NpcAt(1001, 101, {10, 0, 0});
    responder = NpcAt(1002, 103, {0, 0, 20});
    helper = NpcAt(1003, 104, {30, 0, 0});
    walk.SetWalker(&walker);
    walk.Init();
    // The manager is a singleton and outlives the fixture, while this handler captures the
    // fixture; the token lets TearDown take the handler off again.
    reached = walk.OnReachPosition.Add([this](QuestInfoPtr q) { reachedIds.push_back(q->questId); });
  }
  void TearDown() override {
    walk.OnReachPosition.Remove(reached);
    walk.Release();
    RuneMgr::Instance().Release();
    ItemMgr::Instance().Release();
    PetMgr::Instance().Release();
    QuestTest::TearDown();
  }
  // Changes the row that Npc returned in place, so whoever shares that row sees the scene and
  // position too.
  static std::shared_ptr<NpcConfig> NpcAt(std::uint32_t id, std::int32_t scene, engine::Vector3 pos) {
    auto row = Npc(id);
    row->SceneId = scene;
    row->Position = pos;
    return row;
  }
  // The target's own scene and point are set apart from those of the NPC it names, which shows
  // which of the two a walk used. Target 23, for example, lies in scene 106 but names NPC 1003 in
  // scene 104. The row is found again by its id in Hold, so tests can drop the return value.
  static std::shared_ptr<QuestTargetConfig> TargetAt(std::uint32_t id, TT type, std::int32_t scene, engine::Vector3 pos,
                                                     std::uint32_t p1 = 0, std::uint32_t p2 = 0, std::uint32_t count = 1) {
    auto row = Target(id, type, p1, p2, count);
    row->TargetSceneId = scene;
    row->TargetPos = pos;
    return row;
  }
  // The quest held in the status with the targets' slots as (id, count, done).
  void Hold(E status, std::vector<T> slots, std::uint32_t quest = 5) {
    std::vector<std::shared_ptr<QuestTargetConfig>> rows;
    // Rows keep the order of the slots, and a slot whose id has no config row gives a null in its
    // place rather than shifting the later ones. The cast is needed because the table hands out
    // const rows while the list takes mutable ones.
    for (const T& s : slots) rows.push_back(QuestTargetConfigMgr::Instance().GetSharedConfig(s.id) == nullptr
                                                ? nullptr
                                                : std::const_pointer_cast<QuestTargetConfig>(QuestTargetConfigMgr::Instance().GetSharedConfig(s.id)));
    // The config row comes first and the pushed record second; both carry the same quest id, and
    // both name 1001 as giver and 1002 as responder.
    Quest(quest, eQuestType::eQT_MainLine, rows, giver, responder);
    Full({Info(Base(quest, status, NpcObjId(1001), NpcObjId(1002)), slots)});
  }
  // Pets get the ids 1, 2 and so on in list order, all in the team, with an empty bag: {9, 3}
  // makes pet 1 of species 9 and pet 2 of species 3.
  static void Pets(std::vector<std::uint32_t> species) {
    pet_test::Entries team;
    for (std::size_t i = 0; i < species.size(); ++i) team.emplace_back(static_cast<std::uint32_t>(i + 1), pet_test::Pet(i + 1, species[i]));
    Push(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync(team));
    Push(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync({}));
  }
  static void Bag(std::uint32_t item) {
    auto row = std::make_shared<ItemConfig>();
    row->ID = item;
    ItemConfigMgr::Instance().config.Set(item, row);
    pb::MsgItemSync bag;
    auto* entry = bag.add_iteminfo();
    entry->set_guid("g1");
    entry->set_itemid(item);
    entry->set_overlap(1);
    Push(MSG_ITEM_SYNC, bag);
  }
  // The ids are those of NPC objects, not of config rows, so expectations go through NpcObjId.
  // They stand in the order the requests were sent.
  std::vector<std::uint32_t> Talks() const {
    std::vector<std::uint32_t> out;
    for (const auto& r : SentOf<pb::MsgNpcTalkReq>(MSG_NPC_TALK_REQ)) out.push_back(r.npcid());
    return out;
  }
  void Step(int frames = 1) { clock.StepFrames(frames); }

  std::unique_ptr<TestObject> player;
  std::shared_ptr<NpcConfig> giver, responder, helper;
  FakeWalker walker;
  QuestAutoWalkMgr& walk = QuestAutoWalkMgr::Instance();
  std::vector<std::uint32_t> reachedIds;
  Event<QuestInfoPtr>::Token reached{};
};

// Runs one table of states through GetQuestWalkPos without starting a walk. Every place in it has
// its own scene number, so a wrong choice fails on the scene.
TEST_F(QuestAutoWalkTest, TheWalkPositionFollowsTheStatusAndTheFirstOpenTarget) {
  TargetAt(21, TT::eQTT_CatchPet, 102, {40, 0, 30}, 0, 0, 2);
  TargetAt(22, TT::eQTT_TalkWithNpc, 105, {5, 0, 5}, 1003);
  TargetAt(23, TT::eQTT_GiveNpcItem, 106, {6, 0, 6}, 1003, 2001);
  // Param1 is the species wanted and the count is how many: with species 9 and count 2, pets {9,
  // 3} give one match and fall short, while {9, 9} give two and send the walk to the responder.
  TargetAt(24, TT::eQTT_GiveNpcPet, 107, {7, 0, 7}, 9, 0, 2);
  struct Case {
    const char* why;
    E status;
    std::vector<T> slots;
    std::vector<std::uint32_t> pets;
    bool item;
    std::optional<std::int32_t> scene;
    engine::Vector3 aim;
  };
  const std::vector<Case> cases = {
      {"available: the giver", E::eQS_Available, {}, {}, false, 101, {10, 0, 0}},
      {"complete: the responder", E::eQS_Complete, {{21, 2, true}}, {}, false, 103, {0, 0, 20}},
      {"in progress: the target's point", E::eQS_InComplete, {{21, 1, false}}, {}, false, 102, {40, 0, 30}},
      {"a completed slot is skipped", E::eQS_InComplete, {{21, 2, true}, {22, 0, false}}, {}, false, 105, {5, 0, 5}},
      {"every slot completed: no walk", E::eQS_InComplete, {{21, 2, true}}, {}, false, std::nullopt, {}},
      {"give-item without the item: the target's point", E::eQS_InComplete, {{23, 0, false}}, {}, false, 106, {6, 0, 6}},
      {"give-item with the item: NPC Param1", E::eQS_InComplete, {{23, 0, false}}, {}, true, 104, {30, 0, 0}},
      {"too few fitting pets: the target's point", E::eQS_InComplete, {{24, 0, false}}, {9, 3}, false, 107, {7, 0, 7}},
      {"enough fitting pets: the responder", E::eQS_InComplete, {{24, 0, false}}, {9, 9}, false, 103, {0, 0, 20}},
      {"failed: no walk", E::eQS_Failed, {}, {}, false, std::nullopt, {}},
  };
  // Each case holds a quest of its own, starting at 101, so a record left by an earlier case
  // cannot answer for a later one.
  std::uint32_t id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    // The pet and item managers live on through the loop, so each case pushes its pets and its bag
    // even when they are empty.
    Pets(c.pets);
    if (c.item) Bag(2001);
    else Push(MSG_ITEM_SYNC, pb::MsgItemSync());
    Hold(c.status, c.slots, ++id);
    const auto quest = QuestMgr::Instance().GetQuestInfo(id);
    ASSERT_NE(quest, nullptr);
    const auto pos = QuestAutoWalkMgr::GetQuestWalkPos(*quest);
    ASSERT_EQ(pos.has_value(), c.scene.has_value());
    // The check above has already matched both sides, so a missing position here is the expected
    // result and there is nothing more to compare.
    if (!pos) continue;
    EXPECT_EQ(pos->sceneId, *c.scene);
    // The aim is compared through originPos, because pos is the stop point short of it, which
    // depends on where the player stands.
    EXPECT_EQ(pos->originPos, c.aim);
  }
}

TEST_F(QuestAutoWalkTest, TheStopPointLiesShortOfTheAimOnTheStraightLineAndTakesItsHeight) {
  struct Case {
    engine::Vector3 from, aim, expect;
  };
  // The length walked is the horizontal distance less 0.8, laid along the 3D direction. For the
  // aim {3, 4, 0} that is 3 - 0.8 = 2.2, times 3/5, so x = 1.32; taking the 3D distance 5 instead
  // would give 2.52. For {0.5, 2, 0} the horizontal 0.5 is below 0.8, so the length is 0 although
  // the aim is over 2 away.
  const std::vector<Case> cases = {
      {{0, 0, 0}, {10, 0, 0}, {9.2f, 0, 0}},
      {{0, 0, 0}, {0.5f, 2, 0}, {0, 2, 0}},  // closer than 0.8: the player's own point at the aim's height
      // Along the 3D line: the horizontal part is shortened by the height, then the aim's height is taken.
      {{0, 0, 0}, {3, 4, 0}, {3 * 2.2f / 5, 4, 0}},
  };
  for (const Case& c : cases) {
    player->SetPosition(c.from);
    // Target 21 and quest 5 are set again in each round, so the position is worked out from this
    // round's aim.
    TargetAt(21, TT::eQTT_CatchPet, 102, c.aim);
    Hold(E::eQS_InComplete, {{21, 0, false}});
    const auto pos = QuestAutoWalkMgr::GetQuestWalkPos(*QuestMgr::Instance().GetQuestInfo(5));
    ASSERT_TRUE(pos.has_value());
    EXPECT_NEAR(pos->pos.x, c.expect.x, 1e-4f);
    EXPECT_NEAR(pos->pos.y, c.expect.y, 1e-4f);
    EXPECT_NEAR(pos->pos.z, c.expect.z, 1e-4f);
  }
}

TEST_F(QuestAutoWalkTest, AnArrivalRaisesTheEventAndTalksToTheNpcInRange) {
  TargetAt(22, TT::eQTT_TalkWithNpc, 105, {5, 0, 5}, 1003);
  Place(helper);  // stands at the origin, where the player is
  Hold(E::eQS_InComplete, {{22, 0, false}});
  walk.AutoWalk(5, true);
  ASSERT_EQ(walker.walks.size(), 1u);
  // The walk goes to the target's own scene 105, not to 104 where the row of NPC 1003 lies; the
  // NPC matters only for the talk on arrival.
  EXPECT_EQ(walker.walks[0].sceneId, 105);
  walker.Arrive();
  EXPECT_EQ(reachedIds, std::vector<std::uint32_t>{5});
  EXPECT_EQ(Talks(), std::vector<std::uint32_t>{NpcObjId(1003)});

  // A broken-off walk forgets the quest and raises nothing.
  walk.AutoWalk(5, true);
  walker.Arrive(false);
  EXPECT_EQ(walk.GetCurQuestInfo(), nullptr);
  EXPECT_EQ(reachedIds.size(), 1u);
  // An unknown quest walks nowhere.
  walk.AutoWalk(77, true);
  // Two walks were started for quest 5, and the unknown quest 77 adds none.
  EXPECT_EQ(walker.walks.size(), 2u);
}

TEST_F(QuestAutoWalkTest, AFlyIsOfferedInsteadOfAWalkWhenAllowed) {
  auto scene = std::make_shared<SceneConfig>();
  scene->ID = 102;
  scene->ShowName = "Fernleaf";
  SceneConfigMgr::Instance().config.Set(102, scene);
  // The question is this message with the scene's ShowName put in for {0}, so both the message and
  // the scene row have to exist before the walk starts.
  Messages("WalkFly_Quest\tFly to {0}?\n");
  TargetAt(21, TT::eQTT_CatchPet, 102, {40, 0, 30});
  Hold(E::eQS_InComplete, {{21, 0, false}});
  walker.canFly = true;
  walk.AutoWalk(5, true);
  EXPECT_TRUE(walker.walks.empty());
  EXPECT_EQ(walker.flies, std::vector<std::string>{"Fly to Fernleaf?|5|102"});
  EXPECT_NE(walk.GetCurQuestInfo(), nullptr);  // a fly keeps the quest
}

TEST_F(QuestAutoWalkTest, AnNpcOutOfRangeIsWalkedToAgainAFrameLaterAtMostFiveTimes) {
  TargetAt(22, TT::eQTT_TalkWithNpc, 105, {5, 0, 5}, 1003);
  NpcObject* npc = Place(helper);
  npc->SetPosition({50, 0, 50});
  Hold(E::eQS_InComplete, {{22, 0, false}});
  walk.AutoWalk(5, true);
  // Each arrival finds the NPC at {50, 0, 50}, out of range. The count of walks stays the same on
  // arrival and grows by one in the next frame, so after five rounds there are six walks: the
  // first and five retries.
  for (std::uint32_t i = 0; i < QuestAutoWalkMgr::kMaxApproachTries; ++i) {
    walker.Arrive();
    EXPECT_EQ(walker.walks.size(), i + 1) << "the next walk waits a frame";
    Step();
    ASSERT_EQ(walker.walks.size(), i + 2);
  }
  walker.Arrive();
  // The sixth arrival is past the cap. Several frames are run, so that a retry coming later than
  // one frame would show up as well.
  Step(3);
  EXPECT_EQ(walker.walks.size(), QuestAutoWalkMgr::kMaxApproachTries + 1);
  EXPECT_EQ(walk.GetCurQuestInfo(), nullptr);
  EXPECT_TRUE(Talks().empty());

  // Once the NPC comes within range the next arrival talks.
  walk.AutoWalk(5, true);
  // The count of tries starts afresh after the give-up: this arrival is out of range again and
  // still gets its retry.
  walker.Arrive();
  Step();
  // The NPC moves while the second walk is under way, which shows that range is judged at arrival
  // and not when the walk begins.
  npc->SetPosition({0, 0, 0});
  walker.Arrive();
  EXPECT_EQ(Talks(), std::vector<std::uint32_t>{NpcObjId(1003)});
  // The in-the-way event forgets the quest, so a pending retry walks nowhere.
  npc->SetPosition({50, 0, 50});
  walk.AutoWalk(5, true);
  // Counted after AutoWalk, so it includes this walk itself and only a retry could raise it.
  const std::size_t before = walker.walks.size();
  walker.Arrive();
  // Raised between the arrival that plans the retry and the frame that would carry it out.
  WalkCheckNpcInTheWayMgr::Instance().OnNpcInTheWayAction.Invoke();
  Step(2);
  EXPECT_EQ(walker.walks.size(), before);
}

TEST_F(QuestAutoWalkTest, ACompleteQuestPlaysItsMovieBeforeTheResponderTalk) {
  TargetAt(21, TT::eQTT_CatchPet, 102, {40, 0, 30});
  Hold(E::eQS_Complete, {{21, 2, true}});
  // Has to follow Hold, which builds the quest's config row; the row in the table is then changed
  // in place.
  std::const_pointer_cast<QuestConfig>(QuestConfigMgr::Instance().GetSharedConfig(5))->CompleteMovieId = 40;
  Place(responder);
  walk.AutoWalk(5, true);
  walker.Arrive();
  EXPECT_TRUE(Talks().empty());
  // The newest movie is the one this arrival started. Its index is what EndMovie needs, and the
  // talk request goes out only once it has ended.
  const std::size_t movie = movies.size() - 1;
  EXPECT_EQ(movies[movie], 40);
  EndMovie(movie);
  EXPECT_EQ(Talks(), std::vector<std::uint32_t>{NpcObjId(1002)});
}

// Guild quests: the script's answer is checked before use.
class GuildQuestWalkTest : public HotfixTest {
 protected:
  // Quest 60 and its target 61 exist as config rows only. No record is pushed for the quest, so a
  // lookup has to turn to the guild script.
  void SetUp() override {
    HotfixTest::SetUp();
    auto target = std::make_shared<QuestTargetConfig>();
    target->ID = 61;
    target->TargetType = TT::eQTT_ConsortiaCatchPet;
    QuestTargetConfigMgr::Instance().config.Set(61, target);
    auto row = std::make_shared<QuestConfig>();
    row->ID = 60;
    QuestConfigMgr::Instance().config.Set(60, row);
  }
  // The body is placed between the class and the creation of its Instance, so the methods a test
  // supplies are defined before the object that is asked for them exists.
  void Load(const std::string& body) {
    LoadSigned({{"hot_app", BuiltInApp("fake")},
                {"guild", "local M = hot.class('Hot.ConsortiaQuestModule', { static = { Instance = hot.null } })\n" + body +
                              "\nM.Instance = hot.new('Hot.ConsortiaQuestModule')\n"}});
  }
};

// The script answers with status 4, read back as eQS_InComplete, and one target slot. It echoes
// whatever id it is asked for, so it would answer for quest 99 too; that lookup is null because no
// config row 99 exists.
TEST_F(GuildQuestWalkTest, AValidRecordOfAKnownQuestIsTheGuildQuest) {
  Load(R"lua(function M:GetQuestInfo(id)
  local q = hot.record("pb.MsgQuestInfo")
  local b = hot.record("pb.MsgQuestBaseInfo")
  b.questId = id; b.questStatus = 4; b.updateTime = 0; b.npcGiverId = 0; b.npcResponserId = 0
  q.baseInfo = b
  local t = hot.record("pb.MsgQuestTargetStatus")
  t.questTargetId = 61; t.currentCount = 1; t.isCompleted = false
  q.questTarget = { t }
  return q
end)lua");
  const QuestInfoPtr quest = QuestAutoWalkMgr::Instance().FindQuestInfo(60);
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->questStatus, E::eQS_InComplete);
  ASSERT_NE(quest->GetTargetInfo(0), nullptr);
  EXPECT_EQ(quest->GetTargetInfo(0)->currentCount, 1u);
  EXPECT_EQ(QuestAutoWalkMgr::Instance().FindQuestInfo(99), nullptr) << "a quest in no row";
}

TEST_F(GuildQuestWalkTest, AMissingModuleOrAnAnswerOfTheWrongShapeIsNoGuildQuest) {
  // The count of misses is shared beyond this test, so it is cleared first and the final check
  // sees only what happens here.
  ScriptSingleton::ResetMisses();
  EXPECT_EQ(QuestAutoWalkMgr::Instance().FindQuestInfo(60), nullptr);  // nothing loaded
  // A plain number instead of a quest record: the method exists and runs, but its answer cannot be
  // turned into a quest.
  Load("function M:GetQuestInfo(id) return 60 end");
  QuestAutoWalkMgr::Instance().SetWalker(nullptr);
  EXPECT_EQ(QuestAutoWalkMgr::Instance().FindQuestInfo(60), nullptr);
  EXPECT_GE(ScriptSingleton::LoggedMisses(), 1u);
}

}  // namespace
