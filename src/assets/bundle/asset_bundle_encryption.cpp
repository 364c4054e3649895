#include "assets/bundle/asset_bundle_encryption.h"
#include "core/util/hotfix_hook.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <sstream>

#include "core/util/base64.h"
#include "engine/core/instance_registry.h"

namespace {

struct KeyTables {
  AssetBundleEncryption::Keys1 keys1 = AssetBundleEncryption::DEFAULT_KEYS_1;
  AssetBundleEncryption::Keys2 keys2 = AssetBundleEncryption::DEFAULT_KEYS_2;
};

KeyTables*& TablesPtr() {
  static KeyTables* tables = nullptr;
  return tables;
}

KeyTables& Tables() {
  KeyTables*& t = TablesPtr();
  if (t == nullptr) {
    t = new KeyTables();
    engine::InstanceRegistry::Record([] {
      delete TablesPtr();
      TablesPtr() = nullptr;
    });
  }
  return *t;
}

constexpr int64_t kDigit1 = 255;
constexpr int64_t kDigit2 = 255 * 255;
constexpr int64_t kDigit3 = 255 * 255 * 255;

std::string KeyString(std::string_view loadPath) {
  if (loadPath.empty()) throw AssetBundleEncryptionError("bundle cipher: empty load path");
  return AssetBundleEncryption::ToBase64(loadPath);
}

// Draws bytes 0..254 from a generator seeded by the clock (255 never occurs).
class MaskSource {
 public:
  MaskSource() : rng_(static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}
  uint8_t Next() { return static_cast<uint8_t>(dist_(rng_)); }

 private:
  std::mt19937 rng_;
  std::uniform_int_distribution<int> dist_{0, 254};
};

// Mixes (or unmixes: XOR is its own inverse) content bytes whose first one is content index j0.
void MixContent(uint8_t* data, std::size_t n, uint64_t j0, std::span<const uint8_t> mask, std::size_t keyLen) {
  const auto& k1 = AssetBundleEncryption::KEYS_1();
  const auto& k2 = AssetBundleEncryption::KEYS_2();
  const std::size_t maskLen = mask.size();
  for (std::size_t i = 0; i < n; ++i) {
    const uint64_t j = j0 + i;
    data[i] ^= mask[j % maskLen] ^ k1[(keyLen + j) % 7] ^ k2[(keyLen + j) % 14];
  }
}

struct Header {
  std::vector<uint8_t> mask;
  int64_t length = 0;
};

// Reads the masked key string and the length field.
Header ReadHeader(std::istream& in, const std::string& key) {
  const auto& k1 = AssetBundleEncryption::KEYS_1();
  const auto& k2 = AssetBundleEncryption::KEYS_2();
  const std::size_t n = key.size();
  std::vector<uint8_t> raw(n + 4);
  in.read(reinterpret_cast<char*>(raw.data()), static_cast<std::streamsize>(raw.size()));
  if (static_cast<std::size_t>(in.gcount()) != raw.size()) {
    throw AssetBundleEncryptionError("bundle cipher: file too short for its header");
  }
  Header h;
  h.mask.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    h.mask[i] = static_cast<uint8_t>(raw[i] ^ static_cast<uint8_t>(key[i]) ^ k1[i % 7] ^ k2[i % 14]);
  }
  const int64_t d = raw[n] * kDigit3 + raw[n + 1] * kDigit2 + raw[n + 2] * kDigit1 + raw[n + 3];
  h.length = d ^ static_cast<int64_t>(k1[0] ^ k2[0] ^ h.mask[0]);
  // The field is a signed 32-bit value: anything above its range reads as negative.
  if (h.length > INT32_MAX) throw AssetBundleEncryptionError("bundle cipher: negative content length");
  return h;
}

void Encipher(std::istream& in, std::string_view loadPath, std::ostream& out, int64_t& lengthOut) {
  const std::string key = KeyString(loadPath);
  const std::size_t n = key.size();
  const auto& k1 = AssetBundleEncryption::KEYS_1();
  const auto& k2 = AssetBundleEncryption::KEYS_2();
  MaskSource source;
  std::vector<uint8_t> mask(n);
  for (uint8_t& b : mask) b = source.Next();

  std::string header(n + 4, '\0');
  for (std::size_t i = 0; i < n; ++i) {
    header[i] = static_cast<char>(static_cast<uint8_t>(key[i]) ^ mask[i] ^ k1[i % 7] ^ k2[i % 14]);
  }
  const std::streampos start = out.tellp();
  out.write(header.data(), static_cast<std::streamsize>(header.size()));

  std::array<uint8_t, AssetBundleEncryption::kChunk> buffer;
  uint64_t length = 0;
  while (in) {
    in.read(reinterpret_cast<char*>(buffer.data()), buffer.size());
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;
    MixContent(buffer.data(), got, length, mask, n);
    out.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(got));
    length += got;
    if (length > INT32_MAX) throw AssetBundleEncryptionError("bundle cipher: source of 2 GiB or more");
  }
  if (in.bad()) throw AssetBundleEncryptionError("bundle cipher: source cannot be read");

  const int64_t d = static_cast<int64_t>(length) ^ static_cast<int64_t>(k1[0] ^ k2[0] ^ mask[0]);
  const char digits[4] = {static_cast<char>(d / kDigit3), static_cast<char>((d / kDigit2) % 255),
                          static_cast<char>((d / kDigit1) % 255), static_cast<char>(d % 255)};
  std::string padding(n, '\0');
  for (char& c : padding) c = static_cast<char>(source.Next());
  out.write(padding.data(), static_cast<std::streamsize>(padding.size()));
  const std::streampos end = out.tellp();
  out.seekp(start + static_cast<std::streamoff>(n));
  out.write(digits, 4);
  out.seekp(end);
  if (!out) throw AssetBundleEncryptionError("bundle cipher: output cannot be written");
  lengthOut = static_cast<int64_t>(length);
}

}  // namespace

void AssetBundleEncryption::SetKeyTables(const Keys1& keys1, const Keys2& keys2) {
  HOTFIX_STATIC_VOID(AssetBundleEncryption, SetKeyTables, keys1, keys2);
  Tables().keys1 = keys1;
  Tables().keys2 = keys2;
}
const AssetBundleEncryption::Keys1& AssetBundleEncryption::KEYS_1() { return Tables().keys1; }
const AssetBundleEncryption::Keys2& AssetBundleEncryption::KEYS_2() { return Tables().keys2; }

std::string AssetBundleEncryption::ToBase64(std::string_view text) {
  HOTFIX_STATIC_RET(AssetBundleEncryption, ToBase64, text);
  return Base64::Encode(text);
}

int64_t AssetBundleEncryption::EncryFile(const std::string& sourcePath, std::string_view loadPath,
                                         const std::string& outPath) {
  HOTFIX_STATIC_RET(AssetBundleEncryption, EncryFile, sourcePath, loadPath, outPath);
  KeyString(loadPath);  // refuse an empty path before touching the output
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) throw AssetBundleEncryptionError("bundle cipher: cannot open source " + sourcePath);
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  if (!out) throw AssetBundleEncryptionError("bundle cipher: cannot create " + outPath);
  int64_t length = 0;
  Encipher(in, loadPath, out, length);
  return length;
}

std::string AssetBundleEncryption::EncryBytes(std::string_view plain, std::string_view loadPath) {
  HOTFIX_STATIC_RET(AssetBundleEncryption, EncryBytes, plain, loadPath);
  std::istringstream in{std::string(plain)};
  std::ostringstream out;
  int64_t length = 0;
  Encipher(in, loadPath, out, length);
  return std::move(out).str();
}

void AssetBundleEncryption::DecryStream(std::istream& in, std::string_view loadPath, std::ostream& out) {
  HOTFIX_STATIC_VOID(AssetBundleEncryption, DecryStream, in, loadPath, out);
  const std::string key = KeyString(loadPath);
  const Header h = ReadHeader(in, key);
  std::array<uint8_t, kChunk> buffer;
  uint64_t done = 0;
  const auto total = static_cast<uint64_t>(h.length);
  while (done < total) {
    const std::size_t want = static_cast<std::size_t>(std::min<uint64_t>(kChunk, total - done));
    in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(want));
    const auto got = static_cast<std::size_t>(in.gcount());
    if (got == 0) break;  // a length beyond the data present ends at the end of the input
    MixContent(buffer.data(), got, done, h.mask, key.size());
    out.write(reinterpret_cast<const char*>(buffer.data()), static_cast<std::streamsize>(got));
    done += got;
  }
  if (!out) throw AssetBundleEncryptionError("bundle cipher: output cannot be written");
}

void AssetBundleEncryption::DecryFile(const std::string& path, std::string_view loadPath, std::ostream& out) {
  HOTFIX_STATIC_VOID(AssetBundleEncryption, DecryFile_0, path, loadPath, out);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetBundleEncryptionError("bundle cipher: cannot open " + path);
  DecryStream(in, loadPath, out);
}

void AssetBundleEncryption::DecryFile(const std::string& path, std::string_view loadPath, const std::string& outPath) {
  HOTFIX_STATIC_VOID(AssetBundleEncryption, DecryFile_1, path, loadPath, outPath);
  KeyString(loadPath);
  std::ifstream in(path, std::ios::binary);
  if (!in) throw AssetBundleEncryptionError("bundle cipher: cannot open " + path);
  std::ofstream out(outPath, std::ios::binary | std::ios::trunc);
  if (!out) throw AssetBundleEncryptionError("bundle cipher: cannot create " + outPath);
  DecryStream(in, loadPath, out);
}

std::string AssetBundleEncryption::DecryBytes(std::string_view enciphered, std::string_view loadPath) {
  HOTFIX_STATIC_RET(AssetBundleEncryption, DecryBytes, enciphered, loadPath);
  std::istringstream in{std::string(enciphered)};
  std::ostringstream out;
  DecryStream(in, loadPath, out);
  return std::move(out).str();
}

AssetBundleEncryptionFileStream::AssetBundleEncryptionFileStream(const std::string& path)
    : file_(path, std::ios::binary) {
  if (!file_) throw AssetBundleEncryptionError("bundle cipher: cannot open " + path);
  HOTFIX_CTOR(AssetBundleEncryptionFileStream, ctor, path);
}

void AssetBundleEncryptionFileStream::Init(std::string_view loadPath) {
  HOTFIX_VOID(AssetBundleEncryptionFileStream, Init, loadPath);
  const std::string key = KeyString(loadPath);
  const Header h = ReadHeader(file_, key);
  offset_ = static_cast<int32_t>(key.size() + 4);
  randKeys_ = h.mask;
  length_ = h.length;
  readPos_ = offset_;
  inited_ = true;
}

int32_t AssetBundleEncryptionFileStream::Read(std::span<uint8_t> array, int32_t start, int32_t count) {
  HOTFIX_RET(AssetBundleEncryptionFileStream, Read, array, start, count);
  if (!inited_) throw AssetBundleEncryptionError("bundle cipher: stream read before Init");
  if (start < 0 || count < 0 || static_cast<std::size_t>(start) > array.size()) {
    throw AssetBundleEncryptionError("bundle cipher: read outside the caller's array");
  }
  if (isSeek_) {
    file_.clear();
    file_.seekg(static_cast<std::streamoff>(offset_) + readPos_, std::ios::beg);
    readPos_ = offset_ + readPos_;
    isSeek_ = false;
  }
  const auto want = std::min<std::size_t>(array.size() - static_cast<std::size_t>(start), static_cast<std::size_t>(count));
  uint8_t* dst = array.data() + start;
  file_.read(reinterpret_cast<char*>(dst), static_cast<std::streamsize>(want));
  const auto n = static_cast<int32_t>(file_.gcount());
  const int64_t p = readPos_;
  readPos_ += n;
  if (n == 0) return 0;
  const auto keyLen = static_cast<std::size_t>(offset_ - 4);
  // Content index of the first byte read: file position minus the header.
  MixContent(dst, static_cast<std::size_t>(n), static_cast<uint64_t>(p - offset_), randKeys_, keyLen);
  return n;
}

int64_t AssetBundleEncryptionFileStream::Seek(int64_t position, SeekOrigin origin) {
  HOTFIX_RET(AssetBundleEncryptionFileStream, Seek, position, origin);
  if (position < 0 || position > INT32_MAX - offset_) throw AssetBundleEncryptionError("bundle cipher: seek outside the content");
  readPos_ = static_cast<int32_t>(position);
  isSeek_ = true;
  file_.clear();
  const auto dir = origin == SeekOrigin::Begin ? std::ios::beg : origin == SeekOrigin::Current ? std::ios::cur : std::ios::end;
  file_.seekg(position, dir);
  return static_cast<int64_t>(file_.tellg());
}
