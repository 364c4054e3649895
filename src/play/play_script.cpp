/*
 * Turns the text of a play script into a list of PlayCommand values, one for each line that holds
 * a command; nothing is carried out here. Parse cuts the text into numbered lines, and ParseLine
 * has Split cut a line into words, takes trailing conditions such as "if open" off the end, and
 * then chooses the command by its first word and, where forms differ, by the next ones. Operands
 * are checked for count and form before they go into fields that many commands share, such as
 * target, args, product and frames. Every refusal goes through Fail, which throws a PlayError that
 * carries the line number, so the first bad line ends the whole parse.
 */
#include "play/play_script.h"

#include <cctype>
#include "core/util/hotfix_hook.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace {

// Throws and never returns, so callers need no way out after it. The message often quotes a word
// of the script, which is why the finished text goes through Printable: an escape byte 0x1B in
// that word shows as the four characters \x1b.
[[noreturn]] void Fail(std::int32_t line, const std::string& what) {
  throw PlayError(PlayScript::Printable(fmt::format("line {}: {}", line, what)));
}

// Parses a frame count from 0 up to the largest 32-bit signed value and fails on anything else.
// The text in what becomes the subject of the message, as in "the frame limit must be a whole
// number of frames, not '12x'".
std::int32_t WholeNumber(const std::string& word, std::int32_t line, const char* what) {
  std::int32_t value = 0;
  const auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Both checks are needed: from_chars stops quietly at the first character it can't use, so "12x"
  // gives 12 with no error and only the end pointer shows the leftover. An empty word, a leading
  // "+" and a value too large for the type come back in err.
  if (err != std::errc() || end != word.data() + word.size() || value < 0) {
    Fail(line, fmt::format("{} must be a whole number of frames, not '{}'", what, word));
  }
  return value;
}

// Takes the same range as WholeNumber, 0 included, but has its own wording because the number is a
// page and not a count of frames.
std::int32_t ParseTab(const std::string& word, std::int32_t line) {
  std::int32_t value = 0;
  const auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (err != std::errc() || end != word.data() + word.size() || value < 0) Fail(line, fmt::format("open's page must be a whole number, not '{}'", word));
  return value;
}

// Unlike in WholeNumber, what is a whole clause here, and the message only adds ", not '<word>'"
// to it. Negative and fractional values are accepted, and the decimal point is a dot whatever the
// locale.
float Number(const std::string& word, std::int32_t line, const char* what) {
  float value = 0.0f;
  const auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), value);
  // from_chars reads the words "inf" and "nan" as valid floats, so the isfinite test is what keeps
  // them out of offsets and coordinates.
  if (err != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
    Fail(line, fmt::format("{}, not '{}'", what, word));
  }
  return value;
}

// Zero is refused as well as negative ids, which is why this doesn't share WholeNumber's check.
std::int32_t SceneId(const std::string& word, std::int32_t line) {
  std::int32_t value = 0;
  const auto [end, err] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (err != std::errc() || end != word.data() + word.size() || value <= 0) {
    Fail(line, "the scene id must be a whole number above 0, not '" + word + "'");
  }
  return value;
}

float Pixels(const std::string& word, std::int32_t line) { return Number(word, line, "drag needs a number of pixels"); }

// Returns a view into the caller's text, so it lives only as long as that text. Blank input gives
// an empty view.
std::string_view Trim(std::string_view s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  // The second search can't fail, because a non-blank character was found above. For "  ab " the
  // first hit is 2 and the last is 3, so the length is 3 - 2 + 1 = 2.
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Both bounds are inclusive and count the command word itself, so "drag <path> <dx> <dy>" is four
// words. Conditions must be cut off before the call, or they would count as operands. Branches
// rely on this check before they index into words.
void Arity(const std::vector<std::string>& words, std::size_t least, std::size_t most, std::int32_t line,
           const char* usage) {
  if (words.size() < least || words.size() > most) Fail(line, fmt::format("usage: {}", usage));
}

}  // namespace

// Cuts a line into words at blanks, with the quotes removed, so callers can't tell a quoted word
// from a plain one. Quoted and plain pieces that touch form one word: ab"c d"e gives "abc de". A
// line that is blank or only a comment gives an empty list.
std::vector<std::string> PlayScript::Split(std::string_view line, std::int32_t lineNumber) {
  HOTFIX_STATIC_RET(PlayScript, Split, line, lineNumber);
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '"') {
      // Set at the opening quote and not at the first character inside, so that "" still yields an
      // empty word. That is how a script can give an empty text to type.
      inWord = true;
      bool closed = false;
      for (++i; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          word += line[++i];
        } else if (line[i] == '"') {
          closed = true;
          break;
        } else {
          word += line[i];
        }
      }
      if (!closed) Fail(lineNumber, "a quote is not closed");
    } else if (c == '#' && !inWord) {
      // A # starts a comment only between words. In "a#b" it belongs to the word, and the same
      // holds right after a closing quote.
      break;
    } else if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
      if (inWord) words.push_back(std::move(word));
      // The string may just have been moved from, which leaves its content unspecified; clear
      // gives it a known empty state before the next word is gathered.
      word.clear();
      inWord = false;
    } else {
      inWord = true;
      word += c;
    }
  }
  // The last word has no blank after it to close it, so it is added here, also when a comment
  // follows a blank or the line just ends.
  if (inWord) words.push_back(std::move(word));
  return words;
}

// Returns true and fills out when the line holds a command, returns false and leaves out alone for
// a blank or comment line, and throws PlayError for a line it can't accept. The chain of branches
// is ordered: a form with a fixed second word, such as "press key" or "wait walk", has to be
// tested before the general branch of the same verb.
bool PlayScript::ParseLine(std::string_view line, std::int32_t lineNumber, PlayCommand& out) {
  HOTFIX_STATIC_RET(PlayScript, ParseLine, line, lineNumber, out);
  std::vector<std::string> words = Split(line, lineNumber);
  // This guard must come before the first use of words[0]. A line holding just "" passes it, since
  // it has one empty word, and ends up as an unknown command.
  if (words.empty()) return false;
  PlayCommand command;
  // "tree <path> if open", "click <path> ... if open": skipped while the path's screen is closed.
  if ((words[0] == "tree" || words[0] == "click") && words.size() >= 4 && words[words.size() - 2] == "if" &&
      words.back() == "open") {
    command.ifOpen = true;
    // With the two condition words gone, the branches below see only the operands: "click a 3 4 if
    // open" arrives as six words and goes on as four, which the click branch reads as a path with
    // an offset.
    words.resize(words.size() - 2);
  } else if ((words[0] == "tree" || words[0] == "click" || words[0] == "type") && words.size() >= 4 &&
             words[words.size() - 2] == "if" && words.back() == "shown") {
    command.ifShown = true;
    words.resize(words.size() - 2);
  }
  // "wait screen|scene|state|text <...> [frames] if comes": for a pop-up that opens, a scene change,
  // a state or a label's text that comes on some runs only;
  // "wait fight select [frames] if comes": the next command phase of a battle whose length differs
  // between runs (skipped once the battle has ended).
  if (words[0] == "wait" && words.size() >= 5 &&
      (words[1] == "screen" || words[1] == "scene" || words[1] == "state" || words[1] == "text" ||
       (words[1] == "fight" && words[2] == "select")) &&
      words[words.size() - 2] == "if" && words.back() == "comes") {
    // Size 5 is the shortest form, as in "wait screen bag if comes", and also makes the read of
    // words[2] valid. With a frame limit the line has six words and keeps the limit as its last
    // one after the cut.
    command.ifComes = true;
    words.resize(words.size() - 2);
  }
  // "wait ... if done", "fight ... if done", "tap ... if done", "click ... if done": the steps of a
  // battle or a talk a conditional step begins, or the button a label's text allows.
  if ((words[0] == "wait" || words[0] == "fight" || words[0] == "tap" || words[0] == "touch" || words[0] == "click") &&
      words.size() >= 3 &&
      words[words.size() - 2] == "if" && words.back() == "done") {
    // Conditions are peeled from the end in the order of these checks, so "if done" can stand
    // before another condition but not after it. "wait screen bag if done if comes" loses "if
    // comes" first, then "if done", and sets both flags; in the reverse order "if comes" would
    // stay behind as operands.
    command.ifDone = true;
    words.resize(words.size() - 2);
  }
  // "pet release <c> <pos> if held", "pet tobag <pos> if held": for a position that holds a pet on
  // some runs only.
  if (words[0] == "pet" && words.size() == 6 && words[1] == "release" && words[4] == "if" && words[5] == "held") {
    // This check and the next compare fixed positions and an exact word count, so the condition is
    // recognised only when every number before it is present.
    command.ifHeld = true;
    words.resize(4);
  }
  if (words[0] == "pet" && words.size() == 5 && words[1] == "tobag" && words[3] == "if" && words[4] == "held") {
    command.ifHeld = true;
    words.resize(3);
  }
  command.line = lineNumber;
  // Keeps the line as written, with its conditions and any trailing comment, but without outer
  // blanks and with control characters escaped.
  command.source = Printable(Trim(line));
  // A reference into words: branches below may shrink the vector, which leaves its first element
  // in place, but growing it could leave verb dangling.
  const std::string& verb = words[0];
  using Kind = PlayCommand::Kind;
  if (verb == "screens") {
    Arity(words, 1, 1, lineNumber, "screens");
    command.kind = Kind::Screens;
  } else if (verb == "open") {
    Arity(words, 2, 3, lineNumber, "open <screen> [<tab>]");
    command.kind = Kind::Open;
    command.target = words[1];
    if (words.size() == 3) command.tab = ParseTab(words[2], lineNumber);
  } else if (verb == "tree") {
    Arity(words, 2, 2, lineNumber, "tree <screen|path> [if open|if shown]");
    command.kind = Kind::Tree;
    command.target = words[1];
  } else if (verb == "click") {
    static constexpr const char* kUsage = "click <path> [<x> <y> | link <n>] [if open|if shown]";
    Arity(words, 2, 4, lineNumber, kUsage);
    // The range 2 to 4 lets three words through, yet no form has three: an offset needs both
    // numbers and "link" needs its number.
    if (words.size() == 3) Fail(lineNumber, fmt::format("usage: {}", kUsage));
    command.kind = Kind::Click;
    command.target = words[1];
    if (words.size() == 4 && words[2] == "link") {
      // A link span of a markup label, by its number from 1.
      const std::string& w = words[3];
      // The link number is kept in product, the field that buy uses for its product id; the "link"
      // entry in args tells a reader of the command which of the two it is.
      const auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), command.product);
      if (err != std::errc() || end != w.data() + w.size() || command.product == 0) {
        Fail(lineNumber, "a link number must be a whole number above 0, not '" + w + "'");
      }
      command.args = {"link"};
    } else if (words.size() == 4) {
      // offset records that a point was given, so an explicit "0 0" can be told apart from a click
      // without numbers.
      command.offset = true;
      command.dx = Number(words[2], lineNumber, "click needs a number for the offset");
      command.dy = Number(words[3], lineNumber, "click needs a number for the offset");
    }
  } else if (verb == "press" && words.size() >= 2 && words[1] == "key") {
    // This form is tested before the general press, so the word "key" is never taken as a path
    // here. The character goes into text and target is left unset.
    Arity(words, 3, 3, lineNumber, "press key <letter or digit>");
    command.kind = Kind::Press;
    const std::string& key = words[2];
    // The size check also refuses letters that take several bytes in UTF-8. The casts matter
    // because islower and isdigit are undefined for a negative char other than EOF.
    if (key.size() != 1 || !(std::islower(static_cast<unsigned char>(key[0])) || std::isdigit(static_cast<unsigned char>(key[0])))) {
      Fail(lineNumber, "press key takes one lower-case letter or digit, not '" + key + "'");
    }
    command.text = key;
  } else if (verb == "press") {
    Arity(words, 2, 4, lineNumber, "press <path> [down|up|hold <frames>]");
    command.kind = Kind::Press;
    command.target = words[1];
    if (words.size() == 4) {
      if (words[2] != "hold") Fail(lineNumber, "press <path> hold <frames>");
      command.frames = WholeNumber(words[3], lineNumber, "press hold needs a number of frames");
      // WholeNumber accepts 0, so a hold of no frames has to be refused separately.
      if (command.frames < 1) Fail(lineNumber, "press hold needs at least one frame");
    } else if (words.size() == 3) {
      if (words[2] != "down" && words[2] != "up") Fail(lineNumber, "press takes down or up, not '" + words[2] + "'");
      // Only the three-word form writes down; a plain press and a hold leave it at its default.
      command.down = words[2] == "down";
    }
  } else if (verb == "drag") {
    Arity(words, 4, 5, lineNumber, "drag <path> <dx> <dy> [frames]");
    command.kind = Kind::Drag;
    command.target = words[1];
    command.dx = Pixels(words[2], lineNumber);
    command.dy = Pixels(words[3], lineNumber);
    // Without the last word the count is 0, not the default frame limit that the waits fall back
    // on.
    command.frames = words.size() == 5 ? WholeNumber(words[4], lineNumber, "the hold") : 0;
  } else if (verb == "type") {
    Arity(words, 3, 5, lineNumber, "type <path> <text> [replace] [leave] [if shown]");
    command.kind = Kind::Type;
    command.target = words[1];
    command.text = words[2];
    // The options may come in either order, and both are passed on in the order written. "if
    // shown" has already been removed above, so it doesn't reach this check.
    for (std::size_t i = 3; i < words.size(); ++i) {
      if (words[i] != "replace" && words[i] != "leave") {
        Fail(lineNumber, "type ends with 'replace', 'leave' or nothing, not '" + words[i] + "'");
      }
      command.args.push_back(words[i]);
    }
  } else if (verb == "wait" && words.size() >= 2 && words[1] == "walk") {
    Arity(words, 2, 3, lineNumber, "wait walk [frames]");
    command.kind = Kind::WaitWalk;
    command.frames = words.size() == 3 ? WholeNumber(words[2], lineNumber, "the frame limit")
                                       : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "wait" && words.size() >= 2 && words[1] == "blink") {
    Arity(words, 3, 4, lineNumber, "wait blink <path> [frames]");
    command.kind = Kind::WaitBlink;
    command.target = words[2];
    command.frames = words.size() == 4 ? WholeNumber(words[3], lineNumber, "the frame limit")
                                       : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "wait" && words.size() >= 4 && words[1] == "objects" && words[3] == "id") {
    // One object by id: among many other players the one a later step taps may be made last.
    Arity(words, 5, 6, lineNumber, "wait objects <kind> id <id> [frames]");
    command.kind = Kind::WaitObjects;
    command.target = words[2];
    std::uint32_t id = 0;
    const std::string& w = words[4];
    const auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), id);
    if (err != std::errc() || end != w.data() + w.size()) Fail(lineNumber, "the object id must be a whole number, not '" + w + "'");
    // Storing the parsed number again gives it one spelling, so "007" becomes "7". The entry in
    // args also marks the id form, since the count form below has the same kind and leaves args
    // empty.
    command.args.push_back(std::to_string(id));
    command.frames = words.size() == 6 ? WholeNumber(words[5], lineNumber, "the frame limit")
                                       : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "wait" && words.size() >= 2 && words[1] == "objects") {
    Arity(words, 4, 5, lineNumber, "wait objects <kind> <count> [frames]");
    command.kind = Kind::WaitObjects;
    command.target = words[2];
    const std::string& w = words[3];
    // The wanted number of objects travels in product, and a count of 0 is accepted. The id form
    // had to be tested first, or its word "id" would be read here as the count and refused.
    const auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), command.product);
    if (err != std::errc() || end != w.data() + w.size()) Fail(lineNumber, "the object count must be a whole number, not '" + w + "'");
    command.frames = words.size() == 5 ? WholeNumber(words[4], lineNumber, "the frame limit")
                                       : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "wait" && words.size() >= 2 && words[1] == "shown") {
    Arity(words, 3, 4, lineNumber, "wait shown <path> [frames]");
    command.kind = Kind::WaitShown;
    command.target = words[2];
    command.frames = words.size() == 4 ? WholeNumber(words[3], lineNumber, "the frame limit")
                                       : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "wait" && words.size() >= 2 && words[1] == "touchable") {
    Arity(words, 3, 4, lineNumber, "wait touchable <path> [frames]");
    command.kind = Kind::WaitTouchable;
    command.target = words[2];
    command.frames = words.size() == 4 ? WholeNumber(words[3], lineNumber, "the frame limit")
                                       : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "wait" && words.size() >= 2 && words[1] == "hidden") {
    Arity(words, 3, 4, lineNumber, "wait hidden <path> [frames]");
    command.kind = Kind::WaitHidden;
    command.target = words[2];
    command.frames = words.size() == 4 ? WholeNumber(words[3], lineNumber, "the frame limit")
                                       : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "wait" && words.size() >= 2 && (words[1] == "text" || words[1] == "label")) {
    // "label": the named label itself, shown or hidden.
    Arity(words, 4, 5, lineNumber, words[1] == "text" ? "wait text <path> <text> [frames]" : "wait label <path> <text> [frames]");
    command.kind = words[1] == "text" ? Kind::WaitText : Kind::WaitLabel;
    command.target = words[2];
    command.text = words[3];
    // Split can deliver an empty word from "", so the word count alone doesn't rule out an empty
    // text.
    if (command.text.empty()) Fail(lineNumber, "wait " + words[1] + " needs a text to wait for");
    command.frames = words.size() == 5 ? WholeNumber(words[4], lineNumber, "the frame limit")
                                       : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "wait" && words.size() >= 2 && words[1] == "scene") {
    Arity(words, 3, 4, lineNumber, "wait scene <id> [frames]");
    command.kind = Kind::WaitScene;
    command.scene = SceneId(words[2], lineNumber);
    command.frames = words.size() == 4 ? WholeNumber(words[3], lineNumber, "the frame limit")
                                       : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "wait" && words.size() >= 2 && words[1] == "state") {
    // The rank boards' feature carries its kind: "rank <kind>".
    const bool rank = words.size() > 2 && words[2] == "rank";
    // Index of the state word, one further along when the feature takes a kind. For "wait state
    // rank power open 300" it is 4, the six words equal at + 2, and the result is args {"rank
    // power", "open"} with 300 frames.
    const std::size_t at = rank ? 4 : 3;
    Arity(words, at + 1, at + 2, lineNumber, rank ? "wait state rank <kind> <word> [frames]" : "wait state <feature> <word> [frames]");
    command.kind = Kind::WaitState;
    // The feature and its kind are joined into one entry, in the same form the state command
    // builds, so args has two entries in both cases. The count check above is what makes these
    // indexes valid.
    command.args = {rank ? "rank " + words[3] : words[2], words[at]};
    command.frames = words.size() == at + 2 ? WholeNumber(words[at + 1], lineNumber, "the frame limit")
                                            : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "wait" && words.size() >= 2 && words[1] == "changed") {
    Arity(words, 3, 4, lineNumber, "wait changed <feature> [frames]");
    command.kind = Kind::WaitChanged;
    command.args = {words[2]};
    command.frames = words.size() == 4 ? WholeNumber(words[3], lineNumber, "the frame limit")
                                       : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "wait") {
    // The remaining waits share one shape, a name and an optional limit. The count is checked
    // before the second word, so a bare "wait" gets the usage text and words[1] is never read out
    // of range.
    Arity(words, 3, 4, lineNumber, "wait screen|stage|fight|objects <name> [frames]");
    if (words[1] == "screen") {
      command.kind = Kind::WaitScreen;
    } else if (words[1] == "stage") {
      command.kind = Kind::WaitStage;
    } else if (words[1] == "fight") {
      command.kind = Kind::WaitFight;
      if (words[2] != "select" && words[2] != "use" && words[2] != "finished" && words[2] != "end") {
        Fail(lineNumber, "wait fight takes select, use, finished or end, not '" + words[2] + "'");
      }
    } else {
      Fail(lineNumber, "wait takes screen, stage, walk, fight, objects, blink, shown, touchable, hidden, text, scene, state or changed, not '" + words[1] + "'");
    }
    command.target = words[2];
    command.frames = words.size() == 4 ? WholeNumber(words[3], lineNumber, "the frame limit")
                                       : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "frames") {
    // frames isn't among the verbs whose "if done" is cut off above, so its four-word form is
    // handled here, before the count check that allows only two words.
    if (words.size() == 4 && words[2] == "if" && words[3] == "done") {
      command.ifDone = true;
      words.resize(2);
    }
    Arity(words, 2, 2, lineNumber, "frames <n> [if done]");
    command.kind = Kind::Frames;
    command.frames = WholeNumber(words[1], lineNumber, "frames");
  } else if (verb == "objects") {
    Arity(words, 1, 2, lineNumber, "objects [kind]");
    command.kind = Kind::Objects;
    if (words.size() == 2) command.target = words[1];
  } else if (verb == "path") {
    Arity(words, 5, 5, lineNumber, "path <x> <z> <x> <z>");
    command.kind = Kind::Path;
    // The word index is one ahead because of the verb: words 1 to 4 fill points 0 to 3 as x, z, x,
    // z.
    for (std::size_t i = 0; i < 4; ++i) command.points[i] = Number(words[i + 1], lineNumber, "path needs a number");
  } else if (verb == "pets") {
    Arity(words, 1, 1, lineNumber, "pets");
    command.kind = Kind::Pets;
  } else if (verb == "npcs") {
    Arity(words, 1, 1, lineNumber, "npcs");
    command.kind = Kind::Npcs;
  } else if (verb == "quests") {
    Arity(words, 1, 1, lineNumber, "quests");
    command.kind = Kind::Quests;
  } else if (verb == "achievements") {
    Arity(words, 1, 1, lineNumber, "achievements");
    // Three commands share this kind and differ in args: quests leaves it empty, achievements
    // stores its own name, and "quest go 12" stores {"go", "12"}.
    command.kind = Kind::Quests;
    command.args = {"achievements"};
  } else if (verb == "npcfight") {
    Arity(words, 2, 2, lineNumber, "npcfight <npc table id>");
    Number(words[1], lineNumber, "npcfight needs an NPC table id");
    command.kind = Kind::NpcFight;
    command.args = {words[1]};
  } else if (verb == "quest") {
    Arity(words, 3, 3, lineNumber, "quest go <quest id>");
    if (words[1] != "go") Fail(lineNumber, "quest go <quest id>");
    command.kind = Kind::Quests;
    command.args = {words[1], std::to_string(WholeNumber(words[2], lineNumber, "quest go needs a quest id"))};
  } else if (verb == "pet") {
    static constexpr const char* kUsage =
        "pet info|lock|rename|switch|toteam|tobag|release|screen|heal ... (info <c> <pos>, lock <c> <pos>, rename <c> <pos> <name>, "
        "switch <c1> <p1> <c2> <p2>, toteam <bag pos>, tobag <team pos> [if held], release <c> <pos> [if held], screen, heal)";
    Arity(words, 2, 6, lineNumber, kUsage);
    const std::string& request = words[1];
    // How many numbers follow the request word. Zero stands both for requests without numbers and
    // for unknown ones, so the next line has to name screen and heal to tell them apart.
    const std::size_t numbers = request == "lock" || request == "info" || request == "release" ? 2 : request == "rename" ? 2 : request == "switch" ? 4
                                : request == "toteam" || request == "tobag" ? 1 : 0;
    if (numbers == 0 && request != "screen" && request != "heal") Fail(lineNumber, "unknown pet request '" + request + "'");
    // The exact count: the verb, the request, its numbers, and one more word for the new name in
    // rename. "pet rename 1 3 Bob" needs 2 + 2 + 1 = 5 words, while the first check allowed
    // anything from two to six.
    Arity(words, 2 + numbers + (request == "rename" ? 1 : 0), 2 + numbers + (request == "rename" ? 1 : 0), lineNumber, kUsage);
    // The loop only validates; n is dropped and the words go into args as written. It stops before
    // the name of a rename, which may be any text.
    for (std::size_t i = 2; i < 2 + numbers; ++i) {
      std::uint32_t n = 0;
      const std::string& w = words[i];
      const auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), n);
      if (err != std::errc() || end != w.data() + w.size()) Fail(lineNumber, "a container or position must be a whole number, not '" + w + "'");
    }
    command.kind = Kind::Pet;
    command.args.assign(words.begin() + 1, words.end());
    command.frames = PlayCommand::kDefaultWaitFrames;
  } else if (verb == "currency") {
    Arity(words, 1, 1, lineNumber, "currency");
    command.kind = Kind::Currency;
  } else if (verb == "vip") {
    Arity(words, 1, 1, lineNumber, "vip");
    command.kind = Kind::Vip;
  } else if (verb == "runes") {
    Arity(words, 1, 1, lineNumber, "runes");
    command.kind = Kind::Runes;
  } else if (verb == "tower") {
    Arity(words, 1, 1, lineNumber, "tower");
    command.kind = Kind::Tower;
  } else if (verb == "activities") {
    Arity(words, 1, 1, lineNumber, "activities");
    command.kind = Kind::Activities;
  } else if (verb == "power" || verb == "fatigue") {
    Arity(words, 1, 1, lineNumber, verb.c_str());
    command.kind = Kind::Stamina;
    command.target = verb;
  } else if (verb == "wheel") {
    // The luck wheel's state row under its own name.
    Arity(words, 1, 1, lineNumber, "wheel");
    command.kind = Kind::State;
    // Gives the same kind and args as "state wheel".
    command.args = {"wheel"};
  } else if (verb == "daily") {
    static constexpr const char* kUsage = "daily | daily claim <task id> | daily box <box id>";
    Arity(words, 1, 3, lineNumber, kUsage);
    command.kind = Kind::Daily;
    if (words.size() > 1) {
      // Rules out two words, which the first check lets through: daily stands alone or has both an
      // action and an id. Alone, it leaves args empty.
      Arity(words, 3, 3, lineNumber, kUsage);
      if (words[1] != "claim" && words[1] != "box") Fail(lineNumber, "daily claim or daily box, not '" + words[1] + "'");
      std::uint32_t id = 0;
      const std::string& w = words[2];
      const auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), id);
      if (err != std::errc() || end != w.data() + w.size()) Fail(lineNumber, "a task or box id must be a whole number, not '" + w + "'");
      command.args.assign(words.begin() + 1, words.end());
      command.frames = PlayCommand::kDefaultWaitFrames;
    }
  } else if (verb == "sevenday") {
    Arity(words, 1, 1, lineNumber, "sevenday");
    command.kind = Kind::SevenDay;
  } else if (verb == "items") {
    Arity(words, 1, 1, lineNumber, "items");
    command.kind = Kind::Items;
  } else if (verb == "item") {
    static constexpr const char* kUsage = "item use|carry <item id> [frames]";
    Arity(words, 3, 4, lineNumber, kUsage);
    if (words[1] != "use" && words[1] != "carry") Fail(lineNumber, "unknown item action '" + words[1] + "'");
    std::uint32_t id = 0;
    const auto [end, err] = std::from_chars(words[2].data(), words[2].data() + words[2].size(), id);
    if (err != std::errc() || end != words[2].data() + words[2].size()) Fail(lineNumber, "an item id must be a whole number, not '" + words[2] + "'");
    command.kind = Kind::Item;
    // The end is fixed at three words so that a frame limit doesn't slip into args: "item use 12
    // 300" gives {"use", "12"} and 300 frames.
    command.args.assign(words.begin() + 1, words.begin() + 3);
    command.frames = words.size() == 4 ? WholeNumber(words[3], lineNumber, "the frame limit") : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "actor") {
    Arity(words, 2, 2, lineNumber, "actor <path>");
    command.kind = Kind::Actor;
    command.target = words[1];
  } else if (verb == "buy") {
    // "buy <id> if sold": a purchase the backend turns down (a limit reached) is passed over.
    const bool ifSold = words.size() >= 4 && words[words.size() - 2] == "if" && words.back() == "sold";
    if (ifSold) words.resize(words.size() - 2);
    // The condition travels as a single entry in args and not as a flag of its own like ifOpen or
    // ifDone, so a reader of a buy command has to look there.
    if (ifSold) command.args = {"if sold"};
    Arity(words, 2, 3, lineNumber, "buy <product id> [frames] [if sold]");
    const std::string& w = words[1];
    const auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), command.product);
    if (err != std::errc() || end != w.data() + w.size()) Fail(lineNumber, "a product id must be a whole number, not '" + w + "'");
    command.kind = Kind::Buy;
    command.frames = words.size() == 3 ? WholeNumber(words[2], lineNumber, "the frame limit") : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "pay") {
    // "pay confirm if held": skipped while no buy request waits at the sheet.
    const bool ifHeld = words.size() >= 4 && words[words.size() - 2] == "if" && words.back() == "held";
    if (ifHeld) words.resize(words.size() - 2);
    Arity(words, 2, 3, lineNumber, "pay confirm|cancel [frames] [if held]");
    if (words[1] != "confirm" && words[1] != "cancel") Fail(lineNumber, "pay confirm or pay cancel, not '" + words[1] + "'");
    command.kind = Kind::Pay;
    command.args = {words[1]};
    // Here too the condition goes into args, after the action. The local ifHeld is separate from
    // command.ifHeld, which this branch doesn't set; only the pet requests do.
    if (ifHeld) command.args.emplace_back("if held");
    command.frames = words.size() == 3 ? WholeNumber(words[2], lineNumber, "the frame limit") : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "touch" || verb == "tap") {
    Arity(words, 2, 3, lineNumber, verb == "tap" ? "tap <scene object path> | tap <kind> <id>" : "touch <scene object path> | touch <kind> <id>");
    command.kind = Kind::Touch;
    command.target = words[1];
    // With a second operand, target is an object kind and args holds the id; with one, target is a
    // scene object path and args stays empty. Touch and tap give the same kind.
    if (words.size() == 3) {
      std::uint32_t id = 0;
      const std::string& w = words[2];
      const auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), id);
      if (err != std::errc() || end != w.data() + w.size()) Fail(lineNumber, "an object id must be a whole number, not '" + w + "'");
      command.args = {w};
    }
  } else if (verb == "scene") {
    Arity(words, 1, 1, lineNumber, "scene");
    command.kind = Kind::Scene;
  } else if (verb == "walkto" && words.size() >= 4 && words.back() == "start") {
    Arity(words, 4, 5, lineNumber, "walkto <x> <z> [scene] start");
    command.kind = Kind::WalkTo;
    // This form is tested before the general walkto, which would try to read "start" as a scene
    // id. It takes no frame limit, so frames isn't set here.
    command.start = true;
    command.points[0] = Number(words[1], lineNumber, "walkto needs a number");
    command.points[1] = Number(words[2], lineNumber, "walkto needs a number");
    if (words.size() == 5) command.scene = SceneId(words[3], lineNumber);
  } else if (verb == "walkto") {
    Arity(words, 3, 5, lineNumber, "walkto <x> <z> [scene] [frames]");
    command.kind = Kind::WalkTo;
    command.points[0] = Number(words[1], lineNumber, "walkto needs a number");
    command.points[1] = Number(words[2], lineNumber, "walkto needs a number");
    // The fourth word is the scene in every case, so a limit can be given only along with a scene:
    // "walkto 10 20 300" means scene 300, and "walkto 10 20 3 300" means scene 3 with 300 frames.
    if (words.size() >= 4) command.scene = SceneId(words[3], lineNumber);
    command.frames = words.size() == 5 ? WholeNumber(words[4], lineNumber, "the frame limit") : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "talk") {
    Arity(words, 1, 3, lineNumber, "talk [close [frames]]");
    command.kind = Kind::Talk;
    if (words.size() > 1) {
      if (words[1] != "close") Fail(lineNumber, "talk takes close, not '" + words[1] + "'");
      command.args = {"close"};
      command.frames = words.size() == 3 ? WholeNumber(words[2], lineNumber, "the frame limit") : PlayCommand::kDefaultWaitFrames;
    }
  } else if (verb == "zone") {
    static constexpr const char* kUsage = "zone [enter <zone id> | exit]";
    Arity(words, 1, 3, lineNumber, kUsage);
    if (words.size() > 1 && words[1] == "enter") {
      Arity(words, 3, 3, lineNumber, kUsage);
      std::uint32_t id = 0;
      // Checked for form only: id is dropped, and the word itself goes into args below with the
      // action. A bare zone leaves args empty.
      const auto [end, err] = std::from_chars(words[2].data(), words[2].data() + words[2].size(), id);
      if (err != std::errc() || end != words[2].data() + words[2].size()) Fail(lineNumber, "a zone id must be a whole number, not '" + words[2] + "'");
    } else if (words.size() > 1 && words[1] == "exit") {
      Arity(words, 2, 2, lineNumber, kUsage);
    } else if (words.size() > 1) {
      Fail(lineNumber, "zone takes enter or exit, not '" + words[1] + "'");
    }
    command.kind = Kind::Zone;
    command.args.assign(words.begin() + 1, words.end());
  } else if (verb == "gym" || verb == "goldzone") {
    const bool gym = verb == "gym";
    const char* usage = gym ? "gym enter <gym id> | gym quit" : "goldzone enter <zone id> [item] | goldzone exit";
    // The outer count depends on the verb, since only goldzone has a fourth word. Each action then
    // narrows it, so quit and exit refuse any operand.
    Arity(words, 2, gym ? 3 : 4, lineNumber, usage);
    if (words[1] == "enter") {
      Arity(words, 3, gym ? 3 : 4, lineNumber, usage);
      std::uint32_t id = 0;
      const auto [end, err] = std::from_chars(words[2].data(), words[2].data() + words[2].size(), id);
      if (err != std::errc() || end != words[2].data() + words[2].size()) Fail(lineNumber, "an id must be a whole number, not '" + words[2] + "'");
      if (words.size() == 4 && words[3] != "item") Fail(lineNumber, "goldzone enter takes item or nothing, not '" + words[3] + "'");
    } else if (words[1] == (gym ? "quit" : "exit")) {
      Arity(words, 2, 2, lineNumber, usage);
    } else {
      Fail(lineNumber, std::string(usage) + ", not '" + words[1] + "'");
    }
    command.kind = gym ? Kind::Gym : Kind::GoldZone;
    command.args.assign(words.begin() + 1, words.end());
  } else if (verb == "hunting") {
    // The in-zone screen's leave button is not built yet: the manager's exit request stands in.
    Arity(words, 2, 2, lineNumber, "hunting exit");
    if (words[1] != "exit") Fail(lineNumber, "hunting takes exit, not '" + words[1] + "'");
    command.kind = Kind::Hunting;
    command.args.assign(words.begin() + 1, words.end());
  } else if (verb == "state") {
    const bool rank = words.size() > 1 && words[1] == "rank";
    Arity(words, rank ? 3 : 2, rank ? 3 : 2, lineNumber, rank ? "state rank <kind>" : "state <feature>");
    command.kind = Kind::State;
    // Joins "rank" and its kind with one blank, the same spelling of the feature that "wait state"
    // stores in its first entry.
    command.args = {rank ? "rank " + words[2] : words[1]};
  } else if (verb == "route") {
    static constexpr const char* kUsage = "route [start | point | stop | replay [frames]]";
    Arity(words, 1, 3, lineNumber, kUsage);
    if (words.size() > 1 && words[1] != "start" && words[1] != "point" && words[1] != "stop" && words[1] != "replay") {
      Fail(lineNumber, "route takes start, point, stop or replay, not '" + words[1] + "'");
    }
    if (words.size() == 3 && words[1] != "replay") Fail(lineNumber, kUsage);
    command.kind = Kind::Route;
    // Copies every word after the verb, so a replay limit appears twice: "route replay 300" gives
    // args {"replay", "300"} and also 300 in frames.
    command.args.assign(words.begin() + 1, words.end());
    command.frames = words.size() == 3 ? WholeNumber(words[2], lineNumber, "the frame limit") : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "debug") {
    command.kind = Kind::Debug;
    // There is no count or word check here: whatever follows the verb is passed on, and a bare
    // debug gives an empty list.
    command.args.assign(words.begin() + 1, words.end());
  } else if (verb == "file") {
    Arity(words, 2, 2, lineNumber, "file <name>");
    // A name in the cache folder itself, never a path out of it.
    if (words[1].find_first_of("/\\") != std::string::npos || words[1] == "." || words[1] == "..") {
      Fail(lineNumber, "file takes a file name of the cache folder, not '" + words[1] + "'");
    }
    command.kind = Kind::File;
    command.target = words[1];
  } else if (verb == "shows") {
    Arity(words, 1, 1, lineNumber, "shows");
    command.kind = Kind::Shows;
  } else if (verb == "guide") {
    Arity(words, 1, 1, lineNumber, "guide");
    command.kind = Kind::Guide;
  } else if (verb == "lineup") {
    Arity(words, 2, 2, lineNumber, "lineup <place>");
    command.kind = Kind::LineUp;
    const std::string& w = words[1];
    // The place in the queue is carried in product, as the link number of a click and an object
    // count are.
    const auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), command.product);
    if (err != std::errc() || end != w.data() + w.size()) Fail(lineNumber, "a place in the queue must be a whole number, not '" + w + "'");
  } else if (verb == "dev") {
    if (words.size() < 2) Fail(lineNumber, "usage: dev <developer command>");
    command.kind = Kind::Dev;
    // The words are joined again with single blanks, so quotes and wider spacing from the script
    // are lost: dev give "a b"   3 becomes the text give a b 3.
    for (std::size_t i = 1; i < words.size(); ++i) command.text += (i > 1 ? " " : "") + words[i];
  } else if (verb == "player") {
    Arity(words, 1, 1, lineNumber, "player");
    command.kind = Kind::Player;
  } else if (verb == "clipboard") {
    Arity(words, 1, 1, lineNumber, "clipboard");
    command.kind = Kind::Clipboard;
  } else if (verb == "replay") {
    Arity(words, 1, 1, lineNumber, "replay");
    command.kind = Kind::Replay;
  } else if (verb == "duel" && words.size() == 2 && words[1] == "cancel") {
    // Withdraws the invitations this player sent that stand (no screen offers it).
    command.kind = Kind::Duel;
    // This needs its own branch because the general duel form below asks for at least three words.
    command.args = {"cancel"};
  } else if (verb == "duel") {
    Arity(words, 3, 4, lineNumber, "duel invite <role name> [frames] | duel cancel");
    if (words[1] != "invite") Fail(lineNumber, "duel takes invite or cancel, not '" + words[1] + "'");
    command.kind = Kind::Duel;
    command.target = words[2];
    command.frames = words.size() == 4 ? WholeNumber(words[3], lineNumber, "the frame limit") : PlayCommand::kDefaultWaitFrames;
  } else if (verb == "fight") {
    static constexpr const char* kUsage =
        "fight [skill <slot> [target [position]] | switch <bag index> [position] | ball <item id> | throw <dx> <dy> [item id] | run | "
        "auto on|off]";
    Arity(words, 1, 5, lineNumber, kUsage);
    command.kind = Kind::Fight;
    if (words.size() > 1) {
      const std::string& action = words[1];
      // How many words must be whole numbers. A skill or switch without operands gives 0, and for
      // a throw with fewer than four words the unsigned subtraction wraps, but the Arity call of
      // that action refuses such a line before the count is used.
      const std::size_t numbers = action == "skill"                      ? words.size() - 2
                                  : action == "switch"                     ? words.size() - 2
                                  : action == "ball"                       ? 1
                                  : action == "throw"                      ? words.size() - 4
                                                                           : 0;
      if (action == "skill") {
        Arity(words, 3, 5, lineNumber, kUsage);
      } else if (action == "switch") {
        Arity(words, 3, 4, lineNumber, kUsage);
      } else if (action == "ball") {
        Arity(words, 3, 3, lineNumber, kUsage);
      } else if (action == "throw") {
        Arity(words, 4, 5, lineNumber, kUsage);
        // The pixel counts may be negative or fractional, so they are parsed here and left out of
        // the whole-number loop below. They go into dx and dy, and also stay in args as written.
        command.dx = Number(words[2], lineNumber, "fight throw needs a number of pixels");
        command.dy = Number(words[3], lineNumber, "fight throw needs a number of pixels");

      } else if (action == "run") {
        Arity(words, 2, 2, lineNumber, kUsage);
      } else if (action == "auto") {
        Arity(words, 3, 3, lineNumber, kUsage);
        if (words[2] != "on" && words[2] != "off") Fail(lineNumber, "fight auto takes on or off, not '" + words[2] + "'");
      } else {
        Fail(lineNumber, "unknown fight action '" + action + "'");
      }
      // A throw's optional ball id follows its two pixel counts.
      const std::size_t firstNumber = action == "throw" ? 4 : 2;
      // For "fight skill 2 1" this checks words 2 and 3. For "fight throw 30 -80 5" there are 5 -
      // 4 = 1 numbers from word 4 on, so only the item id is checked. Run and auto have none.
      for (std::size_t i = firstNumber; i < firstNumber + numbers; ++i) {
        std::uint32_t n = 0;
        const std::string& w = words[i];
        const auto [end, err] = std::from_chars(w.data(), w.data() + w.size(), n);
        // Zero is refused here, unlike the positions of a pet command, where 0 is accepted.
        if (err != std::errc() || end != w.data() + w.size() || n == 0) {
          Fail(lineNumber, "a slot, target, position, bag index or item id must be a whole number above 0, not '" + w + "'");
        }
      }
      command.args.assign(words.begin() + 1, words.end());
    }
  } else {
    Fail(lineNumber, "unknown command '" + verb + "'");
  }
  // out is written only once the whole line has been accepted, so a line that throws leaves the
  // caller's command as it was.
  out = std::move(command);
  return true;
}

// Makes text fit to show on one line by writing control characters as \x and two hex digits; tabs
// are kept. A backslash in the input isn't escaped, so the result can't always be turned back into
// the original.
std::string PlayScript::Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The comparison needs the unsigned byte: where char is signed, the bytes of UTF-8 letters are
    // negative and would count as control characters. As it stands, bytes from 0x80 up pass
    // through unchanged.
    if (byte < 0x20 && c != '\t') {
      out += fmt::format("\\x{:02x}", byte);
    } else if (byte == 0x7F) {
      out += "\\x7f";
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Parses a whole script and returns its commands in script order. An error in any line throws out
// of here, so a caller gets either all the commands or none. Empty text gives an empty list.
std::vector<PlayCommand> PlayScript::Parse(std::string_view text) {
  HOTFIX_STATIC_RET(PlayScript, Parse, text);
  // Editors may start a UTF-8 file with a byte-order mark.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<PlayCommand> commands;
  std::int32_t lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    // Without a newline, end is npos and substr takes the rest, so the last line needs no line
    // break. The \r of a Windows line ending stays in the view; Split treats it as a blank.
    const std::string_view line = text.substr(0, end);
    ++lineNumber;
    PlayCommand command;
    if (ParseLine(line, lineNumber, command)) commands.push_back(std::move(command));
    // Must come before the cut below: npos + 1 wraps to 0, nothing would be removed, and the last
    // line would be parsed again without end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return commands;
}
