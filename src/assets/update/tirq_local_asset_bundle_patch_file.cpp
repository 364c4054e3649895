/*
 * Keeps the record of installed bundles (name, hash, version) in memory and in a text file with
 * one record per line. Init loads the file, AddFileContent changes the map and adds to a count of
 * unsaved bytes, and Update saves once that count passes a threshold. A save copies the map under
 * mapLock_ and writes the copy after releasing it, so file work does not hold up AddFileContent.
 * Before a rewrite the old file is copied to a "temp" backup, which ReadFile falls back on when
 * the main file is absent.
 */
#include "assets/update/tirq_local_asset_bundle_patch_file.h"
#include "core/util/hotfix_hook.h"

#include <charconv>
#include <filesystem>
#include <fstream>

#include "assets/path/resource_path.h"
#include "engine/log/log.h"

namespace fs = std::filesystem;

namespace {

// Makes a field fit between colons on a single line: "a:b" becomes "a%3Ab". The percent sign is
// escaped too, so a name that really contains "%3A" is written as "%253A" and reads back
// unchanged.
std::string Escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '%': out += "%25"; break;
      case ':': out += "%3A"; break;
      case '\n': out += "%0A"; break;
      case '\r': out += "%0D"; break;
      default: out += c;
    }
  }
  return out;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A "%" not followed by two hex digits stays as it is (lines written before escaping existed).
std::string Unescape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text. In "a%3Ab" the sign is at 1 and 3 < 5 holds, so 3 * 16
    // + 10 = 58 gives the colon.
    if (text[i] == '%' && i + 2 < text.size()) {
      const int hi = HexValue(text[i + 1]);
      const int lo = HexValue(text[i + 2]);
      if (hi >= 0 && lo >= 0) {
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::string TirqLocalAssetBundlePatchFile::_m_sPatchLocalPath() {
  HOTFIX_STATIC_RET(TirqLocalAssetBundlePatchFile, _m_sPatchLocalPath);
  return ResourcesPath::LocalBasePath();
}

// The two colons written here are the only ones in the line, since Escape replaces those inside
// the fields; ParseLine relies on that.
std::string TirqLocalAssetBundlePatchFile::FormatLine(const LocalAssetBundleTempInfo& info) {
  HOTFIX_STATIC_RET(TirqLocalAssetBundlePatchFile, FormatLine, info);
  return Escape(info.LoadABName) + ":" + Escape(info.ABHash) + ":" + std::to_string(info.Version);
}

std::optional<LocalAssetBundleTempInfo> TirqLocalAssetBundlePatchFile::ParseLine(std::string_view line) {
  // Also drops the '\r' that getline leaves on lines with Windows endings.
  line = Trim(line);
  if (line.empty()) return std::nullopt;
  const std::size_t first = line.find(':');
  if (first == std::string_view::npos) return std::nullopt;
  const std::size_t second = line.find(':', first + 1);
  // Exactly two colons are accepted. In "ab:h1:7" they are at 2 and 5, so the hash is the 5 - 2 -
  // 1 = 2 characters from position 3.
  if (second == std::string_view::npos || line.find(':', second + 1) != std::string_view::npos) return std::nullopt;
  const std::string_view number = line.substr(second + 1);
  int32_t version = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), version);
  // The number must fill the rest of the line: "12x", an empty field and a value too large for
  // int32_t all reject the line.
  if (ec != std::errc() || end != number.data() + number.size() || number.empty()) return std::nullopt;
  return LocalAssetBundleTempInfo{Unescape(line.substr(0, first)), Unescape(line.substr(first + 1, second - first - 1)), version};
}

// No value means that no file could be opened; a file without a single valid line gives an empty
// map instead.
std::optional<TirqLocalAssetBundlePatchFile::RecordMap> TirqLocalAssetBundlePatchFile::ReadFile(const std::string& path) {
  if (path.empty()) return std::nullopt;
  std::error_code ec;
  std::string chosen;
  if (fs::is_regular_file(path, ec)) {
    chosen = path;
  } else if (fs::is_regular_file(path + "temp", ec)) {
    // Covers a save that stopped after removing the main file and before creating the new one.
    chosen = path + "temp";
  } else {
    return std::nullopt;
  }
  std::ifstream in(chosen, std::ios::binary);
  if (!in) return std::nullopt;
  RecordMap records;
  for (std::string line; std::getline(in, line);) {
    std::optional<LocalAssetBundleTempInfo> info = ParseLine(line);
    // Malformed lines are skipped, and the first record of a name wins over later duplicates.
    if (info && !records.ContainsKey(info->LoadABName)) {
      // Copied first, because the move below takes the name out of info.
      std::string key = info->LoadABName;
      records.Add(key, std::move(*info));
    }
  }
  return records;
}

void TirqLocalAssetBundlePatchFile::Init(std::string_view patchFileName) {
  HOTFIX_VOID(TirqLocalAssetBundlePatchFile, Init, patchFileName);
  _m_sPatchFileName = std::string(patchFileName);
  _m_sSaveThreadFilePath = _m_sPatchLocalPath() + _m_sPatchFileName;
  std::optional<RecordMap> read = ReadFile(_m_sSaveThreadFilePath);
  // Taken only after the file has been read, so the lock covers just the swap of the map.
  std::lock_guard lock(mapLock_);
  _m_dLocalAssetBundleDic = read ? std::move(*read) : RecordMap();
}

std::optional<TirqLocalAssetBundlePatchFile::RecordMap> TirqLocalAssetBundlePatchFile::getLocalAssetBundlePathFile(
    std::string_view patchFileName) {
  return ReadFile(_m_sPatchLocalPath() + std::string(patchFileName));
}

void TirqLocalAssetBundlePatchFile::AddFileContent(const std::string& loadABName, const std::string& abHash, int32_t version,
                                                   int64_t size) {
  HOTFIX_VOID(TirqLocalAssetBundlePatchFile, AddFileContent, loadABName, abHash, version, size);
  std::lock_guard lock(mapLock_);
  if (LocalAssetBundleTempInfo* info = _m_dLocalAssetBundleDic.Find(loadABName)) {
    info->ABHash = abHash;
    info->Version = version;
  } else {
    _m_dLocalAssetBundleDic.Add(loadABName, LocalAssetBundleTempInfo{loadABName, abHash, version});
  }
  // Counts bytes since the last save, so replacing a record adds its size again.
  _m_lNeedSaveFileSize += size;
}

void TirqLocalAssetBundlePatchFile::Update() {
  HOTFIX_VOID(TirqLocalAssetBundlePatchFile, Update);
  if (GetNeedSaveFileTotalSize() > kSaveThreshold && !_m_bIsSaveThreadRuning) SavePatchFile();
}

int64_t TirqLocalAssetBundlePatchFile::GetNeedSaveFileTotalSize() const {
  HOTFIX_RET(TirqLocalAssetBundlePatchFile, GetNeedSaveFileTotalSize);
  std::lock_guard lock(mapLock_);
  return _m_lNeedSaveFileSize;
}

TirqLocalAssetBundlePatchFile::RecordMap TirqLocalAssetBundlePatchFile::GetRecords() const {
  HOTFIX_RET(TirqLocalAssetBundlePatchFile, GetRecords);
  std::lock_guard lock(mapLock_);
  return _m_dLocalAssetBundleDic;
}

// Writes on the calling thread. False means that nothing was written: another save is running,
// nothing is pending, or the write failed.
bool TirqLocalAssetBundlePatchFile::SavePatchFile() {
  HOTFIX_RET(TirqLocalAssetBundlePatchFile, SavePatchFile);
  // exchange returns the old value, so a second caller leaves at once instead of waiting. Each
  // return below has to clear the flag, or no later save could start.
  if (_m_bIsSaveThreadRuning.exchange(true)) return false;
  // Guards the list until the function returns; the flag is cleared slightly earlier, so a new
  // save may already be waiting here.
  std::lock_guard listLock(listLock_);
  int64_t saving = 0;
  {
    std::lock_guard mapLock(mapLock_);
    if (_m_lNeedSaveFileSize == 0) {
      _m_bIsSaveThreadRuning = false;
      return false;
    }
    _m_lSaveThreadABList = _m_dLocalAssetBundleDic.Values();
    saving = _m_lNeedSaveFileSize;
    // Zeroed together with the snapshot, so bytes added during the write count towards the next
    // save.
    _m_lNeedSaveFileSize = 0;
  }
  if (_m_lSaveThreadABList.empty()) {
    _m_bIsSaveThreadRuning = false;
    return false;
  }
  const bool written = _savePatchThread();
  if (!written) {
    std::lock_guard mapLock(mapLock_);
    // Added rather than assigned, because records may have arrived meanwhile: 500 that failed plus
    // 200 new make 700 pending, and Update can try again.
    _m_lNeedSaveFileSize += saving;
  }
  _m_bIsSaveThreadRuning = false;
  return written;
}

bool TirqLocalAssetBundlePatchFile::_savePatchThread() {
  const std::string& path = _m_sSaveThreadFilePath;
  const std::string backup = path + "temp";
  std::error_code ec;
  // When the main file is absent, an existing backup is left untouched, as it may be the only
  // copy.
  if (fs::is_regular_file(path, ec)) {
    fs::remove(backup, ec);
    fs::copy_file(path, backup, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      // Without a backup the old file stays: a cut-short rewrite must not leave nothing to read.
      ELOG_ERROR("patch file {}: backup failed: {}", path, ec.message());
      return false;
    }
    fs::remove(path, ec);
  }
  // An error here needs no check of its own: the open below then fails, and the stream test
  // reports it.
  fs::create_directories(fs::path(path).parent_path(), ec);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const LocalAssetBundleTempInfo& info : _m_lSaveThreadABList) out << FormatLine(info) << '\n';
  // Closing flushes the buffer, so it must come before the test for a late write error to be
  // noticed.
  out.close();
  if (!out) {
    ELOG_ERROR("patch file {}: write failed", path);
    return false;
  }
  return true;
}
