#include "tools/localserver/core/features.h"

#include <algorithm>

#include "tools/localserver/core/activity/activity_feature.h"
#include "tools/localserver/core/activity/lottery/lottery_feature.h"
#include "tools/localserver/core/activity/stamina/stamina_feature.h"
#include "tools/localserver/core/battle/battle_feature.h"
#include "tools/localserver/core/berry/berry_feature.h"
#include "tools/localserver/core/bikes/bikes_feature.h"
#include "tools/localserver/core/common/common_msg_feature.h"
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
#include "tools/localserver/core/guild/guild_feature.h"
#include "tools/localserver/core/items/item_craft_feature.h"
#include "tools/localserver/core/items/items_feature.h"
#include "tools/localserver/core/login/login_feature.h"
#include "tools/localserver/core/mainui/choose_reward_feature.h"
#include "tools/localserver/core/mainui/common_reward_feature.h"
#include "tools/localserver/core/mainui/function_token_feature.h"
#include "tools/localserver/core/npc/npc_functions.h"
#include "tools/localserver/core/modes/fishing/fishing_feature.h"
#include "tools/localserver/core/modes/train/train_feature.h"
#include "tools/localserver/core/map/map_feature.h"
#include "tools/localserver/core/net/net_feature.h"
#include "tools/localserver/core/npc/npc_feature.h"
#include "tools/localserver/core/pets/dex/pet_dex_feature.h"
#include "tools/localserver/core/pets/formation/common_pet_team_feature.h"
#include "tools/localserver/core/pets/growth/pet_growth_feature.h"
#include "tools/localserver/core/pets/new_skill/new_skill_feature.h"
#include "tools/localserver/core/pets/pet_exchange.h"
#include "tools/localserver/core/pets/pets_feature.h"
#include "tools/localserver/core/pets/reset/pet_reset_feature.h"
#include "tools/localserver/core/proxy_player/proxy_player_feature.h"
#include "tools/localserver/core/pvp/league/league_feature.h"
#include "tools/localserver/core/scene_pet/scene_pet_feature.h"
#include "tools/localserver/core/role/role_feature.h"
#include "tools/localserver/core/rune/rune_feature.h"
#include "tools/localserver/core/server/server_context.h"
#include "tools/localserver/core/social/friends_feature.h"
#include "tools/localserver/core/store/currency_feature.h"
#include "tools/localserver/core/store/month_card_feature.h"
#include "tools/localserver/core/store/store_feature.h"
#include "tools/localserver/core/store/vip_feature.h"
#include "tools/localserver/core/stylish/stylish_feature.h"
#include "tools/localserver/core/walk/walk_feature.h"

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
  RegisterRuneFeature(ctx, pets);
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
  // After the currencies and the bag: VIP boxes and card claims pay through them.
  ServerVip& vip = RegisterVipFeature(ctx, currency, items);
  RegisterMonthCardFeature(ctx, currency);
  // The activity schedule; the features serving activity claims read its open windows.
  RegisterActivityFeature(ctx);
  // A won battle's gold goes into it; a bag unlock's diamonds come out of it.
  battles.currency = &currency;
  pets.currency = &currency;
  // After the currencies: purchases pay diamonds; wild battles spend fatigue.
  ServerStamina& stamina = RegisterStaminaFeature(ctx, currency, vip);
  battles.mayMeetWild = [&stamina](Session& session) { return stamina.Get(session.roleDbid, StaminaKind::Fatigue).value > 0; };
  battles.metWild = [&stamina, &ctx](Session& session) {
    const std::uint32_t held = stamina.Get(session.roleDbid, StaminaKind::Fatigue).value;
    stamina.Spend(session.roleDbid, StaminaKind::Fatigue, std::min(held, ctx.options.encounterFatigue), &session);
  };
  items.addPower = [&stamina](std::uint64_t role, std::uint32_t n) { return stamina.AddPowerBelowTopLimit(role, n); };
  items.powerAdded = [&stamina](Session& session) { stamina.PushInfo(session, StaminaKind::Power); };
  ctx.staminaOf = [&stamina](std::uint64_t role) {
    return std::pair{stamina.Get(role, StaminaKind::Power).value, stamina.Get(role, StaminaKind::Fatigue).value};
  };
  // After the currencies: fashion is bought with them.
  RegisterStylishFeature(ctx, currency);
  // After the walk feature's world entry: the map states follow the scene change.
  RegisterMapFeature(ctx, walk, items, dex, currency);
  // After the maps: the entry gift follows their entry pushes.
  RegisterCommonRewardFeature(ctx, currency);
  // After the pets and the bag it grants into: the welcome offers follow the entry pushes.
  RegisterChooseRewardFeature(ctx, pets, items);
  RegisterPetResetFeature(ctx, pets, items, currency);
  RegisterPetGrowthFeature(ctx, pets, items, currency);
  RegisterDegreeFeature(ctx, pets, items, currency);
  RegisterIntimacyFeature(ctx, pets, items, currency);
  RegisterNatureFeature(ctx, pets, currency);
  const ServerHeal& heal = RegisterHealFeature(ctx, pets, currency);
  // After the heal, the bag and the function tokens: the NPCs' functions heal, grant and unlock.
  RegisterNpcFunctions(ctx, npcs, walk, items, heal, tokens);
  // After the pets and the currency: the hatch holds pets, charges gold and enters hatched
  // species in the dex.
  ServerHatch& hatch = RegisterHatchFeature(ctx, pets, currency);
  hatch.onHatched.push_back([&dex](Session& session, const pb::MsgPetInfo& pet) { dex.Caught(session.roleDbid, pet, &session); });
  RegisterItemCraftFeature(ctx, items, pets, currency);
  // After the walk, pets and rides: other players are announced with their follow pet and ride.
  ServerProxyPlayers& players = RegisterProxyPlayerFeature(ctx, pets, bikes, walk);
  // A friend's collected gift adds power.
  RegisterFriendsFeature(ctx, players).SetStamina(ctx.Keep<StaminaFriendGifts>(ctx, stamina));
  // After the pets: the teams are pushed after the pets they name, and hold back their releases.
  RegisterCommonPetTeamFeature(ctx, pets);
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
  ServerCommonStore& commonStore = RegisterCommonStoreFeature(ctx, currency, items, pets);
  // After the currencies and the bag: the daily store pays through the one and grants into the other.
  RegisterStoreFeature(ctx, currency, items);
  // After the role, pets and common stores: members show their pets, and the guild goods ask the
  // guild's level.
  ServerGuilds& guilds = RegisterGuildFeature(ctx, pets);
  guilds.wanderers = [&players] { return players.Wanderers(); };
  commonStore.guildLevel = [&guilds](std::uint64_t role) { return guilds.GuildLevel(role); };
  RegisterCommonMsgFeature(ctx);
  // After the walk feature's world entry and the bag: the plots follow the scene change, and a
  // plant or a pick changes the bag.
  RegisterBerryFeature(ctx, walk, items);
  // After the currencies and the bag: a bought gift bag takes diamonds and grants into both.
  RegisterGiftBagFeature(ctx, items, currency);
  // After the currencies, the bag and the pets: a draw takes egg points and grants into them.
  RegisterLotteryFeature(ctx, pets, items, currency);
  // After the walk feature's world entry and the bag: the drops follow the scene change, and a
  // pick grants into the bag; the zones move the role by the walk's scene change and take their
  // cost from the bag.
  RegisterDropFeature(ctx, walk, items);
  RegisterZoneFeature(ctx, walk, items);
  // After the walk, the bag and the battles: a rod is chosen through an item use, a cast follows
  // the walk reports, and a hooked pet is fought.
  RegisterFishingFeature(ctx, walk, items, pets, battles);
  // After the battles, pets, currencies and bag: a layer is fought through the referee, and its
  // rewards, sweeps and boxes pay through the ledger and the bag.
  RegisterTrainFeature(ctx, pets, currency, items, vip, battles);
  items.onSkillToPlace.push_back(
      [&pendingSkills](std::uint64_t role, std::uint64_t petId, std::uint32_t skillId) { pendingSkills.Add(role, petId, skillId); });
  // After the pets, the currencies and the battles: the league's teams name held pets.
  RegisterLeagueFeature(ctx, pets, battles);
}
