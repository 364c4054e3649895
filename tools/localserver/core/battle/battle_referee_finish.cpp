// The end of a battle: the team's hit points, power points and experience go back to the pet
// store with the skills a level-up teaches, a win pays the role's experience, and its gold and the
// wild species' drop through the one grant path (a drop the bag refuses is mailed), a caught pet
// is granted, and the end message names it all.
#include "tools/localserver/core/battle/battle_referee.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/activity_reward_config.h"
#include "config/tables/character_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/store_config.h"
#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/pets/pet_level_skills.h"
#include "tools/localserver/core/role/role_feature.h"
#include "tools/localserver/core/social/mail_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace battle_referee {

namespace {

constexpr const char* kSpoilsMailTitle = "Battle spoils";
constexpr const char* kSpoilsMailBody = "Your bag could hold no more after your last battle, so its spoils were sent here.";

}  // namespace

void Referee::Finish(Session& session, StoredBattle& b, ePlayerFightResult result, const pb::MsgPetInfo* caught) {
  const std::uint64_t role = session.roleDbid;
  const bool won = result == ePlayerFightResult::ePFR_Win;
  const std::uint32_t wildLevel = Field(b, kCampB)->level();
  pb::FightFinished f;
  f.set_fightresult(U(result));
  f.set_starnumber(won ? 1 : 0);
  f.set_isoffline(false);
  f.set_issurrender(false);
  const std::uint32_t roleLevel = ctx.roles.Level(role).value_or(std::pair{1u, 0ull}).first;
  const auto& skills = ctx.tables.Get<int32_t, SkillConfig>("Skill");
  std::vector<std::pair<std::uint32_t, std::uint32_t>> changed;
  const std::uint32_t powerBefore = pets.TeamFightPower(role);
  ServerDb::Transaction tx(ctx.db);
  const bool npcRoom = IsNpcRoom(b);
  std::function<void()> afterNpcEnd;
  if (npcRoom) {
    // The NPC battle's owner keeps the team's hit points; the pet store and the wild rewards stay out of it.
    NpcBattleEnd end{won, b.begin.npccfgid(), {}, b.round, &f};
    if (b.begin.consortiabosscfgid() != 0) {
      end.bossId = b.begin.consortiabosscfgid();
      end.bossDamage = BossDamage(b);
    }
    for (const pb::FightPet& p : b.begin.fightpets()) {
      if (p.ownplayerid() == role) end.hp.emplace_back(p.petobjid(), p.hp());
    }
    if (road != nullptr) {
      const auto hook = road->onNpcEnd.find(b.begin.roomtype());
      if (hook != road->onNpcEnd.end()) afterNpcEnd = hook->second(session, end);
    }
  }
  for (const pb::FightPet& p : b.begin.fightpets()) {
    if (npcRoom || p.ownplayerid() != role) continue;
    auto held = pets.Store().At(role, PetStore::kTeam, p.bagpetindex());
    if (!held || held->info.petobjid() != p.petobjid()) continue;
    pb::MsgPetInfo& info = held->info;
    info.set_hp(p.hp());
    for (auto& s : *info.mutable_skillinfo()) {
      for (const auto& fs : p.skillinfo()) {
        if (fs.skillindex() == s.skillindex() && fs.skillid() == s.skillid()) s.set_curentpp(fs.curentpp());
      }
    }
    if (won && std::ranges::find(b.fought, p.petobjid()) != b.fought.end()) {
      *f.add_petaddexpinfo() = AddPetExp(info, kPetExpPerLevel * wildLevel, roleLevel, skills);
    }
    pets.Store().Put(role, PetStore::kTeam, p.bagpetindex(), info);
    changed.emplace_back(PetStore::kTeam, p.bagpetindex());
  }
  // The level-change display follows the first pet that gained a level.
  for (const auto& gain : f.petaddexpinfo()) {
    const pb::MsgPetAddExpInfo& c = gain.changeinfo();
    if (c.tolv() <= c.fromlv()) continue;
    pb::MsgFightFinishedPetChangeLvInfo& lv = *f.mutable_petchangelvinfo();
    lv.set_petid(gain.petid());
    lv.set_fromlv(c.fromlv());
    lv.set_fromexp(c.fromexp());
    lv.set_tolv(c.tolv());
    lv.set_toexp(c.toexp());
    break;
  }
  std::optional<std::pair<std::uint32_t, std::uint64_t>> roleBefore, roleNow;
  if (won && !npcRoom) {
    const std::uint32_t roleExp = kRoleExpPerLevel * wildLevel;
    f.set_addexp(roleExp);
    const std::uint32_t gold = kGoldPerLevel * wildLevel;
    f.mutable_finishedrwd()->set_getexp(roleExp);
    // The gold and the wild species' drop go through the one grant path together. A drop the bag
    // refuses is owed, not lost: it is mailed to the role in the same transaction (the mail's take
    // grants it later, whole or refused) and the gold is paid alone. The end message lists only
    // what was granted, and the win is never undone for a full bag.
    if (road != nullptr && road->grants != nullptr) {
      using T = eRewardItemType;
      std::vector<RewardItem> rewards{RewardItem(T::eRTT_Gold, 0u, gold, 0u)};
      const auto drop = DropOf(Field(b, kCampB)->petcfgid());
      if (drop) rewards.emplace_back(T::eRTT_Item, drop->first, drop->second, 0u);
      auto why = road->grants->GrantRewards(role, rewards, "battle gold", &session);
      bool dropped = drop.has_value() && !why;
      if (why && drop) {
        ServerMail* mail = ServerMail::Of(ctx);
        const auto thing = MailThingOf(pb::eMTT_Item, drop->first, drop->second);
        if (mail != nullptr && thing && mail->FileMail(role, kSpoilsMailTitle, kSpoilsMailBody, {*thing})) {
          ELOG_INFO("localserver: role {} wins battle {}; its drop of item {} x{} is mailed: {}", role, b.counter, drop->first,
                    drop->second, *why);
        } else {
          ELOG_WARN("localserver: role {} wins battle {} without its drop of item {} x{}: {}", role, b.counter, drop->first,
                    drop->second, *why);
        }
        rewards.pop_back();
        why = road->grants->GrantRewards(role, rewards, "battle gold", &session);
      }
      if (why) {
        ELOG_WARN("localserver: role {} wins battle {} without its gold: {}", role, b.counter, *why);
      } else {
        f.mutable_finishedrwd()->set_gold(gold);
      }
      if (dropped) {
        auto* item = f.mutable_finishedrwd()->add_rwditems();
        item->set_itemid(drop->first);
        item->set_itemnumber(drop->second);
      }
    }
    roleBefore = ctx.roles.Level(role);
    roleNow = ctx.roles.AddExp(role, roleExp, ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
  }
  // The caught pet is granted with the battle's end, whole or not at all; its pushes go out at the
  // commit, before the end, so the caught-pet screen finds it held.
  bool caughtHeld = false;
  if (caught != nullptr) {
    const auto why = road != nullptr && road->grants != nullptr
                         ? road->grants->GrantRewards(role, {}, GrantExtras{{}, {*caught}}, "catch", &session)
                         : std::optional<std::string>("no grant");
    if (why) {
      ELOG_WARN("localserver: role {} caught pet {} (species {}) in battle {}, not held: {}", role, caught->petobjid(), caught->petcfgid(),
                b.counter, *why);
    }
    caughtHeld = !why;
  }
  store.Remove(role);
  tx.Commit();
  if (road != nullptr) {
    for (const auto& gain : f.petaddexpinfo()) {
      for (const auto& hook : road->onPetExp) hook(role, gain);
    }
  }
  if (caughtHeld) {
    *f.mutable_catchedpetinfo() = *caught;
    if (road != nullptr) {
      for (const auto& hook : road->onCaught) hook(session, caught->petcfgid());
    }
  }
  ELOG_INFO("localserver: battle {} of role {} ends: {}", b.counter, role, EnumName(result).value_or("?"));
  session.Send(MSG_FIGHT_FINISHED, f);
  SendState(session, kStateFinished);
  pets.SyncPositions(session, changed);
  pets.PushFightPowerChange(session, powerBefore);
  for (const auto& gain : f.petaddexpinfo()) {
    if (gain.changeinfo().tolv() == gain.changeinfo().fromlv()) continue;
    if (const auto held = pets.FindPet(role, gain.petid())) pets.LevelChanged(session, held->container, held->pos);
  }
  if (roleNow) SendRoleExpResult(ctx, session, roleBefore, *roleNow);
  if (afterNpcEnd) afterNpcEnd();
  if (IsHuntingBattle(b)) HuntingEnded(session, b, f.has_catchedpetinfo(), won);
  if (won && !npcRoom && ctx.reportDaily) ctx.reportDaily(role, static_cast<std::uint32_t>(DailyTaskType::eDTT_DefeatPet), 1);
}

void Referee::DropBattle(Session& session, const StoredBattle& b) {
  store.Remove(session.roleDbid);
  if (IsHuntingBattle(b)) HuntingEnded(session, b, false, false);
  if (road != nullptr && IsNpcRoom(b)) {
    for (const auto& dropped : road->onNpcDropped) dropped(session, b.begin.roomtype(), b.begin.npccfgid());
  }
}

bool Referee::GiveUpUnstaged(Session& session, const pb::FightUseCommand& req) {
  const auto type = static_cast<eFightCommandType>(req.command().commandtype());
  if (type != eFightCommandType::eFCT_Surrender && type != eFightCommandType::eFCT_RunAway) return false;
  if (RoomOf(session.roleDbid) != nullptr) return false;
  const auto battle = store.Find(session.roleDbid);
  if (!battle || battle->phase != BattlePhase::Entering) return false;
  // Nothing was fought: the team stays as it was and nothing is paid.
  ELOG_INFO("localserver: role {} gave up battle {} (room type {}) before entering it", session.roleDbid, battle->counter,
            battle->begin.roomtype());
  DropBattle(session, *battle);
  pb::FightFinished f;
  f.set_fightresult(U(type == eFightCommandType::eFCT_RunAway ? ePlayerFightResult::ePFR_RunAway : ePlayerFightResult::ePFR_Lose));
  f.set_starnumber(0);
  f.set_isoffline(false);
  f.set_issurrender(type == eFightCommandType::eFCT_Surrender);
  session.Send(MSG_FIGHT_FINISHED, f);
  SendState(session, kStateFinished);
  return true;
}

void Referee::HuntingEnded(Session& session, const StoredBattle& b, bool caught, bool won) {
  if (road == nullptr) return;
  const pb::FightPet* wild = Field(b, kCampB);
  HuntingBattleEnd end{b.huntingKey, 0, 0, caught, won, 0};
  if (wild != nullptr) {
    end.species = wild->petcfgid();
    end.level = wild->level();
    end.damage = wild->maxhp() - std::min(wild->hp(), wild->maxhp());
  }
  for (const auto& hook : road->onHuntingEnd) hook(session, end);
}

std::optional<std::pair<std::uint32_t, std::uint32_t>> Referee::DropOf(std::uint32_t species) {
  for (const auto& [id, row] : ctx.tables.Get<uint32_t, PetAreaPetConfig>("scene/petareapet")) {
    if (row->PetId == species && row->DropItem != 0 && row->DropNumber != 0) return std::pair{row->DropItem, row->DropNumber};
  }
  return std::nullopt;
}

pb::MsgPetAddExpTotalInfo Referee::AddPetExp(pb::MsgPetInfo& info, std::uint32_t exp, std::uint32_t roleLevel,
                                             const ConfigTable<int32_t, SkillConfig>& skills) {
  pb::MsgPetAddExpTotalInfo total;
  total.set_petid(info.petobjid());
  auto& change = *total.mutable_changeinfo();
  change.set_fromexp(info.exp());
  change.set_fromlv(info.level());
  const std::uint32_t fromLv = info.level();
  PetMath::AddExp(info, static_cast<std::int32_t>(exp), roleLevel);
  change.set_toexp(info.exp());
  change.set_tolv(info.level());
  const PetConfig* row = FindRow(PetMathTables::Current().species, static_cast<std::int32_t>(info.petcfgid()));
  if (row == nullptr || info.level() == fromLv) return total;
  pb::MsgPetLearnSkillInfoList learnt = LearnLevelUpSkills(info, *row, fromLv, skills);
  if (learnt.skillinfo_size() > 0) *total.mutable_skillinfolist() = std::move(learnt);
  return total;
}

}  // namespace battle_referee
