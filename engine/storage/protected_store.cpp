/*
 * Seals each setting on its way into the backing store and opens it on the way out. Encode turns a
 * value into a kind byte plus payload, Seal encrypts that with the entry name as authenticated
 * data, and the stored text is "1:" plus the hex of nonce, ciphertext and tag; Open and Decode
 * undo this. Entry names stay readable in the backing store. The key comes from the caller, and
 * LoadOrCreateKeyFile can read one from a file or create it there.
 */
#include "engine/storage/protected_store.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/log/log.h"

namespace engine::storage {
namespace {

constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
constexpr std::string_view kFormatPrefix = "1:";
// Written as the first byte of the plaintext, so these numbers must not change or stored entries
// no longer decode.
enum Kind : std::uint8_t { kInt = 0, kFloat = 1, kText = 2 };

struct CtxDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Ctx = std::unique_ptr<EVP_CIPHER_CTX, CtxDeleter>;

std::string ToHex(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 0xF]);
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::optional<std::vector<std::uint8_t>> FromHex(std::string_view hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::vector<std::uint8_t> out(hex.size() / 2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const int hi = HexDigit(hex[2 * i]);
    const int lo = HexDigit(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    out[i] = static_cast<std::uint8_t>(hi << 4 | lo);
  }
  return out;
}

std::vector<std::uint8_t> Encode(const SettingValue& value) {
  std::vector<std::uint8_t> out;
  const auto put32 = [&out](std::uint32_t v) {
    // Lowest byte first whatever the machine's byte order: 258 becomes 02 01 00 00. get32 in
    // Decode relies on the same order.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    out.push_back(kInt);
    put32(static_cast<std::uint32_t>(*i));
  } else if (const auto* f = std::get_if<float>(&value)) {
    out.push_back(kFloat);
    put32(std::bit_cast<std::uint32_t>(*f));
  } else {
    const auto& s = std::get<std::string>(value);
    out.push_back(kText);
    out.insert(out.end(), s.begin(), s.end());
  }
  return out;
}

// Inverse of Encode. A number must be exactly 5 bytes, kind plus four, and that check comes before
// get32, which indexes plain[1] to plain[4] unchecked. A lone kText byte is the empty text.
std::optional<SettingValue> Decode(const std::vector<std::uint8_t>& plain) {
  if (plain.empty()) return std::nullopt;
  const auto get32 = [&plain]() {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(plain[1 + i]) << (8 * i);
    return v;
  };
  switch (plain[0]) {
    case kInt:
      if (plain.size() != 5) return std::nullopt;
      return SettingValue(static_cast<std::int32_t>(get32()));
    case kFloat:
      if (plain.size() != 5) return std::nullopt;
      return SettingValue(std::bit_cast<float>(get32()));
    case kText:
      return SettingValue(std::string(plain.begin() + 1, plain.end()));
    default:
      return std::nullopt;
  }
}

}  // namespace

ProtectedStore::ProtectedStore(std::unique_ptr<ISettingsStore> backing, const CredentialKey& key)
    : backing_(std::move(backing)), key_(key) {}

ProtectedStore::~ProtectedStore() { OPENSSL_cleanse(key_.data(), key_.size()); }

// Asks only whether an entry is stored, so it can be true for one that Get reports as missing.
bool ProtectedStore::HasKey(std::string_view name) const { return backing_->HasKey(name); }

std::optional<SettingValue> ProtectedStore::Get(std::string_view name) const {
  const auto stored = backing_->Get(name);
  if (!stored) return std::nullopt;
  const auto* sealed = std::get_if<std::string>(&*stored);
  auto opened = sealed ? Open(name, *sealed) : std::nullopt;
  if (!opened) ELOG_WARN("storage: protected entry {} does not open; treated as missing", name);
  return opened;
}

void ProtectedStore::Apply(std::span<const SettingChange> changes) {
  // All values are sealed before the backing store sees the batch, so a throw from Seal leaves
  // that store untouched. Deletions pass through without a value.
  std::vector<SettingChange> sealed;
  sealed.reserve(changes.size());
  for (const SettingChange& c : changes) {
    sealed.push_back({c.name, c.value ? std::optional<SettingValue>(Seal(c.name, *c.value)) : std::nullopt});
  }
  backing_->Apply(sealed);
}

void ProtectedStore::DeleteAll() { backing_->DeleteAll(); }

std::string ProtectedStore::Seal(std::string_view name, const SettingValue& value) const {
  std::vector<std::uint8_t> plain = Encode(value);
  // GCM ciphertext is as long as its input: an integer's 5 bytes give 12 + 5 + 16 = 33 bytes,
  // stored as 2 + 66 characters.
  std::vector<std::uint8_t> out(kNonceSize + plain.size() + kTagSize);
  std::uint8_t* const cipher = out.data() + kNonceSize;
  std::uint8_t* const tag = cipher + plain.size();
  // A lambda, so that each failed step returns to one place and plain is wiped before the throw.
  const auto seal = [&]() {
    // Drawn anew on each call, because GCM loses its protection when a nonce repeats under one
    // key. Sealing the same value again therefore gives different text.
    if (RAND_bytes(out.data(), static_cast<int>(kNonceSize)) != 1) return false;
    Ctx ctx(EVP_CIPHER_CTX_new());
    int len = 0;
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), out.data()) != 1) return false;
    // A null output buffer marks the name as authenticated but not encrypted data; it must go in
    // before the value.
    if (EVP_EncryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(name.data()),
                          static_cast<int>(name.size())) != 1)
      return false;
    if (EVP_EncryptUpdate(ctx.get(), cipher, &len, plain.data(), static_cast<int>(plain.size())) != 1) return false;
    if (EVP_EncryptFinal_ex(ctx.get(), cipher + len, &len) != 1) return false;
    return EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), tag) == 1;
  };
  const bool ok = seal();
  OPENSSL_cleanse(plain.data(), plain.size());
  if (!ok) {
    ELOG_ERROR("storage: sealing protected entry {} failed", name);
    throw StorageError("sealing a protected entry failed");
  }
  return std::string(kFormatPrefix) + ToHex(out);
}

std::optional<SettingValue> ProtectedStore::Open(std::string_view name, std::string_view sealed) const {
  if (!sealed.starts_with(kFormatPrefix)) return std::nullopt;
  const auto bytes = FromHex(sealed.substr(kFormatPrefix.size()));
  if (!bytes || bytes->size() < kNonceSize + kTagSize) return std::nullopt;
  const std::size_t cipherSize = bytes->size() - kNonceSize - kTagSize;
  // The spare byte keeps data() non-null when there is no ciphertext; a null output would make the
  // call below treat its input as authenticated data.
  std::vector<std::uint8_t> plain(cipherSize + 1);
  std::vector<std::uint8_t> tag(bytes->end() - kTagSize, bytes->end());
  Ctx ctx(EVP_CIPHER_CTX_new());
  int len = 0;
  // The bytes in plain are unverified until the final call has compared the tag, so the tag is set
  // before it and Decode runs only if the whole chain succeeded. A different name or key, or an
  // altered byte, fails there.
  const bool ok =
      ctx && EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, key_.data(), bytes->data()) == 1 &&
      EVP_DecryptUpdate(ctx.get(), nullptr, &len, reinterpret_cast<const unsigned char*>(name.data()),
                        static_cast<int>(name.size())) == 1 &&
      EVP_DecryptUpdate(ctx.get(), plain.data(), &len, bytes->data() + kNonceSize, static_cast<int>(cipherSize)) == 1 &&
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) == 1 &&
      EVP_DecryptFinal_ex(ctx.get(), plain.data() + len, &len) == 1;
  // Drops the spare byte; with it an integer would have 6 bytes and Decode would refuse it.
  plain.resize(cipherSize);
  auto value = ok ? Decode(plain) : std::nullopt;
  OPENSSL_cleanse(plain.data(), plain.size());
  return value;
}

std::optional<CredentialKey> ParseCredentialKey(std::string_view hex) {
  const auto bytes = FromHex(hex);
  if (!bytes || bytes->size() != CredentialKey{}.size()) return std::nullopt;
  CredentialKey key;
  std::memcpy(key.data(), bytes->data(), key.size());
  return key;
}

CredentialKey LoadOrCreateKeyFile(const std::filesystem::path& file) {
  const std::string path = file.string();
  // An existing file is not replaced even when it is malformed: a new key could not open entries
  // sealed with the old one.
  if (std::filesystem::exists(file)) {
    std::ifstream in(file);
    std::string text;
    std::getline(in, text);
    // An empty file sets eof and is left for the parse to reject; this catches a failed open or
    // read.
    if (!in && !in.eof()) throw StorageError("cannot read credential key file " + path);
    if (auto key = ParseCredentialKey(text)) return *key;
    ELOG_ERROR("storage: credential key file {} does not hold a key", path);
    throw StorageError("credential key file " + path + " does not hold a key");
  }
  CredentialKey key;
  if (RAND_bytes(key.data(), static_cast<int>(key.size())) != 1) throw StorageError("no random source for a key");
  const std::string text = ToHex(std::vector<std::uint8_t>(key.begin(), key.end())) + "\n";
  // Written beside and renamed into place, so a crash never leaves a half-written key file.
  const std::string temp = path + ".tmp";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  bool ok = fd >= 0;
  // A short write counts as failure, and the data is flushed before the rename gives it its final
  // name.
  ok = ok && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  // close stands first in the expression so that it runs even after a failed write.
  if (fd >= 0) ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temp.c_str());
    ELOG_ERROR("storage: cannot create credential key file {}", path);
    throw StorageError("cannot create credential key file " + path);
  }
  return key;
}

}  // namespace engine::storage
