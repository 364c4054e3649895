#pragma once
// The guide's view of the running game (stages, walking, screens, the main icon bars, the team's
// runes, scripted talks), and the screen that stands in for the guide screen until it exists: it
// logs each step and passes it at once.
#include <memory>

#include "quest/guide/guide_ports.h"

std::unique_ptr<IGuideWorld> MakeGameGuideWorld();

class GuideScreenStandIn final : public IGuideScreen {
 public:
  void ShowGuideConfig(const GuideConfig& _config, std::function<void()> _finish) override;
  void SetAllActive(bool) override {}
};
