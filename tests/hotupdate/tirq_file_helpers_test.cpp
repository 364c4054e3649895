// The SDK framework's file manager and archive unpacking, on the client's one extractor.
#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>
#include <stdexcept>

#include "assets/bundle/seven_zip_archive.h"
#include "engine/log/log.h"
#include "sdk/framework/tirq_file_mgr.h"
#include "sdk/framework/tirq_lzma_decompress_mgr.h"
#include "sdk/framework/tirq_singleton.h"

namespace {

namespace fs = std::filesystem;
using TirqFrameWork::_TirqFileMgr;
using TirqFrameWork::_TirqLzmaDecompressMgr;

// Write callback for libarchive, which passes back the pointer given to archive_write_open.
// Returning the full length says that the whole block was taken.
la_ssize_t Append(archive*, void* out, const void* buffer, size_t length) {
  static_cast<std::string*>(out)->append(static_cast<const char*>(buffer), length);
  return static_cast<la_ssize_t>(length);
}

// A 7z archive holding one entry, a plain file or a symbolic link.
std::string ArchiveWith(const std::string& name, const std::string& content, bool symlink) {
  std::string out;
  archive* w = archive_write_new();
  archive_write_set_format_7zip(w);
  // The string's address becomes the first data argument of Append, so out must stay alive until
  // the archive is closed.
  archive_write_open(w, &out, nullptr, Append, nullptr);
  archive_entry* e = archive_entry_new();
  archive_entry_set_pathname(e, name.c_str());
  if (symlink) {
    archive_entry_set_filetype(e, AE_IFLNK);
    archive_entry_set_symlink(e, content.c_str());
    // A link has no body: its target is stored with the entry, so the size is 0 and no data is
    // written further down.
    archive_entry_set_size(e, 0);
  } else {
    archive_entry_set_filetype(e, AE_IFREG);
    archive_entry_set_size(e, static_cast<la_int64_t>(content.size()));
  }
  archive_entry_set_perm(e, 0644);
  archive_write_header(w, e);
  if (!symlink) archive_write_data(w, content.data(), content.size());
  archive_entry_free(e);
  // The 7z writer puts out the archive when it is closed, so out is complete only after this call.
  archive_write_close(w);
  archive_write_free(w);
  return out;
}

// A view, not a copy: the string must outlive the span. A temporary passed within a single call
// expression lives just long enough.
std::span<const uint8_t> Bytes(const std::string& s) { return {reinterpret_cast<const uint8_t*>(s.data()), s.size()}; }

// Gives each test an empty folder of its own process and removes it afterwards. The file manager
// is the shared singleton, so only the files on disk are reset between tests.
class FileHelpersTest : public ::testing::Test {
 protected:
  FileHelpersTest() : dir(fs::temp_directory_path() / ("filehelpers_" + std::to_string(::getpid()))) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~FileHelpersTest() override { fs::remove_all(dir); }
  std::string P(const std::string& rel) const { return (dir / rel).generic_string(); }
  // Creates missing parent folders, so a test can name a nested file directly.
  void Touch(const std::string& rel, const std::string& text = "x") {
    fs::create_directories(fs::path(P(rel)).parent_path());
    std::ofstream(P(rel), std::ios::binary) << text;
  }
  _TirqFileMgr& files = _TirqSingleton<_TirqFileMgr>::instance();
  fs::path dir;
};

TEST_F(FileHelpersTest, SaveReadAndDelete) {
  EXPECT_TRUE(files.SaveFile(P("a/b/c.txt"), std::string("hello")));
  EXPECT_EQ(files.readFile(P("a/b/c.txt")), "hello");
  EXPECT_EQ(files.readFile("file://" + P("a/b/c.txt")), "hello");
  // The shorter text must replace the longer one entirely; writing over it without truncating
  // would leave "hillo".
  EXPECT_TRUE(files.SaveFile(P("a/b/c.txt"), std::vector<uint8_t>{'h', 'i'}));
  EXPECT_EQ(files.readFile(P("a/b/c.txt")), "hi");

  // A UTF-16 file with its byte-order mark reads as UTF-8.
  Touch("u16.txt", std::string("\xFF\xFE" "A\0\xE9\0", 6));
  // FF FE marks little-endian UTF-16; 41 00 becomes A and E9 00 becomes the two UTF-8 bytes C3 A9,
  // with the mark dropped. The length of 6 is passed because the text contains zero bytes, and the
  // literal is split so that the A is not read as part of the hex escape.
  EXPECT_EQ(files.readFile(P("u16.txt")), "A\xC3\xA9");

  engine::log::Capture log;
  // A missing file reads as empty without a log line, so a caller cannot tell it from an empty
  // file by the result.
  EXPECT_EQ(files.readFile(P("missing.txt")), "");
  EXPECT_TRUE(log.Lines().empty());

  // A file where the folder should be: nothing can be written below it.
  Touch("blocker");
  EXPECT_FALSE(files.SaveFile(P("blocker/sub/x.txt"), std::string("data")));
  EXPECT_FALSE(fs::exists(P("blocker/sub")));
  EXPECT_FALSE(files.SaveFile("", std::string("data")));

  EXPECT_TRUE(files.DeleteFile(P("a/b/c.txt")));
  EXPECT_FALSE(files.DeleteFile(P("a/b/c.txt")));
}

TEST_F(FileHelpersTest, DeletingAndCopyingByName) {
  Touch("src/a.manifest");
  Touch("src/b.bytes");
  Touch("src/sub/c.manifest");
  Touch("src/sub/d.bytes");
  // Manifest files are left out at every level, while the other files keep their place in the
  // tree.
  files.CopyDir(P("src"), P("dst"));
  EXPECT_FALSE(fs::exists(P("dst/a.manifest")));
  EXPECT_FALSE(fs::exists(P("dst/sub/c.manifest")));
  EXPECT_TRUE(fs::exists(P("dst/b.bytes")));
  EXPECT_TRUE(fs::exists(P("dst/sub/d.bytes")));

  Touch("tree/x/y.manifest");
  Touch("tree/x/y");
  files.DeleteAllFileBySameFileName(P("tree"), ".manifest");
  EXPECT_FALSE(fs::exists(P("tree/x/y.manifest")));
  EXPECT_TRUE(fs::exists(P("tree/x/y")));

  Touch("flat/keep.txt");
  Touch("flat/old_1.txt");
  Touch("flat/old_dir/inner.txt");
  // Works on the folder's direct entries and also takes a matching subfolder with its contents, so
  // keep.txt is the one entry left.
  files.DeleteFileBySameFileName(P("flat"), "old_");
  EXPECT_EQ(std::distance(fs::directory_iterator(P("flat")), fs::directory_iterator()), 1);

  files.DeleteAllFile(P("flat"));
  EXPECT_TRUE(fs::is_directory(P("flat")));
  EXPECT_TRUE(fs::is_empty(P("flat")));
  // A missing folder throws here, whereas DeleteFile answers a missing file with false.
  EXPECT_THROW(files.DeleteAllFile(P("nothere")), fs::filesystem_error);
}

TEST_F(FileHelpersTest, UnpacksFromMemoryAndFromAFile) {
  // The entry's name matches the last part of the target paths below, which is where the content
  // is read back.
  const std::string archive = SevenZipArchive::PackOne("bundle", "content");
  EXPECT_TRUE(_TirqLzmaDecompressMgr::DecompressFileLZMA(Bytes(archive), P("mem/bundle")));
  EXPECT_EQ(files.readFile(P("mem/bundle")), "content");

  Touch("in.7z", archive);
  // An arbitrary starting value, so that the 1 checked afterwards must have been written by the
  // call.
  _TirqLzmaDecompressMgr::progressCount[0] = 99;
  EXPECT_TRUE(_TirqLzmaDecompressMgr::DecompressFileLZMA(P("in.7z"), P("file/bundle")));
  EXPECT_EQ(_TirqLzmaDecompressMgr::progressCount[0], 1);
  EXPECT_EQ(files.readFile(P("file/bundle")), "content");

  engine::log::Capture log;
  EXPECT_FALSE(_TirqLzmaDecompressMgr::DecompressFileLZMA(Bytes("not an archive"), P("bad/bundle")));
  EXPECT_TRUE(log.Contains("answered -1"));
  EXPECT_FALSE(_TirqLzmaDecompressMgr::DecompressFileLZMA(P("missing.7z"), P("bad/bundle")));
  // Here the target has a folder part, the root, and the call answers false. A bare name without
  // any folder is treated as a misuse by the caller and throws.
  EXPECT_FALSE(_TirqLzmaDecompressMgr::DecompressFileLZMA(Bytes(archive), "/bundle"));
  EXPECT_THROW(_TirqLzmaDecompressMgr::DecompressFileLZMA(Bytes(archive), "bundle"), std::invalid_argument);
}

TEST_F(FileHelpersTest, UnpackingRefusesEntriesThatLeaveTheFolder) {
  // Each archive aims at a spot outside out/inner. From there both climbing names resolve to
  // out/escaped, since the a in the second is cancelled by the first "..", while the absolute name
  // and the link point to escaped in the test folder. Those are the places checked below.
  struct Case {
    const char* name;
    std::string archive;
  } cases[] = {
      {"climbs out", ArchiveWith("../escaped", "evil", false)},
      {"climbs out deeper", ArchiveWith("a/../../escaped", "evil", false)},
      {"absolute", ArchiveWith(P("escaped"), "evil", false)},
      {"symbolic link", ArchiveWith("link", P("escaped"), true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::log::Capture log;
    // The same archive goes through the extractor itself and then through the SDK's wrapper, so
    // both ways in must refuse it.
    EXPECT_EQ(SevenZipArchive::ExtractToFolderAnswer(c.archive, P("out/inner")), SevenZipArchive::kRefusedEntry);
    EXPECT_FALSE(_TirqLzmaDecompressMgr::DecompressFileLZMA(Bytes(c.archive), P("out/inner/bundle")));
    EXPECT_TRUE(log.Contains("refused"));
    EXPECT_FALSE(fs::exists(P("out/escaped")));
    EXPECT_FALSE(fs::exists(P("escaped")));
    EXPECT_FALSE(fs::exists(P("out/inner/link")));
  }
}

}  // namespace
