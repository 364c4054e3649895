#pragma once
// The HUD layer that head widgets float in: the scene component on the HUD root, which publishes
// the root and its two panels ("NpcPanel", "PlayerPanel") once it wakes up, and makes head
// widgets from the HUD templates of the "Hub" resources. There is one HUD root at a time; before
// one has woken up the panels are none. The main-scene screen manager builds the root under the
// UI root once the resources are loaded, and shows and hides the whole layer at once.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

class HudUtility : public engine::Behaviour {
 public:
  using TemplateSource = std::function<std::optional<std::string>(const std::string& name)>;
  // The template of the HUD root itself.
  static constexpr const char* kHudRootTemplate = "HudRoot";

  HudUtility() = default;
  HudUtility(const HudUtility&) = default;

  // A new instance of the named HUD template under the parent; null when there is no such template.
  static engine::GameObject* CreateHudGameObject(const std::string& _templateName, engine::GameObject* _parent);
  // Keeps the head widget over the follow node through the main camera, adding the engine's
  // follow component when the template brings none.
  static void FollowTarget(engine::GameObject* _hudGO, engine::GameObject* _followGO);
  static engine::GameObject* GetPlayerPanelGO();
  static engine::GameObject* GetNpcPanelGO();
  // Activates or deactivates the HUD root with every head widget below it; nothing before the
  // root exists.
  static void SetVisible(bool _visible);
  // Where the template texts come from (the "Hub" resources unless replaced; tests read files).
  static void SetTemplateSource(TemplateSource source);

 protected:
  void Awake() override;
  void OnDestroy() override;
};
