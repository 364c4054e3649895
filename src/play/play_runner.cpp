/*
 * Works through a queue of parsed play commands against the running client, a little on each Tick.
 * Tick takes the front command, clears the per-step counters, echoes the command's source and
 * calls Run; when Run returns true the command is popped and the next one starts in the same Tick.
 * A step that must wait returns false and is run again from its top on the next Tick, so its
 * progress lives in members such as waited, touchWaited, touchDown and paySent. Errors travel as
 * PlayError from Fail up to Tick, which counts them and, with stopOnError, drops the rest of the
 * queue. Some state outlives a step and links it to later ones: lastConditionalSkipped,
 * walkStarted and the feature states in listed.
 */
#include "play/play_runner.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <optional>
#include "core/util/hotfix_hook.h"

#include <fmt/format.h>

#include "engine/core/clipboard.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/animation.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_link_click.h"
#include "engine/ui/ui_widget.h"

namespace {

// `duel invite` asks again after this many frames: a second of the client's frames.
constexpr std::int32_t kDuelRetryFrames = 60;

// The screen point of the object itself when the first thing a ray through it meets is the object,
// else of a point of its colliders' boxes that shows; none while all of it is covered.
std::optional<engine::Vector2> UncoveredScreenPoint(engine::Camera& cam, const engine::GameObject& go) {
  // Projects one world point, casts a ray back through the screen point found, and gives that
  // point when the tap would reach the object.
  const auto shows = [&](engine::Vector3 world) -> std::optional<engine::Vector2> {
    const std::optional<engine::Vector2> at = engine::Physics::WorldToScreenPoint(cam, world);
    // A point without a screen position cannot be tapped, so the search moves on to the next
    // candidate.
    if (!at) return std::nullopt;
    const std::optional<engine::RaycastHit> hit =
        engine::Physics::Raycast(engine::Physics::ScreenPointToRay(cam, *at), std::numeric_limits<float>::infinity(),
                                 engine::Physics::kDefaultRaycastLayers);
    if (!hit || hit->collider == nullptr) return at;  // nothing to hit: the tap misses either way
    // A hit on a collider further down the object's hierarchy counts as the object, since
    // colliders often sit on child nodes.
    if (hit->collider->gameObject()->transform()->IsChildOf(go.transform())) return at;
    return std::nullopt;
  };
  // The object's own position is tried first; the colliders' boxes are sampled only when that
  // point is covered or off the screen.
  if (auto at = shows(go.transform()->position())) return at;
  for (const engine::Collider* c : go.GetComponentsInChildren<engine::Collider>()) {
    const engine::Bounds b = c->bounds();
    // The middle comes first, then points 15% in from either side, so up to 27 points are tried
    // per box. For a box from 0 to 2 along x these are 1.0, 1.7 and 0.3. Height is the outermost
    // loop, so all points at middle height come before the higher and lower ones.
    constexpr float kShares[] = {0.5f, 0.85f, 0.15f};
    for (const float fy : kShares) {
      for (const float fx : kShares) {
        for (const float fz : kShares) {
          const engine::Vector3 p(b.min.x + (b.max.x - b.min.x) * fx, b.min.y + (b.max.y - b.min.y) * fy,
                                  b.min.z + (b.max.z - b.min.z) * fz);
          if (auto at = shows(p)) return at;
        }
      }
    }
  }
  return std::nullopt;
}

// Puts the text in double quotes with a backslash before each quote and backslash, so a"b comes
// out as "a\"b". Line breaks pass through unchanged.
std::string Quoted(const std::string& s) {
  std::string out = "\"";
  for (const char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

// Writes the object's line first and then its children's, two spaces further in per level, so a
// grandchild of the root is indented by four. The first component matched in the chain below
// decides the tag, so the order of the tests matters: an input or button that also has a label
// must be met before the plain label test.
void TreeLines(const engine::GameObject& go, int depth, std::vector<std::string>& out) {
  std::string line(static_cast<std::size_t>(depth) * 2, ' ');
  line += go.name();
  // Tells the object's own switch, not its parents': an enabled child of a switched-off parent
  // carries no mark, and the mark on the parent has to be read with it.
  if (!go.activeSelf()) line += " (inactive)";
  if (const auto* input = go.GetComponent<engine::UIInput>()) {
    line += " [input " + Quoted(input->value()) + "]";
  } else if (go.GetComponent<engine::UIButton>() != nullptr) {
    line += engine::UIDriver::IsHittable(&go) ? " [button]" : " [button, not hittable]";
    // A text that is its own button (a chat line) shows its words too.
    if (const auto* label = go.GetComponent<engine::UILabel>()) line += " [label " + Quoted(label->text()) + "]";
  } else if (go.GetComponent<engine::UIToggle>() != nullptr) {
    line += " [toggle]";
  } else if (const auto* label = go.GetComponent<engine::UILabel>()) {
    line += " [label " + Quoted(label->text()) + "]";
  } else if (const auto* bar = go.GetComponent<engine::UIProgressBar>()) {
    line += fmt::format(" [progress {:g}]", bar->value());
  } else if (const auto* sprite = go.GetComponent<engine::UISprite>(); sprite != nullptr && !sprite->spriteName.empty()) {
    line += " [sprite " + Quoted(sprite->spriteName) + "]";
  } else if (const auto* skin = go.GetComponent<engine::SkinnedMeshRenderer>(); skin != nullptr && skin->sharedMesh) {
    line += fmt::format(" [mesh {} vertices, {} bones]", skin->sharedMesh->vertices.size(), skin->bones.size());
  } else if (const auto* mesh = go.GetComponent<engine::Renderer>();
             mesh != nullptr && mesh->kind() == engine::Renderer::Kind::Mesh && mesh->sharedMaterial()) {
    // Where the scenery's texture stands, so scrolling and sheet animation show from frame to frame.
    const engine::Vector2 offset = mesh->sharedMaterial()->mainTextureOffset();
    line += fmt::format(" [texture offset {:.3f} {:.3f}]", offset.x, offset.y);
  } else if (const auto* particles = go.GetComponent<engine::ParticleSystem>()) {
    line += fmt::format(" [particles{}, delay x{:g}]", particles->isPlaying() ? " playing" : "", particles->startDelayMultiplier);
  } else if (const auto* animation = go.GetComponent<engine::Animation>()) {
    line += fmt::format(" [animation played {}]", animation->playCount());
  } else if (const auto* projector = go.GetComponent<engine::Projector>()) {
    // What the projector throws: a blob shadow shows its render texture here once it runs.
    const auto texture = projector->material ? projector->material->mainTexture() : nullptr;
    // The cast gives null for a null pointer as well, so a projector without a material or texture
    // reaches the else side, where texture tells "a picture" from "nothing".
    const auto* target = dynamic_cast<const engine::RenderTexture*>(texture.get());
    line += target != nullptr ? " [projects " + Quoted(target->name) + "]" : std::string(texture ? " [projects a picture]" : " [projects nothing]");
  }
  out.push_back(std::move(line));
  for (const engine::Transform* child : go.transform()->children()) TreeLines(*child->gameObject(), depth + 1, out);
}

// A step that only looks at the client, waits for it or lets frames pass: a player tells what he
// does and what the game answers, not these.
bool Looks(const PlayCommand& command) {
  using Kind = PlayCommand::Kind;
  // The kinds in this first group print a listing when they have no arguments and act on the game
  // when they have some, so the arguments decide.
  switch (command.kind) {
    case Kind::Fight:
    case Kind::Daily:
    case Kind::Zone:
    case Kind::Gym:
    case Kind::GoldZone:
    case Kind::Hunting:
    case Kind::Route:
    case Kind::Talk:
      return command.args.empty();
    case Kind::Pet:
      return !command.args.empty() && command.args[0] == "info";
    case Kind::Quests:
      // Of the quest commands, the "go" form is the one that acts; the plain and the achievements
      // listings are just looked at.
      return command.args.empty() || command.args[0] != "go";
    case Kind::Screens: case Kind::File: case Kind::Tree: case Kind::WaitScreen: case Kind::WaitStage:
    case Kind::WaitObjects: case Kind::Frames: case Kind::Objects: case Kind::Path: case Kind::Pets:
    case Kind::Actor: case Kind::Scene: case Kind::Items: case Kind::WaitWalk: case Kind::Player:
    case Kind::WaitFight: case Kind::Replay: case Kind::Shows: case Kind::State: case Kind::WaitState:
    case Kind::Currency: case Kind::Vip: case Kind::Npcs: case Kind::WaitBlink: case Kind::Activities:
    case Kind::Stamina: case Kind::WaitShown: case Kind::Runes: case Kind::NpcFight: case Kind::Guide:
    case Kind::Tower: case Kind::SevenDay: case Kind::Clipboard: case Kind::WaitHidden: case Kind::WaitText: case Kind::WaitLabel:
    case Kind::WaitScene: case Kind::WaitTouchable: case Kind::WaitChanged:
      return true;
    // A kind not named above counts as an action, so a new command that merely looks has to be
    // added to the list.
    default:
      return false;
  }
}

}  // namespace

PlayRunner::PlayRunner(std::shared_ptr<IPlayWorld> world_, Output output_)
    : world(std::move(world_)), output(std::move(output_)) {
      HOTFIX_CTOR(PlayRunner, ctor, world_, output_);
    }

// Makes no entry in files, so the end of these commands is not reported as the end of a file.
void PlayRunner::Add(std::vector<PlayCommand> commands) {
  HOTFIX_VOID(PlayRunner, Add, commands);
  for (PlayCommand& c : commands) queue.push_back(std::move(c));
}

// Queues a file's commands and notes how many there are. The entries in files must stay in the
// same order as the commands in queue, because Tick always counts down the front entry.
void PlayRunner::AddFile(std::vector<PlayCommand> commands, const std::string& file) {
  HOTFIX_VOID(PlayRunner, AddFile, commands, file);
  // The count must be taken here, before the commands are moved out. A file of three commands goes
  // 3, 2, 1, 0 as they finish; a file without commands starts at 0 and is reported as soon as it
  // reaches the front.
  files.emplace_back(file, commands.size());
  for (PlayCommand& c : commands) {
    c.file = file;
    queue.push_back(std::move(c));
  }
}

std::vector<std::string> PlayRunner::Unfinished() const {
  HOTFIX_RET(PlayRunner, Unfinished);
  std::vector<std::string> lines;
  auto file = files.begin();
  if (!queue.empty()) {
    const PlayCommand& front = queue.front();
    const std::string where = front.file.empty() ? fmt::format("line {}", front.line) : fmt::format("{} line {}", front.file, front.line);
    lines.push_back(fmt::format("play: stopped at {} ({})", where, front.source));
    // The front step's file is named in the line above, so it is passed over here. A front step
    // that came from no file leaves the whole list to be told as not run.
    if (!front.file.empty() && file != files.end()) ++file;
  }
  for (; file != files.end(); ++file) lines.push_back("play: " + file->first + " not run");
  return lines;
}

// A loop and not a single test, because empty files may follow one that just ended: counts of 0, 0
// and 4 give two lines and leave the third entry in place.
void PlayRunner::ReportFinishedFiles() {
  while (!files.empty() && files.front().second == 0) {
    output("play: " + files.front().first + " ran to its end");
    files.pop_front();
  }
}

// Returns false for a line that does not parse, which counts as a failure but leaves the queue as
// it was. A line that parses to no command still returns true.
bool PlayRunner::AddLine(const std::string& line) {
  HOTFIX_RET(PlayRunner, AddLine, line);
  try {
    PlayCommand command;
    // The number goes up before parsing and for lines without a command too, so the numbers in
    // messages match the lines as they were given, counted from 1.
    if (PlayScript::ParseLine(line, ++linesAdded, command)) queue.push_back(std::move(command));
    return true;
  } catch (const PlayError& e) {
    ++failures;
    output(std::string("play: ") + e.what());
    return false;
  }
}

std::vector<std::string> PlayRunner::Tree(const engine::GameObject& root) {
  HOTFIX_STATIC_RET(PlayRunner, Tree, root);
  std::vector<std::string> lines;
  TreeLines(root, 0, lines);
  return lines;
}

// Never returns: both paths throw. Callers rely on that and use a pointer or optional right after
// the check that calls this. Tick catches the error around Run.
void PlayRunner::Fail(const PlayCommand& command, const std::string& why) {
  if (command.file.empty()) throw PlayError(fmt::format("line {}: {}: {}", command.line, command.source, why));
  throw PlayError(fmt::format("{} line {}: {}: {}", command.file, command.line, command.source, why));
}

// Tells whether the step under way refers to the given screen in its target. Between steps and
// with an empty queue the answer is no.
bool PlayRunner::StepNames(const std::string& screen) const {
  if (!started || queue.empty()) return false;
  using Kind = PlayCommand::Kind;
  const PlayCommand& step = queue.front();
  // The kinds whose target starts with a screen's name. Other kinds keep something else in target,
  // such as a stage or a role, which must not be taken for a screen.
  static constexpr Kind kNaming[] = {Kind::Open, Kind::WaitScreen, Kind::Click, Kind::Press, Kind::Drag,
                                     Kind::Type, Kind::Tree, Kind::WaitShown, Kind::WaitHidden, Kind::WaitText, Kind::WaitLabel};
  if (std::find(std::begin(kNaming), std::end(kNaming), step.kind) == std::end(kNaming)) return false;
  // A path names the screen it starts at; a wait's "A|B" names each.
  std::string_view names = step.target;
  // "Bag/Grid/Item" is cut to "Bag"; a target without a slash stays whole, because substr with
  // npos as its length takes everything.
  if (step.kind != Kind::WaitScreen) names = names.substr(0, names.find('/'));
  // For "A|B" the first pass compares "A", then drops it with the bar and compares "B". The last
  // name has no bar after it, which ends the loop.
  while (true) {
    const std::size_t bar = names.find('|');
    if (names.substr(0, bar) == screen) return true;
    if (bar == std::string_view::npos) return false;
    names.remove_prefix(bar + 1);
  }
}

// Decides whether a step with an "if shown" or "if open" condition is passed over. When such a
// condition is present the result is stored either way, so a step that does run clears an earlier
// skip. Without one the stored result is untouched. It is asked again on every call of Run, so a
// step still waiting for its widget is skipped if the screen closes meanwhile.
bool PlayRunner::SkippedClosed(const PlayCommand& command) {
  if (command.ifShown) {
    const engine::GameObject* go = Resolve(command.target);
    lastConditionalSkipped = go == nullptr || !go->activeInHierarchy();
    if (lastConditionalSkipped) Say("skipped: " + command.target + " is not shown");
    return lastConditionalSkipped;
  }
  if (!command.ifOpen) return false;
  const std::string screen = command.target.substr(0, command.target.find('/'));
  lastConditionalSkipped = world->ScreenRoot(screen) == nullptr;
  if (lastConditionalSkipped) Say("skipped: " + screen + " is not open");
  return lastConditionalSkipped;
}

// Prints a listing and remembers the feature's state under its name. Always returns true, so that
// Run can return the call directly as a finished step.
bool PlayRunner::Listed(const std::string& feature, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Say(line);
  // What `wait changed` compares with is the feature's state, which may leave out a countdown.
  bool refused = false;
  std::vector<std::string> state = world->State(feature, refused);
  // A refused state leaves any earlier entry as it is, so `wait changed` goes on comparing with
  // the last state that could be read.
  if (!refused) listed[feature] = std::move(state);
  return true;
}

// The usual wait of a step: counts in waited against the command's own frame limit. Since waited
// becomes nonzero with the first wait, blocks in Run guarded by waited == 0 send their request
// once and not on every frame.
bool PlayRunner::Wait(const PlayCommand& command, bool reached, const std::string& what) {
  if (reached) return true;
  return WaitBounded(command, false, waited, command.frames, fmt::format("{} not reached within {} frames", what, command.frames));
}

// Returns true when reached, false to be asked again on the next frame, and throws once the limit
// is used up. With a limit of 3 the calls at counter 0, 1 and 2 return false and the fourth
// throws. The condition is tested before the limit, so one that comes true on that last call still
// passes.
bool PlayRunner::WaitBounded(const PlayCommand& command, bool reached, std::int32_t& counter, std::int32_t limit, const std::string& why) {
  if (reached) return true;
  if (counter >= limit) Fail(command, why);
  ++counter;
  return false;
}

// Gives the widget once it can be touched and null while it is still being waited for; the caller
// must then return false from Run. The frames are counted in touchWaited, apart from waited, so
// that waiting for the widget neither shortens a hold nor makes a step look as if it had begun.
engine::GameObject* PlayRunner::Touchable(const PlayCommand& command, const std::string& path) {
  engine::GameObject* go = Resolve(path);
  const bool touchable = go != nullptr && engine::UIDriver::IsHittable(go);
  const char* why = go == nullptr ? "no widget at that path" : "the widget cannot be touched now (inactive, or no enabled collider)";
  return WaitBounded(command, touchable, touchWaited, PlayCommand::kTouchFrames, why) ? go : nullptr;
}

// Turns a path into an object by trying, in turn, "player", a path with "/#n", a path below an
// open screen, and last the UI driver's own search. Null means that nothing was found, which many
// callers treat as "not yet".
engine::GameObject* PlayRunner::Resolve(const std::string& path) {
  if (path == "player") return world->PlayerNode();
  // "#n" stands for the n-th active child in sibling order (from 1), for lists whose items are
  // named by data the file cannot know.
  if (const std::size_t mark = path.find("/#"); mark != std::string::npos) {
    engine::GameObject* parent = Resolve(path.substr(0, mark));
    const std::size_t end = path.find('/', mark + 1);
    const std::string number = path.substr(mark + 2, end == std::string::npos ? std::string::npos : end - mark - 2);
    // The digits are checked before std::stoul, which would throw an exception other than
    // PlayError on an empty or non-numeric text.
    if (parent == nullptr || number.empty() || !std::all_of(number.begin(), number.end(), ::isdigit)) return nullptr;
    std::size_t wanted = std::stoul(number);
    engine::GameObject* found = nullptr;
    for (engine::Transform* child : parent->transform()->children()) {
      // Inactive children are not counted, because && stops before the decrement. For #2 over an
      // inactive child, A and B, A brings wanted to 1 and B to 0, so B is found. #0 wraps round to
      // a huge value and finds nothing.
      if (child->gameObject()->activeSelf() && --wanted == 0) {
        found = child->gameObject();
        break;
      }
    }
    if (found == nullptr || end == std::string::npos) return found;
    engine::Transform* t = found->transform()->Find(std::string_view(path).substr(end + 1));
    return t != nullptr ? t->gameObject() : nullptr;
  }
  const std::size_t slash = path.find('/');
  // Once the first name is an open screen the search stays inside it: a path that fails below it
  // gives null and does not go on to the wider search, which could find a namesake elsewhere.
  if (engine::GameObject* screen = world->ScreenRoot(path.substr(0, slash))) {
    if (slash == std::string::npos) return screen;
    engine::Transform* t = screen->transform()->Find(std::string_view(path).substr(slash + 1));
    return t != nullptr ? t->gameObject() : nullptr;
  }
  return engine::UIDriver::Find(path);
}

// Joins the names from the topmost parent down to the object, for the driver's press and drag
// calls, which take a path and not an object.
std::string PlayRunner::FullPath(const engine::GameObject& go) {
  std::string path = go.name();
  for (const engine::GameObject* p = go.parent(); p != nullptr; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

bool PlayRunner::Throw(const PlayCommand& command) {
  // Down on the ball, a short hold, the flick in even steps, then the finger lifts; the frame after
  // the lift tells what the release did.
  constexpr std::int32_t kFinger = 8;
  // Frame by frame, with a hold of 2 and a flick of 3: the touch begins at waited 0, rests at 1
  // and 2, moves at 3, 4 and 5, lifts at 6, and the result is read at 7.
  constexpr std::int32_t kHold = 2;
  constexpr std::int32_t kFlick = 3;
  if (waited == 0) {
    std::string why;
    // The fourth argument names the ball; without it 0 is passed on.
    const std::uint32_t ball = command.args.size() > 3 ? static_cast<std::uint32_t>(std::stoul(command.args[3])) : 0;
    const std::optional<engine::Vector2> at = world->OfferThrowBall(ball, why);
    if (!at) Fail(command, why);
    throwStart = *at;
    engine::Input::BeginTouch(kFinger, throwStart);
  } else if (waited > kHold && waited <= kHold + kFlick) {
    // The share runs 1/3, 2/3, 1 and is applied to the whole offset from throwStart, so the last
    // move lands on the full distance without summing up rounding errors.
    const float share = static_cast<float>(waited - kHold) / static_cast<float>(kFlick);
    engine::Input::MoveTouch(kFinger, throwStart + engine::Vector2(command.dx, command.dy) * share);
  } else if (waited == kHold + kFlick + 1) {
    engine::Input::EndTouch(kFinger);
  } else if (waited > kHold + kFlick + 1) {
    Say(world->ThrownBall());
    return true;
  }
  ++waited;
  return false;
}

// Makes one attempt at the command and returns true when it is finished, whether done or skipped.
// False asks for another call on the next Tick with the same command, and failure is thrown
// through Fail. Each case has to work when entered again from the top.
bool PlayRunner::Run(PlayCommand& command) {
  using Kind = PlayCommand::Kind;
  // Asked only while waited is 0, so a step already under way is not cut off. The flag stays set,
  // so several "if done" steps in a row are all skipped.
  if (command.ifDone && waited == 0 && lastConditionalSkipped) {
    Say("skipped: the step before was skipped");
    return true;
  }
  switch (command.kind) {
    case Kind::Screens:
      for (const std::string& name : world->OpenScreens()) Say(name);
      return true;
    case Kind::Open: {
      const std::optional<std::string> refused = world->OpenScreen(command.target, command.tab);
      if (refused) Fail(command, *refused);
      return true;
    }
    case Kind::Tree: {
      if (SkippedClosed(command)) return true;
      engine::GameObject* root = Resolve(command.target);
      if (root == nullptr) Fail(command, "no open screen or object of that name");
      for (const std::string& line : Tree(*root)) Say(line);
      return true;
    }
    case Kind::Click: {
      if (SkippedClosed(command)) return true;
      if (!command.args.empty() && command.args[0] == "link") {
        // Until the label shows the span (its text may come with an answer).
        engine::GameObject* go = Resolve(command.target);
        // Both an absent object and one without link spans give null here, and both are waited for
        // below.
        auto* link = go != nullptr ? go->GetComponent<engine::UILinkClick>() : nullptr;
        const std::size_t spans = link != nullptr ? link->Spans().size() : 0;
        const std::string why = link == nullptr ? std::string("the object has no link spans") : fmt::format("the label has {} link spans", spans);
        if (!WaitBounded(command, link != nullptr && spans >= command.product, touchWaited, PlayCommand::kTouchFrames, why)) return false;
        // The command counts spans from 1 and ClickLink from 0, so span 1 becomes index 0. Fewer
        // spans than asked for have kept the step waiting above.
        if (!link->ClickLink(command.product - 1)) Fail(command, fmt::format("the label has {} link spans", spans));
        return true;
      }
      // By object, so that a name shared with another root or sibling cannot redirect the click.
      engine::GameObject* go = Touchable(command, command.target);
      // Null means still waiting; when the wait runs out, Touchable throws.
      if (go == nullptr) return false;
      const engine::Vector2 at = command.offset ? engine::Vector2(command.dx, command.dy) : engine::Vector2(0.0f, 0.0f);
      if (!engine::UIDriver::Click(go, at)) Fail(command, "the click was not delivered");
      return true;
    }
    case Kind::Press:
      // Three forms share this kind: a key, a press held for some frames, and a single press or
      // release. For a key, the code of the text's first character is used directly as the key
      // code.
      if (!command.text.empty()) {
        // A key through the engine's input: down for one frame, then up.
        const auto key = static_cast<engine::KeyCode>(command.text[0]);
        if (waited == 0) {
          engine::Input::SetKey(key, true);
          ++waited;
          return false;
        }
        engine::Input::SetKey(key, false);
        return true;
      }
      // With frames at 2 the press goes out on the first call, the second call keeps holding, and
      // the third releases.
      if (command.frames > 0) {
        // Held: down now, up after that many frames (the release reaches the widget even if
        // what the hold opened covers it).
        if (waited == 0) {
          // While the widget cannot be touched waited stays 0, so this block is tried again; after
          // the press it is nonzero and the press is not repeated.
          engine::GameObject* go = Touchable(command, command.target);
          if (go == nullptr) return false;
          if (!engine::UIDriver::Press(FullPath(*go), true)) Fail(command, "the press was not delivered");
        }
        if (waited < command.frames) {
          ++waited;
          return false;
        }
        // The object is looked up afresh, since it may have gone during the hold; then there is
        // nothing left to release and the step still ends well.
        if (engine::GameObject* go = Resolve(command.target)) {
          for (engine::UIEventReceiver* r : go->GetComponents<engine::UIEventReceiver>()) r->OnPress(false);
        }
        return true;
      }
      if (engine::GameObject* go = Touchable(command, command.target)) {
        if (!engine::UIDriver::Press(FullPath(*go), command.down)) Fail(command, "the press was not delivered");
        return true;
      }
      return false;
    case Kind::Drag:
      // Without frames the driver does the whole drag in one call. With frames the drag is begun
      // here, kept up while waited counts, and ended below, so BeginDrag and EndDrag stay paired.
      if (waited == 0) {
        engine::GameObject* go = Touchable(command, command.target);
        if (go == nullptr) return false;
        const bool dragged = command.frames <= 0 ? engine::UIDriver::Drag(FullPath(*go), {command.dx, command.dy})
                                                 : engine::UIDriver::BeginDrag(FullPath(*go), {command.dx, command.dy});
        if (!dragged) Fail(command, "nothing at or above the widget takes drags");
        if (command.frames <= 0) return true;
      }
      if (waited < command.frames) {
        ++waited;
        return false;
      }
      engine::UIDriver::EndDrag();
      return true;
    case Kind::Type: {
      if (SkippedClosed(command)) return true;
      engine::GameObject* go = Resolve(command.target);
      auto* input = go != nullptr ? go->GetComponent<engine::UIInput>() : nullptr;
      // A widget that is there but is no input fails at once, as waiting would not help, while an
      // absent widget is waited for below. Past that wait, input is therefore never null.
      if (go != nullptr && input == nullptr) Fail(command, "the widget is not an input");
      const char* why = go == nullptr ? "no widget at that path" : "the input is inactive";
      if (!WaitBounded(command, go != nullptr && go->activeInHierarchy(), touchWaited, PlayCommand::kTouchFrames, why)) return false;
      input->SetSelected(true);
      // "replace": the player selects the field's text first, so the typing takes its place.
      const auto has = [&command](const char* flag) {
        return std::find(command.args.begin(), command.args.end(), flag) != command.args.end();
      };
      // The field is emptied before the insert; without "replace" the text is added to what the
      // field already holds. "leave" takes the selection away afterwards, otherwise the field
      // stays selected.
      if (has("replace")) input->SetValue("");
      input->Insert(command.text);
      if (has("leave")) input->SetSelected(false);
      return true;
    }
    // The names are tried in the order written, so if both screens are open the first one is
    // reported.
    case Kind::WaitScreen: {
      // "A|B": whichever opens first, named.
      const bool either = command.target.find('|') != std::string::npos;
      std::string_view names = command.target;
      while (true) {
        const std::size_t bar = names.find('|');
        const std::string name(names.substr(0, bar));
        if (world->ScreenRoot(name) != nullptr) {
          if (either || command.ifComes) Say("screen " + name + " open");
          if (command.ifComes) lastConditionalSkipped = false;
          return true;
        }
        if (bar == std::string_view::npos) break;
        names.remove_prefix(bar + 1);
      }
      // This must come before Wait, which would throw at the same count. Running out of frames is
      // an expected outcome for a step that may or may not come, and is kept for the steps after
      // it.
      if (command.ifComes && waited >= command.frames) {
        lastConditionalSkipped = true;
        Say("skipped: " + command.target + " did not open");
        return true;
      }
      return Wait(command, false, "screen " + command.target);
    }
    case Kind::Dev: {
      if (const std::optional<std::string> refused = world->DevCommand(command.text)) Fail(command, *refused);
      Say("dev: sent \"" + command.text + "\"");
      return true;
    }
    case Kind::WaitStage: {
      // An empty optional means the name is unknown and fails at once; false means not there yet
      // and is waited for.
      const std::optional<bool> in = world->InStage(command.target);
      if (!in) Fail(command, "no stage of that name");
      return Wait(command, *in, "stage " + command.target);
    }
    case Kind::WaitObjects: {
      if (!command.args.empty()) {
        const auto id = static_cast<std::uint32_t>(std::stoul(command.args[0]));
        // Two kinds of absence are told apart: no value means an unknown kind, which fails, and a
        // null pointer means an object that is not in the scene yet, which is waited for.
        const std::optional<engine::GameObject*> node = world->SceneObjectNode(command.target, id);
        if (!node) Fail(command, "no scene object kind '" + command.target + "'");
        const std::string what = fmt::format("{} {} in the scene", command.target, id);
        if (!Wait(command, *node != nullptr && (*node)->activeInHierarchy(), what)) return false;
        Say(what);
        return true;
      }
      const auto lines = world->SceneObjects(command.target);
      if (!lines) Fail(command, "no scene object kind of that name");
      // The kind's count line comes first: "<kind>: <n> objects".
      std::uint32_t count = 0;
      if (!lines->empty()) {
        const std::string& head = lines->front();
        const std::size_t colon = head.find(": ");
        // From "npc: 12 objects" the number starts two characters after the colon and parsing
        // stops at the space, giving 12. A head line without a number leaves count at 0.
        if (colon != std::string::npos) std::from_chars(head.data() + colon + 2, head.data() + head.size(), count);
      }
      if (!Wait(command, count >= command.product, fmt::format("{} objects of kind {}", command.product, command.target))) return false;
      Say(lines->front());
      return true;
    }
    case Kind::WaitBlink: {
      // Until the eyes leave their open row, then the node as actor tells it.
      engine::GameObject* go = Resolve(command.target);
      if (go == nullptr) Fail(command, "no object at that path");
      const std::optional<std::int32_t> row = world->BlinkRow(*go);
      if (!row) Fail(command, "the object has no blinking eyes");
      // Row 0 is the open eye, so any other row ends the wait.
      if (!Wait(command, *row != 0, "a blink of " + command.target)) return false;
      if (const std::optional<std::string> line = world->Actor(*go)) Say("actor " + go->name() + ": " + *line);
      return true;
    }
    case Kind::WaitShown: {
      const engine::GameObject* go = Resolve(command.target);
      if (!Wait(command, go != nullptr && go->activeInHierarchy(), command.target + " shown")) return false;
      Say(command.target + " shown");
      return true;
    }
    case Kind::WaitHidden: {
      const engine::GameObject* go = Resolve(command.target);
      // A path that leads to no object counts as hidden, so a misspelt path passes at once.
      if (!Wait(command, go == nullptr || !go->activeInHierarchy(), command.target + " hidden")) return false;
      Say(command.target + " hidden");
      return true;
    }
    case Kind::WaitTouchable: {
      // A button that sends a request stays disabled until the answer comes.
      const engine::GameObject* go = Resolve(command.target);
      if (!Wait(command, go != nullptr && engine::UIDriver::IsHittable(go), command.target + " touchable")) return false;
      Say(command.target + " touchable");
      return true;
    }
    case Kind::WaitText: {
      // The label itself or any shown label below it: a hint lands in a list the answer fills.
      // "A|B": either text, for an answer that may say one of several things.
      const engine::GameObject* go = Resolve(command.target);
      const engine::UILabel* holding = nullptr;
      // Looks for each part between bars in turn: for "won|lost" bar is 3, so "won" is searched
      // first, then from becomes 4 and "lost" is searched. A part may match anywhere inside the
      // label's text.
      const auto holds = [&command](const std::string& text) {
        for (std::size_t from = 0;;) {
          const std::size_t bar = command.text.find('|', from);
          if (text.find(command.text.substr(from, bar == std::string::npos ? std::string::npos : bar - from)) != std::string::npos) return true;
          if (bar == std::string::npos) return false;
          from = bar + 1;
        }
      };
      if (go != nullptr && go->activeInHierarchy()) {
        for (const engine::UILabel* label : go->GetComponentsInChildren<engine::UILabel>()) {
          if (label->gameObject()->activeInHierarchy() && holds(label->text())) {
            holding = label;
            break;
          }
        }
      }
      if (command.ifComes && holding == nullptr && waited >= command.frames) {
        lastConditionalSkipped = true;
        Say(fmt::format("skipped: {} did not come to hold {}", command.target, Quoted(command.text)));
        return true;
      }
      if (!Wait(command, holding != nullptr, fmt::format("{} holding {}", command.target, Quoted(command.text)))) return false;
      // Clears a skip left by an earlier conditional step, so that "if done" steps after this one
      // run.
      if (command.ifComes) lastConditionalSkipped = false;
      Say(fmt::format("{} holds {}", command.target, Quoted(holding->text())));
      return true;
    }
    case Kind::WaitLabel: {
      // The label at the path itself, shown or not: a count a hidden number keeps.
      const engine::GameObject* go = Resolve(command.target);
      const engine::UILabel* label = go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr;
      // Unlike the wait for a text above, the bar has no special meaning here and labels below the
      // path are not searched.
      const bool holds = label != nullptr && label->text().find(command.text) != std::string::npos;
      if (!Wait(command, holds, fmt::format("{} holding {}", command.target, Quoted(command.text)))) return false;
      Say(fmt::format("{} holds {}", command.target, Quoted(label->text())));
      return true;
    }
    case Kind::WaitScene: {
      const std::optional<std::string> scene = world->CurrentScene();
      const std::string id = std::to_string(command.scene);
      // The id must be followed by a space or the end of the text; a bare prefix test would take
      // scene 101 for scene 10.
      const bool in = scene && scene->starts_with(id) && (scene->size() == id.size() || (*scene)[id.size()] == ' ');
      if (command.ifComes && !in && waited >= command.frames) {
        lastConditionalSkipped = true;
        Say("skipped: scene " + id + " was not entered");
        return true;
      }
      if (!Wait(command, in, "scene " + id)) return false;
      if (command.ifComes) lastConditionalSkipped = false;
      Say("scene " + id + " entered");
      return true;
    }
    case Kind::Objects: {
      const auto lines = world->SceneObjects(command.target);
      if (!lines) Fail(command, "no scene object kind of that name");
      for (const std::string& line : *lines) Say(line);
      return true;
    }
    case Kind::Touch: {
      // A tap through the engine's input at the object's screen point: down one frame, up the next.
      constexpr std::int32_t kFinger = 7;
      if (waited == 0 && !command.args.empty()) {
        std::string why;
        const std::optional<engine::GameObject*> button =
            world->TapButton(command.target, static_cast<std::uint32_t>(std::stoul(command.args[0])), why);
        // A value means that this kind is taken with a button on the screen, and a null pointer
        // inside it that the button is not up yet. No value leads on to the tap in the scene
        // below.
        if (button) {
          // The button shows once the player stands by the drop.
          const bool touchable = *button != nullptr && engine::UIDriver::IsHittable(*button);
          if (!WaitBounded(command, touchable, touchWaited, PlayCommand::kTouchFrames, *button == nullptr ? why : "the click was not delivered")) return false;
          if (!engine::UIDriver::Click(*button)) Fail(command, "the click was not delivered");
          return true;
        }
      }
      // The tap has two phases. Until touchDown is set the step looks for a point to press; after
      // that waited counts the lift: 0 ends the touch and 1 finishes the step, which leaves the
      // game a frame to answer the release.
      if (!touchDown) {
        engine::GameObject* go = nullptr;
        if (command.args.empty()) {
          go = Resolve(command.target);
        } else {
          const std::optional<engine::GameObject*> node =
              world->SceneObjectNode(command.target, static_cast<std::uint32_t>(std::stoul(command.args[0])));
          if (!node) Fail(command, "no scene object kind '" + command.target + "'");
          go = *node;
        }
        // Until the object is in the scene and in front of the main camera.
        engine::Camera* cam = engine::Camera::main();
        const bool active = go != nullptr && go->activeInHierarchy();
        // Worked out anew on every frame, since both the object and the camera may move while the
        // step waits.
        const std::optional<engine::Vector2> at =
            active && cam != nullptr ? engine::Physics::WorldToScreenPoint(*cam, go->transform()->position()) : std::nullopt;
        const char* why = !active ? "no active scene object there" : cam == nullptr ? "no main camera to touch through" : "the object is behind the main camera";
        if (!WaitBounded(command, at.has_value(), touchWaited, PlayCommand::kTouchFrames, why)) return false;
        // As a player would: a part of the object nothing stands in front of, waiting a moment
        // while someone walks past; past that, the tap lands on whatever covers it.
        constexpr std::int32_t kCoveredFrames = 300;
        const std::optional<engine::Vector2> clear = UncoveredScreenPoint(*cam, *go);
        // The wait for a clear view is counted in waited, apart from the wait for the object
        // itself in touchWaited.
        if (!clear && waited < kCoveredFrames) {
          ++waited;
          return false;
        }
        engine::Input::BeginTouch(kFinger, clear ? *clear : *at);
        touchDown = true;
        // Back to 0 after the frames spent waiting for a clear view; the lift below is tied to
        // waited == 0, and with another value the touch would never be ended.
        waited = 0;
        return false;
      }
      if (waited == 0) {
        engine::Input::EndTouch(kFinger);
      } else {
        touchDown = false;
        return true;
      }
      ++waited;
      return false;
    }
    case Kind::Scene: {
      const std::optional<std::string> scene = world->CurrentScene();
      Say(scene ? "scene " + *scene : "no scene");
      return true;
    }
    case Kind::Path: {
      const float* p = command.points;
      const std::vector<engine::Vector3> corners = world->NavPath({p[0], p[1]}, {p[2], p[3]});
      Say(fmt::format("path: {} corners", corners.size()));
      for (const engine::Vector3& c : corners) Say(fmt::format("  ({:.2f}, {:.2f}, {:.2f})", c.x, c.y, c.z));
      return true;
    }
    case Kind::Actor: {
      engine::GameObject* go = Resolve(command.target);
      if (go == nullptr) Fail(command, "no object at that path");
      const std::optional<std::string> line = world->Actor(*go);
      if (!line) Fail(command, "the object is no world object");
      Say("actor " + go->name() + ": " + *line);
      return true;
    }
    case Kind::Buy: {
      // Whether the box was open already is noted before the order is sent, so that a box left
      // over from earlier is not taken for the refusal of this order.
      if (waited == 0) {
        boxBeforeBuy = world->ScreenRoot("ConfirmBoxUI") != nullptr;
        if (auto refused = world->Buy(command.product)) Fail(command, *refused);
      }
      // A turned-down order shows the backend's text in the confirm box, and the purchase ends only
      // once it is answered: with "if sold" the box's coming ends the step (a click answers it).
      if (!command.args.empty() && !boxBeforeBuy && world->ScreenRoot("ConfirmBoxUI") != nullptr) {
        lastConditionalSkipped = true;
        Say("skipped: the order was turned down (ConfirmBoxUI open)");
        return true;
      }
      bool failed = false;
      // No value means the purchase is still running; the outcome's text comes with failed telling
      // which way it went.
      if (const std::optional<std::string> outcome = world->BuyOutcome(failed)) {
        // "if sold" is a conditional step: a `pay ... if held` or `wait ... if done` follows it.
        const bool ifSold = !command.args.empty();
        if (ifSold) lastConditionalSkipped = failed;
        if (failed && ifSold) {
          Say("skipped: " + *outcome);
          return true;
        }
        if (failed) Fail(command, *outcome);
        Say(*outcome);
        return true;
      }
      return Wait(command, false, "the SDK's buy request");
    }
    case Kind::Pay: {
      // paySent marks the answer as given. waited cannot serve for that, because it may already
      // have counted frames spent on the purchase under way.
      if (!paySent) {
        // The click before has only asked the backend for the order; the sheet's latest request
        // is an older one until the answer comes, and that one must not be paid in its place.
        if (world->PurchaseUnderWay()) return Wait(command, false, "the order of the purchase under way");
        if (command.args.size() == 2) {
          // "if held" is a conditional step: a `wait ... if done` after it follows it.
          lastConditionalSkipped = !world->IsPayHeld();
          if (lastConditionalSkipped) {
            Say("skipped: no buy request waits at the payment sheet");
            return true;
          }
        }
        if (auto refused = world->Pay(command.args[0] == "confirm")) Fail(command, *refused);
        paySent = true;
      }
      if (const std::optional<std::string> outcome = world->PayOutcome()) {
        Say(*outcome);
        return true;
      }
      // Goes on with the same waited as the wait for the order, so the command's frame limit
      // covers both waits together.
      return Wait(command, false, "the payment platform's answer");
    }
    case Kind::WalkTo: {
      if (waited == 0) {
        if (auto refused = world->WalkTo({command.points[0], command.points[1]}, command.scene)) Fail(command, *refused);
        // Set for either form: a walk that is only started leaves something for `wait walk` to
        // wait for, while one followed to its end here clears the mark.
        walkStarted = command.start;
        if (command.start) {
          Say("walk started");
          return true;
        }
      }
      const std::optional<std::string> result = world->WalkResult();
      if (!Wait(command, result.has_value(), "the walk's end")) return false;
      Say(*result);
      return true;
    }
    case Kind::WaitWalk: {
      if (!walkStarted) Fail(command, "no walk was started to wait for");
      const std::optional<std::string> result = world->WalkResult();
      if (!Wait(command, result.has_value(), "the walk's end")) return false;
      // The started walk is used up, so a second `wait walk` without a new start fails at once and
      // does not report the old result again.
      walkStarted = false;
      Say(*result);
      return true;
    }
    case Kind::Player:
      Say(world->Player());
      return true;
    case Kind::Clipboard:
      Say(fmt::format("clipboard \"{}\"", engine::Clipboard::GetText()));
      return true;
    case Kind::Replay:
      for (const std::string& line : world->Replay()) Say(line);
      return true;
    case Kind::Shows:
      for (const std::string& line : world->Shows()) Say(line);
      return true;
    case Kind::Guide:
      for (const std::string& line : world->Guide()) Say(line);
      return true;
    case Kind::File:
      Say(world->CacheFile(command.target));
      return true;
    case Kind::LineUp:
      Say(world->LineUp(command.product));
      return true;
    case Kind::Zone:
      for (const std::string& line : world->Zone(command.args)) Say(line);
      return true;
    case Kind::Gym:
      for (const std::string& line : world->Gym(command.args)) Say(line);
      return true;
    case Kind::GoldZone:
      for (const std::string& line : world->GoldZone(command.args)) Say(line);
      return true;
    case Kind::Hunting:
      for (const std::string& line : world->Hunting(command.args)) Say(line);
      return true;
    case Kind::WaitState: {
      // Until a line of the feature's state holds the word as a whole word.
      bool refused = false;
      const std::vector<std::string> lines = world->State(command.args[0], refused);
      if (refused) Fail(command, lines.empty() ? std::string("no state of that feature") : lines.front());
      const std::string& word = command.args[1];
      // Only spaces and the ends of the line bound a word. For "won" in "wonder won" the match at
      // 0 is followed by "d" and rejected, and the one at 7 ends the line and counts; "won," would
      // not match.
      const auto has = [&word](const std::string& line) {
        for (std::size_t at = line.find(word); at != std::string::npos; at = line.find(word, at + 1)) {
          const bool starts = at == 0 || line[at - 1] == ' ';
          const bool ends = at + word.size() == line.size() || line[at + word.size()] == ' ';
          if (starts && ends) return true;
        }
        return false;
      };
      const auto found = std::find_if(lines.begin(), lines.end(), has);
      if (command.ifComes && found == lines.end() && waited >= command.frames) {
        lastConditionalSkipped = true;
        Say("skipped: '" + word + "' did not come in the state of " + command.args[0]);
        return true;
      }
      if (!Wait(command, found != lines.end(), "'" + word + "' in the state of " + command.args[0])) return false;
      if (command.ifComes) lastConditionalSkipped = false;
      Say(*found);
      // The state seen now becomes the one a later `wait changed` compares with, just as after a
      // listing.
      listed[command.args[0]] = lines;
      return true;
    }
    case Kind::WaitChanged: {
      // Until the feature's state differs from what it last printed: the answer to the step
      // between, whatever its numbers.
      const auto before = listed.find(command.args[0]);
      // Without an earlier state there is nothing to differ from, and waiting would not bring one.
      if (before == listed.end()) Fail(command, "no listing of " + command.args[0] + " before it to compare with");
      bool refused = false;
      const std::vector<std::string> lines = world->State(command.args[0], refused);
      if (refused) Fail(command, lines.empty() ? std::string("no state of that feature") : lines.front());
      if (!Wait(command, lines != before->second, "a change in the state of " + command.args[0])) return false;
      // Picks the first line the earlier state did not hold: from "a 1", "b 2" to "a 1", "b 3" it
      // is "b 3". If every line was there before, the number of lines is told instead.
      const auto fresh = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return std::find(before->second.begin(), before->second.end(), line) == before->second.end();
      });
      Say(fresh != lines.end() ? *fresh : fmt::format("{}: {} lines, fewer than before", command.args[0], lines.size()));
      // Stored so that the next `wait changed` waits for a further change and is not satisfied by
      // this one.
      before->second = lines;
      return true;
    }
    case Kind::State: {
      bool refused = false;
      const std::vector<std::string> lines = world->State(command.args.front(), refused);
      if (refused) Fail(command, lines.empty() ? std::string("no state of that feature") : lines.front());
      for (const std::string& line : lines) Say(line);
      listed[command.args.front()] = lines;
      return true;
    }
    case Kind::Route: {
      const bool replay = !command.args.empty() && command.args[0] == "replay";
      // The route is asked for and printed once. Without "replay" the step ends there; with it the
      // later calls only wait for the result.
      if (waited == 0) {
        bool refused = false;
        const std::vector<std::string> lines = world->Route(command.args, refused);
        if (refused) Fail(command, lines.empty() ? std::string("no route") : lines.front());
        for (const std::string& line : lines) Say(line);
        if (!replay) return true;
      }
      const std::optional<std::string> result = world->RouteReplayResult();
      if (!Wait(command, result.has_value(), "the route's end")) return false;
      Say(*result);
      return true;
    }
    case Kind::Debug: {
      bool refused = false;
      const std::vector<std::string> lines = world->Debug(command.args, refused);
      if (refused) Fail(command, lines.empty() ? std::string("no such debug button") : lines.front());
      for (const std::string& line : lines) Say(line);
      return true;
    }
    case Kind::Talk: {
      if (!command.args.empty()) {
        // Taps on until the talk ends: a tap on a line still typing only completes it, so how many
        // taps a talk takes depends on the machine's speed.
        const engine::GameObject* talk = Resolve("NpcTalkUI");
        // A talk that is not open counts as ended, so the step also passes when no talk was under
        // way.
        if (talk == nullptr || !talk->activeInHierarchy()) {
          Say("talk closed");
          return true;
        }
        engine::GameObject* next = Resolve("NpcTalkUI/NextButton");
        // A button that cannot be hit at the moment is no error; the next frame tries again until
        // the wait's limit is reached.
        if (next != nullptr && engine::UIDriver::IsHittable(next)) engine::UIDriver::Click(next, engine::Vector2(0.0f, 0.0f));
        return Wait(command, false, "the talk's end");
      }
      bool refused = false;
      const std::vector<std::string> lines = world->Talk(command.args, refused);
      if (refused) Fail(command, lines.empty() ? std::string("the talk did not run") : lines.front());
      for (const std::string& line : lines) Say(line);
      return true;
    }
    case Kind::Fight: {
      if (command.args.empty()) {
        for (const std::string& line : world->Fight()) Say(line);
        return true;
      }
      // The throw is spread over several frames and keeps its place in waited; the other fight
      // actions are sent and reported in a single call.
      if (command.args[0] == "throw") return Throw(command);
      bool refused = false;
      const std::string line = world->FightAction(command.args, refused);
      if (refused) Fail(command, line);
      Say(line);
      return true;
    }
    case Kind::WaitFight: {
      const std::optional<std::string> reached = world->FightReached(command.target);
      if (!Wait(command, reached.has_value(), "fight " + command.target)) return false;
      if (command.ifComes) {
        // A selection that comes only while the battle lasts: its end skips the steps of the round.
        lastConditionalSkipped = reached->find("fight select reached") == std::string::npos;
        if (lastConditionalSkipped) {
          Say("skipped: no more command phases (" + *reached + ")");
          return true;
        }
      }
      Say(*reached);
      return true;
    }
    case Kind::Frames:
      // With frames at 2 the step returns false twice and ends on the third call; with 0 it ends
      // at once, without letting a frame pass.
      if (waited >= command.frames) return true;
      ++waited;
      return false;
    case Kind::Pets:
      return Listed("pets", world->Pets());
    case Kind::Npcs:
      for (const std::string& line : world->Npcs()) Say(line);
      break;
    case Kind::Quests:
      if (command.args.size() == 1 && command.args[0] == "achievements") return Listed("achievements", world->Achievements());
      if (!command.args.empty()) {
        Say(world->QuestGo(static_cast<std::uint32_t>(std::stoul(command.args.at(1)))));
        return true;
      }
      for (const std::string& line : world->Quests()) Say(line);
      return true;
    case Kind::NpcFight:
      for (const std::string& line : world->NpcFight(static_cast<std::uint32_t>(std::stoul(command.args.at(0))))) Say(line);
      return true;
    case Kind::Pet:
      if (command.args.at(0) == "info") {
        std::string refused;
        const auto lines = world->PetInfo(static_cast<std::uint32_t>(std::stoul(command.args.at(1))), static_cast<std::uint32_t>(std::stoul(command.args.at(2))), refused);
        if (!refused.empty()) Fail(command, refused);
        for (const std::string& line : lines) Say(line);
        return true;
      }
      // The request goes out on the first call; the wait for its answer makes waited nonzero, so
      // it is not sent again.
      if (waited == 0) {
        if (auto refused = world->PetRequest(command.args)) {
          // Just this one refusal is forgiven under "if held"; any other still fails the step.
          if (command.ifHeld && *refused == kNoPetAtPosition) {
            Say("skipped: no pet there");
            return true;
          }
          Fail(command, *refused);
        }
      }
      return Wait(command, world->PetRequestAnswered(), "the pet store's answer");
    case Kind::Items:
      return Listed("items", world->Items());
    case Kind::Currency:
      return Listed("currency", world->Currency());
    case Kind::Vip:
      return Listed("vip", world->Vip());
    case Kind::Activities:
      for (const std::string& line : world->Activities()) Say(line);
      return true;
    case Kind::Runes:
      return Listed("runes", world->Runes());
    case Kind::Tower:
      for (const std::string& line : world->Tower()) Say(line);
      return true;
    case Kind::SevenDay:
      return Listed("sevenday", world->SevenDay());
    case Kind::Stamina:
      return Listed(command.target, world->Stamina(command.target));
    case Kind::Daily: {
      if (command.args.empty()) return Listed("daily", world->Daily());
      if (waited == 0) {
        if (auto refused = world->DailyRequest(command.args)) Fail(command, *refused);
      }
      const auto answer = world->DailyAnswer();
      // No value means no answer yet, while an empty text is an answer with nothing to print,
      // which ends the step silently.
      if (!answer) return Wait(command, false, "the server's daily answer");
      if (!answer->empty()) Say(*answer);
      return true;
    }
    case Kind::Duel: {
      if (!command.args.empty() && command.args[0] == "cancel") {
        Say(world->DuelCancel());
        return true;
      }
      // The role by its exact name through the friend search, then the invitation; again each
      // second until the server places it.
      if (waited % kDuelRetryFrames == 0) {
        if (auto refused = world->DuelInvite(command.target, waited == 0)) Fail(command, *refused);
      }
      const std::optional<std::uint32_t> code = world->DuelAnswer();
      // Code 0 ends the step. Another code is not final: the next invitation may still be placed
      // until the frames run out.
      if (code && *code == 0) {
        Say("duel: invited " + command.target);
        return true;
      }
      // The last code is told, or 1 if there was none by then.
      if (waited >= command.frames) Fail(command, fmt::format("duel: refused {}", code.value_or(1)));
      ++waited;
      return false;
    }
    case Kind::Item: {
      // Sent once, like the daily request: the wait below moves waited off 0.
      if (waited == 0) {
        if (auto refused = world->ItemRequest(command.args)) Fail(command, *refused);
      }
      const auto answer = world->ItemAnswer();
      if (!answer) return Wait(command, false, "the server's answer");
      if (!answer->empty()) Say(*answer);
      return true;
    }
  }
  // Reached by a case that leaves with break and by a kind without a case, both of which count as
  // finished.
  return true;
}

// Runs steps until one has to wait, so several quick steps may finish within a single call.
// Returns Running while a step waits, Finished when the queue is empty and Failed after a stop on
// error.
PlayRunner::Status PlayRunner::Tick() {
  HOTFIX_RET(PlayRunner, Tick);
  // Nothing here clears failed again, so commands added after such a stop stay in the queue
  // without being run.
  if (failed) return Status::Failed;
  // Reports files at the front that hold no commands, which no finished step would otherwise bring
  // up.
  ReportFinishedFiles();
  while (!queue.empty()) {
    PlayCommand& command = queue.front();
    // Happens once per step, on its first call. What links steps together, such as
    // lastConditionalSkipped and walkStarted, is deliberately not among the values reset, as later
    // steps read it.
    if (!started) {
      started = true;
      waited = 0;
      touchWaited = 0;
      touchDown = false;
      paySent = false;
      looking = Looks(command);
      Say("> " + command.source);
    }
    bool done = false;
    try {
      done = Run(command);
    } catch (const PlayError& e) {
      error = e.what();
      ++failures;
      output(std::string("play: ") + error);
      // Without stopOnError a failed step counts as done, and the queue goes on with the next one.
      done = true;
      if (stopOnError) {
        // The failing step's file is taken off first, as the error has named it already, and the
        // files left are told as not run. This must come before queue.clear(), which destroys the
        // object that command refers to.
        failed = true;
        // The failing command's file stopped; every later one is not run.
        if (!command.file.empty() && !files.empty()) files.pop_front();
        for (const auto& entry : files) output("play: " + entry.first + " not run");
        files.clear();
        queue.clear();
        started = false;
        return Status::Failed;
      }
    }
    // Gives the frame back to the client; the same command, with its counters kept, is run again
    // on the next Tick.
    if (!done) return Status::Running;
    // Read before the pop, after which the command no longer exists. It tells whether a file's
    // count has to go down.
    const bool fromFile = !queue.front().file.empty();
    queue.pop_front();
    started = false;
    if (fromFile && !files.empty()) {
      --files.front().second;
      ReportFinishedFiles();
    }
  }
  // Says that the queue is empty for now: commands added later are run by the next Tick.
  return Status::Finished;
}
