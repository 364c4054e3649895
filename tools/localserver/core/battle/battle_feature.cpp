/*
 * Joins one battle referee to the rest of the server. Registration declares the tables and the
 * store's migrations, builds the referee and the BattleRoad, then hands out callbacks through
 * which walk reports, world entry, client messages, the one-second tick and a developer command
 * reach that referee. Other features start battles by the road's functions, and the referee holds
 * a pointer to the same road. The callbacks hold both objects by reference, so the two must live
 * as long as anything that can still call them.
 */
#include "tools/localserver/core/battle/battle_feature.h"

#include <cstdint>
#include <string>

#include "config/tables/character_config.h"
#include "engine/log/log.h"
#include "proto/fight.pb.h"
#include "tools/localserver/core/battle/battle_referee.h"
#include "tools/localserver/core/battle/battle_store.h"
#include "tools/localserver/core/battle/lead_fight_command.h"

void StoreNpcBattleHp(ServerPets& pets, std::uint64_t role, const NpcBattleEnd& end) {
  for (const auto& [petId, hp] : end.hp) {
    const auto held = pets.FindPet(role, petId);
    if (!held) continue;
    // Put takes a whole pet record, so the held one is copied and only its hit points change;
    // level, skills and the rest go back as they were read.
    pb::MsgPetInfo info = held->info;
    info.set_hp(hp);
    // Written back at the container and position just looked up, so the pet keeps its place in the
    // team or bag.
    pets.Store().Put(role, held->container, held->pos, info);
  }
}

BattleRoad& RegisterBattleFeature(ServerContext& ctx, ServerPets& pets, WalkHooks& walk, ServerPetDex& dex, ServerItems& items) {
  ctx.tables.Declare<uint32_t, ItemConfig>("Item");
  ctx.tables.Declare<uint32_t, StatusConfig>("Status");
  ctx.tables.Declare<int32_t, SkillConfig>("Skill");
  ctx.tables.Declare<uint32_t, BattleRuleConfig>("battlerule");
  ctx.tables.Declare<uint32_t, PetAreaConfig>("scene/petarea");
  ctx.tables.Declare<uint32_t, PetAreaPetConfig>("scene/petareapet");
  ctx.tables.Declare<uint32_t, CharacterConfig>("Character");
  ctx.tables.Declare<uint32_t, AttributeConfig>("Attribute");
  BattleStore::AddMigrations(ctx.db);
  auto& referee = ctx.Keep<battle_referee::Referee>(ctx, pets, dex, items);
  BattleRoad& road = ctx.Keep<BattleRoad>();
  // A pointer to the road, not a copy: a hook that a feature adds to the road after this function
  // returns is still visible to the referee.
  referee.road = &road;
  // An empty result means the battle started; a string is the reason it did not. The capture
  // refers to the kept referee itself, not to this function's local name, so it stays valid after
  // the return.
  road.startWild = [&referee](Session& session, std::uint32_t species, std::uint32_t level, std::uint32_t scenePetCfgId) {
    return referee.StartWild(session, species, level, scenePetCfgId);
  };
  road.startHunting = [&referee](Session& session, const HuntingBattle& hunt) { return referee.StartHunting(session, hunt); };
  road.startNpc = [&referee](Session& session, const NpcBattle& npc) { return referee.StartNpc(session, npc); };
  walk.onAreaReport.push_back([&referee](Session& session, std::uint32_t scene, std::uint32_t area, std::uint32_t steps) {
    referee.OnAreaReport(session, scene, area, steps);
  });
  ctx.onEnterWorld.push_back([&referee](Session& session) { referee.OnEnterWorld(session); });
  using L = Session::Listener;
  ctx.handlers.Handle<pb::FightEnterSceneReq>(L::Gate, MSG_FIGHT_ENTER_SCENE_REQ, Needs::InWorld,
                                              [&referee](Session& s, const pb::FightEnterSceneReq&) { referee.OnEnter(s); });
  ctx.handlers.Handle<pb::FightUseCommand>(L::Gate, MSG_FIGHT_USE_COMMAND, Needs::InWorld,
                                           [&referee](Session& s, const pb::FightUseCommand& r) {
                                             // The give-up check must come first: run (3) or
                                             // surrender (4) sent before the scene is entered ends
                                             // the battle there, with result 4 or 2 and no reward.
                                             // Whatever it does not take goes on to OnCommand,
                                             // which refuses a skill sent that early with an empty
                                             // result.
                                             if (!referee.GiveUpUnstaged(s, r)) referee.OnCommand(s, r);
                                           });
  ctx.handlers.Handle<pb::FightPetDeathChooseReq>(
      L::Gate, MSG_FIGHT_PET_DEATH_CHOOSE_REQ, Needs::InWorld,
      [&referee](Session& s, const pb::FightPetDeathChooseReq& r) { referee.OnDeathChoose(s, r); });
  // Surge evolution has no battle here: the request is answered and nothing changes.
  ctx.handlers.Handle<pb::MsgFightSurgeReq>(L::Gate, MSG_FIGHT_SURGE_REQ, Needs::InWorld,
                                            [](Session& s, const pb::MsgFightSurgeReq& r) {
                                              LogRefusal("surge", s.roleDbid, "no surge in this battle");
                                              pb::MsgFightSurgeRes res;
                                              // The reply echoes the asked position and leaves its
                                              // other fields at their defaults.
                                              res.set_fightposindex(r.fightposindex());
                                              s.Send(MSG_FIGHT_SURGE_RES, res);
                                            });
  // Chat picks belong to battles between two players; anywhere else they are refused.
  ctx.handlers.Handle<pb::MsgFightSendEmojiReq>(L::Gate, MSG_FIGHT_SEND_EMOJI_REQ, Needs::InWorld,
                                                [&referee](Session& s, const pb::MsgFightSendEmojiReq& r) { referee.OnEmoji(s, r); });
  road.startPlayerBattle = [&referee](Session& a, Session& b, std::uint32_t kind, const std::vector<std::uint64_t>& petsA,
                                      const std::vector<std::uint64_t>& petsB) {
    return referee.StartPlayer(a, b, kind, petsA, petsB);
  };
  road.inBattle = [&referee](std::uint64_t role) { return referee.HasBattle(role); };
  ctx.onLeave.push_back([&referee](Session& s) { referee.OnLeave(s); });
  ctx.onSecond.push_back([&referee] { referee.OnSecond(); });
  // The answer to the offer made on world entry: yes sends the begin message again and play
  // resumes from the stored round, no drops the battle so that another can start.
  ctx.handlers.Handle<pb::MsgFieldPetContinueFightReq>(
      L::Gate, MSG_FIELDPET_CONTINUEFIGHT_REQ, Needs::InWorld,
      [&referee](Session& s, const pb::MsgFieldPetContinueFightReq& r) { referee.OnContinue(s, r); });
  // Sent ahead of a battle: the honey and flutes shape the next wild pet only, and a refused
  // request is answered with honey 0 and takes nothing.
  ctx.handlers.Handle<pb::MsgPerfectCatchPetUseItemReq>(
      L::Gate, MSG_PERFECTCATCHPET_USEITEM_REQ, Needs::InWorld,
      [&referee](Session& s, const pb::MsgPerfectCatchPetUseItemReq& r) { referee.OnPerfectCatch(s, r); });
  ctx.devCommands.Add("fight", "fight wild|hunting <species> <level>", Needs::InWorld,
                      [&road](Session& session, const DevCommands::Args& args) {
                        const std::string usage = "fight wild|hunting <species> <level>";
                        // The empty check comes first because args[0] does not exist without
                        // arguments. For "fight wild 14 3", args[0] is "wild", args[1] the species
                        // 14 and args[2] the level 3.
                        if (args.empty() || (args[0] != "wild" && args[0] != "hunting")) throw DevCommandError(usage);
                        const auto species = DevCommands::Number(args, 1, usage);
                        const auto level = DevCommands::Number(args, 2, usage);
                        // Checked before the casts below, since -1 cast to 32 unsigned bits would
                        // become 4294967295. Levels 1 to 100 pass.
                        if (species <= 0 || level <= 0 || level > 100) throw DevCommandError(usage);
                        const auto s = static_cast<std::uint32_t>(species);
                        const auto l = static_cast<std::uint32_t>(level);
                        // The last 0 means no scene pet row for a wild battle and a key of 0 for a
                        // hunting one; withTeam keeps its default false, so the trainer hunts
                        // without the team.
                        const auto refusal = args[0] == "wild" ? road.startWild(session, s, l, 0) : road.startHunting(session, {s, l, 0});
                        if (refusal) throw DevCommandError(*refusal);
                      });
  RegisterLeadFightCommand(ctx, pets, road);
  return road;
}
