// The feature panels' and handlers' bases that carry logic: the panel switch, the chat send
// checks, the rank throttles, the NPC function button and the specific NPC talk tracking.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/tables/text_config.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_widget.h"
#include "world/objects/i_specific_npc_talk.h"
#include "ui/common/i_chat_ui_module.h"
#include "ui/dialog/i_npc_btn_handler.h"
#include "ui/dialog/dialog_test_support.h"
#include "ui/ui_framework_hooks.h"
#include "ui/widgets/i_arene_new_ui_module.h"
#include "ui/widgets/i_friend_ui_module.h"
#include "ui/widgets/i_rank_module.h"
#include "ui/widgets/i_share2_ui_container.h"
#include "hotfix/adaptor/feature_interfaces/i_common_pvp_rank_ui_handler.h"
#include "world/objects/scene_object_mgr.h"

namespace {

// Puts the chat's two outside calls under the test's control: the remaining ban is read from a
// field, and texts that pass are recorded instead of sent.
class FeatureBasesTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    Messages(
        "ChatUI_Empty\tempty\nChatUI_NoPlayerInviteCode\tinvite\nChatUI_TooLong\tlong\nContainsForbiddenText\tforbidden\n"
        "ChatUI_TooFrequency\tfast\nChatUI_BanChat\tbanned for {0}\n");
    ConfigUtility::FilleConfig<std::string, ForbiddenTextConfig>("n\nID\tNote\nbadword\tx\n", ForbiddenTextConfigMgr::Instance().config,
                                                                "ForbiddenText");
    ChatModuleHosts& chat = ChatModuleHosts::Instance();
    chat.getBanTalkLeftTime = [this] { return ban; };
    chat.sendTalkMsg = [this](const std::string& content, std::int32_t channel, std::uint64_t target) {
      // One line per sent text, as content@channel>target: "third" on channel 4 to 77 becomes
      // "third@4>77".
      sent.push_back(content + "@" + std::to_string(channel) + ">" + std::to_string(target));
    };
  }
  void TearDown() override {
    // The hosts are a singleton that outlives the fixture, and these functions capture this, so
    // they must be cleared before the fixture goes.
    ChatModuleHosts::Instance().getBanTalkLeftTime = nullptr;
    ChatModuleHosts::Instance().sendTalkMsg = nullptr;
    DialogTest::TearDown();
  }

  std::uint32_t ban = 0;
  std::vector<std::string> sent;
};

// Logs each step together with the panel's visibility at that moment, so the log tells whether a
// step ran before or after its root was switched.
class RecordingPanel : public IFriendUIModule {
 public:
  RecordingPanel(engine::GameObject* root, std::string name_, std::vector<std::string>* log_)
      : IFriendUIModule(root), name(std::move(name_)), log(log_) {}
  void OnPreOpen() override { log->push_back("open " + name + (IsVisible() ? " (shown)" : "")); }
  void OnPreClose() override { log->push_back("close " + name + (IsVisible() ? " (shown)" : "")); }

 private:
  std::string name;
  std::vector<std::string>* log;
};

TEST_F(FeatureBasesTest, ShowingOnePanelRunsEveryOtherPanelsCloseStepFirstAndSwitchesRootsAfterTheSteps) {
  std::vector<std::string> log;
  std::vector<std::unique_ptr<RecordingPanel>> panels;
  for (const char* n : {"a", "b", "c"}) {
    engine::GameObject* root = engine::GameObject::Create(n);
    // The roots start hidden, so a "(shown)" in the log can only come from SwitchPanel.
    root->SetActive(false);
    panels.push_back(std::make_unique<RecordingPanel>(root, n, &log));
  }
  SwitchPanel(panels, panels[1].get());
  // The close step runs for hidden panels as well, and even for the panel about to open; "open b"
  // comes last and without "(shown)", so its root is switched on afterwards.
  EXPECT_EQ(log, (std::vector<std::string>{"close a", "close b", "close c", "open b"}));
  EXPECT_TRUE(panels[1]->IsVisible());
  log.clear();
  SwitchPanel(panels, panels[2].get());
  // The open panel's close step runs while its root is still shown.
  EXPECT_EQ(log, (std::vector<std::string>{"close a", "close b (shown)", "close c", "open c"}));
  EXPECT_FALSE(panels[1]->IsVisible());
  EXPECT_TRUE(panels[2]->IsVisible());

  // A panel under a hidden parent is still visible by its own flag; the share card's test is
  // the hierarchy's, and it shows the children too.
  engine::GameObject* hidden = engine::GameObject::Create("hidden");
  hidden->SetActive(false);
  // Only the parent is inactive here; the panel's own flag is untouched, and that flag is what
  // IsVisible reads.
  panels[2]->GetParentGO()->transform()->SetParent(hidden->transform(), false);
  EXPECT_TRUE(panels[2]->IsVisible());
  engine::GameObject* cardRoot = engine::GameObject::Create("card");
  engine::GameObject* child = engine::GameObject::Create("child");
  child->transform()->SetParent(cardRoot->transform(), false);
  child->SetActive(false);
  auto card = IShare2UIContainer::Create<IShare2UIContainer>(cardRoot, 3);
  card->SetVisible(true);
  EXPECT_TRUE(child->activeSelf());
  EXPECT_TRUE(card->IsVisible());
  card->SetArgs({std::any(1), std::any(std::string("x"))});
  ASSERT_TRUE(card->GetArgs().has_value());
  // Closing drops the arguments, so the next opening cannot see those of the last one.
  card->OnPreClose();
  EXPECT_FALSE(card->GetArgs().has_value());

  IAreneNewUIModule plain(cardRoot);
  plain.SetVisible(false);
  EXPECT_FALSE(plain.IsVisible());
}

TEST_F(FeatureBasesTest, AChatTextPassesOnlyEveryRuleInOrderAndTheFirstFailingRuleIsTold) {
  clock.StepSeconds(10.0f);
  // The text check works without a root object, so the panel is built on null.
  IChatUIModule panel(nullptr);
  // The limit counts bytes, not characters: 509 pass and 510 fail, so 170 characters of three
  // bytes each are already too long.
  const std::string ok509(509, 'a');
  std::string three170;
  for (int i = 0; i < 170; ++i) three170 += "\xe4\xbd\xa0";  // 170 three-byte characters: 510 bytes
  // The rows with two faults fix the order of the rules: length comes before forbidden words, and
  // emptiness before the ban. A ban of 90 refuses the text but is told in a box, so the expected
  // hints stay empty.
  const struct {
    const char* what;
    std::string text;
    std::uint32_t ban;
    std::vector<std::string> hints;
    bool passes;
  } cases[] = {
      {"empty", "", 0, {"empty"}, false},
      {"509 bytes", ok509, 0, {}, true},
      {"510 bytes", ok509 + "a", 0, {"long"}, false},
      {"170 three-byte characters", three170, 0, {"long"}, false},
      {"forbidden text", "a badword here", 0, {"forbidden"}, false},
      {"too long and forbidden: the length first", ok509 + "badword", 0, {"long"}, false},
      {"banned: a box, no hint", "hello", 90, {}, false},
      {"empty while banned: the hint", "", 90, {"empty"}, false},
  };
  for (const auto& c : cases) {
    hints.clear();
    ban = c.ban;
    EXPECT_EQ(panel.CheckIsCanSendTalkMsg(c.text), c.passes) << c.what;
    EXPECT_EQ(hints, c.hints) << c.what;
  }
}

TEST_F(FeatureBasesTest, ASendMarksItsTimeAndTheNextWithinTwoSecondsIsRefused) {
  clock.StepSeconds(1.0f);
  IChatUIModule panel(nullptr);
  panel.SendTalkMsg("first", 2, 0);  // the first send of a run is never too soon
  const float at = engine::Time::time();
  EXPECT_FLOAT_EQ(panel.GetLastSendTime(), at);
  // Exactly two seconds is still too soon; the send passes only once more than that has gone by,
  // here after a further 0.01.
  clock.Step(2.0f);
  hints.clear();
  panel.SendTalkMsg("second", 2, 0);
  EXPECT_EQ(hints, std::vector<std::string>{"fast"});
  // A refused send must not move the marked time. Otherwise "third", which comes 0.01 seconds
  // after "second", would be refused too.
  EXPECT_FLOAT_EQ(panel.GetLastSendTime(), at);
  clock.Step(0.01f);
  panel.SendTalkMsg("third", 4, 77);
  EXPECT_EQ(sent, (std::vector<std::string>{"first@2>0", "third@4>77"}));
  ban = 30;
  // Five seconds clear the frequency rule, so the ban alone can stop this send.
  clock.StepSeconds(5.0f);
  panel.SendTalkMsg("fourth", 2, 0);
  EXPECT_EQ(sent.size(), 2u);
}

class RecordingChat : public IChatUIModule {
 public:
  RecordingChat(engine::GameObject* root, std::vector<std::string>* log_) : IChatUIModule(root), log(log_) {}
  // Notes whether the root was already shown, to pin down that the step runs before the switch.
  void OnPreOpen() override { log->push_back(std::string("pre open, shown ") + (IsVisible() ? "yes" : "no")); }
  void OnPreClose() override { log->push_back("pre close"); }
  void OnAfterOpen() override { log->push_back("after open"); }
  void OnAfterClose() override { log->push_back("after close"); }

 private:
  std::vector<std::string>* log;
};

TEST_F(FeatureBasesTest, AChatPanelsAfterStepRunsOnTheNextFrameAndNotOnceThePanelIsGone) {
  std::vector<std::string> log;
  engine::GameObject* root = engine::GameObject::Create("ChatCommon");
  root->SetActive(false);
  auto panel = std::make_unique<RecordingChat>(root, &log);
  panel->SetVisible(true);
  EXPECT_TRUE(panel->IsVisible());
  EXPECT_EQ(log, std::vector<std::string>{"pre open, shown no"});
  // The after step waits for a later frame, so the log above holds only the pre-open entry until
  // the clock moves.
  clock.Step();
  clock.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"pre open, shown no", "after open"}));
  panel->SetVisible(false);
  // The panel is destroyed while its after-close step is still pending. That step must notice this
  // and not run, as it would otherwise call into a deleted object; hence no "after close" in the
  // log.
  panel.reset();
  clock.Step();
  clock.Step();
  EXPECT_EQ(log, (std::vector<std::string>{"pre open, shown no", "after open", "pre close"}));
}

class CountingRankModule : public IRankModule {
 public:
  CountingRankModule() : IRankModule(3) {}
  // Counts instead of sending, so only calls that got past the throttle show up.
  void GetRankListReqImpl() override { ++requests; }
  int requests = 0;
};

class CountingRankHandler : public ICommonPvpRankUIHandler {
 public:
  CountingRankHandler() : ICommonPvpRankUIHandler(nullptr, nullptr) {}
  void Refresh() override { ++refreshes; }
  void GetRankReq() override { ++requests; }
  int refreshes = 0;
  int requests = 0;
};

TEST_F(FeatureBasesTest, RankListsAreAskedForAtMostOncePerIntervalOnTheGameClock) {
  // The screen's handler before any answer: no request until the game clock passes 60 s.
  CountingRankHandler handler;
  // Returns false because no request was due, but the redraw still happened and counts towards the
  // total of 5 below.
  EXPECT_FALSE(handler.AutoRefresh());
  CountingRankModule module;
  EXPECT_EQ(module.GetRankType(), 3);
  EXPECT_TRUE(module.GetRankListReq());  // the first always passes
  // Refused at 3539 seconds and allowed at 3540. The refused call does not restart the interval,
  // or the next one would fail as well.
  clock.Step(3539.0f);
  EXPECT_FALSE(module.GetRankListReq());
  clock.Step(1.0f);
  EXPECT_TRUE(module.GetRankListReq());
  EXPECT_EQ(module.requests, 2);

  // A redraw every time; a request 60 s after the last answer, not the last request.
  EXPECT_TRUE(handler.AutoRefresh());
  clock.Step(30.0f);
  // The answer arrives 30 seconds after the request and restarts the wait. After 59.9 more seconds
  // the request is 89.9 old but the answer only 59.9, so nothing is sent; at 60.1 it is.
  handler.OnGetRankRes(true);
  clock.Step(59.9f);
  EXPECT_FALSE(handler.AutoRefresh());
  clock.Step(0.2f);
  EXPECT_TRUE(handler.AutoRefresh());
  EXPECT_EQ(handler.requests, 2);
  // Four calls of AutoRefresh and one successful answer make five redraws; the failed answer below
  // adds none.
  EXPECT_EQ(handler.refreshes, 5);
  handler.OnGetRankRes(false);
  EXPECT_EQ(handler.refreshes, 5);
}

class CountingNpcButton : public INpcBtnHandler {
 public:
  using INpcBtnHandler::INpcBtnHandler;
  void OnButtonClicked() override {
    // The base step is run first, so the override adds a count without replacing the normal click.
    INpcBtnHandler::OnButtonClicked();
    ++clicks;
  }
  void onPreOpen() override { ++opens; }
  int clicks = 0;
  int opens = 0;
};

TEST_F(FeatureBasesTest, AnNpcFunctionButtonShowsItselfAnswersClicksAndEndsOnTheCommandAnswer) {
  std::vector<std::string> sounds;
  UIFrameworkHooks::Instance().playSFX = [&sounds](const std::string& s) { sounds.push_back(s); };
  engine::GameObject* go = engine::GameObject::Create("FightButton");
  go->SetActive(false);
  auto* button = go->AddComponent<engine::UIButton>();
  int earlier = 0;
  // Stands for a listener left on the button from before; the handler must replace it, so this
  // count has to stay 0.
  button->onClick.Add([&earlier] { ++earlier; });
  engine::GameObject* label = engine::GameObject::Create("Label");
  label->transform()->SetParent(go->transform(), false);
  label->AddComponent<engine::UILabel>();
  int finished = 0;
  {
    // The constructor shows the button without counting an onPreOpen: while a base constructor
    // runs, a derived override cannot be reached. The later SetVisible(true) does count.
    CountingNpcButton handler(nullptr, button, [&finished] { ++finished; });
    EXPECT_TRUE(go->activeSelf());
    EXPECT_NE(handler.GetUIBtnLabel(), nullptr);
    button->onClick.Invoke();
    EXPECT_EQ(handler.clicks, 1);
    EXPECT_EQ(earlier, 0);  // replaced
    EXPECT_EQ(sounds, std::vector<std::string>{"SFX_SELECT"});
    handler.OnCommandMsgHandler(pb::MsgNpcSelectCommandRes());
    EXPECT_EQ(finished, 1);
    handler.SetVisible(false);
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(handler.opens, 0);
    handler.SetVisible(true);
    EXPECT_EQ(handler.opens, 1);
  }
  // The button outlives the handler, so the handler must have taken its listener off, or this
  // click would reach a destroyed object.
  button->onClick.Invoke();  // the handler is gone: nothing runs
  // The sound function captures the local list by reference and must not stay in the singleton
  // after the test.
  UIFrameworkHooks::Instance().playSFX = nullptr;
}

class AnyTalk : public ISpecificNpcTalk {};

TEST_F(FeatureBasesTest, ASpecificTalkForgetsItsNpcWhenTheNpcLeavesTheScene) {
  pb::MsgNpcTalkRes res;
  res.add_sysflag(11);
  res.add_sysflag(14);
  EXPECT_TRUE(ISpecificNpcTalk::isHaveSysFlag(res, 14));
  EXPECT_FALSE(ISpecificNpcTalk::isHaveSysFlag(res, 12));

  AnyTalk talk;
  EXPECT_FALSE(talk.CheckIsSpecficNpc(nullptr, res));
  talk.Init();
  // Any object will do as the NPC: the talk compares addresses only.
  int npc = 0;
  int other = 0;
  // The pointer is never followed, so the address of a plain int serves as an identity.
  auto* asNpc = reinterpret_cast<NpcObject*>(&npc);
  talk.HandleNpc(asNpc);
  EXPECT_TRUE(talk.IsHandle());
  // Another object's removal must leave the tracked NPC alone; only the same address clears it.
  SceneObjectMgr::Instance().OnRemoveObjectAction.Invoke(reinterpret_cast<SceneObject*>(&other));
  EXPECT_TRUE(talk.IsHandle());
  SceneObjectMgr::Instance().OnRemoveObjectAction.Invoke(reinterpret_cast<SceneObject*>(&npc));
  EXPECT_FALSE(talk.IsHandle());
  talk.HandleNpc(asNpc);
  // Release both forgets the NPC and stops listening. The second part shows below: an NPC set
  // afterwards is still held when its removal is announced.
  talk.Release();
  EXPECT_FALSE(talk.IsHandle());
  talk.HandleNpc(asNpc);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Invoke(reinterpret_cast<SceneObject*>(&npc));
  EXPECT_TRUE(talk.IsHandle());  // no longer listening
}

}  // namespace
