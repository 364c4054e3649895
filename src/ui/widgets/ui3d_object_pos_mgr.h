#pragma once
// The common parent "UI3DObjectPos" of every UI stage, kept across scene loads, and the loading
// of stage templates under it.
#include <string>

#include "core/loop/singleton.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

class UI3dObjectPosMgr : public Singleton<UI3dObjectPosMgr> {
 public:
  // A copy of the template _name of resource folder _path under the common parent; null (logged)
  // when the template is missing.
  engine::GameObject* LoadGameObject(const std::string& _path, const std::string& _name);
  engine::GameObject* GetParentGO() const {
    HOTFIX_RET(UI3dObjectPosMgr, GetParentGO);
    return parentGO.Get();
  }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
};
