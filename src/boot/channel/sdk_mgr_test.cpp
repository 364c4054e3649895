/*
 * Checks that a repeated Init keeps the first access object and that package queries follow the
 * native SDK's list of installed packages.
 */
#include "boot/channel/sdk_mgr.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/native/native_sdk.h"

namespace {

TEST(SdkMgrAccess, OneAccessObjectAndThePackageQuery) {
  SdkMgr& mgr = SdkMgr::Instance();
  mgr.Init();
  engine::GameObject* first = mgr.accessObject.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->name(), "SdkMgr");
  mgr.Init();
  EXPECT_EQ(mgr.accessObject.Get(), first);

  // One name is listed, so another name and the empty string must both answer false.
  engine::NativeSdk::Instance().SetInstalledPackages({"com.example.partner"});
  EXPECT_TRUE(mgr.IsAndroidInstalledPackageName("com.example.partner"));
  EXPECT_FALSE(mgr.IsAndroidInstalledPackageName("com.example.other"));
  EXPECT_FALSE(mgr.IsAndroidInstalledPackageName(""));
}

}  // namespace
