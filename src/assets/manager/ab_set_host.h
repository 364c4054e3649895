#pragma once
// The running edition's bundle set, as the loader and the load policy see it. The edition's
// bundle-set manager implements this and registers itself at start-up; until then a local set
// serves: its own cache, and a list load that opens the names without installing anything (what
// a bundle set does before its first list refresh).
#include <functional>
#include <string>
#include <vector>

class ABCacheMgr;

class IABSetHost {
 public:
  virtual ~IABSetHost() = default;
  virtual ABCacheMgr& GetABCacheMgr() = 0;
  virtual bool IsHaveAB(const std::string& name) = 0;
  // Installs the names that need it, opens them all, then calls the completion.
  virtual void LoadABList(const std::vector<std::string>& names, std::function<void()> completion, bool blocking) = 0;
};

class ABSetHost {
 public:
  static IABSetHost& Current();
  // The edition's manager; null goes back to the local set. The host must outlive its registration.
  static void Set(IABSetHost* host);
  static bool IsInstalled();
};
