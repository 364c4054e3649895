/*
 * Answers four requests that make pets grow: a star step, stat training, a training break-through
 * and a switch of training items. The pet handlers work on a copy of the stored pet: they look up
 * the config rows, run an ordered chain of checks that yields the first refusal reason, then
 * change the copy and hand it to Commit, which spends and stores together and pushes the results.
 * The item switch touches no pet and runs its own transaction. A refused request is logged and
 * still answered, with values that show no growth.
 */
#include <string_view>

#include "tools/localserver/core/pets/growth/pet_growth_feature.h"

#include <algorithm>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/store_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "pet/math/pet_math_tables.h"
#include "proto/msg_types.h"
#include "proto/pet_growth.pb.h"
#include "proto/pet_train.pb.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

constexpr auto kGold = static_cast<std::uint32_t>(eCurrencyType::eCT_Gold);

// Places count from 1, so 0 is refused in both containers, and so is any container other than the
// team and the bag. A request naming place 0:0 therefore finds no pet.
bool ValidPos(std::uint32_t container, std::uint32_t pos) {
  if (container == PetStore::kTeam) return pos >= 1 && pos <= PetStore::kTeamSize;
  return container == PetStore::kBag && pos >= 1 && pos <= PetStore::kBagMax;
}

// Holds references only and keeps no state between requests; what it refers to must outlive the
// registered handlers.
struct PetGrowthHandlers {
  ServerContext& ctx;
  ServerPets& pets;
  ServerItems& items;
  ServerCurrency& currency;

  // Null when the pet's config id has no species row. Callers turn that into a refusal before they
  // read the type or rank.
  const PetConfig* Species(const pb::MsgPetInfo& pet) {
    return FindRow(pets.MathTables().species, static_cast<std::int32_t>(pet.petcfgid()));
  }

  // A growth that raises the hit-point maximum raises the current hit points by as much, so a pet
  // at full health stays at full health.
  void KeepHealth(pb::MsgPetInfo& after, const pb::MsgPetInfo& before) {
    // GetAttrValue is given no tables, so the scope is opened first and stays open until both
    // maxima are read.
    const PetMathTables::Scope scope(pets.MathTables());
    const std::uint32_t oldMax = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, before);
    const std::uint32_t newMax = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, after);
    // A maximum going from 100 to 120 takes a pet at 70 to 90 and one at 100 to 120. The
    // comparison comes first because the difference is unsigned and would wrap if the maximum had
    // not grown.
    if (newMax > oldMax) after.set_hp(std::min(newMax, after.hp() + (newMax - oldMax)));
  }

  // Spends the items and gold and stores the pet in one transaction; false when a spend fails.
  bool Commit(Session& session, const StoredPet& pet, const std::vector<ItemChange>& spend, std::uint64_t gold,
              std::string_view reason) {
    const std::uint64_t role = session.roleDbid;
    // Read before anything is stored, since PushFightPowerChange below needs the power from before
    // the growth.
    const std::uint32_t power = pets.TeamFightPower(role);
    std::optional<std::vector<pb::MsgItemInfo>> changed;
    {
      // Both early returns leave this block without Commit, so items already taken are not lost
      // when the gold spend fails. The caller's changed pet is then just a dropped copy.
      ServerDb::Transaction tx(ctx.db);
      changed = items.Store().Apply(role, spend);
      if (!changed) return false;
      // Growth without a gold cost, such as stat training, passes 0 and leaves the currency alone.
      if (gold != 0 && !currency.Change(role, {{kGold, -static_cast<std::int64_t>(gold)}}, reason, nullptr)) return false;
      pets.Store().Put(role, pet.container, pet.pos, pet.info);
      tx.Commit();
    }
    // The pushes wait until the transaction is closed, so the client is told only of changes that
    // were kept.
    pets.SyncPositions(session, {{pet.container, pet.pos}});
    if (!changed->empty()) ServerItems::Push(session, *changed);
    if (gold != 0) currency.PushAll(session);
    pets.PushFightPowerChange(session, power);
    return true;
  }

  // With material pets: the reinforce step of the row keyed by the star + 1 (level, every item,
  // gold and that many stored pets of the same star, each free to give up), one star step up.
  void Reinforce(Session& session, const pb::MsgPetTeamUpgrateStarReq& req) {
    const std::uint64_t role = session.roleDbid;
    auto pet = pets.FindPet(role, req.petid());
    const auto& table = ctx.tables.Get<std::uint32_t, PetUpStarLvConfig>("PetUpStarLv");
    // A pet at star 3 reads the row with key 4. The row stays null without a pet, as does next,
    // and the checks below refuse both cases.
    const PetUpStarLvConfig* row = pet ? FindRow(&table, pet->info.star() + 1) : nullptr;
    const PetStarConfig* next =
        pet ? PetStarConfigTool::GetNextStarByCfg(ctx.tables.Get<std::uint32_t, PetStarConfig>("PetStar"), pet->info.star(),
                                                  pet->info.substar())
            : nullptr;
    std::vector<ItemChange> spend;
    std::optional<std::string> refusal;
    // The order of this chain protects the later tests: the pet is known to exist before its
    // fields are read, and row is known to be set before its counts and level limit are.
    if (!pet || Species(pet->info) == nullptr) refusal = "no such pet";
    else if (pet->info.isegg()) refusal = "an egg";
    else if (pet->info.star() > 29) refusal = "the star is at its top";
    else if (row == nullptr || next == nullptr) refusal = "no step from this star";
    else if (static_cast<std::uint32_t>(req.materialpetid_size()) != row->NeedPetNumber) refusal = "the wrong number of material pets";
    else if (pet->info.level() < row->LvLimit) refusal = "the pet's level is too low";
    // Container and place of each material pet, gathered while checking so that the same places
    // can be tested for release and later deleted.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> materials;
    for (int i = 0; !refusal && i < req.materialpetid_size(); ++i) {
      // The pet being raised counts as not found among its own materials, so it can't be used up
      // by its own step.
      const auto material = req.materialpetid(i) == req.petid() ? std::nullopt : pets.FindPet(role, req.materialpetid(i));
      if (!material) refusal = "material pet " + std::to_string(req.materialpetid(i)) + " is not the role's";
      else if (material->container != PetStore::kBag) refusal = "a material pet is in the team";
      else if (material->info.star() != pet->info.star()) refusal = "a material pet of another star";
      else materials.emplace_back(material->container, material->pos);
    }
    // Asked only once all material pets have been found in the bag with the right star; a reason
    // returned here stops the item and gold checks too.
    if (!refusal) refusal = pets.DeleteRefusal(role, materials);
    for (std::size_t j = 0; !refusal && j < row->NeedItem.size(); ++j) {
      // An item listed without a matching number needs 0: it passes the count check and adds
      // nothing to the spend.
      const std::uint32_t need = j < row->ItemNumber.size() ? row->ItemNumber[j] : 0;
      if (items.Store().Count(role, row->NeedItem[j]) < need) refusal = "too few materials";
      if (need > 0) spend.push_back({row->NeedItem[j], -static_cast<std::int64_t>(need)});
    }
    // Reading row is allowed here because an empty refusal means the chain above found it not
    // null.
    if (!refusal && currency.Get(role, kGold) < row->CostGold) refusal = "too little gold";
    pb::MsgPetTeamUpgrateStarRes res;
    res.set_petid(req.petid());
    // The answer starts with the present star and gets the new one only after a successful commit,
    // so a refused request shows the star unchanged.
    res.set_star(pet ? pet->info.star() : 0);
    if (!refusal) {
      const pb::MsgPetInfo before = pet->info;
      pet->info.set_star(next->Star);
      pet->info.set_substar(next->SubStar);
      KeepHealth(pet->info, before);
      // The material pets go only after the commit has succeeded; a failed spend costs the role no
      // pets.
      if (Commit(session, *pet, spend, row->CostGold, "star reinforce")) {
        // The materials were checked above; each goes with its delete push and hooks.
        for (const auto& [container, pos] : materials) pets.Delete(session, container, pos);
        res.set_star(next->Star);
        ELOG_INFO("localserver: role {} reinforced pet {} to star {} with {} pets", role, req.petid(), next->Star,
                  materials.size());
      } else {
        refusal = "the spend failed";
      }
    }
    if (refusal) LogRefusal(fmt::format("reinforce of pet {}", req.petid()), role, *refusal);
    session.Send(MSG_PET_TEAM_UPGRATE_STAR_RES, res);
  }

  // One message serves two ways to gain stars, and the list of material pets decides between them.
  // Without any, the step is found by the species' first type with the present star and substar,
  // and is paid with one kind of item and gold.
  void UpStar(Session& session, const pb::MsgPetTeamUpgrateStarReq& req) {
    if (!req.materialpetid().empty()) {
      Reinforce(session, req);
      return;
    }
    const std::uint64_t role = session.roleDbid;
    auto pet = pets.FindPet(role, req.petid());
    const PetConfig* species = pet ? Species(pet->info) : nullptr;
    const auto& table = ctx.tables.Get<std::uint32_t, PetUpStarLvConfig>("PetUpStarLv");
    // The type list is tested first because its first entry is read for the lookup. A missing pet,
    // species or type all end as a null row.
    const PetUpStarLvConfig* row = species == nullptr || species->Type.empty()
                                       ? nullptr
                                       : PetUpStarLvConfigTool::GetStarByCfg(table, species->Type[0], pet->info.star(),
                                                                             pet->info.substar());
    const PetStarConfig* next =
        row == nullptr ? nullptr
                       : PetStarConfigTool::GetNextStarByCfg(ctx.tables.Get<std::uint32_t, PetStarConfig>("PetStar"),
                                                             pet->info.star(), pet->info.substar());
    std::vector<ItemChange> spend;
    // Only the first item of the row is charged on this path, unlike a reinforce step, which takes
    // all of them. With no number given, nothing is spent and the check below asks for 0.
    if (row != nullptr && !row->NeedItem.empty() && !row->ItemNumber.empty()) {
      spend.push_back({row->NeedItem[0], -static_cast<std::int64_t>(row->ItemNumber[0])});
    }
    // The first matching case wins, and each relies on those above it: pet, row and the item list
    // are proven present before later cases read them. A row whose level limit is 0 counts as no
    // step at all.
    const char* refusal =
        !pet                                 ? "no such pet"
        : pet->info.isegg()                  ? "an egg"
        : row == nullptr || row->LvLimit == 0 ? "no step from this star"
        : next == nullptr                    ? "no further star"
        : row->NeedItem.empty()              ? "the step has no material"
        : items.Store().Count(role, row->NeedItem[0]) < (row->ItemNumber.empty() ? 0u : row->ItemNumber[0])
            ? "too few materials"
        : currency.Get(role, kGold) < row->CostGold ? "too little gold"
        : pet->info.level() < row->LvLimit          ? "the pet's level is too low"
                                                    : nullptr;
    pb::MsgPetTeamUpgrateStarRes res;
    res.set_petid(req.petid());
    res.set_star(pet ? pet->info.star() : 0);
    if (refusal == nullptr) {
      const pb::MsgPetInfo before = pet->info;
      pet->info.set_star(next->Star);
      pet->info.set_substar(next->SubStar);
      KeepHealth(pet->info, before);
      // The changed pet is only a copy until this call succeeds, so a failed spend leaves the
      // stored pet at its old star, which the answer also still holds.
      if (!Commit(session, *pet, spend, row->CostGold, "star up")) refusal = "the spend failed";
    }
    if (refusal != nullptr) {
      LogRefusal(fmt::format("up-star of pet {}", req.petid()), role, refusal);
    } else {
      ELOG_INFO("localserver: role {} raised pet {} to star {}.{}", role, req.petid(), next->Star, next->SubStar);
      res.set_star(next->Star);
    }
    session.Send(MSG_PET_TEAM_UPGRATE_STAR_RES, res);
  }

  // The place a refused training answer names: no container, so the screens pass over it.
  static pb::MsgPetPosInfo NoPet() {
    pb::MsgPetPosInfo none;
    none.set_container(0);
    none.set_posindex(0);
    return none;
  }

  // The place comes from the client, so it is checked before the store is read; a bad place and an
  // empty one look the same to the caller.
  std::optional<StoredPet> Held(Session& session, const pb::MsgPetPosInfo& pos) {
    if (!ValidPos(pos.container(), pos.posindex())) return std::nullopt;
    return pets.Store().At(session.roleDbid, pos.container(), pos.posindex());
  }

  void TrainUpLv(Session& session, const pb::MsgPetTrainUpLvReq& req) {
    const std::uint64_t role = session.roleDbid;
    auto pet = Held(session, req.srcpetposinfo());
    const PetConfig* species = pet ? Species(pet->info) : nullptr;
    const auto& trainTable = ctx.tables.Get<std::uint32_t, PetTrainConfig>("PetTrain");
    const auto& itemTable = ctx.tables.Get<std::uint32_t, PetTrainItemConfig>("PetTrainItem");
    // Which items may train a pet depends on the species' first type and its rank. Null here makes
    // the item test below fail.
    const PetTrainItemConfig* trainItems =
        species == nullptr || species->Type.empty()
            ? nullptr
            : PetTrainItemConfigTool::GetByAttributeAndRank(itemTable, species->Type[0], species->Rank);
    const std::uint32_t attr = req.attrtype();
    // Exactly one item entry is accepted. With none or several, the id and count stay 0 and the
    // request is refused below.
    const bool oneItem = req.useiteminfo_size() == 1;
    const std::uint32_t itemId = oneItem ? req.useiteminfo(0).itemid() : 0;
    const std::uint32_t count = oneItem ? req.useiteminfo(0).usenumber() : 0;
    const bool trainItem = trainItems != nullptr &&
                           std::find(trainItems->ItemId.begin(), trainItems->ItemId.end(), itemId) != trainItems->ItemId.end();
    const ItemConfig* item = FindRow(pets.MathTables().items, itemId);
    // Without a pet, the empty default message stands in, so the stage maximum can be looked up
    // before the checks have run.
    const auto& degree = pet ? pet->info.pettraindegreeinfo() : pb::MsgPetTrainDegreeInfo::default_instance();
    const std::uint32_t maxLv = PetTrainConfigTool::GetMaxLevel(trainTable, degree.degree(), degree.subdegree());
    // Stats are numbered 1 to 6 but stored from index 0, so stat 3 is entry 2. This test is what
    // makes the attr - 1 accesses below valid, also for a pet that holds fewer than six entries.
    const bool statHeld = pet && attr >= 1 && attr <= 6 && static_cast<int>(attr) <= pet->info.pettraininfo_size();
    // The stat test must come before the last case, which reads that stat's level, and the item
    // row must be proven present before its Param1 is used for the gain.
    const char* refusal = !pet                                    ? "no pet there"
                          : pet->info.isegg()                     ? "an egg"
                          : !statHeld                             ? "no such stat"
                          : !oneItem || count == 0                ? "not one item entry"
                          : !trainItem || item == nullptr         ? "not a training item of the species"
                          : items.Store().Count(role, itemId) < count ? "too few items"
                          : pet->info.pettraininfo(static_cast<int>(attr) - 1).level() >= maxLv
                              ? "the stat is at the stage maximum"
                              : nullptr;
    if (refusal == nullptr) {
      const pb::MsgPetInfo before = pet->info;
      auto* train = pet->info.mutable_pettraininfo(static_cast<int>(attr) - 1);
      // Widened to 64 bits before multiplying, so a large count does not overflow: 3 items worth
      // 50 each give 150.
      const std::uint64_t gained = static_cast<std::uint64_t>(PetMath::Trunc(item->Param1)) * count;
      const std::uint32_t rank = species->TrainRank;
      // The stage maximum is passed as the level limit. The experience each level needs is looked
      // up on demand in the column for the species' training rank; a level without a row reports
      // 0.
      const TrainProgress after = AddTrainExp({train->level(), train->exp()}, gained, maxLv, [&](std::uint32_t level) {
        const PetTrainConfig* row = FindRow(&trainTable, level);
        return row == nullptr ? 0u : row->GetNeedExp(rank);
      });
      train->set_level(after.level);
      train->set_exp(after.exp);
      KeepHealth(pet->info, before);
      // Training costs items only, hence the 0 gold. The items and the trained stat are stored
      // together or not at all.
      if (!Commit(session, *pet, {{itemId, -static_cast<std::int64_t>(count)}}, 0, "training")) refusal = "the spend failed";
    }
    if (refusal != nullptr) {
      LogRefusal(fmt::format("training of stat {}", attr), role, refusal);
      // Stat 0 of no pet (place 0:0): the button lets go and no training is shown.
      pb::MsgPetTrainUpLvRes none;
      *none.mutable_srcpetposinfo() = NoPet();
      none.set_attrtype(0);
      return session.Send(MSG_PETTRAIN_UPLV_RES, none);
    }
    ELOG_INFO("localserver: role {} trained stat {} of pet {} to level {} with {} of item {}", role, attr,
              pet->info.petobjid(), pet->info.pettraininfo(static_cast<int>(attr) - 1).level(), count, itemId);
    pb::MsgPetTrainUpLvRes res;
    *res.mutable_srcpetposinfo() = req.srcpetposinfo();
    res.set_attrtype(attr);
    session.Send(MSG_PETTRAIN_UPLV_RES, res);
  }

  // Moves a pet to its next training stage once all six stats have reached the maximum of the
  // present one. It costs gold and needs enough stars, but takes no items and leaves the stat
  // levels as they are.
  void TrainBreak(Session& session, const pb::MsgPetTrainBreakReq& req) {
    const std::uint64_t role = session.roleDbid;
    auto pet = Held(session, req.srcpetposinfo());
    const auto& trainTable = ctx.tables.Get<std::uint32_t, PetTrainConfig>("PetTrain");
    const auto& degree = pet ? pet->info.pettraindegreeinfo() : pb::MsgPetTrainDegreeInfo::default_instance();
    // Copied into plain numbers because degree refers to the message inside the pet that is
    // changed further down; the old stage is still needed there.
    const std::uint32_t d = degree.degree();
    const std::uint32_t s = degree.subdegree();
    const std::uint32_t maxLv = PetTrainConfigTool::GetMaxLevel(trainTable, d, s);
    const std::uint32_t nextMax = PetTrainConfigTool::GetNextMaxLevel(trainTable, d, s);
    const PetTrainBreakConfig* row = nullptr;
    // The table is keyed by id and not by stage, so its rows are searched for the one matching
    // both numbers.
    for (const auto& [id, r] : ctx.tables.Get<std::uint32_t, PetTrainBreakConfig>("PetTrainBreak")) {
      if (r->Degree == d && r->SubDegree == s) {
        row = r.get();
        break;
      }
    }
    // The size is tested too, since all_of is true for an empty list and would let a pet without
    // trained stats through.
    const bool allAtMax = pet && pet->info.pettraininfo_size() == 6 &&
                          std::all_of(pet->info.pettraininfo().begin(), pet->info.pettraininfo().end(),
                                      [maxLv](const pb::MsgPetTrainInfo& t) { return t.level() >= maxLv; });
    const char* refusal = !pet                                   ? "no pet there"
                          : pet->info.isegg()                    ? "an egg"
                          : !allAtMax                            ? "a stat is below the stage maximum"
                          : nextMax == 0                         ? "no further stage"
                          : row == nullptr                       ? "the stage has no break-through row"
                          : pet->info.star() < row->StarLimit    ? "too few stars"
                          : currency.Get(role, kGold) < row->CostGold ? "too little gold"
                                                                 : nullptr;
    if (refusal == nullptr) {
      // The next substage is taken if the training table has levels for it, otherwise the next
      // degree starts at substage 0. From stage 2.3 that gives 2.4 when it exists, else 3.0. The
      // nextMax check above has already turned away a pet with no further stage.
      const bool sameDegree = PetTrainConfigTool::GetMaxLevel(trainTable, d, s + 1) != 0;
      auto* stage = pet->info.mutable_pettraindegreeinfo();
      stage->set_degree(sameDegree ? d : d + 1);
      stage->set_subdegree(sameDegree ? s + 1 : 0);
      // An empty item list with gold only: nothing is pushed for items, while the stage and the
      // gold are still stored in one transaction.
      if (!Commit(session, *pet, {}, row->CostGold, "break-through")) refusal = "the spend failed";
    }
    if (refusal != nullptr) {
      LogRefusal("training break-through", role, refusal);
      pb::MsgPetTrainBreakRes none;
      *none.mutable_srcpetposinfo() = NoPet();
      return session.Send(MSG_PETTRAIN_BREAK_RES, none);
    }
    ELOG_INFO("localserver: role {} broke pet {} through to stage {}.{}", role, pet->info.petobjid(),
              pet->info.pettraindegreeinfo().degree(), pet->info.pettraindegreeinfo().subdegree());
    pb::MsgPetTrainBreakRes res;
    *res.mutable_srcpetposinfo() = req.srcpetposinfo();
    session.Send(MSG_PETTRAIN_BREAK_RES, res);
  }

  // The place (from 1) of a training item in the species rows' lists: its item rank; 0 for none.
  std::uint32_t TrainItemRank(std::uint32_t itemId) {
    for (const auto& [id, row] : ctx.tables.Get<std::uint32_t, PetTrainItemConfig>("PetTrainItem")) {
      const auto it = std::find(row->ItemId.begin(), row->ItemId.end(), itemId);
      // The index starts at 0 and is raised by one so that 0 is left to mean not a training item:
      // the third item in a list has rank 3. The first row found to hold the item decides.
      if (it != row->ItemId.end()) return static_cast<std::uint32_t>(it - row->ItemId.begin()) + 1;
    }
    return 0;
  }

  // Training items switched for others of the same item rank, each for the source's diamond price.
  void SwitchItems(Session& session, const pb::MsgPetTrainItemChangeReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::uint32_t src = req.srcitemid();
    const std::uint32_t dst = req.targetitemid();
    const std::uint32_t n = req.number();
    const std::uint32_t rank = TrainItemRank(src);
    const ItemConfig* srcItem = FindRow(pets.MathTables().items, src);
    // The name of the price constant is built from the source item's own Rank column, not from the
    // list place found above: Rank 2 reads PetTrain_ItemSwitch_Rank2_CostDiamond.
    const float each = srcItem == nullptr ? 0.0f
                                          : pets.MathTables().ConstFloat("PetTrain_ItemSwitch_Rank" +
                                                                         std::to_string(static_cast<int>(srcItem->Rank)) +
                                                                         "_CostDiamond");
    // A negative price counts as 0, so a switch can't pay out diamonds. The count is widened
    // before multiplying: 4 items at 5 diamonds each cost 20.
    const std::uint64_t price = static_cast<std::uint64_t>(n) * PetMath::Trunc(std::max(0.0f, each));
    constexpr auto kDiamond = static_cast<std::uint32_t>(eCurrencyType::eCT_Diamond);
    // The test for rank 0 is needed besides the comparison: two items that are both no training
    // items would have equal ranks of 0.
    const char* refusal = n == 0                                  ? "nothing to switch"
                          : src == dst                            ? "the same item"
                          : rank == 0 || rank != TrainItemRank(dst) ? "not training items of one item rank"
                          : srcItem == nullptr                    ? "no item row"
                          : items.Store().Count(role, src) < n    ? "too few items"
                          : currency.Get(role, kDiamond) < price  ? "too few diamonds"
                                                                  : nullptr;
    std::optional<std::vector<pb::MsgItemInfo>> changed;
    if (refusal == nullptr) {
      // Commit is not used because no pet is stored. Taking the source items, adding the target
      // items and paying the diamonds share this transaction, and leaving it without tx.Commit()
      // keeps none of them.
      ServerDb::Transaction tx(ctx.db);
      changed = items.Store().Apply(role, {{src, -static_cast<std::int64_t>(n)}, {dst, static_cast<std::int64_t>(n)}});
      if (!changed || (price != 0 && !currency.Change(role, {{kDiamond, -static_cast<std::int64_t>(price)}}, "training item switch", nullptr))) {
        refusal = "the spend failed";
      } else {
        tx.Commit();
      }
    }
    if (refusal != nullptr) {
      LogRefusal(fmt::format("training item switch {} -> {}", src, dst), role, refusal);
      // None of item 0 for item 0: nothing is shown switched.
      pb::MsgPetTrainItemChangeRes none;
      none.set_srcitemid(0);
      none.set_targetitemid(0);
      none.set_number(0);
      return session.Send(MSG_PETTRAIN_ITEMCHANGE_RES, none);
    }
    ELOG_INFO("localserver: role {} switched {} of item {} for item {} ({} diamonds)", role, n, src, dst, price);
    // changed is set here: an empty result from Apply has already been turned into a refusal. The
    // push carries both the reduced and the added item.
    ServerItems::Push(session, *changed);
    if (price != 0) currency.PushAll(session);
    pb::MsgPetTrainItemChangeRes res;
    res.set_srcitemid(src);
    res.set_targetitemid(dst);
    res.set_number(n);
    session.Send(MSG_PETTRAIN_ITEMCHANGE_RES, res);
  }
};

}  // namespace

// Declares the five growth tables that the handlers read by name, then binds each request to its
// handler.
void RegisterPetGrowthFeature(ServerContext& ctx, ServerPets& pets, ServerItems& items, ServerCurrency& currency) {
  ctx.tables.Declare<uint32_t, PetStarConfig>("PetStar");
  ctx.tables.Declare<uint32_t, PetTrainBreakConfig>("PetTrainBreak");
  ctx.tables.Declare<uint32_t, PetTrainConfig>("PetTrain");
  ctx.tables.Declare<uint32_t, PetTrainItemConfig>("PetTrainItem");
  ctx.tables.Declare<uint32_t, PetUpStarLvConfig>("PetUpStarLv");
  // The handlers below capture h by reference, so the object is handed to ctx to keep; a local one
  // would be gone when the first request arrives.
  PetGrowthHandlers& h = ctx.Keep<PetGrowthHandlers>(PetGrowthHandlers{ctx, pets, items, currency});
  using L = Session::Listener;
  // Like the other three, accepted only from a session in the world, since the handlers work on
  // the session's role id. This one request covers both the plain star step and the one with
  // material pets.
  ctx.handlers.Handle<pb::MsgPetTeamUpgrateStarReq>(L::Gate, MSG_PET_TEAM_UPGRATE_STAR_REQ, Needs::InWorld,
                                                    [&h](Session& s, const pb::MsgPetTeamUpgrateStarReq& r) { h.UpStar(s, r); });
  ctx.handlers.Handle<pb::MsgPetTrainUpLvReq>(L::Gate, MSG_PETTRAIN_UPLV_REQ, Needs::InWorld,
                                              [&h](Session& s, const pb::MsgPetTrainUpLvReq& r) { h.TrainUpLv(s, r); });
  ctx.handlers.Handle<pb::MsgPetTrainItemChangeReq>(L::Gate, MSG_PETTRAIN_ITEMCHANGE_REQ, Needs::InWorld,
                                                   [&h](Session& s, const pb::MsgPetTrainItemChangeReq& r) { h.SwitchItems(s, r); });
  ctx.handlers.Handle<pb::MsgPetTrainBreakReq>(L::Gate, MSG_PETTRAIN_BREAK_REQ, Needs::InWorld,
                                               [&h](Session& s, const pb::MsgPetTrainBreakReq& r) { h.TrainBreak(s, r); });
}
