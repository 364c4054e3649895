#pragma once
// The logic side of one row of a keyed list: the row's engine object and the two steps the list
// runs on it. Derived items look up their child controls in Init and reset their look in Clear.
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

class ListItemValueBase {
 public:
  virtual ~ListItemValueBase() = default;

  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  // Same as GetGameObject, under the name the item bases also answer to.
  engine::GameObject* GetRootObject() const { return parentGO.Get(); }
  void SetVisible(bool _value) {
    if (engine::GameObject* go = parentGO.Get()) go->SetActive(_value);
  }
  bool IsVisible() const {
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
  virtual void Clear() {}
  virtual void Init(engine::GameObject* _parentGO) { BindObject(_parentGO); }
  void SetName(std::string _name) {
    if (engine::GameObject* go = parentGO.Get()) go->SetName(std::move(_name));
  }
};

// Rows of a table; the table template never calls Clear, the screens do.
class ITableItemValue : public ListItemValueBase {
 public:
  virtual void Init(engine::GameObject* _parentGO) { BindObject(_parentGO); }
  virtual void Clear() {}
};

class IMRWContentValue : public ListItemValueBase {
 public:
  virtual void Init(engine::GameObject* _parentGO) { BindObject(_parentGO); }
  virtual void Clear() {}
  void SetName(std::string _name) {
    if (engine::GameObject* go = parentGO.Get()) go->SetName(std::move(_name));
  }
};
