/*
 * Leads the player to a quest's open target and starts the fights that quests ask for.
 * GotoQuestTarget opens a screen for some target types and otherwise hands the quest id to the
 * autoWalk hook. HandleFight picks an open fight target, finds its NPC in the scene, and either
 * sends a field pet command or checks stamina, plays a lead-in and calls the fight starter.
 * Starter and stamina are reached through QuestFightPorts, which supplies the local defaults when
 * none is set. Callbacks that run after a lead-in carry ids, not pointers.
 */
#include "quest/talk/quest_tool.h"

#include <memory>
#include <utility>

#include "config/tables/npc_config.h"
#include "config/tables/npc_fight_config.h"
#include "engine/log/log.h"
#include "mainui/hud/hints_ui.h"
#include "npc/manager/npc_mgr.h"
#include "npc/talk/npc_talk_content_tool.h"
#include "npc/talk/npc_talk_ui.h"
#include "quest/manager/quest_mgr.h"
#include "quest/talk/quest_hand_in_tools.h"
#include "ui/base_ui.h"
#include "ui/ui_mgr.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace {

// Until the NPC battle exists: a quest fight is logged and nothing starts.
class LoggingFightStarter final : public IQuestFightStarter {
 public:
  void FightWithNpc(NpcObject& _npc, std::uint32_t, std::uint32_t _questTargetId) override {
    ELOG_INFO("quests: the NPC battle is not built; fight with NPC {} for target {} not started", _npc.GetID(), _questTargetId);
  }
  void FightNpc(NpcObject& _npc) override { ELOG_INFO("quests: the NPC battle is not built; fight with NPC {} not started", _npc.GetID()); }
};

// Until stamina exists every fight can be paid for.
class EnoughStamina final : public IQuestStamina {
 public:
  bool HasEnoughPower(std::uint32_t) override { return true; }
};

void PlayMovie(std::int32_t _movieId, std::function<void()> _endAction) { QuestMgr::Instance().PlayMovie(_movieId, std::move(_endAction)); }

void ShowScreen(const std::string& _name) {
  UIMgr& ui = UIMgr::Instance();
  // Asked before GetUI so that a name this client does not register ends in a log line.
  if (!ui.IsRegisteredUIType(_name)) {
    ELOG_INFO("quests: the screen {} is not in this client", _name);
    return;
  }
  if (BaseUI* screen = ui.GetUI(_name)) screen->SetVisible(true, false);
}

}  // namespace

QuestFightPorts::QuestFightPorts() = default;

IQuestFightStarter& QuestFightPorts::FightStarter() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The pointer is read on every call, so a starter set later takes over from the next
  // call.
  static LoggingFightStarter standIn;
  return fightStarter != nullptr ? *fightStarter : standIn;
}

IQuestStamina& QuestFightPorts::Stamina() {
  static EnoughStamina standIn;
  // With the default, HasEnoughPower is true for any cost and HandleFight does not reach its hint.
  return stamina != nullptr ? *stamina : standIn;
}

void QuestTool::GotoQuestTarget(const QuestInfoPtr& _quest) {
  if (_quest == nullptr) return;
  for (const auto& slot : _quest->targetInfo) {
    // Empty slots are passed over here, whereas AddSlotItems stops at the first one.
    if (!slot || slot->isCompleted || slot->questTargetCfg == nullptr) continue;
    const QuestTargetConfig& row = *slot->questTargetCfg;
    switch (row.TargetType) {
      case eQuestTargetType::eQTT_ShareGame:
        // The share screen's random card is empty unless hot-loaded code supplies it.
        return;
      case eQuestTargetType::eQTT_NpcLookRune:
      case eQuestTargetType::eQTT_GiveNpcRune:
        // No matching rune means there is nothing to bring to the NPC, so a screen opens and the
        // walk is not started. With a rune at hand the break leaves only the switch, and later
        // slots are still examined.
        if (QuestRuneTool::GetRuneNumber(&row) == 0) {
          ShowScreen("RuneTowerUI");
          return;
        }
        break;
      case eQuestTargetType::eQTT_OpenUI:
        // Any other Param1 opens nothing, and the return still keeps the player from being walked.
        if (row.Param1 == 1) ShowScreen("ArenaNewUI");
        if (row.Param1 == 2) ShowScreen("PvpLeagueUI");
        return;
      default:
        break;
    }
  }
  auto& ports = QuestFightPorts::Instance();
  // Reached when no slot returned early, even if all are completed. The hook is optional, and
  // calling it empty would throw.
  if (ports.autoWalk) ports.autoWalk(_quest->questId);
}

// The flag narrows what may start. If the giver has config id 10 and the open target names NPC 20,
// a call with true returns without a fight, while a call with false goes on to NPC 20. A quest
// without a giver row skips that test.
void QuestTool::HandleFight(const QuestInfoPtr& _quest, bool _isAcceptQuest) {
  if (_quest == nullptr || _quest->questCfg == nullptr) return;
  const QuestConfig& quest = *_quest->questCfg;
  std::shared_ptr<const QuestTargetConfig> target;
  // The index ties a config row to its progress slot: row 2 is judged by GetTargetInfo(2). Both
  // the list size and kQuestTargetMaxCount bound it.
  for (std::size_t i = 0; i < quest.QuestTarget.size() && i < kQuestTargetMaxCount; ++i) {
    const auto& row = quest.QuestTarget[i];
    if (row == nullptr) continue;
    if (row->TargetType != eQuestTargetType::eQTT_KillOrCatch && row->TargetType != eQuestTargetType::eQTT_FightWithNpc) continue;
    const QuestTargetInfo* slot = _quest->GetTargetInfo(static_cast<std::uint32_t>(i));
    if (slot == nullptr || slot->isCompleted) continue;
    // The first open fight target wins. Copying the shared pointer keeps the row alive for the
    // rest of the method.
    target = row;
    break;
  }
  if (target == nullptr) return;
  // Right after accepting, only a fight with the giver starts by itself.
  if (_isAcceptQuest && quest.GiverNpcCfg != nullptr && quest.GiverNpcCfg->ID != target->Param1) return;
  NpcObject* npc = SceneObjectMgr::Instance().GetNpcObjectByCfgId(target->Param1);
  if (npc == nullptr || npc->GetNpcConfig() == nullptr) return;
  const NpcConfig& npcRow = *npc->GetNpcConfig();
  const std::uint32_t npcId = npc->GetID();
  // A nonzero AreaPetCfgId takes a separate path: the fight is requested through NpcMgr, with no
  // stamina check and no NpcFightConfig row needed.
  if (npcRow.AreaPetCfgId != 0) {
    const auto fightFieldPet = [npcId] { NpcMgr::Instance().UseNpcCommand(npcId, pb::eNCT_FightFieldPet, 0, 0); };
    // A movie id below 1 means there is no movie, so the command goes out at once.
    if (target->FightMovieId < 1) {
      fightFieldPet();
    } else {
      PlayMovie(target->FightMovieId, fightFieldPet);
    }
    return;
  }
  const NpcFightConfig* fight = npcRow.NpcFightCfgMgr.GetConfig(eNpcFightDifficultyType::eNFDT_Normal);
  if (fight == nullptr) return;
  // Checked before the lead-in, so a player who cannot pay sees the hint and not a talk or movie
  // that leads nowhere.
  if (!QuestFightPorts::Instance().Stamina().HasEnoughPower(fight->CostPower)) {
    if (HintsUI* hints = HintsUI::Instance()) hints->ShowByMsgId("NpcFightUI_NoEnoughtPower");
    return;
  }
  // Copied out because the callback may run after this method has returned and its local target is
  // gone.
  const std::uint32_t cfgId = npcRow.ID;
  const std::uint32_t targetId = target->ID;
  // The NPC may leave the scene during the lead-in: found again by its table id when it ends.
  const auto start = [cfgId, targetId] {
    if (NpcObject* found = SceneObjectMgr::Instance().GetNpcObjectByCfgId(cfgId)) {
      QuestFightPorts::Instance().FightStarter().FightWithNpc(*found, static_cast<std::uint32_t>(eNpcFightDifficultyType::eNFDT_Normal),
                                                              targetId);
    }
  };
  if (target->FightMovieId < 1) {
    // A skipped talk has already run its finish action.
    if (NpcTalkUI* talk = NpcTalkUI::Instance()) {
      talk->Talk(npc, NpcTalkContentTool::GetNpcTalkContent(npc, eNpcEventType::eNET_FightTalk), start);
    } else {
      // Without a talk screen there is no finish action to wait for, so the fight starts directly.
      start();
    }
  } else {
    PlayMovie(target->FightMovieId, start);
  }
}

// Unlike HandleFight this takes no quest, so there is no stamina check and the starter gets
// neither a difficulty nor a target id.
void QuestTool::NoForceFight(NpcObject& _npc) {
  const std::uint32_t cfgId = _npc.GetNpcConfig() != nullptr ? _npc.GetNpcConfig()->ID : 0;
  // Captures the config id and not the NPC reference, which could dangle by the time the talk
  // ends. If the lookup then finds no NPC, nothing starts.
  const auto start = [cfgId] {
    if (NpcObject* found = SceneObjectMgr::Instance().GetNpcObjectByCfgId(cfgId)) QuestFightPorts::Instance().FightStarter().FightNpc(*found);
  };
  if (NpcTalkUI* talk = NpcTalkUI::Instance()) {
    talk->Talk(&_npc, NpcTalkContentTool::GetNpcTalkContent(&_npc, eNpcEventType::eNET_FightTalk), start);
  } else {
    start();
  }
}
