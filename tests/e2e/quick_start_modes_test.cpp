// The quick start's modes: the berry plot, the egg lottery, the activity centre and invitations.
#include "tests/e2e/quick_start_fixture.h"

namespace {

using namespace quick_start_e2e;

// Invitations between two client processes: the inviter copies its code from the welfare
// window's invite panel, a second player enters it on the code entry screen and gets the enter
// reward, and the inviter's next run finds its first tier reached by that one invitee.
TEST_F(QuickStartTest, TwoClientProcessesOneEntersTheOthersInviteCodeAndTheInvitersPanelCountsIt) {
  StartServer(true);
  const fs::path source = SourceDir();
  const std::string firstRun = ReadText(source / "content/play/first-run.play");
  ASSERT_NE(firstRun.find("\"Wanderer\""), std::string::npos);
  const std::string panel =
      "wait screen MainIconUI 600\ndev openfunc 68\nwait shown MainIconUI/TopContainer/MiddleContainer/RightContainer/WelfareButton\n"
      "click MainIconUI/TopContainer/MiddleContainer/RightContainer/WelfareButton\nwait screen ActivityUI\nframes 30\n"
      "click ActivityUI/TabContainer/TabScrollView/Grid/TabButton7\nframes 10\n"
      "click ActivityUI/ActivityContainer/InviteFriendContainer/CopyContainer/CopyButton\nwait screen MessageBoxUI 60\nclipboard\n";
  // The first tier's row is named by its state: 2001 unfinished, 1001 reached and not claimed.
  const std::string unfinished = "wait shown ActivityUI/ActivityContainer/InviteFriendContainer/ScrollView/Grid/2001/ButtonContainer/NoFinishedLabel 60\n";
  const std::string reached = "wait shown ActivityUI/ActivityContainer/InviteFriendContainer/ScrollView/Grid/1001/ButtonContainer/GetButton 600\n";
  const auto run = [&](const std::string& name, const std::vector<fs::path>& files) {
    const fs::path folder = root / ("client-" + name);
    std::vector<std::string> args{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                  (source / "content").string(), "--packages", (*packs / "shipped").string()};
    for (const fs::path& f : files) {
      args.push_back("--play");
      args.push_back(f.string());
    }
    args.push_back("--frames");
    args.push_back("40000");
    ClientProcess client(ClientProcess::Executable(), args, folder / ("client-" + std::to_string(fs::exists(folder / "data")) + ".log"));
    EXPECT_TRUE(client.Started()) << ClientProcess::Executable();
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    return client.Output();
  };
  const auto road = [&](const std::string& name, const std::string& file, const std::string& steps) {
    const fs::path folder = root / ("client-" + name);
    fs::create_directories(folder);
    std::string play = file == "first-run" ? firstRun : ReadText(source / "content/play/again.play");
    if (file == "first-run") play.replace(play.find("\"Wanderer\""), 10, "\"" + name + "\"");
    WriteText(folder / (file + ".play"), play + steps);
    return folder / (file + ".play");
  };
  const fs::path startUp = source / "content/play/start-up.play";
  const std::string first = run("Keeper", {startUp, road("Keeper", "first-run", panel + unfinished)});
  const std::size_t at = first.find("clipboard \"");
  ASSERT_NE(at, std::string::npos) << first;
  const std::size_t end = first.find("\"\n", at + 11);
  ASSERT_NE(end, std::string::npos) << first;
  ASSERT_GE(end - at, 17u) << first;
  const std::string code = first.substr(end - 6, 6);

  // The code entry belongs to the welfare function, opened first as a level would.
  const std::string entry = "wait screen MainIconUI 600\ndev openfunc 68\nwait shown MainIconUI/TopContainer/MiddleContainer/RightContainer/WelfareButton\n"
                            "open WriteInvteCodeUI\nwait screen WriteInvteCodeUI 60\nframes 5\n"
                            "type WriteInvteCodeUI/MiddleContainer/InviteCodeInput \"" + code + "\" replace leave\n"
                            "click WriteInvteCodeUI/GetRwdButton\nwait screen RewardUI 600\n";
  // The seeker copies its own code after taking the keeper's.
  const std::string seeker = run("Seeker", {startUp, road("Seeker", "first-run", entry + "click RewardUI/BlurButton if open\nframes 30\n" + panel)});
  EXPECT_NE(seeker.find("> wait screen RewardUI 600"), std::string::npos) << seeker;
  const std::size_t seekerAt = seeker.find("clipboard \"");
  ASSERT_NE(seekerAt, std::string::npos) << seeker;
  const std::size_t seekerEnd = seeker.find("\"\n", seekerAt + 11);
  ASSERT_NE(seekerEnd, std::string::npos) << seeker;
  const std::string seekerCode = seeker.substr(seekerEnd - 6, 6);

  // The keeper enters the code of the role it invited: refused, so no reward screen comes.
  const std::string back = "wait shown MessageBoxUI/OkButton 120\nclick MessageBoxUI/OkButton\nframes 5\n"
                           "click ActivityUI/BackContainer/BackButton\nframes 30\nopen WriteInvteCodeUI\nwait screen WriteInvteCodeUI 60\nframes 5\n"
                           "type WriteInvteCodeUI/MiddleContainer/InviteCodeInput \"" + seekerCode + "\" replace leave\n"
                           "click WriteInvteCodeUI/GetRwdButton\nwait screen RewardUI 300 if comes\n";
  const std::string again = run("Keeper", {startUp, road("Keeper", "again", panel + reached + back)});
  EXPECT_NE(again.find("clipboard \"" + first.substr(at + 11, end - at - 11) + "\""), std::string::npos) << again;
  EXPECT_NE(again.find("ScrollView/Grid/1001/ButtonContainer/GetButton"), std::string::npos) << again;
  EXPECT_NE(again.find("skipped: RewardUI did not open"), std::string::npos) << again;
}

// The town's plot against the server: planted from the item picker, a stage per watering once the
// server's stage time has passed, picked for three
// berries; a plant of a berry the bag does not hold is refused with nothing taken.
TEST_F(QuickStartTest, ABerryIsPlantedWateredGrownAndPickedAndOneNotHeldIsRefusedWithNothingTaken) {
  tweakOptions = [](LocalServerOptions& o) { o.berryStageSeconds = 5; };
  StartServer(true);
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  const auto run = [this](const std::string& text) {
    PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
    runner.Add(PlayScript::Parse(text));
    for (int i = 0; i < 20000; ++i) {
      const PlayRunner::Status status = runner.Tick();
      if (status != PlayRunner::Status::Running) return status == PlayRunner::Status::Finished ? std::string() : runner.Error();
      Frame();
    }
    return std::string("still running");
  };
  constexpr std::uint32_t kPlot = 130001;
  constexpr std::uint32_t kBerry = 500001;
  const auto stage = [] {
    const BerrySoftSoilObject* plot = FindBerrySoftSoil(kPlot);
    const pb::MsgBerrySoftSoilInfoSync* info = plot != nullptr ? plot->GetBerrySoftSoilInfo() : nullptr;
    return info != nullptr ? static_cast<int>(info->berrystage()) : -1;
  };
  const auto until = [this](const std::function<bool()>& done) {
    for (int i = 0; i < 1200 && !done(); ++i) Frame();
    return done();
  };
  const std::string buttons = "MainIconUI/MainItemBtnContainer/BerryContainer/";
  ASSERT_EQ(run("walkto 5 4 101 3000\ndrag \"UI Root/GameJoystick(Clone)/WalkJoystick\" 0 100 30\nframes 10\n"), "") << Joined(played);
  ASSERT_TRUE(until([&] { return stage() == 0; })) << "the plot stands bare";
  const std::uint32_t held = ItemMgr::Instance().GetItemNumber(kBerry);
  ASSERT_GT(held, 0u);
  ASSERT_EQ(run("click " + buttons + "PlantButton\nwait screen SelectItemUI\nframes 30\n"
                "click \"SelectItemUI/TopContainer/Scroll View/Grid/0180500001/RwdItemWidget\"\nclick SelectItemUI/ConfirmButton\n"),
            "")
      << Joined(played);
  ASSERT_TRUE(until([&] { return stage() == 1; }));
  EXPECT_TRUE(until([&] { return ItemMgr::Instance().GetItemNumber(kBerry) == held - 1; }));
  for (int next = 2; next <= 5; ++next) {
    ASSERT_EQ(run("wait screen MainIconUI\nframes 10\nclick " + buttons + "WateringButton\nframes 150\n"), "") << next << "\n" << Joined(played);
    ASSERT_TRUE(until([] { return !BerryMgr::Instance().GetWateringShow().IsWatering(); }));
    EXPECT_EQ(stage(), next - 1) << "no stage before the server's time";
    // The server's seconds are the frames': once the stage time is up its once-a-second work
    // grows the plant (run here too, as these frames outpace the wall clock's timer).
    for (int i = 0; i < 200; ++i) Frame();
    server->Game().RunSecond();
    ASSERT_TRUE(until([&] { return stage() == next; })) << next;
  }
  ASSERT_EQ(run("wait screen MainIconUI\nframes 10\nclick " + buttons + "PickButton\nframes 120\nclick SystemTipsUI/Container/NextButton\nframes 30\n"
                "click SystemTipsUI/Container/NextButton\nframes 30\n"),
            "")
      << Joined(played);
  EXPECT_TRUE(until([&] { return stage() == 0; }));
  EXPECT_TRUE(until([&] { return ItemMgr::Instance().GetItemNumber(kBerry) == held + 2; }));

  // A berry of the plant table that the bag does not hold, on the second plot within reach.
  const std::uint32_t after = ItemMgr::Instance().GetItemNumber(kBerry);
  ASSERT_EQ(ItemMgr::Instance().GetItemNumber(1), 0u);
  pb::MsgBerrySoftSoilPlantReq req;
  req.set_berrysoftsoilid(kPlot + 1);
  req.set_itemcfgid(1);
  {
    // A refused plant gets no answer: the server's refusal line says it was read.
    engine::log::Capture log;
    NetMgr::Instance().SendMsg(MSG_BERRYSOFTSOIL_PLANT_REQ, req);
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("berry plant on plot " + std::to_string(kPlot + 1) + " of role"); }));
  }
  const BerrySoftSoilObject* second = FindBerrySoftSoil(kPlot + 1);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(second->GetBerrySoftSoilInfo(), nullptr);
  EXPECT_EQ(second->GetBerrySoftSoilInfo()->berrystage(), 0u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kBerry), after);
}

// The egg screen's one-draw button, through the server's draw, to the reward screen and the thing
// in the server's bag; the egg machines' activity information comes from the server's schedule.
TEST_F(QuickStartTest, AnEggDrawGoesFromTheEggScreenThroughTheServerToTheRewardScreen) {
  // The egg lottery's function, open at any level as the quick start's kit opens it.
  tweakOptions = [](LocalServerOptions& o) { o.openFunctions.push_back(44); };
  StartServer(true);
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  const auto until = [this](const std::function<bool()>& done) {
    for (int i = 0; i < 1200 && !done(); ++i) Frame();
    return done();
  };
  const auto role = server->Roles().FindRole(LoginInfoModule::StoredAccountId(), server->Options().serverId);
  ASSERT_TRUE(role.has_value());
  const auto machine = LotteryActivityPorts::Instance().Info(lottery_activity::eATYT_PetLotteryEgg);
  ASSERT_TRUE(machine.has_value()) << "the pet egg is an activity of the server's list";
  EXPECT_TRUE(machine->isOpen);
  EXPECT_GT(machine->param1, 0.0f);
  BaseUI* egg = UIMgr::Instance().GetUI("LotteryEggUI");
  ASSERT_NE(egg, nullptr);
  egg->SetVisible(true, false);
  Settle();
  engine::GameObject* button = EngineExtends::FindChildWithPath(egg->GetParentGO(), "MechineContainer/Mechine1/Body/ButtonContainer/OneTime/Button");
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(button));
  LotteryRewardUI* reward = LotteryRewardUI::Instance();
  ASSERT_TRUE(until([&] { return reward->IsVisible(); })) << "the free draw of a fresh role";
  const auto& res = LotterySceneMgr::Instance().GetMsgRes();
  ASSERT_TRUE(res.has_value());
  ASSERT_EQ(res->randnumber_size(), 1);
  ASSERT_EQ(res->atythingrwditem_size(), 1);
  const pb::MsgActivityThingRewardItem& thing = res->atythingrwditem(0);
  if (thing.atythingrwdtype() == 6) {
    EXPECT_GE(ItemStore(server->Db()).Count(role->dbid, thing.thingparam1()), thing.thingparam2()) << "in the server's bag";
  }
  ASSERT_TRUE(until([&] { return reward->GetOneWidget()->GetRewardItem().has_value(); }));
  EXPECT_EQ(ActivityTool::GetAtyThingToRewardItem(thing), reward->GetOneWidget()->GetRewardItem());
}

// The activity centre in the assembled client: the server's shipped schedule as the client holds
// it, the welfare icon's window with the welfare tabs of the open activities in the strip's order
// and the first welfare type of the priority list selected, and the activity icon's window on the
// month-card tab.
TEST_F(QuickStartTest, TheWelfareAndActivityIconsOpenTheActivityCentreOnTheServersActivities) {
  tweakOptions = [](LocalServerOptions& o) { o.openFunctions = kQuickStartOpenFunctions; };
  StartServer(true);
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "welfare.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                  << Joined(played);
  const auto listed = std::find(played.begin(), played.end(), "> activities");
  ASSERT_NE(listed, played.end()) << Joined(played);
  ASSERT_GT(std::distance(listed, played.end()), 14);
  EXPECT_TRUE((listed + 1)->starts_with("activity 1 number 1 open 1 from ")) << *(listed + 1);
  EXPECT_TRUE((listed + 1)->ends_with(" UTC rewards 0:3,1:3")) << *(listed + 1);
  const std::string grid = "> tree ActivityUI/TabContainer/TabScrollView/Grid";
  const std::string title = "> tree ActivityUI/BackContainer/BackButton/TitleLabel";
  auto at = played.begin();
  for (const auto& [label, shown, selected] :
       {std::tuple{std::string("Welfare"), std::vector<std::string>{"TabButton6", "TabButton1", "TabButton2", "TabButton7", "TabButton5", "TabButton202", "TabButton203"}, std::string("TabButton1")},
        std::tuple{std::string("Activities"), std::vector<std::string>{"TabButton201", "TabButton28", "TabButton24", "TabButton15", "TabButton9", "TabButton25", "TabButton14", "TabButton3", "TabButton4", "TabButton8"}, std::string("TabButton201")}}) {
    SCOPED_TRACE(label);
    at = std::find(at, played.end(), title);
    ASSERT_NE(at, played.end()) << Joined(played);
    EXPECT_EQ(*(at + 1), "TitleLabel [label \"" + label + "\"]");
    at = std::find(at, played.end(), grid);
    ASSERT_NE(at, played.end()) << Joined(played);
    std::vector<std::string> tabs;
    std::string chosen;
    for (auto line = at + 2; line != played.end() && line->starts_with("  "); ++line) {
      if (line->starts_with("  TabButton") && line->find("(inactive)") == std::string::npos) {
        tabs.push_back(line->substr(2, line->find(' ', 2) - 2));
        if ((line + 1)->starts_with("    SelectedContainer") && (line + 1)->find("(inactive)") == std::string::npos) chosen = tabs.back();
      }
    }
    EXPECT_EQ(tabs, shown) << Joined(played);
    EXPECT_EQ(chosen, selected);
  }
  // The pay rank tab: the store road's payment puts the lead first, the tiers read by rank range,
  // the list is asked for once within the minute (back on the list tab it is drawn from the kept
  // answer), and the exchange window offers the bag pets with an exchange row, none picked.
  const auto pay = std::find(at, played.end(), "> tree ActivityUI/ActivityContainer/RankPayContainer/InfoContainer");
  ASSERT_NE(pay, played.end()) << Joined(played);
  const auto shows = [&](auto from, const std::string& text) {
    return std::any_of(from, played.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  EXPECT_TRUE(shows(pay, "RankLabel [label \"Rank 1\"]")) << Joined(played);
  EXPECT_TRUE(shows(pay, "NumberLabel [label \"Ranks 2 to 5\"]")) << Joined(played);
  EXPECT_TRUE(shows(pay, "PlayerNameLabel [label \"Wanderer\"]")) << Joined(played);
  EXPECT_EQ(Road("sent pay rank list request").size(), 1u) << Joined(road);
  const auto offered = std::find(pay, played.end(), "> tree RankPayExchangeUI");
  ASSERT_NE(offered, played.end()) << Joined(played);
  const auto cells = std::find(offered, played.end(), "      Grid");
  ASSERT_NE(cells, played.end()) << Joined(played);
  for (auto line = cells + 1; line != played.end() && line->starts_with("       "); ++line) {
    EXPECT_EQ(line->find("SelectedSprite [sprite"), std::string::npos) << "none picked on opening: " << *line;
  }
  // The festival icon's window: a tab per group of the festival pay activity, named by its texts.
  const auto festival = std::find(played.begin(), played.end(), "> tree Activity2UI/TabContainer/TabScrollView/Grid");
  ASSERT_NE(festival, played.end()) << Joined(played);
  std::vector<std::string> festivalTabs;
  for (auto line = festival + 1; line != played.end() && !line->starts_with("> "); ++line) {
    for (const char* name : {"Exchange", "Festival Gifts", "Festival Treasures"}) {
      // Each tab names itself on both its selected and its unselected look.
      if (line->find("TabLabel [label \"" + std::string(name) + "\"]") != std::string::npos &&
          std::find(festivalTabs.begin(), festivalTabs.end(), name) == festivalTabs.end()) {
        festivalTabs.push_back(name);
      }
    }
  }
  EXPECT_EQ(festivalTabs, (std::vector<std::string>{"Exchange", "Festival Gifts", "Festival Treasures"})) << Joined(played);
}
}  // namespace
