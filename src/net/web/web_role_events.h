#pragma once
// The role changes the backend's role-info reports follow. The managers that own them (the game
// process managers of both editions, the player manager, the VIP manager) raise these as they
// raise their own events; the network layer sits below them and cannot subscribe to theirs.
#include "core/loop/singleton.h"
#include "core/util/event.h"

class WebRoleEvents : public Singleton<WebRoleEvents> {
 public:
  Event<> OnEnterMainGameAction;      // main edition entered the main game
  Event<> OnVaskEnterMainGameAction;  // light edition entered the main game
  Event<> OnPlayerChangeLvAction;     // every level-change push
  Event<> OnVipChangeAction;          // every VIP information push
  Event<> OnChangeNameResAction;      // every rename result, a refused one too
  Event<> OnChangeHeadImageResAction; // every head-image change result
};
