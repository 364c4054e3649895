#pragma once
// Folder helpers of asset delivery and the hot-fix bridge. Paths are used as given; "/" is the
// separator the helpers add. File-system errors reach the caller as std::filesystem::filesystem_error.
#include <string>
#include <vector>

class DirectoryUtility {
 public:
  // Creates the folder with any missing parents, unless it exists.
  static void CreateDictory(const std::string& path);
  // Deletes the folder with its content if it exists, then creates it empty.
  static void DeleteAndCreateDictory(const std::string& path);
  // Deletes everything directly inside the folder; the folder stays. Nothing happens for an empty
  // path or when the folder holding the path does not exist.
  static void DeleteAllFile(const std::string& path);
  // Copies the whole tree; each path below source is mapped by replacing its leading source prefix.
  static void CopyDirectory(const std::string& source, const std::string& target);

  // Files under <data folder>/<path> whose names match the wildcard pattern ("*", "?"), ".meta"
  // files skipped; a folder's own files (sorted by name) come before those of its subfolders.
  static std::vector<std::string> GetFileListWithFullPath(const std::string& path, const std::string& pattern,
                                                          bool recursive);
  static std::vector<std::string> GetFileListWithAssetPath(const std::string& path, const std::string& pattern,
                                                           bool recursive);
  // "Assets" + the absolute path with "\" turned to "/" and the data folder's path removed.
  static std::string GetAssetPath(const std::string& fullPath);
  // Hands an existing folder to the desktop's file browser; never fails.
  static void OpenTargetFile(const std::string& path);

  // The application's data folder (development builds); defaults to "<working folder>/Assets".
  static std::string GetDataPath();
  static void SetDataPath(const std::string& path);

  // Wildcard match of a file name: "*" any run, "?" one character; "*.*" matches every name.
  static bool MatchPattern(const std::string& name, const std::string& pattern);
};
