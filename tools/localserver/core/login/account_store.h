#pragma once
// Accounts and their tokens, in the server's database (any thread: every call takes its lock).
// Tokens and passwords are kept only as digests; a token's clear text exists once, in the answer
// that hands it out.
#include <cstdint>
#include <optional>
#include <string>

#include "tools/localserver/core/server/server_db.h"

using AccountStoreError = ServerDbError;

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

enum class PasswordCheck { Accepted, WrongPassword, NoAccount };

class AccountStore {
 public:
  static constexpr std::uint32_t ACCESS_TOKEN_SECONDS = 30u * 24u * 3600u;
  static constexpr std::uint32_t PHP_TOKEN_SECONDS = 600u;

  // The tables of accounts and tokens (feature "login").
  static void AddMigrations(ServerDb& db);
  explicit AccountStore(ServerDb& db_) : db(db_) {}

  // The account of a platform login, created on its first login.
  AccountRecord FindOrCreateChannelAccount(const std::string& channelAccount, std::uint32_t now);
  std::optional<AccountRecord> FindAccount(std::uint64_t accountId);
  std::optional<AccountRecord> FindChannelAccount(const std::string& channelAccount);

  // Password accounts: false when the name is taken.
  bool RegisterPasswordAccount(const std::string& name, const std::string& password, std::uint32_t now);
  PasswordCheck CheckPassword(const std::string& name, const std::string& password, AccountRecord* account);

  // A one-use token that the backend hands out after a platform login and the login server takes.
  std::string IssuePhpToken(std::uint64_t accountId, std::uint32_t now);
  std::optional<std::uint64_t> TakePhpToken(const std::string& token, std::uint32_t now);

  // The account's access token for the gateway and later logins; a new one replaces the old.
  AccessGrant IssueAccessToken(std::uint64_t accountId, std::uint32_t now);
  bool CheckAccessToken(std::uint64_t accountId, const std::string& token, std::uint32_t now);

 private:
  std::optional<AccountRecord> FindAccountLocked(const char* column, const std::string& value);
  void StoreToken(std::uint64_t accountId, int kind, const std::string& token, std::uint32_t expires);

  ServerDb& db;
};
