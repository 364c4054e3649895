#pragma once
// The HUD layer that head widgets float in: its player and NPC panels (made once below the UI
// root, kept across scene loads) and instances of the HUD templates of content/ui. The main-scene
// screen manager shows and hides the whole layer at once.
#include <functional>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

class HudUtility {
 public:
  using TemplateSource = std::function<std::optional<std::string>(const std::string& name)>;

  // A new instance of the named HUD template under the panel; null when there is no such template.
  static engine::GameObject* CreateHudGameObject(const std::string& _templateName, engine::GameObject* _parent);
  static engine::GameObject* GetPlayerPanelGO();
  static engine::GameObject* GetNpcPanelGO();
  // Activates or deactivates the HUD root with every head widget below it; nothing before the
  // root exists.
  static void SetVisible(bool _visible);
  // Where the template texts come from (the UI bundles unless replaced; tests read files).
  static void SetTemplateSource(TemplateSource source);
};
