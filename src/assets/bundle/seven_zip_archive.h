#pragma once
// 7z archives (LZMA) holding bundle files: written by the packer, extracted by the install.
#include <string>
#include <string_view>

class SevenZipArchive {
 public:
  // A 7z archive with one file entry. Throws std::runtime_error when the archive cannot be built.
  static std::string PackOne(std::string_view entryName, std::string_view content);

  // Extracts every file entry into `folder` (created when missing) under its own entry name.
  // False (logged) for a damaged archive, or one holding an entry that is absolute or climbs out
  // with ".."; nothing is written for such an entry.
  static bool ExtractToFolder(std::string_view archive, const std::string& folder);
  static bool ExtractFileToFolder(const std::string& archivePath, const std::string& folder);

  // A relative name without ".." segments, without a root and without a drive.
  static bool IsSafeRelativeName(std::string_view name);
};
