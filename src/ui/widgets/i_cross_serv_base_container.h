#pragma once
// The base of the cross-server league screen's parts (tabs, records, middle, player info); its
// owner shows and hides the root itself.
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class ICrossServBaseContainer {
 public:
  explicit ICrossServBaseContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {}
  virtual ~ICrossServBaseContainer() = default;
  virtual void OnClose() {}
  virtual void Refresh() {}

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
};
