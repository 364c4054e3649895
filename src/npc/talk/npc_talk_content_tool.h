#pragma once
// Picks an NPC's lines from its table rows and fills a line's placeholders: the ordinary and
// battle lines with the triggered talk rows taken in ascending id (the last wins), the first open
// gift and forced-talk rows, and the defeat lines. Stateless; main thread only.
#include <string>
#include <vector>

#include "config/tables/npc_config.h"

class NpcObject;

class NpcTalkContentTool {
 public:
  // The lines for eNET_Talk or eNET_FightTalk; any other type gives none.
  static std::vector<std::string> GetNpcTalkContent(const NpcObject* _npc, eNpcEventType _evtType);
  static std::vector<std::string> GetFightTalk(const NpcObject* _npc);
  static std::vector<std::string> GetDefeatedTalk(const NpcObject* _npc);
  // The first row in table order that is triggered and not yet used; null for none.
  static const NpcEventTriggerConfig* GetNpcGiveItemEventTriggerConfig(const NpcObject* _npc);
  static const NpcEventTriggerConfig* GetNpcForceTalkEventTriggerConfig(const NpcObject* _npc);
  // Every placeholder replaced as plain text in one pass (what is filled in is never read again);
  // the re-skinned edition fills only the player's name.
  static std::string TalkContentFilter(const std::string& _line);
};
