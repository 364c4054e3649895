#pragma once
// Stands in for the NPC talk framework at the three hatching NPC functions until the NPC
// subsystem lands: it holds the three talk handlers in the framework's order, starts a talk as a
// talk result with that function's flag would, says the lines at once (keeping them to be read)
// and keeps the one answer screen that is open, which Answer answers as its buttons would. The
// assembled client installs it into HatchTalkHosts; the play command drives it. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pet/growth/hatch/hatch_npc_talks.h"

class HatchTalkStandIn {
 public:
  enum class Screen { None, HatchMenu, EggMenu, Fossil };

  HatchTalkStandIn();
  ~HatchTalkStandIn();
  HatchTalkStandIn(const HatchTalkStandIn&) = delete;
  HatchTalkStandIn& operator=(const HatchTalkStandIn&) = delete;

  // Fills HatchTalkHosts and initialises the handlers (again after a reset of the singletons).
  void Install();
  void Uninstall();
  // The one the assembled client installed last, or null.
  static HatchTalkStandIn* Current() { return current; }
  // "hatch", "egg" or "fossil"; false for another word.
  bool Talk(const std::string& _function);
  // The open screen's answer: "give", "get", "cancel" (hatch menu), "yes", "no" (egg menu),
  // "give", "cancel" (fossil screen). The refusal when no screen takes that word.
  std::optional<std::string> Answer(const std::string& _word);
  Screen OpenScreen() const { return screen; }
  // The lines said since the last call.
  std::vector<std::string> TakeSaid();

 private:
  std::unique_ptr<NpcObject> npc;
  HatchNpcTalk hatchTalk;
  EggNpcTalk eggTalk;
  FossileNpcTalk fossilTalk;
  std::vector<ISpecificNpcTalk*> talks;
  Screen screen = Screen::None;
  std::uint32_t fossilItemId = 0;
  std::vector<std::string> said;
  bool installed = false;
  static inline HatchTalkStandIn* current = nullptr;
};
