// The quick start's battles between players: the arena, the league, invited duels and the night PvP.
#include "tests/e2e/quick_start_fixture.h"

namespace {

using namespace quick_start_e2e;

// Two players on the arena ladder (the wanderers off it): the one who entered first stands above,
// so the other's only rival is that player. The challenger fights from the arena screen on auto;
// once the battle ends both screens show the new places and the report.
TEST_F(QuickStartTest, TwoClientProcessesMeetInTheArenaAndBothScreensShowTheOutcome) {
  tweakOptions = [](LocalServerOptions& o) { o.demoArena = false; };
  StartServer(true);
  const fs::path source = SourceDir();
  const std::string firstRun = ReadText(source / "content/play/first-run.play");
  ASSERT_NE(firstRun.find("\"Wanderer\""), std::string::npos);
  const std::string ready = "dev openfunc 17\ndev arena ready\nopen ArenaNewUI\nwait screen ArenaNewUI 300\nframes 30\n";
  const std::string place = "tree ArenaNewUI/LeftContainer/TopWidget/CurrentRankTitleLabel/Title/NumberLabel\n";
  struct Player {
    std::string name;
    std::string steps;
  };
  // The defender waits on its arena screen for the report, then opens it again (the place comes
  // from the grade record the opening asks for); the challenger waits for the defender to be in
  // the world before it is readied.
  const Player players[] = {
      {"Rambler", ready + "state arena\nwait state arena last 30000\nclick ArenaNewUI/BackContainer/BackButton\nframes 30\n" +
                      "open ArenaNewUI\nwait screen ArenaNewUI 300\nframes 60\nstate arena\n" + place},
      {"Wanderer", "wait objects player 2 6000\nframes 120\n" + ready + "state arena\n" + place +
                       "click ArenaNewUI/RightContainer/FightContainer/FightScrollView/Grid/#1/FightButton\nwait stage eGS_Fight 6000\n"
                       "wait fight select 3000\nfight auto on\nwait screen FightResultUI|ArenaNewUI 20000\nframes 95\n"
                       "click FightResultUI/NextButton if open\nframes 90\nclick FightResultUI/NextButton if open\n"
                       "wait fight end 3000\nwait screen ArenaNewUI 600\nframes 30\nstate arena\n" + place},
  };
  std::vector<std::unique_ptr<ClientProcess>> clients;
  for (const Player& p : players) {
    const fs::path folder = root / ("client-" + p.name);
    fs::create_directories(folder);
    std::string play = firstRun;
    play.replace(play.find("\"Wanderer\""), 10, "\"" + p.name + "\"");
    WriteText(folder / "road.play", play + p.steps);
    clients.push_back(std::make_unique<ClientProcess>(
        ClientProcess::Executable(),
        std::vector<std::string>{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                 (source / "content").string(), "--packages", (*packs / "shipped").string(), "--play",
                                 (source / "content/play/start-up.play").string(), "--play", (folder / "road.play").string(),
                                 "--frames", "40000"},
        folder / "client.log"));
    ASSERT_TRUE(clients.back()->Started()) << ClientProcess::Executable();
  }
  std::string outs[2];
  for (std::size_t i = 0; i < clients.size(); ++i) {
    SCOPED_TRACE(players[i].name);
    EXPECT_EQ(clients[i]->Wait(), 0) << clients[i]->Output();
    outs[i] = clients[i]->Output();
  }
  const std::string& defender = outs[0];
  const std::string& challenger = outs[1];
  // The challenger's one rival was the defender, and both sides hold the one report.
  const std::size_t rivals = challenger.find("rivals 1\n");
  ASSERT_NE(rivals, std::string::npos) << challenger;
  EXPECT_NE(challenger.find("rival 0 \"Rambler\"", rivals), std::string::npos) << challenger;
  EXPECT_NE(challenger.find("fight end: back in the world"), std::string::npos) << challenger;
  EXPECT_NE(challenger.find("reports 1\n"), std::string::npos) << challenger;
  const bool won = challenger.find("last report won") != std::string::npos;
  const bool lost = challenger.find("last report lost") != std::string::npos;
  ASSERT_TRUE(won != lost) << challenger;
  EXPECT_NE(defender.find(won ? "last report lost" : "last report won"), std::string::npos) << defender;
  // A win swaps the places on both screens; a loss keeps them.
  const auto lastPlace = [](const std::string& out) {
    const std::size_t at = out.rfind("NumberLabel [label \"");
    return at == std::string::npos ? std::string() : out.substr(at + 20, out.find('"', at + 20) - at - 20);
  };
  EXPECT_EQ(lastPlace(challenger), won ? "1" : "2") << challenger;
  EXPECT_EQ(lastPlace(defender), won ? "2" : "1") << defender;
}

// Two players' processes on free ports, each with its own data folder: a new role each, then the
// league step of league.play and the cross league's of cross-league.play; the server matches them
// in each league, the battles run on auto, and each prints one win or one loss of each league while
// the server stores one of each; the cross battle ends on the two-player result screen in both, and
// the cross rankings that follow list both in place order.
TEST_F(QuickStartTest, TwoClientProcessesAreMatchedInTheLeagueAndFightItOut) {
  tweakOptions = [](LocalServerOptions& o) { o.openFunctions = kQuickStartOpenFunctions; };
  StartServer(true);
  const fs::path source = SourceDir();
  const std::string firstRun = ReadText(source / "content/play/first-run.play");
  const std::string inTheWorld = "wait stage eGS_Main 3000\n";
  const std::size_t end = firstRun.find(inTheWorld);
  ASSERT_NE(end, std::string::npos);
  const std::string road = firstRun.substr(0, end + inTheWorld.size()) + "frames 120\n" + OpeningPagesClosed();
  std::vector<std::unique_ptr<ClientProcess>> clients;
  for (const std::string name : {"Wanderer", "Rambler"}) {
    const fs::path folder = root / ("client-" + name);
    fs::create_directories(folder);
    std::string play = road;
    play.replace(play.find("\"Wanderer\""), 10, "\"" + name + "\"");
    WriteText(folder / "road.play", play);
    clients.push_back(std::make_unique<ClientProcess>(
        ClientProcess::Executable(),
        std::vector<std::string>{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                 (source / "content").string(), "--packages", (*packs / "shipped").string(), "--play",
                                 (source / "content/play/start-up.play").string(), "--play", (folder / "road.play").string(),
                                 "--play", (source / "content/play/league.play").string(), "--play",
                                 (source / "content/play/cross-league.play").string(), "--frames", "60000"},
        folder / "client.log"));
    ASSERT_TRUE(clients.back()->Started()) << ClientProcess::Executable();
  }
  int wins = 0;
  int losses = 0;
  int crossWins = 0;
  for (const auto& client : clients) {
    ASSERT_EQ(client->Wait(), 0) << client->Output();
    const std::string out = client->Output();
    EXPECT_NE(out.find("play: league.play ran to its end"), std::string::npos) << out;
    // The battle chat pick this client sent came back from the server into its own bubble.
    EXPECT_NE(out.find("FightUI/DialogContainer1/DialogWidgetContainer/DialogLabel shown"), std::string::npos) << out;
    const std::size_t last = out.rfind("league season 1 open");
    ASSERT_NE(last, std::string::npos) << out;
    const std::string line = out.substr(last, out.find('\n', last) - last);
    if (line.find("wins 1 losses 0") != std::string::npos) ++wins;
    if (line.find("wins 0 losses 1") != std::string::npos) ++losses;
    // The league's rank page lists both players, in whichever order the battle left them.
    const std::size_t ranks = out.find("> tree CommonPvpRankUI/NewScrollView/Grid");
    ASSERT_NE(ranks, std::string::npos) << out;
    const std::string rankRows = out.substr(ranks, out.find("> ", ranks + 2) - ranks);
    for (const char* name : {"Wanderer", "Rambler"}) EXPECT_NE(rankRows.find(name), std::string::npos) << name << "\n" << rankRows;
    EXPECT_NE(out.find("> tree PvpLeagueRewardUI"), std::string::npos) << out;
    EXPECT_NE(out.find("> tree PvpLeagueRuleUI/ScrollView/RuleItem/RuleContainer"), std::string::npos) << out;
    EXPECT_NE(out.find("play: cross-league.play ran to its end"), std::string::npos) << out;
    // The result screen: the local player's panel on the left with the new points and the change
    // in brackets, the rival's on the right with the opposite change.
    const std::size_t panels = out.find("> tree CrossServPvpResultUI/IntegralContainer");
    ASSERT_NE(panels, std::string::npos) << out;
    const std::size_t left = out.find("LeftContiner", panels);
    const std::size_t right = out.find("RightContiner", panels);
    ASSERT_NE(left, std::string::npos) << out;
    ASSERT_NE(right, std::string::npos) << out;
    const std::string leftPanel = out.substr(left, right - left);
    const std::string rightPanel = out.substr(right, out.find("> ", right) - right);
    const std::size_t crossLast = out.rfind("cross open wins ");
    ASSERT_NE(crossLast, std::string::npos) << out;
    const std::string crossLine = out.substr(crossLast, out.find('\n', crossLast) - crossLast);
    const bool crossWon = crossLine.find("wins 1 losses 0") != std::string::npos;
    EXPECT_TRUE(crossWon || crossLine.find("wins 0 losses 1") != std::string::npos) << crossLine;
    EXPECT_NE(leftPanel.find(crossWon ? "\"1020(+20)\"" : "\"980(-20)\""), std::string::npos) << leftPanel;
    EXPECT_NE(rightPanel.find(crossWon ? "\"980(-20)\"" : "\"1020(+20)\""), std::string::npos) << rightPanel;
    EXPECT_NE(out.find("cross type 1 points " + std::string(crossWon ? "1020" : "980")), std::string::npos) << out;
    // After the battle both fighters are listed by points on the shared rank screen's cross page
    // and the cross ranking screen (rows named by place); the reward tiers show their point
    // bounds, the rule screen the server's paragraphs, and the store tab opens the cross store.
    const auto section = [&out](const std::string& command) {
      const std::size_t at = out.find("> " + command);
      if (at == std::string::npos) return std::string();
      const std::size_t next = out.find("\n> ", at + 2);
      return out.substr(at, next == std::string::npos ? std::string::npos : next - at);
    };
    // The lists are the ones fetched when the home screen first opened (each list's request waits
    // its interval), so the places are the points before the battle, in place order.
    const std::string page = section("tree CommonPvpRankUI/NewScrollView/Grid");
    const std::size_t first = page.find("\"Arena_Rank1Bg\"");
    const std::size_t second = page.find("\"Arena_Rank2Bg\"");
    ASSERT_NE(first, std::string::npos) << out;
    ASSERT_NE(second, std::string::npos) << out;
    EXPECT_LT(first, second) << page;
    EXPECT_NE(page.find("\"Wanderer\""), std::string::npos) << page;
    EXPECT_NE(page.find("\"Rambler\""), std::string::npos) << page;
    const std::string ranking = section("tree CrossServPvpRankUI/RankScrollView/Grid");
    EXPECT_NE(ranking.find("1001"), std::string::npos) << ranking;
    EXPECT_NE(ranking.find("1002"), std::string::npos) << ranking;
    EXPECT_NE(section("tree CrossServPvpRewardUI/RewardScrollView/Grid").find("\"1000~1999\""), std::string::npos) << out;
    EXPECT_NE(section("tree CrossServRuleUI/ScrollView/RuleItem/RuleContainer").find("Pick up to six pets"), std::string::npos) << out;
    EXPECT_NE(section("tree StoreUI/MallContainer/CrossServerContainer").find("CrossServerContainer"), std::string::npos) << out;
    crossWins += crossWon ? 1 : 0;
  }
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(losses, 1);
  EXPECT_EQ(crossWins, 1);
  ServerDb& db = server->Db();
  auto lock = db.Lock();
  ServerDb::Stmt s(db, "SELECT SUM(wins), SUM(losses), SUM(fights_today), COUNT(*) FROM league_roles");
  ASSERT_TRUE(s.Step());
  EXPECT_EQ(s.Int(0), 1);
  EXPECT_EQ(s.Int(1), 1);
  EXPECT_EQ(s.Int(2), 2);
  EXPECT_EQ(s.Int(3), 2);
  ServerDb::Stmt cross(db, "SELECT SUM(wins), SUM(losses), SUM(fights_today), SUM(point), COUNT(*) FROM cross_roles");
  ASSERT_TRUE(cross.Step());
  EXPECT_EQ(cross.Int(0), 1);
  EXPECT_EQ(cross.Int(1), 1);
  EXPECT_EQ(cross.Int(2), 2);
  EXPECT_EQ(cross.Int(3), 2000);
  EXPECT_EQ(cross.Int(4), 2);
}

// Two players' processes on one server: Dueller invites Rambler by name, Rambler opens the
// question from the fight button and declines, and Dueller sees the refusal hint; a second
// invitation is withdrawn and Rambler's button hides; the third is accepted, and both enter the
// duel, fight it on auto to its end and come back to the world.
TEST_F(QuickStartTest, AnInvitedDuelIsDeclinedWithdrawnAndThenAcceptedAndFoughtOut) {
  // The invitation finds Rambler by the friends function's name search.
  tweakOptions = [](LocalServerOptions& o) { o.openFunctions.push_back(7); };
  StartServer(true);
  // A won duel leads straight back to the world, a lost one through the failure panel.
  const std::string result = "wait screen FightResultUI|CurrencyUI 20000\nframes 95\nclick FightResultUI/NextButton if open\nframes 90\n"
                             "click FightResultUI/NextButton if open\nwait fight end 3000\n";
  const std::string answer = "wait shown InvitePvpUI/FightButton 12000\nclick InvitePvpUI/FightButton\nwait screen AcceptPvpBoxUI 600\nframes 10\n"
                             "tree AcceptPvpBoxUI\n";
  auto dueller = PlayerProcess("Dueller",
                               NewRoleRoad("Dueller") + "duel invite Rambler 12000\nwait state duel \"sent none\" 6000\nframes 30\ntree HintsUI\n" +
                                   "duel invite Rambler 600\nframes 300\nduel cancel\nwait state duel \"sent none\" 600\nframes 300\n" +
                                   "duel invite Rambler 600\nwait stage eGS_Fight 6000\nwait fight select 3000\nfight auto on\n" + result + "state duel\n",
                               "duel", 40000);
  auto rambler = PlayerProcess("Rambler",
                               NewRoleRoad("Rambler") + answer + "click AcceptPvpBoxUI/NoButton\nwait state duel \"button shown\" 6000\n" +
                                   "wait state duel \"button hidden\" 6000\n" + answer + "click AcceptPvpBoxUI/YesButton\n" +
                                   "wait stage eGS_Fight 3000\nwait fight select 3000\nfight auto on\n" + result + "state duel\n",
                               "duel", 40000);
  ASSERT_TRUE(dueller->Started() && rambler->Started()) << ClientProcess::Executable();
  EXPECT_EQ(dueller->Wait(), 0) << dueller->Output();
  EXPECT_EQ(rambler->Wait(), 0) << rambler->Output();
  const std::string a = dueller->Output();
  const std::string b = rambler->Output();
  ASSERT_NE(a.find("play: duel.play ran to its end"), std::string::npos) << a;
  ASSERT_NE(b.find("play: duel.play ran to its end"), std::string::npos) << b;
  // Three invitations stood; the refusal's hint names Rambler.
  std::size_t invited = 0;
  for (std::size_t at = a.find("duel: invited Rambler"); at != std::string::npos; at = a.find("duel: invited Rambler", at + 1)) ++invited;
  EXPECT_EQ(invited, 3u) << a;
  const std::size_t hints = a.find("> tree HintsUI");
  ASSERT_NE(hints, std::string::npos) << a;
  EXPECT_NE(a.substr(hints, a.find("> duel invite", hints) - hints).find("Rambler turned down your duel"), std::string::npos)
      << a.substr(hints);
  EXPECT_NE(a.find("duel: withdrawing 1 invitations"), std::string::npos) << a;
  // Both questions named Dueller; both sides reached the duel's end and hold no invitation.
  std::size_t asked = 0;
  for (std::size_t at = b.find("> tree AcceptPvpBoxUI"); at != std::string::npos; at = b.find("> tree AcceptPvpBoxUI", at + 1)) {
    EXPECT_NE(b.find("Dueller", at), std::string::npos) << b.substr(at);
    ++asked;
  }
  EXPECT_EQ(asked, 2u) << b;
  for (const std::string* out : {&a, &b}) {
    EXPECT_NE(out->find("fight end: back in the world"), std::string::npos) << *out;
    const std::size_t state = out->rfind("> state duel");
    ASSERT_NE(state, std::string::npos) << *out;
    EXPECT_NE(out->find("duel sent none", state), std::string::npos) << out->substr(state);
    EXPECT_NE(out->find("duel received none", state), std::string::npos) << out->substr(state);
  }
}

TEST_F(PlayerBattleE2E, TwoClientProcessesFightANightPvpBattleToItsEnd) {
  StartServer(true);
  const std::string night = "open NightPvpUI\nwait screen NightPvpUI 120\nframes 10\nclick NightPvpUI/EnrolButton if shown\n"
                            "wait shown NightPvpUI/EnterButton 600\nclick NightPvpUI/EnterButton\n"
                            "wait shown NightPvpUI/FightButton 12000\nclick NightPvpUI/FightButton\n";
  const auto outs = Fight({std::pair{std::string("Nightowl"), night}, std::pair{std::string("Duskfox"), night}}, "night");
  ExpectBothOut(outs, "night", 203);
  ExpectNoBattleOpen();
  ServerDb& db = server->Db();
  auto lock = db.Lock();
  ServerDb::Stmt pair(db, "SELECT state, result FROM night_pvp_pairs");
  ASSERT_TRUE(pair.Step());
  EXPECT_EQ(pair.Int(0), 2) << "fought";
  EXPECT_TRUE(pair.Int(1) == 1 || pair.Int(1) == 2) << pair.Int(1);
  EXPECT_FALSE(pair.Step()) << "one pair";
}
}  // namespace
