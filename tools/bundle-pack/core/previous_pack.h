#pragma once
// An earlier pack, read so that a new pack lists only what changed. Every bundle file carries its
// own random cipher mask, so a fresh pack of unchanged content has new bytes and a new hash; the
// new pack therefore compares deciphered content and, where a bundle did not change, ships the
// earlier file with its earlier row (size, hash, version). A hot update then fetches the changed
// bundles only; installed copies of the rest stay current.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/bundle/asset_bundle_list_table.h"
#include "assets/bundle/bundle_packer.h"

class PreviousPack {
 public:
  // Reads the earlier pack at `path`: its plain list file, the server version folder that holds
  // the list and the files, or a packer output folder (then the newest version below `version`
  // under assetbundle/<platformFolder>). Everything is read at once, so the earlier pack may lie
  // in the folder the new one replaces. A listed file that is missing or does not match its hash
  // is left out (that bundle counts as changed). Throws std::runtime_error when no list is found,
  // the list cannot be read, or it lists a version not older than `version`.
  static PreviousPack Read(const std::string& path, const std::string& platformFolder, int32_t version);

  // Packs the content as BundlePacker::Pack does; with an earlier pack (a non-empty path, read
  // as above) every bundle whose content did not change keeps its earlier file and row.
  static std::vector<AssetBundleListRow> Pack(const BundlePackOptions& options, const std::string& previousPath);

  // Applies this earlier pack to the output BundlePacker::Pack just wrote for `options` and its
  // rows: replaces the files of unchanged bundles and rewrites both lists. Returns the rows listed.
  std::vector<AssetBundleListRow> KeepUnchanged(const BundlePackOptions& options,
                                                std::vector<AssetBundleListRow> rows) const;

  // The folder the list was read from.
  const std::string& folder() const { return folder_; }
  // The rows whose files were found intact, by load name.
  const std::map<std::string, AssetBundleListRow>& rows() const { return rows_; }

 private:
  std::string folder_;
  std::map<std::string, AssetBundleListRow> rows_;
  std::map<std::string, std::string> files_;  // enciphered bytes by load name
};
