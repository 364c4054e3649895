#include "modules/client_screens.h"

#include <gtest/gtest.h>

#include "ui/ui_mgr.h"

namespace {

// The start-up lists reach these screens by name only.
TEST(ClientScreens, FeatureScreensAreFoundByName) {
  UIMgr& mgr = UIMgr::Instance();
  RegisterClientScreens(mgr);
  for (const char* name : {"LoginUI", "NoticeUI", "SelectLoginUI", "VersionBoxUI", "VorlaLoginUI", "SelectServerUI",
                           "SelectRoleUI", "ChangeNameUI"}) {
    EXPECT_NE(mgr.GetUI(name), nullptr) << name;
  }
}

}  // namespace
