#pragma once
// One server per data folder: two writing one database would each trust rows the other changes
// under it. The lock is flock on <folder>/localserver.lock, which holds the holder's process id;
// the kernel lets it go when the process ends however it ends, so a killed server leaves no stale
// lock behind.
#include <filesystem>

class DataFolderLock {
 public:
  // Creates the folder when missing and takes its lock; throws std::runtime_error naming the
  // folder and, when another server holds it, that server's process id.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

  static constexpr const char* kFileName = "localserver.lock";

 private:
  int fd = -1;
};
