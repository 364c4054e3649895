#pragma once
// The command language of a play file or the terminal, one command a line. A path starts with an
// open screen's name ("LoginUI/StartButton") or a root object's ("UI Root/LoginUI/StartButton").
//   screens                      the open screens, one a line
//   tree <screen|path>           a screen's (or an object's) widget tree
//   file <name>                  whether that file of the temporary cache folder exists, and a
//                                picture's width and height ("file last.png")
//   click <path>                 press, release and click
//   press <path> [down|up]       press (default) or release
//   press <path> hold <frames>   press, hold that many frames, release
//   drag <path> <dx> <dy> [frames]  one drag of that many pixels, held for that many frames
//                                before the release (a held stick moves on them)
//   type <path> <text> [replace] [leave]  selects the input and types the text into it (replace:
//                                over its text; leave: then leaves the input)
//   tree <path> if open          the same, skipped (saying so) while the path's screen is closed
//   click <path> [x y] if open     (a screen that shows only on some runs)
//   wait screen <name> [frames]  until the screen is open; "<a>|<b>" waits for either and names it
//   wait stage <name> [frames]   until the stage is reached ("eGS_Main")
//   wait shown <path> [frames]   until the widget at the path is shown (a button a push brings)
//   wait hidden <path> [frames]  until the widget is hidden or gone (a button an answer takes away)
//   wait text <path> <text> [frames]  until a shown label at or below the path holds the text (a
//                                hint or a label an answer fills)
//   wait scene <id> [frames]     until the world scene of that id is the current one
//   wait walk [frames]           until the walk `walkto ... start` began has ended
//   wait objects <kind> <count> [frames]  until the scene holds at least that many objects of
//                                the kind ("player": the local player and the others in sight)
//   wait objects <kind> id <id> [frames]  until the scene holds that object, active
//   wait fight <select|use|finished|end> [frames]
//                                until the battle room reaches that state (select: commands may be
//                                chosen, or the room has finished, said so; end: back in the world
//                                with the main-scene screens shown, or held back for 120 frames by
//                                a screen of the player's) or the battle has ended
//   frames <n>                   runs n frames
//   frames <n> if done           the same, skipped when the last `if open`/`if shown` step was
//                                skipped (the frames a conditional step needs); `wait ... if done`
//                                and `fight ... if done` likewise (the battle a conditional click begins)
//   objects [kind]               the scene objects of a kind ("eGOT_Npc" or "npc") or of every kind
//   path <x> <z> <x> <z>         the corners of a navigation path between two ground points
//   pets                         every team and bag pet, one a line
//   pet lock <container> <pos>   the pet store's request of that name, then waits for the store's
//   pet rename <c> <pos> <name>    next team or bag change (container 1 team, 2 bag)
//   pet switch <c1> <p1> <c2> <p2>
//   pet toteam <bag pos>
//   pet tobag <team pos>
//   pet release <c> <pos>
//   actor <path>                 a world object's position, speed, walk, ride and animator flags,
//                                and whether the main camera follows it ("player": the local player)
//   items                        the bag in its order (id, name, count) and its two red points
//   item use <id> [frames]       the bag's use and hold buttons for an item, then waits for the
//   item carry <id> [frames]       server's answer
//   buy <product id> [frames]    a purchase of the charge row, until its order reaches the SDK
//                                ("if sold": a purchase turned down before the SDK is passed over)
//   pay confirm|cancel [frames]  the person at the payment sheet for the latest held buy request:
//                                confirm posts its order to the local payment platform and, once
//                                accepted, answers the request with success; cancel answers it
//                                with failure and tells the platform nothing
//   walkto <x> <z> [scene] [frames]  an auto-walk of the local player, until its end
//   walkto <x> <z> [scene] start     the same walk, going on at once (other commands run while
//                                    it walks; `wait walk` waits for its end)
//   player                       the local player's id, role, scene, position, speed and walk state
//   clipboard                    the text the clipboard holds, quoted (empty before any copy)
//   dev <command words>          sends the developer-command record ("dev fightlead 14"), which
//                                only a server started with its developer flag accepts
//   fight                        the battle room: kind, state, round, countdown and the local
//                                player's camp, then each camp's players and positions' pets,
//                                then the battle screen's panel groups and its two pet plates
//   fight skill <slot> [target [position]]  the battle commands the battle screen's buttons
//   fight switch <bag index> [position]       send: a skill, a pet switch, a ball used from the
//   fight ball <item id>           battle bag, running away, automatic battle on or off; a
//   fight run                      position names a double battle's own pet (else position 1)
//   fight auto on|off
//   fight throw <dx> <dy> [id]   a ball the player holds (that one, else the ball list's first)
//                                offered for throwing, then a one-finger drag from it through the
//                                engine's input with that flick in pixels
//   lineup <place>               the line-up manager's queue place, as the server's queue push will
//   touch <path>                 a tap on a scene object at its screen point, through the
//   tap <kind> <id>                engine's input (tap and touch are one command; the kind as
//                                "eGOT_Player" or "player"); a drop ("drop") is picked with the
//                                main screen's pick button, shown while the player stands by it
//   zone                         the evolve-stone zone: whether the scene is a zone's, and the
//   zone enter <id>                server's last report; enter and exit send the zone manager's
//   zone exit                      requests, as the zone's NPC will
// Words are split at white space; a double-quoted word keeps its spaces ("UI Root/LoginUI"), with
// \" and \\ inside. "#" starts a comment outside quotes; blank lines are skipped.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A line that is not a command; what() names the line.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The play world's refusal of a pet request naming an empty position.
inline constexpr const char* kNoPetAtPosition = "no pet at that position";

struct PlayCommand {
  enum class Kind { Screens, File, Tree, Click, Press, Drag, Type, WaitScreen, WaitStage, WaitObjects, Frames, Objects, Path, Pets, Pet, Actor, Scene, Items, Item, Buy, WalkTo, WaitWalk, Player, Touch, Fight, Open, WaitFight, Replay, LineUp, Shows, Talk, Zone, Gym, GoldZone, Hunting, Dev, State, WaitState, Currency, Vip, Npcs, WaitBlink, Debug, Route, Activities, Stamina, Quests, WaitShown, Pay, Runes, NpcFight, Daily, Guide, Tower, SevenDay, Duel, Clipboard, WaitHidden, WaitText, WaitLabel, WaitScene, WaitChanged, WaitTouchable };

  // The frames a wait allows when the line names none.
  static constexpr std::int32_t kDefaultWaitFrames = 600;
  // The frames a step that touches a widget or a scene object waits for it to be there and take
  // touches (what a server answer or an animation brings) before it fails. Frames of a test run as
  // fast as the machine steps them, so this covers a slow answer on a busy sanitizer build.
  static constexpr std::int32_t kTouchFrames = 1800;

  Kind kind = Kind::Frames;
  // The path, screen or stage name.
  std::string target;
  // What `type` types; dev: the developer command; press key: the key.
  std::string text;
  // press: down (true) or up.
  bool down = true;
  // tree, click: skipped while the screen the path starts at is not open.
  bool ifOpen = false;
  // tree, click, type: skipped while the path's widget is not shown (its screen closed, the
  // widget missing or hidden): for a panel that shows only on some runs.
  bool ifShown = false;
  // `wait screen <name> [frames] if comes`: a screen not open by the limit is passed over.
  bool ifComes = false;
  // `pet release <c> <pos> if held`: skipped while no pet stands at the position.
  bool ifHeld = false;
  // `frames <n> if done` (and a wait, fight or tap step): run only when the last `if open`/`if shown`
  // step was not skipped.
  bool ifDone = false;
  // drag: the pixels moved; click: the offset from the widget's centre, when `offset` is set.
  bool offset = false;
  float dx = 0.0f;
  float dy = 0.0f;
  // path: the two ground points (x, z, x, z); walkto: the target point (x, z).
  float points[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  // walkto: the target scene; 0 for the current one.
  std::int32_t scene = 0;
  // walkto: only start the walk.
  bool start = false;
  // pet, item: the words after the verb (the request's name first).
  std::vector<std::string> args;
  // buy: the charge row's id; lineup: the place in the queue; wait objects: the count; click
  // link: the span's number (from 1).
  std::uint32_t product = 0;
  // frames: the count; waits (and pet, item, buy): the limit; drag: the frames held.
  std::int32_t frames = 0;
  // open: the page a screen with pages opens on; none opens the screen as it is.
  std::optional<std::int32_t> tab;
  // 1-based line of its source, for messages.
  std::int32_t line = 0;
  // The play file it came from ("battle.play"), named in its messages; empty for the terminal.
  std::string file;
  // The line as written, trimmed.
  std::string source;
};

class PlayScript {
 public:
  // Every command of the text; throws PlayError at the first bad line.
  static std::vector<PlayCommand> Parse(std::string_view text);
  // One line; an empty or comment line gives no command (false). Throws PlayError.
  static bool ParseLine(std::string_view line, std::int32_t lineNumber, PlayCommand& out);
  // The text with control bytes written as \xNN, so that an echoed line cannot drive the
  // terminal.
  static std::string Printable(std::string_view text);
  // The words of a line, quotes resolved; throws PlayError on an unclosed quote.
  static std::vector<std::string> Split(std::string_view line, std::int32_t lineNumber);
};
