#pragma once
// A small store of bundle records (load name, hash, version) in a text file of the device's data
// folder, one "name:hash:version" line per record, with a backup copy made before each rewrite.
// The file is rewritten once more than 1 MiB of bundle bytes has been recorded since the last
// save, or on request. ":" and "%" inside names and hashes are written as "%3A" and "%25" so every
// record reads back as it was written.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/event.h"
#include "core/util/hotfix_hook.h"

struct LocalAssetBundleTempInfo {
  std::string LoadABName;
  std::string ABHash;
  int32_t Version = 0;
  bool operator==(const LocalAssetBundleTempInfo&) const = default;
};

class TirqLocalAssetBundlePatchFile {
 public:
  using RecordMap = SlotDictionary<std::string, LocalAssetBundleTempInfo>;
  static constexpr int64_t kSaveThreshold = 1048576;

  void Init(std::string_view patchFileName);
  // The records of the file (or of its backup when the file is gone); none when neither reads.
  static std::optional<RecordMap> getLocalAssetBundlePathFile(std::string_view patchFileName);
  // Safe from any thread.
  void AddFileContent(const std::string& loadABName, const std::string& abHash, int32_t version, int64_t size);
  void Update();
  // True when the file was written; a failed write keeps the bytes unsaved, so a later save retries.
  bool SavePatchFile();
  int64_t GetNeedSaveFileTotalSize() const;
  void Release() {
    HOTFIX_VOID(TirqLocalAssetBundlePatchFile, Release);
  }

  // A copy of the records, in insertion order.
  RecordMap GetRecords() const;
  // The device data folder followed by "/", shared by every store.
  static std::string _m_sPatchLocalPath();
  // One line of the file, without its line end.
  static std::string FormatLine(const LocalAssetBundleTempInfo& info);
  // The record of one line; none for a line the reading rules skip.
  static std::optional<LocalAssetBundleTempInfo> ParseLine(std::string_view line);

 private:
  static std::optional<RecordMap> ReadFile(const std::string& path);
  bool _savePatchThread();

  std::atomic<bool> _m_bIsSaveThreadRuning{false};
  int64_t _m_lNeedSaveFileSize = 0;  // guarded by mapLock_
  std::string _m_sPatchFileName;
  RecordMap _m_dLocalAssetBundleDic;  // guarded by mapLock_
  std::vector<LocalAssetBundleTempInfo> _m_lSaveThreadABList;  // guarded by listLock_
  std::string _m_sSaveThreadFilePath;
  mutable std::mutex listLock_;  // taken before mapLock_ when both are held
  mutable std::mutex mapLock_;
};
