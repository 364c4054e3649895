/*
 * Keeps what fashion a role wears and owns, and sells it new pieces. The worn ids live in the role
 * record and the bought ones in stylish_owned; Owned merges both with the store's default rows,
 * and wearing and buying both ask it. Requests go through PutOn to change a slot or through
 * BuyPiece to pay and record a piece, and the result is pushed from the stored state, so the
 * client sees what was really saved. The look sent to clients is built by Avatar from the worn
 * ids. CreationLookRefusal stands apart and judges the pieces picked for a role that doesn't exist
 * yet.
 */
#include "tools/localserver/core/store/store_unlock.h"
#include "tools/localserver/core/stylish/stylish_feature.h"

#include <algorithm>

#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "login/role/select_role_tool.h"
#include "proto/msg_types.h"
#include "proto/stylish.pb.h"

using Stmt = ServerDb::Stmt;

namespace {
constexpr const char* kStylishTable = "Stylish";
constexpr const char* kStoreTable = "stylishstore";
constexpr int kSlotCount = static_cast<int>(eStylishType::eST_CNT);
}  // namespace

// Goes through the pieces in order and returns the reason for the first that fails; an empty list
// passes. Each piece must have a row, the right sex and a slot from hat to socks that no earlier
// piece took, and then be either part of the default look or on offer in a creation tab.
std::optional<std::string> CreationLookRefusal(ServerContext& ctx, std::uint32_t roleType, const std::vector<std::uint32_t>& pieces) {
  const auto sex = static_cast<ePlayerRoleType>(roleType);
  const pb::MsgPlayerAvatarInfo look = SelectRoleTool::GetDefaultAvatarInfo(sex);
  const auto* lookFields = look.GetDescriptor();
  // The slots that the creation screen's tabs show. A store row for a slot outside them doesn't
  // make its piece selectable.
  std::vector<eStylishType> offered;
  for (std::int32_t tab = eSRATT_Hat; tab <= eSRATT_Socks; ++tab) {
    for (eStylishType type : SelectRoleTool::GetStylishTypeList(tab)) offered.push_back(type);
  }
  const auto& rows = ctx.tables.Get<std::uint32_t, StylishConfig>(kStylishTable);
  const auto& store = ctx.tables.Get<std::uint32_t, StylishStoreConfig>(kStoreTable);
  std::vector<eStylishType> slots;
  for (const std::uint32_t id : pieces) {
    const auto* found = rows.Find(id);
    if (found == nullptr) return "piece " + std::to_string(id) + " has no row";
    const StylishConfig& piece = **found;
    const auto slot = static_cast<std::int32_t>(piece.StylishType);
    if (piece.SexType != sex) return "piece " + std::to_string(id) + " is of the other sex";
    if (slot < static_cast<std::int32_t>(eStylishType::eST_Hat) || slot > static_cast<std::int32_t>(eStylishType::eST_Socks)) {
      return "piece " + std::to_string(id) + " is not chosen at creation";
    }
    // Catches the same id sent twice as well, since both copies name the same slot.
    if (std::find(slots.begin(), slots.end(), piece.StylishType) != slots.end()) return "two pieces in one slot";
    slots.push_back(piece.StylishType);
    // Fields run in slot order, tags 1 to 11.
    const auto* field = lookFields->FindFieldByNumber(slot);
    // The look message holds each piece's Param and not its table id, so Param is what gets
    // compared. A slot without a field in the message can't match.
    const bool byDefault = field != nullptr && look.GetReflection()->GetUInt32(look, field) == piece.Param;
    bool inTab = false;
    if (std::find(offered.begin(), offered.end(), piece.StylishType) != offered.end()) {
      for (const auto& [storeId, row] : store) {
        // Only a default row with neither a talk condition nor an unlock rule counts, because a
        // role being created can't have met either.
        if (row->StylishId == id && row->IsDefault && row->IsUnlockTalkNpcId == 0 && row->UnlockType == eStoreUnlockType::eSUT_None) inTab = true;
      }
    }
    if (!byDefault && !inTab) return "piece " + std::to_string(id) + " is not offered at creation";
  }
  return std::nullopt;
}

// 0 when the role has no record; callers compare the result with a piece's SexType.
std::uint32_t ServerStylish::RoleType(std::uint64_t role) {
  const auto record = ctx.roles.FindByDbid(role);
  return record ? record->roleType : 0u;
}

// Joins three sources in a fixed order: default store rows of the role's sex, the pieces in its
// record, then the bought ones in the order of purchase. A piece found in more than one is listed
// once, at its first place.
std::vector<std::uint32_t> ServerStylish::Owned(std::uint64_t role) {
  std::vector<std::uint32_t> owned;
  const auto add = [&owned](std::uint32_t id) {
    if (std::find(owned.begin(), owned.end(), id) == owned.end()) owned.push_back(id);
  };
  const std::uint32_t sex = RoleType(role);
  const auto& pieces = ctx.tables.Get<std::uint32_t, StylishConfig>(kStylishTable);
  for (const auto& [id, offer] : ctx.tables.Get<std::uint32_t, StylishStoreConfig>(kStoreTable)) {
    if (!offer->IsDefault) continue;
    const auto* piece = pieces.Find(offer->StylishId);
    if (piece && static_cast<std::uint32_t>((*piece)->SexType) == sex) add(offer->StylishId);
  }
  // The record holds what the role wears now, so a worn piece counts as owned even without a row
  // in stylish_owned.
  if (const auto record = ctx.roles.FindByDbid(role)) {
    for (std::uint32_t id : record->stylishCfgId) add(id);
  }
  auto lock = ctx.db.Lock();
  Stmt s(ctx.db, "SELECT stylish FROM stylish_owned WHERE role = ? ORDER BY seq");
  s.Bind(1, static_cast<std::int64_t>(role));
  while (s.Step()) add(static_cast<std::uint32_t>(s.Int(0)));
  return owned;
}

bool ServerStylish::Owns(std::uint64_t role, std::uint32_t stylishCfgId) {
  const std::vector<std::uint32_t> owned = Owned(role);
  return std::find(owned.begin(), owned.end(), stylishCfgId) != owned.end();
}

// Writes through reflection, with the slot number as the field number and the piece's Param as the
// value. Every field of the message must therefore be a uint32: SetUInt32 is a fatal error on a
// field of another type.
pb::MsgPlayerAvatarInfo ServerStylish::Avatar(std::uint64_t role) {
  pb::MsgPlayerAvatarInfo avatar;
  const auto* d = avatar.GetDescriptor();
  const auto* r = avatar.GetReflection();
  // Each field is set to 0 first, so an empty slot, or a role without a record, is sent as 0.
  for (int i = 0; i < d->field_count(); ++i) r->SetUInt32(&avatar, d->field(i), 0);
  const auto record = ctx.roles.FindByDbid(role);
  if (!record) return avatar;
  const auto& pieces = ctx.tables.Get<std::uint32_t, StylishConfig>(kStylishTable);
  for (std::uint32_t id : record->stylishCfgId) {
    const auto* piece = pieces.Find(id);
    // A worn id whose row has left the table is skipped, and its slot stays 0.
    if (!piece) continue;
    const int slot = static_cast<int>((*piece)->StylishType);
    // Fields run in slot order, tags 1 to 11.
    if (slot >= 1 && slot <= kSlotCount) r->SetUInt32(&avatar, d->FindFieldByNumber(slot), (*piece)->Param);
  }
  return avatar;
}

void ServerStylish::PushWorn(Session& session) {
  pb::MsgWearStylishInfoSync sync;
  *sync.mutable_avatarinfo() = Avatar(session.roleDbid);
  session.Send(MSG_WEARSTYLISH_INFO_SYNC, sync);
}

void ServerStylish::PushOwned(Session& session) {
  pb::MsgBagStylishItemSync sync;
  for (std::uint32_t id : Owned(session.roleDbid)) sync.add_stylishstoreid(id);
  session.Send(MSG_BAGSTYLISH_ITEM_SYNC, sync);
}

void ServerStylish::EnterWorld(Session& session) {
  PushWorn(session);
  PushOwned(session);
}

// The checks run in order and the first to fail is logged; the record is written only after all
// have passed. hairOnly must match the slot exactly: Wear can't change hair, and Hair can't change
// anything else. With owned false the ownership check is left out, which the NPC styles need.
bool ServerStylish::PutOn(Session& session, std::uint32_t stylishCfgId, bool hairOnly, bool owned) {
  const std::uint64_t role = session.roleDbid;
  const auto& pieces = ctx.tables.Get<std::uint32_t, StylishConfig>(kStylishTable);
  const auto* piece = pieces.Find(stylishCfgId);
  // 0 is outside the slot range, so it can stand for a piece without a row.
  const int slot = piece ? static_cast<int>((*piece)->StylishType) : 0;
  const char* why = nullptr;
  if (!piece) {
    why = "no such piece";
  } else if (slot < 1 || slot > kSlotCount || (hairOnly != (slot == static_cast<int>(eStylishType::eST_Hair)))) {
    why = "wrong slot";
  } else if (static_cast<std::uint32_t>((*piece)->SexType) != RoleType(role)) {
    why = "not of the role's sex";
  } else if (owned && !Owns(role, stylishCfgId)) {
    why = "not owned";
  }
  if (why != nullptr) {
    ELOG_WARN("localserver: role {} may not wear piece {}: {}", role, stylishCfgId, why);
    return false;
  }
  auto record = ctx.roles.FindByDbid(role);
  std::vector<std::uint32_t> worn = record->stylishCfgId;
  // One piece per slot: the new one replaces whatever the slot held.
  std::erase_if(worn, [&pieces, slot](std::uint32_t id) {
    const auto* other = pieces.Find(id);
    // Ids without a table row go too, as their slot can't be known. Wearing hat 10 and hair 20,
    // putting on hair 21 leaves 10 and 21.
    return !other || static_cast<int>((*other)->StylishType) == slot;
  });
  worn.push_back(stylishCfgId);
  ctx.roles.SetStylish(role, worn);
  return true;
}

void ServerStylish::Wear(Session& session, std::uint32_t stylishCfgId) {
  // The reply has no fields: a refused change is answered by it too, so the button lets go, and
  // the worn pieces as they stand tell the screen nothing changed.
  (void)PutOn(session, stylishCfgId, false);
  session.Send(MSG_WEARSTYLISH_CHANGE_RES, pb::MsgWearStylishChangeRes());
  PushWorn(session);
}

// Turns an NPC's style row into a hair piece, takes the price and puts the piece on. The row must
// belong to the NPC named in the request and fit the role's sex, so an id taken from another NPC's
// list is refused.
bool ServerStylish::NpcHair(Session& session, std::uint32_t cfgId, std::uint32_t npcId) {
  const std::uint64_t role = session.roleDbid;
  const auto* offer = ctx.tables.Get<std::uint32_t, NpcHairStoreConfig>("scene/npchairstore").Find(cfgId);
  const StylishConfig* piece = nullptr;
  if (offer != nullptr && (*offer)->NpcId == npcId && static_cast<std::uint32_t>((*offer)->SexType) == RoleType(role)) {
    for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, StylishConfig>(kStylishTable)) {
      // The style row names no piece id, so the piece is found by hair slot, sex and Param. If
      // several rows match, the last one in table order is used.
      if (row->StylishType == eStylishType::eST_Hair && row->SexType == (*offer)->SexType && row->Param == (*offer)->Param) piece = row.get();
    }
  }
  // With isNpcInScene unset every NPC style is refused. The check comes before the transaction, so
  // no money moves for a role that isn't near the NPC's scene.
  if (piece == nullptr || !isNpcInScene || !isNpcInScene(session, npcId)) {
    ELOG_WARN("localserver: role {} may not take hair row {} of NPC {}", role, cfgId, npcId);
    return false;
  }
  // Covers both the payment and the change of hair: if PutOn refuses, the return skips Commit and
  // the price isn't kept.
  ServerDb::Transaction tx(ctx.db);
  const auto type = static_cast<std::uint32_t>((*offer)->CostCurrencyType);
  // A price of 0 doesn't touch the currency at all.
  if ((*offer)->CostNumber > 0 && !currency.Change(role, {{type, -static_cast<std::int64_t>((*offer)->CostNumber)}}, "hair", &session)) {
    ELOG_WARN("localserver: role {} may not take hair row {} of NPC {}: not enough currency", role, cfgId, npcId);
    return false;
  }
  // The last argument skips the ownership check, and no row goes into stylish_owned: the role pays
  // for wearing the style, not for owning it.
  if (!PutOn(session, piece->ID, true, false)) return false;
  tx.Commit();
  return true;
}

void ServerStylish::Hair(Session& session, std::uint32_t cfgId, std::uint32_t npcId) {
  // npcId decides what cfgId means: with 0 it is a piece id the role must own, otherwise a row of
  // the NPC hair store.
  const bool done = npcId != 0 ? NpcHair(session, cfgId, npcId) : PutOn(session, cfgId, true);
  // A refusal names row 0 of NPC 0, and the worn pieces as they stand follow.
  pb::MsgWearStylishChangeHairRes res;
  res.set_cfgid(done ? cfgId : 0);
  res.set_npcid(done ? npcId : 0);
  session.Send(MSG_WEARSTYLISH_CHANGE_HAIR_RES, res);
  PushWorn(session);
}

void ServerStylish::TakeOffHat(Session& session) {
  const std::uint64_t role = session.roleDbid;
  auto record = ctx.roles.FindByDbid(role);
  if (!record) return;
  const auto& pieces = ctx.tables.Get<std::uint32_t, StylishConfig>(kStylishTable);
  std::vector<std::uint32_t> worn = record->stylishCfgId;
  // Ids without a table row are kept here, unlike in PutOn, so the count tells only of hats.
  const std::size_t removed = std::erase_if(worn, [&pieces](std::uint32_t id) {
    const auto* piece = pieces.Find(id);
    return piece && (*piece)->StylishType == eStylishType::eST_Hat;
  });
  // The screen's button waits for the answer, so it comes also when no hat was worn.
  session.Send(MSG_WEARSTYLISH_TAKEOFF_HAT_RES, pb::MsgWearStylishTakeoffHatRes());
  // With no hat removed the record isn't written and no worn set is pushed; the answer above is
  // all the client gets.
  if (removed == 0) {
    ELOG_INFO("localserver: role {} wears no hat to take off", role);
    return;
  }
  ctx.roles.SetStylish(role, worn);
  PushWorn(session);
}

// Checks the offer, then ownership, then the locks, and leaves the payment to BuyPiece. A piece
// already owned is answered kOwned even if its offer is locked.
void ServerStylish::Buy(Session& session, std::uint32_t storeId) {
  const std::uint64_t role = session.roleDbid;
  const auto* offer = ctx.tables.Get<std::uint32_t, StylishStoreConfig>(kStoreTable).Find(storeId);
  // piece is null when either the offer or its piece is missing, so the one test below covers
  // both, and the later branches can read offer.
  const auto* piece = offer ? ctx.tables.Get<std::uint32_t, StylishConfig>(kStylishTable).Find((*offer)->StylishId) : nullptr;
  std::uint32_t error = 0;
  if (!piece || static_cast<std::uint32_t>((*piece)->SexType) != RoleType(role)) {
    error = kNoOffer;
  } else if (Owns(role, (*offer)->StylishId)) {
    error = kOwned;
  } else if (const std::uint32_t talkNpc = (*offer)->IsUnlockTalkNpcId;
             (talkNpc != 0 && !(isStylishNpcTalked && isStylishNpcTalked(role, talkNpc))) ||
             !IsStoreRowOpen(isPassedGym, role, (*offer)->UnlockType, (*offer)->Param1)) {
    // Both conditions must hold: the talk with the NPC, if the row names one, and the unlock rule.
    // An unset talk callback counts as not talked.
    error = kLocked;
  } else {
    error = BuyPiece(session, (*offer)->StylishId, static_cast<std::uint32_t>((*offer)->CostCurrencyType), (*offer)->CostNumber, "fashion");
  }
  if (error != 0) ELOG_WARN("localserver: role {} may not buy fashion offer {}: refusal {}", role, storeId, error);
  // On success BuyPiece has already pushed the owned list, so the client gets the new piece before
  // this answer.
  pb::MsgBagStylishBuyRes res;
  res.set_errorcode(error);
  res.set_stylishstoreid(storeId);
  session.Send(MSG_BAGSTYLISH_BUY_RES, res);
}

// Checks sex and ownership itself, since it is public and can be called without going through Buy.
std::uint32_t ServerStylish::BuyPiece(Session& session, std::uint32_t stylishCfgId, std::uint32_t currencyType, std::uint32_t price,
                                      const char* reason) {
  const std::uint64_t role = session.roleDbid;
  const auto* piece = ctx.tables.Get<std::uint32_t, StylishConfig>(kStylishTable).Find(stylishCfgId);
  if (!piece || static_cast<std::uint32_t>((*piece)->SexType) != RoleType(role)) return kNoOffer;
  if (Owns(role, stylishCfgId)) return kOwned;
  {
    ServerDb::Transaction tx(ctx.db);
    // Returning here skips Commit, so a role that can't pay gets no piece. The price is widened
    // before it is negated: 300 becomes -300, while negating it as unsigned would wrap to a huge
    // positive number.
    if (price > 0 && !currency.Change(role, {{currencyType, -static_cast<std::int64_t>(price)}}, reason, &session)) return kLackCurrency;
    // The table's UNIQUE pair makes a repeated insert do nothing, so a piece has at most one row
    // per role.
    Stmt s(ctx.db, "INSERT OR IGNORE INTO stylish_owned (role, stylish) VALUES (?, ?)");
    s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(stylishCfgId));
    s.Run();
    tx.Commit();
  }
  // Stands after the block, so the transaction has ended before the list is read and sent.
  PushOwned(session);
  return 0;
}

ServerStylish& RegisterStylishFeature(ServerContext& ctx, ServerCurrency& currency) {
  ctx.tables.Declare<uint32_t, NpcHairStoreConfig>("scene/npchairstore");
  ctx.tables.Declare<uint32_t, StylishConfig>(kStylishTable);
  ctx.tables.Declare<uint32_t, StylishStoreConfig>(kStoreTable);
  using L = Session::Listener;
  // seq grows with each purchase, which is what lets Owned list the bought pieces in order.
  ctx.db.AddMigration("stylish", 1,
                      "CREATE TABLE IF NOT EXISTS stylish_owned ("
                      " seq INTEGER PRIMARY KEY AUTOINCREMENT, role INTEGER NOT NULL, stylish INTEGER NOT NULL,"
                      " UNIQUE (role, stylish));");
  ServerStylish& stylish = ctx.Keep<ServerStylish>(ctx, currency);
  // Runs the two pushes from the hook before the self info, so the worn set and owned list go out
  // ahead of it.
  ctx.beforeSelfInfo.push_back([&stylish](Session& session) { stylish.EnterWorld(session); });
  // Gives other features the worn look by role id, without a session.
  ctx.wornAvatar = [&stylish](std::uint64_t role) { return stylish.Avatar(role); };
  ctx.handlers.Handle<pb::MsgWearStylishChangeReq>(
      L::Gate, MSG_WEARSTYLISH_CHANGE_REQ, Needs::InWorld,
      [&stylish](Session& s, const pb::MsgWearStylishChangeReq& r) { stylish.Wear(s, r.stylishcfgid()); });
  ctx.handlers.Handle<pb::MsgWearStylishChangeHairReq>(
      L::Gate, MSG_WEARSTYLISH_CHANGE_HAIR_REQ, Needs::InWorld,
      [&stylish](Session& s, const pb::MsgWearStylishChangeHairReq& r) { stylish.Hair(s, r.cfgid(), r.npcid()); });
  ctx.handlers.Handle<pb::MsgWearStylishTakeoffHatReq>(
      L::Gate, MSG_WEARSTYLISH_TAKEOFF_HAT_REQ, Needs::InWorld,
      [&stylish](Session& s, const pb::MsgWearStylishTakeoffHatReq&) { stylish.TakeOffHat(s); });
  ctx.handlers.Handle<pb::MsgBagStylishBuyReq>(
      L::Gate, MSG_BAGSTYLISH_BUY_REQ, Needs::InWorld,
      [&stylish](Session& s, const pb::MsgBagStylishBuyReq& r) { stylish.Buy(s, r.stylishstoreid()); });
  return stylish;
}
