#pragma once
// A refresh of the bundle lists: the packaged list, the remote list of the current remote resource
// version, the run set merged from both (the newer copy of each bundle), and the needed list of
// the bundles whose installed version is behind. Every step runs in routines on the delegator.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/bundle/asset_bundle_info.h"
#include "core/util/event.h"
#include "engine/routine/routine.h"

// Owns the routine it starts: destroying the reader stops it.
class RoutineOwner {
 public:
  RoutineOwner() = default;
  RoutineOwner(const RoutineOwner&) = delete;
  RoutineOwner& operator=(const RoutineOwner&) = delete;
  ~RoutineOwner();
  void Stop();

 protected:
  // Starts the routine in place of the one running.
  void Run(engine::Routine routine);

 private:
  engine::RoutineHandle handle_;
};

class AssetBundleStreamingAssetsData : public RoutineOwner {
 public:
  void Init(std::function<void()> onInitDone);
  // An empty map while nothing is read.
  const AssetBundleBaseInfo::Map& GetStreamingAssetsABDict() const;

  std::function<void()> onInitDoneDelegate;

 private:
  engine::Routine InitCO();
  std::optional<AssetBundleBaseInfo::Map> _m_streamingAssetsABDic;
};

class AssetBundleRemoteData : public RoutineOwner {
 public:
  // Pause before fetching the list again after a failed attempt: doubles from the first, capped.
  static constexpr float kFirstRetrySeconds = 1.0f;
  static constexpr float kMaxRetrySeconds = 30.0f;

  void Init(std::function<void()> onInitDone);
  const AssetBundleBaseInfo::Map& GetRemoteAssetsABDict() const;

  std::function<void()> onInitDoneDelegate;

 private:
  engine::Routine InitCO();
  std::optional<AssetBundleBaseInfo::Map> _m_remoteAssetBundleDic;
};

class AssetBundleGameNewestData : public RoutineOwner {
 public:
  using RunSet = SlotDictionary<std::string, GameNewestAssetBundleInfo>;

  void Init(std::function<void()> onInitDone);
  const RunSet& GetGameRunAssetBundleDict() const { return _m_gameRunAssetBundleDic; }

  std::function<void()> onInitDoneDelegate;

 private:
  engine::Routine ReadStreamingCO();
  engine::Routine ReadRemoteCO();
  void Merge();

  AssetBundleStreamingAssetsData _m_tempStreamingAssetsData;
  AssetBundleRemoteData _m_tempRemoteAssetBundleData;
  RunSet _m_gameRunAssetBundleDic;
};

class AssetBundleDownloadData : public RoutineOwner {
 public:
  static constexpr std::size_t kEntriesPerFrame = 500;

  void Refresh(std::function<void()> onDone);
  std::vector<AssetBundleDownloadInfo> GetNeedLzmaAssetList() const;
  int64_t GetRemoteFileSize() const;
  int64_t GetStreamAssetsFileSize() const;
  // The needed entries of the names, in the order given, that are still not up to date now.
  std::vector<AssetBundleDownloadInfo> GetABDownloadDataListByNameList(const std::vector<std::string>& names) const;
  // The run set of the last refresh (empty before the first completes).
  const AssetBundleGameNewestData::RunSet& GetAllABInfo() const;

 private:
  engine::Routine NeedListCO(std::function<void()> onDone);

  std::unique_ptr<AssetBundleGameNewestData> _mDNewestAbData;
  SlotDictionary<std::string, AssetBundleDownloadInfo> needLzmaAssetDict;
};
