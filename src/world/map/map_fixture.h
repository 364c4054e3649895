#pragma once
// The map tests' fixture: a game-server connection to read what the maps send, the pet dex and
// the map manager running, a stage switcher with scenes from memory, and a manual wall clock.
#include <ctime>

#include "config/tools/time_tool.h"
#include "engine/core/world.h"
#include "core/loop/stage_test_support.h"
#include "login/net_screen_fixture.h"
#include "pet/dex/pet_dex_mgr.h"
#include "ui/dialog/redpoint_mgr.h"
#include "world/map/map_mgr.h"
#include "world/map/map_test_support.h"
#include "world/walk/walk_mgr.h"

class MapFixture : public NetScreenFixture {
 protected:
  // 2026-12-28 12:00 UTC, a Monday; local days are read from it.
  static constexpr std::time_t kMondayNoon = 1798459200;

  void SetUp() override {
    NetScreenFixture::SetUp();
    clock.Step(0.01f);
    engine::DontDestroyOnLoad(uiRoot);  // the screens outlive the scene loads, as in the client
    RedpointMgr::Instance().Init();
    engine::SceneManager::SetSceneSource(std::make_shared<MemorySceneSource>());
    fake = FakeLoopPorts::Install();
    TimeTool::SetWallClock([this] { return now; });
    PetDexMgr::Instance().Init();
    MapMgr::Instance().Init();
  }
  void TearDown() override {
    MapMgr::Instance().Release();
    PetDexMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }
  // The local weekday of the manual clock, 0 Sunday.
  std::uint32_t LocalDay() const {
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::uint32_t>(local.tm_wday);
  }

  std::time_t now = kMondayNoon;
  std::shared_ptr<FakeLoopPorts> fake;
};
