#pragma once
// What the cross-server league's script code is offered of the client, as client.pvp.<name>: the
// shared waiting screen opened for the cross waiting handler or hidden, and a hint by message key.
// Registered on every new script domain once Install has run. Main thread.
#include "engine/script/script_domain.h"

class CrossPvpLeagueScriptHost {
 public:
  static void Install();
  static void Register(engine::script::ScriptDomain& domain);
};
