#pragma once
// What the shared widgets need from subsystems above the UI framework (the head-picture screen,
// pet models, avatar dressing). Each is a slot the owning subsystem fills at start-up;
// an empty slot means "not there": nothing is selected, no model is built.
#include <cstdint>
#include <functional>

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
};
