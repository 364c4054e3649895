#pragma once
// The vest edition's bundle set: its bundles come only from the package, as a fixed list of names.
// On the first start of an installation it installs them all; every start then opens the shared
// ones and tells the hot-loaded application that its configuration is loaded.
#include <string>
#include <string_view>
#include <vector>

#include "assets/manager/ab_cache_mgr.h"
#include "core/loop/singleton.h"
#include "engine/routine/routine.h"

class VaskABFileNameMgr {
 public:
  // Appends the edition's names (again on each call).
  void Init();
  const std::vector<std::string>& GetABNameList() const { return needABNameList; }

 private:
  std::vector<std::string> needABNameList;
};

class VaskABMgr : public Singleton<VaskABMgr> {
 public:
  static constexpr std::string_view VASK_EXTRACT_LZMA_FILE = "VASK_EXTRACT_LZMA_FILE";

  ~VaskABMgr() override;
  void Start();
  ABCacheMgr& GetABCacheMgr() { return abCacheMgr; }
  VaskABFileNameMgr& GetABFileNameMgr() { return abFileNameMgr; }
  // The device data folder path of the lower-cased name.
  static std::string getLocalSaveFilePath(std::string_view fileName);

 private:
  engine::Routine InstallCO();
  void OpenShared();
  void OnConfigLoaded();

  ABCacheMgr abCacheMgr;
  VaskABFileNameMgr abFileNameMgr;
  engine::RoutineHandle installRoutine_;
};
