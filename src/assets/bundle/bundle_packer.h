#pragma once
// Packs a content folder into bundles the way the client installs them: each content file becomes
// an engine bundle, put in a 7z archive under the last segment of its load name, enciphered for
// its load name and stored under its hashed name. Writes, below the output folder:
//   <data folder>/<hashed name>           the packaged bundle files
//   <data folder>/<packaged list name>    the packed-form list, enciphered
//   assetbundle/<platform>/<version>/     the server folder: the same files and the plain list
//   encrylog.txt                          "<load path>:<length>" per enciphered file
#include <cstdint>
#include <string>
#include <vector>

#include "assets/bundle/asset_bundle_list_table.h"

struct BundlePackOptions {
  std::string contentRoot;
  std::string outputRoot;
  int32_t version = 1;
  std::string platformFolder = "Android_GooglePlay_98";
};

class BundlePacker {
 public:
  // The list rows written, in load-name order. Throws std::runtime_error when the content cannot
  // be read or the output cannot be written.
  static std::vector<AssetBundleListRow> Pack(const BundlePackOptions& options);
};
