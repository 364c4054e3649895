/*
 * Checks how script text becomes a list of commands and which texts are refused. Each test hands
 * PlayScript::Parse a text with one command per line and reads the returned PlayCommand list by
 * position; no command is played and the tests share no state. The commands share a small set of
 * fields, so what target, args, product and frames hold depends on kind. A text that breaks a rule
 * throws PlayError, whose exact wording is compared in some tests while others only check that it
 * is thrown.
 */
#include "play/play_script.h"

#include <gtest/gtest.h>

namespace {

using Kind = PlayCommand::Kind;

// Walks through the grammar in five scripts: commands, world, battle, later and shown. The size
// checks are ASSERTs because the lines after them index into the vector; with EXPECT, a short list
// would lead on to reads past its end. Many checks are not in script order, so to match an index
// to its script line, count from 0 and only the lines that hold a command.
TEST(PlayScriptTest, EachCommandParsesWithItsArguments) {
  const std::vector<PlayCommand> commands = PlayScript::Parse(
      "# the road\n"
      "screens\n"
      "\n"
      "tree LoginUI   # a comment\n"
      "click \"UI Root/LoginUI/Start Button\"\n"
      "press a/b up\n"
      "press a/b\n"
      "drag View/Item 30 -40.5\n"
      "type Panel/Name \"Ann \\\"the\\\" Bold \\\\ #1\"\n"
      "wait screen SelectServerUI\n"
      "wait stage eGS_Main 900\r\n"
      "frames 12\n"
      "wait objects player 2 3000");
  // Thirteen script lines give eleven commands, since the comment line and the blank line produce
  // none.
  ASSERT_EQ(commands.size(), 11u);
  EXPECT_EQ(commands[10].kind, Kind::WaitObjects);
  EXPECT_EQ(commands[10].target, "player");
  // The object count goes into product, the same field that holds the product id of buy, the
  // number of click's link and the place of lineup. In "wait objects player 2 3000" the 2 lands in
  // product and the 3000 in frames.
  EXPECT_EQ(commands[10].product, 2u);
  EXPECT_EQ(commands[10].frames, 3000);
  EXPECT_EQ(commands[0].kind, Kind::Screens);
  EXPECT_EQ(commands[0].line, 2);
  EXPECT_EQ(commands[1].kind, Kind::Tree);
  EXPECT_EQ(commands[1].target, "LoginUI");
  // source keeps the line as written, with its trailing comment and the spaces before it, while
  // target above stops at the word itself.
  EXPECT_EQ(commands[1].source, "tree LoginUI   # a comment");
  EXPECT_EQ(commands[2].kind, Kind::Click);
  EXPECT_EQ(commands[2].target, "UI Root/LoginUI/Start Button");
  EXPECT_EQ(commands[3].kind, Kind::Press);
  EXPECT_FALSE(commands[3].down);
  // A press without a direction means down, so "press a/b" sets the flag that "press a/b up"
  // leaves false.
  EXPECT_TRUE(commands[4].down);
  EXPECT_EQ(commands[5].kind, Kind::Drag);
  EXPECT_FLOAT_EQ(commands[5].dx, 30.0f);
  EXPECT_FLOAT_EQ(commands[5].dy, -40.5f);
  // For drag, frames is the optional hold and is 0 when left out. It does not fall back to
  // kDefaultWaitFrames as the frame limits do.
  EXPECT_EQ(commands[5].frames, 0);
  EXPECT_EQ(commands[6].kind, Kind::Type);
  EXPECT_EQ(commands[6].text, "Ann \"the\" Bold \\ #1");
  EXPECT_EQ(commands[7].kind, Kind::WaitScreen);
  EXPECT_EQ(commands[7].target, "SelectServerUI");
  EXPECT_EQ(commands[7].frames, PlayCommand::kDefaultWaitFrames);
  EXPECT_EQ(commands[8].kind, Kind::WaitStage);
  // This script line ends in \r\n. Getting 900 shows that the carriage return is not kept as part
  // of the last word, where it would break the whole-number rule for frame limits.
  EXPECT_EQ(commands[8].frames, 900);
  EXPECT_EQ(commands[9].kind, Kind::Frames);
  EXPECT_EQ(commands[9].frames, 12);
  EXPECT_EQ(commands[9].line, 12);

  const std::vector<PlayCommand> world =
      PlayScript::Parse("objects\nobjects eGOT_Npc\npath 12 10 -20.5 6\nwalkto 20 6.5\nwalkto 20 10 102 3000\nplayer\n"
                        "walkto 16 10 start\nwalkto 16 10 102 start\nwait walk\nwait walk 90\nfight\nreplay");
  // Covers the commands about the scene and its objects. In walkto the word "start" may take the
  // place of the frame limit, with or without a scene before it.
  ASSERT_EQ(world.size(), 12u);
  EXPECT_EQ(world[11].kind, Kind::Replay);
  EXPECT_FALSE(world[4].start);
  EXPECT_TRUE(world[6].start);
  // Scene 0 means that the line named no scene. The value is free for this because a written scene
  // id must be above 0; "walkto 20 6 0 start" is refused in the table below.
  EXPECT_EQ(world[6].scene, 0);
  // points holds the coordinates in the order they are written, x before z. A walkto fills the
  // first two and a path, with its two ends, fills four.
  EXPECT_FLOAT_EQ(world[6].points[0], 16.0f);
  EXPECT_EQ(world[7].scene, 102);
  EXPECT_TRUE(world[7].start);
  EXPECT_EQ(world[8].kind, Kind::WaitWalk);
  EXPECT_EQ(world[8].frames, PlayCommand::kDefaultWaitFrames);
  EXPECT_EQ(world[9].frames, 90);
  EXPECT_EQ(world[10].kind, Kind::Fight);
  EXPECT_EQ(world[3].kind, Kind::WalkTo);
  EXPECT_FLOAT_EQ(world[3].points[1], 6.5f);
  EXPECT_EQ(world[3].scene, 0);
  EXPECT_EQ(world[3].frames, PlayCommand::kDefaultWaitFrames);
  // Optional numbers are read by position: after x and z comes the scene, then the limit. "walkto
  // 20 10 102 3000" gives scene 102 and 3000 frames, so a limit can't be given without a scene
  // before it.
  EXPECT_EQ(world[4].scene, 102);
  EXPECT_EQ(world[4].frames, 3000);
  EXPECT_EQ(world[5].kind, Kind::Player);
  EXPECT_EQ(world[0].kind, Kind::Objects);
  EXPECT_EQ(world[0].target, "");

  const std::vector<PlayCommand> battle =
      PlayScript::Parse("fight skill 2\nfight skill 1 1\nfight switch 3\nfight auto on\nwait fight end 12000\nfight ball 100003\n"
                        "fight throw -20 400.5\nfight throw 0 90 100003\nfight skill 1 2 2\nfight switch 3 2");
  // For fight, args holds the words after the command name as text, numbers included. The parser
  // has already checked them, so a reader of args can rely on the action coming first and on its
  // numbers being above 0, apart from the pixel distances of throw.
  ASSERT_EQ(battle.size(), 10u);
  // A double battle's second pet, by its battle position.
  EXPECT_EQ(battle[8].args, (std::vector<std::string>{"skill", "1", "2", "2"}));
  EXPECT_EQ(battle[9].args, (std::vector<std::string>{"switch", "3", "2"}));
  EXPECT_EQ(battle[7].args, (std::vector<std::string>{"throw", "0", "90", "100003"}));
  EXPECT_EQ(battle[5].args, (std::vector<std::string>{"ball", "100003"}));
  EXPECT_EQ(battle[6].args[0], "throw");
  // A throw's distances are also parsed into dx and dy, which may be negative, zero or fractional.
  // The optional item id stays in args only.
  EXPECT_FLOAT_EQ(battle[6].dx, -20.0f);
  EXPECT_FLOAT_EQ(battle[6].dy, 400.5f);
  EXPECT_EQ(battle[0].args, (std::vector<std::string>{"skill", "2"}));
  EXPECT_EQ(battle[1].args, (std::vector<std::string>{"skill", "1", "1"}));
  EXPECT_EQ(battle[2].args, (std::vector<std::string>{"switch", "3"}));
  EXPECT_EQ(battle[3].args, (std::vector<std::string>{"auto", "on"}));
  EXPECT_EQ(battle[4].kind, Kind::WaitFight);
  EXPECT_EQ(battle[4].target, "end");
  // wait fight keeps its phase in target and its limit in frames.
  EXPECT_EQ(battle[4].frames, 12000);
  // A bare "start" is a flag of its own and is not repeated in args.
  EXPECT_TRUE(world[6].args.empty());

  // Steps for screens that show on some runs only, a wait for either of two screens, and a
  // developer command.
  const std::vector<PlayCommand> later = PlayScript::Parse(
      "tree LevelUI/Values if open\nclick LevelUI/Next if open\nclick Map/Texture -3 4 if open\nclick a/if\n"
      "wait screen LevelUI|ResultUI 300\ndev  fightlead   14\npet release 1 3");
  ASSERT_EQ(later.size(), 7u);
  EXPECT_EQ(later[0].kind, Kind::Tree);
  EXPECT_EQ(later[0].target, "LevelUI/Values");
  // The trailing "if open" becomes a flag and leaves target untouched. It has to be taken off
  // before the words are counted, or "tree LevelUI/Values if open" would look like a tree with too
  // many words.
  EXPECT_TRUE(later[0].ifOpen);
  EXPECT_TRUE(later[1].ifOpen);
  EXPECT_EQ(later[1].target, "LevelUI/Next");
  // Offset and condition combine: "click Map/Texture -3 4 if open" loses its last two words first,
  // and the -3 and 4 that remain are read as dx and dy.
  EXPECT_TRUE(later[2].ifOpen && later[2].offset);
  EXPECT_FLOAT_EQ(later[2].dy, 4.0f);
  // A path that merely ends in "if" is no condition, which takes the two separate words "if open"
  // or "if shown".
  EXPECT_FALSE(later[3].ifOpen);
  // The bar between two screen names is not split here. target carries both names as one string,
  // and whoever runs the wait has to separate them.
  EXPECT_EQ(later[4].target, "LevelUI|ResultUI");
  EXPECT_EQ(later[4].frames, 300);
  // A panel shown on some runs only: its steps are skipped while it is hidden.
  const std::vector<PlayCommand> shown = PlayScript::Parse("type UI/Panel/Input \"Oak\" if shown\nclick UI/Panel/Ok if shown");
  ASSERT_EQ(shown.size(), 2u);
  // "if shown" and "if open" set different flags, and one doesn't imply the other.
  EXPECT_TRUE(shown[0].ifShown && !shown[0].ifOpen);
  EXPECT_EQ(shown[0].text, "Oak");
  EXPECT_TRUE(shown[1].ifShown && !shown[1].offset);
  EXPECT_EQ(later[5].kind, Kind::Dev);
  // dev takes free text. Its words are joined again with single spaces, so the uneven gaps of "dev
  // fightlead   14" do not survive.
  EXPECT_EQ(later[5].text, "fightlead 14");
  EXPECT_EQ(later[6].args, (std::vector<std::string>{"release", "1", "3"}));
  EXPECT_EQ(world[1].target, "eGOT_Npc");
  EXPECT_EQ(world[2].kind, Kind::Path);
  EXPECT_FLOAT_EQ(world[2].points[2], -20.5f);
  EXPECT_FLOAT_EQ(world[2].points[3], 6.0f);
}

// Pins the wording of the refusals. The messages are compared whole, so adding a keyword to wait,
// changing a usage text or renaming an argument means updating the matching rows here.
TEST(PlayScriptTest, BadLinesAreRefusedNamingTheLineAndTheFault) {
  // The rows also fix which check speaks first. An unknown action is named before its words are
  // counted ("pet feed 1 1" complains about 'feed'), while a known action with the wrong number of
  // words gets the usage line ("pet lock 1"). A bad value is reported only once the count fits,
  // and then it is quoted.
  const struct {
    const char* text;
    // The full text of what(), starting with "line N: ". Long usage texts are split into adjacent
    // literals, which the language joins into one string, so where the split falls has no effect.
    const char* message;
  } cases[] = {
      {"fly away", "line 1: unknown command 'fly'"},
      {"screens\n\nclick", "line 3: usage: click <path> [<x> <y> | link <n>] [if open|if shown]"},
      {"click a b", "line 1: usage: click <path> [<x> <y> | link <n>] [if open|if shown]"},
      {"click a if seen", "line 1: click needs a number for the offset, not 'if'"},
      {"tree a if", "line 1: usage: tree <screen|path> [if open|if shown]"},
      {"dev", "line 1: usage: dev <developer command>"},
      {"pet release 1", "line 1: usage: pet info|lock|rename|switch|toteam|tobag|release|screen|heal ... (info <c> <pos>, lock <c> <pos>, "
                        "rename <c> <pos> <name>, switch <c1> <p1> <c2> <p2>, toteam <bag pos>, tobag <team pos> [if held], release <c> <pos> [if held], screen, heal)"},
      {"click a 1 north", "line 1: click needs a number for the offset, not 'north'"},
      {"click a link 0", "line 1: a link number must be a whole number above 0, not '0'"},
      {"duel", "line 1: usage: duel invite <role name> [frames] | duel cancel"},
      {"duel fight Ann", "line 1: duel takes invite or cancel, not 'fight'"},
      {"duel invite Ann soon", "line 1: the frame limit must be a whole number of frames, not 'soon'"},
      {"open", "line 1: usage: open <screen> [<tab>]"},
      {"open CommonPvpRankUI one", "line 1: open's page must be a whole number, not 'one'"},
      {"file", "line 1: usage: file <name>"},
      {"file ../last.png", "line 1: file takes a file name of the cache folder, not '../last.png'"},
      {"file ..", "line 1: file takes a file name of the cache folder, not '..'"},
      {"press a sideways", "line 1: press takes down or up, not 'sideways'"},
      {"press a hold 0", "line 1: press hold needs at least one frame"},
      {"press a keep 3", "line 1: press <path> hold <frames>"},
      {"press key P", "line 1: press key takes one lower-case letter or digit, not 'P'"},
      {"press key pq", "line 1: press key takes one lower-case letter or digit, not 'pq'"},
      {"press key", "line 1: usage: press key <letter or digit>"},
      {"wait blink", "line 1: usage: wait blink <path> [frames]"},
      {"wait blink a/b soon", "line 1: the frame limit must be a whole number of frames, not 'soon'"},
      {"drag a 1", "line 1: usage: drag <path> <dx> <dy> [frames]"},
      {"drag a 1 2 soon", "line 1: the hold must be a whole number of frames, not 'soon'"},
      {"drag a 1 far", "line 1: drag needs a number of pixels, not 'far'"},
      {"type a", "line 1: usage: type <path> <text> [replace] [leave] [if shown]"},
      {"type a b over", "line 1: type ends with 'replace', 'leave' or nothing, not 'over'"},
      {"type a \"open", "line 1: a quote is not closed"},
      {"wait screen", "line 1: usage: wait screen|stage|fight|objects <name> [frames]"},
      {"wait objects player", "line 1: usage: wait objects <kind> <count> [frames]"},
      {"wait objects player two", "line 1: the object count must be a whole number, not 'two'"},
      {"wait objects player id", "line 1: usage: wait objects <kind> id <id> [frames]"},
      {"wait objects player id x7", "line 1: the object id must be a whole number, not 'x7'"},
      {"wait screens Login", "line 1: wait takes screen, stage, walk, fight, objects, blink, shown, touchable, hidden, text, scene, state or changed, not 'screens'"},
      {"wait scene Login", "line 1: the scene id must be a whole number above 0, not 'Login'"},
      {"wait hidden", "line 1: usage: wait hidden <path> [frames]"},
      {"wait touchable", "line 1: usage: wait touchable <path> [frames]"},
      {"wait text HintsUI", "line 1: usage: wait text <path> <text> [frames]"},
      {"wait text HintsUI \"\"", "line 1: wait text needs a text to wait for"},
      {"wait label HintsUI", "line 1: usage: wait label <path> <text> [frames]"},
      {"wait stage eGS_Main -1", "line 1: the frame limit must be a whole number of frames, not '-1'"},
      {"frames 1.5", "line 1: frames must be a whole number of frames, not '1.5'"},
      {"frames 99999999999", "line 1: frames must be a whole number of frames, not '99999999999'"},
      {"Screens", "line 1: unknown command 'Screens'"},
      {"objects eGOT_Npc extra", "line 1: usage: objects [kind]"},
      {"path 1 2 3", "line 1: usage: path <x> <z> <x> <z>"},
      {"path 1 2 3 north", "line 1: path needs a number, not 'north'"},
      {"pet feed 1 1", "line 1: unknown pet request 'feed'"},
      {"pet lock 1", "line 1: usage: pet info|lock|rename|switch|toteam|tobag|release|screen|heal ... (info <c> <pos>, lock <c> <pos>, rename <c> <pos> <name>, "
                     "switch <c1> <p1> <c2> <p2>, toteam <bag pos>, tobag <team pos> [if held], release <c> <pos> [if held], screen, heal)"},
      {"pet screen 1", "line 1: usage: pet info|lock|rename|switch|toteam|tobag|release|screen|heal ... (info <c> <pos>, lock <c> <pos>, rename <c> <pos> <name>, "
                       "switch <c1> <p1> <c2> <p2>, toteam <bag pos>, tobag <team pos> [if held], release <c> <pos> [if held], screen, heal)"},
      {"pet switch 1 one 2 3", "line 1: a container or position must be a whole number, not 'one'"},
      {"actor", "line 1: usage: actor <path>"},
      {"items 3", "line 1: usage: items"},
      {"item use", "line 1: usage: item use|carry <item id> [frames]"},
      {"item use 600001 soon", "line 1: the frame limit must be a whole number of frames, not 'soon'"},
      {"item eat 70101", "line 1: unknown item action 'eat'"},
      {"item use letter", "line 1: an item id must be a whole number, not 'letter'"},
      {"buy", "line 1: usage: buy <product id> [frames] [if sold]"},
      {"buy -1", "line 1: a product id must be a whole number, not '-1'"},
      {"buy 1 soon", "line 1: the frame limit must be a whole number of frames, not 'soon'"},
      {"walkto 20", "line 1: usage: walkto <x> <z> [scene] [frames]"},
      {"walkto 20 6 town", "line 1: the scene id must be a whole number above 0, not 'town'"},
      {"walkto 20 6 101 300 start", "line 1: usage: walkto <x> <z> [scene] start"},
      {"walkto 20 6 0 start", "line 1: the scene id must be a whole number above 0, not '0'"},
      {"wait walk soon", "line 1: the frame limit must be a whole number of frames, not 'soon'"},
      {"wait walk 5 6", "line 1: usage: wait walk [frames]"},
      {"player 1", "line 1: usage: player"},
      {"clipboard now", "line 1: usage: clipboard"},
      {"replay now", "line 1: usage: replay"},
      {"fight now", "line 1: unknown fight action 'now'"},
      {"fight skill", "line 1: usage: fight [skill <slot> [target [position]] | switch <bag index> [position] | ball <item id> | throw <dx> <dy> [item id] | run | auto on|off]"},
      {"fight skill 0", "line 1: a slot, target, position, bag index or item id must be a whole number above 0, not '0'"},
      {"fight ball", "line 1: usage: fight [skill <slot> [target [position]] | switch <bag index> [position] | ball <item id> | throw <dx> <dy> [item id] | run | auto on|off]"},
      {"fight skill 1 2 0", "line 1: a slot, target, position, bag index or item id must be a whole number above 0, not '0'"},
      {"fight skill 1 2 2 1", "line 1: usage: fight [skill <slot> [target [position]] | switch <bag index> [position] | ball <item id> | throw <dx> <dy> [item id] | run | auto on|off]"},
      {"fight ball x1", "line 1: a slot, target, position, bag index or item id must be a whole number above 0, not 'x1'"},
      {"fight switch 2 3 4", "line 1: usage: fight [skill <slot> [target [position]] | switch <bag index> [position] | ball <item id> | throw <dx> <dy> [item id] | run | auto on|off]"},
      {"fight run away", "line 1: usage: fight [skill <slot> [target [position]] | switch <bag index> [position] | ball <item id> | throw <dx> <dy> [item id] | run | auto on|off]"},
      {"fight auto maybe", "line 1: fight auto takes on or off, not 'maybe'"},
      {"fight throw 0", "line 1: usage: fight [skill <slot> [target [position]] | switch <bag index> [position] | ball <item id> | throw <dx> <dy> [item id] | run | auto on|off]"},
      {"fight throw 0 up", "line 1: fight throw needs a number of pixels, not 'up'"},
      {"fight throw 0 9 ball", "line 1: a slot, target, position, bag index or item id must be a whole number above 0, not 'ball'"},
      {"wait fight over", "line 1: wait fight takes select, use, finished or end, not 'over'"},
      {"tap player 12 3", "line 1: usage: tap <scene object path> | tap <kind> <id>"},
      {"tap player Fennick", "line 1: an object id must be a whole number, not 'Fennick'"},
  };
  for (const auto& c : cases) {
    try {
      PlayScript::Parse(c.text);
      // Reached only when Parse did not throw. ADD_FAILURE records the miss without leaving the
      // test, so one accepted row does not hide the results of the rows after it.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const PlayError& e) {
      // Streaming the script text names the row, which the compared messages alone may not do:
      // several rows expect the same message. Only PlayError is caught, so an exception of another
      // type ends the loop and fails the test.
      EXPECT_EQ(std::string(e.what()), c.message) << c.text;
    }
  }
}

// The optional numbers of click and open are marked as given or not. offset separates "click a"
// from a click with dx and dy, and an empty tab separates "open MapUI" from an open that names a
// page, so neither needs a reserved number.
TEST(PlayScriptTest, ClickTakesAnOffsetAndOpenAScreen) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("click MapUI/Container/_MapTexture -120 40.5\nclick a\nopen MapUI\nopen CommonPvpRankUI 1");
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_TRUE(commands[0].offset);
  EXPECT_FLOAT_EQ(commands[0].dx, -120.0f);
  EXPECT_FLOAT_EQ(commands[0].dy, 40.5f);
  EXPECT_FALSE(commands[1].offset);
  EXPECT_EQ(commands[2].kind, Kind::Open);
  EXPECT_EQ(commands[2].target, "MapUI");
  EXPECT_FALSE(commands[2].tab.has_value());
  EXPECT_EQ(commands[3].target, "CommonPvpRankUI");
  EXPECT_EQ(commands[3].tab, 1);
}

// Two words after the click path can be an offset or "link <n>", and the word "link" decides. Then
// args holds "link", the number goes into product and offset stays false. A duel invite puts the
// name in target, with its limit in frames, whereas cancel is found in args.
TEST(PlayScriptTest, ClickTakesALinkSpanAndDuelInviteANameWithItsLimit) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("click AcceptPvpBoxUI/ContentLabel link 2\nduel invite Rival7 20000\nduel invite Ann\nduel cancel");
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[3].kind, Kind::Duel);
  EXPECT_EQ(commands[3].args, std::vector<std::string>{"cancel"});
  EXPECT_EQ(commands[0].kind, Kind::Click);
  EXPECT_FALSE(commands[0].offset);
  EXPECT_EQ(commands[0].args, (std::vector<std::string>{"link"}));
  EXPECT_EQ(commands[0].product, 2u);
  EXPECT_EQ(commands[1].kind, Kind::Duel);
  EXPECT_EQ(commands[1].target, "Rival7");
  EXPECT_EQ(commands[1].frames, 20000);
  EXPECT_EQ(commands[2].frames, PlayCommand::kDefaultWaitFrames);
}

TEST(PlayScriptTest, BuyKeepsTheProductAndItsFrameLimit) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("buy 7\nbuy 4294967295 90");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, Kind::Buy);
  EXPECT_EQ(commands[0].product, 7u);
  EXPECT_EQ(commands[0].frames, PlayCommand::kDefaultWaitFrames);
  // 4294967295 is the largest unsigned 32-bit value. It has to arrive unchanged, which a parse
  // through a signed 32-bit integer could not do.
  EXPECT_EQ(commands[1].product, 4294967295u);
  EXPECT_EQ(commands[1].frames, 90);
}

// Unlike "if open" and "if shown", the condition "if held" sets no flag here: it is added to args
// as one string, "if held". The limit is taken out of the words, so "pay cancel 30 if held" gives
// args of "cancel" and "if held" with 30 in frames.
TEST(PlayScriptTest, PayTakesConfirmOrCancelAndAFrameLimit) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("pay confirm\npay cancel 30");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, Kind::Pay);
  EXPECT_EQ(commands[0].args, std::vector<std::string>{"confirm"});
  EXPECT_EQ(commands[0].frames, PlayCommand::kDefaultWaitFrames);
  EXPECT_EQ(commands[1].args, std::vector<std::string>{"cancel"});
  EXPECT_EQ(commands[1].frames, 30);
  const std::vector<PlayCommand> held = PlayScript::Parse("pay confirm if held\npay cancel 30 if held");
  ASSERT_EQ(held.size(), 2u);
  EXPECT_EQ(held[0].args, (std::vector<std::string>{"confirm", "if held"}));
  EXPECT_EQ(held[1].args, (std::vector<std::string>{"cancel", "if held"}));
  EXPECT_EQ(held[1].frames, 30);
  // The last two rows guard the condition: "pay if held" has no confirm or cancel left once the
  // condition is set aside, and "pay confirm if open" uses one that pay does not take.
  for (const char* bad : {"pay", "pay now", "pay confirm soon", "pay confirm 1 2", "pay if held", "pay confirm if open"}) {
    EXPECT_THROW(PlayScript::Parse(bad), PlayError) << bad;
  }
}

TEST(PlayScriptTest, TheNpcListTakesNoWords) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("npcs");
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, Kind::Npcs);
  EXPECT_THROW(PlayScript::Parse("npcs town"), PlayError);
}

// Talk only reads, so any further word is refused instead of being taken as an answer to choose.
TEST(PlayScriptTest, TalkReadsTheTalkScreenAndTakesNoWords) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("talk");
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, Kind::Talk);
  EXPECT_THROW(PlayScript::Parse("talk egg yes"), PlayError);
}

TEST(PlayScriptTest, PetCommandsKeepTheRequestAndItsWords) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("pets\npet rename 1 1 \"Ember Two\"\npet tobag 3");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, Kind::Pets);
  EXPECT_EQ(commands[1].kind, Kind::Pet);
  // A quoted name stays one word, so "Ember Two" is the single fourth entry. The container and
  // position before it are checked as whole numbers but kept as text.
  EXPECT_EQ(commands[1].args, (std::vector<std::string>{"rename", "1", "1", "Ember Two"}));
  // No limit is written in the script; the default is filled in all the same.
  EXPECT_EQ(commands[1].frames, PlayCommand::kDefaultWaitFrames);
  EXPECT_EQ(commands[2].args, (std::vector<std::string>{"tobag", "3"}));
}

// Two command words share one kind, so target is the only thing that tells power from fatigue.
TEST(PlayScriptTest, StaminaCommandsNameTheirResourceAndTakeNoWords) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("power\nfatigue");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, Kind::Stamina);
  EXPECT_EQ(commands[0].target, "power");
  EXPECT_EQ(commands[1].target, "fatigue");
  EXPECT_THROW(PlayScript::Parse("power 3"), PlayError);
}

// Empty args ask for the list; otherwise args holds the action and its id. A bare number such as
// "daily 3" is refused, as it does not say whether a claim or a box is meant.
TEST(PlayScriptTest, DailyListsOrSendsAClaimOrABoxByItsId) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("daily\ndaily claim 3\ndaily box 12");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, Kind::Daily);
  EXPECT_TRUE(commands[0].args.empty());
  EXPECT_EQ(commands[1].args, (std::vector<std::string>{"claim", "3"}));
  EXPECT_EQ(commands[1].frames, PlayCommand::kDefaultWaitFrames);
  EXPECT_EQ(commands[2].args, (std::vector<std::string>{"box", "12"}));
  for (const char* bad : {"daily claim", "daily take 3", "daily claim three", "daily box 1 2", "daily 3"}) {
    EXPECT_THROW(PlayScript::Parse(bad), PlayError) << bad;
  }
}

TEST(PlayScriptTest, CurrencyAndVipTakeNoWords) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("currency\nvip");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, Kind::Currency);
  EXPECT_EQ(commands[1].kind, Kind::Vip);
  EXPECT_THROW(PlayScript::Parse("vip 2"), PlayError);
  // at(0) throws on an empty list, so a command that yielded nothing fails the test instead of
  // reading past the end. Each pair below checks that the bare word parses and that an extra word
  // is refused.
  EXPECT_EQ(PlayScript::Parse("activities").at(0).kind, Kind::Activities);
  EXPECT_THROW(PlayScript::Parse("activities 6"), PlayError);
  EXPECT_EQ(PlayScript::Parse("runes").at(0).kind, Kind::Runes);
  EXPECT_THROW(PlayScript::Parse("runes 1"), PlayError);
  EXPECT_EQ(PlayScript::Parse("tower").at(0).kind, Kind::Tower);
  EXPECT_THROW(PlayScript::Parse("tower 1"), PlayError);
  EXPECT_EQ(PlayScript::Parse("sevenday").at(0).kind, Kind::SevenDay);
  EXPECT_THROW(PlayScript::Parse("sevenday 1"), PlayError);
}

// Action and id stay in args as text, while the limit is split off: "item carry 120101 30" leaves
// "carry" and "120101" there and puts 30 in frames.
TEST(PlayScriptTest, ItemCommandsKeepTheActionAndTheId) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("items\nitem use 600001\nitem carry 120101 30");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, Kind::Items);
  EXPECT_EQ(commands[1].kind, Kind::Item);
  EXPECT_EQ(commands[1].args, (std::vector<std::string>{"use", "600001"}));
  EXPECT_EQ(commands[1].frames, PlayCommand::kDefaultWaitFrames);
  EXPECT_EQ(commands[2].args, (std::vector<std::string>{"carry", "120101"}));
  EXPECT_EQ(commands[2].frames, 30);
}

// The number of words picks the form. One word is a path and leaves args empty; with two, target
// is the object's kind and args holds the id. Both tap and touch give Kind::Touch, so later code
// can't tell which word was written.
TEST(PlayScriptTest, TapAndTouchAreOneCommandByPathOrByKindAndId) {
  const auto commands = PlayScript::Parse("tap player 110200\ntouch BallPos/Ball2\ntap eGOT_Npc 7");
  ASSERT_EQ(commands.size(), 3u);
  for (const PlayCommand& c : commands) EXPECT_EQ(c.kind, PlayCommand::Kind::Touch);
  EXPECT_EQ(commands[0].target, "player");
  EXPECT_EQ(commands[0].args, std::vector<std::string>{"110200"});
  EXPECT_EQ(commands[1].target, "BallPos/Ball2");
  EXPECT_TRUE(commands[1].args.empty());
  EXPECT_EQ(commands[2].target, "eGOT_Npc");
}

TEST(PlayScriptTest, EmptyAndCommentOnlyTextsGiveNoCommands) {
  EXPECT_TRUE(PlayScript::Parse("").empty());
  EXPECT_TRUE(PlayScript::Parse("\n  \t\n# only a note\n   # another\n").empty());
  // A "#" inside quotes is text, and an empty quoted word is still a word.
  const auto commands = PlayScript::Parse("type a/b \"\"\ntype a/b \"#tag\"");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].text, "");
  EXPECT_EQ(commands[1].text, "#tag");
}

TEST(PlayScriptTest, ALeadingByteOrderMarkIsSkippedAndControlBytesAreNeverEchoedRaw) {
  // The literal is split after the mark because a C++ hex escape takes in every hex digit that
  // follows: written together, \xBF would swallow the "f" of "frames".
  const auto commands = PlayScript::Parse("\xEF\xBB\xBF" "frames 2\ntype a/b \"x\x1b[2Jy\"\n");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].source, "frames 2");
  EXPECT_EQ(commands[1].text, "x\x1b[2Jy");  // typed as given
  // text and source part ways here. The escape byte reaches text unchanged, but in source it
  // becomes the four visible characters \x1b, so printing the source line sends no control code to
  // a terminal.
  EXPECT_EQ(commands[1].source, "type a/b \"x\\x1b[2Jy\"");
  try {
    PlayScript::Parse("fra\x07mes 2\x7f");
    // FAIL leaves the test at once, unlike the ADD_FAILURE in the table test.
    FAIL() << "not refused";
  } catch (const PlayError& e) {
    // Refusals spell out control bytes the same way: the bell byte inside the command word is
    // shown as \x07.
    EXPECT_EQ(std::string(e.what()), "line 1: unknown command 'fra\\x07mes'");
  }
  // A mark anywhere but the start is not skipped.
  EXPECT_THROW(PlayScript::Parse("frames 1\n\xEF\xBB\xBF" "frames 1"), PlayError);
}

}  // namespace

TEST(PlayScriptTest, ShowsAndGuideTakeNoWords) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("shows\nguide");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, PlayCommand::Kind::Shows);
  EXPECT_EQ(commands[1].kind, PlayCommand::Kind::Guide);
  EXPECT_THROW(PlayScript::Parse("shows evolution"), PlayError);
  EXPECT_THROW(PlayScript::Parse("guide 5"), PlayError);
}

// A rank board needs a number as well, and the two words are joined into one entry, "rank 1". That
// keeps the feature in args[0] whether or not it has a kind, so the word to wait for is in args[1]
// for both "arena" and "rank 2".
TEST(PlayScriptTest, StateNamesOneFeature) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("state friends");
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, PlayCommand::Kind::State);
  EXPECT_EQ(commands[0].args, std::vector<std::string>{"friends"});
  for (const char* bad : {"state", "state friends mail", "state rank", "state rank 1 2"}) {
    EXPECT_THROW(PlayScript::Parse(bad), PlayError) << bad;
  }
  // A rank board names its kind; waiting on one takes the kind before the word.
  EXPECT_EQ(PlayScript::Parse("state rank 1")[0].args, std::vector<std::string>{"rank 1"});
  const auto wait = PlayScript::Parse("wait state rank 2 entries 90");
  EXPECT_EQ(wait[0].kind, PlayCommand::Kind::WaitState);
  EXPECT_EQ(wait[0].args, (std::vector<std::string>{"rank 2", "entries"}));
  EXPECT_EQ(wait[0].frames, 90);
  EXPECT_EQ(PlayScript::Parse("wait state arena 5/5")[0].args, (std::vector<std::string>{"arena", "5/5"}));
  // With rank, the 2 is taken as the board's kind, which leaves no word to wait for.
  EXPECT_THROW(PlayScript::Parse("wait state rank 2"), PlayError);
  // A wait for any change of a feature's state names the feature alone.
  const auto changed = PlayScript::Parse("wait changed vip 1200\nwait changed mail if done\n");
  EXPECT_EQ(changed[0].kind, PlayCommand::Kind::WaitChanged);
  EXPECT_EQ(changed[0].args, std::vector<std::string>{"vip"});
  EXPECT_EQ(changed[0].frames, 1200);
  EXPECT_EQ(changed[1].frames, PlayCommand::kDefaultWaitFrames);
  // "if done" is a third condition with a flag of its own, taken off the end before the limit is
  // looked for.
  EXPECT_TRUE(changed[1].ifDone);
  // Only a number may follow the feature, so a word such as "paid", which wait state would take,
  // is refused here.
  for (const char* bad : {"wait changed", "wait changed vip paid 90", "wait changed vip soon"}) {
    EXPECT_THROW(PlayScript::Parse(bad), PlayError) << bad;
  }
}

// The place is parsed into product as a number rather than kept in args, and a negative one is
// refused.
TEST(PlayScriptTest, LineUpTakesAPlaceInTheQueue) {
  const auto commands = PlayScript::Parse("lineup 11\n");
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].kind, PlayCommand::Kind::LineUp);
  EXPECT_EQ(commands[0].product, 11u);
  for (const char* bad : {"lineup", "lineup -1", "lineup 1 2", "lineup eleven"}) {
    EXPECT_THROW(PlayScript::Parse(bad), PlayError) << bad;
  }
}

// One kind serves three requests, told apart by args: empty reads the state, "enter" carries an
// id, and "exit" stands alone.
TEST(PlayScriptTest, ZoneReadsTheStateOrEntersAZoneByIdOrExits) {
  const auto commands = PlayScript::Parse("zone\nzone enter 1\nzone exit\n");
  ASSERT_EQ(commands.size(), 3u);
  for (const PlayCommand& c : commands) EXPECT_EQ(c.kind, PlayCommand::Kind::Zone) << c.source;
  EXPECT_TRUE(commands[0].args.empty());
  EXPECT_EQ(commands[1].args, (std::vector<std::string>{"enter", "1"}));
  EXPECT_EQ(commands[2].args, (std::vector<std::string>{"exit"}));
  for (const char* bad : {"zone enter", "zone enter one", "zone enter 1 2", "zone exit 1", "zone leave"}) {
    EXPECT_THROW(PlayScript::Parse(bad), PlayError) << bad;
  }
}

// The leaving words are not interchangeable: gym takes quit, while goldzone and hunting take exit,
// and each refuses the other where tested. Only goldzone enter accepts a third word, and it must
// be "item"; "potion" is refused.
TEST(PlayScriptTest, GymAndGoldZoneEnterByIdAndLeave) {
  const auto commands = PlayScript::Parse("gym enter 2\ngym quit\ngoldzone enter 1 item\ngoldzone enter 1\ngoldzone exit\n");
  ASSERT_EQ(commands.size(), 5u);
  EXPECT_EQ(commands[0].kind, PlayCommand::Kind::Gym);
  EXPECT_EQ(commands[1].kind, PlayCommand::Kind::Gym);
  EXPECT_EQ(commands[2].kind, PlayCommand::Kind::GoldZone);
  EXPECT_EQ(commands[2].args, (std::vector<std::string>{"enter", "1", "item"}));
  EXPECT_EQ(commands[3].args, (std::vector<std::string>{"enter", "1"}));
  EXPECT_EQ(commands[4].args, (std::vector<std::string>{"exit"}));
  const auto hunting = PlayScript::Parse("hunting exit\n");
  ASSERT_EQ(hunting.size(), 1u);
  EXPECT_EQ(hunting[0].kind, PlayCommand::Kind::Hunting);
  for (const char* bad : {"gym", "gym enter", "gym enter one", "gym enter 1 item", "gym exit", "goldzone enter 1 potion",
                          "goldzone quit", "goldzone exit now", "goldzone", "hunting", "hunting enter", "hunting exit now"}) {
    EXPECT_THROW(PlayScript::Parse(bad), PlayError) << bad;
  }
}

// "quests" and "quest go <n>" share Kind::Quests, so code that runs the command must look at args:
// empty means the list, otherwise "go" and the number. The singular word on its own is refused,
// not read as the list.
TEST(PlayScriptTest, QuestGoNamesTheQuestAndTheListStaysBare) {
  const std::vector<PlayCommand> commands = PlayScript::Parse("quests\nquest go 2");
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, Kind::Quests);
  EXPECT_TRUE(commands[0].args.empty());
  EXPECT_EQ(commands[1].kind, Kind::Quests);
  EXPECT_EQ(commands[1].args, (std::vector<std::string>{"go", "2"}));
  for (const char* bad : {"quest", "quest go", "quest walk 2", "quest go two", "quest go 2 3"}) {
    EXPECT_THROW(PlayScript::Parse(bad), PlayError) << bad;
  }
}
