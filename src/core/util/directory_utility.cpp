/*
 * Creates, empties, copies and lists folders, matches file names against wildcards and turns full
 * paths into "Assets/..." paths. Listings start at the data folder, walk it through ListFiles and
 * filter names with MatchPattern; the asset-path form then shortens each result with GetAssetPath.
 * The data folder is the one piece of shared state: it sits in a process-wide slot without a lock,
 * and GetDataPath falls back to the working folder while the slot is empty. Set it before listing,
 * since both the walk and the shortening read it.
 */
#include "core/util/directory_utility.h"
#include "core/util/hotfix_hook.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>

#include "core/util/file_utility.h"
#include "engine/core/instance_registry.h"
#include "engine/log/log.h"

// POSIX leaves this declaration to the program; passing it to the spawn call gives the child the
// same environment.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The static is built on first use, so the slot is ready even when called while other files'
// globals are still being initialised.
std::optional<std::string>& DataPathSlot() {
  static std::optional<std::string> slot;
  return slot;
}

bool EndsWith(const std::string& s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // An empty search text is found at every position, so without this return the loop would not
  // end.
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // is not replaced again.
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

// Source path "source/x/y" mapped to "target/x/y".
std::string MapPath(const fs::path& entry, const fs::path& source, const std::string& target) {
  // Works on the path text alone, without touching the disk. With source "pkg" and target "out",
  // "pkg/pkg/b.txt" gives "pkg/b.txt" and so "out/pkg/b.txt"; the inner "pkg" survives.
  const fs::path rel = entry.lexically_relative(source);
  std::string mapped = target;
  if (!mapped.empty() && mapped.back() != '/' && mapped.back() != '\\') mapped.push_back('/');
  mapped += rel.generic_string();
  return mapped;
}

bool MatchFrom(std::string_view name, std::string_view pattern) {
  // Iterative glob with one backtrack point: linear in practice and immune to pattern blow-up.
  std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // The star starts by matching nothing; its place and the current name position are kept for
      // a later retry.
      starP = p++;
      starN = n;
    } else if (starP != std::string_view::npos) {
      // On a mismatch or a used-up pattern, the latest star swallows one more character and
      // matching restarts behind it. For "a.txt" with "a*t" the first t matches too early, the x
      // forces a retry, and the last t completes the match.
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // The name is used up, so the pattern matches only if nothing but stars was left in it.
  return p == pattern.size();
}

// Appends to out, so the recursion builds one flat list: a folder's sorted files first, then each
// subfolder in name order. The pattern applies to file names only; subfolders are entered whatever
// they are called.
void ListFiles(const fs::path& folder, const std::string& pattern, bool recursive, std::vector<std::string>& out) {
  std::vector<fs::path> files;
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.is_directory()) {
      folders.push_back(entry.path());
    } else if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  // Listing order is the file system's whim; name order keeps results stable across machines.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const fs::path& f : files) {
    const std::string name = f.filename().string();
    if (EndsWith(name, ".meta") || !DirectoryUtility::MatchPattern(name, pattern)) continue;
    out.push_back(fs::absolute(f).lexically_normal().generic_string());
  }
  if (!recursive) return;
  for (const fs::path& sub : folders) ListFiles(sub, pattern, true, out);
}

}  // namespace

void DirectoryUtility::CreateDictory(const std::string& path) {
  HOTFIX_STATIC_VOID(DirectoryUtility, CreateDictory, path);
  if (fs::is_directory(path)) return;
  fs::create_directories(path);
}

void DirectoryUtility::DeleteAndCreateDictory(const std::string& path) {
  HOTFIX_STATIC_VOID(DirectoryUtility, DeleteAndCreateDictory, path);
  if (fs::exists(path)) fs::remove_all(path);
  CreateDictory(path);
}

void DirectoryUtility::DeleteAllFile(const std::string& path) {
  HOTFIX_STATIC_VOID(DirectoryUtility, DeleteAllFile, path);
  if (path.empty()) return;
  // The folder that holds the path; for "a/b/" that is "a/b" itself.
  fs::path holder = fs::path(path).parent_path();
  // The holder is empty for a bare name such as "logs", which goes straight on to the iterator. If
  // the holder exists but the folder itself does not, the iterator throws.
  if (!holder.empty() && !fs::is_directory(holder)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
    if (entry.is_directory()) {
      fs::remove_all(entry.path());
    } else {
      fs::remove(entry.path());
    }
  }
}

void DirectoryUtility::CopyDirectory(const std::string& source, const std::string& target) {
  HOTFIX_STATIC_VOID(DirectoryUtility, CopyDirectory, source, target);
  const fs::path root(source);
  // The tree is listed in full before anything is written, so a target inside the source does not
  // feed new entries into the walk.
  std::vector<fs::path> folders;
  std::vector<fs::path> files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_directory()) {
      folders.push_back(entry.path());
    } else if (entry.is_regular_file()) {
      files.push_back(entry.path());
    }
  }
  // Folders come first, which also carries over empty ones that no file copy would create.
  for (const fs::path& folder : folders) CreateDictory(MapPath(folder, root, target));
  for (const fs::path& file : files) FileUtility::CopyFile(file.string(), MapPath(file, root, target));
}

std::vector<std::string> DirectoryUtility::GetFileListWithFullPath(const std::string& path, const std::string& pattern,
                                                                   bool recursive) {
  HOTFIX_STATIC_RET(DirectoryUtility, GetFileListWithFullPath, path, pattern, recursive);
  std::vector<std::string> out;
  ListFiles(fs::path(GetDataPath() + "/" + path), pattern, recursive, out);
  return out;
}

std::vector<std::string> DirectoryUtility::GetFileListWithAssetPath(const std::string& path,
                                                                    const std::string& pattern, bool recursive) {
  HOTFIX_STATIC_RET(DirectoryUtility, GetFileListWithAssetPath, path, pattern, recursive);
  std::vector<std::string> out = GetFileListWithFullPath(path, pattern, recursive);
  for (std::string& p : out) p = GetAssetPath(p);
  return out;
}

std::string DirectoryUtility::GetAssetPath(const std::string& fullPath) {
  HOTFIX_STATIC_RET(DirectoryUtility, GetAssetPath, fullPath);
  std::string text = fullPath;
  // Both texts get the same separators before the search, or a path written with backslashes would
  // not contain the data folder's path. With data folder "/p/Assets", "/p/Assets\UI\a.png" becomes
  // "Assets/UI/a.png".
  std::replace(text.begin(), text.end(), '\\', '/');
  std::string dataPath = GetDataPath();
  std::replace(dataPath.begin(), dataPath.end(), '\\', '/');
  ReplaceAll(text, dataPath, "");
  return "Assets" + text;
}

void DirectoryUtility::OpenTargetFile(const std::string& path) {
  HOTFIX_STATIC_VOID(DirectoryUtility, OpenTargetFile, path);
  std::error_code ec;
  // The error_code form reports a bad path as false instead of throwing.
  if (!fs::is_directory(path, ec)) return;
  // The path goes to the opener as one argument, never through a shell.
  std::string program = "xdg-open";
  // The argument list must end with a null pointer. The cast is needed because the spawn call
  // takes non-const pointers.
  std::vector<char*> argv = {program.data(), const_cast<char*>(path.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
    ELOG_WARN("cannot open folder {}", path);
    return;
  }
  // Reap the opener when it exits so it leaves no zombie behind.
  std::thread([pid] {
    // The wait blocks until the opener exits, hence the detached thread; pid is captured by value
    // because OpenTargetFile returns long before that.
    int status = 0;
    waitpid(pid, &status, 0);
  }).detach();
}

std::string DirectoryUtility::GetDataPath() {
  HOTFIX_STATIC_RET(DirectoryUtility, GetDataPath);
  if (!DataPathSlot()) return (fs::current_path() / "Assets").generic_string();
  return *DataPathSlot();
}

void DirectoryUtility::SetDataPath(const std::string& path) {
  HOTFIX_STATIC_VOID(DirectoryUtility, SetDataPath, path);
  // Must be read before the assignment below. Only the change from empty to set records a reset,
  // so repeated calls do not pile up callbacks; once the slot has been reset, the next call
  // records again.
  const bool first = !DataPathSlot().has_value();
  DataPathSlot() = path;
  if (first) engine::InstanceRegistry::Record([] { DataPathSlot().reset(); });
}

bool DirectoryUtility::MatchPattern(const std::string& name, const std::string& pattern) {
  HOTFIX_STATIC_RET(DirectoryUtility, MatchPattern, name, pattern);
  // "*.*" and a trailing ".*" also match names without an extension.
  if (pattern == "*" || pattern == "*.*") return true;
  // Dropping the last two characters turns "noext.*" into "noext", which matches the bare name. A
  // name such as "noext.txt" fails here and is matched by the full pattern below.
  if (EndsWith(pattern, ".*") && MatchFrom(name, std::string_view(pattern).substr(0, pattern.size() - 2))) return true;
  return MatchFrom(name, pattern);
}
