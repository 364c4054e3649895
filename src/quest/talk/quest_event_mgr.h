#pragma once
// A finished scripted quest goes straight on talking: the end of quest 16 opens the talk with the
// NPC of table id 150001 when it stands in the scene. A game module on the main thread.
#include <cstdint>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "quest/manager/quest_info.h"

class QuestEventMgr : public Singleton<QuestEventMgr>, public IGameModule {
 public:
  static constexpr std::uint32_t kEndTalkQuestId = 16;
  static constexpr std::uint32_t kEndTalkNpcCfgId = 150001;

  void Init() override;
  void Release() override;
  void Run() override {}

 private:
  void OnQuestFinished(QuestInfoPtr _quest);
};
