#pragma once
// The resource (template) name of a screen: the re-skinned edition ships its own template for
// each screen under "Vask" + the screen's name.
#include <string>

class BaseUI;

class VaskUITool {
 public:
  static std::string GetResourceName(const BaseUI& ui);
};
