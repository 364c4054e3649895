#pragma once
// The quick start's fixture: the client from its first frame, against a local server started here on
// free ports: the real launcher, start-up states, bundle update and tables, driven by the shipped play
// files. Shared by the quick_start_*_test.cpp files, one per road.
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

namespace quick_start_e2e {

using testsupport::SourceDir;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The functions the quick start opens, for the cases that play its files beyond the first road: the
// lottery eggs open at any level; the daily quests are open for the daily steps, the cross-server
// league and the newcomer shop for theirs; the fashion, rankings, duel invitations, leagues, guild,
// events, welfare, first top-up, challenges and rune egg the files enter before their levels.
extern const std::vector<std::uint32_t> kQuickStartOpenFunctions;
constexpr const char* kPlatform = "Android_GooglePlay_98";
// The one content file changed between the shipped bundles and the server's.
constexpr const char* kChangedFile = "ui/NoticeUI.tpl";
constexpr const char* kChangedBundle = "ui/noticeui";

std::string ReadText(const fs::path& path);
void WriteText(const fs::path& path, const std::string& text);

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

}  // namespace quick_start_e2e
