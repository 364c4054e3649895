#pragma once
// The play commands' view of the running client: the screen manager's open screens, the stage
// manager's stage, the scene object manager's objects and the loaded scene's navigation mesh.
#include "play/play_runner.h"

class ClientPlayWorld final : public IPlayWorld {
 public:
  std::vector<std::string> OpenScreens() override;
  engine::GameObject* ScreenRoot(const std::string& name) override;
  std::optional<bool> InStage(const std::string& name) override;
  std::optional<std::vector<std::string>> SceneObjects(const std::string& kind) override;
  std::vector<engine::Vector3> NavPath(engine::Vector2 from, engine::Vector2 to) override;
};
