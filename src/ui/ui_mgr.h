#pragma once
// The screen manager: creates every screen on first request by type name and keeps it, drives
// each screen's visibility step every frame, keeps the open screens per depth group with their
// depths, closes mutex screens when another opens, and closes many screens at once.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

class UIMgr : public Singleton<UIMgr> {
 public:
  using Factory = std::unique_ptr<BaseUI> (*)();

  Event<BaseUI*> OnOpenUIAction;
  Event<BaseUI*> OnCloseUIAction;
  static constexpr std::int32_t MODAL_WIN_DEPTH = -4000;
  static constexpr std::int32_t TOP_WIN_DEPTH = -6000;
  static constexpr std::int32_t CENTER_WIN_DEPTH = -8000;
  static constexpr std::int32_t BOTTOM_WIN_DEPTH = -10000;

  UIMgr();
  ~UIMgr();

  // A compiled screen class under its type name (a later registration of the name replaces it).
  void RegisterUIType(const std::string& name, Factory factory);
  bool IsRegisteredUIType(const std::string& name) const { return factories_.contains(name); }
  template <class T>
  void RegisterUIType() {
    RegisterUIType(DemangledTypeName(typeid(T)), [] { return std::unique_ptr<BaseUI>(new T()); });
  }

  void Init();
  void Run();
  void Release();
  // The cached screen of that name (also under "Hot." and "Vask." + name), else a new one of the
  // compiled class or the script class of that name; a name of neither stores and returns null.
  BaseUI* GetUI(const std::string& name);
  bool IsContainUI(const std::string& name) const {
    HOTFIX_RET(UIMgr, IsContainUI, name);
    return index_.contains(name);
  }
  bool Inited() const {
    HOTFIX_RET(UIMgr, Inited);
    return isInited;
  }
  void SetInited() {
    HOTFIX_VOID(UIMgr, SetInited);
    isInited = true;
  }
  void OnResourceLoadFinishedAction() {
    HOTFIX_VOID(UIMgr, OnResourceLoadFinishedAction);
    isInited = true;
  }

  void AddHasOpenWindowList(BaseUI* win, WindowGroupType group);
  void DelHasOpenWindowList(BaseUI* win, WindowGroupType group);
  const std::vector<BaseUI*>& GetAllOpenUIList() const { return allOpenWindowList; }
  const std::vector<BaseUI*>& GetGroupOpenList(WindowGroupType group) const;

  void CloseAllUI();
  void CloseAllUI(const std::string& containsStr);
  void CloseAllUIExceptMainUI();
  void CloseAllChildTopUI();

  engine::GameObject* GetUIRoot() const {
    HOTFIX_RET(UIMgr, GetUIRoot);
    return uiRoot.Get();
  }
  std::vector<BaseUI*>& GetChildTopUIList() { return childTopUIDict; }
  // Screens in registration order (null entries for names that made nothing).
  std::vector<BaseUI*> GetAllUI() const;

 private:
  void SortHasOpenWindowListDepth(WindowGroupType group);
  std::vector<BaseUI*>& GroupList(WindowGroupType group);
  // Screens other than the timer, tutorial and system tips screens, as they stand now.
  std::vector<BaseUI*> Snapshot(bool spareFixed) const;
  bool IsSpared(const BaseUI* ui) const;

  engine::ObjectRef<engine::GameObject> uiRoot;
  // Registration order is behaviour: the bulk walks follow it.
  std::vector<std::pair<std::string, std::unique_ptr<BaseUI>>> uiDict;
  std::unordered_map<std::string, std::size_t> index_;
  std::unordered_map<std::string, Factory> factories_;
  std::vector<BaseUI*> childTopUIDict;
  std::vector<BaseUI*> allOpenWindowList;
  std::vector<BaseUI*> hasOpenTopWindowList;
  std::vector<BaseUI*> hasOpenCenterWindowList;
  std::vector<BaseUI*> hasOpenBottomWindowList;
  std::vector<BaseUI*> modalWindowList;
  std::vector<BaseUI*> mutexWindowList;
  bool isInited = false;
  bool subscribed_ = false;
};
