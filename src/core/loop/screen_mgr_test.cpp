/*
 * Checks the design-size arithmetic and ScreenMgr's one-time set-up, then VaskMgr's module list.
 * The ScreenMgr test resizes the screen between two Init calls to show that the second changes
 * nothing. The VaskMgr test feeds it a shuffled catalog of tracing modules and reads the order
 * back from the list and from a shared trace.
 */
#include "core/loop/screen_mgr.h"

#include <gtest/gtest.h>

#include "core/loop/loop_ports.h"
#include "core/loop/vask_mgr.h"
#include "engine/core/screen.h"

namespace {

TEST(ScreenMgrTest, DesignSizeFillsTheScreenAtSixteenByNine) {
  struct Case {
    std::int32_t w, h, designW, designH;
  };
  // 1280x728 has ratio 1.758, about 0.02 below 16:9, so it passes through unchanged. The upright
  // 1080x1920 keeps its width and gets a height of 607.5, which the cast cuts to 607.
  const Case cases[] = {
      {1920, 1080, 1920, 1080}, {2340, 1080, 1920, 1080}, {1024, 768, 1024, 576}, {1280, 728, 1280, 728}, {1080, 1920, 1080, 607},
  };
  for (const Case& c : cases) {
    const engine::Vector2 v = ScreenMgr::GetFillScreenVector2(c.w, c.h);
    EXPECT_EQ(static_cast<std::int32_t>(v.x), c.designW) << c.w << "x" << c.h;
    EXPECT_EQ(static_cast<std::int32_t>(v.y), c.designH) << c.w << "x" << c.h;
  }
}

// Counts how often it is asked, so that a second run of the set-up would show.
struct CountingQuality : IQualitySetting {
  int asked = 0;
  std::int32_t GetQualityLevel() override {
    ++asked;
    return 5;
  }
};

TEST(ScreenMgrTest, InitRunsOnceAndFollowsNoLaterResize) {
  auto quality = std::make_shared<CountingQuality>();
  LoopPorts::Get().quality = quality;
  engine::Screen::SetResolution(2340, 1080);
  ScreenMgr& s = ScreenMgr::Instance();
  s.Init();
  engine::Screen::SetResolution(1024, 768);
  s.Init();  // the registry's later Init
  EXPECT_EQ(quality->asked, 1);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 5);
  EXPECT_EQ(engine::Screen::sleepTimeout(), engine::Screen::kNeverSleep);
  // The width from before the resize: had the second Init measured again, this would be 1024.
  EXPECT_EQ(s.originScreenWidth, 2340);
  EXPECT_EQ(s.designWidth, 1920);
  EXPECT_EQ(s.designHeight, 1080);
  // Two Init calls leave one subscription, so a single Release is enough to bring the count to
  // zero.
  EXPECT_EQ(StageMgr::Instance().OnSwitchGameStageSuccessAction.Count(), 1u);
  s.Release();
  EXPECT_EQ(StageMgr::Instance().OnSwitchGameStageSuccessAction.Count(), 0u);
}

// Writes its name and the call to a trace shared by the modules. The trace pointer starts null and
// must be set before a method is called.
struct TraceModule : IGameModule {
  std::vector<std::string>* trace = nullptr;
  std::string name;
  void Init() override { trace->push_back(name + " Init"); }
  void Run() override { trace->push_back(name + " Run"); }
  void Release() override { trace->push_back(name + " Release"); }
};

TEST(VaskMgrTest, RegistersItsEightModulesInOrderFromTheCatalog) {
  static std::vector<std::string> trace;
  // Static storage lets the catalog's captureless lambdas name the array. It also outlives a
  // single run of the test, which is why the trace is cleared first.
  static std::array<TraceModule, 8> modules;
  trace.clear();
  for (std::size_t i = 0; i < modules.size(); ++i) {
    modules[i].trace = &trace;
    // Index i follows VaskMgr's own name list, so modules[i] is the module expected at place i
    // whatever the catalog's order.
    modules[i].name = std::string(VaskMgr::kModuleNames[i]);
  }
  // The catalog lists them in another order, with a module the edition does not run.
  static const GameModuleEntry catalog[] = {
      {"ModelPreviewMgr", []() -> IGameModule* { return &modules[7]; }}, {"NetMgr", []() -> IGameModule* { return &modules[3]; }},
      {"RuneMgr", []() -> IGameModule* { return &modules[0]; }},         {"ScreenMgr", []() -> IGameModule* { return &modules[0]; }},
      {"TimeMgr", []() -> IGameModule* { return &modules[1]; }},         {"ServerTimeMgr", []() -> IGameModule* { return &modules[2]; }},
      {"LoginMgr", []() -> IGameModule* { return &modules[4]; }},        {"LoginVersionMgr", []() -> IGameModule* { return &modules[5]; }},
      {"LineUpMgr", []() -> IGameModule* { return &modules[6]; }},
  };
  VaskMgr& v = VaskMgr::Instance();
  v.SetModuleCatalog(catalog);
  v.Init();
  // The catalog has nine entries; a count of eight shows that RuneMgr, which is not in the
  // edition's list, was left out.
  ASSERT_EQ(v.GameModules().size(), 8u);
  for (std::size_t i = 0; i < modules.size(); ++i) EXPECT_EQ(v.GameModules()[i], &modules[i]) << i;
  // Drops what Init wrote, so that the first and last entries and the count below describe one Run
  // alone.
  trace.clear();
  v.Run();
  EXPECT_EQ(trace.front(), "ScreenMgr Run");
  EXPECT_EQ(trace.back(), "ModelPreviewMgr Run");
  EXPECT_EQ(trace.size(), 8u);
  v.Release();
  EXPECT_TRUE(v.GameModules().empty());
}

}  // namespace
