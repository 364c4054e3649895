/*
 * Pins the hashed-name format by rebuilding the expected names from Md5Hex and the documented key,
 * so that a change in key or dash layout shows up. Bundle paths are then composed from the
 * single-element functions, including empty, leading and trailing parts. File hashing is checked
 * on a temporary file, before and after its removal.
 */
#include "core/util/md5_utility.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/util/resource_names.h"

namespace {

TEST(MD5Utility, HashedNamesFollowTheKeyScheme) {
  // Key = element without separators, its UTF-16 length, the streaming-assets name.
  const std::string key = "ui_main_7_" + std::string(ResourceNames::GET_STREAMASSETS_PATHNAME);
  const std::string digits = MD5Utility::Md5Hex(key, true);
  const std::string longName = MD5Utility::GetFileHashMd5String("ui_main");
  EXPECT_EQ(longName, digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
                          digits.substr(16, 4) + "-" + digits.substr(20, 12));
  // The short name is a prefix of the same digits, not a separate hash.
  EXPECT_EQ(MD5Utility::GetFileHashMd5String_16("ui_main"), digits.substr(0, 4) + "-" + digits.substr(4, 4));
  // Separators vanish before the key is built.
  EXPECT_EQ(MD5Utility::GetFileHashMd5String("x/y"), MD5Utility::GetFileHashMd5String("xy"));
  EXPECT_EQ(MD5Utility::GetFileHashMd5String("x\\y"), MD5Utility::GetFileHashMd5String("xy"));
  // Length counts UTF-16 units: "é" is two bytes but one unit.
  const std::string accented = "\xC3\xA9";
  // The first eight characters come before any dash, so they compare directly with the raw digits.
  EXPECT_EQ(MD5Utility::GetFileHashMd5String(accented).substr(0, 8),
            MD5Utility::Md5Hex(accented + "_1_" + std::string(ResourceNames::GET_STREAMASSETS_PATHNAME), true)
                .substr(0, 8));
  // The well-known MD5 of empty input.
  EXPECT_EQ(MD5Utility::Md5Hex("", false), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(MD5Utility, BundlePaths) {
  EXPECT_EQ(MD5Utility::GetABPathMD5String(""), "");
  EXPECT_EQ(MD5Utility::GetABPathMD5String("atlas"), MD5Utility::GetFileHashMd5String("atlas"));

  // The chain keeps its trailing "/" here, but hashing drops it together with the inner one.
  const std::string folder = MD5Utility::GetFileHashMd5String_16("a") + "/" + MD5Utility::GetFileHashMd5String_16("b") + "/";
  const std::string expected = MD5Utility::GetFileHashMd5String(folder) + "/" + MD5Utility::GetFileHashMd5String("c");
  EXPECT_EQ(MD5Utility::GetABPathMD5String("a/b/c"), expected);
  EXPECT_EQ(MD5Utility::GetABPathMD5String("a\\b\\c"), expected);
  // Two long names and one separator: 36 + 1 + 36.
  EXPECT_EQ(expected.size(), 73u);
  EXPECT_EQ(expected[36], '/');
  // Both separators: split at "\" only, so "a/b" stays one folder element (and loses its "/").
  EXPECT_EQ(MD5Utility::GetABPathMD5String("a/b\\c"),
            MD5Utility::GetFileHashMd5String(MD5Utility::GetFileHashMd5String_16("ab") + "/") + "/" +
                MD5Utility::GetFileHashMd5String("c"));

  // The last part is empty, so no file name is hashed and the folders alone yield nothing.
  EXPECT_EQ(MD5Utility::GetABPathMD5String("a/b/"), "");
  EXPECT_EQ(MD5Utility::GetABPathMD5String("/c"),
            MD5Utility::GetFileHashMd5String("") + "/" + MD5Utility::GetFileHashMd5String("c"));
}

TEST(MD5Utility, FileContentHash) {
  // The process id keeps test processes running at the same time from sharing one file.
  const auto path = std::filesystem::temp_directory_path() / ("utila_md5_" + std::to_string(::getpid()));
  {
    // The stream closes at the end of this block, which flushes the text before it is hashed.
    std::ofstream out(path, std::ios::binary);
    out << "The quick brown fox jumps over the lazy dog";
  }
  // A widely published MD5 test value, independent of this code.
  EXPECT_EQ(MD5Utility::GetFileInfoHashMd5String(path.string()), "9e107d9d372bb6826bd81d3542a419d6");
  std::filesystem::remove(path);
  EXPECT_THROW(MD5Utility::GetFileInfoHashMd5String(path.string()), std::filesystem::filesystem_error);
}

}  // namespace
