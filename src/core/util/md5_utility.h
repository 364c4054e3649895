#pragma once
// Hashed names under which asset bundles are stored and looked up, and MD5 of file contents.
#include <string>
#include <string_view>

class MD5Utility {
 public:
  MD5Utility() = default;

  // Long hashed name of one path element: 8-4-4-4-12 uppercase hex digits (36 characters).
  static std::string GetFileHashMd5String(std::string_view input);
  // Short hashed name of one path element: 4-4 uppercase hex digits (9 characters).
  static std::string GetFileHashMd5String_16(std::string_view input);
  // Hashed relative path of a bundle: "<hashed folder chain>/<hashed file name>", or the single
  // hashed name for a path without separators. Empty text is returned unchanged.
  static std::string GetABPathMD5String(std::string_view abInfo);
  // MD5 of a file's whole content as 32 lowercase hex digits. Throws std::filesystem::filesystem_error
  // when the file cannot be opened or read.
  static std::string GetFileInfoHashMd5String(const std::string& filePath);

  // MD5 of arbitrary bytes as 32 hex digits.
  static std::string Md5Hex(std::string_view bytes, bool upperCase);
};
