// 7z unpacking: any archive bytes are extracted or refused, and nothing is ever written outside
// the target folder (absolute names, "..", links).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "assets/bundle/seven_zip_archive.h"
#include "fuzz_support.h"

namespace fs = std::filesystem;

namespace {

// <tmp>/client-7z-fuzz-<pid>/out is the target; its parent must hold nothing else afterwards.
const fs::path& Sandbox() {
  static const fs::path root = fs::temp_directory_path() / ("client-7z-fuzz-" + std::to_string(::getpid()));
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  fs::remove_all(Sandbox());
  fs::create_directories(Sandbox());
  std::atexit([] {
    std::error_code ec;
    fs::remove_all(Sandbox(), ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path out = Sandbox() / "out";
  const std::string_view archive(reinterpret_cast<const char*>(data), size);
  const std::int32_t answer = SevenZipArchive::ExtractToFolderAnswer(archive, out.string());
  FUZZ_CHECK(answer == SevenZipArchive::kOk || answer < 0);
  for (const auto& entry : fs::directory_iterator(Sandbox())) FUZZ_CHECK(entry.path().filename() == "out");
  if (fs::exists(out)) {
    for (const auto& entry : fs::recursive_directory_iterator(out)) FUZZ_CHECK(!entry.is_symlink());
  }
  fs::remove_all(out);
  return 0;
}
