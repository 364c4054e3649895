/*
 * Works out which bundles have to be installed, as a chain of routines in which each stage starts
 * the next from its done callback. Refresh has the packaged list read, then the remote one; Merge
 * picks one source per bundle, and NeedListCO keeps the entries whose installed version differs. A
 * remote fetch that fails is tried again, but a list that cannot be parsed, or two empty lists,
 * end the chain with a log line and no callback.
 */
#include "assets/update/asset_bundle_download_data.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/asset_bundle_encryption.h"
#include "assets/manager/load_ab_policy_mgr.h"
#include "assets/path/resource_path.h"
#include "assets/update/bundle_fetch.h"
#include "assets/update/hot_update_host.h"
#include "core/services/co_delegator.h"
#include "core/services/local_save.h"
#include "core/services/local_save_def.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kPackagedListTimeoutMs = 10'000;
constexpr int64_t kRemoteListTimeoutMs = 35'000;

// A byte order mark at the front would otherwise reach the parser as part of the first entry; its
// UTF-8 form is three bytes long.
std::string WithoutBom(std::string text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  return text;
}

const AssetBundleBaseInfo::Map& EmptyMap() {
  static const AssetBundleBaseInfo::Map empty;
  return empty;
}

// The device copy of the remote list; false (logged) when it cannot be written whole.
bool WriteDeviceCopy(const std::string& path, const std::string& bytes) {
  std::error_code ec;
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the last buffered bytes, so a full disk may show only now; testing the stream
  // earlier could pass a cut-off file.
  out.close();
  if (!out) {
    // Taken before logging, which may change errno.
    const int error = errno;
    ELOG_ERROR("remote bundle list: cannot write the device copy {}: {}", path, std::strerror(error));
    if (error == ENOSPC) engine::storage::Storage::ReportDiskFull(path);
    // The recorded version can already equal this one when the copy had gone missing, so a partial
    // file left here would be taken as whole on the next start.
    fs::remove(path, ec);
    return false;
  }
  return true;
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

RoutineOwner::~RoutineOwner() { engine::StopRoutine(handle_); }

void RoutineOwner::Stop() {
  HOTFIX_VOID(RoutineOwner, Stop);
  engine::StopRoutine(handle_);
  handle_ = {};
}

// One handle per owner: a routine started here ends the owner's previous one, while the readers
// held as members run on handles of their own.
void RoutineOwner::Run(engine::Routine routine) {
  engine::StopRoutine(handle_);
  handle_ = CoDelegator::Coroutine(std::move(routine));
}

// ---- packaged list

void AssetBundleStreamingAssetsData::Init(std::function<void()> onInitDone) {
  HOTFIX_VOID(AssetBundleStreamingAssetsData, Init, onInitDone);
  onInitDoneDelegate = std::move(onInitDone);
  Run(InitCO());
}

const AssetBundleBaseInfo::Map& AssetBundleStreamingAssetsData::GetStreamingAssetsABDict() const {
  return _m_streamingAssetsABDic ? *_m_streamingAssetsABDic : EmptyMap();
}

engine::Routine AssetBundleStreamingAssetsData::InitCO() {
  BundleFetch fetch(ResourcePath::GetStreamAssetsFilePathByHandleLocalUrl(AssetBundleConst::ENCRYABINFOFILE),
                    kPackagedListTimeoutMs);
  while (!fetch.IsDone()) co_await engine::NextFrame();
  if (!fetch.Succeeded() || fetch.Body().empty()) {
    ELOG_ERROR("packaged bundle list missing or empty ({}); the refresh stops", fetch.ErrorText());
    co_return;
  }
  try {
    // The file is fetched as ENCRYABINFOFILE, but DecryBytes is given LZMAASSETBUNDLEINFOFILE, the
    // name of the remote list, which is parsed without decryption. Decrypting and parsing share
    // the try, so a failure of either ends the refresh.
    const std::string text = WithoutBom(AssetBundleEncryption::DecryBytes(fetch.Body(), AssetBundleConst::LZMAASSETBUNDLEINFOFILE));
    _m_streamingAssetsABDic = AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, text);
  } catch (const std::exception& e) {
    ELOG_ERROR("packaged bundle list cannot be read: {}; the refresh stops", e.what());
    co_return;
  }
  if (onInitDoneDelegate) onInitDoneDelegate();
}

// ---- remote list

void AssetBundleRemoteData::Init(std::function<void()> onInitDone) {
  HOTFIX_VOID(AssetBundleRemoteData, Init, onInitDone);
  onInitDoneDelegate = std::move(onInitDone);
  Run(InitCO());
}

const AssetBundleBaseInfo::Map& AssetBundleRemoteData::GetRemoteAssetsABDict() const {
  return _m_remoteAssetBundleDic ? *_m_remoteAssetBundleDic : EmptyMap();
}

engine::Routine AssetBundleRemoteData::InitCO() {
  const std::string fileName(AssetBundleConst::LZMAASSETBUNDLEINFOFILE);
  const std::string devicePath = ResourcePath::GetPersistDataFilePathByHandleLocalUrl(fileName, false);
  float pause = kFirstRetrySeconds;
  for (;;) {
    // Read again on each attempt, so a retry follows a version that has changed meanwhile. Within
    // one attempt the same number serves the copy's check, the address and the record.
    const int32_t version = HotUpdateHost::Current().GetRemoteResVersion();
    std::string text;
    std::error_code ec;
    std::optional<std::string> copy;
    // The copy counts only if its recorded version matches: with 11 recorded and 12 wanted, the
    // file is ignored and the list fetched anew.
    if (fs::is_regular_file(devicePath, ec) &&
        LocalSave::GetInt(LocalSaveDef::REMOTE_AB_FILE_INFO_RES_VERSION, 0) == version) {
      copy = ReadWholeFile(devicePath);
    }
    if (copy) {
      text = std::move(*copy);
    } else {
      BundleFetch fetch(ResourcePath::GetRemoteFilePath(fileName, version), kRemoteListTimeoutMs);
      while (!fetch.IsDone()) co_await engine::NextFrame();
      if (fetch.Succeeded()) {
        // The recorded version vouches for the device copy, so it follows a complete write only.
        if (WriteDeviceCopy(devicePath, fetch.Body())) {
          LocalSave::SetInt(LocalSaveDef::REMOTE_AB_FILE_INFO_RES_VERSION, version);
        }
        // The fetched text is used from memory, so a failed device write costs only a new fetch
        // next time.
        text = fetch.Body();
      } else {
        ELOG_WARN("remote bundle list of version {} not fetched: {}", version, fetch.ErrorText());
      }
    }
    if (!text.empty()) {
      try {
        _m_remoteAssetBundleDic = AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, WithoutBom(std::move(text)));
      } catch (const std::exception& e) {
        ELOG_ERROR("remote bundle list of version {} cannot be read: {}; the refresh stops", version, e.what());
        co_return;
      }
      if (onInitDoneDelegate) onInitDoneDelegate();
      co_return;
    }
    ELOG_INFO("remote bundle list: next attempt in {} s", pause);
    co_await engine::WaitRealSeconds(pause);
    // Failed attempts wait 1, 2, 4, 8 and 16 seconds, then 30 each time, as 32 is above the cap.
    pause = std::min(pause * 2.0f, kMaxRetrySeconds);
  }
}

// ---- run set

void AssetBundleGameNewestData::Init(std::function<void()> onInitDone) {
  HOTFIX_VOID(AssetBundleGameNewestData, Init, onInitDone);
  onInitDoneDelegate = std::move(onInitDone);
  Run(ReadStreamingCO());
}

engine::Routine AssetBundleGameNewestData::ReadStreamingCO() {
  IHotUpdateHost& host = HotUpdateHost::Current();
  host.UpdateLoadingUI(0.125f, host.GetStartUpMessage("AssetBundleGameNewestData_0"));
  co_await engine::NextFrame();
  // Capturing this holds because the reader is a member: it goes, and its routine stops, with this
  // object.
  _m_tempStreamingAssetsData.Init([this] { Run(ReadRemoteCO()); });
}

engine::Routine AssetBundleGameNewestData::ReadRemoteCO() {
  IHotUpdateHost& host = HotUpdateHost::Current();
  host.UpdateLoadingUI(0.15f, host.GetStartUpMessage("AssetBundleGameNewestData_1"));
  co_await engine::NextFrame();
  _m_tempRemoteAssetBundleData.Init([this] { Merge(); });
}

// Chooses the source of each bundle. With both lists filled, the remote one decides which bundles
// exist, and a tie goes to the package: package 7 against remote 7 takes the packaged copy,
// package 6 against remote 7 takes the server's. With one list empty, the other is taken whole.
void AssetBundleGameNewestData::Merge() {
  _m_gameRunAssetBundleDic.Clear();
  const AssetBundleBaseInfo::Map& packaged = _m_tempStreamingAssetsData.GetStreamingAssetsABDict();
  const AssetBundleBaseInfo::Map& remote = _m_tempRemoteAssetBundleData.GetRemoteAssetsABDict();
  if (packaged.Empty() && remote.Empty()) {
    ELOG_ERROR("both bundle lists are empty; the refresh stops");
    return;
  }
  if (remote.Empty()) {
    for (const auto& [name, info] : packaged) _m_gameRunAssetBundleDic.Add(name, {true, info});
  } else if (packaged.Empty()) {
    for (const auto& [name, info] : remote) _m_gameRunAssetBundleDic.Add(name, {false, info});
  } else {
    // A bundle only the package lists is no longer part of the game.
    for (const auto& [name, info] : remote) {
      const AssetBundleBaseInfo* inPackage = packaged.Find(name);
      if (inPackage != nullptr && inPackage->Version >= info.Version) {
        _m_gameRunAssetBundleDic.Add(name, {true, *inPackage});
      } else {
        _m_gameRunAssetBundleDic.Add(name, {false, info});
      }
    }
  }
  if (onInitDoneDelegate) onInitDoneDelegate();
}

// ---- needed list

void AssetBundleDownloadData::Refresh(std::function<void()> onDone) {
  HOTFIX_VOID(AssetBundleDownloadData, Refresh, onDone);
  Stop();  // a needed-list pass of the old run set must not outlive it
  _mDNewestAbData = std::make_unique<AssetBundleGameNewestData>();
  _mDNewestAbData->Init([this, onDone = std::move(onDone)] { Run(NeedListCO(onDone)); });
}

// Takes the callback by value, as the routine suspends and a reference to the caller's function
// could be gone when it resumes.
engine::Routine AssetBundleDownloadData::NeedListCO(std::function<void()> onDone) {
  // Engine assets are freed with their last holder, so no sweep is needed before the pass.
  needLzmaAssetDict.Clear();
  const AssetBundleGameNewestData::RunSet& runSet = _mDNewestAbData->GetGameRunAssetBundleDict();
  const std::size_t total = runSet.Count();
  // Read once, so that the server addresses of one pass all point at the same version folder.
  const int32_t remoteVersion = HotUpdateHost::Current().GetRemoteResVersion();
  std::size_t n = 0;
  for (const auto& [name, entry] : runSet) {
    ++n;
    // Lets a frame through at every 500th entry. The bar goes on from the 0.15 that ReadRemoteCO
    // set: entry 500 of 1000 shows 0.275, and the last can reach 0.4. A set of under 500 entries
    // runs through without a pause.
    if (n % kEntriesPerFrame == 0) {
      IHotUpdateHost& host = HotUpdateHost::Current();
      host.UpdateLoadingUI(static_cast<float>(n) * 0.25f / static_cast<float>(total) + 0.15f,
                           host.GetStartUpMessage("AssetBundleDownloadData_0"));
      co_await engine::NextFrame();
    }
    const AssetBundleBaseInfo& info = entry.AssetBundleInfo;
    const std::string devicePath = ResourcePath::GetPersistDataFilePathByHandleLocalUrl(info.LoadABName, false);
    if (AssetBundleLocalData::IsNoDiffLocalAssetBundle(info.LoadABName, info.Version, devicePath)) continue;
    // The second check depends on the source: packaged and server bundles are compared by separate
    // calls. A match in this check or the one before skips the entry.
    if (entry.IsStreamingAssets ? AssetBundleLocalData::IsNoDiffCopyAB(info.LoadABName, info.Version)
                                : AssetBundleLocalData::IsNoDiffDownloadAB(info.LoadABName, info.Version)) {
      continue;
    }
    AssetBundleDownloadInfo need;
    need.IsLzmaAB = info.IsLzmaAB;
    need.FileName = info.FileName;
    need.LoadABName = info.LoadABName;
    need.FileSize = info.FileSize;
    need.Version = info.Version;
    need.LoadABFullPath = devicePath;
    need.IsStreamingAssets = entry.IsStreamingAssets;
    // A package address is still a plain path here; the package phase adapts it when fetching.
    need.ABDownloadUrl = entry.IsStreamingAssets ? ResourcePath::GetSTREAMASSETS_FILEPATH(info.FileName)
                                                 : ResourcePath::GetRemoteFilePath(info.FileName, remoteVersion);
    need.IsFilter = LoadABPolicyMgr::Instance().IsFilter(need);
    needLzmaAssetDict.Set(name, std::move(need));
  }
  if (onDone) onDone();
}

std::vector<AssetBundleDownloadInfo> AssetBundleDownloadData::GetNeedLzmaAssetList() const {
  HOTFIX_RET(AssetBundleDownloadData, GetNeedLzmaAssetList);
  return needLzmaAssetDict.Values();
}

int64_t AssetBundleDownloadData::GetRemoteFileSize() const {
  HOTFIX_RET(AssetBundleDownloadData, GetRemoteFileSize);
  return AssetBundleDownloadInfo::GetLzmaAssetsFileListTotalSize(AssetBundleDownloadInfo::GetNeedRemoteABList(GetNeedLzmaAssetList()));
}

int64_t AssetBundleDownloadData::GetStreamAssetsFileSize() const {
  HOTFIX_RET(AssetBundleDownloadData, GetStreamAssetsFileSize);
  return AssetBundleDownloadInfo::GetLzmaAssetsFileListTotalSize(
      AssetBundleDownloadInfo::GetNeedStreamingAssetsABList(GetNeedLzmaAssetList()));
}

// Checks the versions again, because bundles may have been installed since the pass. Names that
// are not needed are left out silently, and a name given twice is returned twice.
std::vector<AssetBundleDownloadInfo> AssetBundleDownloadData::GetABDownloadDataListByNameList(const std::vector<std::string>& names) const {
  HOTFIX_RET(AssetBundleDownloadData, GetABDownloadDataListByNameList, names);
  std::vector<AssetBundleDownloadInfo> out;
  for (const std::string& name : names) {
    const AssetBundleDownloadInfo* need = needLzmaAssetDict.Find(name);
    if (need == nullptr) continue;
    if (!AssetBundleLocalData::IsNoDiffLocalAssetBundle(need->LoadABName, need->Version, need->LoadABFullPath)) out.push_back(*need);
  }
  return out;
}

// During a refresh this is the new set, which stays empty until Merge, and not the previous one.
const AssetBundleGameNewestData::RunSet& AssetBundleDownloadData::GetAllABInfo() const {
  static const AssetBundleGameNewestData::RunSet empty;
  return _mDNewestAbData ? _mDNewestAbData->GetGameRunAssetBundleDict() : empty;
}
