/*
 * Checks two seams between C++ screens and script objects, hotSetVisible and isOpenRankAtyTime, in
 * three states: no script application, one with the objects and one without them.
 * InstallClientPorts binds the seams before any script is loaded, and they look for the object
 * when called, so a script loaded later is still found. Whatever is absent answers false.
 */
#include <gtest/gtest.h>

#include "engine/core/instance_registry.h"
#include "hotfix/hotfix_test_support.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "modules/client_ports.h"

namespace {

// The main scene's screens and the ranking icon ask script objects by name; the shipped client
// has neither, and answers as the screens expect of an absent object.
class ScriptObjectSeamsTest : public HotfixTest {
 protected:
  void SetUp() override {
    HotfixTest::SetUp();
    InstallClientPorts();
  }
  void TearDown() override {
    engine::InstanceRegistry::ResetAll();
    HotfixTest::TearDown();
  }
};

const char* kObjects = R"lua(
local M = hot.class("Hot.hotMainSceneUIMgr", { static = { inst = hot.null, asked = "" } })
function M.get_Instance()
  if M.inst == nil then M.inst = hot.new("Hot.hotMainSceneUIMgr") end
  return M.inst
end
function M:SetVisible(ui, visible)
  M.asked = M.asked .. tostring(visible) .. ";"
  return visible
end
local R = hot.class("Hot.OpenRankAtyMgr", { static = { inst = hot.null, open = true } })
function R.get_Instance()
  if R.inst == nil then R.inst = hot.new("Hot.OpenRankAtyMgr") end
  return R.inst
end
function R:IsInAtyTime() return R.open end
)lua";

TEST_F(ScriptObjectSeamsTest, TheScriptObjectsAnswerWhenPresentAndAnAbsentOneHandlesNothing) {
  // These refer to functions bound before LoadSigned. The same ones answer false first and true
  // afterwards, which shows that the absence of a script is not remembered.
  const auto& hot = MainSceneUIMgr::Instance().hotSetVisible;
  const auto& rank = MainIconHosts::Instance().isOpenRankAtyTime;
  ASSERT_TRUE(hot && rank);
  EXPECT_FALSE(hot(nullptr, true)) << "no script application";
  EXPECT_FALSE(rank());

  LoadSigned({{"hot_app", BuiltInApp("objects")}, {"objects", kObjects}});
  ASSERT_NE(HotFixedILABMgr::Instance().AppDomain(), nullptr);
  EXPECT_TRUE(hot(nullptr, true));
  EXPECT_FALSE(hot(nullptr, false)) << "the object declines";
  // The log holds two entries, not three, because the call made before loading never reached an
  // object.
  EXPECT_EQ(es::FromValue<std::string>(HotFixedILABMgr::Instance().AppDomain()->GetStaticField("Hot.hotMainSceneUIMgr", "asked")),
            "true;false;");
  EXPECT_TRUE(rank());
  // Changing the script's static alone changes the answer, so the seam asks the script each time.
  HotFixedILABMgr::Instance().AppDomain()->SetStaticField("Hot.OpenRankAtyMgr", "open", es::Value(false));
  EXPECT_FALSE(rank());
}

TEST_F(ScriptObjectSeamsTest, AScriptWithoutTheObjectsHandlesNothing) {
  LoadSigned({{"hot_app", BuiltInApp("bare")}});
  ASSERT_NE(HotFixedILABMgr::Instance().AppDomain(), nullptr);
  EXPECT_FALSE(MainSceneUIMgr::Instance().hotSetVisible(nullptr, true));
  EXPECT_FALSE(MainIconHosts::Instance().isOpenRankAtyTime());
}

}  // namespace
