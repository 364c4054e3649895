#pragma once
// Runs play commands against the running client, frame by frame: Tick() once before each frame
// runs every command that needs no frame and stops at one that does (a wait, a run of frames).
// What the commands look at (open screens, their objects, the stage) comes through IPlayWorld.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "play/play_script.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/math.h"

namespace engine {
class GameObject;
}

class IPlayWorld {
 public:
  virtual ~IPlayWorld() = default;
  // The open screens' names, in opening order.
  virtual std::vector<std::string> OpenScreens() = 0;
  // The root object of an open screen; null when no screen of that name is open.
  virtual engine::GameObject* ScreenRoot(const std::string& name) = 0;
  // Opens the screen of that class through the screen manager, on the page when one is named (a
  // screen with pages); the reason when it cannot.
  virtual std::optional<std::string> OpenScreen(const std::string& name, std::optional<std::int32_t> /*tab*/ = std::nullopt) {
    return "no screen manager in this client (" + name + ")";
  }
  // Whether the client stands in the named stage (switch finished); none for a name that is no
  // stage.
  virtual std::optional<bool> InStage(const std::string& name) = 0;
  // The scene objects of a kind ("eGOT_Npc"), or of every kind for the empty name: per kind a
  // count line, then one line per object. None for a name that is no kind.
  virtual std::optional<std::vector<std::string>> SceneObjects(const std::string& kind) = 0;
  // The node of the scene object of a kind ("eGOT_Player" or "player") and id: null when the kind
  // holds no such object or it has no node, none for a name that is no kind.
  virtual std::optional<engine::GameObject*> SceneObjectNode(const std::string& kind, std::uint32_t id) {
    (void)kind;
    (void)id;
    return std::nullopt;
  }
  // The current world scene as "<id> <name> <scene file>", or none before the first scene.
  virtual std::optional<std::string> CurrentScene() = 0;
  // The corners of a path over the loaded scene's navigation mesh between two ground points;
  // empty when there is none.
  virtual std::vector<engine::Vector3> NavPath(engine::Vector2 from, engine::Vector2 to) = 0;
  // The lines of `pets`. A client without a pet store has none to show.
  virtual std::vector<std::string> Pets() { return {"pets: no pet store in this client"}; }
  // The lines of `npcs`: every NPC the server announced, with its status and state.
  virtual std::vector<std::string> Npcs() { return {"npcs: no NPC manager in this client"}; }
  virtual std::vector<std::string> Quests() { return {"quests: no quest manager in this client"}; }
  // The lines of `achievements`: each page row's progress and state, the points and the boxes.
  virtual std::vector<std::string> Achievements() { return {"achievements: no achievement manager in this client"}; }
  virtual std::vector<std::string> NpcFight(std::uint32_t /*npcCfgId*/) { return {"npcfight: no NPC battle manager in this client"}; }
  // `quest go <id>`: the tracker's go action for the quest, and where the walk it started leads.
  virtual std::string QuestGo(std::uint32_t) { return "quest go: no quest walk in this client"; }
  // Sends the `pet` request the words name; why it could not be sent, or none.
  virtual std::optional<std::string> PetRequest(const std::vector<std::string>& args) {
    (void)args;
    return "no pet store in this client";
  }
  // The lines of `pet info <container> <pos>`: the pet tools' answers for that pet; why there are
  // none, as the error.
  virtual std::vector<std::string> PetInfo(std::uint32_t container, std::uint32_t pos, std::string& error) {
    (void)container;
    (void)pos;
    error = "no pet store in this client";
    return {};
  }
  // Whether the pet store heard from the server since the last PetRequest.
  virtual bool PetRequestAnswered() { return true; }
  // The local player object's node (the object path "player"); none without a player.
  virtual engine::GameObject* PlayerNode() { return nullptr; }
  // The lines of `items`. A client without a bag has none to show.
  virtual std::vector<std::string> Items() { return {"items: no bag in this client"}; }
  // "currency <type> <amount>" per amount held (above 0), in type order.
  virtual std::vector<std::string> Currency() { return {"currency: no currencies in this client"}; }
  // "vip <level> paid <total>", "card <type> days <n> claimed <0|1>" per card held, "forever <0|1>".
  virtual std::vector<std::string> Vip() { return {"vip: no VIP state in this client"}; }
  // "activity <type> number <n> open <0|1> from <start> to <end> UTC rewards <group>:<entries>,..." per
  // entry of the last activity list, in the server's order.
  virtual std::vector<std::string> Activities() { return {"activities: no activities in this client"}; }
  // The rune bag by index, then the runes each team pet wears.
  virtual std::vector<std::string> Runes() { return {"runes: no rune bag in this client"}; }
  // "tower type <t> layer <cleared>" per tower the server named, "tower auto today <n>", then the
  // run: "tower run none" or "tower run tower <t> layer <l> id <row> lineup <ids> index <i> busy <actions>".
  virtual std::vector<std::string> Tower() { return {"tower: no rune tower in this client"}; }
  // "power" or "fatigue": value, ceiling, today's purchases, countdown and each window's state.
  virtual std::vector<std::string> Stamina(const std::string& kind) { return {kind + ": no stamina in this client"}; }
  // "task <id> <kind> <progress>/<target> going|ready|taken" per task row, then today's and the
  // week's activeness and the boxes opened.
  virtual std::vector<std::string> Daily() { return {"daily: no daily tasks in this client"}; }
  virtual std::vector<std::string> SevenDay() { return {"sevenday: no seven-day activity in this client"}; }
  // Sends the claim the words name ("claim <task id>", "box <box id>"); why it could not, or none.
  virtual std::optional<std::string> DailyRequest(const std::vector<std::string>& args) {
    (void)args;
    return "no daily tasks in this client";
  }
  // The line telling the server's answer to the last daily claim, once it came.
  virtual std::optional<std::string> DailyAnswer() { return std::string(); }
  // Starts the `item` action the words name ("use <id>", "carry <id>"); why it could not start,
  // or none.
  virtual std::optional<std::string> ItemRequest(const std::vector<std::string>& args) {
    (void)args;
    return "no bag in this client";
  }
  // The line telling the server's answer to the last item action, once it came.
  virtual std::optional<std::string> ItemAnswer() { return std::string(); }
  // `duel invite`: asks the server for the role of that exact name and invites it (a new command
  // when `first`, else a retry); why it could not, or none.
  virtual std::optional<std::string> DuelInvite(const std::string& name, bool first) {
    (void)name;
    (void)first;
    return "no duels in this client";
  }
  // The code of the latest answer to the command's invitations (0 once one stood); none yet.
  virtual std::optional<std::uint32_t> DuelAnswer() { return std::nullopt; }
  // `duel cancel`: withdraws the invitations this player sent that stand; the line saying how many.
  virtual std::string DuelCancel() { return "duel: no duels in this client"; }
  // Starts a purchase of the charge row through the SDK logic; why it could not start, or none.
  virtual std::optional<std::string> Buy(std::uint32_t product) {
    (void)product;
    return "no SDK logic in this client";
  }
  // Once the purchase that Buy started has reached the SDK, the line that says so; once it has
  // failed on the way, why (with `failed` set); none while it is under way.
  virtual std::optional<std::string> BuyOutcome(bool& failed) {
    failed = true;
    return "no SDK logic in this client";
  }
  // The person at the payment sheet answers the latest held buy request: confirm (through the
  // payment platform) or cancel; why it could not start, or none.
  virtual std::optional<std::string> Pay(bool confirm) {
    (void)confirm;
    return "no payment sheet in this client";
  }
  // Whether the latest buy request still waits at the payment sheet.
  virtual bool IsPayHeld() { return false; }
  // Whether a purchase started (by a click or `buy`) still waits for the backend's order: until
  // then the sheet's latest buy request is an older one.
  virtual bool PurchaseUnderWay() { return false; }
  // The line of the payment's end once it came (the platform's refusal included), none before.
  virtual std::optional<std::string> PayOutcome() { return "no payment sheet in this client"; }
  // Starts an auto-walk of the local player to the ground point, in the scene (0: the current
  // one); why it could not start, or none.
  virtual std::optional<std::string> WalkTo(engine::Vector2 point, std::int32_t scene) {
    (void)point;
    (void)scene;
    return "no auto-walk in this client";
  }
  // Once the walk has ended: "walk finished|walk ended early <isFinished> <fromClick> at (x, y, z)", an early end
  // followed by its reason.
  virtual std::optional<std::string> WalkResult() { return std::nullopt; }
  // "player <id> role <role id> scene <id> at (x, y, z) speed s idle|walking", or "no player".
  virtual std::string Player() { return "no player"; }
  // The lines of `replay`: the skill performances played since the last call, each with its steps
  // and its end.
  virtual std::vector<std::string> Replay() { return {"replay: no performances in this client"}; }
  // Raises the line-up manager's queue place; the line it prints.
  // The full-screen show queue: per module its waiting records, whether one runs and for how long.
  virtual std::vector<std::string> Shows() { return {"shows: no show queue in this client"}; }
  // The tutorial: the guide running (type, row, the screen it waits for), the queue, and the types
  // the server holds complete.
  virtual std::vector<std::string> Guide() { return {"guide: no guide in this client"}; }
  // The file of that name in the temporary cache folder: missing, or its size and, for a
  // picture, its width and height.
  virtual std::string CacheFile(const std::string& name) { return "file " + name + ": no cache folder in this client"; }
  // Runs the talk the words name ("hatch give"): the lines said, or why it could not run (with
  // `refused` set).
  virtual std::vector<std::string> Talk(const std::vector<std::string>& args, bool& refused) {
    (void)args;
    refused = true;
    return {"no NPC talks in this client"};
  }
  // The lines of `state <feature>`: what the feature's manager holds now; or why there is none
  // (with `refused` set).
  virtual std::vector<std::string> State(const std::string& feature, bool& refused) {
    (void)feature;
    refused = true;
    return {"no feature states in this client"};
  }
  // `route [start|point|stop|replay]`: switches the route recorder on or off or asks it for the
  // player's current point, or starts walking the recorded route with the developer walk
  // controller; without words, the recorder's state and the last recorded route. Why not (with
  // `refused` set) without a player or, for a replay, without a route.
  virtual std::vector<std::string> Route(const std::vector<std::string>& args, bool& refused) {
    (void)args;
    refused = true;
    return {"no route recorder in this client"};
  }
  // Once the replay has walked its last point: "route walked N points to (x, y, z)".
  virtual std::optional<std::string> RouteReplayResult() { return std::string("no route recorder in this client"); }
  // `debug [caption]`: presses the debug menu's button of that caption (the words joined by
  // blanks), then lists the buttons the menu draws; why not (with `refused` set) when it has no
  // such button or the client has no debug menu.
  virtual std::vector<std::string> Debug(const std::vector<std::string>& args, bool& refused) {
    (void)args;
    refused = true;
    return {"no debug menu in this client"};
  }
  // The lines of `zone` (the words after it: none, "enter <id>" or "exit").
  virtual std::vector<std::string> Zone(const std::vector<std::string>& args) {
    (void)args;
    return {"zone: no evolve-stone zones in this client"};
  }
  // The lines of `gym` and `goldzone` (the words after them: "enter <id> [item]", "quit", "exit").
  virtual std::vector<std::string> Gym(const std::vector<std::string>& args) {
    (void)args;
    return {"gym: no gyms in this client"};
  }
  virtual std::vector<std::string> GoldZone(const std::vector<std::string>& args) {
    (void)args;
    return {"goldzone: no gold zone in this client"};
  }
  virtual std::vector<std::string> Hunting(const std::vector<std::string>& args) {
    (void)args;
    return {"hunting: no hunting zone in this client"};
  }
  // For a kind whose objects are not touched in the world (drops): the screen button that acts on
  // the object, or why there is none (in `why`); none for the kinds a tap touches.
  virtual std::optional<engine::GameObject*> TapButton(const std::string& kind, std::uint32_t id, std::string& why) {
    (void)kind;
    (void)id;
    (void)why;
    return std::nullopt;
  }
  virtual std::string LineUp(std::uint32_t place) { return "lineup: no line-up manager in this client (place " + std::to_string(place) + ")"; }
  // The lines of `fight`: the current battle room, or "no battle".
  virtual std::vector<std::string> Fight() { return {"no battle"}; }
  // Sends the `fight` action the words name ("skill 1 1", "run", "auto on"): the line telling
  // what was done, or why it could not be (with `refused` set).
  virtual std::string FightAction(const std::vector<std::string>& args, bool& refused) {
    (void)args;
    refused = true;
    return "no battle";
  }
  // `fight throw`: offers that ball (0: the first the player holds, in the ball list's order) for
  // the drag and gives its screen point; none, with `why` said, without a wild battle choosing
  // commands or such a ball in the bag.
  virtual std::optional<engine::Vector2> OfferThrowBall(std::uint32_t itemId, std::string& why) {
    (void)itemId;
    why = "no battle";
    return std::nullopt;
  }
  // After the drag's release: the line on what became of the offered ball.
  virtual std::string ThrownBall() { return "no battle"; }
  // Sends the developer-command record with that line; why it could not be sent, or none.
  virtual std::optional<std::string> DevCommand(const std::string& line) {
    (void)line;
    return "no game connection in this client";
  }
  // The line of `wait fight <state>` once the room is in that state or the battle has ended;
  // none while neither holds.
  virtual std::optional<std::string> FightReached(const std::string& state) {
    (void)state;
    return "battle ended";
  }
  // One line on the world object whose node this is; none when no scene object has that node.
  virtual std::optional<std::string> Actor(const engine::GameObject& node) = 0;
  // The eye row a blinking model shows (0: open); none for a node without blinking eyes.
  virtual std::optional<std::int32_t> BlinkRow(const engine::GameObject&) { return std::nullopt; }
};

class PlayRunner {
 public:
  enum class Status { Running, Finished, Failed };
  using Output = std::function<void(const std::string&)>;

  PlayRunner(std::shared_ptr<IPlayWorld> world, Output output);

  // Queues commands behind the ones still to run.
  void Add(std::vector<PlayCommand> commands);
  // Queues a play file's commands: a failure names the file and line ("battle.play line 18: ..."),
  // the file's end is said ("play: battle.play ran to its end"), and a failure that stops the run
  // names each later file as not run.
  void AddFile(std::vector<PlayCommand> commands, const std::string& file);
  // Parses and queues one terminal line (numbered from 1 over the calls); a bad line is reported
  // and dropped (false).
  bool AddLine(const std::string& line);
  // Where the steps a player would not tell go, echo and lines: those that only look (`tree`,
  // `state`, `items`, ...), wait (`wait ...`) or let frames pass (`frames`). The output keeps the
  // steps that act, their answers, and what the runner says of the files. Unset, all goes to the
  // output.
  void SetLogOutput(Output out) { logOutput = std::move(out); }
  // Whether the step running now asks for that screen: opens it, waits for it, or acts on a path
  // that starts at it (a click on its close button). A screen's opening and closing belong to
  // the told road only there.
  bool StepNames(const std::string& screen) const;
  // A failing command ends the run (a play file) or is reported and skipped (the terminal).
  void SetStopOnError(bool stop) {
    HOTFIX_VOID(PlayRunner, SetStopOnError, stop);
    stopOnError = stop;
  }

  // Call once before each frame. Running while a command waits for frames; Finished when nothing
  // is queued; Failed (for good, with Error()) when a command failed and errors stop the run.
  Status Tick();
  const std::string& Error() const { return error; }
  // For a run stopped from outside (a frame limit, a signal): where the queue stood ("play:
  // battle.play stopped at line 18 (wait fight select 3000)") and each later file, not run.
  std::vector<std::string> Unfinished() const;
  // The commands and lines that failed so far (the terminal goes on after each).
  std::int32_t Failures() const { return failures; }
  bool Idle() const {
    HOTFIX_RET(PlayRunner, Idle);
    return queue.empty();
  }

  // The widget tree below an object, one object a line, two spaces deeper per level.
  static std::vector<std::string> Tree(const engine::GameObject& root);

 private:
  // Runs the front command: true when it is done, false when it needs another frame; throws
  // PlayError when it fails.
  bool Run(PlayCommand& command);
  // A path whose first segment names an open screen starts at that screen's root; any other path
  // starts at a root object, as the UI driver reads it.
  engine::GameObject* Resolve(const std::string& path);
  static std::string FullPath(const engine::GameObject& go);
  bool Wait(const PlayCommand& command, bool reached, const std::string& what);
  // Prints a listing of a feature and keeps the feature's state for `wait changed` (true).
  bool Listed(const std::string& feature, const std::vector<std::string>& lines);
  // One frame of a bounded wait: true once reached; false (another frame) while `counter` is under
  // `limit`, counting the frame; past the limit the step fails with `why`.
  bool WaitBounded(const PlayCommand& command, bool reached, std::int32_t& counter, std::int32_t limit, const std::string& why);
  // The widget at the path once it is there and takes touches; null for another frame while the
  // touch budget lasts, then the step fails with why it could not touch.
  engine::GameObject* Touchable(const PlayCommand& command, const std::string& path);
  // An `if open` command whose screen is closed: says it is skipped (true).
  bool SkippedClosed(const PlayCommand& command);
  // One frame of `fight throw`.
  bool Throw(const PlayCommand& command);
  void Fail(const PlayCommand& command, const std::string& why);
  // A line of the running step, to its output.
  void Say(const std::string& line) { (looking && logOutput ? logOutput : output)(line); }
  // Says so for each file at the front whose commands have all finished.
  void ReportFinishedFiles();

  std::shared_ptr<IPlayWorld> world;
  Output output;
  Output logOutput;
  bool looking = false;  // the running step only looks
  std::deque<PlayCommand> queue;
  // The queued play files in order, each with its commands still to finish.
  std::deque<std::pair<std::string, std::size_t>> files;
  bool started = false;  // the front command has been echoed and begun
  bool walkStarted = false;  // a `walkto ... start` walk no `wait walk` has seen end
  std::int32_t waited = 0;
  std::int32_t touchWaited = 0;  // frames the front command has waited for its target to take touches
  engine::Vector2 throwStart;  // where `fight throw` put the finger down
  bool touchDown = false;  // `touch` has put its finger down
  bool paySent = false;  // `pay` has answered the sheet and waits for the outcome
  bool boxBeforeBuy = false;  // the confirm box was open as `buy` began
  // The lines each feature's state last printed (`state`, its listing, a wait on it), which
  // `wait changed` compares with.
  std::map<std::string, std::vector<std::string>> listed;
  bool lastConditionalSkipped = false;  // what `frames ... if done` asks of the step before
  bool stopOnError = true;
  std::int32_t linesAdded = 0;
  bool failed = false;
  std::int32_t failures = 0;
  std::string error;
};
