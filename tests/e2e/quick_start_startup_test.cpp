// The quick start's start-up road against a local server: the backend states, the bundle update and
// its failures, the login screens and role creation, reconnection, and the whole runs of the play files.
#include "tests/e2e/quick_start_fixture.h"

namespace {

using namespace quick_start_e2e;

TEST_F(QuickStartTest, StartUpRunsTheBackendStatesUpdatesTheChangedBundleAndReachesTheLoginRoad) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error;

  EXPECT_EQ(Road("start-up "),
            (std::vector<std::string>{"start-up ReqBackEndUrlState", "start-up PreHandlePreMsgCfgState",
                                      "start-up DownloadPHPConfigState", "start-up PermissionState",
                                      "start-up SDKConfigState", "start-up InitSDKState", "start-up UpdateSDKState",
                                      "start-up CheckClientVersionConfigState", "start-up RemoteCtrlHotChangeState",
                                      "start-up GameABStartState"}));
  EXPECT_EQ(Road("stage "), std::vector<std::string>{"stage eGS_Login"});
  EXPECT_TRUE(fs::exists(fs::path(ResourcePath::GetPersistDataFilePath()) / "PreMessage.txt"));
  // Only the changed bundle came from the server; the rest stay the shipped ones.
  engine::storage::ISettingsStore& settings = engine::storage::Storage::Settings();
  EXPECT_EQ(settings.GetInt(AssetBundleConst::GetLocalABFileName(kChangedBundle), 0), 2);
  EXPECT_NE(settings.GetInt(AssetBundleConst::GetLocalABFileName("ui/loginui"), 0), 2);
  // The login road has begun: the client asked for the login server and connected to it.
  for (int i = 0; i < 600 && server->Game().LoginConnections() == 0; ++i) Frame();
  EXPECT_EQ(server->Game().LoginConnections(), 1u);
}

TEST_F(QuickStartTest, AFirstRunGoesThroughTheLoginScreensAndRoleCreationIntoTheWorld) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  EXPECT_EQ(Road("stage "), (std::vector<std::string>{"stage eGS_Login", "stage eGS_SelectRole", "stage eGS_SelectPet",
                                                     "stage eGS_Main"}));
  std::vector<std::string> opened = Road("open ");
  std::erase(opened, "open WaitingUI");
  // The nearby-pets panel comes with the main panels only while a wild pet wanders near the player.
  std::erase(opened, "open NearbyPetUI");
  // The notice strip's return with the panels depends on when the token push lands: only its first
  // opening is compared.
  const auto notice = std::find(opened.begin(), opened.end(), "open FunctionNoticeUI");
  if (notice != opened.end()) opened.erase(std::remove(notice + 1, opened.end(), "open FunctionNoticeUI"), opened.end());
  // The movie's talk screen closes a moment before the hand-in's level screen opens: the main-scene
  // panels may come back in between, or only after the level and function screens.
  const std::vector<std::string> panels{"open PlayerHeadUI", "open CurrencyUI", "open QuestUI", "open ChatMiniUI", "open MainIconUI", "open MiniMapUI", "open ShortcutUI"};
  if (const auto talk = std::find(opened.begin(), opened.end(), "open NpcTalkUI");
      talk != opened.end() && std::distance(talk + 1, opened.end()) > static_cast<std::ptrdiff_t>(panels.size()) &&
      std::equal(panels.begin(), panels.end(), talk + 1) && *(talk + 1 + static_cast<std::ptrdiff_t>(panels.size())) == "open PlayerChangeLvUI") {
    opened.erase(talk + 1, talk + 1 + static_cast<std::ptrdiff_t>(panels.size()));
  }
  // Between the breeder's first menu and her hatch screen, the selection screens and her lines
  // close a few frames before the next screen opens: the panels may come back at any of them, or
  // only after her hatch screen.
  if (const auto first = std::find(opened.begin(), opened.end(), "open NpcHatchTalkUI"); first != opened.end()) {
    auto at = first;
    while (true) {
      const auto hatch = std::find(at, opened.end(), "open HatchPetUI");
      at = std::search(at, hatch, panels.begin(), panels.end());
      if (at == hatch) break;
      at = opened.erase(at, at + static_cast<std::ptrdiff_t>(panels.size()));
    }
  }
  // The egg keeper's menu closes a few frames before her last line opens: the panels may come back
  // in between, or only after the egg's share card.
  if (const auto egg = std::find(opened.begin(), opened.end(), "open NpcEggTalkUI");
      egg != opened.end() && std::distance(egg + 1, opened.end()) > static_cast<std::ptrdiff_t>(panels.size()) &&
      std::equal(panels.begin(), panels.end(), egg + 1) && *(egg + 1 + static_cast<std::ptrdiff_t>(panels.size())) == "open NpcTalkUI") {
    opened.erase(egg + 1, egg + 1 + static_cast<std::ptrdiff_t>(panels.size()));
  }
  // In the world, the main-scene screens (the town has a map image, so the mini-map shows).
  EXPECT_EQ(opened, (std::vector<std::string>{"open GuideUI", "open VorlaLoginUI", "open LoginUI", "open SelectServerUI",
                                              "open SelectRoleUI",
                                              "open SelectPetMainUI", "open SelectPetNewUI", "open RewardFlyUI",
                                              "open ChooseRewardUI", "open FunctionNoticeUI", "open PlayerHeadUI", "open CurrencyUI", "open QuestUI", "open ChatMiniUI", "open MainIconUI",
                                              "open MiniMapUI", "open ShortcutUI",
                                              // The opening page a new role's open functions keep,
                                              // closed, and the panels again.
                                              "open OpenGameADUI", "open PlayerHeadUI", "open CurrencyUI", "open QuestUI", "open ChatMiniUI",
                                              "open MainIconUI", "open MiniMapUI", "open ShortcutUI", "open RewardUI",
                                              // The welcome pet's share card (a species new to the
                                              // dex), closed, and the panels again.
                                              "open Share2UI", "open PlayerHeadUI", "open CurrencyUI", "open QuestUI", "open ChatMiniUI",
                                              "open MainIconUI", "open MiniMapUI", "open ShortcutUI",
                                              // Quest 1's first-pet movie on the talk screen; then,
                                              // handed in, the level it brings and the pets function
                                              // it opens, then the hidden screens again.
                                              "open NpcTalkUI", "open PlayerChangeLvUI", "open FuncOpenUI", "open PlayerHeadUI", "open CurrencyUI", "open QuestUI", "open ChatMiniUI",
                                              "open MainIconUI", "open MiniMapUI", "open ShortcutUI", "open PetItemUseUI",
                                              "open ItemAddPetExpUI",
                                              // The evolution show's tip, after which the hidden
                                              // screens come back.
                                              "open SystemTipsUI", "open PlayerHeadUI", "open CurrencyUI", "open QuestUI", "open ChatMiniUI", "open MainIconUI",
                                              "open MiniMapUI", "open ShortcutUI",
                                              // The player card (the head panels step aside), the head
                                              // pictures, the hints and the team's pet screen, then the
                                              // panels again.
                                              "open PlayerInfoUI", "open SelectHeadImageUI", "open HintsUI",
                                              "open PlayerPetInfoUI", "open PlayerHeadUI", "open CurrencyUI", "open QuestUI", "open ChatMiniUI", "open MainIconUI", "open MiniMapUI",
                                              "open ShortcutUI",
                                              // The hatch: the breeder's talk and menu, the selection
                                              // screen twice with her lines after each, her menu again
                                              // and the hatch screen (the panels stay hidden until it
                                              // closes); the egg keeper's talk, menu and last line,
                                              // then the hatch show's pass button and tip.
                                              "open NpcTalkUI", "open NpcHatchTalkUI", "open HatchSelectPetUI", "open NpcTalkUI",
                                              "open NpcHatchTalkUI", "open HatchSelectPetUI", "open NpcTalkUI", "open NpcTalkUI",
                                              "open NpcHatchTalkUI", "open HatchPetUI", "open PlayerHeadUI", "open CurrencyUI", "open QuestUI", "open ChatMiniUI",
                                              "open MainIconUI", "open MiniMapUI", "open ShortcutUI", "open NpcTalkUI", "open NpcEggTalkUI",
                                              // The egg in the team is a new pet: its share card
                                              // comes before the panels, and is closed.
                                              "open NpcTalkUI", "open Share2UI", "open PlayerHeadUI", "open CurrencyUI", "open QuestUI", "open ChatMiniUI", "open MainIconUI",
                                              "open MiniMapUI", "open ShortcutUI",
                                              "open HatchEggPassUI", "open SystemTipsUI", "open PlayerHeadUI", "open CurrencyUI", "open QuestUI", "open ChatMiniUI",
                                              "open MainIconUI", "open MiniMapUI", "open ShortcutUI",
                                              // The pet screen's degree tab; the raise moved the team's fight
                                              // power, so its tip shows before the panels come back.
                                              "open PetNewUI", "open CurrencyUI", "open FightPowerTipUI", "open PlayerHeadUI", "open CurrencyUI", "open QuestUI", "open ChatMiniUI", "open MainIconUI", "open MiniMapUI",
                                              "open ShortcutUI"}))
      << Joined(opened);
  // The hatch: both storage pets put in, the pair judged good, the egg fetched into the team and
  // hatched by the server, the show's tip naming the pet.
  const auto hatchTalk = std::find(played.begin(), played.end(), "> click NpcHatchTalkUI/ButtonContainer/GetButton");
  ASSERT_NE(hatchTalk, played.end()) << Joined(played);
  const auto title = std::find(hatchTalk, played.end(), "> tree HatchPetUI/TopTitleContainer");
  ASSERT_NE(title, played.end()) << Joined(played);
  EXPECT_EQ(title[2], "  ContentLabel [label \"Brinling and Cobalmane get along well\"]") << Joined(played);
  const auto eggPets = std::find(hatchTalk, played.end(), "> pets");
  ASSERT_NE(eggPets, played.end());
  EXPECT_NE(std::find_if(eggPets, eggPets + 8, [](const std::string& l) { return l.find("Cobalmane lv 1") != std::string::npos && l.find(" egg 01:") != std::string::npos; }), eggPets + 8)
      << Joined(played);
  const auto hatchTip = std::find(hatchTalk, played.end(), "> tree SystemTipsUI/Container/InfoLabel");
  ASSERT_NE(hatchTip, played.end()) << Joined(played);
  EXPECT_NE(hatchTip[1].find("Cobalmane"), std::string::npos) << Joined(played);
  // The card of the new role with its one pet; the new head picture from the server's answer; the
  // long note refused, the short one kept by the server.
  const auto card = std::find(played.begin(), played.end(), "> tree PlayerInfoUI/RightContainer/TopContainer");
  ASSERT_NE(card, played.end()) << Joined(played);
  EXPECT_TRUE(Contains(Answer(card, played.end()), "  NameLabel [label \"Wanderer\"]")) << Joined(played);
  EXPECT_NE(std::find(card, played.end(), "    LvLabel [label \"2\"]"), played.end());
  const auto slots = std::find(card, played.end(), "> tree PlayerInfoUI/LeftContainer/PetContainer");
  ASSERT_NE(slots, played.end());
  EXPECT_EQ(std::count_if(slots, std::find(slots, played.end(), "> click PlayerInfoUI/RightContainer/TopContainer/ChangeHeadButton"),
                          [](const std::string& l) { return l.starts_with("    LvLabel [label \"Lv"); }),
            1)
      << Joined(played);
  EXPECT_NE(std::find(card, played.end(), "      HintsLabel [label \"Your head picture has changed\"]"), played.end());
  EXPECT_NE(std::find(card, played.end(), "      HintsLabel [label \"The note is too long\"]"), played.end()) << Joined(played);
  EXPECT_NE(std::find(card, played.end(), "HeadSprite [sprite \"player_head_07\"]"), played.end());
  // The card's first slot: the starter on the pet screen at its level, then its friendship values.
  const auto petLevel = std::find(card, played.end(), "> tree PlayerPetInfoUI/RightContainer/PetInfoContainer/LvLabel");
  ASSERT_NE(petLevel, played.end()) << Joined(played);
  EXPECT_EQ(petLevel[2], "  NumberLabel [label \"Lv.7\"]") << Joined(played);
  const auto friendship = std::find(petLevel, played.end(),
                                    "> tree PlayerPetInfoUI/RightContainer/PetDetailInfoContainer/CultivateContainer/InformationContainer/FriendshipContainer");
  ASSERT_NE(friendship, played.end()) << Joined(played);
  EXPECT_EQ(std::count_if(friendship, friendship + 20, [](const std::string& l) { return l.starts_with("    ValueLabel [label \""); }), 6)
      << Joined(played);
  const auto named = server->Roles().FindByName("Wanderer");
  ASSERT_TRUE(named.has_value());
  EXPECT_EQ(named->headImage, 7u);
  EXPECT_EQ(server->Roles().PersonalNote(named->dbid), std::optional<std::string>("Likes berries"));
  // The starter chosen on the centre ball, made by the server at level 5, then fed the kit's
  // experience item through the team picker and the experience screen (300 experience: two levels).
  const auto starter = PetMgr::Instance().GetPetInfo(ePCT_TeamContainer, 1);
  ASSERT_NE(starter, nullptr);
  // Level 7 is the starter's evolution level: the server evolved it, and the show named both.
  EXPECT_EQ(starter->petcfgid(), 105u);
  ASSERT_NE(std::find(played.begin(), played.end(), "> pets"), played.end());
  const auto queued = std::find(played.begin(), played.end(), "> shows");
  ASSERT_NE(queued, played.end()) << Joined(played);
  EXPECT_EQ(queued[1], "evolution: 1 waiting, idle") << Joined(played);
  EXPECT_EQ(queued[2], "  pet " + std::to_string(starter->petobjid()) + ": Kindlamb into Blazeram");
  const auto tip = std::find(played.begin(), played.end(), "> tree SystemTipsUI/Container/InfoLabel");
  ASSERT_NE(tip, played.end()) << Joined(played);
  EXPECT_EQ(tip[1], "InfoLabel [label \"Kindlamb evolved into Blazeram!\"]") << Joined(played);
  const auto after = std::find(tip, played.end(), "> shows");
  ASSERT_NE(after, played.end());
  EXPECT_EQ(after[1], "evolution: 0 waiting, idle");
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(70101), 0u);
  const auto count = std::find(played.begin(), played.end(), "> tree ItemAddPetExpUI/ItemNumberWidget/UseCntLabel");
  ASSERT_NE(count, played.end()) << Joined(played);
  EXPECT_EQ(count[1], "UseCntLabel [label \"1\"]");
  const auto level = std::find(played.begin(), played.end(), "> tree ItemAddPetExpUI/PetWidget/LvLabel/NumberLabel");
  ASSERT_NE(level, played.end()) << Joined(played);
  EXPECT_EQ(level[1], "NumberLabel [label \"" + std::to_string(starter->level()) + "\"]");
  EXPECT_EQ(starter->level(), 7u);
  // The welcome offers in card order, and the pet taken from them in the next team place.
  ASSERT_NE(std::find(played.begin(), played.end(), "> tree ChooseRewardUI/RwdItemContainer/RwdScrollView/Grid"), played.end());
  ChooseRewardUI* offers = ChooseRewardUI::Instance();
  ASSERT_NE(offers, nullptr);
  std::vector<std::string> cardNames;
  for (ChooseRewardUIItemWidget* card : offers->GetSortedCards()) cardNames.push_back(card->GetGameObject()->name());
  EXPECT_EQ(cardNames, (std::vector<std::string>{"100000000", "590001001", "900000000"}));
  // The pet's carried item taken from them brought the pet it names (pet 7), not an item into the
  // bag; the road moved it from the team to storage. The result screen closed.
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(70001), 0u);
  bool stored = false;
  for (std::uint32_t pos = 1; pos <= 30; ++pos) {
    const auto held = PetMgr::Instance().GetPetInfo(ePCT_BagContainer, pos);
    stored = stored || (held != nullptr && held->petcfgid() == 7u);
  }
  EXPECT_TRUE(stored);
  EXPECT_EQ(std::count(road.begin(), road.end(), "close RewardUI"), 1) << Joined(road);
  const PlayerMgr& self = PlayerMgr::Instance();
  EXPECT_EQ(self.GetRoleName(), "Wanderer");
  ASSERT_NE(WalkMgr::Instance().GetSceneConfig(), nullptr);
  EXPECT_EQ(static_cast<std::uint32_t>(WalkMgr::Instance().GetSceneConfig()->ID), server->Options().startSceneId);
  EXPECT_TRUE(GameProcessMgr::Instance().IsEnterWorld());
  // The role was made on the server the list offered, for the device's account.
  const std::optional<RoleRecord> role = server->Roles().FindRole(LoginInfoModule::StoredAccountId(), server->Options().serverId);
  ASSERT_TRUE(role.has_value());
  EXPECT_EQ(role->dbid, self.GetDBID());
  EXPECT_EQ(role->name, "Wanderer");
  EXPECT_EQ(LocalSave::GetString(LocalSaveDef::LOGIN_SERVERID, ""), std::to_string(server->Options().serverId));
  ExpectOnlyTheWorldOnScreen();
}

// The assembled client (the real module list and installers) leaves no seam on its default but
// those on the waiting list, and none of those is filled.
TEST_F(QuickStartTest, TheAssembledClientFillsEverySeamOffTheWaitingList) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  EXPECT_EQ(SeamAuditFaults(), std::vector<std::string>{});
}

// The server grants a new role the functions of level 1 on entering the world; the first run's
// quest 1 then brings level 2 (friends, with a change push and the level-up screen, which the play
// file closes) and opens the pets; the head panel follows the level.
TEST_F(QuickStartTest, ARoleGetsItsFunctionTokensOnEnteringAndTheNextLevelsOnALevelUp) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  FunctionTokenMgr& tokens = FunctionTokenMgr::Instance();
  using F = eFunctionTokenType;
  for (const F open : {F::eFTT_BagUI, F::eFTT_Store, F::eFTT_Map, F::eFTT_Shortcut, F::eFTT_PetUI, F::eFTT_Friend}) {
    EXPECT_TRUE(tokens.IsOpenSysFunc(open));
  }
  EXPECT_FALSE(tokens.IsOpenSysFunc(F::eFTT_SkillRecall));
  const std::vector<std::string> opened = Road("open ");
  EXPECT_NE(std::find(opened.begin(), opened.end(), "open PlayerChangeLvUI"), opened.end()) << Joined(road);
  EXPECT_NE(std::find(opened.begin(), opened.end(), "open FuncOpenUI"), opened.end()) << Joined(road);
  const std::vector<std::string> tree = PlayRunner::Tree(*PlayerHeadUI::Instance()->GetParentGO());
  EXPECT_NE(std::find(tree.begin(), tree.end(), "    LvLabel [label \"2\"]"), tree.end()) << Joined(tree);
}

// The block notice's one button ends the client through the start-up's quit, which the frame
// loop honours before the launcher's release order runs.
TEST_F(QuickStartTest, TheBlockNoticesButtonQuits) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  BlockMgr::Instance().OnBlockTimeAction.Invoke(ServerTimeMgr::Instance().GetServerTimestamp() + 3600, "cheating");
  Settle();
  ASSERT_TRUE(Contains(OpenScreens(), "MessageBoxUI")) << Joined(OpenScreens());
  EXPECT_FALSE(StartUpFlow::Instance().quitRequested);
  engine::GameObject* root = ClientPlayWorld().ScreenRoot("MessageBoxUI");
  ASSERT_NE(root, nullptr);
  // The framework's parts are there: the box sits on its modal mask and fades as the shared
  // window animation says.
  EXPECT_NE(root->transform()->Find("ModalMask(Clone)"), nullptr);
  ASSERT_NE(root->GetComponent<engine::TweenAlpha>(), nullptr);
  EXPECT_FLOAT_EQ(root->GetComponent<engine::TweenAlpha>()->duration, 0.2f);
  engine::Transform* ok = root->transform()->Find("OkButton");
  ASSERT_NE(ok, nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(ok->gameObject()));
  EXPECT_TRUE(StartUpFlow::Instance().quitRequested);
}

TEST_F(QuickStartTest, ASecondRunFindsTheUpdateInstalledAndFetchesNothing) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error;
  engine::InstanceRegistry::ResetAll();
  road.clear();
  engine::log::Capture log;
  StartClient();
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error;
  EXPECT_EQ(Road("stage "), std::vector<std::string>{"stage eGS_Login"});
  EXPECT_FALSE(log.Contains("total file size")) << "the second run downloaded bundles";
  EXPECT_EQ(engine::storage::Storage::Settings().GetInt(AssetBundleConst::GetLocalABFileName(kChangedBundle), 0), 2);
}

// A fresh install whose backend is down: the retry box comes from the shipped bundles, and its
// retry goes on once the backend is back.
TEST_F(QuickStartTest, AnUnreachableBackendOffersTheRetryBoxWhoseRetryWorksOnceItIsBack) {
  const std::string url = server->BackendUrl();
  const std::uint16_t port = server->HttpPort();
  server.reset();
  StartClient(url);
  const auto boxOpen = [] { return ConfirmBoxUI::Instance() != nullptr && ConfirmBoxUI::Instance()->IsVisible(); };
  for (int i = 0; i < 20000 && !boxOpen(); ++i) Frame();
  ASSERT_TRUE(boxOpen()) << Joined(road);
  EXPECT_EQ(Road("stage "), std::vector<std::string>{});

  LocalServerOptions options;
  options.httpPort = port;
  options.loginPort = options.gatePort = 0;
  options.dataFolder = root / "server";
  options.contentFolder = SourceDir() / "content";
  options.serverDataFolder = SourceDir() / "tools" / "localserver" / "data";
  options.resFolder = *packs / "res";
  server = std::make_unique<LocalServer>(options);
  server->Start();
  Settle();
  PlayRunner retry(std::make_shared<ClientPlayWorld>(), [](const std::string&) {});
  retry.Add(PlayScript::Parse("click ConfirmBoxUI/YesButton"));
  ASSERT_EQ(retry.Tick(), PlayRunner::Status::Finished) << retry.Error();
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  EXPECT_EQ(Road("stage "), std::vector<std::string>{"stage eGS_Login"});
}

// A disk that fills during the first start: the stored settings and the bundle update report it,
// the start-up's box says the disk is full (no retry box over it), and its button quits with a
// failing status. The next start, with room again, goes through the start-up into the login road.
TEST_F(QuickStartTest, AFullDiskStopsTheFirstStartWithItsBoxAndTheNextStartRecovers) {
  const auto boxOpen = [] { return ConfirmBoxUI::Instance() != nullptr && ConfirmBoxUI::Instance()->IsVisible(); };
  engine::testing::FullDiskVfs disk;
  {
    engine::log::Capture log;
    StartClient();
    disk.Fill();
    for (int i = 0; i < 20000 && !boxOpen() && !StartUpFlow::Instance().quitRequested; ++i) Frame();
    ASSERT_TRUE(boxOpen()) << Joined(road);
    EXPECT_TRUE(log.Contains("database or disk is full"));
    EXPECT_TRUE(log.Contains("client: the disk is full"));
    EXPECT_EQ(StartUpFlow::Instance().exitStatus, 1);
    for (int i = 0; i < 300; ++i) Frame();
    EXPECT_EQ(Road("stage "), std::vector<std::string>{});
    EXPECT_FALSE(StartUpFlow::Instance().quitRequested);
    engine::GameObject* text = EngineExtends::FindChildWithPath(ConfirmBoxUI::Instance()->GetParentGO(), "ContentLabel");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetComponent<engine::UILabel>()->text(), "The device's storage is full. Free some space, then start the game again.");
    PlayRunner quit(std::make_shared<ClientPlayWorld>(), [](const std::string&) {});
    quit.Add(PlayScript::Parse("click ConfirmBoxUI/OkButton"));
    ASSERT_EQ(quit.Tick(), PlayRunner::Status::Finished) << quit.Error();
    EXPECT_TRUE(StartUpFlow::Instance().quitRequested);
  }
  engine::InstanceRegistry::ResetAll();
  road.clear();
  disk.Empty();
  StartClient();
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  EXPECT_EQ(Road("stage "), std::vector<std::string>{"stage eGS_Login"});
  EXPECT_EQ(StartUpFlow::Instance().exitStatus, 0);
  // The stores close before the file layer under them goes.
  engine::InstanceRegistry::ResetAll();
}

TEST_F(QuickStartTest, AnInstalledBundleThatFailsItsCheckIsFetchedAgain) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error;
  const fs::path installed = ResourcePath::GetPersistDataFilePathByHandleLocalUrl(kChangedBundle, false);
  const std::string good = ReadText(installed);
  ASSERT_FALSE(good.empty());
  for (const std::string& broken : {good.substr(0, good.size() / 2), std::string(good.size(), '\x5a')}) {
    engine::InstanceRegistry::ResetAll();
    road.clear();
    WriteText(installed, broken);
    engine::log::Capture log;
    StartClient();
    ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
    EXPECT_TRUE(log.Contains("bundle 'ui/noticeui' failed its check"));
    EXPECT_TRUE(log.Contains("total file size")) << "not fetched again";
    EXPECT_EQ(ReadText(installed), good);
    EXPECT_EQ(Road("stage "), std::vector<std::string>{"stage eGS_Login"});
  }
}

TEST_F(QuickStartTest, ASecondRunLogsInToTheRoleTheFirstRunMade) {
  StartClient();
  std::string device = ReadText(root / "client/device-id");
  device.resize(device.find('\n'));
  EXPECT_EQ(QuickStartRoad(device), "first-run");
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  // The first run's degree tab: wear-all goes out and is answered, the slots show both kit items
  // worn, and the raise lifts the starter from degree 0 to 1, its attack by the degree bonus.
  const auto wearAll = std::find(road.begin(), road.end(), "sent degree wear all");
  ASSERT_NE(wearAll, road.end()) << Joined(road);
  EXPECT_NE(std::find(wearAll, road.end(), "received degree items worn"), road.end()) << Joined(road);
  const auto slots = std::find(played.begin(), played.end(), "> tree PetNewUI/PetContainer/StageContainer/MaterialContainer/NewScrollView/Grid");
  ASSERT_NE(slots, played.end()) << Joined(played);
  const auto slotsEnd = std::find_if(slots + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_EQ(std::count_if(slots, slotsEnd, [](const std::string& l) { return l.ends_with("NumberLabel (inactive) [label \"0/1\"]"); }), 2)
      << Joined(played);
  const auto starter = PetMgr::Instance().GetTeamPetInfo(1);
  ASSERT_NE(starter, nullptr);
  EXPECT_EQ(starter->degree(), 1u);
  EXPECT_EQ(starter->degreeitemid_size(), 0);
  pb::MsgPetInfo before = *starter;
  before.set_degree(0);
  EXPECT_GT(PetMath::GetAttrValue(ePetValueType::ePVT_Attack, *starter), PetMath::GetAttrValue(ePetValueType::ePVT_Attack, before));
  const auto raise = std::find(slotsEnd, played.end(), "> click PetNewUI/PetContainer/StageContainer/CanUpDegreeContainer/ReinforceButton");
  const auto petsLine = std::find_if(raise, played.end(), [](const std::string& l) { return l.starts_with("team 1: "); });
  ASSERT_NE(petsLine, played.end()) << Joined(played);
  EXPECT_TRUE(petsLine->ends_with(" degree 1")) << *petsLine;
  const std::uint64_t made = PlayerMgr::Instance().GetDBID();
  // A second pet, as the quick start's demo kit or a catch gives one, behind the starter.
  pb::GMCommandMsg grant;
  grant.set_gmcommand("addpet 4 5");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, grant);
  for (int i = 0; i < 600 && PetMgr::Instance().GetTeamPetInfo(2) == nullptr; ++i) Frame();
  ASSERT_NE(PetMgr::Instance().GetTeamPetInfo(2), nullptr);
  ASSERT_NE(made, 0u);
  // The quick start takes the again road for this device only.
  EXPECT_EQ(QuickStartRoad(device), "again");
  EXPECT_EQ(QuickStartRoad(device + "0"), "first-run");
  EXPECT_EQ(QuickStartRole(device), "Wanderer");
  EXPECT_EQ(QuickStartRole(device + "0"), "");
  engine::InstanceRegistry::ResetAll();
  road.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  // Every start drops the stored token, so the device logs in again; its account has a role, so
  // there is no role creation.
  // The first run handed quest 2 in, so the tracker holds no main-line quest and its walk stays in
  // the town. Then the rune tower: into its scene, two battles, and back to the town.
  EXPECT_EQ(Road("stage "), (std::vector<std::string>{"stage eGS_Login", "stage eGS_Main", "stage eGS_Main", "stage eGS_Fight", "stage eGS_Main",
                                                      "stage eGS_Fight", "stage eGS_Main", "stage eGS_Main"}));
  std::vector<std::string> opened = Road("open ");
  std::erase(opened, "open WaitingUI");
  // When the main panels go and come back follows the frame each answer lands on against the
  // panels' periodic check (a scene load may hide them until the town is in; a closing screen may
  // let them back a frame before its currency bar goes): the screens a player opens, in their
  // order, are compared, and the panels where their order matters.
  // The nearby-pets panel goes and comes with them while a wild pet is near.
  const std::set<std::string> mainPanels{"open PlayerHeadUI", "open CurrencyUI", "open QuestUI",   "open ChatMiniUI",
                                         "open MainIconUI",   "open MiniMapUI",  "open ShortcutUI", "open NearbyPetUI"};
  std::vector<std::string> screens;
  std::copy_if(opened.begin(), opened.end(), std::back_inserter(screens), [&](const std::string& l) { return !mainPanels.contains(l); });
  // The notice strip comes back with the panels only when its notice list is ready by then, which
  // depends on when the token push lands: only its first opening is compared.
  const auto notice = std::find(screens.begin(), screens.end(), "open FunctionNoticeUI");
  if (notice != screens.end()) screens.erase(std::remove(notice + 1, screens.end(), "open FunctionNoticeUI"), screens.end());
  // The first run's entry had the day's entry gift: this entry the same day brings no fly-out.
  std::vector<std::string> expected{"open GuideUI", "open VorlaLoginUI", "open LoginUI", "open FunctionNoticeUI",
                                    // The opening page the role's open functions keep, closed.
                                    "open OpenGameADUI",
                                    // The quest book twice, then on its achievement tab (nothing
                                    // caught, nothing to claim: the point box's button says the
                                    // box is short of its points in a hint).
                                    "open QuestInfoUI", "open QuestInfoUI", "open QuestInfoUI", "open HintsUI",
                                    // The town's quests: Mum's lines (nothing caught, the lesson
                                    // is not met), then the keeper's and the scholar's hand-in
                                    // screens twice each, empty (no Glowgrub, no speed rune).
                                    "open NpcTalkUI", "open QuestSelectPetUI", "open QuestSelectPetUI", "open QuestSelectRuneUI",
                                    "open QuestSelectRuneUI",
                                    // The free heal's tip before the potion's picker.
                                    "open SystemTipsUI", "open PetItemUseUI",
                                    // The degree tab, only looked at; then the intimacy step with the
                                    // fight-power tip.
                                    "open PetNewUI", "open PetNewUI", "open FightPowerTipUI",
                                    // The nature step: the pet screen, the nature screen, the picker.
                                    "open PetNewUI", "open PetNewCharacterUI", "open CommonPetSelectUI", "open FightPowerTipUI"};
  // The nature step's tip comes only when the drawn nature moves the lead's fight power. Which
  // nature is drawn follows the role's random sequence, which every feature drawing for the role
  // moves on (the lottery's card on the first entry, for one): the lead's lines before and after
  // the step tell.
  std::vector<std::string> leadLines;
  for (const std::string& l : played) {
    if (l.starts_with("team 1: ")) leadLines.push_back(l);
  }
  ASSERT_GE(leadLines.size(), 2u) << Joined(played);
  const auto fightPower = [](const std::string& line) {
    const std::size_t at = line.find(" fp ") + 4;
    return line.substr(at, line.find(' ', at) - at);
  };
  const std::string& beforeNature = leadLines[leadLines.size() - 2];
  const std::string& afterNature = leadLines.back();
  if (fightPower(beforeNature) == fightPower(afterNature)) expected.pop_back();
  // The rune tower run: the challenge screen, the tower and fight screens (the challenge screen
  // back a moment as they close for the run); in the tower scene its fight panel, each guard's talk
  // and battle, the last one's result, and the tower screen again in the town; then the cleared
  // layer's automatic fight and its rewards.
  expected.insert(expected.end(), {"open ChallengeEnterUI", "open RuneTowerUI", "open RuneTowerFightUI", "open ChallengeEnterUI", "open FightUI", "open RuneTowerNpcTalkUI", "open FightUI",
                                   "open RuneTowerNpcTalkUI", "open FightUI", "open RuneTowerNpcTalkUI", "open FightUI", "open FightResultUI",
                                   "open RuneTowerNpcTalkUI", "open RuneTowerUI", "open RuneTowerFightUI", "open RewardUI"});
  EXPECT_EQ(screens, expected) << beforeNature << "\n" << afterNature << "\n" << Joined(opened);
  // The town's mini-map comes before the quest book; the intimacy step's tip comes before the
  // panels come back.
  const auto at = [&](const std::string& line, std::vector<std::string>::const_iterator from) { return std::find(from, opened.cend(), line); };
  const auto book = at("open QuestInfoUI", opened.cbegin());
  EXPECT_GE(std::count(opened.cbegin(), book, "open MiniMapUI"), 1) << Joined(opened);
  const auto intimacy = at("open PetNewUI", at("open PetNewUI", opened.cbegin()) + 1);
  ASSERT_NE(intimacy, opened.cend()) << Joined(opened);
  EXPECT_LT(at("open FightPowerTipUI", intimacy), at("open PlayerHeadUI", intimacy)) << Joined(opened);
  // The panels are back at the end.
  Settle();
  for (const std::string& panel : mainPanels) {
    EXPECT_TRUE(Contains(OpenScreens(), panel.substr(5))) << panel << " is not open:\n" << Joined(OpenScreens());
  }
  const auto gift = std::find(played.begin(), played.end(), "> wait screen RewardFlyUI 300 if comes");
  ASSERT_NE(gift, played.end()) << Joined(played);
  EXPECT_EQ(*(gift + 1), "skipped: RewardFlyUI did not open") << Joined(played);
  EXPECT_EQ(server->Roles().FindRole(LoginInfoModule::StoredAccountId(), server->Options().serverId).value().dbid, made);
  EXPECT_EQ(PlayerMgr::Instance().GetDBID(), made);
  EXPECT_EQ(PlayerMgr::Instance().GetRoleName(), "Wanderer");
  // The note the first run kept comes back in the entry's setting push, where the card reads it.
  EXPECT_EQ(SettingMgr::Instance().GetPersonalNote(), "Likes berries");
  ExpectOnlyTheWorldOnScreen();
  // The lead, as the pet tools answer for it.
  const auto info = std::find(played.begin(), played.end(), "> pet info 1 1");
  ASSERT_NE(info, played.end()) << Joined(played);
  ASSERT_GE(played.end() - info, 6) << Joined(played);
  EXPECT_TRUE(info[1].starts_with("names \"")) << info[1];
  EXPECT_EQ(info[2], "types Fire");
  EXPECT_TRUE(info[4].starts_with("star XXXG_")) << info[4];
  EXPECT_TRUE(info[5].starts_with("skill ") && info[5].ends_with(": normal against species 4")) << info[5];
  // Then the ride the first run left, as the server kept it: on foot, the bar offering its bikes.
  const auto ride = std::find(info, played.end(), "> actor player");
  ASSERT_NE(ride, played.end()) << Joined(played);
  EXPECT_TRUE((ride - 1)->starts_with("can level up ")) << *(ride - 1);
  EXPECT_NE((ride + 1)->find(", on foot,"), std::string::npos) << *(ride + 1);
  const auto bar = std::find(ride, played.end(), "> tree ShortcutUI/Container/FuncContainer/BikeContainer");
  ASSERT_NE(bar, played.end()) << Joined(played);
  EXPECT_NE(std::find(bar, played.end(), "  RideButton [button]"), played.end()) << Joined(played);
  // A potion on the lead goes through the team picker, whose tap the potion's handler refuses
  // for a pet at full health with its hint.
  const auto potion = std::find(played.begin(), played.end(), "> item use 1001");
  ASSERT_NE(potion, played.end()) << Joined(played);
  EXPECT_EQ(potion[1], "the pet picker opens");
  EXPECT_EQ(std::count(road.begin(), road.end(), "open PetItemUseUI"), 1) << Joined(road);
  const auto hint = std::find(potion, played.end(), "> tree HintsUI");
  const auto hintEnd = hint == played.end() ? hint : std::find_if(hint + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_TRUE(std::any_of(hint, hintEnd, [](const std::string& l) { return l.find("hit points are full") != std::string::npos; }))
      << Joined(played);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(1001), 1u);
  const auto lead = PetMgr::Instance().GetTeamPetInfo(1);
  ASSERT_NE(lead, nullptr);
  EXPECT_EQ(lead->degree(), 1u);
  // The intimacy tab: the wash goes out and is answered, the tab shows the six values the server
  // drew, and the lead's stats carry their bonus.
  const auto wash = std::find(road.begin(), road.end(), "sent intimacy wash");
  ASSERT_NE(wash, road.end()) << Joined(road);
  EXPECT_NE(std::find(wash, road.end(), "received intimacy washed"), road.end()) << Joined(road);
  ASSERT_EQ(lead->intimacyattrvalue_size(), 6);
  const auto tab = std::find(played.begin(), played.end(), "> tree PetNewUI/PetContainer/IntimacyContainer/CenterContainer");
  ASSERT_NE(tab, played.end()) << Joined(played);
  const auto tabEnd = std::find_if(tab + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  std::uint32_t drawn = 0;
  for (const std::uint32_t v : lead->intimacyattrvalue()) {
    drawn += v;
    const std::string shown = "NumberLabel [label \"" + (v == 99 ? std::string("MAX") : std::to_string(v)) + "\"]";
    EXPECT_TRUE(std::any_of(tab, tabEnd, [&](const std::string& l) { return l.ends_with(shown); })) << shown << "\n" << Joined(played);
  }
  EXPECT_GT(drawn, 0u);
  pb::MsgPetInfo unwashed = *lead;
  for (int i = 0; i < 6; ++i) unwashed.set_intimacyattrvalue(i, 0);
  EXPECT_GT(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, *lead), PetMath::GetAttrValue(ePetValueType::ePVT_Hp, unwashed));
}

// In the world, a lost gateway is taken up again by the login manager without asking: the same
// server, the stored login, and back into the world where the player stood. The spinner shows
// while it reconnects.
TEST_F(QuickStartTest, AConnectionDroppedInTheWorldReconnectsQuietly) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ASSERT_EQ(server->Game().GateConnections(), 1u);
  const std::uint32_t logins = server->Game().LoginConnections();
  std::vector<eLoginReconnectState> states;
  LoginMgr::Instance().GetLoginModule<LoginReconnectModule>().OnSwitchReconnStateAction.Add(
      [&](eLoginReconnectState state) { states.push_back(state); });
  int selfInfos = 0;
  NetMgr::Instance().RegMsgAction(MSG_PLAYER_SELFINFO_SYNC, [&](NetMsgData) { ++selfInfos; });
  // The login screens finish closing first.
  ExpectOnlyTheWorldOnScreen();
  road.clear();

  server->Game().DropGateConnections();
  for (int i = 0; i < 3000 && selfInfos == 0; ++i) Frame();
  ASSERT_EQ(selfInfos, 1) << Joined(road);
  // Until the reconnection has ended and its spinner has closed.
  const auto reconnected = [&] { return !states.empty() && states.back() == eLRS_None && !Contains(OpenScreens(), "WaitingUI"); };
  for (int i = 0; i < 600 && !reconnected(); ++i) Frame();
  EXPECT_EQ(states, (std::vector<eLoginReconnectState>{eLRS_GateServConnecting, eLRS_WaitingReconMsgRes, eLRS_Success,
                                                       eLRS_None}));
  EXPECT_EQ(server->Game().GateConnections(), 2u);
  EXPECT_EQ(server->Game().LoginConnections(), logins) << "the reconnection went back to the login server";
  EXPECT_TRUE(NetMgr::Instance().IsConnected());
  EXPECT_TRUE(GameProcessMgr::Instance().IsEnterWorld());
  // Only the spinner on the way (the game-server connection hides it for a moment before the
  // reconnection reply is awaited), gone once reconnected; no stage switch. The messages the
  // road names (the entry's fashion pushes among them) are no screens.
  std::vector<std::string> shown = road;
  std::erase_if(shown, [](const std::string& line) { return line.starts_with("received ") || line.starts_with("sent "); });
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.front(), "open WaitingUI") << Joined(road);
  EXPECT_EQ(shown.back(), "close WaitingUI") << Joined(road);
  for (const std::string& line : shown) EXPECT_TRUE(line == "open WaitingUI" || line == "close WaitingUI") << line;
  EXPECT_FALSE(Contains(OpenScreens(), "WaitingUI"));
  EXPECT_TRUE(StageMgr::Instance().IsInGameStage(eGS_Main));
}

// The whole server dies while the player is in the world: the spinner shows while the client
// tries the game server again, then the login stage tries the login server silently until, 15 s
// after its first attempt, the time-out box says so. Once the server is back, the box's retry
// leads to the login screen and into the world again.
TEST_F(QuickStartTest, AServerThatDiesInTheWorldLeadsThroughTheSpinnerToTheLoginStagesTimeOutBox) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  const std::uint16_t http = server->HttpPort(), login = server->LoginPort(), gate = server->GatePort();
  road.clear();
  server.reset();

  const auto boxOpen = [] { return Contains(OpenScreens(), "MessageBoxUI"); };
  for (int i = 0; i < 60 * 40 && !boxOpen(); ++i) Frame();
  Settle();
  ASSERT_TRUE(boxOpen()) << Joined(road);
  // The spinner of the reconnection came first, then the login stage and its own spinner.
  const auto at = [this](const std::string& line) { return std::find(road.begin(), road.end(), line) - road.begin(); };
  ASSERT_FALSE(road.empty());
  EXPECT_EQ(road.front(), "open WaitingUI") << Joined(road);
  EXPECT_LT(at("close WaitingUI"), at("stage eGS_Login")) << Joined(road);
  EXPECT_TRUE(StageMgr::Instance().IsInGameStage(eGS_Login));
  EXPECT_EQ(OpenScreens(), (std::vector<std::string>{"GuideUI", "MessageBoxUI"}));
  engine::GameObject* box = ClientPlayWorld().ScreenRoot("MessageBoxUI");
  ASSERT_NE(box, nullptr);
  engine::Transform* content = box->transform()->Find("ContentLabel");
  ASSERT_NE(content, nullptr);
  EXPECT_EQ(content->gameObject()->GetComponent<engine::UILabel>()->text(), "The server did not answer. Please try again.");

  StartServer(true, http, login, gate);
  PlayRunner retry(std::make_shared<ClientPlayWorld>(), [](const std::string&) {});
  retry.Add(PlayScript::Parse("click MessageBoxUI/OkButton"));
  ASSERT_EQ(retry.Tick(), PlayRunner::Status::Finished) << retry.Error();
  for (int i = 0; i < 60 * 30 && !Contains(OpenScreens(), "LoginUI"); ++i) Frame();
  ASSERT_EQ(Play({"again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  EXPECT_TRUE(GameProcessMgr::Instance().IsEnterWorld());
  EXPECT_EQ(PlayerMgr::Instance().GetRoleName(), "Wanderer");
}

// A backend that offers no game server: the confirm box says so instead of the login screen; its
// retry asks again.
TEST_F(QuickStartTest, AnEmptyServerListShowsTheNoServerBox) {
  StartServer(false);
  StartClient();
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error;
  const auto boxOpen = [] { return Contains(OpenScreens(), "ConfirmBoxUI"); };
  for (int i = 0; i < 1200 && !boxOpen(); ++i) Frame();
  Settle();
  ASSERT_TRUE(boxOpen()) << Joined(OpenScreens());
  EXPECT_FALSE(Contains(OpenScreens(), "LoginUI"));
  engine::GameObject* box = ClientPlayWorld().ScreenRoot("ConfirmBoxUI");
  ASSERT_NE(box, nullptr);
  const auto text = [box](const char* path) {
    engine::Transform* t = box->transform()->Find(path);
    return t != nullptr ? t->gameObject()->GetComponent<engine::UILabel>()->text() : std::string("(missing)");
  };
  EXPECT_EQ(text("ContentLabel"), "No server is open right now.");
  EXPECT_EQ(text("YesButton/Label"), "Retry");
  EXPECT_EQ(text("NoButton/Label"), "Quit");

  road.clear();
  ASSERT_TRUE(engine::UIDriver::Click(box->transform()->Find("YesButton")->gameObject()));
  for (int i = 0; i < 600 && std::count(road.begin(), road.end(), "open ConfirmBoxUI") == 0; ++i) Frame();
  EXPECT_EQ(std::count(road.begin(), road.end(), "open ConfirmBoxUI"), 1) << Joined(road);
  EXPECT_FALSE(StartUpFlow::Instance().quitRequested);
}

// The client process asked to quit (the no-server box's quit button) ends with status 0 after its
// release order, with its play file still waiting: the quit, not the file's end, stopped it.
TEST_F(QuickStartTest, TheClientProcessQuitsWithStatusZeroFromTheNoServerBoxsQuitButton) {
  StartServer(false);
  const fs::path source = SourceDir();
  fs::create_directories(root / "quit");
  WriteText(root / "quit/quit.play", "wait screen ConfirmBoxUI 1200\nframes 30\nclick ConfirmBoxUI/NoButton\nframes 100000\n");
  ClientProcess client(ClientProcess::Executable(),
                       {"--backend", server->BackendUrl(), "--data", (root / "quit/data").string(), "--content",
                        (source / "content").string(), "--packages", (*packs / "shipped").string(), "--play",
                        (source / "content/play/start-up.play").string(), "--play", (root / "quit/quit.play").string(),
                        "--frames", "6000"},
                       root / "quit/client.log");
  ASSERT_TRUE(client.Started()) << ClientProcess::Executable();
  EXPECT_EQ(client.Wait(), 0) << client.Output();
  const std::string output = client.Output();
  EXPECT_NE(output.find("> click ConfirmBoxUI/NoButton"), std::string::npos) << output;
  EXPECT_NE(output.find("client: stopped after"), std::string::npos) << output;
}

TEST_F(QuickStartTest, APlayFileThatWaitsInVainStopsWithItsLineAndLimit) {
  StartClient();
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [](const std::string&) {});
  runner.Add(PlayScript::Parse("wait screen NoSuchUI 30"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 100 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    if (status == PlayRunner::Status::Running) Frame();
  }
  EXPECT_EQ(status, PlayRunner::Status::Failed);
  EXPECT_EQ(runner.Error(), "line 1: wait screen NoSuchUI 30: screen NoSuchUI not reached within 30 frames");
}

// The quick start's road as a returning player takes it: the shipped play files three times on
// one pair of data folders, then once more after the device's folder is deleted (a new device, a
// new role beside the old one). Every run plays every file to its end.
TEST_F(QuickStartTest, EveryRunOfTheQuickStartPlaysItsFilesToTheEnd) {
  // The quick start's kit beyond the fixture's (the star and training items topped up on every
  // entry, two attack runes) and its heal interval, on a server clock that runs with the frames (a
  // sixtieth of a second each, as the quick start's client steps them). The egg and the drop keep
  // the fixture's seconds: the server's second timer runs on the wall clock.
  LocalServerOptions kit = server->Options();
  server.reset();
  kit.demoItems.insert(kit.demoItems.end(), kit.starterItems.begin(), kit.starterItems.end());
  kit.starterRunes = {{40001, 2}, {40002, 1}};
  // Star dust for each run's rune reinforcement, and the spare rune each run exchanges and converts.
  kit.demoItems.emplace_back(100124, 40);
  kit.demoSpareRune = 40006;
  // Lottery tokens for each run's exchange into diamonds on the egg screen.
  kit.demoItems.emplace_back(301000, 2);
  // A choose-one gift bag for the bag's use on each run.
  kit.demoItems.emplace_back(3002, 1);
  // A keepsake note, whose offer the bag opens on each run.
  kit.demoItems.emplace_back(3003, 1);
  kit.healIntervalSeconds = 15;
  kit.openFunctions = kQuickStartOpenFunctions;
  // Egg points cover a later run's paid pet-egg draw.
  kit.demoCurrency.emplace_back(5, 100);
  // Lottery store points for a good bought there on each run.
  kit.demoCurrency.emplace_back(12, 500);
  // One luck wheel draw on each entry, for the wheel's draw of every run.
  kit.demoWheelDraws = 1;
  // As the quick start's server, it takes developer commands only from the client handed its token.
  kit.developerToken = "quick-start-token";
  const auto frames = std::make_shared<std::atomic<std::uint64_t>>(0);
  const auto start = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(
                                                    std::chrono::system_clock::now().time_since_epoch()).count());
  kit.clockSource = [frames, start] { return static_cast<std::uint32_t>(start + frames->load() / 60); };
  server = std::make_unique<LocalServer>(kit);
  server->Start();
  // Both sides' lines of every run, for the check of what a good run may log.
  run_log::Recorder logged;
  std::vector<std::string> names;
  std::string inviteCode;
  int trainLeftBefore = 2;
  for (int run = 1; run <= 4; ++run) {
    if (run == 4) fs::remove_all(root / "client");
    road.clear();
    played.clear();
    StartClient();
    // The quick start's choices: the again road once the device's account has a role, and a role
    // name the server gives for a first run.
    std::string roadFile = "first-run.play";
    if (fs::exists(root / "client/device-id")) {
      std::string device = ReadText(root / "client/device-id");
      device.resize(device.find('\n'));
      if (QuickStartRoad(device) == "again") roadFile = "again.play";
    }
    EXPECT_EQ(roadFile, run == 1 || run == 4 ? "first-run.play" : "again.play") << "run " << run;
    PlayRunner runner(std::make_shared<ClientPlayWorld>(kit.developerToken), [this](const std::string& line) { played.push_back(line); });
    std::string roleName;
    for (const std::string& file : {std::string("start-up.play"), roadFile, std::string("world.play"), std::string("social.play"),
                                    std::string("battle.play"), std::string("pets.play"), std::string("arena.play"), std::string("shop.play"), std::string("stamina.play"), std::string("welfare.play"), std::string("guild.play"), std::string("modes.play"),
                                    std::string("lottery.play"), std::string("daily.play"), std::string("seven-day.play"), std::string("luck-pool.play"), std::string("outreach.play")}) {
      std::string text = ReadText(SourceDir() / "content/play" / file);
      if (file == "first-run.play") {
        httplib::Client http(server->BackendUrl());
        const httplib::Result name = http.Post("/quick-start/name", "Wanderer", "text/plain");
        ASSERT_TRUE(name && name->status == 200) << "run " << run;
        names.push_back(name->body);
        const std::size_t at = text.find("\"Wanderer\"");
        ASSERT_NE(at, std::string::npos);
        text.replace(at + 1, 8, name->body);
        roleName = name->body;
      }
      // The new role founds a guild of its own name, as the quick start has it.
      if (file == "guild.play" && !roleName.empty()) {
        const std::size_t at = text.find("\"Wanderer\"");
        ASSERT_NE(at, std::string::npos);
        text.replace(at + 1, 8, roleName);
      }
      runner.AddFile(PlayScript::Parse(text), file);
    }
    PlayRunner::Status status = PlayRunner::Status::Running;
    for (int i = 0; i < 60000 && status == PlayRunner::Status::Running; ++i) {
      status = runner.Tick();
      if (status == PlayRunner::Status::Running) Frame();
      ++*frames;
    }
    ASSERT_EQ(status, PlayRunner::Status::Finished) << "run " << run << ": " << runner.Error() << "\n" << Joined(played);
    for (const char* file : {"start-up.play", "world.play", "social.play", "battle.play", "pets.play", "arena.play", "shop.play", "stamina.play", "welfare.play", "guild.play", "modes.play", "lottery.play", "daily.play", "seven-day.play", "luck-pool.play", "outreach.play"}) {
      EXPECT_TRUE(Contains(played, "play: " + std::string(file) + " ran to its end")) << "run " << run << " " << file;
    }
    // modes.play: the challenge screen's NPC battle tile marks the shipped double drop; the
    // legendary damage list ranks the role's recorded fight in its own row; the guild board's first
    // row shows its guild's badge.
    const auto block = [&](const std::string& command, std::vector<std::string>::const_iterator from) {
      const auto at = std::find(from, played.cend(), command);
      const auto end = at == played.cend() ? at : std::find_if(at + 1, played.cend(), [](const std::string& l) { return l.starts_with("> "); });
      return std::vector<std::string>(at == played.cend() ? at : at + 1, end);
    };
    const std::vector<std::string> tiles = block("> tree ChallengeEnterUI/NewScrollView", played.cbegin());
    const auto npcTile = std::find_if(tiles.begin(), tiles.end(), [](const std::string& l) { return l == "  33" || l.starts_with("  33 "); });
    ASSERT_NE(npcTile, tiles.end()) << "run " << run << "\n" << Joined(tiles);
    const auto nextTile = std::find_if(npcTile + 1, tiles.end(), [](const std::string& l) { return l.size() > 2 && l.starts_with("  ") && l[2] != ' '; });
    const auto mark = std::find_if(npcTile + 1, nextTile, [](const std::string& l) { return l.find("DoubleSprite") != std::string::npos; });
    ASSERT_NE(mark, nextTile) << "run " << run << "\n" << Joined(tiles);
    EXPECT_EQ(mark->find("(inactive)"), std::string::npos) << "run " << run << ": " << *mark;
    // The bar's legendary button walked up, and a battle began at the pet or, in North Woods, with
    // a wild pet met on the way.
    const auto walked = std::find(played.cbegin(), played.cend(), "> click HuntingZoneSceneUI/LendaryPetContainer/LendaryButton if shown");
    ASSERT_NE(walked, played.cend()) << "run " << run;
    ASSERT_NE(walked + 1, played.cend()) << "run " << run;
    EXPECT_FALSE((walked + 1)->starts_with("skipped")) << "run " << run << ": " << *(walked + 1) << "\n"
                                                       << Joined(block("> tree HuntingZoneSceneUI/LendaryPetContainer", played.cbegin()));
    EXPECT_EQ(block("> wait fight select 3000 if done", walked), std::vector<std::string>{"fight select reached"}) << "run " << run;
    const auto fought = std::find(played.cbegin(), played.cend(), "> dev hunt legendary fought");
    ASSERT_NE(fought, played.cend()) << "run " << run;
    // The runs share a server day, so the role's place is the one the list shows its row at: the
    // top three by their medal, the rest by their number.
    const std::vector<std::string> damageList = block("> tree CommonPvpRankUI/NewScrollView/Grid", fought);
    // Pooled rows of an earlier list stay inactive below the shown ones.
    std::string place;
    std::string rowPlace;
    bool rowShown = false;
    for (const std::string& l : damageList) {
      const std::string medal = "      One [sprite \"Arena_Rank";
      const std::string number = "      Label [label \"";
      if (l.starts_with("  Widget(Clone)")) {
        rowShown = l == "  Widget(Clone)";
        rowPlace.clear();
      } else if (l.starts_with(medal)) {
        rowPlace = l.substr(medal.size(), 1);
      } else if (l.starts_with(number) && l.size() > number.size() + 2) {
        rowPlace = l.substr(number.size(), l.size() - number.size() - 2);
      } else if (rowShown && l == "    PlayerName [label \"" + names.back() + "\"]") {
        place = rowPlace;
      }
    }
    ASSERT_FALSE(place.empty()) << "run " << run << "\n" << Joined(damageList);
    const std::vector<std::string> own = block("> tree CommonPvpRankUI/SelfContainer1", fought);
    EXPECT_TRUE(Contains(own, "  RankingLabel [label \"" + place + "\"]")) << "run " << run << "\n" << Joined(damageList) << "\n" << Joined(own);
    EXPECT_TRUE(std::any_of(own.begin(), own.end(), [&](const std::string& l) { return l == "  NameLabel [label \"" + names.back() + "\"]" || l.starts_with("  NameLabel [label \"" + names.back() + " "); }))
        << "run " << run << "\n" << Joined(own);
    EXPECT_FALSE(Contains(own, "  FenLabel [label \"0\"]")) << "run " << run << "\n" << Joined(own);
    const std::vector<std::string> badge = block("> tree RankUI/Top3Container/Top1Container/InfoBody/Consortia", fought);
    EXPECT_TRUE(std::any_of(badge.begin(), badge.end(), [](const std::string& l) { return l.find("ConsortiaIcon [sprite \"ConsortiaBadge_") != std::string::npos; }))
        << "run " << run << "\n" << Joined(badge);
    // The gift code gives its rewards on a role's first run only; later runs get the used hint.
    const auto redeemed = std::find(played.begin(), played.end(), "> type RedeemCodeUI/CodeInput \"WELCOMEGIFT\" replace leave");
    ASSERT_NE(redeemed, played.end()) << "run " << run;
    const auto gift = std::find(redeemed, played.end(), "> tree RewardUI/RwdItemContainer/RwdScrollView/Grid if open");
    ASSERT_NE(gift, played.end()) << "run " << run;
    ASSERT_NE(gift + 1, played.end()) << "run " << run;
    EXPECT_EQ(*(gift + 1) == "skipped: RewardUI is not open", run == 2 || run == 3) << "run " << run << ": " << *(gift + 1);
    // The invite panel's copy button: the invitation ends with the role's code, the same on every
    // run of one role; the new role of the fourth run has a code of its own.
    const auto copied = std::find(played.begin(), played.end(), "> clipboard");
    ASSERT_NE(copied, played.end()) << "run " << run;
    ASSERT_NE(copied + 1, played.end()) << "run " << run;
    const std::string& copyLine = *(copied + 1);
    ASSERT_TRUE(copyLine.starts_with("clipboard \"") && copyLine.ends_with("\"") && copyLine.size() > 20) << "run " << run << ": " << copyLine;
    const std::string code = copyLine.substr(copyLine.size() - 7, 6);
    EXPECT_EQ(code.find_first_not_of("ABCDEFGHJKLMNPQRSTUVWXYZ23456789"), std::string::npos) << "run " << run << ": " << copyLine;
    if (run == 1) inviteCode = code;
    if (run == 2 || run == 3) {
      EXPECT_EQ(code, inviteCode) << "run " << run;
    }
    if (run == 4) {
      EXPECT_NE(code, inviteCode);
    }
    // The share card's button writes its picture into the cache folder on every run.
    const auto shared = std::find(played.begin(), played.end(), "> file last.png");
    ASSERT_NE(shared, played.end()) << "run " << run;
    ASSERT_NE(shared + 1, played.end()) << "run " << run;
    EXPECT_TRUE((shared + 1)->starts_with("file last.png: a ") && (shared + 1)->ends_with(" picture")) << "run " << run << ": " << *(shared + 1);
    // The newcomer shop: the play files move the server's days on, so the role's day (and the
    // offers) vary by run; a first offer is shown with today's purchases and is bought or refused.
    const auto shop = std::find(gift, played.end(), "> tree NewerRecruitUI/ShopItemContainer/Grid if open");
    ASSERT_NE(shop, played.end()) << "run " << run;
    const auto shopEnd = std::find(shop, played.end(), "> click NewerRecruitUI/ShopItemContainer/Grid/ShopItem1/DiscountPrice/Button if open");
    ASSERT_NE(shopEnd, played.end()) << "run " << run;
    const std::vector<std::string> offers(shop, shopEnd);
    EXPECT_TRUE(Contains(offers, "  ShopItem1")) << "run " << run << "\n" << Joined(offers);
    EXPECT_NE(std::find_if(offers.begin(), offers.end(),
                           [](const std::string& l) { return l.find("Label [label \"Bought today ") != std::string::npos ||
                                                             l.find("Label [label \"Sold out today ") != std::string::npos; }),
              offers.end())
        << "run " << run << "\n" << Joined(offers);
    ASSERT_NE(shopEnd + 1, played.end()) << "run " << run;
    EXPECT_FALSE((shopEnd + 1)->starts_with("skipped: ")) << "run " << run << ": " << *(shopEnd + 1);
    // The train challenge's first information: a period, no run, nothing passed, resets left: a
    // new role's two, one fewer for each earlier run of the role's day (each run resets its map).
    const auto train = std::find(played.begin(), played.end(), "> state train");
    ASSERT_NE(train, played.end()) << "run " << run;
    ASSERT_NE(train + 1, played.end()) << "run " << run;
    const bool newRole = run == 1 || run == 4;
    const auto resetsLeft = [](const std::string& line) {
      const std::size_t at = line.find(" left ");
      return at == std::string::npos ? -1 : std::atoi(line.c_str() + at + 6);
    };
    const int leftAtStart = resetsLeft(*(train + 1));
    EXPECT_TRUE((train + 1)->starts_with("train period ") && (train + 1)->find(" difficulty 0 layers 0 passed 0 ") != std::string::npos &&
                (newRole ? leftAtStart == 2 : leftAtStart >= 0 && leftAtStart <= 2))
        << "run " << run << ": " << *(train + 1);
    // A later run of the role's day has one reset fewer, unless the day changed in between.
    if (!newRole) {
      EXPECT_TRUE(leftAtStart == trainLeftBefore - 1 || leftAtStart == 2) << "run " << run << ": " << *(train + 1);
    }
    trainLeftBefore = leftAtStart;
    // The train challenge screen: the map's fifteen Normal cards, layer 1 fought from the team
    // selection and layer 2 from the team dialog, the run holding its pets' hit points.
    const auto cards = std::find(train, played.end(), "> tree TrainChallengeUI/MainContainer/RightContainer/NewScrollView/Grid");
    ASSERT_NE(cards, played.end()) << "run " << run;
    const auto cardsEnd = std::find_if(cards + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
    for (int layer = 1; layer <= 15; ++layer) {
      const std::string name = (layer < 10 ? "0" : "") + std::to_string(layer);
      EXPECT_TRUE(std::any_of(cards + 1, cardsEnd, [&name](const std::string& l) { return l.find(" " + name) != std::string::npos; }))
          << "run " << run << ": card " << name << "\n" << Joined(std::vector<std::string>(cards, cardsEnd));
    }
    const auto layerOne = std::find(cardsEnd, played.end(), "> state train");
    ASSERT_NE(layerOne, played.end()) << "run " << run;
    const std::vector<std::string> trainState = Answer(layerOne, played.end());
    ASSERT_FALSE(trainState.empty()) << "run " << run;
    EXPECT_TRUE(trainState.front().starts_with("train period 2 difficulty 1 layers 1 ")) << "run " << run << ": " << trainState.front();
    EXPECT_NE(Next(trainState.begin(), trainState.end(), "team pet "), trainState.end()) << "run " << run << "\n" << Joined(trainState);
    const auto layerTwo = std::find(layerOne + 1, played.end(), "> state train");
    ASSERT_NE(layerTwo, played.end()) << "run " << run;
    ASSERT_NE(layerTwo + 1, played.end()) << "run " << run;
    EXPECT_TRUE((layerTwo + 1)->starts_with("train period 2 difficulty 1 layers 2 ")) << "run " << run << ": " << *(layerTwo + 1);
    // The map's continue offers layer 3 again. The sweep reaches three layers below the best, so a
    // best of two has nothing to sweep and the map says which best opens it. The reset asks while
    // the day has resets left and ends the run; a run with none left gets the hint.
    const std::vector<std::string> continued = block("> tree TrainChallengeTwoUI/RightContainer/TopContainer/CustomsLabel", layerTwo);
    EXPECT_TRUE(Contains(continued, "CustomsLabel [label \"Layer 3\"]")) << "run " << run << "\n" << Joined(continued);
    const auto holds = [&](const std::string& text) {
      return std::any_of(layerTwo, played.end(), [&text](const std::string& l) { return l.find(" holds \"" + text + "\"") != std::string::npos; });
    };
    EXPECT_TRUE(holds("Sweeping opens once layer 4 is your best")) << "run " << run;
    EXPECT_EQ(holds("Reset the train challenge?"), leftAtStart > 0) << "run " << run;
    EXPECT_EQ(holds("No resets left today"), leftAtStart == 0) << "run " << run;
    const auto afterReset = std::find(std::find(layerTwo, played.end(), "> click TrainChallengeUI/MainContainer/RightContainer/TopContainer/ResetButton"),
                                      played.end(), "> state train");
    ASSERT_NE(afterReset, played.end()) << "run " << run;
    ASSERT_NE(afterReset + 1, played.end()) << "run " << run;
    EXPECT_EQ((afterReset + 1)->find(" difficulty 0 layers 0 ") != std::string::npos, leftAtStart > 0) << "run " << run << ": " << *(afterReset + 1);
    EXPECT_EQ(resetsLeft(*(afterReset + 1)), std::max(leftAtStart - 1, 0)) << "run " << run << ": " << *(afterReset + 1);
    // The gym run: each run's entry is one of the role's three a day, so the slate gym's scene
    // comes, the record counts the entry, and the quit brings the player back to the town.
    const auto gymEnter = std::find(played.cbegin(), played.cend(), "> wait scene 2001 600 if comes");
    ASSERT_NE(gymEnter, played.cend()) << "run " << run;
    ASSERT_NE(gymEnter + 1, played.cend()) << "run " << run;
    EXPECT_EQ(*(gymEnter + 1), "scene 2001 entered") << "run " << run;
    const std::vector<std::string> inGym = block("> state gym", gymEnter);
    EXPECT_TRUE(!inGym.empty() && inGym.front().starts_with("gym: in gym 1 scene 2001, progress 0")) << "run " << run << "\n" << Joined(inGym);
    const auto gymQuit = std::find(gymEnter, played.cend(), "> click GymUI/QuitButton if shown");
    const std::vector<std::string> outOfGym = block("> state gym", gymQuit);
    EXPECT_TRUE(Contains(outOfGym, "gym: outside every gym")) << "run " << run << "\n" << Joined(outOfGym);
    EXPECT_TRUE(std::any_of(outOfGym.begin(), outOfGym.end(), [](const std::string& l) { return l.starts_with("gym 1 today "); }))
        << "run " << run << "\n" << Joined(outOfGym);
    // The kit's legendary pet stays the hour, so the zone screen and the zone's bar show it with
    // its area on every run.
    for (const char* command : {"> tree HuntingZoneUI/LeftContainer/LendaryWidget", "> tree HuntingZoneSceneUI/LendaryPetContainer"}) {
      const std::vector<std::string> legendary = block(command, played.cbegin());
      ASSERT_FALSE(legendary.empty()) << "run " << run << " " << command;
      EXPECT_EQ(legendary.front().find("(inactive)"), std::string::npos) << "run " << run << "\n" << Joined(legendary);
      EXPECT_TRUE(std::any_of(legendary.begin(), legendary.end(), [](const std::string& l) {
        return l.starts_with("    AreaLabel [label \"") && l != "    AreaLabel [label \"\"]";
      })) << "run " << run << "\n" << Joined(legendary);
    }
    // The hunting fight tap: the tapped pet is marked battled when the zone comes back.
    const auto tapped = std::find(played.cbegin(), played.cend(), "> click HuntingZoneCatchUI/RightContainer/PetContainer/PetButton1 if shown");
    ASSERT_NE(tapped, played.cend()) << "run " << run;
    const std::vector<std::string> hunted = block("> state hunting", tapped);
    EXPECT_TRUE(std::any_of(hunted.begin(), hunted.end(), [](const std::string& l) { return l.starts_with("one-key 1 ") && l.ends_with(" battled"); }))
        << "run " << run << "\n" << Joined(hunted);
    // The detective script keeps the three slots the server offered on entering the world. A new
    // role's are all offered; its screen step sends pets to the first (when the role holds as many
    // as the quest takes), which a later run of the day finds under way, finished or rewarded.
    const auto detective = std::find(played.begin(), played.end(), "> state detective");
    ASSERT_NE(detective, played.end()) << "run " << run;
    ASSERT_GT(std::distance(detective, played.end()), 4) << "run " << run;
    const bool firstSent = !newRole && *(detective + 1) == "detective: 3 slots, 1 sent out";
    EXPECT_TRUE(firstSent || *(detective + 1) == "detective: 3 slots, 0 sent out") << "run " << run << ": " << *(detective + 1);
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE((detective + 2 + i)->starts_with("slot " + std::to_string(i) + " quest ") &&
                  (detective + 2 + i)->ends_with(" offered") != (i == 0 && firstSent))
          << "run " << run << ": " << *(detective + 2 + i);
    }
    // The screen's refresh is answered on every run.
    EXPECT_TRUE(std::any_of(detective, played.end(), [](const std::string& l) { return l.ends_with(" holds \"Quests refreshed\""); }))
        << "run " << run;
    // The town's first wanderer asked each new role to be friends on its first entry; the first
    // run of a role accepts on the friends window, and later runs find the friendship.
    const auto friends = std::find(played.begin(), played.end(), "> state friends");
    ASSERT_NE(friends, played.end()) << "run " << run;
    ASSERT_GT(std::distance(friends, played.end()), 2) << "run " << run;
    if (run == 1 || run == 4) {
      EXPECT_EQ(*(friends + 1), "friends: 0 friends, 0 blacked, 1 requests") << "run " << run;
      const std::vector<std::string> asked = Answer(friends, played.end());
      const auto request = Next(asked.begin(), asked.end(), "request 9000010100 ");
      ASSERT_NE(request, asked.end()) << "run " << run << "\n" << Joined(asked);
      EXPECT_TRUE(request->ends_with(" online lv 1")) << "run " << run << ": " << *request;
    } else {
      EXPECT_EQ(*(friends + 1), "friends: 1 friends, 0 blacked, 0 requests") << "run " << run;
    }
    // After the window's step: the wanderer a friend and given to today; his gift collected unless
    // the server refused it.
    const auto window = std::find(friends + 1, played.end(), "> state friends");
    ASSERT_NE(window, played.end()) << "run " << run;
    ASSERT_GT(std::distance(window, played.end()), 2) << "run " << run;
    EXPECT_EQ(*(window + 1), "friends: 1 friends, 0 blacked, 0 requests") << "run " << run;
    const std::vector<std::string> kept = Answer(window, played.end());
    const auto friendRow = Next(kept.begin(), kept.end(), "friend 9000010100 ");
    ASSERT_NE(friendRow, kept.end()) << "run " << run << "\n" << Joined(kept);
    EXPECT_NE(friendRow->find(" online lv 1 sent true collect "), std::string::npos) << "run " << run << ": " << *friendRow;
    // The friend row's interaction window leads to the training screen: the role's own card on
    // the left, the invite button of the empty friend card on the right.
    const auto ownCard = std::find(played.begin(), played.end(), "> tree FriendTrainUI/LeftContainer/PlayerInfoContainer");
    const auto friendCard = std::find(played.begin(), played.end(), "> tree FriendTrainUI/RightContainer/PlayerInfoContainer");
    ASSERT_NE(ownCard, played.end()) << "run " << run << "\n" << Joined(played);
    ASSERT_NE(friendCard, played.end()) << "run " << run;
    EXPECT_TRUE(std::any_of(ownCard + 1, friendCard, [](const std::string& l) { return l.find("RoleNameLabel [label \"") != std::string::npos && l.find("(inactive)") == std::string::npos; }))
        << "run " << run << "\n" << Joined(played);
    EXPECT_TRUE(std::any_of(friendCard + 1, std::min(friendCard + 4, played.end()), [](const std::string& l) { return l.find("InviteButton") != std::string::npos && l.find("(inactive)") == std::string::npos; }))
        << "run " << run << "\n" << Joined(played);
    // The chat history the server kept reaches the role on entering the world.
    const auto chat = std::find(played.begin(), played.end(), "> state chat");
    ASSERT_NE(chat, played.end()) << "run " << run;
    ASSERT_NE(chat + 1, played.end()) << "run " << run;
    EXPECT_TRUE((chat + 1)->starts_with("chat: ")) << "run " << run << ": " << *(chat + 1);
    // The guild board holds the guilds of the list, and the line typed in the guild chat comes
    // back as the server relayed it.
    const auto startsAny = [this](const std::string& head) {
      return std::any_of(played.begin(), played.end(), [&head](const std::string& l) { return l.starts_with(head); });
    };
    EXPECT_TRUE(startsAny("rank 4 entries ")) << "run " << run;
    EXPECT_TRUE(startsAny("guild chat last: \"Hello, guild\" from ")) << "run " << run;
    // The donation tab's step shows the guild's experience and the player's contribution; the red
    // packet of two shares given comes back pushed, and one share of it is taken back.
    EXPECT_TRUE(startsAny("guild economy: experience ")) << "run " << run;
    EXPECT_NE(std::find(road.begin(), road.end(), "received guild red packet of 2 shares \"Good luck, guild\""), road.end())
        << "run " << run;
    const auto packets = std::find_if(played.rbegin(), played.rend(), [](const std::string& l) { return l.starts_with("guild red packets "); });
    ASSERT_NE(packets, played.rend()) << "run " << run;
    EXPECT_NE(packets->find(": latest \"Good luck, guild\" of 2 shares, 1 taken; last share "), std::string::npos) << *packets;
    EXPECT_EQ(packets->find("last share 0"), std::string::npos) << *packets;
    EXPECT_EQ(packets->find("last share -1"), std::string::npos) << *packets;
    // The team tab's new guild PvP team comes back pushed with the role alone, as its captain.
    const auto team = std::find_if(road.begin(), road.end(), [](const std::string& l) { return l.starts_with("received guild pvp team of "); });
    ASSERT_NE(team, road.end()) << "run " << run;
    EXPECT_TRUE(team->starts_with("received guild pvp team of 1: captain \"")) << *team;
    if (!roleName.empty()) {
      EXPECT_EQ(*team, "received guild pvp team of 1: captain \"" + roleName + "\"");
    }
    // The contribution stays once made (a later run of the day may be refused its donation), and
    // the diamonds come back by the share: the packet's 10 out, the share in.
    const auto economy = std::find_if(played.rbegin(), played.rend(), [](const std::string& l) { return l.starts_with("guild economy: "); });
    ASSERT_NE(economy, played.rend()) << "run " << run;
    EXPECT_EQ(economy->find(" contribution 0 "), std::string::npos) << *economy;
    using Line = std::vector<std::string>::const_iterator;
    // The diamonds the first currency step at or after `from` printed, and where it stands.
    const auto diamondsFrom = [this](Line from) -> std::pair<long, Line> {
      const Line at = std::find(from, played.cend(), std::string("> currency"));
      if (at == played.cend()) return {-1, at};
      for (Line l = at + 1; l != played.cend() && !l->starts_with("> "); ++l) {
        if (l->starts_with("currency 2 ")) return {std::stol(l->substr(std::string("currency 2 ").size())), at};
      }
      return {-1, at};
    };
    const Line tab = std::find(played.cbegin(), played.cend(), std::string("> click ConsortiaUI/GuildPanel/Tabs/RedPacketTab"));
    ASSERT_NE(tab, played.cend()) << "run " << run;
    const auto [givenFrom, givenAt] = diamondsFrom(tab);
    ASSERT_NE(givenAt, played.cend()) << "run " << run;
    const long takenBack = diamondsFrom(givenAt + 1).first;
    const long share = std::stol(packets->substr(packets->rfind(' ') + 1));
    EXPECT_EQ(takenBack, givenFrom - 10 + share) << "run " << run << ": " << givenFrom << " then " << takenBack << ", share " << share;
    // The guild boss tab shows the battles left today before the fight; with one left, the boss
    // battle's result screen shows its panel with the damage dealt and the boss's hit points left
    // as a percentage, else the battle is passed by.
    const Line bossTab = std::find(played.cbegin(), played.cend(), std::string("> tree ConsortiaUI/GuildPanel/BossPanel/InfoLabel"));
    ASSERT_NE(bossTab, played.cend()) << "run " << run;
    const std::string kLeft = "Battles left today ";
    const Line leftLine = std::find_if(bossTab + 1, played.cend(), [&kLeft](const std::string& l) { return l.find(kLeft) != std::string::npos; });
    ASSERT_NE(leftLine, played.cend()) << "run " << run << "\n" << Joined(played);
    const int battlesLeft = std::stoi(leftLine->substr(leftLine->find(kLeft) + kLeft.size()));
    const Line panel = std::find(bossTab, played.cend(), std::string("> tree FightResultUI/SuccessContainer/Container/ConsortiaBossContainer if open"));
    ASSERT_NE(panel, played.cend()) << "run " << run;
    if (battlesLeft == 0) {
      EXPECT_EQ(*(panel + 1), "skipped: FightResultUI is not open") << "run " << run;
    } else {
      const auto labelNumber = [&](const std::string& name) -> long {
        const std::string head = name + " [label \"";
        for (Line l = panel + 1; l != played.cend() && !l->starts_with("> "); ++l) {
          if (const auto at = l->find(head); at != std::string::npos) return std::stol(l->substr(at + head.size()));
        }
        return -1;
      };
      EXPECT_GT(labelNumber("HarmLabel"), 0) << "run " << run << "\n" << Joined(played);
      EXPECT_EQ(labelNumber("NunLabel"), labelNumber("HarmLabel")) << "run " << run;
      EXPECT_GE(labelNumber("HpNumLabel"), 0) << "run " << run;
    }
    // The guild benefits screen: the player's prayer open in the list (posted on the first run,
    // refused as a second one later), star box 1 claimed today, and the welfare record naming a
    // taker with a share.
    const auto treeHolds = [this](const std::string& step, const std::string& text) {
      const Line at = std::find(played.cbegin(), played.cend(), step);
      for (Line l = at == played.cend() ? at : at + 1; l != played.cend() && !l->starts_with("> "); ++l) {
        if (l->find(text) != std::string::npos) return true;
      }
      return false;
    };
    EXPECT_TRUE(treeHolds("> tree ConsortiaBenefitsUI/PrayPanel/InfoLabel", ": you offer 423101 x2 for 423111")) << "run " << run << "\n" << Joined(played);
    EXPECT_TRUE(treeHolds("> tree ConsortiaBenefitsUI/BoxPanel", "Box 1: 2/2 claimed today")) << "run " << run;
    EXPECT_TRUE(treeHolds("> tree ConsortiaBenefitsUI/BoxPanel", "Box 1 members' stars ")) << "run " << run;
    EXPECT_TRUE(treeHolds("> tree ConsortiaBenefitsUI/WelfarePanel", "takers of packet 1: ")) << "run " << run;
    EXPECT_FALSE(treeHolds("> tree ConsortiaBenefitsUI/WelfarePanel", "takers of packet 1: 0")) << "run " << run;
    // The guild cities show the day's city battles before the fight; with one left, the city
    // battle's result screen shows the boss panel with the damage dealt, else the battle is passed
    // by. The ranking then holds a guild, and the city's reward shows taken on every run (the
    // first takes it).
    const Line cityWait = std::find(played.cbegin(), played.cend(), std::string("> wait text ConsortiaPveUI/InfoLabel \"City battles left today\""));
    ASSERT_NE(cityWait, played.cend()) << "run " << run;
    const std::string kCityLeft = "City battles left today ";
    const Line cityLeft = std::find_if(cityWait + 1, played.cend(), [&kCityLeft](const std::string& l) { return l.find(kCityLeft) != std::string::npos; });
    ASSERT_NE(cityLeft, played.cend()) << "run " << run << "\n" << Joined(played);
    const int cityBattles = std::stoi(cityLeft->substr(cityLeft->find(kCityLeft) + kCityLeft.size()));
    const Line cityPanel = std::find(cityLeft, played.cend(), std::string("> tree FightResultUI/SuccessContainer/Container/ConsortiaBossContainer if open"));
    ASSERT_NE(cityPanel, played.cend()) << "run " << run;
    if (cityBattles == 0) {
      EXPECT_EQ(*(cityPanel + 1), "skipped: FightResultUI is not open") << "run " << run;
    } else {
      const Line harm = std::find_if(cityPanel + 1, played.cend(), [](const std::string& l) { return l.starts_with("> ") || l.find("HarmLabel [label \"") != std::string::npos; });
      ASSERT_TRUE(harm != played.cend() && !harm->starts_with("> ")) << "run " << run << "\n" << Joined(played);
      EXPECT_GT(std::stol(harm->substr(harm->find("HarmLabel [label \"") + 18)), 0) << "run " << run;
    }
    const Line cityRank = std::find(cityPanel, played.cend(), std::string("> tree ConsortiaPveUI/RankLabel"));
    ASSERT_TRUE(cityRank != played.cend() && cityRank + 1 != played.cend()) << "run " << run;
    EXPECT_NE((cityRank + 1)->find("1. "), std::string::npos) << "run " << run << ": " << *(cityRank + 1);
    const Line cityReward = std::find(cityRank, played.cend(), std::string("> tree ConsortiaPveUI/InfoLabel"));
    ASSERT_TRUE(cityReward != played.cend() && cityReward + 1 != played.cend()) << "run " << run;
    EXPECT_NE((cityReward + 1)->find("(reward taken)"), std::string::npos) << "run " << run << ": " << *(cityReward + 1);
    // Each run's first battle lasts past its first command phase and is won.
    const auto skill = std::find(played.begin(), played.end(), "> click FightUI/BottomRightContainer/SkillContainer/Skill1");
    ASSERT_NE(skill, played.end()) << "run " << run;
    const auto selected = Next(skill + 1, played.end(), "> wait fight select");
    ASSERT_NE(selected, played.end()) << "run " << run;
    EXPECT_EQ(Answer(selected, played.end()), std::vector<std::string>{"fight select reached"}) << "run " << run << "\n" << Joined(played);
    // The catching lesson: a new role takes quest 9 on its first run, so the first wild battle
    // starts the lesson's opening tip (guide type 6); the battle's catch meets the quest and the
    // next run hands it in at Mum, so a returning role's battles start no lesson.
    const auto battles = std::find(played.begin(), played.end(), "play: social.play ran to its end");
    ASSERT_NE(battles, played.end()) << "run " << run;
    const auto lessonAt = std::find(battles, played.end(), "> guide");
    ASSERT_NE(lessonAt, played.end()) << "run " << run;
    const std::vector<std::string> lesson(lessonAt + 1, std::find_if(lessonAt + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); }));
    if (run == 1 || run == 4) {
      EXPECT_TRUE(Contains(lesson, "last started: 6")) << "run " << run << "\n" << Joined(lesson);
    } else {
      const auto claimed = std::find(played.begin(), battles, "> tap npc 101001");
      ASSERT_NE(claimed, battles) << "run " << run;
      ASSERT_GE(battles - claimed, 3) << "run " << run;
      // The claim's fly-out on the second run; Mum's lines on the third, the lesson being over.
      if (run == 2) {
        EXPECT_NE(std::find(claimed, Next(claimed + 1, battles, "> tap "), "screen RewardFlyUI open"), Next(claimed + 1, battles, "> tap "))
            << "run " << run;
      } else {
        const auto talk = std::find(claimed, battles, "> wait screen NpcTalkUI 60 if comes");
        ASSERT_NE(talk, battles) << "run " << run;
        EXPECT_EQ(*(talk + 1), "screen NpcTalkUI open") << "run " << run;
      }
      EXPECT_FALSE(Contains(lesson, "last started: 6")) << "run " << run << "\n" << Joined(lesson);
    }
    // The town's hand-ins: the first again run hands the Glowgrub in through the pet selection
    // screen, which lists it alone, and the store no longer holds it; then a speed rune through the
    // rune selection screen. Later runs find both quests over and neither screen comes.
    const auto petPick = std::find(played.begin(), played.end(), "> click QuestSelectPetUI/PetContainer/PetScrollView/Table/#1 if shown");
    const auto runePick = std::find(played.begin(), played.end(), "> click \"QuestSelectRuneUI/TopContainer/Scroll View/Grid/#1\" if shown");
    if (run == 2) {
      ASSERT_NE(petPick, played.end()) << "run " << run;
      ASSERT_NE(runePick, played.end()) << "run " << run;
      EXPECT_FALSE((petPick + 1)->starts_with("skipped: ")) << "run " << run << ": " << *(petPick + 1);
      EXPECT_FALSE((runePick + 1)->starts_with("skipped: ")) << "run " << run << ": " << *(runePick + 1);
      const auto storeBack = std::find(petPick, played.end(), "> pets");
      ASSERT_NE(storeBack, played.end());
      const auto storeEnd = std::find_if(storeBack + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
      EXPECT_TRUE(std::none_of(storeBack + 1, storeEnd, [](const std::string& l) { return l.find(" Glowgrub ") != std::string::npos; }))
          << "run " << run << "\n" << Joined(std::vector<std::string>(storeBack, storeEnd));
    }
    if (run == 3) {
      ASSERT_NE(petPick, played.end()) << "run " << run;
      EXPECT_TRUE((petPick + 1)->starts_with("skipped: ")) << "run " << run << ": " << *(petPick + 1);
    }
    // The caught pets were released: the next run's battles meet the starter alone.
    EXPECT_EQ(PetMgr::Instance().GetTeamPetInfo(2), nullptr) << "run " << run;
    // The rune bag on the road file and after the pet screen's equip: the starter runes are new
    // until looked at, and the hit-point rune is never looked at, so it is new again on every run;
    // the equip leaves an attack rune on the lead's first slot.
    std::vector<std::vector<std::string>> runeLists;
    for (auto at = played.begin(); (at = std::find(at, played.end(), "> runes")) != played.end();) {
      auto& list = runeLists.emplace_back();
      for (++at; at != played.end() && !at->starts_with("> "); ++at) list.push_back(*at);
    }
    // Then after the worn rune's reinforcement, after its take-off, and before and after the rune
    // egg's draw.
    ASSERT_EQ(runeLists.size(), 6u) << "run " << run << "\n" << Joined(played);
    for (const auto& list : runeLists) {
      const auto hpRune = std::find_if(list.begin(), list.end(), [](const std::string& l) {
        return l.starts_with("rune ") && l.find(" type 1 star 4 ") != std::string::npos;
      });
      ASSERT_NE(hpRune, list.end()) << "run " << run;
      EXPECT_NE(hpRune->find(" new yes "), std::string::npos) << "run " << run << ": " << *hpRune;
    }
    if (run == 1 || run == 4) {
      // The three starter runes and the kit's spare, all new, and none worn.
      ASSERT_EQ(runeLists[0].size(), 5u) << "run " << run << "\n" << Joined(runeLists[0]);
      EXPECT_EQ(runeLists[0].back(), "worn none") << "run " << run;
      for (auto line = runeLists[0].begin(); line + 1 != runeLists[0].end(); ++line) {
        EXPECT_NE(line->find(" new yes "), std::string::npos) << "run " << run << ": " << *line;
      }
    }
    EXPECT_EQ(std::count_if(runeLists[1].begin(), runeLists[1].end(),
                            [](const std::string& l) { return l.starts_with("worn team 1 slot 1 ") && l.find(" type 2 ") != std::string::npos &&
                                                              l.find(" new no ") != std::string::npos; }),
              1)
        << "run " << run << "\n" << Joined(runeLists[1]);
    const auto worn = [](const std::vector<std::string>& list) {
      return std::count_if(list.begin(), list.end(), [](const std::string& l) { return l.starts_with("worn team 1 slot 1 "); });
    };
    EXPECT_EQ(worn(runeLists[2]), 1) << "run " << run << "\n" << Joined(runeLists[2]);
    // The attempt's hint: the server's outcome, or the highest level's or the purse's refusal (the
    // kit tops the star dust up).
    const auto tried = std::find(played.begin(), played.end(), "> click RuneReinforceUI/RContainer/ButtonContainer/ReinforceButton");
    const std::vector<std::string> attempt(tried, std::find(tried, played.end(), "> runes"));
    EXPECT_TRUE(std::any_of(attempt.begin(), attempt.end(), [](const std::string& l) {
      return l.find("Reinforced") != std::string::npos || l.find("reinforcement failed") != std::string::npos ||
             l.find("reinforces up to") != std::string::npos || l.find("Not enough gold") != std::string::npos;
    })) << "run " << run << "\n" << Joined(attempt);
    EXPECT_EQ(worn(runeLists[3]), 0) << "run " << run << "\n" << Joined(runeLists[3]);
    // The kit's spare rune is exchanged on every run (the kit puts a new one in once the last is
    // converted), then converted.
    const auto exchanged = std::find(played.begin(), played.end(), "> click PetNewUI/PetContainer/RuneContainer/BagRuneHandleContainer/ConverButton if shown");
    ASSERT_NE(exchanged, played.end()) << "run " << run;
    ASSERT_NE(exchanged + 1, played.end()) << "run " << run;
    EXPECT_FALSE((exchanged + 1)->starts_with("skipped: ")) << "run " << run << ": " << *(exchanged + 1);
    // A new role's run converts the spare; the conversion screen reopened in this one process
    // (the quick start starts a client per run) may not list it by its name again.
    const auto runePicked = std::find(played.begin(), played.end(), "> click RuneConvertUI/RuneContainer/RuneScrollView/Grid/60900004 if shown");
    ASSERT_NE(runePicked, played.end()) << "run " << run;
    ASSERT_NE(runePicked + 1, played.end()) << "run " << run;
    if (run == 1 || run == 4) {
      EXPECT_FALSE((runePicked + 1)->starts_with("skipped: ")) << "run " << run << ": " << *(runePicked + 1);
    }
    // Its reward screen shows the glyph shards the spare became.
    const auto shards = std::find(runePicked, played.end(), "> tree RewardUI/RwdItemContainer/RwdScrollView if open");
    ASSERT_NE(shards, played.end()) << "run " << run;
    const auto shardsEnd = std::find_if(shards + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
    EXPECT_TRUE((runePicked + 1)->starts_with("skipped: ") ||
                std::any_of(shards, shardsEnd, [](const std::string& l) { return l.ends_with("NameLabel [label \"Glyph Shard\"]"); }))
        << "run " << run << "\n" << Joined(std::vector<std::string>(shards, shardsEnd));
    // The take-off puts the rune back: the bag holds one more than after the equip (the tower adds a
    // rune on each run that clears its layer, so the count itself grows from run to run).
    const auto inBag = [](const std::vector<std::string>& list) {
      return std::count_if(list.begin(), list.end(), [](const std::string& l) { return l.starts_with("rune "); });
    };
    EXPECT_EQ(inBag(runeLists[3]), inBag(runeLists[1]) + 1) << "run " << run << "\n" << Joined(runeLists[1]) << "\n" << Joined(runeLists[3]);
    // The rune egg's one-draw: where the points cover it (a fresh role's run, its pet egg draw free)
    // the reward screen shows the rune and the bag holds one more; a run short of points is offered
    // points instead and the bag stays as it was.
    const auto runeDraw = std::find(played.begin(), played.end(), "> click LotteryEggUI/MechineContainer/Mechine4/Body/ButtonContainer/OneTime/Button");
    ASSERT_NE(runeDraw, played.end()) << "run " << run;
    // Its top bar, switched to from the perfect egg's dates, shows the featured capsule's stars.
    const auto runeBar = std::find(std::make_reverse_iterator(runeDraw), played.rend(), "> tree LotteryEggUI/TopContainer/LotteryEggLimit");
    ASSERT_NE(runeBar, played.rend()) << "run " << run;
    const std::vector<std::string> bar(runeBar.base(), runeDraw);
    EXPECT_TRUE(std::any_of(bar.begin(), bar.end(), [](const std::string& l) { return l.find("ItemName [label \"4-star rune capsule\"]") != std::string::npos; }))
        << "run " << run << "\n" << Joined(bar);
    EXPECT_TRUE(std::any_of(bar.begin(), bar.end(), [](const std::string& l) { return l.find("RareSprite [sprite \"Unique\"]") != std::string::npos; }))
        << "run " << run << "\n" << Joined(bar);
    const auto runeDrawEnd = std::find(runeDraw, played.end(), "> runes");
    const bool runeDrawn = std::find(runeDraw, runeDrawEnd, "screen LotteryRewardUI open") != runeDrawEnd;
    if (run == 1 || run == 4) {
      EXPECT_TRUE(runeDrawn) << "run " << run << "\n" << Joined(std::vector<std::string>(runeDraw, runeDrawEnd));
    }
    EXPECT_EQ(inBag(runeLists[5]), inBag(runeLists[4]) + (runeDrawn ? 1 : 0)) << "run " << run << "\n" << Joined(runeLists[5]);
    // Each run buys two of the store's limited good: its cell shows fewer left today than the limit.
    const auto good = std::find(played.begin(), played.end(), "> tree StoreUI/MallContainer/ItemContainer/ScrollView/ItemGrid/2490001001");
    ASSERT_NE(good, played.end()) << "run " << run;
    const auto left = std::find_if(good, played.end(), [](const std::string& l) { return l.find("CanBuyLimitLabel [label \"") != std::string::npos; });
    ASSERT_NE(left, played.end()) << "run " << run;
    unsigned piecesLeft = 0;
    ASSERT_EQ(std::sscanf(left->substr(left->find('"') + 1).c_str(), "%u/99", &piecesLeft), 1) << *left;
    EXPECT_LT(piecesLeft, 99u) << "run " << run;
    EXPECT_EQ((99u - piecesLeft) % 2, 0u) << "run " << run;
    // The bike shop lists the scooter and the starter bike (the skateboard is not on sale). A new
    // role buys the scooter for its 200 diamonds: the purchase, its answer and the rides, then the
    // success screen, whose ride button asks to ride it. A later run finds it owned.
    const auto bikeShop = std::find(played.begin(), played.end(), "> tree BuyBikeUI/BikeContainer/BikeItemScrollView/Grid");
    ASSERT_NE(bikeShop, played.end()) << "run " << run;
    const auto bikeShopEnd = std::find_if(bikeShop + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
    const auto listed = [&](const std::string& name) {
      return std::any_of(bikeShop, bikeShopEnd, [&name](const std::string& l) { return l == "  " + name || l.starts_with("  " + name + " "); });
    };
    EXPECT_TRUE(listed("9999997") && listed("9999999") && !listed("9999998")) << "run " << run << "\n" << Joined(played);
    const auto diamondsAt = [&](std::vector<std::string>::const_iterator from) {
      const auto line = std::find_if(from, played.cend(), [](const std::string& l) { return l.starts_with("currency 2 "); });
      return line == played.cend() ? 0ul : std::stoul(line->substr(std::string("currency 2 ").size()));
    };
    const auto shopOpened = std::find(played.cbegin(), played.cend(), "> click NpcTalkUI/ButtonContainer/Button4");
    ASSERT_NE(shopOpened, played.cend()) << "run " << run;
    const auto shopCurrency = std::find(shopOpened, played.cend(), "> currency");
    const unsigned long diamondsBefore = diamondsAt(std::find(std::make_reverse_iterator(shopOpened), played.crend(), "> currency").base());
    const auto boughtBike = std::find(road.begin(), road.end(), "sent bike buy");
    if (run == 1 || run == 4) {
      ASSERT_NE(boughtBike, road.end()) << "run " << run << "\n" << Joined(road);
      const auto answered = std::find(boughtBike, road.end(), "received bike bought");
      ASSERT_NE(answered, road.end()) << "run " << run << "\n" << Joined(road);
      EXPECT_NE(std::find(answered, road.end(), "received rides"), road.end()) << "run " << run << "\n" << Joined(road);
      // The ride button's request, then the walk button's.
      const auto success = std::find(answered, road.end(), "open BuyItemSuccessUI");
      const auto ridden = std::find(success, road.end(), "sent bike ride");
      ASSERT_NE(ridden, road.end()) << "run " << run << "\n" << Joined(road);
      EXPECT_NE(std::find(ridden + 1, road.end(), "sent bike ride"), road.end()) << "run " << run << "\n" << Joined(road);
      EXPECT_EQ(diamondsAt(shopCurrency), diamondsBefore - 200) << "run " << run;
    } else {
      EXPECT_EQ(boughtBike, road.end()) << "run " << run << "\n" << Joined(road);
      EXPECT_TRUE(std::any_of(shopOpened, played.cend(), [](const std::string& l) { return l.find("You own this ride already") != std::string::npos; }))
          << "run " << run << "\n" << Joined(played);
      EXPECT_EQ(diamondsAt(shopCurrency), diamondsBefore) << "run " << run;
    }
    // The egg screen's switch button: the kit's two lottery tokens become five diamonds each, as the
    // server counts them.
    const auto converted = std::find(played.cbegin(), played.cend(), "> click ConvertDiamondUI/OkButton");
    ASSERT_NE(converted, played.cend()) << "run " << run;
    const auto beforeConvert = std::find(std::make_reverse_iterator(converted), played.crend(), "> currency").base();
    EXPECT_EQ(diamondsAt(converted), diamondsAt(beforeConvert) + 10) << "run " << run << "\n" << Joined(played);
    // The keepsake note's buy button leads to the store's pet gift bags with the bundle's cell
    // marked.
    const auto offerBuy = std::find(played.cbegin(), played.cend(), "> click PetGiftBagUI/BuyButton");
    ASSERT_NE(offerBuy, played.cend()) << "run " << run;
    const auto bagGrid = std::find(offerBuy, played.cend(), "> tree StoreUI/MallContainer/GiftBagContainer/ScrollView/ItemGrid");
    ASSERT_NE(bagGrid, played.cend()) << "run " << run << "\n" << Joined(played);
    const auto bagGridEnd = std::find_if(bagGrid + 1, played.cend(), [](const std::string& l) { return l.starts_with("> "); });
    const auto bundle = std::find_if(bagGrid, bagGridEnd, [](const std::string& l) { return l.starts_with("  6 [button"); });
    ASSERT_NE(bundle, bagGridEnd) << "run " << run << "\n" << Joined(played);
    EXPECT_EQ(*(bundle + 1), "    MarkSprite [sprite \"ButtonBlue\"]") << "run " << run;
    // The nearby-pets panel stands while wild pets are near and the main scene shows: the main
    // scene's periodic passes never take it down and put it straight back up.
    std::size_t nearbyOpens = 0, nearbyFlickers = 0;
    for (std::size_t i = 0; i < road.size(); ++i) {
      if (road[i] == "open NearbyPetUI") ++nearbyOpens;
      if (i + 1 < road.size() && road[i] == "close NearbyPetUI" && road[i + 1] == "open NearbyPetUI") ++nearbyFlickers;
    }
    EXPECT_GE(nearbyOpens, 1u) << "run " << run;
    EXPECT_LE(nearbyFlickers, 2u) << "run " << run << "\n" << Joined(road);
    // The friend training's add button: the bag pet picked comes back on the role's card, and the
    // trainer's directory sweeps him once: the result screen titles its one fight's block.
    const auto carded = std::find(played.cbegin(), played.cend(), "> tree FriendTrainUI/LeftContainer/PetInfoContainer");
    ASSERT_NE(carded, played.cend()) << "run " << run;
    const auto cardEnd = std::find_if(carded + 1, played.cend(), [](const std::string& l) { return l.starts_with("> "); });
    EXPECT_NE(std::find(carded, cardEnd, "  PetButton [button]"), cardEnd) << "run " << run << "\n" << Joined(played);
    EXPECT_TRUE(Contains(played, "    TOPLabel [label \"Sweep #1:\"]")) << "run " << run << "\n" << Joined(played);
    // The luck wheel: the entry's top-up (and the welfare step's payments) leave a draw; the screen's
    // draw spends one, adds a luck point and a draw made, and puts the role on top of the winners.
    const auto wheelCounts = [&](std::vector<std::string>::const_iterator from) {
      const auto at = std::find(from, played.cend(), "> state wheel");
      std::array<unsigned, 3> counts{};
      if (at == played.cend() || at + 1 == played.cend() ||
          std::sscanf((at + 1)->c_str(), "wheel: %u draws left, %u luck points, %u draws made,", &counts[0], &counts[1], &counts[2]) != 3) {
        ADD_FAILURE() << "run " << run << ": no wheel state\n" << Joined(played);
      }
      return std::pair{at, counts};
    };
    const auto [wheelBefore, before] = wheelCounts(played.cbegin());
    ASSERT_NE(wheelBefore, played.cend()) << "run " << run;
    const auto [wheelAfter, after] = wheelCounts(wheelBefore + 1);
    ASSERT_NE(wheelAfter, played.cend()) << "run " << run;
    EXPECT_GE(before[0], 1u) << "run " << run;
    EXPECT_EQ(after, (std::array<unsigned, 3>{before[0] - 1, before[1] + 1, before[2] + 1})) << "run " << run;
    if (run == 1 || run == 4) {
      EXPECT_EQ(after[2], 1u) << "run " << run << ": a new role's first draw";
    }
    const std::vector<std::string> wheelState = Answer(wheelAfter, played.cend());
    const auto winner = Next(wheelState.begin(), wheelState.end(), "wheel winner 1 ");
    ASSERT_NE(winner, wheelState.end()) << "run " << run << "\n" << Joined(played);
    EXPECT_TRUE(winner->starts_with("wheel winner 1 " + names.back() + " cell ")) << "run " << run << "\n" << Joined(played);
    // The light stopped on that cell alone (cell n is the wheel's n-th entry).
    const auto ring = std::find(wheelBefore, wheelAfter, "> tree LuckPoolUI/CenterContainer/ItemContainer");
    ASSERT_NE(ring, wheelAfter) << "run " << run;
    std::vector<std::string> lit;
    std::string cell;
    for (auto l = ring + 1; l != wheelAfter && !l->starts_with("> "); ++l) {
      if (l->starts_with("  Item")) cell = l->substr(6, l->find_first_of(" [", 6) - 6);
      if (l->find(" BlinkObject") != std::string::npos && l->find("(inactive)") == std::string::npos) lit.push_back(cell);
    }
    EXPECT_EQ(lit, std::vector<std::string>{winner->substr(winner->rfind(' ') + 1)}) << "run " << run << "\n" << Joined(played);
    // The pay rank's exchange takes the kit's Tidecrest, which storage gets on each entry after a
    // role's first.
    const auto petPicked = std::find(played.begin(), played.end(), "> click RankPayExchangeUI/LeftContainer/PetScrollView/Grid/#1 if shown");
    ASSERT_NE(petPicked, played.end()) << "run " << run;
    ASSERT_NE(petPicked + 1, played.end()) << "run " << run;
    EXPECT_EQ((petPicked + 1)->starts_with("skipped: "), run == 1 || run == 4) << "run " << run << ": " << *(petPicked + 1);
    // The festival's exchange takes the run's store payment once (the claim's answer, then the
    // exchange's state), and its points buy the gifts page's first row.
    const auto festivalClaim = std::find(road.begin(), road.end(), "received festival claimed group 0 row 1");
    ASSERT_NE(festivalClaim, road.end()) << "run " << run << "\n" << Joined(road);
    EXPECT_NE(std::find(festivalClaim, road.end(), "received festival state group 0"), road.end()) << "run " << run;
    EXPECT_NE(std::find(festivalClaim, road.end(), "received festival claimed group 1 row 101"), road.end()) << "run " << run;
    engine::InstanceRegistry::ResetAll();
    // An hour between two sittings.
    *frames += 3600 * 60;
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Wanderer", "Wanderer2"}));
  // No error on either side, no client warning, and no server warning but the refusals the play
  // files provoke on purpose.
  const std::vector<std::string> unexpected =
      run_log::Unexpected(logged.Lines(), run_log::ReadAllowed(SourceDir() / "tests/e2e/quick_start_allowed_lines.txt"));
  EXPECT_TRUE(unexpected.empty()) << unexpected.size() << " lines a good run does not log:\n" << Joined(unexpected);
}

// The server queue screen in a client of its own: the play driver raises the line-up manager's
// place as the login road's queue push will, and the screen opens on it and counts down on real
// time.
TEST_F(QuickStartTest, TheQueueScreenOpensOnAPlaceAndCountsDown) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play"}), PlayRunner::Status::Finished) << error;
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("lineup 11\nwait screen LineUpUI 60\nframes 5\ntree LineUpUI\nframes 120\n"
                               "tree LineUpUI/TimeTitleLabel/NumberLabel\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 2000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
  EXPECT_TRUE(Contains(played, "    NumberLabel [label \"11\"]")) << Joined(played);
  EXPECT_TRUE(Contains(played, "    NumberLabel [label \"4 min 59 s\"]")) << Joined(played);
  const auto later = std::find(played.begin(), played.end(), "> tree LineUpUI/TimeTitleLabel/NumberLabel");
  ASSERT_NE(later, played.end());
  ASSERT_NE(later + 1, played.end());
  EXPECT_TRUE((later + 1)->starts_with("NumberLabel [label \"4 min 5")) << Joined(played);
  EXPECT_NE(*(later + 1), "NumberLabel [label \"4 min 59 s\"]") << Joined(played);
}
}  // namespace
