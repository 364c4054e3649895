// What the quick start's fixture defines once for all its files.
#include "tests/e2e/quick_start_fixture.h"

namespace quick_start_e2e {

const std::vector<std::uint32_t> kQuickStartOpenFunctions{44, 21, 43, 47, 15, 19, 30, 17, 18, 20, 22, 24, 33, 48, 68};

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace quick_start_e2e
