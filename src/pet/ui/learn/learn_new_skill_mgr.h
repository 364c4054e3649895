#pragma once
// Works through the skills team pets reached, one at a time: a skill that needs a slot opens the
// learning screen and its choice goes to the server (107001); a skill already learned is
// announced for 2 s. Batches queue behind the pets already waiting, each batch in reverse order.
// A record that can be neither shown nor announced is dropped with a log line. Every finish
// action handed in runs once, in order, when the queue empties. A game module, main thread.
#include <cstdint>
#include <functional>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "engine/routine/routine.h"
#include "net/net_msg_action.h"
#include "pet/learn_new_skill_pet_info.h"

class LearnNewSkillMgr : public Singleton<LearnNewSkillMgr>, public IGameModule {
 public:
  static constexpr float kAnnounceSeconds = 2.0f;

  void Init() override;
  void Release() override;
  void Run() override {}

  // The given list is reversed in place, then appended.
  void NewLearnSkill(std::vector<LearnNewSkillPetInfo>& _list, std::function<void()> _finishAction);
  void HandlePetSkillInfo();
  void onPetLearnSkillInfoHandleFinished(const pb::MsgPetLearnSkillInfo& _info);
  void OnPetTeamSelectNewSkillRes(NetMsgData _bytes);

  const std::vector<LearnNewSkillPetInfo>& GetQueue() const { return learnNewSkillPetList; }
  bool IsHandling() const { return handling; }

 private:
  void dropHead(const char* _why);
  void hideScreen();

  std::vector<std::function<void()>> finishActions;
  std::vector<LearnNewSkillPetInfo> learnNewSkillPetList;
  // A record is on the screen or being announced: a new batch only queues behind it.
  bool handling = false;
  engine::RoutineHandle announceRoutine;
};
