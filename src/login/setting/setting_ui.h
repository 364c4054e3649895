/*
 * SettingUI owns the tab container and the panels, and the container owns one widget for each tab.
 * A click travels from the widget through its callback to the container, which records the type
 * and calls back into SettingUI to swap panels. Panels are stored under their concrete type, so
 * the caller names a class to show one. OnInitUICtrl has to run first, because until then there
 * are no tabs or panels to find.
 */
#pragma once
// The two-tab settings screen: sound, quality and display choices on the first tab, the redeem
// code and the bug report on the second. Changes go to the server when the first tab closes.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/util/hotfix_hook.h"
#include "engine/core/object.h"
#include "login/setting/i_setting_ui_module.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
class UILabel;
class UISlider;
class UISprite;
}  // namespace engine
class UIToggleGroup;
class SettingUI;

// The numbers matter: the tab container builds the child names TabButton1 and TabButton2 from
// them.
enum class eSettingTabType : std::int32_t { eSTT_Choose = 1, eSTT_Other = 2 };

// One tab button with its selected and unselected looks. It does not select itself when clicked;
// it reports its type, and the container decides the marks for all tabs.
class SettingTabWidget {
 public:
  SettingTabWidget(engine::GameObject* _parentGO, eSettingTabType _tabType,
                   std::function<void(eSettingTabType)> _onTabAction);
  void SetSelected(bool v);

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  eSettingTabType tabType;
  // May be empty, in which case a click does nothing.
  std::function<void(eSettingTabType)> onTabAction;
  engine::ObjectRef<engine::GameObject> selectedLabel;
  engine::ObjectRef<engine::GameObject> selectedSprite;
  engine::ObjectRef<engine::GameObject> noSelectedLabel;
  engine::ObjectRef<engine::GameObject> noSelectedSprite;
};

class SettingTabContainer {
 public:
  SettingTabContainer(engine::GameObject* _parentGO, SettingUI* _ui);
  void ShowTabInfo(eSettingTabType type);
  eSettingTabType GetTabType() const {
    HOTFIX_RET(SettingTabContainer, GetTabType);
    return tabType;
  }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  // Holds the first tab until ShowTabInfo runs, although no tab has been marked by then.
  eSettingTabType tabType = eSettingTabType::eSTT_Choose;
  std::map<eSettingTabType, std::unique_ptr<SettingTabWidget>> settingTabDict;
  // Not owned: this is the screen that owns the container. With null, tabs change their marks and
  // no panel is switched.
  SettingUI* ui;
};

// Holds the user's edits between opening and closing. Sliders and quality report through
// isChanged, while the two check flags are compared with the manager at closing.
class ChooseSettingUIModule : public ISettingUIModule {
 public:
  explicit ChooseSettingUIModule(engine::GameObject* _parentGO);
  void OnPreOpen() override;
  void OnPreClose() override;
  // Covers the volume and player count sliders and the quality choice. A flipped check box or a
  // moved pet count slider does not show up here.
  bool IsChanged() const {
    HOTFIX_RET(ChooseSettingUIModule, IsChanged);
    return isChanged;
  }

 private:
  void OnSfxChange();
  void OnMusicChange();
  void OnPlayerCntChange();
  void OnFollowPetCntChange();

  engine::ObjectRef<engine::UISlider> sfxSlider;
  engine::ObjectRef<engine::UISlider> musicSlider;
  engine::ObjectRef<engine::UISlider> playerCntSlider;
  engine::ObjectRef<engine::UISlider> followPetCntSlider;
  engine::ObjectRef<UIToggleGroup> graphicsQualityToogleGroup;
  engine::ObjectRef<engine::UILabel> playerCntLabel;
  engine::ObjectRef<engine::UILabel> followPetCntLabel;
  engine::ObjectRef<engine::GameObject> rideBikeMusicCheck;
  // The two flags are copies for editing, loaded at each opening; the manager's record keeps its
  // values until the server syncs.
  bool rideBikeMusic = true;
  engine::ObjectRef<engine::GameObject> proxyPlayerFollowPetCheck;
  bool proxyPlayerFollowPet = true;
  bool isChanged = false;
  // Opened since its last close: only such a close may send.
  bool isOpen = false;
};

class OtherSettingUIModule : public ISettingUIModule {
 public:
  explicit OtherSettingUIModule(engine::GameObject* _parentGO);
};

class SettingUI : public TBaseUI<SettingUI> {
 public:
  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;

  template <class T>
  void ShowUIInfoModule() {
    HOTFIX_VOID(SettingUI, ShowUIInfoModule);
    // Hides every panel first, the requested one included, so asking for the panel already showing
    // closes and reopens it.
    for (auto& [type, panel] : settingUIModuleDict) panel->SetVisible(false);
    if (T* panel = GetPetUIInfoModule<T>()) panel->SetVisible(true);
  }
  // Returns null if the template had no container for T. The result stays owned by the map.
  template <class T>
  T* GetPetUIInfoModule() {
    HOTFIX_RET(SettingUI, GetPetUIInfoModule);
    auto it = settingUIModuleDict.find(std::type_index(typeid(T)));
    // The cast is sound because an entry's key is the type_index of the very class stored under
    // it.
    return it != settingUIModuleDict.end() ? static_cast<T*>(it->second.get()) : nullptr;
  }
  SettingTabContainer* GetTabContainer() const {
    HOTFIX_RET(SettingUI, GetTabContainer);
    return settingTabContainer.get();
  }

 private:
  std::unique_ptr<SettingTabContainer> settingTabContainer;
  std::map<std::type_index, std::unique_ptr<ISettingUIModule>> settingUIModuleDict;
};
