/*
 * Runs the bundle record store against real files in a temporary folder. The tests cover reading
 * single lines, falling back to the backup copy, writing and reading back, the size limit that
 * triggers a save, and recovery from a failed write. The store's static reader checks what reached
 * the disk, so an expected value passes through both writer and parser.
 */
#include "assets/update/tirq_local_asset_bundle_patch_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "assets/path/resource_path.h"

namespace {

namespace fs = std::filesystem;

// The process id in the folder name keeps parallel test processes apart, and the folder is emptied
// first in case an earlier run left files behind.
class PatchFileTest : public ::testing::Test {
 protected:
  PatchFileTest() {
    dir = fs::temp_directory_path() / ("patchfile_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The third entry is the folder where the store looks for its files, so names passed to Init
    // resolve inside dir.
    ResourcesPath::SetDeviceFolders({"data", "bundles", dir.string(), "cache"});
  }
  ~PatchFileTest() override { fs::remove_all(dir); }
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name, std::ios::binary) << text; }
  fs::path dir;
};

TEST_F(PatchFileTest, ReadingSkipsBadLinesAndKeepsTheFirstOfAName) {
  struct Case {
    const char* line;
    bool kept;
  } cases[] = {{"a:b:7", true},      {"  c:d:-3  ", true}, {"", false},         {"x:y", false},
               {"x:y:1:2", false},   {"x:y:seven", false}, {"x:y:7z", false},   {"x:y:99999999999", false},
               {"a:other:9", false}};
  // The lines are joined with CRLF, so the carriage return must not end up in the version. The
  // last case reuses the name "a" and must lose to the first one.
  std::string text;
  for (const Case& c : cases) text += std::string(c.line) + "\r\n";
  Write("p", text);
  auto records = TirqLocalAssetBundlePatchFile::getLocalAssetBundlePathFile("p");
  ASSERT_TRUE(records);
  EXPECT_EQ(records->Values(), (std::vector<LocalAssetBundleTempInfo>{{"a", "b", 7}, {"c", "d", -3}}));
}

TEST_F(PatchFileTest, BackupServesWhenTheFileIsGone) {
  EXPECT_FALSE(TirqLocalAssetBundlePatchFile::getLocalAssetBundlePathFile("p"));
  TirqLocalAssetBundlePatchFile empty;
  empty.Init("p");
  EXPECT_TRUE(empty.GetRecords().Empty());
  EXPECT_FALSE(empty.SavePatchFile());  // nothing unsaved

  // The backup's name is the file name followed by "temp".
  Write("ptemp", "ui/a:h:3\n");
  TirqLocalAssetBundlePatchFile store;
  store.Init("p");
  EXPECT_EQ(store.GetRecords().Values(), (std::vector<LocalAssetBundleTempInfo>{{"ui/a", "h", 3}}));
}

TEST_F(PatchFileTest, SavedRecordsReadBackIncludingColons) {
  TirqLocalAssetBundlePatchFile store;
  store.Init("p");
  store.AddFileContent("ui/a", "h1", 1, 10);
  store.AddFileContent("odd:name%", "ha:sh", 2, 10);
  store.AddFileContent("ui/a", "h2", 5, 10);  // replaces the first record in place
  ASSERT_TRUE(store.SavePatchFile());
  EXPECT_EQ(store.GetNeedSaveFileTotalSize(), 0);
  const std::vector<LocalAssetBundleTempInfo> expected = {{"ui/a", "h2", 5}, {"odd:name%", "ha:sh", 2}};
  EXPECT_EQ(TirqLocalAssetBundlePatchFile::getLocalAssetBundlePathFile("p")->Values(), expected);

  // A second save keeps the previous file as the backup.
  store.AddFileContent("ui/b", "h", 1, 1);
  ASSERT_TRUE(store.SavePatchFile());
  // With the main file gone, the read has to come from the backup, which was copied before "ui/b"
  // was written and so lacks it.
  fs::remove(dir / "p");
  EXPECT_EQ(TirqLocalAssetBundlePatchFile::getLocalAssetBundlePathFile("p")->Values(), expected);
}

TEST_F(PatchFileTest, UpdateSavesOnlyAboveOneMebibyte) {
  TirqLocalAssetBundlePatchFile store;
  store.Init("p");
  // Exactly 1048576 bytes does not save, because the total has to exceed the limit.
  store.AddFileContent("a", "h", 1, 1048576);
  store.Update();
  EXPECT_FALSE(fs::exists(dir / "p"));
  EXPECT_EQ(store.GetNeedSaveFileTotalSize(), 1048576);

  TirqLocalAssetBundlePatchFile twice;
  twice.Init("q");
  twice.AddFileContent("a", "h", 1, 600 * 1024);
  twice.Update();
  EXPECT_FALSE(fs::exists(dir / "q"));
  // The sizes add up across calls: 614400 is below the limit, 1228800 is above it.
  twice.AddFileContent("b", "h", 1, 600 * 1024);
  twice.Update();
  EXPECT_TRUE(fs::exists(dir / "q"));
  EXPECT_EQ(twice.GetNeedSaveFileTotalSize(), 0);
}

TEST_F(PatchFileTest, AFailedWriteKeepsTheBytesUnsavedAndLaterSavesGoOn) {
  TirqLocalAssetBundlePatchFile store;
  store.Init("p");
  fs::create_directories(dir / "p" / "blocker");  // a folder where the file should be
  store.AddFileContent("a", "h", 1, 2 * 1048576);
  EXPECT_FALSE(store.SavePatchFile());
  EXPECT_EQ(store.GetNeedSaveFileTotalSize(), 2 * 1048576);

  fs::remove_all(dir / "p");
  // The 2097152 bytes kept after the failure still exceed the limit, so a plain Update is enough
  // to retry.
  store.Update();
  EXPECT_EQ(store.GetNeedSaveFileTotalSize(), 0);
  EXPECT_EQ(TirqLocalAssetBundlePatchFile::getLocalAssetBundlePathFile("p")->Values(), (std::vector<LocalAssetBundleTempInfo>{{"a", "h", 1}}));
}

}  // namespace
