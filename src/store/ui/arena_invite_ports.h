#pragma once
// What the arena-invitation purchase dialog reads of the arena manager, a layer above the shop:
// today's invitation purchases from the arena state, and the relay of its purchase event. Filled
// when the client is assembled; unset, no purchase was made today and no event comes. Main thread.
#include <cstdint>
#include <functional>

#include "core/loop/singleton.h"
#include "core/util/event.h"

class ArenaInvitePorts : public Singleton<ArenaInvitePorts> {
 public:
  // ArenaMgr's arena state: todayBuyInviteCnt (0 before the state arrives).
  std::function<std::uint32_t()> getTodayBuyInviteCnt;
  // Raised when ArenaMgr.OnBuyArenaInviteAction is.
  Event<> OnBuyArenaInviteAction;

  std::uint32_t GetTodayBuyInviteCnt() const { return getTodayBuyInviteCnt ? getTodayBuyInviteCnt() : 0u; }
};
