/*
 * Checks the module list against its declared size and a few fixed positions, then checks that
 * GameMgr, given the list as its catalog, holds exactly the modules whose entries have an instance
 * function, in list order.
 */
#include "modules/game_module_list.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <vector>

#include "core/services/time_mgr.h"

namespace {

TEST(GameModuleList, HoldsEveryModuleOnceInItsFixedOrder) {
  const auto list = GameModuleList();
  // Must end the test on a mismatch, because the anchors below index up to position 142.
  ASSERT_EQ(list.size(), kGameModuleCount);
  std::set<std::string_view> names;
  for (const GameModuleEntry& e : list) names.insert(e.name);
  EXPECT_EQ(names.size(), kGameModuleCount);
  const std::pair<std::size_t, std::string_view> anchors[] = {
      {1, "WebGameRoleInfoMgr"}, {4, "TimeMgr"},         {7, "InputMgr"},      {8, "NetMgr"},
      {12, "ConfigMgr"},         {84, "MainSceneUIMgr"}, {142, "PvpGradeMgr"},
  };
  // Positions count from 1, so TimeMgr at 4 is list[3].
  for (auto [position, name] : anchors) EXPECT_EQ(list[position - 1].name, name) << position;
  EXPECT_EQ(list[3].instance(), static_cast<IGameModule*>(&TimeMgr::Instance()));
}

TEST(GameModuleList, GameMgrRegistersTheBuiltModulesInListOrder) {
  std::vector<IGameModule*> expected;
  for (const GameModuleEntry& e : GameModuleList()) {
    // An entry may have no instance function; GameMgr is expected to pass over it.
    if (e.instance != nullptr) expected.push_back(e.instance());
  }
  GameMgr& mgr = GameMgr::Instance();
  mgr.SetModuleCatalog(GameModuleList());
  mgr.Init();
  EXPECT_EQ(mgr.GameModules(), expected);
  mgr.Run();
  mgr.Release();
  EXPECT_TRUE(mgr.GameModules().empty());
}

}  // namespace
