/*
 * Runs the folder and file helpers on real files and compares what is on disk afterwards. Each
 * fixture test works in a temporary folder of its own, which SetUp creates and TearDown removes;
 * P, Write and Read take paths relative to it. Wildcard matching needs no files, so its test does
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/util/directory_utility.h"
#include "core/util/file_utility.h"

namespace fs = std::filesystem;

namespace {

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id plus test name give a separate folder to each test, also when several processes
    // run at once.
    root_ = fs::temp_directory_path() /
            ("utila_files_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier run with the same process id may have left after being cut short.
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  std::string P(const std::string& rel) const { return (root_ / rel).string(); }
  void Write(const std::string& rel, const std::string& text) const {
    // An output stream does not create missing folders, so the parents are made first.
    fs::create_directories(fs::path(P(rel)).parent_path());
    std::ofstream(P(rel), std::ios::binary) << text;
  }
  std::string Read(const std::string& rel) const {
    std::ifstream in(P(rel), std::ios::binary);
    // The empty braces stand for the end-of-stream iterator. A missing file reads as an empty
    // string.
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root_;
};

TEST_F(FilesTest, CreateAndEmptyFolders) {
  Write("keep/file.txt", "x");
  // Creating a folder that already exists must leave its content alone.
  DirectoryUtility::CreateDictory(P("keep"));
  EXPECT_EQ(Read("keep/file.txt"), "x");
  DirectoryUtility::CreateDictory(P("a/b/c"));
  EXPECT_TRUE(fs::is_directory(P("a/b/c")));

  Write("full/one.txt", "1");
  Write("full/two.bin", "2");
  Write("full/sub/deep.txt", "3");
  DirectoryUtility::DeleteAllFile(P("full"));
  EXPECT_TRUE(fs::is_directory(P("full")));
  EXPECT_TRUE(fs::is_empty(P("full")));
  DirectoryUtility::DeleteAllFile("");
  DirectoryUtility::DeleteAllFile(P("missing/inner"));  // holder missing: nothing happens
  // Here the holder is the test's root folder, which exists, so the call gets as far as listing
  // the absent folder and throws.
  EXPECT_THROW(DirectoryUtility::DeleteAllFile(P("absent")), fs::filesystem_error);

  Write("reset/old.txt", "old");
  DirectoryUtility::DeleteAndCreateDictory(P("reset"));
  EXPECT_TRUE(fs::is_directory(P("reset")));
  EXPECT_TRUE(fs::is_empty(P("reset")));
}

TEST_F(FilesTest, CopyAndMoveFiles) {
  Write("src.txt", "new");
  FileUtility::CopyFile(P("src.txt"), P("made/here/dst.txt"));
  EXPECT_EQ(Read("made/here/dst.txt"), "new");
  Write("old.txt", "old");
  FileUtility::CopyFile(P("src.txt"), P("old.txt"));
  EXPECT_EQ(Read("old.txt"), "new");
  EXPECT_THROW(FileUtility::CopyFile(P("none.txt"), P("x.txt")), fs::filesystem_error);

  Write("target.txt", "kept");
  // A missing source must leave the existing target untouched, so the target may not be removed
  // before the source is known to exist.
  FileUtility::MoveFile(P("none.txt"), P("target.txt"));
  EXPECT_EQ(Read("target.txt"), "kept");
  FileUtility::MoveFile(P("src.txt"), P("target.txt"));
  EXPECT_EQ(Read("target.txt"), "new");
  EXPECT_FALSE(fs::exists(P("src.txt")));
  Write("m.txt", "m");
  // The target's parent folders do not exist yet; the move has to create them.
  FileUtility::MoveFile(P("m.txt"), P("into/new/m.txt"));
  EXPECT_EQ(Read("into/new/m.txt"), "m");

  // A move that fails (target is a non-empty folder) leaves both sides in place.
  Write("s.txt", "s");
  Write("blocked/inner.txt", "i");
  EXPECT_THROW(FileUtility::MoveFile(P("s.txt"), P("blocked")), fs::filesystem_error);
  EXPECT_EQ(Read("s.txt"), "s");
  EXPECT_EQ(Read("blocked/inner.txt"), "i");
}

TEST_F(FilesTest, CopyDirectoryMapsOnlyTheLeadingPrefix) {
  // The source name reappears deeper in the tree; only the leading prefix is mapped.
  Write("pkg/a.txt", "a");
  Write("pkg/pkg/b.txt", "b");
  Write("pkg/x/pkg/c.txt", "c");
  // No file lies in this folder, so only the separate folder pass of the copy can bring it over.
  fs::create_directories(P("pkg/empty"));
  DirectoryUtility::CopyDirectory(P("pkg"), P("out"));
  EXPECT_EQ(Read("out/a.txt"), "a");
  EXPECT_EQ(Read("out/pkg/b.txt"), "b");
  EXPECT_EQ(Read("out/x/pkg/c.txt"), "c");
  EXPECT_TRUE(fs::is_directory(P("out/empty")));
  // Would exist if every "pkg" in the path were replaced instead of just the leading one.
  EXPECT_FALSE(fs::exists(P("out/out")));
  EXPECT_EQ(Read("pkg/pkg/b.txt"), "b");
}

TEST_F(FilesTest, ListingsUnderTheDataFolder) {
  // The data folder is shared by the whole process and read by the listings and by GetAssetPath,
  // so it is set before any of them.
  DirectoryUtility::SetDataPath(root_.generic_string());
  Write("UI/b.png", "");
  Write("UI/a.txt", "");
  Write("UI/a.txt.meta", "");
  Write("UI/Sub/c.txt", "");
  Write("UI/Sub/noext", "");
  const std::string base = fs::absolute(root_).lexically_normal().generic_string();
  // Written as b then a, expected as a then b; the ".meta" file is missing although "*" matches
  // its name.
  EXPECT_EQ(DirectoryUtility::GetFileListWithFullPath("UI", "*", false),
            (std::vector<std::string>{base + "/UI/a.txt", base + "/UI/b.png"}));
  // The folder's own file comes before the one in Sub, even though "Sub" sorts ahead of "a.txt" by
  // character code.
  EXPECT_EQ(DirectoryUtility::GetFileListWithAssetPath("UI", "*.txt", true),
            (std::vector<std::string>{"Assets/UI/a.txt", "Assets/UI/Sub/c.txt"}));
  // The four are a.txt, b.png, Sub/c.txt and Sub/noext; "*.*" accepts the name without a dot.
  EXPECT_EQ(DirectoryUtility::GetFileListWithAssetPath("UI", "*.*", true).size(), 4u);
  EXPECT_EQ(DirectoryUtility::GetAssetPath(base + "\\UI\\a.png"), "Assets/UI/a.png");
  // Must return without starting an opener or throwing.
  DirectoryUtility::OpenTargetFile(P("no such folder"));
}

TEST(DirectoryUtility, WildcardMatching) {
  struct M { const char* name; const char* pattern; bool match; };
  // "?" takes exactly one character, so "?.txt" fails on "ab.txt" when the dot meets b. The last
  // case has many ways to place its stars and no c to end on, which would make a matcher that
  // tries every combination very slow.
  for (const M& m : {M{"a.txt", "*.txt", true}, M{"a.txt", "?.txt", true}, M{"ab.txt", "?.txt", false},
                     M{"noext", "*.*", true}, M{"noext", "noext.*", true}, M{"a.txt", "a*t", true},
                     M{"a.txt", "*.png", false}, M{"aaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*c", false}}) {
    EXPECT_EQ(DirectoryUtility::MatchPattern(m.name, m.pattern), m.match) << m.name << " ~ " << m.pattern;
  }
}

}  // namespace
