/*
 * Checks NPC shop purchases and fossil hand-ins, then lets the bag, currency, fashion and grant
 * features do the changes. RegisterNpcStoreFeature binds the requests to one ServerNpcStores kept
 * by the context. Item purchases and fossils change the database inside a transaction that is
 * undone unless it is committed, so every refusal after its opening simply leaves without Commit.
 * The talk marks are worked out anew from the finished talks and the two store tables, and both
 * the pushes and the fashion feature's check read that list. isPassedGym is not a constructor
 * argument and has to be assigned after registration.
 */
#include "tools/localserver/core/npc/npc_store_feature.h"

#include "config/framework/reward_item.h"
#include "config/tables/item_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/npc/npc_functions.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/store_unlock.h"
#include "tools/localserver/core/stylish/stylish_feature.h"

namespace {

constexpr const char* kItemStore = "scene/npcstore";
constexpr const char* kStylishStore = "scene/npcstylishstore";
constexpr std::uint32_t kStylishTalk = pb::eNSTT_Stylish;
constexpr std::uint32_t kItemTalk = pb::eNSTT_Item;

// True at the first row that belongs to the NPC. Row needs no more than an NpcId field, so one
// body serves both store tables.
template <class Row>
bool Sells(ServerContext& ctx, const char* table, std::uint32_t npcCfgId) {
  for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, Row>(table)) {
    if (row->NpcId == npcCfgId) return true;
  }
  return false;
}

}  // namespace

// The first check that fails sets why; while it stays null the purchase goes on, otherwise all
// refusals meet in one answer below. The row test has to come first, since the later branches read
// the row.
void ServerNpcStores::BuyItem(Session& session, const pb::MsgNpcStoreBuyReq& req) {
  const std::uint64_t role = session.roleDbid;
  const auto* found = ctx.tables.Get<std::uint32_t, NpcStoreConfig>(kItemStore).Find(req.id());
  const NpcStoreConfig* row = found != nullptr ? found->get() : nullptr;
  const char* why = nullptr;
  // The client sends both ids, so they must agree: row 2 belongs to NPC 1002, and asking NPC 1001
  // for it is refused.
  if (row == nullptr || row->NpcId != req.npcid()) {
    why = "not a row of that NPC";
  } else if (!IsStoreRowOpen(isPassedGym, role, row->UnlockType, row->Param1)) {
    why = "locked (its gym not passed, or an unknown rule)";
  } else if (npcs.NpcInScene(session, ServerNpcs::ObjectId(req.npcid())) == nullptr) {
    // The request carries the table id, while the scene is searched by object id, hence the
    // conversion.
    why = "the NPC is not in the role's scene";
  } else if (req.buycnt() == 0) {
    // A count of 0 would otherwise cost 0, skip the charge and go on to a grant of nothing.
    why = "a count of 0";
  }
  if (why == nullptr) {
    // Both factors are 32-bit: their product fits 64 bits.
    const std::uint64_t cost = static_cast<std::uint64_t>(row->Price) * req.buycnt();
    ServerDb::Transaction tx(ctx.db);
    // A free row skips the charge, and a failed charge skips the grant. Three pieces at a price of
    // 100 become a change of -300.
    if (cost > 0 && !currency.Change(role, {{static_cast<std::uint32_t>(row->CurrencyType), -static_cast<std::int64_t>(cost)}}, "npc store",
                                     &session)) {
      why = "not enough currency";
    } else if (const auto refused = grants.GrantRewards(role, {RewardItem(eRewardItemType::eRTT_Item, row->ItemId, req.buycnt(), 0u)},
                                                        "npc store", &session)) {
      why = "the bag refused the items";
    } else {
      tx.Commit();
    }
  }
  // The transaction has ended by now, so the amounts pushed below are those after the charge was
  // undone.
  if (why != nullptr) {
    ELOG_WARN("localserver: role {} may not buy {} of NPC {} store row {}: {}", role, req.buycnt(), req.npcid(), req.id(), why);
    // The answer has no code: it names row 0 with nothing bought, which the store screen reads as
    // no purchase, then the amounts as they stand.
    pb::MsgNpcStoreBuyRes res;
    res.set_npcid(req.npcid());
    res.set_id(0);
    res.set_buycnt(0);
    session.Send(MSG_NPC_STORE_BUY_RES, res);
    currency.PushAll(session);
    return;
  }
  // Reached only after Commit, so the client is not told of a purchase that was not stored.
  pb::MsgNpcStoreBuyRes res;
  res.set_npcid(req.npcid());
  res.set_id(req.id());
  res.set_buycnt(req.buycnt());
  session.Send(MSG_NPC_STORE_BUY_RES, res);
}

// The row and its gates are checked here; payment and ownership are left to BuyPiece. An error of
// 0 means bought.
void ServerNpcStores::BuyStylish(Session& session, const pb::MsgNpcStylishStoreBuyReq& req) {
  const std::uint64_t role = session.roleDbid;
  const auto* found = ctx.tables.Get<std::uint32_t, NpcStylishStoreConfig>(kStylishStore).Find(req.id());
  const NpcStylishStoreConfig* row = found != nullptr ? found->get() : nullptr;
  std::uint32_t error = 0;
  // A missing row, another NPC's row and an absent NPC share one code. The null test must stay in
  // front of the read of NpcId.
  if (row == nullptr || row->NpcId != req.npcid() || npcs.NpcInScene(session, ServerNpcs::ObjectId(req.npcid())) == nullptr) {
    error = ServerStylish::kNoOffer;
  } else if (!IsStoreRowOpen(isPassedGym, role, row->UnlockType, row->Param1)) {
    error = ServerStylish::kLocked;
  } else {
    error = stylish.BuyPiece(session, row->StylishId, static_cast<std::uint32_t>(row->CurrencyType), row->Price, "npc fashion");
  }
  if (error == 0) return;
  ELOG_WARN("localserver: role {} may not buy NPC {} fashion row {}: refusal {}", role, req.npcid(), req.id(), error);
  // The refusal code goes to the log; the answer just repeats the ids asked for.
  pb::MsgNpcStylishStoreBuyRes res;
  res.set_npcid(req.npcid());
  res.set_id(req.id());
  session.Send(MSG_NPC_STYLISH_STORE_BUY_RES, res);
}

// An NPC with both stores gives two marks, fashion first: 1002 yields (stylish, 1002), (item,
// 1002). One that sells nothing gives none.
std::vector<std::pair<std::uint32_t, std::uint32_t>> ServerNpcStores::Marks(std::uint64_t role) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> marks;
  for (const std::uint32_t npc : functions.Talks().Npcs(role)) {
    if (Sells<NpcStylishStoreConfig>(ctx, kStylishStore, npc)) marks.emplace_back(kStylishTalk, npc);
    if (Sells<NpcStoreConfig>(ctx, kItemStore, npc)) marks.emplace_back(kItemTalk, npc);
  }
  return marks;
}

bool ServerNpcStores::IsMarked(std::uint64_t role, std::uint32_t talkType, std::uint32_t npcCfgId) {
  for (const auto& mark : Marks(role)) {
    if (mark.first == talkType && mark.second == npcCfgId) return true;
  }
  return false;
}

// Sends the complete list, even when empty, not just what changed.
void ServerNpcStores::PushMarks(Session& session) {
  pb::MsgNpcStoreTalkSync sync;
  for (const auto& [type, npc] : Marks(session.roleDbid)) {
    auto* info = sync.add_npcstoretalkinfo();
    info->set_talktype(type);
    info->set_npccfgid(npc);
  }
  session.Send(MSG_NPCSTORETALK_SYNC, sync);
}

NpcRefusal ServerNpcStores::GiveFossil(Session& session, const NpcPlaceConfig& npc, const pb::MsgNpcSelectCommandReq& req) {
  const std::uint64_t role = session.roleDbid;
  if (!functions.Offers(npc.ID, ServerNpcFlag::kFossil)) return NpcRefusal::kNotOffered;
  const auto* found = ctx.tables.Get<std::uint32_t, ItemConfig>("Item").Find(req.param1());
  const ItemConfig* item = found != nullptr ? found->get() : nullptr;
  // Param1 is a float holding the species; testing it here keeps negative values from the unsigned
  // cast below.
  if (item == nullptr || item->ItemType != eItemType::eIT_GiveNpcPetFossil || item->Param1 <= 0.0f) {
    ELOG_WARN("localserver: role {} offered item {} as a fossil at NPC {}: not a fossil", role, req.param1(), npc.ID);
    return NpcRefusal::kNotOffered;
  }
  // The fossil is taken and the pet granted in one transaction: a full pet store refuses both.
  ServerDb::Transaction tx(ctx.db);
  // Taking the fossil is also the test that the role holds one: without it Apply fails and nothing
  // is granted.
  const auto taken = items.Store().Apply(role, {{item->ID, -1}});
  if (!taken) return NpcRefusal::kNotOffered;
  // Held back until the commit, so the client does not see a removal that is then undone.
  ctx.db.AfterCommit([&session, taken = *taken] { ServerItems::Push(session, taken); });
  const std::vector<RewardItem> pet{RewardItem(eRewardItemType::eRTT_Pet, static_cast<std::uint32_t>(item->Param1), 1u, 0u)};
  // Returning here without Commit puts the fossil back in the bag.
  if (auto why = grants.GrantRewards(role, pet, "fossil", &session, kFossilPetLevel)) {
    ELOG_WARN("localserver: role {} keeps fossil {}: {}", role, item->ID, *why);
    return NpcRefusal::kNotOffered;
  }
  tx.Commit();
  return NpcRefusal::kNone;
}

ServerNpcStores& RegisterNpcStoreFeature(ServerContext& ctx, ServerNpcs& npcs, ServerNpcFunctions& functions, ServerItems& items,
                                         ServerCurrency& currency, ServerPets& pets, ServerStylish& stylish, RewardGrants& grants) {
  ctx.tables.Declare<uint32_t, ItemConfig>("Item");
  ctx.tables.Declare<uint32_t, NpcStoreConfig>(kItemStore);
  ctx.tables.Declare<uint32_t, NpcStylishStoreConfig>(kStylishStore);
  // The lambdas below capture this object by reference, so it must be kept by the context and not
  // be a local.
  auto& stores = ctx.Keep<ServerNpcStores>(ctx, npcs, functions, items, currency, pets, stylish, grants);
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgNpcStoreBuyReq>(L::Gate, MSG_NPC_STORE_BUY_REQ, Needs::InWorld,
                                             [&stores](Session& s, const pb::MsgNpcStoreBuyReq& r) { stores.BuyItem(s, r); });
  ctx.handlers.Handle<pb::MsgNpcStylishStoreBuyReq>(L::Gate, MSG_NPC_STYLISH_STORE_BUY_REQ, Needs::InWorld,
                                                    [&stores](Session& s, const pb::MsgNpcStylishStoreBuyReq& r) { stores.BuyStylish(s, r); });
  ctx.onEnterWorld.push_back([&stores](Session& session) { stores.PushMarks(session); });
  functions.onTalkFinished.push_back([&stores](Session& session) { stores.PushMarks(session); });
  // These two callbacks let the fashion feature apply the same talk and scene rules to NPC
  // fashion.
  stylish.isStylishNpcTalked = [&stores](std::uint64_t role, std::uint32_t npc) { return stores.IsMarked(role, kStylishTalk, npc); };
  stylish.isNpcInScene = [&npcs](const Session& session, std::uint32_t npc) {
    return npcs.NpcInScene(session, ServerNpcs::ObjectId(npc)) != nullptr;
  };
  npcs.commands[pb::eNCT_GiveNpcItem] = [&stores](Session& session, const NpcPlaceConfig& npc, const pb::MsgNpcSelectCommandReq& req) {
    return stores.GiveFossil(session, npc, req);
  };
  return stores;
}
