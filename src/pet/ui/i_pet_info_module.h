#pragma once
// The contract of a tab module of the pet screen: a root object in the screen's template and the
// record it shows. The screen refreshes every module on each selection (shown or hidden), clears
// them for an egg and at close, and shows one at a time; showing runs OnPreOpen before the root
// is activated and hiding runs OnPreClose before it is deactivated. Main thread only.
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "proto/pet.pb.h"

class IPetInfoModule {
 public:
  explicit IPetInfoModule(engine::GameObject* _parentGO) : parentGO(_parentGO) {}
  virtual ~IPetInfoModule() = default;
  IPetInfoModule(const IPetInfoModule&) = delete;
  IPetInfoModule& operator=(const IPetInfoModule&) = delete;

  virtual void OnPreOpen() {}
  virtual void Clear() { msgPetInfo.reset(); }
  virtual bool IsHaveRedPoint() { return false; }
  virtual void OnPreClose() {}
  virtual void OnSystemFunctionUpdateAction() {}
  virtual void Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) { msgPetInfo = std::move(_petInfo); }

  engine::GameObject* GetParentGO() const { return parentGO.Get(); }
  bool IsVisible() const {
    const engine::GameObject* go = parentGO.Get();
    return go != nullptr && go->activeSelf();
  }
  void SetVisible(bool _visible) {
    if (_visible) {
      OnPreOpen();
    } else {
      OnPreClose();
    }
    if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
  }

 protected:
  engine::ObjectRef<engine::GameObject> parentGO;
  std::shared_ptr<const pb::MsgPetInfo> msgPetInfo;
};
