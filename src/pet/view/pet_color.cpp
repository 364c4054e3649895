/*
 * Tints by writing straight into the colour value of each recorded material. SetColor is the only
 * writer: the fade calls it each frame, and Update calls it when the public color field was
 * changed directly.
 */
#include "pet/view/pet_color.h"

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/time/time.h"

namespace {
const std::string kColor = "_Color";  // built once: material properties are looked up by string
}

void PetColor::Init() {
  HOTFIX_VOID(PetColor, Init);
  if (isInited) return;
  isInited = true;
  for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
    engine::Material* m = r->material();
    if (m != nullptr && m->HasProperty(kColor)) rendererOriginColorDict.emplace_back(r, m->GetColor(kColor));
  }
}

void PetColor::SetColor(const engine::Color& _color) {
  HOTFIX_VOID(PetColor, SetColor, _color);
  // The own colours must be recorded before the first write, or white would bring back a tint.
  Init();
  // Set even when the colour is already shown; otherwise Update would apply an older wanted colour
  // on the next frame.
  color = _color;
  if (curColor == _color) return;
  const bool white = _color == engine::Color::white();
  written.resize(rendererOriginColorDict.size());
  for (std::size_t i = 0; i < rendererOriginColorDict.size(); ++i) {
    const auto& [ref, origin] = rendererOriginColorDict[i];
    engine::Renderer* r = ref.Get();
    // A destroyed renderer keeps its entry, so the indices of both lists still match.
    if (r == nullptr) continue;
    engine::Material* m = r->material();
    if (m == nullptr) continue;
    Written& w = written[i];
    if (w.material != m || w.stamp != m->layoutStamp()) w = {m, m->layoutStamp(), &m->Slot(kColor)};
    *w.slot = white ? origin : _color;
  }
  curColor = _color;
}

void PetColor::Update() {
  if (!(curColor == color)) SetColor(color);
}

engine::RoutineHandle PetColor::SetColorCO(engine::Color _from, engine::Color _to, float _time) {
  return engine::StartRoutine(FadeCO(_from, _to, _time), this);
}

engine::Routine PetColor::FadeCO(engine::Color _from, engine::Color _to, float _time) {
  const float start = engine::Time::time();
  for (;;) {
    const float elapsed = engine::Time::time() - start;
    // Checked before the division, so a time of zero goes straight to the target.
    if (elapsed >= _time) break;
    SetColor(engine::Color::Lerp(_from, _to, elapsed / _time));
    co_await engine::NextFrame();
  }
  SetColor(_to);
}
