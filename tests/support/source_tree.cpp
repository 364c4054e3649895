#include "tests/support/source_tree.h"

#include <gtest/gtest.h>

// Written by the build (tests/support/CMakeLists.txt); only this file includes it, so the other
// test files compile the same in every build tree.
#include "test_tree_paths.h"

namespace testsupport {

std::filesystem::path SourceDir() { return CLIENT_TEST_SOURCE_DIR; }

std::filesystem::path SourcePath(std::string_view relative) {
  std::filesystem::path path = SourceDir() / relative;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) ADD_FAILURE() << "missing in the source tree: " << path.string();
  return path;
}

}  // namespace testsupport
