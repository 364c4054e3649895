/*
 * Makes the shared stage parent on first use, then hangs a new copy of the asked template under
 * it.
 */
#include "ui/widgets/ui3d_object_pos_mgr.h"

#include "assets/manager/local_asset_mgr.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/world.h"
#include "engine/log/log.h"
#include "engine/ui/ui_template.h"

engine::GameObject* UI3dObjectPosMgr::LoadGameObject(const std::string& _path, const std::string& _name) {
  HOTFIX_RET(UI3dObjectPosMgr, LoadGameObject, _path, _name);
  // The parent is made before the template is looked up, so it stays in place even when that load
  // fails.
  if (!parentGO) {
    engine::GameObject* go = engine::GameObject::Create("UI3DObjectPos");
    engine::DontDestroyOnLoad(go);
    parentGO = go;
  }
  LocalAssetMgr::Template asset = LocalAssetMgr::Instance().LoadResource(_path, _name);
  if (!asset) {
    ELOG_ERROR("UI3dObjectPosMgr: no stage template '{}' in '{}'", _name, _path);
    return nullptr;
  }
  return engine::UITemplate::Instantiate(asset->bytes(), parentGO.Get(), "resources/" + _path + "/" + _name);
}
