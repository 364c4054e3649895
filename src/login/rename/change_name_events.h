#pragma once
// The rename reply as the player manager passes it on, after storing the new name on success.
// The player manager sits above the login subsystem and raises this.
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "proto/player.pb.h"

class ChangeNameEvents : public Singleton<ChangeNameEvents> {
 public:
  Event<const pb::MsgPlayerChangeNameRes&> OnChangeNameResAction;
};
