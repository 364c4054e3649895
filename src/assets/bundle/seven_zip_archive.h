#pragma once
// 7z archives (LZMA) holding bundle files: written by the packer, extracted by the install.
#include <cstdint>
#include <string>
#include <string_view>

class SevenZipArchive {
 public:
  // A 7z archive with one file entry. Throws std::runtime_error when the archive cannot be built.
  static std::string PackOne(std::string_view entryName, std::string_view content);

  // Extracts every file entry into `folder` (created when missing) under its own entry name.
  // False (logged) for a damaged archive, or one holding an entry that is absolute, climbs out
  // with "..", or is a link; nothing is written for such an entry.
  static bool ExtractToFolder(std::string_view archive, const std::string& folder);
  static bool ExtractFileToFolder(const std::string& archivePath, const std::string& folder);

  // The extractor's answers: 1 on success, a negative code naming the failure otherwise.
  enum Answer : int32_t {
    kOk = 1,
    kCannotOpen = -1,     // not readable as an archive (or the file is missing)
    kDamaged = -2,        // a header or an entry's data is broken
    kRefusedEntry = -3,   // an absolute, climbing, link or special entry
    kWriteFailed = -4,    // the folder or an output file cannot be written
  };
  // As above, answering the code; `progress`, when given, goes up by one for each file written.
  static int32_t ExtractToFolderAnswer(std::string_view archive, const std::string& folder, int32_t* progress = nullptr);
  static int32_t ExtractFileToFolderAnswer(const std::string& archivePath, const std::string& folder,
                                           int32_t* progress = nullptr);

  // A relative name without ".." segments, without a root and without a drive.
  static bool IsSafeRelativeName(std::string_view name);
};
