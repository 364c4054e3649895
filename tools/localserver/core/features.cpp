#include "tools/localserver/core/features.h"

#include <algorithm>

#include "config/tables/achievement_config.h"
#include "config/tables/activity_reward_config.h"
#include "tools/localserver/core/achievement/achievement_feature.h"
#include "tools/localserver/core/activity/activity_feature.h"
#include "tools/localserver/core/activity/daily/daily_feature.h"
#include "tools/localserver/core/activity/luckpool/luckpool_feature.h"
#include "tools/localserver/core/activity/outreach/newer_recruit_feature.h"
#include "tools/localserver/core/activity/lottery/lottery_feature.h"
#include "tools/localserver/core/activity/openserv/openserv_feature.h"
#include "tools/localserver/core/activity/outreach/invite_feature.h"
#include "tools/localserver/core/activity/stamina/stamina_feature.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/berry/berry_feature.h"
#include "tools/localserver/core/bikes/bikes_feature.h"
#include "tools/localserver/core/common/common_msg_feature.h"
#include "tools/localserver/core/charge/charge_feature.h"
#include "tools/localserver/core/common/common_store_feature.h"
#include "tools/localserver/core/growth/degree/degree_feature.h"
#include "tools/localserver/core/growth/intimacy/intimacy_feature.h"
#include "tools/localserver/core/growth/nature/nature_feature.h"
#include "tools/localserver/core/growth/evolution/evolution_feature.h"
#include "tools/localserver/core/growth/hatch/hatch_feature.h"
#include "tools/localserver/core/heal/heal_feature.h"
#include "tools/localserver/core/items/drop/drop_feature.h"
#include "tools/localserver/core/items/giftbag/gift_bag_feature.h"
#include "tools/localserver/core/growth/zone/zone_feature.h"
#include "tools/localserver/core/festival/festival_feature.h"
#include "tools/localserver/core/guide/guide_feature.h"
#include "tools/localserver/core/guild/guild_boss.h"
#include "tools/localserver/core/guild/guild_economy.h"
#include "tools/localserver/core/guild/guild_prayer_boxes.h"
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/guild/guild_pve.h"
#include "tools/localserver/core/guild/guild_pvp.h"
#include "tools/localserver/core/guild/guild_quests.h"
#include "tools/localserver/core/guild/guild_pvp_season.h"
#include "tools/localserver/core/items/item_craft_feature.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/login/login_feature.h"
#include "tools/localserver/core/mainui/choose_reward_feature.h"
#include "tools/localserver/core/mainui/common_reward_feature.h"
#include "tools/localserver/core/mainui/function_token_feature.h"
#include "tools/localserver/core/mainui/reward_grant.h"
#include "tools/localserver/core/npc/npc_functions.h"
#include "tools/localserver/core/npc/npc_store_feature.h"
#include "tools/localserver/core/pay_activity/pay_activity_feature.h"
#include "tools/localserver/core/modes/fishing/fishing_feature.h"
#include "tools/localserver/core/modes/detective/detective_feature.h"
#include "tools/localserver/core/modes/forest/forest_feature.h"
#include "tools/localserver/core/modes/goldzone/gold_zone_feature.h"
#include "tools/localserver/core/modes/hunting/hunting_feature.h"
#include "tools/localserver/core/modes/gym/gym_feature.h"
#include "tools/localserver/core/modes/nightpvp/night_pvp_feature.h"
#include "tools/localserver/core/modes/train/train_feature.h"
#include "tools/localserver/core/map/map_feature.h"
#include "tools/localserver/core/net/net_feature.h"
#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/npc/npc_fight_feature.h"
#include "tools/localserver/core/pets/dex/pet_dex_feature.h"
#include "tools/localserver/core/pets/formation/common_pet_team_feature.h"
#include "tools/localserver/core/pets/growth/pet_growth_feature.h"
#include "tools/localserver/core/pets/new_skill/new_skill_feature.h"
#include "tools/localserver/core/pets/pet_exchange.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/pets/reset/pet_reset_feature.h"
#include "tools/localserver/core/proxy_player/proxy_player_feature.h"
#include "tools/localserver/core/pvp/grade/grade_feature.h"
#include "tools/localserver/core/pvp/arena/arena_feature.h"
#include "tools/localserver/core/pvp/cross/cross_feature.h"
#include "tools/localserver/core/pvp/duel/duel_feature.h"
#include "tools/localserver/core/pvp/league/league_feature.h"
#include "tools/localserver/core/quest/quest_engine.h"
#include "tools/localserver/core/redeem/redeem_feature.h"
#include "tools/localserver/core/scene_pet/scene_pet_feature.h"
#include "tools/localserver/core/pvp/rank/rank_feature.h"
#include "tools/localserver/core/rank/rank_events_feature.h"
#include "tools/localserver/core/rank/rank_pay_feature.h"
#include "tools/localserver/core/role/role_feature.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/core/runetower/rune_tower_feature.h"
#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/social/chat_feature.h"
#include "tools/localserver/core/social/friends_feature.h"
#include "tools/localserver/core/social/mail_feature.h"
#include "tools/localserver/core/social/guild_chat_members.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/gold_purchase_feature.h"
#include "tools/localserver/core/store/month_card_feature.h"
#include "tools/localserver/core/store/store_feature.h"
#include "tools/localserver/core/store/vip_feature.h"
#include "tools/localserver/core/stylish/stylish_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"
#include "tools/localserver/core/welfare/welfare_feature.h"
#include "tools/localserver/core/activity/outreach/open_game_ad_feature.h"

void RegisterFeatures(ServerContext& ctx) {
  // The one day change every daily feature counts by.
  ctx.WatchDayChange();
  // The order is the order of the migrations of a fresh data folder.
  RegisterNetFeature(ctx);
  RegisterLoginFeature(ctx);
  RegisterRoleFeature(ctx);
  ServerPets& pets = RegisterPetsFeature(ctx);
  // After the pet pushes: the dex counts the pets held on entering the world.
  ServerPetDex& dex = RegisterPetDexFeature(ctx, pets);
  WalkHooks& walk = RegisterWalkFeature(ctx);
  // After the walk feature: the scene's NPCs follow the world entry and every scene change.
  ServerNpcs& npcs = RegisterNpcFeature(ctx, walk);
  // After the pets: the bag goes out after the pet pushes on entering the world.
  ServerItems& items = RegisterItemsFeature(ctx, pets);
  RegisterPetExchangeFeature(ctx, pets, items);
  // After the pets: the rune bag goes out after the pet pushes, and equipping changes a held pet.
  ServerRunes& runes = RegisterRuneFeature(ctx, pets);
  // After the pets, the dex and the bag: an evolution takes materials, changes a held pet and
  // enters the new species in the dex.
  ServerEvolution& evolution = RegisterEvolutionFeature(ctx, pets, items);
  evolution.onEvolved.push_back([&dex](Session& session, const pb::MsgPetInfo& pet) { dex.Caught(session.roleDbid, pet, &session); });
  // After the pets: an unfinished battle is offered after the team push.
  BattleRoad& battles = RegisterBattleFeature(ctx, pets, walk, dex, items);
  ServerBikes& bikes = RegisterBikesFeature(ctx);
  ServerFunctionTokens& tokens = RegisterFunctionTokenFeature(ctx);
  // The currency table, before the features that pay into it.
  ServerCurrency& currency = RegisterCurrencyFeature(ctx);
  // After every store a reward list goes into (power comes with the friend gifts' stamina below):
  // the features paying reward lists grant through it.
  RewardGrants& grants = ctx.Keep<RewardGrants>(ctx, currency, items, pets, runes, bikes);
  // After the currencies and the bag: VIP boxes and card claims pay through them.
  ServerVip& vip = RegisterVipFeature(ctx, grants);
  // Gold for diamonds within the VIP allowance.
  RegisterGoldPurchaseFeature(ctx, currency, vip, grants);
  ServerMonthCards& cards = RegisterMonthCardFeature(ctx, grants);
  // After VIP and the cards: a verified payment credits diamonds (through the grant), cards and the
  // pay total.
  ServerCharge& charge = RegisterChargeFeature(ctx, vip, cards);
  // The activity schedule; the features serving activity claims read its open windows.
  ServerActivities& activities = RegisterActivityFeature(ctx);
  // A won battle's gold goes into it; a bag unlock's diamonds come out of it.
  battles.currency = &currency;
  battles.grants = &grants;
  pets.currency = &currency;
  // A bike is bought with diamonds, an activity bike only while its activity is open.
  bikes.currency = &currency;
  bikes.activities = &activities;
  // Power-ups pay gold and dust; conversions and exchanges grant items.
  runes.currency = &currency;
  runes.items = &items;
  runes.grants = &grants;
  // A gift bag opened and pets exchanged for items grant through them.
  items.grants = &grants;
  // After the currencies: purchases pay diamonds; wild battles spend fatigue.
  ServerStamina& stamina = RegisterStaminaFeature(ctx, currency, vip);
  battles.mayMeetWild = [&stamina](Session& session) { return stamina.Get(session.roleDbid, StaminaKind::Fatigue).value > 0; };
  battles.metWild = [&stamina, &ctx](Session& session) {
    const std::uint32_t held = stamina.Get(session.roleDbid, StaminaKind::Fatigue).value;
    stamina.Spend(session.roleDbid, StaminaKind::Fatigue, std::min(held, ctx.options.encounterFatigue), &session);
  };
  // A VIP level raises the power ceiling.
  vip.onChanged.push_back([&stamina](std::uint64_t role) { stamina.CeilingMayHaveChanged(role); });
  ctx.staminaOf = [&stamina](std::uint64_t role) {
    return std::pair{stamina.Get(role, StaminaKind::Power).value, stamina.Get(role, StaminaKind::Fatigue).value};
  };
  // After the currencies: fashion is bought with them.
  ServerStylish& stylish = RegisterStylishFeature(ctx, currency);
  // After the walk feature's world entry: the map states follow the scene change.
  ServerMaps& maps = RegisterMapFeature(ctx, walk, dex, grants);
  // After the maps: the entry gift follows their entry pushes.
  RegisterCommonRewardFeature(ctx, grants);
  // After the pets and the bag it grants into: the welcome offers follow the entry pushes.
  RegisterChooseRewardFeature(ctx, pets, grants);
  RegisterPetResetFeature(ctx, pets, items, currency, grants);
  RegisterPetGrowthFeature(ctx, pets, items, currency);
  RegisterDegreeFeature(ctx, pets, items, currency);
  ServerIntimacy& intimacy = RegisterIntimacyFeature(ctx, pets, items, currency);
  RegisterNatureFeature(ctx, pets, currency);
  const ServerHeal& heal = RegisterHealFeature(ctx, pets, currency);
  // After the heal, the bag and the function tokens: the NPCs' functions heal, grant and unlock.
  ServerNpcFunctions& npcFunctions = RegisterNpcFunctions(ctx, npcs, walk, grants, heal, tokens);
  // After the NPC functions, the fashion and the pets: the stores read the ended talks, own
  // fashion and revive fossils.
  ServerNpcStores& npcStores = RegisterNpcStoreFeature(ctx, npcs, npcFunctions, items, currency, pets, stylish, grants);
  // After the pets and the currency: the hatch holds pets, charges gold and enters hatched
  // species in the dex.
  ServerHatch& hatch = RegisterHatchFeature(ctx, pets, currency, grants);
  hatch.onHatched.push_back([&dex](Session& session, const pb::MsgPetInfo& pet) { dex.Caught(session.roleDbid, pet, &session); });
  RegisterItemCraftFeature(ctx, items, pets, currency, grants);
  // After the walk, pets and rides: other players are announced with their follow pet and ride.
  ServerProxyPlayers& players = RegisterProxyPlayerFeature(ctx, pets, bikes, walk);
  // A friend's collected gift adds power.
  StaminaFriendGifts& friendStamina = ctx.Keep<StaminaFriendGifts>(ctx, stamina);
  ServerFriends& friends = RegisterFriendsFeature(ctx, players);
  friends.SetStamina(friendStamina);
  grants.SetStamina(&friendStamina);
  // A first-charge tier reached is granted through them.
  charge.SetGrants(grants);
  // After the grants: an accepted redeem code's gifts go through them.
  RegisterRedeemFeature(ctx, grants);
  // After the friends: a whisper goes to a friend only.
  ServerChat& chat = RegisterChatFeature(ctx, friends, pets, items, currency);
  // After the pets: the teams are pushed after the pets they name, and hold back their releases.
  ServerCommonPetTeams& commonTeams = RegisterCommonPetTeamFeature(ctx, pets);
  // After the walk feature's world entry: the scene's pets follow the scene change.
  RegisterScenePetFeature(ctx, walk, battles);
  // After the battles: the level-up skills that found no free slot wait for the player's choice.
  PendingSkills& pendingSkills = RegisterNewSkillFeature(ctx, pets);
  battles.onPetExp.push_back([&pendingSkills](std::uint64_t role, const pb::MsgPetAddExpTotalInfo& gain) {
    for (const auto& learnt : gain.skillinfolist().skillinfo()) {
      if (learnt.isneedreplace()) pendingSkills.Add(role, gain.petid(), learnt.skillid());
    }
  });
  // After the currencies, the bag and the pets: the common stores take the one and grant into the others.
  ServerCommonStore& commonStore = RegisterCommonStoreFeature(ctx, currency, grants, vip);
  // After the currencies and the bag: the daily store pays through the one and grants into the other.
  ServerStore& dailyStore = RegisterStoreFeature(ctx, currency, grants);
  // After the role, pets and common stores: members show their pets, and the guild goods ask the
  // guild's level.
  ServerGuilds& guilds = RegisterGuildFeature(ctx, pets);
  guilds.wanderers = [&players] { return players.Wanderers(); };
  commonStore.guildLevel = [&guilds](std::uint64_t role) { return guilds.GuildLevel(role); };
  chat.SetGuildMembers(ctx.Keep<GuildStoreChatMembers>(guilds));
  // After the guilds, the currencies, the bag and the common stores: donations, boxes, science and
  // red packets pay through the ledger, and the guild goods' purchases push the guild store.
  ServerGuildEconomy& guildEconomy = RegisterGuildEconomyFeature(ctx, guilds, currency, items, commonStore, grants);
  // After the economy and the grants: donations fill the star boxes, whose rewards go through the grants.
  RegisterGuildBenefitsFeature(ctx, guilds, guildEconomy, currency, items, grants);
  // After the guilds, the pets and the grants: guild quests take pets and items and pay through
  // the grants; catches move their targets.
  ServerGuildQuests& guildQuests = RegisterGuildQuestsFeature(ctx, guilds, currency, items, pets, grants);
  battles.onCaught.push_back([&guildQuests](Session& session, std::uint32_t species) { guildQuests.Caught(session, species); });
  // After the guilds and the referee: teams check membership, gym battles run as NPC battles.
  ServerGuildPvp& guildPvp = RegisterGuildPvpFeature(ctx, guilds, pets, battles);
  // After the guilds and the referee: boss battles run as NPC battles of their own room.
  ServerGuildBoss& guildBoss = RegisterGuildBossFeature(ctx, guilds, pets, battles);
  // After the bosses, the city teams and the grants: a city is held by a guild boss, fought with
  // the city team and pays its reward through the grants.
  RegisterGuildPveFeature(ctx, guilds, pets, commonTeams, guildBoss, battles, grants);
  RegisterCommonMsgFeature(ctx);
  // After the walk feature's world entry and the bag: the plots follow the scene change, and a
  // plant or a pick changes the bag.
  RegisterBerryFeature(ctx, walk, items, grants);
  // After the currencies, the bag and the charge: a bought gift bag takes diamonds or a payment and
  // grants into both.
  RegisterGiftBagFeature(ctx, items, currency, charge, grants);
  // After the currencies, the bag and the pets: a draw takes egg points and grants into them.
  RegisterLotteryFeature(ctx, activities, pets, items, currency, runes, grants);
  RegisterLuckPoolFeature(ctx, activities, charge, grants, ctx.options.demoWheelDraws);
  RegisterOpenGameADFeature(ctx);
  // After the currencies and the grants: an offer is paid in diamonds and granted through them.
  RegisterNewerRecruitFeature(ctx, activities, currency, grants);
  // After the walk feature's world entry and the bag: the drops follow the scene change, and a
  // pick grants into the bag; the zones move the role by the walk's scene change and take their
  // cost from the bag.
  RegisterDropFeature(ctx, walk, grants);
  ServerZones& zones = RegisterZoneFeature(ctx, walk, items);
  // After the walk, the bag and the battles: a rod is chosen through an item use, a cast follows
  // the walk reports, and a hooked pet is fought.
  ServerFishing& fishing = RegisterFishingFeature(ctx, walk, items, pets, battles);
  fishing.mayCast = battles.mayMeetWild;
  // After the battles, pets, currencies and bag: a layer is fought through the referee, and its
  // rewards, sweeps and boxes pay through the ledger and the bag.
  ServerTrain& train = RegisterTrainFeature(ctx, pets, currency, items, vip, battles, grants);
  items.onSkillToPlace.push_back(
      [&pendingSkills](std::uint64_t role, std::uint64_t petId, std::uint32_t skillId) { pendingSkills.Add(role, petId, skillId); });
  // After the pets, the currencies and the battles: the league's teams name held pets.
  ServerLeague& league = RegisterLeagueFeature(ctx, pets, battles);
  // After the friends (their black lists) and the battles: an accepted invitation starts a duel.
  RegisterDuelFeature(ctx, friends, battles);
  ServerGrade& grade = RegisterGradeFeature(ctx, league, grants);
  // After the league: the cross league shares its team rules and windows, and its room's store
  // points follow the league's in the referee.
  ServerCrossLeague& crossLeague = RegisterCrossLeagueFeature(ctx, pets, battles);
  // A role searches in one league at a time.
  league.otherQueue = &crossLeague.Queue();
  crossLeague.otherQueue = &league.Queue();
  // After the guild PvP teams and the cross league: guild matches show the cross league's cards.
  RegisterGuildPvpSeasonFeature(ctx, guilds, guildPvp, pets, battles, grants, crossLeague);
  grade.crossRecord = [&crossLeague](std::uint64_t role) {
    const CrossStore::Role r = crossLeague.State(role);
    return ServerGrade::Record{crossLeague.GradeOf(r.point), r.point, crossLeague.PlaceOf(role)};
  };
  // After the pets, the currencies, VIP and the battles: challenges run on the referee; the
  // season grade of the arena mode is its ladder's.
  ServerArena& arena = RegisterArenaFeature(ctx, pets, currency, vip, battles, players, grants);
  grade.arenaRecord = [&arena](std::uint64_t role) {
    const ArenaStore::Role r = arena.State(role);
    return ServerGrade::Record{arena.GradeOf(r.place), r.point, r.place};
  };
  // After the pets, the dex, the wanderers and the arena: the boards read them all; the rank
  // events count catches and read the arena's points.
  ServerRanks& ranks = RegisterRankFeature(ctx, pets, players);
  // The kept fight-power board works a role's power out again once its team was written.
  pets.Store().onTeamWritten.push_back([&ranks](std::uint64_t role) { ranks.TeamWritten(role); });
  ServerRankEvents& rankEvents = RegisterRankEventsFeature(ctx, activities, grants);
  rankEvents.arenaPoints = [&arena](std::uint64_t role) {
    const auto r = arena.Store().Get(role);
    return r ? r->point : 0u;
  };
  battles.onCaught.push_back([&rankEvents](Session& session, std::uint32_t) { rankEvents.CountCatch(session); });
  // The arena score tiers read the points an arena battle settles.
  arena.onPointsSettled.push_back([&rankEvents](Session& session) { rankEvents.PushBaseInfo(session); });
  // After the NPC, pet, bag, currency and rune features: the quests follow their announcements
  // and grant through them; catches count, and the pets function opens with the first quest.
  QuestEngine& quests = RegisterQuestFeature(ctx, walk, npcs, pets, items, runes, grants);
  battles.onCaught.push_back([&quests](Session& session, std::uint32_t species) { quests.Caught(session, species); });
  quests.tokens = &tokens;
  tokens.quests = &ctx.Keep<QuestTokenFacts>(quests);
  // After the quests, maps, zones and stamina: an NPC battle is gated by a quest, costs power, and
  // its wins advance quests, hold the map's stars and a zone's beaten NPCs.
  ServerNpcFights& npcFights = RegisterNpcFightFeature(ctx, walk, npcs, pets, items, currency, battles);
  npcFights.isQuestOver = [&quests](std::uint64_t role, std::uint32_t quest) { return quests.IsOver(role, quest); };
  npcFights.isQuestTargetMet = [&quests](std::uint64_t role, std::uint32_t target) { return quests.IsTargetMet(role, target); };
  npcFights.isQuestWaiting = [&quests](std::uint64_t role, std::uint32_t npc) { return quests.WaitsAt(role, npc); };
  quests.onStatesChanged.push_back([&npcFights](Session& session) { npcFights.RefreshFightStates(session); });
  npcFights.onWon.push_back([&quests, &zones](Session& session, std::uint32_t npc) {
    quests.NpcBattleWon(session, npc);
    zones.Report(session);
  });
  npcFights.hasPower = [&stamina](std::uint64_t role, std::uint32_t n) { return stamina.Get(role, StaminaKind::Power).value >= n; };
  npcFights.spendPower = [&stamina](Session& session, std::uint32_t n) {
    if (n != 0) stamina.Spend(session.roleDbid, StaminaKind::Power, n, &session);
  };
  npcFights.isSceneOpen = [&maps](std::uint64_t role, std::uint32_t scene) { return maps.IsSceneOnOpenMap(role, scene); };
  npcFights.eliteBuyAllowance = [&vip, &ctx](std::uint64_t role) { return EliteNpcBuyAllowance(ctx, vip.Level(role)); };
  npcFights.dropFactor = [&activities] {
    constexpr std::uint32_t kDoubleDropActivity = 17;
    const ScheduledActivity* doubled = activities.OpenEntry(kDoubleDropActivity);
    return doubled != nullptr ? doubled->info.param1() : 1.0f;
  };
  maps.npcStarsOn = [&npcFights](std::uint64_t role, const std::vector<std::uint32_t>& scenes) { return npcFights.StarsOn(role, scenes); };
  zones.beatenNpcs = [&npcFights](std::uint64_t role, const std::vector<std::uint32_t>& ids) { return npcFights.Beaten(role, ids); };
  // After the walk, the battles, the NPC battles, the stamina and the grants: a gym's NPCs are NPC
  // battles of its run, and its passes open the store's and fashion's gym goods; a gold zone counts
  // the zone NPCs the NPC battles report won.
  ServerGyms& gyms = RegisterGymFeature(ctx, walk, pets, npcs, npcFights, grants, battles);
  gyms.hasPower = npcFights.hasPower;
  gyms.spendPower = npcFights.spendPower;
  dailyStore.isPassedGym = [&gyms](std::uint64_t role, std::uint32_t scene) { return gyms.IsPassedScene(role, scene); };
  stylish.isPassedGym = dailyStore.isPassedGym;
  npcStores.isPassedGym = dailyStore.isPassedGym;
  // A gift or forced talk of an NPC is granted only once its trigger row's condition holds here.
  npcFunctions.triggerFacts.questState = [&quests](std::uint64_t role, std::uint32_t quest) { return quests.StateOf(role, quest); };
  npcFunctions.triggerFacts.dexCaught = [&dex](std::uint64_t role) {
    std::uint32_t n = 0;
    for (const auto& seen : dex.Store().List(role)) n += seen.iscatched() ? 1u : 0u;
    return n;
  };
  npcFunctions.triggerFacts.hasTeamPet = [&pets](std::uint64_t role, std::uint32_t petCfgId) {
    for (const StoredPet& p : pets.Store().List(role, PetStore::kTeam)) {
      if (!p.info.isegg() && p.info.petcfgid() == petCfgId) return true;
    }
    return false;
  };
  npcFunctions.triggerFacts.gymFinished = [&gyms](std::uint64_t role, std::uint32_t gym) { return gyms.FinishedCount(role, gym); };
  npcFunctions.triggerFacts.paidCents = [&charge](std::uint64_t role) { return charge.LedgerCents(role); };
  ServerGoldZones& goldZones = RegisterGoldZoneFeature(ctx, walk, items, npcFights, grants);
  goldZones.hasPower = npcFights.hasPower;
  goldZones.spendPower = npcFights.spendPower;
  // After the walk, the maps, the bag, VIP, the pets and the battles: the hunting zone moves the
  // role, takes its ticket, meets pets within the VIP level's allowance at its team's level, and
  // fights or catches them through the referee.
  ServerHunting& hunting = RegisterHuntingFeature(ctx, walk, items, vip, pets, battles, grants);
  // After the battles, the runes and the quests: a tower run fights its guards in the referee, a
  // cleared layer pays drops and a rune, and a tower may open with a quest.
  ServerRuneTower& runeTower = RegisterRuneTowerFeature(ctx, walk, pets, runes, battles, grants);
  runeTower.isQuestOver = [&quests](std::uint64_t role, std::uint32_t quest) { return quests.IsOver(role, quest); };
  // The mailboxes grant through every store a mail's attachments go into.
  RegisterMailFeature(ctx, grants);
  // After the currencies, the bag, VIP and the activities: the welfare claims pay through the
  // ledger and the bag while their activities are open; the level rows name the starter's partner item.
  ServerWelfare& welfare = RegisterWelfareFeature(ctx, grants, vip, activities, pets);
  // After the grant and every feature that reports: the daily tasks count their events and pay
  // through the shared grant.
  RegisterDailyFeature(ctx, grants);
  battles.onCaught.push_back([&ctx](Session& session, std::uint32_t) {
    if (ctx.reportDaily) ctx.reportDaily(session.roleDbid, static_cast<std::uint32_t>(DailyTaskType::eDTT_CatchPet), 1);
  });
  npcFights.onWon.push_back([&ctx](Session& session, std::uint32_t) {
    if (ctx.reportDaily) ctx.reportDaily(session.roleDbid, static_cast<std::uint32_t>(DailyTaskType::eDTT_FightNpc), 1);
  });
  // After the daily tasks: the seven-day rows count the same reports; the login days are welfare's
  // count, and a charge row sells through the verified credit.
  ServerOpenServ& openServ = RegisterOpenServFeature(ctx, grants, currency, pets, charge);
  openServ.loginDays = [&welfare](std::uint64_t role) { return welfare.LoginDays(role); };
  // After the grants and the charge: an entered code and a tier pay through the grants, and a
  // verified payment counts towards the payer's inviter's tiers.
  RegisterInviteFeature(ctx, grants, charge);
  // After the pets, the currencies, VIP and the reward grants: a detective dispatch names held
  // pets within the VIP row's count, and its reward grants through them.
  RegisterDetectiveFeature(ctx, pets, currency, vip, grants);
  // After the pets, the shared teams, the referee and the grants: a layer is fought with the forest
  // team and pays through the grants.
  ServerForest& forest = RegisterForestFeature(ctx, pets, commonTeams, battles, grants);
  // After the leagues, the currencies and the grants: night PvP pairs in its own queue, fights on
  // the referee with the cross league's cards, and a bet's stake and winnings are gold.
  ServerNightPvp& nightPvp = RegisterNightPvpFeature(ctx, pets, battles, crossLeague, currency, grants);
  nightPvp.otherQueues = {&league.Queue(), &crossLeague.Queue()};
  // After the charge, the activities and the grants: the pay activities read the pay ledger and the
  // currency log inside the open windows, and grant through the one reward grant.
  ServerPayActivities& payActivities = RegisterPayActivityFeature(ctx, activities, charge, currency, grants);
  // After the pets, the charge and the activities: the pay rank reads the pay ledger and the
  // currency log inside its window, and an exchange gives up bag pets for its two currencies.
  RegisterRankPayFeature(ctx, activities, pets, grants);
  // After the pay activities: the festival's exchange counts the same verified payments, and its
  // welfare pays free points for catches and won NPC battles.
  ServerFestival& festival = RegisterFestivalFeature(ctx, activities, payActivities, charge, currency, grants);
  battles.onCaught.push_back([&festival](Session& session, std::uint32_t) { festival.Welfare(session, ServerFestival::kWelfareCatchPet); });
  npcFights.onWon.push_back([&festival](Session& session, std::uint32_t) { festival.Welfare(session, ServerFestival::kWelfareWorldNpc); });
  RegisterGuideFeature(ctx);
  // After the pet, quest and NPC battle features: catches and won NPC battles count, and the
  // claims pay through the ledger and the bag.
  ServerAchievements& achievements = RegisterAchievementFeature(ctx, pets, grants);
  battles.onCaught.push_back([&achievements](Session& session, std::uint32_t) {
    achievements.Count(session, static_cast<std::uint32_t>(eAchievementType::eAT_CatchPet), 1);
  });
  npcFights.onWon.push_back([&achievements](Session& session, std::uint32_t) {
    achievements.Count(session, static_cast<std::uint32_t>(eAchievementType::eAT_DefeatedNpc), 1);
  });
  runeTower.onLayerCleared.push_back([&achievements](Session& session, std::uint32_t layer) {
    achievements.Reach(session, static_cast<std::uint32_t>(eAchievementType::eAT_RuneTowerLoayer), layer);
  });
  // Won train layers, hunting entries, won arena challenges, league and cross league battles and
  // finished gyms count; the forest layer, intimacy level and fight power count their highest.
  const auto count = [&achievements](eAchievementType type) {
    return [&achievements, type](std::uint64_t role) { achievements.Count(role, static_cast<std::uint32_t>(type), 1); };
  };
  train.onLayerWon.push_back([c = count(eAchievementType::eAT_PetExpedition)](Session& s, std::uint32_t) { c(s.roleDbid); });
  hunting.onEntered.push_back([c = count(eAchievementType::eAT_Hunting)](Session& s) { c(s.roleDbid); });
  arena.onWon.push_back(count(eAchievementType::eAT_Arena));
  league.onWon.push_back(count(eAchievementType::eAT_PvpLeague));
  crossLeague.onWon.push_back(count(eAchievementType::eAT_CrossLeague));
  gyms.onFinished.push_back([c = count(eAchievementType::eAT_GymStarter)](Session& s, std::uint32_t) { c(s.roleDbid); });
  forest.onHighest.push_back([&achievements](std::uint64_t role, std::uint32_t highest) {
    achievements.Reach(role, static_cast<std::uint32_t>(eAchievementType::eAT_Forest), highest);
  });
  intimacy.onLevelRose.push_back([&achievements](Session& session, std::uint32_t level) {
    achievements.Reach(session, static_cast<std::uint32_t>(eAchievementType::eAT_PetIntimacy), level);
  });
  pets.onFightPowerChanged.push_back([&achievements](Session& session, std::uint32_t power) {
    achievements.Reach(session, static_cast<std::uint32_t>(eAchievementType::eAT_FightPower), power);
  });
}
