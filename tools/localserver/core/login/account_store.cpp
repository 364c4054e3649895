/*
 * Keeps accounts and login tokens in two tables of the shared ServerDb. Platform accounts are
 * created at their first login and have no password; password accounts live in the same table with
 * a salt and a hash, so both kinds share one set of names. A login gets a one-use PHP token, which
 * is taken once, and an access token, which can be checked again and again until it expires or is
 * replaced. Token texts go back to the caller only, and the table holds their digests.
 * FindAccountLocked and StoreToken rely on their caller for the lock or transaction.
 */
#include "tools/localserver/core/login/account_store.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <vector>

#include "engine/log/log.h"

namespace {

// These numbers are stored in tokens.kind, so changing one makes the tokens already in a data
// folder unfindable.
constexpr int TOKEN_PHP = 1;
constexpr int TOKEN_ACCESS = 2;
// Neither the rounds nor HASH_BYTES is stored with an account, so changing either makes every
// stored password fail. SALT_BYTES can change, as the salt is read from the row.
constexpr int PBKDF2_ROUNDS = 20000;
constexpr std::size_t SALT_BYTES = 16;
constexpr std::size_t HASH_BYTES = 32;

// Two lowercase digits a byte, high half first: 0x3F becomes "3f". Digests are stored and compared
// as this text, so its form must not change.
std::string Hex(const unsigned char* bytes, std::size_t size) {
  static constexpr char digits[] = "0123456789abcdef";
  std::string out;
  out.reserve(size * 2);
  for (std::size_t i = 0; i < size; ++i) {
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 0x0F]);
  }
  return out;
}

// The size counts bytes, and the text is twice as long: 24 bytes give 48 characters.
std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> raw(bytes);
  if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) throw AccountStoreError("no random bytes");
  return Hex(raw.data(), raw.size());
}

// Tokens are long random texts, so one unsalted digest is enough to keep them out of the file.
std::string TokenDigest(const std::string& token) {
  // Room for the longest digest OpenSSL has; `size` tells how much was filled, 32 bytes for
  // SHA-256.
  std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
  unsigned int size = 0;
  if (EVP_Digest(token.data(), token.size(), md.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw AccountStoreError("digest failed");
  }
  return Hex(md.data(), size);
}

// The salt goes in as its hex text, not as the bytes it stands for. Registering and checking both
// pass that text, and must go on doing the same.
std::string PasswordDigest(const std::string& password, const std::string& saltHex) {
  std::array<unsigned char, HASH_BYTES> out{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(saltHex.data()), static_cast<int>(saltHex.size()),
                        PBKDF2_ROUNDS, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1) {
    throw AccountStoreError("password digest failed");
  }
  return Hex(out.data(), out.size());
}

using Stmt = ServerDb::Stmt;

}  // namespace

void AccountStore::AddMigrations(ServerDb& db) {
  // Written as "if not exists": data folders from before the version table hold these already.
  db.AddMigration("login", 1,
                  "CREATE TABLE IF NOT EXISTS accounts ("
                  " id INTEGER PRIMARY KEY AUTOINCREMENT, channel_account TEXT NOT NULL UNIQUE,"
                  " password_salt TEXT, password_hash TEXT, create_time INTEGER NOT NULL);"
                  "CREATE TABLE IF NOT EXISTS tokens ("
                  " digest TEXT PRIMARY KEY, account_id INTEGER NOT NULL, kind INTEGER NOT NULL,"
                  " expires INTEGER NOT NULL);");
}

// The caller must hold the database lock. `column` becomes part of the SQL text, so pass only a
// literal from this code; the value is bound.
std::optional<AccountRecord> AccountStore::FindAccountLocked(const char* column, const std::string& value) {
  const std::string sql = std::string("SELECT id, channel_account, create_time FROM accounts WHERE ") + column + " = ?";
  Stmt s(db, sql.c_str());
  s.Bind(1, value);
  if (!s.Step()) return std::nullopt;
  return AccountRecord{static_cast<std::uint64_t>(s.Int(0)), s.Text(1), static_cast<std::uint32_t>(s.Int(2))};
}

// Lookup and insert share one lock, so two first logins of one account cannot both miss it and
// both insert. The new id is read under that lock too, before another insert can change it.
AccountRecord AccountStore::FindOrCreateChannelAccount(const std::string& channelAccount, std::uint32_t now) {
  auto lock = db.Lock();
  if (auto found = FindAccountLocked("channel_account", channelAccount)) return *found;
  Stmt s(db, "INSERT INTO accounts (channel_account, create_time) VALUES (?, ?)");
  s.Bind(1, channelAccount).Bind(2, static_cast<std::int64_t>(now)).Run();
  return AccountRecord{static_cast<std::uint64_t>(db.LastInsertId()), channelAccount, now};
}

std::optional<AccountRecord> AccountStore::FindChannelAccount(const std::string& channelAccount) {
  auto lock = db.Lock();
  return FindAccountLocked("channel_account", channelAccount);
}

std::optional<AccountRecord> AccountStore::FindAccount(std::uint64_t accountId) {
  auto lock = db.Lock();
  // Bound as text; SQLite turns it into a number to compare it with the INTEGER column.
  return FindAccountLocked("id", std::to_string(accountId));
}

bool AccountStore::RegisterPasswordAccount(const std::string& name, const std::string& password, std::uint32_t now) {
  // Salt and hash are made before the lock is taken, so the 20000 rounds hold up no other user of
  // the database.
  const std::string salt = RandomHex(SALT_BYTES);
  const std::string digest = PasswordDigest(password, salt);
  auto lock = db.Lock();
  Stmt s(db, "INSERT INTO accounts (channel_account, password_salt, password_hash, create_time) VALUES (?, ?, ?, ?)");
  // False when the name is taken, by a platform account as well, since channel_account is unique
  // over both kinds.
  return s.Bind(1, name).Bind(2, salt).Bind(3, digest).Bind(4, static_cast<std::int64_t>(now)).Run();
}

PasswordCheck AccountStore::CheckPassword(const std::string& name, const std::string& password,
                                          AccountRecord* account) {
  std::string salt, digest;
  AccountRecord record;
  {
    // The row is copied out and the lock released at the end of this block, again to keep the slow
    // hash outside it.
    auto lock = db.Lock();
    Stmt s(db, "SELECT id, password_salt, password_hash, create_time FROM accounts WHERE channel_account = ?");
    s.Bind(1, name);
    if (!s.Step()) return PasswordCheck::NoAccount;
    record = {static_cast<std::uint64_t>(s.Int(0)), name, static_cast<std::uint32_t>(s.Int(3))};
    salt = s.Text(1);
    digest = s.Text(2);
  }
  // A platform account has no password and cannot be entered by one.
  if (salt.empty()) return PasswordCheck::WrongPassword;
  const std::string given = PasswordDigest(password, salt);
  // The sizes must match first, because CRYPTO_memcmp reads the same number of bytes from both.
  // Its time does not depend on where they differ.
  if (given.size() != digest.size() || CRYPTO_memcmp(given.data(), digest.data(), given.size()) != 0) {
    return PasswordCheck::WrongPassword;
  }
  // Written only on success, and the caller may pass null.
  if (account) *account = record;
  return PasswordCheck::Accepted;
}

void AccountStore::StoreToken(std::uint64_t accountId, int kind, const std::string& token, std::uint32_t expires) {
  Stmt s(db, "INSERT INTO tokens (digest, account_id, kind, expires) VALUES (?, ?, ?, ?)");
  s.Bind(1, TokenDigest(token))
      .Bind(2, static_cast<std::int64_t>(accountId))
      .Bind(3, static_cast<std::int64_t>(kind))
      .Bind(4, static_cast<std::int64_t>(expires));
  // The throw leaves IssueAccessToken before its commit, so the new token never replaces the old
  // one halfway.
  if (!s.Run()) throw AccountStoreError("token clash");
}

std::string AccountStore::IssuePhpToken(std::uint64_t accountId, std::uint32_t now) {
  std::string token = RandomHex(24);
  auto lock = db.Lock();
  // Removes expired PHP tokens of all accounts. Live ones stay, so an account can hold several at
  // once.
  Stmt purge(db, "DELETE FROM tokens WHERE kind = ? AND expires < ?");
  purge.Bind(1, static_cast<std::int64_t>(TOKEN_PHP)).Bind(2, static_cast<std::int64_t>(now)).Run();
  StoreToken(accountId, TOKEN_PHP, token, now + PHP_TOKEN_SECONDS);
  return token;
}

std::optional<std::uint64_t> AccountStore::TakePhpToken(const std::string& token, std::uint32_t now) {
  const std::string digest = TokenDigest(token);
  // Reading and deleting are one transaction, so two callers with the same token cannot both get
  // the account.
  ServerDb::Transaction t(db);
  std::uint64_t accountId = 0;
  bool live = false;
  {
    Stmt s(db, "SELECT account_id, expires FROM tokens WHERE digest = ? AND kind = ?");
    s.Bind(1, digest).Bind(2, static_cast<std::int64_t>(TOKEN_PHP));
    if (!s.Step()) return std::nullopt;
    accountId = static_cast<std::uint64_t>(s.Int(0));
    // The last second still counts: with expires at 1000, the token is live at 1000 and dead at
    // 1001.
    live = s.Int(1) >= static_cast<std::int64_t>(now);
  }
  Stmt erase(db, "DELETE FROM tokens WHERE digest = ?");
  // An expired token is deleted as well, and the delete is committed before the refusal is
  // returned.
  erase.Bind(1, digest).Run();
  t.Commit();
  if (!live) return std::nullopt;
  return accountId;
}

// Leaves one access token per account: a new login ends the one before.
AccessGrant AccountStore::IssueAccessToken(std::uint64_t accountId, std::uint32_t now) {
  AccessGrant grant{RandomHex(24), now + ACCESS_TOKEN_SECONDS};
  // The old token goes only with the new one in place.
  ServerDb::Transaction t(db);
  Stmt erase(db, "DELETE FROM tokens WHERE account_id = ? AND kind = ?");
  erase.Bind(1, static_cast<std::int64_t>(accountId)).Bind(2, static_cast<std::int64_t>(TOKEN_ACCESS)).Run();
  StoreToken(accountId, TOKEN_ACCESS, grant.accessToken, grant.expiredTimestamp);
  t.Commit();
  return grant;
}

bool AccountStore::CheckAccessToken(std::uint64_t accountId, const std::string& token, std::uint32_t now) {
  if (token.empty()) return false;
  const std::string digest = TokenDigest(token);
  auto lock = db.Lock();
  Stmt s(db, "SELECT expires FROM tokens WHERE digest = ? AND account_id = ? AND kind = ?");
  s.Bind(1, digest).Bind(2, static_cast<std::int64_t>(accountId)).Bind(3, static_cast<std::int64_t>(TOKEN_ACCESS));
  // Step comes first, so the expiry is read only when a row matched digest, account and kind
  // together.
  return s.Step() && s.Int(0) >= static_cast<std::int64_t>(now);
}
