/*
 * Lets a role pay gold and a second pet for a random new nature, then decide whether its pet takes
 * it. The first request leaves the pet as it is and stores the draw in pet_pending_natures; the
 * second reads that row by role, removes it and writes the nature to the pet on a yes. The row is
 * what links the two requests, so nothing has to be kept in the session between them. A hook on
 * entering the world also fills a role's storage with the configured spare pets.
 */
#include "tools/localserver/core/growth/nature/nature_feature.h"

#include <algorithm>
#include <vector>

#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "proto/pet_growth.pb.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

using Stmt = ServerDb::Stmt;

void PendingNatures::AddMigrations(ServerDb& db) {
  db.AddMigration("pet_nature", 1,
                  "CREATE TABLE IF NOT EXISTS pet_pending_natures ("
                  " role INTEGER PRIMARY KEY, pet_id INTEGER NOT NULL, nature INTEGER NOT NULL);");
  // A row here means the role has entered with a team before. GiveSparePet relies on the primary
  // key to turn a second insert for the same role away.
  db.AddMigration("pet_nature", 2, "CREATE TABLE IF NOT EXISTS pet_spare_kit_entered (role INTEGER PRIMARY KEY);");
}

void PendingNatures::Set(std::uint64_t role, const Entry& entry) {
  auto lock = db.Lock();
  // The role is the primary key, so a new draw replaces an unanswered one: after drawing 5 and
  // then 9, the row holds 9.
  Stmt s(db, "INSERT OR REPLACE INTO pet_pending_natures (role, pet_id, nature) VALUES (?, ?, ?)");
  // SQLite integers are signed 64-bit, so the unsigned ids are cast on the way in and cast back in
  // Get, which restores the same bits.
  s.Bind(1, static_cast<std::int64_t>(role)).Bind(2, static_cast<std::int64_t>(entry.petObjId)).Bind(3, static_cast<std::int64_t>(entry.nature));
  s.Run();
}

std::optional<PendingNatures::Entry> PendingNatures::Get(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "SELECT pet_id, nature FROM pet_pending_natures WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  if (!s.Step()) return std::nullopt;
  return Entry{static_cast<std::uint64_t>(s.Int(0)), static_cast<std::uint32_t>(s.Int(1))};
}

void PendingNatures::Clear(std::uint64_t role) {
  auto lock = db.Lock();
  Stmt s(db, "DELETE FROM pet_pending_natures WHERE role = ?");
  s.Bind(1, static_cast<std::int64_t>(role));
  s.Run();
}

namespace {

// The one use type a draw accepts; Draw refuses others before it looks anything up.
constexpr std::uint32_t kGoldAndPet = 2;

// Positions count from 1, so 0 is refused, as is a container other than the team or the storage.
// Draw runs this on numbers sent by the client before it asks the store for a pet.
bool ValidPos(std::uint32_t container, std::uint32_t pos) {
  if (container == PetStore::kTeam) return pos >= 1 && pos <= PetStore::kTeamSize;
  return container == PetStore::kBag && pos >= 1 && pos <= PetStore::kBagMax;
}

struct NatureHandlers {
  ServerContext& ctx;
  ServerPets& pets;
  ServerCurrency& currency;
  PendingNatures& pending;

  const PetWashCharacterConfig* WashRow(ePetRank rank) {
    return ctx.tables.Find<ePetRank, PetWashCharacterConfig>("PetWashCharacter", rank, "natures");
  }

  const PetConfig* Species(const pb::MsgPetInfo& pet) {
    return FindRow(pets.MathTables().species, static_cast<std::int32_t>(pet.petcfgid()));
  }

  // The nature ids of the table other than the current one, in id order.
  std::vector<std::uint32_t> Choices(std::uint32_t current) {
    std::vector<std::uint32_t> out;
    if (const auto* natures = pets.MathTables().natures) {
      for (const auto& entry : *natures) {
        // Leaving out the current nature means a paid draw always differs from what the pet has.
        if (entry.first != current) out.push_back(entry.first);
      }
    }
    // The random index is turned into a nature by its place in this list, so the order must not
    // depend on how the table iterates. With ids 1 to 5 and current nature 3, the list is 1, 2, 4,
    // 5 and index 2 gives 4.
    std::sort(out.begin(), out.end());
    return out;
  }

  void Refuse(Session& session, const char* what, const std::string& why) {
    LogRefusal(fmt::format("nature {}", what), session.roleDbid, why);
  }
  // Nature 0 drawn for no pet (place 0:0): the wash button lets go and nothing is shown drawn.
  void RefuseDraw(Session& session, const pb::MsgPetChangeCharacteristicDrawReq& req, const std::string& why) {
    Refuse(session, "draw", why);
    pb::MsgPetChangeCharacteristicDrawRes none;
    none.set_usetype(req.usetype());
    none.mutable_petposinfo()->set_container(0);
    none.mutable_petposinfo()->set_posindex(0);
    none.set_drawpetcharacteristic(0);
    session.Send(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, none);
  }

  // Every check that can refuse on the role's pets, the tables or the gold comes before the
  // transaction, so most refusals write nothing at all. The payment, the pending row and the loss
  // of the material are then committed together, and the answer is sent after that.
  void Draw(Session& session, const pb::MsgPetChangeCharacteristicDrawReq& req) {
    const std::uint64_t role = session.roleDbid;
    const auto& pos = req.petposinfo();
    const auto& mat = req.washpetposinfo();
    if (req.usetype() != kGoldAndPet) return RefuseDraw(session, req, "only gold and a material pet pay for a draw");
    if (!ValidPos(pos.container(), pos.posindex())) return RefuseDraw(session, req, "no such position");
    const auto pet = pets.Store().At(role, pos.container(), pos.posindex());
    if (!pet) return RefuseDraw(session, req, "no pet there");
    if (pet->info.isegg()) return RefuseDraw(session, req, "an egg");
    const PetConfig* species = Species(pet->info);
    // The wash row belongs to the rank of the pet being redrawn. It sets both the price and the
    // rank the material must have, so an unknown species ends here as well.
    const PetWashCharacterConfig* wash = species == nullptr ? nullptr : WashRow(species->Rank);
    if (wash == nullptr) return RefuseDraw(session, req, "no wash row for the pet's rank");
    if (!req.has_washpetposinfo() || !ValidPos(mat.container(), mat.posindex())) return RefuseDraw(session, req, "no material pet");
    // Without this the pet could be given up to pay for its own draw, leaving a pending nature for
    // a pet that no longer exists.
    if (mat.container() == pos.container() && mat.posindex() == pos.posindex()) return RefuseDraw(session, req, "the material is the pet itself");
    const auto material = pets.Store().At(role, mat.container(), mat.posindex());
    if (!material) return RefuseDraw(session, req, "no material pet there");
    const PetConfig* matSpecies = Species(material->info);
    if (matSpecies == nullptr || matSpecies->Rank != wash->NeedRankPet) return RefuseDraw(session, req, "the material pet's rank");
    // Asks the pets feature whether this pet may be given up; a value is the reason why not, and
    // it goes into the log line.
    if (const auto why = pets.DeleteRefusal(role, {{mat.container(), mat.posindex()}})) {
      return RefuseDraw(session, req, fmt::format("the material may not go: {}", *why));
    }
    const auto gold = static_cast<std::uint32_t>(eCurrencyType::eCT_Gold);
    // Exactly the price is enough: at a cost of 300, 300 gold passes and 299 is refused.
    if (currency.Get(role, gold) < wash->CostGold) return RefuseDraw(session, req, "too little gold");
    const std::vector<std::uint32_t> choices = Choices(pet->info.characterstictype());
    if (choices.empty()) return RefuseDraw(session, req, "no nature to draw");
    std::uint32_t nature = 0;
    {
      ServerDb::Transaction tx(ctx.db);
      nature = choices[ctx.random.Below(role, choices.size())];
      // The balance was read outside the transaction and may have changed since, so the result of
      // the change decides. A failure returns before the pending row is set, the material is
      // deleted or Commit is reached.
      if (!currency.Change(role, {{gold, -static_cast<std::int64_t>(wash->CostGold)}}, "nature draw", &session)) {
        return RefuseDraw(session, req, "the gold changed under it");
      }
      // The pet is remembered by its object id and not by its place, so Replace can still find it
      // if it was moved in the meantime.
      pending.Set(role, {pet->info.petobjid(), nature});
      // The material goes with the gold, or neither does.
      pets.Delete(session, mat.container(), mat.posindex());
      tx.Commit();
    }
    ELOG_INFO("localserver: role {} drew nature {} for pet {} giving up pet {}", role, nature, pet->info.petobjid(),
              material->info.petobjid());
    pb::MsgPetChangeCharacteristicDrawRes res;
    res.set_usetype(req.usetype());
    *res.mutable_petposinfo() = pos;
    res.set_drawpetcharacteristic(nature);
    session.Send(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, res);
  }

  void Replace(Session& session, const pb::MsgPetChangeCharacteristicReplaceReq& req) {
    const std::uint64_t role = session.roleDbid;
    const auto draw = pending.Get(role);
    if (!draw) {
      // Kept as it was: the screen goes back to its draw buttons and shows nothing chosen.
      Refuse(session, "choice", "no draw pending");
      pb::MsgPetChangeCharacteristicReplaceRes none;
      none.set_isreplace(false);
      return session.Send(MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES, none);
    }
    // Removed for a yes and a no alike, and before the pet is looked up, so one draw can be
    // answered once.
    pending.Clear(role);
    if (req.isreplace()) {
      auto pet = pets.FindPet(role, draw->petObjId);
      if (!pet) {
        Refuse(session, "replace", "the pet is gone");
      } else {
        // Opened before the attribute and fight power calculations below, as GetAttrValue is
        // handed only a value type and the pet.
        const PetMathTables::Scope scope(pets.MathTables());
        pet->info.set_characterstictype(draw->nature);
        // The stats follow the nature; the current hit points stay within the new maximum.
        const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet->info);
        // Hit points are lowered but never raised: 50 of 50 becomes 45 if the new maximum is 45,
        // and stays 50 if it is 55.
        if (pet->info.hp() > maxHp) pet->info.set_hp(maxHp);
        // Taken before Put stores the changed pet, so that PushFightPowerChange gets the earlier
        // team power.
        const std::uint32_t power = pets.TeamFightPower(role);
        pets.Store().Put(role, pet->container, pet->pos, pet->info);
        pets.SyncPositions(session, {{pet->container, pet->pos}});
        pets.PushFightPowerChange(session, power);
        ELOG_INFO("localserver: pet {} of role {} took nature {}", draw->petObjId, role, draw->nature);
      }
    }
    pb::MsgPetChangeCharacteristicReplaceRes res;
    res.set_isreplace(req.isreplace());
    session.Send(MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES, res);
  }
};

// From a role's second entry with a team on: its first entry's storage stays as the role's own
// kits left it.
void GiveSparePet(ServerContext& ctx, ServerPets& pets, Session& session) {
  const std::uint64_t role = session.roleDbid;
  PetStore& store = pets.Store();
  // Returning before the insert below means an entry without a team does not count as the first
  // one.
  if (store.List(role, PetStore::kTeam).empty()) return;
  {
    auto lock = ctx.db.Lock();
    Stmt seen(ctx.db, "INSERT INTO pet_spare_kit_entered (role) VALUES (?)");
    seen.Bind(1, static_cast<std::int64_t>(role));
    // Stored now: this is the first entry.
    if (seen.Run()) return;
  }
  // Bounded by kBagMax as well, which is the highest storage position ValidPos accepts.
  const std::uint32_t capacity = std::min(store.GetRolePets(role).bagCapacity, PetStore::kBagMax);
  // One element more than the capacity, so positions can be used as indexes directly; element 0 is
  // unused.
  std::vector<bool> used(capacity + 1, false);
  for (const StoredPet& p : store.List(role, PetStore::kBag)) {
    if (p.pos <= capacity) used[p.pos] = true;
  }
  std::uint32_t pos = 1;
  // The search position carries on from one spare pet to the next. With capacity 4 and places 1
  // and 3 taken, the first two pets go to 2 and 4, and a third ends the loop because 5 is past the
  // capacity.
  for (const auto& [species, level] : ctx.options.demoSparePets) {
    while (pos <= capacity && used[pos]) ++pos;
    if (pos > capacity) return;
    const auto pet = pets.MakePet(role, species, level);
    // A pet that cannot be made is skipped and its place stays free for the next one.
    if (!pet) continue;
    store.Put(role, PetStore::kBag, pos, *pet);
    used[pos] = true;
    pets.SyncPositions(session, {{PetStore::kBag, pos}});
  }
}

}  // namespace

// The table is declared and the migrations are added before the objects that use them are created.
// The context keeps those objects, because the handler lambdas hold a reference to them after this
// function returns.
PendingNatures& RegisterNatureFeature(ServerContext& ctx, ServerPets& pets, ServerCurrency& currency) {
  ctx.tables.Declare<ePetRank, PetWashCharacterConfig>("PetWashCharacter");
  PendingNatures::AddMigrations(ctx.db);
  PendingNatures& pending = ctx.Keep<PendingNatures>(ctx.db);
  NatureHandlers& h = ctx.Keep<NatureHandlers>(NatureHandlers{ctx, pets, currency, pending});
  if (!ctx.options.demoSparePets.empty()) {
    ctx.onEnterWorld.push_back([&ctx, &pets](Session& session) { GiveSparePet(ctx, pets, session); });
  }
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgPetChangeCharacteristicDrawReq>(
      L::Gate, MSG_PET_CHANGECHARACTERISTIC_DRAW_REQ, Needs::InWorld,
      [&h](Session& s, const pb::MsgPetChangeCharacteristicDrawReq& r) { h.Draw(s, r); });
  ctx.handlers.Handle<pb::MsgPetChangeCharacteristicReplaceReq>(
      L::Gate, MSG_PET_CHANGECHARACTERISTIC_REPLACE_REQ, Needs::InWorld,
      [&h](Session& s, const pb::MsgPetChangeCharacteristicReplaceReq& r) { h.Replace(s, r); });
  return pending;
}
