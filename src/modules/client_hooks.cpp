/*
 * Gives the framework, dialog, login and sound slots their working callbacks and hands the login,
 * SDK and web layers their hosts. InstallClientHooks runs the separate installers; the callbacks
 * mostly reach their managers through singletons at call time, while the hosts are static objects
 * because the singletons keep raw pointers to them. Most slots are assigned without an empty test,
 * so a repeated install writes the same callbacks again. ClearDownloadedBundles stands apart as a
 * file clean-up that the debug hook also calls.
 */
#include "world/sound/sound_mgr.h"
#include "modules/client_hooks.h"

#include <filesystem>

#include "assets/path/resource_path.h"
#include "engine/log/log.h"

#include "boot/data/game_data_center.h"
#include "boot/launch/launch.h"
#include "boot/ui/background_ui.h"
#include "core/loop/loop_ports.h"
#include "core/loop/vask_mgr.h"
#include "engine/audio/audio.h"
#include "item/manager/item_mgr.h"
#include "item/use/item_use_mgr.h"
#include "login/login_host.h"
#include "world/actor/avatar/actor_avatar.h"
#include "login/role/select_role_ui.h"
#include "login/ui/login_screen_hooks.h"
#include "modules/client_account_hosts.h"
#include "modules/client_login_host.h"
#include "modules/client_ports.h"
#include "world/objects/scene_object_factory.h"
#include "world/player/player_mgr.h"
#include "world/ui/scene_helper_mgr.h"
#include "modules/game_module_list.h"
#include "net/web/web_req_services.h"
#include "sdk/logic/tirq_sdk_logic_host.h"
#include "ui/effect/effect_tool.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/ui_framework_hooks.h"
#include "ui/widgets/star_show_ctrl.h"
#include "login/debug/game_debug_mgr.h"

namespace {

// The re-skinned edition runs while its launcher lives; the reduced build is the data centre's flag.
class ClientEdition final : public IEditionQuery {
 public:
  bool IsVaskLaunchValid() override { return VaskLaunch::Instance() != nullptr; }
  // Before the data centre exists the answer is false, so an early question counts as the full
  // build.
  bool IsVestPack() override { return GameDataCenter::HasInstance() && GameDataCenter::Instance().isVestPack; }
};

// The role screen's video silences everything; the listener's volume comes back afterwards.
struct SoundPause {
  bool paused = false;
  // Holds a meaningful value only while paused is true; it is the volume to go back to.
  float volume = 1.0f;
};

void InstallDialogHooks() {
  UIDialogHooks& dialogs = UIDialogHooks::Instance();
  dialogs.quitApplication = [] { LoginHost::Instance().Get().Quit(); };
  dialogs.hasPlayerObject = [] { return PlayerMgr::Instance().GetPlayerObject() != nullptr; };
  dialogs.channelId = [] { return GameDataCenter::Instance().GetChannelId(); };
  dialogs.isBackgroundVisible = [] { return BackgroundUI::Instance().IsVisible(); };
  dialogs.backgroundTopDownSpriteHeight = [] { return static_cast<float>(BackgroundUI::Instance().GetTopDownSpriteHeight()); };
  dialogs.isBackgroundMoreSquare = [] { return BackgroundUI::Instance().IsMoreSquare(); };
  dialogs.isItemContain = [](std::uint32_t id) { return ItemMgr::Instance().IsContain(id); };
  dialogs.useItem = [](std::uint32_t id) { ItemUseMgr::Instance().UseItem(id); };
  dialogs.effectMaxDuration = [](engine::GameObject* go) { return EffectTool::GetEffectMaxDuration(go); };
  // The dialogs pass plain integers and the casts to the avatar enums happen here, so the numbers
  // must match those enums; no range is checked.
  dialogs.stylishSpriteName = [](std::int32_t role, std::int32_t type, std::uint32_t param) {
    return AvatarTool::GetStylishSpriteName(static_cast<ePlayerRoleType>(role), static_cast<eStylishType>(type), param);
  };
}

void InstallFrameworkHooks() {
  UIFrameworkHooks& framework = UIFrameworkHooks::Instance();
  framework.playSFX = [](const std::string& name) { SoundMgr::Instance().PlaySFX(name); };
  framework.backgroundSetActive = [](bool show) { BackgroundUI::Instance().SetActive(show); };
  // The edition is asked through the loop ports, so an edition put there by someone else decides
  // here too; with none set the answer is false.
  framework.isVestPack = [] { return LoopPorts::Get().edition != nullptr && LoopPorts::Get().edition->IsVestPack(); };
  framework.isVaskLaunchRunning = [] { return LoopPorts::IsVask(); };
  // The world's main camera as the main stage holds it, and the blur effect it carries.
  framework.getMainCamera = [] { return SceneHelperMgr::Instance().GetMainCamera(); };
  // Both a null camera, as before the main stage, and a camera without the blur component are
  // accepted and change nothing.
  framework.setCameraBlur = [](engine::GameObject* camera, bool on) {
    if (camera == nullptr) return;
    if (auto* blur = camera->GetComponent<engine::BlurOptimized>()) blur->SetEnabled(on);
  };
  DebugHooks& debug = DebugHooks::Instance();
  if (!debug.clearBundleCache) debug.clearBundleCache = [] { ClearDownloadedBundles(); };
  // The star widget's debug keys follow the presence of the debug manager, asked again at each
  // query.
  StarShowCtrl::SetDebugKeysQuery([] { return GameDebugMgr::Instance() != nullptr; });
}

void InstallSoundHooks() {
  LoginScreenHooks::Instance().playMusic = [](const std::string& name) { SoundMgr::Instance().PlaySound(name); };
  // Static so that the two callbacks share it after this function returns, and so that a repeated
  // install during a pause does not lose the saved volume.
  static SoundPause pause;
  SelectRoleHooks& role = SelectRoleHooks::Instance();
  role.pauseAllSound = [] {
    // A second pause must not save again. With the volume at 0.8, the first call stores 0.8 and
    // sets 0; saving once more would store 0, and resuming would leave the game silent.
    if (pause.paused) return;
    pause = {true, engine::AudioListener::volume()};
    engine::AudioListener::SetVolume(0.0f);
  };
  role.resumeAllSound = [] {
    // A resume without a pause returns here, so it cannot overwrite the current volume with an old
    // one.
    if (!pause.paused) return;
    pause.paused = false;
    engine::AudioListener::SetVolume(pause.volume);
  };
}

void InstallHosts() {
  // Process-wide: the singletons keep pointers to them.
  static ClientLoginHost login;
  static ClientSDKLogicHost sdkLogic;
  static ClientWebReqHost web;
  static ClientRoleSource role;
  static ClientAccountSource account;
  LoginHost::Instance().Set(&login);
  TirqSDKFrameWork::TirqSDKLogicHost::Instance().SetHost(&sdkLogic);
  WebReqServices::Instance().SetHost(&web);
  // The request layer takes two separate objects: the host, and the source it reads the player's
  // role from.
  WebReqServices::Instance().SetPlayerSource(&role);
  GameDataCenter::Instance().SetAccountSource(&account);
}

}  // namespace

int ClearDownloadedBundles() {
  namespace fs = std::filesystem;
  const fs::path folder = ResourcePath::GetPersistDataFilePath();
  std::error_code ec;
  // A folder that does not exist yet, or cannot be examined, counts as nothing to clear.
  if (!fs::is_directory(folder, ec)) return 0;
  int removed = 0;
  // With the error code given, a folder that cannot be opened yields an empty range instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
    // Each entry has its own error code, so one file that cannot be removed is logged and the loop
    // goes on to the next.
    std::error_code one;
    // Subfolders are skipped and not entered, so files inside them stay as well.
    if (!entry.is_regular_file(one)) continue;
    // Only files really removed are counted: with three files and one of them locked, the result
    // is 2 and one warning.
    if (fs::remove(entry.path(), one)) {
      ++removed;
    } else {
      ELOG_WARN("debug: {} not removed: {}", entry.path().string(), one.message());
    }
  }
  ELOG_INFO("debug: {} downloaded bundles removed; the next start fetches them again", removed);
  return removed;
}

void InstallClientHooks() {
  LoopPorts& ports = LoopPorts::Get();
  // Kept if already set, so an edition supplied beforehand survives the install.
  if (ports.edition == nullptr) ports.edition = std::make_shared<ClientEdition>();
  VaskMgr::Instance().SetModuleCatalog(GameModuleList());
  InstallHosts();
  InstallDialogHooks();
  InstallFrameworkHooks();
  InstallSoundHooks();
}
