#pragma once
// What the hatch, egg and fossil talks need of the NPC subsystem: the talk screen that says lines
// (NpcTalkUI.Talk), the three answer screens (NpcHatchTalkUI, NpcEggTalkUI, NpcFossileTalkUI) and
// the NPC command request (NpcMgr.UseNpcCommand). Until filled, a talk ends at once and no answer
// screen opens. Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/loop/singleton.h"

class NpcObject;
class ItemConfig;

class HatchTalkHosts : public Singleton<HatchTalkHosts> {
 public:
  std::function<void(NpcObject*, const std::vector<std::string>&, std::function<void()>)> talk;
  std::function<void(NpcObject*)> openHatchMenu;
  std::function<void(NpcObject*)> openEggMenu;
  std::function<void(NpcObject*, const ItemConfig&)> openFossilScreen;

  void Talk(NpcObject* _npc, const std::vector<std::string>& _lines, std::function<void()> _done) const {
    if (talk) {
      talk(_npc, _lines, std::move(_done));
    } else if (_done) {
      _done();
    }
  }
  void OpenHatchMenu(NpcObject* _npc) const {
    if (openHatchMenu) openHatchMenu(_npc);
  }
  void OpenEggMenu(NpcObject* _npc) const {
    if (openEggMenu) openEggMenu(_npc);
  }
  void OpenFossilScreen(NpcObject* _npc, const ItemConfig& _item) const {
    if (openFossilScreen) openFossilScreen(_npc, _item);
  }
};
