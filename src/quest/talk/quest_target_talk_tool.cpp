/*
 * Builds the quest entries an NPC offers the player and carries out the one that is picked.
 * GetListNpcTalkItem drives the building: BeginItems fills an ItemBuild with the NPC's two ids and
 * must succeed first, AddSlotItems and AddAcceptOrCommit append to it quest by quest, and
 * FinishItems sorts and returns the list. An entry holds just a quest id, a kind and one extra
 * number. OnQuestItemSelected reads these back as param1, param2 and param3, so both halves must
 * agree on what the extra number means for each kind.
 */
#include "quest/talk/quest_target_talk_tool.h"

#include <algorithm>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/stage_mgr.h"
#include "engine/log/log.h"
#include "item/manager/item_mgr.h"
#include "npc/talk/npc_talk_content_tool.h"
#include "npc/talk/npc_talk_ui.h"
#include "pet/manager/pet_mgr.h"
#include "quest/manager/quest_mgr.h"
#include "quest/talk/quest_hand_in_tools.h"
#include "quest/talk/quest_tool.h"
#include "quest/ui/quest_select_screens.h"
#include "ui/ui_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace {

std::uint32_t TypeOf(const QuestInfo& _quest) {
  // A quest with no config row gets 0, the lowest sort key, so its entries come to the front
  // instead of being dropped.
  return _quest.questCfg != nullptr ? static_cast<std::uint32_t>(_quest.questCfg->QuestType) : 0;
}

// Inclusive limit: 64 entries are still sorted in place, 65 go to std::stable_sort.
constexpr std::size_t kTalkInsertionSortMax = 64;

// The target types a quest's responder acts on (a look at or hand-in of a pet, an egg or a rune);
// most of a responder's slots are none of these and need not leave the walk.
bool IsTakenBackTargetType(eQuestTargetType _type) {
  return _type == eQuestTargetType::eQTT_GiveNpcEgg || _type == eQuestTargetType::eQTT_NpcLookRune ||
         _type == eQuestTargetType::eQTT_GiveNpcRune || QuestPetTool::IsGiveNpcPetQuestTargetType(_type);
}

using TypedTalkItems = std::vector<std::pair<std::uint32_t, NpcTalkItem>>;

void AddTalkItem(TypedTalkItems& _typed, const QuestInfo& _quest, QuestNPCTalkType _kind, std::uint32_t _param3) {
  _typed.emplace_back(TypeOf(_quest), QuestTargetTalkTool::createNpcTalkItem(_quest, _kind, _param3));
}

// The items of one open slot that is at the NPC or whose quest the NPC takes back. Few slots get
// here; kept out of line so the walk over every slot stays small.
[[gnu::noinline]] void AddTalkSlotItems(TypedTalkItems& _typed, const QuestInfo& _quest, const QuestTargetInfo& _slot,
                                        const QuestTargetConfig& _row, std::uint32_t _npcCfgId, bool _atResponder) {
  // For the kinds in this switch the row itself names the NPC through Param1, so the entry shows
  // at that NPC whether or not it is the quest's responder.
  if (_row.Param1 == _npcCfgId) {
    switch (_row.TargetType) {
      case eQuestTargetType::eQTT_TalkWithNpc: AddTalkItem(_typed, _quest, QNTT_Talk_Target, 0); break;
      case eQuestTargetType::eQTT_FightWithNpc: AddTalkItem(_typed, _quest, QNTT_Fight_Target, 0); break;
      case eQuestTargetType::eQTT_GiveNpcItem:
        // Offered only while ItemMgr reports the item. Param2 is its id and travels as param3,
        // from which the hand-in box looks up the item row.
        if (ItemMgr::Instance().IsContain(_row.Param2)) AddTalkItem(_typed, _quest, QNTT_GiveNpcItem, _row.Param2);
        break;
      case eQuestTargetType::eQTT_NoForceNpc: AddTalkItem(_typed, _quest, QNTT_NoForceFight, 0); break;
      case eQuestTargetType::eQTT_SelectInitPet: AddTalkItem(_typed, _quest, QNTT_Select_Init_Pet, 0); break;
      default: break;
    }
  }
  // The caller also lets a slot through on a Param1 match alone, and in a look-at-pet row Param1
  // is a pet id. If pet 1001 is wanted and some other NPC has config id 1001, the slot gets this
  // far and must stop here.
  if (!_atResponder) return;
  if (_row.TargetType == eQuestTargetType::eQTT_NpcLookPet) {
    // Only the yes or no of the call is used; the list is dropped afterwards.
    std::vector<std::uint64_t> reserve;
    if (QuestPetTool::IsQuestTargetGiveNpcPetCatchAll(_slot, reserve)) AddTalkItem(_typed, _quest, QNTT_NpcLookPet, _row.Param1);
  } else if (QuestPetTool::IsGiveNpcPetQuestTargetType(_row.TargetType)) {
    AddTalkItem(_typed, _quest, QNTT_Give_Npc_Pet, 0);
  } else if (_row.TargetType == eQuestTargetType::eQTT_GiveNpcEgg) {
    AddTalkItem(_typed, _quest, QNTT_GiveNpcEgg, 0);
  } else if (_row.TargetType == eQuestTargetType::eQTT_NpcLookRune) {
    // With a rune count of 0 there is no entry to look at a rune; GotoQuestTarget tests the same
    // count to open a screen instead. The give-rune entry below is listed without this test.
    if (QuestRuneTool::GetRuneNumber(&_row) != 0) AddTalkItem(_typed, _quest, QNTT_NpcLookRune, _row.Param1);
  } else if (_row.TargetType == eQuestTargetType::eQTT_GiveNpcRune) {
    AddTalkItem(_typed, _quest, QNTT_GiveNpcRune, _row.Param2);
  }
}

// Stable, as std::stable_sort; a talk's few items are sorted in place, with no buffer to allocate.
void StableSortByType(std::vector<std::pair<std::uint32_t, NpcTalkItem>>& _typed) {
  if (_typed.size() > kTalkInsertionSortMax) {
    std::stable_sort(_typed.begin(), _typed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return;
  }
  for (std::size_t i = 1; i < _typed.size(); ++i) {
    // Strictly less, so entries of equal type are left in the order they were added.
    if (!(_typed[i].first < _typed[i - 1].first)) continue;
    // With types 2a, 5b, 2c the first move happens at i = 2: 2c is lifted out, 5b shifts right,
    // and the loop stops at 2a because 2 is not less than 2. The result is 2a, 2c, 5b.
    auto moving = std::move(_typed[i]);
    std::size_t j = i;
    for (; j > 0 && moving.first < _typed[j - 1].first; --j) _typed[j] = std::move(_typed[j - 1]);
    _typed[j] = std::move(moving);
  }
}

}  // namespace

// The order of the three numbers is a contract with OnQuestItemSelected, which finds the quest by
// the first and switches on the second.
NpcTalkItem QuestTargetTalkTool::createNpcTalkItem(const QuestInfo& _quest, QuestNPCTalkType _kind, std::uint32_t _param3) {
  return NpcTalkItem{{_quest.questId, static_cast<std::uint32_t>(_kind), _param3}, &QuestMgr::Instance()};
}

// Two different ids are kept: the scene object id is compared with a quest's npcResponserId, the
// config id with Param1 of the target rows. On false the build is left untouched.
bool QuestTargetTalkTool::BeginItems(std::uint32_t _npcId, ItemBuild& _build) {
  auto* npc = dynamic_cast<NpcObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, _npcId));
  if (npc == nullptr || npc->GetNpcConfig() == nullptr) return false;
  _build.npcId = _npcId;
  _build.npcCfgId = npc->GetNpcConfig()->ID;
  _build.typed.reserve(16);
  return true;
}

void QuestTargetTalkTool::AddSlotItems(ItemBuild& _build, const QuestInfo& _quest) {
  // Only quests in progress give slot entries. Accept and hand-in entries need the status
  // Available or Complete, so one quest does not give both sorts in the same pass.
  if (_quest.questStatus != eQuestStatus::eQS_InComplete) return;
  const std::uint32_t npcCfgId = _build.npcCfgId;
  const bool atResponder = _quest.npcResponserId == _build.npcId;
  for (const auto& slot : _quest.targetInfo) {
    // The first empty slot ends the walk; slots after it are not looked at.
    if (!slot) break;
    const QuestTargetConfig* row = slot->questTargetCfg.get();
    // Tested as one branch: a branch on the done flag alone is often mispredicted.
    if (slot->isCompleted | (row == nullptr)) continue;
    // A coarse filter; AddTalkSlotItems repeats the exact tests. A new kind handled for the
    // responder needs a branch there and must also pass IsTakenBackTargetType, or its slots never
    // arrive.
    if (row->Param1 == npcCfgId || (atResponder && IsTakenBackTargetType(row->TargetType)))
      AddTalkSlotItems(_build.typed, _quest, *slot, *row, npcCfgId, atResponder);
  }
}

void QuestTargetTalkTool::AddAcceptOrCommit(ItemBuild& _build, const QuestInfo& _quest, eQuestStatus _status) {
  // Both lists use the same kind. Whether picking the entry accepts or hands in is decided later
  // from the quest's status.
  if (_quest.questStatus == _status) AddTalkItem(_build.typed, _quest, QNTT_Accept_Or_Commit, 0);
}

std::vector<NpcTalkItem> QuestTargetTalkTool::FinishItems(ItemBuild& _build) {
  TypedTalkItems& typed = _build.typed;
  // Stable, so the same records always give the same first item.
  StableSortByType(typed);
  std::vector<NpcTalkItem> items;
  items.reserve(typed.size());
  for (auto& [type, item] : typed) items.push_back(item);
  return items;
}

void QuestTargetTalkTool::OnQuestItemSelected(NpcObject& _npc, const TalkItemParam& _param, const QuestFightAction& _onHandleFightAction) {
  QuestMgr& mgr = QuestMgr::Instance();
  const QuestInfoPtr quest = mgr.GetQuestInfo(_param.param1);
  // The entry carries just an id, so the quest may have gone since the list was built; the pick
  // then does nothing.
  if (quest == nullptr) return;
  const std::uint32_t npcId = _npc.GetID();
  switch (_param.param2) {
    case QNTT_Accept_Or_Commit:
      // The status is read at the moment of the pick. A completed quest asks for its reward with
      // the stored responder's id, any other status sends an accept request with the id of the NPC
      // talked to.
      if (quest->questStatus == eQuestStatus::eQS_Complete) {
        mgr.GetQuestRewardReq(quest->questId, quest->npcResponserId);
      } else {
        mgr.AcceptQuestReq(quest->questId, npcId);
      }
      break;
    case QNTT_Talk_Target:
      mgr.NpcCommandReq(eQuestTargetType::eQTT_TalkWithNpc, quest->questId, npcId, 0, 0);
      break;
    case QNTT_Fight_Target:
      // Calling an empty std::function throws, hence the test. The false tells the handler that
      // the quest was not just accepted.
      if (_onHandleFightAction) _onHandleFightAction(quest, false);
      break;
    case QNTT_Select_Init_Pet:
      // With a pet already in the team the pick has no effect.
      if (PetMgr::Instance().GetTeamAllPetInfo().Empty()) StageMgr::Instance().SwitchStage(eGS_SelectPet, "");
      break;
    case QNTT_NpcLookPet:
      // Here param3 is the pet's config id, taken from Param1 of the target row.
      if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_param.param3), true) != nullptr &&
          quest->questCfg != nullptr && quest->questCfg->ResponseNpcCfg != nullptr &&
          PetMgr::Instance().IsHavePetCfgId(_param.param3)) {
        mgr.NpcCommandReq(eQuestTargetType::eQTT_NpcLookPet, quest->questId, npcId, _param.param3, 0);
      }
      break;
    case QNTT_GiveNpcItem: {
      const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(_param.param3, true);
      if (item == nullptr) {
        ELOG_WARN("quests: no item row {} to hand in", _param.param3);
        break;
      }
      MessageBoxUI* box = MessageBoxUI::Instance();
      if (box == nullptr) break;
      const std::string npcName = _npc.GetNpcConfig() != nullptr ? _npc.GetNpcConfig()->Name.value_or("") : std::string();
      // The answer comes from a later click, so the callback holds copied ids and no pointer to
      // the quest, the NPC or the item row.
      const std::uint32_t questId = quest->questId;
      const std::uint32_t itemId = item->ID;
      box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("QuestIsGiveNpcItem", item->Name.value_or(""), npcName),
                        [questId, npcId, itemId] {
                          QuestMgr::Instance().NpcCommandReq(eQuestTargetType::eQTT_GiveNpcItem, questId, npcId, itemId, 0);
                        },
                        {}, true);
      break;
    }
    case QNTT_NoForceFight:
      QuestTool::NoForceFight(_npc);
      break;
    case QNTT_Give_Npc_Pet:
      // A screen that is not registered, or has no instance, makes the pick do nothing; the same
      // holds for the egg and rune screens below.
      if (UIMgr::Instance().IsRegisteredUIType("QuestSelectPetUI")) {
        if (QuestSelectPetUI* screen = QuestSelectPetUI::Instance()) screen->ShowWithQuestId(quest->questId, npcId);
      }
      break;
    case QNTT_GiveNpcEgg:
      if (UIMgr::Instance().IsRegisteredUIType("QuestSelectEggUI")) {
        if (QuestSelectEggUI* screen = QuestSelectEggUI::Instance()) screen->ShowWithQuestId(quest->questId, npcId);
      }
      break;
    case QNTT_NpcLookRune:
    case QNTT_GiveNpcRune:
      // Both rune kinds open one screen, which receives the quest and NPC ids but neither the kind
      // nor param3.
      if (UIMgr::Instance().IsRegisteredUIType("QuestSelectRuneUI")) {
        if (QuestSelectRuneUI* screen = QuestSelectRuneUI::Instance()) screen->ShowWithQuestId(quest->questId, npcId);
      }
      break;
    default:
      break;
  }
}
