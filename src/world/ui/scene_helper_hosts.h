#pragma once
// What the main scene's helper needs of subsystems above or beside the world: the camera-view
// changer and the motion-blur effect (camera components of the camera subsystem), the sound
// manager and the bike manager. Each is filled by its subsystem; until then there is no view
// changer or motion blur to switch, no music is played (it is logged) and the player rides no bike.
// The modules layer fills the bike manager's part and relays its info event.
#include <cstdint>
#include <functional>
#include <string>

#include "core/loop/singleton.h"
#include "core/util/event.h"

namespace engine {
class Behaviour;
class GameObject;
}  // namespace engine

class SceneHelperHosts : public Singleton<SceneHelperHosts> {
 public:
  // The ChangeCameraViewControl on the node, or none.
  std::function<engine::Behaviour*(engine::GameObject*)> getChangeCameraViewControl;
  // ChangeCameraViewControl.SetCurChangeViewPolygonNull.
  std::function<void(engine::Behaviour*)> setCurChangeViewPolygonNull;
  // The MotionBlurEffects on the camera node, added when missing.
  std::function<engine::Behaviour*(engine::GameObject*)> addMotionBlur;
  // SoundMgr.PlaySound.
  std::function<void(const std::string&)> playSound;
  // BikeMgr.GetCurRideBikeId: 0 on foot.
  std::function<std::uint32_t()> getCurRideBikeId;
  // BikeMgr.OnInfoUpdateAction, relayed: the bike manager raises it.
  Event<> OnBikeInfoUpdateAction;
};
