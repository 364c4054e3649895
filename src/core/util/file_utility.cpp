#include "core/util/file_utility.h"
#include "core/util/hotfix_hook.h"

#include <filesystem>
#include <system_error>

#include "core/util/directory_utility.h"

namespace fs = std::filesystem;

namespace {

// The target path up to its last separator.
void CreateTargetFolder(const std::string& target) {
  const std::size_t at = target.find_last_of("/\\");
  if (at != std::string::npos && at > 0) DirectoryUtility::CreateDictory(target.substr(0, at));
}

}  // namespace

void FileUtility::CopyFile(const std::string& source, const std::string& target) {
  HOTFIX_STATIC_VOID(FileUtility, CopyFile, source, target);
  CreateTargetFolder(target);
  fs::copy_file(source, target, fs::copy_options::overwrite_existing);
}

void FileUtility::MoveFile(const std::string& source, const std::string& target) {
  HOTFIX_STATIC_VOID(FileUtility, MoveFile, source, target);
  std::error_code ec;
  if (!fs::is_regular_file(source, ec)) return;
  CreateTargetFolder(target);
  // rename replaces an existing target atomically; deleting it first would lose it if the move failed.
  fs::rename(source, target, ec);
  if (!ec) return;
  if (ec != std::errc::cross_device_link) throw fs::filesystem_error("cannot move file", source, target, ec);
  // Across devices: copy beside the target, then rename over it, then drop the source.
  const std::string staging = target + ".moving";
  fs::copy_file(source, staging, fs::copy_options::overwrite_existing);
  try {
    fs::rename(staging, target);
  } catch (...) {
    fs::remove(staging, ec);
    throw;
  }
  fs::remove(source);
}
