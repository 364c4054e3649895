/*
 * Drives screens through UIMgr with templates written for the tests and a clock stepped by hand.
 * SetUp writes one template per screen, points the bundle manager at that folder, answers
 * component loads from strings and hooks UIMgr::Run to the frame driver. The tests then call
 * SetVisible, step frames of 0.1 s and read the hook counters of CountingUI and the manager's
 * lists. A fade lasts 0.2 s and follows the step that activates the screen, so three steps finish
 * an open; several tests use that count to reach a settled state.
 */
#include "ui/ui_mgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "assets/path/asset_bundles_utility.h"
#include "core/services/co_delegator.h"
#include "engine/core/screen.h"
#include "engine/core/transform.h"
#include "engine/time/clock.h"
#include "engine/time/frame_driver.h"
#include "engine/ui/ui_camera.h"
#include "ui/ui_context_mgr.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_init_mgr.h"

// Screens of the tests; their templates are written by the fixture under their class names.
class CountingUI : public BaseUI {
 public:
  int initCtrl = 0, preOpen = 0, afterOpen = 0, preClose = 0, afterClose = 0;
  void OnInitUICtrl() override { ++initCtrl; }
  void OnPreOpen() override {
    BaseUI::OnPreOpen();
    ++preOpen;
  }
  void OnAfterOpen() override {
    ++afterOpen;
    BaseUI::OnAfterOpen();
  }
  void OnPreClose() override { ++preClose; }
  void OnAfterClose() override {
    ++afterClose;
    BaseUI::OnAfterClose();
  }
  bool RootActive() const { return GetParentGO() != nullptr && GetParentGO()->activeSelf(); }
};
// The classes add nothing: each gives TBaseUI a type of its own, and differences in behaviour come
// from the template data in SetUp.
class FadeAUI : public CountingUI {};
class FadeBUI : public CountingUI {};
class FadeCUI : public CountingUI {};
class FadeDUI : public CountingUI {};
class StillUI : public CountingUI {};
class ModalUI : public CountingUI {};
class RepelUI : public CountingUI {};
class SpareUI : public CountingUI {};

namespace {

namespace fs = std::filesystem;

// info is spliced in after the type of the BaseUIInfo component, so it must be empty or begin with
// a comma. RepelUI ends up with {"type": "BaseUIInfo", "isRepel": true, "groupType": "Top"}.
std::string ScreenTemplate(const std::string& name, const std::string& info) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "UIPanel"}, {"type": "BaseUIInfo")" + info + "}]}";
}

class UIMgrTest : public ::testing::Test {
 protected:
  void SetUp() override {
    content_ = fs::temp_directory_path() / ("ui_mgr_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(content_ / "ui");
    const std::map<std::string, std::string> screens = {
        {"FadeAUI", ""}, {"FadeBUI", ""}, {"FadeCUI", ""}, {"FadeDUI", ""}, {"SpareUI", ""},
        {"StillUI", R"(, "openAnimTypeMask": 0, "closeAnimTypeMask": 0)"},
        {"ModalUI", R"(, "groupType": "Modal")"},
        {"RepelUI", R"(, "isRepel": true, "groupType": "Top")"}};
    // The temporary stream closes at the end of the statement, so the template is written out
    // before anything loads it.
    for (const auto& [name, info] : screens) std::ofstream(content_ / "ui" / (name + ".tpl")) << ScreenTemplate(name, info);
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(content_.string());

    engine::GameObject::Create("CoDelegator")->AddComponent<CoDelegator>();
    // Must exist before mgr.Init, which looks this object up by name.
    uiRoot_ = engine::GameObject::Create("UI Root");
    auto& hooks = UIFrameworkHooks::Instance();
    // Serves three component templates from the "Component" folder and null for the rest. The
    // tween durations set the timings the tests expect: 0.2 s for alpha and scale, 0.4 s for
    // position.
    hooks.loadResource = [](const std::string& folder, const std::string& name) -> std::shared_ptr<engine::TemplateAsset> {
      static const std::map<std::string, std::string> parts = {
          {"CloseOnBlur", R"({"name": "CloseOnBlur", "components": [{"type": "UIWidget"}, {"type": "UICollider"}]})"},
          {"ModalMask", R"({"name": "ModalMask", "components": [{"type": "UISprite"}]})"},
          {"UIWindowAnimation", R"({"name": "UIWindowAnimation", "components": [
              {"type": "TweenAlpha", "from": 0, "to": 1, "duration": 0.2},
              {"type": "TweenScale", "from": [0.5, 0.5, 0.5], "to": [1, 1, 1], "duration": 0.2},
              {"type": "TweenPosition", "from": [0, -100, 0], "to": [0, 0, 0], "duration": 0.4}]})"}};
      auto it = parts.find(name);
      if (folder != "Component" || it == parts.end()) return nullptr;
      return std::make_shared<engine::TemplateAsset>(name, engine::AssetKind::Template, std::make_shared<const std::string>(it->second));
    };
    UIMgr& mgr = UIMgr::Instance();
    // Puts a test screen under one of the spared names. It has to happen before the first GetUI of
    // that name, as the manager keeps the screen it made first.
    mgr.RegisterUIType("TimeCountUI", [] { return std::unique_ptr<BaseUI>(new SpareUI()); });
    mgr.Init();
    // Takes the place of the load-finished event; without it Run returns at once and no screen is
    // stepped.
    mgr.SetInited();
    engine::FrameDriver::Instance().update.Add([] { UIMgr::Instance().Run(); });
  }
  void TearDown() override {
    AssetBundles::AssetBundleManager::SetSimulateAssetBundleFolder(std::nullopt);
    fs::remove_all(content_);
  }

  fs::path content_;
  engine::GameObject* uiRoot_ = nullptr;
  engine::ManualClock clock{0.1f};
};

// Open and close are followed frame by frame: the visible state changes inside SetVisible, the
// root object becomes active in the first step, and the 0.2 s fade fills the next two.
TEST_F(UIMgrTest, OpenWithAFadeIsOpenAtOnceActiveAtTheFrameEndAndDoneWhenTheTweenEnds) {
  FadeAUI* a = TBaseUI<FadeAUI>::Instance();
  ASSERT_NE(a, nullptr);
  a->SetVisible(true, false);
  EXPECT_TRUE(a->IsVisible());
  EXPECT_TRUE(a->IsUIAnimating());
  EXPECT_EQ(a->Depth(), UIMgr::CENTER_WIN_DEPTH);
  EXPECT_EQ(a->GetParentGO()->name(), "FadeAUI");
  EXPECT_EQ(a->GetParentGO()->parent(), uiRoot_);
  EXPECT_EQ(a->initCtrl, 1);
  EXPECT_FALSE(a->RootActive());
  clock.Step();
  EXPECT_TRUE(a->RootActive());
  EXPECT_EQ(a->afterOpen, 0);
  clock.StepFrames(2);
  EXPECT_EQ(a->afterOpen, 1);
  EXPECT_FALSE(a->IsUIAnimating());
  EXPECT_FLOAT_EQ(a->GetParentGO()->GetComponent<engine::UIPanel>()->alpha(), 1.0f);

  a->SetVisible(false, false);
  EXPECT_FALSE(a->IsVisible());
  EXPECT_EQ(a->preClose, 1);
  EXPECT_EQ(UIMgr::Instance().GetAllOpenUIList().size(), 1u);  // leaves the lists when the fade ends
  clock.StepFrames(3);
  EXPECT_EQ(a->afterClose, 1);
  EXPECT_FALSE(a->RootActive());
  EXPECT_TRUE(UIMgr::Instance().GetAllOpenUIList().empty());
}

// Both animation masks of StillUI are 0, so no tween delays the hooks and the steps counted here
// are the frame ends alone.
TEST_F(UIMgrTest, WithoutAnimationOpenTakesTwoFrameEndsAndCloseOne) {
  StillUI* s = TBaseUI<StillUI>::Instance();
  s->SetVisible(true, false);
  clock.Step();
  EXPECT_FALSE(s->RootActive());
  clock.Step();
  EXPECT_TRUE(s->RootActive());
  EXPECT_EQ(s->afterOpen, 1);
  s->SetVisible(false, false);
  EXPECT_TRUE(s->RootActive());
  clock.Step();
  EXPECT_FALSE(s->RootActive());
  EXPECT_EQ(s->afterClose, 1);
}

// The second argument true selects the position animation. One step activates the screen and four
// of 0.1 s cover the 0.4 s move, so step three is too early and step five is enough.
TEST_F(UIMgrTest, PositionAnimationUsesTheMoveMaskAndItsLongestTween) {
  FadeAUI* a = TBaseUI<FadeAUI>::Instance();
  a->SetVisible(true, true);
  clock.StepFrames(3);
  EXPECT_EQ(a->afterOpen, 0);  // the 0.4 s move, not the 0.2 s fade
  clock.StepFrames(2);
  EXPECT_EQ(a->afterOpen, 1);
  EXPECT_EQ(a->GetParentGO()->transform()->localPosition(), engine::Vector3(0, 0, 0));
}

TEST_F(UIMgrTest, RequestsQueueUpAndSatisfiedOnesAreDropped) {
  FadeAUI* a = TBaseUI<FadeAUI>::Instance();
  a->SetVisible(true, false);
  a->SetVisible(true, false);
  // The close waits until the open is done, and ten steps are enough for both. The second open
  // asks for a state already requested and is dropped, which keeps preOpen at 1.
  a->SetVisible(false, false);
  clock.StepFrames(10);
  EXPECT_EQ(a->preOpen, 1);
  EXPECT_EQ(a->afterOpen, 1);
  EXPECT_EQ(a->afterClose, 1);
  EXPECT_FALSE(a->IsVisible());
  EXPECT_TRUE(a->GetVisibleStateList().empty());
  // Hiding a screen never shown loads it and runs no open or close hook.
  FadeBUI* b = TBaseUI<FadeBUI>::Instance();
  b->SetVisible(false, false);
  clock.Step();
  EXPECT_EQ(b->initCtrl, 1);
  EXPECT_EQ(b->preClose + b->afterClose + b->preOpen, 0);
  EXPECT_TRUE(b->GetVisibleStateList().empty());
}

TEST_F(UIMgrTest, DepthsFollowTheOrderOfOpeningInEachGroup) {
  auto* a = TBaseUI<FadeAUI>::Instance();
  auto* b = TBaseUI<FadeBUI>::Instance();
  auto* c = TBaseUI<FadeCUI>::Instance();
  auto* d = TBaseUI<FadeDUI>::Instance();
  auto* m = TBaseUI<ModalUI>::Instance();
  for (BaseUI* ui : {static_cast<BaseUI*>(a), static_cast<BaseUI*>(b), static_cast<BaseUI*>(c)}) ui->SetVisible(true, false);
  EXPECT_EQ(a->Depth(), -8000);
  EXPECT_EQ(b->Depth(), -7990);
  EXPECT_EQ(c->Depth(), -7980);
  m->SetVisible(true, false);
  EXPECT_EQ(m->Depth(), -4000);
  ASSERT_NE(m->GetModalMask(), nullptr);
  EXPECT_EQ(a->GetModalMask(), nullptr);
  clock.StepFrames(3);
  b->SetVisible(false, false);
  // The fade of b has to end before b leaves the group list. The next open then sorts a, c, d: c
  // moves from -7980 to -7990 and d takes -7980.
  clock.StepFrames(3);
  d->SetVisible(true, false);
  EXPECT_EQ(a->Depth(), -8000);
  EXPECT_EQ(c->Depth(), -7990);
  EXPECT_EQ(d->Depth(), -7980);
}

// RepelUI is in the Top group and FadeAUI in Center, so the mutex rule reaches across groups.
TEST_F(UIMgrTest, AMutexScreenClosesWhenAnotherOpens) {
  auto* r = TBaseUI<RepelUI>::Instance();
  r->SetVisible(true, false);
  clock.StepFrames(3);
  TBaseUI<FadeAUI>::Instance()->SetVisible(true, false);
  EXPECT_FALSE(r->IsVisible());
  EXPECT_EQ(r->preClose, 1);
}

TEST_F(UIMgrTest, NarrowDisplaysShrinkTheScreenUniformly) {
  // 1024 by 768 is 4:3, which is three quarters of 16:9, hence 0.75; 2400 by 1080 is wider than
  // 16:9 and stays at 1.
  engine::Screen::SetResolution(1024, 768);
  auto* a = TBaseUI<FadeAUI>::Instance();
  a->CheckLoadResource();
  EXPECT_EQ(a->GetParentGO()->transform()->localScale(), engine::Vector3(0.75f, 0.75f, 0.75f));
  engine::Screen::SetResolution(2400, 1080);
  a->OnAdapterScreen();
  EXPECT_EQ(a->GetParentGO()->transform()->localScale(), engine::Vector3(1, 1, 1));
}

TEST_F(UIMgrTest, CloseAllSparesTheFixedScreensAndLoadsUnloadedOnesHidden) {
  UIMgr& mgr = UIMgr::Instance();
  auto* spare = static_cast<CountingUI*>(mgr.GetUI("TimeCountUI"));
  auto* a = TBaseUI<FadeAUI>::Instance();
  auto* b = TBaseUI<FadeBUI>::Instance();
  spare->SetVisible(true, false);
  a->SetVisible(true, false);
  clock.StepFrames(3);
  // b is created but not loaded: CloseAllUI with a name skips it, as it has no root object, and
  // plain CloseAllUI loads it hidden.
  ASSERT_EQ(b->GetParentGO(), nullptr);
  mgr.CloseAllUI("NoSuchName");
  EXPECT_TRUE(a->IsVisible());
  mgr.CloseAllUI();
  clock.StepFrames(3);
  EXPECT_TRUE(spare->IsVisible());
  EXPECT_FALSE(a->IsVisible());
  EXPECT_NE(b->GetParentGO(), nullptr);
  EXPECT_FALSE(b->IsVisible());
  a->SetVisible(true, false);
  clock.StepFrames(3);
  mgr.CloseAllUI("FadeA");
  EXPECT_FALSE(a->IsVisible());
  EXPECT_TRUE(spare->IsVisible());
}

TEST_F(UIMgrTest, ScreensLookedUpByScriptNamesAndUnknownNamesAreRemembered) {
  int created = 0;
  UIFrameworkHooks::Instance().createScriptUI = [&](const std::string& name) -> std::unique_ptr<BaseUI> {
    ++created;
    if (name == "Hot.ScriptUI") return std::make_unique<FadeAUI>();
    return nullptr;
  };
  UIMgr& mgr = UIMgr::Instance();
  BaseUI* script = mgr.GetUI("Hot.ScriptUI");
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(mgr.GetUI("ScriptUI"), script);
  EXPECT_EQ(mgr.GetUI("NothingUI"), nullptr);
  EXPECT_EQ(mgr.GetUI("NothingUI"), nullptr);
  EXPECT_TRUE(mgr.IsContainUI("NothingUI"));
  // One call made the script screen and one found nothing for NothingUI. The lookup of "ScriptUI"
  // hits the "Hot." entry, and the second NothingUI request hits the stored null.
  EXPECT_EQ(created, 2);
}

TEST_F(UIMgrTest, AScreenReleasedWhileOpeningCanBeShownAgain) {
  auto* a = TBaseUI<FadeAUI>::Instance();
  a->SetVisible(true, false);
  clock.Step();
  // Released one step into the opening. A finish left over from the first open would raise
  // afterOpen to 2; the value 1 comes from the second open alone, and initCtrl 2 shows a fresh
  // load.
  a->Release();
  EXPECT_FALSE(a->IsUIAnimating());
  EXPECT_FALSE(a->IsVisible());
  EXPECT_EQ(a->Depth(), INT32_MIN);
  clock.StepFrames(3);
  a->SetVisible(true, false);
  clock.StepFrames(3);
  EXPECT_EQ(a->initCtrl, 2);
  EXPECT_EQ(a->afterOpen, 1);
  EXPECT_TRUE(a->RootActive());
}

TEST_F(UIMgrTest, ClosingTheTopOfTheContextStackReopensTheScreenBelow) {
  UIContextMgr& ctx = UIContextMgr::Instance();
  ctx.Init();
  auto* a = TBaseUI<FadeAUI>::Instance();
  auto* b = TBaseUI<FadeBUI>::Instance();
  a->SetVisible(true, false);
  ctx.Push(a, nullptr);
  // The repeated push adds no entry: with b on top the stack has 2, not 3.
  ctx.Push(a, nullptr);
  clock.StepFrames(3);
  a->SetVisible(false, false);
  b->SetVisible(true, false);
  ctx.Push(b, nullptr);
  clock.StepFrames(3);
  EXPECT_EQ(ctx.GetContextList().size(), 2u);  // A's close left the stack alone: A is not the top
  b->SetVisible(false, false);
  // Three steps for b to fade out, three more for a to open again.
  clock.StepFrames(6);
  EXPECT_TRUE(a->IsVisible());
  EXPECT_EQ(a->afterOpen, 2);
  ASSERT_EQ(ctx.GetContextList().size(), 1u);
  a->SetVisible(false, false);
  clock.StepFrames(3);
  EXPECT_TRUE(ctx.IsEmpty());
  EXPECT_FALSE(a->IsVisible());
}

TEST_F(UIMgrTest, AStageSwitchHidesStackedScreensAndClosesAllOnLoginOrFight) {
  UIContextMgr::Instance().Init();
  UIHelperMgr::Instance().Init();
  auto* a = TBaseUI<FadeAUI>::Instance();
  auto* spare = UIMgr::Instance().GetUI("TimeCountUI");
  a->SetVisible(true, false);
  spare->SetVisible(true, false);
  UIContextMgr::Instance().Push(a, nullptr);
  clock.StepFrames(3);
  auto& hooks = UIFrameworkHooks::Instance();
  hooks.OnStartSwitchGameStageAction.Invoke(UIGameStage::eGS_Login, UIGameStage::eGS_Launch);
  EXPECT_FALSE(a->IsVisible());  // the stack hides its screens on any switch
  EXPECT_TRUE(UIContextMgr::Instance().IsEmpty());
  EXPECT_TRUE(spare->IsVisible());
  clock.StepFrames(3);
  // Shown without a push, so the stack no longer plays a part: a stays through the switch to Main
  // and closes on the switch to Fight.
  a->SetVisible(true, false);
  clock.StepFrames(3);
  hooks.OnStartSwitchGameStageAction.Invoke(UIGameStage::eGS_Main, UIGameStage::eGS_Login);
  EXPECT_TRUE(a->IsVisible());
  hooks.OnStartSwitchGameStageAction.Invoke(UIGameStage::eGS_Fight, UIGameStage::eGS_Main);
  EXPECT_FALSE(a->IsVisible());
  EXPECT_TRUE(spare->IsVisible());
}

TEST_F(UIMgrTest, StartUpListsAndBundleNames) {
  UIInitMgr& init = UIInitMgr::Instance();
  EXPECT_EQ(init.GetPreLoadUIList().size(), 13u);
  ASSERT_EQ(init.GetEnterGameLoadUIList().size(), 58u);
  // The battle's result screens and the festival window load on their first open, as the battle
  // information screen does.
  const std::vector<std::string>& names = UIInitMgr::EnterGameUINames();
  // The first, fifteenth and last names pin the order, which is also the order of registration in
  // the manager.
  EXPECT_EQ(names.front(), "InvitePvpUI");
  EXPECT_EQ(names[14], "RewardFlyUI");
  EXPECT_EQ(names.back(), "HuntingZoneCatchUI");
  for (const char* late : {"FightResultUI", "FightFinishChangePetlvUI", "FightInfoUI", "Activity2UI"}) {
    EXPECT_EQ(std::find(names.begin(), names.end(), late), names.end()) << late;
  }
  EXPECT_TRUE(init.IsContainUIName("ui/noticeui"));
  // Fails because the name must end in "ui"; the next one fails because capitals do not match the
  // lower-cased screen name.
  EXPECT_FALSE(init.IsContainUIName("ui/noticeui.ab"));
  EXPECT_FALSE(init.IsContainUIName("ui/NOTICEUI"));
  init.SetInitUIAllLoaded();
  EXPECT_FALSE(init.IsInitUIAllLoaded());
  UIFrameworkHooks::Instance().isHotUILoadFinished = [] { return true; };
  EXPECT_TRUE(init.IsInitUIAllLoaded());
}

}  // namespace
