#include "hotfix/bridge/hot_app_config_bridge.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "hotfix/hotfix_test_support.h"
#include "tests/support/source_tree.h"

// The shipped HotApp from content/scripts, packed the way the build packs it.
TEST_F(HotfixTest, ShippedHotAppReportsReadinessThroughTheBridge) {
  const std::string source = testsupport::SourceDir().string();
  Write(root / "package" / std::string(HotFixNames::SCRIPT_FOLDER) / std::string(HotFixNames::ASSEMBLY_FILE),
        ScriptAssemblyPacker::Encipher(ScriptAssemblyPacker::PackFolder(source + "/content/scripts")));
  HotAppConfigBridge bridge;
  EXPECT_TRUE(bridge.IsCfgLoadFinished());  // no script application yet: nothing to wait for

  HotFixedILABMgr::Instance().OnCheckLoginVersionAction(LoginVersionError::None, "");
  EXPECT_TRUE(bridge.IsModuleFinished());
  EXPECT_FALSE(bridge.IsCfgLoadFinished());
  EXPECT_FALSE(bridge.IsUILoadFinished());
  bridge.OnLoadAllConfigFinished();
  EXPECT_TRUE(bridge.IsCfgLoadFinished());
  EXPECT_TRUE(bridge.IsUILoadFinished());
}
