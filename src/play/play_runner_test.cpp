/*
 * Drives PlayRunner with parsed play scripts against an in-memory world and a small widget tree,
 * then checks the printed lines, the frames spent and the calls the world recorded. A typical test
 * sets the world's fields, builds a runner, adds a script and calls RunAll, which ticks until the
 * runner stops and calls onFrame after a tick that leaves it running. A change made in onFrame at
 * frame f is first seen by the next tick, so a step that ends on it ends with frames equal to f.
 * The runner is built from the fixture's current world pointer and writes to the fixture's output,
 * so a test that replaces the world has to do it before building its runner. Tests on taps and
 * keys also call engine::Input::BeginFrame after a tick, before they read the engine's input.
 */
#include "play/play_runner.h"

#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_event_receiver.h"
#include "engine/ui/ui_link_click.h"
#include "engine/ui/ui_widget.h"

namespace {

using engine::GameObject;

// Answers the runner from public fields that a test changes between ticks, and records the
// requests that reach it. The methods that start something (PetRequest, ItemRequest, Buy, Pay,
// WalkTo, DevCommand, DuelInvite) return nullopt when they accept and a reason when they refuse.
// Their results come through separate polling methods, which give nullopt or false for as long as
// the test has set no answer.
class FakeWorld final : public IPlayWorld {
 public:
  std::vector<std::string> open;
  // Plain pointers to objects the tests create. A root may be listed here while its screen is
  // closed, because ScreenRoot looks at open first.
  std::map<std::string, GameObject*> roots;
  std::string stage = "eGS_Launch";
  std::optional<std::string> scene;
  std::uint32_t npcs = 0;
  std::string fishing = "None";
  std::map<std::uint32_t, GameObject*> players;

  std::vector<std::string> OpenScreens() override { return open; }
  GameObject* ScreenRoot(const std::string& name) override {
    // A name has to be in open before its root is given out. An open name without a root yields
    // null, and the contains check keeps operator[] from adding a null entry for it.
    for (const std::string& o : open) {
      if (o == name) return roots.contains(name) ? roots[name] : nullptr;
    }
    return nullptr;
  }
  std::optional<std::vector<std::string>> SceneObjects(const std::string& kind) override {
    // Nullopt marks a kind that does not exist, which fails a step at once. An empty kind asks for
    // everything and gets the same single line as eGOT_Npc.
    if (!kind.empty() && kind != "eGOT_Npc") return std::nullopt;
    return std::vector<std::string>{"eGOT_Npc: " + std::to_string(npcs) + " objects"};
  }
  // The result has two levels: nullopt means the kind itself is unknown, while a null pointer
  // inside the optional means the kind is known but no such object exists yet. A wait by id fails
  // at once on the first and goes on waiting on the second.
  std::optional<engine::GameObject*> SceneObjectNode(const std::string& kind, std::uint32_t id) override {
    if (kind != "player") return std::nullopt;
    return players.contains(id) ? players[id] : nullptr;
  }
  std::optional<std::string> CurrentScene() override { return scene; }
  // Appears in the lines of State("pets") and not in those of Pets(), so a test can change the
  // compared state while the printed listing stays the same.
  std::string petRecord = "1";
  std::vector<std::string> State(const std::string& feature, bool& refused) override {
    // Returns without writing refused, so the caller has to pass it in as false.
    if (feature == "pets") return {"record " + petRecord + " team 1: id 5"};
    // A refusal travels as a single line holding the reason, with refused set; the runner puts
    // that line behind the name of the failing step.
    refused = feature != "fishing";
    return {refused ? "no state of '" + feature + "'" : "fishing " + fishing + " area 1"};
  }
  std::vector<engine::Vector3> NavPath(engine::Vector2 from, engine::Vector2 to) override {
    // A negative start x is how a test gets an empty path. Otherwise the path has two corners, and
    // the y of each flat point becomes the z of its corner: 1 2 3 4 gives (1, 0, 2) and (3, 0, 4).
    if (from.x < 0.0f) return {};
    return {{from.x, 0.0f, from.y}, {to.x, 0.0f, to.y}};
  }
  std::optional<std::string> Actor(const GameObject& node) override {
    // Only an object named Hero counts as a world object, so a widget such as LoginUI/Start makes
    // the actor step fail although its path resolves.
    if (node.name() != "Hero") return std::nullopt;
    return std::string("at (1.0, 0.0, 2.0) speed 5.5 walking, on foot, animator IsRun");
  }
  std::optional<bool> InStage(const std::string& name) override {
    // Nullopt says that this is no stage name at all, and false that the stage is another one. So
    // `wait stage Main` fails at once, while `wait stage eGS_Login` keeps waiting.
    if (!name.starts_with("eGS_")) return std::nullopt;
    return name == stage;
  }
  std::vector<std::string> Pets() override { return {"team: empty"}; }
  std::optional<std::string> PetRequest(const std::vector<std::string>& args) override {
    // Recorded before the refusal checks, so the size of requests counts refused requests too.
    requests.push_back(args);
    // The team position is the third word for lock and release, which name a container first, and
    // the second word for tobag. Position 6 is the empty one in these tests. The returned constant
    // is the refusal that an `if held` step turns into a skip.
    if ((args[0] == "lock" || args[0] == "release") && args[2] == "6") return kNoPetAtPosition;
    if (args[0] == "tobag" && args[1] == "6") return kNoPetAtPosition;
    // An accepted request stays unanswered until a test sets this flag again, and that keeps the
    // step waiting.
    answered = false;
    return std::nullopt;
  }
  bool PetRequestAnswered() override { return answered; }
  std::vector<std::string> PetInfo(std::uint32_t container, std::uint32_t pos, std::string& error) override {
    // Container 1, position 1 holds the one pet; other positions report their reason through error
    // and return no lines.
    if (container != 1 || pos != 1) {
      error = "no pet at that position";
      return {};
    }
    return {"names \"Kit\"", "types Fire"};
  }

  std::vector<std::string> Items() override { return {"item 600001 Letter x1"}; }
  std::optional<std::string> ItemRequest(const std::vector<std::string>& args) override {
    requests.push_back(args);
    if (args[1] == "1") return "item 1 is not in the bag";
    // Dropping the old answer is what makes the step wait. A value left from before would end it
    // in the same tick.
    itemAnswer.reset();
    return std::nullopt;
  }
  std::optional<std::string> ItemAnswer() override { return itemAnswer; }

  std::optional<std::string> Buy(std::uint32_t product) override {
    // Recorded before the refusal, so a refused product still shows up in buys.
    buys.push_back(product);
    if (product == 9) return std::string("no charge row for product 9");
    return std::nullopt;
  }
  std::optional<std::string> BuyOutcome(bool& failed) override {
    // The outcome text serves both ends: failed tells whether it is the line to print or the
    // reason the purchase did not go through. While buyOutcome is nullopt the purchase is still
    // open.
    failed = buyFailed;
    return buyOutcome;
  }

  // The payment sheet: the orders that reached it in order, the held ones, and a purchase whose
  // order the backend has not answered yet.
  // The lines `wait fight` reaches in turn (the default's once they are spent); the fight actions sent.
  std::optional<std::string> FightReached(const std::string& state) override {
    if (fightPhases.empty()) return IPlayWorld::FightReached(state);
    std::string line = fightPhases.front();
    // Each call uses up one line, so a wait that asks on several ticks takes several of them. The
    // battle test lists one line for each of its two waits, since either wait ends on its first
    // question.
    fightPhases.erase(fightPhases.begin());
    return line;
  }
  std::string FightAction(const std::vector<std::string>& args, bool& refused) override {
    refused = false;
    // The same line is recorded and printed: the words skill, 1, 1 become "fight: skill 1 1".
    std::string line = "fight:";
    for (const std::string& a : args) line += " " + a;
    fightActions.push_back(line);
    return line;
  }
  std::vector<std::string> fightPhases;
  std::vector<std::string> fightActions;
  bool PurchaseUnderWay() override { return underWay; }
  // Only the latest order counts, so an older order that is still held does not make the sheet
  // held. The empty check has to come first, because back() on an empty vector is undefined.
  bool IsPayHeld() override { return !sheet.empty() && held.contains(sheet.back()); }
  std::optional<std::string> Pay(bool confirm) override {
    if (sheet.empty()) return std::string("no buy request waits at the payment sheet");
    // The order paid is the last to have reached the sheet. It leaves held but stays in sheet, so
    // a later plain confirm can pay the same order again.
    paid.push_back((confirm ? "confirm " : "cancel ") + sheet.back());
    held.erase(sheet.back());
    payOutcome = "pay: order " + sheet.back() + (confirm ? " confirmed" : " cancelled");
    return std::nullopt;
  }
  std::optional<std::string> PayOutcome() override { return payOutcome; }
  // The backend answers the purchase under way: its order reaches the sheet and is held there.
  void OrderAnswered(const std::string& order) {
    underWay = false;
    sheet.push_back(order);
    held.insert(order);
  }
  bool underWay = false;
  std::vector<std::string> sheet;
  std::set<std::string> held;
  std::vector<std::string> paid;
  std::optional<std::string> payOutcome;

  std::optional<std::string> WalkTo(engine::Vector2 point, std::int32_t scene) override {
    // The scene number is stored in the y slot, so one vector holds the whole call.
    walks.push_back({point.x, static_cast<float>(scene), point.y});
    // Clears the result of the walk before, which would otherwise end the new one at once.
    walkResult.reset();
    return std::nullopt;
  }
  std::optional<std::string> WalkResult() override { return walkResult; }
  std::optional<std::string> DevCommand(const std::string& line) override {
    // Recorded before the refusal, so the refused line "nothing" is in devLines as well.
    devLines.push_back(line);
    if (line == "nothing") return std::string("developer commands are refused");
    return std::nullopt;
  }
  std::vector<std::string> devLines;

  std::vector<std::vector<std::string>> requests;
  std::vector<engine::Vector3> walks;  // x, scene, z
  std::optional<std::string> walkResult;
  // Starts true, so a step waits for an answer only after a request was accepted and turned this
  // off.
  bool answered = true;
  // Starts with a value for the same reason: the answer is absent only between an accepted item
  // request and the test's reply.
  std::optional<std::string> itemAnswer = std::string();
  std::vector<std::uint32_t> buys;
  std::optional<std::string> buyOutcome;
  bool buyFailed = false;

  std::optional<std::string> DuelInvite(const std::string& name, bool first) override {
    // The flag tells the opening invitation from the repeats, so the list shows both how often the
    // step asked and that it was first only once.
    duelAsks.push_back(name + (first ? " first" : " again"));
    return std::nullopt;
  }
  // Nullopt until a test sets a code. Code 0 means the invitation stands; a test that leaves
  // another code in place makes the step ask again until its limit.
  std::optional<std::uint32_t> DuelAnswer() override { return duelCode; }
  std::vector<std::string> duelAsks;
  std::optional<std::uint32_t> duelCode;
};

// Holds the world, the LoginUI tree and the recorders that the tests share. LoginUI is created
// without a parent, so paths that start with it resolve even in tests that never put it in
// world->open. Steps that ask for an open screen, such as `tree` or those with `if open`, do need
// it there.
class PlayRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    screen = GameObject::Create("LoginUI");
    world->roots["LoginUI"] = screen;
    start = Touchable("Start", screen);
    start->onClick.Add([this](GameObject*) { clicks.push_back("Start"); });
    // Records the direction of each press event. A click also produces a press and a release, so
    // it adds true and then false.
    start->onPress.Add([this](GameObject*, bool down) { presses.push_back(down); });
    GameObject* account = GameObject::Create("Account", screen);
    account->AddComponent<engine::UIWidget>();
    account->AddComponent<engine::UICollider>();
    input = account->AddComponent<engine::UIInput>();
    GameObject* title = GameObject::Create("Title", screen);
    // Title has no collider, which makes it the widget that cannot be touched. The quotes in its
    // text make the tree listing escape them.
    title->AddComponent<engine::UILabel>()->SetText("Welcome \"in\"");
    GameObject* hidden = GameObject::Create("Hidden", screen);
    // Inner is active itself but sits below an inactive panel, so it cannot be touched until
    // Hidden is shown.
    Touchable("Inner", hidden);
    hidden->SetActive(false);
  }

  // Builds what a click needs: a widget, an enabled collider and a listener. It returns the
  // listener so that the caller can attach handlers, and the object itself is reached through
  // gameObject().
  static engine::UIEventListener* Touchable(const std::string& name, GameObject* parent) {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<engine::UIWidget>();
    go->AddComponent<engine::UICollider>();
    return go->AddComponent<engine::UIEventListener>();
  }

  // Ticks as the frame loop does, counting the frames run, until the runner stops.
  PlayRunner::Status RunAll(PlayRunner& runner, int most = 10000) {
    for (int i = 0; i < most; ++i) {
      const PlayRunner::Status s = runner.Tick();
      if (s != PlayRunner::Status::Running) return s;
      // The tick that finishes or fails returns before this count, so a script that needs no frame
      // leaves frames at 0. The count comes before onFrame, so the hook sees 1 on its first call.
      ++frames;
      // Calling an empty std::function throws, and many tests set no hook.
      if (onFrame) onFrame(frames);
    }
    return PlayRunner::Status::Running;
  }

  PlayRunner Runner() {
    // The callback captures the fixture, so the lines of several runners in one test collect in
    // the same vector; tests that compare the whole output clear it between runs.
    return PlayRunner(world, [this](const std::string& line) { out.push_back(line); });
  }

  std::shared_ptr<FakeWorld> world = std::make_shared<FakeWorld>();
  GameObject* screen = nullptr;
  engine::UIEventListener* start = nullptr;
  engine::UIInput* input = nullptr;
  std::vector<std::string> out;
  std::vector<std::string> clicks;
  std::vector<bool> presses;
  // Never reset by RunAll: it goes on counting over a second run in the same test, and loops over
  // cases set it back to 0 themselves.
  int frames = 0;
  std::function<void(int)> onFrame;
};

TEST_F(PlayRunnerTest, CommandsWithoutFramesRunInOneTickAndEchoTheirLines) {
  world->open = {"NoticeUI", "LoginUI"};
  PlayRunner runner = Runner();
  // The five steps finish in the first tick, so frames stays 0. Typing adds to the text already
  // held, so "ann" and then 42 give "ann42". The echo repeats the quotes of the script line while
  // the typed value leaves them out.
  runner.Add(PlayScript::Parse("screens\nclick LoginUI/Start\npress LoginUI/Start up\ntype LoginUI/Account \"ann\"\n"
                               "type LoginUI/Account 42"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(out, (std::vector<std::string>{"> screens", "NoticeUI", "LoginUI", "> click LoginUI/Start",
                                           "> press LoginUI/Start up", "> type LoginUI/Account \"ann\"",
                                           "> type LoginUI/Account 42"}));
  EXPECT_EQ(clicks, std::vector<std::string>{"Start"});
  EXPECT_EQ(presses, (std::vector<bool>{true, false, false}));  // the click's press and release, then "up"
  EXPECT_EQ(input->value(), "ann42");
  EXPECT_TRUE(runner.Idle());
}

// Each listing prints its own lines and no other command's.
TEST_F(PlayRunnerTest, ListingCommandsPrintOnlyTheirOwnLines) {
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("activities\nrunes\npower"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  // FakeWorld gives no answer of its own for these three listings, so each prints the line that
  // says there is nothing to list.
  EXPECT_EQ(out, (std::vector<std::string>{"> activities", "activities: no activities in this client", "> runes",
                                           "runes: no rune bag in this client", "> power",
                                           "power: no stamina in this client"}));
}

TEST_F(PlayRunnerTest, TypeWithReplaceTakesThePlaceOfTheHeldText) {
  world->open = {"LoginUI"};
  PlayRunner runner = Runner();
  // Only the middle step replaces: "held" becomes "new", and the last step adds to that and gives
  // "new!".
  runner.Add(PlayScript::Parse("type LoginUI/Account held\ntype LoginUI/Account new replace\ntype LoginUI/Account !"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(input->value(), "new!");
}

TEST_F(PlayRunnerTest, ObjectsAndPathPrintWhatTheWorldGives) {
  PlayRunner runner = Runner();
  // The third step starts at x = -1, for which the world returns no corners. That is an answer and
  // not a failure, so the run still finishes and prints a count of 0.
  runner.Add(PlayScript::Parse("objects eGOT_Npc\npath 1 2 3 4\npath -1 0 0 0"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(out, (std::vector<std::string>{"> objects eGOT_Npc", "eGOT_Npc: 0 objects", "> path 1 2 3 4", "path: 2 corners",
                                           "  (1.00, 0.00, 2.00)", "  (3.00, 0.00, 4.00)", "> path -1 0 0 0",
                                           "path: 0 corners"}));
}

TEST_F(PlayRunnerTest, ActorPrintsTheWorldObjectAtThePathUnderItsName) {
  GameObject::Create("Hero");
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("actor Hero"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(out, (std::vector<std::string>{"> actor Hero", "actor Hero: at (1.0, 0.0, 2.0) speed 5.5 walking, on foot, animator IsRun"}));
}

TEST_F(PlayRunnerTest, SceneNamesTheCurrentSceneOrItsAbsence) {
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("scene\nframes 1\nscene"));
  // Set after the first tick, by which time the first `scene` step has already printed "no scene".
  // The frame between the two steps is what lets the second one see the change.
  onFrame = [this](int) { world->scene = "101 Town Scene_Town"; };
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(out, (std::vector<std::string>{"> scene", "no scene", "> frames 1", "> scene", "scene 101 Town Scene_Town"}));
}

TEST_F(PlayRunnerTest, TreeShowsTheWidgetsWithTheirKindsAndStates) {
  world->open = {"LoginUI"};
  input->SetValue("me");
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("tree LoginUI"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  // Each level adds two spaces. Inner carries no "(inactive)" mark although its parent is
  // inactive, so the mark tells an object's own state and not whether it can be seen.
  const std::vector<std::string> tree{"LoginUI", "  Start", "  Account [input \"me\"]", "  Title [label \"Welcome \\\"in\\\"\"]",
                                      "  Hidden (inactive)", "    Inner"};
  std::vector<std::string> expected{"> tree LoginUI"};
  expected.insert(expected.end(), tree.begin(), tree.end());
  EXPECT_EQ(out, expected);

  // With a log output the step goes there whole.
  out.clear();
  std::vector<std::string> logged;
  PlayRunner quiet = Runner();
  // `tree` only looks, so with a log output set both its echo and its listing go there and the
  // normal output stays empty.
  quiet.SetLogOutput([&logged](const std::string& line) { logged.push_back(line); });
  quiet.Add(PlayScript::Parse("tree LoginUI"));
  EXPECT_EQ(RunAll(quiet), PlayRunner::Status::Finished);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(logged, expected);
}

// The log output takes the steps that only look, wait or pause, echo and all; the output keeps
// the steps that act with their answers, and a failure. A step names the screens it asks for while
// it runs, and no other step does.
TEST_F(PlayRunnerTest, StepsThatOnlyLookGoToTheLogAndOnlyTheRunningStepNamesTheScreensItAsksFor) {
  PlayRunner runner = Runner();
  std::vector<std::string> logged;
  runner.SetLogOutput([&logged](const std::string& line) { logged.push_back(line); });
  runner.Add(PlayScript::Parse("frames 1\nwait screen ShopUI|BagUI 5\nclick LoginUI/Start\ndev clock +1\nscreens\n"
                               "wait stage eGS_Launch\nframes 1\ntree Nowhere"));
  const auto named = [&runner] {
    std::string names;
    // One digit for each name, in this order. "Shop" is asked as well because it is the beginning
    // of ShopUI: it has to stay 0, so names are compared whole.
    for (const char* screen : {"LoginUI", "ShopUI", "BagUI", "Shop"}) names += runner.StepNames(screen) ? "1" : "0";
    return names;
  };
  std::vector<std::string> asked;
  start->onClick.Add([&](GameObject*) { asked.push_back("click " + named()); });
  onFrame = [&](int frame) {
    // Frame 1 falls in the first step, which names no screen (0000). Frame 2 falls in the wait,
    // which names ShopUI and BagUI (0110). The click answers 1000 from inside its own handler, and
    // frame 3 falls in the second `frames 1` (0000).
    asked.push_back(named());
    if (frame == 2) {
      world->roots["ShopUI"] = GameObject::Create("ShopUI");
      world->open = {"ShopUI"};
    }
  };
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  // The last step only looks, so its echo is in the log, but its failure line comes to the output,
  // where it names the whole step because no echo stands before it.
  EXPECT_EQ(out, (std::vector<std::string>{"> click LoginUI/Start", "> dev clock +1", "dev: sent \"clock +1\"",
                                           "play: line 8: tree Nowhere: no open screen or object of that name"}));
  EXPECT_EQ(logged, (std::vector<std::string>{"> frames 1", "> wait screen ShopUI|BagUI 5", "screen ShopUI open", "> screens",
                                              "ShopUI", "> wait stage eGS_Launch", "> frames 1", "> tree Nowhere"}));
  EXPECT_EQ(asked, (std::vector<std::string>{"0000", "0110", "click 1000", "0000"}));
  // Once the run is over no step is running, so a name that an earlier step asked for is no longer
  // reported.
  EXPECT_FALSE(runner.StepNames("LoginUI"));
}

TEST_F(PlayRunnerTest, TreeShowsSpriteNamesAndProgressValues) {
  GameObject* head = GameObject::Create("HeadUI");
  world->roots["HeadUI"] = head;
  world->open = {"HeadUI"};
  GameObject::Create("Digit", head)->AddComponent<engine::UISprite>()->spriteName = "HDT_1";
  // A sprite without a name gets no bracket in the listing.
  GameObject::Create("Blank", head)->AddComponent<engine::UISprite>();
  GameObject* bar = GameObject::Create("Bar", head);
  bar->AddComponent<engine::UISprite>()->spriteName = "BarFill";
  // Bar has both a sprite and a progress bar, and the listing shows only the progress. The value
  // is printed without padding zeros, as 0.25 and 0.
  bar->AddComponent<engine::UIProgressBar>()->SetValue(0.25f);
  GameObject::Create("Empty", head)->AddComponent<engine::UIProgressBar>()->SetValue(0.0f);
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("tree HeadUI"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(out, (std::vector<std::string>{"> tree HeadUI", "HeadUI", "  Digit [sprite \"HDT_1\"]", "  Blank",
                                           "  Bar [progress 0.25]", "  Empty [progress 0]"}));
}

TEST_F(PlayRunnerTest, FramesRunsExactlyThatManyFrames) {
  PlayRunner runner = Runner();
  // `frames 0` costs no frame and lets the next step begin in the same tick, so the total is 3 + 0
  // + 2 = 5.
  runner.Add(PlayScript::Parse("frames 3\nframes 0\nframes 2"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, 5);
}

TEST_F(PlayRunnerTest, WaitsEndInTheTickTheirConditionHoldsAndGoOnAtOnce) {
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("wait stage eGS_Login 50\nwait screen LoginUI 50\nclick LoginUI/Start\nwait objects eGOT_Npc 2 50"));
  onFrame = [this](int f) {
    // The stage wait ends after frame 7 and the screen wait after frame 9, and the click runs in
    // the same tick as the end of the screen wait. One object at frame 12 is too few for a wait on
    // 2; three at frame 14 are enough, so the number is a minimum. Each limit of 50 counts from
    // the start of its own wait.
    if (f == 7) world->stage = "eGS_Login";
    if (f == 9) world->open = {"LoginUI"};
    if (f == 12) world->npcs = 1;
    if (f == 14) world->npcs = 3;
  };
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, 14);
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(out.back(), "eGOT_Npc: 3 objects");
}

// `wait state` ends on the line that holds the word as a word of its own (not "Hooked"), and a
// feature with no state fails the line.
TEST_F(PlayRunnerTest, WaitStateEndsOnTheLineThatHoldsItsWord) {
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("wait state fishing Hook 50\nwait state mail x 5"));
  onFrame = [this](int f) {
    // "Hooked" holds the letters of Hook but is another word, so the wait has to pass over it and
    // end after frame 6. The second wait then fails in the same tick, because the world refuses
    // the feature `mail`, and adds no frame.
    if (f == 3) world->fishing = "Hooked";
    if (f == 6) world->fishing = "Hook";
  };
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  EXPECT_EQ(frames, 6);
  // Stops the test before out[1] is read if the run printed too little.
  ASSERT_GE(out.size(), 4u);
  EXPECT_EQ(out[1], "fishing Hook area 1");
  EXPECT_EQ(out.back(), "play: line 2: wait state mail x 5: no state of 'mail'");
}

// A wait for one object by id ends once it is made and active, whatever else the scene holds.
TEST_F(PlayRunnerTest, AWaitForAnObjectByIdEndsOnceThatObjectIsActive) {
  GameObject* other = GameObject::Create("Other");
  GameObject* wanted = GameObject::Create("Wanted");
  const struct {
    const char* script;
    int frames;
    std::vector<std::string> out;
  } cases[] = {
      {"wait objects player id 7 20", 6, {"> wait objects player id 7 20", "player 7 in the scene"}},
      {"wait objects player id 7 3", 3,
       {"> wait objects player id 7 3", "play: line 1: wait objects player id 7 3: player 7 in the scene not reached within 3 frames"}},
      {"wait objects eGOT_Npc id 7", 0,
       {"> wait objects eGOT_Npc id 7", "play: line 1: wait objects eGOT_Npc id 7: no scene object kind 'eGOT_Npc'"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    // A fresh world for each case, so the players added by the case before are gone. The runner
    // has to be built after this line to get the new one.
    world = std::make_shared<FakeWorld>();
    out.clear();
    frames = 0;
    // The object is shared by the cases and the first one leaves it active, so it has to be
    // switched off again.
    wanted->SetActive(false);
    onFrame = [&](int f) {
      // Object 8 is active from frame 2 on, but the wait asks for 7, so it must not end on this
      // one.
      if (f == 2) world->players[8] = other;
      if (f == 4) world->players[7] = wanted;  // made, not yet active
      if (f == 6) wanted->SetActive(true);
    };
    PlayRunner runner = Runner();
    runner.Add(PlayScript::Parse(c.script));
    RunAll(runner);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(out, c.out);
  }
}

// A started walk goes on under the commands after it; `wait walk` waits for its end. A waiting
// walk replaces it, and with no started walk `wait walk` has nothing to wait for.
TEST_F(PlayRunnerTest, AStartedWalkGoesOnUnderTheNextCommandsUntilWaitWalk) {
  GameObject::Create("Hero");
  const struct {
    const char* script;
    int endsAt;  // the frame after which the walk has ended
    int frames;
    std::vector<std::string> out;
  } cases[] = {
      {"walkto 4 2 101 start\nactor Hero\nframes 2\nwait walk 10", 5, 5,
       {"> walkto 4 2 101 start", "walk started", "> actor Hero",
        "actor Hero: at (1.0, 0.0, 2.0) speed 5.5 walking, on foot, animator IsRun", "> frames 2", "> wait walk 10",
        "walk finished"}},
      {"walkto 4 2 start\nwait walk 3", 9, 3,
       {"> walkto 4 2 start", "walk started", "> wait walk 3",
        "play: line 2: wait walk 3: the walk's end not reached within 3 frames"}},
      {"wait walk", 0, 0, {"> wait walk", "play: line 1: wait walk: no walk was started to wait for"}},
      {"walkto 4 2 start\nwalkto 5 5\nwait walk", 1, 1,
       {"> walkto 4 2 start", "walk started", "> walkto 5 5", "walk finished", "> wait walk",
        "play: line 3: wait walk: no walk was started to wait for"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    world = std::make_shared<FakeWorld>();
    out.clear();
    frames = 0;
    onFrame = [&](int f) {
      // WalkTo clears the result, so the value set here belongs to the walk asked for last.
      if (f == c.endsAt) world->walkResult = "walk finished";
    };
    PlayRunner runner = Runner();
    runner.Add(PlayScript::Parse(c.script));
    RunAll(runner);
    EXPECT_EQ(out, c.out);
    EXPECT_EQ(frames, c.frames);
  }
  // Looks at the world of the last case only, where both `walkto` steps reached WalkTo.
  EXPECT_EQ(world->walks.size(), 2u);
}

TEST_F(PlayRunnerTest, PetRequestsAreSentOnceAndWaitForTheStoresAnswer) {
  PlayRunner runner = Runner();
  // The first lock waits four frames for its answer and yet adds only one entry to requests. The
  // second entry is the refused lock on position 6, which the world records as well.
  runner.Add(PlayScript::Parse("pet lock 1 1\npets\npet lock 1 6"));
  onFrame = [this](int f) {
    if (f == 4) world->answered = true;
  };
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  EXPECT_EQ(frames, 4);
  EXPECT_EQ(world->requests.size(), 2u);
  EXPECT_EQ(out, (std::vector<std::string>{"> pet lock 1 1", "> pets", "team: empty", "> pet lock 1 6",
                                           "play: line 3: pet lock 1 6: no pet at that position"}));
}

// A release "if held" passes over an empty position and still fails on any other refusal.
TEST_F(PlayRunnerTest, AReleaseIfHeldSkipsAnEmptyPosition) {
  PlayRunner runner = Runner();
  // Position 6 is empty, so the first step is skipped without a frame. Position 2 is accepted and
  // needs the answer that onFrame gives after one frame. Both requests are recorded.
  runner.Add(PlayScript::Parse("pet release 1 6 if held\npets\npet release 1 2 if held"));
  onFrame = [this](int) { world->answered = true; };
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(world->requests.size(), 2u);
  EXPECT_EQ(out, (std::vector<std::string>{"> pet release 1 6 if held", "skipped: no pet there", "> pets", "team: empty",
                                           "> pet release 1 2 if held"}));
  // The parser refuses `if held` on a lock, so the mistake shows before a step runs.
  EXPECT_THROW(PlayScript::Parse("pet lock 1 6 if held"), PlayError) << "only a release or a move to the bag";
}

// A move to the bag "if held" passes over an empty team position; without it the empty position fails.
TEST_F(PlayRunnerTest, AMoveToTheBagIfHeldSkipsAnEmptyPosition) {
  PlayRunner runner = Runner();
  // The same empty position gives two results: with `if held` the step is skipped and the run goes
  // on, and without it the run fails. The size of requests is 3, because refused requests are
  // recorded too.
  runner.Add(PlayScript::Parse("pet tobag 6 if held\npet tobag 2 if held\npet tobag 6"));
  onFrame = [this](int) { world->answered = true; };
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  EXPECT_EQ(world->requests.size(), 3u);
  EXPECT_EQ(out, (std::vector<std::string>{"> pet tobag 6 if held", "skipped: no pet there", "> pet tobag 2 if held", "> pet tobag 6",
                                           "play: line 3: pet tobag 6: no pet at that position"}));
}

TEST_F(PlayRunnerTest, ItemActionsStartOnceAndPrintTheServersAnswer) {
  PlayRunner runner = Runner();
  // `items` prints in the first tick. The use is sent once and waits until frame 3 for its answer.
  // Item 1 is refused by the world, which fails the last step without another frame.
  runner.Add(PlayScript::Parse("items\nitem use 600001\nitem carry 1"));
  onFrame = [this](int f) {
    if (f == 3) world->itemAnswer = "use reply: item 600001 used";
  };
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(world->requests.size(), 2u);
  EXPECT_EQ(out, (std::vector<std::string>{"> items", "item 600001 Letter x1", "> item use 600001", "use reply: item 600001 used",
                                           "> item carry 1", "play: line 3: item carry 1: item 1 is not in the bag"}));
}

// A duel invitation asks again each second until one stands, or gives up at its limit with the
// last code; a link click reaches the span it names.
TEST_F(PlayRunnerTest, DuelInviteAsksEachSecondUntilPlacedAndALinkClickNamesItsSpan) {
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("duel invite Rival3 400"));
  onFrame = [this](int f) {
    // Code 1 stays in place from frame 10 to frame 130, so the step keeps asking: three
    // invitations in all, of which only the first has the first flag. Code 0 then ends it.
    if (f == 10) world->duelCode = 1u;
    if (f == 130) world->duelCode = 0u;
  };
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(world->duelAsks, (std::vector<std::string>{"Rival3 first", "Rival3 again", "Rival3 again"}));
  EXPECT_EQ(out.back(), "duel: invited Rival3");

  out.clear();
  // The code is a refusal from the start and never changes, so the step gives up at its limit of
  // 90 frames and its error ends with this last code.
  world->duelCode = 2u;
  onFrame = nullptr;
  PlayRunner late = Runner();
  late.Add(PlayScript::Parse("duel invite Rival3 90"));
  EXPECT_EQ(RunAll(late), PlayRunner::Status::Failed);
  EXPECT_EQ(out.back(), "play: line 1: duel invite Rival3 90: duel: refused 2");

  out.clear();
  GameObject* content = GameObject::Create("Content", screen);
  auto* label = content->AddComponent<engine::UILabel>();
  // Turns on the reading of markup in the label, so that the [url] tags become link spans and not
  // plain text.
  label->supportEncoding = true;
  label->SetText("[url=a]one[/url] [url=b]two[/url]");
  std::vector<std::string> links;
  engine::UILinkClick::Get(content)->onLinkClicked.Add([&](const std::string& l) { links.push_back(l); });
  world->open = {"LoginUI"};
  // This local name hides the fixture's vector of clicks for the rest of the test. Links count
  // from 1, so link 2 reaches "b"; link 3 is past the end, and the error says how many spans there
  // are.
  PlayRunner clicks = Runner();
  clicks.Add(PlayScript::Parse("click LoginUI/Content link 2\nclick LoginUI/Content link 3"));
  EXPECT_EQ(RunAll(clicks), PlayRunner::Status::Failed);
  EXPECT_EQ(links, std::vector<std::string>{"b"});
  EXPECT_EQ(out.back(), "play: line 2: click LoginUI/Content link 3: the label has 2 link spans");
}

// A purchase starts once and waits for its outcome: the line that it reached the SDK, or why it
// failed, or the end of its frame limit.
TEST_F(PlayRunnerTest, BuyStartsOnceAndWaitsForItsOutcome) {
  const struct {
    const char* line;
    int outcomeAt;  // the frame after which the world has the outcome; 0 for never
    bool failed;
    int frames;
    std::vector<std::uint32_t> buys;
    std::string last;
  } cases[] = {
      {"buy 1", 3, false, 3, {1}, "buy: order 42 went to the SDK"},
      {"buy 1", 0, false, 0, {1}, "buy: order 42 went to the SDK"},  // at once
      {"buy 1 5", 2, true, 2, {1}, "play: line 1: buy 1 5: no game order id"},
      {"buy 1 5", -1, false, 5, {1}, "play: line 1: buy 1 5: the SDK's buy request not reached within 5 frames"},
      {"buy 9", -1, false, 0, {9}, "play: line 1: buy 9: no charge row for product 9"},
      {"buy 1 5 if sold", 2, true, 2, {1}, "skipped: no game order id"},
      {"buy 1 if sold", 3, false, 3, {1}, "buy: order 42 went to the SDK"},
      {"buy 1 5 if sold", -1, false, 5, {1}, "play: line 1: buy 1 5 if sold: the SDK's buy request not reached within 5 frames"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    world = std::make_shared<FakeWorld>();
    out.clear();
    frames = 0;
    const auto outcome = [&] {
      world->buyOutcome = c.failed ? "no game order id" : "buy: order 42 went to the SDK";
      world->buyFailed = c.failed;
    };
    // A value of 0 puts the outcome in place before the run, so the step ends without a frame. A
    // value of -1 matches no frame, because counting starts at 1, so the outcome never comes.
    if (c.outcomeAt == 0) outcome();
    onFrame = [&](int f) {
      if (f == c.outcomeAt) outcome();
    };
    PlayRunner runner = Runner();
    runner.Add(PlayScript::Parse(c.line));
    // The expected status is read from the expected last line: a line that starts with "play:" is
    // a failure here, and the buy and skip lines belong to a finished run.
    EXPECT_EQ(RunAll(runner), c.last.starts_with("play:") ? PlayRunner::Status::Failed : PlayRunner::Status::Finished);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(world->buys, c.buys);
    EXPECT_EQ(out.back(), c.last);
  }
}

// "if sold": an order the backend turns down shows its text in the confirm box, which the purchase
// waits on; the box's coming ends the step as skipped, and what follows it "if done" is skipped too.
TEST_F(PlayRunnerTest, BuyIfSoldEndsWhenTheConfirmBoxOfATurnedDownOrderComes) {
  GameObject* box = GameObject::Create("ConfirmBoxUI");
  onFrame = [&](int f) {
    // The box exists from the start, but the step must not end before its screen is open, which
    // happens at frame 4. No outcome is ever set in the world, so the open box alone ends the
    // purchase. The total stays 4 because the three frames after it are skipped.
    if (f != 4) return;
    world->roots["ConfirmBoxUI"] = box;
    world->open.push_back("ConfirmBoxUI");
  };
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("buy 4 if sold\nframes 3 if done"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, 4);
  // Index 0 is the echo of the step, so its result is at index 1.
  EXPECT_EQ(out[1], "skipped: the order was turned down (ConfirmBoxUI open)");
  EXPECT_EQ(out.back(), "skipped: the step before was skipped");
}

// A click has asked the backend for a new order while an older one still waits at the sheet:
// `pay` waits for the new order and answers it, never the older one; with nothing under way it
// answers the sheet's latest at once, and `if held` passes over a sheet with nothing held.
TEST_F(PlayRunnerTest, PayWaitsForTheOrderOfThePurchaseUnderWayAndAnswersThatOne) {
  const struct {
    const char* script;
    int answerAt;  // the frame the backend answers the purchase under way; 0: none under way
    PlayRunner::Status status;
    int frames;
    std::vector<std::string> paid;
    std::string last;
  } cases[] = {
      {"pay confirm", 40, PlayRunner::Status::Finished, 40, {"confirm new"}, "pay: order new confirmed"},
      {"pay confirm if held", 40, PlayRunner::Status::Finished, 40, {"confirm new"}, "pay: order new confirmed"},
      {"pay cancel", 3, PlayRunner::Status::Finished, 3, {"cancel new"}, "pay: order new cancelled"},
      {"pay confirm", 0, PlayRunner::Status::Finished, 0, {"confirm old"}, "pay: order old confirmed"},
      {"pay confirm 20", -1, PlayRunner::Status::Failed, 20, {},
       "play: line 1: pay confirm 20: the order of the purchase under way not reached within 20 frames"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    world = std::make_shared<FakeWorld>();
    out.clear();
    frames = 0;
    // Puts an older order on the sheet, held. This call also clears underWay, so the next line has
    // to come after it.
    world->OrderAnswered("old");
    world->underWay = c.answerAt != 0;
    onFrame = [&](int f) {
      if (f == c.answerAt) world->OrderAnswered("new");
    };
    PlayRunner runner = Runner();
    runner.Add(PlayScript::Parse(c.script));
    EXPECT_EQ(RunAll(runner), c.status);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(world->paid, c.paid);
    EXPECT_EQ(out.back(), c.last);
  }
  // Nothing held: `if held` passes over the sheet, a plain confirm pays the latest again.
  world = std::make_shared<FakeWorld>();
  // The order is on the sheet but not in held, so IsPayHeld is false while Pay still has an order
  // to act on.
  world->sheet = {"old"};
  out.clear();
  PlayRunner runner = Runner();
  // The stage stays eGS_Launch, so the middle step would run out of frames and fail the run if it
  // were not skipped along with the step before it.
  runner.Add(PlayScript::Parse("pay confirm if held\nwait stage eGS_Main 5 if done\npay confirm"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(out[1], "skipped: no buy request waits at the payment sheet");
  EXPECT_EQ(out[3], "skipped: the step before was skipped");
  EXPECT_EQ(world->paid, std::vector<std::string>{"confirm old"});
}

// `wait changed` compares with what the feature's state last printed (its `state` step or a
// wait on it), ends on the first line that is new, and keeps the new lines for the next one; with
// nothing printed before, it has nothing to compare with and fails.
TEST_F(PlayRunnerTest, WaitChangedEndsWhenTheStateDiffersFromItsLastListing) {
  PlayRunner runner = Runner();
  // The first wait compares with "None" and ends at frame 4 on "Start". The second compares with
  // "Start" and ends at frame 9 on "Hook". The third compares with "Hook", which no longer
  // changes, and gives up after 5 more frames, 14 in all.
  runner.Add(PlayScript::Parse("state fishing\nwait changed fishing 50\nwait changed fishing 50\nwait changed fishing 5"));
  onFrame = [this](int f) {
    if (f == 4) world->fishing = "Start";
    if (f == 9) world->fishing = "Hook";
  };
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  EXPECT_EQ(frames, 9 + 5);
  EXPECT_EQ(out, (std::vector<std::string>{"> state fishing", "fishing None area 1", "> wait changed fishing 50",
                                           "fishing Start area 1", "> wait changed fishing 50", "fishing Hook area 1",
                                           "> wait changed fishing 5",
                                           "play: line 4: wait changed fishing 5: a change in the state of fishing not reached within 5 frames"}));

  // The listing to compare with belongs to one runner. The runner before printed the state of
  // fishing several times, but a new one starts without any and fails on its first wait.
  PlayRunner fresh = Runner();
  fresh.Add(PlayScript::Parse("wait changed fishing"));
  EXPECT_EQ(RunAll(fresh), PlayRunner::Status::Failed);
  EXPECT_EQ(out.back(), "play: line 1: wait changed fishing: no listing of fishing before it to compare with");
}

// The `pets` listing is what a later `wait changed pets` compares with: a lock's answer changes the
// pet's record, whatever the lines print.
TEST_F(PlayRunnerTest, WaitChangedPetsComparesWithThePetsListing) {
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("pets\nwait changed pets 50\nwait changed pets 5"));
  onFrame = [this](int f) {
    // The `pets` step prints "team: empty" both before and after this. What changes is the line
    // State("pets") gives, from "record 1" to "record 2", so the step must have kept those lines
    // and not the printed ones. The second wait then starts from "record 2" and sees no change.
    if (f == 3) world->petRecord = "2";
  };
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  EXPECT_EQ(out, (std::vector<std::string>{"> pets", "team: empty", "> wait changed pets 50", "record 2 team 1: id 5",
                                           "> wait changed pets 5",
                                           "play: line 3: wait changed pets 5: a change in the state of pets not reached within 5 frames"}));
}

TEST_F(PlayRunnerTest, PetInfoPrintsAtOnceAndSendsNothing) {
  PlayRunner runner = Runner();
  // The second step asks for a container without a pet, and the world's error text becomes the
  // reason of the failure. Neither step goes through PetRequest, so requests stays empty and no
  // frame is spent waiting.
  runner.Add(PlayScript::Parse("pet info 1 1\npet info 2 1"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  EXPECT_EQ(frames, 0);
  EXPECT_TRUE(world->requests.empty());
  EXPECT_EQ(out, (std::vector<std::string>{"> pet info 1 1", "names \"Kit\"", "types Fire", "> pet info 2 1",
                                           "play: line 2: pet info 2 1: no pet at that position"}));
}

TEST_F(PlayRunnerTest, WaitGivesUpAfterItsFrameLimitNamingWhatItWaitedFor) {
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("frames 1\nwait screen SelectServerUI 20\nclick LoginUI/Start"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  // One frame for the first step and 20 for the wait, whose limit does not count frames spent
  // before it began.
  EXPECT_EQ(frames, 21);
  EXPECT_EQ(runner.Error(), "line 2: wait screen SelectServerUI 20: screen SelectServerUI not reached within 20 frames");
  // Error() holds the bare reason, and the printed line puts "play: " in front of it.
  EXPECT_EQ(out.back(), "play: " + runner.Error());
  EXPECT_TRUE(clicks.empty());  // nothing after the failure runs
  // A failed runner stays failed: another tick does not go on with the click.
  EXPECT_EQ(runner.Tick(), PlayRunner::Status::Failed);
}

// Play files one after another: each says when it has run to its end (an empty one as its turn
// comes), a failure names its file and line, and the files behind it are said not to run.
TEST_F(PlayRunnerTest, PlayFilesSayTheirEndAndAFailureNamesItsFileAndTheFilesNotRun) {
  world->open = {"LoginUI"};
  const struct {
    const char* second;
    PlayRunner::Status status;
    std::vector<std::string> out;
  } cases[] = {
      {"frames 2\nclick LoginUI/Start", PlayRunner::Status::Finished,
       {"> screens", "LoginUI", "play: start-up.play ran to its end", "play: empty.play ran to its end", "> frames 2",
        "> click LoginUI/Start", "play: battle.play ran to its end", "> frames 1", "play: pets.play ran to its end"}},
      {"# the fight\n\nwait screen FightUI 3\nclick LoginUI/Start", PlayRunner::Status::Failed,
       {"> screens", "LoginUI", "play: start-up.play ran to its end", "play: empty.play ran to its end",
        "> wait screen FightUI 3", "play: battle.play line 3: wait screen FightUI 3: screen FightUI not reached within 3 frames",
        "play: pets.play not run"}},
  };
  for (const auto& c : cases) {
    out.clear();
    clicks.clear();
    PlayRunner runner = Runner();
    runner.AddFile(PlayScript::Parse("screens"), "start-up.play");
    // A file without steps still reports its end, between the end of the file before it and the
    // first step of the next.
    runner.AddFile(PlayScript::Parse("# nothing yet\n"), "empty.play");
    runner.AddFile(PlayScript::Parse(c.second), "battle.play");
    runner.AddFile(PlayScript::Parse("frames 1"), "pets.play");
    EXPECT_EQ(RunAll(runner), c.status) << c.second;
    EXPECT_EQ(out, c.out) << c.second;
    // The click stands behind the wait in the failing script, so it must not have happened there.
    EXPECT_EQ(clicks.size(), c.status == PlayRunner::Status::Finished ? 1u : 0u) << c.second;
  }
}

// The frames a conditional step needs run only when that step was done.
TEST_F(PlayRunnerTest, FramesIfDoneFollowTheConditionalStepBefore) {
  world->open = {"LoginUI"};
  PlayRunner runner = Runner();
  // LevelUI is not open, so the first click is skipped without waiting and takes its 5 frames with
  // it. The second click is done, so only the last 3 frames are spent.
  runner.Add(PlayScript::Parse("click LevelUI/Next if open\nframes 5 if done\nclick LoginUI/Start if open\nframes 3 if done"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(out, (std::vector<std::string>{"> click LevelUI/Next if open", "skipped: LevelUI is not open", "> frames 5 if done",
                                           "skipped: the step before was skipped", "> click LoginUI/Start if open",
                                           "> frames 3 if done"}));
  // The parser knows a fixed set of conditions for a step and throws on another word.
  EXPECT_THROW(PlayScript::Parse("frames 5 if shown"), PlayError);
}

// The battle a conditional click begins: its waits and commands are skipped at once after a skipped
// click, and after a done one they wait (and give up) as plain steps do.
TEST_F(PlayRunnerTest, WaitsAndBattleStepsIfDoneFollowTheConditionalStepBefore) {
  world->open = {"LoginUI"};
  PlayRunner runner = Runner();
  // A skip is passed on: the second step is skipped because of the first, and the third because of
  // the second. After the click that is done, the wait on LoginUI ends at once and the one on
  // ResultUI uses up its 3 frames and fails.
  runner.Add(PlayScript::Parse("click LevelUI/Next if open\nwait screen ResultUI 50 if done\nfight auto on if done\n"
                               "click LoginUI/Start if open\nwait screen LoginUI 5 if done\nwait screen ResultUI 3 if done"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  EXPECT_EQ(frames, 3);
  // The finished wait on LoginUI prints no line of its own. The waits in these tests that do name
  // the opened screen have two names to choose from or carry `if comes`.
  EXPECT_EQ(out, (std::vector<std::string>{"> click LevelUI/Next if open", "skipped: LevelUI is not open",
                                           "> wait screen ResultUI 50 if done", "skipped: the step before was skipped",
                                           "> fight auto on if done", "skipped: the step before was skipped",
                                           "> click LoginUI/Start if open", "> wait screen LoginUI 5 if done",
                                           "> wait screen ResultUI 3 if done",
                                           "play: line 6: wait screen ResultUI 3 if done: screen ResultUI not reached within 3 frames"}));
}

// A wait for a widget a push brings: it ends on the frame the widget shows, or fails at its limit.
TEST_F(PlayRunnerTest, WaitShownEndsWhenTheWidgetShows) {
  world->open = {"LoginUI"};
  // Despite its name the variable holds the Hidden panel, not the Inner button below it.
  GameObject* inner = screen->transform()->Find("Hidden")->gameObject();
  onFrame = [inner](int f) {
    if (f == 3) inner->SetActive(true);
  };
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("wait shown LoginUI/Hidden 10"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(out.back(), "LoginUI/Hidden shown");
  // Hides the panel again, as the first run left it shown and the second wait would end at once.
  inner->SetActive(false);
  onFrame = nullptr;
  PlayRunner never = Runner();
  never.Add(PlayScript::Parse("wait shown LoginUI/Hidden 5"));
  EXPECT_EQ(RunAll(never), PlayRunner::Status::Failed);
  EXPECT_EQ(out.back(), "play: line 1: wait shown LoginUI/Hidden 5: LoginUI/Hidden shown not reached within 5 frames");
}

// Waits for what an answer takes away, writes or loads: each ends on the frame it holds, and one
// that never holds fails at its limit saying what it waited for.
TEST_F(PlayRunnerTest, WaitsForAHiddenWidgetALabelsTextAndASceneEndWhenTheyHold) {
  world->open = {"LoginUI"};
  engine::UILabel* title = screen->transform()->Find("Title")->gameObject()->GetComponent<engine::UILabel>();
  GameObject* startButton = screen->transform()->Find("Start")->gameObject();
  // A label below an inactive widget does not count: the hint is not shown.
  GameObject* hidden = screen->transform()->Find("Hidden")->gameObject();
  // Its text already matches the wait for "Moss Salve". If labels below an inactive panel counted,
  // that wait would end at frame 2 and print this text in place of the title's.
  GameObject::Create("Note", hidden)->AddComponent<engine::UILabel>()->SetText("Bought Moss Salve");
  world->scene = "101 Town Scene_Town";
  onFrame = [&](int f) {
    // The waits end in turn: the button goes at 2, the title matches at 4, and scene 101 is
    // already there, so even a limit of 0 is enough. `frames 1` leads to 5, and scene 1010 comes
    // at 6. The last scene wait then has to pass over 1010, which only begins with 101, and ends
    // at 8. A path that leads to no widget counts as hidden.
    if (f == 2) startButton->SetActive(false);
    if (f == 4) title->SetText("Bought Moss Salve x1");
    if (f == 6) world->scene = "1010 Quarry Scene_Quarry";
    if (f == 8) world->scene = "101 Town Scene_Town";
  };
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("wait hidden LoginUI/Start 10\nwait text LoginUI \"Moss Salve\" 10\nwait scene 101 0\n"
                               "frames 1\nwait scene 1010 10\nwait scene 101 10\nwait hidden LoginUI/Gone 0"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, 8);
  EXPECT_EQ(out, (std::vector<std::string>{"> wait hidden LoginUI/Start 10", "LoginUI/Start hidden",
                                           "> wait text LoginUI \"Moss Salve\" 10", "LoginUI holds \"Bought Moss Salve x1\"",
                                           "> wait scene 101 0", "scene 101 entered", "> frames 1", "> wait scene 1010 10",
                                           "scene 1010 entered", "> wait scene 101 10", "scene 101 entered",
                                           "> wait hidden LoginUI/Gone 0", "LoginUI/Gone hidden"}));
  onFrame = nullptr;
  // Each wait comes close to holding: the title is shown, the title's text has no "Sold", the
  // label with "Moss" is below an inactive panel, and scene 101 only begins with 10. The last two
  // would pass if hidden labels counted or numbers were compared by their first digits.
  const std::vector<std::pair<std::string, std::string>> never{
      {"wait hidden LoginUI/Title 3", "play: line 1: wait hidden LoginUI/Title 3: LoginUI/Title hidden not reached within 3 frames"},
      {"wait text LoginUI Sold 3", "play: line 1: wait text LoginUI Sold 3: LoginUI holding \"Sold\" not reached within 3 frames"},
      {"wait text LoginUI/Hidden Moss 3", "play: line 1: wait text LoginUI/Hidden Moss 3: LoginUI/Hidden holding \"Moss\" not reached within 3 frames"},
      {"wait scene 10 3", "play: line 1: wait scene 10 3: scene 10 not reached within 3 frames"},
  };
  for (const auto& [line, why] : never) {
    PlayRunner failing = Runner();
    failing.Add(PlayScript::Parse(line));
    EXPECT_EQ(RunAll(failing), PlayRunner::Status::Failed) << line;
    EXPECT_EQ(out.back(), why);
  }
}

// A label wait reads the label the path names even while it is hidden (a worn slot's count), and
// only that label: one below it does not count.
TEST_F(PlayRunnerTest, WaitLabelReadsTheNamedLabelShownOrHidden) {
  world->open = {"LoginUI"};
  GameObject* hidden = screen->transform()->Find("Hidden")->gameObject();
  // The label sits below the inactive panel, where `wait text` would pass over it. `wait label`
  // has to read it all the same.
  engine::UILabel* count = GameObject::Create("Count", hidden)->AddComponent<engine::UILabel>();
  count->SetText("1/1");
  onFrame = [&](int f) {
    if (f == 3) count->SetText("0/1");
  };
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("wait label LoginUI/Hidden/Count 0/1 10"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, 3);
  EXPECT_EQ(out, (std::vector<std::string>{"> wait label LoginUI/Hidden/Count 0/1 10", "LoginUI/Hidden/Count holds \"0/1\""}));
  onFrame = nullptr;
  // The count reads "0/1" by now. The first line names the panel, which has no label itself, and
  // the label below it must not stand in for it. The second names the right label and asks for
  // another text.
  for (const std::string line : {"wait label LoginUI/Hidden 0/1 3", "wait label LoginUI/Hidden/Count 2/1 3"}) {
    PlayRunner failing = Runner();
    failing.Add(PlayScript::Parse(line));
    EXPECT_EQ(RunAll(failing), PlayRunner::Status::Failed) << line;
    EXPECT_TRUE(out.back().ends_with("not reached within 3 frames")) << out.back();
  }
}

// A button a request holds disabled is waited for until the answer gives it back; a text wait may
// name several texts, for an answer that says one of them.
TEST_F(PlayRunnerTest, WaitTouchableEndsWhenTheButtonTakesTouchesAgainAndAWaitTextTakesEitherText) {
  world->open = {"LoginUI"};
  auto* collider = screen->transform()->Find("Start")->gameObject()->GetComponent<engine::UICollider>();
  // Start stays visible and active; only the collider is off. The wait therefore has to look at
  // what takes touches and not only at what is shown.
  collider->SetEnabled(false);
  engine::UILabel* title = screen->transform()->Find("Title")->gameObject()->GetComponent<engine::UILabel>();
  onFrame = [&](int f) {
    if (f == 5) collider->SetEnabled(true);
    // The bar in the script separates two texts, and the second one is part of this title. The
    // line printed is the label's whole text, not the part that matched.
    if (f == 7) title->SetText("The reinforcement failed");
  };
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("wait touchable LoginUI/Start 10\nwait text LoginUI \"Reinforced|reinforcement failed\" 10"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, 7);
  EXPECT_EQ(out, (std::vector<std::string>{"> wait touchable LoginUI/Start 10", "LoginUI/Start touchable",
                                           "> wait text LoginUI \"Reinforced|reinforcement failed\" 10",
                                           "LoginUI holds \"The reinforcement failed\""}));
  onFrame = nullptr;
  // The first run left the collider enabled, so it has to be disabled again for the wait that must
  // fail.
  collider->SetEnabled(false);
  PlayRunner failing = Runner();
  failing.Add(PlayScript::Parse("wait touchable LoginUI/Start 3"));
  EXPECT_EQ(RunAll(failing), PlayRunner::Status::Failed);
  EXPECT_EQ(out.back(), "play: line 1: wait touchable LoginUI/Start 3: LoginUI/Start touchable not reached within 3 frames");
}

// Screens that show on some runs only: a wait for either of two names the one that opened, and an
// `if open` step on a closed screen says it is skipped and goes on; a developer command is sent.
TEST_F(PlayRunnerTest, StepsForScreensOfSomeRunsWaitForEitherAndSkipWhatIsClosed) {
  world->open = {"LoginUI"};
  PlayRunner runner = Runner();
  // LoginUI is open already, so the wait ends at once and names the screen that matched. The two
  // LevelUI steps are skipped without waiting, and their message gives the screen and not the path
  // below it. No step here needs a frame, and the run ends on the developer command the world
  // refuses.
  runner.Add(PlayScript::Parse("wait screen LevelUI|LoginUI 5\ntree LevelUI/Values if open\nclick LevelUI/Next if open\n"
                               "click LoginUI/Start if open\ndev fightlead 14\ndev nothing"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  EXPECT_EQ(frames, 0);
  EXPECT_EQ(out, (std::vector<std::string>{"> wait screen LevelUI|LoginUI 5", "screen LoginUI open", "> tree LevelUI/Values if open",
                                           "skipped: LevelUI is not open", "> click LevelUI/Next if open",
                                           "skipped: LevelUI is not open", "> click LoginUI/Start if open", "> dev fightlead 14",
                                           "dev: sent \"fightlead 14\"", "> dev nothing",
                                           "play: line 6: dev nothing: developer commands are refused"}));
  EXPECT_EQ(clicks, std::vector<std::string>{"Start"});
  EXPECT_EQ(world->devLines, (std::vector<std::string>{"fightlead 14", "nothing"}));
  // Neither screen opening is a wait that gives up.
  world->open.clear();
  PlayRunner none = Runner();
  none.Add(PlayScript::Parse("wait screen LevelUI|ResultUI 3"));
  EXPECT_EQ(RunAll(none), PlayRunner::Status::Failed);
  // When neither screen comes, the error gives both names just as the script wrote them.
  EXPECT_EQ(none.Error(), "line 1: wait screen LevelUI|ResultUI 3: screen LevelUI|ResultUI not reached within 3 frames");
}

// A pop-up that opens on some runs only: the wait names it when it comes, and when it does not
// come by the limit the step is passed over, and so are the frames that follow it.
TEST_F(PlayRunnerTest, AWaitForAScreenIfItComesPassesOverItsAbsence) {
  world->open = {"LoginUI"};
  PlayRunner runner = Runner();
  // LoginUI is open, so its wait costs nothing and its 2 frames run. LevelUI never opens, so its
  // wait takes all 4 frames and the 9 behind it are skipped: 2 + 4 = 6.
  runner.Add(PlayScript::Parse("wait screen LoginUI 5 if comes\nframes 2 if done\nwait screen LevelUI 4 if comes\nframes 9 if done"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, 6);
  EXPECT_EQ(out, (std::vector<std::string>{"> wait screen LoginUI 5 if comes", "screen LoginUI open", "> frames 2 if done",
                                           "> wait screen LevelUI 4 if comes", "skipped: LevelUI did not open",
                                           "> frames 9 if done", "skipped: the step before was skipped"}));
  // Not all waits take `if comes`; a stage wait is refused while parsing.
  EXPECT_THROW(PlayScript::Parse("wait stage eGS_Main 5 if comes"), PlayError);
}

// A battle whose rounds differ between runs: each round's command phase is waited for if it
// comes, and once the battle has ended the round's commands are passed over.
TEST_F(PlayRunnerTest, ACommandPhaseIfItComesPassesOverTheRoundsOfAnEndedBattle) {
  // One line for each of the two waits. The second is still an answer, but it tells that the
  // battle is over, so the step counts as skipped and takes both commands of that round with it.
  world->fightPhases = {"fight select reached", "fight select: the battle has finished"};
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("wait fight select 5 if comes\nfight skill 1 1 if done\nfight skill 1 2 2 if done\n"
                               "wait fight select 5 if comes\nfight skill 1 1 if done\nfight skill 1 2 2 if done"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  // The script has four fight commands, and only those of the first round reach the world.
  EXPECT_EQ(world->fightActions, (std::vector<std::string>{"fight: skill 1 1", "fight: skill 1 2 2"}));
  EXPECT_EQ(out, (std::vector<std::string>{"> wait fight select 5 if comes", "fight select reached", "> fight skill 1 1 if done",
                                           "fight: skill 1 1", "> fight skill 1 2 2 if done", "fight: skill 1 2 2",
                                           "> wait fight select 5 if comes",
                                           "skipped: no more command phases (fight select: the battle has finished)",
                                           "> fight skill 1 1 if done", "skipped: the step before was skipped",
                                           "> fight skill 1 2 2 if done", "skipped: the step before was skipped"}));
  // `if comes` goes with the command phase and not with the end of a battle, so this line does not
  // parse.
  EXPECT_THROW(PlayScript::Parse("wait fight end 5 if comes"), PlayError);
}

// A scene change or a state line that comes on some runs only (an entry the server refuses later
// in the day, a quest a first run holds): the same, for the scene and the state.
TEST_F(PlayRunnerTest, AWaitForASceneOrAStateIfItComesPassesOverItsAbsence) {
  world->scene = "101 Town";
  world->fishing = "Hook";
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("wait scene 101 5 if comes\nframes 2 if done\nwait scene 2001 4 if comes\nframes 9 if done\nframes 1\n"
                               "wait state fishing Hook 3 if comes\nframes 2 if done\nwait state fishing Start 3 if comes\nframes 9 if done"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  // Scene 101 is there at once, so its 2 frames run; scene 2001 takes the full 4, and then 1 frame
  // follows. Hook is there at once, so 2 frames run; Start takes the full 3. Together 2 + 4 + 1 +
  // 2 + 3 = 12, as both steps of 9 frames are skipped.
  EXPECT_EQ(frames, 12);
  EXPECT_EQ(out, (std::vector<std::string>{"> wait scene 101 5 if comes", "scene 101 entered", "> frames 2 if done",
                                           "> wait scene 2001 4 if comes", "skipped: scene 2001 was not entered",
                                           "> frames 9 if done", "skipped: the step before was skipped", "> frames 1",
                                           "> wait state fishing Hook 3 if comes", "fishing Hook area 1", "> frames 2 if done",
                                           "> wait state fishing Start 3 if comes", "skipped: 'Start' did not come in the state of fishing",
                                           "> frames 9 if done", "skipped: the step before was skipped"}));
  // A tap after a skipped step is skipped too.
  PlayRunner tap = Runner();
  out.clear();
  // The tap names an npc, a kind for which the world has no nodes. The run still finishes, so the
  // skip comes before the object is looked up.
  tap.Add(PlayScript::Parse("wait state fishing Start 2 if comes\ntap npc 7 if done"));
  EXPECT_EQ(RunAll(tap), PlayRunner::Status::Finished);
  EXPECT_EQ(out, (std::vector<std::string>{"> wait state fishing Start 2 if comes", "skipped: 'Start' did not come in the state of fishing",
                                           "> tap npc 7 if done", "skipped: the step before was skipped"}));
}

// A label that holds a text on some runs only (a cell's purchases left today): the wait names it
// when it comes, else the step is passed over, and so is the click the text allows.
TEST_F(PlayRunnerTest, AWaitForALabelsTextIfItComesGuardsTheClickAfterIt) {
  world->open = {"LoginUI"};
  engine::UILabel* title = screen->transform()->Find("Title")->gameObject()->GetComponent<engine::UILabel>();
  title->SetText("1");
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("wait text LoginUI/Title 1 3 if comes\nclick LoginUI/Start if done"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  // The label already held "1", so the wait ended at once and let the click through.
  EXPECT_EQ(clicks, std::vector<std::string>{"Start"});
  title->SetText("0");
  out.clear();
  PlayRunner later = Runner();
  later.Add(PlayScript::Parse("wait text LoginUI/Title 1 3 if comes\nclick LoginUI/Start if done"));
  EXPECT_EQ(RunAll(later), PlayRunner::Status::Finished);
  // Still the one click of the first run, since clicks was not cleared: the second run added none.
  EXPECT_EQ(clicks, std::vector<std::string>{"Start"});
  EXPECT_EQ(out, (std::vector<std::string>{"> wait text LoginUI/Title 1 3 if comes", "skipped: LoginUI/Title did not come to hold \"1\"",
                                           "> click LoginUI/Start if done", "skipped: the step before was skipped"}));
}

// A run stopped from outside names the file and line it stood at and the files it did not reach.
TEST_F(PlayRunnerTest, UnfinishedNamesWhereTheRunStoodAndTheFilesNotReached) {
  PlayRunner runner = Runner();
  // With nothing added there is nothing to report, so the list is empty.
  EXPECT_TRUE(runner.Unfinished().empty());
  runner.AddFile(PlayScript::Parse("frames 1"), "start-up.play");
  runner.AddFile(PlayScript::Parse("\nframes 50"), "battle.play");
  runner.AddFile(PlayScript::Parse("screens"), "pets.play");
  // Five ticks are too few for the script: the first frame belongs to start-up.play and the rest
  // go to the 50 frames of battle.play. The finished file is not named in the report, the current
  // one is named with its line, and the one behind it as not run.
  RunAll(runner, 5);
  EXPECT_EQ(runner.Unfinished(), (std::vector<std::string>{"play: stopped at battle.play line 2 (frames 50)", "play: pets.play not run"}));
  // Terminal lines name no file.
  PlayRunner terminal = Runner();
  terminal.AddLine("frames 9");
  // One tick begins the step and leaves it running, so the report has a line to name.
  terminal.Tick();
  EXPECT_EQ(terminal.Unfinished(), std::vector<std::string>{"play: stopped at line 1 (frames 9)"});
}

TEST_F(PlayRunnerTest, FailingCommandsNameTheirFault) {
  world->open = {"LoginUI"};
  const struct {
    const char* line;
    const char* error;
  } cases[] = {
      {"click LoginUI/Missing", "line 1: click LoginUI/Missing: no widget at that path"},
      {"click LoginUI/Hidden/Inner",
       "line 1: click LoginUI/Hidden/Inner: the widget cannot be touched now (inactive, or no enabled collider)"},
      {"click LoginUI/Title",
       "line 1: click LoginUI/Title: the widget cannot be touched now (inactive, or no enabled collider)"},
      {"press Nowhere/At/All", "line 1: press Nowhere/At/All: no widget at that path"},
      {"drag LoginUI/Start 5 5", "line 1: drag LoginUI/Start 5 5: nothing at or above the widget takes drags"},
      {"type LoginUI/Title hi", "line 1: type LoginUI/Title hi: the widget is not an input"},
      {"type LoginUI/Gone hi", "line 1: type LoginUI/Gone hi: no widget at that path"},
      {"tree BagUI", "line 1: tree BagUI: no open screen or object of that name"},
      {"wait stage Main", "line 1: wait stage Main: no stage of that name"},
      {"objects Npc", "line 1: objects Npc: no scene object kind of that name"},
      {"actor Nobody", "line 1: actor Nobody: no object at that path"},
      {"actor LoginUI/Start", "line 1: actor LoginUI/Start: the object is no world object"},
  };
  // The steps on widgets fail only after their touch budget, PlayCommand::kTouchFrames, so
  // RunAll's limit has to stay above that or the status would be Running.
  for (const auto& c : cases) {
    PlayRunner runner = Runner();
    runner.Add(PlayScript::Parse(c.line));
    EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed) << c.line;
    EXPECT_EQ(runner.Error(), c.error);
  }
  EXPECT_TRUE(clicks.empty());
}

TEST_F(PlayRunnerTest, DragReachesTheNearestObjectThatTakesDrags) {
  std::vector<engine::Vector2> drags;
  GameObject* view = GameObject::Create("View", screen);
  // The handler sits on the parent of the dragged widget. Item has a listener too, but nothing is
  // attached to its drag event, so the drag has to go on up to View.
  view->AddComponent<engine::UIEventListener>()->onDrag.Add([&](GameObject*, engine::Vector2 d) { drags.push_back(d); });
  Touchable("Item", view);
  PlayRunner runner = Runner();
  // Both numbers keep their sign on the way to the handler; the negative one would show a flipped
  // axis.
  runner.Add(PlayScript::Parse("drag LoginUI/View/Item 30 -40"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  ASSERT_EQ(drags.size(), 1u);
  EXPECT_FLOAT_EQ(drags[0].x, 30.0f);
  EXPECT_FLOAT_EQ(drags[0].y, -40.0f);
}

TEST_F(PlayRunnerTest, AHeldDragReleasesAfterItsFrames) {
  // Hides the fixture's vector of the same name. Each entry keeps the value of frames when the
  // event came, which is what places the release in time.
  std::vector<std::pair<int, bool>> presses;  // (frame, down)
  GameObject* view = GameObject::Create("View", screen);
  auto* listener = view->AddComponent<engine::UIEventListener>();
  // An empty handler is enough to make View the object that takes the drag. The press and release
  // then come to View as well, though the script names Item.
  listener->onDrag.Add([](GameObject*, engine::Vector2) {});
  listener->onPress.Add([&](GameObject*, bool down) { presses.emplace_back(frames, down); });
  Touchable("Item", view);
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("drag LoginUI/View/Item 0 50 3"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  // The press comes in the first tick, when no frame has been counted yet, and the release three
  // frames later.
  EXPECT_EQ(presses, (std::vector<std::pair<int, bool>>{{0, true}, {3, false}}));
}

TEST_F(PlayRunnerTest, AKeyPressIsDownThroughTheEnginesInputForOneFrame) {
  std::vector<int> down;  // frames the key was held in
  int pressedOn = -1;
  onFrame = [&](int frame) {
    // Moves the engine's input on by one frame after each tick, so the key queries below read the
    // state that the tick before left.
    engine::Input::BeginFrame();
    if (engine::Input::GetKey(static_cast<engine::KeyCode>('p'))) down.push_back(frame);
    if (engine::Input::GetKeyDown(static_cast<engine::KeyCode>('p'))) pressedOn = frame;
  };
  PlayRunner runner = Runner();
  // The frames after the press are there to be sampled: without them the test could not tell a key
  // that is released from one that stays down.
  runner.Add(PlayScript::Parse("press key p\nframes 3"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(down, (std::vector<int>{1}));
  EXPECT_EQ(pressedOn, 1);
}

TEST_F(PlayRunnerTest, APathMayStartAtAnOpenScreenDeepInTheTree) {
  GameObject* root = GameObject::Create("UI Root");
  GameObject* group = GameObject::Create("Center", root);
  // The shop is two levels below its root, so its bare name is not the name of a root object.
  GameObject* shop = GameObject::Create("ShopUI", group);
  int bought = 0;
  std::vector<bool> pressed;
  auto* buy = Touchable("Buy", shop);
  buy->onClick.Add([&](GameObject*) { ++bought; });
  buy->onPress.Add([&](GameObject*, bool down) { pressed.push_back(down); });
  world->roots["ShopUI"] = shop;
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("click ShopUI/Buy"));
  // Not open yet: the name is read as a root object's, and there is none.
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  EXPECT_EQ(runner.Error(), "line 1: click ShopUI/Buy: no widget at that path");
  // Now the same path resolves, because an open screen's name leads to its root through ScreenRoot
  // however deep that root is.
  world->open = {"ShopUI"};
  PlayRunner again = Runner();
  again.Add(PlayScript::Parse("click ShopUI/Buy\npress ShopUI/Buy\nclick \"UI Root/Center/ShopUI/Buy\"\ntree ShopUI"));
  EXPECT_EQ(RunAll(again), PlayRunner::Status::Finished);
  EXPECT_EQ(bought, 2);
  // The first click gives down and up, the `press` step only down, and the click through the full
  // path down and up again. The press is no click, so bought stays at 2.
  EXPECT_EQ(pressed, (std::vector<bool>{true, false, true, true, false}));
  EXPECT_EQ(out.back(), "  Buy");
}

TEST_F(PlayRunnerTest, TheTerminalReportsBadLinesAndFailuresAndGoesOn) {
  world->open = {"LoginUI"};
  PlayRunner runner = Runner();
  // With this off a failing step is reported and counted, and the steps behind it still run, so
  // the status ends as Finished.
  runner.SetStopOnError(false);
  EXPECT_FALSE(runner.AddLine("jump"));
  EXPECT_TRUE(runner.AddLine("   "));
  EXPECT_TRUE(runner.AddLine("click LoginUI/Missing"));
  EXPECT_TRUE(runner.AddLine("click LoginUI/Start"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(out, (std::vector<std::string>{"play: line 1: unknown command 'jump'", "> click LoginUI/Missing",
                                           "play: line 3: click LoginUI/Missing: no widget at that path",
                                           "> click LoginUI/Start"}));
  EXPECT_EQ(clicks.size(), 1u);
  // The line that did not parse and the click that failed count alike.
  EXPECT_EQ(runner.Failures(), 2);
  // The missing widget was waited for through the touch budget.
  EXPECT_EQ(frames, PlayCommand::kTouchFrames);
  // More lines later run as they come.
  runner.AddLine("frames 2");
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(frames, PlayCommand::kTouchFrames + 2);
  EXPECT_EQ(runner.Failures(), 2);
}


TEST_F(PlayRunnerTest, AHashSegmentClicksTheNthActiveChildOfAList) {
  GameObject* list = GameObject::Create("Grid", screen);
  std::vector<std::string> picked;
  for (const char* name : {"000420", "000117", "000950"}) {
    // The name is captured by value because the loop variable changes; the pointer stays valid,
    // since it points to a string literal.
    Touchable(name, list)->onClick.Add([&picked, name](GameObject*) { picked.emplace_back(name); });
  }
  // A hidden item does not count.
  list->transform()->GetChild(0)->gameObject()->SetActive(false);
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("click LoginUI/Grid/#1\nclick LoginUI/Grid/#2"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  EXPECT_EQ(picked, (std::vector<std::string>{"000117", "000950"}));
  PlayRunner past = Runner();
  past.Add(PlayScript::Parse("click LoginUI/Grid/#3"));
  EXPECT_EQ(RunAll(past), PlayRunner::Status::Failed);
}


// A main camera at z = -10 looking along +z at an NPC-sized box at the origin.
struct TapScene {
  TapScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    // Camera::main() finds the camera by this tag, and HitAt relies on it.
    cam->SetTag("MainCamera");
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    target = GameObject::Create("Npc");
    // Half a unit to either side and one unit up and down from the origin, which leaves room above
    // something that hides only the middle. The caller destroys the target and the camera at the
    // end, as the struct has no destructor.
    target->AddComponent<engine::BoxCollider>()->size = engine::Vector3(1, 2, 1);
  }
  // What a tap at that screen point meets first.
  static GameObject* HitAt(engine::Vector2 at) {
    // Dereferences the main camera, so a TapScene has to be alive when this is called. The result
    // is null when the ray meets nothing.
    const auto hit = engine::Physics::Raycast(engine::Physics::ScreenPointToRay(*engine::Camera::main(), at));
    return hit && hit->collider ? hit->collider->gameObject() : nullptr;
  }
  GameObject* target = nullptr;
};


TEST_F(PlayRunnerTest, ATapFindsAPartOfItsObjectNobodyStandsInFrontOf) {
  TapScene scene;
  world->players[5] = scene.target;
  // Someone half-way to the camera covers the box's middle but not its top.
  GameObject* passer = GameObject::Create("Passer");
  // For a perspective camera the front of this box is 4.7 away and has a half-size of 0.3, which
  // spreads to about 0.6 at the front of the target, 9.5 away. That hides the target's width of
  // 0.5 to a side but not its top, which reaches 1.
  passer->transform()->SetPosition({0, 0, -5});
  passer->AddComponent<engine::BoxCollider>()->size = engine::Vector3(0.6f, 0.6f, 0.6f);
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("tap player 5"));
  // One tick has to be enough: an uncovered part can be found at once, so the touch is sent
  // without waiting. It can be read after the next BeginFrame.
  ASSERT_EQ(runner.Tick(), PlayRunner::Status::Running);
  engine::Input::BeginFrame();
  ASSERT_EQ(engine::Input::touchCount(), 1);
  ASSERT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
  // Sends a ray through the point the tap chose and checks that it meets the target first and not
  // the passer.
  EXPECT_EQ(TapScene::HitAt(engine::Input::GetTouch(0).position), scene.target);
  // Runs the step to its end, so the touch is let go before the objects are destroyed.
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  // The engine's input is shared by the tests, so two more frames take it past the end of the
  // touch before another test reads it.
  engine::Input::BeginFrame();
  engine::Input::BeginFrame();
  engine::DestroyImmediate(passer);
  engine::DestroyImmediate(scene.target);
  engine::DestroyImmediate(engine::Camera::main()->gameObject());
}

TEST_F(PlayRunnerTest, ATapWaitsWhileItsObjectIsWhollyCoveredAndLandsOnTheCoverPastTheWait) {
  struct Case {
    int coveredFor;  // frames until the crowd walks off; -1: it never does
    const char* hit;
  };
  for (const Case c : {Case{20, "Npc"}, Case{-1, "Crowd"}}) {
    SCOPED_TRACE(c.coveredFor);
    TapScene scene;
    world->players[5] = scene.target;
    GameObject* crowd = GameObject::Create("Crowd");
    crowd->transform()->SetPosition({0, 0, -5});
    // Wide and high enough to hide the whole target, so no point of it can be tapped while the
    // crowd is active.
    crowd->AddComponent<engine::BoxCollider>()->size = engine::Vector3(4, 4, 0.5f);
    PlayRunner runner = Runner();
    runner.Add(PlayScript::Parse("tap player 5"));
    std::optional<engine::Vector2> at;
    int frame = 0;
    // The loop adds one to frame after the iteration in which the touch began, so frame ends as
    // the number of ticks made. The limit of 400 leaves room for the case that waits the longest.
    for (; frame < 400 && !at; ++frame) {
      // Comes before the tick, so the step can already find the target free in this iteration.
      if (frame == c.coveredFor) crowd->SetActive(false);
      ASSERT_EQ(runner.Tick(), PlayRunner::Status::Running);
      engine::Input::BeginFrame();
      if (engine::Input::touchCount() == 1 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) {
        at = engine::Input::GetTouch(0).position;
      }
    }
    ASSERT_TRUE(at);
    GameObject* hit = TapScene::HitAt(*at);
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), c.hit);
    // With a crowd that leaves at 20 the tap must come at 20 to 22 by this count. With one that
    // never leaves, the step stops waiting after about 300 frames and taps anyway, and the touch
    // lands on the crowd.
    EXPECT_GE(frame, c.coveredFor < 0 ? 300 : c.coveredFor);
    EXPECT_LE(frame, c.coveredFor < 0 ? 302 : c.coveredFor + 2);
    EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
    engine::Input::BeginFrame();
    engine::Input::BeginFrame();
    // Destroyed in each pass, since the next case builds its own crowd, target and camera, and a
    // leftover box would still be met by its rays.
    engine::DestroyImmediate(crowd);
    engine::DestroyImmediate(scene.target);
    engine::DestroyImmediate(engine::Camera::main()->gameObject());
  }
}


// A step on a widget that a server answer or an animation brings waits for it to take touches: it
// acts on the frame the widget can be touched, and fails naming the file, line and reason only once
// the touch budget has run out.
TEST_F(PlayRunnerTest, ATouchWaitsForItsWidgetWithinTheBudgetAndThenFailsWithTheReason) {
  world->open = {"LoginUI"};
  GameObject* hidden = screen->transform()->Find("Hidden")->gameObject();
  GameObject* inner = hidden->transform()->Find("Inner")->gameObject();
  inner->GetComponent<engine::UIEventListener>()->onClick.Add([this](GameObject*) { clicks.push_back("Inner"); });
  GameObject* field = GameObject::Create("Field", hidden);
  field->AddComponent<engine::UIWidget>();
  field->AddComponent<engine::UICollider>();
  auto* fieldInput = field->AddComponent<engine::UIInput>();
  const struct {
    const char* line;
    int showsAt;  // the frame the panel shows (-1: never); the late widget is made on frame 4
    int frames;
    const char* error;
  } cases[] = {
      {"click LoginUI/Hidden/Inner", 7, 7, ""},
      {"click LoginUI/Hidden/Inner if open", 3, 3, ""},
      {"type LoginUI/Hidden/Field hi", 5, 5, ""},
      {"click LoginUI/Late", -1, 4, ""},
      {"click LoginUI/Hidden/Inner", -1, 1 + PlayCommand::kTouchFrames,
       "battle.play line 2: click LoginUI/Hidden/Inner: the widget cannot be touched now (inactive, or no enabled collider)"},
      {"press LoginUI/Gone", -1, 1 + PlayCommand::kTouchFrames, "battle.play line 2: press LoginUI/Gone: no widget at that path"},
      {"type LoginUI/Hidden/Field hi", -1, 1 + PlayCommand::kTouchFrames,
       "battle.play line 2: type LoginUI/Hidden/Field hi: the input is inactive"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    hidden->SetActive(false);
    clicks.clear();
    frames = 0;
    // The field is shared by the cases, and typing would add to the text the case before left in
    // it.
    fieldInput->SetValue("");
    GameObject* late = nullptr;
    onFrame = [&](int f) {
      if (f == c.showsAt) hidden->SetActive(true);
      if (f != 4 || late != nullptr) return;
      engine::UIEventListener* listener = Touchable("Late", screen);
      listener->onClick.Add([this](GameObject*) { clicks.push_back("Late"); });
      late = listener->gameObject();
    };
    PlayRunner runner = Runner();
    runner.AddFile(PlayScript::Parse(std::string("frames 1\n") + c.line), "battle.play");
    EXPECT_EQ(RunAll(runner), *c.error != '\0' ? PlayRunner::Status::Failed : PlayRunner::Status::Finished);
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(runner.Error(), c.error);
    // Tells the cases apart for the two checks below: a step that succeeds leaves one click or the
    // text "hi", and a failing one leaves neither.
    const bool typed = std::string(c.line).starts_with("type");
    EXPECT_EQ(clicks.size(), *c.error == '\0' && !typed ? 1u : 0u);
    EXPECT_EQ(fieldInput->value(), *c.error == '\0' && typed ? "hi" : "");
    // Removed so that the next case again starts without a widget of that name.
    if (late != nullptr) engine::DestroyImmediate(late);
  }
  // The hook holds references to variables of the loop, which are gone from here on.
  onFrame = nullptr;
}

// A tap on a scene object the server has not made yet waits for it to come.
TEST_F(PlayRunnerTest, ATapWaitsForItsObjectToComeIntoTheScene) {
  TapScene scene;
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("tap player 5"));
  int began = -1;
  for (int frame = 0; frame < 40 && began < 0; ++frame) {
    // The object appears just before tick 12, and the touch has to begin in the same iteration, so
    // the step looks for its object on each tick and adds no delay.
    if (frame == 12) world->players[5] = scene.target;
    ASSERT_EQ(runner.Tick(), PlayRunner::Status::Running);
    engine::Input::BeginFrame();
    if (engine::Input::touchCount() == 1 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began) began = frame;
  }
  EXPECT_EQ(began, 12);
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
  engine::Input::BeginFrame();
  engine::Input::BeginFrame();
  // The map holds a plain pointer to the target, so it is emptied before the target is destroyed.
  world->players.clear();
  engine::DestroyImmediate(scene.target);
  engine::DestroyImmediate(engine::Camera::main()->gameObject());
}

// However many taps a talk takes (a tap on a typing line only completes it), `talk close` taps on
// until the talk screen goes, and fails naming the wait when it never does.
TEST_F(PlayRunnerTest, TalkCloseTapsOnUntilTheTalkEnds) {
  GameObject* talk = GameObject::Create("NpcTalkUI");
  world->roots["NpcTalkUI"] = talk;
  int taps = 0;
  int closesAfter = 0;
  Touchable("NextButton", talk)->onClick.Add([&](GameObject*) {
    // The talk ends when its object becomes inactive. NpcTalkUI is never added to world->open in
    // this test, so the step has to notice the end from the object.
    if (++taps == closesAfter) talk->SetActive(false);
  });
  // One tap and four taps are run with the same script line, which shows that the step repeats its
  // tap for as long as the talk is shown and stops with the tap that closes it.
  for (const int needed : {1, 4}) {
    SCOPED_TRACE(needed);
    taps = 0;
    closesAfter = needed;
    // The case before ended by hiding the talk, so it is shown again before the next run.
    talk->SetActive(true);
    out.clear();
    PlayRunner runner = Runner();
    runner.Add(PlayScript::Parse("talk close 20"));
    EXPECT_EQ(RunAll(runner), PlayRunner::Status::Finished);
    EXPECT_EQ(taps, needed);
    EXPECT_EQ(out.back(), "talk closed");
  }
  // The tap counter never reaches a negative number, so the talk stays open and the step has to
  // give up at its limit of 5 frames.
  closesAfter = -1;
  talk->SetActive(true);
  PlayRunner runner = Runner();
  runner.Add(PlayScript::Parse("talk close 5"));
  EXPECT_EQ(RunAll(runner), PlayRunner::Status::Failed);
  EXPECT_EQ(runner.Error(), "line 1: talk close 5: the talk's end not reached within 5 frames");
  engine::DestroyImmediate(talk);
}

}  // namespace
