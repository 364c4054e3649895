#include "assets/bundle/bundle_packer.h"
#include "core/util/hotfix_hook.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "assets/bundle/asset_bundle_const.h"
#include "assets/bundle/asset_bundle_encryption.h"
#include "assets/bundle/content_layout.h"
#include "assets/bundle/seven_zip_archive.h"
#include "core/util/md5_utility.h"
#include "core/util/resource_names.h"
#include "engine/assets/bundle_file.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::vector<AssetBundleListRow> BundlePacker::Pack(const BundlePackOptions& options) {
  HOTFIX_STATIC_RET(BundlePacker, Pack, options);
  if (!fs::is_directory(options.contentRoot)) throw std::runtime_error("no content folder " + options.contentRoot);
  const fs::path out(options.outputRoot);
  const fs::path package = out / std::string(ResourceNames::GET_STREAMASSETS_PATHNAME);
  const fs::path server = out / "assetbundle" / options.platformFolder / std::to_string(options.version);
  // The packer owns these folders: stale bundles of removed content must not survive.
  fs::remove_all(package);
  fs::remove_all(out / "assetbundle");
  fs::create_directories(package);
  fs::create_directories(server);

  std::string encryLog;
  std::vector<AssetBundleListRow> rows;
  const std::vector<ContentEntry> entries = ContentLayout::Scan(options.contentRoot);
  for (std::size_t first = 0; first < entries.size();) {
    const std::string& loadName = entries[first].loadName;
    if (!IsSafeLoadName(loadName)) throw std::runtime_error("content name refused: " + loadName);
    engine::BundleFileWriter writer;
    int64_t plainSize = 0;
    std::size_t next = first;
    for (; next < entries.size() && entries[next].loadName == loadName; ++next) {
      std::string content = ReadFile(entries[next].filePath);
      plainSize += static_cast<int64_t>(content.size());
      writer.Add(entries[next].assetName, entries[next].kind, std::move(content));
    }
    first = next;
    const std::string bundle = writer.Serialize();
    const std::string lastSegment = fs::path(loadName).filename().string();
    const std::string enciphered = AssetBundleEncryption::EncryBytes(SevenZipArchive::PackOne(lastSegment, bundle), loadName);
    encryLog += loadName + ":" + std::to_string(plainSize) + "\n";

    const std::string hashed = MD5Utility::GetABPathMD5String(loadName);
    WriteFile(package / hashed, enciphered);
    WriteFile(server / hashed, enciphered);
    AssetBundleListRow row;
    row.AssetName = loadName;
    row.Size = static_cast<int64_t>(enciphered.size());
    row.Hash = AssetBundleConst::GetContentHash(enciphered);
    row.Version = options.version;
    rows.push_back(std::move(row));
  }

  const std::string list = AssetBundleListTable::Write(rows, "ABHash");
  WriteFile(package / std::string(AssetBundleConst::ENCRYABINFOFILE),
            AssetBundleEncryption::EncryBytes(list, AssetBundleConst::LZMAASSETBUNDLEINFOFILE));
  WriteFile(server / std::string(AssetBundleConst::LZMAASSETBUNDLEINFOFILE), list);
  WriteFile(out / "encrylog.txt", encryLog);
  return rows;
}
