#pragma once
// What the NPC-in-the-way check needs of subsystems outside the world: the quest states (quests),
// the bag (items), and the NPC talk screen and exclamation mark (NPCs). Until filled, no quest
// blocks, the bag holds nothing, and a talk or a mark ends at once, so the player is still walked
// back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/loop/singleton.h"

class NpcObject;
namespace engine {
class GameObject;
}

class NpcInTheWayHosts : public Singleton<NpcInTheWayHosts> {
 public:
  // QuestMgr.IsQuestAcceped and QuestMgr.IsMainQuestFinished.
  std::function<bool(std::uint32_t)> isQuestAcceped;
  std::function<bool(std::uint32_t)> isMainQuestFinished;
  // ItemMgr.IsContain.
  std::function<bool(std::uint32_t)> isContain;
  // NpcTalkUI.Talk: the NPC says the lines; the action runs when the talk ends.
  std::function<void(NpcObject&, const std::vector<std::string>&, std::function<void()>)> talk;
  // NpcExclamationMarkWidget.Show over the head node; the action runs once, when it ends.
  std::function<void(engine::GameObject*, std::function<void()>)> showMark;

  bool IsQuestAcceped(std::uint32_t _id) const { return isQuestAcceped && isQuestAcceped(_id); }
  bool IsMainQuestFinished(std::uint32_t _id) const { return !isMainQuestFinished || isMainQuestFinished(_id); }
  bool IsContain(std::uint32_t _id) const { return isContain && isContain(_id); }
  void Talk(NpcObject& _npc, const std::vector<std::string>& _lines, std::function<void()> _done) const {
    if (talk) {
      talk(_npc, _lines, std::move(_done));
    } else if (_done) {
      _done();
    }
  }
  void ShowMark(engine::GameObject* _head, std::function<void()> _done) const {
    if (showMark) {
      showMark(_head, std::move(_done));
    } else if (_done) {
      _done();
    }
  }
};
