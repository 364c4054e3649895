// The client from its first frame, against a local server started here on free ports: the real
// launcher, start-up states, bundle update and tables, driven by the shipped play file.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cmath>
#include <functional>
#include <iterator>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "activity/outreach/share2_ui.h"
#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/bundle_packer.h"
#include "assets/path/resource_path.h"
#include "boot/launch/client_start.h"
#include "core/loop/game_mgr.h"
#include "hotfix/loader/script_assembly_packer.h"
#include "hotfix/loader/hot_fix_names.h"
#include "core/loop/game_process_mgr.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/core/instance_registry.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/full_disk_vfs.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "login/login_mgr.h"
#include "login/login_info_module.h"
#include "login/login_process_module.h"
#include "login/login_reconnect_module.h"
#include "boot/state/start_up_flow.h"
#include "engine/ui/ui_camera.h"
#include "engine/native/native_sdk.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "config/tables/scene_config.h"
#include "modules/client_ports.h"
#include "modules/waiting_seams.h"
#include "net/manager/server_time_mgr.h"
#include "net/values/block_mgr.h"
#include "mainui/reward/choose_reward_ui.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/math/pet_math.h"
#include "config/tables/pet_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "pet/formation/common_formation_ui.h"
#include "pet/formation/common_pet_team_mgr.h"
#include "pet/pet_ports.h"
#include "config/tables/pet_train_config.h"
#include "item/giftbag/gift_bag_mgr.h"
#include "item/manager/item_mgr.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "pet/ui/convert/pet_new_convert_ui.h"
#include "pet/ui/pet_attr_classify_ui.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_reset_ui.h"
#include "pet/ui/select_pet_by_bag_ui.h"
#include "pet/ui/widgets/team_pet_container.h"
#include "pet/ui/widgets/team_pet_drag_drop_item.h"
#include "store/currency/currency_mgr.h"
#include "store/manager/charge_mgr.h"
#include "store/vip/vip_mgr.h"
#include "config/tables/achievement_config.h"
#include "proto/gm_command.pb.h"
#include "proto/heal.pb.h"
#include "ui/dialog/message_box_ui.h"
#include "battle/command/fight_send_command_tool.h"
#include "battle/define/fight_define.h"
#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_info.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_pet_switch_ui.h"
#include "battle/ui/fight_hunting_ui.h"
#include "battle/ui/fight_ui.h"
#include "battle/ui/result/fight_finish_change_petlv_ui.h"
#include "battle/ui/result/fight_result_ui.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "rune/manager/rune_mgr.h"
#include "pet/ui/attr/pet_attr_panel.h"
#include "pet/ui/reinforce/pet_reinforce_info_module.h"
#include "pet/ui/learn/learn_skill_ui.h"
#include "play/client_play_world.h"
#include "play/play_runner.h"
#include "quest/guide/guide_mgr.h"
#include "ui/guide_pass_events.h"
#include "modes/berry/berry_mgr.h"
#include "modes/berry/berry_soft_soil_object.h"
#include "proto/berry.pb.h"
#include "world/objects/scene_object.h"
#include "world/objects/proxy_player_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/player/player_mgr.h"
#include "world/actor/bike_mgr.h"
#include "proto/bike.pb.h"
#include "world/walk/walk_mgr.h"
#include "tools/bundle-pack/core/previous_pack.h"
#include "tests/e2e/run_log_check.h"
#include "proto/proxy_player.pb.h"
#include "proto/walk.pb.h"
#include "tools/localserver/core/local_server.h"
#include "tools/localserver/core/proxy_player/wanderer_store.h"
#include "tools/localserver/core/server/server_clock.h"
#include "tools/localserver/testing/client_process.h"
#include "mainui/unlock/function_token_mgr.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/approach/gain_approach_widget.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "mainui/reward/reward_preview_ui.h"
#include "mainui/reward/reward_ratio_ui.h"
#include "mainui/reward/reward_ui.h"
#include "mainui/unlock/function_notice_ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_event_receiver.h"
#include "tools/localserver/testing/script_client.h"
#include "mainui/hud/hints_ui.h"
#include "proto/common_store.pb.h"
#include "ui/common/common_store_item_module.h"
#include "ui/common/common_store_mgr.h"
#include "ui/base_ui.h"
#include "login/setting/setting_mgr.h"
#include "world/player/player_change_lv_ui.h"
#include "world/player/player_head_ui.h"
#include "world/player/player_info_ui.h"
#include "pet/ui/player_pet_info_ui.h"
#include "mainui/hud/icons/main_bottom_icon_container.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/hud/icons/main_item_button_mgr.h"
#include "mainui/hud/icons/main_top_icon_container.h"
#include "ui/dialog/confirm_box_ui.h"
#include "ui/ui_mgr.h"
#include "tests/support/source_tree.h"
#include "activity/lottery/lottery_activity_ports.h"
#include "activity/manager/activity_tool.h"
#include "activity/lottery/lottery_reward_ui.h"
#include "activity/lottery/lottery_scene_mgr.h"
#include "tools/localserver/core/items/item_store.h"

namespace {

using testsupport::SourceDir;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The functions the quick start opens, for the cases that play its files beyond the first road: the
// lottery eggs open at any level; the daily quests are open for the daily steps, the cross-server
// league and the newcomer shop for theirs; the fashion, rankings, duel invitations, leagues, guild,
// events, welfare, first top-up, challenges and rune egg the files enter before their levels.
const std::vector<std::uint32_t> kQuickStartOpenFunctions{44, 21, 43, 47, 15, 19, 30, 17, 18, 20, 22, 24, 33, 48, 68};
constexpr const char* kPlatform = "Android_GooglePlay_98";
// The one content file changed between the shipped bundles and the server's.
constexpr const char* kChangedFile = "ui/NoticeUI.tpl";
constexpr const char* kChangedBundle = "ui/noticeui";

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class QuickStartTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Packed once for the suite: the bundles shipped with the client (version 1) and the server's
    // version 2, in which one bundle changed.
    packs = new fs::path(fs::temp_directory_path() / ("e2e-packs-" + std::to_string(::getpid())));
    fs::remove_all(*packs);
    const fs::path content = SourceDir() / "content";
    BundlePacker::Pack({content.string(), (*packs / "shipped").string(), 1, kPlatform});
    // The built-in script assembly ships beside the bundles, as the packer tool writes it.
    const fs::path assembly = *packs / "shipped" / std::string(HotFixNames::SCRIPT_FOLDER) / std::string(HotFixNames::ASSEMBLY_FILE);
    fs::create_directories(assembly.parent_path());
    const std::string enciphered = ScriptAssemblyPacker::Encipher(ScriptAssemblyPacker::PackFolder((content / "scripts").string()));
    WriteText(assembly, enciphered);
    const fs::path changed = *packs / "content2";
    fs::copy(content, changed, fs::copy_options::recursive);
    std::string text = ReadText(changed / kChangedFile);
    // The same screen, written without indentation.
    std::string flat;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) flat += line.substr(std::min(line.find_first_not_of(' '), line.size())) + "\n";
    ASSERT_NE(flat, text);
    WriteText(changed / kChangedFile, flat);
    // Packed against the shipped bundles: every other bundle keeps its shipped file and row.
    PreviousPack::Pack({changed.string(), (*packs / "res").string(), 2, kPlatform}, (*packs / "shipped").string());
    // The start-up messages table, fetched from the resource address before any bundle.
    fs::copy_file(content / "tables/sys/PreMessage.txt", *packs / "res/PreMessage.txt");
  }
  static void TearDownTestSuite() {
    fs::remove_all(*packs);
    delete packs;
    packs = nullptr;
  }

  void SetUp() override {
    root = *packs / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root);
    StartServer(true);
  }

  // Free ports unless given (a server that comes back takes its old ones).
  void StartServer(bool serverListed, std::uint16_t httpPort = 0, std::uint16_t loginPort = 0, std::uint16_t gatePort = 0) {
    server.reset();
    LocalServerOptions options;
    options.serverListed = serverListed;
    options.httpPort = httpPort;
    options.loginPort = loginPort;
    options.gatePort = gatePort;
    options.dataFolder = root / "server";
    options.resFolder = *packs / "res";
    options.contentFolder = SourceDir() / "content";
    options.serverDataFolder = SourceDir() / "tools" / "localserver" / "data";
    options.developer = true;
    // The quick start's kit.
    options.demoItems = {{600001, 1}, {600002, 1}, {70101, 1}, {1001, 1}, {80101, 1}, {60011, 1},
                         {120101, 1}, {120102, 1}, {500001, 3}, {3001, 1}, {100000, 2}, {100001, 10}, {100002, 5}, {100003, 5}, {4001, 5},
                         {42101, 1}, {42102, 1}, {424001, 3}, {11101, 1}, {110801, 1}, {300000, 2}, {110110, 1}};
    options.starterItems = {{420001, 3}, {423101, 6}, {423111, 6}, {423121, 6}};
    options.starterRunes = {{40001, 1}, {40002, 1}};
    options.demoCurrency = {{1, 1000}, {2, 500}};
    options.askStarterPet = true;
    // The fashion, rankings, duel invitations and challenges, which the quick start's kit opens
    // before their levels.
    options.openFunctions = {15, 19, 30, 33};
    options.wanderers = 3;
    options.demoHatchPair = {400, 401};
    // The nature draw's material, and the pay rank exchange's pet.
    options.demoSparePets = {{101, 2}, {9, 3}};
    options.hatchSpeed = 100000;
    // The quick start waits a second for the egg; these frames run faster than the wall clock.
    options.eggSeconds = 0;
    // A picked drop lies again at the next second, so that a second run finds it.
    options.dropRespawnSeconds = 0;
    // The quick start's bite within 3 s of a cast, and 20 s to pull.
    options.fishBiteSeconds = 3;
    options.fishHookSeconds = 20;
    // The quick start's berry stage time.
    options.berryStageSeconds = 2;
    // The quick start's hunting zone: open until midnight, a two-minute stay given on every entry.
    options.huntingEnd = {24, 0};
    options.huntingSeconds = 120;
    options.demoHuntingRefill = true;
    // Its legendary pet comes at the top of every hour and stays the hour.
    options.huntingLegendaryEvery = 3600;
    options.huntingLegendaryStay = 3600;
    // The server's seconds are the frames' (whose walks it bounds by the time they take), counted
    // from the wall clock's second at the start. A client process steps its frames at the wall
    // clock's pace, so while one runs the wall clock leads when it is ahead; never set back.
    options.clockSource = [this, start = UnixNow()] {
      std::uint32_t now = start + static_cast<std::uint32_t>(framesStepped.load() / 60);
      if (ClientProcess::Running() > 0) now = std::max(now, UnixNow());
      std::uint32_t last = serverNow.load();
      while (last < now && !serverNow.compare_exchange_weak(last, now)) {
      }
      return std::max(last, now);
    };
    if (tweakOptions) tweakOptions(options);
    server = std::make_unique<LocalServer>(options);
    server->Start();
  }

  // The server as the executable starts without options: only its ports and folders are given.
  void StartDefaultServer() {
    server.reset();
    fs::remove_all(root / "server");
    LocalServerOptions options;
    options.httpPort = options.loginPort = options.gatePort = 0;
    options.dataFolder = root / "server";
    options.resFolder = *packs / "res";
    options.contentFolder = SourceDir() / "content";
    options.serverDataFolder = SourceDir() / "tools" / "localserver" / "data";
    // The executable's one setting of its own.
    options.askStarterPet = true;
    server = std::make_unique<LocalServer>(options);
    server->Start();
  }

  void TearDown() override {
    // The client's connections close before the server waits for them.
    engine::InstanceRegistry::ResetAll();
    server.reset();
    fs::remove_all(root);
  }

  // One run of the client on the same device folders.
  void StartClient(std::string backendUrl = "") {
    PrepareClientModules();
    ClientStartOptions start;
    start.contentDir = SourceDir() / "content";
    start.packageDir = *packs / "shipped";
    start.dataDir = root / "client";
    start.backendUrl = backendUrl.empty() ? server->BackendUrl() : backendUrl;
    ClientStart& client = ClientStart::Instance();
    client.Prepare(start);
    client.OnRoadAction().Add([this](const std::string& line) { road.push_back(line); });
    client.Start();
  }

  // One frame; loopback I/O that is under way is given a moment to complete first, and the server
  // catches up with what the last frame sent.
  void Frame() {
    engine::HttpClient& http = engine::HttpClient::Instance();
    if (http.Pending() > 0) http.WaitForFinished(20ms);
    if (server) server->Game().Settle(200ms);
    if (NetMgr::HasInstance()) NetMgr::Instance().GetSocket().WaitForIo(2ms);
    clock.Step();
    ++framesStepped;
  }

  // Frames until `done` holds, within the limit (a server push on a busy machine); whether it held.
  bool FramesUntil(const std::function<bool()>& done, int limit = 3000) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  }

  // Leaves a battle's result screens as a player does: the level-change screen's next button, then
  // the result screen's (a press while its stars show does nothing).
  static void PressResultNext() {
    for (BaseUI* ui : {static_cast<BaseUI*>(FightFinishChangePetlvUI::Instance()), static_cast<BaseUI*>(FightResultUI::Instance())}) {
      if (ui == nullptr || !ui->IsVisible()) continue;
      engine::GameObject* next = EngineExtends::FindChildWithPath(ui->GetParentGO(), "NextButton");
      if (engine::UIDriver::IsHittable(next)) {
        engine::UIDriver::Click(next);
        return;
      }
    }
  }

  // A pet the server grants brings its share card once the main scene is free; a player closes it.
  static bool CloseShareCard() {
    Share2UI* card = Share2UI::Instance();
    engine::GameObject* close =
        card != nullptr && card->IsVisible() ? EngineExtends::FindChildWithPath(card->GetParentGO(), "NewPetDexContainer/BgContainer/CloseButton") : nullptr;
    if (!engine::UIDriver::IsHittable(close)) return false;
    engine::UIDriver::Click(close);
    return true;
  }
  // The same, waiting that many frames for the card; nothing when none comes.
  void CloseShareCardIfItComes(int frames = 120) {
    for (int i = 0; i < frames; ++i) {
      if (CloseShareCard()) {
        for (int k = 0; k < 10; ++k) Frame();
        return;
      }
      Frame();
    }
  }

  // Runs the play files frame by frame until they end or fail.
  PlayRunner::Status Play(const std::vector<std::string>& files, int frameLimit = 20000) {
    PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
    for (const std::string& file : files) runner.Add(PlayScript::Parse(ReadText(SourceDir() / "content/play" / file)));
    for (int i = 0; i < frameLimit; ++i) {
      const PlayRunner::Status status = runner.Tick();
      if (status != PlayRunner::Status::Running) {
        error = runner.Error();
        return status;
      }
      Frame();
    }
    return PlayRunner::Status::Running;
  }

  // The road the quick start would take for a device, as the server answers it.
  std::string QuickStartRoad(const std::string& device) const {
    httplib::Client http(server->BackendUrl());
    const httplib::Result answer = http.Post("/quick-start/road", device, "text/plain");
    return answer ? answer->body : "no answer";
  }
  // The name of the device's role, as the quick start asks it for a rival folder without its name.
  std::string QuickStartRole(const std::string& device) const {
    httplib::Client http(server->BackendUrl());
    const httplib::Result answer = http.Post("/quick-start/role", device, "text/plain");
    return answer ? answer->body : "no answer";
  }

  // Frames until no screen is half-way through opening or closing.
  void Settle() {
    const auto moving = [] {
      const std::vector<BaseUI*>& open = UIMgr::Instance().GetAllOpenUIList();
      return std::any_of(open.begin(), open.end(), [](BaseUI* ui) { return ui->IsUIAnimating(); });
    };
    for (int i = 0; i < 600 && moving(); ++i) Frame();
  }

  // The screens a player would see now.
  static std::vector<std::string> OpenScreens() { return ClientPlayWorld().OpenScreens(); }

  // In the world: every screen of the login road has closed, and so has the loading screen.
  void ExpectOnlyTheWorldOnScreen() {
    Settle();
    for (int i = 0; i < 600 && Contains(OpenScreens(), "LoadingUI"); ++i) Frame();
    Settle();
    const std::vector<std::string> open = OpenScreens();
    for (const char* name : {"VorlaLoginUI", "LoginUI", "SelectServerUI", "SelectRoleUI", "SelectLoginUI", "NoticeUI",
                             "LoadingUI", "WaitingUI"}) {
      EXPECT_FALSE(Contains(open, name)) << name << " is still open in the world:\n" << Joined(open);
    }
  }

  static bool Contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  static std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\n";
    return out;
  }

  // The first line from `from` on that starts with `prefix` (a step's echo, an answer's line), or
  // `to`: checks find a line by what it says, not by how many lines lie before it.
  template <class It>
  static It Next(It from, It to, std::string_view prefix) {
    return std::find_if(from, to, [prefix](const std::string& l) { return l.starts_with(prefix); });
  }

  // The lines a step printed: those after its echo at `at`, up to the next step's echo.
  template <class It>
  static std::vector<std::string> Answer(It at, It to) {
    if (at == to) return {};
    return std::vector<std::string>(at + 1, Next(at + 1, to, "> "));
  }

  // The road lines that start with the prefix, in order.
  std::vector<std::string> Road(const std::string& prefix) const {
    std::vector<std::string> lines;
    for (const std::string& line : road) {
      if (line.starts_with(prefix)) lines.push_back(line);
    }
    return lines;
  }

  // The first-run road into the world for a new role of that name, then the main-scene screens.
  static std::string NewRoleRoad(const std::string& name) {
    const std::string firstRun = ReadText(SourceDir() / "content/play/first-run.play");
    const std::string inTheWorld = "wait stage eGS_Main 3000\n";
    const std::size_t end = firstRun.find(inTheWorld);
    EXPECT_NE(end, std::string::npos);
    if (end == std::string::npos) return {};
    std::string play = firstRun.substr(0, end + inTheWorld.size());
    play.replace(play.find("\"Wanderer\""), 10, "\"" + name + "\"");
    return play + "frames 120\nclick MessageBoxUI/NoButton if open\n" + OpeningPagesClosed() + "wait screen ShortcutUI 600\n";
  }
  // The opening pages a role's open functions keep come once the main screen is up, one window at
  // a time; each is closed as it comes, as the roads of the play files do.
  static std::string OpeningPagesClosed() {
    std::string steps = "wait screen OpenGameADUI|MainIconUI 1200\n";
    for (int page = 0; page < 5; ++page) {
      steps += "wait screen OpenGameADUI 120 if comes\nframes 10 if done\nclick OpenGameADUI/BlurContainer/BlurButton if open\nframes 20 if done\n";
    }
    return steps;
  }
  // A returning player's road into the world, up to the main-scene screens.
  static inline const std::string kReturningRoad = "wait screen LoginUI 1200\nclick LoginUI/StartButton\nwait stage eGS_Main 3000\n"
                                                   "wait screen MessageBoxUI 300 if comes\nclick MessageBoxUI/NoButton if open\n" + OpeningPagesClosed() + "wait screen ShortcutUI 600\n";
  // A client process of the built executable with a data folder of its own under the test's root,
  // playing start-up and then `play` (kept as <log>.play beside its output <log>.log).
  std::unique_ptr<ClientProcess> PlayerProcess(const std::string& name, const std::string& play, const std::string& log, int frames) {
    const fs::path source = SourceDir();
    const fs::path folder = root / ("client-" + name);
    fs::create_directories(folder);
    WriteText(folder / (log + ".play"), play);
    return std::make_unique<ClientProcess>(
        ClientProcess::Executable(),
        std::vector<std::string>{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                 (source / "content").string(), "--packages", (*packs / "shipped").string(), "--play",
                                 (source / "content/play/start-up.play").string(), "--play", (folder / (log + ".play")).string(),
                                 "--frames", std::to_string(frames)},
        folder / (log + ".log"));
  }

  static inline fs::path* packs = nullptr;
  // A test's own changes to the kit's options, applied by StartServer.
  std::function<void(LocalServerOptions&)> tweakOptions;
  fs::path root;
  // Read by the server's clock: made before the server, gone after it.
  std::atomic<std::int64_t> framesStepped{0};
  std::atomic<std::uint32_t> serverNow{0};
  std::unique_ptr<LocalServer> server;
  engine::ManualClock clock{1.0f / 60.0f};
  std::vector<std::string> road;
  std::vector<std::string> played;
  std::string error;
};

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

// In the world, the world play file names the scene the server put the player in, lists the
// scene objects (the local player's alone), walks the town's mesh round the shop, walks the player
// a few units and looks at it on the way and on arrival, then walks it to the town's square and
// across the convey to the route; in the town he meets its wanderers.
TEST_F(QuickStartTest, TheWorldPlayFileListsTheObjectsAndAPathOnTheLoadedScene) {
  engine::log::Capture log;
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                 << Joined(played);
  // The player's object is made once, after the switch into the main stage has finished.
  const std::vector<std::string>& logged = log.Lines();
  const auto madeLine = [](const std::string& l) { return l.starts_with("world: player object "); };
  EXPECT_EQ(std::count_if(logged.begin(), logged.end(), madeLine), 1) << Joined(logged);
  const auto inMain = std::find(logged.begin(), logged.end(), "road: stage eGS_Main");
  EXPECT_LT(inMain - logged.begin(), std::find_if(logged.begin(), logged.end(), madeLine) - logged.begin()) << Joined(logged);
  // Before any walk it stands at the role's stored place with the self-info's speed, on foot,
  // and the main camera follows it.
  const auto standing = std::find(played.begin(), played.end(), "> actor player");
  ASSERT_NE(standing, played.end());
  const auto actorLine = Next(standing + 1, played.end(), "actor ");
  ASSERT_NE(actorLine, played.end());
  const auto playerStep = Next(standing + 1, played.end(), "> player");
  ASSERT_NE(playerStep, played.end());
  const auto playerLine = Next(playerStep, played.end(), "player ");
  ASSERT_NE(playerLine, played.end());
  engine::Vector3 actorAt, playerAt;
  float speed = 0;
  ASSERT_EQ(std::sscanf(actorLine->c_str(), "actor %*[^:]: at (%f, %f, %f) speed %f", &actorAt.x, &actorAt.y, &actorAt.z, &speed), 4)
      << *actorLine;
  ASSERT_EQ(std::sscanf(playerLine->c_str(), "player %*u role %*u scene 101 at (%f, %f, %f)", &playerAt.x, &playerAt.y, &playerAt.z), 3)
      << *playerLine;
  EXPECT_LT(engine::Vector3::Distance(actorAt, playerAt), 0.1f) << *actorLine;
  EXPECT_FLOAT_EQ(speed, server->Options().moveSpeed);
  EXPECT_TRUE(actorLine->ends_with(", on foot, animator -, camera follows")) << *actorLine;
  // The player's model wears the new role's parts: each merged into the one "CombineMesh" that
  // draws them and hidden; the second hair, under the hat, hidden and left out of the merge.
  const auto dressed = std::find(played.begin(), played.end(), "> tree player");
  ASSERT_NE(dressed, played.end());
  const std::vector<std::string> modelTree(dressed + 1, std::find_if(dressed + 1, played.end(), [](const std::string& l) {
                                        return l.starts_with("> ");
                                      }));
  const auto modelLine = [&](const std::string& prefix) {
    return std::find_if(modelTree.begin(), modelTree.end(), [&](const std::string& l) { return l.starts_with(prefix); });
  };
  EXPECT_EQ(std::count_if(modelTree.begin(), modelTree.end(), [](const std::string& l) { return l.starts_with("  CombineMesh "); }), 1)
      << Joined(modelTree);
  ASSERT_NE(modelLine("  CombineMesh [mesh "), modelTree.end()) << Joined(modelTree);
  ASSERT_NE(modelLine("  hat (inactive) [mesh "), modelTree.end()) << Joined(modelTree);
  ASSERT_NE(modelLine("  hair2 (inactive)"), modelTree.end()) << Joined(modelTree);
  // The merged mesh holds the worn parts' vertices (the hair's second part excepted).
  int merged = 0;
  int worn = 0;
  ASSERT_EQ(std::sscanf(modelLine("  CombineMesh [mesh ")->c_str(), "  CombineMesh [mesh %d", &merged), 1);
  for (const char* part : {"hair", "hat", "face", "body", "leg", "shoe", "bag", "watch", "accessory"}) {
    const auto at = modelLine(std::string("  ") + part + " (inactive) [mesh ");
    int n = 0;
    if (at != modelTree.end() && std::sscanf(at->c_str(), "%*s (inactive) [mesh %d", &n) == 1) worn += n;
  }
  EXPECT_GT(merged, 0);
  EXPECT_EQ(merged, worn) << Joined(modelTree);
  const auto scene = std::find(played.begin(), played.end(), "> scene");
  ASSERT_NE(scene, played.end());
  EXPECT_EQ(*(scene + 1), "scene 101 Town Scene_Town");
  // The town's scenery runs its effects: the water scrolls between the two looks, the sign shows
  // a frame of its 4 x 2 sheet, the spray plays with its delay stretched by the scenery's half second,
  // the fountain's blob shadow throws its own render texture and the bell has swung once, late.
  const auto sceneryBelow = [&](std::vector<std::string>::const_iterator look) {
    return std::vector<std::string>(look + 1, std::find_if(look + 1, played.cend(), [](const std::string& l) { return l.starts_with("> "); }));
  };
  const auto firstLook = std::find(played.cbegin(), played.cend(), "> tree MainScene/Scenery");
  ASSERT_NE(firstLook, played.cend()) << Joined(played);
  const auto secondLook = std::find(firstLook + 1, played.cend(), "> tree MainScene/Scenery");
  ASSERT_NE(secondLook, played.cend()) << Joined(played);
  const std::vector<std::string> sceneryBefore = sceneryBelow(firstLook);
  const std::vector<std::string> sceneryLater = sceneryBelow(secondLook);
  ASSERT_EQ(sceneryBefore.size(), 9u) << Joined(sceneryBefore);
  ASSERT_EQ(sceneryLater.size(), 9u) << Joined(sceneryLater);
  const auto offsetOf = [](const std::string& line, const char* name) {
    float x = -1.0f, y = -1.0f;
    EXPECT_EQ(std::sscanf(line.c_str(), (std::string("  ") + name + " [texture offset %f %f]").c_str(), &x, &y), 2) << line;
    return engine::Vector2(x, y);
  };
  for (std::size_t i : {1u, 2u}) {
    const char* name = i == 1 ? "Brook" : "Cascade";
    EXPECT_NE(offsetOf(sceneryBefore[i], name), offsetOf(sceneryLater[i], name)) << sceneryBefore[i] << " / " << sceneryLater[i];
  }
  const engine::Vector2 sign = offsetOf(sceneryLater[3], "ShopSign");
  EXPECT_FLOAT_EQ(std::fmod(sign.x, 0.25f), 0.0f) << sceneryLater[3];
  EXPECT_FLOAT_EQ(std::fmod(sign.y, 0.5f), 0.0f) << sceneryLater[3];
  EXPECT_EQ(sceneryLater[4], "  Pinwheel");
  EXPECT_EQ(sceneryLater[6], "    Spray [particles playing, delay x1.5]");
  EXPECT_EQ(sceneryLater[7], "  FountainShadow [projects \"ShadowProjector\"]");
  EXPECT_EQ(sceneryLater[8], "  BellTower [animation played 1]");
  // The main-scene screens of this build over the world, and the head panel of a new role (VIP 0)
  // that handed in its first quest (level 2).
  const auto waited = std::find(played.begin(), played.end(), "> wait screen PlayerHeadUI 600");
  ASSERT_NE(waited, played.end());
  std::vector<std::string> head(waited + 1, std::find(waited, played.end(), "> scene"));
  // The nearby-pets panel joins them with the first count of the town's wild pet near the player,
  // which may come a moment after the head panel.
  std::erase(head, "NearbyPetUI");
  // The guide's overlay stays open from start-up on, showing nothing while no guide runs.
  EXPECT_EQ(head, (std::vector<std::string>{"> screens",
                                            "GuideUI",
                                            "RewardFlyUI",
                                            "FunctionNoticeUI",
                                            "HintsUI",
                                            "PlayerHeadUI",
                                            "CurrencyUI",
                                            "QuestUI",
                                            "ChatMiniUI",
                                            "MainIconUI",
                                            "MiniMapUI",
                                            "ShortcutUI",
                                            "> tree PlayerHeadUI",
                                            "PlayerHeadUI",
                                            "  Container",
                                            "    HeadSprite [sprite \"player_head_07\"]",
                                            "    HeadButton [button]",
                                            "    LvLabel [label \"2\"]",
                                            "    RoleNameLabel [label \"Wanderer\"]",
                                            "    ExpProgressBar [progress 0]",
                                            "      ExpNumLabel [label \"0/900\"]",
                                            "    VipSprite [sprite \"HDT_Vip\"]",
                                            "      Sprite1 [sprite \"HDT_0\"]",
                                            "      Sprite2",
                                            "    RoleFightPowerLabel [label \"88\"]",
                                            "    ServerTimeLabel",
                                            "      TimeLabel [label \"\"]",
                                            "> click PlayerHeadUI/Container/HeadButton",
                                            "> wait screen PlayerInfoUI 60",
                                            "> frames 30",
                                            "> click PlayerInfoUI/BgContainer/CloseButton",
                                            "> frames 30",
                                            "> screens",
                                            "GuideUI",
                                            "RewardFlyUI",
                                            "FunctionNoticeUI",
                                            "HintsUI",
                                            "PlayerHeadUI",
                                            "CurrencyUI",
                                            "QuestUI",
                                            "ChatMiniUI",
                                            "MainIconUI",
                                            "MiniMapUI",
                                            "ShortcutUI"}))
      << Joined(played);
  const auto at = std::find(played.begin(), played.end(), "> objects");
  ASSERT_NE(at, played.end());
  // The local player and the other roles the opened friends function shows.
  const auto playerKind = Next(at + 1, played.end(), "eGOT_Player: ");
  ASSERT_NE(playerKind, played.end()) << Joined(played);
  EXPECT_EQ(*playerKind, "eGOT_Player: 4 objects") << Joined(played);
  EXPECT_NE(Next(playerKind, played.end(), "  eGOT_Player "), played.end()) << Joined(played);
  // The town's NPCs (the two quest keepers among them), its scene pet and its drop may lie among
  // them; the last kind, the town's two plots, ends the list either way.
  const auto soils = std::find(at, played.end(), "eGOT_BerrySoftSoil: 2 objects");
  ASSERT_NE(soils, played.end()) << Joined(played);
  EXPECT_LE(std::distance(at, soils), 20) << Joined(played);
  EXPECT_NE(Next(soils, played.end(), "  eGOT_BerrySoftSoil 130001 BerrySoftSoil1 (5.00, 0.00, 8.00)"), played.end()) << Joined(played);
  const auto path = std::find(played.begin(), played.end(), "> path 20 12 32 12");
  ASSERT_NE(path, played.end());
  ASSERT_NE(path + 1, played.end());
  EXPECT_TRUE((path + 1)->starts_with("path: ")) << *(path + 1);
  EXPECT_NE(*(path + 1), "path: 0 corners");
  EXPECT_NE(*(path + 1), "path: 2 corners");  // not straight through the shop
  // A short walk: the player runs while it walks and stands once it has arrived.
  const auto walk = std::find(played.begin(), played.end(), "> walkto 16 10 start");
  ASSERT_NE(walk, played.end());
  const std::vector<std::string> started = Answer(walk, played.end());
  ASSERT_FALSE(started.empty()) << Joined(played);
  EXPECT_EQ(started.front(), "walk started");
  const auto walking = Next(walk, played.end(), "> actor player");
  const auto walkWaited = Next(walk, played.end(), "> wait walk 3000");
  ASSERT_LT(walking, walkWaited) << Joined(played);
  const auto arrived = Next(walkWaited, played.end(), "> actor player");
  ASSERT_NE(arrived, played.end()) << Joined(played);
  const auto walkingLine = Next(walking, walkWaited, "actor ");
  ASSERT_NE(walkingLine, walkWaited) << Joined(played);
  EXPECT_NE(walkingLine->find(" walking, on foot, animator IsRun, camera follows"), std::string::npos) << *walkingLine;
  EXPECT_NE(Next(walkWaited, arrived, "walk finished true false at ("), arrived) << Joined(played);
  const auto standingLine = Next(arrived, played.end(), "actor ");
  ASSERT_NE(standingLine, played.end()) << Joined(played);
  EXPECT_NE(standingLine->find(", on foot, animator -, camera follows"), std::string::npos) << *standingLine;
  EXPECT_EQ(standingLine->find("walking"), std::string::npos) << *standingLine;
  // The bag holds the kit in the order the server pushed it; the page is used up.
  const auto items = std::find(played.begin(), played.end(), "> items");
  ASSERT_NE(items, played.end());
  // The kit's first two items, in the server's order.
  const std::vector<std::string> kitItems = Answer(items, played.end());
  ASSERT_GE(kitItems.size(), 2u) << Joined(played);
  EXPECT_EQ(kitItems[0], "item 1001 Moss Salve x1");
  EXPECT_EQ(kitItems[1], "item 3001 Wayfarer's Pack x1");
  // The clerk's purchase reads the bag once before the page's use.
  EXPECT_EQ(std::count(played.begin(), played.end(), "item 600002 Torn Map Page x1"), 2);
  const auto use = std::find(played.begin(), played.end(), "> item use 600002");
  ASSERT_NE(use, played.end());
  EXPECT_EQ(*(use + 1), "use reply: Torn Map Page used");
  const auto hint = std::find(use, played.end(), "      HintsLabel [label \"Used Torn Map Page\"]");
  EXPECT_NE(hint, played.end()) << Joined(played);
  EXPECT_EQ(*(hint - 1), "    FlyTextWidget(Clone)");
  // One look at the bag after the clerk's purchase, four more, two at the berry plot's, one after
  // the catch and one more after the drop's pick.
  EXPECT_EQ(std::count(played.begin(), played.end(), "> items"), 9);
  // At the lake: the rod chosen, the cast out and walking blocked, the server's bite, and after
  // the pull the rod put away with walking back.
  std::vector<std::string> fishing;
  for (auto it = played.begin(); it != played.end(); ++it) {
    if ((*it == "> state fishing" || *it == "> wait state fishing Hook 600") && it + 1 != played.end()) fishing.push_back(*(it + 1));
  }
  EXPECT_EQ(fishing, (std::vector<std::string>{"fishing None area 1 rod 1 walk allowed ride 0", "fishing Start area 1 rod 1 walk blocked ride 0",
                                               "fishing Hook area 1 rod 1 walk blocked ride 0", "fishing None area 1 rod 1 walk allowed ride 0"}))
      << Joined(played);
  // The plot: planted, ripe after four waterings, then picked for three berries.
  const auto berry = [&](const std::string& from) {
    const auto at = std::find(played.begin(), played.end(), from);
    return at != played.end() && at + 1 != played.end() ? *(at + 1) : std::string();
  };
  EXPECT_EQ(berry("> state berry"), "plot 130001 stage 1 watered no berry 500001") << Joined(played);
  const auto ripe = std::find(played.begin(), played.end(), "> click MainIconUI/MainItemBtnContainer/BerryContainer/PickButton");
  ASSERT_NE(ripe, played.end()) << Joined(played);
  EXPECT_NE(std::find(played.begin(), ripe, "plot 130001 stage 5 watered no berry 500001"), ripe) << Joined(played);
  EXPECT_NE(std::find(ripe, played.end(), "  InfoLabel [label \"You picked 3 Chimeberry\"]"), played.end()) << Joined(played);
  EXPECT_NE(std::find(ripe, played.end(), "plot 130001 stage 0 watered no berry 0"), played.end()) << Joined(played);
  // The letter is used at its point in the town, where the player was walked first.
  const auto letter = std::find(played.begin(), played.end(), "> item use 600001 3000");
  ASSERT_NE(letter, played.end());
  EXPECT_EQ(*(letter + 1), "use reply: Elder's Letter used") << Joined(played);
  EXPECT_NE(std::find(letter, played.end(), "      HintsLabel [label \"Used Elder's Letter\"]"), played.end())
      << Joined(played);
  EXPECT_EQ(std::count(played.begin(), played.end(), "item 600001 Elder's Letter x1"), 3) << Joined(played);
  const auto square = std::find(played.begin(), played.end(), "> walkto 20 6 101 3000");
  ASSERT_NE(square, played.end());
  EXPECT_TRUE((square + 1)->starts_with("walk finished true false at (")) << *(square + 1);
  // The town's map shows its four kinds of buildings and its collection; a click walks there.
  const auto tags = std::find(square, played.end(), "> tree MapUI/Container/DownContainer/DescIconContainer/DescIconScrollView/Grid");
  ASSERT_NE(tags, played.end()) << Joined(played);
  const std::vector<std::string> buildings(tags + 1, std::find_if(tags + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); }));
  std::vector<std::string> shownTags;
  for (const std::string& l : buildings) {
    // The widget's name alone: `tree` adds the sprite it shows.
    if (l.starts_with("  10") && l.find("(inactive)") == std::string::npos) shownTags.push_back(l.substr(0, l.find(" [")));
  }
  EXPECT_EQ(shownTags, (std::vector<std::string>{"  1001", "  1002", "  1003", "  1014"})) << Joined(played);
  const auto collection = std::find(tags, played.end(), "> tree MapUI/Container/BgContainer/RightContainer");
  ASSERT_NE(collection, played.end());
  EXPECT_NE(std::find_if(collection, played.end(), [](const std::string& l) { return l.ends_with("NameLabel [label \"Pebblit\"]"); }),
            played.end())
      << Joined(played);
  const auto clicked = std::find(collection, played.end(), "> click MapUI/Container/_MapTexture -360 -304");
  ASSERT_NE(clicked, played.end());
  const auto walked = std::find(clicked, played.end(), "> player");
  ASSERT_NE(walked, played.end());
  float x = 0, y = 0, z = 0;
  ASSERT_EQ(std::sscanf((walked + 1)->c_str(), "player %*u role %*u scene 101 at (%f, %f, %f)", &x, &y, &z), 3) << *(walked + 1);
  EXPECT_LT(std::hypot(x - 20.0f, z - 12.0f), 0.5f) << *(walked + 1);
  const auto route = std::find(square, played.end(), "> walkto 20 10 102 3000");
  ASSERT_NE(route, played.end());
  EXPECT_TRUE((route + 1)->starts_with("walk finished true false at (")) << *(route + 1);
  // The convey's scene change loads the route as a second main stage, the flight home a third,
  // and the quarry zone and the way back from it two more.
  EXPECT_EQ(Road("stage "),
            (std::vector<std::string>{"stage eGS_Login", "stage eGS_SelectRole", "stage eGS_SelectPet", "stage eGS_Main",
                                      "stage eGS_Main", "stage eGS_Main", "stage eGS_Main", "stage eGS_Main"}));
  const auto after = std::find(route, played.end(), "> scene");
  ASSERT_NE(after, played.end());
  EXPECT_EQ(*(after + 1), "scene 102 Fernleaf Path Scene_Fernleaf");
  // On the route's map a click inside the first pet area pops up its two pets; the player stays.
  const auto popup = std::find(after, played.end(), "> tree MapUI/Container/TopContainer/PetAreaContainer");
  ASSERT_NE(popup, played.end());
  EXPECT_EQ(*(popup + 1), "PetAreaContainer");
  const auto sprites = std::count_if(popup + 1, std::find(popup + 1, played.end(), "> player"), [](const std::string& l) {
    const std::string name = l.substr(0, l.find(" ["));
    return name.starts_with("    Pet") && name.ends_with("Sprite") && name.find("Ratio") == std::string::npos;
  });
  EXPECT_EQ(sprites, 2) << Joined(played);
  // Where the walk to the route ended, and where the player still stood after the map's click.
  for (const auto line : {route + 1, std::find(popup, played.end(), "> player") + 1}) {
    ASSERT_LT(line, played.end());
    const std::size_t at = line->find(" at (");
    ASSERT_NE(at, std::string::npos) << *line;
    engine::Vector3 end;
    ASSERT_EQ(std::sscanf(line->c_str() + at, " at (%f, %f, %f)", &end.x, &end.y, &end.z), 3) << *line;
    EXPECT_LT(engine::Vector3::Distance(end, {20, 0, 10}), 0.5f) << *line;
  }
  EXPECT_GT(WalkMgr::Instance().GetWalkStepNumber(), 0u);
  // The route's scene pet, tapped, is walked up to (no wild battle on the way) and says its line;
  // the next button ends the talk.
  const auto pets = std::find(popup, played.end(), "> objects scenepet");
  ASSERT_NE(pets, played.end()) << Joined(played);
  const std::vector<std::string> scenePets = Answer(pets, played.end());
  ASSERT_EQ(scenePets.size(), 2u) << Joined(played);
  EXPECT_EQ(scenePets[0], "eGOT_ScenePet: 1 objects");
  EXPECT_NE(scenePets[1].find(" (70.00, 0.00, 14.00) visible"), std::string::npos) << scenePets[1];
  const auto talk = std::find(pets, played.end(), "> tree ScenePetTalkUI");
  ASSERT_NE(talk, played.end()) << Joined(played);
  EXPECT_EQ(std::vector<std::string>(talk + 1, std::find(talk, played.end(), "> player")),
            (std::vector<std::string>{"ScenePetTalkUI", "  Container", "    InfoLabel [label \"Hiss\"]", "    NextButton [button]"}))
      << Joined(played);
  const auto talked = std::find(talk, played.end(), "> player");
  ASSERT_LT(talked + 1, played.end());
  float px = 0, pz = 0;
  ASSERT_EQ(std::sscanf((talked + 1)->c_str(), "player %*u role %*u scene 102 at (%f, %*f, %f)", &px, &pz), 2) << *(talked + 1);
  EXPECT_LE(std::hypot(px - 70.0f, pz - 14.0f), 3.0f) << *(talked + 1);
  const auto closed = std::find(talk, played.end(), "> screens");
  ASSERT_NE(closed, played.end());
  const auto closedEnd = std::find_if(closed + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_EQ(std::find(closed + 1, closedEnd, "ScenePetTalkUI"), closedEnd) << Joined(played);
  // On the route the mini-map shows the route's name; the world map's town icon lists the town's
  // buildings, the pet centre alone with a fly button, and the fly lands at the town's fly point.
  const auto title = std::find(route, played.end(), "> tree MiniMapUI/_Content/TitleWidget");
  ASSERT_NE(title, played.end()) << Joined(played);
  EXPECT_TRUE(Contains(Answer(title, played.end()), "  SceneNameLabel [label \"Fernleaf Path\"]")) << Joined(played);
  const auto panel = std::find(title, played.end(), "> tree WorldMapUI/SceneInfoContainer/BuildingContainer/BuildingScrollView/Grid");
  ASSERT_NE(panel, played.end());
  const auto panelEnd = std::find_if(panel + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_EQ(std::count(panel + 1, panelEnd, "    FlyButton [button]"), 1) << Joined(played);
  EXPECT_NE(std::find(panel + 1, panelEnd, "    BuildingNameLabel [label \"Pet Centre\"]"), panelEnd);
  const auto flown = std::find(panel, played.end(), "> scene");
  ASSERT_NE(flown, played.end());
  EXPECT_EQ(*(flown + 1), "scene 101 Town Scene_Town");
  const auto landed = Next(Next(flown, played.end(), "> player"), played.end(), "player ");
  ASSERT_NE(landed, played.end()) << Joined(played);
  EXPECT_TRUE(landed->starts_with("player 1000 role 1 scene 101 at (12.0, 0.0, 10.0)")) << *landed;
  // In the town the three wanderers were made one by one, and the one tapped was walked up to,
  // selected and shown by name, as plain text.
  const auto others = std::find(square, route, "> objects player");
  ASSERT_NE(others, route) << Joined(played);
  EXPECT_EQ(*(others + 1), "eGOT_Player: 4 objects") << Joined(played);
  for (const char* id : {" 110100 ", " 110101 ", " 110102 "}) {
    EXPECT_NE(std::find_if(others, route, [id](const std::string& l) { return l.starts_with(std::string("  eGOT_Player") + id); }),
              route) << id;
  }
  // The town's wild pet blinks: after one blink its eyes read open, then the next leaves their open row.
  const auto eyes = std::find(played.begin(), played.end(), "> actor \"pool_object_m_chitterwren(Clone)/m_chitterwren\"");
  ASSERT_NE(eyes, played.end()) << Joined(played);
  EXPECT_EQ(*(eyes + 1), "actor m_chitterwren: eyes row 0 (open) offset (0.00, 0.00)") << Joined(played);
  const auto blinked = std::find_if(eyes, played.end(), [](const std::string& l) { return l.starts_with("> wait blink "); });
  ASSERT_NE(blinked, played.end());
  EXPECT_TRUE((blinked + 1)->starts_with("actor m_chitterwren: eyes row ")) << *(blinked + 1);
  EXPECT_NE((blinked + 1)->find("(blinking) offset (0.00, -0."), std::string::npos) << *(blinked + 1);
  // Each name stands at its player's head on the screen, the local player's and the wanderers'.
  int named = 0;
  for (auto l = others + 2; l != route && l->starts_with("  eGOT_Player "); ++l) {
    const std::size_t at = l->find(" head (");
    ASSERT_NE(at, std::string::npos) << *l;
    float hx = 0, hy = 0, nx = 0, ny = 0;
    if (std::sscanf(l->c_str() + at, " head (%f, %f) name (%f, %f) shown", &hx, &hy, &nx, &ny) != 4) continue;
    EXPECT_NEAR(nx, hx, 1.0f) << *l;
    EXPECT_NEAR(ny, hy, 1.0f) << *l;
    ++named;
  }
  EXPECT_GE(named, 2) << Joined(played);
  std::string name;
  {
    ServerDb& db = server->Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT name FROM wanderers WHERE object_id = 110100");
    ASSERT_TRUE(s.Step());
    name = s.Text(0);
  }
  const auto tree = std::find(others, route, "> tree ProxyPlayerNewInfoUI");
  ASSERT_NE(tree, route);
  EXPECT_NE(std::find_if(tree, route, [&name](const std::string& line) {
              return line.find("NameLabel [label \"" + name + "\"]") != std::string::npos;
            }), route) << Joined(played);
  // His team stands on the information screen; its first pet opens on his pet team screen, with
  // the level the server keeps for it.
  const std::vector<pb::MsgPetInfo> team = WandererStore(server->Db()).Team(WandererStore::DbidOf(101, 0));
  ASSERT_FALSE(team.empty());
  EXPECT_NE(std::find_if(tree, route, [](const std::string& l) { return l.find("PetItem1 [button]") != std::string::npos; }), route)
      << Joined(played);
  const auto teamScreen = std::find(tree, route, "> tree ProxyPlayerPetUI/PetMainContainer");
  ASSERT_NE(teamScreen, route) << Joined(played);
  EXPECT_EQ(*(teamScreen + 1), "PetMainContainer") << Joined(played);
  EXPECT_NE(std::find(teamScreen, route, "    NumberLabel [label \"" + std::to_string(team.front().level()) + "\"]"), route)
      << Joined(played);
  // The main icon bars of a new role: the charge icon alone in the middle row at x 330, the shop
  // first in the lower row, the bag in slot 0 of the bottom row, the fold button on, and the
  // hide-and-show group as the context group. The bag screen is not built: its click opens nothing.
  const auto icons = std::find(played.begin(), played.end(), "> tree MainIconUI");
  ASSERT_NE(icons, played.end()) << Joined(played);
  const auto group = std::find(icons, played.end(), "> tree MainIconUI/MainItemBtnContainer");
  ASSERT_NE(group, played.end());
  const auto shown = [&](auto from, auto to, const std::string& entry) {
    return std::find_if(from, to, [&entry](const std::string& l) { return l.find_first_not_of(' ') != std::string::npos &&
                                                                          l.substr(l.find_first_not_of(' ')) == entry; }) != to;
  };
  for (const char* entry : {"ChargeButton [button]", "MallButton [button]", "BagButton [button]", "HideShowButton [button]",
                            "FirstChargeButton (inactive) [button, not hittable]", "ComputerButton [button]"}) {
    EXPECT_TRUE(shown(icons, group, entry)) << entry << "\n" << Joined(played);
  }
  MainIconUI* bars = MainIconUI::Instance();
  ASSERT_NE(bars, nullptr);
  EXPECT_EQ(bars->GetTopIconItem(eMainTopIconItemType::eMTIIT_Charge)->GetLocalPosition().x, 330.0f);
  EXPECT_EQ(bars->GetTopIconItem(eMainTopIconItemType::eMTIIT_Store)->GetLocalPosition().x, 185.0f);
  EXPECT_EQ(bars->GetBottomIconItem(eMainBottomIconItemType::eMBIIT_Bag)->GetLocalPosition().x, -30.0f);
  EXPECT_TRUE(bars->GetTopIconContainer()->GetHideShowButton()->activeSelf());
  EXPECT_TRUE(bars->GetMainItemBtnMgr()->IsShowMainItemButtonType(eMainItemButtonType::eMIBT_HideAndShow));
  const auto bagClick = std::find(group, played.end(), "> click MainIconUI/RightBottomContainer/BottomPanel/Container/BagButton");
  ASSERT_NE(bagClick, played.end());
  // The bag opens on the kit's consumables; the selected cell is the first by name (highest rank,
  // then lowest id).
  EXPECT_EQ(*(bagClick + 1), "> wait screen BagUI");
  const auto bagTree = std::find(bagClick, played.end(), "> tree BagUI/ItemContainer");
  ASSERT_NE(bagTree, played.end()) << Joined(played);
  std::vector<std::string> cells;
  std::string checked;
  for (auto l = bagTree + 1; l != played.end() && !l->starts_with("> ") && !l->starts_with("    ItemButton"); ++l) {
    if (l->starts_with("      ") && !l->starts_with("       ") && l->ends_with(" [button]")) cells.push_back(l->substr(6, l->size() - 15));
    if (*l == "        CheckSprite [sprite \"ButtonYellow\"]" && !cells.empty()) checked = cells.back();
  }
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(cells, (std::vector<std::string>{"0160100003", "0170080101", "0180060011", "0180100002", "0180300000", "0180500001", "0190001001",
                                             "0190002001", "0190004001", "0190100000", "0190100001"}));
  EXPECT_EQ(checked, "0160100003");
  // Two dew salves compose into the rich salve the reward screen shows; three are sold for 75.
  const auto made = std::find(bagTree, played.end(), "> click ItemPiecesMergeUI/LeftContainer/SynthesisBody/SynthesisButton");
  ASSERT_NE(made, played.end());
  const auto rewardShown = Next(made + 1, played.end(), "> wait screen RewardUI 300");
  ASSERT_NE(rewardShown, played.end()) << Joined(played);
  const auto rewardTree = Next(rewardShown, played.end(), "> tree RewardUI");
  ASSERT_NE(rewardTree, played.end()) << Joined(played);
  EXPECT_TRUE(Contains(Answer(rewardTree, played.end()), "    NameLabel [label \"Rich Moss Salve\"]")) << Joined(played);
  const auto count = std::find(made, played.end(), "> tree ItemSaleUI/SaleCntContainer/SaleCntLabel");
  ASSERT_NE(count, played.end());
  EXPECT_EQ(*(count + 1), "SaleCntLabel [label \"3\"]");
  const auto gain = Next(count + 1, played.end(), "> tree ");
  ASSERT_NE(gain, played.end()) << Joined(played);
  EXPECT_TRUE(Contains(Answer(gain, played.end()), "GetNumberLabel [label \"75\"]")) << Joined(played);
  const auto bagClosed = std::find(count, played.end(), "> click BagUI/BackContainer/BackButton");
  ASSERT_NE(bagClosed, played.end()) << Joined(played);
  EXPECT_NE(std::find(count, bagClosed, "      HintsLabel [label \"Sold\"]"), bagClosed);
  EXPECT_NE(std::find(count, bagClosed, "item 1002 Rich Moss Salve x1"), bagClosed);
  EXPECT_EQ(std::find_if(count, bagClosed, [](const std::string& l) { return l.starts_with("item 4001 "); }), bagClosed);
  // The shortcut bar's bike button: the picker holds the starter bike, riding it puts the player on
  // it and swaps the bar to the walk button once the server has answered; that button gets off.
  const std::string bikes = "> tree ShortcutUI/Container/FuncContainer/BikeContainer";
  const auto picked = std::find(bagClick, played.end(),
                                "> click ShortcutUI/Container/FuncContainer/BikeContainer/BikeItemContainer/ItemScrollView/Grid/180000001");
  ASSERT_NE(picked, played.end()) << Joined(played);
  const auto riding = std::find(picked, played.end(), "> actor player");
  ASSERT_NE(riding, played.end());
  EXPECT_NE((riding + 1)->find(", ride 1 bike,"), std::string::npos) << *(riding + 1);
  const auto swapped = std::find(riding, played.end(), bikes);
  ASSERT_NE(swapped, played.end());
  EXPECT_TRUE(shown(swapped, std::find(swapped, played.end(), "> click ShortcutUI/Container/FuncContainer/BikeContainer/WalkButton"),
                    "WalkButton [button]"))
      << Joined(played);
  EXPECT_TRUE(shown(swapped, played.end(), "RideButton (inactive) [button, not hittable]")) << Joined(played);
  const auto onFoot = std::find(swapped, played.end(), "> actor player");
  ASSERT_NE(onFoot, played.end());
  EXPECT_NE((onFoot + 1)->find(", on foot,"), std::string::npos) << *(onFoot + 1);
  // The walk stick held up: the player stands further along the camera's forward on the ground,
  // and no longer walks.
  const auto stick = std::find(onFoot, played.end(), "> drag \"UI Root/GameJoystick(Clone)/WalkJoystick\" 0 100 30");
  ASSERT_NE(stick, played.end()) << Joined(played);
  float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
  ASSERT_EQ(std::sscanf((stick - 1)->c_str(), "player %*u role %*u scene %*u at (%f, %*f, %f)", &x0, &z0), 2) << *(stick - 1);
  const auto held = std::find(stick, played.end(), "> player");
  ASSERT_NE(held, played.end());
  ASSERT_EQ(std::sscanf((held + 1)->c_str(), "player %*u role %*u scene %*u at (%f, %*f, %f)", &x1, &z1), 2) << *(held + 1);
  EXPECT_TRUE((held + 1)->ends_with(" idle")) << *(held + 1);
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const engine::Vector3 forward = cam->transform()->forward();
  const float along = (x1 - x0) * forward.x + (z1 - z0) * forward.z;
  const float across = (x1 - x0) * forward.z - (z1 - z0) * forward.x;
  EXPECT_GT(along, 1.0f) << *(stick - 1) << " -> " << *(held + 1);
  EXPECT_LT(std::abs(across), 0.25f * along) << *(stick - 1) << " -> " << *(held + 1);
  // The notice strip names the first closed function by key (skill recall, once the first quest
  // opened the pets and the level the friends), and the details show it on every page.
  const auto notice = std::find(bagClick, played.end(), "> tree FunctionNoticeUI");
  ASSERT_NE(notice, played.end()) << Joined(played);
  EXPECT_EQ(std::vector<std::string>(notice + 1, notice + 8),
            (std::vector<std::string>{"FunctionNoticeUI", "  Container", "    Container", "      FunctionNoticeButton [button]",
                                      "      FuncContainer (inactive)", "        FunctionIconSprite [sprite \"func_recall\"]",
                                      "        FunctionConditionLabel [label \"Skill recall is open\"]"}));
  std::vector<std::string> pages;
  for (auto at = notice; (at = std::find(at + 1, played.end(), "> tree FunctionNoticeDetailsUI/ContentContainer/FunctionConditionLabel")) !=
                         played.end();) {
    pages.push_back(*(at + 1));
  }
  EXPECT_EQ(pages, (std::vector<std::string>{"FunctionConditionLabel [label \"Skill recall opens at level 15\"]",
                                             "FunctionConditionLabel [label \"Skill recall opens at level 15\"]",
                                             "FunctionConditionLabel [label \"Skill recall opens at level 15\"]"}));
  // The town's wild pet, walked up to with the stick: the context bar offers the pet's button in
  // place of the hide-and-show button, which comes back once the player has walked off.
  const auto petGroup = std::find(onFoot, stick, "> tree MainIconUI/MainItemBtnContainer");
  ASSERT_NE(petGroup, stick) << Joined(played);
  const auto offGroup = std::find(petGroup + 1, stick, "> tree MainIconUI/MainItemBtnContainer");
  ASSERT_NE(offGroup, stick);
  const auto framed = std::find(offGroup, stick, "> actor \"Main Camera\"");
  ASSERT_NE(framed, stick);
  EXPECT_TRUE(shown(petGroup, offGroup, "ScenePetTalkButton [button]")) << Joined(played);
  EXPECT_TRUE(shown(petGroup, offGroup, "HideShowButton (inactive) [button, not hittable]")) << Joined(played);
  EXPECT_TRUE(shown(offGroup, framed, "HideShowButton [button]")) << Joined(played);
  EXPECT_TRUE(shown(offGroup, framed, "ScenePetTalkButton (inactive) [button, not hittable]")) << Joined(played);
  // The walk stick takes the player east out of the square's view area into the fountain's and
  // back: the follow camera heads for each area's framing in turn.
  std::vector<std::string> framings;
  // The framings end where the play file turns to the town's drop.
  const auto back = std::find(framed, stick, "> objects drop");
  ASSERT_NE(back, stick);
  for (auto at = framed; at != back; at = std::find(at + 1, back, "> actor \"Main Camera\"")) {
    framings.push_back(*(at + 1));
  }
  const std::string squareView = "actor Main Camera: follow distance 8.0 height 7.0 target height 1.0 yaw 0.0";
  const std::string fountainView = "actor Main Camera: follow distance 14.0 height 9.0 target height 1.5 yaw 20.0";
  EXPECT_EQ(framings, (std::vector<std::string>{squareView, fountainView, squareView}));
  std::vector<float> xs;
  for (auto at = framed; (at = std::find(at + 1, back, "> player")) != back;) {
    float x = 0;
    ASSERT_EQ(std::sscanf((at + 1)->c_str(), "player %*u role %*u scene 101 at (%f,", &x), 1) << *(at + 1);
    xs.push_back(x);
  }
  ASSERT_EQ(xs.size(), 3u);
  EXPECT_LT(xs[0], 26.0f);
  EXPECT_GT(xs[1], 26.0f);
  EXPECT_LT(xs[2], 26.0f);

  // The town's drop: listed, picked with the pick button beside it (the request and the answer on
  // the road, the tips, the token in the bag), and the token spent on the quarry zone, whose
  // scene and report the client holds until the player leaves for the town again.
  const auto drops = std::find(played.begin(), played.end(), "> objects drop");
  ASSERT_NE(drops, played.end()) << Joined(played);
  EXPECT_EQ(Answer(drops, played.end()),
            (std::vector<std::string>{"eGOT_DropItem: 1 objects",
                                      "  eGOT_DropItem 140001 pool_object_drop_stone(Clone) (6.00, 0.00, 14.00) visible"}))
      << Joined(played);
  const auto offered = std::find(drops, played.end(), "> tree MainIconUI/MainItemBtnContainer");
  ASSERT_NE(offered, played.end());
  const auto tapped = std::find(offered, played.end(), "> tap drop 140001");
  ASSERT_NE(tapped, played.end());
  EXPECT_TRUE(Contains(std::vector<std::string>(offered, tapped), "  PickItemButton [button]")) << Joined(played);
  const auto sentPick = std::find(road.begin(), road.end(), "sent drop pick");
  ASSERT_NE(sentPick, road.end()) << Joined(road);
  EXPECT_NE(std::find(sentPick, road.end(), "received drop picked"), road.end()) << Joined(road);
  const auto tips = std::find(tapped, played.end(), "> tree SystemTipsUI/Container/InfoLabel");
  ASSERT_NE(tips, played.end());
  EXPECT_EQ(*(tips + 1), "InfoLabel [label \"Wanderer found Quarry Token\"]") << Joined(played);
  const auto second = std::find(tips + 1, played.end(), "> tree SystemTipsUI/Container/InfoLabel");
  ASSERT_NE(second, played.end());
  EXPECT_EQ(*(second + 1), "InfoLabel [label \"Quarry Token is in the bag\"]") << Joined(played);
  const auto bag = std::find(second, played.end(), "> items");
  ASSERT_NE(bag, played.end());
  EXPECT_NE(std::find(bag, played.end(), "item 7101 Quarry Token x1"), played.end()) << Joined(played);
  const auto entered = std::find(bag, played.end(), "> zone enter 1");
  ASSERT_NE(entered, played.end());
  const auto beforeEntry = std::find(std::make_reverse_iterator(entered), played.rend(), "> zone");
  ASSERT_NE(beforeEntry, played.rend()) << Joined(played);
  EXPECT_TRUE(Contains(Answer(beforeEntry.base() - 1, entered), "zone: scene 101 is no zone's, no zone reported, beaten NPCs none"))
      << Joined(played);
  EXPECT_EQ(*(entered + 1), "zone enter 1: sent");
  const auto inQuarry = std::find(entered, played.end(), "> scene");
  ASSERT_NE(inQuarry, played.end());
  EXPECT_EQ(*(inQuarry + 1), "scene 3002 Stone Quarry Scene_StoneQuarry");
  EXPECT_TRUE(Contains(Answer(Next(inQuarry + 1, played.end(), "> zone"), played.end()),
                       "zone: scene 3002 is a zone's, report zone 1 scene 3002 cost item 7101, beaten NPCs none"))
      << Joined(played);
  const auto left = std::find(inQuarry, played.end(), "> zone exit");
  ASSERT_NE(left, played.end());
  // The quarry's camera hangs under the top-down rig that follows the player; the P key shakes
  // the rig's pivot for a few frames, and it is still again after them. The tuning sliders start at
  // the rig's own height and depth; the height slider dragged raises the camera.
  std::vector<std::string> rig;
  std::copy_if(inQuarry, left, std::back_inserter(rig), [](const std::string& l) { return l.starts_with("actor Main Camera: top-down rig"); });
  ASSERT_EQ(rig.size(), 4u) << Joined(played);
  for (const std::string& l : rig) EXPECT_TRUE(l.ends_with(", tuned by its sliders, follows the player")) << l;
  EXPECT_NE(rig[0].find(" height 9.0 depth 9.0 "), std::string::npos) << rig[0];
  EXPECT_NE(rig[0].find(" still,"), std::string::npos) << rig[0];
  EXPECT_NE(rig[1].find(" shaking 0."), std::string::npos) << rig[1];
  EXPECT_NE(rig[2].find(" still,"), std::string::npos) << rig[2];
  EXPECT_NE(rig[3].find(" height 12.0 depth 9.0 "), std::string::npos) << rig[3];
  // The crystal glow turns about its upright axis at 45 degrees a second: a second of frames on,
  // it has turned on.
  std::vector<std::string> glow;
  std::copy_if(inQuarry, left, std::back_inserter(glow), [](const std::string& l) { return l.starts_with("actor CrystalGlow: turning (0, 45, 0) degrees a second x1"); });
  ASSERT_EQ(glow.size(), 2u) << Joined(played);
  EXPECT_NE(glow[0], glow[1]);
  EXPECT_EQ(*(left + 1), "zone exit: sent");
  const auto home = std::find(left, played.end(), "> scene");
  ASSERT_NE(home, played.end());
  EXPECT_EQ(*(home + 1), "scene 101 Town Scene_Town");
  EXPECT_TRUE(Contains(Answer(Next(home + 1, played.end(), "> zone"), played.end()),
                       "zone: scene 101 is no zone's, no zone reported, beaten NPCs none"))
      << Joined(played);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(7101), 0u);
  // The trainer guards the way north between the grasses: a new role, its pets not caught yet,
  // walking in from the south is stopped at the watch area's south edge (z 28), sees his mark and
  // his line, and is turned back to his return point (55, 24) south of it, the side he came from.
  const auto guarded = std::find(played.begin(), played.end(), "> walkto 55 36 102 start");
  ASSERT_NE(guarded, played.end()) << Joined(played);
  const auto walkedBack = std::find(guarded, played.end(), "> wait state way idle 1200");
  ASSERT_NE(walkedBack, played.end()) << Joined(played);
  // In their order before the walk back: the stop, the check's state, his talk and his line.
  const auto ended = Next(guarded, walkedBack, "walk ended early false false at (");
  ASSERT_NE(ended, walkedBack) << Joined(played);
  engine::Vector3 stoppedAt;
  ASSERT_EQ(std::sscanf(ended->c_str(), "walk ended early false false at (%f, %f, %f)", &stoppedAt.x, &stoppedAt.y, &stoppedAt.z), 3)
      << *ended;
  EXPECT_TRUE(ended->ends_with("walking is not allowed now (WalkCheckNpcInTheWayMgr)")) << *ended;
  EXPECT_NEAR(stoppedAt.x, 55.0f, 0.5f);
  EXPECT_NEAR(stoppedAt.z, 28.0f, 0.6f);
  const auto stopped = std::find(ended, walkedBack, "way: npc 1003 stops the player, walking forbidden");
  ASSERT_NE(stopped, walkedBack) << Joined(played);
  EXPECT_EQ(*(stopped + 1), "way marks up 1");
  const auto guardTalk = std::find(stopped, walkedBack, "screen NpcTalkUI open");
  ASSERT_NE(guardTalk, walkedBack) << Joined(played);
  EXPECT_NE(std::find(guardTalk, walkedBack, "line 1/1: Catch a pet first"), walkedBack) << Joined(played);
  EXPECT_EQ(*(walkedBack + 1), "way: idle");
  const auto returnedLine = Next(Next(walkedBack, played.end(), "> player"), played.end(), "player ");
  ASSERT_NE(returnedLine, played.end()) << Joined(played);
  const std::string& returned = *returnedLine;
  const std::size_t atText = returned.find(" at (");
  ASSERT_NE(atText, std::string::npos) << returned;
  engine::Vector3 backAt;
  ASSERT_EQ(std::sscanf(returned.c_str() + atText, " at (%f, %f, %f)", &backAt.x, &backAt.y, &backAt.z), 3) << returned;
  EXPECT_NEAR(backAt.x, 55.0f, 1.0f) << returned;
  EXPECT_NEAR(backAt.z, 24.0f, 1.0f) << returned;
  EXPECT_LT(backAt.z, stoppedAt.z) << "turned back south, not walked past the guard: " << returned;
}

// A second run stands where the server stored the first run's end (the walk stick's last stretch
// from the town's fly point), and the server's walk-step total goes on from the first run's.
TEST_F(QuickStartTest, ASecondRunStartsWhereTheFirstRunsWalksEnded) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                 << Joined(road);
  const std::uint32_t steps = WalkMgr::Instance().GetWalkStepNumber();
  ASSERT_GT(steps, 0u);
  const std::uint64_t account = LoginInfoModule::StoredAccountId();
  const std::optional<RoleRecord> stored = server->Roles().FindRole(account, server->Options().serverId);
  ASSERT_TRUE(stored.has_value());
  // The world play file walks back to the town's fly point and takes a few steps of the walk stick
  // there; the server stores the last walk report. Reports go out once the walked distance passes
  // a threshold, not on every step nor on stopping, so that report lies at most one threshold's
  // walk behind where the player stopped: on the stick's way, or on the walk into the fly point
  // when the stick's steps did not pass it.
  EXPECT_EQ(stored->sceneId, 101u);
  const auto last = std::find(played.rbegin(), played.rend(), "> player");
  ASSERT_NE(last, played.rend());
  const auto held = std::find(last, played.rend(), "> drag \"UI Root/GameJoystick(Clone)/WalkJoystick\" 0 100 30");
  ASSERT_NE(held, played.rend());
  engine::Vector3 end, begin;
  ASSERT_EQ(std::sscanf((last - 1)->c_str(), "player %*u role %*u scene 101 at (%f, %f, %f)", &end.x, &end.y, &end.z), 3)
      << *(last - 1);
  ASSERT_EQ(std::sscanf((held + 1)->c_str(), "player %*u role %*u scene 101 at (%f, %f, %f)", &begin.x, &begin.y, &begin.z), 3)
      << *(held + 1);
  // The player lines print one decimal: a printed place may be off by the diagonal of that rounding,
  // and the detour below, measured between two printed places, by four times that.
  constexpr float kPrinted = 0.0708f;
  const engine::Vector3 kept{stored->x, 0, stored->z};
  const engine::Vector3 fly{begin.x, 0, begin.z};
  const engine::Vector3 stop{end.x, 0, end.z};
  EXPECT_LT(std::hypot(begin.x - 12.0f, begin.z - 10.0f), 0.5f) << *(held + 1);
  EXPECT_GT(engine::Vector3::Distance(fly, stop), 1.0f) << *(last - 1);
  const float onStick = engine::Vector3::Distance(fly, kept) + engine::Vector3::Distance(kept, stop) - engine::Vector3::Distance(fly, stop);
  const float behind = engine::Vector3::Distance(kept, fly) + engine::Vector3::Distance(fly, stop);
  EXPECT_TRUE(onStick <= 4 * kPrinted || behind <= WalkMgr::WALK_SEND_SERVER_DISTANCE + 4 * kPrinted)
      << *(last - 1) << " stored at " << stored->x << ", " << stored->z;
  engine::InstanceRegistry::ResetAll();
  road.clear();
  played.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                              << Joined(played);
  const auto first = std::find(played.begin(), played.end(), "> player");
  ASSERT_NE(first, played.end());
  // The player stands on the ground there (its height from the mesh).
  engine::Vector3 at;
  ASSERT_EQ(std::sscanf((first + 1)->c_str(), "player %*u role %*u scene 101 at (%f, %f, %f)", &at.x, &at.y, &at.z), 3) << *(first + 1);
  EXPECT_LT(std::hypot(at.x - stored->x, at.z - stored->z), kPrinted) << *(first + 1);
  // The again file's look at the player's object: the same place, the camera behind it.
  const auto actor = std::find(played.begin(), played.end(), "> actor player");
  ASSERT_NE(actor, played.end());
  ASSERT_LT(actor, first);
  engine::Vector3 actorAt;
  ASSERT_EQ(std::sscanf((actor + 1)->c_str(), "actor %*[^:]: at (%f, %f, %f)", &actorAt.x, &actorAt.y, &actorAt.z), 3) << *(actor + 1);
  EXPECT_LT(std::hypot(actorAt.x - stored->x, actorAt.z - stored->z), kPrinted) << *(actor + 1);
  EXPECT_TRUE((actor + 1)->ends_with(", on foot, animator -, camera follows")) << *(actor + 1);
  const auto square = std::find(first, played.end(), "> walkto 20 6 101 3000");
  ASSERT_NE(square, played.end());
  EXPECT_TRUE((square + 1)->starts_with("walk finished true false at (")) << *(square + 1);
  EXPECT_GT(WalkMgr::Instance().GetWalkStepNumber(), steps);
}

// The fashion store sells the new role the gold knit cap and the wear screen puts it on; the server
// keeps both, so a second run finds the cap owned and worn.
TEST_F(QuickStartTest, TheFashionStoreSellsTheGoldCapAndTheWearScreenPutsItOnForGood) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                 << Joined(played);
  const auto between = [](const std::vector<std::string>& lines, const std::string& from, const std::string& to) {
    const auto begin = std::find(lines.begin(), lines.end(), from);
    return std::vector<std::string>(begin, std::find(begin, lines.end(), to));
  };
  const auto fashion = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out), [](const std::string& l) { return l.find(" fashion ") != std::string::npos; });
    return out;
  };
  // The store: the buy goes out, the owned sync and the answer come, and the cap shows owned.
  EXPECT_EQ(fashion(between(road, "open StylishStoreUI", "close StylishStoreUI")),
            (std::vector<std::string>{"sent fashion buy", "received fashion owned", "received fashion bought"}));
  // The answer opens the success screen on the cap.
  EXPECT_TRUE(Contains(between(road, "received fashion bought", "close StylishStoreUI"), "open BuyItemSuccessUI")) << Joined(road);
  const std::vector<std::string> bought = between(played, "> tree StylishStoreUI/StylishContainer/StylishItemScrollView/Grid/0009000006", "> tree HintsUI");
  EXPECT_TRUE(Contains(bought, "  CostContainer (inactive)")) << Joined(bought);
  EXPECT_TRUE(Contains(bought, "  HadBuyContainer")) << Joined(bought);
  // The wear screen: the request, then the worn set with the knit cap's part number (beside the
  // spiky hair the clerk's hair store sold earlier on the road), and the mark.
  const std::vector<std::string> wearRoad = fashion(between(road, "open StylishWearUI", "close StylishWearUI"));
  ASSERT_EQ(wearRoad.size(), 2u) << Joined(road);
  EXPECT_EQ(wearRoad[0], "sent fashion wear");
  EXPECT_TRUE(wearRoad[1].starts_with("received fashion worn hair 2 hat 3 ")) << wearRoad[1];
  const std::vector<std::string> worn = between(played, "> tree StylishWearUI/StylishContainer/StylishItemScrollView/Grid",
                                                "> click StylishWearUI/BackContainer/BackButton");
  const auto cap = std::find(worn.begin(), worn.end(), "  0009000203 [button]");
  ASSERT_NE(cap, worn.end()) << Joined(worn);
  EXPECT_TRUE(Contains(std::vector<std::string>(cap, worn.end()), "    WearSprite [sprite \"CheckMark\"]")) << Joined(worn);
  EXPECT_NE(std::find(cap, Next(cap + 1, worn.end(), "  0"), "    IconSprite [sprite \"boy_hat-003\"]"), Next(cap + 1, worn.end(), "  0"))
      << Joined(worn);
  EXPECT_TRUE(Contains(worn, "    WearSprite (inactive) [sprite \"CheckMark\"]")) << Joined(worn);
  const std::optional<RoleRecord> stored = server->Roles().FindRole(LoginInfoModule::StoredAccountId(), server->Options().serverId);
  ASSERT_TRUE(stored.has_value());
  EXPECT_NE(std::find(stored->stylishCfgId.begin(), stored->stylishCfgId.end(), 203u), stored->stylishCfgId.end());
  EXPECT_EQ(std::find(stored->stylishCfgId.begin(), stored->stylishCfgId.end(), 1101u), stored->stylishCfgId.end());

  // The next run enters wearing the cap; the store shows it owned and refuses it without a request,
  // and wearing it again sends nothing.
  engine::InstanceRegistry::ResetAll();
  road.clear();
  played.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                              << Joined(played);
  const std::vector<std::string> entered = fashion(between(road, "stage eGS_Login", "open StylishStoreUI"));
  ASSERT_FALSE(entered.empty()) << Joined(road);
  EXPECT_TRUE(entered.front().starts_with("received fashion worn hair 2 hat 3 ")) << entered.front();
  EXPECT_TRUE(fashion(between(road, "open StylishStoreUI", "close StylishWearUI")).empty()) << Joined(road);
  EXPECT_FALSE(Contains(between(road, "open StylishStoreUI", "close StylishWearUI"), "open BuyItemSuccessUI")) << Joined(road);
  const std::vector<std::string> offered = between(played, "> tree StylishStoreUI/StylishContainer/StylishItemScrollView/Grid",
                                                   "> click StylishStoreUI/StylishContainer/StylishItemScrollView/Grid/0009000006");
  const auto knit = std::find(offered.begin(), offered.end(), "  0009000006 [button]");
  ASSERT_NE(knit, offered.end()) << Joined(offered);
  EXPECT_TRUE(Contains(std::vector<std::string>(knit, offered.end()), "    HadBuyContainer")) << Joined(offered);
  EXPECT_TRUE(Contains(between(played, "> tree HintsUI", "> click StylishStoreUI/BackContainer/BackButton"),
                       "      HintsLabel [label \"You already own Knit Cap\"]"))
      << Joined(played);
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

// Two client processes at once against the one server: each goes from start-up through role
// creation into the world, with a role of its own.
// Two players in the town over loopback, this client and a scripted one: each sees the other
// appear, walk and leave (the scripted one by the convey and back, this one by its connection).
TEST_F(QuickStartTest, TwoPlayersInOneSceneSeeEachOtherAppearWalkAndLeave) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ScriptClient other(*server);
  other.starterChoice = 104;
  const auto otherSelf = other.Play("device-rambler", "Rambler");
  ASSERT_TRUE(otherSelf);
  const auto frames = [this](const std::function<bool()>& done, int limit = 1200) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  };
  const std::uint32_t otherId = otherSelf->id();
  const auto otherObject = [otherId] { return SceneObjectMgr::Instance().GetObject(eGOT_Player, otherId); };
  // The scripted player reports first, alone; this client's first report announces both.
  other.ReportWalk(101, 14, 12);
  PlayRunner walk(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  walk.Add(PlayScript::Parse("walkto 16 8 101 3000"));
  ASSERT_TRUE(frames([&walk] { return walk.Tick() != PlayRunner::Status::Running; }, 4000));
  // The town's wanderers are announced to him too; this client is among them.
  const SceneObject* self = PlayerMgr::Instance().GetPlayerObject();
  ASSERT_NE(self, nullptr);
  const std::uint32_t myId = self->GetID();
  std::optional<pb::ProxyPlayerObjectSync> mine;
  for (int i = 0; i < 10 && (!mine || mine->ppobject().id() != myId); ++i) {
    mine = other.WaitFor<pb::ProxyPlayerObjectSync>(MSG_PROXYPLAYER_OBJECT_SYNC);
  }
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->ppobject().id(), myId);
  EXPECT_EQ(mine->ppobject().name(), "Wanderer");
  ASSERT_TRUE(frames([&] { return otherObject() != nullptr; })) << "the scripted player never appeared";
  EXPECT_LT(std::hypot(otherObject()->GetPosition().x - 14, otherObject()->GetPosition().z - 12), 0.5f);
  // He walks a few units: his object walks there along the mesh.
  other.ReportWalk(101, 18, 12);
  ASSERT_TRUE(frames([&] { return otherObject()->GetActorView()->IsAnimState(eAS_Walk); }, 200));
  ASSERT_TRUE(frames([&] {
    const engine::Vector3 at = otherObject()->GetPosition();
    return std::hypot(at.x - 18, at.z - 12) < 0.3f && !otherObject()->GetActorView()->IsAnimState(eAS_Walk);
  }));
  // This client walks: the scripted player hears of it.
  PlayRunner again(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  again.Add(PlayScript::Parse("walkto 20 6 101 3000"));
  ASSERT_TRUE(frames([&again] { return again.Tick() != PlayRunner::Status::Running; }, 4000));
  std::optional<pb::WalkBrocast> moved;
  for (int i = 0; i < 40 && (!moved || moved->objid() != myId); ++i) moved = other.WaitFor<pb::WalkBrocast>(MSG_WALK_BROCAST);
  ASSERT_TRUE(moved);
  EXPECT_EQ(moved->objid(), myId);
  // He leaves by the convey to the route: gone here; and comes back: shown again.
  other.ReportWalk(101, 30, 0);
  ASSERT_TRUE(frames([&] { return otherObject() == nullptr; })) << "the scripted player never left";
  other.ReportWalk(102, 5, 5);
  other.ReportWalk(101, 27, 4);
  ASSERT_TRUE(frames([&] { return otherObject() != nullptr; })) << "the scripted player never came back";
  // This client's connection ends: he hears this client leave.
  engine::InstanceRegistry::ResetAll();
  std::optional<pb::LeaveSync> leave;
  for (int i = 0; i < 20 && (!leave || leave->objid() != myId); ++i) leave = other.WaitFor<pb::LeaveSync>(MSG_LEAVE_SYNC);
  ASSERT_TRUE(leave);
  EXPECT_EQ(leave->objid(), myId);
  EXPECT_EQ(leave->objecttype(), 0u);
}

TEST_F(QuickStartTest, TwoClientProcessesEnterTheWorldOfOneServerTogether) {
  const fs::path source = SourceDir();
  const std::string firstRun = ReadText(source / "content/play/first-run.play");
  ASSERT_NE(firstRun.find("\"Wanderer\""), std::string::npos);
  engine::log::Capture log;
  std::vector<std::unique_ptr<ClientProcess>> clients;
  const std::vector<std::string> names{"Wanderer", "Rambler"};
  for (const std::string& name : names) {
    const fs::path folder = root / ("client-" + name);
    fs::create_directories(folder);
    std::string play = firstRun;
    play.replace(play.find("\"Wanderer\""), 10, "\"" + name + "\"");
    // A moment in the world, so that both are there at once.
    WriteText(folder / "first-run.play", play + "frames 120\n");
    clients.push_back(std::make_unique<ClientProcess>(
        ClientProcess::Executable(),
        std::vector<std::string>{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                 (source / "content").string(), "--packages", (*packs / "shipped").string(), "--play",
                                 (source / "content/play/start-up.play").string(), "--play",
                                 (folder / "first-run.play").string(), "--frames", "20000"},
        folder / "client.log"));
    ASSERT_TRUE(clients.back()->Started()) << ClientProcess::Executable();
  }
  for (std::size_t i = 0; i < clients.size(); ++i) {
    EXPECT_EQ(clients[i]->Wait(), 0) << clients[i]->Output();
  }
  std::vector<std::string> made;
  {
    ServerDb& db = server->Db();
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT name, account_id FROM roles ORDER BY name");
    std::set<std::int64_t> accounts;
    while (s.Step()) {
      made.push_back(s.Text(0));
      accounts.insert(s.Int(1));
    }
    EXPECT_EQ(accounts.size(), 2u);
  }
  EXPECT_EQ(made, (std::vector<std::string>{"Rambler", "Wanderer"}));
  // The server's clock kept the clients' pace: it took every walk they reported.
  server.reset();
  const auto refused = std::count_if(log.Lines().begin(), log.Lines().end(), [](const std::string& line) {
    return line.starts_with("localserver: walk report of role") && line.find(" refused: ") != std::string::npos;
  });
  EXPECT_EQ(refused, 0);
}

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

// Two players on a server without the quick start's kit: each makes a role, walks in the town, and
// meets the other there; both walks arrive.
TEST_F(QuickStartTest, TwoClientProcessesOnAServerWithItsDefaultsWalkInTheTownAndSeeEachOther) {
  StartDefaultServer();
  const fs::path source = SourceDir();
  // The first-run road as far as the world; its later steps use the quick start's kit.
  const std::string firstRun = ReadText(source / "content/play/first-run.play");
  const std::string inTheWorld = "wait stage eGS_Main 3000\n";
  const std::size_t end = firstRun.find(inTheWorld);
  ASSERT_NE(end, std::string::npos);
  const std::string road = firstRun.substr(0, end + inTheWorld.size());
  ASSERT_NE(road.find("\"Wanderer\""), std::string::npos);
  struct Player {
    std::string name;
    std::string walks[2];
  };
  const Player players[] = {{"Wanderer", {"16 8", "14 12"}}, {"Rambler", {"18 10", "20 6"}}};
  std::vector<std::unique_ptr<ClientProcess>> clients;
  for (const Player& p : players) {
    const fs::path folder = root / ("client-" + p.name);
    fs::create_directories(folder);
    std::string play = road;
    play.replace(play.find("\"Wanderer\""), 10, "\"" + p.name + "\"");
    // Both in the town: a walk, until the other shows, a second walk; then a while for the other
    // to see this one.
    play += "frames 60\nwalkto " + p.walks[0] + " 101 3000\nwait objects player 2 6000\nwalkto " + p.walks[1] +
            " 101 3000\nobjects player\nframes 600\n";
    WriteText(folder / "road.play", play);
    clients.push_back(std::make_unique<ClientProcess>(
        ClientProcess::Executable(),
        std::vector<std::string>{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                 (source / "content").string(), "--packages", (*packs / "shipped").string(), "--play",
                                 (source / "content/play/start-up.play").string(), "--play", (folder / "road.play").string(),
                                 "--frames", "30000"},
        folder / "client.log"));
    ASSERT_TRUE(clients.back()->Started()) << ClientProcess::Executable();
  }
  for (std::size_t i = 0; i < clients.size(); ++i) {
    SCOPED_TRACE(players[i].name);
    EXPECT_EQ(clients[i]->Wait(), 0) << clients[i]->Output();
    const std::string out = clients[i]->Output();
    EXPECT_EQ(out.find("walk ended early"), std::string::npos) << out;
    for (const std::string& walk : players[i].walks) {
      const std::size_t line = out.find("> walkto " + walk + " 101 3000");
      ASSERT_NE(line, std::string::npos) << out;
      EXPECT_NE(out.find("walk finished true false", line), std::string::npos) << out;
    }
    // The other player came into sight: his object beside this player's.
    EXPECT_NE(out.find("eGOT_Player: 2 objects"), std::string::npos) << out;
  }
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

// The again file's nature step: the pet screen's nature button opens the nature screen for the
// lead; the kit's spare storage pet is taken as the material, the server draws another nature,
// the replace keeps it, and the spare is given up.
TEST_F(QuickStartTest, TheNatureScreenRedrawsTheLeadsNatureGivingUpTheSparePet) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  const std::uint32_t before = PetMgr::Instance().GetTeamPetInfo(1)->characterstictype();
  engine::InstanceRegistry::ResetAll();
  road.clear();
  played.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  const auto draw = std::find(road.begin(), road.end(), "sent nature draw");
  ASSERT_NE(draw, road.end()) << Joined(road);
  const auto drawn = std::find(draw, road.end(), "received nature drawn");
  ASSERT_NE(drawn, road.end()) << Joined(road);
  const auto kept = std::find(drawn, road.end(), "sent nature choice");
  ASSERT_NE(kept, road.end()) << Joined(road);
  EXPECT_NE(std::find(kept, road.end(), "received nature chosen"), road.end()) << Joined(road);
  const auto lead = PetMgr::Instance().GetTeamPetInfo(1);
  ASSERT_NE(lead, nullptr);
  EXPECT_NE(lead->characterstictype(), before);
  // The last pets listing shows the lead with the new nature and one spare fewer than the
  // file's first listing.
  const auto spares = [this](std::vector<std::string>::const_iterator from) {
    const auto end = std::find_if(from + 1, played.cend(), [](const std::string& l) { return l.starts_with("> "); });
    return std::count_if(from, end, [](const std::string& l) { return l.find(" Sprigmole lv 2 ") != std::string::npos; });
  };
  const auto first = std::find(played.cbegin(), played.cend(), "> pets");
  const auto last = std::find(played.crbegin(), played.crend(), "> pets").base() - 1;
  ASSERT_NE(first, played.cend()) << Joined(played);
  ASSERT_NE(first, last) << Joined(played);
  EXPECT_GE(spares(first), 1) << Joined(played);
  EXPECT_EQ(spares(last), spares(first) - 1) << Joined(played);
  const auto leadLine = std::find_if(last, played.cend(), [](const std::string& l) { return l.starts_with("team 1: "); });
  ASSERT_NE(leadLine, played.cend()) << Joined(played);
  EXPECT_NE(leadLine->find(" nature " + std::to_string(lead->characterstictype()) + " "), std::string::npos) << *leadLine;
  ExpectOnlyTheWorldOnScreen();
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

// A buy in the world, from the world play file's command: the backend gives the order id, and the
// SDK envelope carries it with the logged-in account and role. A gift bag bought with diamonds then
// opens the reward screen with the bag's content.
TEST_F(QuickStartTest, ABuyInTheWorldSendsTheOrderWithTheAccountToTheSdk) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                 << Joined(played);
  const engine::NativeRequest* sent = engine::NativeSdk::Instance().LastRequest(3, 2);
  ASSERT_NE(sent, nullptr);
  const nlohmann::json data = nlohmann::json::parse(sent->data);
  const std::string order = data.value("gameOrderId", std::string());
  EXPECT_FALSE(order.empty()) << data.dump();
  EXPECT_EQ(data.value("gameProductId", std::string()), "1");
  EXPECT_EQ(data.value("gameAccountId", std::string()), std::to_string(LoginInfoModule::StoredAccountId()));
  EXPECT_EQ(data.value("gamePlayerId", std::string()), std::to_string(PlayerMgr::Instance().GetDBID()));
  EXPECT_EQ(data.value("gamePlayerName", std::string()), "Wanderer");
  EXPECT_EQ(data.value("gameServerName", std::string()), server->Options().serverName);
  const auto buy = std::find(played.begin(), played.end(), "> buy 1");
  ASSERT_NE(buy, played.end());
  ASSERT_NE(buy + 1, played.end());
  EXPECT_EQ(*(buy + 1), "buy: order " + order + " of product 1 went to the SDK for Wanderer on " + server->Options().serverName);

  // A gift bag bought with diamonds: the answer's bag reaches the reward screen, which shows what
  // the bag gave once its turn in the main scene comes.
  pb::GMCommandMsg gm;
  gm.set_gmcommand("currency 2 100");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  for (int i = 0; i < 600 && CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) < 60; ++i) Frame();
  ASSERT_GE(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), 60u);
  RewardUI* reward = RewardUI::Instance();
  ASSERT_NE(reward, nullptr);
  ASSERT_FALSE(reward->IsVisible());
  GiftBagMgr::Instance().DiamonBuyReq(1);
  for (int i = 0; i < 600 && !reward->IsVisible(); ++i) Frame();
  ASSERT_TRUE(reward->IsVisible()) << Joined(road);
  // The bag's two items and the extra it always gives.
  EXPECT_EQ(reward->GetRwdItemList(), (std::vector<RewardItem>{RewardItem(eRewardItemType::eRTT_Item, 1001u, 5u, 0u),
                                                               RewardItem(eRewardItemType::eRTT_Item, 2001u, 10u, 0u),
                                                               RewardItem(eRewardItemType::eRTT_Item, 1002u, 2u, 0u)}));
}

// The payment sheet of a held buy: a cancel credits nothing; a confirm goes through the local
// payment platform, and only the server's pushes bring the credit (the row's count, the diamonds,
// doubled on its first purchase, the pay total); the same order confirmed again is refused.
TEST_F(QuickStartTest, AHeldBuyIsPaidAtThePaymentSheetAndOnlyTheServersPushesCreditIt) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "world.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                 << Joined(played);
  const auto held = engine::NativeSdk::Instance().LatestHeld(3, 2);
  ASSERT_NE(held, nullptr) << "the world's buy waits at the payment sheet";
  const std::string first = nlohmann::json::parse(held->data).value("gameOrderId", std::string());
  const std::uint32_t diamonds = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond);
  const auto playText = [this](const std::string& text) {
    PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
    runner.Add(PlayScript::Parse(text));
    for (int i = 0; i < 5000; ++i) {
      const PlayRunner::Status status = runner.Tick();
      if (status != PlayRunner::Status::Running) return status == PlayRunner::Status::Finished ? std::string() : runner.Error();
      Frame();
    }
    return std::string("still running");
  };
  played.clear();
  ASSERT_EQ(playText("pay cancel\nframes 30\n"), "");
  EXPECT_TRUE(Contains(played, "pay: order " + first + " cancelled")) << Joined(played);
  EXPECT_EQ(ChargeMgr::Instance().GetChargeNumber(1), 0u);
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), diamonds);

  // Past the pay guard, a new buy of the same row, confirmed.
  played.clear();
  ASSERT_EQ(playText("frames 400\nbuy 1\npay confirm\n"), "") << Joined(played);
  // The platform's notice reaches the backend, which credits the order and pushes it.
  ASSERT_TRUE(FramesUntil([diamonds] {
    return ChargeMgr::Instance().GetChargeNumber(1) == 1u && CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) == diamonds + 120;
  })) << Joined(played);
  const std::string second = nlohmann::json::parse(engine::NativeSdk::Instance().LastRequest(3, 2)->data).value("gameOrderId", std::string());
  ASSERT_NE(second, first);
  EXPECT_TRUE(Contains(played, "pay: order " + second + " confirmed")) << Joined(played);
  EXPECT_EQ(ChargeMgr::Instance().GetChargeNumber(1), 1u);
  // The pay total is sent in whole price units: one 0.99 payment counts none of them.
  EXPECT_EQ(ChargeMgr::Instance().GetPayRealCurrencyNumber(), 0u);
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), diamonds + 120);
  EXPECT_FLOAT_EQ(VipMgr::Instance().GetTotalPayNumber(), 0.99f);
  EXPECT_TRUE(ChargeMgr::Instance().IsGetFirstChargeRwd(1));

  played.clear();
  ASSERT_EQ(playText("pay confirm\nframes 30\n"), "");
  EXPECT_TRUE(Contains(played, "pay: order " + second + " is not awaiting payment")) << Joined(played);
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), diamonds + 120);
  EXPECT_EQ(ChargeMgr::Instance().GetChargeNumber(1), 1u);
}

// The dex the server keeps for the role: a pet it grants arrives as a caught species, and the next
// run of the same role gets the same records on entering the world. The attribute filter screen
// opens in the assembled client and its buttons edit the lists it was given.
TEST_F(QuickStartTest, ARolesCaughtSpeciesReachTheDexAndComeBackOnTheNextRun) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  PetDexMgr& dex = PetDexMgr::Instance();
  // A new role has met only the starter it chose, the species it evolved into, the one it
  // hatched and the welcome offer's Ripplet.
  EXPECT_EQ(dex.GetPetDexCnt(), 4u);
  EXPECT_TRUE(dex.IsHave(104));
  EXPECT_TRUE(dex.IsHave(105));
  EXPECT_TRUE(dex.IsHave(401));
  EXPECT_TRUE(dex.IsHave(7));
  pb::GMCommandMsg grant;
  grant.set_gmcommand("addpet 4 5");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, grant);
  for (int i = 0; i < 600 && !dex.IsHave(4); ++i) Frame();
  EXPECT_TRUE(dex.IsHave(4));
  EXPECT_EQ(dex.GetCatchedPetDexCnt(), 5u);

  auto types = std::make_shared<PetAttrClassifyUI::AttrList>(PetAttrClassifyUI::GetAllPetAttributeTypes());
  auto ranks = std::make_shared<PetAttrClassifyUI::RankList>();
  bool confirmed = false;
  PetAttrClassifyUI::Instance()->Show(types, ranks, [&] { confirmed = true; });
  Settle();
  ASSERT_TRUE(Contains(OpenScreens(), "PetAttrClassifyUI")) << Joined(OpenScreens());
  engine::GameObject* screen = ClientPlayWorld().ScreenRoot("PetAttrClassifyUI");
  ASSERT_NE(screen, nullptr);
  for (const char* path : {"DownContainer/SelectButton1", "TopContainer/SelectButton", "BlackMasking/NextButton"}) {
    engine::Transform* button = screen->transform()->Find(path);
    ASSERT_NE(button, nullptr) << path;
    EXPECT_TRUE(engine::UIDriver::Click(button->gameObject())) << path;
  }
  EXPECT_EQ(*ranks, (PetAttrClassifyUI::RankList{ePetRank::ePR_Orange}));
  EXPECT_TRUE(types->empty());
  EXPECT_TRUE(confirmed);
  Settle();
  EXPECT_FALSE(Contains(OpenScreens(), "PetAttrClassifyUI"));

  engine::InstanceRegistry::ResetAll();
  road.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  PetDexMgr& again = PetDexMgr::Instance();
  for (int i = 0; i < 600 && again.GetPetDexCnt() == 0; ++i) Frame();
  EXPECT_TRUE(again.IsHave(4));
  EXPECT_TRUE(again.IsHave(104));
  // The starter evolved in the first run: its next species is caught too.
  EXPECT_TRUE(again.IsHave(105));
  EXPECT_TRUE(again.IsHave(401));
  EXPECT_TRUE(again.IsHave(7));
  EXPECT_EQ(again.GetPetDexCnt(), 5u);
  EXPECT_EQ(again.GetCatchedPetDexCnt(), 5u);
}

// The team row of the assembled client: dragging the lead onto the second slot asks the server to
// swap them, and the team sync the server answers with ends the drop and shows them swapped. The
// bag pet picker opens on the same client with only fillers, the team's pets not being in the bag.
TEST_F(QuickStartTest, DraggingATeamSlotOntoAnotherSwapsThePetsOnTheServer) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  pb::GMCommandMsg grant;
  grant.set_gmcommand("addpet 4 5");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, grant);
  PetMgr& pets = PetMgr::Instance();
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(2) == nullptr; ++i) Frame();
  ASSERT_NE(pets.GetTeamPetInfo(2), nullptr);
  const std::uint64_t lead = pets.GetTeamPetInfo(1)->petobjid();
  const std::uint64_t second = pets.GetTeamPetInfo(2)->petobjid();

  TeamPetContainer row(PetAttrPanel::InstantiatePart("TeamPetContainer", nullptr), false);
  row.Refresh();
  const auto redraw = pets.OnTeamPetInfoSyncAction.Add([&row] { row.Refresh(); });
  auto* drag = row.GetSlot(1)->GetGameObject()->GetComponent<TeamPetDragDropItem>();
  ASSERT_NE(drag, nullptr);
  ASSERT_TRUE(drag->enabled());
  drag->OnDragStart();
  drag->OnDrag(engine::Vector2(120, 30));
  drag->StopDragging(row.GetSlot(2)->GetGameObject());
  EXPECT_TRUE(drag->IsWaitingSwitch());
  for (int i = 0; i < 600 && drag->IsWaitingSwitch(); ++i) Frame();
  EXPECT_FALSE(drag->IsWaitingSwitch());
  EXPECT_EQ(pets.GetTeamPetInfo(1)->petobjid(), second);
  EXPECT_EQ(pets.GetTeamPetInfo(2)->petobjid(), lead);
  EXPECT_EQ(row.GetSlot(1)->GetPetInfo()->petobjid(), second);
  EXPECT_EQ(row.GetSlot(2)->GetPetInfo()->petobjid(), lead);
  pets.OnTeamPetInfoSyncAction.Remove(redraw);

  std::vector<std::uint64_t> picked;
  SelectPetByBagUI::Instance()->ShowUI([&](SelectPetByBagUI::PetInfoPtr p) { picked.push_back(p->petobjid()); });
  Settle();
  ASSERT_TRUE(Contains(OpenScreens(), "SelectPetByBagUI")) << Joined(OpenScreens());
  EXPECT_EQ(SelectPetByBagUI::Instance()->GetGrid()->GetCount(), SelectPetByBagUI::kMinCells);
  engine::Transform* ok = ClientPlayWorld().ScreenRoot("SelectPetByBagUI")->transform()->Find("Container/OKButton");
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(engine::UIDriver::Click(ok->gameObject()));
  Settle();
  EXPECT_FALSE(Contains(OpenScreens(), "SelectPetByBagUI"));
  EXPECT_TRUE(picked.empty());
}

// The conversion screen of the assembled client against the local server: two bag pets chosen in
// batch mode go, and their training items and the day's count come back.
TEST_F(QuickStartTest, TwoBagPetsConvertedInBatchModeBecomeTrainingItemsOnTheServer) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  PetMgr& pets = PetMgr::Instance();
  // Five more fill the team; two go to the bag beside the pet the first run hatched and the
  // welcome offers' Ripplet.
  for (int n = 0; n < 7; ++n) {
    pb::GMCommandMsg grant;
    grant.set_gmcommand("addpet 4 5");
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, grant);
  }
  for (int i = 0; i < 3000 && pets.GetBagAllPetInfo().Count() < 4; ++i) Frame();
  ASSERT_EQ(pets.GetBagAllPetInfo().Count(), 4u);
  constexpr std::uint32_t kGreenFireSandbag = 423102;
  const std::uint32_t before = ItemMgr::Instance().GetItemNumber(kGreenFireSandbag);

  PetNewConvertUI* ui = PetNewConvertUI::Instance();
  ui->ShowBatch();
  Settle();
  ASSERT_TRUE(Contains(OpenScreens(), "PetNewConvertUI")) << Joined(OpenScreens());
  for (const auto& [pos, pet] : pets.GetBagAllPetInfo()) {
    if (pet->petcfgid() == 4) ui->onSelectAction(pet);
  }
  ASSERT_EQ(ui->SelectedPetObjIds().size(), 2u);
  engine::Transform* convert = ClientPlayWorld().ScreenRoot("PetNewConvertUI")->transform()->Find("LContainer/DownContainer/ConverButton");
  ASSERT_NE(convert, nullptr);
  EXPECT_TRUE(engine::UIDriver::Click(convert->gameObject()));
  // The pushes of the bag and the items may come before the conversion's own answer, which the
  // screen's counter and reloaded list wait for.
  for (int i = 0; i < 3000 && (pets.GetBagAllPetInfo().Count() > 2 || ItemMgr::Instance().GetItemNumber(kGreenFireSandbag) == before ||
                               ui->GetBatchContainer()->GetTodayConvertedValue(2) < 2 || ui->GetPetDict().size() != 8u);
       ++i) {
    Frame();
  }
  EXPECT_EQ(pets.GetBagAllPetInfo().Count(), 2u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(kGreenFireSandbag), before + 2);
  EXPECT_EQ(ui->GetBatchContainer()->GetTodayConvertedValue(2), 2u);
  EXPECT_TRUE(ui->SelectedPetObjIds().empty());
  EXPECT_EQ(ui->GetPetDict().size(), 8u);  // the reloaded list: the team, the hatched pet and the Ripplet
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

// The route recorder takes the walked route's start, a point asked for on the way and its end;
// the developer walk controller then walks the player through those points again from the end.
TEST_F(QuickStartTest, ARecordedRouteIsReplayedThroughItsPointsByTheDeveloperWalkController) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  std::vector<std::string> lines;
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [&lines](const std::string& line) { lines.push_back(line); });
  runner.Add(PlayScript::Parse("player\nroute start\nframes 2\nwalkto 14 10\nroute point\nframes 2\nwalkto 14 13\n"
                               "route stop\nframes 2\nroute\nroute replay 3000\nplayer\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 8000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    if (status == PlayRunner::Status::Running) Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(lines);
  float x = 0, y = 0, z = 0;
  ASSERT_EQ(std::sscanf(lines.at(1).c_str(), "player %*u role %*u scene %*u at (%f, %f, %f)", &x, &y, &z), 3) << lines.at(1);
  const auto shown = std::find(lines.begin(), lines.end(), "> route");
  ASSERT_NE(shown, lines.end());
  const std::string recorded = "route: recording off, recorded ";
  ASSERT_TRUE((shown + 1)->starts_with(recorded)) << *(shown + 1);
  const std::string route = (shown + 1)->substr(recorded.size());
  EXPECT_EQ(std::count(route.begin(), route.end(), ';'), 2) << route;
  float points[9] = {};
  ASSERT_EQ(std::sscanf(route.c_str(), "%f,%f,%f;%f,%f,%f;%f,%f,%f", &points[0], &points[1], &points[2], &points[3], &points[4],
                        &points[5], &points[6], &points[7], &points[8]), 9) << route;
  // The player line gives one decimal; the first run's walk back from Mum ends off the grid.
  EXPECT_NEAR(points[0], x, 0.051f);
  EXPECT_NEAR(points[2], z, 0.051f);
  EXPECT_LT(std::hypot(points[3] - 14.0f, points[5] - 10.0f), 0.5f) << route;
  EXPECT_LT(std::hypot(points[6] - 14.0f, points[8] - 13.0f), 0.5f) << route;
  const auto replay = std::find(lines.begin(), lines.end(), "> route replay 3000");
  ASSERT_NE(replay, lines.end());
  EXPECT_EQ(*(replay + 1), "route replay of 3 points started");
  EXPECT_NE(Next(replay + 1, Next(replay + 1, lines.end(), "> "), "route walked 3 points to ("), Next(replay + 1, lines.end(), "> "))
      << Joined(lines);
  ASSERT_EQ(std::sscanf(lines.back().c_str(), "player %*u role %*u scene %*u at (%f, %f, %f)", &x, &y, &z), 3) << lines.back();
  EXPECT_LT(std::hypot(x - points[6], z - points[8]), 0.3f) << lines.back();
}

// The developer build's debug menu lists its pages; the battle page loads the capture and effect
// test scene beside the current one, whose testers start (the ball hidden), and unloads it again.
TEST_F(QuickStartTest, TheDebugMenuListsItsPagesAndTheBattlePageLoadsTheTestSceneBesideTheCurrentOne) {
  StartClient();
  std::vector<std::string> lines;
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [&lines](const std::string& line) { lines.push_back(line); });
  // Once the start-up's scene loads are done, so none of them replaces the test scene.
  runner.Add(PlayScript::Parse("wait stage eGS_Login 3000\ndebug\ndebug battlescene\ndebug load BattleEffectTest\nframes 10\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 4000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    if (status == PlayRunner::Status::Running) Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(lines);
  const std::vector<std::string> menu{"> debug", "debug: 4 buttons", "  log", "  assetbundle", "  fight", "  battlescene"};
  EXPECT_TRUE(std::search(lines.begin(), lines.end(), menu.begin(), menu.end()) != lines.end()) << Joined(lines);
  const std::vector<std::string> page{"> debug battlescene", "debug: 3 buttons", "  back main menu", "  load BattleEffectTest",
                                      "  unload BattleEffectTest"};
  EXPECT_TRUE(std::search(lines.begin(), lines.end(), page.begin(), page.end()) != lines.end()) << Joined(lines);
  ASSERT_TRUE(engine::SceneManager::GetSceneByName("BattleEffectTest").has_value());
  engine::GameObject* ball = engine::GameObject::FindRoot("TestBall");
  ASSERT_NE(ball, nullptr);
  EXPECT_FALSE(ball->activeSelf());
  runner.Add(PlayScript::Parse("debug unload BattleEffectTest\nframes 10\n"));
  status = PlayRunner::Status::Running;
  for (int i = 0; i < 200 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    if (status == PlayRunner::Status::Running) Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error();
  EXPECT_FALSE(engine::SceneManager::GetSceneByName("BattleEffectTest").has_value());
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
    const auto shop = std::find(gift, played.end(), "> tree NewerRecruitUI/ShopItemContainer/Grid");
    ASSERT_NE(shop, played.end()) << "run " << run;
    const auto shopEnd = std::find(shop, played.end(), "> click NewerRecruitUI/ShopItemContainer/Grid/ShopItem1/DiscountPrice/Button if shown");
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

// The battle play file: the walk through the route's grass meets a wild pet, one skill is chosen
// by hand, the rest is fought automatically, and the client comes back to the route with the
// starter's hit points as the battle left them and its experience raised.
TEST_F(QuickStartTest, TheBattlePlayFileFightsAWildPetAndReturnsToTheRoute) {
  StartClient();
  std::optional<std::pair<std::uint64_t, std::uint32_t>> shown;
  // The first battle's end: the one the heal follows.
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom* room, const pb::FightFinished&) {
    if (shown) return;
    const PetInfo* lead = room->GetPlayerCamp()->GetPetInfoByFightPos(1);
    shown = std::pair{lead->GetPetID(), lead->GetHP()};
  });
  // The caught pets, which the file releases at its end.
  std::vector<pb::MsgPetInfo> newPets;
  PetMgr::Instance().OnGetNewPetAction.Add([&newPets](const pb::MsgPetInfo& pet) {
    if (pet.catchballid() != 0) newPets.push_back(pet);
  });
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "world.play", "battle.play"}, 40000), PlayRunner::Status::Finished)
      << error << "\n" << Joined(played);
  const auto fight = std::find(played.begin(), played.end(), "> fight");
  ASSERT_NE(fight, played.end());
  EXPECT_TRUE((fight + 1)->starts_with("fight eFRT_FieldPet eFRS_SelectCommand round 1")) << *(fight + 1);
  // The battle screen of the first command phase: both plates at full hit points in the green
  // band, the wild side's ball row hidden, the starter's skills with their power points.
  const auto screen = std::find_if(fight, played.end(), [](const std::string& l) { return l.starts_with("FightUI "); });
  ASSERT_NE(screen, played.end()) << Joined(played);
  EXPECT_TRUE(screen->starts_with("FightUI shown commands shown balls shown/hidden ballback hidden caught hidden round hidden"))
      << *screen;
  for (const char* side : {"  plate 1 shown name ", "  plate 2 shown name "}) {
    const auto plate = std::find_if(screen, played.end(), [&](const std::string& l) { return l.starts_with(side); });
    ASSERT_NE(plate, played.end()) << side;
    EXPECT_TRUE(plate->ends_with("band XueTiao_Lv")) << *plate;
  }
  const auto tree = std::find(fight, played.end(), "> tree FightUI/BottomRightContainer/SkillContainer");
  ASSERT_NE(tree, played.end());
  const auto pp = std::find_if(tree, played.end(), [](const std::string& l) { return l.find("NumberLabel [label \"") != std::string::npos; });
  ASSERT_NE(pp, played.end()) << Joined(played);
  // The first round played as two skill performances, the starter's and the wild pet's, each with
  // its steps at the template's times and its end with the battle's callback.
  const auto replay = std::find(tree, played.end(), "> replay");
  ASSERT_NE(replay, played.end()) << Joined(played);
  std::vector<std::string> sides;
  int finished = 0;
  int steps = 0;
  for (auto it = replay + 1; it != played.end() && !it->starts_with("> "); ++it) {
    if (it->starts_with("performance skill_")) sides.push_back(it->find("(our side)") != std::string::npos ? "our" : "other");
    if (*it == "performance finished, 1 callbacks") ++finished;
    if (it->starts_with("  ")) {
      ++steps;
      // "  0.40-1.22 EffectSkillPerformance on [...]: ...": an authored time, finished no earlier.
      const std::string start = it->substr(2, 4);
      EXPECT_GE(std::stof(it->substr(7, 4)), std::stof(start)) << *it;
      EXPECT_NE(std::string("0.00 0.10 0.20 0.40 0.60").find(start), std::string::npos) << *it;
    }
  }
  std::sort(sides.begin(), sides.end());
  EXPECT_EQ(sides, (std::vector<std::string>{"other", "our"})) << Joined(played);
  EXPECT_EQ(finished, 2) << Joined(played);
  EXPECT_GE(steps, 6) << Joined(played);
  EXPECT_TRUE(std::any_of(replay, played.end(), [](const std::string& l) {
    return l.find("PetBodyMoveSkillPerformance on [") != std::string::npos && l.find("trigger ") != std::string::npos;
  })) << Joined(played);
  // The skill button's round, then round 2 with the wild pet hurt.
  const auto click = std::find(tree, played.end(), "> click FightUI/BottomRightContainer/SkillContainer/Skill1");
  ASSERT_NE(click, played.end()) << Joined(played);
  const auto next = std::find(click, played.end(), "> fight");
  ASSERT_NE(next, played.end());
  EXPECT_TRUE((next + 1)->starts_with("fight eFRT_FieldPet eFRS_SelectCommand round 2")) << *(next + 1);
  const auto wildHp = [&](std::vector<std::string>::const_iterator from) {
    const auto plate = std::find_if(from, played.cend(), [](const std::string& l) { return l.starts_with("  plate 2 "); });
    return plate != played.cend() ? plate->substr(plate->find(" hp ")) : std::string("(none)");
  };
  EXPECT_NE(wildHp(fight), wildHp(next)) << Joined(played);
  // The speed button: X2 at 1.9 with the month-card hint.
  const auto speed = std::find(next, played.end(), "> click FightUI/TopLeftContainer/SpeedButton");
  ASSERT_NE(speed, played.end());
  const auto speedLine = std::find_if(speed, played.end(), [](const std::string& l) { return l.starts_with("  speed "); });
  ASSERT_NE(speedLine, played.end());
  EXPECT_TRUE(speedLine->starts_with("  speed X2 scale 1.90")) << *speedLine;
  const auto hints = std::find(speed, played.end(), "> tree HintsUI if open");
  ASSERT_NE(hints, played.end());
  EXPECT_NE(std::find_if(hints, played.end(), [](const std::string& l) { return l.find("unlocks speed X3") != std::string::npos; }),
            played.end()) << Joined(played);
  // Holding a skill button shows the skill tip with its name until the button is let go.
  const auto skillTip = std::find(speed, played.end(), "> tree FightSkillPressUI/Container");
  ASSERT_NE(skillTip, played.end()) << Joined(played);
  EXPECT_TRUE((skillTip + 1) != played.end() && *(skillTip + 1) == "Container") << Joined(played);
  const auto tipName = std::find_if(skillTip, played.end(), [](const std::string& l) { return l.starts_with("  NameLabel [label \""); });
  ASSERT_NE(tipName, played.end());
  EXPECT_NE(*tipName, "  NameLabel [label \"\"]");
  const auto tipOpen = std::find(road.begin(), road.end(), "open FightSkillPressUI");
  ASSERT_NE(tipOpen, road.end()) << Joined(road);
  EXPECT_NE(std::find(tipOpen, road.end(), "close FightSkillPressUI"), road.end()) << Joined(road);
  // The pet list holds no pet: the only team pet stands on the field.
  const auto petList = std::find(speed, played.end(), "> tree FightUI/BottomRightContainer/PetContainer/PetScrollView/Grid");
  ASSERT_NE(petList, played.end());
  EXPECT_EQ(*(petList + 1), "Grid") << Joined(played);
  const auto firstButton = std::find_if(petList, played.end(), [](const std::string& l) { return l.starts_with("  PetButton1"); });
  ASSERT_NE(firstButton, played.end()) << Joined(played);
  EXPECT_NE(firstButton->find("not hittable"), std::string::npos) << *firstButton;
  // The steps act: the hit effect at the wild pet's point, the caster's body trigger, the target's
  // tint back to white, the camera's trigger mirrored for the wild pet's performance, the shake, the
  // fly and the scene hidden and shown again.
  const auto sawStep = [&](const std::string& kind, const std::string& what) {
    return std::any_of(replay, played.end(), [&](const std::string& l) {
      return l.find(kind + " on [") != std::string::npos && l.find(what) != std::string::npos;
    });
  };
  EXPECT_TRUE(sawStep("EffectSkillPerformance", "/EffectPos/Hit")) << Joined(played);
  EXPECT_TRUE(sawStep("PetBodyMoveSkillPerformance", "trigger Attack on the body animator of")) << Joined(played);
  EXPECT_TRUE(sawStep("PetColorSkillPerformance", "; white at ")) << Joined(played);
  EXPECT_TRUE(sawStep("CameraMoveSkillPerformance", "camera trigger SkillZoom_Reverse")) << Joined(played);
  EXPECT_TRUE(sawStep("CameraShakeSkillPerformance", "camera shake ended")) << Joined(played);
  EXPECT_TRUE(sawStep("FlyEffectSkillPerformance", "; arrived")) << Joined(played);
  EXPECT_TRUE(sawStep("NoShowSceneSkillPerformance", "scene shown")) << Joined(played);
  EXPECT_TRUE(Contains(played, "fight: auto on"));
  // The road prints each command sent and each result received.
  EXPECT_GE(std::count(road.begin(), road.end(), "sent battle command"), 2) << Joined(road);
  EXPECT_GE(std::count(road.begin(), road.end(), "received battle command result"), 2) << Joined(road);
  EXPECT_TRUE(Contains(played, "fight end: back in the world")) << Joined(played);
  // The won battle's result: the level step first, with the six values and their gains, then the
  // NPC panel with the starter's slot at its final level and the grid of experience, gold and the
  // wild pet's drop, in that order.
  const auto values = std::find(played.begin(), played.end(), "> tree FightFinishChangePetlvUI/PetValueContainer if open");
  ASSERT_NE(values, played.end()) << Joined(played);
  // The first value's row: its name, then its gain.
  const std::vector<std::string> valueRows = Answer(values, played.end());
  const auto hpName = std::find(valueRows.begin(), valueRows.end(), "    NameLabel [label \"HP\"]");
  ASSERT_NE(hpName, valueRows.end()) << Joined(valueRows);
  EXPECT_TRUE(Next(valueRows.begin(), valueRows.end(), "    NameLabel ") == hpName) << Joined(valueRows);
  const auto hpGain = Next(hpName, valueRows.end(), "    AddValueLabel ");
  ASSERT_NE(hpGain, valueRows.end()) << Joined(valueRows);
  EXPECT_TRUE(hpGain->starts_with("    AddValueLabel [label \"+")) << *hpGain;
  const auto panel = std::find(values, played.end(), "> tree FightResultUI/SuccessContainer/Container/NPCContainer");
  ASSERT_NE(panel, played.end()) << Joined(played);
  const auto panelEnd = std::find_if(panel + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  const std::vector<std::string> panelLines(panel + 1, panelEnd);
  const auto line = [&](const std::string& text) { return std::find(panelLines.begin(), panelLines.end(), text) != panelLines.end(); };
  EXPECT_TRUE(line("    StarSprite1 [sprite \"Star\"]")) << Joined(panelLines);
  EXPECT_TRUE(line("      LvUpSprite [sprite \"Mark\"]")) << Joined(panelLines);
  std::vector<std::string> cells;
  for (auto it = panelLines.begin(); it != panelLines.end(); ++it) {
    if (it->starts_with("        0") && it + 2 < panelLines.end()) cells.push_back(it->substr(8, 3) + " " + *(it + 2));
  }
  ASSERT_EQ(cells.size(), 3u) << Joined(panelLines);
  EXPECT_EQ(cells[0].substr(0, 4), "000 ");
  EXPECT_NE(cells[0].find("\"Exp\""), std::string::npos) << cells[0];
  EXPECT_NE(cells[1].find("\"Gold\""), std::string::npos) << cells[1];
  EXPECT_EQ(cells[2].substr(0, 4), "002 ");
  // A press of next while the star shows does nothing: the panel was still there 90 frames later.
  const auto early = std::find(values, panel, "> click FightResultUI/NextButton");
  EXPECT_NE(early, panel) << Joined(played);
  // On the route after the battles, then home by the flight that ends the file.
  const auto fly = std::find(played.rbegin(), played.rend(), "> click MiniMapUI/_Content/MapButton");
  ASSERT_NE(fly, played.rend()) << Joined(played);
  const auto scene = std::find(fly, played.rend(), "> scene");
  ASSERT_NE(scene, played.rend());
  EXPECT_EQ(*(scene - 1), "scene 102 Fernleaf Path Scene_Fernleaf");
  const auto home = std::find(played.rbegin(), fly, "> scene");
  ASSERT_NE(home, fly) << Joined(played);
  EXPECT_EQ(*(home - 1), "scene 101 Town Scene_Town");
  ASSERT_TRUE(shown);
  const PetInfoPtr stored = PetMgr::Instance().GetTeamPetInfoByPetId(shown->first);
  ASSERT_NE(stored, nullptr);
  EXPECT_GT(stored->level(), 5u);
  // The three team listings: as the battle left the team, after the free heal, after the heal
  // asked again within the interval.
  std::vector<std::string> teams;
  const auto secondBattle = std::find(played.begin(), played.end(), "> fight ball 100003");
  for (auto it = std::find(played.begin(), secondBattle, "> pets"); it != secondBattle;
       it = std::find(it + 1, secondBattle, "> pets")) {
    if (it + 1 != secondBattle && (it + 1)->starts_with("team 1:")) teams.push_back(*(it + 1));
  }
  ASSERT_GE(teams.size(), 3u) << Joined(played);
  const std::string hurt = teams[teams.size() - 3], healed = teams[teams.size() - 2];
  EXPECT_NE(hurt.find(" hp " + std::to_string(shown->second) + "/"), std::string::npos) << hurt;
  const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, *stored);
  ASSERT_LT(shown->second, maxHp) << "the battle left the starter unhurt";
  EXPECT_NE(healed.find(" hp " + std::to_string(maxHp) + "/" + std::to_string(maxHp) + " "), std::string::npos) << healed;
  for (const auto& skill : stored->skillinfo()) EXPECT_EQ(skill.curentpp(), skill.maxpp()) << skill.skillid();
  EXPECT_EQ(teams.back(), healed);
  EXPECT_TRUE(Contains(played, "heal: not free yet")) << Joined(played);
  EXPECT_TRUE(Contains(played, "> click ShortcutUI/Container/FuncContainer/HealContainer/HealButton")) << Joined(played);
  // Back on the route in the grass, the grass hint lists the area's two pets.
  const auto hint = std::find(played.begin(), played.end(), "> tree GrassHintUI/Container/NewScrollView/Grid");
  ASSERT_NE(hint, played.end()) << Joined(played);
  const auto hintEnd = std::find_if(hint + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_EQ(std::count_if(hint + 1, hintEnd, [](const std::string& l) {
              return l.size() > 2 && l.starts_with("  ") && std::isdigit(static_cast<unsigned char>(l[2])) &&
                     l.find("(inactive)") == std::string::npos;
            }), 2) << Joined(played);
  // The second battle is won by the ball from the battle bag: the caught-pet screen shows the
  // wild pet, and the pet joins the team behind the starter.
  const auto ball = std::find(played.begin(), played.end(), "> fight ball 100003");
  ASSERT_NE(ball, played.end());
  EXPECT_EQ(*(ball + 1), "fight: ball 100003 used");
  ASSERT_EQ(newPets.size(), 2u) << Joined(played);
  const pb::MsgPetInfo* caught = &newPets[0];
  EXPECT_EQ(caught->catchballid(), 100003u);
  const auto catchTree = std::find(ball, played.end(), "> tree FightCatchPetUI");
  ASSERT_NE(catchTree, played.end());
  const auto shows = [&](const std::string& text) {
    return std::find_if(catchTree, played.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; }) != played.end();
  };
  EXPECT_TRUE(shows("[label \"" + std::to_string(caught->level()) + "\"]")) << Joined(played);
  for (const std::uint32_t value : caught->individualvalue()) EXPECT_TRUE(shows("[label \"" + std::to_string(value) + "\"]")) << value;
  const auto pets = std::find(std::find(played.begin(), played.end(), "> fight ball 100003"), played.end(), "> pets");
  ASSERT_NE(pets, played.end());
  const std::vector<std::string> afterCatch = Answer(pets, played.end());
  const auto second = Next(afterCatch.begin(), afterCatch.end(), "team 2: ");
  ASSERT_NE(second, afterCatch.end()) << Joined(played);
  EXPECT_TRUE(second->starts_with("team 2: id " + std::to_string(caught->petobjid()))) << Joined(played);
  // Back from the first battle the fight-power tip shows the old value and the gain in green.
  const auto tip = std::find(played.begin(), played.end(), "> tree FightPowerTipUI/TipContainer if open");
  ASSERT_NE(tip, played.end()) << Joined(played);
  const auto tipEnd = std::find_if(tip + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_NE(std::find_if(tip, tipEnd, [](const std::string& l) { return l.starts_with("  AddLabel [label \"[24EF1BFF]+"); }), tipEnd)
      << Joined(played);
  // The third battle: the ball list holds the kit's balls, the thrown
  // weak ball misses, the bag's potion tab holds the kit's potions (the moss and dew salves) and
  // empty cells, and the potion raises the starter's hit points from one command phase to the next.
  const auto listed = [&](const std::string& command, const std::string& cell) {
    const auto at = std::find(played.begin(), played.end(), command);
    if (at == played.end()) return std::pair{false, 0L};
    const auto end = std::find_if(at + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); });
    const bool has = std::any_of(at, end, [&](const std::string& l) { return l.starts_with("  " + cell + " "); });
    return std::pair{has, static_cast<long>(std::count_if(at, end, [](const std::string& l) { return l.starts_with("  Empty "); }))};
  };
  const auto [ballShown, ballEmpty] = listed("> tree FightUI/BottomRightContainer/ItemContainer/ItemScrollView/Grid", "1100100000");
  EXPECT_TRUE(ballShown) << Joined(played);
  // The kit's four balls and quest 1's wicker orbs fill every cell.
  EXPECT_EQ(ballEmpty, 0) << Joined(played);
  const auto [potionShown, bagEmpty] = listed("> tree FightBagUI/Container/BagScrollView/Grid", "1100001001");
  EXPECT_TRUE(potionShown) << Joined(played);
  EXPECT_EQ(bagEmpty, 14) << Joined(played);
  const auto third = std::find(played.begin(), played.end(), "> click FightUI/MiddleRightContainer/BallButton");
  ASSERT_NE(third, played.end());
  const auto ownHp = [&](std::vector<std::string>::const_iterator from) {
    const auto fightLine = std::find(from, played.cend(), "> fight");
    const auto plate = std::find_if(fightLine, played.cend(), [](const std::string& l) { return l.starts_with("  plate 1 "); });
    if (plate == played.cend()) return -1;
    const auto hp = plate->find(" hp ");
    return std::stoi(plate->substr(hp + 4));
  };
  const auto use = std::find(third, played.end(), "> click PetItemUseUI/OKButton");
  ASSERT_NE(use, played.end()) << Joined(played);
  const int hurtHp = ownHp(third);
  const int healedHp = ownHp(use);
  EXPECT_GT(hurtHp, 0) << Joined(played);
  EXPECT_GT(healedHp, hurtHp) << Joined(played);
  EXPECT_TRUE(Contains(played, "fight end: back in the world")) << Joined(played);
  // The fourth battle: the flicked strong ball holds the wild pet, which joins the team third.
  const auto flick = std::find(played.begin(), played.end(), "> fight throw -20 100 100003");
  ASSERT_NE(flick, played.end()) << Joined(played);
  EXPECT_EQ(*(flick + 1), "fight: ball 100003 thrown");
  const pb::MsgPetInfo& flicked = newPets[1];
  EXPECT_EQ(flicked.catchballid(), 100003u);
  const auto flickedTeam = std::find(flick, played.end(), "> pets");
  ASSERT_NE(flickedTeam, played.end());
  const std::vector<std::string> afterFlick = Answer(flickedTeam, played.end());
  const auto flickedLine = Next(afterFlick.begin(), afterFlick.end(), "team 3: ");
  ASSERT_NE(flickedLine, afterFlick.end()) << Joined(played);
  EXPECT_TRUE(flickedLine->starts_with("team 3: id " + std::to_string(flicked.petobjid()))) << Joined(played);
  // Both caught pets are released at the end, so a next run meets the starter alone.
  EXPECT_EQ(PetMgr::Instance().GetTeamPetInfo(2), nullptr);
  EXPECT_EQ(PetMgr::Instance().GetTeamPetInfo(3), nullptr);
  // The trainer's encounter flashes his model once, to its end, before his battle scene opens.
  const auto flash = std::find(played.begin(), played.end(), "> wait state npcshow done 1200");
  ASSERT_NE(flash, played.end()) << Joined(played);
  EXPECT_EQ(*(flash + 1), "npc 1003 shows started 1, last done") << Joined(played);
  const auto npcBattle = std::find(flash, played.end(), "> wait stage eGS_Fight 3000");
  EXPECT_NE(npcBattle, played.end()) << Joined(played);
  // The NPC directory on the route: the town without battle NPCs, the route with the trainer, his
  // row and details, and the route's star bar counting what the map row counts.
  const auto directory = std::find(played.begin(), played.end(), "> tree WorldNpcNewUI/LContainer/NewScrollView/Grid");
  ASSERT_NE(directory, played.end()) << Joined(played);
  const std::vector<std::string> shownDirectory(directory, std::find(directory, played.end(), "> click WorldNpcNewUI/BackContainer/BackButton"));
  const auto after = [&](const std::string& anchor, const std::string& prefix) {
    const auto at = std::find(shownDirectory.begin(), shownDirectory.end(), anchor);
    const auto line = std::find_if(at, shownDirectory.end(), [&](const std::string& l) { return l.starts_with(prefix); });
    return line == shownDirectory.end() ? std::string("(none)") : *line;
  };
  EXPECT_EQ(after("  0000 [button]", "    NumLabel "), "    NumLabel [label \"0/0\"]") << Joined(shownDirectory);
  EXPECT_EQ(after("  0001 [button]", "    MapLabel "), "    MapLabel [label \"Fernleaf Path\"]") << Joined(shownDirectory);
  const std::string routeCount = after("  0001 [button]", "    NumLabel ");
  EXPECT_TRUE(routeCount.ends_with("/3\"]")) << Joined(shownDirectory);
  EXPECT_EQ(after("> tree WorldNpcNewUI/TopContainer", "  NumLabel "), routeCount.substr(2)) << Joined(shownDirectory);
  EXPECT_TRUE(Contains(shownDirectory, "    NpcNameLabel [label \"Trainer\"]")) << Joined(shownDirectory);
  EXPECT_TRUE(Contains(shownDirectory, "    NpcHeadSprite [sprite \"head_trainer_lite\"]")) << Joined(shownDirectory);
  EXPECT_TRUE(Contains(shownDirectory, "    RresidueNumLabel [label \"No limit\"]")) << Joined(shownDirectory);
  EXPECT_EQ(after("> tree WorldNpcNewUI/RightContainer/DownContainer", "    NumLabel "), "    NumLabel [label \"5\"]") << Joined(shownDirectory);
}

// With no fatigue left a walk through the route's grass meets no wild pet: the server refuses the
// encounter and the client shows the walk's hint. The fatigue the server pushed reaches the walk
// through the seam the assembled client installs.
TEST_F(QuickStartTest, AWalkInTheGrassWithoutFatigueMeetsNothingAndSaysSo) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fatigue 0");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("walkto 32 22 102 3000\nfatigue\nwalkto 36 24 102 3000\nwalkto 32 22 102 3000\ntree HintsUI\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 12000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    if (status == PlayRunner::Status::Running) Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
  // The ceiling of level 2, which quest 1 of the first run brought.
  EXPECT_TRUE(Contains(played, "fatigue 0/52")) << Joined(played);
  EXPECT_FALSE(Contains(played, "road: stage eGS_Fight")) << Joined(played);
  EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const std::string& l) { return l.find("Too tired to meet wild pets") != std::string::npos; }))
      << Joined(played);
  EXPECT_TRUE(StageMgr::Instance().IsInGameStage(eGS_Main));
}

// A first skill that knocks the wild pet out: the wait for the next command phase ends at once,
// saying the battle has finished, and the wait for the battle's end returns once the head panel
// stands shown again.
TEST_F(QuickStartTest, WaitsForABattleSayWhenItHasFinishedAndReturnWithTheMainSceneScreens) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fight wild 14 1");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nfight skill 1\nwait fight select 3000\n"
                               "wait fight end 6000\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  int frames = 0;
  int skillAt = -1;
  int finishedAt = -1;
  bool headShown = false;
  for (; frames < 12000 && status == PlayRunner::Status::Running; ++frames) {
    status = runner.Tick();
    if (skillAt < 0 && Contains(played, "> fight skill 1")) skillAt = frames;
    if (finishedAt < 0 && Contains(played, "fight select: the battle has finished")) finishedAt = frames;
    if (Contains(played, "fight end: back in the world")) {
      BaseUI* head = PlayerHeadUI::Instance();
      headShown = head != nullptr && head->IsVisible() && !head->IsUIAnimating();
    }
    PressResultNext();
    Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
  const auto skill = std::find(played.begin(), played.end(), "> fight skill 1");
  ASSERT_NE(skill, played.end());
  ASSERT_NE(std::find(skill, played.end(), "fight select: the battle has finished"), played.end()) << Joined(played);
  // The round's show takes a few seconds; the wait's limit is 3000 frames.
  EXPECT_LT(finishedAt - skillAt, 600) << "the wait ran on after the battle had finished";
  EXPECT_TRUE(headShown) << Joined(OpenScreens());
}

// A won wild battle is decided and stored by the server: the pets' experience and the gold the
// result screen showed are what the client holds after a reconnection's pushes.
TEST_F(QuickStartTest, AWonBattlesExperienceAndGoldAreStoredAndShownInTheNextSession) {
  engine::log::Capture log;
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  std::optional<pb::FightFinished> won;
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom*, const pb::FightFinished& finished) { won = finished; });
  // Gold above the kit's, which the next entry would otherwise top up to.
  pb::GMCommandMsg rich;
  rich.set_gmcommand("currency 1 2000");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, rich);
  for (int i = 0; i < 600 && CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) != 2000; ++i) Frame();
  const std::uint64_t goldBefore = CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold);
  ASSERT_EQ(goldBefore, 2000u);
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fight wild 14 3");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nfight auto on\nwait fight finished 12000\n"
                               "fight\nwait screen FightResultUI 12000\n"
                               "frames 60\nclick FightResultUI/NextButton\nwait fight end 3000\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    // The level step, when the lead gains a level, comes first.
    if (FightFinishChangePetlvUI* lv = FightFinishChangePetlvUI::Instance(); lv != nullptr && lv->IsVisible()) {
      engine::UIDriver::Click(EngineExtends::FindChildWithPath(lv->GetParentGO(), "NextButton"));
    }
    Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
  // The plates show the last round's outcome: the wild pet's at no hit points, both names plain.
  const auto finished = std::find(played.begin(), played.end(), "fight finished reached");
  ASSERT_NE(finished, played.end()) << Joined(played);
  const auto wildPlate = std::find_if(finished, played.end(), [](const std::string& l) { return l.starts_with("  plate 2 "); });
  ASSERT_NE(wildPlate, played.end()) << Joined(played);
  EXPECT_NE(wildPlate->find(" hp 0/"), std::string::npos) << *wildPlate;
  EXPECT_EQ(wildPlate->find("[-]"), std::string::npos) << *wildPlate;
  ASSERT_TRUE(won);
  ASSERT_EQ(won->fightresult(), 1u);
  ASSERT_GT(won->finishedrwd().gold(), 0u);
  ASSERT_EQ(won->petaddexpinfo_size(), 1);
  const pb::MsgPetAddExpInfo& change = won->petaddexpinfo(0).changeinfo();
  const std::uint64_t goldAfter = goldBefore + won->finishedrwd().gold();
  for (int i = 0; i < 600 && CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) != goldAfter; ++i) Frame();
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold), goldBefore + won->finishedrwd().gold());
  // A new session: the connection drops and the client enters the world again.
  const auto made = [&log] {
    const std::vector<std::string>& lines = log.Lines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("world: player object "); });
  };
  const auto before = made();
  server->Game().DropGateConnections();
  for (int i = 0; i < 3000 && made() == before; ++i) Frame();
  ASSERT_GT(made(), before) << Joined(road);
  // Until the new entry's team has come in; the day's entry gift was paid at the first entry.
  for (int i = 0; i < 600 && PetMgr::Instance().GetTeamPetInfoByPetId(won->petaddexpinfo(0).petid()) == nullptr; ++i) {
    Frame();
  }
  const PetInfoPtr lead = PetMgr::Instance().GetTeamPetInfoByPetId(won->petaddexpinfo(0).petid());
  ASSERT_NE(lead, nullptr);
  EXPECT_EQ(lead->level(), change.tolv());
  EXPECT_EQ(lead->exp(), change.toexp());
  EXPECT_GT(std::pair(change.tolv(), change.toexp()), std::pair(change.fromlv(), change.fromexp()));
  // The stored gold, and no second entry gift the same server day.
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold), goldAfter);
}

// Balls used from the battle bag in a battle started by the developer command: a weak ball at a
// pet of full hit points fails and the wild pet acts; the strong one catches it, the pet is pushed
// and stored, and the battle ends through the caught-pet screen.
TEST_F(QuickStartTest, ABallFromTheBattleBagFailsOrCatchesTheWildPet) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  std::uint32_t result = 0;
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom*, const pb::FightFinished& finished) { result = finished.fightresult(); });
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fight wild 14 3");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nfight ball 100000\nwait fight select 3000\n"
                               "fight ball 100003\nwait screen FightCatchPetUI 3000\nclick FightCatchPetUI/NextButton\n"
                               "wait fight end 3000\n"));
  engine::log::Capture log;
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
  EXPECT_EQ(result, 5u);
  EXPECT_TRUE(log.Contains("battle: the ball shakes 1 time: the pet breaks free")) << Joined(log.Lines());
  EXPECT_TRUE(log.Contains("battle: the ball shakes 3 times: caught")) << Joined(log.Lines());
  for (int i = 0; i < 600 && PetMgr::Instance().GetPetInfo(ePCT_TeamContainer, 2) == nullptr; ++i) Frame();
  const auto caught = PetMgr::Instance().GetPetInfo(ePCT_TeamContainer, 2);
  ASSERT_NE(caught, nullptr);
  EXPECT_EQ(caught->petcfgid(), 14u);
  EXPECT_EQ(caught->level(), 3u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(100000), 1u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(100003), 4u);
}

// A ball flicked up from the throw point through the engine's input flies at the wild pet: the
// catch command reports a hit on it, not a miss, and the battle goes on to its next command phase.
TEST_F(QuickStartTest, AFlickedBallFliesAtTheWildPetAndLandsOnIt) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  std::vector<pb::FightCommand> sent;
  const auto token = FightSendCommandTool::OnCommandSent().Add([&](const pb::FightUseCommand& c) { sent.push_back(c.command()); });
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fight wild 14 3");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nfight throw -20 100\nwait fight use 3000\nwait fight select 3000\n"
                               "fight run\nwait screen FightResultUI 3000\nframes 5\nclick FightResultUI/NextButton\nwait fight end 3000\n"));
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    Frame();
  }
  FightSendCommandTool::OnCommandSent().Remove(token);
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
  const auto thrown = std::find(played.begin(), played.end(), "> fight throw -20 100");
  ASSERT_NE(thrown, played.end());
  EXPECT_TRUE((thrown + 1)->starts_with("fight: ball ") && (thrown + 1)->ends_with(" thrown")) << Joined(played);
  const auto ball = std::find_if(sent.begin(), sent.end(), [](const pb::FightCommand& c) { return c.has_ballparam(); });
  ASSERT_NE(ball, sent.end()) << Joined(played);
  EXPECT_GT(ball->ballparam().ballhittype(), static_cast<std::uint32_t>(eJLBallHitType::ePBHT_Missed));
  EXPECT_EQ(ball->targetfightposindex(), 1u);
}

// A wild battle fought on the battle screen's own buttons with a two-pet team: the lead uses a
// skill, the weak second pet is switched in and faints, the replacement screen sends the lead back
// (the first living pet) and the run-away button ends the battle.
TEST_F(QuickStartTest, TheCommandPanelsSwitchAPetReplaceItWhenItFaintsAndRunAway) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  PetMgr& pets = PetMgr::Instance();
  const auto gm = [](const std::string& command) {
    pb::GMCommandMsg msg;
    msg.set_gmcommand(command);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, msg);
  };
  gm("addpet 4 1");
  for (int i = 0; i < 3000 && pets.GetPetInfo(ePCT_TeamContainer, 2) == nullptr; ++i) Frame();
  ASSERT_NE(pets.GetPetInfo(ePCT_TeamContainer, 2), nullptr);
  std::vector<pb::FightCommand> sent;
  std::vector<std::uint32_t> replacements;
  const auto commandToken = FightSendCommandTool::OnCommandSent().Add([&](const pb::FightUseCommand& c) { sent.push_back(c.command()); });
  const auto deathToken =
      FightSendCommandTool::OnDeathChooseSent().Add([&](const pb::FightPetDeathChooseReq& r) { replacements.push_back(r.posmap().bagpos()); });
  std::uint32_t result = 0;
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom*, const pb::FightFinished& finished) { result = finished.fightresult(); });
  const auto run = [&](const std::string& script) {
    PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
    runner.Add(PlayScript::Parse(script));
    PlayRunner::Status status = PlayRunner::Status::Running;
    for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
      status = runner.Tick();
      PressResultNext();
      Frame();
    }
    return status == PlayRunner::Status::Finished ? std::string() : runner.Error();
  };
  // Strong enough that the lead's first skill never ends the battle, whatever the draws before.
  gm("fight wild 14 9");
  ASSERT_EQ(run("wait stage eGS_Fight 3000\nwait fight select 3000\nframes 30\n"
                "click FightUI/BottomRightContainer/SkillContainer/Skill1\nwait fight select 3000\nframes 30\n"
                "click FightUI/MiddleRightContainer/PetButton\nframes 60\n"
                "click FightUI/BottomRightContainer/PetContainer/PetScrollView/Grid/PetButton1\nframes 5\n"
                "click FightPetSwitchUI/Container/SwitchButton\n"),
            "") << Joined(played);
  // The weak pet keeps using its first skill until it faints and the replacement screen opens.
  const auto replacementOpen = [] {
    const FightPetDeathSelectUI* ui = FightPetDeathSelectUI::Instance();
    return ui != nullptr && ui->IsVisible();
  };
  for (int round = 0; round < 10 && !replacementOpen(); ++round) {
    for (int i = 0; i < 600 && !replacementOpen() && !FightMgr::Instance().IsReadyUseCommand(); ++i) Frame();
    if (replacementOpen()) break;
    ASSERT_EQ(run("frames 30\nclick FightUI/BottomRightContainer/SkillContainer/Skill1\nframes 5\n"), "") << Joined(played);
  }
  ASSERT_TRUE(replacementOpen()) << Joined(played);
  ASSERT_EQ(run("click FightPetDeathSelectUI/SwitchButton\nwait fight select 3000\nframes 30\n"
                "click FightUI/TopLeftContainer/RunAwayButton\nwait fight end 3000\n"),
            "") << Joined(played);
  FightSendCommandTool::OnCommandSent().Remove(commandToken);
  FightSendCommandTool::OnDeathChooseSent().Remove(deathToken);
  ASSERT_GE(sent.size(), 3u);
  EXPECT_EQ(sent.front().commandtype(), 0u);
  EXPECT_EQ(sent.front().param1(), 1u);
  EXPECT_EQ(sent[1].commandtype(), 1u);
  EXPECT_EQ(sent[1].param1(), 2u);
  EXPECT_EQ(sent.back().commandtype(), 3u);
  EXPECT_EQ(replacements, std::vector<std::uint32_t>{1u});
  EXPECT_EQ(result, 4u);
}

// A hunting battle started by the developer command: the hunting screen serves it (the battle
// screen stays hidden), mud and bait each send their command and are answered, and the run-away
// button ends the battle back in the world.
TEST_F(QuickStartTest, AHuntingBattleTakesMudAndBaitOnItsOwnScreenAndEndsOnRunningAway) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  std::uint32_t result = 0;
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom*, const pb::FightFinished& finished) { result = finished.fightresult(); });
  bool battleScreenShown = false;
  FightMgr::Instance().OnReadyUseCommandAction.Add([&] { battleScreenShown = battleScreenShown || FightUI::Instance()->IsVisible(); });
  pb::GMCommandMsg gm;
  gm.set_gmcommand("fight hunting 14 3");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
  runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nwait screen FightHuntingUI 1200\nframes 30\n"
                               "click FightHuntingUI/BottomRightContainer/CmdContainer/ThrowMudButton\nwait fight select 3000\nframes 30\n"
                               "click FightHuntingUI/BottomRightContainer/CmdContainer/ThrowBaitButton\nwait fight select 3000\nframes 30\n"
                               "click FightHuntingUI/BottomRightContainer/RunAwayButton\nwait fight end 3000\n"));
  engine::log::Capture log;
  PlayRunner::Status status = PlayRunner::Status::Running;
  for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
    status = runner.Tick();
    PressResultNext();
    Frame();
  }
  ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played) << Joined(log.Lines());
  EXPECT_EQ(result, 4u);
  EXPECT_FALSE(battleScreenShown);
  EXPECT_TRUE(log.Contains("localserver: role 1 throws mud in its hunting battle: catch odds 125%")) << Joined(log.Lines());
  EXPECT_TRUE(log.Contains("localserver: role 1 throws bait in its hunting battle: catch odds 115%")) << Joined(log.Lines());
  EXPECT_GE(std::count(road.begin(), road.end(), "sent battle command"), 3) << Joined(road);
  for (int i = 0; i < 600 && FightHuntingUI::Instance()->IsVisible(); ++i) Frame();
  EXPECT_FALSE(FightHuntingUI::Instance()->IsVisible());
}

// Battles started by the developer command, fought to a loss and run away from: each ends back in
// the world with the team's stored hit points those the battle showed.
TEST_F(QuickStartTest, ABattleStartedByTheDeveloperCommandIsLostOrRunFrom) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  std::optional<std::pair<std::uint64_t, std::uint32_t>> shown;
  std::uint32_t result = 0;
  FightMgr::Instance().OnFinishedAction.Add([&](FightRoom* room, const pb::FightFinished& finished) {
    const PetInfo* lead = room->GetPlayerCamp()->GetPetInfoByFightPos(1);
    shown = std::pair{lead->GetPetID(), lead->GetHP()};
    result = finished.fightresult();
  });
  struct Case {
    const char* level;
    const char* commands;
    std::uint32_t result;
  };
  for (const Case& c : {Case{"3", "fight run\n", 4}, Case{"40", "fight auto on\n", 2}}) {
    shown.reset();
    pb::GMCommandMsg gm;
    gm.set_gmcommand(std::string("fight wild 14 ") + c.level);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
    PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
    runner.Add(PlayScript::Parse(std::string("wait stage eGS_Fight 3000\nwait fight select 3000\n") + c.commands +
                                 "wait fight end 20000\n"));
    PlayRunner::Status status = PlayRunner::Status::Running;
    for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
      status = runner.Tick();
      PressResultNext();
      Frame();
    }
    ASSERT_EQ(status, PlayRunner::Status::Finished) << c.level << ": " << runner.Error() << "\n" << Joined(played);
    ASSERT_TRUE(shown) << c.level;
    EXPECT_EQ(result, c.result) << c.level;
    // Once the team sync after the end has come in.
    const auto synced = [&] {
      const PetInfoPtr pet = PetMgr::Instance().GetTeamPetInfoByPetId(shown->first);
      return pet != nullptr && pet->hp() == shown->second;
    };
    for (int i = 0; i < 600 && !synced(); ++i) Frame();
    const PetInfoPtr stored = PetMgr::Instance().GetTeamPetInfoByPetId(shown->first);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->hp(), shown->second) << c.level;
  }
  EXPECT_EQ(shown->second, 0u);  // the lost battle's lead fainted
}

// A lead with four skills fights until it reaches a level that teaches a fifth: the learning
// screen opens back in the world, the player forgets slot 2 for the new skill, the server stores
// it, and the next session finds it.
TEST_F(QuickStartTest, ASkillPastTheFourthSlotIsPlacedOnTheLearningScreenAndKept) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error;
  PetMgr& pets = PetMgr::Instance();
  for (const char* line : {"addexp 200000", "addpet 2 19"}) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand(line);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
  }
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(2) == nullptr; ++i) Frame();
  ASSERT_NE(pets.GetTeamPetInfo(2), nullptr);
  CloseShareCardIfItComes();
  const std::uint64_t lead = pets.GetTeamPetInfo(2)->petobjid();
  pets.SwitchPet(ePCT_TeamContainer, 1, ePCT_TeamContainer, 2);
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(1)->petobjid() != lead; ++i) Frame();
  ASSERT_EQ(pets.GetTeamPetInfo(1)->petobjid(), lead);
  ASSERT_EQ(pets.GetTeamPetInfo(1)->skillinfo_size(), 4);
  const std::uint32_t forgotten = pets.GetTeamPetInfo(1)->skillinfo(1).skillid();

  for (int battle = 0; battle < 10 && pets.GetTeamPetInfo(1)->level() < 20; ++battle) {
    pb::GMCommandMsg gm;
    gm.set_gmcommand("fight wild 14 12");
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, gm);
    PlayRunner runner(std::make_shared<ClientPlayWorld>(), [this](const std::string& line) { played.push_back(line); });
    runner.Add(PlayScript::Parse("wait stage eGS_Fight 3000\nwait fight select 3000\nfight auto on\nwait fight end 20000\n"));
    PlayRunner::Status status = PlayRunner::Status::Running;
    for (int i = 0; i < 30000 && status == PlayRunner::Status::Running; ++i) {
      status = runner.Tick();
      PressResultNext();
      CloseShareCard();
      Frame();
    }
    ASSERT_EQ(status, PlayRunner::Status::Finished) << runner.Error() << "\n" << Joined(played);
    for (int i = 0; i < 30; ++i) Frame();
  }
  ASSERT_GE(pets.GetTeamPetInfo(1)->level(), 20u);
  LearnSkillUI* learn = LearnSkillUI::Instance();
  for (int i = 0; i < 3000 && !learn->IsVisible(); ++i) {
    CloseShareCard();
    Frame();
  }
  ASSERT_TRUE(learn->IsVisible()) << Joined(road);
  Settle();
  ASSERT_NE(learn->GetPetInfo(), nullptr);
  EXPECT_EQ(learn->GetPetInfo()->petobjid(), lead);
  EXPECT_EQ(learn->GetNewSkillId(), 1010u);
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/LearnSkillUI/SkillWidget2"));
  Settle();
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(1)->skillinfo(1).skillid() != 1010u; ++i) Frame();
  EXPECT_EQ(pets.GetTeamPetInfo(1)->skillinfo(1).skillid(), 1010u);
  for (int i = 0; i < 600 && (learn->IsVisible() || !Contains(road, "close LearnSkillUI")); ++i) Frame();
  EXPECT_FALSE(learn->IsVisible());
  EXPECT_TRUE(Contains(road, "close LearnSkillUI")) << Joined(road);
  // The battles left the lead hurt; the next session's potion step wants a team at full health,
  // so the free heal (due for a new role) is taken first.
  const std::uint32_t hurt = pets.GetTeamPetInfo(1)->hp();
  pb::MsgHealHealReq heal;
  heal.set_iscostdiamond(false);
  NetMgr::Instance().SendMsg(MSG_HEAL_HEAL_REQ, heal);
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(1)->hp() == hurt; ++i) Frame();

  engine::InstanceRegistry::ResetAll();
  road.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  PetMgr& again = PetMgr::Instance();
  for (int i = 0; i < 600 && again.GetTeamPetInfo(1) == nullptr; ++i) Frame();
  ASSERT_NE(again.GetTeamPetInfo(1), nullptr);
  EXPECT_EQ(again.GetTeamPetInfo(1)->petobjid(), lead);
  EXPECT_EQ(again.GetTeamPetInfo(1)->skillinfo(1).skillid(), 1010u);
  EXPECT_NE(again.GetTeamPetInfo(1)->skillinfo(1).skillid(), forgotten);
}

}  // namespace

namespace {

// The function-unlock service is not built yet: the test opens the reset function the way it will.
struct ResetUnlocked : IPetFunctionPort {
  bool IsFunctionOpen(eFunctionTokenType type) override { return type == eFunctionTokenType::eFTT_PetReset; }
};

}  // namespace

// The pet screen in the assembled client: the play file's lock and new name come back in the pet
// sync; a long name the client would refuse is refused by the server too; the follow button and a
// reset of a pet above the level constant (its preview, the confirmation, the diamonds) are decided
// there; and a second run finds every stored value.
TEST_F(QuickStartTest, ThePetScreenLocksRenamesFollowsAndResetsThroughTheServer) {
  // The quick start's spare rune, which pets.play exchanges and converts.
  tweakOptions = [](LocalServerOptions& o) { o.demoSpareRune = 40006; };
  StartServer(true);
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play", "pets.play"}), PlayRunner::Status::Finished) << error << "\n"
                                                                                                << Joined(played);
  // The training item switch: the droplet sandbag picked as the source, then one of the six held
  // gone once the server has answered.
  const auto switched = std::find(played.begin(), played.end(), "> tree SandbagConvertUI/LeftContainer/DownContainer/NumLabel");
  ASSERT_NE(switched, played.end()) << Joined(played);
  EXPECT_EQ(*(switched + 1), "NumLabel [label \"1/5\"]") << Joined(played);
  // The pet screen came from the main screen's pet icon, which carried the red point of a team
  // pet with something to do.
  const auto icon = std::find(played.begin(), played.end(), "> tree MainIconUI/RightBottomContainer/BottomPanel/Container/ComputerButton");
  ASSERT_NE(icon, played.end()) << Joined(played);
  EXPECT_EQ(*(icon + 1), "ComputerButton [button]") << Joined(played);
  EXPECT_TRUE(Contains(Answer(icon, played.end()), "  RedSprite [sprite \"Common_RedPoint\"]")) << Joined(played);
  EXPECT_EQ(Next(icon + 1, played.end(), "> "), Next(icon + 1, played.end(), "> click MainIconUI/RightBottomContainer/BottomPanel/Container/ComputerButton"))
      << Joined(played);
  // The kit's pack opened from the bag: the reward screen shows its moss salves and wicker orbs.
  const auto pack = std::find(played.begin(), played.end(), "> click SelectMutilItemsUI/ConfirmButton");
  ASSERT_NE(pack, played.end()) << Joined(played);
  const auto packReward = std::find(pack, played.end(), "> tree RewardUI/RwdItemContainer/RwdScrollView/Grid");
  ASSERT_NE(packReward, played.end()) << Joined(played);
  for (const char* cell : {"  590001001 [button]", "  590002001 [button]"}) {
    EXPECT_NE(std::find(packReward, played.end(), cell), played.end()) << cell << "\n" << Joined(played);
  }
  // The starter is selected in the team row.
  const auto row = std::find(played.begin(), played.end(), "> tree PetNewUI/PetTeamContainer/TeamPetContainer/ScrollView/Grid/PetButton1");
  ASSERT_NE(row, played.end()) << Joined(played);
  // A shown child's line: its name, then at most its widget's text or picture.
  const auto shown = [this](std::vector<std::string>::const_iterator from, const std::string& child) {
    return std::find_if(from, played.cend(), [&](const std::string& l) {
      return (l == child || l.starts_with(child + " [")) && l.find("(inactive)") == std::string::npos;
    });
  };
  EXPECT_NE(shown(row, "  SelectedSprite"), played.cend()) << Joined(played);
  const auto lock = std::find(played.begin(), played.end(), "> click PetNewUI/PetMainContainer/NewLockButton");
  ASSERT_NE(lock, played.end()) << Joined(played);
  EXPECT_NE(shown(lock, "  CheckMark"), played.cend()) << Joined(played);
  EXPECT_TRUE(Contains(played, "NameLabel [label \"Sparky\"]")) << Joined(played);
  // The storage box opens over the bag, holding the pet the first run hatched and the welcome
  // offer's Ripplet.
  const auto box = std::find(played.begin(), played.end(),
                             "> tree PetNewUI/ComputerPanel/PetContainer/PetComputerContainer/PetComputerContainer/"
                             "CapacityTitleLabel/NumberLabel");
  ASSERT_NE(box, played.end()) << Joined(played);
  ASSERT_NE(box + 1, played.end());
  EXPECT_TRUE((box + 1)->starts_with("NumberLabel [label \"2/")) << Joined(played);
  // A tap on the starter in the box's team row fills the information panel beside the box.
  const PetConfig* shownStarter =
      PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(PetMgr::Instance().GetTeamPetInfo(1)->petcfgid()));
  ASSERT_NE(shownStarter, nullptr);
  const std::string panelRoot =
      "PetNewUI/ComputerPanel/PetContainer/PetComputerContainer/PetComputerContainer/CommonPetInfoContainer/"
      "CommonPetInfoContainer/";
  const auto infoName =
      std::find(std::vector<std::string>::const_iterator(box), played.cend(), "> tree " + panelRoot + "TopContainer/NameLabel");
  ASSERT_NE(infoName, played.cend()) << Joined(played);
  ASSERT_NE(infoName + 1, played.cend());
  EXPECT_EQ(*(infoName + 1), "NameLabel [label \"" + shownStarter->Name.value_or("") + "\"]") << Joined(played);
  const auto putIn = std::find(infoName, played.cend(), "> tree " + panelRoot + "DownContainer/PutInButton");
  ASSERT_NE(putIn, played.cend()) << Joined(played);
  EXPECT_NE(shown(putIn, "  EnableSprite"), played.cend()) << Joined(played);
  // The dex button opens the dex on the starter's dex number: the species panel shows the number's
  // first form, never met, and the count of met entries of the generation (the welcome Ripplet's); the drop-down then shows
  // the starter's own form, caught.
  const PetConfig* starter = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(PetMgr::Instance().GetTeamPetInfo(1)->petcfgid()));
  ASSERT_NE(starter, nullptr);
  const auto dex = std::find(played.cbegin(), played.cend(), std::string("> tree PetDexInfoUI/LeftContainer/PetInfoContainer/PetNameLabel"));
  ASSERT_NE(dex, played.cend()) << Joined(played);
  ASSERT_NE(dex + 1, played.cend());
  EXPECT_EQ(*(dex + 1), "PetNameLabel [label \"?\"]") << Joined(played);
  const auto count = std::find(dex, played.cend(), std::string("> tree PetDexInfoUI/RightContainer/SearchContainer/NumLabel"));
  ASSERT_NE(count, played.cend());
  ASSERT_NE(count + 1, played.cend());
  EXPECT_TRUE((count + 1)->starts_with("NumLabel [label \"1/")) << Joined(played);
  const auto form = std::find(count, played.cend(), std::string("> tree PetDexInfoUI/LeftContainer/PetInfoContainer"));
  ASSERT_NE(form, played.cend());
  EXPECT_NE(shown(form, "  PetNameLabel [label \"" + starter->Name.value_or("") + "\"]"), played.cend()) << Joined(played);
  EXPECT_NE(shown(form, "  PetDexNumberLabel [label \"" + StringFormat("{0:D3}", starter->PetDex) + "\"]"), played.cend())
      << Joined(played);
  EXPECT_EQ(shown(form, "      ContentLabel"), played.cend()) << Joined(played);
  EXPECT_NE(std::find_if(form, played.cend(),
                         [](const std::string& l) { return l.find("No pet goes by the name Nobody") != std::string::npos; }),
            played.cend())
      << Joined(played);
  // The shipped species fill three pages of the all-dex screen.
  const auto pages = std::find(form, played.cend(), std::string("> tree PetAllDexInfoUI/PageLabel"));
  ASSERT_NE(pages, played.cend()) << Joined(played);
  ASSERT_NE(pages + 1, played.cend());
  EXPECT_EQ(*(pages + 1), "PageLabel [label \"2/3\"]") << Joined(played);
  // The information screen of the starter's species: the HP base stat with its bar, then the
  // level-up skills named by their levels, in level order.
  const auto stat = std::find(played.begin(), played.end(), "> tree PetInfoUI/RightContainer/PetInfoContainer/AttrTitleLabel1");
  ASSERT_NE(stat, played.end()) << Joined(played);
  EXPECT_NE(std::find_if(stat, played.end(), [](const std::string& l) { return l.starts_with("  ProgressBar [progress 0."); }),
            played.end())
      << Joined(played);
  const auto skills = std::find(played.begin(), played.end(), "> tree PetInfoUI/RightContainer/PetSkillContainer/ScrollView/Grid");
  ASSERT_NE(skills, played.end()) << Joined(played);
  std::vector<std::string> levels;
  for (auto l = skills + 2; l != played.end() && l->starts_with("  "); ++l) {
    if (l->size() > 2 && (*l)[2] != ' ') levels.push_back(l->substr(2, 3));
  }
  EXPECT_EQ(levels, (std::vector<std::string>{"001", "005", "009", "014"})) << Joined(played);
  // The experience button opens the pet item screen on the experience items of the table: one
  // page, the dew before the candy.
  const auto page = std::find(played.cbegin(), played.cend(), std::string("> tree PetUseItemUI/ItemContainer/PageBody/PageLabel"));
  ASSERT_NE(page, played.end()) << Joined(played);
  ASSERT_NE(page + 1, played.end());
  EXPECT_EQ(*(page + 1), "PageLabel [label \"1/1\"]") << Joined(played);
  const auto dew = shown(page, "  70101");
  ASSERT_NE(dew, played.cend()) << Joined(played);
  EXPECT_NE(shown(dew, "  80101"), played.cend()) << Joined(played);
  // No growth dew is left, so the one-key level-up is refused at once; a tap on the leap candy
  // uses it, and the server raises the starter one level.
  const auto oneKey = std::find(page, played.cend(), std::string("> click PetUseItemUI/ItemContainer/OneKeyLvUpButton"));
  ASSERT_NE(oneKey, played.cend()) << Joined(played);
  const auto candy = std::find(page, played.cend(), std::string("> tree PetUseItemUI/ItemContainer/NewScrollView/Grid/80101/ItemWidget/NumberLabel"));
  ASSERT_NE(candy, played.cend()) << Joined(played);
  ASSERT_NE(candy + 1, played.cend());
  EXPECT_EQ(*(candy + 1), "NumberLabel [label \"x0\"]") << Joined(played);
  EXPECT_TRUE(std::find_if(oneKey, candy, [](const std::string& l) { return l.find("(not enough held)") != std::string::npos; }) != candy)
      << Joined(played);
  // The team listed next: the lead at level 8.
  const auto listed = Next(candy + 1, played.cend(), "> ");
  ASSERT_NE(listed, played.cend()) << Joined(played);
  EXPECT_EQ(*listed, "> pets") << Joined(played);
  const std::vector<std::string> team = Answer(listed, played.cend());
  const auto leadLine = Next(team.begin(), team.end(), "team 1: ");
  ASSERT_NE(leadLine, team.end()) << Joined(played);
  EXPECT_NE(leadLine->find(" lv 8 "), std::string::npos) << Joined(played);
  PetMgr& pets = PetMgr::Instance();
  ASSERT_NE(pets.GetTeamPetInfo(1), nullptr);
  EXPECT_TRUE(pets.GetTeamPetInfo(1)->islock());
  EXPECT_EQ(pets.GetTeamPetInfo(1)->petname(), "Sparky");
  // The star tab: no star lit before the up-star, the first lit after the server's answer, and the
  // cost area of the first step; the training tab's bar moves with one sandbag.
  const auto starBefore = std::find(played.cbegin(), played.cend(), std::string("> tree PetNewUI/PetContainer/StarContainer/TopContainer/BackSprite"));
  ASSERT_NE(starBefore, played.cend()) << Joined(played);
  EXPECT_NE(shown(starBefore, "  StarSprite1 [sprite \"SX_baikong\"]"), played.cend()) << Joined(played);
  const auto upStar = std::find(starBefore, played.cend(), std::string("> click PetNewUI/PetContainer/StarContainer/DownContainer/UpStarButton"));
  ASSERT_NE(upStar, played.cend()) << Joined(played);
  EXPECT_NE(shown(upStar, "  StarSprite1 [sprite \"XXXG_hui1\"]"), played.cend()) << Joined(played);
  // The star moved the team's fight power: its tip shows the gain in green.
  const auto starTip = std::find(upStar, played.cend(), std::string("> tree FightPowerTipUI/TipContainer if open"));
  ASSERT_NE(starTip, played.cend()) << Joined(played);
  const auto starTipEnd = std::find_if(starTip + 1, played.cend(), [](const std::string& l) { return l.starts_with("> "); });
  EXPECT_NE(std::find_if(starTip, starTipEnd, [](const std::string& l) { return l.starts_with("  AddLabel [label \"[24EF1BFF]+"); }),
            starTipEnd)
      << Joined(played);
  EXPECT_EQ(pets.GetTeamPetInfo(1)->star(), 1u);
  const auto feed = std::find(upStar, played.cend(), std::string("> click PetNewUI/PetContainer/TrainContainer/UpLvContainer/RwdItemWidget1"));
  ASSERT_NE(feed, played.cend()) << Joined(played);
  EXPECT_NE(shown(feed, "  ExpLabel [label \"60/100\"]"), played.cend()) << Joined(played);
  EXPECT_EQ(pets.GetTeamPetInfo(1)->pettraininfo(0).exp(), 60u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(420001), 2u);  // one starshard of the three spent
  // The kit's 1000, the entry's gift of 10, quest 1's 500 and the 1480 the spare rune's three
  // levels cost, given back by its exchange, less the first run's degree raise (100) and the step's 200.
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold), 2690u);
  // The rune tab: six empty slots; the attack type's grid holds the first starter rune and then
  // seven fillers (the count is odd, so the first takes the counter that starts at half the grid);
  // the equip goes through the server and fills slot 1.
  const auto runeGrid = std::find(feed, played.cend(),
                                  std::string("> tree PetNewUI/PetContainer/RuneContainer/RuneContainer/RuneContainer/ScrollView/Grid"));
  ASSERT_NE(runeGrid, played.cend()) << Joined(played);
  std::vector<std::string> cells;
  for (auto l = runeGrid + 2; l != played.cend() && l->starts_with("  "); ++l) {
    if ((*l)[2] != ' ' && l->find("(inactive)") == std::string::npos) cells.push_back(l->substr(2, l->find_first_of(" [", 2) - 2));
  }
  EXPECT_EQ(cells, (std::vector<std::string>{"100001", "999005", "999001", "999006", "999002", "999007", "999003", "999008"}))
      << Joined(played);
  const auto equip = std::find(runeGrid, played.cend(), std::string("> click PetNewUI/PetContainer/RuneContainer/BagRuneHandleContainer/EquipButton"));
  ASSERT_NE(equip, played.cend()) << Joined(played);
  EXPECT_NE(shown(equip, "  RuneSprite [sprite \"fuwen_bg2\"]"), played.cend()) << Joined(played);
  // The reinforce screen opened on the worn rune; without star dust in this kit its attempt is
  // refused before any request. The take-off then put the rune back: slot 1 is empty again.
  EXPECT_NE(std::find(equip, played.cend(), std::string("> wait screen RuneReinforceUI 60")), played.cend()) << Joined(played);
  EXPECT_EQ(pets.GetTeamPetInfo(1)->runedata_size(), 0);
  EXPECT_EQ(RuneMgr::Instance().GetTotalNumber(), 2u);

  // Past the client's check, the server refuses a 33-byte name on its own: its answer comes, the
  // name stays.
  int renameAnswers = 0;
  NetMgr::Instance().RegMsgAction(MSG_PET_CHANGENAME_RES, [&renameAnswers](NetMsgData) { ++renameAnswers; });
  pets.Rename(ePCT_TeamContainer, 1, std::string(33, 'z'));
  ASSERT_TRUE(FramesUntil([&] { return renameAnswers > 0; }));
  EXPECT_EQ(pets.GetTeamPetInfo(1)->petname(), "Sparky");

  for (const char* line : {"addpet 4 12", "currency 2 100"}) {
    pb::GMCommandMsg command;
    command.set_gmcommand(line);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, command);
  }
  for (int i = 0; i < 600 && (pets.GetTeamPetInfo(2) == nullptr ||
                              CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) != 100);
       ++i) {
    Frame();
  }
  ASSERT_NE(pets.GetTeamPetInfo(2), nullptr);
  CloseShareCardIfItComes();
  const std::uint64_t second = pets.GetTeamPetInfo(2)->petobjid();
  PetNewUI* screen = PetNewUI::Instance();
  // The play file ends in the bag; the pet screen opens again through the screen manager.
  ASSERT_TRUE(ClientPlayWorld().OpenScreen("PetNewUI") == std::nullopt);
  for (int i = 0; i < 600 && !screen->IsVisible(); ++i) Frame();
  Settle();
  ASSERT_TRUE(screen->IsVisible());
  screen->SelectPetInfo(ePCT_TeamContainer, 2);
  engine::GameObject* root = screen->GetParentGO();
  ASSERT_TRUE(engine::UIDriver::Click(root->transform()->Find("PetMainContainer/FollowBtn")->gameObject()));
  for (int i = 0; i < 600 && pets.GetFollowPetInstId() != second; ++i) Frame();
  EXPECT_EQ(pets.GetFollowPetInstId(), second);

  PetPorts::Instance().functions = std::make_shared<ResetUnlocked>();
  // The reset button is never shown by the panel; its action is what a tap would run.
  screen->GetMainInfoContainer()->OnReset();
  PetResetUI* reset = PetResetUI::Instance();
  for (int i = 0; i < 600 && !reset->IsVisible(); ++i) Frame();
  ASSERT_TRUE(reset->IsVisible());
  Settle();
  // Its rule button opens the reset rules over it; closing them leaves the preview.
  ASSERT_TRUE(engine::UIDriver::Click(reset->GetParentGO()->transform()->Find("RuleButton")->gameObject()));
  Settle();
  SmallRuleUI* resetRule = SmallRuleUI::Instance();
  ASSERT_TRUE(resetRule->IsVisible());
  const std::vector<std::string> resetRuleTree =
      PlayRunner::Tree(*resetRule->GetParentGO()->transform()->Find("ScrollView/DescLabel")->gameObject());
  EXPECT_NE(resetRuleTree.at(0).find("A reset takes the pet back to level 1"), std::string::npos) << Joined(resetRuleTree);
  resetRule->SetVisible(false, false);
  Settle();
  ASSERT_TRUE(reset->IsVisible());
  EXPECT_EQ(reset->GetCostDiamondLabel()->text(), "100");
  EXPECT_EQ(reset->GetItemGrid()->GetCount(), 1);  // the experience above level 1, as dews
  reset->OnConfirm();
  Settle();
  ASSERT_TRUE(engine::UIDriver::Click("UI Root/MessageBoxUI/YesButton"));
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(2)->level() != 1; ++i) Frame();
  EXPECT_EQ(pets.GetTeamPetInfo(2)->level(), 1u);
  for (int i = 0; i < 600 && CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond) != 0; ++i) Frame();
  EXPECT_EQ(CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Diamond), 0u);

  engine::InstanceRegistry::ResetAll();
  road.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  PetMgr& again = PetMgr::Instance();
  for (int i = 0; i < 600 && again.GetTeamPetInfo(2) == nullptr; ++i) Frame();
  ASSERT_NE(again.GetTeamPetInfo(1), nullptr);
  ASSERT_NE(again.GetTeamPetInfo(2), nullptr);
  EXPECT_TRUE(again.GetTeamPetInfo(1)->islock());
  EXPECT_EQ(again.GetTeamPetInfo(1)->petname(), "Sparky");
  EXPECT_EQ(again.GetTeamPetInfo(2)->level(), 1u);
  EXPECT_EQ(again.GetFollowPetInstId(), second);
  // The star and the training the first session bought, and what they cost, as the server kept them.
  EXPECT_EQ(again.GetTeamPetInfo(1)->star(), 1u);
  EXPECT_EQ(again.GetTeamPetInfo(1)->pettraininfo(0).exp(), 60u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(420001), 2u);
  const PetConfig* lead = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(again.GetTeamPetInfo(1)->petcfgid()));
  ASSERT_NE(lead, nullptr);
  const PetTrainItemConfig* sandbags = PetTrainItemConfigTool::GetByAttributeAndRank(lead->Type[0], lead->Rank);
  ASSERT_NE(sandbags, nullptr);
  // Six ember sandbags, one fed to the pet, one switched from a droplet sandbag for diamonds.
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(sandbags->ItemId[0]), 6u);
  EXPECT_EQ(ItemMgr::Instance().GetItemNumber(423111), 5u);
}

// The reinforce tab module in the assembled client (no shipped screen hosts it): a stored pet of
// the same star picked as material, the request past the tab's checks, the server's star and
// removal, and a second run that finds both.
TEST_F(QuickStartTest, TheReinforceTabConsumesAStoredPetThroughTheServer) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  PetMgr& pets = PetMgr::Instance();
  for (const char* line : {"addpet 4 10", "addpet 4 5", "currency 1 5000"}) {
    pb::GMCommandMsg command;
    command.set_gmcommand(line);
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, command);
  }
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(3) == nullptr; ++i) Frame();
  ASSERT_NE(pets.GetTeamPetInfo(3), nullptr);
  const std::uint64_t material = pets.GetTeamPetInfo(3)->petobjid();
  pets.MovePetToBag(3);
  for (int i = 0; i < 600 && pets.GetBagPetInfoByPetId(material) == nullptr; ++i) Frame();
  const auto stored = pets.GetBagPetInfoByPetId(material);
  ASSERT_NE(stored, nullptr);
  const auto bagPos = pets.GetPetContainerPosByPetId(material);
  ASSERT_TRUE(bagPos.has_value());
  for (int i = 0; i < 60; ++i) Frame();
  const std::uint64_t target = pets.GetTeamPetInfo(2)->petobjid();

  engine::GameObject* root = PetAttrPanel::InstantiatePart("PetReinforceContainer", engine::UIDriver::Find("UI Root"));
  ASSERT_NE(root, nullptr);
  auto reinforce = std::make_unique<PetReinforceInfoModule>(root, ReinforceStorageBox{});
  reinforce->Refresh(pets.GetTeamPetInfo(2));
  reinforce->SetVisible(true);
  ASSERT_TRUE(reinforce->BagPetClicked(bagPos->index, stored));
  reinforce->OnReinforceClick();
  for (int i = 0; i < 600 && (pets.GetTeamPetInfo(2)->star() != 1 || pets.GetBagPetInfoByPetId(material) != nullptr); ++i) Frame();
  EXPECT_EQ(pets.GetTeamPetInfo(2)->star(), 1u);
  EXPECT_EQ(pets.GetBagPetInfoByPetId(material), nullptr);
  reinforce.reset();

  engine::InstanceRegistry::ResetAll();
  road.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  PetMgr& again = PetMgr::Instance();
  for (int i = 0; i < 600 && again.GetTeamPetInfo(2) == nullptr; ++i) Frame();
  ASSERT_NE(again.GetTeamPetInfo(2), nullptr);
  EXPECT_EQ(again.GetTeamPetInfo(2)->petobjid(), target);
  EXPECT_EQ(again.GetTeamPetInfo(2)->star(), 1u);
  EXPECT_EQ(again.GetPetInfoByPetId(material), nullptr);
}

// The shared pet teams of the assembled client against the local server: every mode pushed on
// entering, an add from the formation screen's list and a swap answered, and a forest pet held back
// from release by the client's check and by the server, while a boss-team pet goes and leaves its
// team.
TEST_F(QuickStartTest, TheCommonPetTeamsFollowTheServerAndHoldAForestPetBack) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  CommonPetTeamMgr& teams = CommonPetTeamMgr::Instance();
  for (int mode = 0; mode < pb::eCPTC_Cnt; ++mode) {
    const auto* ids = teams.GetPetIdList(static_cast<eCommonPetTeamType>(mode));
    ASSERT_NE(ids, nullptr) << mode;
    EXPECT_TRUE(ids->empty()) << mode;
  }
  PetMgr& pets = PetMgr::Instance();
  for (int n = 0; n < 2; ++n) {
    pb::GMCommandMsg grant;
    grant.set_gmcommand("addpet 4 5");
    NetMgr::Instance().SendMsg(MSG_GM_COMMAND, grant);
  }
  for (int i = 0; i < 600 && pets.GetTeamPetInfo(3) == nullptr; ++i) Frame();
  ASSERT_NE(pets.GetTeamPetInfo(3), nullptr);
  const std::uint64_t lead = pets.GetTeamPetInfo(1)->petobjid();
  const std::uint64_t second = pets.GetTeamPetInfo(2)->petobjid();
  const std::uint64_t third = pets.GetTeamPetInfo(3)->petobjid();
  const auto forest = [&teams] { return *teams.GetPetIdList(pb::eCPTC_Forest); };
  const auto waitFor = [this](const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) Frame();
  };

  teams.AddPetReq(pb::eCPTC_Forest, second);
  waitFor([&] { return teams.IsContainPetId(pb::eCPTC_Forest, second); });
  EXPECT_EQ(forest(), (std::vector<std::uint64_t>{second}));

  auto info = std::make_shared<CommonFormationInfo>(pb::eCPTC_Forest, eFormationStyle::Normal);
  info->limitCount = 3;
  CommonFormationUI* screen = CommonFormationUI::Instance();
  screen->ShowUI(info);
  Settle();
  ASSERT_TRUE(Contains(OpenScreens(), "CommonFormationUI")) << Joined(OpenScreens());
  PetIconWidgetMultiRowWrapWidget* leadCell = nullptr;
  for (const auto& [key, cell] : screen->GetLeftContainer()->GetPetWrap()->GetAllItem()) {
    if (cell->IsVisible() && cell->GetPetInfo() != nullptr && cell->GetPetInfo()->petobjid() == lead) leadCell = cell.get();
  }
  ASSERT_NE(leadCell, nullptr);
  EXPECT_TRUE(engine::UIDriver::Click(leadCell->GetGameObject()));
  waitFor([&] { return teams.IsContainPetId(pb::eCPTC_Forest, lead); });
  EXPECT_EQ(forest(), (std::vector<std::uint64_t>{second, lead}));
  engine::Transform* count = screen->GetParentGO()->transform()->Find("RightContainer/TypeOne/PetNumLabel");
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->gameObject()->GetComponent<engine::UILabel>()->text(), "2/3");

  teams.SwitchPetReq(pb::eCPTC_Forest, second, lead);
  waitFor([&] { return forest().front() == lead; });
  EXPECT_EQ(forest(), (std::vector<std::uint64_t>{lead, second}));
  screen->SetVisible(false, false);
  Settle();

  EXPECT_EQ(pets.IsCanDeletePet(second), static_cast<ePetCanDeleteType>(102));
  // Past the client's check, the server keeps the forest pet on its own, and says so.
  int releaseAnswers = 0;
  NetMgr::Instance().RegMsgAction(MSG_PET_RELEASE_RES, [&releaseAnswers](NetMsgData) { ++releaseAnswers; });
  pets.ReleasePet(ePCT_TeamContainer, 2);
  ASSERT_TRUE(FramesUntil([&] { return releaseAnswers > 0; }));
  ASSERT_NE(pets.GetPetInfoByPetId(second), nullptr);

  teams.AddPetReq(pb::eCPTC_ConsortiaBoss, third);
  waitFor([&] { return teams.IsContainPetId(pb::eCPTC_ConsortiaBoss, third); });
  EXPECT_EQ(pets.IsCanDeletePet(third), ePCDT_None);
  pets.ReleasePet(ePCT_TeamContainer, 3);
  waitFor([&] { return pets.GetPetInfoByPetId(third) == nullptr; });
  EXPECT_EQ(pets.GetPetInfoByPetId(third), nullptr);
  waitFor([&] { return teams.GetPetIdList(pb::eCPTC_ConsortiaBoss)->empty(); });
  EXPECT_TRUE(teams.GetPetIdList(pb::eCPTC_ConsortiaBoss)->empty());
}

// In the world the role rides its starter bike, buys a skateboard (the store's purchase screen
// sends the same request), sells the bike it sits on and rides the board; it takes a free name and
// is refused one another role holds. After a reconnection the server's stored rides and name come
// back, and a fresh player object rides the board.
TEST_F(QuickStartTest, RidesAndARenameAreKeptByTheServerAcrossAReconnection) {
  engine::log::Capture log;
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  const auto frames = [this](const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  };
  const auto actorLine = [] {
    const SceneObject* player = PlayerMgr::Instance().GetPlayerObject();
    if (player == nullptr) return std::string("no player object");
    return ClientPlayWorld().Actor(*player->GetGameObject()).value_or("no actor line");
  };
  BikeMgr& bikes = BikeMgr::Instance();
  EXPECT_EQ(bikes.GetHaveBikeList(), std::vector<std::uint32_t>{1});
  EXPECT_EQ(bikes.GetCurRideBikeId(), 0u);

  bikes.RideBike(1);
  ASSERT_TRUE(frames([&] { return bikes.GetCurRideBikeId() == 1; }));
  EXPECT_NE(actorLine().find(", ride 1 bike,"), std::string::npos) << actorLine();
  // The scooter is on sale for diamonds (the skateboard is not).
  pb::MsgBuyBikeReq buy;
  buy.set_buycfgid(3);
  NetMgr::Instance().SendMsg(MSG_BUY_BIKE_REQ, buy);
  ASSERT_TRUE(frames([&] { return bikes.IsHaveBike(3); }));
  // Selling the bike it sits on puts the player on foot.
  bikes.SaleBike(1);
  ASSERT_TRUE(frames([&] { return !bikes.IsHaveBike(1); }));
  EXPECT_EQ(bikes.GetCurRideBikeId(), 0u);
  EXPECT_NE(actorLine().find(", on foot,"), std::string::npos) << actorLine();
  bikes.RideBike(3);
  ASSERT_TRUE(frames([&] { return bikes.GetCurRideBikeId() == 3; }));
  EXPECT_NE(actorLine().find(", ride 3 bike,"), std::string::npos) << actorLine();

  ScriptClient other(*server);
  other.starterChoice = 104;
  ASSERT_TRUE(other.Play("device-rambler", "Rambler"));
  std::vector<std::pair<std::int32_t, std::string>> answers;
  PlayerMgr::Instance().OnChangeNameResAction.Add(
      [&answers](const pb::MsgPlayerChangeNameRes& res) { answers.emplace_back(res.errorcode(), res.rolename()); });
  for (const char* name : {"Rambler", "Strider"}) {
    pb::MsgPlayerChangeNameReq rename;
    rename.set_rolename(name);
    NetMgr::Instance().SendMsg(MSG_PLAYER_CHANGE_NAME_REQ, rename);
    const std::size_t before = answers.size();
    ASSERT_TRUE(frames([&] { return answers.size() > before; })) << name;
    if (answers.back().first != 0) {
      EXPECT_EQ(PlayerMgr::Instance().GetRoleName(), "Wanderer");
    }
  }
  EXPECT_EQ(answers, (std::vector<std::pair<std::int32_t, std::string>>{{1, "Wanderer"}, {0, "Strider"}}));
  EXPECT_EQ(PlayerMgr::Instance().GetRoleName(), "Strider");

  const auto made = [&log] {
    const std::vector<std::string>& lines = log.Lines();
    return std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("world: player object "); });
  };
  ASSERT_EQ(made(), 1);
  int pushes = 0;
  bikes.OnInfoUpdateAction.Add([&pushes] { ++pushes; });
  server->Game().DropGateConnections();
  ASSERT_TRUE(frames([&] { return made() == 2; }, 3000)) << Joined(road);
  EXPECT_EQ(pushes, 1) << "the rides were not pushed again on the reconnection";
  EXPECT_EQ(bikes.GetHaveBikeList(), std::vector<std::uint32_t>{3});
  EXPECT_EQ(bikes.GetCurRideBikeId(), 3u);
  EXPECT_NE(actorLine().find(", ride 3 bike,"), std::string::npos) << actorLine();
  EXPECT_EQ(PlayerMgr::Instance().GetRoleName(), "Strider");
  EXPECT_EQ(server->Roles().FindRole(LoginInfoModule::StoredAccountId(), server->Options().serverId).value().name, "Strider");
}

// An item reward's icon leads to where the item is obtained: one entry per way, and one per
// parameter of the NPC-fight and gift-bag ways, each closed or open as the new role stands.
TEST_F(QuickStartTest, AnItemRewardsIconOpensTheScreenOfTheWaysToObtainIt) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  Settle();
  RewardUI* reward = RewardUI::Instance();
  ASSERT_NE(reward, nullptr);
  reward->ShowRewardUI({RewardItem(eRewardItemType::eRTT_Item, 1002u, 2u, 0u)}, true, nullptr);
  Settle();
  const std::vector<RewardUIItemWidget*> entries = reward->GetSortedEntries();
  ASSERT_EQ(entries.size(), 1u);
  RewardItemWidget* icon = entries[0]->GetRwdItemWidget();
  icon->SetBtnClickApproach();
  icon->OnClicked();
  Settle();
  GainApproachUI* approach = GainApproachUI::Instance();
  ASSERT_NE(approach, nullptr);
  ASSERT_TRUE(approach->IsVisible()) << Joined(road);
  std::vector<std::string> ways;
  for (const auto& w : approach->GetApproachList()) {
    if (!w->GetVisible()) continue;
    std::string params;
    for (const std::int32_t p : w->GetParams()) params += " " + std::to_string(p);
    ways.push_back(std::to_string(static_cast<int>(w->GetAccessType())) + params + (w->IsFunctionOpend() ? " open" : " closed"));
  }
  // The store way opens the store window; the trainer's fights are not open to a new role; the kit
  // holds both items the gift-bag way names, so it opens the bag's choice screen; the synthesis way
  // opens the piece merge screen.
  EXPECT_EQ(ways, (std::vector<std::string>{"2 5 open", "6 1003 closed", "17 3001 open", "17 1001 open", "13 1001 open"}));
  const std::vector<std::string> tree = PlayRunner::Tree(*approach->GetParentGO()->transform()->Find("TopContainer")->gameObject());
  EXPECT_NE(std::find(tree.begin(), tree.end(), "  NewLabel [label \"Rich Moss Salve\"]"), tree.end()) << Joined(tree);
}

// The description, rule, odds and press-tip pop-ups open through their public calls on the
// shipped tables in the world.
TEST_F(QuickStartTest, TheDescriptionRuleOddsAndPressTipPopUpsOpenInTheWorld) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  Settle();
  SmallRuleUI* rule = SmallRuleUI::Instance();
  ASSERT_NE(rule, nullptr);
  rule->ShowUI(eRuleUIType::RuneTower);
  Settle();
  ASSERT_TRUE(rule->IsVisible());
  const std::vector<std::string> ruleTree = PlayRunner::Tree(*rule->GetParentGO()->transform()->Find("ScrollView/DescLabel")->gameObject());
  EXPECT_EQ(ruleTree.at(0), "DescLabel [label \"Beat the guard of a floor to climb on\n\nA lost fight costs no attempt\"]") << Joined(ruleTree);
  rule->SetVisible(false, false);
  Settle();

  RewardRatioUI* ratio = RewardRatioUI::Instance();
  ASSERT_NE(ratio, nullptr);
  std::vector<RewardPreviewUIData> tabs(2);
  tabs[0].tabName = "Secret";
  tabs[0].rewardItems.emplace_back().set_condition1(5.0f);
  tabs[1].tabName = "Legend";
  tabs[1].rewardItems.emplace_back().set_condition1(4.0f);
  ratio->ShowUI(tabs, 30);
  Settle();
  ASSERT_TRUE(ratio->IsVisible());
  const std::vector<std::string> odds = PlayRunner::Tree(*ratio->GetParentGO()->transform()->Find("UIGrid")->gameObject());
  EXPECT_NE(std::find(odds.begin(), odds.end(), "    Label [label \"73.68%\"]"), odds.end()) << Joined(odds);
  EXPECT_NE(std::find(odds.begin(), odds.end(), "    Label [label \"26.32%\"]"), odds.end()) << Joined(odds);
  ratio->SetVisible(false, false);
  Settle();
  // The preview of the same tabs: the first tab selected, its title, and the odds button.
  RewardPreviewUI* preview = RewardPreviewUI::Instance();
  ASSERT_NE(preview, nullptr);
  tabs[0].titleName = "Secret finds";
  preview->Show(30, tabs);
  Settle();
  ASSERT_TRUE(preview->IsVisible());
  const std::vector<std::string> top = PlayRunner::Tree(*preview->GetParentGO()->transform()->Find("TopContainer/TitleBar")->gameObject());
  EXPECT_NE(std::find(top.begin(), top.end(), "    TypeLabel [label \"Secret finds\"]"), top.end()) << Joined(top);
  EXPECT_NE(std::find(top.begin(), top.end(), "  RatioCheck [sprite \"ButtonYellow\"]"), top.end()) << Joined(top);
  preview->SetVisible(false, false);
  Settle();

  RewardPressUI* press = RewardPressUI::Instance();
  ASSERT_NE(press, nullptr);
  press->ShowRewardItem(std::vector<RewardItem>(3, RewardItem(eRewardItemType::eRTT_Item, 1001u, 1u, 0u)));
  press->SetPoition({0.0f, 0.0f, 0.0f}, 198.0f);
  Settle();
  ASSERT_TRUE(press->IsVisible());
  EXPECT_EQ(press->GetBgSprite()->width(), 785);
  press->SetVisible(false, false);
  Settle();

  // A control bound to a description shows it while pressed.
  engine::GameObject* head = PlayerHeadUI::Instance()->GetParentGO()->transform()->Find("Container/HeadButton")->gameObject();
  DescribeUI::SetPressEvent(head->GetComponent<engine::UIButton>(), "Your trainer card");
  engine::UIEventListener::Get(head)->onPress.Invoke(head, true);
  Settle();
  DescribeUI* describe = DescribeUI::Instance();
  ASSERT_NE(describe, nullptr);
  ASSERT_TRUE(describe->IsVisible());
  EXPECT_EQ(PlayRunner::Tree(*describe->GetParentGO()->transform()->Find("ScrollView/ContentLabel")->gameObject()).at(0),
            "ContentLabel [label \"Your trainer card\"]");
  engine::UIEventListener::Get(head)->onPress.Invoke(head, false);
  Settle();
  EXPECT_FALSE(describe->IsVisible());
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

// The common store over loopback in the assembled client: the store manager gets the arena
// store's goods, a buy of the daily limit is answered and the server's count grows, and one more
// is refused by the client itself with its hint.
TEST_F(QuickStartTest, TheCommonStoreSellsUpToTheDailyLimitAndTheClientRefusesOneMore) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  const auto frames = [this](const std::function<bool()>& done) {
    for (int i = 0; i < 600 && !done(); ++i) Frame();
    return done();
  };
  CommonStoreMgr& store = CommonStoreMgr::Instance();
  std::vector<pb::MsgCommonStoreStoreItemRes> lists;
  std::vector<pb::MsgCommonStoreBuyStoreItemRes> buys;
  const auto listToken = store.OnStoreItemResAction.Add([&lists](const pb::MsgCommonStoreStoreItemRes& r) { lists.push_back(r); });
  const auto buyToken = store.OnBuyItemResAction.Add([&buys](const pb::MsgCommonStoreBuyStoreItemRes& r) { buys.push_back(r); });
  const auto askGoods = [] {
    pb::MsgCommonStoreStoreItemReq req;
    req.set_storetype(static_cast<std::uint32_t>(eCommonStoreDef::eCSD_Arena));
    NetMgr::Instance().SendMsg(MSG_COMMONSTORE_STOREITEM_REQ, req);
  };
  // The goods of row 1 (300 points, five a day) among the store's others.
  const auto limited = [](const pb::MsgCommonStoreStoreItemRes& list) -> const pb::MsgCommonStoreItem* {
    for (const auto& item : list.storeitem()) {
      if (item.id() == 1) return &item;
    }
    return nullptr;
  };
  askGoods();
  ASSERT_TRUE(frames([&] { return lists.size() == 1; }));
  ASSERT_NE(limited(lists[0]), nullptr);
  EXPECT_EQ(limited(lists[0])->todaybuycnt(), 0u);

  pb::GMCommandMsg points;
  points.set_gmcommand("currency 4 3000");
  NetMgr::Instance().SendMsg(MSG_GM_COMMAND, points);
  ASSERT_TRUE(frames([] { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_ArenaPoint) == 3000; }));
  CommonStoreItemModule(*limited(lists[0])).OnBuyButtonClicked(5);
  ASSERT_TRUE(frames([&] { return buys.size() == 1; }));
  EXPECT_EQ(buys[0].buynumber(), 5u);
  EXPECT_TRUE(frames([] { return CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_ArenaPoint) == 1500; }));
  askGoods();
  ASSERT_TRUE(frames([&] { return lists.size() == 2; }));
  ASSERT_NE(limited(lists[1]), nullptr);
  EXPECT_EQ(limited(lists[1])->todaybuycnt(), 5u);

  CommonStoreItemModule(*limited(lists[1])).OnBuyButtonClicked(1);
  const auto hinted = [] {
    HintsUI* hints = HintsUI::Instance();
    if (hints == nullptr || hints->GetParentGO() == nullptr) return false;
    for (engine::UILabel* label : hints->GetParentGO()->GetComponentsInChildren<engine::UILabel>(true)) {
      if (label->text() == MsgCfgTool::GetMsgByMsgId("CommonStoreOverDayBuyMaxCnt")) return true;
    }
    return false;
  };
  EXPECT_TRUE(frames(hinted));
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(buys.size(), 1u);
  store.OnStoreItemResAction.Remove(listToken);
  store.OnBuyItemResAction.Remove(buyToken);
}

// The player card of the assembled client against the local server: the 3D preview of the role
// with the starter beside it, its team slot opening the pet screen on the starter with both tabs.
TEST_F(QuickStartTest, ThePlayerCardPreviewsTheRoleWithItsStarterAndItsSlotShowsThePet) {
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(road);
  ExpectOnlyTheWorldOnScreen();
  const auto starter = PetMgr::Instance().GetPetInfo(ePCT_TeamContainer, 1);
  ASSERT_NE(starter, nullptr);
  engine::Transform* head = PlayerHeadUI::Instance()->GetParentGO()->transform()->Find("Container/HeadButton");
  ASSERT_NE(head, nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(head->gameObject()));
  Settle();
  PlayerInfoUI* card = PlayerInfoUI::Instance();
  ASSERT_TRUE(card->IsVisible());
  ModelPreviewWidget* preview = card->GetPlayerInfoContainer()->GetPreviewWidget();
  ASSERT_NE(preview, nullptr);
  ASSERT_NE(preview->GetModleBasePreview(), nullptr);
  const CreateModelPreviewInfo* shown = preview->GetModleBasePreview()->GetCreateInfo();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->type, ePMT_PlayerAndPet);
  EXPECT_EQ(shown->param1, starter->petcfgid());
  EXPECT_FLOAT_EQ(card->GetPlayerInfoContainer()->GetPreviewScale(), PlayerInfoContainer::kPlayerAndPetScale);
  // An empty account's arena and league: closed, so only their nothing pictures.
  const std::vector<std::string> middle = PlayRunner::Tree(*card->GetParentGO()->transform()->Find("RightContainer/MiddleContainer")->gameObject());
  EXPECT_EQ(std::count_if(middle.begin(), middle.end(), [](const std::string& l) { return l.find("NoThingSprite (inactive)") != std::string::npos; }), 0)
      << Joined(middle);
  EXPECT_EQ(std::count_if(middle.begin(), middle.end(), [](const std::string& l) { return l.find("  Container (inactive)") != std::string::npos; }), 2)
      << Joined(middle);

  engine::Transform* slot = card->GetParentGO()->transform()->Find("LeftContainer/PetContainer/PetButton1");
  ASSERT_NE(slot, nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(slot->gameObject()));
  Settle();
  PlayerPetInfoUI* pets = PlayerPetInfoUI::Instance();
  ASSERT_TRUE(pets->IsVisible()) << Joined(OpenScreens());
  ASSERT_EQ(pets->GetPetInfoList().size(), 1u);
  EXPECT_EQ(pets->GetPetInfoList()[0]->petobjid(), starter->petobjid());
  PlayerPetInfoRightContainer* right = pets->GetRightContainer();
  EXPECT_EQ(right->GetInfoContainer()->GetLevelLabel()->text(), "Lv." + std::to_string(starter->level()));
  EXPECT_EQ(right->GetInfoContainer()->GetSkillLabel(0)->gameObject()->activeSelf(), starter->skillinfo_size() > 0);
  ASSERT_NE(right->GetPetContainer()->GetPetInfo(), nullptr);
  EXPECT_EQ(right->GetPetContainer()->GetPetInfo()->petobjid(), starter->petobjid());
  engine::Transform* detailTab = pets->GetParentGO()->transform()->Find("TabContainer/TabButton2");
  ASSERT_NE(detailTab, nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(detailTab->gameObject()));
  Frame();
  EXPECT_TRUE(right->GetDetailContainer()->IsVisible());
  EXPECT_FALSE(right->GetInfoContainer()->IsVisible());
  EXPECT_EQ(right->GetDetailContainer()->GetLevelLabel()->text(), "Lv." + std::to_string(starter->level()));
  engine::Transform* close = pets->GetParentGO()->transform()->Find("BackContainer/CloseButton");
  ASSERT_NE(close, nullptr);
  ASSERT_TRUE(engine::UIDriver::Click(close->gameObject()));
  Settle();
  EXPECT_FALSE(pets->IsVisible());
  EXPECT_TRUE(card->IsVisible());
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

// Two sessions of one account, each a client process: the first opens the charge screen from the
// store's currency bar, leaves a package's payment sheet cancelled (nothing is credited), then
// buys it again and confirms; the server's pushes raise the diamonds by the package and its
// first-purchase bonus and the VIP. The second session reads the same state on entering.
TEST_F(QuickStartTest, AChargeScreenPurchaseIsCreditedOnceAndTheNextSessionReadsIt) {
  const fs::path source = SourceDir();
  const fs::path folder = root / "client-charge";
  fs::create_directories(folder);
  WriteText(folder / "charge.play",
            "wait screen MainIconUI 600\nframes 30\nclick MainIconUI/TopContainer/DownContainer/Container/MallButton\n"
            "wait screen StoreUI 600\nframes 10\ncurrency\nclick CurrencyUI/Container/Container/DiamondContainer\n"
            "wait screen VipBuyUI 120\nframes 10\nclick VipBuyUI/ChargeInfoContainer/ScrollView/Grid/2/BuyButton\n"
            "pay cancel\nframes 60\ncurrency\nvip\nframes 330\nclick VipBuyUI/ChargeInfoContainer/ScrollView/Grid/2/BuyButton\n"
            "pay confirm\nwait state vip \"paid 4.99\" 3000\ncurrency\nvip\n");
  WriteText(folder / "read.play", "frames 60\ncurrency\nvip\n");
  const auto run = [&](const std::vector<std::string>& plays, const std::string& log) {
    std::vector<std::string> args{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                  (source / "content").string(), "--packages", (*packs / "shipped").string()};
    for (const std::string& play : plays) {
      args.push_back("--play");
      args.push_back(play);
    }
    args.push_back("--frames");
    args.push_back("40000");
    ClientProcess client(ClientProcess::Executable(), args, folder / log);
    EXPECT_TRUE(client.Started()) << ClientProcess::Executable();
    EXPECT_EQ(client.Wait(), 0) << client.Output();
    return client.Output();
  };
  // The printed lines that start with the prefix, in order; a step that only looks prints into
  // the log ("[time] [info] play: <line>").
  const auto lines = [](const std::string& out, const std::string& prefix) {
    std::vector<std::string> found;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      if (const std::size_t logged = line.find("] play: "); line.starts_with("[") && logged != std::string::npos) line.erase(0, logged + 8);
      if (line.rfind(prefix, 0) == 0) found.push_back(line);
    }
    return found;
  };
  const std::string first = run({(source / "content/play/start-up.play").string(), (source / "content/play/first-run.play").string(),
                                 (folder / "charge.play").string()},
                                "first.log");
  ASSERT_NE(first.find("play: charge.play ran to its end"), std::string::npos) << first;
  const std::vector<std::string> diamonds = lines(first, "currency 2 ");
  ASSERT_GE(diamonds.size(), 3u) << first;
  const auto amount = [](const std::string& line) { return std::stoul(line.substr(std::string("currency 2 ").size())); };
  const std::size_t n = diamonds.size();
  const unsigned long before = amount(diamonds[n - 3]);
  EXPECT_EQ(amount(diamonds[n - 2]), before) << "a cancelled sheet credits nothing";
  EXPECT_EQ(amount(diamonds[n - 1]), before + 600) << "300 diamonds and the first-purchase bonus";
  EXPECT_NE(first.find("pay: order "), std::string::npos);
  const std::vector<std::string> vips = lines(first, "vip ");
  ASSERT_GE(vips.size(), 3u);
  // The wait for the credit prints the new line once before `vip` does.
  EXPECT_EQ(vips[vips.size() - 3], "vip 0 paid 0");
  EXPECT_EQ(vips[vips.size() - 2], "vip 1 paid 4.99");
  EXPECT_EQ(vips.back(), "vip 1 paid 4.99");

  const std::string second = run({(source / "content/play/start-up.play").string(), (source / "content/play/again.play").string(),
                                  (folder / "read.play").string()},
                                 "second.log");
  ASSERT_NE(second.find("play: read.play ran to its end"), std::string::npos) << second;
  const std::vector<std::string> later = lines(second, "currency 2 ");
  ASSERT_FALSE(later.empty());
  EXPECT_EQ(amount(later.back()), before + 600);
  EXPECT_EQ(lines(second, "vip ").back(), "vip 1 paid 4.99");

  ServerDb& db = server->Db();
  auto lock = db.Lock();
  ServerDb::Stmt orders(db, "SELECT state, COUNT(*) FROM charge_orders GROUP BY state ORDER BY state");
  std::vector<std::pair<std::string, std::int64_t>> states;
  while (orders.Step()) states.emplace_back(orders.Text(0), orders.Int(1));
  EXPECT_EQ(states, (std::vector<std::pair<std::string, std::int64_t>>{{"created", 1}, {"credited", 1}}))
      << "the cancelled order stays unpaid";
  ServerDb::Stmt ledger(db, "SELECT COUNT(*), SUM(cents) FROM pay_ledger");
  ASSERT_TRUE(ledger.Step());
  EXPECT_EQ(ledger.Int(0), 1);
  EXPECT_EQ(ledger.Int(1), 499);
}

// Two players meet through the friends window: Bearer's role is made first, then Asker finds it by
// name and asks; Bearer's friend icon and requests tab light up while the window is closed, he
// accepts and both lists show the friendship; Asker gives stamina and Bearer's collect follows the
// server's answer.
TEST_F(QuickStartTest, TwoPlayersBecomeFriendsThroughTheFriendsWindowAndShareStamina) {
  tweakOptions = [](LocalServerOptions& o) { o.demoFriends = false; };
  StartServer(true);
  const auto road = [](const std::string& name) { return NewRoleRoad(name); };
  const std::string again = kReturningRoad;
  const auto client = [this](const std::string& name, const std::string& play, const std::string& log) {
    return PlayerProcess(name, play, log, 60000);
  };
  // Bearer's role first, so that the name search finds it.
  {
    auto made = client("Bearer", road("Bearer") + "frames 30\n", "make");
    ASSERT_TRUE(made->Started()) << ClientProcess::Executable();
    ASSERT_EQ(made->Wait(), 0) << made->Output();
  }
  const std::string find = "FriendUI/FriendContainer/FindContainer/";
  const std::string list = "FriendUI/FriendContainer/FriendContainer/";
  // Both open the friends function the way a player's level would: the server and its screen.
  const std::string openFriends = "dev openfunc 7\nwait screen FuncOpenUI 600\nframes 30\nclick FuncOpenUI/BgContainer/BlurButton\n"
                                  "wait screen MainIconUI 600\n";
  auto asker = client("Asker", road("Asker") + openFriends + "open FriendUI\nwait screen FriendUI\nframes 10\nclick FriendUI/TabContainer/TabButton2\n" +
                                   "frames 5\ntype " + find + "TopContainer/NameInput Bearer leave\nclick " + find +
                                   "TopContainer/SearchButton\nwait shown " + find + "SearchOneContainer 600\ntree " + find +
                                   "SearchOneContainer\nclick " + find + "SearchOneContainer/#2/ButtonContainer/ApplyButton\n" +
                                   "wait state friends Bearer 12000\nclick FriendUI/TabContainer/TabButton1\nframes 10\ntree " + list +
                                   "ScrollView/Grid\nclick " + list + "ScrollView/Grid/#1/ButtonContainer/GiveButton\n" +
                                   "wait state friends \"sent true\" 3000\nstate friends\nframes 600\n",
                       "friends");
  auto bearer = client("Bearer", again + openFriends + "wait state friends Asker 12000\nframes 10\n" +
                                     "tree MainIconUI/RightBottomContainer/BottomPanel/Container/FriendButton\nopen FriendUI\n" +
                                     "wait screen FriendUI\nframes 10\ntree FriendUI/TabContainer/TabButton3\n" +
                                     "click FriendUI/TabContainer/TabButton3\nframes 5\n" +
                                     "tree FriendUI/FriendContainer/ApplyContainer/ScrollView/Grid\n" +
                                     "click FriendUI/FriendContainer/ApplyContainer/ScrollView/Grid/#1/ButtonContainer/AgressButton\n" +
                                     "frames 60\nclick FriendUI/TabContainer/TabButton1\nframes 10\nstate friends\n" +
                                     "wait state friends true 12000\nframes 10\ntree " + list + "ScrollView/Grid\nclick " + list +
                                     "ScrollView/Grid/#1/ButtonContainer/GetButton\nframes 60\nstate friends\ntree " + list +
                                     "ScrollView/Grid\n",
                       "friends");
  ASSERT_TRUE(asker->Started() && bearer->Started());
  EXPECT_EQ(bearer->Wait(), 0) << bearer->Output();
  EXPECT_EQ(asker->Wait(), 0) << asker->Output();
  const std::string a = asker->Output();
  const std::string b = bearer->Output();
  ASSERT_NE(a.find("play: friends.play ran to its end"), std::string::npos) << a;
  ASSERT_NE(b.find("play: friends.play ran to its end"), std::string::npos) << b;
  // The found player in the pop-up, asked from it.
  const std::size_t popup = a.find("play: SearchOneContainer");
  ASSERT_NE(popup, std::string::npos) << a;
  EXPECT_NE(a.find("NameLabel [label \"Bearer\"]", popup), std::string::npos) << a;
  // The request lit the friend icon and the requests tab while the window was closed.
  const std::size_t icon = b.find("> tree MainIconUI/RightBottomContainer/BottomPanel/Container/FriendButton");
  ASSERT_NE(icon, std::string::npos) << b;
  const std::size_t iconRed = b.find("RedSprite", icon);
  ASSERT_NE(iconRed, std::string::npos) << b;
  EXPECT_EQ(b.compare(iconRed, 20, "RedSprite [sprite \"C"), 0) << b.substr(iconRed, 40);
  const std::size_t tab = b.find("> tree FriendUI/TabContainer/TabButton3");
  ASSERT_NE(tab, std::string::npos) << b;
  const std::size_t tabRed = b.find("play:   RedSprite", tab);
  ASSERT_NE(tabRed, std::string::npos) << b;
  EXPECT_NE(b.substr(tabRed, 30).find("RedSprite\n"), std::string::npos) << b.substr(tabRed, 40);
  const std::size_t requests = b.find("> tree FriendUI/FriendContainer/ApplyContainer/ScrollView/Grid");
  ASSERT_NE(requests, std::string::npos) << b;
  EXPECT_NE(b.find("NameLabel [label \"Asker\"]", requests), std::string::npos) << b;
  // Both lists show the friendship; Asker's gift went out.
  ServerDb& db = server->Db();
  auto lock = db.Lock();
  const auto roleId = [&db](const char* name) {
    ServerDb::Stmt s(db, "SELECT dbid FROM roles WHERE name = ?");
    s.Bind(1, std::string(name));
    return s.Step() ? static_cast<std::uint64_t>(s.Int(0)) : 0u;
  };
  const std::uint64_t askerId = roleId("Asker");
  const std::uint64_t bearerId = roleId("Bearer");
  EXPECT_NE(b.find("friend " + std::to_string(askerId) + " Asker online"), std::string::npos) << b;
  EXPECT_NE(a.find("friend " + std::to_string(bearerId) + " Bearer online lv 1 sent true"), std::string::npos) << a;
  // Bearer's collect as the server answered it: a collected gift hides the button.
  ServerDb::Stmt gift(db, "SELECT collected FROM friend_gifts WHERE giver = ? AND receiver = ?");
  gift.Bind(1, static_cast<std::int64_t>(askerId)).Bind(2, static_cast<std::int64_t>(bearerId));
  ASSERT_TRUE(gift.Step()) << "the gift is kept";
  const bool collected = gift.Int(0) != 0;
  const std::size_t after = b.rfind("> state friends");
  ASSERT_NE(after, std::string::npos);
  EXPECT_NE(b.find(std::string("collect ") + (collected ? "false" : "true"), after), std::string::npos) << b.substr(after);
  const std::size_t last = b.rfind("GetButton");
  ASSERT_NE(last, std::string::npos);
  EXPECT_EQ(b.compare(last, 20, "GetButton (inactive)") == 0, collected) << b.substr(last, 60);
}

// Accepting quest 1 starts the first tutorial, which the server stores as finished before any step
// shows; the next session does not start it again, and a finish report for a type no guide row
// uses changes nothing.
TEST_F(QuickStartTest, TheFirstQuestStartsTheFirstGuideOnceForGood) {
  const auto guideLines = [this] {
    std::vector<std::vector<std::string>> out;
    for (auto it = played.begin(); it != played.end(); ++it) {
      if (*it == "> guide") out.emplace_back(it + 1, std::find_if(it + 1, played.end(), [](const std::string& l) { return l.starts_with("> "); }));
    }
    return out;
  };
  const auto finished = [this](std::uint64_t role) {
    ServerDb::Stmt s(server->Db(), "SELECT guide_type FROM guide_done WHERE role = ? ORDER BY seq");
    s.Bind(1, static_cast<std::int64_t>(role));
    std::vector<std::uint32_t> types;
    while (s.Step()) types.push_back(static_cast<std::uint32_t>(s.Int(0)));
    return types;
  };
  StartClient();
  std::vector<std::uint32_t> passed;
  GuidePassEvents::Instance().OnPassedGuideConfig.Add([&passed](const GuideConfig& row) { passed.push_back(row.ID); });
  ASSERT_EQ(Play({"start-up.play", "first-run.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  EXPECT_EQ(passed, (std::vector<std::uint32_t>{11, 12}));
  const std::vector<std::vector<std::string>> first = guideLines();
  ASSERT_EQ(first.size(), 5u) << Joined(played);
  // The first step shows over the quest tracker's line; pressing its copy moves on to the bubble,
  // which a touch ends. The type counts complete from its report on.
  EXPECT_EQ(first[0], (std::vector<std::string>{"guide: type 5 running, row 11, waiting for no screen",
                                                "shown: QuestUI/Container/QuestWidget as GuideUI/ButtonContainer/GuideButtonParent/QuestWidget(Clone)",
                                                "last started: 5", "queue: empty", "complete: 5"}));
  for (std::size_t i : {1u, 2u}) {
    EXPECT_EQ(first[i], (std::vector<std::string>{"guide: type 5 running, row 12, waiting for no screen", "last started: 5", "queue: empty",
                                                  "complete: 5"}));
  }
  for (std::size_t i : {3u, 4u}) {
    EXPECT_EQ(first[i], (std::vector<std::string>{"guide: none", "last started: 5", "queue: empty", "complete: 5"}));
  }
  const std::optional<RoleRecord> role = server->Roles().FindRole(LoginInfoModule::StoredAccountId(), server->Options().serverId);
  ASSERT_TRUE(role.has_value());
  EXPECT_EQ(finished(role->dbid), std::vector<std::uint32_t>{5});
  {
    // The report gets no answer: the server's warning says it was read and passed over.
    engine::log::Capture log;
    GuideMgr::Instance().GuideCompleteReq(424242);
    ASSERT_TRUE(FramesUntil([&] { return log.Contains("reported guide type 424242 complete, which no guide row uses"); }));
  }
  EXPECT_EQ(finished(role->dbid), std::vector<std::uint32_t>{5});

  engine::InstanceRegistry::ResetAll();
  played.clear();
  road.clear();
  StartClient();
  ASSERT_EQ(Play({"start-up.play", "again.play"}), PlayRunner::Status::Finished) << error << "\n" << Joined(played);
  const std::vector<std::vector<std::string>> again = guideLines();
  ASSERT_EQ(again.size(), 1u) << Joined(played);
  EXPECT_EQ(again[0], (std::vector<std::string>{"guide: none", "last started: none", "queue: empty", "complete: 5"}));
  EXPECT_EQ(finished(role->dbid), std::vector<std::uint32_t>{5});
}

// Two players of one server: a line one sends on the own-server tab of the chat window reaches the
// other's open window and mini chat bar, live or from the server's history when he enters later.
TEST_F(QuickStartTest, ALineFromTheChatWindowReachesTheOtherPlayersWindowAndMiniBar) {
  const fs::path source = SourceDir();
  const std::string firstRun = ReadText(source / "content/play/first-run.play");
  const std::string inTheWorld = "wait stage eGS_Main 3000\n";
  const std::size_t end = firstRun.find(inTheWorld);
  ASSERT_NE(end, std::string::npos);
  const std::string road = firstRun.substr(0, end + inTheWorld.size()) + OpeningPagesClosed();
  ASSERT_NE(road.find("\"Wanderer\""), std::string::npos);
  const std::string panel = "ChatUI/Container/ContentContainer/ServerContainer/";
  const std::string open = "wait screen ChatMiniUI 3000\nclick ChatMiniUI/Container/Container/OpenChatButton\nwait screen ChatUI\n"
                           "frames 10\nclick ChatUI/Container/TabContainer/TabButton2\nframes 5\n";
  struct Player {
    std::string name;
    std::string steps;
  };
  const Player players[] = {
      {"Wanderer", open + "frames 300\ntype " + panel +
                       "SendContainer/TalkInput \"Evening, Rambler\" replace\nclick " + panel + "SendContainer/SendButton\nframes 120\n"},
      {"Rambler", open + "wait state chat Rambler 40000\nframes 10\ntree " + panel +
                      "ScrollView/Table\nclick ChatUI/Container/CloseButton\nframes 30\ntree ChatMiniUI\n"},
  };
  std::vector<std::unique_ptr<ClientProcess>> clients;
  for (const Player& p : players) {
    const fs::path folder = root / ("client-" + p.name);
    fs::create_directories(folder);
    std::string play = road;
    play.replace(play.find("\"Wanderer\""), 10, "\"" + p.name + "\"");
    WriteText(folder / "chat.play", play + "frames 60\n" + p.steps);
    clients.push_back(std::make_unique<ClientProcess>(
        ClientProcess::Executable(),
        std::vector<std::string>{"--backend", server->BackendUrl(), "--data", (folder / "data").string(), "--content",
                                 (source / "content").string(), "--packages", (*packs / "shipped").string(), "--play",
                                 (source / "content/play/start-up.play").string(), "--play", (folder / "chat.play").string(),
                                 "--frames", "80000"},
        folder / "client.log"));
    ASSERT_TRUE(clients.back()->Started()) << ClientProcess::Executable();
  }
  for (auto& client : clients) EXPECT_EQ(client->Wait(), 0) << client->Output();
  const std::string out = clients[1]->Output();
  const std::size_t table = out.find("> tree " + panel + "ScrollView/Table");
  ASSERT_NE(table, std::string::npos) << out << clients[0]->Output();
  const std::size_t mini = out.find("> tree ChatMiniUI", table);
  ASSERT_NE(mini, std::string::npos) << out;
  const std::string window = out.substr(table, mini - table);
  EXPECT_NE(window.find("Wanderer"), std::string::npos) << window;
  EXPECT_NE(window.find("Evening, Rambler"), std::string::npos) << window;
  EXPECT_NE(out.find("Wanderer: Evening, Rambler", mini), std::string::npos) << out.substr(mini);
}

// Two friends of one server: the whisper one sends from the chat window his friend-list row opened
// reaches the other's whisper tab, where the sender is among the recent contacts and his line shows
// once he is picked.
TEST_F(QuickStartTest, AWhisperFromTheFriendListReachesTheFriendsWhisperTab) {
  // Both roles hold the friends function, which the name search and the request need.
  tweakOptions = [](LocalServerOptions& o) {
    o.demoFriends = false;
    o.openFunctions.push_back(7);
  };
  StartServer(true);
  const auto road = [](const std::string& name) { return NewRoleRoad(name); };
  const std::string again = kReturningRoad;
  const auto client = [this](const std::string& name, const std::string& play, const std::string& log) {
    return PlayerProcess(name, play, log, 80000);
  };
  // Bearer's role first, so that the name search finds it.
  {
    auto made = client("Bearer", road("Bearer") + "frames 30\n", "make");
    ASSERT_TRUE(made->Started()) << ClientProcess::Executable();
    ASSERT_EQ(made->Wait(), 0) << made->Output();
  }
  const std::string find = "FriendUI/FriendContainer/FindContainer/";
  const std::string list = "FriendUI/FriendContainer/FriendContainer/";
  const std::string whisper = "ChatUI/Container/ContentContainer/PrivateContainer/";
  const std::string contacts = whisper + "PrivateChatContainer/Container/LeastContainer/ScrollView/Table";
  const std::string openChat = "wait screen ChatMiniUI 3000\nclick ChatMiniUI/Container/Container/OpenChatButton\nwait screen ChatUI\n"
                               "frames 10\nclick ChatUI/Container/TabContainer/TabButton4\nframes 10\n";
  auto asker = client("Asker", road("Asker") + "open FriendUI\nwait screen FriendUI\nframes 10\nclick FriendUI/TabContainer/TabButton2\n" +
                                   "frames 5\ntype " + find + "TopContainer/NameInput Bearer leave\nclick " + find +
                                   "TopContainer/SearchButton\nwait shown " + find + "SearchOneContainer 600\nclick " + find +
                                   "SearchOneContainer/#2/ButtonContainer/ApplyButton\nwait state friends Bearer 12000\n" +
                                   "click FriendUI/TabContainer/TabButton1\nframes 10\nclick " + list +
                                   "ScrollView/Grid/#1/ButtonContainer/ChatButton\nwait screen ChatUI\nframes 30\ntype " + whisper +
                                   "SendContainer/TalkInput \"Quietly now, Bearer\" replace\nclick " + whisper +
                                   "SendContainer/SendButton\nframes 120\ntree " + whisper + "ScrollView/Table\nframes 600\n",
                       "whisper");
  auto bearer = client("Bearer", again + "wait state friends Asker 12000\nopen FriendUI\nwait screen FriendUI\nframes 10\n" +
                                     "click FriendUI/TabContainer/TabButton3\nframes 5\n" +
                                     "click FriendUI/FriendContainer/ApplyContainer/ScrollView/Grid/#1/ButtonContainer/AgressButton\n" +
                                     "frames 60\nclick FriendUI/BackContainer/BackButton\nframes 30\n" + openChat +
                                     "wait state chat Quietly 12000\nclick ChatUI/Container/CloseButton\nframes 30\n" + openChat +
                                     "frames 60\ntree " + contacts + "\nclick " + contacts + "/#1/WidgetButton\nframes 30\ntree " + whisper +
                                     "ScrollView/Table\nstate chat\n",
                       "whisper");
  ASSERT_TRUE(asker->Started() && bearer->Started());
  EXPECT_EQ(bearer->Wait(), 0) << bearer->Output();
  EXPECT_EQ(asker->Wait(), 0) << asker->Output();
  const std::string a = asker->Output();
  const std::string b = bearer->Output();
  ASSERT_NE(a.find("play: whisper.play ran to its end"), std::string::npos) << a;
  ASSERT_NE(b.find("play: whisper.play ran to its end"), std::string::npos) << b;
  // The sender's own conversation shows the line.
  const std::size_t sent = a.find("> tree " + whisper + "ScrollView/Table");
  ASSERT_NE(sent, std::string::npos) << a;
  EXPECT_NE(a.find("Quietly now, Bearer", sent), std::string::npos) << a.substr(sent);
  ServerDb& db = server->Db();
  std::uint64_t askerId = 0;
  {
    auto lock = db.Lock();
    ServerDb::Stmt s(db, "SELECT dbid FROM roles WHERE name = 'Asker'");
    ASSERT_TRUE(s.Step());
    askerId = static_cast<std::uint64_t>(s.Int(0));
  }
  // Asker heads the recent contacts of the reopened window, and picking him shows his line.
  const std::size_t listed = b.find("> tree " + contacts);
  ASSERT_NE(listed, std::string::npos) << b;
  const std::size_t shown = b.find("> tree " + whisper + "ScrollView/Table", listed);
  ASSERT_NE(shown, std::string::npos) << b;
  EXPECT_NE(b.substr(listed, shown - listed).find("NameLabel [label \"Asker\"]"), std::string::npos) << b.substr(listed, shown - listed);
  const std::size_t state = b.find("> state chat", shown);
  ASSERT_NE(state, std::string::npos) << b;
  const std::string conversation = b.substr(shown, state - shown);
  EXPECT_NE(conversation.find("Asker"), std::string::npos) << conversation;
  EXPECT_NE(conversation.find("Quietly now, Bearer"), std::string::npos) << conversation;
  EXPECT_NE(b.find("line 1 ", state), std::string::npos) << b.substr(state);
  EXPECT_NE(b.find("contact " + std::to_string(askerId) + " Asker", state), std::string::npos) << b.substr(state);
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

// Two players' processes fight a battle between players to its end on their battle ground: both
// come back to the world, the server stored one winner and no battle, and each goes on to a wild
// battle, which begins (and is run from).
class PlayerBattleE2E : public QuickStartTest {
 protected:
  static inline const std::string kFoughtOut =
      "wait stage eGS_Fight 12000\nwait fight select 3000\nfight auto on\n"
      "wait screen FightResultUI|CurrencyUI 20000\nframes 95\nclick FightResultUI/NextButton if open\nframes 90\n"
      "click FightResultUI/NextButton if open\nwait fight end 3000\nframes 60\n"
      "dev fight wild 14 3\nwait stage eGS_Fight 3000\nwait fight select 3000\nfight run\nwait screen FightResultUI 3000\n"
      "frames 5\nclick FightResultUI/NextButton\nwait fight end 3000\n";
  // Plays both roads to their end; both outputs.
  std::array<std::string, 2> Fight(const std::array<std::pair<std::string, std::string>, 2>& roads, const std::string& log) {
    std::vector<std::unique_ptr<ClientProcess>> clients;
    for (const auto& [name, play] : roads) {
      clients.push_back(PlayerProcess(name, NewRoleRoad(name) + play + kFoughtOut, log, 50000));
      EXPECT_TRUE(clients.back()->Started()) << ClientProcess::Executable();
    }
    std::array<std::string, 2> outs;
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(clients[i]->Wait(), 0) << clients[i]->Output();
      outs[i] = clients[i]->Output();
    }
    return outs;
  }
  // Each side began the battle of the room type and the wild battle after it, and came back from both.
  static void ExpectBothOut(const std::array<std::string, 2>& outs, const std::string& log, std::uint32_t roomType) {
    for (const std::string& out : outs) {
      ASSERT_NE(out.find("play: " + log + ".play ran to its end"), std::string::npos) << out;
      const std::size_t fought = out.find("battle: a battle begins (room type " + std::to_string(roomType) + ")");
      ASSERT_NE(fought, std::string::npos) << out;
      EXPECT_EQ(out.find("is not in this build"), std::string::npos) << out;
      const std::size_t back = out.find("fight end: back in the world", fought);
      ASSERT_NE(back, std::string::npos) << out.substr(fought);
      const std::size_t wild = out.find("battle: a wild battle begins", back);
      ASSERT_NE(wild, std::string::npos) << out.substr(back);
      EXPECT_NE(out.find("fight end: back in the world", wild), std::string::npos) << out.substr(wild);
    }
  }
  void ExpectNoBattleOpen() {
    ServerDb& db = server->Db();
    auto lock = db.Lock();
    ServerDb::Stmt open(db, "SELECT COUNT(*) FROM battles");
    ASSERT_TRUE(open.Step());
    EXPECT_EQ(open.Int(0), 0);
  }
};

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

TEST_F(PlayerBattleE2E, TwoClientProcessesFightAGuildPvpBattleToItsEnd) {
  // The guild function (20), which the roads' new roles are below the level of.
  tweakOptions = [](LocalServerOptions& o) { o.openFunctions.push_back(20); };
  StartServer(true);
  // Each founds a guild of its own name and makes its PvP team; the captains' searches meet.
  const auto guild = [](const std::string& name) {
    return "open MainIconUI\nwait screen MainIconUI\nframes 10\n"
           "click MainIconUI/RightBottomContainer/BottomPanel/Container/ConsortiaButton\nwait screen ConsortiaUI\nframes 10\n"
           "type ConsortiaUI/CreatePanel/NameInput \"" + name + "\" replace if shown\nclick ConsortiaUI/CreatePanel/ConfirmButton if shown\n"
           "frames 30\nwait state guild chairman\nclick ConsortiaUI/GuildPanel/Tabs/PvpTeamTab\nframes 10\n"
           "click ConsortiaUI/GuildPanel/PvpTeamPanel/CreateButton\n"
           "wait text ConsortiaUI/GuildPanel/PvpTeamPanel/TeamLabel captain 1200\n"
           "click ConsortiaUI/GuildPanel/PvpTeamPanel/SearchButton\n";
  };
  const auto outs = Fight({std::pair{std::string("Banneret"), guild("Banneret")}, std::pair{std::string("Herald"), guild("Herald")}}, "guildpvp");
  ExpectBothOut(outs, "guildpvp", 150);
  ExpectNoBattleOpen();
  ServerDb& db = server->Db();
  auto lock = db.Lock();
  ServerDb::Stmt fought(db, "SELECT SUM(wins), SUM(battles) FROM guild_pvp_season_roles");
  ASSERT_TRUE(fought.Step());
  EXPECT_EQ(fought.Int(0), 1) << "one winner";
  EXPECT_EQ(fought.Int(1), 2);
}
