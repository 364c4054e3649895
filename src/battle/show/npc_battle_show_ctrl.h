#pragma once
// The component on the scene object that introduces an NPC battle: each time the object is
// enabled it collects its materials, sets "IsShow" on its first animator and flashes the mask
// colour over the materials (white, fade to black, a short white flash, black again); the
// outline fade is run by the caller. Timings are game seconds. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"

namespace engine {
class Animator;
class Material;
class OutlineHighlighter;
}  // namespace engine

class NPCBattleShowCtrl : public engine::Behaviour {
 public:
  static constexpr const char* kMaskColor = "_MaskColor";
  static constexpr const char* kGlowScale = "_GlowScale";

  engine::Color outlineColor{0.0f, 1.0f, 1.0f, 1.0f};
  engine::Color maskBlack{0.0f, 0.0f, 0.0f, 0.0f};
  engine::Color maskWhite{1.0f, 1.0f, 1.0f, 1.0f};

  engine::Routine ShowFlow();
  engine::Routine ShowOutline(float _seconds);
  engine::Routine FadeToWhite(float _seconds);
  engine::Routine FadeToBlack(float _seconds);
  void SetColor(engine::Color _color);
  void SetOutline(engine::Color _color);
  void GetMaterails();

  // Registers the component for model templates and scene content (colours as [r, g, b, a];
  // "enabled": false leaves the show for whoever enables it); once is enough.
  static void RegisterComponentTypes();

  const std::vector<std::shared_ptr<engine::Material>>& GetMatList() const { return matList; }
  // Whether the show the last enabling started still plays, and how many enablings started one.
  bool IsShowing() const;
  std::uint32_t GetShowsStarted() const { return showsStarted; }
  engine::OutlineHighlighter* GetHighlighter() const { return h.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  engine::Routine fade(engine::Color _from, engine::Color _to, float _seconds);

  std::vector<std::shared_ptr<engine::Material>> matList;
  engine::ObjectRef<engine::Animator> animator;
  engine::ObjectRef<engine::OutlineHighlighter> h;
  engine::RoutineHandle flow;
  std::uint32_t showsStarted = 0;
};
