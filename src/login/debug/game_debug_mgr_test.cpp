/*
 * Checks the debug menu and its pages by drawing them into a fake GUI that records each button and
 * presses the one whose caption matches. The fixture sets a fixed resolution, creates the manager
 * and steps the clock, so that Start has computed the layout before a test draws. Pages are made
 * by hand and appear in the menu only once a test registers them.
 */
#include "login/debug/game_debug_mgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/screen.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"

namespace {

// Records every button drawn and presses the one with the chosen caption.
class RecordingGui final : public IDebugGui {
 public:
  struct Drawn {
    engine::Rect rect;
    std::string caption;
  };
  bool Button(const engine::Rect& rect, const std::string& caption) override {
    drawn.push_back({rect, caption});
    // The press stays set until a test changes it, so every later draw presses the same caption
    // again.
    return caption == press;
  }
  std::vector<std::string> Captions() const {
    std::vector<std::string> out;
    for (const Drawn& d : drawn) out.push_back(d.caption);
    return out;
  }
  std::vector<Drawn> drawn;
  std::string press;
};

class GameDebugMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // At this size the column's x is 1000 - 150 = 850 and a row is 1280 * 40 / 640 = 80 high.
    engine::Screen::SetResolution(1000, 1280);
    engine::GameObject::Create("GameDebugMgr")->AddComponent<GameDebugMgr>();
    clock.Step();  // Start
  }
  // The page sits on an object of its own and is not registered, so a test can draw it without the
  // menu.
  template <class T>
  static T* Module() {
    return engine::GameObject::Create("debug")->AddComponent<T>();
  }
  engine::ManualClock clock;
};

TEST_F(GameDebugMgrTest, LayoutFollowsTheScreenAndNoModuleIsListed) {
  ASSERT_NE(GameDebugMgr::Instance(), nullptr);
  EXPECT_EQ(GameDebugMgr::UI_POSX, 850);
  EXPECT_EQ(GameDebugMgr::UI_POSY, 50);
  EXPECT_EQ(GameDebugMgr::UI_WIDTH, 120);
  EXPECT_EQ(GameDebugMgr::UI_HEIGHT, 80);
  EXPECT_TRUE(GameDebugMgr::Instance()->IsOpen());
  EXPECT_TRUE(GameDebugMgr::Instance()->GetModules().empty());
}

TEST_F(GameDebugMgrTest, MenuNamesDropEveryDebug) {
  EXPECT_EQ(Module<LogDebug>()->GetMenuName(), "log");
  EXPECT_EQ(Module<AssetBundleDebug>()->GetMenuName(), "assetbundle");
}

TEST_F(GameDebugMgrTest, OpenModuleDrawsTheBaseRowThenItsButtonsDownTheColumn) {
  LogDebug* log = Module<LogDebug>();
  RecordingGui gui;
  log->DrawGUI(gui);
  EXPECT_TRUE(gui.drawn.empty());  // closed
  log->SetIsOpen(true);
  gui.press = "open log";
  log->DrawGUI(gui);
  EXPECT_EQ(gui.Captions(), (std::vector<std::string>{"back main menu", "close log", "open log"}));
  for (std::size_t i = 0; i < gui.drawn.size(); ++i) {
    EXPECT_FLOAT_EQ(gui.drawn[i].rect.x, 850.0f);
    // A page's column begins at 0, not at UI_POSY, so the three rows fall at 0, 80 and 160.
    EXPECT_FLOAT_EQ(gui.drawn[i].rect.y, 80.0f * static_cast<float>(i));
  }
  // The default of -1 tells a preference that was never written from a stored 0.
  EXPECT_EQ(engine::storage::Storage::Settings().GetInt(LogDebug::IS_SHOW_LOG, -1), 1);
  gui.press = "close log";
  log->DrawGUI(gui);
  EXPECT_EQ(engine::storage::Storage::Settings().GetInt(LogDebug::IS_SHOW_LOG, -1), 0);
}

TEST_F(GameDebugMgrTest, BackToMainMenuClosesTheModuleAndOpensTheMenu) {
  AssetBundleDebug* bundles = Module<AssetBundleDebug>();
  int cleared = 0;
  DebugHooks::Instance().clearBundleCache = [&] { ++cleared; };
  GameDebugMgr::Instance()->SetIsOpen(false);
  bundles->SetIsOpen(true);
  RecordingGui gui;
  gui.press = "back main menu";
  bundles->DrawGUI(gui);
  EXPECT_FALSE(bundles->IsOpen());
  EXPECT_TRUE(GameDebugMgr::Instance()->IsOpen());
  EXPECT_EQ(cleared, 0);
  ASSERT_EQ(gui.drawn.size(), 2u);  // the rest of this pass still draws
  // The press above closed the page, so it has to be opened again before its second row can be
  // pressed.
  bundles->SetIsOpen(true);
  // This caption comes from the message table, so it is taken from the recorded row instead of
  // being spelled out.
  gui.press = gui.drawn[1].caption;
  bundles->DrawGUI(gui);
  EXPECT_EQ(cleared, 1);
}

// The menu lists each registered page once, by menu name down the column from UI_POSY; a press
// opens that page, which draws in the same pass, and closes the menu.
TEST_F(GameDebugMgrTest, TheMenuListsItsPagesOnceAndAPressOpensThePageInsteadOfTheMenu) {
  GameDebugMgr* mgr = GameDebugMgr::Instance();
  LogDebug* log = Module<LogDebug>();
  AssetBundleDebug* bundles = Module<AssetBundleDebug>();
  mgr->RegisterModule(log);
  mgr->RegisterModule(bundles);
  // The repeat and the null below are both ignored, which leaves two rows in the menu.
  mgr->RegisterModule(log);
  mgr->RegisterModule(nullptr);
  RecordingGui gui;
  mgr->DrawGUI(gui);
  EXPECT_EQ(gui.Captions(), (std::vector<std::string>{"log", "assetbundle"}));
  EXPECT_FLOAT_EQ(gui.drawn[1].rect.y, 50.0f + 80.0f);
  gui.drawn.clear();
  gui.press = "log";
  mgr->DrawGUI(gui);
  EXPECT_FALSE(mgr->IsOpen());
  EXPECT_TRUE(log->IsOpen());
  EXPECT_FALSE(bundles->IsOpen());
  // The menu loop finishes before any page draws, so both menu rows come ahead of the page's
  // three.
  EXPECT_EQ(gui.Captions(), (std::vector<std::string>{"log", "assetbundle", "back main menu", "close log", "open log"}));
  gui.drawn.clear();
  // An empty press matches none of these captions, so the next pass only draws.
  gui.press.clear();
  mgr->DrawGUI(gui);
  EXPECT_EQ(gui.Captions(), (std::vector<std::string>{"back main menu", "close log", "open log"}));
}

}  // namespace
