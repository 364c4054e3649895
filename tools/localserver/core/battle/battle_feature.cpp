#include "tools/localserver/core/battle/battle_feature.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/define/fight_define.h"
#include "config/tables/character_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/skill_config.h"
#include "config/tables/store_config.h"
#include "config/tables/world_map_config.h"
#include "engine/log/log.h"
#include "pet/math/pet_math.h"
#include "pet/pet_define.h"
#include "pet/tools/pet_tool.h"
#include "proto/field_pet.pb.h"
#include "proto/misc.pb.h"
#include "proto/fight.pb.h"
#include "proto/player.pb.h"
#include "proto/shiny_pet_come.pb.h"
#include "tools/localserver/core/battle/battle_math.h"
#include "tools/localserver/core/battle/battle_store.h"
#include "tools/localserver/core/battle/lead_fight_command.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/role/role_feature.h"
#include "tools/localserver/core/store/currency_feature.h"

namespace {

constexpr std::uint32_t kCampA = 1;
constexpr std::uint32_t kCampB = 2;
constexpr std::uint32_t kRoomFieldPet = 1;
constexpr std::uint32_t kRoomHunting = 4;
// Mud raises a hunting battle's catch odds, bait lowers them, within these bounds (percent).
constexpr std::uint32_t kMudOdds = 25;
constexpr std::uint32_t kBaitOdds = 10;
constexpr std::uint32_t kMinOdds = 50;
constexpr std::uint32_t kMaxOdds = 200;
constexpr std::uint32_t kBattleNormal = 1;
constexpr std::uint32_t kOnePerSide = 1;
constexpr std::uint32_t kStateCommand = 0;
constexpr std::uint32_t kStateResolve = 1;
constexpr std::uint32_t kStateFinished = 2;
constexpr std::uint32_t kChooseSeconds = 30;
constexpr std::uint32_t kWeather = static_cast<std::uint32_t>(eWeatherType::eWT_Clear);
// Used when the acting pet has no power points left in any skill.
constexpr std::int32_t kFallbackSkill = 1057;
// A won wild battle gives, per level of the wild pet: experience to each team pet that stood on
// the field, experience to the role, and gold.
constexpr std::uint32_t kPetExpPerLevel = 30;
constexpr std::uint32_t kRoleExpPerLevel = 10;
constexpr std::uint32_t kGoldPerLevel = 3;

using Skills = ConfigTable<int32_t, SkillConfig>;

std::uint32_t U(auto e) { return static_cast<std::uint32_t>(e); }

std::string_view CommandName(std::uint32_t type) {
  return EnumName(static_cast<eFightCommandType>(type)).value_or("unknown command");
}

// The pet record the maths reads, from a battle pet (the fields both records share).
pb::MsgPetInfo PetInfoOf(const pb::FightPet& p) {
  pb::MsgPetInfo i;
  i.set_petobjid(p.petobjid());
  i.set_petcfgid(p.petcfgid());
  i.set_level(p.level());
  i.set_star(p.star());
  i.set_substar(p.substar());
  i.set_sex(p.sex());
  i.set_hp(p.hp());
  i.set_isshiny(p.isshiny());
  i.set_characterstictype(p.characterstictype());
  *i.mutable_individualvalue() = p.individualvalue();
  *i.mutable_effortvalue() = p.effortvalue();
  i.set_abilitytype(p.abilitytype());
  *i.mutable_runedata() = p.runedata();
  i.set_catchballid(p.catchballid());
  i.set_degree(p.degree());
  *i.mutable_degreeitemid() = p.degreeitemid();
  i.set_intimacylv(p.intimacylv());
  *i.mutable_intimacyattrvalue() = p.intimacyattrvalue();
  *i.mutable_pettraininfo() = p.pettraininfo();
  *i.mutable_pettraindegreeinfo() = p.pettraindegreeinfo();
  *i.mutable_petextraval() = p.petextraval();
  *i.mutable_petextraattrsystem() = p.petextraattrsystem();
  return i;
}

pb::FightPet FightPetOf(const pb::MsgPetInfo& i, std::uint64_t owner, std::uint32_t bag) {
  pb::FightPet p;
  p.set_ownplayerid(owner);
  p.set_bagpetindex(bag);
  p.set_petobjid(i.petobjid());
  p.set_petcfgid(i.petcfgid());
  const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, i);
  p.set_hp(std::min(i.hp(), maxHp));
  p.set_maxhp(maxHp);
  p.set_level(i.level());
  p.set_sex(i.sex());
  p.set_isshiny(i.isshiny());
  p.set_star(i.star());
  p.set_substar(i.substar());
  p.set_itemid(i.carryitemid());
  for (const auto& s : i.skillinfo()) {
    auto* f = p.add_skillinfo();
    f->set_skillindex(s.skillindex());
    f->set_skillid(s.skillid());
    f->set_curentpp(s.curentpp());
    f->set_maxpp(s.maxpp());
  }
  p.set_characterstictype(i.characterstictype());
  *p.mutable_individualvalue() = i.individualvalue();
  *p.mutable_effortvalue() = i.effortvalue();
  p.set_abilitytype(i.abilitytype());
  *p.mutable_runedata() = i.runedata();
  p.set_catchballid(i.catchballid());
  p.set_degree(i.degree());
  *p.mutable_degreeitemid() = i.degreeitemid();
  p.set_petname(i.petname());
  p.set_intimacylv(i.intimacylv());
  *p.mutable_intimacyattrvalue() = i.intimacyattrvalue();
  *p.mutable_pettraininfo() = i.pettraininfo();
  *p.mutable_pettraindegreeinfo() = i.pettraindegreeinfo();
  *p.mutable_petextraval() = i.petextraval();
  *p.mutable_petextraattrsystem() = i.petextraattrsystem();
  if (i.berryitemid() != 0) p.set_berryitemid(i.berryitemid());
  return p;
}

pb::FightPetChangeInfo EntryOf(const pb::FightPet& p) {
  pb::FightPetChangeInfo change;
  change.set_petid(p.petobjid());
  change.mutable_abilityresult();
  return change;
}

pb::FightMsgCampInfo Camp(std::uint64_t player, std::uint32_t bag) {
  pb::FightMsgCampInfo camp;
  camp.mutable_playerpos()->add_index(1);
  camp.mutable_playerpos()->add_id(player);
  auto* pos = camp.add_posmap();
  pos->set_fightpos(1);
  pos->set_bagpos(bag);
  return camp;
}

bool HasPP(const pb::FightPet& p) {
  return std::any_of(p.skillinfo().begin(), p.skillinfo().end(), [](const auto& s) { return s.curentpp() > 0; });
}

// One command of a round, as the referee carries it out.
struct Action {
  std::uint32_t camp = 0;
  pb::FightCommand command;
  std::int32_t skillId = 0;
  // The slot the skill takes its power point from; 0 for the fallback skill.
  std::uint32_t slot = 0;
};

pb::FightCommand Command(std::uint32_t type, std::uint32_t target, std::uint32_t param1) {
  pb::FightCommand c;
  c.set_fightposindex(1);
  c.set_commandtype(type);
  c.set_targetfightposindex(target);
  c.set_param1(param1);
  c.set_param2(0);
  c.set_param3(0);
  return c;
}

class Referee {
 public:
  Referee(ServerContext& ctx_, ServerPets& pets_, ServerPetDex& dex_, ServerItems& items_)
      : ctx(ctx_), pets(pets_), dex(dex_), items(items_), store(ctx_.db) {}

  void OnAreaReport(Session& session, std::uint32_t scene, std::uint32_t area, std::uint32_t steps) {
    const std::uint64_t role = session.roleDbid;
    if (steps == 0) return;
    std::vector<const PetAreaPetConfig*> rows;
    for (const auto& [id, row] : ctx.tables.Get<uint32_t, PetAreaPetConfig>("scene/petareapet")) {
      // Rows without a weight (-1) are never met.
      if (row->SceneId == scene && row->Area == area && row->Weight > 0) rows.push_back(row.get());
    }
    if (rows.empty() || store.Find(role)) return;
    if (store.CountReport(role) < ctx.options.encounterReports) return;
    const auto team = pets.Store().List(role, PetStore::kTeam);
    const auto lead = std::find_if(team.begin(), team.end(), [](const StoredPet& p) { return Alive(p.info); });
    if (lead == team.end()) {
      ELOG_INFO("localserver: role {} meets no wild pet in area {}: no living team pet", role, area);
      return;
    }
    StoredBattle battle = NewBattle(role);
    std::vector<std::int32_t> weights;
    for (const auto* row : rows) weights.push_back(row->Weight);
    const auto pick = BattleMath::PickByWeight(weights, Draw(battle));
    if (!pick) {
      ELOG_WARN("localserver: pet area {} of scene {} has no pet with a weight", area, scene);
      return;
    }
    const std::uint32_t level = std::max<std::uint32_t>(1, lead->info.level() - 1);
    if (const auto refusal = Begin(session, std::move(battle), rows[*pick]->PetId, level)) {
      ELOG_WARN("localserver: encounter of role {} refused: {}", role, *refusal);
    }
  }

  // The reason when no battle starts.
  std::optional<std::string> StartWild(Session& session, std::uint32_t species, std::uint32_t level,
                                       std::uint32_t scenePetCfgId) {
    StoredBattle battle = NewBattle(session.roleDbid);
    battle.begin.set_scenepetcfgid(scenePetCfgId);
    return Begin(session, std::move(battle), species, level);
  }

  // A hunting-zone battle: the role's trainer against one wild pet, no team pet on the field.
  std::optional<std::string> StartHunting(Session& session, std::uint32_t species, std::uint32_t level) {
    const std::uint64_t role = session.roleDbid;
    if (store.Find(role)) return "a battle is open";
    const PetMathTables::Scope scope(pets.MathTables());
    StoredBattle battle = NewBattle(role);
    ServerDb::Transaction tx(ctx.db);
    auto wild = pets.MakePet(role, species, level);
    if (!wild) return "species " + std::to_string(species) + " has no row";
    pb::FightBegin& b = battle.begin;
    b.set_roomtype(kRoomHunting);
    b.set_battletype(kBattleNormal);
    b.set_monsternumbertype(kOnePerSide);
    b.set_playernumbertype(kOnePerSide);
    pb::FightPet& w = *b.add_fightpets();
    w = FightPetOf(*wild, kWildPetOwnerId, 1);
    w.set_hp(w.maxhp());
    pb::FightMsgCampInfo trainer;
    trainer.mutable_playerpos()->add_index(1);
    trainer.mutable_playerpos()->add_id(role);
    *b.mutable_campainfo() = trainer;
    *b.mutable_campbinfo() = Camp(kWildPetOwnerId, 1);
    b.set_weathertype(kWeather);
    battle.phase = BattlePhase::Entering;
    store.SetCounter(role, battle.counter + 1);
    store.Put(role, battle);
    tx.Commit();
    ELOG_INFO("localserver: role {} starts a hunting battle with wild pet {} (species {}, level {}) in battle {}", role,
              w.petobjid(), species, level, battle.counter);
    dex.Meet(role, species, &session);
    SendBegin(session, battle);
    return std::nullopt;
  }

  void OnEnter(Session& session) {
    auto battle = store.Find(session.roleDbid);
    if (!battle || battle->phase != BattlePhase::Entering) {
      ELOG_WARN("localserver: enter-scene request of role {} refused: no battle waits for it", session.roleDbid);
      return;
    }
    session.Send(MSG_FIGHT_ENTER_SCENE_FINISHED, pb::FightEnterSceneFinished());
    battle->phase = BattlePhase::Command;
    store.Put(session.roleDbid, *battle);
    SendCommandState(session, *battle);
  }

  void OnCommand(Session& session, const pb::FightUseCommand& req) {
    const std::uint64_t role = session.roleDbid;
    const pb::FightCommand& c = req.command();
    auto battle = store.Find(role);
    // A refused command is still answered: an empty result releases the client's command buttons.
    if (!battle || battle->phase != BattlePhase::Command) {
      ELOG_WARN("localserver: {} of role {} refused: no battle waits for a command", CommandName(c.commandtype()), role);
      session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, pb::FightCommandResultSync());
      return;
    }
    if (battle->begin.roomtype() == kRoomHunting) return HuntingCommand(session, *battle, c);
    std::string refusal;
    const auto mine = PlayerAction(*battle, c, refusal);
    if (!mine) {
      ELOG_WARN("localserver: {} of role {} refused: {}", CommandName(c.commandtype()), role, refusal);
      session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, pb::FightCommandResultSync());
      return;
    }
    ResolveRound(session, *battle, *mine);
  }

  void OnDeathChoose(Session& session, const pb::FightPetDeathChooseReq& req) {
    const std::uint64_t role = session.roleDbid;
    auto battle = store.Find(role);
    const std::uint32_t bag = req.posmap().bagpos();
    const char* refusal = nullptr;
    pb::FightPet* pet = battle ? Pet(*battle, role, bag) : nullptr;
    if (!battle || battle->phase != BattlePhase::DeathChoice) {
      refusal = "no replacement is asked for";
    } else if (req.posmap().fightpos() != 1) {
      refusal = "no such battle position";
    } else if (pet == nullptr || pet->hp() == 0) {
      refusal = "no living team pet there";
    } else if (FieldBag(*battle, kCampA) == bag) {
      refusal = "that pet is on the field";
    }
    if (refusal != nullptr) {
      ELOG_WARN("localserver: replacement {} of role {} refused: {}", bag, role, refusal);
      return;
    }
    SetField(*battle, bag);
    pb::FightPetDeathChooseRes res;
    res.set_camptype(kCampA);
    res.mutable_posmap()->set_fightpos(1);
    res.mutable_posmap()->set_bagpos(bag);
    *res.mutable_petchangeinfo() = EntryOf(*pet);
    session.Send(MSG_FIGHT_PET_DEATH_CHOOSE_RES, res);
    ++battle->round;
    battle->phase = BattlePhase::Command;
    store.Put(role, *battle);
    SendCommandState(session, *battle);
  }

  void OnEnterWorld(Session& session) {
    auto battle = store.Find(session.roleDbid);
    if (!battle) return;
    battle->phase = BattlePhase::Offered;
    store.Put(session.roleDbid, *battle);
    const pb::FightPet& wild = *Field(*battle, kCampB);
    pb::MsgFieldPetInfoSync offer;
    offer.set_petcfgid(wild.petcfgid());
    offer.set_petlv(wild.level());
    offer.set_isshiny(wild.isshiny());
    session.Send(MSG_FIELDPET_INFO_SYNC, offer);
  }

  // A prepared catch: one honey and flutes of distinct traits, each held by the role and taken
  // from it; kept for the next encounter and answered with the same fields. A refusal answers
  // nothing and takes nothing.
  void OnPerfectCatch(Session& session, const pb::MsgPerfectCatchPetUseItemReq& req) {
    const std::uint64_t role = session.roleDbid;
    const auto refuse = [&](const std::string& why) {
      ELOG_WARN("localserver: perfect catch of role {} refused: {}", role, why);
    };
    const auto& itemRows = ctx.tables.Get<uint32_t, ItemConfig>("Item");
    const auto* honey = itemRows.Find(req.honeyitemid());
    if (honey == nullptr || (*honey)->ItemType != eItemType::eIT_PetHoney) return refuse("no honey item");
    std::vector<ItemChange> taken{{req.honeyitemid(), -1}};
    std::set<std::pair<std::uint32_t, std::uint32_t>> traits;
    for (const std::uint32_t id : req.fluteitemidlist()) {
      const StatusConfig* status = FluteStatus(id);
      if (status == nullptr) return refuse("item " + std::to_string(id) + " is no flute");
      const bool individual = status->StatusType == eStatusType::eST_Individual;
      if (!traits.insert({static_cast<std::uint32_t>(status->StatusType), individual ? status->ExpiredParam : 0}).second) {
        return refuse("two flutes of one trait");
      }
      taken.push_back({id, -1});
    }
    if (traits.size() > 8) return refuse("more than eight flutes");
    if (!items.Change(role, taken, &session)) return refuse("the items are not held");
    BattleStore::PreparedCatch prepared{req.honeyitemid(), {}};
    for (const std::uint32_t id : req.fluteitemidlist()) prepared.flutes.push_back(id);
    store.PutPreparedCatch(role, prepared);
    ELOG_INFO("localserver: role {} prepares a catch with honey {} and {} flutes", role, req.honeyitemid(),
              req.fluteitemidlist_size());
    pb::MsgPerfectCatchPetUseItemRes res;
    res.set_honeyitemid(req.honeyitemid());
    *res.mutable_fluteitemidlist() = req.fluteitemidlist();
    session.Send(MSG_PERFECTCATCHPET_USEITEM_RES, res);
  }

  // The status row of a flute item: a status item whose row is of a shiny, character or
  // individual-value kind; none otherwise.
  const StatusConfig* FluteStatus(std::uint32_t itemId) {
    const auto* item = ctx.tables.Get<uint32_t, ItemConfig>("Item").Find(itemId);
    if (item == nullptr || (*item)->ItemType != eItemType::eIT_Status) return nullptr;
    const auto* status = ctx.tables.Get<uint32_t, StatusConfig>("Status").Find(static_cast<uint32_t>((*item)->Param1));
    if (status == nullptr) return nullptr;
    const eStatusType t = (*status)->StatusType;
    if (t != eStatusType::eST_Shiny && t != eStatusType::eST_Character && t != eStatusType::eST_Individual) return nullptr;
    if (t == eStatusType::eST_Individual && ((*status)->ExpiredParam < 1 || (*status)->ExpiredParam > 6)) return nullptr;
    return status->get();
  }

  // The traits of a prepared catch on the wild pet: shiny, the nature of the character flute's
  // first parameter, the individual value its first parameter names for the value type of its
  // expiry parameter (at most 31). The preparation is used up.
  void ApplyPreparedCatch(std::uint64_t role, pb::MsgPetInfo& wild) {
    const auto prepared = store.FindPreparedCatch(role);
    if (!prepared) return;
    store.RemovePreparedCatch(role);
    for (const std::uint64_t id : prepared->flutes) {
      const StatusConfig* status = FluteStatus(static_cast<std::uint32_t>(id));
      if (status == nullptr) continue;
      if (status->StatusType == eStatusType::eST_Shiny) {
        wild.set_isshiny(true);
      } else if (status->StatusType == eStatusType::eST_Character) {
        wild.set_characterstictype(status->Param1);
      } else {
        const int slot = static_cast<int>(status->ExpiredParam) - 1;
        if (slot < wild.individualvalue_size()) wild.set_individualvalue(slot, std::min<std::uint32_t>(status->Param1, 31));
      }
    }
    wild.set_hp(PetMath::GetAttrValue(ePetValueType::ePVT_Hp, wild));
    ELOG_INFO("localserver: role {} meets the prepared pet {}", role, wild.petobjid());
  }

  void OnContinue(Session& session, const pb::MsgFieldPetContinueFightReq& req) {
    const std::uint64_t role = session.roleDbid;
    auto battle = store.Find(role);
    if (!battle || battle->phase != BattlePhase::Offered) {
      ELOG_WARN("localserver: answer to an unfinished battle of role {} refused: none is offered", role);
      return;
    }
    if (!req.iscontinuefight()) {
      store.Remove(role);
      ELOG_INFO("localserver: role {} dropped its unfinished battle", role);
      return;
    }
    battle->phase = BattlePhase::Entering;
    store.Put(role, *battle);
    SendBegin(session, *battle);
  }

 private:
  static bool Alive(const pb::MsgPetInfo& p) { return p.petobjid() != 0 && !p.isegg() && p.hp() > 0; }

  StoredBattle NewBattle(std::uint64_t role) {
    StoredBattle b;
    b.counter = store.Counter(role);
    // The battle's own sequence: the server's seed, the role and its battle counter.
    b.seed = RoleRandom::ValueAt(RoleRandom::ValueAt(ctx.options.seed, role), b.counter);
    return b;
  }

  static std::uint64_t Draw(StoredBattle& b) { return RoleRandom::ValueAt(b.seed, b.draws++); }

  std::optional<std::string> Begin(Session& session, StoredBattle battle, std::uint32_t species, std::uint32_t level) {
    const std::uint64_t role = session.roleDbid;
    if (store.Find(role)) return "a battle is open";
    const PetMathTables::Scope scope(pets.MathTables());
    const auto team = pets.Store().List(role, PetStore::kTeam);
    const auto lead = std::find_if(team.begin(), team.end(), [](const StoredPet& p) { return Alive(p.info); });
    if (lead == team.end()) return "the role has no living team pet";
    ServerDb::Transaction tx(ctx.db);
    auto wild = pets.MakePet(role, species, level);
    if (!wild) return "species " + std::to_string(species) + " has no row";
    ApplyPreparedCatch(role, *wild);
    pb::FightBegin& b = battle.begin;
    b.set_roomtype(kRoomFieldPet);
    b.set_battletype(kBattleNormal);
    b.set_monsternumbertype(kOnePerSide);
    b.set_playernumbertype(kOnePerSide);
    for (const StoredPet& p : team) {
      if (!p.info.isegg()) *b.add_fightpets() = FightPetOf(p.info, role, p.pos);
    }
    pb::FightPet& w = *b.add_fightpets();
    w = FightPetOf(*wild, kWildPetOwnerId, 1);
    w.set_hp(w.maxhp());
    *b.mutable_campainfo() = Camp(role, lead->pos);
    *b.mutable_campbinfo() = Camp(kWildPetOwnerId, 1);
    b.set_weathertype(kWeather);
    battle.fought = {lead->info.petobjid()};
    battle.phase = BattlePhase::Entering;
    store.SetCounter(role, battle.counter + 1);
    store.ClearReports(role);
    store.Put(role, battle);
    tx.Commit();
    ELOG_INFO("localserver: role {} meets wild pet {} (species {}, level {}) in battle {}", role, w.petobjid(), species,
              level, battle.counter);
    // The dex knows the species before the battle screen asks whether it was caught before.
    dex.Meet(role, species, &session);
    SendBegin(session, battle);
    return std::nullopt;
  }

  void SendBegin(Session& session, const StoredBattle& battle) {
    pb::FightBegin begin = battle.begin;
    begin.clear_petchangeinfo();
    for (const std::uint32_t camp : {kCampA, kCampB}) {
      // A hunting battle's trainer side has no pet.
      if (const pb::FightPet* p = Field(battle, camp)) *begin.add_petchangeinfo() = EntryOf(*p);
    }
    session.Send(MSG_FIGHT_BEGIN, begin);
  }

  void SendCommandState(Session& session, const StoredBattle& battle) {
    pb::FightSwitchStateSync state;
    state.set_roomstate(kStateCommand);
    pb::FightRoundInfo& round = *state.mutable_roundinfo();
    round.set_weather(kWeather);
    for (const std::uint32_t camp : {kCampA, kCampB}) {
      const pb::FightPet* field = Field(battle, camp);
      if (field == nullptr) continue;
      const pb::FightPet& p = *field;
      auto* info = round.add_petinfo();
      info->set_petid(p.petobjid());
      info->set_hp(p.hp());
      info->set_petstatus(0);
      *info->mutable_petskill() = p.skillinfo();
      info->set_ispassselectcommand(false);
    }
    round.set_roundnumber(battle.round);
    state.set_leftseconds(kChooseSeconds);
    session.Send(MSG_FIGHT_SWITCH_STATE_SYNC, state);
  }

  static void SendState(Session& session, std::uint32_t roomState) {
    pb::FightSwitchStateSync state;
    state.set_roomstate(roomState);
    session.Send(MSG_FIGHT_SWITCH_STATE_SYNC, state);
  }

  // The pet of a side by owner and bag index.
  static pb::FightPet* Pet(StoredBattle& b, std::uint64_t owner, std::uint32_t bag) {
    for (auto& p : *b.begin.mutable_fightpets()) {
      if (p.ownplayerid() == owner && p.bagpetindex() == bag) return &p;
    }
    return nullptr;
  }
  static const pb::FightMsgCampInfo& CampOf(const StoredBattle& b, std::uint32_t camp) {
    return camp == kCampA ? b.begin.campainfo() : b.begin.campbinfo();
  }
  static std::uint32_t FieldBag(const StoredBattle& b, std::uint32_t camp) { return CampOf(b, camp).posmap(0).bagpos(); }
  static const pb::FightPet* Field(const StoredBattle& b, std::uint32_t camp) {
    const auto& c = CampOf(b, camp);
    if (c.posmap_size() == 0 || c.playerpos().id_size() == 0) return nullptr;
    for (const auto& p : b.begin.fightpets()) {
      if (p.ownplayerid() == c.playerpos().id(0) && p.bagpetindex() == c.posmap(0).bagpos()) return &p;
    }
    return nullptr;
  }
  static pb::FightPet* Field(StoredBattle& b, std::uint32_t camp) {
    return const_cast<pb::FightPet*>(Field(static_cast<const StoredBattle&>(b), camp));
  }
  static void SetField(StoredBattle& b, std::uint32_t bag) {
    b.begin.mutable_campainfo()->mutable_posmap(0)->set_bagpos(bag);
    const std::uint64_t id = Field(b, kCampA)->petobjid();
    if (std::find(b.fought.begin(), b.fought.end(), id) == b.fought.end()) b.fought.push_back(id);
  }

  // A hunting battle's command: mud and bait move the stored catch odds, a ball is thrown with
  // them, running away ends the battle. The wild pet does not fight back.
  void HuntingCommand(Session& session, StoredBattle& b, const pb::FightCommand& c) {
    const std::uint64_t role = session.roleDbid;
    const auto type = static_cast<eFightCommandType>(c.commandtype());
    if (c.fightposindex() != 1 || (type != eFightCommandType::eFCT_ThrowMud && type != eFightCommandType::eFCT_ThrowBait &&
                                   type != eFightCommandType::eFCT_RunAway && type != eFightCommandType::eFCT_UseThings)) {
      ELOG_WARN("localserver: {} of role {} refused: not a command of a hunting battle", CommandName(c.commandtype()), role);
      session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, pb::FightCommandResultSync());
      return;
    }
    const PetMathTables::Scope scope(pets.MathTables());
    SendState(session, kStateResolve);
    pb::FightCommandResultSync results;
    auto& r = *results.add_commendresults();
    r.set_camptype(kCampA);
    *r.mutable_command() = c;
    std::optional<pb::MsgPetInfo> caught;
    switch (type) {
      case eFightCommandType::eFCT_ThrowMud:
        b.catchOdds = std::min(kMaxOdds, b.catchOdds + kMudOdds);
        break;
      case eFightCommandType::eFCT_ThrowBait:
        b.catchOdds = std::max(kMinOdds, b.catchOdds - std::min(b.catchOdds, kBaitOdds));
        break;
      case eFightCommandType::eFCT_UseThings:
        caught = ThrowBall(session, b, c, *r.mutable_itemuseresult());
        break;
      default:
        r.mutable_runawayresult()->set_isrunawaysuccess(true);
        break;
    }
    if (type == eFightCommandType::eFCT_ThrowMud || type == eFightCommandType::eFCT_ThrowBait) {
      ELOG_INFO("localserver: role {} throws {} in its hunting battle: catch odds {}%", role,
                type == eFightCommandType::eFCT_ThrowMud ? "mud" : "bait", b.catchOdds);
    }
    session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, results);
    if (type == eFightCommandType::eFCT_RunAway) return Finish(session, b, ePlayerFightResult::ePFR_RunAway);
    if (caught) return Finish(session, b, ePlayerFightResult::ePFR_CatchPet, &*caught);
    ++b.round;
    store.Put(role, b);
    SendCommandState(session, b);
  }

  std::optional<Action> PlayerAction(StoredBattle& b, const pb::FightCommand& c, std::string& refusal) {
    const std::uint64_t role = CampOf(b, kCampA).playerpos().id(0);
    Action a{kCampA, c};
    // One pet a side: the commands name battle position 1.
    if (c.fightposindex() != 1) {
      refusal = "no battle position " + std::to_string(c.fightposindex());
      return std::nullopt;
    }
    switch (static_cast<eFightCommandType>(c.commandtype())) {
      case eFightCommandType::eFCT_Battle: {
        const pb::FightPet& actor = *Field(b, kCampA);
        for (const auto& s : actor.skillinfo()) {
          if (s.skillindex() == c.param1() && s.curentpp() > 0) {
            a.skillId = static_cast<std::int32_t>(s.skillid());
            a.slot = s.skillindex();
            return a;
          }
        }
        if (!HasPP(actor)) {
          a.skillId = kFallbackSkill;
          return a;
        }
        refusal = "slot " + std::to_string(c.param1()) + " holds no skill with power points";
        return std::nullopt;
      }
      case eFightCommandType::eFCT_ChangeMonster: {
        const pb::FightPet* pet = Pet(b, role, c.param1());
        if (pet == nullptr || pet->hp() == 0 || FieldBag(b, kCampA) == c.param1()) {
          refusal = "bag index " + std::to_string(c.param1()) + " holds no living pet off the field";
          return std::nullopt;
        }
        return a;
      }
      case eFightCommandType::eFCT_UseThings: {
        const ItemConfig* item = ItemRow(c.param1());
        if (item == nullptr) {
          refusal = "item " + std::to_string(c.param1()) + " has no row";
          return std::nullopt;
        }
        // A ball is judged when it is thrown.
        if (item->ItemType == eItemType::eIT_Ball) return a;
        if (const auto why = PotionRefusal(b, role, *item, c.targetfightposindex())) {
          refusal = *why;
          return std::nullopt;
        }
        return a;
      }
      case eFightCommandType::eFCT_RunAway:
        return a;
      default:
        refusal = "not a command of a wild battle";
        return std::nullopt;
    }
  }

  // The wild pet's skills with power points in slot order, one after another.
  Action WildAction(StoredBattle& b) {
    const pb::FightPet& wild = *Field(b, kCampB);
    std::vector<const pb::FightPetSkill*> slots;
    for (const auto& s : wild.skillinfo()) slots.push_back(&s);
    std::sort(slots.begin(), slots.end(), [](auto* x, auto* y) { return x->skillindex() < y->skillindex(); });
    const pb::FightPetSkill* chosen = nullptr;
    for (std::size_t pass = 0; pass < 2 && chosen == nullptr; ++pass) {
      for (const auto* s : slots) {
        if (s->curentpp() > 0 && (pass == 1 || s->skillindex() >= b.wildSlot)) {
          chosen = s;
          break;
        }
      }
    }
    Action a{kCampB, Command(U(eFightCommandType::eFCT_Battle), 1, chosen != nullptr ? chosen->skillindex() : 1)};
    if (chosen != nullptr) {
      a.skillId = static_cast<std::int32_t>(chosen->skillid());
      a.slot = chosen->skillindex();
      b.wildSlot = chosen->skillindex() + 1;
    } else {
      a.skillId = kFallbackSkill;
    }
    return a;
  }

  std::uint32_t Attr(ePetValueType type, const pb::FightPet& p) { return PetMath::GetAttrValue(type, PetInfoOf(p)); }

  pb::FightCommandResult UseSkill(StoredBattle& b, const Action& a) {
    pb::FightPet& user = *Field(b, a.camp);
    const std::uint32_t targetCamp = a.camp == kCampA ? kCampB : kCampA;
    pb::FightPet& target = *Field(b, targetCamp);
    if (a.slot != 0) {
      for (auto& s : *user.mutable_skillinfo()) {
        if (s.skillindex() == a.slot) s.set_curentpp(s.curentpp() - 1);
      }
    }
    pb::FightCommandResult r;
    r.set_camptype(a.camp);
    *r.mutable_command() = a.command;
    pb::FightSkillResult& sr = *r.mutable_skillresult();
    sr.set_subpp(1);
    sr.set_isstockpile(false);
    sr.set_skillcode(U(eFightSkillResultCode::eFSRC_Normal));
    // The skill itself, so the client plays its performance without reading the slot back.
    if (a.skillId > 0) sr.set_performanceskillid(static_cast<std::uint32_t>(a.skillId));
    pb::FightSkillResultInfo& hit = *sr.add_resultinfo();
    hit.set_camptype(targetCamp);
    hit.set_petid(target.petobjid());
    const auto* found = ctx.tables.Get<int32_t, SkillConfig>("Skill").Find(a.skillId);
    if (found == nullptr) {
      sr.set_useskillreturncode(U(eUseSkillReturnCode::eUSFC_Failed));
      return r;
    }
    const SkillConfig& skill = **found;
    const PetConfig* userRow = FindRow(pets.MathTables().species, static_cast<std::int32_t>(user.petcfgid()));
    const PetConfig* targetRow = FindRow(pets.MathTables().species, static_cast<std::int32_t>(target.petcfgid()));
    BattleMath::DamageInput in;
    in.level = user.level();
    if (userRow != nullptr) in.sameType = std::ranges::find(userRow->Type, skill.Type) != userRow->Type.end();
    const auto& attributes = ctx.tables.Get<uint32_t, AttributeConfig>("Attribute");
    float multiplier = 1.0f;
    if (const auto* row = attributes.Find(static_cast<std::uint32_t>(skill.Type)); row != nullptr && targetRow != nullptr) {
      for (const ePetAttributeType t : targetRow->Type) {
        in.factors.push_back((*row)->GetFactor(static_cast<std::uint32_t>(t)).value_or(1.0f));
        multiplier *= in.factors.back();
      }
    }
    sr.set_effectivecode(U(PetTool::GetPetSkillEffectByMultiplier(multiplier)));
    if (skill.Accuracy < 100 && static_cast<std::int64_t>(1 + Draw(b) % 100) > skill.Accuracy) {
      sr.set_useskillreturncode(U(eUseSkillReturnCode::eUSFC_NoHit));
      return r;
    }
    sr.set_useskillreturncode(U(eUseSkillReturnCode::eUSFC_Success));
    if (skill.DamageClass == eSkillDamageClass::eSDC_Status || skill.Power <= 0) return r;
    const bool special = skill.DamageClass == eSkillDamageClass::eSDC_Special;
    in.power = static_cast<std::uint32_t>(skill.Power);
    in.attack = Attr(special ? ePetValueType::ePVT_SpeficAttack : ePetValueType::ePVT_Attack, user);
    in.defence = Attr(special ? ePetValueType::ePVT_SpeficDefense : ePetValueType::ePVT_Defense, target);
    const std::uint32_t damage = std::min(BattleMath::SkillDamage(in), target.hp());
    target.set_hp(target.hp() - damage);
    if (damage != 0) hit.set_changehpvalue(-static_cast<std::int32_t>(damage));
    return r;
  }

  void ResolveRound(Session& session, StoredBattle& b, const Action& mine) {
    const std::uint64_t role = session.roleDbid;
    const PetMathTables::Scope scope(pets.MathTables());
    std::vector<Action> actions{mine, WildAction(b)};
    std::vector<BattleMath::Turn> turns;
    const auto& skills = ctx.tables.Get<int32_t, SkillConfig>("Skill");
    for (const Action& a : actions) {
      const bool isSkill = a.command.commandtype() == U(eFightCommandType::eFCT_Battle);
      const auto* row = isSkill ? skills.Find(a.skillId) : nullptr;
      turns.push_back({a.camp, isSkill, row != nullptr ? (*row)->Priority : 0, Attr(ePetValueType::ePVT_Speed, *Field(b, a.camp))});
    }
    SendState(session, kStateResolve);
    pb::FightCommandResultSync results;
    bool ranAway = false;
    std::optional<pb::MsgPetInfo> caught;
    for (const std::size_t i : BattleMath::TurnOrder(turns)) {
      const Action& a = actions[i];
      switch (static_cast<eFightCommandType>(a.command.commandtype())) {
        case eFightCommandType::eFCT_Battle:
          if (Field(b, a.camp)->hp() == 0) continue;
          *results.add_commendresults() = UseSkill(b, a);
          break;
        case eFightCommandType::eFCT_ChangeMonster: {
          SetField(b, a.command.param1());
          auto& r = *results.add_commendresults();
          r.set_camptype(a.camp);
          *r.mutable_command() = a.command;
          auto& change = *r.mutable_changeresult();
          change.set_issuccess(true);
          change.mutable_posmap()->set_fightpos(1);
          change.mutable_posmap()->set_bagpos(a.command.param1());
          *change.mutable_petchangeinfo() = EntryOf(*Field(b, kCampA));
          break;
        }
        case eFightCommandType::eFCT_UseThings: {
          auto& r = *results.add_commendresults();
          r.set_camptype(a.camp);
          *r.mutable_command() = a.command;
          const ItemConfig* item = ItemRow(a.command.param1());
          if (item != nullptr && item->ItemType != eItemType::eIT_Ball) {
            UsePotion(session, b, *item, a.command.targetfightposindex(), *r.mutable_itemuseresult());
          } else {
            caught = ThrowBall(session, b, a.command, *r.mutable_itemuseresult());
          }
          break;
        }
        default: {
          // Running from a wild pet always succeeds.
          auto& r = *results.add_commendresults();
          r.set_camptype(a.camp);
          *r.mutable_command() = a.command;
          r.mutable_runawayresult()->set_isrunawaysuccess(true);
          ranAway = true;
          break;
        }
      }
      if (ranAway || caught) break;
    }
    session.Send(MSG_FIGHT_COMMAND_RESULT_SYNC, results);
    if (ranAway) return Finish(session, b, ePlayerFightResult::ePFR_RunAway);
    if (caught) return Finish(session, b, ePlayerFightResult::ePFR_CatchPet, &*caught);
    if (Field(b, kCampB)->hp() == 0) return Finish(session, b, ePlayerFightResult::ePFR_Win);
    if (Field(b, kCampA)->hp() == 0) {
      const bool reserve = std::any_of(b.begin.fightpets().begin(), b.begin.fightpets().end(), [&](const pb::FightPet& p) {
        return p.ownplayerid() == role && p.hp() > 0;
      });
      if (!reserve) return Finish(session, b, ePlayerFightResult::ePFR_Lose);
      b.phase = BattlePhase::DeathChoice;
      store.Put(role, b);
      pb::FightWaitChoosePetDeathSync wait;
      wait.add_userid(role);
      wait.set_waitingseconds(kChooseSeconds);
      session.Send(MSG_FIGHT_WAIT_CHOOSE_PET_DEATH_SYNC, wait);
      return;
    }
    ++b.round;
    store.Put(role, b);
    SendCommandState(session, b);
  }

  const ItemConfig* ItemRow(std::uint32_t id) const {
    const auto* found = ctx.tables.Get<uint32_t, ItemConfig>("Item").Find(id);
    return found != nullptr ? found->get() : nullptr;
  }

  static bool IsHpPotion(eItemType type) {
    return type == eItemType::eIT_HpValue || type == eItemType::eIT_HpPercent || type == eItemType::eIT_HpValueHeal ||
           type == eItemType::eIT_HpPercentHeal;
  }

  // Why a hit-point item cannot go on the team pet at that bag index now; none when it can.
  std::optional<std::string> PotionRefusal(StoredBattle& b, std::uint64_t role, const ItemConfig& item, std::uint32_t bag) {
    const auto use = static_cast<std::int32_t>(item.UseType);
    if (use < 1 || use > 3 || !IsHpPotion(item.ItemType)) return "item " + std::to_string(item.ID) + " is not usable in battle";
    if (items.Store().Count(role, item.ID) == 0) return "item " + std::to_string(item.ID) + " is not held";
    const pb::FightPet* pet = Pet(b, role, bag);
    if (pet == nullptr) return "no team pet at bag index " + std::to_string(bag);
    if (pet->hp() == 0) return "the pet is down";
    if (pet->hp() >= pet->maxhp()) return "the pet's hit points are full";
    return std::nullopt;
  }

  // The potion heals the team pet by its row's value (or share of the maximum) and is spent.
  void UsePotion(Session& session, StoredBattle& b, const ItemConfig& item, std::uint32_t bag, pb::FightItemUseResult& out) {
    const std::uint64_t role = session.roleDbid;
    pb::FightPet* pet = Pet(b, role, bag);
    if (PotionRefusal(b, role, item, bag) || pet == nullptr || !items.Change(role, {{item.ID, -1}}, &session)) {
      out.set_failedcode(U(eUseItemFailedCode::eUIFC_CantUse));
      return;
    }
    const bool percent = item.ItemType == eItemType::eIT_HpPercent || item.ItemType == eItemType::eIT_HpPercentHeal;
    const double value = std::max(0.0, static_cast<double>(item.Param1));
    const auto gain = static_cast<std::uint64_t>(percent ? pet->maxhp() * value / 100.0 : value);
    const auto hp = static_cast<std::uint32_t>(std::min<std::uint64_t>(pet->maxhp(), pet->hp() + std::max<std::uint64_t>(gain, 1)));
    out.set_failedcode(U(eUseItemFailedCode::eUIFC_Success));
    pb::MsgItemUseResult& use = *out.mutable_itemuseresult();
    use.set_itemid(item.ID);
    auto* change = use.add_changehpinfo();
    change->set_petobjid(pet->petobjid());
    change->set_changehpvalue(static_cast<std::int32_t>(hp) - static_cast<std::int32_t>(pet->hp()));
    ELOG_INFO("localserver: role {} uses item {} on pet {}: hp {} -> {}", role, item.ID, pet->petobjid(), pet->hp(), hp);
    pet->set_hp(hp);
  }

  // A ball at the wild pet: refused outside a field battle, not usable unless it is a ball row held
  // by the role with room for the pet; otherwise caught or not by the catch rule. The ball is
  // taken either way. Returns the caught pet's record.
  std::optional<pb::MsgPetInfo> ThrowBall(Session& session, StoredBattle& b, const pb::FightCommand& c,
                                          pb::FightItemUseResult& out) {
    const std::uint64_t role = session.roleDbid;
    const std::uint32_t ballId = c.param1();
    const auto* found = ctx.tables.Get<uint32_t, ItemConfig>("Item").Find(ballId);
    const ItemConfig* ball = found != nullptr ? found->get() : nullptr;
    const std::uint32_t room = b.begin.roomtype();
    const char* refusal = nullptr;
    if (ball == nullptr || ball->ItemType != eItemType::eIT_Ball) {
      refusal = "not a ball";
    } else if (room != U(eFightRoomType::eFRT_FieldPet) && room != U(eFightRoomType::eFRT_Hunting)) {
      out.set_failedcode(U(eUseItemFailedCode::eUIFC_NoFieldCantCatchPet));
      ELOG_WARN("localserver: ball {} of role {} refused: not a field battle", ballId, role);
      return std::nullopt;
    } else if (items.Store().Count(role, ballId) == 0) {
      refusal = "none is held";
    } else if (!pets.HasRoom(role)) {
      refusal = "no room for another pet";
    }
    if (refusal != nullptr) {
      out.set_failedcode(U(eUseItemFailedCode::eUIFC_CantUse));
      ELOG_WARN("localserver: item {} of role {} in battle refused: {}", ballId, role, refusal);
      return std::nullopt;
    }
    if (!items.Change(role, {{ballId, -1}}, &session)) {
      out.set_failedcode(U(eUseItemFailedCode::eUIFC_CantUse));
      return std::nullopt;
    }
    const pb::FightPet& wild = *Field(b, kCampB);
    const bool missed = c.has_ballparam() && c.ballparam().ballhittype() == U(eJLBallHitType::ePBHT_Missed);
    const float rate = room == kRoomHunting ? ball->Param1 * static_cast<float>(b.catchOdds) / 100.0f : ball->Param1;
    const bool success = BattleMath::CatchSucceeds(wild.hp(), wild.maxhp(), rate, missed);
    out.set_failedcode(U(eUseItemFailedCode::eUIFC_Success));
    pb::MsgItemUseResult& use = *out.mutable_itemuseresult();
    use.set_itemid(ballId);
    use.mutable_catchballinfo()->set_success(success);
    use.mutable_catchballinfo()->set_shakecount(success ? 3 : 1);
    ELOG_INFO("localserver: role {} throws ball {} at wild pet {} ({}/{} hp): {}", role, ballId, wild.petobjid(), wild.hp(),
              wild.maxhp(), success ? "caught" : "it breaks free");
    if (!success) return std::nullopt;
    pb::MsgPetInfo pet = PetInfoOf(wild);
    for (const auto& s : wild.skillinfo()) {
      auto* k = pet.add_skillinfo();
      k->set_skillindex(s.skillindex());
      k->set_skillid(s.skillid());
      k->set_curentpp(s.curentpp());
      k->set_maxpp(s.maxpp());
    }
    pet.set_catchballid(ballId);
    pet.set_petname("");
    return pet;
  }

  void Finish(Session& session, StoredBattle& b, ePlayerFightResult result, const pb::MsgPetInfo* caught = nullptr) {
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
    const std::uint32_t powerBefore = TeamFightPower(role);
    ServerDb::Transaction tx(ctx.db);
    for (const pb::FightPet& p : b.begin.fightpets()) {
      if (p.ownplayerid() != role) continue;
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
    if (won) {
      const std::uint32_t roleExp = kRoleExpPerLevel * wildLevel;
      f.set_addexp(roleExp);
      const std::uint32_t gold = kGoldPerLevel * wildLevel;
      f.mutable_finishedrwd()->set_getexp(roleExp);
      if (road != nullptr && road->currency != nullptr &&
          road->currency->Change(role, {{U(eCurrencyType::eCT_Gold), static_cast<std::int64_t>(gold)}}, &session)) {
        f.mutable_finishedrwd()->set_gold(gold);
      }
      if (const auto drop = DropOf(Field(b, kCampB)->petcfgid());
          drop && items.Change(role, {{drop->first, static_cast<std::int64_t>(drop->second)}}, &session)) {
        auto* item = f.mutable_finishedrwd()->add_rwditems();
        item->set_itemid(drop->first);
        item->set_itemnumber(drop->second);
      }
      roleBefore = ctx.roles.Level(role);
      roleNow = ctx.roles.AddExp(role, roleExp, ctx.tables.Get<uint32_t, CharacterConfig>("Character"));
    }
    store.Remove(role);
    tx.Commit();
    if (road != nullptr) {
      for (const auto& gain : f.petaddexpinfo()) {
        for (const auto& hook : road->onPetExp) hook(role, gain);
      }
    }
    if (caught != nullptr) {
      // The pet's pushes come before the end, so the caught-pet screen finds it held.
      if (pets.GrantRecord(role, *caught, &session)) *f.mutable_catchedpetinfo() = *caught;
    }
    ELOG_INFO("localserver: battle {} of role {} ends: {}", b.counter, role, EnumName(result).value_or("?"));
    session.Send(MSG_FIGHT_FINISHED, f);
    SendState(session, kStateFinished);
    pets.SyncPositions(session, changed);
    if (const std::uint32_t powerNow = TeamFightPower(role); powerNow != powerBefore) {
      pb::MsgMiscFightPowerChangeSync power;
      power.set_frompowervalue(powerBefore);
      power.set_topowervalue(powerNow);
      session.Send(MSG_MISC_FIGHTPOWERCHANGE_SYNC, power);
    }
    for (const auto& gain : f.petaddexpinfo()) {
      if (gain.changeinfo().tolv() == gain.changeinfo().fromlv()) continue;
      if (const auto held = pets.FindPet(role, gain.petid())) pets.LevelChanged(session, held->container, held->pos);
    }
    if (roleNow) SendRoleExpResult(ctx, session, roleBefore, *roleNow);
  }

  // The wild species' drop: the first pet-area row of it that names one.
  std::optional<std::pair<std::uint32_t, std::uint32_t>> DropOf(std::uint32_t species) {
    for (const auto& [id, row] : ctx.tables.Get<uint32_t, PetAreaPetConfig>("scene/petareapet")) {
      if (row->PetId == species && row->DropItem != 0 && row->DropNumber != 0) return std::pair{row->DropItem, row->DropNumber};
    }
    return std::nullopt;
  }

  // The team's fight power by the client's own maths (the pet tables' scope must be open).
  std::uint32_t TeamFightPower(std::uint64_t role) {
    const auto team = pets.Store().List(role, PetStore::kTeam);
    std::vector<const pb::MsgPetInfo*> infos;
    for (const StoredPet& p : team) {
      if (!p.info.isegg()) infos.push_back(&p.info);
    }
    return PetMath::GetFightPowerPyPetList(&infos);
  }

  // Levels the pet by the experience (capped by the role's level) and gives it the level-up
  // skills it reached while a slot is free; the others are offered as needing a replacement.
  static pb::MsgPetAddExpTotalInfo AddPetExp(pb::MsgPetInfo& info, std::uint32_t exp, std::uint32_t roleLevel,
                                             const Skills& skills) {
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
    const auto before = row->GetCurCanLearnSkillIdList(static_cast<std::int32_t>(fromLv));
    std::set<std::uint32_t> held;
    for (const auto& s : info.skillinfo()) held.insert(s.skillid());
    for (const std::int32_t id : row->GetCurCanLearnSkillIdList(static_cast<std::int32_t>(info.level()))) {
      const auto* skill = skills.Find(id);
      if (skill == nullptr || std::ranges::find(before, id) != before.end() || held.contains(static_cast<std::uint32_t>(id))) {
        continue;
      }
      const bool full = info.skillinfo_size() >= static_cast<int>(ePetConstDef::ePCD_PetMaxSkillNumber);
      auto* learnt = total.mutable_skillinfolist()->add_skillinfo();
      learnt->set_skillid(static_cast<std::uint32_t>(id));
      learnt->set_isneedreplace(full);
      if (full) continue;
      auto* s = info.add_skillinfo();
      s->set_skillindex(static_cast<std::uint32_t>(info.skillinfo_size()));
      s->set_skillid(static_cast<std::uint32_t>(id));
      const auto pp = static_cast<std::uint32_t>(std::max(0, (*skill)->PP));
      s->set_curentpp(pp);
      s->set_maxpp(pp);
      held.insert(static_cast<std::uint32_t>(id));
    }
    return total;
  }

  ServerContext& ctx;
  ServerPets& pets;
  ServerPetDex& dex;
  ServerItems& items;
  BattleStore store;

 public:
  BattleRoad* road = nullptr;
};

}  // namespace

BattleRoad& RegisterBattleFeature(ServerContext& ctx, ServerPets& pets, WalkHooks& walk, ServerPetDex& dex, ServerItems& items) {
  BattleStore::AddMigrations(ctx.db);
  Referee& referee = ctx.Keep<Referee>(ctx, pets, dex, items);
  BattleRoad& road = ctx.Keep<BattleRoad>();
  referee.road = &road;
  road.startWild = [&referee](Session& session, std::uint32_t species, std::uint32_t level, std::uint32_t scenePetCfgId) {
    return referee.StartWild(session, species, level, scenePetCfgId);
  };
  walk.onAreaReport.push_back([&referee](Session& session, std::uint32_t scene, std::uint32_t area, std::uint32_t steps) {
    referee.OnAreaReport(session, scene, area, steps);
  });
  ctx.onEnterWorld.push_back([&referee](Session& session) { referee.OnEnterWorld(session); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::FightEnterSceneReq>(L::Gate, MSG_FIGHT_ENTER_SCENE_REQ, Needs::InWorld,
                                              [&referee](Session& s, const pb::FightEnterSceneReq&) { referee.OnEnter(s); });
  ctx.handlers.Handle<pb::FightUseCommand>(L::Gate, MSG_FIGHT_USE_COMMAND, Needs::InWorld,
                                           [&referee](Session& s, const pb::FightUseCommand& r) { referee.OnCommand(s, r); });
  ctx.handlers.Handle<pb::FightPetDeathChooseReq>(
      L::Gate, MSG_FIGHT_PET_DEATH_CHOOSE_REQ, Needs::InWorld,
      [&referee](Session& s, const pb::FightPetDeathChooseReq& r) { referee.OnDeathChoose(s, r); });
  // Surge evolution has no battle here: the request is answered and nothing changes.
  ctx.handlers.Handle<pb::MsgFightSurgeReq>(L::Gate, MSG_FIGHT_SURGE_REQ, Needs::InWorld,
                                            [](Session& s, const pb::MsgFightSurgeReq& r) {
                                              ELOG_WARN("localserver: surge of role {} refused: no surge in this battle", s.roleDbid);
                                              pb::MsgFightSurgeRes res;
                                              res.set_fightposindex(r.fightposindex());
                                              s.Send(MSG_FIGHT_SURGE_RES, res);
                                            });
  // Chat picks belong to player battles, which this server does not hold: every pick is refused.
  ctx.handlers.Handle<pb::MsgFightSendEmojiReq>(L::Gate, MSG_FIGHT_SEND_EMOJI_REQ, Needs::InWorld,
                                                [](Session& s, const pb::MsgFightSendEmojiReq& r) {
                                                  ELOG_WARN("localserver: chat pick {} of role {} refused: not in a player battle",
                                                            r.emoji(), s.roleDbid);
                                                });
  ctx.handlers.Handle<pb::MsgFieldPetContinueFightReq>(
      L::Gate, MSG_FIELDPET_CONTINUEFIGHT_REQ, Needs::InWorld,
      [&referee](Session& s, const pb::MsgFieldPetContinueFightReq& r) { referee.OnContinue(s, r); });
  ctx.handlers.Handle<pb::MsgPerfectCatchPetUseItemReq>(
      L::Gate, MSG_PERFECTCATCHPET_USEITEM_REQ, Needs::InWorld,
      [&referee](Session& s, const pb::MsgPerfectCatchPetUseItemReq& r) { referee.OnPerfectCatch(s, r); });
  ctx.devCommands.Add("fight", "fight wild|hunting <species> <level>", Needs::InWorld,
                      [&referee](Session& session, const DevCommands::Args& args) {
                        const std::string usage = "fight wild|hunting <species> <level>";
                        if (args.empty() || (args[0] != "wild" && args[0] != "hunting")) throw DevCommandError(usage);
                        const auto species = DevCommands::Number(args, 1, usage);
                        const auto level = DevCommands::Number(args, 2, usage);
                        if (species <= 0 || level <= 0 || level > 100) throw DevCommandError(usage);
                        const auto s = static_cast<std::uint32_t>(species);
                        const auto l = static_cast<std::uint32_t>(level);
                        const auto refusal = args[0] == "wild" ? referee.StartWild(session, s, l, 0) : referee.StartHunting(session, s, l);
                        if (refusal) throw DevCommandError(*refusal);
                      });
  RegisterLeadFightCommand(ctx, pets, road);
  return road;
}
