#pragma once
// What the shared widgets need from subsystems above the UI framework (the head-picture screen,
// pet models, avatar dressing, the activity list and its description screen). Each is a slot the owning subsystem fills at start-up;
// an empty slot means "not there": nothing is selected, no model is built.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "core/loop/singleton.h"
#include "proto/player.pb.h"

namespace engine {
class GameObject;
}

class UIWidgetHooks : public Singleton<UIWidgetHooks> {
 public:
  // The head-picture screen selects head picture n.
  std::function<void(std::uint32_t)> selectHeadImageIndex;
  // A new pet model of that species, sex (ePetSexType number) and shiny look, or null.
  std::function<engine::GameObject*(std::uint32_t, std::int32_t, bool)> createPetObjectSkin;
  // Dresses a character model of the role (ePlayerRoleType number) with the avatar record.
  std::function<void(engine::GameObject*, std::int32_t, const pb::MsgPlayerAvatarInfo&)> dressAvatar;
  // The first entry of that activity type (eActivityType number) in the last activity list the
  // server sent: its start and end in Unix seconds; none when there is none.
  std::function<std::optional<std::pair<std::uint32_t, std::uint32_t>>(std::int32_t)> activityTimeSpan;
  // Asks the server for the detail of the activity type; the callback takes its description text.
  std::function<void(std::int32_t, std::function<void(const std::string&)>)> activityDetailInfoReq;
  // Opens the activity description screen with the text.
  std::function<void(const std::string&)> showActivityDesc;
};
