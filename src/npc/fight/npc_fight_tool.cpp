/*
 * Decides whether the player may battle or sweep an NPC at one difficulty, and builds full pet
 * records from the rows of an NPC's pets. CheckCanFightNpc is the centre: it finds the record of
 * the row's difficulty through GetMsgNpcFightInfo, takes the number of attempts from GetFightCnt,
 * and goes through its gates in order, stopping at the first that refuses. Quest state, stamina
 * and the stamina purchase come through NpcFightPorts, whose callbacks may be unset.
 * CreateMsgPetInfo shares no state with the checks; its random choices go through Draw, which
 * prefers a source set by SetRandomSource.
 */
#include "npc/fight/npc_fight_tool.h"

#include <string>
#include <utility>

#include "config/tables/npc_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/quest_config.h"
#include "config/tables/scene_config.h"
#include "config/tables/skill_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/random_tool.h"
#include "mainui/hud/hints_ui.h"
#include "net/values/value_mgr.h"
#include "npc/fight/npc_fight_ports.h"
#include "npc/object/npc_event_tool.h"
#include "pet/tools/skill_tool.h"
#include "proto/value.pb.h"
#include "world/objects/npc_object.h"
#include "world/player/player_mgr.h"

namespace {

// Common length of the training, intimacy, individual and effort lists that CreateMsgPetInfo
// fills.
constexpr std::uint32_t kSixValues = 6;

// Returns a reference to the one stored source, so SetRandomSource can assign through it. The
// static is built on first use and starts empty.
NpcFightTool::RandomSource& Random() {
  static NpcFightTool::RandomSource source;
  return source;
}

// Both bounds can be drawn: callers pass (1, 2) and (0, size - 1). A source that went above hi
// would make the ability lookup read past its list.
std::int32_t Draw(std::int32_t lo, std::int32_t hi) { return Random() ? Random()(lo, hi) : RandomTool::GetRandValue(lo, hi); }

void Hint(const std::string& msgId) {
  if (HintsUI* hints = HintsUI::Instance()) hints->ShowByMsgId(msgId);
}

// Without a quest row nothing is shown; the caller still refuses the battle.
void QuestHint(const QuestConfig* quest) {
  if (quest == nullptr) return;
  if (HintsUI* hints = HintsUI::Instance()) hints->ShowByFormatMsgId("NpcFightUI_FinishQuestCanFight", quest->Title.value_or(""));
}

}  // namespace

void NpcFightTool::SetRandomSource(RandomSource _source) { Random() = std::move(_source); }

// The first entry of that difficulty wins. The result points into the reply, so it must not be
// used after the reply is changed or destroyed.
const pb::MsgNpcFightInfo* NpcFightTool::GetMsgNpcFightInfo(const pb::MsgNpcFightInfoRes* _msgFightInfoRes,
                                                           eNpcFightDifficultyType _difficulty) {
  if (_msgFightInfoRes == nullptr) return nullptr;
  for (const pb::MsgNpcFightInfo& info : _msgFightInfoRes->npcfightinfo()) {
    if (info.diffcultytype() == static_cast<std::uint32_t>(_difficulty)) return &info;
  }
  return nullptr;
}

// A fight trigger in the NPC's row overrides the level rule: when there are several, the first
// alone decides. Without one, the player's level must reach the configured opening level.
// cmp_greater_equal compares by value even where one side is signed and the other is not.
bool NpcFightTool::IsInNpcFightState(const NpcObject* _npcObject) {
  const NpcConfig* row = _npcObject != nullptr ? _npcObject->GetNpcConfig() : nullptr;
  if (row == nullptr) return false;
  const auto triggers = row->GetEvtTriggerCfgByEventType({eNpcEventType::eNET_Fight});
  if (!triggers.empty()) return NpcEventTool::IsNpcEventTriggered(triggers.front());
  return std::cmp_greater_equal(PlayerMgr::Instance().GetLevel(), ConstValueTool::GetUInValue("NpcFightOpen_Normal"));
}

// Callers must keep "none" apart from false: false means an ordinary scene, while none makes
// GetFightCnt return 0 and CheckCanFightNpc refuse.
std::optional<bool> NpcFightTool::IsEliteNpc(std::uint32_t _npcCfgId) {
  const NpcConfig* npc = NpcConfigMgr::Instance().GetConfig(_npcCfgId);
  if (npc == nullptr) return std::nullopt;
  const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(npc->SceneId);
  if (scene == nullptr) return std::nullopt;
  return scene->IsElite;
}

// A ten-fold request means 10 at an ordinary NPC but the rest of the day's attempts at an elite
// one: with 1 of 3 used it gives 2, with 3 used it gives 0. A single request gives 1 for both
// kinds.
std::uint32_t NpcFightTool::GetFightCnt(const pb::MsgNpcFightInfo* _msgFightInfo, const NpcFightConfig* _npcFightCfg, bool _isTen) {
  if (_msgFightInfo == nullptr || _npcFightCfg == nullptr) return 0;
  const std::optional<bool> elite = IsEliteNpc(_npcFightCfg->NpcId);
  if (!elite) return 0;
  if (!*elite) return _isTen ? 10u : 1u;
  if (!_isTen) return 1;
  return LeftCnt(EliteNpcChallengeTime, _msgFightInfo->todayfightcnt());
}

bool NpcFightTool::CheckCanFightNpc(const NpcFightConfig* _npcFightCfg, const pb::MsgNpcFightInfoRes* _msgFightInfoRes, bool _isTen,
                                    bool _isShowPowerBuyUI,
                                    const std::function<void(const pb::MsgNpcFightInfoRes&)>& _onTimesNotEnough) {
  // 1. The row, the record and its entry of the row's difficulty.
  if (_npcFightCfg == nullptr || _msgFightInfoRes == nullptr) return false;
  const auto difficulty = static_cast<eNpcFightDifficultyType>(_npcFightCfg->Difficulty);
  const pb::MsgNpcFightInfo* info = GetMsgNpcFightInfo(_msgFightInfoRes, difficulty);
  if (info == nullptr) return false;
  NpcFightPorts& ports = NpcFightPorts::Instance();
  // 2. The quest gate.
  if (_npcFightCfg->FinishQuestCanFight != 0 &&
      !(ports.isMainQuestFinished && ports.isMainQuestFinished(_npcFightCfg->FinishQuestCanFight))) {
    // An unset isMainQuestFinished counts as not finished, so a row with a quest condition is
    // refused then.
    QuestHint(QuestConfigMgr::Instance().GetConfig(_npcFightCfg->FinishQuestCanFight));
    return false;
  }
  // 3. The quest-target gate.
  if (_npcFightCfg->FinishQuestTargetCanFight != 0) {
    const QuestTargetConfig* target = QuestTargetConfigMgr::Instance().GetConfig(_npcFightCfg->FinishQuestTargetCanFight);
    // The target row or its quest being absent refuses without a hint, since there is no title to
    // name.
    const auto quest = target != nullptr ? target->GetQuestCfg() : nullptr;
    if (quest == nullptr) return false;
    // A finished quest passes the gate without asking for the target; the target's own state
    // matters only while the quest is still open.
    if (!(ports.isMainQuestFinished && ports.isMainQuestFinished(quest->ID))) {
      const std::optional<bool> done =
          ports.isQuestTargetFinished ? ports.isQuestTargetFinished(quest->ID, target->ID) : std::optional<bool>();
      // No answer about the target, also when the port is unset, refuses silently; only a definite
      // "not done" shows the quest hint.
      if (!done) return false;
      if (!*done) {
        QuestHint(quest.get());
        return false;
      }
    }
  }
  // 4. The attempts the request uses.
  const std::uint32_t n = GetFightCnt(info, _npcFightCfg, _isTen);
  // Asked again because a count of 0 alone does not tell spent attempts from a missing NPC or
  // scene row.
  const std::optional<bool> elite = IsEliteNpc(_npcFightCfg->NpcId);
  if (!elite) return false;
  // 5. No attempt left at an elite NPC.
  if (n == 0 && *elite) {
    if (_onTimesNotEnough) {
      _onTimesNotEnough(*_msgFightInfoRes);
    } else {
      Hint("NpcFightUI_NoFightCnt");
    }
    return false;
  }
  // 6. The daily stamina cap.
  const std::uint32_t cap = ConstValueTool::GetUInValue("Day_CostPowerMaxNumber");
  // A cap of 0 switches this check off. The border itself is refused: with a cap of 100, 99 spent
  // passes and 100 does not.
  if (cap != 0 && ValueMgr::Instance().GetValueNumber(pb::eValueType::eVT_CostPower) >= cap) {
    if (HintsUI* hints = HintsUI::Instance()) hints->ShowString(MsgCfgTool::GetMsgCfgFormat("NpcFightTool_3", cap));
    return false;
  }
  // 7. The stamina.
  if (static_cast<std::uint64_t>(n) * _npcFightCfg->CostPower > ports.CurPower()) {
    // The need is attempts times the row's cost, multiplied in 64 bits so that it cannot wrap. Ten
    // attempts at 6 need 60: 59 in hand ends here, 60 passes.
    if (_isShowPowerBuyUI && ports.showBuyPower) {
      ports.showBuyPower();
    } else {
      Hint("NpcFightUI_NoEnoughtPower");
    }
    return false;
  }
  // 8. The difficulty below must be won first.
  if (_npcFightCfg->Difficulty > 1) {
    const auto below = static_cast<eNpcFightDifficultyType>(_npcFightCfg->Difficulty - 1);
    const pb::MsgNpcFightInfo* prev = GetMsgNpcFightInfo(_msgFightInfoRes, below);
    if (prev == nullptr) return false;
    if (!prev->iswined()) {
      // The message id ends in the refused difficulty, not the one still to be won: a row of
      // difficulty 2 appends "2".
      Hint("NpcFightUI_NoWinPreDiffecluty" + std::to_string(_npcFightCfg->Difficulty));
      return false;
    }
  }
  return true;
}

pb::MsgPetInfo NpcFightTool::CreateMsgPetInfo(const NpcPetFightInfoConfig& _cfg) {
  pb::MsgPetInfo info;
  const std::uint32_t petId = _cfg.GetPetId();
  const PetConfig* pet = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(petId));
  if (pet == nullptr) return info;
  info.set_petcfgid(petId);
  info.set_level(_cfg.Level);
  // A configured sex below 1 means a random one, 1 or 2.
  info.set_sex(_cfg.SexType >= 1 ? static_cast<std::uint32_t>(_cfg.SexType) : static_cast<std::uint32_t>(Draw(1, 2)));
  if (_cfg.Ability && !_cfg.Ability->empty() && _cfg.Ability->front() >= 1) {
    // The list counts as configured only if its first entry is at least 1; then one entry is drawn
    // evenly by index, for three entries from 0 to 2. Otherwise the species' first ability is
    // used.
    const auto last = static_cast<std::int32_t>(_cfg.Ability->size()) - 1;
    info.set_abilitytype(static_cast<std::uint32_t>((*_cfg.Ability)[static_cast<std::size_t>(Draw(0, last))]));
  } else if (!pet->Ability.empty()) {
    info.set_abilitytype(static_cast<std::uint32_t>(pet->Ability.front()));
  }
  // A star of 0 falls back to the species' rank.
  info.set_star(_cfg.Star != 0 ? _cfg.Star : static_cast<std::uint32_t>(pet->Rank));
  info.set_degree(_cfg.Degree);
  if (_cfg.Train != 0) {
    if (const PetTrainConfig* train = PetTrainConfigMgr::Instance().GetConfig(_cfg.Train)) {
      info.mutable_pettraindegreeinfo()->set_degree(train->Degree);
      info.mutable_pettraindegreeinfo()->set_subdegree(train->SubDegree);
      for (std::uint32_t i = 0; i < kSixValues; ++i) {
        auto* t = info.add_pettraininfo();
        t->set_level(_cfg.Train);
        t->set_exp(0);
      }
    }
  }
  if (_cfg.Intimacy != 0) {
    // If the row is missing, the list stays empty and the defaults further down fill it.
    if (const PetIntimacyConfig* intimacy = PetIntimacyConfigMgr::Instance().GetConfig(_cfg.Intimacy)) {
      info.set_intimacylv(intimacy->IntimacyLv);
      for (std::uint32_t i = 0; i < kSixValues; ++i) info.add_intimacyattrvalue(intimacy->MinValue);
    }
  }
  const auto lookup = [](std::int32_t id) { return SkillConfigMgr::Instance().GetConfig(id); };
  // A missing list, an empty one or a first id below 1 all mean the skills the species has at this
  // level.
  if (!_cfg.SkillId || _cfg.SkillId->empty() || _cfg.SkillId->front() < 1) {
    for (const auto& [slot, skill] : SkillTool::GetPetCreateSkillList(pet, _cfg.Level, lookup)) {
      *info.add_skillinfo() = SkillTool::GetMsgPetSkillInfo(*skill, slot);
    }
  } else {
    for (std::size_t i = 0; i < _cfg.SkillId->size(); ++i) {
      // The slot follows the position in the list, so an unknown id leaves a gap: with the second
      // of three unknown, slots 1 and 3 are filled.
      if (const SkillConfig* skill = lookup((*_cfg.SkillId)[i])) {
        *info.add_skillinfo() = SkillTool::GetMsgPetSkillInfo(*skill, static_cast<std::uint32_t>(i + 1));
      }
    }
  }
  info.set_characterstictype(1);
  for (std::uint32_t i = 0; i < kSixValues; ++i) {
    info.add_individualvalue(0);
    info.add_effortvalue(0);
  }
  // Testing the list's size rather than the config covers both an intimacy of 0 and an id without
  // a row. It must run after the configured values were added, or the list would get twelve
  // entries.
  if (info.intimacyattrvalue_size() == 0) {
    info.set_intimacylv(1);
    for (std::uint32_t i = 0; i < kSixValues; ++i) info.add_intimacyattrvalue(0);
  }
  if (info.pettraininfo_size() == 0) {
    info.mutable_pettraindegreeinfo()->set_degree(1);
    info.mutable_pettraindegreeinfo()->set_subdegree(0);
    for (std::uint32_t i = 0; i < kSixValues; ++i) {
      auto* t = info.add_pettraininfo();
      t->set_level(0);
      t->set_exp(0);
    }
  }
  return info;
}
