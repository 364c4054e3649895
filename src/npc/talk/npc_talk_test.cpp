// The NPC talk flow in one scene: the talk manager's decision order, the talk screen's lines and
// buttons, the heal handler's timing, the forced-talk states and the movie queue.
#include "npc/talk/npc_talk_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/manager/fight_mgr.h"
#include "config/tables/guide_config.h"
#include "config/tables/scene_config.h"
#include "core/loop/stage_test_support.h"
#include "core/loop/target_scene_object_mgr.h"
#include "core/services/login_events.h"
#include "engine/core/transform.h"
#include "engine/time/frame_driver.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "npc/manager/npc_mgr.h"
#include "npc/object/npc_object_test_support.h"
#include "npc/object/npc_scene_object.h"
#include "npc/talk/movie_talk_mgr.h"
#include "npc/talk/npc_btn_handlers.h"
#include "npc/talk/npc_talk_content_tool.h"
#include "npc/talk/npc_talk_ui.h"
#include "proto/player.pb.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"
#include "world/objects/i_specific_npc_talk.h"
#include "world/objects/scene_object_factory.h"
#include "world/objects/scene_object_mgr.h"
#include "world/objects/world_test_support.h"
#include "world/player/player_mgr.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"
#include "world/walk/walk_test_support.h"

namespace {

using npc_test::Row;

// Builds an event row whose condition is met from the start, so the event type and parameters
// alone decide the outcome. A test that needs another condition overwrites TriggerType afterwards.
// For an eNET_Talk row a param1 of 1 selects the NPC's ordinary lines instead of the given ones.
std::shared_ptr<NpcEventTriggerConfig> Trigger(std::uint32_t id, std::uint32_t npc, eNpcEventType type, std::vector<std::string> lines,
                                               std::uint32_t param1 = 0, std::uint32_t param2 = 0) {
  auto row = std::make_shared<NpcEventTriggerConfig>();
  row->ID = id;
  row->NpcId = npc;
  row->TriggerType = eNpcEventTriggerType::eNETT_PlayerLevel;  // level 0: always met
  row->EventType = type;
  row->EventParam1 = param1;
  row->EventParam2 = param2;
  row->EventTalk = std::move(lines);
  return row;
}

// Offers one talk item per number and records each selection as NPC id and first parameter. Built
// with an empty list it answers nullopt, which stands for an injector that has nothing for this
// NPC.
class Injector final : public INpcTalkInjector {
 public:
  explicit Injector(std::vector<std::uint32_t> items_) : items(std::move(items_)) {}
  std::optional<std::vector<NpcTalkItem>> GetNpcTalkItems(std::uint32_t) override {
    if (items.empty()) return std::nullopt;
    std::vector<NpcTalkItem> list;
    // Each item names this injector as its owner, which is how a selection finds its way back to
    // OnItemSelected.
    for (std::uint32_t p : items) list.push_back({{p, 0, 0}, this});
    return list;
  }
  void OnItemSelected(NpcObject* npc, const TalkItemParam& param) override { selected.emplace_back(npc->GetID(), param.param1); }
  std::vector<std::uint32_t> items;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> selected;
};

// A special talk that claims any response carrying its flag and writes its name to a shared log.
// With keep set it stays in handling after HandleNpc, like a talk that waits for a server answer.
class FlagTalk final : public ISpecificNpcTalk {
 public:
  // The log is held by reference, so the vector must outlive the talk.
  FlagTalk(std::uint32_t flag_, std::string name_, std::vector<std::string>& log_) : flag(flag_), name(std::move(name_)), log(log_) {}
  bool CheckIsSpecficNpc(NpcObject*, const pb::MsgNpcTalkRes& res) override { return isHaveSysFlag(res, flag); }
  void HandleNpc(NpcObject* npc) override {
    // The base call comes first because it puts the talk into handling, which clear() then ends.
    ISpecificNpcTalk::HandleNpc(npc);
    log.push_back(name);
    if (!keep) clear();
  }
  bool keep = false;
  std::uint32_t flag;
  std::string name;
  std::vector<std::string>& log;
};

// Runs the real managers and the real talk screen in one in-memory scene, with only the network
// senders, sounds and the player object replaced. Tests push server answers in with Respond and
// CommandRes, advance time with Frames or Until, and read what was sent from the sent list.
class NpcTalkTest : public npc_test::NpcTest {
 protected:
  void SetUp() override {
    // Before the UI manager's start-up list asks for it.
    UIMgr::Instance().RegisterUIType<NpcTalkUI>();
    npc_test::NpcTest::SetUp();
    // The scene comes from memory, so the stage switch below needs no asset files.
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    fake = FakeLoopPorts::Install();
    auto scene = std::make_shared<SceneConfig>();
    scene->ID = 101;
    SceneConfigMgr::Instance().config.Add(101, scene);
    // The two Mum lines are one message parted by a semicolon; the heal test taps through them one
    // by one.
    Messages("NpcTalkUI_Cure\tHeal\nMomCureSuccessTips\tAll better;Off you go\nCureSuccessTips\tHealed\n"
             "CureRefusedTips\tNo heal\nNPCTalk_MaleSex\tlad\nNPCTalk_FemaleSex\tlass\nNikeName_MaleSex\tbro\n"
             "NikeName_FemaleSex\tsis\nNpcConfigInfo_0\tHello\nNpcConfigInfo_1\tFight me\nNpcConfigInfo_2\tYou win\n");
    auto& rows = NpcConfigMgr::Instance().config;
    mum = Row(1001, "npc_mum");
    mum->NormalTalk = {"Good morning", "Lovely day"};
    healer = Row(100001, "npc_healer");
    healer->NormalTalk = {"Tired pets?"};
    clerk = Row(1002, "npc_clerk");
    clerk->NormalTalk = {"Welcome"};
    // The NPC rows are registered by id because SendTalkFinished looks the row up in this table
    // and not through the NPC object.
    for (const auto& row : {mum, healer, clerk}) rows.Set(row->ID, row);
    // The factory must build NpcSceneObject: the forced-talk and gift lookups cast to that type
    // and would find no row on a plain NpcObject.
    SceneObjectFactory::Instance().npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3 pos)
        -> std::unique_ptr<NpcObject> { return std::make_unique<NpcSceneObject>(id, std::move(row), pos); };
    player = std::make_unique<TestObject>(7, eGOT_Player);
    player->SetActorView(std::make_unique<HopView>(player->GetGameObject()));
    // The player is created before the scene change further down and has to survive it.
    engine::DontDestroyOnLoad(player->GetGameObject());
    WalkHosts::Instance().getPlayerObject = [this] { return player.get(); };
    // Walk messages are dropped so that sent holds only NPC traffic.
    WalkMgr::Instance().sender = [](MsgTypes, const google::protobuf::Message&) {};
    const auto record = [this](MsgTypes type, const google::protobuf::Message& msg) {
      // The message is only borrowed during the call, so its bytes are stored and parsed again
      // when a test asks for them.
      sent.emplace_back(type, msg.SerializeAsString());
    };
    NpcMgr::Instance().sender = record;
    NpcTalkMgr::Instance().sender = record;
    UIFrameworkHooks::Instance().playSFX = [this](const std::string& name) { sounds.push_back(name); };
    SceneObjectMgr::Instance().Init();
    WalkMgr::Instance().Init();
    AutoWalkMgr::Instance().Init();
    NpcMgr::Instance().Init();
    PlayerMgr::Instance().Init();
    NpcTalkMgr::Instance().Init();
    MainSceneOpenUIMgr::Instance().Init();
    // Stands in for the game loop. Without these calls the forced-talk time-out would never be
    // noticed and parked processes would never be destroyed.
    engine::FrameDriver::Instance().update.Add([] {
      SceneObjectMgr::Instance().Run();
      NpcMgr::Instance().Run();
      NpcTalkMgr::Instance().Run();
      MainSceneOpenUIMgr::Instance().Run();
    });
    ReceiveSceneChange(101, {0, 0, 0});
    // The tests start only once the main scene is in place, since NPCs and the talk screen belong
    // to a settled stage.
    Until([] { return StageMgr::Instance().IsMainSceneAndNoInSwitching() && !WalkMgr::Instance().IsReadySwitchScene(); });
    ui = NpcTalkUI::Instance();
    // A failed assertion here skips the test body, but TearDown still runs, hence its null check
    // on ui.
    ASSERT_NE(ui, nullptr);
    ui->Init();
  }
  void TearDown() override {
    if (ui != nullptr) ui->Release();
    // The talk manager goes before the managers it subscribed to, so it can still take its
    // handlers off them.
    NpcTalkMgr::Instance().Release();
    MainSceneOpenUIMgr::Instance().Release();
    PlayerMgr::Instance().Release();
    NpcMgr::Instance().Release();
    AutoWalkMgr::Instance().Release();
    WalkMgr::Instance().Release();
    // The objects are cleared after the talk manager has let go, so their removal no longer
    // reaches its forced-talk handling.
    SceneObjectMgr::Instance().ClearAll();
    SceneObjectMgr::Instance().Release();
    npc_test::NpcTest::TearDown();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) clock.Step();
  }
  NpcSceneObject* Place(const std::shared_ptr<NpcConfig>& row, float x = 3.0f, float z = 3.0f) {
    // The object id is the row id plus 100000, so row 1001 becomes NPC 101001. Object ids and
    // table ids thus never match by accident, and a mix-up of the two shows in a test.
    return dynamic_cast<NpcSceneObject*>(SceneObjectMgr::Instance().CreateNpcObject(100000 + row->ID, row, {x, 0, z}));
  }
  // Feeds a talk answer through the network entry point, so parsing and the lookup of the NPC are
  // tested too. The order of flags is kept, because button positions depend on it.
  static void Respond(std::uint32_t npcId, std::vector<std::uint32_t> flags) {
    pb::MsgNpcTalkRes res;
    res.set_npcid(npcId);
    for (std::uint32_t f : flags) res.add_sysflag(f);
    ReceiveRecord(MSG_NPC_TALK_RES, res);
  }
  // Code 0 means the command succeeded and any other value is a refusal. For a gift, param1 is the
  // id of its event row.
  static void CommandRes(std::uint32_t npcId, std::uint32_t type, std::uint32_t code, std::uint32_t param1 = 0) {
    pb::MsgNpcSelectCommandRes res;
    res.set_npcid(npcId);
    res.set_commandtype(type);
    res.set_errorcode(code);
    res.set_param1(param1);
    res.set_param2(0);
    ReceiveRecord(MSG_NPC_SELECT_COMMAND_RES, res);
  }
  // Gives an empty string when the label does not exist, so a comparison fails with a readable
  // message instead of a crash.
  std::string Line() const { return ui->GetTalkLabel() != nullptr ? ui->GetTalkLabel()->text() : std::string(); }
  // Invokes the click handlers directly, without asking whether the button is visible, so tests
  // that depend on visibility check Shown first. The assertion leaves only this helper and not the
  // calling test.
  static void Click(engine::UIButton* button) {
    ASSERT_NE(button, nullptr);
    button->onClick.Invoke();
  }
  void Next() { Click(EngineExtends::GetChildControl<engine::UIButton>(ui->GetParentGO(), "NextButton")); }
  engine::UIButton* Slot(std::uint32_t slot) const { return ui->GetButtonContainer()->GetSlotButton(slot); }
  // Looks at the button's own active flag and not at its parents, so a slot can count as shown
  // while the screen around it is hidden.
  static bool Shown(const engine::UIButton* button) { return button != nullptr && button->gameObject()->activeSelf(); }
  // The commands sent (type, parameter 1), in order.
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Commands() const {
    // Decodes the stored bytes of the command requests alone; talk and finish requests in the same
    // list are skipped.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    for (const auto& [type, bytes] : sent) {
      if (type != MSG_NPC_SELECT_COMMAND_REQ) continue;
      pb::MsgNpcSelectCommandReq req;
      req.ParseFromString(bytes);
      out.emplace_back(req.commandtype(), req.param1());
    }
    return out;
  }
  std::size_t Sent(MsgTypes type) const {
    std::size_t n = 0;
    for (const auto& entry : sent) n += entry.first == type ? 1 : 0;
    return n;
  }

  std::shared_ptr<FakeLoopPorts> fake;
  // The fixture owns the player; the walk host only receives a raw pointer through its callback.
  std::unique_ptr<TestObject> player;
  std::shared_ptr<NpcConfig> mum, healer, clerk;
  NpcTalkUI* ui = nullptr;
  std::vector<std::pair<MsgTypes, std::string>> sent;
  std::vector<std::string> sounds;
};

TEST(NpcTalkButtonSlots, EveryFlagKeepsItsSlotAndEveryEntryCountsForThePosition) {
  // Among the flags listed, 0, 11, 12, 14 and 99 have no button, and slots 2, 3 and 14 are reached
  // by none.
  const struct {
    std::uint32_t flag;
    std::optional<std::uint32_t> slot;
  } cases[] = {{0, std::nullopt}, {1, 1},  {2, 4},  {3, 5},  {4, 6},  {5, 7},  {6, 8},  {7, 9},
               {8, 10},           {9, 11}, {10, 12}, {11, std::nullopt}, {12, std::nullopt}, {13, 13},
               {14, std::nullopt}, {99, std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(NpcTalkButtonContainer::SlotOfFlag(c.flag), c.slot) << c.flag;
  EXPECT_EQ(NpcTalkButtonContainer::ButtonPosition(0), engine::Vector3(-212.0f, 254.0f, 0.0f));
  // Index 2 lies two steps above the base: 254 + 2 * 130 = 514.
  EXPECT_EQ(NpcTalkButtonContainer::ButtonPosition(2), engine::Vector3(-212.0f, 514.0f, 0.0f));
}

TEST_F(NpcTalkTest, ATalkWithoutButtonsEndsOnTheTapAfterItsLastLineAndOnlyOnce) {
  NpcSceneObject* npc = Place(mum);
  int finished = 0;
  // The queue takes the talk at once and sets its first line, while the screen itself needs some
  // frames to open, which is why visibility is awaited separately.
  ASSERT_TRUE(ui->Talk(npc, mum->NormalTalk, [&finished] { ++finished; }));
  EXPECT_EQ(Line(), "Good morning");
  // While its talk is queued the NPC must stay in the scene, and the player may not walk once the
  // screen is up.
  EXPECT_FALSE(ui->IsCanDelete(npc->GetID()));
  Until([this] { return ui->IsVisible(); });
  EXPECT_TRUE(ui->IsVisible());
  EXPECT_FALSE(ui->IsCanWalk());
  // A second talk waits behind the first; the first keeps its line.
  int second = 0;
  ui->Talk(npc, {"Later"}, [&second] { ++second; });
  EXPECT_EQ(Line(), "Good morning");
  Next();
  EXPECT_EQ(Line(), "Lovely day");
  Frames(60);  // typed out: no buttons, so it waits for the tap
  EXPECT_EQ(finished, 0);
  // This tap does two things in order: it finishes the first talk and brings up the waiting one,
  // whose callback has not run yet.
  Next();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(Line(), "Later");
  Next();
  EXPECT_EQ(second, 1);
  // The first callback is checked again after the second talk, since ending that one must not run
  // it a second time.
  EXPECT_EQ(finished, 1);
  Frames(2);
  EXPECT_FALSE(ui->IsVisible());
  EXPECT_TRUE(ui->IsCanDelete(npc->GetID()));
  // Exactly ["1"] is no talk; a longer list with "1" is spoken.
  int skipped = 0;
  EXPECT_FALSE(ui->Talk(npc, {"1"}, [&skipped] { ++skipped; }));
  EXPECT_EQ(skipped, 1);
  // A talk without a finish callback is allowed.
  EXPECT_TRUE(ui->Talk(npc, {"1", "2"}, nullptr));
  EXPECT_EQ(Line(), "1");
}

TEST_F(NpcTalkTest, FunctionButtonsShowAfterTheLastLineAndTheTalkCompletesOnce) {
  // Row 50 has parameter 1, so although it is triggered the NPC says "Welcome" and not "Back
  // again?".
  clerk->NpcEventTriggerCfgList = {Trigger(50, 1002, eNpcEventType::eNET_Talk, {"Back again?"}, 1)};
  // This row exists only for its trigger type: without a row waiting for the end of an ordinary
  // talk, SendTalkFinished sends nothing.
  auto finishedRow = Trigger(51, 1002, eNpcEventType::eNET_Visible, {});
  finishedRow->TriggerType = eNpcEventTriggerType::eNETT_NpcNormalTalkFinished;
  clerk->NpcEventTriggerCfgList.push_back(finishedRow);
  NpcSceneObject* npc = Place(clerk);
  // Item store, nothing, heal: slots 7 and 1; the flag without a button still counts.
  Respond(npc->GetID(), {5, 0, 1});
  // Three flags give two handlers, since flag 0 has no button.
  ASSERT_EQ(ui->GetButtonContainer()->GetHandlers().size(), 2u);
  EXPECT_EQ(Line(), "Welcome");
  // The handlers exist and battles are refused from the start, but the buttons stay hidden until
  // the last line has been typed out.
  EXPECT_FALSE(Shown(Slot(7)));
  EXPECT_FALSE(ui->GetButtonContainer()->IsCanFight());
  Frames(60);
  EXPECT_TRUE(Shown(Slot(7)));
  EXPECT_TRUE(Shown(Slot(1)));
  EXPECT_TRUE(Shown(ui->GetButtonContainer()->GetCancelButton()));
  EXPECT_EQ(Slot(7)->gameObject()->transform()->localPosition(), engine::Vector3(-212.0f, 254.0f, 0.0f));
  // Flag 1 is entry 2 of the response, so its button sits at 254 + 2 * 130 = 514. The entry in
  // between leaves a gap.
  EXPECT_EQ(Slot(1)->gameObject()->transform()->localPosition(), engine::Vector3(-212.0f, 514.0f, 0.0f));
  // Taps after the last line neither end nor restart the talk.
  Next();
  Next();
  EXPECT_EQ(Line(), "Welcome");
  EXPECT_EQ(Sent(MSG_NPC_TALK_FINISHED_REQ), 0u);
  // Cancel is what completes a talk with buttons: exactly one finish request goes out, the
  // handlers are dropped and battles are allowed again.
  Click(ui->GetButtonContainer()->GetCancelButton());
  EXPECT_EQ(Sent(MSG_NPC_TALK_FINISHED_REQ), 1u);
  EXPECT_TRUE(ui->GetButtonContainer()->IsCanFight());
  EXPECT_TRUE(ui->GetContents().empty());
}

TEST_F(NpcTalkTest, TheTalkResponseGoesToTheFirstInjectorThenHatchEggFossil) {
  NpcSceneObject* npc = Place(mum);
  std::vector<std::string> log;
  FlagTalk hatch(eNSF_Hatch, "hatch", log), egg(eNSF_Egg, "egg", log), fossil(eNSF_NpcFossil, "fossil", log);
  SpecificNpcTalkMgr& specific = NpcTalkMgr::Instance().GetSpecificNpcMgr();
  // The order of this list is the order of preference.
  specific.SetTalks({&hatch, &egg, &fossil});
  const struct {
    std::vector<std::uint32_t> flags;
    // The flags are listed in reverse on purpose: for 14, 12, 11 the hatch talk wins by its place
    // in the list and not by the flag's place in the response.
    std::string chosen;
  } cases[] = {{{14, 12, 11}, "hatch"}, {{14, 12}, "egg"}, {{5, 14}, "fossil"}};
  for (const auto& c : cases) {
    log.clear();
    Respond(npc->GetID(), c.flags);
    EXPECT_EQ(log, std::vector<std::string>{c.chosen});
  }
  // Two injectors with items: only the first item of the first one with items is taken.
  Injector empty({}), first({7, 8}), second({9});
  NpcTalkMgr& talks = NpcTalkMgr::Instance();
  talks.RegInjector(&empty);
  talks.RegInjector(&first);
  // Registering the same injector again is ignored, so one removal is enough later.
  talks.RegInjector(&first);
  talks.RegInjector(&second);
  log.clear();
  // Flag 11 would start the hatch talk, so the empty log shows that injectors come before special
  // talks.
  Respond(npc->GetID(), {11});
  EXPECT_EQ(first.selected, (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{npc->GetID(), 7}}));
  EXPECT_TRUE(second.selected.empty());
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(ui->GetContents().empty());
  talks.UnRegInjector(&first);
  // Removing an injector that is no longer registered has no effect.
  talks.UnRegInjector(&first);
  talks.UnRegInjector(&empty);
  talks.UnRegInjector(&second);
  // A talk still waiting for its answer ends when the next function talk starts.
  hatch.keep = true;
  // With keep set the hatch talk stays in handling; the next response, for the egg talk, has to
  // end it.
  Respond(npc->GetID(), {11});
  EXPECT_TRUE(specific.IsHandling());
  Respond(npc->GetID(), {12});
  EXPECT_FALSE(hatch.IsHandle());
  EXPECT_FALSE(specific.IsHandling());
  // The talks are local objects, so the manager must forget them before the test returns.
  specific.SetTalks({});
  // An NPC gone from the scene: the response is dropped.
  Respond(999999, {1});
  EXPECT_TRUE(ui->GetContents().empty());
}

TEST_F(NpcTalkTest, AGiftTalkAsksForItsItemOnceAfterItsLinesAndEndsOnTheAnswer) {
  // Row 60 carries 100001 and 3 as its parameters, yet the command sent later names the row id 60.
  clerk->NpcEventTriggerCfgList = {Trigger(60, 1002, eNpcEventType::eNET_GetItem, {"A gift", "For you"}, 100001, 3)};
  NpcSceneObject* npc = Place(clerk);
  // Flag 5 would offer the button in slot 7, but an open gift row takes precedence and no button
  // is shown.
  Respond(npc->GetID(), {5});
  EXPECT_EQ(Line(), "A gift");
  Next();
  Frames(60);
  // Even with the last line fully typed nothing is requested before the player taps.
  EXPECT_TRUE(Commands().empty());
  EXPECT_FALSE(Shown(Slot(7)));
  Next();
  // The second tap arrives while the request is unanswered and must not send it again.
  Next();
  EXPECT_EQ(Commands(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{pb::eNCT_GetEventItem, 60}}));
  // Another command's answer is not the gift's; the gift's ends the talk.
  CommandRes(npc->GetID(), pb::eNCT_Convey, 0);
  EXPECT_EQ(ui->GetContents().size(), 1u);
  CommandRes(npc->GetID(), pb::eNCT_GetEventItem, 0, 60);
  EXPECT_TRUE(ui->GetContents().empty());
}

TEST_F(NpcTalkTest, TheLinesComeFromTheLastTriggeredRowInAscendingId) {
  // The second case lists row 7 before row 3, so "Seven" shows that ids decide and not table
  // order. In the third, row 7 wins with parameter 1 and brings the ordinary lines back. In the
  // last, a forced-talk row is no source for an ordinary talk.
  const struct {
    std::vector<std::shared_ptr<const NpcEventTriggerConfig>> rows;
    std::vector<std::string> lines;
  } cases[] = {
      {{}, {"Good morning", "Lovely day"}},
      {{Trigger(7, 1001, eNpcEventType::eNET_Talk, {"Seven"}), Trigger(3, 1001, eNpcEventType::eNET_Talk, {"Three"})}, {"Seven"}},
      {{Trigger(3, 1001, eNpcEventType::eNET_Talk, {"Three"}), Trigger(7, 1001, eNpcEventType::eNET_Talk, {"Seven"}, 1)},
       {"Good morning", "Lovely day"}},
      {{Trigger(3, 1001, eNpcEventType::eNET_ForceTalk, {"Forced"})}, {"Good morning", "Lovely day"}},
  };
  NpcSceneObject* npc = Place(mum);
  for (const auto& c : cases) {
    // The placed NPC shares this row, so changing it here is enough to change what the NPC will
    // say.
    mum->NpcEventTriggerCfgList = c.rows;
    EXPECT_EQ(NpcTalkContentTool::GetNpcTalkContent(npc, eNpcEventType::eNET_Talk), c.lines);
  }
  // A type other than ordinary or battle talk gives no lines, although this NPC has some.
  EXPECT_TRUE(NpcTalkContentTool::GetNpcTalkContent(npc, eNpcEventType::eNET_GetItem).empty());
}

TEST_F(NpcTalkTest, PlaceholdersAreFilledAsPlainTextAndTheReskinFillsOnlyTheName) {
  pb::MsgPlayerChangeNameRes named;
  named.set_errorcode(0);
  // The name contains a mark itself. It must come out unchanged, which would fail if filled-in
  // text were scanned again.
  named.set_rolename("Ada {sex}");
  ReceiveRecord(MSG_PLAYER_CHANGE_NAME_RES, named);
  // The expected words follow the role type of the test player, so the case holds for either one.
  const bool male = PlayerMgr::Instance().GetRoleType() == 1;
  // Marks are matched by exact case, so "{player_name}" and "{Sex}" stay as they are. With the
  // re-skin on, the name is filled while "{sex}" remains.
  const struct {
    std::string line;
    bool reskin;
    std::string filled;
  } cases[] = {
      {"{PLAYER_NAME} and {PLAYER_NAME}", false, "Ada {sex} and Ada {sex}"},
      {"Hi {sex}, {nickname}!", false, male ? "Hi lad, bro!" : "Hi lass, sis!"},
      {"{player_name} {Sex}", false, "{player_name} {Sex}"},
      {"{PLAYER_NAME}, {sex}", true, "Ada {sex}, {sex}"},
  };
  for (const auto& c : cases) {
    UIFrameworkHooks::Instance().isVaskLaunchRunning = [reskin = c.reskin] { return reskin; };
    EXPECT_EQ(NpcTalkContentTool::TalkContentFilter(c.line), c.filled) << c.line;
  }
  // The hook belongs to a shared object and is taken off so that later tests see the normal
  // edition.
  UIFrameworkHooks::Instance().isVaskLaunchRunning = nullptr;
}

TEST_F(NpcTalkTest, TheFightStageDropsQueuedTalksWithoutTheirFinish) {
  NpcSceneObject* npc = Place(mum);
  int finished = 0;
  ui->Talk(npc, mum->NormalTalk, [&finished] { ++finished; });
  ui->Talk(npc, {"More"}, [&finished] { ++finished; });
  Until([this] { return ui->IsVisible(); });
  // Announces the switch from the main stage to the fight stage without performing it.
  StageMgr::Instance().OnStartSwitchGameStageAction.Invoke(eGameStage::eGS_Fight, eGameStage::eGS_Main);
  EXPECT_TRUE(ui->GetContents().empty());
  // Dropped talks must not count as finished, or their follow-up would run at the start of a
  // battle.
  EXPECT_EQ(finished, 0);
  // Emptying the queue must leave the lines in the NPC table alone.
  EXPECT_EQ(mum->NormalTalk, (std::vector<std::string>{"Good morning", "Lovely day"}));
  // A speaker gone from the scene ends its talk as a skipped one would.
  ui->Talk(npc, {"Bye"}, [&finished] { ++finished; });
  // Only the object is removed; the queued talk still names it and notices the loss when it next
  // shows its text.
  SceneObjectMgr::Instance().RemoveObject(eGOT_Npc, npc->GetID());
  ui->showText();
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(ui->GetContents().empty());
}

TEST_F(NpcTalkTest, TheHealWaitsTheConstantThenSpeaksOrSaysTheRefusal) {
  // Sets the wait to 1.5 seconds, which the time measured below is compared with.
  ConfigUtility::FilleConfig<std::string, ConstValueConfig>("n\nID\tValue\nJLNurseCureWaitingSeconds\t1.5\n",
                                                            ConstValueConfigMgr::Instance().config, "ConstValue");
  NpcSceneObject* npc = Place(healer);
  // The success case runs first and the refusal second; the records are cleared in between, so the
  // refusal cannot pass or fail on leftovers.
  for (const std::uint32_t code : {0u, 1u}) {
    sounds.clear();
    sent.clear();
    Respond(npc->GetID(), {1});
    Frames(60);
    ASSERT_TRUE(Shown(Slot(1)));
    EXPECT_EQ(EngineExtends::GetChildControl<engine::UILabel>(Slot(1)->gameObject(), "Label")->text(), "Heal");
    Click(Slot(1));
    // The click sends the heal command with parameter 0 and closes the screen, but the talk stays
    // queued until the server answers.
    EXPECT_EQ(Commands(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{pb::eNCT_JLNurse, 0}}));
    Frames(2);
    EXPECT_FALSE(ui->IsVisible());
    EXPECT_EQ(ui->GetContents().size(), 1u);  // waits for the answer
    CommandRes(npc->GetID(), pb::eNCT_JLNurse, code);
    if (code != 0) {
      // Refused: the talk ends, no success lines, no healing sound.
      EXPECT_TRUE(ui->GetContents().empty());
      EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SFX_HEALED"), 0);
      continue;
    }
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SFX_HEALED"), 1);
    const float at = engine::Time::time();
    // The wait also stops on an empty queue, and that test stands first because front() needs an
    // element.
    Until([this] { return ui->GetContents().empty() || ui->GetContents().front().GetLines().front() == "All better"; });
    // The clock moves in steps of about a tenth of a second, so the lines may come up to one step
    // late.
    EXPECT_NEAR(engine::Time::time() - at, 1.5f, 0.11f);
    EXPECT_EQ(Line(), "All better");  // the healer of row 100001 says Mum's lines
    Next();
    Next();
    EXPECT_TRUE(ui->GetContents().empty());
  }
}

// Flag 8 maps to slot 10. Its handler sends no command at all, so the talk is over as soon as the
// click returns.
TEST_F(NpcTalkTest, TheEvolveStoneButtonOnlyEndsTheTalk) {
  NpcSceneObject* npc = Place(clerk);
  Respond(npc->GetID(), {8});
  Frames(60);
  ASSERT_TRUE(Shown(Slot(10)));
  Click(Slot(10));
  EXPECT_TRUE(Commands().empty());
  EXPECT_TRUE(ui->GetContents().empty());
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "SFX_SELECT"), 2);  // the first line, the tap
}

// A hatch talk left waiting (its screen closed unchanged) must not keep the next NPC's talk
// screen open once that talk's button has ended it.
TEST_F(NpcTalkTest, AHeldFunctionTalkEndsWhenAnotherNpcsTalkStarts) {
  std::vector<std::string> log;
  FlagTalk hatch(eNSF_Hatch, "hatch", log);
  hatch.keep = true;
  SpecificNpcTalkMgr& specific = NpcTalkMgr::Instance().GetSpecificNpcMgr();
  specific.SetTalks({&hatch});
  // The hatch talk is held, and nothing in this test ever answers it.
  Respond(Place(mum)->GetID(), {eNSF_Hatch});
  ASSERT_TRUE(specific.IsHandling());
  NpcSceneObject* npc = Place(clerk, 6.0f, 6.0f);
  // No registered special talk claims this flag, yet the held hatch talk has to end here. If it
  // did not, the screen would stay up after the button has ended the clerk's talk.
  Respond(npc->GetID(), {eNSF_EvolveStoneRep});
  EXPECT_FALSE(specific.IsHandling());
  Until([this] { return Shown(Slot(10)); });
  ASSERT_TRUE(Shown(Slot(10)));
  Click(Slot(10));
  EXPECT_TRUE(ui->GetContents().empty());
  EXPECT_FALSE(ui->IsVisible());
  specific.SetTalks({});
}

TEST_F(NpcTalkTest, AForcedTalkIsForgottenOnTimeOutDisconnectAndRefusalAndPlayedOnSuccess) {
  // The radar reaches 5 and the NPC stands 2 away from the origin, so a step to the origin is
  // inside while (50, 0, 50) is far outside.
  mum->FightRadar = 5.0f;
  mum->NpcEventTriggerCfgList = {Trigger(70, 1001, eNpcEventType::eNET_ForceTalk, {"Wait!"})};
  NpcSceneObject* npc = Place(mum, 2.0f, 0.0f);
  NpcTalkMgr& talks = NpcTalkMgr::Instance();
  const auto walk = [] { WalkMgr::Instance().OnWalkPostionAction.Invoke(engine::Vector3(0, 0, 0)); };
  using State = NpcTalkMgr::eForceTalkState;
  // Out of the radar: nothing.
  WalkMgr::Instance().OnWalkPostionAction.Invoke(engine::Vector3(50, 0, 50));
  EXPECT_EQ(talks.GetForceTalkState(), State::Idle);
  walk();
  EXPECT_EQ(talks.GetForceTalkState(), State::Requested);
  // The player is held from the moment of the request and not only once the talk is on the screen.
  EXPECT_FALSE(talks.IsCanWalk());
  // A second step inside the radar during the request is ignored, so one command is expected
  // below.
  walk();
  EXPECT_EQ(Commands(), (std::vector<std::pair<std::uint32_t, std::uint32_t>>{{pb::eNCT_ForceTalk, 70}}));
  // The limit of 200 steps is about 20 seconds, twice the time-out, so a request that is never
  // dropped fails the checks instead of hanging the test.
  const int waited = Until([&talks] { return talks.GetForceTalkState() == State::Idle; }, 200);
  // At a tenth of a second per step, 99 to 101 steps lie within the tolerance.
  EXPECT_NEAR(waited * 0.1f, NpcTalkMgr::kForceTalkTimeout, 0.15f);
  // The trigger is still unused after the time-out, so stepping into the radar asks again. The
  // same holds after the disconnect and the refusal.
  walk();
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_EQ(talks.GetForceTalkState(), State::Idle);
  walk();
  CommandRes(npc->GetID(), pb::eNCT_ForceTalk, 1);
  EXPECT_EQ(talks.GetForceTalkState(), State::Idle);
  walk();
  CommandRes(npc->GetID(), pb::eNCT_ForceTalk, 0);
  EXPECT_EQ(talks.GetForceTalkState(), State::Playing);
  EXPECT_FALSE(talks.IsCanWalk());
  // The talk need not be queued as soon as the answer is handled, so its arrival is awaited.
  Until([this] { return !ui->GetContents().empty(); });
  EXPECT_EQ(Line(), "Wait!");
  // The only line is tapped away. The talk's end returns the state to idle and lets the player
  // walk again.
  Next();
  EXPECT_EQ(talks.GetForceTalkState(), State::Idle);
  EXPECT_TRUE(talks.IsCanWalk());
}

TEST_F(NpcTalkTest, MoviesPlayInTurnBetweenOneBeginAndOneEnd) {
  // Movie 5 has two rows that name different NPCs, and movie 6 has one.
  ConfigUtility::FilleConfig<std::int32_t, MovieTalkConfig>(
      "n\nID\tMovieID\tNpcId\tContent\n1\t5\t1001\tOne\n2\t5\t1002\tTwo\n3\t6\t1002\tThree\n",
      MovieTalkConfigMgr::Instance().config, "MovieTalk");
  MovieTalkConfigMgr::Instance().InitFinished();
  Place(mum);
  Place(clerk, 5.0f, 5.0f);
  MovieTalkMgr& movies = MovieTalkMgr::Instance();
  std::vector<std::string> log;
  movies.OnMovieBeginAction.Add([&log] { log.push_back("begin"); });
  movies.OnMovieEndAction.Add([&log] { log.push_back("end"); });
  movies.Play(5, [&log] { log.push_back("a"); });
  // Movie 6 is asked for while 5 is playing and has to wait its turn. Begin is announced once for
  // the whole run and not per movie.
  movies.Play(6, [&log] { log.push_back("b"); });
  EXPECT_FALSE(movies.IsCanWalk());
  // Movie 5 is spoken entirely by its first row's NPC.
  EXPECT_EQ(ui->GetContents().front().GetNpcId(), 101001u);
  EXPECT_EQ(Line(), "One");
  Next();
  EXPECT_EQ(Line(), "Two");
  Next();
  // The first movie's callback has run, but the end is not announced because the second movie
  // follows directly.
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "a"}));
  EXPECT_EQ(Line(), "Three");
  Next();
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "a", "b", "end"}));
  // A movie without rows ends at once.
  log.clear();
  // With no rows there is nothing to tap through, so begin, callback and end all happen inside
  // Play.
  movies.Play(99, [&log] { log.push_back("c"); });
  EXPECT_EQ(log, (std::vector<std::string>{"begin", "c", "end"}));
  EXPECT_TRUE(movies.IsCanWalk());
}

// A movie already on the screen when a talk request ends in an injector's item: whether the
// request went out before the movie began or while it played (and so hid the screen), the movie
// stays on screen, plays out and ends.
TEST_F(NpcTalkTest, AMovieQueuedOnTheScreenOutlivesATalkThatAnInjectorTook) {
  ConfigUtility::FilleConfig<std::int32_t, MovieTalkConfig>("n\nID\tMovieID\tNpcId\tContent\n1\t5\t1001\tOne\n2\t5\t1001\tTwo\n",
                                                           MovieTalkConfigMgr::Instance().config, "MovieTalk");
  MovieTalkConfigMgr::Instance().InitFinished();
  NpcSceneObject* npc = Place(mum);
  // This injector has an item for any NPC, so the plain responses below end in its item and never
  // in a talk on the screen.
  Injector quest({7});
  NpcTalkMgr& talks = NpcTalkMgr::Instance();
  talks.RegInjector(&quest);
  MovieTalkMgr& movies = MovieTalkMgr::Instance();
  // Both orders share one body; only the moment of the request differs.
  for (const bool requestWhilePlaying : {false, true}) {
    SCOPED_TRACE(requestWhilePlaying ? "request while the movie plays" : "request before the movie");
    quest.selected.clear();
    int ended = 0;
    // The request goes out before there is a movie to disturb, and its answer arrives once the
    // movie is showing.
    if (!requestWhilePlaying) talks.TalkToNpc(*npc, false);
    movies.Play(5, [&ended] { ++ended; });
    Until([this] { return ui->IsVisible(); });
    ASSERT_TRUE(ui->IsVisible());
    Frames(30);  // opened and settled
    if (requestWhilePlaying) {
      // Sending a request hides the talk screen although the movie is still queued on it.
      talks.TalkToNpc(*npc, false);
      Until([this] { return !ui->IsVisible(); });
      EXPECT_FALSE(ui->IsVisible());
    }
    Respond(npc->GetID(), {});
    // The answer went to the injector and queued nothing, so the screen has to come back for the
    // movie alone.
    EXPECT_EQ(quest.selected.size(), 1u);
    Until([this] { return ui->IsVisible(); });
    EXPECT_TRUE(ui->IsVisible());
    // The movie is still at its first line: being hidden neither skipped a line nor ended it.
    EXPECT_EQ(Line(), "One");
    Next();
    EXPECT_EQ(Line(), "Two");
    Next();
    // The movie's callback runs exactly once in each pass, whether or not the screen was hidden in
    // between.
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(movies.IsCanWalk());
    EXPECT_TRUE(ui->GetContents().empty());
    Frames(2);
    EXPECT_FALSE(ui->IsVisible());
  }
  // With nothing queued the item's talk request leaves the screen hidden.
  Respond(npc->GetID(), {});
  // The frames give a wrongly opened screen time to appear before the check.
  Frames(30);
  EXPECT_FALSE(ui->IsVisible());
  // The injector is a local object, so it must be taken off the shared manager before it goes out
  // of scope.
  talks.UnRegInjector(&quest);
}

}  // namespace
