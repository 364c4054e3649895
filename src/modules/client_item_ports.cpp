#include "modules/client_item_ports.h"

#include <functional>
#include <memory>
#include <optional>

#include "item/use/item_use_ports.h"
#include "world/objects/scene_object.h"
#include "world/walk/auto_walk_mgr.h"
#include "world/walk/walk_hosts.h"

namespace {

// The local player's object and the auto-walk, for an item that works at a point of a scene.
class ItemUseWalk final : public IItemUseWalkPort {
 public:
  std::optional<engine::Vector3> GetPlayerPosition() override {
    const SceneObject* player = WalkHosts::Instance().GetPlayerObject();
    if (player == nullptr) return std::nullopt;
    return player->GetPosition();
  }
  void WalkToScenePos(std::uint32_t _sceneId, engine::Vector3 _pos, std::function<void(bool)> _onFinish) override {
    AutoWalkMgr::Instance().WalkToScenePos(static_cast<std::int32_t>(_sceneId), _pos,
                                           [done = std::move(_onFinish)](bool finished, bool) {
                                             if (done) done(finished);
                                           });
  }
};

}  // namespace

void InstallItemUsePorts() {
  ItemUsePorts& ports = ItemUsePorts::Instance();
  if (ports.walk == nullptr) ports.walk = std::make_shared<ItemUseWalk>();
}
