/*
 * Decides whether the player may fly to a far scene and asks the server for the flight. IsCanFly
 * derives a target scene from the fly type and compares its world-map row with that of the current
 * scene. WalkFly runs this check first, then sends the request through WalkMgr's sender, at once
 * or from the yes/no box. Nothing here moves the player.
 */
#include "world/walk/walk_fly_mgr.h"

#include "config/tables/quest_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "net/manager/msg_sender.h"
#include "proto/walk.pb.h"
#include "ui/dialog/message_box_ui.h"
#include "world/walk/walk_mgr.h"

bool WalkFlyMgr::IsCanFly(std::uint32_t _flyType, std::uint32_t _param1, std::uint32_t _param2, std::uint32_t) {
  const SceneConfig* current = WalkMgr::Instance().GetSceneConfig();
  if (current == nullptr) return false;
  const WorldMapConfigMgr& maps = WorldMapConfigMgr::Instance();
  const WorldMapConfig* from = maps.GetConfigBySceneId(static_cast<std::uint32_t>(current->ID));
  const std::uint32_t target = _flyType == kFlyQuest ? _param2 : _flyType == kFlyEgg ? kEggSceneId : 0;
  if (target == 0) return false;
  const WorldMapConfig* to = maps.GetConfigBySceneId(target);
  // Rows are compared by pointer: two scenes listed in one row are one region, and there is no
  // flight between them.
  if (to == nullptr || to == from) return false;
  if (_flyType == kFlyQuest) {
    const QuestConfig* quest = QuestConfigMgr::Instance().GetConfig(_param1);
    if (quest == nullptr) return false;
    // A main-line quest without IsFly is refused only if the current scene has a convey to the
    // target; without such a convey the flight stays possible.
    if (quest->QuestType == eQuestType::eQT_MainLine && !quest->IsFly &&
        current->IsConveyToSceneId(static_cast<std::int32_t>(target))) {
      return false;
    }
  }
  if (SceneConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(target)) == nullptr) return false;
  return isMapOpen ? isMapOpen(to->ID) : to->IsOpen;
}

bool WalkFlyMgr::WalkFly(const std::string& _text, std::uint32_t _flyType, std::uint32_t _param1, std::uint32_t _param2,
                         std::uint32_t _param3) {
  if (!IsCanFly(_flyType, _param1, _param2, _param3)) return false;
  auto send = [_flyType, _param1, _param2, _param3] {
    pb::MsgWalkFlySceneReq req;
    req.set_flytype(_flyType);
    // Zero parameters stay unset, so a flight to the egg place carries just its type.
    if (_param1 != 0) req.set_param1(_param1);
    if (_param2 != 0) req.set_param2(_param2);
    if (_param3 != 0) req.set_param3(_param3);
    WalkMgr& walk = WalkMgr::Instance();
    SendMsgThrough(walk.sender, MSG_WALK_FLYSCENE_REQ, req);
  };
  if (_text.empty()) {
    send();
  } else if (MessageBoxUI* box = MessageBoxUI::Instance()) {
    box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, _text, send, nullptr, true);
  } else {
    ELOG_WARN("walk: no message box to ask about the fly");
  }
  return true;
}
