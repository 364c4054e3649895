#pragma once
// Walks the player to wherever a quest needs them next: the giver, the responder once a hand-in
// can be met, or the first open target's NPC or point. Flies instead when the fly service allows
// it, and on arrival opens the talk with the quest's NPC, walking again a frame later while that
// NPC is out of talking range (at most kMaxApproachTries times). Guild quests come from the
// hot-loaded "ConsortiaQuestModule". A game module; main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/core/math.h"
#include "guild/script/script_singleton.h"
#include "quest/manager/quest_info.h"

class NpcObject;

struct QuestAutoWalkPos {
  std::int32_t sceneId = 0;
  engine::Vector3 pos = engine::Vector3::zero();
  engine::Vector3 originPos = engine::Vector3::zero();
};

// The world's walking and flying as the quest walk uses them; tests put a fake in its place.
class IQuestWalker {
 public:
  using Arrival = std::function<void(bool isFinish, bool fromClick)>;
  virtual ~IQuestWalker() = default;
  virtual void WalkToScenePos(std::int32_t _sceneId, engine::Vector3 _pos, Arrival _arrival, engine::Vector3 _originPos) = 0;
  virtual bool IsCanFly(std::uint32_t _questId, std::uint32_t _sceneId) = 0;
  virtual void WalkFly(const std::string& _text, std::uint32_t _questId, std::uint32_t _sceneId) = 0;
};

class QuestAutoWalkMgr : public Singleton<QuestAutoWalkMgr>, public IGameModule {
 public:
  static constexpr float kWalkDistance = 0.8f;
  // Arrivals that find the NPC out of range before the walk gives up.
  static constexpr std::uint32_t kMaxApproachTries = 5;

  void Init() override;
  void Release() override;
  void Run() override {}

  void AutoWalk(std::uint32_t _questId);
  void AutoWalk(std::uint32_t _questId, bool _ingoreQuestInfo);
  void Clear();

  // The quest record from the quest manager, else from the guild quest script; null for neither.
  QuestInfoPtr FindQuestInfo(std::uint32_t _questId);
  // Where a walk for the quest goes from the player's present position; none without a place.
  static std::optional<QuestAutoWalkPos> GetQuestWalkPos(const QuestInfo& _quest);
  // The first filled, not completed slot.
  static const QuestTargetInfo* GetFirstOpenTarget(const QuestInfo& _quest);

  const QuestInfoPtr& GetCurQuestInfo() const { return questInfo; }
  // The last walk position worked out, kept for the play driver's report.
  const std::optional<QuestAutoWalkPos>& GetLastWalkPos() const { return lastWalkPos; }

  Event<QuestInfoPtr> OnReachPosition;
  // Null returns to the world's auto-walk and fly service.
  void SetWalker(IQuestWalker* _walker) { walker = _walker; }

 private:
  void startWalk(std::uint32_t _questId);
  void OnWalkFinished(bool _isFinish, bool _fromClick);
  void ApproachNpc(NpcObject* _npc);
  void ApproachNpcByCfgId(std::uint32_t _npcCfgId);
  void OnNpcInTheWay();
  QuestInfoPtr GuildQuestInfo(std::uint32_t _questId);

  IQuestWalker& Walker();

  IQuestWalker* walker = nullptr;
  QuestInfoPtr questInfo;
  std::optional<QuestAutoWalkPos> lastWalkPos;
  std::uint32_t approachTries = 0;
  bool retrying = false;
  bool subscribed = false;
  ScriptSingleton guildQuestModule{"ConsortiaQuestModule"};
};
