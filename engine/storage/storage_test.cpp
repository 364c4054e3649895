/*
 * Exercises the stores from outside: values are written, the store is closed or bypassed, and what
 * a newly opened store makes of the result is checked. The fixture gives each file-based test its
 * own temporary directory. Tests of damaged data reach under the store, through a raw SQLite
 * connection or a pointer to the backing store, since the public methods would not write such
 * data. The switch tests work on the process-wide stores and rely on the instance registry to drop
 * them.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "engine/storage/full_disk_vfs.h"
#include "engine/storage/memory_settings_store.h"
#include "engine/storage/protected_store.h"
#include "engine/storage/sqlite_settings_store.h"
#include "engine/storage/storage.h"

namespace fs = std::filesystem;
using namespace engine::storage;

namespace {

class StorageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The random suffix keeps runs that share the temp directory apart.
    dir_ = fs::temp_directory_path() / ("storage_test_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Every byte the store left on disk, journal files included.
  std::string AllBytes() const {
    // Files are read in binary and joined in whatever order the directory lists them, which is
    // enough for a search for a string that sits within one file.
    std::string all;
    for (const auto& e : fs::directory_iterator(dir_)) {
      std::ifstream in(e.path(), std::ios::binary);
      std::stringstream ss;
      ss << in.rdbuf();
      all += ss.str();
    }
    return all;
  }

  fs::path dir_;
};

// Fills each byte with the same value, so two different fills give keys that differ in every byte.
CredentialKey KeyOf(std::uint8_t fill) {
  CredentialKey k;
  k.fill(fill);
  return k;
}

TEST_F(StorageFiles, SqliteValuesSurviveReopenAndKeepTheirKind) {
  {
    // The inner scope closes this store, so the checks below see what was loaded from the file and
    // not this object's memory copy.
    SqliteSettingsStore s(dir_ / "s.db");
    s.SetInt("i", -7);
    s.SetFloat("f", 1.25f);
    s.SetString("t", "h\xC3\xA9llo");
    s.SetString("gone", "x");
    s.DeleteKey("gone");
    // Overwrites -7 with the lowest int32, which checks both that the last write wins and that the
    // edge of the range survives the round trip.
    s.SetInt("i", INT32_MIN);
  }
  SqliteSettingsStore s(dir_ / "s.db");
  EXPECT_EQ(s.GetInt("i", 3), INT32_MIN);
  EXPECT_EQ(s.GetFloat("f", 0), 1.25f);
  EXPECT_EQ(s.GetString("t"), "h\xC3\xA9llo");
  EXPECT_FALSE(s.HasKey("gone"));
  // A typed read of another kind gives the default.
  EXPECT_EQ(s.GetInt("t", 9), 9);
  EXPECT_EQ(s.GetString("i", "d"), "d");
  EXPECT_EQ(s.GetFloat("i", 2.5f), 2.5f);

  s.DeleteAll();
  // Opened while the first store still is, so the deletion must already be committed and visible
  // to a second connection.
  SqliteSettingsStore again(dir_ / "s.db");
  EXPECT_FALSE(again.HasKey("f"));
}

TEST_F(StorageFiles, SqliteSkipsMalformedRowsWithALogLine) {
  { SqliteSettingsStore s(dir_ / "s.db"); s.SetInt("good", 1); }
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "s.db").c_str(), &db), SQLITE_OK);
  // Each row breaks one rule: text under kind 0, 9999999999 where an int32 ends at 2147483647, and
  // the unknown kind 7. The good row written earlier must still load beside them.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO settings VALUES('bad', 0, 'text'), ('huge', 0, 9999999999), "
                         "('odd', 7, 1)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  // The capture has to start before the store is opened, because rows are read, and bad ones
  // logged, at open.
  engine::log::Capture log;
  SqliteSettingsStore s(dir_ / "s.db");
  EXPECT_EQ(s.GetInt("good"), 1);
  EXPECT_FALSE(s.HasKey("bad"));
  EXPECT_FALSE(s.HasKey("huge"));
  EXPECT_FALSE(s.HasKey("odd"));
  EXPECT_TRUE(log.Contains("malformed setting bad"));
}

// A full disk: the write is refused as a full disk, said to the handler once per write, and
// nothing of it is kept, in memory or on disk; once there is room again the store writes as before.
TEST_F(StorageFiles, SqliteReportsAFullDiskAndKeepsWhatItHeld) {
  // Declared outside the store's scope so that it outlives the connection that writes through it.
  engine::testing::FullDiskVfs disk;
  std::vector<std::string> told;
  Storage::SetDiskFullHandler([&told](const std::string& what) { told.push_back(what); });
  {
    SqliteSettingsStore s(dir_ / "s.db");
    s.SetInt("kept", 1);
    EXPECT_FALSE(Storage::DiskFull());
    disk.Fill();
    // Changes one existing entry and adds one new one, so a batch applied in part would show up as
    // either a 2 in "kept" or the presence of "new".
    const std::vector<SettingChange> batch{{"kept", SettingValue(2)}, {"new", SettingValue(std::string("x"))}};
    try {
      s.Apply(batch);
      ADD_FAILURE() << "a write on a full disk was taken";
    } catch (const StorageError& e) {
      EXPECT_TRUE(e.DiskFull());
      EXPECT_NE(std::string(e.what()).find("database or disk is full"), std::string::npos) << e.what();
    }
    // Two changes, one report: the batch counts as a single write, and the text handed over is the
    // path of the database file.
    EXPECT_EQ(told, std::vector<std::string>{(dir_ / "s.db").string()});
    EXPECT_TRUE(Storage::DiskFull());
    EXPECT_EQ(s.GetInt("kept"), 1);
    EXPECT_FALSE(s.HasKey("new"));
    disk.Empty();
    s.SetInt("later", 3);
  }
  // The checks above read the memory copy; this reopen proves the same of the file.
  SqliteSettingsStore again(dir_ / "s.db");
  EXPECT_EQ(again.GetInt("kept"), 1);
  EXPECT_FALSE(again.HasKey("new"));
  EXPECT_EQ(again.GetInt("later"), 3);
}

TEST_F(StorageFiles, SqliteRefusesAFileThatIsNotADatabase) {
  // The temporary stream is flushed and closed at the end of this statement, so the text is on
  // disk before the store opens the file.
  std::ofstream(dir_ / "junk.db") << "this is not a database file, just some text padding it out a bit";
  try {
    SqliteSettingsStore s(dir_ / "junk.db");
    ADD_FAILURE() << "a file that is no database was opened";
  } catch (const StorageError& e) {
    EXPECT_FALSE(e.DiskFull());  // refused, but no full disk
  }
  EXPECT_FALSE(Storage::DiskFull());
}

TEST_F(StorageFiles, CredentialsRoundTripAndNeverReachTheDiskInClear) {
  const std::string secret = "hunter2-access-token-6f1c";
  {
    ProtectedStore p(std::make_unique<SqliteSettingsStore>(dir_ / "c.db"), KeyOf(0x5A));
    p.SetString("LOGIN_ACCESSTOKEN", secret);
    p.SetInt("n", 424242);
    p.SetFloat("f", -0.5f);
    EXPECT_EQ(p.GetString("LOGIN_ACCESSTOKEN"), secret);
    // Still open: the write-ahead journal holds the newest pages too.
    EXPECT_EQ(AllBytes().find(secret), std::string::npos);
  }
  EXPECT_EQ(AllBytes().find(secret), std::string::npos);

  ProtectedStore p(std::make_unique<SqliteSettingsStore>(dir_ / "c.db"), KeyOf(0x5A));
  EXPECT_EQ(p.GetString("LOGIN_ACCESSTOKEN"), secret);
  EXPECT_EQ(p.GetInt("n"), 424242);
  EXPECT_EQ(p.GetFloat("f"), -0.5f);
  // The entry opens correctly but holds a string, so a read as int falls back to the default, as
  // in the plain store.
  EXPECT_EQ(p.GetInt("LOGIN_ACCESSTOKEN", 1), 1);
}

TEST(ProtectedStore, EntriesThatDoNotOpenReadAsMissing) {
  auto backing = std::make_unique<MemorySettingsStore>();
  // Stays valid because p takes over the same object; it lets the test see and alter the sealed
  // text that p stores.
  MemorySettingsStore* raw = backing.get();
  ProtectedStore p(std::move(backing), KeyOf(1));
  p.SetString("a", "secret-a");
  p.SetString("b", "secret-b");
  const std::string sealedA = raw->GetString("a");
  // A fresh nonce per write: the same value never seals the same way twice.
  p.SetString("b", "secret-a");
  EXPECT_NE(raw->GetString("b"), sealedA);

  engine::log::Capture log;
  // The text itself is intact and the key is right, so the refusal shows that a sealed value is
  // bound to the name it was written under.
  raw->SetString("b", sealedA);  // moved under another name
  EXPECT_FALSE(p.Get("b"));
  std::string flipped = sealedA;
  // Picks a digit that differs from the present one in either case, so the text keeps its length
  // and changes in exactly one character.
  flipped.back() = flipped.back() == '0' ? '1' : '0';
  raw->SetString("a", flipped);
  EXPECT_FALSE(p.Get("a"));
  raw->SetString("a", "not sealed");
  EXPECT_FALSE(p.Get("a"));
  EXPECT_TRUE(log.Contains("does not open"));

  raw->SetString("a", sealedA);
  // Works on a copy of the backing entries with another key. The last check opens the same text
  // with the first key, which shows that the key caused the refusal and not damage to the text.
  ProtectedStore other(std::make_unique<MemorySettingsStore>(*raw), KeyOf(2));
  EXPECT_FALSE(other.Get("a"));
  EXPECT_EQ(p.GetString("a"), "secret-a");
}

TEST(ProtectedStore, ParsesOnlyFullHexKeys) {
  // 64 hex digits make 32 bytes. 62 digits are one byte short, and the last case has the full
  // length but ends in a character that is not hex.
  EXPECT_TRUE(ParseCredentialKey(std::string(64, 'a')));
  EXPECT_FALSE(ParseCredentialKey(std::string(62, 'a')));
  EXPECT_FALSE(ParseCredentialKey(std::string(63, 'a') + "g"));
}

TEST_F(StorageFiles, SwitchUsesFilesWithAPrivateKeyFileAndResetsToMemory) {
  Storage::Settings().SetInt("mem", 1);
  // The switch starts from what the files hold; entries of the memory stores are not carried over.
  Storage::UseFiles({dir_, std::nullopt});
  EXPECT_FALSE(Storage::Settings().HasKey("mem"));
  Storage::Settings().SetString("s", "v");
  Storage::Credentials().SetString("pw", "p4ssw0rd-value");

  struct stat st{};
  ASSERT_EQ(::stat((dir_ / "credential.key").c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions: read and write for the owner,
  // nothing for others.
  EXPECT_EQ(st.st_mode & 0777, 0600);

  Storage::UseFiles({dir_, std::nullopt});  // a restart: same key file, same values
  EXPECT_EQ(Storage::Settings().GetString("s"), "v");
  EXPECT_EQ(Storage::Credentials().GetString("pw"), "p4ssw0rd-value");

  Storage::UseFiles({dir_, KeyOf(9)});  // another key setting cannot open them
  EXPECT_FALSE(Storage::Credentials().Get("pw"));

  // Deletes the pair that uses files, so the next Settings() call installs new, empty memory
  // stores.
  engine::InstanceRegistry::ResetAll();
  EXPECT_FALSE(Storage::Settings().HasKey("s"));
}

TEST_F(StorageFiles, SwitchKeepsItsStoresWhenFilesCannotOpen) {
  Storage::Settings().SetInt("kept", 5);
  // Too short for a key, so UseFiles throws while reading it, before a database is opened or the
  // stores are replaced.
  std::ofstream(dir_ / "credential.key") << "short\n";
  engine::log::Capture log;
  EXPECT_THROW(Storage::UseFiles({dir_, std::nullopt}), StorageError);
  EXPECT_EQ(Storage::Settings().GetInt("kept"), 5);
  EXPECT_TRUE(log.Contains("does not hold a key"));
}

}  // namespace
