/*
 * Creates screens by name, keeps them for later requests and controls which of them are open.
 * GetUI builds a screen through a registered factory or the script hook and stores it in uiDict,
 * with index_ mapping the name to its position there; the open and group lists hold raw pointers
 * to the same screens. Run does nothing until isInited is set. A screen reported through
 * AddHasOpenWindowList gets its depth, and visible mutex screens are hidden. The bulk closers walk
 * snapshots, so screens may be created while they run.
 */
#include "ui/ui_mgr.h"
#include "core/util/hotfix_hook.h"

#include <algorithm>
#include <array>
#include <exception>

#include "engine/log/log.h"
#include "ui/dialog/dialog_screens.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_init_mgr.h"
#include "ui/widgets/widget_template_components.h"

namespace {

template <class T>
bool Contains(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

template <class T>
void Erase(std::vector<T*>& list, const T* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}

constexpr std::array<const char*, 3> kSparedScreens = {"TimeCountUI", "GuideUI", "SystemTipsUI"};

}  // namespace

UIMgr::UIMgr() {
  BaseUIInfo::RegisterTemplateComponent();
  RegisterWidgetTemplateComponents();
  RegisterDialogScreens(*this);
  RegisterWidgetScreens(*this);
  HOTFIX_CTOR(UIMgr, ctor);
}

UIMgr::~UIMgr() {
  // HasInstance is tested first, so the handler is removed only from hooks that still exist; after
  // Release subscribed_ is false and nothing is left to remove.
  if (subscribed_ && UIFrameworkHooks::HasInstance()) {
    UIFrameworkHooks::Instance().OnResourceLoadFinishedAction.Remove(this, &UIMgr::OnResourceLoadFinishedAction);
  }
}

void UIMgr::RegisterUIType(const std::string& name, Factory factory) {
  factories_[name] = factory;
}

void UIMgr::Init() {
  HOTFIX_VOID(UIMgr, Init);
  auto& hooks = UIFrameworkHooks::Instance();
  if (!hooks.VaskLaunchRunning()) UIInitMgr::Instance().Init();
  uiRoot = engine::GameObject::FindRoot("UI Root");
  // The flag keeps a repeated Init from adding the handler twice; Release clears it, so a later
  // Init subscribes again.
  if (!subscribed_) {
    subscribed_ = true;
    hooks.OnResourceLoadFinishedAction.Add(this, &UIMgr::OnResourceLoadFinishedAction);
  }
}

std::vector<BaseUI*> UIMgr::GetAllUI() const {
  HOTFIX_RET(UIMgr, GetAllUI);
  std::vector<BaseUI*> out;
  out.reserve(uiDict.size());
  for (const auto& [name, ui] : uiDict) out.push_back(ui.get());
  return out;
}

void UIMgr::Run() {
  HOTFIX_VOID(UIMgr, Run);
  if (!isInited) return;
  // A screen created while the screens run joins from the next frame.
  for (BaseUI* ui : GetAllUI()) {
    if (ui != nullptr) ui->Run();
  }
}

void UIMgr::Release() {
  HOTFIX_VOID(UIMgr, Release);
  if (subscribed_) {
    subscribed_ = false;
    UIFrameworkHooks::Instance().OnResourceLoadFinishedAction.Remove(this, &UIMgr::OnResourceLoadFinishedAction);
  }
  for (BaseUI* ui : GetAllUI()) {
    if (ui != nullptr) ui->Release();
  }
  // These lists hold raw pointers to screens that uiDict owns, so they are emptied before it
  // destroys them. factories_ stays, and GetUI can build the screens anew.
  allOpenWindowList.clear();
  hasOpenTopWindowList.clear();
  hasOpenCenterWindowList.clear();
  hasOpenBottomWindowList.clear();
  modalWindowList.clear();
  mutexWindowList.clear();
  childTopUIDict.clear();
  index_.clear();
  uiDict.clear();
}

BaseUI* UIMgr::GetUI(const std::string& name) {
  HOTFIX_RET(UIMgr, GetUI, name);
  for (const std::string& key : {name, "Hot." + name, "Vask." + name}) {
    if (auto it = index_.find(key); it != index_.end()) return uiDict[it->second].second.get();
  }
  std::unique_ptr<BaseUI> created;
  // A compiled factory wins over the script hook, which is asked only when no factory has the name
  // and gets the name without a prefix added.
  if (auto f = factories_.find(name); f != factories_.end()) {
    created = f->second();
  } else if (auto& hooks = UIFrameworkHooks::Instance(); hooks.createScriptUI) {
    created = hooks.createScriptUI(name);
  }
  if (!created) ELOG_DEBUG("UIMgr: no screen class named '{}'", name);
  BaseUI* raw = created.get();
  // The position is taken after the creation, so it stays right even if the factory requested
  // other screens itself. A null result is stored too, and later requests for the name end at the
  // cache.
  index_[name] = uiDict.size();
  uiDict.emplace_back(name, std::move(created));
  return raw;
}

std::vector<BaseUI*>& UIMgr::GroupList(WindowGroupType group) {
  switch (group) {
    case WindowGroupType::Top: return hasOpenTopWindowList;
    case WindowGroupType::Bottom: return hasOpenBottomWindowList;
    case WindowGroupType::Modal: return modalWindowList;
    case WindowGroupType::Center: break;
  }
  return hasOpenCenterWindowList;
}

const std::vector<BaseUI*>& UIMgr::GetGroupOpenList(WindowGroupType group) const {
  return const_cast<UIMgr*>(this)->GroupList(group);
}

void UIMgr::AddHasOpenWindowList(BaseUI* win, WindowGroupType group) {
  HOTFIX_VOID(UIMgr, AddHasOpenWindowList, win, group);
  std::vector<BaseUI*>& list = GroupList(group);
  if (!Contains(list, win)) list.push_back(win);
  if (!Contains(allOpenWindowList, win)) allOpenWindowList.push_back(win);
  SortHasOpenWindowListDepth(group);
  // Hiding a screen may run code that opens others and grows mutexWindowList, so the walk uses a
  // copy. Entries stay after their screen closes, which is why IsVisible is tested. The new window
  // joins only afterwards.
  const std::vector<BaseUI*> mutex = mutexWindowList;
  for (BaseUI* other : mutex) {
    if (other != win && other->IsVisible()) other->SetVisible(false, false);
  }
  const BaseUIInfo* info = win->GetBaseUIInfo();
  if (info != nullptr && info->isRepel && !Contains(mutexWindowList, win)) mutexWindowList.push_back(win);
  OnOpenUIAction.Invoke(win);
}

// The remaining windows keep their depths until the next open in the group sorts them.
void UIMgr::DelHasOpenWindowList(BaseUI* win, WindowGroupType group) {
  HOTFIX_VOID(UIMgr, DelHasOpenWindowList, win, group);
  Erase(allOpenWindowList, win);
  Erase(GroupList(group), win);
  OnCloseUIAction.Invoke(win);
}

void UIMgr::SortHasOpenWindowListDepth(WindowGroupType group) {
  std::int32_t base = CENTER_WIN_DEPTH;
  switch (group) {
    case WindowGroupType::Top: base = TOP_WIN_DEPTH; break;
    case WindowGroupType::Bottom: base = BOTTOM_WIN_DEPTH; break;
    case WindowGroupType::Modal: base = MODAL_WIN_DEPTH; break;
    case WindowGroupType::Center: break;
  }
  const std::vector<BaseUI*>& list = GroupList(group);
  // Later opens lie 10 higher: the third centre window gets -8000 + 20 = -7980. The group bases
  // are 2000 apart, so a group has room for 200 windows before it reaches the next base.
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->SetDepth(base + 10 * static_cast<std::int32_t>(i));
}

bool UIMgr::IsSpared(const BaseUI* ui) const {
  for (const char* name : kSparedScreens) {
    for (const std::string& key : {std::string(name), "Hot." + std::string(name), "Vask." + std::string(name)}) {
      if (auto it = index_.find(key); it != index_.end() && uiDict[it->second].second.get() == ui) return true;
    }
  }
  return false;
}

std::vector<BaseUI*> UIMgr::Snapshot(bool spareFixed) const {
  std::vector<BaseUI*> out;
  for (const auto& [name, ui] : uiDict) {
    if (ui != nullptr && !(spareFixed && IsSpared(ui.get()))) out.push_back(ui.get());
  }
  return out;
}

void UIMgr::CloseAllUI() {
  HOTFIX_VOID(UIMgr, CloseAllUI_0);
  ELOG_INFO("CloseAllUI A");
  try {
    for (BaseUI* ui : Snapshot(true)) {
      // A screen without a root object is asked to hide as well, which loads it hidden; a loaded
      // one that is already hidden is left alone.
      if (ui->GetParentGO() == nullptr || ui->IsVisible()) ui->SetVisible(false, false);
    }
  } catch (const std::exception& e) {
    ELOG_WARN("CloseAllUI A ended early: {}", e.what());
  }
}

void UIMgr::CloseAllUI(const std::string& containsStr) {
  HOTFIX_VOID(UIMgr, CloseAllUI_1, containsStr);
  ELOG_INFO("CloseAllUI B");
  try {
    for (BaseUI* ui : Snapshot(true)) {
      const engine::GameObject* go = ui->GetParentGO();
      // Matches the root object's name, with case, so screens not yet loaded are skipped.
      if (go != nullptr && go->name().find(containsStr) != std::string::npos) ui->SetVisible(false, false);
    }
  } catch (const std::exception& e) {
    ELOG_WARN("CloseAllUI B ended early: {}", e.what());
  }
}

void UIMgr::CloseAllUIExceptMainUI() {
  HOTFIX_VOID(UIMgr, CloseAllUIExceptMainUI);
  auto& hooks = UIFrameworkHooks::Instance();
  try {
    for (BaseUI* ui : Snapshot(true)) {
      // Without the isMainSceneUI hook no screen counts as a main one, and every screen in the
      // snapshot is told to hide.
      if (!(hooks.isMainSceneUI && hooks.isMainSceneUI(ui))) ui->SetVisible(false, false);
    }
  } catch (const std::exception& e) {
    ELOG_WARN("CloseAllUIExceptMainUI ended early: {}", e.what());
  }
}

void UIMgr::CloseAllChildTopUI() {
  HOTFIX_VOID(UIMgr, CloseAllChildTopUI);
  const std::vector<BaseUI*> list = childTopUIDict;
  for (BaseUI* ui : list) {
    if (ui != nullptr) ui->SetVisible(false, false);
  }
}
