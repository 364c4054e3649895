/*
 * Connects the bundle update to the start-up by passing its requests to the data centre, the
 * screens, the message table and the game process. Progress for a screen that does not exist is
 * dropped. ShowABSize and CopyStreamingAssetsFile hold decisions of their own: the first goes on
 * without an answer when nobody can be asked, the second checks the name, copies and reports the
 * result through its callback before it returns.
 */
#include "boot/launch/boot_hot_update_host.h"
#include "core/util/hotfix_hook.h"

#include <filesystem>
#include <system_error>

#include "assets/path/resource_path.h"
#include "boot/data/game_data_center.h"
#include "boot/launch/launch.h"
#include "boot/ui/hot_update_ui.h"
#include "boot/ui/vask_loading_ui.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/game_process_mgr.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"
#include "hotfix/bridge/hot_app_config_bridge.h"
#include "ui/dialog/loading_ui.h"

int32_t BootHotUpdateHost::GetRemoteResVersion() {
  HOTFIX_RET(BootHotUpdateHost, GetRemoteResVersion);
  return GameDataCenter::Instance().GetRemoteResVersion();
}

void BootHotUpdateHost::UpdateLoadingUI(float ratio, const std::string& text) {
  HOTFIX_VOID(BootHotUpdateHost, UpdateLoadingUI, ratio, text);
  if (LoadingUI* ui = LoadingUI::Instance()) ui->UpdateUI(ratio, text);
}

std::string BootHotUpdateHost::GetStartUpMessage(const std::string& msgId) {
  HOTFIX_RET(BootHotUpdateHost, GetStartUpMessage, msgId);
  return PreMsgCfgTool::GetMessage(msgId);
}

bool BootHotUpdateHost::IsVaskEdition() {
  HOTFIX_RET(BootHotUpdateHost, IsVaskEdition);
  // Either sign is enough: a live VaskLaunch or the flag in the data centre.
  return VaskLaunch::Instance() != nullptr || GameDataCenter::Instance().isVestPack;
}

void BootHotUpdateHost::ShowABSize(int64_t size, std::function<void()> onAgree) {
  HOTFIX_VOID(BootHotUpdateHost, ShowABSize, size, onAgree);
  HotUpdateUI* ui = HotUpdateUI::Instance();
  if (ui != nullptr) ui->CheckLoadResource();
  // Asked only after CheckLoadResource has run; a screen that still has no parent object counts as
  // no screen.
  if (ui == nullptr || ui->GetParentGO() == nullptr) {
    // Without the question screen nobody could ever answer: go on rather than stop the start.
    ELOG_WARN("no download question screen; the update of {} bytes goes on", size);
    if (onAgree) onAgree();
    return;
  }
  ui->ShowABSize(size, std::move(onAgree));
}

void BootHotUpdateHost::StartGameProcess() {
  HOTFIX_VOID(BootHotUpdateHost, StartGameProcess);
  GameProcessMgr::Instance().Start();
}

void BootHotUpdateHost::SetVaskLoadingRatio(float ratio) {
  HOTFIX_VOID(BootHotUpdateHost, SetVaskLoadingRatio, ratio);
  if (VaskLoadingUI* ui = VaskLoadingUI::Instance()) ui->SetRatio(ratio);
}

void BootHotUpdateHost::OnLoadAllConfigFinished() {
  HOTFIX_VOID(BootHotUpdateHost, OnLoadAllConfigFinished);
  HotAppConfigBridge().OnLoadAllConfigFinished();
}

void BootHotUpdateHost::CopyStreamingAssetsFile(const std::string& loadName, const std::string& targetPath,
                                                std::function<void(bool)> completion) {
  HOTFIX_VOID(BootHotUpdateHost, CopyStreamingAssetsFile, loadName, targetPath, completion);
  namespace fs = std::filesystem;
  const fs::path name(loadName);
  // The root name test matters on Windows, where "C:file" is relative yet names a drive.
  bool inside = !loadName.empty() && name.is_relative() && !name.has_root_name();
  // Compares whole path parts without touching the disk: "a/../b" is refused even though it would
  // end up inside, while "a..b" passes.
  for (const fs::path& part : name) inside = inside && part != "..";
  bool ok = false;
  if (engine::storage::Storage::DiskFull()) {
    // Said once already; every copy would fail the same way.
  } else if (!inside) {
    ELOG_ERROR("packaged file copy refused: '{}' leaves the package folder", loadName);
  } else {
    // With an error code these file system calls report failure as a value instead of throwing, so
    // the completion below is still reached.
    std::error_code error;
    const fs::path target(targetPath);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    // A failed folder creation skips the copy and keeps its own error for the message below. An
    // existing target is overwritten.
    ok = !error && fs::copy_file(ResourcePath::GetStreamAssetsFilePath(loadName), target,
                                 fs::copy_options::overwrite_existing, error) &&
         !error;
    if (!ok && error == std::errc::no_space_on_device) {
      engine::storage::Storage::ReportDiskFull(targetPath);
    } else if (!ok) {
      ELOG_WARN("packaged file '{}' not copied: {}", loadName, error.message());
    }
  }
  // Reached on the refused and disk-full paths too, with false, so a waiting caller gets its
  // answer.
  if (completion) completion(ok);
}
