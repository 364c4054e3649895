/*
 * Keeps accounts, login tokens and roles in one SQLite file behind a single connection. Each
 * public call takes the mutex around its database work, while the helpers FindAccountLocked and
 * StoreToken expect the caller to hold it. Passwords are stored as salted PBKDF2 digests and
 * tokens as SHA-256 digests, so neither can be read back from the file. A PHP token is redeemed
 * once and then erased; an access token can be checked repeatedly until it expires or a newer one
 * replaces it. Uniqueness is left to the table constraints, which Stmt::Run reports as a result,
 * whereas other database errors throw AccountStoreError.
 */
#include "tools/localserver/core/account_store.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <array>
#include <sstream>

#include "engine/log/log.h"

namespace {

// Stored in the kind column; changing a number would cut off the tokens already in a file.
constexpr int TOKEN_PHP = 1;
constexpr int TOKEN_ACCESS = 2;
// The round count is not stored with the account, so a change would make the existing password
// digests stop matching.
constexpr int PBKDF2_ROUNDS = 20000;
constexpr std::size_t SALT_BYTES = 16;
constexpr std::size_t HASH_BYTES = 32;

// Two lowercase characters per byte, high half first: 0x3F becomes "3f".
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

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> raw(bytes);
  // Throws when the generator fails, so no salt or token is ever made from unfilled bytes.
  if (RAND_bytes(raw.data(), static_cast<int>(raw.size())) != 1) throw AccountStoreError("no random bytes");
  return Hex(raw.data(), raw.size());
}

// Tokens are long random texts, so one unsalted digest is enough to keep them out of the file.
std::string TokenDigest(const std::string& token) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> md{};
  unsigned int size = 0;
  if (EVP_Digest(token.data(), token.size(), md.data(), &size, EVP_sha256(), nullptr) != 1) {
    throw AccountStoreError("digest failed");
  }
  // The call sets the size, 32 bytes for SHA-256, so the text has 64 characters.
  return Hex(md.data(), size);
}

// The salt goes in as its hex text, not as the decoded bytes. Registering and checking both come
// through here, so they agree.
std::string PasswordDigest(const std::string& password, const std::string& saltHex) {
  std::array<unsigned char, HASH_BYTES> out{};
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(saltHex.data()), static_cast<int>(saltHex.size()),
                        PBKDF2_ROUNDS, EVP_sha256(), static_cast<int>(out.size()), out.data()) != 1) {
    throw AccountStoreError("password digest failed");
  }
  return Hex(out.data(), out.size());
}

// One prepared statement, bound by position from 1 and finalised on scope exit.
class Stmt {
 public:
  Stmt(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) {
      throw AccountStoreError(std::string("prepare failed: ") + sqlite3_errmsg(db));
    }
  }
  ~Stmt() { sqlite3_finalize(stmt_); }
  // A copy would finalise the same statement twice.
  Stmt(const Stmt&) = delete;
  Stmt& operator=(const Stmt&) = delete;

  // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary such as a fresh digest may be
  // bound. Returning the statement lets binds be chained.
  Stmt& Bind(int i, const std::string& v) {
    Check(sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Stmt& Bind(int i, std::int64_t v) {
    Check(sqlite3_bind_int64(stmt_, i, v));
    return *this;
  }
  Stmt& Bind(int i, double v) {
    Check(sqlite3_bind_double(stmt_, i, v));
    return *this;
  }
  // True while a row is ready.
  bool Step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw AccountStoreError(std::string("step failed: ") + sqlite3_errmsg(db_));
  }
  // SQLITE_DONE, or SQLITE_CONSTRAINT for a uniqueness clash; anything else throws.
  int Run() {
    const int rc = sqlite3_step(stmt_);
    // The low byte is the primary result code: the extended code 2067 for a unique clash gives 19,
    // which is SQLITE_CONSTRAINT.
    if (rc == SQLITE_DONE || (rc & 0xFF) == SQLITE_CONSTRAINT) return rc & 0xFF;
    throw AccountStoreError(std::string("write failed: ") + sqlite3_errmsg(db_));
  }
  std::int64_t Int(int col) const { return sqlite3_column_int64(stmt_, col); }
  double Real(int col) const { return sqlite3_column_double(stmt_, col); }
  // NULL reads as an empty string, which CheckPassword relies on to spot accounts without a
  // password. The text is fetched before its length, so the byte count is that of the UTF-8 form.
  std::string Text(int col) const {
    const auto* text = sqlite3_column_text(stmt_, col);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)))
                : std::string();
  }

 private:
  void Check(int rc) {
    if (rc != SQLITE_OK) throw AccountStoreError(std::string("bind failed: ") + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// {3, 7} becomes "3;7" and an empty list an empty string; SplitIds reverses it.
std::string JoinIds(const std::vector<std::uint32_t>& ids) {
  std::string out;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i) out.push_back(';');
    out += std::to_string(ids[i]);
  }
  return out;
}

// Empty parts are skipped, so "3;;7" gives 3 and 7. A part that does not start with a number makes
// stoul throw, which FindRole catches.
std::vector<std::uint32_t> SplitIds(const std::string& text) {
  std::vector<std::uint32_t> ids;
  std::istringstream in(text);
  std::string part;
  while (std::getline(in, part, ';')) {
    if (!part.empty()) ids.push_back(static_cast<std::uint32_t>(std::stoul(part)));
  }
  return ids;
}

}  // namespace

void AccountStore::DbCloser::operator()(sqlite3* handle) const { sqlite3_close(handle); }

AccountStore::AccountStore(const std::filesystem::path& file) {
  std::error_code ec;
  // A failure here is not reported on its own; opening the file then fails and gives the error.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite can return a handle even when opening fails. Owning it before the check gets it closed
  // when the constructor throws; it is null only when memory ran out.
  db.reset(raw);
  if (rc != SQLITE_OK) {
    throw AccountStoreError("cannot open " + file.string() + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory"));
  }
  Exec("PRAGMA journal_mode=WAL");
  // An existing table is left as it is, so a column changed here does not reach files made
  // earlier. The UNIQUE rules below carry logic: one account per name, one role name across all
  // servers, and one role per account and server.
  Exec(
      "CREATE TABLE IF NOT EXISTS accounts ("
      " id INTEGER PRIMARY KEY AUTOINCREMENT, channel_account TEXT NOT NULL UNIQUE,"
      " password_salt TEXT, password_hash TEXT, create_time INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS tokens ("
      " digest TEXT PRIMARY KEY, account_id INTEGER NOT NULL, kind INTEGER NOT NULL, expires INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS roles ("
      " dbid INTEGER PRIMARY KEY AUTOINCREMENT, account_id INTEGER NOT NULL, server_id INTEGER NOT NULL,"
      " name TEXT NOT NULL UNIQUE, role_type INTEGER NOT NULL, stylish TEXT NOT NULL, head_image INTEGER NOT NULL,"
      " level INTEGER NOT NULL, exp INTEGER NOT NULL, scene_id INTEGER NOT NULL, x REAL NOT NULL, y REAL NOT NULL,"
      " z REAL NOT NULL, UNIQUE(account_id, server_id));");
}

AccountStore::~AccountStore() = default;

void AccountStore::Exec(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db.get(), sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // The message is copied before SQLite's buffer is freed.
    const std::string text = error ? error : "unknown error";
    sqlite3_free(error);
    throw AccountStoreError("schema: " + text);
  }
}

// The caller must hold the mutex. The column name is joined into the SQL text, so it must be a
// fixed name from this code; the value is bound.
std::optional<AccountRecord> AccountStore::FindAccountLocked(const char* column, const std::string& value) {
  const std::string sql = std::string("SELECT id, channel_account, create_time FROM accounts WHERE ") + column + " = ?";
  Stmt s(db.get(), sql.c_str());
  s.Bind(1, value);
  if (!s.Step()) return std::nullopt;
  return AccountRecord{static_cast<std::uint64_t>(s.Int(0)), s.Text(1), static_cast<std::uint32_t>(s.Int(2))};
}

AccountRecord AccountStore::FindOrCreateChannelAccount(const std::string& channelAccount, std::uint32_t now) {
  // One lock spans the lookup and the insert, so two threads asking for the same new account do
  // not both try to create it.
  std::lock_guard lock(mutex);
  if (auto found = FindAccountLocked("channel_account", channelAccount)) return *found;
  Stmt s(db.get(), "INSERT INTO accounts (channel_account, create_time) VALUES (?, ?)");
  s.Bind(1, channelAccount).Bind(2, static_cast<std::int64_t>(now)).Run();
  return AccountRecord{static_cast<std::uint64_t>(sqlite3_last_insert_rowid(db.get())), channelAccount, now};
}

std::optional<AccountRecord> AccountStore::FindAccount(std::uint64_t accountId) {
  std::lock_guard lock(mutex);
  // The id is bound as text; SQLite converts it to a number when comparing it with the integer
  // column.
  return FindAccountLocked("id", std::to_string(accountId));
}

bool AccountStore::RegisterPasswordAccount(const std::string& name, const std::string& password, std::uint32_t now) {
  // The digest takes many rounds, so it is made before the lock and does not hold up other
  // callers.
  const std::string salt = RandomHex(SALT_BYTES);
  const std::string digest = PasswordDigest(password, salt);
  std::lock_guard lock(mutex);
  Stmt s(db.get(), "INSERT INTO accounts (channel_account, password_salt, password_hash, create_time) VALUES (?, ?, ?, ?)");
  // False means the name is taken, also by a channel account, because both kinds share the
  // channel_account column.
  return s.Bind(1, name).Bind(2, salt).Bind(3, digest).Bind(4, static_cast<std::int64_t>(now)).Run() == SQLITE_DONE;
}

PasswordCheck AccountStore::CheckPassword(const std::string& name, const std::string& password,
                                          AccountRecord* account) {
  // The row is copied out in the inner block so that the lock is released before the slow digest
  // below.
  std::string salt, digest;
  AccountRecord record;
  {
    std::lock_guard lock(mutex);
    Stmt s(db.get(), "SELECT id, password_salt, password_hash, create_time FROM accounts WHERE channel_account = ?");
    s.Bind(1, name);
    if (!s.Step()) return PasswordCheck::NoAccount;
    record = {static_cast<std::uint64_t>(s.Int(0)), name, static_cast<std::uint32_t>(s.Int(3))};
    salt = s.Text(1);
    digest = s.Text(2);
  }
  // A platform account has no password and cannot be entered by one.
  if (salt.empty()) return PasswordCheck::WrongPassword;
  const std::string given = PasswordDigest(password, salt);
  // The lengths are compared first because CRYPTO_memcmp reads the same number of bytes from both
  // sides. Its running time does not show where the digests differ.
  if (given.size() != digest.size() || CRYPTO_memcmp(given.data(), digest.data(), given.size()) != 0) {
    return PasswordCheck::WrongPassword;
  }
  // Written only on success, and the caller may pass null when it needs just the verdict.
  if (account) *account = record;
  return PasswordCheck::Accepted;
}

// The caller must hold the mutex. The token itself is not stored, so the caller's copy is the only
// readable one.
void AccountStore::StoreToken(std::uint64_t accountId, int kind, const std::string& token, std::uint32_t expires) {
  Stmt s(db.get(), "INSERT INTO tokens (digest, account_id, kind, expires) VALUES (?, ?, ?, ?)");
  s.Bind(1, TokenDigest(token))
      .Bind(2, static_cast<std::int64_t>(accountId))
      .Bind(3, static_cast<std::int64_t>(kind))
      .Bind(4, static_cast<std::int64_t>(expires));
  if (s.Run() != SQLITE_DONE) throw AccountStoreError("token clash");
}

std::string AccountStore::IssuePhpToken(std::uint64_t accountId, std::uint32_t now) {
  std::string token = RandomHex(24);
  std::lock_guard lock(mutex);
  // Each issue also clears out expired PHP tokens. "Less than now" matches TakePhpToken, where a
  // token whose expiry equals now still counts.
  Stmt purge(db.get(), "DELETE FROM tokens WHERE kind = ? AND expires < ?");
  purge.Bind(1, static_cast<std::int64_t>(TOKEN_PHP)).Bind(2, static_cast<std::int64_t>(now)).Run();
  StoreToken(accountId, TOKEN_PHP, token, now + PHP_TOKEN_SECONDS);
  return token;
}

std::optional<std::uint64_t> AccountStore::TakePhpToken(const std::string& token, std::uint32_t now) {
  const std::string digest = TokenDigest(token);
  // Lookup and erase share one lock, so two threads of this process cannot both redeem the same
  // token.
  std::lock_guard lock(mutex);
  Stmt s(db.get(), "SELECT account_id, expires FROM tokens WHERE digest = ? AND kind = ?");
  s.Bind(1, digest).Bind(2, static_cast<std::int64_t>(TOKEN_PHP));
  if (!s.Step()) return std::nullopt;
  const auto accountId = static_cast<std::uint64_t>(s.Int(0));
  const bool live = s.Int(1) >= static_cast<std::int64_t>(now);
  Stmt erase(db.get(), "DELETE FROM tokens WHERE digest = ?");
  // Erased whether live or expired, so a second try with the same token finds nothing.
  erase.Bind(1, digest).Run();
  if (!live) return std::nullopt;
  return accountId;
}

AccessGrant AccountStore::IssueAccessToken(std::uint64_t accountId, std::uint32_t now) {
  // 24 random bytes give a token of 48 characters.
  AccessGrant grant{RandomHex(24), now + ACCESS_TOKEN_SECONDS};
  std::lock_guard lock(mutex);
  // An account has one access token at a time, so a new login ends the validity of the earlier
  // one.
  Stmt erase(db.get(), "DELETE FROM tokens WHERE account_id = ? AND kind = ?");
  erase.Bind(1, static_cast<std::int64_t>(accountId)).Bind(2, static_cast<std::int64_t>(TOKEN_ACCESS)).Run();
  StoreToken(accountId, TOKEN_ACCESS, grant.accessToken, grant.expiredTimestamp);
  return grant;
}

bool AccountStore::CheckAccessToken(std::uint64_t accountId, const std::string& token, std::uint32_t now) {
  if (token.empty()) return false;
  const std::string digest = TokenDigest(token);
  std::lock_guard lock(mutex);
  // The account is part of the search, so a valid token of another account does not match.
  Stmt s(db.get(), "SELECT expires FROM tokens WHERE digest = ? AND account_id = ? AND kind = ?");
  s.Bind(1, digest).Bind(2, static_cast<std::int64_t>(accountId)).Bind(3, static_cast<std::int64_t>(TOKEN_ACCESS));
  // The column is read only when a row was found. The token stays in the table and is good up to
  // and including its expiry second.
  return s.Step() && s.Int(0) >= static_cast<std::int64_t>(now);
}

std::optional<RoleRecord> AccountStore::FindRole(std::uint64_t accountId, std::uint32_t serverId) {
  std::lock_guard lock(mutex);
  Stmt s(db.get(),
         "SELECT dbid, name, role_type, stylish, head_image, level, exp, scene_id, x, y, z FROM roles"
         " WHERE account_id = ? AND server_id = ?");
  // Bound positions count from 1, while the result columns read below count from 0 in the order of
  // the SELECT.
  s.Bind(1, static_cast<std::int64_t>(accountId)).Bind(2, static_cast<std::int64_t>(serverId));
  if (!s.Step()) return std::nullopt;
  RoleRecord role;
  role.dbid = static_cast<std::uint64_t>(s.Int(0));
  role.accountId = accountId;
  role.serverId = serverId;
  role.name = s.Text(1);
  role.roleType = static_cast<std::uint32_t>(s.Int(2));
  // A damaged look must not keep the player out. SplitIds throws before the assignment, so the
  // list stays empty and the other fields still load.
  try {
    role.stylishCfgId = SplitIds(s.Text(3));
  } catch (const std::exception&) {
    ELOG_WARN("localserver: role {} has an unreadable look; it enters without one", role.dbid);
  }
  role.headImage = static_cast<std::uint32_t>(s.Int(4));
  role.level = static_cast<std::uint32_t>(s.Int(5));
  role.exp = static_cast<std::uint64_t>(s.Int(6));
  role.sceneId = static_cast<std::uint32_t>(s.Int(7));
  role.x = static_cast<float>(s.Real(8));
  role.y = static_cast<float>(s.Real(9));
  role.z = static_cast<float>(s.Real(10));
  return role;
}

CreateRoleResult AccountStore::CreateRole(RoleRecord& role) {
  std::lock_guard lock(mutex);
  {
    // Asked first so that a clash in the insert below can be told apart: with this pair ruled out
    // under the lock, it is taken to mean the name. The inner block finalises the query before the
    // insert.
    Stmt has(db.get(), "SELECT 1 FROM roles WHERE account_id = ? AND server_id = ?");
    has.Bind(1, static_cast<std::int64_t>(role.accountId)).Bind(2, static_cast<std::int64_t>(role.serverId));
    if (has.Step()) return CreateRoleResult::AlreadyHasRole;
  }
  Stmt s(db.get(),
         "INSERT INTO roles (account_id, server_id, name, role_type, stylish, head_image, level, exp, scene_id, x, y, z)"
         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role.accountId))
      .Bind(2, static_cast<std::int64_t>(role.serverId))
      .Bind(3, role.name)
      .Bind(4, static_cast<std::int64_t>(role.roleType))
      .Bind(5, JoinIds(role.stylishCfgId))
      .Bind(6, static_cast<std::int64_t>(role.headImage))
      .Bind(7, static_cast<std::int64_t>(role.level))
      .Bind(8, static_cast<std::int64_t>(role.exp))
      .Bind(9, static_cast<std::int64_t>(role.sceneId))
      .Bind(10, static_cast<double>(role.x))
      .Bind(11, static_cast<double>(role.y))
      .Bind(12, static_cast<double>(role.z));
  if (s.Run() != SQLITE_DONE) return CreateRoleResult::NameTaken;
  // The caller's record gets its id only when the row was written; on the other results it is left
  // as it was.
  role.dbid = static_cast<std::uint64_t>(sqlite3_last_insert_rowid(db.get()));
  return CreateRoleResult::Created;
}
