#pragma once
// What the challenge screen needs of the activities above it: whether the NPC double drop runs,
// and the notice that the activity list changed. Filled where the client is assembled; unset, no
// double drop runs.
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include <functional>

struct ChallengeEnterHosts : Singleton<ChallengeEnterHosts> {
  // DoubleDropMgr.IsDoubleNpcDrop.
  std::function<bool()> isDoubleNpcDrop;
  // ActivityInfoMgr.OnActivityInfoAction, raised again here.
  Event<> OnActivityInfoAction;

  bool IsDoubleNpcDrop() const { return isDoubleNpcDrop && isDoubleNpcDrop(); }
};
