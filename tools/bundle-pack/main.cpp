// bundle-pack: packs the content folder into the client's bundles and version lists.
//   bundle-pack --content <dir> --out <dir> [--version <n>] [--platform <folder name>] [--previous <path>]
//     also writes the built-in script assembly of <content>/scripts, when that folder exists.
//     --previous names an earlier pack (its output folder, server version folder or plain list):
//     every bundle whose content did not change keeps that pack's file and row, version included.
//   bundle-pack --sign-scripts <dir> --key <Ed25519 private key PEM> --out-file <file>
//     writes the downloadable, signed script assembly of the folder.
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "assets/bundle/bundle_packer.h"
#include "engine/log/log.h"
#include "hotfix/loader/hot_fix_names.h"
#include "hotfix/loader/script_assembly_packer.h"
#include "tools/bundle-pack/core/previous_pack.h"

namespace {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

int main(int argc, char** argv) {
  BundlePackOptions options;
  std::string signScripts, keyPath, outFile, previous;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--content") {
      options.contentRoot = value;
    } else if (key == "--out") {
      options.outputRoot = value;
    } else if (key == "--version") {
      options.version = std::atoi(value.c_str());
    } else if (key == "--platform") {
      options.platformFolder = value;
    } else if (key == "--previous") {
      previous = value;
    } else if (key == "--sign-scripts") {
      signScripts = value;
    } else if (key == "--key") {
      keyPath = value;
    } else if (key == "--out-file") {
      outFile = value;
    } else {
      ELOG_ERROR("bundle-pack: unknown option {}", key);
      return 2;
    }
  }
  if (!signScripts.empty()) {
    if (keyPath.empty() || outFile.empty()) {
      ELOG_ERROR("usage: bundle-pack --sign-scripts <dir> --key <private key PEM> --out-file <file>");
      return 2;
    }
    try {
      WriteBytes(outFile, ScriptAssemblyPacker::Signed(ScriptAssemblyPacker::PackFolder(signScripts), ReadText(keyPath)));
      ELOG_INFO("bundle-pack: signed script assembly written to {}", outFile);
    } catch (const std::exception& e) {
      ELOG_ERROR("bundle-pack: {}", e.what());
      return 1;
    }
    return 0;
  }
  if (options.contentRoot.empty() || options.outputRoot.empty() || options.version <= 0) {
    ELOG_ERROR("usage: bundle-pack --content <dir> --out <dir> [--version <n>] [--platform <name>] "
               "[--previous <path>]");
    return 2;
  }
  try {
    const auto rows = PreviousPack::Pack(options, previous);
    ELOG_INFO("bundle-pack: {} bundles written to {}", rows.size(), options.outputRoot);
    const std::filesystem::path scripts = std::filesystem::path(options.contentRoot) / "scripts";
    if (std::filesystem::is_directory(scripts)) {
      // The built-in assembly ships as content and is trusted as it is: enciphered, not signed.
      const std::filesystem::path target = std::filesystem::path(options.outputRoot) /
                                           std::string(HotFixNames::SCRIPT_FOLDER) /
                                           std::string(HotFixNames::ASSEMBLY_FILE);
      WriteBytes(target, ScriptAssemblyPacker::Encipher(ScriptAssemblyPacker::PackFolder(scripts.string())));
    }
  } catch (const std::exception& e) {
    ELOG_ERROR("bundle-pack: {}", e.what());
    return 1;
  }
  return 0;
}
