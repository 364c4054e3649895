/*
 * Tests the path from a script class to a usable native object: Load compiles a source text and
 * registers the adaptors, CreateInstance returns the wrapper as its client type, and calls on that
 * type reach the script or fall back. Static counters in the script classes show how often a step
 * really ran.
 */
#include "hotfix/adaptor/cross_binding_adaptor.h"

#include <gtest/gtest.h>

#include "core/loop/game_mgr.h"
#include "hotfix/adaptor/component_il_adaptor.h"
#include "hotfix/adaptor/feature_adaptors.h"
#include "hotfix/adaptor/framework_adaptors.h"

namespace es = engine::script;

class AdaptorTest : public ::testing::Test {
 protected:
  // Must come first in each test: the registry is shared by the whole run and takes the current
  // fixture's domain only through RegisterAll.
  void Load(const std::string& source) {
    domain.LoadAssembly(es::BuildAssembly({{"test", source}}), "test");
    ILAdaptorRegistry::Instance().RegisterAll(domain);
  }
  int64_t Static(const std::string& type, const std::string& field) {
    return es::FromValue<int64_t>(domain.GetStaticField(type, field));
  }
  es::ScriptDomain domain;
};

TEST_F(AdaptorTest, ScriptScreenWithOnlyOnPreOpenRunsTheScreenBaseForEveryOtherStep) {
  Load(R"(
    local S = hot.class("Hot.OnlyPreOpenUI", { static = { NativeBase = "BaseUI", opened = 0 } })
    function S:OnPreOpen()
      S.opened = S.opened + 1
      client.BaseUI.CallBase(self, "OnPreOpen")
    end
    local P = hot.class("Hot.Ui.RankedUI", { static = { NativeBase = "BaseUI" } })
    function P:GetOpenPrority() return 7 end
    function P:get_ResourceName() return "RankedTemplate" end
    function P:OnPreOpen(extra) error("an overload of another count is never called") end
  )");
  std::unique_ptr<BaseUI> ui = ILAdaptorRegistry::Instance().CreateInstance<BaseUI>("Hot.OnlyPreOpenUI");
  ASSERT_NE(ui, nullptr);
  // With no get_ResourceName in the script, the name comes from the class name without its
  // namespace: "Hot.OnlyPreOpenUI" gives "OnlyPreOpenUI".
  EXPECT_EQ(ui->ResourceName(), "OnlyPreOpenUI");
  EXPECT_EQ(ui->GetOpenPrority(), 0);
  ui->Init();
  ui->OnInitUICtrl();
  ui->InitLocalLanguage();
  ui->OnPreClose();
  ui->Run();
  // The base call re-enters the wrapper while the script step runs: the base runs, not the script.
  ui->OnPreOpen();
  EXPECT_EQ(Static("Hot.OnlyPreOpenUI", "opened"), 1);
  EXPECT_EQ(dynamic_cast<BaseUIILAdaptor::Adaptor&>(*ui).ToString(), "Hot.OnlyPreOpenUI");

  std::unique_ptr<BaseUI> ranked = ILAdaptorRegistry::Instance().CreateInstance<BaseUI>("Hot.Ui.RankedUI");
  ASSERT_NE(ranked, nullptr);
  // Here the script overrides both values, so 7 replaces the 0 seen for the first screen.
  EXPECT_EQ(ranked->GetOpenPrority(), 7);
  EXPECT_EQ(ranked->ResourceName(), "RankedTemplate");
  ranked->OnPreOpen();  // only the one-parameter overload exists: the base runs
}

TEST_F(AdaptorTest, ScriptObjectLinksToItsWrapperAndRefusesTheWrongServedType) {
  Load(R"(
    hot.class("Hot.Mod", { static = { NativeBase = "IGameModule" } })
    hot.class("Hot.Plain", {})
  )");
  std::unique_ptr<IGameModule> mod = ILAdaptorRegistry::Instance().CreateInstance<IGameModule>("Hot.Mod");
  ASSERT_NE(mod, nullptr);
  // A sideways cast: the module interface and CrossBindingWrapper are separate bases of the same
  // wrapper, so only a dynamic_cast gets from one to the other.
  auto& w = dynamic_cast<CrossBindingWrapper&>(*mod);
  std::optional<es::ClientObject> counterpart = domain.GetCounterpart(w.ILInstance());
  ASSERT_TRUE(counterpart);
  // Going from the script object back to native must end at the very same wrapper, not at a second
  // one.
  EXPECT_EQ(es::FromValue<IGameModule*>(es::Value(*counterpart)), mod.get());
  // Two different refusals: Hot.Mod has an adaptor but serves another type, while Hot.Plain names
  // no native base and so has no adaptor at all.
  EXPECT_EQ(ILAdaptorRegistry::Instance().CreateInstance<BaseUI>("Hot.Mod"), nullptr);
  EXPECT_EQ(ILAdaptorRegistry::Instance().CreateInstance<IGameModule>("Hot.Plain"), nullptr);
  mod->Init();  // a module without the step does nothing
}

TEST_F(AdaptorTest, ScriptGameModuleRegisteredWithGameMgrRunsEachFrame) {
  Load(R"(
    local M = hot.class("Hot.CountingModule", { static = { NativeBase = "IGameModule", runs = 0 } })
    function M:Run() M.runs = M.runs + 1 end
  )");
  std::unique_ptr<IGameModule> mod = ILAdaptorRegistry::Instance().CreateInstance<IGameModule>("Hot.CountingModule");
  ASSERT_NE(mod, nullptr);
  GameMgr::Instance().RegisterGameModule(mod.get());
  for (int i = 0; i < 3; ++i) GameMgr::Instance().Run();
  EXPECT_EQ(Static("Hot.CountingModule", "runs"), 3);
  // GameMgr was given a plain pointer while the test owns the module, so it is unregistered before
  // mod is destroyed at the end of the scope.
  GameMgr::Instance().UnRegisterGameModule(mod.get());
}
