#include "assets/bundle/seven_zip_archive.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/log/log.h"

namespace {

namespace fs = std::filesystem;

// Fields of a one-file archive (stored, no compression) that a forged header may lie about.
struct Declared {
  uint64_t numFiles = 1;
  uint64_t numFolders = 1;
  uint64_t packSize = 0;    // 0: the real size
  uint64_t unpackSize = 0;  // 0: the real size
  uint64_t headerOffsetExtra = 0;
  bool packedHeader = false;
  uint32_t lzmaDictionary = 0;  // 0: a copy coder; else an LZMA coder declaring this dictionary
};

std::string Le(uint64_t v, int width) {
  std::string s;
  for (int i = 0; i < width; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

// The 7z number: one byte below 0x80, else a 0xFF mark and eight bytes.
std::string Num(uint64_t v) { return v < 0x80 ? std::string(1, static_cast<char>(v)) : "\xFF" + Le(v, 8); }

uint32_t Crc(const std::string& s) {
  return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(s.data()), static_cast<uInt>(s.size())));
}

// Every checksum is right, so only the declared counts and sizes can give the archive away.
std::string Forge(const std::string& name, const std::string& content, const Declared& d) {
  std::string names(1, '\0');
  for (char c : name) names += std::string(1, c) + '\0';
  names += std::string(2, '\0');
  std::string header;
  header += d.packedHeader ? '\x17' : '\x01';
  header += "\x04\x06" + Num(0) + Num(1) + "\x09" + Num(d.packSize ? d.packSize : content.size()) + '\0';
  const std::string coder = d.lzmaDictionary ? std::string("\x23\x03\x01\x01\x05\x5D", 6) + Le(d.lzmaDictionary, 4)
                                             : std::string(1, '\0');  // one coder: copy
  header += "\x07\x0B" + Num(d.numFolders) + '\0' + "\x01" + coder;
  header += "\x0C" + Num(d.unpackSize ? d.unpackSize : content.size()) + "\x0A\x01" + Le(Crc(content), 4) + '\0';
  header += std::string("\x08\x00\x00", 3);  // sub-streams: one per folder; end of the streams
  header += "\x05" + Num(d.numFiles) + "\x11" + Num(names.size()) + names + '\0';
  header += '\0';
  std::string tail = Le(content.size() + d.headerOffsetExtra, 8) + Le(header.size(), 8) + Le(Crc(header), 4);
  return std::string("7z\xBC\xAF\x27\x1C\x00\x04", 8) + Le(Crc(tail), 4) + tail + content + header;
}

class SevenZipArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("seven_zip_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_F(SevenZipArchiveTest, ForgedArchiveOfTrueSizesExtracts) {
  const std::string archive = Forge("bundle", "hello", {});
  ASSERT_EQ(SevenZipArchive::ExtractToFolderAnswer(archive, (root_ / "out").string()), SevenZipArchive::kOk);
  std::ifstream in(root_ / "out/bundle", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "hello");
}

// Each lie is refused from the header walk, before the reader allocates what the header asks for.
TEST_F(SevenZipArchiveTest, DeclaredSizesBeyondTheArchiveAreRefusedBeforeReading) {
  struct Case {
    const char* what;
    Declared declared;
    const char* logged;
  };
  const Case cases[] = {
      {"a hundred million entries", {.numFiles = 100'000'000}, "entries is more than the archive can hold"},
      {"a hundred million folders", {.numFolders = 100'000'000}, "folders is more than the archive can hold"},
      {"a packed stream larger than the file", {.packSize = 1ull << 40}, "larger than the archive"},
      {"an entry of a terabyte", {.unpackSize = 1ull << 40}, "would unpack to more than"},
      {"a header past the end", {.headerOffsetExtra = 1ull << 32}, "does not fit an archive"},
      {"a packed header", {.packedHeader = true}, "the header is packed"},
      {"an LZMA dictionary of 3 GiB", {.lzmaDictionary = 3u << 30}, "a dictionary of 3221225472 bytes"},
  };
  const std::string file = (root_ / "forged.7z").string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string archive = Forge("bundle", "hello", c.declared);
    engine::log::Capture log;
    EXPECT_EQ(SevenZipArchive::ExtractToFolderAnswer(archive, (root_ / "out").string()), SevenZipArchive::kDamaged);
    EXPECT_TRUE(log.Contains(c.logged));
    std::ofstream(file, std::ios::binary | std::ios::trunc) << archive;
    log.Clear();
    EXPECT_EQ(SevenZipArchive::ExtractFileToFolderAnswer(file, (root_ / "out").string()), SevenZipArchive::kDamaged);
    EXPECT_TRUE(log.Contains(c.logged));
    EXPECT_FALSE(fs::exists(root_ / "out/bundle"));
  }
  EXPECT_EQ(SevenZipArchive::ExtractToFolderAnswer("not an archive at all, just text", (root_ / "out").string()),
            SevenZipArchive::kCannotOpen);
}

}  // namespace
