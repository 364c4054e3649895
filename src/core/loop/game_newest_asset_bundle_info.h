#pragma once
// One entry of the bundle manager's table of the bundles the game runs with.
#include <memory>

class AssetBundleBaseInfo;

class GameNewestAssetBundleInfo {
 public:
  // True for a bundle of the set shipped inside the package, false for a downloaded one.
  bool IsStreamingAssets = false;
  std::shared_ptr<const AssetBundleBaseInfo> AssetBundleInfo;
};
