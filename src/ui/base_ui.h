#pragma once
// The screen base: a screen's template object, its settings component, its queue of visibility
// requests, the open and close sequences with their tweens, and the hooks concrete screens
// override. Screens are created and kept by UIMgr; TBaseUI<T>::Instance reaches one by class.
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/type_name.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/instance_registry.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"

enum class WindowGroupType : std::int32_t { Top = 0, Center = 1, Bottom = 2, Modal = 3 };

class IBaseUI {
 public:
  virtual ~IBaseUI() = default;
  virtual void LoadResource() = 0;
  virtual void SetVisible(bool _val, bool _isPlayPositionAnim) = 0;
};

// The settings a screen template carries on its root object.
class BaseUIInfo : public engine::Behaviour {
 public:
  // Shared tween templates from the "UIWindowAnimation" object, loaded once for every screen.
  static inline engine::ObjectRef<engine::TweenAlpha> tempAlpha;
  static inline engine::ObjectRef<engine::TweenScale> tempScale;
  static inline engine::ObjectRef<engine::TweenPosition> tempPosition;
  static inline engine::ObjectRef<engine::GameObject> animPrefab;

  engine::ObjectRef<engine::TweenAlpha> tweenAlpha;
  engine::ObjectRef<engine::TweenScale> tweenScale;
  engine::ObjectRef<engine::TweenPosition> tweenPosition;
  engine::Vector3 offsetPosition;
  WindowGroupType groupType = WindowGroupType::Center;
  bool isRepel = false;
  bool isCloseOnBlur = false;
  engine::ObjectRef<engine::GameObject> tempCloseOnBlurPrefab;
  engine::ObjectRef<engine::GameObject> tempModalMaskPrefab;
  bool IsHasModal = true;
  bool isBlurMainCamera = false;
  bool isRepelSeceneUI = true;
  std::int32_t openAnimTypeMask = 1;
  std::int32_t closeAnimTypeMask = 1;
  std::int32_t MoveOutAnimTypeMask = 4;
  bool isPlaySoundSFX = false;

  // InitPrefab, then InitAnimTemp.
  void InitBaseInfo();
  // Empties the text of every label under the root, inactive ones included.
  void ClearLabel();
  // Registers the component with the screen template reader (done by UIMgr).
  static void RegisterTemplateComponent();

  BaseUIInfo() = default;
  // A copy shares the settings; its tweens are found again on its own object.
  BaseUIInfo(const BaseUIInfo& o);

 private:
  // False when a shared object could not be loaded (the rest of the set-up is skipped).
  bool InitPrefab();
  void InitAnimTemp();
};

class BaseUI : public IBaseUI {
 public:
  static constexpr std::array<const char*, 3> animationType = {"GradualChange", "ScaleTransform", "MoveOffSet"};
  // The engine layer of the UI.
  static constexpr std::int32_t UILayer = 5;
  // The design aspect ratio the screens are laid out for.
  static constexpr float DESIGN_WIDTH_HEIGHT_RATIO = 16.0f / 9.0f;

  BaseUI() = default;
  ~BaseUI() override;
  BaseUI(const BaseUI&) = delete;
  BaseUI& operator=(const BaseUI&) = delete;

  // IBaseUI
  void LoadResource() override;
  void SetVisible(bool _val, bool _isPlayPositionAnim) override;

  virtual void Run();
  virtual void Init() {
    HOTFIX_VOID(BaseUI, Init);
  }
  virtual void OnPreClose() {
    HOTFIX_VOID(BaseUI, OnPreClose);
  }
  virtual std::int32_t GetOpenPrority() {
    HOTFIX_RET(BaseUI, GetOpenPrority);
    return 0;
  }
  virtual void OnPreOpen();
  virtual void OnAdapterScreen();
  // The class name by default.
  virtual std::string ResourceName() const {
    HOTFIX_RET(BaseUI, ResourceName);
    return DemangledTypeName(typeid(*this));
  }
  virtual void OnInitUICtrl() {
    HOTFIX_VOID(BaseUI, OnInitUICtrl);
  }
  virtual void InitLocalLanguage() {
    HOTFIX_VOID(BaseUI, InitLocalLanguage);
  }
  virtual void OnAfterOpen();
  virtual void OnAfterClose();
  virtual void Release();

  void CheckLoadResource();
  bool IsVisible() const {
    HOTFIX_RET(BaseUI, IsVisible);
    return isHasOpen;
  }
  bool IsUIAnimating() const {
    HOTFIX_RET(BaseUI, IsUIAnimating);
    return isUIAnimating;
  }
  engine::GameObject* GetParentGO() const {
    HOTFIX_RET(BaseUI, GetParentGO);
    return parentGO.Get();
  }
  std::int32_t Depth() const {
    HOTFIX_RET(BaseUI, Depth);
    return depth;
  }
  void SetDepth(std::int32_t value) {
    HOTFIX_VOID(BaseUI, SetDepth, value);
    if (depth != value) depth = value;
  }
  BaseUIInfo* GetBaseUIInfo() const {
    HOTFIX_RET(BaseUI, GetBaseUIInfo);
    return baseUIInfo.Get();
  }
  WindowGroupType groupType() const {
    HOTFIX_RET(BaseUI, groupType);
    return baseUIInfo ? baseUIInfo->groupType : WindowGroupType::Center;
  }
  const std::vector<bool>& GetVisibleStateList() const { return uiVisibleStateList; }
  const std::vector<engine::ObjectRef<engine::UIPanel>>& GetSubUIPanels() const { return subUIPanels; }
  engine::GameObject* GetModalMask() const {
    HOTFIX_RET(BaseUI, GetModalMask);
    return modalMaskPrefab.Get();
  }
  engine::GameObject* GetCloseOnBlur() const {
    HOTFIX_RET(BaseUI, GetCloseOnBlur);
    return closeOnBlurPrefab.Get();
  }
  engine::GameObject* GetMarkObject() const {
    HOTFIX_RET(BaseUI, GetMarkObject);
    return markObject.Get();
  }

  // Starts the open or close sequence with the normal or the position mask.
  void DoOpen(bool _isPlayPositionAnim);
  void DoClose(bool _isPlayPositionAnim);

 protected:
  void SetMark(bool _active);
  // The component T on the child at path below the root; null when missing.
  template <class T>
  T* GetChildControl(std::string_view path) const {
    return EngineExtends::GetChildControl<T>(parentGO.Get(), path);
  }

  engine::ObjectRef<BaseUIInfo> baseUIInfo;
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIPanel> uiPanel;
  std::int32_t depth = std::numeric_limits<std::int32_t>::min();
  engine::ObjectRef<engine::GameObject> modalMaskPrefab;
  engine::ObjectRef<engine::GameObject> closeOnBlurPrefab;
  engine::ObjectRef<engine::GameObject> markObject;
  bool isHasOpen = false;
  std::vector<engine::ObjectRef<engine::UIPanel>> subUIPanels;
  engine::ObjectRef<engine::GameObject> blurCamera;
  std::vector<bool> uiVisibleStateList;
  bool isUIAnimating = false;

 private:
  void OnResourceLoaded();
  void OnClickEmptyCloseWindow();
  engine::Routine DoOpenCO(std::int32_t openAnimTypeMask);
  engine::Routine DoCloseCO(std::int32_t closeAnimTypeMask);
  void AfterAnimaOpen();
  void AfterAnimaClose();
  void ResetAnimDuration(std::int32_t mask, std::function<void()> callback, bool forward);
  void PopVisibleHead();

  engine::RoutineHandle sequence_;
};

// The typed accessor of a screen class: the one screen of class T, created by UIMgr on first use.
template <class T>
class TBaseUI : public BaseUI {
 public:
  static T* Instance();

 private:
  static inline T* instance = nullptr;
  static inline bool recorded = false;
};

namespace ui_detail {
// The screen of that class name, its factory registered first (UIMgr::GetUI).
BaseUI* GetUIForAccessor(const std::string& name, std::unique_ptr<BaseUI> (*factory)());
// Whether the start-up screens are all loaded (UIInitMgr::IsInitUIAllLoaded).
bool IsInitUIAllLoaded();
}  // namespace ui_detail

template <class T>
T* TBaseUI<T>::Instance() {
  if (instance == nullptr) {
    static const std::string name = DemangledTypeName(typeid(T));
    BaseUI* ui = ui_detail::GetUIForAccessor(name, [] { return std::unique_ptr<BaseUI>(new T()); });
    instance = dynamic_cast<T*>(ui);
    if (instance != nullptr && !recorded) {
      recorded = true;
      // The screen dies with the manager; the accessor must forget it then.
      engine::InstanceRegistry::Record([] {
        instance = nullptr;
        recorded = false;
      });
    }
    if (instance != nullptr && ui_detail::IsInitUIAllLoaded()) instance->CheckLoadResource();
  }
  return instance;
}
