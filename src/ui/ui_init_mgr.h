#pragma once
// The two fixed lists of screens loaded ahead of use: the pre-load list (while the client starts)
// and the enter-game list (in the background after the login stage begins).
#include <cstdint>
#include <string>
#include <vector>

#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"
#include "ui/base_ui.h"

class UIInitMgr : public Singleton<UIInitMgr> {
 public:
  static const std::vector<std::string>& PreLoadUINames();
  static const std::vector<std::string>& EnterGameUINames();

  // Builds the lists once, taking every screen from the screen manager by name (which registers
  // them in list order). A screen whose class is not part of this build is a null entry.
  void Init();
  bool IsInited() const {
    HOTFIX_RET(UIInitMgr, IsInited);
    return isInited;
  }
  const std::vector<IBaseUI*>& GetPreLoadUIList() const { return preLoadUIList; }
  const std::vector<IBaseUI*>& GetEnterGameLoadUIList() const { return enterGameLoadUIList; }
  // Whether a bundle name ending in "ui" contains the lower-cased name of a start-up screen.
  bool IsContainUIName(const std::string& assetName) const;
  std::uint32_t AddBackThreadLoadNumber() {
    HOTFIX_RET(UIInitMgr, AddBackThreadLoadNumber);
    return ++backThreadLoadNumber;
  }
  std::uint32_t GetLoadedBackThreadCfgNumber() const {
    HOTFIX_RET(UIInitMgr, GetLoadedBackThreadCfgNumber);
    return backThreadLoadNumber;
  }
  void SetInitUIAllLoaded() {
    HOTFIX_VOID(UIInitMgr, SetInitUIAllLoaded);
    isInitUIAllLoaded = true;
  }
  // Set, and the hot-loaded application reports its screens loaded.
  bool IsInitUIAllLoaded() const;

 private:
  std::vector<IBaseUI*> preLoadUIList;
  std::vector<IBaseUI*> enterGameLoadUIList;
  std::vector<std::string> uiNameList;
  bool isInited = false;
  bool isInitUIAllLoaded = false;
  std::uint32_t backThreadLoadNumber = 0;
};
