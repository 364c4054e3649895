/*
 * Wraps an existing button object: the constructor looks up its parts by name, enables it and
 * replaces its click handlers with one that passes the stored payload to the action. The setters
 * work on the references found then, and skip a part whose reference is empty. The click handler
 * reaches the widget through a small shared cell that the destructor clears, so button and widget
 * need not end together.
 */
#pragma once
// A button that hands a payload to its click action, with the usual parts of a screen button:
// a caption ("Label") or a title sprite ("Sprite"), a lock ("Lock" with "Lock/Label") and a red
// point ("Redpoint"). The click is bound straight on the toolkit button: no click sound.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"

template <class T>
class CommonButtonWidget {
 public:
  // Payload and action are stored before OnInit binds the click. The action may be null; a click
  // then does nothing.
  CommonButtonWidget(engine::GameObject* _parentGO, const std::string& _buttonName, std::function<void(T)> _OnTClick,
                     T _t, bool _changeGray = true)
      : templete(std::move(_t)), changeGray(_changeGray), OnTClick(std::move(_OnTClick)) {
    OnInit(_parentGO, _buttonName);
    HOTFIX_CTOR(CommonButtonWidget, ctor, _parentGO, _buttonName, _changeGray);
  }
  // A copy would share the alive_ cell, which points at one widget only, and destroying either
  // would silence the click.
  CommonButtonWidget(const CommonButtonWidget&) = delete;
  CommonButtonWidget& operator=(const CommonButtonWidget&) = delete;
  ~CommonButtonWidget() {
    // The button may outlive the widget: its click then does nothing.
    *alive_ = nullptr;
  }

  // The payload is the button object itself.
  static std::unique_ptr<CommonButtonWidget<engine::GameObject*>> Create(
      engine::GameObject* _parentGO, const std::string& _buttonName, std::function<void(engine::GameObject*)> _OnTClick,
      bool _changeGray = true) {
    // The T of the class this is called on plays no part: the result carries a GameObject pointer
    // in any case.
    return std::make_unique<CommonButtonWidget<engine::GameObject*>>(_parentGO, _buttonName, std::move(_OnTClick),
                                                                     _parentGO, _changeGray);
  }

  void SetData(T _data) {
    HOTFIX_VOID(CommonButtonWidget, SetData);
    // The click reads this field when it happens, so the next click passes the new payload without
    // binding again.
    templete = std::move(_data);
  }
  const T& GetData() const { return templete; }

  void SetName(const std::string& _buttonName) {
    HOTFIX_VOID(CommonButtonWidget, SetName, _buttonName);
    // Caption and title sprite take turns: SetName shows the first and hides the second,
    // SetSpriteName does the reverse.
    Show(label.Get(), true);
    Show(titleSprite.Get(), false);
    // Kept even when there is no label, so GetButtonName still returns it.
    buttonName = _buttonName;
    if (engine::UILabel* l = label.Get()) l->SetText(buttonName);
  }

  void SetSpriteName(const std::string& _buttonName) {
    HOTFIX_VOID(CommonButtonWidget, SetSpriteName, _buttonName);
    Show(label.Get(), false);
    Show(titleSprite.Get(), true);
    // Shares the field with the caption: after SetSpriteName("icon_gold"), GetButtonName returns
    // "icon_gold".
    buttonName = _buttonName;
    if (engine::UISprite* s = titleSprite.Get()) s->spriteName = buttonName;
  }

  void SetEnabled(bool isEnabled) {
    HOTFIX_VOID(CommonButtonWidget, SetEnabled, isEnabled);
    // With changeGray off the sprite's isGray is left as it was, while the button itself is still
    // switched.
    if (changeGray) {
      if (engine::UISprite* s = buttonSprite.Get()) s->isGray = !isEnabled;
    }
    if (engine::UIButton* b = button.Get()) b->SetIsEnabled(isEnabled);
  }

  void SetLock(bool bLock, const std::string& notice = "") {
    HOTFIX_VOID(CommonButtonWidget, SetLock, bLock, notice);
    if (engine::GameObject* go = lockObject.Get()) go->SetActive(bLock);
    // The notice is written on every call, unlocking included, so leaving it out replaces the
    // previous text with the default.
    if (engine::UILabel* l = lockLabel.Get()) l->SetText(notice);
  }

  void ShowRedpoint(bool _show) {
    HOTFIX_VOID(CommonButtonWidget, ShowRedpoint, _show);
    if (engine::GameObject* go = redPoint.Get()) go->SetActive(_show);
  }

  void SetVisable(bool active) {
    HOTFIX_VOID(CommonButtonWidget, SetVisable, active);
    // Switches the whole button object, so caption, lock and red point disappear and return with
    // it.
    if (engine::GameObject* go = parentGO.Get()) go->SetActive(active);
  }

  // Under the new parent with its local placement kept and a local scale of 1.
  void SetParent(engine::Transform* _trans) {
    HOTFIX_VOID(CommonButtonWidget, SetParent_0);
    engine::GameObject* go = parentGO.Get();
    if (go == nullptr || _trans == nullptr) return;
    // Position and rotation are read before the move and written back after it. A button at local
    // (5, 6, 0) with scale 2 stays at (5, 6, 0) under the new parent, but its scale becomes 1.
    const engine::Vector3 pos = go->transform()->localPosition();
    const engine::Quaternion rot = go->transform()->localRotation();
    go->transform()->SetParent(_trans, false);
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalRotation(rot);
    go->transform()->SetLocalScale(engine::Vector3::one());
  }
  void SetParent(engine::GameObject* _go) {
    HOTFIX_VOID(CommonButtonWidget, SetParent_1, _go);
    if (_go != nullptr) SetParent(_go->transform());
  }
  // Like the object overload, this forwards the transform to the first SetParent; null leaves the
  // button where it is.
  void SetParent(engine::Component* _cmp) {
    HOTFIX_VOID(CommonButtonWidget, SetParent_2, _cmp);
    if (_cmp != nullptr) SetParent(_cmp->transform());
  }

  void SetGameObjectName(const std::string& _name) {
    HOTFIX_VOID(CommonButtonWidget, SetGameObjectName, _name);
    if (engine::GameObject* go = parentGO.Get()) go->SetName(_name);
  }

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  engine::UIButton* GetButton() const { return button.Get(); }
  const std::string& GetButtonName() const { return buttonName; }

 protected:
  void OnInit(engine::GameObject* _parentGO, const std::string& _buttonName) {
    parentGO = _parentGO;
    buttonName = _buttonName;
    if (_parentGO != nullptr) {
      button = _parentGO->GetComponent<engine::UIButton>();
      buttonSprite = _parentGO->GetComponent<engine::UISprite>();
    }
    label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "Label");
    titleSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "Sprite");
    lockObject = _parentGO != nullptr ? EngineExtends::FindChildWithPath(_parentGO, "Lock") : nullptr;
    lockLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "Lock/Label");
    redPoint = _parentGO != nullptr ? EngineExtends::FindChildWithPath(_parentGO, "Redpoint") : nullptr;
    // Must follow the lookups above, since it works on buttonSprite and button. With changeGray on
    // it also clears a grey left on the sprite.
    SetEnabled(true);
    // Sets the text without switching caption or title sprite on or off; only SetName and
    // SetSpriteName do that.
    if (engine::UILabel* l = label.Get()) l->SetText(buttonName);
    if (engine::UIButton* b = button.Get()) {
      // Drops the handlers bound earlier, so a second widget made on the same button takes over
      // the click from the first.
      b->onClick.Clear();
      // Captures the shared cell instead of this, so the handler can still test for the widget
      // after it has been destroyed.
      b->onClick.Add([alive = alive_] {
        if (*alive != nullptr) (*alive)->ClickFunc();
      });
    }
  }

  void ClickFunc() {
    // For a value type the action gets its own copy, and the stored payload stays unchanged for
    // later clicks.
    if (OnTClick) OnTClick(templete);
  }

  T templete;
  engine::ObjectRef<engine::GameObject> parentGO;
  std::string buttonName;
  bool changeGray = true;
  std::function<void(T)> OnTClick;
  engine::ObjectRef<engine::UIButton> button;
  engine::ObjectRef<engine::UISprite> buttonSprite;
  engine::ObjectRef<engine::UILabel> label;
  engine::ObjectRef<engine::UISprite> titleSprite;
  engine::ObjectRef<engine::GameObject> lockObject;
  engine::ObjectRef<engine::GameObject> redPoint;
  engine::ObjectRef<engine::UILabel> lockLabel;

 private:
  // Takes null so that callers can pass an empty reference's Get() directly.
  static void Show(engine::Component* c, bool shown) {
    if (c != nullptr) c->gameObject()->SetActive(shown);
  }
  // This initializer runs before the constructor body, so the cell already points here when OnInit
  // captures it.
  std::shared_ptr<CommonButtonWidget*> alive_ = std::make_shared<CommonButtonWidget*>(this);
};
