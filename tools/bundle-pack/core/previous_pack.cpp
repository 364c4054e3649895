/*
 * Compares a fresh pack with an earlier one and puts the earlier file and row back for each bundle
 * whose deciphered content is the same. Pack ties the steps together: Read loads the earlier list
 * and files into memory, BundlePacker writes the new output, and KeepUnchanged then patches that
 * output and both lists. Read must come first, because packing clears the output folders and the
 * earlier pack may lie there. Doubt about an earlier file counts as a change, while a missing list
 * or a version that is not older stops the run.
 */
#include "tools/bundle-pack/core/previous_pack.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/asset_bundle_encryption.h"
#include "core/util/md5_utility.h"
#include "core/util/resource_names.h"
#include "engine/log/log.h"

namespace fs = std::filesystem;

namespace {

// Reading the earlier list and writing the new one both use this column name, so a pack's output
// can serve as the next pack's input.
constexpr std::string_view kHashColumn = "ABHash";

// None means the file could not be opened; an empty file gives an empty string.
std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// Accepts a name only when all of it is a positive number that fits: "12" gives 12, while "12a",
// "0", "-3" and an overflowing number give none.
std::optional<int32_t> FolderVersion(const std::string& name) {
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), value);
  if (ec != std::errc() || end != name.data() + name.size() || value <= 0) return std::nullopt;
  return value;
}

// The plain list file of the earlier pack at `path`.
fs::path FindList(const fs::path& path, const std::string& platformFolder, int32_t version) {
  const std::string listName(AssetBundleConst::LZMAASSETBUNDLEINFOFILE);
  // Tries the path as the list file itself, then as a folder holding the list, then as an output
  // folder with version subfolders.
  if (fs::is_regular_file(path)) return path;
  if (fs::is_regular_file(path / listName)) return path / listName;
  const fs::path platform = path / "assetbundle" / platformFolder;
  std::optional<int32_t> best;
  if (fs::is_directory(platform)) {
    for (const fs::directory_entry& entry : fs::directory_iterator(platform)) {
      const std::optional<int32_t> v = FolderVersion(entry.path().filename().string());
      // With folders 1, 3 and 5 and a new version 4, folder 5 is passed over and 3 beats 1. A
      // version folder without a list is no candidate.
      if (!v || *v >= version || !fs::is_regular_file(entry.path() / listName)) continue;
      if (!best || *v > *best) best = v;
    }
  }
  if (!best) {
    throw std::runtime_error("no earlier pack below version " + std::to_string(version) + " at " + path.string());
  }
  return platform / std::to_string(*best) / listName;
}

// Deciphered bundle content; none when the bytes do not decipher.
std::optional<std::string> Plain(const std::string& enciphered, const std::string& loadName) {
  try {
    return AssetBundleEncryption::DecryBytes(enciphered, loadName);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

PreviousPack PreviousPack::Read(const std::string& path, const std::string& platformFolder, int32_t version) {
  const fs::path list = FindList(path, platformFolder, version);
  const std::optional<std::string> text = ReadFile(list);
  if (!text) throw std::runtime_error("cannot read " + list.string());
  PreviousPack pack;
  pack.folder_ = list.parent_path().string();
  for (AssetBundleListRow& row : AssetBundleListTable::Read(*text, kHashColumn)) {
    // Reusing a version number would hide a change from devices that installed it.
    if (row.Version >= version) {
      throw std::runtime_error("earlier pack " + list.string() + " lists " + row.AssetName + " at version " +
                               std::to_string(row.Version) + ", not older than " + std::to_string(version));
    }
    // Bundle files lie beside the list under the MD5 of their load name.
    std::optional<std::string> file = ReadFile(list.parent_path() / MD5Utility::GetABPathMD5String(row.AssetName));
    if (!file || !AssetBundleConst::IsContentHashMatch(*file, row.Hash)) {
      ELOG_WARN("bundle-pack: earlier file of {} is missing or does not match its hash; packed as changed",
                row.AssetName);
      continue;
    }
    pack.files_.emplace(row.AssetName, std::move(*file));
    // The key is copied out first, since the row itself is moved into the map.
    const std::string name = row.AssetName;
    pack.rows_.emplace(name, std::move(row));
  }
  return pack;
}

std::vector<AssetBundleListRow> PreviousPack::Pack(const BundlePackOptions& options, const std::string& previousPath) {
  if (previousPath.empty()) return BundlePacker::Pack(options);
  // Read before packing: the new pack clears its output folders.
  const PreviousPack previous = Read(previousPath, options.platformFolder, options.version);
  return previous.KeepUnchanged(options, BundlePacker::Pack(options));
}

std::vector<AssetBundleListRow> PreviousPack::KeepUnchanged(const BundlePackOptions& options,
                                                            std::vector<AssetBundleListRow> rows) const {
  const fs::path out(options.outputRoot);
  const fs::path package = out / std::string(ResourceNames::GET_STREAMASSETS_PATHNAME);
  const fs::path server = out / "assetbundle" / options.platformFolder / std::to_string(options.version);
  std::size_t kept = 0;
  for (AssetBundleListRow& row : rows) {
    // A bundle the earlier pack did not list, or whose file Read rejected, keeps its new row and
    // file.
    const auto earlier = rows_.find(row.AssetName);
    if (earlier == rows_.end()) continue;
    const std::string hashed = MD5Utility::GetABPathMD5String(row.AssetName);
    const std::optional<std::string> fresh = ReadFile(server / hashed);
    // The packer has just written this file, so its absence is an error and not a sign of change.
    if (!fresh) throw std::runtime_error("cannot read " + (server / hashed).string());
    // Read fills rows_ and files_ together, so a name found in one is present in the other.
    const std::string& earlierFile = files_.at(row.AssetName);
    const std::optional<std::string> freshPlain = Plain(*fresh, row.AssetName);
    const std::optional<std::string> earlierPlain = Plain(earlierFile, row.AssetName);
    if (!freshPlain || !earlierPlain || *freshPlain != *earlierPlain) continue;
    WriteFile(package / hashed, earlierFile);
    WriteFile(server / hashed, earlierFile);
    // The earlier hash and version replace the new ones. Read checked only the hash, so the size
    // is taken from the file itself.
    row = earlier->second;
    row.Size = static_cast<int64_t>(earlierFile.size());
    ++kept;
  }
  // Built after the loop so that it holds the restored rows. The package gets the list enciphered
  // under the plain list's file name, the server folder gets it as plain text.
  const std::string list = AssetBundleListTable::Write(rows, kHashColumn);
  WriteFile(package / std::string(AssetBundleConst::ENCRYABINFOFILE),
            AssetBundleEncryption::EncryBytes(list, AssetBundleConst::LZMAASSETBUNDLEINFOFILE));
  WriteFile(server / std::string(AssetBundleConst::LZMAASSETBUNDLEINFOFILE), list);
  ELOG_INFO("bundle-pack: {} of {} bundles unchanged since {}; they keep their earlier files and versions", kept,
            rows.size(), folder_);
  return rows;
}
