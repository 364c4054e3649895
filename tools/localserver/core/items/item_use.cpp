/*
 * Answers the client's requests to use an item, to have a pet hold one, to take a held one off,
 * and to feed a pet experience items in one press. A request is checked against the config tables,
 * the bag and the pet; a refusal travels as an optional text that is logged, while the client
 * still gets a reply. Accepted changes to bag and pet are written inside one database transaction
 * and committed before the client is told of them. Using an item runs from Use through Decide to
 * ApplyToPet or OpenGiftBag, which fill the result that Use sends. Level hooks run last, after the
 * reply has gone out.
 */
#include "tools/localserver/core/items/item_use.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/character_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/pet_item_config.h"
#include "config/tables/skill_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pet_level_skills.h"

namespace {

using Pos = std::pair<std::uint32_t, std::uint32_t>;

// Top of one single effort value, not of their sum: ApplyToPet refuses at 100 and cuts an addition
// that would pass it.
constexpr std::uint32_t kMaxEffortValue = 100;
// An individual value below 31 counts as open for a gold cap, which sets it to exactly this
// number.
constexpr std::uint32_t kFullIndividualValue = 31;
constexpr std::uint32_t kMaxFriendship = 255;
// Limits the skill machine's path that adds a slot; replacing a known skill is possible with every
// slot taken.
constexpr std::uint32_t kMaxSkills = ePetConstDef::ePCD_PetMaxSkillNumber;

// Gives a plain pointer to the row, or null for an unknown key, so callers must test it before
// reading. K and V have to be the types the table was declared with in RegisterItemUse: "pet" and
// "Skill" use a signed key, "Item" and "Character" an unsigned one.
template <class K, class V>
const V* Row(ServerContext& ctx, const std::string& path, const K& key) {
  const auto* row = ctx.tables.Get<K, V>(path).Find(key);
  return row == nullptr ? nullptr : row->get();
}

// The parameter loses its fraction before the multiplication, so 2.9 used 3 times gives 6 and not
// 8. The product is formed in 64 bits and capped at 2147483647, which lets callers cast it to a
// signed 32-bit number: 1000000 used 5000 times gives the cap instead of wrapping.
std::uint32_t Times(float each, std::uint32_t number) {
  const std::uint64_t total = static_cast<std::uint64_t>(PetMath::Trunc(each)) * number;
  return static_cast<std::uint32_t>(std::min<std::uint64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

// A team position for container 0 or 1, a bag position for 2.
std::uint32_t Container(std::uint32_t param1) { return param1 == PetStore::kBag ? PetStore::kBag : PetStore::kTeam; }

// What one use does to one pet; `refusal` says why it may not be used.
struct PetEffect {
  std::optional<std::string> refusal;
  pb::MsgItemUseResult result;
};

// Keeps nothing between requests but references, so the context, the item service and the pet
// service must outlive it. What a request works on lives in locals.
class ItemUse {
 public:
  ItemUse(ServerContext& ctx_, ServerItems& items_, ServerPets& pets_) : ctx(ctx_), items(items_), pets(pets_) {}

  // Decide writes straight into the reply's result and reports which pet places and bag stacks it
  // changed. By the time it returns without a refusal the change is committed, so what follows
  // here only informs the client and runs the level hooks.
  void Use(Session& session, const pb::MsgUseItemReq& req) {
    std::vector<Pos> petChanges;
    std::vector<pb::MsgItemInfo> bagChanges;
    pb::MsgUseItemRes res;
    res.set_itemid(req.itemid());
    res.set_itemnumber(req.itemnumber());
    res.set_param1(req.param1());
    res.set_param2(req.param2());
    res.set_param3(req.param3());
    const std::optional<std::string> refusal = Decide(session, req, *res.mutable_itemuseresult(), petChanges, bagChanges);
    if (refusal) {
      LogRefusal(fmt::format("use of item {} x{}", req.itemid(), req.itemnumber()), session.roleDbid, *refusal);
      // Decide sets the item id first and may have listed gifts before it refused, so the
      // half-filled result is dropped rather than sent with a failure.
      res.clear_itemuseresult();
      res.set_issuccess(false);
    } else {
      res.set_issuccess(true);
      // The changed pet and the bag stacks are handed on before the reply is sent. Uses that touch
      // no pet, such as a gift bag, leave petChanges empty.
      if (!petChanges.empty()) pets.SyncPositions(session, petChanges);
      ServerItems::Push(session, bagChanges);
    }
    session.Send(MSG_USE_ITEM_RES, res);
    if (refusal) return;
    const pb::MsgItemUseResult& done = res.itemuseresult();
    // Just two result parts carry levels: experience items and level items. Experience that did
    // not reach the next level has equal from and to levels and does not count.
    const bool levelled = (done.has_addexpinfo() && done.addexpinfo().changeinfo().tolv() != done.addexpinfo().changeinfo().fromlv()) ||
                          (done.has_petaddlvinfo() && done.petaddlvinfo().tolv() != done.petaddlvinfo().fromlv());
    if (levelled) {
      // Runs after the reply, so whatever the level change sets off follows the answer to the use
      // itself.
      for (const auto& [container, pos] : petChanges) pets.LevelChanged(session, container, pos);
    }
  }

  // DecideCarry stores, commits and pushes the change by itself, which leaves only the answer to
  // be built here.
  void Carry(Session& session, const pb::MsgCarryItemReq& req) {
    const std::optional<std::string> refusal = DecideCarry(session, req);
    pb::MsgCarryItemRes res;
    if (refusal) {
      LogRefusal(fmt::format("hold of item {} by pet {}:{}", req.itemid(), req.param1(), req.param2()), session.roleDbid, *refusal);
      // Item 0 held by no pet: the button lets go, nothing is shown worn.
      res.set_itemid(0);
      res.set_param1(0);
      res.set_param2(0);
      res.set_wearitemtype(req.wearitemtype());
      return session.Send(MSG_CARRY_ITEM_RES, res);
    }
    res.set_itemid(req.itemid());
    res.set_param1(req.param1());
    res.set_param2(req.param2());
    res.set_wearitemtype(req.wearitemtype());
    session.Send(MSG_CARRY_ITEM_RES, res);
  }

  // Empties a held-item or berry slot into the bag.
  void TakeOff(Session& session, const pb::MsgPetTakeOffItemReq& req) {
    const std::uint64_t role = session.roleDbid;
    // A container other than the bag's is read as the team, and the answer carries this mapped
    // value, not the number the client sent.
    const std::uint32_t container = Container(req.petposinfo().container());
    const std::uint32_t pos = req.petposinfo().posindex();
    // No pet (place 0:0), with the slot kind asked: the button lets go, nothing moved.
    const auto refuse = [&](const std::string& why) {
      LogRefusal(fmt::format("take-off from pet {}:{}", container, pos), role, why);
      pb::MsgPetTakeOffItemRes none;
      none.mutable_petposinfo()->set_container(0);
      none.mutable_petposinfo()->set_posindex(0);
      none.set_wearitemtype(req.wearitemtype());
      session.Send(MSG_PET_TAKEOFF_ITEM_RES, none);
    };
    // Kind 1 is the carried item and kind 2 the berry. Another kind is refused before the pet is
    // read, because the code below treats everything that is not 2 as the carried item.
    if (req.wearitemtype() != 1 && req.wearitemtype() != 2) return refuse("slot kind " + std::to_string(req.wearitemtype()) + " is no slot");
    auto pet = pets.Store().At(role, container, pos);
    if (!pet) return refuse("no pet there");
    const bool berry = req.wearitemtype() == 2;
    const std::uint32_t held = berry ? pet->info.berryitemid() : pet->info.carryitemid();
    if (held == 0) return refuse("the slot is empty");
    // Opened before the bag is touched: a refusal from here on returns without reaching Commit.
    ServerDb::Transaction tx(ctx.db);
    // Adds one unit of the held item to the bag. The bag is asked first, so the slot is emptied
    // only once the item has a place to go.
    const auto changed = items.Store().Apply(role, {{held, 1}});
    if (!changed) return refuse("the bag cannot take the item");
    if (berry) {
      pet->info.set_berryitemid(0);
    } else {
      pet->info.set_carryitemid(0);
    }
    // The emptied slot and the filled bag are committed together; storing one without the other
    // would lose the item or double it.
    pets.Store().Put(role, container, pos, pet->info);
    tx.Commit();
    ServerItems::Push(session, *changed);
    pets.SyncPositions(session, {{container, pos}});
    pb::MsgPetTakeOffItemRes res;
    res.mutable_petposinfo()->set_container(container);
    res.mutable_petposinfo()->set_posindex(pos);
    res.set_wearitemtype(req.wearitemtype());
    session.Send(MSG_PET_TAKEOFF_ITEM_RES, res);
  }

  // Feeds the role's experience items, lowest id first and one at a time, while the pet is below
  // the player level's cap; takes what it used.
  void OneKeyUpLv(Session& session, const pb::MsgPetOneKeyUpLvReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::uint32_t container = Container(req.petposinfo().container());
    const std::uint32_t pos = req.petposinfo().posindex();
    pb::MsgPetOneKeyUpLvRes res;
    res.mutable_petposinfo()->set_container(container);
    res.mutable_petposinfo()->set_posindex(pos);
    // A refusal is answered as a feed that added nothing, which releases the screen's press lock.
    const auto unchanged = [&session, &res](std::uint32_t level) {
      res.set_fromlv(level);
      res.set_tolv(level);
      res.set_totaladdexp(0);
      session.Send(MSG_PET_ONEKEYUPLV_RES, res);
    };
    auto pet = pets.Store().At(role, container, pos);
    if (!pet || pet->info.isegg()) {
      LogRefusal(fmt::format("one-key level-up of pet {}:{}", container, pos), role, "no pet that is not an egg");
      // An egg answers with its own level and a missing place with 0. From and to level are equal
      // in both cases, so the client sees no gain.
      return unchanged(pet ? pet->info.level() : 0u);
    }
    const auto account = ctx.roles.FindRole(session.accountId, ctx.options.serverId);
    // A role that is not found counts as level 0; if the table has no row for that level, nothing
    // is fed.
    const std::uint32_t playerLevel = account ? account->level : 0;
    const CharacterConfig* player = Row<uint32_t, CharacterConfig>(ctx, "Character", playerLevel);
    const PetConfig* species = Row<int32_t, PetConfig>(ctx, "pet", static_cast<std::int32_t>(pet->info.petcfgid()));
    pb::MsgPetInfo& info = pet->info;
    const std::uint32_t fromLv = info.level();
    // Has to be read before the feeding changes the level, as FollowMaxHp needs the old maximum to
    // know how many points were missing.
    const std::uint32_t maxHp = MaxHp(info);
    std::uint64_t added = 0;
    std::vector<ItemChange> used;
    // Without either row nothing is fed, so `used` stays empty and the method returns early. This
    // is also what makes it valid to dereference `species` further down.
    if (player != nullptr && species != nullptr) {
      // The calls to PetMath::AddExp and GetAttrValue in this class are made under such a scope;
      // keep it alive around the whole loop.
      const PetMathTables::Scope scope(pets.MathTables());
      for (const pb::MsgItemInfo& stack : items.Store().List(role)) {
        const ItemConfig* item = Row<uint32_t, ItemConfig>(ctx, "Item", stack.itemid());
        if (item == nullptr || item->ItemType != eItemType::eIT_Exp) continue;
        std::uint32_t taken = 0;
        // Goes through Times with a count of 1 to get the same truncation and cap as a normal use
        // of the item.
        const std::uint32_t gain = Times(item->Param1, 1);
        // One unit is fed per round so that the cap is checked between units. With 5 items of 100
        // experience and a pet that reaches the cap on the third, taken ends at 3, added at 300,
        // and 2 items stay in the bag. An item that gives 0 is never taken.
        while (taken < stack.overlap() && info.level() < player->SpriteMaxLv && gain > 0) {
          const std::uint32_t beforeExp = info.exp();
          const std::uint32_t beforeLv = info.level();
          PetMath::AddExp(info, static_cast<std::int32_t>(gain), playerLevel);
          ++taken;
          // A pet that the rule leaves unchanged takes nothing more.
          if (info.level() == beforeLv && info.exp() == beforeExp) break;
          added += gain;
        }
        // A negative count takes from the bag. The entries are gathered for one Apply at the end
        // instead of touching the bag during the loop.
        if (taken > 0) used.push_back({stack.itemid(), -static_cast<std::int64_t>(taken)});
        // At the cap no later stack can be used, so the walk through the bag ends.
        if (info.level() >= player->SpriteMaxLv) break;
      }
    }
    if (used.empty()) return unchanged(fromLv);
    res.set_fromlv(fromLv);
    // Follows once the final level is known, so the points gained over several levels are added in
    // one step.
    FollowMaxHp(info, maxHp);
    // Is given the level before the feeding as well, so one call covers a jump over several
    // levels.
    const pb::MsgPetLearnSkillInfoList skills =
        LearnLevelUpSkills(info, *species, fromLv, ctx.tables.Get<int32_t, SkillConfig>("Skill"));
    ServerDb::Transaction tx(ctx.db);
    const auto changed = items.Store().Apply(role, used);
    // The pet has been changed in memory only and Put has not run, so returning here leaves the
    // stored pet as it was.
    if (!changed) {
      ELOG_WARN("localserver: one-key level-up of pet {}:{} of role {}: the bag changed under it", container, pos, role);
      return unchanged(fromLv);
    }
    pets.Store().Put(role, container, pos, info);
    tx.Commit();
    ServerItems::Push(session, *changed);
    pets.SyncPositions(session, {{container, pos}});
    res.set_tolv(info.level());
    // The sum is kept in 64 bits while feeding and cut to the largest 32-bit number for the reply.
    res.set_totaladdexp(static_cast<std::uint32_t>(std::min<std::uint64_t>(added, std::numeric_limits<std::uint32_t>::max())));
    if (skills.skillinfo_size() > 0) *res.mutable_skillinfolist() = skills;
    session.Send(MSG_PET_ONEKEYUPLV_RES, res);
    if (res.tolv() != fromLv) pets.LevelChanged(session, container, pos);
  }

 private:
  // Returns the refusal text, or nothing when the use is done and committed. The order matters:
  // cheap checks first, then the effect, then taking the item, then granting gifts, then the
  // commit. Each refusal after the transaction is opened returns before Commit. The output
  // arguments may be partly filled on a refusal, and the caller has to discard them.
  std::optional<std::string> Decide(Session& session, const pb::MsgUseItemReq& req, pb::MsgItemUseResult& result,
                                    std::vector<Pos>& petChanges, std::vector<pb::MsgItemInfo>& bagChanges) {
    const std::uint64_t role = session.roleDbid;
    const std::uint32_t number = req.itemnumber();
    result.set_itemid(req.itemid());
    // A count of 0 would pass the check of what is held, since no stock is less than 0.
    if (number == 0) return "no number to use";
    const ItemConfig* item = Row<uint32_t, ItemConfig>(ctx, "Item", req.itemid());
    if (item == nullptr) return "the item has no row";
    if (items.Store().Count(role, req.itemid()) < number) return "fewer are held";
    // Item types with a handler here are not used up: the handler runs once whatever number was
    // sent, no transaction is opened, and the client gets a success with no bag change.
    if (const auto kept = items.keptOnUse.find(static_cast<std::int32_t>(item->ItemType)); kept != items.keptOnUse.end()) {
      kept->second(session, *item);
      return std::nullopt;
    }
    // The count is widened to a signed 64-bit number before it is negated; negating the unsigned
    // value would wrap.
    std::vector<ItemChange> changes{{req.itemid(), -static_cast<std::int64_t>(number)}};
    std::vector<RewardItem> gifts;
    ServerDb::Transaction tx(ctx.db);
    const bool stamina = item->ItemType == eItemType::eIT_Addpower;
    // The power goes through the one grant (the stamina's rule: added below the level's top
    // limit), pushed after the commit.
    if (stamina) {
      if (items.grants == nullptr) return "no grant is kept";
      const std::vector<RewardItem> power{RewardItem(eRewardItemType::eRTT_Power, 0u, PetMath::Trunc(item->Param1) * number, 0u)};
      // Granted while the transaction is open, so a refusal in the steps below leaves before this
      // grant is committed.
      if (auto bad = items.grants->GrantRewards(role, power, "item use", &session)) return bad;
    }
    // A use kind without a case of its own has no further effect here and goes on to the step that
    // takes the item.
    switch (item->UseType) {
      case eItemUseType::eIUST_CantUse:
      case eItemUseType::eIUST_FightUse:
        return "used only in battle";
      case eItemUseType::eIUST_Scene:
        // The scene kind is only a check of place; beyond it the item is simply taken.
        if (auto far = CheckPlace(session, *item)) return far;
        break;
      case eItemUseType::eIUST_GiftBag:
        // Only lists what is to be given. The grant itself waits until the opened bag has been
        // taken.
        if (auto bad = OpenGiftBag(role, *item, req, result, gifts)) return bad;
        break;
      case eItemUseType::eIUST_ForPet:
      case eItemUseType::eIUST_ForPetSkill: {
        // For pet items param1 is the container and param2 the position; param3 is left for kinds
        // that name a skill.
        const std::uint32_t container = Container(req.param1());
        auto pet = pets.Store().At(role, container, req.param2());
        if (!pet || pet->info.isegg()) return "no pet that is not an egg at " + std::to_string(container) + ":" + std::to_string(req.param2());
        // Edits the pet record in place. Put runs only after it accepts, so a refused effect is
        // not written.
        if (auto bad = ApplyToPet(session, *item, req, pet->info, result)) return bad;
        pets.Store().Put(role, container, req.param2(), pet->info);
        petChanges.push_back({container, req.param2()});
        break;
      }
    }
    // Taking the used units comes after the effect was accepted, and a bag that cannot give them
    // stops the whole use before the commit.
    const auto changed = items.Store().Apply(role, changes);
    if (!changed) return "the bag cannot take the change";
    // The gifts are granted in the same transaction as the opened bag is taken, so neither is
    // committed without the other.
    if (!gifts.empty()) {
      if (items.grants == nullptr) return "gift bags are not served";
      if (auto refusal = items.grants->GrantRewards(role, gifts, "gift bag opened", &session)) return refusal;
    }
    tx.Commit();
    bagChanges = *changed;
    // Tells the hooks about skills the pet reached but had no room for, which wait for a choice of
    // what to replace. It runs after the commit, so a hook never hears of a skill from a use that
    // was refused.
    const auto offered = [&](std::uint64_t petId, const pb::MsgPetLearnSkillInfoList& list) {
      for (const auto& learnt : list.skillinfo()) {
        if (!learnt.isneedreplace()) continue;
        for (const auto& hook : items.onSkillToPlace) hook(role, petId, learnt.skillid());
      }
    };
    if (result.has_addexpinfo()) offered(result.addexpinfo().petid(), result.addexpinfo().skillinfolist());
    if (result.has_petaddlvinfo()) offered(result.petaddlvinfo().petid(), result.petaddlvinfo().skillinfolist());
    return std::nullopt;
  }

  // Returns nothing when the item may be used where the role stands. A scene of 0 in the row means
  // the item is not tied to a place.
  std::optional<std::string> CheckPlace(Session& session, const ItemConfig& item) {
    if (item.SceneID == 0) return std::nullopt;
    const auto role = ctx.roles.FindRole(session.accountId, ctx.options.serverId);
    if (!role || role->sceneId != item.SceneID) return "the role is not in scene " + std::to_string(item.SceneID);
    const float distance = engine::Vector3::Distance({role->x, role->y, role->z}, item.Position);
    // Written as a negated comparison so that a distance that is not a number is refused too;
    // `distance > kSceneItemReach` would let it pass.
    if (!(distance <= kSceneItemReach)) return "the role stands " + std::to_string(distance) + " from the item's point";
    return std::nullopt;
  }

  // Works out the gifts and writes them twice, to `gifts` for the grant and to the result for the
  // client. It gives nothing itself.
  std::optional<std::string> OpenGiftBag(std::uint64_t role, const ItemConfig& item, const pb::MsgUseItemReq& req,
                                         pb::MsgItemUseResult& result, std::vector<RewardItem>& gifts) {
    // GiftItem and GiftItemNumber are parallel lists: entry i of one belongs to entry i of the
    // other, so unequal lengths make the row unusable.
    if (item.GiftItem.empty() || item.GiftItem.size() != item.GiftItemNumber.size()) return "the gift list of the row does not read";
    // Holds indexes into the two lists, not item ids. The same index may appear more than once for
    // a random bag.
    std::vector<std::size_t> given;
    if (item.ItemType == eItemType::eIT_GiftBagSelect) {
      // For a bag with a choice, param1 is the id of the wanted item and not its place in the
      // list. If an id is listed twice, the first entry counts.
      const auto chosen = std::find(item.GiftItem.begin(), item.GiftItem.end(), req.param1());
      if (chosen == item.GiftItem.end()) return "gift " + std::to_string(req.param1()) + " is not in the bag";
      given.push_back(static_cast<std::size_t>(chosen - item.GiftItem.begin()));
    } else if (item.ItemType == eItemType::eIT_GiftBagRandom) {
      // The loop is bounded because Decide has already checked that this many bags are held. Two
      // draws of the same gift stay separate entries.
      for (std::uint32_t n = 0; n < req.itemnumber(); ++n) given.push_back(ctx.random.Below(role, item.GiftItem.size()));
    } else {
      for (std::size_t i = 0; i < item.GiftItem.size(); ++i) given.push_back(i);
    }
    // A random bag draws once per bag opened; the others give their list once per bag.
    const std::uint32_t per = item.ItemType == eItemType::eIT_GiftBagRandom ? 1 : req.itemnumber();
    // Opening 3 choice bags with a gift of 2 gives one entry of 2 x 3 = 6. Opening 3 random bags
    // gives three entries, each with the number its own draw lists.
    for (const std::size_t i : given) {
      if (Row<uint32_t, ItemConfig>(ctx, "Item", item.GiftItem[i]) == nullptr) return "gift " + std::to_string(item.GiftItem[i]) + " has no row";
      // Multiplied in 64 bits, then cut to the 32-bit limit below, so a large number of bags does
      // not wrap to a small gift.
      const std::int64_t count = static_cast<std::int64_t>(item.GiftItemNumber[i]) * per;
      gifts.emplace_back(eRewardItemType::eRTT_Item, item.GiftItem[i],
                         static_cast<std::uint32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::uint32_t>::max())), 0);
      auto* info = result.add_giftbaginfo();
      info->set_itemid(item.GiftItem[i]);
      info->set_itemnumber(static_cast<std::uint32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::uint32_t>::max())));
    }
    return std::nullopt;
  }

  // Computed from the pet as it is now, so callers take it once before an edit and FollowMaxHp
  // takes it again afterwards.
  std::uint32_t MaxHp(const pb::MsgPetInfo& pet) {
    const PetMathTables::Scope scope(pets.MathTables());
    return PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
  }

  // Keeps the hit points lost when the pet's highest hit points change.
  void FollowMaxHp(pb::MsgPetInfo& pet, std::uint32_t before) {
    const std::uint32_t after = MaxHp(pet);
    // A pet that is down stays down: a higher maximum must not revive it.
    if (pet.hp() == 0) return;
    // With 30 of 50 points and a new maximum of 60 this gives 30 + 60 - 50 = 40, so 20 are still
    // missing. Signed arithmetic is needed for a falling maximum: 5 of 50 with a new maximum of 40
    // gives -5, which the clamp raises to 1.
    const std::int64_t hp = static_cast<std::int64_t>(pet.hp()) + after - before;
    pet.set_hp(static_cast<std::uint32_t>(std::clamp<std::int64_t>(hp, 1, after)));
  }

  // Whether a species of the pet's evolution chain (or the pet's own, outside any chain) lists
  // the skill among those it learns.
  bool CanLearn(const PetConfig& species, std::uint32_t skill) {
    // Looks through the five skill lists of one species row; shared by the pet's own species and
    // its relatives.
    const auto lists = [skill](const PetConfig& row) {
      for (const auto* list : {&row.InitSkill, &row.HatchSkill, &row.LearnSkillId, &row.TMSkill, &row.TutorSkill}) {
        if (std::find(list->begin(), list->end(), static_cast<std::int32_t>(skill)) != list->end()) return true;
      }
      return false;
    };
    if (lists(species)) return true;
    const auto& evolution = ctx.tables.Get<uint32_t, PetEvolutionConfig>("petevolution");
    const auto* own = evolution.Find(static_cast<std::uint32_t>(species.ID));
    // A species without an evolution row has no relatives to ask, so its own lists decide.
    if (own == nullptr) return false;
    for (const auto& [id, row] : evolution) {
      // Rows with the same EvolutionChain are relatives, earlier and later forms alike, so a skill
      // listed for any of them is accepted.
      if (row->EvolutionChain != (*own)->EvolutionChain) continue;
      const PetConfig* other = Row<int32_t, PetConfig>(ctx, "pet", static_cast<std::int32_t>(row->ID));
      if (other != nullptr && lists(*other)) return true;
    }
    return false;
  }

  // Applies the item to the pet in place and fills the matching part of the result. Every case
  // finishes its refusals before its first edit of the pet; keep that order when adding a kind.
  // Taking the item and storing the pet are left to Decide.
  std::optional<std::string> ApplyToPet(Session& session, const ItemConfig& item, const pb::MsgUseItemReq& req,
                                        pb::MsgPetInfo& pet, pb::MsgItemUseResult& result) {
    const auto role = ctx.roles.FindRole(session.accountId, ctx.options.serverId);
    const std::uint32_t playerLevel = role ? role->level : 0;
    const PetConfig* species = Row<int32_t, PetConfig>(ctx, "pet", static_cast<std::int32_t>(pet.petcfgid()));
    if (species == nullptr) return "the pet's species has no row";
    const CharacterConfig* player = Row<uint32_t, CharacterConfig>(ctx, "Character", playerLevel);
    const std::uint32_t number = req.itemnumber();
    // The maximum before any edit. Restoring kinds use it as their ceiling, and the others hand it
    // to FollowMaxHp after a change.
    const std::uint32_t maxHp = MaxHp(pet);
    // For kinds whose effect does not grow with the count. Decide takes as many units as were
    // sent, so without this check the extra ones would be spent for nothing.
    const auto single = [&]() -> std::optional<std::string> {
      if (number != 1) return "this kind is used one at a time";
      return std::nullopt;
    };
    switch (item.ItemType) {
      case eItemType::eIT_HpValue:
      case eItemType::eIT_HpValueHeal:
      case eItemType::eIT_HpPercent:
      case eItemType::eIT_HpPercentHeal:
      case eItemType::eIT_DyingHpPercent: {
        const bool dying = item.ItemType == eItemType::eIT_DyingHpPercent;
        // Reviving items need a pet at 0 points and the others a pet above 0, so one comparison
        // refuses both mismatches.
        if (dying != (pet.hp() == 0)) return dying ? "the pet is not down" : "the pet is down";
        const bool percent = item.ItemType != eItemType::eIT_HpValue && item.ItemType != eItemType::eIT_HpValueHeal;
        // The percentages of the units are added up before they are applied: 20 percent used twice
        // on a maximum of 250 gives 250 x 40 / 100 = 100 points.
        const std::uint64_t gain = percent ? static_cast<std::uint64_t>(maxHp) * Times(item.Param1, number) / 100 : Times(item.Param1, number);
        const bool heals = item.ItemType == eItemType::eIT_HpValueHeal || item.ItemType == eItemType::eIT_HpPercentHeal;
        // A healing kind may still be used at full points when there is a status to clear.
        if (pet.hp() >= maxHp && !(heals && pet.status() != 0)) return "nothing to restore";
        // At least 1 point is restored even where the division gives 0, as 2 percent of 30 does,
        // and the result stops at the maximum.
        const auto hp = static_cast<std::uint32_t>(std::min<std::uint64_t>(maxHp, pet.hp() + std::max<std::uint64_t>(gain, 1)));
        auto* change = result.add_changehpinfo();
        change->set_petobjid(pet.petobjid());
        // Reports what was really gained: a gain of 100 on a pet at 240 of 250 is sent as 10.
        change->set_changehpvalue(static_cast<std::int32_t>(hp) - static_cast<std::int32_t>(pet.hp()));
        pet.set_hp(hp);
        if (heals) pet.set_status(ePS_Normal);
        return std::nullopt;
      }
      case eItemType::eIT_Heal: {
        // The item is of use if points, status or the power points of at least one skill fall
        // short; otherwise it is refused and kept.
        bool any = pet.hp() < maxHp || pet.status() != 0;
        for (const auto& s : pet.skillinfo()) any = any || s.curentpp() < s.maxpp();
        if (!any) return "nothing to restore";
        if (auto one = single()) return one;
        auto* change = result.add_changehpinfo();
        change->set_petobjid(pet.petobjid());
        change->set_changehpvalue(static_cast<std::int32_t>(maxHp) - static_cast<std::int32_t>(pet.hp()));
        pet.set_hp(maxHp);
        pet.set_status(ePS_Normal);
        for (auto& s : *pet.mutable_skillinfo()) {
          // Only skills that were short are listed, so the client gets no entries with a change of
          // 0.
          if (s.curentpp() == s.maxpp()) continue;
          auto* pp = result.add_changeppinfo();
          pp->set_petobjid(pet.petobjid());
          pp->set_skillid(s.skillid());
          pp->set_changeppvalue(static_cast<std::int32_t>(s.maxpp() - s.curentpp()));
          s.set_curentpp(s.maxpp());
        }
        return std::nullopt;
      }
      case eItemType::eIT_PPValue:
      case eItemType::eIT_PPPercent:
      case eItemType::eIT_PPAddSkillMax: {
        // Here param3 is the zero-based position in the pet's skill list, unlike for a skill
        // machine, where it is a skill id.
        if (req.param3() >= static_cast<std::uint32_t>(pet.skillinfo_size())) return "the pet has no skill " + std::to_string(req.param3());
        pb::MsgPetSkillInfo& s = *pet.mutable_skillinfo(static_cast<int>(req.param3()));
        std::uint32_t gain = Times(item.Param1, number);
        if (item.ItemType == eItemType::eIT_PPAddSkillMax) {
          // Never above the top the client shows: 1.6 times the skill row's points.
          const SkillConfig* row = Row<int32_t, SkillConfig>(ctx, "Skill", static_cast<std::int32_t>(s.skillid()));
          if (row == nullptr) return "the skill has no row";
          // A skill row with 15 points has a top of 24; the fraction is dropped.
          const std::uint32_t top = PetMath::Trunc(static_cast<float>(row->PP) * 1.6f);
          if (s.maxpp() >= top) return "the skill's maximum is at its top";
          // A maximum of 23 with a gain of 3 stops at a top of 24.
          s.set_maxpp(static_cast<std::uint32_t>(std::min<std::uint64_t>(top, std::uint64_t{s.maxpp()} + gain)));
        } else {
          if (s.curentpp() >= s.maxpp()) return "the skill's power points are full";
          // The percentage is of the skill's maximum and gives at least 1: 10 percent of 5 would
          // otherwise be 0.
          if (item.ItemType == eItemType::eIT_PPPercent) gain = std::max<std::uint32_t>(1, static_cast<std::uint32_t>(static_cast<std::uint64_t>(s.maxpp()) * gain / 100));
        }
        // Shared by the three kinds. For a raised maximum the current points grow by the same
        // gain, limited by the new maximum set above.
        const std::uint32_t pp = std::min<std::uint64_t>(s.maxpp(), static_cast<std::uint64_t>(s.curentpp()) + gain);
        auto* change = result.add_changeppinfo();
        change->set_petobjid(pet.petobjid());
        change->set_skillid(s.skillid());
        change->set_changeppvalue(static_cast<std::int32_t>(pp - s.curentpp()));
        s.set_curentpp(pp);
        return std::nullopt;
      }
      case eItemType::eIT_TM: {
        // param3 names the skill the new one replaces; 0 takes a free slot.
        if (auto one = single()) return one;
        // The machine's first parameter is the id of the skill it teaches.
        const std::uint32_t taught = PetMath::Trunc(item.Param1);
        const SkillConfig* skill = Row<int32_t, SkillConfig>(ctx, "Skill", static_cast<std::int32_t>(taught));
        if (taught == 0 || skill == nullptr) return "the machine teaches no known skill";
        if (!CanLearn(*species, taught)) return "the pet cannot learn skill " + std::to_string(taught);
        // A second copy of a known skill is refused, even if param3 names that very skill as the
        // one to replace.
        for (const auto& s : pet.skillinfo()) {
          if (s.skillid() == taught) return "the pet knows the skill already";
        }
        // A negative number in the row counts as 0 before it becomes unsigned.
        const auto pp = static_cast<std::uint32_t>(std::max(0, skill->PP));
        pb::MsgPetSkillInfo* slot = nullptr;
        if (req.param3() != 0) {
          for (auto& s : *pet.mutable_skillinfo()) {
            if (s.skillid() == req.param3()) slot = &s;
          }
          if (slot == nullptr) return "the pet has no skill " + std::to_string(req.param3()) + " to replace";
        } else if (static_cast<std::uint32_t>(pet.skillinfo_size()) < kMaxSkills) {
          slot = pet.add_skillinfo();
          // The size is read after the slot was added, so indexes start at 1: the third skill gets
          // 3.
          slot->set_skillindex(static_cast<std::uint32_t>(pet.skillinfo_size()));
        } else {
          return "the pet has no free skill slot";
        }
        // A replaced slot keeps its skill index and takes only the new id and full power points,
        // so nothing of the old skill's points carries over.
        slot->set_skillid(taught);
        slot->set_curentpp(pp);
        slot->set_maxpp(pp);
        auto* learnt = result.mutable_petleanskillinfo();
        learnt->set_skillid(taught);
        learnt->set_isneedreplace(false);
        return std::nullopt;
      }
      case eItemType::eIT_Exp:
      case eItemType::eIT_AddPetLv: {
        if (player == nullptr) return "the player's level has no row";
        // The ceiling comes from the row of the player's level. Refusing here keeps the item from
        // being spent on a pet that cannot rise.
        if (pet.level() >= player->SpriteMaxLv) return "the pet is at the level the player allows";
        // Level and experience before the edit, kept for the reply and for finding the skills of
        // the levels passed.
        const std::uint32_t fromLv = pet.level();
        const std::uint32_t fromExp = pet.exp();
        if (item.ItemType == eItemType::eIT_Exp) {
          const PetMathTables::Scope scope(pets.MathTables());
          PetMath::AddExp(pet, static_cast<std::int32_t>(Times(item.Param1, number)), playerLevel);
        } else {
          // A level item skips experience altogether: level 48 plus 5 with a ceiling of 50 gives
          // 50, and the experience restarts at 0.
          pet.set_level(static_cast<std::uint32_t>(std::min<std::uint64_t>(player->SpriteMaxLv, static_cast<std::uint64_t>(fromLv) + Times(item.Param1, number))));
          pet.set_exp(0);
        }
        FollowMaxHp(pet, maxHp);
        pb::MsgPetLearnSkillInfoList skills =
            LearnLevelUpSkills(pet, *species, fromLv, ctx.tables.Get<int32_t, SkillConfig>("Skill"));
        // The two kinds answer in different parts of the result. Use and Decide look for either
        // part to run the level and skill hooks, so a new levelling kind would have to be added
        // there too.
        if (item.ItemType == eItemType::eIT_Exp) {
          auto* info = result.mutable_addexpinfo();
          info->set_petid(pet.petobjid());
          auto* change = info->mutable_changeinfo();
          change->set_fromexp(fromExp);
          change->set_toexp(pet.exp());
          change->set_fromlv(fromLv);
          change->set_tolv(pet.level());
          if (skills.skillinfo_size() > 0) *info->mutable_skillinfolist() = skills;
        } else {
          auto* info = result.mutable_petaddlvinfo();
          info->set_petid(pet.petobjid());
          info->set_fromlv(fromLv);
          info->set_tolv(pet.level());
          if (skills.skillinfo_size() > 0) *info->mutable_skillinfolist() = skills;
        }
        return std::nullopt;
      }
      case eItemType::eIT_AddEffortValue: {
        // Param1 picks the effort value, counted from 1, and Param2 is the amount per unit. Hence
        // the lower bound of 1 and the `attr - 1` on access.
        const std::uint32_t attr = PetMath::Trunc(item.Param1);
        if (attr < 1 || attr > static_cast<std::uint32_t>(pet.effortvalue_size())) {
          return "item row " + std::to_string(item.ID) + " names effort value " + std::to_string(attr) + ", which pets do not have";
        }
        const std::uint32_t now = pet.effortvalue(static_cast<int>(attr - 1));
        if (now >= kMaxEffortValue) return "the effort value is full";
        // 95 plus two units of 4 would be 103 and is stored as 100.
        pet.set_effortvalue(static_cast<int>(attr - 1), static_cast<std::uint32_t>(std::min<std::uint64_t>(kMaxEffortValue, static_cast<std::uint64_t>(now) + Times(item.Param2, number))));
        FollowMaxHp(pet, maxHp);
        result.mutable_addeffortvalinfo()->set_petobjid(pet.petobjid());
        return std::nullopt;
      }
      case eItemType::eIT_GoldCap: {
        if (auto one = single()) return one;
        auto& values = *pet.mutable_individualvalue();
        // The first value below 31 is searched for both sorts of cap, because a pet with none has
        // no use for either.
        const auto open = std::find_if(values.begin(), values.end(), [](std::uint32_t v) { return v < kFullIndividualValue; });
        if (open == values.end()) return "every individual value is full";
        auto* info = result.mutable_goldcapinfo();
        info->set_petobjid(pet.petobjid());
        // A cap whose first parameter is set fills every value; another fills the first open one.
        info->set_isallvaluetype(item.Param1 > 0.0f);
        if (info->isallvaluetype()) {
          for (auto& v : values) v = kFullIndividualValue;
        } else {
          *open = kFullIndividualValue;
          // Sent counted from 1: if the third value is the first open one, its offset is 2 and 3
          // is sent.
          info->set_valuetype(static_cast<std::uint32_t>(open - values.begin()) + 1);
        }
        FollowMaxHp(pet, maxHp);
        return std::nullopt;
      }
      case eItemType::eIT_ChangeNature: {
        if (auto one = single()) return one;
        const auto& natures = ctx.tables.Get<uint32_t, CharacteristicsConfig>("Characteristics");
        std::uint32_t nature = PetMath::Trunc(item.Param1);
        // A parameter other than 0 names the nature to set; 0 asks for a random one.
        if (nature != 0) {
          if (natures.Find(nature) == nullptr || nature == pet.characterstictype()) return "nature " + std::to_string(nature) + " is not another nature";
        } else {
          std::vector<std::uint32_t> others;
          for (const auto& [id, row] : natures) {
            // The present nature is left out of the draw, so a random change never ends where it
            // began.
            if (id != pet.characterstictype()) others.push_back(id);
          }
          if (others.empty()) return "there is no other nature";
          nature = others[ctx.random.Below(session.roleDbid, others.size())];
        }
        pet.set_characterstictype(nature);
        FollowMaxHp(pet, maxHp);
        auto* info = result.mutable_changenatureinfo();
        info->set_petobjid(pet.petobjid());
        info->set_petnature(nature);
        return std::nullopt;
      }
      case eItemType::eIT_ChangeShiny:
      case eItemType::eIT_ChangeShinyTrainTank: {
        if (auto one = single()) return one;
        if (pet.isshiny()) return "the pet is shiny already";
        // Only the train tank kind has this condition: an item of rank 3 does not work on a
        // species of train rank 4.
        if (item.ItemType == eItemType::eIT_ChangeShinyTrainTank && PetMath::Trunc(item.Param1) < species->TrainRank) {
          return "the item's rank is below the species' train rank";
        }
        pet.set_isshiny(true);
        FollowMaxHp(pet, maxHp);
        return std::nullopt;
      }
      case eItemType::eIT_ChangePetAbility:
      case eItemType::eIT_ChangeSpecficPetAbility:
      case eItemType::eIT_ChangeSpecficPetDreamAbility: {
        if (auto one = single()) return one;
        std::uint32_t ability = 0;
        if (item.ItemType == eItemType::eIT_ChangePetAbility) {
          // Takes the first ability in the species' list that differs from the present one, so
          // with two listed abilities repeated use switches between them.
          const auto other = std::find_if(species->Ability.begin(), species->Ability.end(), [&](ePetAbilityType a) {
            return static_cast<std::uint32_t>(a) != pet.abilitytype();
          });
          if (other == species->Ability.end()) return "the species has no other ability";
          ability = static_cast<std::uint32_t>(*other);
        } else {
          // Param1 ties the item to one species, while 0 leaves it open to any. Param2 is the
          // ability it gives.
          if (item.Param1 > 0.0f && PetMath::Trunc(item.Param1) != static_cast<std::uint32_t>(species->ID)) return "the item is for another species";
          ability = PetMath::Trunc(item.Param2);
          if (Row<ePetAbilityType, PetAbilityConfig>(ctx, "PetAbility", static_cast<ePetAbilityType>(ability)) == nullptr) return "the ability has no row";
          // The hidden kind accepts just the ability the species row names as hidden; a species
          // with none there is refused.
          if (item.ItemType == eItemType::eIT_ChangeSpecficPetDreamAbility &&
              (species->HiddenAbility <= 0 || static_cast<std::uint32_t>(species->HiddenAbility) != ability)) {
            return "the ability is not the species' hidden ability";
          }
          if (ability == pet.abilitytype()) return "the pet has the ability already";
        }
        auto* info = result.mutable_changepetability();
        info->set_petobjid(pet.petobjid());
        // The old ability has to be copied into the result before the pet is changed below.
        info->set_srcpetability(pet.abilitytype());
        info->set_changedpetability(ability);
        pet.set_abilitytype(ability);
        return std::nullopt;
      }
      case eItemType::eIT_ConvertPet: {
        if (auto one = single()) return one;
        const PetConvertConfig* convert = nullptr;
        // The rows are searched for the pair of species and item, since the table's own key is
        // neither of them here. The first match wins.
        for (const auto& [id, row] : ctx.tables.Get<uint32_t, PetConvertConfig>("petconvert")) {
          if (row->PetId == pet.petcfgid() && row->ConverItemId == item.ID) {
            convert = row.get();
            break;
          }
        }
        if (convert == nullptr) return "no conversion of this species by this item";
        // Checked before the change so that the pet never ends up with a species id that has no
        // row, which ApplyToPet would refuse from then on.
        if (Row<int32_t, PetConfig>(ctx, "pet", static_cast<std::int32_t>(convert->ConvertPetId)) == nullptr) return "the conversion's species has no row";
        auto* info = result.mutable_convertpetinfo();
        info->set_petobjid(pet.petobjid());
        info->set_srcpetcfgid(pet.petcfgid());
        info->set_convertpetcfgid(convert->ConvertPetId);
        // The pet keeps its object id, level and skills; what changes is the species id and,
        // through FollowMaxHp, the hit points.
        pet.set_petcfgid(convert->ConvertPetId);
        FollowMaxHp(pet, maxHp);
        return std::nullopt;
      }
      case eItemType::eIT_ChangeFriendship: {
        if (pet.friendship() >= kMaxFriendship) return "the friendship is full";
        // A friendship of 250 with a gain of 10 stops at 255.
        pet.set_friendship(static_cast<std::uint32_t>(std::min<std::uint64_t>(kMaxFriendship, static_cast<std::uint64_t>(pet.friendship()) + Times(item.Param1, number))));
        return std::nullopt;
      }
      default:
        return "the server applies no effect of kind " + std::to_string(static_cast<std::int32_t>(item.ItemType));
    }
  }

  // Gives the pet one unit from the bag and returns what it held before. Unlike Decide, it also
  // syncs the pet and pushes the bag itself, so Carry has only to answer.
  std::optional<std::string> DecideCarry(Session& session, const pb::MsgCarryItemReq& req) {
    const std::uint64_t role = session.roleDbid;
    const std::uint32_t container = Container(req.param1());
    auto pet = pets.Store().At(role, container, req.param2());
    if (!pet) return "no pet there";
    const ItemConfig* item = Row<uint32_t, ItemConfig>(ctx, "Item", req.itemid());
    if (item == nullptr || !item->IsCarry) return "the item may not be held";
    if (items.Store().Count(role, req.itemid()) == 0) return "the item is not held";
    const bool berry = item->IsBerry();
    // The slot is chosen by the item, not by the client: the kind that was sent must agree with
    // it, 2 for a berry and 1 for anything else.
    if (req.wearitemtype() != (berry ? 2u : 1u)) return berry ? "a berry is held as a berry" : "only a berry is held as a berry";
    const std::uint32_t old = berry ? pet->info.berryitemid() : pet->info.carryitemid();
    // Holding the same item again would take one unit and return one, so it is refused before the
    // bag is touched.
    if (old == req.itemid()) return "the pet holds it already";
    std::vector<ItemChange> changes{{req.itemid(), -1}};
    // The old item goes back in the same Apply that takes the new one, so a swap happens as a
    // whole or not at all.
    if (old != 0) changes.push_back({old, 1});
    ServerDb::Transaction tx(ctx.db);
    const auto changed = items.Store().Apply(role, changes);
    if (!changed) return "the bag cannot take the change";
    if (berry) {
      pet->info.set_berryitemid(req.itemid());
    } else {
      pet->info.set_carryitemid(req.itemid());
    }
    pets.Store().Put(role, container, req.param2(), pet->info);
    tx.Commit();
    pets.SyncPositions(session, {{container, req.param2()}});
    ServerItems::Push(session, *changed);
    return std::nullopt;
  }

  ServerContext& ctx;
  ServerItems& items;
  ServerPets& pets;
};

}  // namespace

// Declares the tables and connects the message handlers. The key and row types given here must
// match those used with Row and Get above. The handlers are registered as needing a session that
// is in the world.
void RegisterItemUse(ServerContext& ctx, ServerItems& items, ServerPets& pets) {
  ctx.tables.Declare<int32_t, SkillConfig>("Skill");
  ctx.tables.Declare<uint32_t, CharacteristicsConfig>("Characteristics");
  ctx.tables.Declare<uint32_t, PetConvertConfig>("petconvert");
  ctx.tables.Declare<uint32_t, PetEvolutionConfig>("petevolution");
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  ctx.tables.Declare<int32_t, PetConfig>("pet");
  ctx.tables.Declare<uint32_t, ItemConfig>("Item");
  ctx.tables.Declare<ePetAbilityType, PetAbilityConfig>("PetAbility");
  // The handlers below hold a reference to this object, so it is handed to the context to keep; a
  // local object would be gone when this function returns.
  ItemUse& use = ctx.Keep<ItemUse>(ctx, items, pets);
  using L = Session::Listener;
  ctx.handlers.Handle<pb::MsgUseItemReq>(L::Gate, MSG_USE_ITEM_REQ, Needs::InWorld,
                                         [&use](Session& s, const pb::MsgUseItemReq& r) { use.Use(s, r); });
  ctx.handlers.Handle<pb::MsgCarryItemReq>(L::Gate, MSG_CARRY_ITEM_REQ, Needs::InWorld,
                                           [&use](Session& s, const pb::MsgCarryItemReq& r) { use.Carry(s, r); });
  ctx.handlers.Handle<pb::MsgPetTakeOffItemReq>(L::Gate, MSG_PET_TAKEOFF_ITEM_REQ, Needs::InWorld,
                                                [&use](Session& s, const pb::MsgPetTakeOffItemReq& r) { use.TakeOff(s, r); });
  ctx.handlers.Handle<pb::MsgPetOneKeyUpLvReq>(L::Gate, MSG_PET_ONEKEYUPLV_REQ, Needs::InWorld,
                                               [&use](Session& s, const pb::MsgPetOneKeyUpLvReq& r) { use.OneKeyUpLv(s, r); });
}
