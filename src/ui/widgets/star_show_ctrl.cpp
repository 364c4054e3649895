/*
 * Runs the star row from a countdown in Update: when currentDelay runs out, the star at index
 * currentLevel lights and currentLevel moves up, until it reaches level. SetLevel only resets this
 * state and sets the goal; the lighting itself happens in Update. Template stars arrive as paths
 * and become objects in Start.
 */
#include "ui/widgets/star_show_ctrl.h"

#include <string>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"

namespace {

// One query shared by all star rows, created on first use and empty until set.
std::function<bool()>& DebugKeysQuery() {
  static std::function<bool()> query;
  return query;
}

}  // namespace

void StarShowCtrl::SetDebugKeysQuery(std::function<bool()> _query) { DebugKeysQuery() = std::move(_query); }

// Stars already in the list win over the paths, so a second call changes nothing.
void StarShowCtrl::ResolveStars() {
  if (!stars.empty() || starPaths.empty()) return;
  for (const std::string& path : starPaths) stars.emplace_back(EngineExtends::FindChildWithPath(gameObject(), path));
}

void StarShowCtrl::Start() {
  // The Reset on creation finds no stars to hide while they are still mere paths, so they are
  // looked up and hidden here.
  ResolveStars();
  // Stars the template left visible stay hidden until shown; a level set already keeps its run.
  for (std::int32_t i = currentLevel; i >= 0 && static_cast<std::size_t>(i) < stars.size(); ++i) {
    if (engine::GameObject* go = stars[static_cast<std::size_t>(i)].Get()) go->SetActive(false);
  }
}

// A zero delay makes the first star light on the next Update instead of one delay later.
void StarShowCtrl::Reset() {
  HOTFIX_VOID(StarShowCtrl, Reset);
  level = 0;
  currentLevel = 0;
  currentDelay = 0.0f;
  isEnd = false;
  for (auto& star : stars) {
    if (engine::GameObject* go = star.Get()) go->SetActive(false);
  }
}

void StarShowCtrl::SetLevel(std::int32_t _level) {
  HOTFIX_VOID(StarShowCtrl, SetLevel, _level);
  Reset();
  // Set after Reset, which puts the level back to 0.
  level = _level;
}

void StarShowCtrl::Update() {
  if (const auto& query = DebugKeysQuery(); query && query()) {
    if (engine::Input::GetKeyDown(engine::KeyCode::A)) SetLevel(1);
    if (engine::Input::GetKeyDown(static_cast<engine::KeyCode>('s'))) SetLevel(2);
    if (engine::Input::GetKeyDown(static_cast<engine::KeyCode>('d'))) SetLevel(3);
  }
  if (isEnd) return;
  currentDelay -= engine::Time::deltaTime();
  if (currentDelay > 0.0f) return;
  // The lit stars stay on, but currentLevel reads 0 again once the run has ended. Level 0 ends on
  // its first frame.
  if (level <= currentLevel) {
    isEnd = true;
    currentLevel = 0;
    currentDelay = delay;
    return;
  }
  // A level above the number of stars keeps counting without lighting anything, so the end comes
  // correspondingly later.
  if (currentLevel >= 0 && static_cast<std::size_t>(currentLevel) < stars.size()) {
    if (engine::GameObject* go = stars[static_cast<std::size_t>(currentLevel)].Get()) go->SetActive(true);
  }
  currentDelay = delay;
  ++currentLevel;
}

void StarShowCtrl::RegisterTemplateComponent() {
  engine::UITemplate::RegisterComponent("StarShowCtrl", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* ctrl = go->GetComponent<StarShowCtrl>();
    if (ctrl == nullptr) ctrl = go->AddComponent<StarShowCtrl>();
    std::vector<std::string> paths;
    f.StringList("stars", paths);
    f.Float("delay", ctrl->delay);
    ctrl->starPaths = std::move(paths);
  });
}
