#include "world/actor/actor_template_components.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_template.h"

void RegisterActorTemplateComponents() {
  if (engine::UITemplate::HasComponent("Camera")) return;
  engine::UITemplate::RegisterComponent("Animator", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto controller = std::make_shared<engine::AnimatorController>();
    f.String("controller", controller->name);
    const std::pair<const char*, engine::AnimatorParameterType> kinds[] = {
        {"bools", engine::AnimatorParameterType::Bool},
        {"floats", engine::AnimatorParameterType::Float},
        {"triggers", engine::AnimatorParameterType::Trigger},
    };
    for (const auto& [key, type] : kinds) {
      std::vector<std::string> names;
      f.StringList(key, names);
      for (std::string& n : names) controller->parameters.push_back({std::move(n), type});
    }
    f.ObjectList("clips", [&](engine::UITemplateFields& c) {
      engine::AnimationClip clip;
      c.String("name", clip.name);
      c.Float("length", clip.length);
      c.Bool("loop", clip.loop);
      c.ObjectList("events", [&](engine::UITemplateFields& e) {
        engine::AnimationEvent event;
        e.String("function", event.functionName);
        e.Float("time", event.time);
        clip.events.push_back(std::move(event));
      });
      controller->animationClips.push_back(std::move(clip));
    });
    f.ObjectList("states", [&](engine::UITemplateFields& st) {
      engine::AnimatorState state;
      st.String("name", state.name);
      st.String("clip", state.clip);
      st.Float("speed", state.speed);
      controller->states.push_back(std::move(state));
    });
    f.ObjectList("transitions", [&](engine::UITemplateFields& t) {
      engine::AnimatorTransition transition;
      t.String("from", transition.from);
      t.String("to", transition.to);
      std::vector<std::string> on;
      std::vector<std::string> off;
      t.StringList("if", on);
      t.StringList("ifNot", off);
      for (std::string& n : on) transition.conditions.push_back({std::move(n), engine::AnimatorCondition::Mode::If, 0.0f});
      for (std::string& n : off) transition.conditions.push_back({std::move(n), engine::AnimatorCondition::Mode::IfNot, 0.0f});
      controller->transitions.push_back(std::move(transition));
    });
    go->AddComponent<engine::Animator>()->SetController(std::move(controller));
  });
  engine::UITemplate::RegisterComponent("NavMeshAgent", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    f.Float("speed", agent->speed);
  });
  engine::UITemplate::RegisterComponent("MeshRenderer", [](engine::GameObject* go, engine::UITemplateFields&) {
    go->AddComponent<engine::Renderer>();
  });
  engine::UITemplate::RegisterComponent("Camera", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* camera = go->AddComponent<engine::Camera>();
    f.Bool("orthographic", camera->orthographic);
    f.Float("orthographicSize", camera->orthographicSize);
    f.Float("fieldOfView", camera->fieldOfView);
    f.Float("farClipPlane", camera->farClipPlane);
    f.Int("cullingMask", camera->cullingMask);
  });
}
