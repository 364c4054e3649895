/*
 * Decides what an NPC offers a role and carries out the heal, convey, gift and forced-talk
 * commands. RegisterNpcFunctions declares the tables, builds one ServerNpcFunctions and ties the
 * message handlers and NPC commands to it. Flags merges table rows with the fixed map, and both
 * the talk answer and the heal check rest on it. A trigger row must pass IsTriggered before
 * UseTrigger writes anything. Ended and forced talks are stored first and the function tokens told
 * afterwards, because they read those facts back through this same object.
 */
#include "tools/localserver/core/npc/npc_functions.h"

#include <algorithm>

#include "config/framework/reward_item.h"
#include "config/tables/npc_config.h"
#include "engine/log/log.h"
#include "tools/localserver/core/charge/money.h"
#include "tools/localserver/core/heal/heal_feature.h"
#include "tools/localserver/core/items/item_store.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/walk/walk_feature.h"

namespace {

// A row of a table that names its NPC in "NpcId" (the item, hair and fashion stores).
class NpcNamingRow : public ConfigBase {
 public:
  // Reads just the two columns the three store tables share, so one row type serves them all.
  void LoadByLine(const ConfigLine& _value) override {
    ConfigBase::LoadByLine(_value);
    ID = GetUInt("ID");
    NpcId = GetUInt("NpcId");
  }
  std::uint32_t ID = 0;
  std::uint32_t NpcId = 0;
};

// The NPC is looked for in a column, not by key, so rows are scanned up to the first match;
// several rows for one NPC count once.
bool Names(ServerContext& ctx, const char* table, std::uint32_t npcCfgId) {
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, NpcNamingRow>(table)) {
    if (row->NpcId == npcCfgId) return true;
  }
  return false;
}

const ConfigTable<std::uint32_t, NpcEventTriggerConfig>& TriggerTable(ServerContext& ctx) {
  return ctx.tables.Get<std::uint32_t, NpcEventTriggerConfig>("scene/npceventtrigger");
}

}  // namespace

void NpcTalkStore::AddMigrations(ServerDb& db) {
  db.AddMigration("npcs", 2,
                  "CREATE TABLE IF NOT EXISTS npc_talks_ended (role INTEGER NOT NULL, npc INTEGER NOT NULL,"
                  " kind INTEGER NOT NULL, PRIMARY KEY (role, npc, kind));");
}

void NpcTalkStore::Record(std::uint64_t role, std::uint32_t npcCfgId, std::uint32_t kind) {
  auto lock = db.Lock();
  // The primary key spans all three columns, so ending the same talk again changes nothing, while
  // a normal and a defeated talk with one NPC make two rows.
  ServerDb::Stmt s(db, "INSERT OR IGNORE INTO npc_talks_ended (role, npc, kind) VALUES (?, ?, ?)");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(npcCfgId)).Bind(3, static_cast<std::int64_t>(kind));
  s.Run();
}

bool NpcTalkStore::Has(std::uint64_t role, std::uint32_t npcCfgId) {
  auto lock = db.Lock();
  // The kind is not part of the test: a normal or a defeated talk is enough.
  ServerDb::Stmt s(db, "SELECT 1 FROM npc_talks_ended WHERE role = ? AND npc = ?");
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(npcCfgId));
  return s.Step();
}

std::vector<std::uint32_t> NpcTalkStore::Npcs(std::uint64_t role) {
  auto lock = db.Lock();
  // DISTINCT folds an NPC with both kinds of talk into one entry.
  ServerDb::Stmt s(db, "SELECT DISTINCT npc FROM npc_talks_ended WHERE role = ? ORDER BY npc");
  s.Bind(1, static_cast<std::int64_t>(role));
  std::vector<std::uint32_t> npcs;
  while (s.Step()) npcs.push_back(static_cast<std::uint32_t>(s.Int(0)));
  return npcs;
}

ServerNpcFunctions::ServerNpcFunctions(ServerContext& ctx_, ServerNpcs& npcs_, WalkHooks& walk_, RewardGrants& grants_,
                                       const ServerHeal& heal_, ServerFunctionTokens& tokens_)
    : ctx(ctx_), npcs(npcs_), walk(walk_), grants(grants_), heal(heal_), tokens(tokens_), talks(ctx_.db) {}

std::vector<std::uint32_t> ServerNpcFunctions::Flags(std::uint32_t npcCfgId) {
  std::vector<std::uint32_t> flags;
  const auto add = [&flags](ServerNpcFlag flag) { flags.push_back(static_cast<std::uint32_t>(flag)); };
  if (Names(ctx, "scene/npcstore", npcCfgId)) add(ServerNpcFlag::kItemStore);
  if (Names(ctx, "scene/npchairstore", npcCfgId)) add(ServerNpcFlag::kHairStore);
  if (Names(ctx, "scene/npcstylishstore", npcCfgId)) add(ServerNpcFlag::kStylishStore);
  // This table is keyed by the NPC's table id, so a direct lookup does instead of a scan.
  if (ctx.tables.Get<std::uint32_t, NpcConveyConfig>("scene/npcconvey").Find(npcCfgId) != nullptr) add(ServerNpcFlag::kConvey);
  if (const auto it = featureFlags.find(npcCfgId); it != featureFlags.end()) {
    for (const ServerNpcFlag flag : it->second) add(flag);
  }
  // std::unique drops only neighbouring duplicates, so the sort must come first. The clerk's flags
  // are added as 5, 3, 4, 2 and leave as 2, 3, 4, 5.
  std::sort(flags.begin(), flags.end());
  flags.erase(std::unique(flags.begin(), flags.end()), flags.end());
  return flags;
}

bool ServerNpcFunctions::Offers(std::uint32_t npcCfgId, ServerNpcFlag flag) {
  const std::vector<std::uint32_t> flags = Flags(npcCfgId);
  return std::find(flags.begin(), flags.end(), static_cast<std::uint32_t>(flag)) != flags.end();
}

bool ServerNpcFunctions::HasForceTalked(std::uint64_t role, std::uint32_t npcCfgId) {
  const std::vector<std::uint32_t> used = npcs.Triggers().Used(role);
  // Used rows include gifts as well as forced talks, hence the test of EventType; an id with no
  // row in the table is passed over.
  for (const std::uint32_t id : used) {
    const auto* row = TriggerTable(ctx).Find(id);
    if (row != nullptr && (*row)->NpcId == npcCfgId && (*row)->EventType == eNpcEventType::eNET_ForceTalk) return true;
  }
  return false;
}

void ServerNpcFunctions::Talk(Session& session, const pb::MsgNpcTalkReq& req) {
  // Two ids are in play: the request names the placed NPC (101002 for the clerk in the tests),
  // while npc->ID is the table id (1002) that Flags and the stores use. The answer echoes the
  // first.
  const NpcPlaceConfig* npc = npcs.NpcInScene(session, req.npcid());
  if (npc == nullptr) {
    ELOG_WARN("localserver: talk of role {} with NPC {} dropped: not an NPC of scene {}", session.roleDbid, req.npcid(), session.sceneId);
    // NPC 0 is no scene object: the screen opens no talk.
    pb::MsgNpcTalkRes res;
    res.set_npcid(0);
    session.Send(MSG_NPC_TALK_RES, res);
    return;
  }
  pb::MsgNpcTalkRes res;
  res.set_npcid(req.npcid());
  for (const std::uint32_t flag : Flags(npc->ID)) res.add_sysflag(flag);
  session.Send(MSG_NPC_TALK_RES, res);
}

void ServerNpcFunctions::TalkFinished(Session& session, const pb::MsgNpcTalkFinishedReq& req) {
  const NpcPlaceConfig* npc = npcs.NpcInScene(session, req.npcid());
  if (npc == nullptr || (req.param1() != NpcTalkStore::kNormalTalk && req.param1() != NpcTalkStore::kDefeatedTalk)) {
    ELOG_WARN("localserver: ended talk {} of role {} with NPC {} dropped", req.param1(), session.roleDbid, req.npcid());
    return;
  }
  // Must come before the tokens and hooks run, so that both find this talk already stored.
  talks.Record(session.roleDbid, npc->ID, req.param1());
  tokens.FactsChanged(session);
  for (const auto& hook : onTalkFinished) hook(session);
}

NpcRefusal ServerNpcFunctions::Heal(Session& session, const NpcPlaceConfig& npc) {
  if (!Offers(npc.ID, ServerNpcFlag::kHeal)) return NpcRefusal::kNotOffered;
  heal.Restore(session);
  return NpcRefusal::kNone;
}

NpcRefusal ServerNpcFunctions::Convey(Session& session, const NpcPlaceConfig& npc) {
  const auto* row = ctx.tables.Get<std::uint32_t, NpcConveyConfig>("scene/npcconvey").Find(npc.ID);
  // A row with scene 0 or an unset move hook counts as no offer, so the hook is called only when
  // it exists and has a target.
  if (row == nullptr || (*row)->SceneId == 0 || !walk.moveRole) return NpcRefusal::kNotOffered;
  walk.moveRole(session, (*row)->SceneId, (*row)->ScenePosition);
  return NpcRefusal::kNone;
}

// The answer has three values: true, false, and none when the kind is not handled or the fact it
// needs has no callback set. UseTrigger refuses on both false and none, but logs them apart.
std::optional<bool> ServerNpcFunctions::IsTriggered(std::uint64_t role, const NpcEventTriggerConfig& row) {
  using T = eNpcEventTriggerType;
  switch (row.TriggerType) {
    case T::eNETT_PlayerLevel: {
      const auto level = ctx.roles.Level(role);
      // A role with no known level fails even a parameter of 0.
      return level && static_cast<std::int64_t>(level->first) >= static_cast<std::int64_t>(row.TriggerParam1);
    }
    case T::eNETT_AcceptQuestId: {
      if (!triggerFacts.questState) return std::nullopt;
      const auto state = triggerFacts.questState(role, row.TriggerParam1);
      // A finished quest (Over) no longer counts as accepted.
      return state == QuestState::InProgress || state == QuestState::Complete;
    }
    case T::eNETT_FinishQuestId:
      if (!triggerFacts.questState) return std::nullopt;
      // No state at all compares unequal to Over, so an unknown quest is simply not finished.
      return triggerFacts.questState(role, row.TriggerParam1) == QuestState::Over;
    case T::eNETT_PetDex:
      // The client's comparison, kept as it is: the parameter at least the caught species.
      if (!triggerFacts.dexCaught) return std::nullopt;
      // A parameter of 10 holds for 0 to 10 caught species and fails from 11 on.
      return row.TriggerParam1 >= triggerFacts.dexCaught(role);
    case T::eNETT_PetTeamHave:
      if (!triggerFacts.hasTeamPet) return std::nullopt;
      return triggerFacts.hasTeamPet(role, row.TriggerParam1);
    // The items are counted, not taken: parameters 7001 and 1 hold while the role has at least one
    // item 7001.
    case T::eNETT_OwnItem: return ItemStore(ctx.db).Count(role, row.TriggerParam1) >= row.TriggerParam2;
    case T::eNETT_WinGym:
      if (!triggerFacts.gymFinished) return std::nullopt;
    {
      const std::uint32_t finished = triggerFacts.gymFinished(role, row.TriggerParam1);
      return finished > 0 && finished >= row.EventParam2;
    }
    case T::eNETT_TotalCharge:
      // The whole price units the client is told it paid (125000), against the parameter.
      if (!triggerFacts.paidCents) return std::nullopt;
      // Cents are dropped before comparing, so 499 count as 4 and miss a parameter of 5.
      return money::WholeUnits(triggerFacts.paidCents(role)) >= row.TriggerParam1;
    default: return std::nullopt;
  }
}

NpcRefusal ServerNpcFunctions::UseTrigger(Session& session, const NpcPlaceConfig& npc, const pb::MsgNpcSelectCommandReq& req) {
  // Any command type other than the gift is treated as a forced talk, so register this method for
  // those two alone.
  const bool gift = req.commandtype() == pb::eNCT_GetEventItem;
  const auto* found = TriggerTable(ctx).Find(req.param1());
  const NpcEventTriggerConfig* row = found != nullptr ? found->get() : nullptr;
  const eNpcEventType kind = gift ? eNpcEventType::eNET_GetItem : eNpcEventType::eNET_ForceTalk;
  // The row id comes from the client, so the row must exist, belong to this NPC, match the
  // command's kind and be unused by this role. The null test has to stay first, as the others read
  // the row.
  if (row == nullptr || row->NpcId != npc.ID || row->EventType != kind || npcs.Triggers().IsUsed(session.roleDbid, row->ID)) {
    ELOG_WARN("localserver: trigger row {} of role {} for NPC {} refused", req.param1(), session.roleDbid, npc.ID);
    return NpcRefusal::kTriggerRefused;
  }
  if (const auto met = IsTriggered(session.roleDbid, *row); !met || !*met) {
    ELOG_WARN("localserver: trigger row {} of role {} for NPC {} refused: {}", row->ID, session.roleDbid, npc.ID,
              met ? "its condition does not hold" : "its condition is not one this server decides");
    return NpcRefusal::kTriggerRefused;
  }
  {
    // The use and the gift stand or fall together: a refused grant returns before Commit, so the
    // row stays unused and can be tried again, for instance once the bag has room.
    ServerDb::Transaction tx(ctx.db);
    npcs.Triggers().Use(session.roleDbid, row->ID);
    // A gift row with a count of 0 is still marked used, with nothing granted.
    if (gift && row->EventParam2 > 0) {
      const std::vector<RewardItem> gifts{RewardItem(eRewardItemType::eRTT_Item, row->EventParam1, row->EventParam2, 0u)};
      if (auto why = grants.GrantRewards(session.roleDbid, gifts, "npc gift", &session)) {
        ELOG_WARN("localserver: trigger row {} of role {} for NPC {} refused: {}", row->ID, session.roleDbid, npc.ID, *why);
        return NpcRefusal::kTriggerRefused;
      }
    }
    tx.Commit();
  }
  // Sent after the transaction's scope has closed, so the client hears only of a stored use.
  npcs.PushStatus(session, npc.ID);
  // The token facts here cover ended and forced talks, so a gift changes none of them.
  if (!gift) tokens.FactsChanged(session);
  return NpcRefusal::kNone;
}

ServerNpcFunctions& RegisterNpcFunctions(ServerContext& ctx, ServerNpcs& npcs, WalkHooks& walk, RewardGrants& grants,
                                         const ServerHeal& heal, ServerFunctionTokens& tokens) {
  ctx.tables.Declare<uint32_t, NpcConveyConfig>("scene/npcconvey");
  ctx.tables.Declare<uint32_t, NpcEventTriggerConfig>("scene/npceventtrigger");
  ctx.tables.Declare<uint32_t, NpcNamingRow>("scene/npcstore");
  ctx.tables.Declare<uint32_t, NpcNamingRow>("scene/npchairstore");
  ctx.tables.Declare<uint32_t, NpcNamingRow>("scene/npcstylishstore");
  NpcTalkStore::AddMigrations(ctx.db);
  // The lambdas below capture this reference, so the kept object must live as long as the handlers
  // and commands.
  auto& functions = ctx.Keep<ServerNpcFunctions>(ctx, npcs, walk, grants, heal, tokens);
  tokens.facts = &functions;
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgNpcTalkReq>(L::Gate, MSG_NPC_TALK_REQ, Needs::InWorld,
                                         [&functions](Session& s, const pb::MsgNpcTalkReq& r) { functions.Talk(s, r); });
  ctx.handlers.Handle<pb::MsgNpcTalkFinishedReq>(
      L::Gate, MSG_NPC_TALK_FINISHED_REQ, Needs::InWorld,
      [&functions](Session& s, const pb::MsgNpcTalkFinishedReq& r) { functions.TalkFinished(s, r); });
  npcs.commands[pb::eNCT_JLNurse] = [&functions](Session& session, const NpcPlaceConfig& npc, const pb::MsgNpcSelectCommandReq&) {
    return functions.Heal(session, npc);
  };
  npcs.commands[pb::eNCT_Convey] = [&functions](Session& session, const NpcPlaceConfig& npc, const pb::MsgNpcSelectCommandReq&) {
    return functions.Convey(session, npc);
  };
  // Both trigger commands share this one; UseTrigger tells them apart by the request's command
  // type.
  const ServerNpcs::Command trigger = [&functions](Session& session, const NpcPlaceConfig& npc, const pb::MsgNpcSelectCommandReq& req) {
    return functions.UseTrigger(session, npc, req);
  };
  npcs.commands[pb::eNCT_GetEventItem] = trigger;
  npcs.commands[pb::eNCT_ForceTalk] = trigger;
  // The caller still has to fill triggerFacts; until then the quest, dex, team, gym and charge
  // conditions are refused, while level and item ones already work.
  return functions;
}
