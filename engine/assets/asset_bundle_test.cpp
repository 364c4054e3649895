/*
 * Tests bundles from writing to unloading, through real files in a temporary directory and through
 * memory. Most cases start from Sample(), serialised by BundleFileWriter, and read it back through
 * AssetBundle, so writer and parser are checked against each other. The asynchronous cases step
 * AsyncOperationQueue by hand, one call standing for one frame.
 */
#include "engine/assets/asset_bundle.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/log/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The directory name holds the process id and the test name, so tests running side by side do not
// share files. SetUp clears it first in case an earlier run left something behind.
class AssetBundleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("engine_assets_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path p = dir_ / name;
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the path is returned.
    std::ofstream(p, std::ios::binary) << bytes;
    return p.string();
  }

  // Four entries covering four kinds, one of them empty. The data starts at byte 132: 12 for the
  // header, 4 * 23 for the fixed parts and 28 for the names. The payloads add 8 + 11 + 3 + 0 = 22
  // bytes, 154 in all; the damage cases below depend on this layout.
  static std::string Sample() {
    BundleFileWriter w;
    EXPECT_TRUE(w.Add("LoginUI", AssetKind::Template, "<panel/>"));
    EXPECT_TRUE(w.Add("loadabpolicy", AssetKind::Text, "line1\nline2"));
    // The length is given because the payload starts with a zero byte, which would otherwise end
    // the literal at once.
    EXPECT_TRUE(w.Add("blob", AssetKind::Bytes, std::string("\0\1\2", 3)));
    EXPECT_TRUE(w.Add("empty", AssetKind::SceneData, ""));
    return w.Serialize();
  }

  fs::path dir_;
};

TEST_F(AssetBundleTest, EntriesRoundTripByLowerCasedNameAndKind) {
  auto bundle = AssetBundle::LoadFromFile(Write("b", Sample()));
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"loginui", "loadabpolicy", "blob", "empty"}));

  auto tpl = bundle->LoadAsset<TemplateAsset>("LOGINUI");
  ASSERT_NE(tpl, nullptr);
  EXPECT_EQ(tpl->bytes(), "<panel/>");
  EXPECT_EQ(tpl, bundle->LoadAsset<TemplateAsset>("loginui"));  // one object per entry
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("loginui"), nullptr);  // wrong kind

  EXPECT_EQ(bundle->LoadAsset<TextAsset>("LoadABPolicy")->text(), "line1\nline2");
  EXPECT_EQ(bundle->LoadAsset<TextAsset>("blob")->bytes(), std::string("\0\1\2", 3));
  // An entry of size 0 still loads as an asset with empty bytes; null is kept for a miss or a
  // wrong kind.
  EXPECT_EQ(bundle->LoadAsset<SceneDataAsset>("empty")->bytes(), "");
  EXPECT_EQ(bundle->LoadAsset("missing"), nullptr);
}

// The file's bytes go once every entry has been loaded: what was loaded, and the names, stay.
TEST_F(AssetBundleTest, ALargeFileReadsWholeAndStaysWholeOnceEveryEntryIsLoaded) {
  std::string big(300000, '\0');
  // The pattern repeats every 251 bytes, which does not divide a power-of-two block size, so a
  // block read into the wrong place would show up in the comparison.
  for (std::size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
  BundleFileWriter w;
  ASSERT_TRUE(w.Add("big", AssetKind::Bytes, big));
  ASSERT_TRUE(w.Add("small", AssetKind::Text, "tail"));
  const std::string path = Write("b", w.Serialize());
  auto bundle = AssetBundle::LoadFromFile(path);
  ASSERT_NE(bundle, nullptr);
  const auto first = bundle->LoadAsset<TextAsset>("big");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->bytes(), big);
  const auto small = bundle->LoadAsset<TextAsset>("small");
  ASSERT_NE(small, nullptr);
  // By now bytes_ has been released, so these loads can only come from the cache, which is why the
  // same objects are expected.
  for (int again = 0; again < 2; ++again) {
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("BIG"), first);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("small"), small);
  }
  EXPECT_EQ(first->bytes(), big);
  EXPECT_EQ(small->text(), "tail");
  EXPECT_TRUE(bundle->Contains("small"));
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"big", "small"}));
  EXPECT_EQ(bundle->LoadAsset("missing"), nullptr);
  bundle->Unload(false);
  EXPECT_NE(AssetBundle::LoadFromFile(path), nullptr);
}

TEST_F(AssetBundleTest, WriterRefusesRepeatedAndEmptyNames) {
  BundleFileWriter w;
  EXPECT_TRUE(w.Add("a", AssetKind::Text, "1"));
  // "A" is lower-cased to "a" before the comparison and so counts as a repeat. Refused entries
  // leave the count at 1.
  EXPECT_FALSE(w.Add("A", AssetKind::Text, "2"));
  EXPECT_FALSE(w.Add("", AssetKind::Text, "3"));
  EXPECT_EQ(w.Count(), 1u);
}

TEST_F(AssetBundleTest, MalformedFilesAreRefusedWithALogLine) {
  const std::string good = Sample();
  std::string damaged = good;
  damaged.back() ^= 0x5A;  // inside the payload of the last non-empty entry
  std::string badKind = good;
  // Byte 12 is the first one after the header and holds the first entry's kind; 9 is outside the
  // known range 1 to 6.
  badKind[12] = 9;  // kind of the first entry
  struct Case {
    const char* label;
    std::string bytes;
    const char* logged;
  } cases[] = {
      {"empty", "", "not a bundle file"},
      {"magic", "XXXX" + good.substr(4), "not a bundle file"},
      {"cut index", good.substr(0, 112), "cut short"},
      {"huge count", good.substr(0, 8) + std::string("\xff\xff\xff\x7f", 4), "does not fit"},
      {"cut data", good.substr(0, good.size() - 2), "outside the file"},
      {"damaged", damaged, "CRC mismatch"},
      {"kind", badKind, "unknown kind"},
  };
  for (const Case& c : cases) {
    log::Capture capture;
    EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes, c.label), nullptr) << c.label;
    EXPECT_TRUE(capture.Contains(c.logged)) << c.label;
  }
  EXPECT_EQ(AssetBundle::LoadFromFile((dir_ / "nothing").string()), nullptr);
}

TEST_F(AssetBundleTest, AFileOpenTwiceIsRefusedUntilUnloaded) {
  const std::string path = Write("b", Sample());
  auto first = AssetBundle::LoadFromFile(path);
  ASSERT_NE(first, nullptr);
  // The extra "." makes another spelling of the same file, which must resolve to the same
  // canonical path.
  EXPECT_EQ(AssetBundle::LoadFromFile((dir_ / "." / "b").string()), nullptr);
  first->Unload(false);
  EXPECT_NE(AssetBundle::LoadFromFile(path), nullptr);
}

TEST_F(AssetBundleTest, UnloadKeepsOrDestroysLoadedAssets) {
  for (bool destroy : {false, true}) {
    auto bundle = AssetBundle::LoadFromMemory(Sample(), "m");
    auto text = bundle->LoadAsset<TextAsset>("loadabpolicy");
    bundle->Unload(destroy);
    EXPECT_EQ(text->IsDestroyed(), destroy);
    // Destroying only sets a flag on the asset; its bytes live as long as someone holds it.
    EXPECT_EQ(text->text(), "line1\nline2");  // the caller's reference stays valid either way
    EXPECT_EQ(bundle->LoadAsset("loadabpolicy"), nullptr);
    EXPECT_TRUE(bundle->GetAllAssetNames().empty());
  }
}

TEST_F(AssetBundleTest, AsyncOpenReportsProgressPerFrame) {
  BundleFileWriter w;
  // The index takes 12 + 23 + 3 = 38 bytes, so the file is two chunks and 48 bytes long and needs
  // three steps. Progress is about 0.45 after the first and just under 0.9 after the second; the
  // third reads the rest, parses and finishes at 1.
  w.Add("big", AssetKind::Bytes, std::string(2 * AssetBundle::kAsyncReadChunk + 10, 'x'));
  const std::string path = Write("big", w.Serialize());
  auto request = AssetBundle::LoadFromFileAsync(path);
  bool completed = false;
  request->completed.Add([&] { completed = true; });
  EXPECT_FLOAT_EQ(request->progress(), 0.0f);

  std::vector<float> seen;
  while (!request->isDone()) {
    AsyncOperationQueue::AdvanceAll();
    seen.push_back(request->progress());
  }
  ASSERT_EQ(seen.size(), 3u);  // three chunks of file
  EXPECT_GT(seen[0], 0.0f);
  EXPECT_LT(seen[0], seen[1]);
  EXPECT_LT(seen[1], 0.9f);
  EXPECT_FLOAT_EQ(seen[2], 1.0f);
  EXPECT_TRUE(completed);
  EXPECT_EQ(AsyncOperationQueue::PendingCount(), 0u);
  ASSERT_NE(request->assetBundle(), nullptr);

  auto load = request->assetBundle()->LoadAssetAsync("BIG");
  EXPECT_FALSE(load->isDone());
  AsyncOperationQueue::AdvanceAll();
  ASSERT_TRUE(load->isDone());
  EXPECT_EQ(load->GetAsset<TextAsset>()->bytes().size(), 2 * AssetBundle::kAsyncReadChunk + 10);
  EXPECT_EQ(load->GetAsset<TemplateAsset>(), nullptr);
}

TEST_F(AssetBundleTest, AsyncOpenOfAMissingFileFinishesWithoutBundle) {
  auto request = AssetBundle::LoadFromFileAsync((dir_ / "none").string());
  // One step is enough: the first one fails to open the file and finishes the request at once.
  AsyncOperationQueue::AdvanceAll();
  EXPECT_TRUE(request->isDone());
  EXPECT_EQ(request->assetBundle(), nullptr);
}

}  // namespace
}  // namespace engine
