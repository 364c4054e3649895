#pragma once
// Tints every material of a pet's model with one colour; white gives each material back the
// colour it had when the component first looked (so white is "no tint", not a white model). Sits on
// the model's root; the battle flashes and fades pets with it. Renderers added to the model after
// the first look are not tinted. Main thread only.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/routine/routine.h"

class PetColor : public engine::Behaviour {
 public:
  // Records every renderer below the object, inactive ones too, whose material has "_Color";
  // runs once.
  void Init();
  void SetColor(const engine::Color& _color);
  // Fades the tint from one colour to another over the seconds of game time; the target is set
  // exactly once the time is up, however late the frames come.
  engine::RoutineHandle SetColorCO(engine::Color _from, engine::Color _to, float _time);

  engine::Color color = engine::Color::white();
  engine::Color curColor = engine::Color::white();
  std::vector<std::pair<engine::ObjectRef<engine::Renderer>, engine::Color>> rendererOriginColorDict;
  bool isInited = false;

 protected:
  void Start() override { Init(); }
  void Update() override;

 private:
  engine::Routine FadeCO(engine::Color _from, engine::Color _to, float _time);

  // Where each entry of rendererOriginColorDict was last written: a fade writes every frame, and
  // the colour's place in the material stays while the material and its stamp do.
  struct Written {
    engine::Material* material = nullptr;
    std::uint64_t stamp = 0;
    engine::Material::Value* slot = nullptr;
  };
  std::vector<Written> written;
};
