#include "assets/bundle/asset_bundle_info.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/asset_bundle_list_table.h"
#include "core/util/md5_utility.h"
#include "engine/storage/storage.h"

namespace {

std::vector<std::string> Names(const AssetBundleBaseInfo::Map& map) { return map.Keys(); }

TEST(BundleListTest, PackedFormReadsRowsInOrder) {
  const std::string text =
      "list\n AssetName\tSize\tABHash\tVersion \r\n"
      "ui/loadingui\t120\th1\t3\r\n"
      "\n"
      "config/sys/premessage\t 7 \th2\t1\n";
  auto map = AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, text);
  ASSERT_EQ(Names(map), (std::vector<std::string>{"ui/loadingui", "config/sys/premessage"}));
  const AssetBundleBaseInfo& info = *map.Find("ui/loadingui");
  EXPECT_TRUE(info.IsLzmaAB);
  EXPECT_EQ(info.FileName, MD5Utility::GetABPathMD5String("ui/loadingui"));
  EXPECT_EQ(info.OriginName, "ui/loadingui");
  EXPECT_EQ(info.FileSize, 120);
  EXPECT_EQ(info.ABHash, "h1");
  EXPECT_EQ(info.Version, 3);
  EXPECT_EQ(map.Find("config/sys/premessage")->FileSize, 7);

  auto plain = AssetBundleBaseInfo::AnalysisAssetBundleInfo(false, "x\nAssetName\tSize\tHash\tVersion\na/b\t1\thh\t2\n");
  const AssetBundleBaseInfo& p = *plain.Find("a/b");
  EXPECT_FALSE(p.IsLzmaAB);
  EXPECT_EQ(p.FileName, "a/b");
  EXPECT_EQ(p.ABHash, "hh");
  EXPECT_EQ(p.OriginName, "");
}

TEST(BundleListTest, EdgeCasesOfTheTableText) {
  struct Case {
    const char* label;
    std::string text;
    std::vector<std::string> names;
  } cases[] = {
      {"one line", "AssetName\tSize\tABHash\tVersion", {}},
      {"no column names", "x\n\t\na\t1\th\t1\n", {}},
      {"bad cell count ends the list", "x\nAssetName\tSize\tABHash\tVersion\na\t1\th\t1\nb\t1\th\nc\t1\th\t1\n", {"a"}},
      {"extra cell ends the list", "x\nAssetName\tSize\tABHash\tVersion\na\t1\th\t1\t9\nc\t1\th\t1\n", {}},
      {"first row wins", "x\nAssetName\tSize\tABHash\tVersion\na\t1\th\t1\na\t2\th\t2\n", {"a"}},
      {"extra columns ignored", "x\nVersion\tHash\tAssetName\tABHash\tSize\n4\tz\ta\th\t1\n", {"a"}},
      {"no AssetName column", "x\nSize\tABHash\tVersion\n1\th\t1\n", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Names(AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, c.text)), c.names) << c.label;

  auto first = AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, "x\nAssetName\tSize\tABHash\tVersion\na\t1\th\t1\na\t2\th\t2\n");
  EXPECT_EQ(first.Find("a")->Version, 1);
  auto extra = AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, "x\nVersion\tHash\tAssetName\tABHash\tSize\n4\tz\ta\th\t1\n");
  EXPECT_EQ(extra.Find("a")->ABHash, "h");
  EXPECT_EQ(extra.Find("a")->Version, 4);
}

TEST(BundleListTest, BadCellsFailTheWholeList) {
  for (const char* row : {"a\t\th\t1", "a\tx1\th\t1", "a\t1\th\t2147483648", " \t1\th\t1"}) {
    const std::string text = std::string("x\nAssetName\tSize\tABHash\tVersion\nok\t1\th\t1\n") + row + "\n";
    // An empty first cell trims the line; put the empty name in a middle column instead.
    const std::string asText = row[0] == ' ' ? "x\nSize\tAssetName\tABHash\tVersion\n1\t\th\t1\n" : text;
    EXPECT_THROW(AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, asText), AssetBundleListError) << row;
  }
}

TEST(BundleListTest, WrittenListsReadBack) {
  std::vector<AssetBundleListRow> rows = {{"ui/a", 10, "abc", 2}, {"config/b", 0, "", 1}};
  auto map = AssetBundleBaseInfo::AnalysisAssetBundleInfo(true, AssetBundleListTable::Write(rows, "ABHash"));
  ASSERT_EQ(Names(map), (std::vector<std::string>{"ui/a", "config/b"}));
  EXPECT_EQ(map.Find("ui/a")->ABHash, "abc");
}

TEST(BundleConstTest, NamesAndDigests) {
  EXPECT_EQ(AssetBundleConst::GetLocalABFileName("ui/x"), "EF6BA4FA-CE83-6D45-9208-ABD02F320BC8_ui/x");
  EXPECT_TRUE(AssetBundleConst::IsABTxtFile("/data/a/assetbundleinfo.txt"));
  EXPECT_TRUE(AssetBundleConst::IsABTxtFile(AssetBundleConst::ENCRYABINFOFILE));
  EXPECT_FALSE(AssetBundleConst::IsABTxtFile(MD5Utility::GetABPathMD5String("ui/loadingui")));
  EXPECT_TRUE(AssetBundleConst::IsContentHashMatch("abc", "900150983CD24FB0D6963F7D28E17F72"));
  EXPECT_FALSE(AssetBundleConst::IsContentHashMatch("abd", "900150983cd24fb0d6963f7d28e17f72"));
  for (const char* bad : {"", "/etc/x", "a/../b", "..", "c:/x", "a\\..\\b"}) EXPECT_FALSE(IsSafeLoadName(bad)) << bad;
  EXPECT_TRUE(IsSafeLoadName("ui/loadingui"));
}

TEST(DownloadInfoTest, ListHelpersKeepOrderAndSkipFilteredSizes) {
  std::vector<AssetBundleDownloadInfo> list(3);
  list[0].LoadABName = "a", list[0].IsStreamingAssets = true, list[0].FileSize = 5;
  list[1].LoadABName = "b", list[1].IsFilter = true, list[1].FileSize = 7;
  list[2].LoadABName = "c", list[2].FileSize = 11;
  EXPECT_EQ(AssetBundleDownloadInfo::GetLzmaAssetsFileListTotalSize(list), 16);
  auto remote = AssetBundleDownloadInfo::GetNeedRemoteABList(list);
  ASSERT_EQ(remote.size(), 2u);
  EXPECT_EQ(remote[0].LoadABName, "b");
  EXPECT_EQ(remote[1].LoadABName, "c");
  EXPECT_EQ(AssetBundleDownloadInfo::GetNeedStreamingAssetsABList(list)[0].LoadABName, "a");
  EXPECT_EQ(list[0].HttpTryDownloadMaxCount, 3);
  EXPECT_THROW(list[0].DecompressLocalLzmaAssetBundle("", "/tmp/x"), AssetBundleDownloadError);
  EXPECT_THROW(list[0].DecompressLocalLzmaAssetBundleFile("/nonexistent/file", "/tmp/x"), AssetBundleDownloadError);
}

TEST(LocalDataTest, UpToDateNeedsARecordAtLeastTheVersionAndTheFile) {
  const std::string file = (std::filesystem::temp_directory_path() / ("assets_local_" + std::to_string(::getpid()))).string();
  std::ofstream(file) << "x";
  engine::storage::Storage::Settings().SetInt(AssetBundleConst::GetLocalABFileName("ui/a"), 5);
  EXPECT_TRUE(AssetBundleLocalData::IsNoDiffLocalAssetBundle("ui/a", 5, file));
  EXPECT_TRUE(AssetBundleLocalData::IsNoDiffLocalAssetBundle("ui/a", 4, file));
  EXPECT_FALSE(AssetBundleLocalData::IsNoDiffLocalAssetBundle("ui/a", 6, file));
  EXPECT_FALSE(AssetBundleLocalData::IsNoDiffLocalAssetBundle("ui/b", 0, file));  // recorded 0: nothing installed
  engine::storage::Storage::Settings().SetInt(AssetBundleConst::GetLocalABFileName("ui/z"), 0);
  EXPECT_FALSE(AssetBundleLocalData::IsNoDiffLocalAssetBundle("ui/z", -1, file));
  std::filesystem::remove(file);
  EXPECT_FALSE(AssetBundleLocalData::IsNoDiffLocalAssetBundle("ui/a", 5, file));
  EXPECT_FALSE(AssetBundleLocalData::IsNoDiffDownloadAB("ui/a", 1));
}

}  // namespace
