#pragma once
// Names and places of hot-loaded script code.
#include <string_view>

struct HotFixNames {
  static constexpr std::string_view SCRIPT_FOLDER = "2B683F39-EEF2-65DA-2861-528FFF289B31";
  // Also the path under which the assembly file is enciphered.
  static constexpr std::string_view ASSEMBLY_FILE = "C7E1D40B-9A6C-4B2E-8F3D-70A5E6C21B94";
  static constexpr std::string_view CONFIG_FILE = "ilhotfixed.txt";
  static constexpr std::string_view SAVED_VERSION_KEY = "HOTFIX_IL_CLIENTVERSION";
  // The setting holding the PEM public key that downloaded script files must be signed with.
  static constexpr std::string_view PUBLIC_KEY_SETTING = "HOTFIX_SCRIPT_PUBLIC_KEY";
  static constexpr std::string_view HOT_NAMESPACE = "Hot.";
  static constexpr std::string_view HOT_APP = "Hot.HotApp";
};
