#pragma once
// Copy and move of single files, creating the target's folder first. File-system errors reach the
// caller as std::filesystem::filesystem_error.
#include <string>

class FileUtility {
 public:
  // Copies, overwriting an existing target.
  static void CopyFile(const std::string& source, const std::string& target);
  // Moves, replacing an existing target. Nothing happens when the source does not exist. The
  // target is replaced in one step, so a failed move leaves the old target in place.
  static void MoveFile(const std::string& source, const std::string& target);
};
