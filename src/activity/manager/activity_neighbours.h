#pragma once
// The events the activity window follows from managers that are built later: invitations and
// stamina. Each manager raises its events here once it
// exists; until then nothing raises them and the window's red marks follow the other sources. Main
// thread only.
#include <cstdint>

#include "core/loop/singleton.h"
#include "core/util/event.h"

struct InviteRewardEvents : Singleton<InviteRewardEvents> {
  Event<> OnInfoUpdateAction;
  // The claimed reward's id.
  Event<std::uint32_t> OnGetRewardAction;
};

struct PowerEvents : Singleton<PowerEvents> {
  Event<> OnPowerTimeFreshAction;
  Event<> OnPowerInfoSyncAction;
};
