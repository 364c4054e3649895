/*
 * Writes each sample text to one temporary file, reads it back through Read and compares the
 * result with the expected token or nullopt.
 */
#include "core/util/developer_token_file.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

TEST(DeveloperTokenFileTest, TheTokenIsTheFirstLineWhenItIsOneWord) {
  // The process id in the name keeps test processes running at the same time off each other's
  // file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("developer-token-" + std::to_string(::getpid()));
  struct Case {
    const char* text;
    std::optional<std::string> token;
  } cases[] = {
      {"a1b2c3\n", "a1b2c3"},
      {"a1b2c3", "a1b2c3"},           // no line end
      {"a1b2c3\r\nsecond\n", "a1b2c3"},  // a Windows line end, later lines ignored
      {"", std::nullopt},
      {"\nlater\n", std::nullopt},       // the first line is empty
      {"two words\n", std::nullopt},
      {"tab\tinside\n", std::nullopt},
  };
  for (const Case& c : cases) {
    // The unnamed stream closes at the end of this statement, so the text is on file before Read
    // opens it.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
    EXPECT_EQ(DeveloperTokenFile::Read(file), c.token) << '"' << c.text << '"';
  }
  std::filesystem::remove(file);
  EXPECT_EQ(DeveloperTokenFile::Read(file), std::nullopt) << "a missing file";
}

}  // namespace
