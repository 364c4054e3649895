#pragma once
// Accounts, their tokens and their roles in one SQLite file, shared by the backend and the game
// server threads (every call takes the store's lock). Tokens and passwords are kept only as
// digests; a token's clear text exists once, in the answer that hands it out.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;

class AccountStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct AccountRecord {
  std::uint64_t accountId = 0;
  std::string channelAccount;
  std::uint32_t createTimestamp = 0;

  // The account's id at the web backend.
  std::string WebAccountId() const { return std::to_string(accountId); }
};

struct AccessGrant {
  std::string accessToken;
  std::uint32_t expiredTimestamp = 0;
};

struct RoleRecord {
  std::uint64_t dbid = 0;
  std::uint64_t accountId = 0;
  std::uint32_t serverId = 0;
  std::string name;
  std::uint32_t roleType = 0;
  std::vector<std::uint32_t> stylishCfgId;
  std::uint32_t headImage = 1;
  std::uint32_t level = 1;
  std::uint64_t exp = 0;
  std::uint32_t sceneId = 0;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

enum class PasswordCheck { Accepted, WrongPassword, NoAccount };
enum class CreateRoleResult { Created, NameTaken, AlreadyHasRole };

class AccountStore {
 public:
  static constexpr std::uint32_t ACCESS_TOKEN_SECONDS = 30u * 24u * 3600u;
  static constexpr std::uint32_t PHP_TOKEN_SECONDS = 600u;

  // Opens or creates the file (and its folder). Throws AccountStoreError when it cannot.
  explicit AccountStore(const std::filesystem::path& file);
  ~AccountStore();
  AccountStore(const AccountStore&) = delete;
  AccountStore& operator=(const AccountStore&) = delete;

  // The account of a platform login, created on its first login.
  AccountRecord FindOrCreateChannelAccount(const std::string& channelAccount, std::uint32_t now);
  std::optional<AccountRecord> FindAccount(std::uint64_t accountId);

  // Password accounts: false when the name is taken.
  bool RegisterPasswordAccount(const std::string& name, const std::string& password, std::uint32_t now);
  PasswordCheck CheckPassword(const std::string& name, const std::string& password, AccountRecord* account);

  // A one-use token that the backend hands out after a platform login and the login server takes.
  std::string IssuePhpToken(std::uint64_t accountId, std::uint32_t now);
  std::optional<std::uint64_t> TakePhpToken(const std::string& token, std::uint32_t now);

  // The account's access token for the gateway and later logins; a new one replaces the old.
  AccessGrant IssueAccessToken(std::uint64_t accountId, std::uint32_t now);
  bool CheckAccessToken(std::uint64_t accountId, const std::string& token, std::uint32_t now);

  std::optional<RoleRecord> FindRole(std::uint64_t accountId, std::uint32_t serverId);
  // Fills role.dbid when created.
  CreateRoleResult CreateRole(RoleRecord& role);

 private:
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  void Exec(const char* sql);
  std::optional<AccountRecord> FindAccountLocked(const char* column, const std::string& value);
  void StoreToken(std::uint64_t accountId, int kind, const std::string& token, std::uint32_t expires);

  std::mutex mutex;
  std::unique_ptr<sqlite3, DbCloser> db;
};
