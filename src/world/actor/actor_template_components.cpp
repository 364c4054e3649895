/*
 * Teaches the template loader to build the components that actor models and the preview template
 * name. Each function registered here runs when a template uses its name: it adds the component to
 * the object being built and passes the component's own members to the field reader. The effect
 * parts are registered from the same call.
 */
#include "world/actor/actor_template_components.h"

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_template.h"
#include "ui/effect/effect_template_components.h"
#include "world/fx/sprite_blink.h"

void RegisterActorTemplateComponents() {
  // Camera is the last name registered below, so it stands for the whole set, and a repeated call,
  // as from each test that calls UseContentRides, ends here.
  if (engine::UITemplate::HasComponent("Camera")) return;
  engine::UITemplate::RegisterComponent("NavMeshAgent", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    f.Float("speed", agent->speed);
  });
  engine::UITemplate::RegisterComponent("MeshRenderer", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* renderer = go->AddComponent<engine::Renderer>();
    // A model's own tint: the colour a pet's tint gives back when it is cleared.
    if (f.Has("color")) {
      // A material made for this renderer alone keeps the tint off other models; without the field
      // no material is set here.
      auto material = std::make_shared<engine::Material>();
      engine::Color color = engine::Color::white();
      f.Colour("color", color);
      material->SetColor("_Color", color);
      renderer->SetSharedMaterial(std::move(material));
    }
  });
  // A pet model's eyes blink by its animation state.
  engine::UITemplate::RegisterComponent("SpriteBlink", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* blink = go->AddComponent<SpriteBlink>();
    f.StringList("eyes", blink->eyePaths);
    f.Bool("isOpen", blink->isOpen);
    f.Float("speed", blink->speed);
  });
  // Effects' parts (particles, sounds, single-clip animations) come with the effect pools.
  RegisterEffectTemplateComponents();
  engine::UITemplate::RegisterComponent("Camera", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* camera = go->AddComponent<engine::Camera>();
    f.Bool("orthographic", camera->orthographic);
    f.Float("orthographicSize", camera->orthographicSize);
    f.Float("fieldOfView", camera->fieldOfView);
    f.Float("farClipPlane", camera->farClipPlane);
    f.Int("cullingMask", camera->cullingMask);
  });
}
