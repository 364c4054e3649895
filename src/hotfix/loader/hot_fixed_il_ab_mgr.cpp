/*
 * Decides after the login version check which script assembly runs, fetches it where needed and
 * starts the one script domain of the run. For a bug-level update, ConfigRoutine gets the table
 * and queues the matching rows; NextLuaHotFixedVersion then starts a LoadILHotFixedVersion for one
 * row at a time, and each load reports back to advance the queue. Both the fetched and the
 * built-in path end in StartLoad, which does nothing once a domain exists. When the queue is
 * empty, the new version is saved and the finished event tells any subscribers.
 */
#include "hotfix/loader/hot_fixed_il_ab_mgr.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/path/resource_path.h"
#include "core/services/local_save.h"
#include "core/util/directory_utility.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "engine/net/http_client.h"
#include "engine/storage/storage.h"
#include "hotfix/adaptor/cross_binding_adaptor.h"
#include "hotfix/app/il_app.h"
#include "hotfix/bridge/script_net_bridge.h"
#include "hotfix/loader/hot_fix_names.h"

namespace fs = std::filesystem;
using engine::script::ScriptError;
using engine::script::Value;

namespace {

constexpr int64_t kFetchTimeoutMs = 10000;

// Replaces the file, creating its folders first. Errors from those steps are not reported on their
// own; a path that cannot be opened leaves the stream failed and gives false.
bool WriteFile(const std::string& path, std::string_view bytes) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  fs::remove(path, ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

engine::HttpRequest PlainGet(const std::string& url) {
  engine::HttpRequest r;
  r.url = url;
  r.timeoutMs = kFetchTimeoutMs;
  // Script assemblies are bundles, not answers.
  r.maxBodyBytes = engine::HttpRequest::kLargeReplyLimit;
  return r;
}

}  // namespace

std::optional<ClientVersionNumbers> ClientVersionNumbers::Parse(std::string_view text) {
  ClientVersionNumbers v;
  uint32_t* parts[] = {&v.big, &v.small, &v.bug};
  const char* p = text.data();
  const char* end = text.data() + text.size();
  for (int i = 0; i < 3; ++i) {
    auto [next, ec] = std::from_chars(p, end, *parts[i]);
    if (ec != std::errc() || next == p) return std::nullopt;
    p = next;
    if (i < 2) {
      if (p == end || *p != '.') return std::nullopt;
      ++p;
    }
  }
  if (p != end) return std::nullopt;
  return v;
}

LoginVersionError ClientVersionNumbers::Compare(std::string_view newest, std::string_view own) {
  const ClientVersionNumbers n = Parse(newest).value_or(ClientVersionNumbers{});
  const ClientVersionNumbers c = Parse(own).value_or(ClientVersionNumbers{});
  if (c.big != n.big) return c.big < n.big ? LoginVersionError::Big : LoginVersionError::None;
  if (c.small != n.small) return c.small < n.small ? LoginVersionError::Small : LoginVersionError::None;
  return c.bug < n.bug ? LoginVersionError::Bug : LoginVersionError::None;
}

// Accepts relative paths whose segments consist of letters, digits, '_', '.' and '-'. The name is
// later joined to the local script folder, so "..", a leading slash and empty segments are refused
// to keep the result below that folder.
bool IsSafeScriptPath(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  size_t start = 0;
  // The bound includes name.size() so that a trailing slash is caught: for "a/" the second round
  // starts at 2, finds an empty segment and returns false.
  while (start <= name.size()) {
    const size_t slash = name.find('/', start);
    const std::string_view seg = name.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    for (char c : seg) {
      const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
                      c == '.' || c == '-';
      if (!ok) return false;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

HotFixedILABMgr::HotFixedILABMgr() {
  std::string folder = ResourcePath::GetPersistDataFilePath();
  // File names are appended directly to the resulting path, so every part of it must end in a
  // slash.
  if (folder.empty() || folder.back() != '/') folder += '/';
  localSaveHotFixedILPath = folder + std::string(HotFixNames::SCRIPT_FOLDER) + "/";
  ResourcePath::SetHotFixFolderName(std::string(HotFixNames::SCRIPT_FOLDER));
  HOTFIX_CTOR(HotFixedILABMgr, ctor);
}

// The routine and the callbacks of the loads use this object, so both are stopped before its
// members go.
HotFixedILABMgr::~HotFixedILABMgr() {
  engine::StopRoutine(configRoutine);
  versionLoads.clear();
}

void HotFixedILABMgr::OnCheckLoginVersionAction(LoginVersionError verdict, std::string downloadUrl) {
  HOTFIX_VOID(HotFixedILABMgr, OnCheckLoginVersionAction, static_cast<int32_t>(verdict), downloadUrl);
  if (reskinLaunchPresent) {
    FinishAtOnce();
    return;
  }
  // These verdicts load nothing and raise no finished event.
  if (verdict == LoginVersionError::Big || verdict == LoginVersionError::Small) return;
  if (verdict != LoginVersionError::Bug) {
    FinishAtOnce();
    return;
  }
  const VersionInfo versions = versionSource();
  const std::optional<ClientVersionNumbers> installed = ClientVersionNumbers::Parse(versions.clientVersion);
  // Only the bug part is compared: with lastBugVersion 4 and 1.2.4 installed, no table is fetched.
  // A lastBugVersion of 0 never takes this way out.
  if (lastBugVersion != 0 && installed && lastBugVersion == installed->bug) {
    FinishAtOnce();
    return;
  }
  const std::string saved = LocalSave::GetString(HotFixNames::SAVED_VERSION_KEY, "0.0.0");
  if (saved != versions.newClientVersion) {
    const std::optional<ClientVersionNumbers> savedNumbers = ClientVersionNumbers::Parse(saved);
    // Files fetched for a version other than the installed one are dropped. With nothing saved the
    // comparison uses 0.0.0, so leftovers from an unknown state go as well.
    if (savedNumbers != installed && fs::is_directory(localSaveHotFixedILPath)) {
      DirectoryUtility::DeleteAllFile(localSaveHotFixedILPath);
    }
  }
  // An earlier check may still be waiting for its table; two routines would both rebuild
  // hotFixedList.
  engine::StopRoutine(configRoutine);
  configRoutine = engine::StartRoutine(ConfigRoutine());
}

// The domain is started before the event, so subscribers already find it in place.
void HotFixedILABMgr::FinishAtOnce() {
  InitDefaultILHotMgr();
  OnILHotfixedFinishedAction.Invoke();
}

// In a unity batch this file counts as a header of the batch's unit, and GCC then takes the
// coroutine frame's field of a lambda type for a leak of internal linkage; compiled alone it
// does not.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif
// Repeats until the table has been fetched or a usable local copy exists, then builds the queue
// and starts on it.
engine::Routine HotFixedILABMgr::ConfigRoutine() {
  const std::string configName(HotFixNames::CONFIG_FILE);
  for (;;) {
    onLoadILHotFixedProgressAction.Invoke(configName);
    ILHotfixedConfigMgr::Instance().Clear();
    const std::string localFile = localSaveHotFixedILPath + configName;
    const VersionInfo versions = versionSource();
    const std::string saved = LocalSave::GetString(HotFixNames::SAVED_VERSION_KEY, "0.0.0");
    // The saved version is written only after the whole queue is done. A run that was interrupted
    // before that fetches the table again, even if a copy lies on disk.
    if (saved != versions.newClientVersion || !fs::exists(localFile)) {
      auto request = std::make_unique<engine::WebRequest>(PlainGet(ResourcePath::GetRemoteHotFixedILPath(configName)));
      engine::WebRequest* r = request.get();
      co_await engine::WaitUntil([r] { return r->IsDone(); });
      if (!r->Response().Succeeded()) {
        ELOG_WARN("hotfix: fetching {} failed (status {}, {}); trying again in a second", configName,
                  r->Response().status, r->Response().error);
        // r points into this request and is invalid from here on; the next round creates a new
        // one.
        request.reset();
        co_await engine::WaitSeconds(1.0f);
        continue;
      }
      if (!WriteFile(localFile, r->Response().body)) ELOG_ERROR("hotfix: cannot write {}", localFile);
      request.reset();
    }
    std::string text;
    {
      std::ifstream in(localFile, std::ios::binary);
      text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    try {
      ILHotfixedConfigMgr::Instance().Init(text, configName);
    } catch (const std::exception& e) {
      ELOG_ERROR("hotfix: {} is malformed: {}", configName, e.what());
    }
    const std::optional<ClientVersionNumbers> newest = ClientVersionNumbers::Parse(versions.newClientVersion);
    hotFixedList.clear();
    for (const auto& [id, row] : ILHotfixedConfigMgr::Instance().config) {
      // Rows for other versions are left out, as are rows whose version does not parse. If the new
      // version itself does not parse, the queue stays empty.
      if (!newest || ClientVersionNumbers::Parse(row->Version) != newest) continue;
      // An empty name is allowed through: it selects the built-in assembly in Fetch.
      if (!row->Name.empty() && !IsSafeScriptPath(row->Name)) {
        ELOG_ERROR("hotfix: row {} of {} names the folder '{}', which is not a plain relative path; skipped", row->ID,
                   configName, row->Name);
        continue;
      }
      hotFixedList.push_back(row);
    }
    // Ascending order, while the queue is worked from its back, so the highest ID is handled
    // first. Of rows 5 and 7, row 7 gets to start the domain.
    std::stable_sort(hotFixedList.begin(), hotFixedList.end(),
                     [](const auto& a, const auto& b) { return a->ID < b->ID; });
    NextLuaHotFixedVersion();
    co_return;
  }
}
#pragma GCC diagnostic pop

void HotFixedILABMgr::NextLuaHotFixedVersion() {
  HOTFIX_VOID(HotFixedILABMgr, NextLuaHotFixedVersion);
  if (hotFixedList.empty()) {
    // If a row has already started the domain, this load returns at once and only the event has an
    // effect.
    if (OnILHotfixedFinishedAction.HasSubscribers()) {
      InitDefaultILHotMgr();
      OnILHotfixedFinishedAction.Invoke();
    }
    const VersionInfo versions = versionSource();
    if (auto newest = ClientVersionNumbers::Parse(versions.newClientVersion)) lastBugVersion = newest->bug;
    // Recorded last, so that the next run with the same new version can use the local table.
    LocalSave::SetString(HotFixNames::SAVED_VERSION_KEY, versions.newClientVersion);
    return;
  }
  // Finished loads are released here and not in their own callback, which still runs inside the
  // load.
  std::erase_if(versionLoads, [](const auto& l) { return !l->IsRunning(); });
  auto load = std::make_unique<LoadILHotFixedVersion>(
      hotFixedList.back(), localSaveHotFixedILPath,
      [this](const std::shared_ptr<ILHotfixedConfig>& row) { onHotfixedVersionHandleFinished(row); },
      [this](const std::string& name) { onLoadLuaHotFixedProgress(name); });
  LoadILHotFixedVersion* started = load.get();
  versionLoads.push_back(std::move(load));
  started->Start();
}

void HotFixedILABMgr::onHotfixedVersionHandleFinished(const std::shared_ptr<ILHotfixedConfig>& row) {
  auto it = std::find(hotFixedList.begin(), hotFixedList.end(), row);
  // A load whose row has left the queue, for instance because the list was rebuilt meanwhile, must
  // not advance it.
  if (it == hotFixedList.end()) return;
  hotFixedList.erase(it);
  NextLuaHotFixedVersion();
}

void HotFixedILABMgr::onLoadLuaHotFixedProgress(const std::string& name) { onLoadILHotFixedProgressAction.Invoke(name); }

void HotFixedILABMgr::InstallAdaptors() { ILAdaptorRegistry::Install(); }

// The path serves both as the file to load and as the mark of a download, which lets StartLoad
// fall back to the built-in assembly.
void HotFixedILABMgr::InitILHotMgr(const std::string& file) {
  HOTFIX_VOID(HotFixedILABMgr, InitILHotMgr, file);
  const std::string key = engine::storage::Storage::Settings().GetString(HotFixNames::PUBLIC_KEY_SETTING);
  StartLoad(std::make_unique<FileSystemResLoad>(file, key), file);
}

void HotFixedILABMgr::InitDefaultILHotMgr() {
  HOTFIX_VOID(HotFixedILABMgr, InitDefaultILHotMgr);
  StartLoad(nullptr, std::nullopt);
}

// Creates the domain and runs the scripts' start-up. A null loader means the built-in assembly;
// fetchedFile is set only for a download. With rows 7 and 5 queued, row 7 or its fallback sets the
// domain, and the call for row 5 returns at the first line.
void HotFixedILABMgr::StartLoad(std::unique_ptr<IILResLoad> loader, std::optional<std::string> fetchedFile) {
  if (appDomain) return;  // the first assembly of the run stays
  if (!loader) loader = std::make_unique<RuntimeResLoad>();
  const std::string streamName = "Data/" + std::string(HotFixNames::ASSEMBLY_FILE);
  std::optional<std::string> assembly = loader->GetStream(streamName);
  std::string source = fetchedFile.value_or("built-in");
  if (!assembly && fetchedFile) {
    // A refused or unreadable download must not leave the client without its own scripts; the
    // file goes so that the next run fetches it again.
    ELOG_WARN("hotfix: {} is not loaded; the built-in script assembly runs instead", *fetchedFile);
    std::error_code ec;
    fs::remove(*fetchedFile, ec);
    loader = std::make_unique<RuntimeResLoad>();
    assembly = loader->GetStream(streamName);
    source = "built-in";
  }
  appDomain = std::make_unique<engine::script::ScriptDomain>();
  // The native functions are registered before the assembly is loaded, so its modules can already
  // use them.
  onAppDomainCreate();
  if (assembly) {
    try {
      appDomain->LoadAssembly(*assembly, source);
    } catch (const std::exception& e) {
      ELOG_ERROR("hotfix: script assembly {} failed to load: {}", source, e.what());
    }
  } else {
    ELOG_ERROR("hotfix: no script assembly could be read; the domain runs without scripts");
  }
  ILApp::Instance().RegisterGeneric();
  // A type that is missing or has no Init without parameters is passed over silently. Exceptions
  // are caught per type, so one failing Init does not keep the others from running.
  auto initType = [this](const std::string& type) {
    try {
      if (appDomain->HasType(type)) {
        if (auto init = appDomain->FindStaticMethod(type, "Init", 0)) appDomain->Invoke(*init, Value(), {});
      }
    } catch (const std::exception& e) {
      ELOG_ERROR("hotfix: {}.Init failed: {}", type, e.what());
    }
  };
  // The application goes first: its instance can then exist before hooks and auto-start types run.
  initType(std::string(HotFixNames::HOT_APP));
  try {
    // Shares its try block with the auto-start loop, so a throw here also skips those types.
    const int32_t filled = appDomain->InstallHooks(platform);
    ELOG_INFO("hotfix: {} hook slots filled", filled);
    for (const std::string& type : appDomain->AutoStartTypes()) initType(type);
  } catch (const std::exception& e) {
    ELOG_ERROR("hotfix: installing the script marks failed: {}", e.what());
  }
}

void HotFixedILABMgr::onAppDomainCreate() {
  ScriptNetBridge::Register(*appDomain);
  onAppDomainCreateAction.Invoke(*appDomain);
}

LoadILHotFixedVersion::LoadILHotFixedVersion(std::shared_ptr<ILHotfixedConfig> row, std::string localFolder,
                                             std::function<void(const std::shared_ptr<ILHotfixedConfig>&)> finished,
                                             std::function<void(const std::string&)> progress)
    : onLoadILHotFixedProgress(std::move(progress)),
      onHandleFinishedAction(std::move(finished)),
      hotFixedCfg(std::move(row)),
      localSaveHotFixedILPath(std::move(localFolder)) {}

// Stops a fetch that is still waiting, because the routine uses the members of this object.
LoadILHotFixedVersion::~LoadILHotFixedVersion() { engine::StopRoutine(routine); }

void LoadILHotFixedVersion::Start() { routine = engine::StartRoutine(Fetch()); }

// In a unity batch this file counts as a header of the batch's unit, and GCC then takes the
// coroutine frame's field of a lambda type for a leak of internal linkage; compiled alone it
// does not.
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wsubobject-linkage"
#endif
// Finds the row's assembly on disk or downloads it, and reports exactly once on each path that
// runs to its end. Unlike the table, a failed download is not retried; it reports no file, which
// selects the built-in assembly.
engine::Routine LoadILHotFixedVersion::Fetch() {
  if (hotFixedCfg->Name.empty()) {
    Report(std::nullopt);
    co_return;
  }
  const std::string name = hotFixedCfg->Name + "/" + std::string(HotFixNames::ASSEMBLY_FILE);
  if (onLoadILHotFixedProgress) onLoadILHotFixedProgress(name);
  const std::string localFile = localSaveHotFixedILPath + name;
  std::error_code ec;
  fs::create_directories(fs::path(localFile).parent_path(), ec);
  // A copy from an earlier run is used without asking the server. StartLoad tries to delete a file
  // that it could not read or accept, so such a copy is not picked up here again.
  if (fs::exists(localFile)) {
    Report(localFile);
    co_return;
  }
  auto request = std::make_unique<engine::WebRequest>(PlainGet(ResourcePath::GetRemoteHotFixedILPath(name)));
  engine::WebRequest* r = request.get();
  co_await engine::WaitUntil([r] { return r->IsDone(); });
  std::optional<std::string> file;
  if (!r->Response().Succeeded()) {
    ELOG_WARN("hotfix: fetching {} failed (status {}, {})", name, r->Response().status, r->Response().error);
  } else if (WriteFile(localFile, r->Response().body)) {
    file = localFile;
  } else {
    ELOG_ERROR("hotfix: cannot write {}", localFile);
  }
  request.reset();
  Report(file);
}
#pragma GCC diagnostic pop

// The assembly is loaded before the callback, since the callback may empty the queue and raise the
// finished event, whose subscribers expect a domain.
void LoadILHotFixedVersion::Report(std::optional<std::string> file) {
  if (file) {
    HotFixedILABMgr::Instance().InitILHotMgr(*file);
  } else {
    HotFixedILABMgr::Instance().InitDefaultILHotMgr();
  }
  if (onHandleFinishedAction) onHandleFinishedAction(hotFixedCfg);
}
