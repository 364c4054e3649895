#pragma once
// A feature's entries in an NPC's talk list: the talk manager asks every injector for its items
// and hands a chosen item back to the injector that made it.
#include <cstdint>
#include <optional>
#include <vector>

class INpcTalkInjector;
class NpcObject;

// What a talk entry means to its injector (the quest manager keeps the quest id, the kind of
// talk and one more value).
struct TalkItemParam {
  std::uint32_t param1 = 0;
  std::uint32_t param2 = 0;
  std::uint32_t param3 = 0;
};

struct NpcTalkItem {
  TalkItemParam itemParam;
  INpcTalkInjector* talkInjector = nullptr;  // made the item and handles it
};

class INpcTalkInjector {
 public:
  virtual ~INpcTalkInjector() = default;
  // No list, or an empty one: nothing for this NPC.
  virtual std::optional<std::vector<NpcTalkItem>> GetNpcTalkItems(std::uint32_t _npcId) = 0;
  // The injector takes over the talk with this NPC.
  virtual void OnItemSelected(NpcObject* _npcObject, const TalkItemParam& _itemParam) = 0;
};
