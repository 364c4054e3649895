/*
 * Runs the script handles against a small script class, Panel, and an enumeration. The fixture
 * loads the script before each HandleTest case and adds a native function, Reenter, through which
 * a running script method calls back into a handle. The cases cover lookup by name and count, the
 * guard on running methods, fields and delegates, then static classes and enumerations. The last
 * case uses the base fixture alone, so none of this script is loaded for it.
 */
#include "hotfix/model/il_object_model.h"

#include <gtest/gtest.h>

#include "hotfix/app/il_app.h"
#include "hotfix/hotfix_test_support.h"

namespace es = engine::script;
using es::Value;

namespace {

// Fire does nothing while onShow is null, and the static Instance stays null until Make runs. The
// cases below rely on both starting states.
const char* kPanel = R"lua(
local Panel = hot.class("Hot.Panel", { fields = { shown = 0, onShow = hot.null, depth = 4 },
                                       static = { Instance = hot.null, Title = "panel", Count = 3 } })
function Panel:Show() self.shown = self.shown + 1; return self.shown end
function Panel:Twice(x) return x * 2 end
function Panel:OnPreOpen() return client.test.Reenter(self) end
function Panel:Fail() error("panel failed") end
function Panel:get_Depth() return self.depth end
function Panel:Fire() if self.onShow then self.onShow(5) end end
function Panel.Make() Panel.Instance = hot.new("Hot.Panel") end
function Panel.Add(a, b) return a + b end
hot.enum("Hot.eConsortiaTabType", { "Info", "Member" })
)lua";

class HandleTest : public HotfixTest {
 protected:
  void SetUp() override {
    HotfixTest::SetUp();
    // Added before LoadSigned, because the action runs when the domain is created and OnPreOpen
    // needs client.test.Reenter to be there when it is called.
    HotFixedILABMgr::Instance().onAppDomainCreateAction.Add([this](es::ScriptDomain& d) {
      d.RegisterNative("test", "Reenter", [this](std::span<const Value>) {
        ++reentered;
        // reentryHandle is dereferenced unchecked, so a case must set it before it calls
        // OnPreOpen.
        return Value(reentryHandle->Invoke("OnPreOpen"));
      });
    });
    LoadSigned({{"hot_app", BuiltInApp("handles")}, {"panel", kPanel}});
  }
  ILObjectModel* reentryHandle = nullptr;
  int reentered = 0;
};

TEST_F(HandleTest, CallsAreCachedByNameAndCountAndGuardedWhileRunning) {
  ILObjectModel panel("Panel", {});
  EXPECT_TRUE(panel.Invoke("Show"));
  // Show has now run twice on the same object, so its counter went from 0 to 1 to 2.
  EXPECT_EQ(panel.GetMethodReturn<int32_t>("Show"), 2);
  EXPECT_EQ(panel.GetMethodReturn<int32_t>("Twice", Value(21)), 42);
  // Another count is another lookup: there is no one-parameter Show.
  EXPECT_FALSE(panel.InvokeSingleArg("Show", Value(1)));
  // The miss for one parameter is kept under its own key and must not hide the Show that takes
  // none.
  EXPECT_TRUE(panel.Invoke("Show"));
  EXPECT_FALSE(panel.Invoke("Nope"));
  int32_t out = 7;
  EXPECT_FALSE(panel.Invoke<int32_t>("Nope", out));
  // The 7 is overwritten: a failed call sets the result to the type's default value.
  EXPECT_EQ(out, 0);
  // A value type from a method that returns nothing is an error.
  EXPECT_THROW(panel.GetMethodReturn<int32_t>("Fire"), es::ScriptCastError);

  // Re-entry through the same handle is not handled; through another object's handle it is.
  reentryHandle = &panel;
  bool inner = true;
  // The outer call succeeds, while the call Reenter makes on the same handle is refused. That
  // refusal is the false which travels back through the script into inner.
  EXPECT_TRUE(panel.Invoke<bool>("OnPreOpen", inner));
  EXPECT_FALSE(inner);
  ILObjectModel other("Panel", {});
  reentryHandle = &other;
  // Here panel runs OnPreOpen, Reenter calls it on other, and that run enters Reenter again, where
  // other refuses a third level. The guard thus belongs to the handle and not to the method name
  // alone.
  EXPECT_TRUE(panel.Invoke("OnPreOpen"));
  EXPECT_EQ(reentered, 3);  // outer calls twice, and once inside `other`

  // A script error reaches the caller and leaves the method callable.
  EXPECT_THROW(panel.Invoke("Fail"), es::ScriptError);
  // The second throw shows that the guard was lifted when the first error passed through. A guard
  // left set would make this call return false instead.
  EXPECT_THROW(panel.Invoke("Fail"), es::ScriptError);
}

TEST_F(HandleTest, FieldsPropertiesAndDelegates) {
  ILObjectModel panel("Panel", {});
  EXPECT_EQ(panel.GetFieldValue<int32_t>("depth"), 4);
  panel.SetFieldValue("depth", Value(9));
  int32_t depth = 0;
  // The accessor get_Depth reads the field just set, hence 9 and not the initial 4.
  EXPECT_TRUE(panel.GetPropertyValue<int32_t>("Depth", depth));
  EXPECT_EQ(depth, 9);
  EXPECT_FALSE(panel.GetPropertyValue<int32_t>("Width", depth));
  EXPECT_EQ(depth, 0);
  EXPECT_THROW(panel.GetFieldValue("missing"), es::ScriptNotFound);
  EXPECT_THROW(panel.SetFieldValue("missing", Value(1)), es::ScriptNotFound);

  es::ScriptDomain& d = *panel.AppDomain();
  std::vector<int64_t> seen;
  const Value a = d.MakeFunction([&](std::span<const Value> args) {
    seen.push_back(es::FromValue<int64_t>(args[0]));
    return Value();
  });
  const Value b = d.MakeFunction([&](std::span<const Value>) {
    seen.push_back(-1);
    return Value();
  });
  panel.AddDelegate("onShow", a);
  panel.AddDelegate("onShow", b);
  panel.AddDelegate("noSuchField", a);  // nothing happens
  panel.AddDelegate("onShow", Value(3));  // not callable: nothing happens
  panel.Invoke("Fire");
  // Callables run in the order they were added: a records the argument 5, then b records -1.
  EXPECT_EQ(seen, (std::vector<int64_t>{5, -1}));
  panel.RemoveDelegate("onShow", a);
  panel.Invoke("Fire");
  // Only b is left, so the second Fire appends a single -1.
  EXPECT_EQ(seen, (std::vector<int64_t>{5, -1, -1}));
}

TEST_F(HandleTest, SingleInstancesStaticClassesAndEnumerations) {
  EXPECT_EQ(ILObjectModel::GetSingleInstance("Panel", true), nullptr);  // no instance yet, nothing cached
  ILApp::Instance().InvokeStatic("Panel", "Make", std::span<const Value>{});
  ILObjectModel* one = ILObjectModel::GetSingleInstance("Panel", true);
  ASSERT_NE(one, nullptr);
  // The short name with the prefix added and the full name without it must reach the same cached
  // handle.
  EXPECT_EQ(ILObjectModel::GetSingleInstance("Hot.Panel", false), one);
  EXPECT_NE(ILObjectModel::GetSingleInstance("HotApp", true), nullptr);

  ILStaticClassModel& cls = ILStaticClassModel::Get("Panel");
  EXPECT_EQ(&ILStaticClassModel::Get("Panel"), &cls);
  EXPECT_EQ(cls.GetValue("Title"), "panel");
  EXPECT_EQ(cls["Missing"], "");
  EXPECT_EQ(cls.GetFieldValue<int32_t>("Count"), 3);
  const Value two[] = {Value(2), Value(5)};
  EXPECT_EQ(cls.GetMethodReturn<int32_t>("Add", two), 7);
  // Add exists with two parameters only, so a call with none finds no method.
  EXPECT_FALSE(cls.Invoke("Add"));
  EXPECT_EQ(cls.ToString(), "Hot.Panel");
  EXPECT_THROW(ILStaticClassModel::Get("Nope"), es::ScriptNotFound);

  ILEnumModel& tabs = ILEnumModel::Get("eConsortiaTabType");
  // Members count from 0 in the order listed: Info is 0 and Member is 1.
  EXPECT_EQ(tabs["Member"], 1);
  EXPECT_EQ(tabs.GetValue("Guild"), -1);
  // Asked twice on purpose: the second answer comes from the cache, which must give the same -1
  // for a miss.
  EXPECT_EQ(tabs.GetValue("Guild"), -1);
  EXPECT_THROW(ILEnumModel::Get("eNope"), es::ScriptNotFound);

  EXPECT_THROW(ILObjectModelExtensions::AsILModel(Value(42)), std::invalid_argument);
  ILObjectModel again = ILObjectModelExtensions::AsILModel(one->Instance());
  EXPECT_EQ(again.GetFieldValue<int32_t>("depth"), 4);
}

TEST_F(HotfixTest, ClientTypesAreMadeWithoutTheDomain) {
  static int made = 0;
  ILApp::Instance().RegisterClientType("GameMgr", [] {
    ++made;
    return Value();
  });
  // No domain exists: a client type still works, a script type is an error.
  EXPECT_NO_THROW(ILApp::Instance().CreateInstance("GameMgr"));
  EXPECT_EQ(made, 1);
  EXPECT_THROW(ILApp::Instance().CreateInstance("Hot.Panel"), es::ScriptError);
}

}  // namespace
