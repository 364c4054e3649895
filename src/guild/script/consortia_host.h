#pragma once
// What the guild's script code is offered of the client, as client.guild.<name>: the office
// table, message rows, item names and hints, the lost connection, and the controls of its own screens
// (found below the screen's root by path; texts are set as plain text, never read as markup).
// Registered on every new script domain once Install has run. Main thread.
#include "engine/script/script_domain.h"

class ConsortiaHost {
 public:
  // Registers the natives on each script domain made from now on.
  static void Install();
  static void Register(engine::script::ScriptDomain& domain);
};
