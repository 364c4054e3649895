#pragma once
// The NPC command results (111013) of quest targets. Progress arrives through the target and state
// syncs; a switch-pet result only has its rows read, nothing is shown. Main thread.
namespace pb {
class MsgQuestNpcCommandRes;
}

class QuestNpcCommandResHandler {
 public:
  void Handle(const pb::MsgQuestNpcCommandRes& _res);
};
