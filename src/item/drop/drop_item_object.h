#pragma once
// The scene object of one visible drop: a pooled drop model at the announced position, carrying
// its row's values in a DropItemConfigInfo. Its reach in the walk's nearest-object pass is the
// row's pick range. Models are named by a hot-updatable table, so a name is only ever an entry of
// the drop bundle's index: one with a path separator or ".." is refused (logged) and the drop
// stands as an empty node. Owned by SceneObjectMgr; main thread only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "item/drop/drop_item_config_info.h"
#include "world/objects/scene_object.h"

class DropItemConfig;

class DropItemObject : public SceneObject {
 public:
  DropItemObject(std::uint32_t _objectId, eGameObjectType _eObjectType, std::shared_ptr<const DropItemConfig> _cfg,
                 engine::Vector3 _pos);
  ~DropItemObject() override;

  void Run() override {}
  void Release() override;
  std::optional<float> GetNearestReach() const override;

  const DropItemConfig* GetDropItemConfig() const { return dropItemCfg.get(); }
  DropItemConfigInfo* GetDropItemCfgInfo() const { return dropItemConfigInfo.Get(); }

  // Whether a table's asset name stays inside its bundle's index; logs the refusal.
  static bool IsPlainAssetName(const std::optional<std::string>& _name, const char* _what);

 private:
  std::shared_ptr<const DropItemConfig> dropItemCfg;
  // Kept: the nearest-object pass reads it for every drop on every step.
  engine::ObjectRef<DropItemConfigInfo> dropItemConfigInfo;
  bool modelFromPool = false;
};
