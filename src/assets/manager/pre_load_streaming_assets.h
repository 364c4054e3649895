#pragma once
// Installs a short fixed list of boot bundles from the package (loading screen, fonts, start-up
// tables) and opens them before any list refresh; Clear closes them again.
#include <string>
#include <vector>

class PreLoadStreamingAssets {
 public:
  // A name already installed on the device (a server update may have put a newer copy there) is
  // opened as it is; any other is installed from the package first.
  void Init(const std::vector<std::string>& names);
  void Clear();

 private:
  std::vector<std::string> abNameList;
};
