/*
 * Writes and parses the bundle format. The writer collects entries and serialises them in one pass
 * over the index and one over the payloads. The parser walks the index with a bounds-aware Reader,
 * then checks each entry's range and CRC against the data. It returns an index only when
 * everything holds, so AssetBundle can copy entries out without checking again.
 */
#include "engine/assets/bundle_file.h"

#include <zlib.h>

#include <cstring>
#include <unordered_set>

#include "engine/log/log.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'E', 'B', 'D', 'L'};
constexpr std::size_t kHeaderSize = 12;
// Kind, name length, offset, size and CRC: 23 bytes for an entry before its name is counted.
constexpr std::size_t kEntryFixedSize = 1 + 2 + 8 + 8 + 4;

uint32_t Crc(std::string_view data) {
  uLong crc = crc32(0L, Z_NULL, 0);
  // zlib takes uInt lengths; feed large payloads in slices.
  std::size_t pos = 0;
  while (pos < data.size()) {
    // A slice of 2^30 bytes fits a 32-bit uInt. A payload of 2.5 GiB is fed as 1, 1 and 0.5 GiB,
    // with the running CRC carried from slice to slice.
    const std::size_t n = std::min<std::size_t>(data.size() - pos, 1u << 30);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(data.data() + pos), static_cast<uInt>(n));
    pos += n;
  }
  return static_cast<uint32_t>(crc);
}

template <class T>
void Put(std::string& out, T value) {
  // Shifting writes the low byte first whatever the machine's byte order: a uint32_t of 1 becomes
  // 01 00 00 00.
  for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF));
}

// A cursor over the file's bytes. Get and Take do not check the length themselves, so a caller
// must ask Has first. Has subtracts rather than adds, which cannot wrap as long as pos_ stays
// within the data.
class Reader {
 public:
  explicit Reader(std::string_view data) : data_(data) {}
  bool Has(std::size_t n) const { return data_.size() - pos_ >= n; }
  template <class T>
  T Get() {
    uint64_t v = 0;
    // The cast to uint8_t comes first because char may be signed: a byte of 0x80 would otherwise
    // widen with all its upper bits set and spoil the value.
    for (std::size_t i = 0; i < sizeof(T); ++i) v |= static_cast<uint64_t>(static_cast<uint8_t>(data_[pos_ + i])) << (8 * i);
    pos_ += sizeof(T);
    return static_cast<T>(v);
  }
  std::string_view Take(std::size_t n) {
    std::string_view s = data_.substr(pos_, n);
    pos_ += n;
    return s;
  }
  std::size_t pos() const { return pos_; }

 private:
  std::string_view data_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string ToLowerName(std::string_view name) {
  std::string out(name);
  for (char& c : out) {
    // Only A to Z change, whatever the locale, so the bytes of multi-byte UTF-8 characters pass
    // through untouched.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool BundleFileWriter::Add(std::string_view name, AssetKind kind, std::string data) {
  std::string lower = ToLowerName(name);
  // The file stores a name's length in 16 bits, so a longer name could not be written without
  // cutting its length.
  if (lower.empty() || lower.size() > UINT16_MAX) {
    ELOG_ERROR("bundle writer: entry name of {} bytes refused", lower.size());
    return false;
  }
  for (const Pending& p : entries_) {
    if (p.name == lower) {
      ELOG_ERROR("bundle writer: entry '{}' added twice", lower);
      return false;
    }
  }
  entries_.push_back({std::move(lower), kind, std::move(data)});
  return true;
}

std::string BundleFileWriter::Serialize() const {
  std::string out(kMagic, sizeof kMagic);
  Put<uint32_t>(out, kBundleFormatVersion);
  Put<uint32_t>(out, static_cast<uint32_t>(entries_.size()));
  uint64_t offset = 0;
  for (const Pending& p : entries_) {
    Put<uint8_t>(out, static_cast<uint8_t>(p.kind));
    Put<uint16_t>(out, static_cast<uint16_t>(p.name.size()));
    out += p.name;
    Put<uint64_t>(out, offset);
    Put<uint64_t>(out, p.data.size());
    Put<uint32_t>(out, Crc(p.data));
    offset += p.data.size();
  }
  // Payloads must follow in the same order as the index loop, since each offset is the sum of the
  // sizes before it. Sizes 8, 11, 3 and 0 give offsets 0, 8, 19 and 22.
  for (const Pending& p : entries_) out += p.data;
  return out;
}

std::optional<BundleIndex> ParseBundleFile(std::string_view file, std::string_view source) {
  Reader r(file);
  // The length is tested first so that memcmp never reads past a short file.
  if (!r.Has(kHeaderSize) || std::memcmp(file.data(), kMagic, sizeof kMagic) != 0) {
    ELOG_ERROR("bundle '{}': not a bundle file", source);
    return std::nullopt;
  }
  r.Take(sizeof kMagic);
  const uint32_t version = r.Get<uint32_t>();
  if (version != kBundleFormatVersion) {
    ELOG_ERROR("bundle '{}': format version {} is not supported", source, version);
    return std::nullopt;
  }
  const uint32_t count = r.Get<uint32_t>();
  // Every entry takes at least its fixed part, so a count the file cannot hold is refused before
  // anything is reserved for it.
  if (count > (file.size() - kHeaderSize) / kEntryFixedSize) {
    ELOG_ERROR("bundle '{}': index of {} entries does not fit the file", source, count);
    return std::nullopt;
  }
  BundleIndex index;
  index.entries.reserve(count);
  std::unordered_set<std::string> seen;
  for (uint32_t i = 0; i < count; ++i) {
    // Kind and name length take 3 bytes; the name is then followed by 20 more for offset, size and
    // CRC. Two checks are needed because the second depends on the length just read.
    if (!r.Has(3)) {
      ELOG_ERROR("bundle '{}': index cut short", source);
      return std::nullopt;
    }
    BundleEntryInfo e;
    const uint8_t kind = r.Get<uint8_t>();
    const uint16_t nameLen = r.Get<uint16_t>();
    if (!r.Has(static_cast<std::size_t>(nameLen) + 20)) {
      ELOG_ERROR("bundle '{}': index cut short", source);
      return std::nullopt;
    }
    // Lower-cased again on reading, so names in the file that differ only in case are refused as
    // repeats and lookups can find every entry.
    e.name = ToLowerName(r.Take(nameLen));
    e.offset = r.Get<uint64_t>();
    e.size = r.Get<uint64_t>();
    e.crc = r.Get<uint32_t>();
    if (!IsKnownAssetKind(kind)) {
      ELOG_ERROR("bundle '{}': entry '{}' has unknown kind {}", source, e.name, kind);
      return std::nullopt;
    }
    e.kind = static_cast<AssetKind>(kind);
    if (e.name.empty() || !seen.insert(e.name).second) {
      ELOG_ERROR("bundle '{}': entry name '{}' is empty or repeated", source, e.name);
      return std::nullopt;
    }
    index.entries.push_back(std::move(e));
  }
  // The data begins where the index ends, which is known only now, so ranges and CRCs need this
  // second loop.
  index.dataStart = r.pos();
  const uint64_t dataSize = file.size() - index.dataStart;
  for (const BundleEntryInfo& e : index.entries) {
    // Size is compared with what remains after the offset, because adding two 64-bit values from
    // the file could wrap round and pass. An empty entry may sit exactly at the end. This must
    // come before the CRC, which reads that range.
    if (e.offset > dataSize || e.size > dataSize - e.offset) {
      ELOG_ERROR("bundle '{}': entry '{}' lies outside the file", source, e.name);
      return std::nullopt;
    }
    if (Crc(file.substr(index.dataStart + e.offset, e.size)) != e.crc) {
      ELOG_ERROR("bundle '{}': entry '{}' is damaged (CRC mismatch)", source, e.name);
      return std::nullopt;
    }
  }
  return index;
}

}  // namespace engine
