// The berry manager on the manual clock: announcements and leaves, pushes held back by the
// player's shows, the deferred creation from the newest push, the disconnect, and the shows.
#include "modes/berry/berry_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/fish_area_config.h"
#include "config/tables/item_config.h"
#include "config/tables/scene_config.h"
#include "core/loop/stage_test_support.h"
#include "core/services/login_events.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/time/frame_driver.h"
#include "modes/berry/berry_soft_soil_object.h"
#include "proto/walk.pb.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/dialog/system_tips_ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "ui/ui_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/scene_object_pool.h"
#include "world/objects/world_test_support.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

constexpr std::uint32_t kPlot = 130001;
constexpr std::uint32_t kBerry = 500001;

// Vetoes a scene change until the test clears the flag, which keeps the change pending for as long
// as the test needs.
class HoldSceneChange final : public ICheckChangeScene {
 public:
  bool IsCanChangeScene() override { return !hold; }
  bool hold = true;
};

// Records the animation triggers the shows send to the player and ignores every other call.
class TriggerView final : public IActorView {
 public:
  void MoveTo(engine::Vector3) override {}
  void Run() override {}
  void Stop() override {}
  void RideBike(std::uint32_t) override {}
  bool IsAnimState(eAnimState) const override { return false; }
  void Trigger(const std::string& name) override { triggers.push_back(name); }
  std::vector<std::string> triggers;
};

// The town with plot row 1 at (5, 0, 8); the player stands at the origin. Models come from the
// content's berry bundle.
class BerryMgrTest : public DialogTest {
 protected:
  void SetUp() override {
    RegisterDialogScreens(UIMgr::Instance());
    DialogTest::SetUp();
    // In the pick text {0} is the item name and {1} the count, and the semicolon separates two
    // tips. Three Chimeberries give "Picked 3 Chimeberry" and then "Into the bag".
    Messages("BerryShow_Plant\tPlanted {0}\nBerryShow_Pick\tPicked {1} {0};Into the bag\n");
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    fake = FakeLoopPorts::Install();
    for (const std::int32_t scene : {101, 102}) {
      auto row = std::make_shared<SceneConfig>();
      row->ID = scene;
      SceneConfigMgr::Instance().config.Add(row->ID, row);
    }
    auto soil = std::make_shared<BerrySoftSoilConfig>();
    soil->ID = 1;
    soil->SceneId = 101;
    soil->TriggerRange = 2.5f;
    BerrySoftSoilConfigMgr::Instance().config.Set(1, soil);
    auto plant = std::make_shared<BerryPlantConfig>();
    // The plant row and the item row share one id, because the pick reply's berry id is also used
    // to find the item's name.
    plant->ID = kBerry;
    plant->Model = "berry_red";
    BerryPlantConfigMgr::Instance().config.Set(kBerry, plant);
    auto item = std::make_shared<ItemConfig>();
    item->ID = kBerry;
    item->Name = "Chimeberry";
    ItemConfigMgr::Instance().config.Set(kBerry, item);
    // Without this hook the scene object manager has no maker for plots here. It builds the real
    // plot class, which the manager's cast expects.
    SceneObjectFactory::Instance().berrySoftSoil = [](std::uint32_t id, std::shared_ptr<const BerrySoftSoilConfig> row,
                                                      engine::Vector3 pos) {
      return std::make_unique<BerrySoftSoilObject>(id, eGOT_BerrySoftSoil, std::move(row), pos);
    };
    player = std::make_unique<TestObject>(7, eGOT_Player);
    auto viewPtr = std::make_unique<TriggerView>();
    // The raw pointer is taken before ownership moves to the player, and it is good only until the
    // player is reset.
    view = viewPtr.get();
    player->SetActorView(std::move(viewPtr));
    // The player must outlive the scene change further down, which would otherwise destroy its
    // game object.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    WalkMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    SceneObjectMgr::Instance().Init();
    WalkMgr::Instance().Init();
    mgr.Init();
    mgr.OnBerryInfoSyncAction.Add(this, &BerryMgrTest::OnInfo);
    // The walk and object managers need a call every frame, which the game loop would give them.
    // Here the stepped clock drives them.
    engine::FrameDriver::Instance().update.Add([] {
      WalkMgr::Instance().Run();
      SceneObjectMgr::Instance().Run();
    });
    ReceiveSceneChange(101, {0, 0, 0});
    // The tests start on a steady main stage, since a plot's object is not made before that.
    Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching(); });
  }
  void TearDown() override {
    mgr.OnBerryInfoSyncAction.Remove(this, &BerryMgrTest::OnInfo);
    // The disconnect is raised while the manager still listens, because Release alone would leave
    // the announced records in the singleton for the next test.
    LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
    mgr.Release();
    WalkMgr::Instance().Release();
    SceneObjectMgr::Instance().ClearAll();
    SceneObjectMgr::Instance().Release();
    SceneObjectFactory::Instance().berrySoftSoil = nullptr;
    // The hook goes before the player does, so nobody can ask it for a destroyed object.
    WalkHosts::Instance().getPlayerObject = nullptr;
    BerrySoftSoilConfigMgr::Instance().config.Clear();
    BerryPlantConfigMgr::Instance().config.Clear();
    ItemConfigMgr::Instance().config.Clear();
    player.reset();
    DialogTest::TearDown();
  }
  void OnInfo() { ++events; }
  // Steps frame by frame until the condition holds or the limit is reached. It does not fail by
  // itself when time runs out, so the caller's next check has to notice.
  void Until(const std::function<bool()>& done, int limit = 300) {
    for (int i = 0; i < limit && !done(); ++i) clock.Step();
  }
  static void Announce(std::uint32_t id, std::uint32_t row, engine::Vector3 at) {
    pb::MsgSoftSoilObjectSync sync;
    pb::MsgSoftSoilObject& plot = *sync.mutable_softsoilobject();
    plot.set_id(id);
    plot.set_cfgid(row);
    plot.set_x(at.x);
    plot.set_y(at.y);
    plot.set_z(at.z);
    ReceiveRecord(MSG_SOFTSOIL_OBJECT_SYNC, sync);
  }
  static void Push(std::uint32_t id, std::uint32_t stage, bool watering = false) {
    pb::MsgBerrySoftSoilInfoSync info;
    info.set_berrysoftsoilid(id);
    // Stage 0 stands for an empty plot and carries no berry id; stage 5 is the ripe one and the
    // only one with a number.
    info.set_berrycfgid(stage == 0 ? 0 : kBerry);
    info.set_berrystage(stage);
    info.set_berrynumber(stage == 5 ? 3 : 0);
    info.set_iswatering(watering);
    ReceiveRecord(MSG_BERRYSOFTSOIL_INFO_SYNC, info);
  }
  // The kind is a parameter, so a test can send a leave of another kind with a plot's id.
  static void Leave(std::uint32_t kind, std::uint32_t id) {
    pb::LeaveSync leave;
    leave.set_objecttype(kind);
    leave.set_objid(id);
    ReceiveRecord(MSG_LEAVE_SYNC, leave);
  }
  static void Watered(std::uint32_t id) {
    pb::MsgBerrySoftSoilWateringRes res;
    res.set_berrysoftsoilid(id);
    ReceiveRecord(MSG_BERRYSOFTSOIL_WATERING_RES, res);
  }
  static void Picked(std::uint32_t id, std::uint32_t berry) {
    pb::MsgBerrySoftSoilPickBerryRes res;
    res.set_berrysoftsoilid(id);
    res.set_berrycfgid(berry);
    // The count of 3 is the number the expected tip text shows.
    res.set_berrynumber(3);
    ReceiveRecord(MSG_BERRYSOFTSOIL_PICK_BERRY_RES, res);
  }
  static BerrySoftSoilObject* Plot(std::uint32_t id = kPlot) { return FindBerrySoftSoil(id); }
  // The stage the plot object shows; -1 without an object or a state.
  static int Stage(std::uint32_t id = kPlot) {
    BerrySoftSoilObject* plot = Plot(id);
    return plot != nullptr && plot->GetBerrySoftSoilInfo() != nullptr ? static_cast<int>(plot->GetBerrySoftSoilInfo()->berrystage()) : -1;
  }
  std::size_t Kettles() const {
    std::size_t n = 0;
    // The name is searched for a part, not compared whole, so a kettle whose name has something
    // added still counts.
    for (engine::Transform* c : player->GetGameObject()->transform()->children()) n += c->gameObject()->name().find("Kettle-01") != std::string::npos ? 1 : 0;
    return n;
  }

  BerryMgr& mgr = BerryMgr::Instance();
  std::shared_ptr<FakeLoopPorts> fake;
  std::unique_ptr<TestObject> player;
  TriggerView* view = nullptr;
  int events = 0;
};

// The first announcement stays, a plot never announced or gone is not shown, another kind's leave
// is not the plots', and a plot whose object went is made again from its held record.
TEST_F(BerryMgrTest, AnnouncementsLeavesAndPushesForUnknownPlots) {
  // The push comes before any announcement and must leave no trace, not even a stored state for
  // later.
  Push(kPlot, 1);
  clock.StepFrames(2);
  EXPECT_EQ(Plot(), nullptr);
  EXPECT_EQ(events, 0) << "an unannounced push raises nothing";
  Announce(kPlot, 1, {5, 0, 8});
  // The second announcement names another place for the same id. The checks below find x still at
  // 5, the place of the first.
  Announce(kPlot, 1, {50, 0, 80});
  ASSERT_EQ(mgr.GetPlots().size(), 1u);
  EXPECT_EQ(mgr.GetPlots().at(kPlot).x(), 5.0f);
  EXPECT_EQ(Plot(), nullptr) << "announced, not shown";
  Push(kPlot, 2);
  clock.StepFrames(2);
  ASSERT_NE(Plot(), nullptr);
  EXPECT_EQ(Plot()->GetPosition(), (engine::Vector3{5, 0, 8}));
  EXPECT_EQ(Stage(), 2);
  EXPECT_EQ(events, 1);
  Push(kPlot, 3);
  // No frame is stepped in between: with no show running, the push reaches an existing object
  // within the call.
  EXPECT_EQ(Stage(), 3) << "a shown plot takes a push at once";
  EXPECT_EQ(events, 2);

  Leave(eGOT_DropItem, kPlot);
  EXPECT_NE(Plot(), nullptr);
  // The object is removed behind the manager's back, so its record stays. The next push finds no
  // object and makes one at the recorded place.
  SceneObjectMgr::Instance().RemoveObject(eGOT_BerrySoftSoil, kPlot);
  Push(kPlot, 4);
  clock.StepFrames(2);
  EXPECT_EQ(Stage(), 4) << "made again from the held record";
  EXPECT_EQ(Plot()->GetPosition(), (engine::Vector3{5, 0, 8}));

  Leave(eGOT_BerrySoftSoil, kPlot);
  EXPECT_EQ(Plot(), nullptr);
  EXPECT_TRUE(mgr.GetPlots().empty());
  const int before = events;
  // The leave also took the record, so this push counts as one for an unknown plot and the event
  // count stays where it was.
  Push(kPlot, 5);
  clock.StepFrames(2);
  EXPECT_EQ(Plot(), nullptr);
  EXPECT_EQ(events, before);
  // A frame that does not decode changes nothing.
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_SOFTSOIL_OBJECT_SYNC, std::vector<std::uint8_t>{0xff, 0xff}));
  EXPECT_TRUE(mgr.GetPlots().empty());
}

TEST_F(BerryMgrTest, TheDisconnectRemovesEveryPlotAndLaterPushesAreDropped) {
  Announce(kPlot, 1, {5, 0, 8});
  // Two plots may use the same config row; they are told apart by their ids.
  Announce(kPlot + 1, 1, {7, 0, 8});
  Push(kPlot, 1);
  Push(kPlot + 1, 2);
  clock.StepFrames(2);
  ASSERT_NE(Plot(kPlot), nullptr);
  ASSERT_NE(Plot(kPlot + 1), nullptr);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(mgr.GetPlots().empty());
  EXPECT_TRUE(SceneObjectMgr::Instance().GetObjectList(eGOT_BerrySoftSoil).empty());
  // The plot would have to be announced again before a push could show it.
  Push(kPlot, 3);
  clock.StepFrames(2);
  EXPECT_EQ(Plot(kPlot), nullptr);
}

// Two pushes while a scene change is pending: one object, made with the newer state.
TEST_F(BerryMgrTest, TwoPushesBeforeTheCreationShowTheNewerState) {
  // The change to scene 101 is asked for but vetoed, so the walk manager stays ready to switch and
  // the creation routine keeps waiting.
  HoldSceneChange hold;
  WalkMgr::Instance().RegCheckChangeScene(&hold);
  ReceiveSceneChange(101, {0, 0, 0});
  clock.StepFrames(2);
  ASSERT_TRUE(WalkMgr::Instance().IsReadySwitchScene());
  Announce(kPlot, 1, {5, 0, 8});
  Push(kPlot, 1);
  // The watering mark differs as well as the stage, so the checks at the end show that the whole
  // newer push was used.
  Push(kPlot, 3, true);
  clock.StepFrames(20);
  EXPECT_EQ(Plot(), nullptr);
  // Twenty frames are not enough to make the object, since the wait depends on the stage and not
  // on time.
  EXPECT_TRUE(mgr.IsCreationPending(kPlot));
  EXPECT_EQ(events, 2) << "raised before the object exists";
  hold.hold = false;
  // These are the two conditions the creation waits for, so the object can be due only once both
  // hold.
  Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
  clock.StepFrames(2);
  // The check is a local object that the walk manager holds by pointer, so it is taken off before
  // the test ends.
  WalkMgr::Instance().UnRegCheckChangeScene(&hold);
  ASSERT_NE(Plot(), nullptr);
  EXPECT_EQ(Stage(), 3);
  EXPECT_TRUE(Plot()->GetBerrySoftSoilInfo()->iswatering());
  EXPECT_EQ(SceneObjectMgr::Instance().GetObjectList(eGOT_BerrySoftSoil).size(), 1u);
  EXPECT_FALSE(mgr.IsCreationPending(kPlot));
}

// A push during the pick show waits until the pick's tips have been shown; the plot keeps its
// ripe tree meanwhile.
TEST_F(BerryMgrTest, APushDuringThePickShowIsAppliedAfterIt) {
  Announce(kPlot, 1, {5, 0, 8});
  Push(kPlot, 5);
  clock.StepFrames(2);
  ASSERT_EQ(Stage(), 5);
  Picked(kPlot, kBerry);
  EXPECT_TRUE(mgr.GetPickShow().IsPicking());
  EXPECT_EQ(view->triggers, std::vector<std::string>{"BerryPick"});
  // The reply has already started the show, so this push to stage 0 is held back.
  Push(kPlot, 0);
  clock.StepSeconds(1.0f);
  EXPECT_EQ(SystemTip(), "") << "the tips come 1.2 s after the reply";
  clock.StepSeconds(0.5f);
  // The clock has now passed 1.2 s, at 1.5 s after the reply. The extra frames give the first tip
  // time to appear.
  clock.StepFrames(100);
  EXPECT_EQ(SystemTip(), "Picked 3 Chimeberry");
  ReadSystemTip();
  EXPECT_EQ(SystemTip(), "Into the bag");
  // Reading the first tip does not end the show. The second is still open, so the push keeps
  // waiting and the plot stays at stage 5.
  EXPECT_TRUE(mgr.GetPickShow().IsPicking());
  EXPECT_EQ(Stage(), 5);
  // The six berries are those on the tree model, not the number 3 from the push.
  EXPECT_EQ(Plot()->GetStageObject()->GetBerries().size(), 6u);
  ReadSystemTip();
  EXPECT_FALSE(mgr.GetPickShow().IsPicking());
  // The waiting routine notices the end of the show on a later frame, so the new stage needs a
  // step to appear.
  clock.StepFrames(2);
  EXPECT_EQ(Stage(), 0);
  EXPECT_TRUE(Plot()->GetStageObject()->GetBerries().empty());

  // A pick of an item without a row plays the animation only and holds nothing back.
  Picked(kPlot, 999);
  EXPECT_FALSE(mgr.GetPickShow().IsPicking());
  EXPECT_EQ(view->triggers.size(), 2u);
}

TEST_F(BerryMgrTest, ThePickTextIsSplitIntoOneTipPerPart) {
  // This text replaces the one from SetUp and ends in a semicolon, so two separators give three
  // parts, the last of them empty.
  Messages("BerryShow_Pick\tYou picked {1} {0};They are in the bag;\n");
  EXPECT_EQ(BerryPickShow::PickTips("Chimeberry", 3),
            (std::vector<std::string>{"You picked 3 Chimeberry", "They are in the bag", ""}));
}

// The flag is cleared by the last running kettle: a second watering keeps the show (and the push
// behind it) until its own kettle is put away.
TEST_F(BerryMgrTest, ASecondKettleKeepsTheWateringFlag) {
  Announce(kPlot, 1, {5, 0, 8});
  Push(kPlot, 1);
  clock.StepFrames(2);
  Watered(kPlot);
  EXPECT_TRUE(mgr.GetWateringShow().IsWatering());
  EXPECT_EQ(Kettles(), 1u);
  // The kettles start one second apart. At 2 s the first is gone and the second is one second old;
  // at 3 s the second is gone too. The steps thus need a kettle to last more than one second and
  // at most two.
  clock.StepSeconds(1.0f);
  Watered(kPlot);
  EXPECT_EQ(Kettles(), 2u);
  // Sent at 1 s with both kettles out, this push must outlast the first one's end, which the
  // unchanged stage 1 at 2 s shows.
  Push(kPlot, 2, true);
  clock.StepSeconds(1.0f);
  EXPECT_EQ(Kettles(), 1u) << "the first kettle is put away";
  EXPECT_TRUE(mgr.GetWateringShow().IsWatering());
  EXPECT_EQ(Stage(), 1);
  clock.StepSeconds(1.0f);
  EXPECT_EQ(Kettles(), 0u);
  EXPECT_FALSE(mgr.GetWateringShow().IsWatering());
  // As after the pick show, the held push is applied on a frame after the flag has cleared.
  clock.StepFrames(2);
  EXPECT_EQ(Stage(), 2);
  // Each watering reply plays its own animation, even while an earlier kettle is still out.
  EXPECT_EQ(view->triggers, (std::vector<std::string>{"BerryWater", "BerryWater"}));
}

}  // namespace
