// bundle-pack: packs the content folder into the client's bundles and version lists.
//   bundle-pack --content <dir> --out <dir> [--version <n>] [--platform <folder name>]
#include <cstdlib>
#include <exception>
#include <string>

#include "assets/bundle/bundle_packer.h"
#include "engine/log/log.h"

int main(int argc, char** argv) {
  BundlePackOptions options;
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
    } else {
      ELOG_ERROR("bundle-pack: unknown option {}", key);
      return 2;
    }
  }
  if (options.contentRoot.empty() || options.outputRoot.empty() || options.version <= 0) {
    ELOG_ERROR("usage: bundle-pack --content <dir> --out <dir> [--version <n>] [--platform <name>]");
    return 2;
  }
  try {
    const auto rows = BundlePacker::Pack(options);
    ELOG_INFO("bundle-pack: {} bundles written to {}", rows.size(), options.outputRoot);
  } catch (const std::exception& e) {
    ELOG_ERROR("bundle-pack: {}", e.what());
    return 1;
  }
  return 0;
}
