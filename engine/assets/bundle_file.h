#pragma once
// The bundle file of this engine: a header, an index of named typed entries, then their bytes.
//
//   "EBDL"  u32 format version (1)  u32 entry count
//   per entry: u8 kind, u16 name length, name (UTF-8), u64 offset into the data, u64 size, u32 CRC-32
//   data
//
// All integers little-endian. Entry names are stored lower-cased and are unique; lookups
// lower-case the name asked for, so a bundle answers "LoginUI" and "loginui" alike.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

namespace engine {

// ASCII lower-casing used for every bundle and asset name.
std::string ToLowerName(std::string_view name);

struct BundleEntryInfo {
  std::string name;
  AssetKind kind = AssetKind::Bytes;
  uint64_t offset = 0;  // from the first data byte
  uint64_t size = 0;
  uint32_t crc = 0;
};

struct BundleIndex {
  std::vector<BundleEntryInfo> entries;
  uint64_t dataStart = 0;  // file offset of the first data byte
};

class BundleFileWriter {
 public:
  // Adds an entry; false (logged) for an empty or repeated name (compared lower-cased).
  bool Add(std::string_view name, AssetKind kind, std::string data);
  std::size_t Count() const { return entries_.size(); }
  std::string Serialize() const;

 private:
  struct Pending {
    std::string name;
    AssetKind kind;
    std::string data;
  };
  std::vector<Pending> entries_;
};

// Reads and checks the index and every entry's CRC; nullopt (logged with `source`) for a file
// that is not a well-formed bundle.
std::optional<BundleIndex> ParseBundleFile(std::string_view file, std::string_view source);

constexpr uint32_t kBundleFormatVersion = 1;

}  // namespace engine
