/*
 * Packs small content folders into a temporary folder and checks which bundles keep their earlier
 * file and row and which get the new version. The fixture writes two contents that differ by one
 * changed, one removed and one added bundle; the tests pack them in turn and read the results back
 * from the server folder and the package folder. Comparing the returned rows with both lists shows
 * that the three agree. The remaining tests cover how the earlier pack is found, packing in place,
 * chains of packs, damaged files and refused input.
 */
#include "tools/bundle-pack/core/previous_pack.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <iterator>
#include <stdexcept>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/asset_bundle_encryption.h"
#include "core/util/md5_utility.h"
#include "core/util/resource_names.h"

// Found by the comparisons of rows and vectors of rows, and their failure messages.
bool operator==(const AssetBundleListRow& a, const AssetBundleListRow& b) {
  // All four fields take part, so equal rows mean the same file at the same version.
  return a.AssetName == b.AssetName && a.Size == b.Size && a.Hash == b.Hash && a.Version == b.Version;
}
// GoogleTest finds this by the namespace of the row type, so it must stay outside the unnamed
// namespace below.
void PrintTo(const AssetBundleListRow& row, std::ostream* os) {
  *os << row.AssetName << " " << row.Size << " " << row.Hash << " v" << row.Version;
}

namespace {

namespace fs = std::filesystem;

// Goes both into the pack options and into the path Server() builds, so the two always name the
// same folder.
const std::string kPlatform = "Android_GooglePlay_98";

// A file that cannot be opened reads as an empty string.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteAll(const fs::path& p, const std::string& s) {
  fs::create_directories(p.parent_path());
  // The temporary stream is closed at the end of this statement, so the bytes are on disk for the
  // next reader.
  std::ofstream(p, std::ios::binary | std::ios::trunc) << s;
}

// Gives each test its own root folder with the two contents, and helpers that pack them and read
// the output back.
class PreviousPackTest : public ::testing::Test {
 protected:
  // The process id and the test name keep parallel runs apart; clearing first removes what an
  // aborted run may have left.
  void SetUp() override {
    root = fs::temp_directory_path() / ("bundle_pack_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    // Version 1: a, b, c. Version 2: a changed, b the same, c removed, d new.
    WriteAll(root / "content1/ui/a.txt", "a v1");
    WriteAll(root / "content1/ui/b.txt", "b, the same in every version");
    WriteAll(root / "content1/ui/c.txt", "c v1");
    WriteAll(root / "content2/ui/a.txt", "a v2");
    // Must stay byte for byte the text of content1, because the tests rely on b being unchanged.
    WriteAll(root / "content2/ui/b.txt", "b, the same in every version");
    WriteAll(root / "content2/ui/d.txt", "d v2");
  }
  void TearDown() override { fs::remove_all(root); }

  BundlePackOptions Options(const std::string& content, const std::string& out, int32_t version) const {
    return {(root / content).string(), (root / out).string(), version, kPlatform};
  }
  // An empty previous path means a plain pack with nothing to compare against.
  std::vector<AssetBundleListRow> Pack(const std::string& content, const std::string& out, int32_t version,
                                       const std::string& previous = "") const {
    return PreviousPack::Pack(Options(content, out, version), previous);
  }

  fs::path Server(const std::string& out, int32_t version) const {
    return root / out / "assetbundle" / kPlatform / std::to_string(version);
  }
  fs::path Package(const std::string& out) const {
    return root / out / std::string(ResourceNames::GET_STREAMASSETS_PATHNAME);
  }
  // The name on disk is the MD5 of the load name, as the packer writes it.
  std::string ServerFile(const std::string& out, int32_t version, const std::string& loadName) const {
    return ReadAll(Server(out, version) / MD5Utility::GetABPathMD5String(loadName));
  }
  std::string PackageFile(const std::string& out, const std::string& loadName) const {
    return ReadAll(Package(out) / MD5Utility::GetABPathMD5String(loadName));
  }
  std::vector<AssetBundleListRow> ServerList(const std::string& out, int32_t version) const {
    return AssetBundleListTable::Read(
        ReadAll(Server(out, version) / std::string(AssetBundleConst::LZMAASSETBUNDLEINFOFILE)), "ABHash");
  }
  // The package carries its list enciphered, so it is deciphered under the plain list's name
  // before parsing.
  std::vector<AssetBundleListRow> PackageList(const std::string& out) const {
    return AssetBundleListTable::Read(
        AssetBundleEncryption::DecryBytes(ReadAll(Package(out) / std::string(AssetBundleConst::ENCRYABINFOFILE)),
                                          AssetBundleConst::LZMAASSETBUNDLEINFOFILE),
        "ABHash");
  }
  // Returns a reference into the given vector, which must outlive it. A missing row throws, which
  // fails the test with the name.
  static const AssetBundleListRow& Row(const std::vector<AssetBundleListRow>& rows, const std::string& name) {
    for (const AssetBundleListRow& row : rows) {
      if (row.AssetName == name) return row;
    }
    throw std::runtime_error("no row " + name);
  }

  fs::path root;
};

// Content2 is packed against version 1: a and d must come out at version 2, b must stay at version
// 1, and c must vanish.
TEST_F(PreviousPackTest, SecondPackGivesOnlyChangedAndNewBundlesTheNewVersion) {
  const std::vector<AssetBundleListRow> v1 = Pack("content1", "v1", 1);
  const std::vector<AssetBundleListRow> v2 = Pack("content2", "v2", 2, (root / "v1").string());

  std::vector<std::string> names;
  for (const AssetBundleListRow& row : v2) names.push_back(row.AssetName);
  EXPECT_EQ(names, (std::vector<std::string>{"ui/a", "ui/b", "ui/d"}));
  EXPECT_EQ(Row(v2, "ui/a").Version, 2);
  EXPECT_NE(Row(v2, "ui/a").Hash, Row(v1, "ui/a").Hash);
  EXPECT_EQ(Row(v2, "ui/d").Version, 2);
  // The unchanged bundle is the earlier file, so an installed copy of it stays current.
  EXPECT_EQ(Row(v2, "ui/b"), Row(v1, "ui/b"));
  EXPECT_EQ(ServerFile("v2", 2, "ui/b"), ServerFile("v1", 1, "ui/b"));
  EXPECT_EQ(PackageFile("v2", "ui/b"), PackageFile("v1", "ui/b"));
  // The removed bundle is gone from the lists and the folders.
  EXPECT_FALSE(fs::exists(Server("v2", 2) / MD5Utility::GetABPathMD5String("ui/c")));
  EXPECT_FALSE(fs::exists(Package("v2") / MD5Utility::GetABPathMD5String("ui/c")));

  // Both lists, read back from disk, must equal the returned rows, in order as well as in content.
  EXPECT_EQ(ServerList("v2", 2), v2);
  EXPECT_EQ(PackageList("v2"), v2);
  // Every listed hash and size is that of the file served and shipped, or the client refuses it.
  for (const AssetBundleListRow& row : v2) {
    SCOPED_TRACE(row.AssetName);
    EXPECT_TRUE(AssetBundleConst::IsContentHashMatch(ServerFile("v2", 2, row.AssetName), row.Hash));
    EXPECT_TRUE(AssetBundleConst::IsContentHashMatch(PackageFile("v2", row.AssetName), row.Hash));
    EXPECT_EQ(static_cast<int64_t>(ServerFile("v2", 2, row.AssetName).size()), row.Size);
  }
}

// Even b, whose content is the same, gets version 2 here, because no earlier pack was named.
TEST_F(PreviousPackTest, WithoutAnEarlierPackEveryRowHasTheNewVersion) {
  Pack("content1", "v1", 1);
  const std::vector<AssetBundleListRow> v2 = Pack("content2", "v2", 2);
  for (const AssetBundleListRow& row : v2) EXPECT_EQ(row.Version, 2) << row.AssetName;
  EXPECT_EQ(ServerList("v2", 2), v2);
}

TEST_F(PreviousPackTest, EarlierPackIsReadFromItsOutputFolderVersionFolderOrList) {
  const std::vector<AssetBundleListRow> v1 = Pack("content1", "v1", 1);
  const std::string listName(AssetBundleConst::LZMAASSETBUNDLEINFOFILE);
  // The three paths take the three branches of the search: version scan, folder with the list, and
  // the list itself. Each round packs over the v2 output of the round before.
  for (const fs::path& previous : {root / "v1", Server("v1", 1), Server("v1", 1) / listName}) {
    SCOPED_TRACE(previous.string());
    const std::vector<AssetBundleListRow> v2 = Pack("content2", "v2", 2, previous.string());
    EXPECT_EQ(Row(v2, "ui/b"), Row(v1, "ui/b"));
    EXPECT_EQ(Row(v2, "ui/a").Version, 2);
  }
}

TEST_F(PreviousPackTest, OutputFolderTakesTheNewestVersionBelowTheNewOne) {
  Pack("content1", "v1", 1);
  // Packed without an earlier pack, so its rows carry version 3 although the content is that of
  // version 1.
  const std::vector<AssetBundleListRow> v3 = Pack("content1", "v3", 3);
  // A server folder that gathered versions 1, 3 and 5 of the same content.
  fs::create_directories(root / "server/assetbundle");
  fs::copy(root / "v1/assetbundle", root / "server/assetbundle", fs::copy_options::recursive);
  fs::copy(root / "v3/assetbundle", root / "server/assetbundle", fs::copy_options::recursive);
  // Adds a version folder above the new version 4, which the search has to pass over.
  fs::copy(Server("v3", 3), root / "server/assetbundle" / kPlatform / "5");
  const std::vector<AssetBundleListRow> v4 = Pack("content1", "v4", 4, (root / "server").string());
  EXPECT_EQ(Row(v4, "ui/a"), Row(v3, "ui/a"));
  // Of 1, 3 and 5, the newest below 4 is 3.
  EXPECT_EQ(Row(v4, "ui/a").Version, 3);
}

TEST_F(PreviousPackTest, PackInPlaceOverTheEarlierOutputKeepsItsFiles) {
  const std::vector<AssetBundleListRow> v1 = Pack("content1", "out", 1);
  // Taken before the second pack, since that pack removes the folder it comes from.
  const std::string earlierB = ServerFile("out", 1, "ui/b");
  // Input and output are the same folder; this works only because the earlier pack is fully in
  // memory before packing starts.
  const std::vector<AssetBundleListRow> v2 = Pack("content2", "out", 2, (root / "out").string());
  EXPECT_EQ(Row(v2, "ui/b"), Row(v1, "ui/b"));
  EXPECT_EQ(ServerFile("out", 2, "ui/b"), earlierB);
  EXPECT_EQ(PackageFile("out", "ui/b"), earlierB);
  // The packer owns its output: the earlier version folder is replaced, not kept beside.
  EXPECT_FALSE(fs::exists(Server("out", 1)));
}

TEST_F(PreviousPackTest, ChainOfPacksKeepsTheVersionInWhichEachBundleLastChanged) {
  Pack("content1", "v1", 1);
  Pack("content2", "v2", 2, (root / "v1").string());
  // Changes d alone between the second and third pack, so each bundle ends at a different version:
  // b at 1, a at 2, d at 3.
  WriteAll(root / "content2/ui/d.txt", "d v3");
  const std::vector<AssetBundleListRow> v3 = Pack("content2", "v3", 3, (root / "v2").string());
  EXPECT_EQ(Row(v3, "ui/a").Version, 2);
  // The list of version 2 already carried b at version 1, so the number passes through the chain
  // unchanged.
  EXPECT_EQ(Row(v3, "ui/b").Version, 1);
  EXPECT_EQ(Row(v3, "ui/d").Version, 3);
  EXPECT_EQ(ServerFile("v3", 3, "ui/b"), ServerFile("v1", 1, "ui/b"));
}

TEST_F(PreviousPackTest, EarlierFileMissingOrNotMatchingItsHashIsPackedAsChanged) {
  const std::vector<AssetBundleListRow> v1 = Pack("content1", "v1", 1);
  const fs::path earlierB = Server("v1", 1) / MD5Utility::GetABPathMD5String("ui/b");
  // The intact bytes, from which each case starts and to which it returns.
  const std::string good = ReadAll(earlierB);
  struct Case {
    const char* what;
    // Damages the earlier file in one way. The lambdas refer to the path and bytes above, which
    // outlive the array.
    std::function<void()> spoil;
  };
  const Case cases[] = {
      {"missing", [&] { fs::remove(earlierB); }},
      // Flipped, not overwritten: the bundle is masked with random bytes, so any fixed byte may be the one there.
      {"one byte changed",
       [&] {
         std::string spoiled = good;
         spoiled.back() = static_cast<char>(spoiled.back() ^ 0x01);
         WriteAll(earlierB, spoiled);
       }},
      {"cut short", [&] { WriteAll(earlierB, good.substr(0, 8)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Restores the file first, so each case has just its own damage; after the missing case this
    // creates it again.
    WriteAll(earlierB, good);
    c.spoil();
    const std::vector<AssetBundleListRow> v2 = Pack("content2", "v2", 2, (root / "v1").string());
    const AssetBundleListRow& b = Row(v2, "ui/b");
    // The content is in fact the same, but without an intact earlier file that cannot be shown, so
    // b is packed as new.
    EXPECT_EQ(b.Version, 2);
    EXPECT_TRUE(AssetBundleConst::IsContentHashMatch(ServerFile("v2", 2, "ui/b"), b.Hash));
    EXPECT_EQ(Row(v2, "ui/a").Version, 2);
  }
}

TEST_F(PreviousPackTest, EarlierPackThatIsMissingOrNotOlderIsRefusedBeforeAnythingIsWritten) {
  Pack("content1", "v2", 2);
  const std::string list = (Server("v2", 2) / std::string(AssetBundleConst::LZMAASSETBUNDLEINFOFILE)).string();
  // Two checks refuse these. The empty path, the content folder and the output folder, whose one
  // version is not below 2, yield no list. The version folder and the list file are read, but
  // their rows are at version 2.
  const std::string refused[] = {(root / "nothing").string(), (root / "v2").string(), Server("v2", 2).string(), list,
                                 (root / "content1").string()};
  for (const std::string& previous : refused) {
    SCOPED_TRACE(previous);
    EXPECT_THROW(Pack("content2", "out", 2, previous), std::runtime_error);
    // No output folder may exist, which shows that the refusal came before the packer ran.
    EXPECT_FALSE(fs::exists(root / "out"));
  }
  // A list file that is not a list.
  WriteAll(root / "bad" / std::string(AssetBundleConst::LZMAASSETBUNDLEINFOFILE),
           "list\nAssetName\tSize\tABHash\tVersion\nui/a\tbig\tx\t1\n");
  // Version 3 is above the row's 1, so the refusal comes from the size "big", which is not a
  // number.
  EXPECT_THROW(Pack("content2", "out", 3, (root / "bad").string()), std::runtime_error);
  EXPECT_FALSE(fs::exists(root / "out"));
}

}  // namespace
