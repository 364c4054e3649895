/*
 * Runs the account store against a real database file in a temporary folder and checks what it
 * accepts, what it refuses and what it leaves on disk. Tests open the store through Opened, which
 * adds the login tables and migrates before the first call. One test walks a password account
 * through registration, password checks, access tokens and one-use tokens, then searches the raw
 * file bytes for the clear secrets; the other opens a file of junk and reads the error. Times are
 * passed in as plain numbers, so expiry is tested without waiting.
 */
#include "tools/localserver/core/login/account_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

namespace {

class AccountStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run side by side out of each other's folder.
    folder = std::filesystem::temp_directory_path() / ("account-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  std::string FileBytes() const {
    std::string all;
    // Recent commits can still sit in the write-ahead log, so it is searched as well; a file that
    // cannot be opened simply adds no bytes.
    for (const char* name : {"a.db", "a.db-wal"}) {
      std::ifstream in(folder / name, std::ios::binary);
      all.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return all;
  }

  // The database with the login tables, as the server opens it.
  struct Opened {
    explicit Opened(const std::filesystem::path& file) : db(file), store(db) {
      AccountStore::AddMigrations(db);
      db.Migrate();
    }
    // Members are initialised in this order, so db has to stay above store, which is built on it.
    ServerDb db;
    AccountStore store;
  };

  std::filesystem::path folder;
};

TEST_F(AccountStoreTest, PasswordsAndTokensAreCheckedButNeverKeptInClear) {
  Opened opened(folder / "a.db");
  AccountStore& store = opened.store;
  EXPECT_TRUE(store.RegisterPasswordAccount("vorla:anna", "secret-pass", 100));
  EXPECT_FALSE(store.RegisterPasswordAccount("vorla:anna", "other-pass", 101));
  struct Case {
    const char* name;
    const char* password;
    PasswordCheck expected;
  };
  for (const Case& c : {Case{"vorla:anna", "secret-pass", PasswordCheck::Accepted},
                        Case{"vorla:anna", "secret-pasS", PasswordCheck::WrongPassword},
                        Case{"vorla:bob", "secret-pass", PasswordCheck::NoAccount}}) {
    EXPECT_EQ(store.CheckPassword(c.name, c.password, nullptr), c.expected) << c.name << " " << c.password;
  }
  // A platform account has no password to enter it by.
  store.FindOrCreateChannelAccount("sdk:1:zed", 100);
  // The account exists, so the answer is WrongPassword and not NoAccount, even for an empty
  // password.
  EXPECT_EQ(store.CheckPassword("sdk:1:zed", "", nullptr), PasswordCheck::WrongPassword);

  const AccountRecord anna = store.FindOrCreateChannelAccount("vorla:anna", 200);
  EXPECT_EQ(anna.createTimestamp, 100u);  // found, not made again
  const AccessGrant first = store.IssueAccessToken(anna.accountId, 1000);
  const AccessGrant second = store.IssueAccessToken(anna.accountId, 1000);
  EXPECT_FALSE(store.CheckAccessToken(anna.accountId, first.accessToken, 1000));  // replaced
  EXPECT_TRUE(store.CheckAccessToken(anna.accountId, second.accessToken, 1000));
  EXPECT_FALSE(store.CheckAccessToken(anna.accountId + 1, second.accessToken, 1000));
  EXPECT_FALSE(store.CheckAccessToken(anna.accountId, second.accessToken, second.expiredTimestamp + 1));

  const std::string php = store.IssuePhpToken(anna.accountId, 1000);
  const std::string stale = store.IssuePhpToken(anna.accountId, 1000);
  // One second past the lifetime: 1000 + 600 + 1 = 1601. Unlike access tokens, issuing this second
  // token did not replace the first, which is still taken below.
  EXPECT_FALSE(store.TakePhpToken(stale, 1000 + AccountStore::PHP_TOKEN_SECONDS + 1));
  EXPECT_EQ(store.TakePhpToken(php, 1001), anna.accountId);
  EXPECT_FALSE(store.TakePhpToken(php, 1001));  // one use

  const std::string bytes = FileBytes();
  // With nothing read, the searches below would pass without having examined anything.
  ASSERT_FALSE(bytes.empty());
  for (const std::string& secret : {std::string("secret-pass"), second.accessToken, php}) {
    EXPECT_EQ(bytes.find(secret), std::string::npos) << secret;
  }
}

TEST_F(AccountStoreTest, AFileThatIsNoDatabaseIsNamedInTheError) {
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "a.db", std::ios::binary) << std::string(4096, '\x5a');
  try {
    Opened opened(folder / "a.db");
    FAIL() << "opened";
  } catch (const ServerDbError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find((folder / "a.db").string()), std::string::npos) << what;
    EXPECT_NE(what.find("not a database"), std::string::npos) << what;
  }
}

}  // namespace
