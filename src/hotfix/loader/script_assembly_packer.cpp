#include "hotfix/loader/script_assembly_packer.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "assets/bundle/asset_bundle_encryption.h"
#include "engine/script/script_domain.h"
#include "hotfix/loader/hot_fix_names.h"
#include "hotfix/loader/script_signature.h"

namespace fs = std::filesystem;

std::string ScriptAssemblyPacker::PackFolder(const std::string& folder) {
  if (!fs::is_directory(folder)) throw std::runtime_error("no script folder " + folder);
  std::vector<std::pair<std::string, std::string>> modules;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file() || e.path().extension() != ".lua") continue;
    std::ifstream in(e.path(), std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + e.path().string());
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    fs::path rel = fs::relative(e.path(), folder);
    rel.replace_extension();
    modules.emplace_back(rel.generic_string(), std::move(text));
  }
  std::sort(modules.begin(), modules.end());
  return engine::script::BuildAssembly(modules);
}

std::string ScriptAssemblyPacker::Encipher(const std::string& plainAssembly) {
  return AssetBundleEncryption::EncryBytes(plainAssembly, HotFixNames::ASSEMBLY_FILE);
}

std::string ScriptAssemblyPacker::Signed(const std::string& plainAssembly, const std::string& privateKeyPem) {
  return ScriptSignature::Sign(Encipher(plainAssembly), privateKeyPem);
}
