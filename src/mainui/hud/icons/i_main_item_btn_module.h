#pragma once
// One context button group of the main HUD: its root object, shown or hidden by the manager;
// every switch also runs the group's open or close step, even when the state does not change.
#include "engine/core/object.h"
#include "mainui/hud/main_icon_types.h"

namespace engine {
class GameObject;
}
class MainItemButtonMgr;

class IMainItemBtnModule {
 public:
  IMainItemBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO) : mainItemBtnMgr(_mgr), parentGO(_parentGO) {}
  virtual ~IMainItemBtnModule() = default;
  IMainItemBtnModule(const IMainItemBtnModule&) = delete;
  IMainItemBtnModule& operator=(const IMainItemBtnModule&) = delete;

  virtual eMainItemButtonType GetMainItemType() const { return eMainItemButtonType::eMIBT_HideAndShow; }
  void SetVisible(bool _visible);
  bool IsVisible() const;
  engine::GameObject* GetParentGO() const { return parentGO.Get(); }

 protected:
  virtual void onPreOpen() {}
  virtual void onPreClose() {}

  MainItemButtonMgr* mainItemBtnMgr = nullptr;
  engine::ObjectRef<engine::GameObject> parentGO;
};
