#pragma once
// The source tree a test reads content from, as the build gave it (so a test runs from any
// folder), and a whole file's bytes.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace testsupport {

// The source tree of this build.
std::filesystem::path SourceDir();

// A path inside the source tree. When nothing stands there, the running test fails with a message
// naming the path, so a missing file never shows as an empty table or a null pointer later.
std::filesystem::path SourcePath(std::string_view relative);

// Empty when the file cannot be read.
inline std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace testsupport
