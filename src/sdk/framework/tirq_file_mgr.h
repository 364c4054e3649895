#pragma once
// File helpers of the SDK framework: read, write, copy and delete files and folders. Operations
// that answer a result log their failure and never throw; folder operations pass errors on
// (std::filesystem::filesystem_error). Reached as _TirqSingleton<_TirqFileMgr>::instance().
#include <cstdint>
#include <string>
#include <vector>

namespace TirqFrameWork {

class _TirqFileMgr {
 public:
  // True when the folder part of filePath exists or was created.
  bool MakeSureDir(const std::string& filePath);
  void MakeDir(const std::string& _path);
  // The whole text (UTF-8; a UTF-16 byte-order mark is honoured); a path holding "file://" goes
  // through readFileByWWW. Empty for a missing file or a failure.
  std::string readFile(const std::string& filePath);
  // Blocks until the request is done; empty on a request error.
  std::string readFileByWWW(const std::string& filePath);
  // Writes, replacing the file; false for an empty path, a folder that cannot be made or a write error.
  bool SaveFile(const std::string& filePath, const std::vector<uint8_t>& bytes);
  bool SaveFile(const std::string& filePath, const std::string& content);
  // True when the file existed and was deleted.
  bool DeleteFile(const std::string& filePath);
  // Everything inside the folder; the folder stays.
  void DeleteAllFile(const std::string& _srcPath);
  // Entries directly inside the folder whose path contains the text.
  void DeleteFileBySameFileName(const std::string& _srcPath, const std::string& _sameFileName);
  // Files at any depth below the folder whose path contains the text.
  void DeleteAllFileBySameFileName(const std::string& _srcPath, const std::string& _sameFileName);
  // Copies the tree, then removes the ".manifest" files from the copy.
  void CopyDir(const std::string& _srcPath, const std::string& _targetPath);
};

}  // namespace TirqFrameWork
