#include "hotfix/bridge/hot_app_config_bridge.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "hotfix/hotfix_test_support.h"

// The shipped HotApp from content/scripts, packed the way the build packs it.
TEST_F(HotfixTest, ShippedHotAppReportsReadinessThroughTheBridge) {
  const char* env = std::getenv("CLIENT_SOURCE_DIR");
  const std::string source = env != nullptr ? env : std::filesystem::path(__FILE__).parent_path().string() + "/../../..";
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
