#pragma once
// How content files become bundles: one bundle per file. "tables/<path>.txt" is the table bundle
// "config/<path>" and "scenes/<path>.scene" the scene bundle "scene/<path>"; any other
// "<folder>/<name>.<ext>" is the bundle "<folder>/<name>". The entry is the file's stem; its kind
// follows the extension. The files of a folder "<folder>/<name>.bundle"
// are the entries of the one bundle "<folder>/<name>". Names are lower case.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

struct ContentEntry {
  std::string loadName;
  std::string assetName;
  engine::AssetKind kind = engine::AssetKind::Bytes;
  std::string filePath;  // the source file
};

class ContentLayout {
 public:
  // The entry of one content file (path relative to the content root, "/" separated); none for a
  // file that packs into no bundle (at the root, or hidden).
  static std::optional<ContentEntry> FromRelativePath(std::string_view relativePath, const std::string& contentRoot);
  // Every entry below the root, ordered by load name (entries of one bundle stay together).
  static std::vector<ContentEntry> Scan(const std::string& contentRoot);
  static engine::AssetKind KindOfExtension(std::string_view extension);
};
