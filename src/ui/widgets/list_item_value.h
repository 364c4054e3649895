#pragma once
// The logic side of one row of a keyed list: the row's engine object and the two steps the list
// runs on it. Derived items look up their child controls in Init and reset their look in Clear.
#include <string>

#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class ListItemValueBase {
 public:
  virtual ~ListItemValueBase() = default;

  engine::GameObject* GetGameObject() const {
    HOTFIX_RET(ListItemValueBase, GetGameObject);
    return parentGO.Get();
  }
  // Same as GetGameObject, under the name the item bases also answer to.
  engine::GameObject* GetRootObject() const {
    HOTFIX_RET(ListItemValueBase, GetRootObject);
    return parentGO.Get();
  }
  void SetVisible(bool _value) {
    HOTFIX_VOID(ListItemValueBase, SetVisible, _value);
    if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
  }
  bool IsVisible() const {
    HOTFIX_RET(ListItemValueBase, IsVisible);
    const engine::GameObject* go = parentGO.Get();
    return go != nullptr && go->activeSelf();
  }

 protected:
  ListItemValueBase() = default;
  void BindObject(engine::GameObject* _parentGO) {
    parentGO = _parentGO;
    SetVisible(true);
  }

  engine::ObjectRef<engine::GameObject> parentGO;
};

class IGridItemValue : public ListItemValueBase {
 public:
  virtual void Clear() {
    HOTFIX_VOID(IGridItemValue, Clear);
  }
  virtual void Init(engine::GameObject* _parentGO) {
    HOTFIX_VOID(IGridItemValue, Init, _parentGO);
    BindObject(_parentGO);
  }
  void SetName(std::string _name) {
    HOTFIX_VOID(IGridItemValue, SetName, _name);
    if (engine::GameObject* go = parentGO.Get()) go->SetName(std::move(_name));
  }
};

// Rows of a table; the table template never calls Clear, the screens do.
class ITableItemValue : public ListItemValueBase {
 public:
  virtual void Init(engine::GameObject* _parentGO) {
    HOTFIX_VOID(ITableItemValue, Init, _parentGO);
    BindObject(_parentGO);
  }
  virtual void Clear() {
    HOTFIX_VOID(ITableItemValue, Clear);
  }
};

class IMRWContentValue : public ListItemValueBase {
 public:
  virtual void Init(engine::GameObject* _parentGO) {
    HOTFIX_VOID(IMRWContentValue, Init, _parentGO);
    BindObject(_parentGO);
  }
  virtual void Clear() {
    HOTFIX_VOID(IMRWContentValue, Clear);
  }
  void SetName(std::string _name) {
    HOTFIX_VOID(IMRWContentValue, SetName, _name);
    if (engine::GameObject* go = parentGO.Get()) go->SetName(std::move(_name));
  }
};
