#pragma once
// The play commands' view of the running client: the screen manager's open screens and the stage
// manager's stage.
#include "play/play_runner.h"

class ClientPlayWorld final : public IPlayWorld {
 public:
  std::vector<std::string> OpenScreens() override;
  engine::GameObject* ScreenRoot(const std::string& name) override;
  std::optional<bool> InStage(const std::string& name) override;
};
