/*
 * Flashes a mask colour over an object's materials whenever the component is enabled. OnEnable
 * collects the materials, sets the animator's flag and starts ShowFlow, which alternates waits and
 * fades. A fade works out its colour from engine time once a frame and writes it to the whole of
 * matList through SetColor. ShowOutline stands outside that flow and drives the highlighter that
 * Awake found or added.
 */
#include "battle/show/npc_battle_show_ctrl.h"

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/material.h"
#include "engine/render/outline_highlighter.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_data.h"
#include "engine/time/time.h"
#include "engine/ui/ui_template.h"

void NPCBattleShowCtrl::Awake() {
  engine::OutlineHighlighter* held = gameObject()->GetComponent<engine::OutlineHighlighter>();
  h = held != nullptr ? held : gameObject()->AddComponent<engine::OutlineHighlighter>();
}

void NPCBattleShowCtrl::OnEnable() {
  // Must come before the flow starts, since ShowFlow colours only what matList already holds.
  GetMaterails();
  animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
  if (engine::Animator* a = animator.Get()) a->SetBool("IsShow", true);
  flow = engine::StartRoutine(ShowFlow(), this);
  ++showsStarted;
}

bool NPCBattleShowCtrl::IsShowing() const { return flow.IsRunning(); }

namespace {

// A missing key keeps the fallback, which the caller fills with the component's own default. A key
// that is present but is not an array of four throws, so a mistyped colour is not passed over.
engine::Color SceneColour(const nlohmann::json& f, const char* key, engine::Color fallback) {
  const auto it = f.find(key);
  if (it == f.end()) return fallback;
  if (!it->is_array() || it->size() != 4) throw std::invalid_argument(std::string(key) + " must hold four numbers");
  return engine::Color((*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>());
}

}  // namespace

void NPCBattleShowCtrl::RegisterComponentTypes() {
  // Both registrations below are made together, so finding the template one is enough to skip
  // both.
  if (engine::UITemplate::HasComponent("NPCBattleShowCtrl")) return;
  engine::UITemplate::RegisterComponent("NPCBattleShowCtrl", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* c = go->AddComponent<NPCBattleShowCtrl>();
    f.Colour("outlineColor", c->outlineColor);
    f.Colour("maskBlack", c->maskBlack);
    f.Colour("maskWhite", c->maskWhite);
    bool enabled = true;
    f.Bool("enabled", enabled);
    // Comes after the colours, so a show started by this call already uses the template's.
    c->SetEnabled(enabled);
  });
  engine::SceneComponentTypes::Register("NPCBattleShowCtrl", [](engine::GameObject& go, const nlohmann::json& f) {
    auto* c = go.AddComponent<NPCBattleShowCtrl>();
    c->outlineColor = SceneColour(f, "outlineColor", c->outlineColor);
    c->maskBlack = SceneColour(f, "maskBlack", c->maskBlack);
    c->maskWhite = SceneColour(f, "maskWhite", c->maskWhite);
    const auto enabled = f.find("enabled");
    if (enabled != f.end()) c->SetEnabled(enabled->get<bool>());
  });
}

void NPCBattleShowCtrl::GetMaterails() {
  for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    for (const auto& m : r->materials()) matList.push_back(m);
  }
}

void NPCBattleShowCtrl::SetColor(engine::Color _color) {
  for (const auto& m : matList) m->SetColor(kMaskColor, _color);
}

void NPCBattleShowCtrl::SetOutline(engine::Color _color) {
  if (engine::OutlineHighlighter* o = h.Get()) o->ConstantOnImmediate(_color);
}

// Counted from the start: white until 0.15 s, black at 0.35, held until 0.65, white again at 0.67,
// held until 0.72, black at 0.77. The last wait changes no colour but keeps IsShowing true until
// 0.87 s.
engine::Routine NPCBattleShowCtrl::ShowFlow() {
  SetColor(maskWhite);
  co_await engine::WaitSeconds(0.15f);
  co_await FadeToBlack(0.2f);
  co_await engine::WaitSeconds(0.3f);
  co_await FadeToWhite(0.02f);
  co_await engine::WaitSeconds(0.05f);
  co_await FadeToBlack(0.05f);
  co_await engine::WaitSeconds(0.1f);
}

engine::Routine NPCBattleShowCtrl::fade(engine::Color _from, engine::Color _to, float _seconds) {
  const float start = engine::Time::time();
  for (;;) {
    const float elapsed = engine::Time::time() - start;
    // Tested before the division, so a length of 0 sets the end colour at once and never divides
    // by zero. It also writes _to exactly, where the last blend would usually fall a little short.
    if (elapsed >= _seconds) {
      SetColor(_to);
      co_return;
    }
    SetColor(engine::Color::Lerp(_from, _to, elapsed / _seconds));
    co_await engine::NextFrame();
  }
}

engine::Routine NPCBattleShowCtrl::FadeToBlack(float _seconds) { return fade(maskWhite, maskBlack, _seconds); }

// Starts from maskBlack whatever colour the materials have at that moment.
engine::Routine NPCBattleShowCtrl::FadeToWhite(float _seconds) { return fade(maskBlack, maskWhite, _seconds); }

engine::Routine NPCBattleShowCtrl::ShowOutline(float _seconds) {
  for (const auto& m : matList) m->SetFloat(kGlowScale, 0.0f);
  const float start = engine::Time::time();
  for (;;) {
    const float elapsed = engine::Time::time() - start;
    if (elapsed >= _seconds) co_return;
    // With a length of 0.2 s, 0.1 s in gives a factor of 0.5: between white and the default cyan,
    // red is then 0.5 while green and blue stay at 1.
    SetOutline(engine::Color::Lerp(maskWhite, outlineColor, elapsed / _seconds));
    co_await engine::NextFrame();
  }
}
