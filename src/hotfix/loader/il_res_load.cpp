#include "hotfix/loader/il_res_load.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "assets/bundle/asset_bundle_encryption.h"
#include "assets/path/resource_path.h"
#include "engine/log/log.h"
#include "hotfix/loader/hot_fix_names.h"
#include "hotfix/loader/script_signature.h"

namespace {

std::optional<std::string> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

std::optional<std::string> Decipher(const std::string& bytes, const std::string& source) {
  try {
    return AssetBundleEncryption::DecryBytes(bytes, HotFixNames::ASSEMBLY_FILE);
  } catch (const std::exception& e) {
    ELOG_ERROR("hotfix: cannot decipher script assembly {}: {}", source, e.what());
    return std::nullopt;
  }
}

}  // namespace

RuntimeResLoad::RuntimeResLoad()
    : RootPath(ResourcesPath::streamingAssetsPath() + std::string(HotFixNames::SCRIPT_FOLDER) + "/") {}

std::optional<std::string> RuntimeResLoad::GetStream(std::string_view) {
  // The installation's own file: read where it lies, no request needed.
  const std::string address = ResourcePath::handleLocalURL(RootPath + std::string(HotFixNames::ASSEMBLY_FILE));
  std::optional<std::string> bytes = ReadAll(address);
  if (!bytes) {
    ELOG_ERROR("hotfix: cannot read the built-in script assembly {}", address);
    return std::nullopt;
  }
  return Decipher(*bytes, address);
}

FileSystemResLoad::FileSystemResLoad(std::string _path, std::string publicKeyPem)
    : path(std::move(_path)), publicKey(std::move(publicKeyPem)) {}

std::optional<std::string> FileSystemResLoad::GetStream(std::string_view) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  std::optional<std::string> bytes = ReadAll(path);
  if (!bytes) {
    ELOG_ERROR("hotfix: cannot read script assembly {}", path);
    return std::nullopt;
  }
  std::optional<std::string> payload = ScriptSignature::Verify(*bytes, publicKey, path);
  if (!payload) return std::nullopt;
  return Decipher(*payload, path);
}
