#include "assets/update/asset_bundle_version_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/instance_registry.h"
#include "engine/log/log.h"
#include "engine/storage/storage.h"

namespace {

// Once the disk is known full every bundle after would fail the same way: none is fetched or
// written, and none adds a line to the one that said the disk is full.
TEST(AssetBundleInstallPhaseTest, AKnownFullDiskFailsTheRestUnfetchedAndUnsaid) {
  std::vector<AssetBundleDownloadInfo> list(3);
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i].LoadABName = "config/table" + std::to_string(i);
    // Nothing listens there: a fetch would fail and say so.
    list[i].ABDownloadUrl = "http://127.0.0.1:1/" + list[i].LoadABName;
  }
  engine::storage::Storage::ReportDiskFull("the test's disk");
  engine::log::Capture log;
  bool done = false;
  RemoteAssetBundleControl control;
  control.Init(list, [&] { done = true; });
  control.Start(true);
  EXPECT_TRUE(done);
  EXPECT_EQ(control.failList().size(), list.size());
  EXPECT_TRUE(control.doneList().empty());
  for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("config/table"), std::string::npos) << line;
  engine::InstanceRegistry::ResetAll();
}

}  // namespace
