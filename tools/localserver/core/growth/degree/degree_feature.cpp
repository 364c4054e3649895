/*
 * Answers four client requests about a pet's degree: wear one item, wear every held one, raise the
 * degree, and compose an item. The three that touch a pet share one path: Step::Find loads the pet
 * and its degree row, the handler edits a copy of the pet, and Step::Commit writes items, gold and
 * pet in one transaction before it pushes them. Composing involves no pet and runs its own
 * transaction. Each handler returns its refusal as text and sends its answer only after the
 * commit, so an answer from a handler means the change is stored.
 */
#include "tools/localserver/core/growth/degree/degree_feature.h"

#include <algorithm>
#include <vector>

#include "config/tables/pet_star_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_growth_rules.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

constexpr auto kGold = static_cast<std::uint32_t>(eCurrencyType::eCT_Gold);

// The container and index come straight from the request, so they are checked before they reach
// the store. Places count from 1 in both team and bag; index 0 or a third container is refused.
bool ValidPos(const pb::MsgPetPosInfo& pos) {
  if (pos.container() == PetStore::kTeam) return pos.posindex() >= 1 && pos.posindex() <= PetStore::kTeamSize;
  return pos.container() == PetStore::kBag && pos.posindex() >= 1 && pos.posindex() <= PetStore::kBagMax;
}

bool Wears(const pb::MsgPetInfo& pet, std::uint32_t id) {
  return std::find(pet.degreeitemid().begin(), pet.degreeitemid().end(), id) != pet.degreeitemid().end();
}

}  // namespace

namespace {

// The state of one request. Find fills pet and row, and Commit reads the pet's place from there,
// so neither Commit nor the row may be used unless Find returned no refusal. The row is only
// pointed to, not owned.
struct Step {
  ServerContext& ctx;
  ServerPets& pets;
  ServerItems& items;
  ServerCurrency& currency;
  std::optional<StoredPet> pet;
  const PetAdvancedConfig* row = nullptr;

  const ConfigTable<std::uint32_t, PetAdvancedConfig>& Rows() {
    return ctx.tables.Get<std::uint32_t, PetAdvancedConfig>("PetAdvanced");
  }
  // Scans the whole table, so the top is the highest level over all rows, not that of the pet's
  // own row. With an empty table it is 0 and Find refuses every pet as being at the top.
  std::uint32_t TopDegree() {
    std::uint32_t top = 0;
    for (const auto& [id, r] : Rows()) top = std::max(top, r->AdvancedLevel);
    return top;
  }
  // The pet at the place and its degree row, below the top degree; the refusal otherwise.
  std::optional<std::string> Find(Session& session, const pb::MsgPetPosInfo& pos) {
    // The order matters: the place is checked before the lookup, and the pet must exist before its
    // info is read. A pet below the top degree may still have no row, which the last check
    // catches.
    if (!ValidPos(pos)) return "no such place";
    pet = pets.Store().At(session.roleDbid, pos.container(), pos.posindex());
    if (!pet) return "no pet there";
    if (pet->info.isegg()) return "an egg";
    if (pet->info.degree() >= TopDegree()) return "the pet is at the top degree";
    // The Scope puts the server's tables under the pet rules and has to live until the row is
    // found.
    const PetMathTables::Scope scope(pets.MathTables());
    row = PetDegreeTool::GetPetDegreeRow(Rows(), pet->info);
    // The optional type is spelled out because a string literal and std::nullopt have no common
    // type for the conditional.
    return row == nullptr ? std::optional<std::string>("no degree row for the pet") : std::nullopt;
  }
  // A raised maximum raises the current hit points by as much.
  void KeepHealth(pb::MsgPetInfo& after, const pb::MsgPetInfo& before) {
    // Compares the maximum of the pet as it was with that of the edited copy, so the degree and
    // worn items must be set on the copy first. With 70 of 100 hit points and a new maximum of
    // 120, the pet ends at 90. An equal or lower maximum leaves the hit points as they are.
    const PetMathTables::Scope scope(pets.MathTables());
    const std::uint32_t oldMax = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, before);
    const std::uint32_t newMax = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, after);
    if (newMax > oldMax) after.set_hp(std::min(newMax, after.hp() + (newMax - oldMax)));
  }
  // Takes the items and gold and stores the pet in one transaction, then pushes; false when a
  // take fails.
  bool Commit(Session& session, const pb::MsgPetInfo& after, const std::vector<ItemChange>& bag, std::uint64_t gold) {
    const std::uint64_t role = session.roleDbid;
    // Read before anything is written, because the push at the end needs the old power to tell the
    // change.
    const std::uint32_t power = pets.TeamFightPower(role);
    std::optional<std::vector<pb::MsgItemInfo>> changed;
    {
      // Both refusals below return before tx.Commit(), so a failed gold take also leaves the item
      // take uncommitted.
      ServerDb::Transaction tx(ctx.db);
      changed = items.Store().Apply(role, bag);
      if (!changed) return false;
      // The cost is cast to a signed type before the minus; negating the unsigned value would wrap
      // to a huge positive one. A cost of 0 skips the currency altogether.
      if (gold != 0 && !currency.Change(role, {{kGold, -static_cast<std::int64_t>(gold)}}, "degree", nullptr)) return false;
      pets.Store().Put(role, pet->container, pet->pos, after);
      tx.Commit();
    }
    // The pushes wait until the transaction block has closed, so the client is told only of
    // committed state.
    pets.SyncPositions(session, {{pet->container, pet->pos}});
    if (!changed->empty()) ServerItems::Push(session, *changed);
    if (gold != 0) currency.PushAll(session);
    pets.PushFightPowerChange(session, power);
    return true;
  }
};

}  // namespace

std::optional<std::string> ServerDegree::Wear(Session& session, const pb::MsgPetDegreeWearItemReq& req) {
  Step step{ctx, pets, items, currency, std::nullopt, nullptr};
  if (auto refusal = step.Find(session, req.petposinfo())) return refusal;
  const std::uint32_t id = req.itemid();
  const auto& needed = step.row->ItemId;
  // Id 0 is refused before the search, so a zero entry in the row can never be worn.
  if (id == 0 || std::find(needed.begin(), needed.end(), id) == needed.end()) return "the item is not one of the degree's items";
  if (Wears(step.pet->info, id)) return "the pet wears the item already";
  // This count gives the plain refusal; the take inside Commit is what decides, and it can still
  // fail.
  if (items.Store().Count(session.roleDbid, id) == 0) return "the item is not held";
  // The edit goes to a copy, since KeepHealth needs the pet from before as well.
  pb::MsgPetInfo after = step.pet->info;
  after.add_degreeitemid(id);
  step.KeepHealth(after, step.pet->info);
  if (!step.Commit(session, after, {{id, -1}}, 0)) return "the bag changed under it";
  pb::MsgPetDegreeWearItemRes res;
  *res.mutable_petposinfo() = req.petposinfo();
  res.set_itemid(id);
  session.Send(MSG_PET_DEGREE_WEAR_ITEM_RES, res);
  ELOG_INFO("localserver: pet {} of role {} wears degree item {}", after.petobjid(), session.roleDbid, id);
  return std::nullopt;
}

std::optional<std::string> ServerDegree::QuickWear(Session& session, const pb::MsgPetDegreeQuickWearItemReq& req) {
  Step step{ctx, pets, items, currency, std::nullopt, nullptr};
  if (auto refusal = step.Find(session, req.petposinfo())) return refusal;
  pb::MsgPetInfo after = step.pet->info;
  std::vector<ItemChange> taken;
  pb::MsgPetDegreeQuickWearItemRes res;
  *res.mutable_petposinfo() = req.petposinfo();
  for (const std::uint32_t id : step.row->ItemId) {
    // Looks at the copy being filled, not the stored pet, so an id listed twice in the row is worn
    // and taken once. Items not held are passed over without a refusal.
    if (Wears(after, id) || items.Store().Count(session.roleDbid, id) == 0) continue;
    after.add_degreeitemid(id);
    taken.push_back({id, -1});
    res.add_itemid(id);
  }
  // With nothing to wear there is no write and no push, yet the request still succeeds and is
  // answered with an empty list.
  if (!taken.empty()) {
    step.KeepHealth(after, step.pet->info);
    if (!step.Commit(session, after, taken, 0)) return "the bag changed under it";
  }
  session.Send(MSG_PET_DEGREE_QUICKWEAR_ITEM_RES, res);
  ELOG_INFO("localserver: pet {} of role {} wears {} degree items at once", after.petobjid(), session.roleDbid, taken.size());
  return std::nullopt;
}

std::optional<std::string> ServerDegree::Raise(Session& session, const pb::MsgPetDegreeUpReq& req) {
  Step step{ctx, pets, items, currency, std::nullopt, nullptr};
  if (auto refusal = step.Find(session, req.petposinfo())) return refusal;
  PetGrowthPurse purse;
  // Only the gold is filled in: the degree's items count as worn on the pet, not as held in the
  // bag.
  purse.gold = currency.Get(session.roleDbid, kGold);
  const pb::MsgPetInfo& pet = step.pet->info;
  // The shared rule alone decides. The chain below only names the first reason that fits, and what
  // is left over is put down to a missing item.
  if (!PetDegreeTool::IsPetCanUpDegree(pet, step.row, purse)) {
    return pet.star() < step.row->StarLimit      ? "the star is too low"
           : pet.level() < step.row->LevelLimit  ? "the level is too low"
           : purse.gold < step.row->CostGold     ? "too little gold"
                                                 : "a degree item is not worn";
  }
  pb::MsgPetInfo after = pet;
  // The worn items are used up by the raise and do not return to the bag; the next degree starts
  // with none worn. The price is that of the row for the degree being left.
  after.set_degree(pet.degree() + 1);
  after.clear_degreeitemid();
  step.KeepHealth(after, pet);
  if (!step.Commit(session, after, {}, step.row->CostGold)) return "the gold changed under it";
  pb::MsgPetDegreeUpRes res;
  *res.mutable_petposinfo() = req.petposinfo();
  res.set_petdegree(after.degree());
  session.Send(MSG_PET_DEGREE_UP_RES, res);
  ELOG_INFO("localserver: pet {} of role {} rose to degree {}", after.petobjid(), session.roleDbid, after.degree());
  return std::nullopt;
}

std::optional<std::string> ServerDegree::Compose(Session& session, const pb::MsgPetDegreeCompositeReq& req) {
  const auto& recipes = ctx.tables.Get<std::uint32_t, PetAdvancedCompositeConfig>("PetAdvancedComposite");
  const auto* found = recipes.Find(req.cfgid());
  // Find gives a pointer to the table's own row pointer, so both levels are tested before use.
  if (found == nullptr || *found == nullptr) return "no such recipe";
  const PetAdvancedCompositeConfig& recipe = **found;
  if (recipe.CompositeItem == 0) return "the recipe makes nothing";
  const std::uint64_t role = session.roleDbid;
  std::vector<ItemChange> changes;
  for (std::size_t i = 0; i < recipe.NeedItem.size(); ++i) {
    // A material without a matching number counts as needing 0: it passes the check and nothing is
    // taken for it.
    const std::uint32_t need = i < recipe.NeedItemNumber.size() ? recipe.NeedItemNumber[i] : 0;
    if (items.Store().Count(role, recipe.NeedItem[i]) < need) return "too few materials";
    if (need != 0) changes.push_back({recipe.NeedItem[i], -static_cast<std::int64_t>(need)});
  }
  if (currency.Get(role, kGold) < recipe.CostGold) return "too little gold";
  // The product joins the same list as the materials, so taking and giving are one change. Recipe
  // 3 gives {42103, -2} and {42102, +1}.
  changes.push_back({recipe.CompositeItem, 1});
  std::optional<std::vector<pb::MsgItemInfo>> changed;
  {
    ServerDb::Transaction tx(ctx.db);
    changed = items.Store().Apply(role, changes);
    if (!changed) return "the bag changed under it";
    if (recipe.CostGold != 0 && !currency.Change(role, {{kGold, -static_cast<std::int64_t>(recipe.CostGold)}}, "degree item", nullptr)) {
      return "the gold changed under it";
    }
    tx.Commit();
  }
  ServerItems::Push(session, *changed);
  if (recipe.CostGold != 0) currency.PushAll(session);
  pb::MsgPetDegreeCompositeRes res;
  res.set_cfgid(recipe.ID);
  session.Send(MSG_PET_DEGREE_COMPOSITE_RES, res);
  ELOG_INFO("localserver: role {} composed degree item {} by recipe {}", role, recipe.CompositeItem, recipe.ID);
  return std::nullopt;
}

// The tables are declared under the same names and types the handlers later use to get them. The
// feature object is handed to ctx.Keep because the registered handlers go on referring to it.
ServerDegree& RegisterDegreeFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items, ServerCurrency& currency) {
  ctx.tables.Declare<uint32_t, PetAdvancedCompositeConfig>("PetAdvancedComposite");
  ctx.tables.Declare<uint32_t, PetAdvancedConfig>("PetAdvanced");
  auto& degree = ctx.Keep<ServerDegree>(ctx, pets, items, currency);
  using L = Session::Listener;
  // A refusal names no pet (place 0:0) or recipe 0, which the screens pass over.
  pb::MsgPetDegreeWearItemRes noWear;
  noWear.mutable_petposinfo()->set_container(0);
  noWear.mutable_petposinfo()->set_posindex(0);
  noWear.set_itemid(0);
  pb::MsgPetDegreeQuickWearItemRes noWearAll;
  *noWearAll.mutable_petposinfo() = noWear.petposinfo();
  pb::MsgPetDegreeUpRes noRaise;
  *noRaise.mutable_petposinfo() = noWear.petposinfo();
  noRaise.set_petdegree(0);
  pb::MsgPetDegreeCompositeRes noCompose;
  noCompose.set_cfgid(0);
  // All four requests are taken on the gateway only and need a session that is in the world. The
  // last argument is the answer sent in place of a real one when the handler refuses.
  ctx.handlers.HandleRefusable(L::Gate, MSG_PET_DEGREE_WEAR_ITEM_REQ, Needs::InWorld, "degree wear", degree,
                               &ServerDegree::Wear, MSG_PET_DEGREE_WEAR_ITEM_RES, noWear);
  ctx.handlers.HandleRefusable(L::Gate, MSG_PET_DEGREE_QUICKWEAR_ITEM_REQ, Needs::InWorld, "degree wear-all", degree,
                               &ServerDegree::QuickWear, MSG_PET_DEGREE_QUICKWEAR_ITEM_RES, noWearAll);
  ctx.handlers.HandleRefusable(L::Gate, MSG_PET_DEGREE_UP_REQ, Needs::InWorld, "degree raise", degree,
                               &ServerDegree::Raise, MSG_PET_DEGREE_UP_RES, noRaise);
  ctx.handlers.HandleRefusable(L::Gate, MSG_PET_DEGREE_COMPOSITE_REQ, Needs::InWorld, "degree compose", degree,
                               &ServerDegree::Compose, MSG_PET_DEGREE_COMPOSITE_RES, noCompose);
  return degree;
}
