/*
 * Answers which function a request or an egg machine belongs to. The requests sit in a constant
 * list grouped by feature; the first lookup copies and sorts it by request id, and later calls
 * share that sorted copy. FunctionRequests hands out a view of it, while FunctionOfRequest
 * searches it by halves. Egg machines are told apart by draw type instead of request id, so they
 * go through a small switch that does not touch the table.
 */
#include "mainui/unlock/function_requests.h"

#include <algorithm>
#include <array>

namespace {

using F = eFunctionTokenType;

// Gives every row the same type, which lets std::array deduce both its element type and its length
// from the list. Bare brace pairs would not deduce, and a hand-written length would have to be
// changed with each new row.
constexpr FunctionRequest G(MsgTypes type, F function) { return {type, function}; }

// Sorted once below, so the list may follow the features.
constexpr std::array kListed{
    // Friends, and the stamina they give each other.
    G(MSG_FRIEND_REQUEST_REQ, F::eFTT_Friend), G(MSG_FRIEND_RESPONSE_REQ, F::eFTT_Friend),
    G(MSG_FRIEND_DELETE_REQ, F::eFTT_Friend), G(MSG_FRIEND_SEARCH_ONE_PLAYER_REQ, F::eFTT_Friend),
    G(MSG_FRIEND_SEARCH_PLAYER_LIST_REQ, F::eFTT_Friend), G(MSG_FRIEND_SEND_POWER_REQ, F::eFTT_Friend),
    G(MSG_FRIEND_GET_POWER_REQ, F::eFTT_Friend),
    // Pet growth screens.
    G(MSG_PET_TEAM_UPGRATE_STAR_REQ, F::eFTT_PetReinforce), G(MSG_PET_DEGREE_UP_REQ, F::eFTT_PetDegree),
    G(MSG_PET_DEGREE_WEAR_ITEM_REQ, F::eFTT_PetDegree), G(MSG_PET_DEGREE_QUICKWEAR_ITEM_REQ, F::eFTT_PetDegree),
    G(MSG_PET_DEGREE_COMPOSITE_REQ, F::eFTT_PetDegree), G(MSG_PETINTIMACY_UPLV_REQ, F::eFTT_Intimacy),
    G(MSG_PETINTIMACY_WASH_REQ, F::eFTT_Intimacy), G(MSG_PETINTIMACY_LOCKATTR_REQ, F::eFTT_Intimacy),
    G(MSG_PET_INTIMACYCONVERT_REQ, F::eFTT_Intimacy), G(MSG_PETTRAIN_UPLV_REQ, F::eFTT_Train),
    G(MSG_PETTRAIN_BREAK_REQ, F::eFTT_Train), G(MSG_PETTRAIN_ITEMCHANGE_REQ, F::eFTT_Train),
    // Pet evolution, pet reset and the items a pet carries.
    G(MSG_PET_TEAM_EVOLUTION_REQ, F::eFTT_PetEvolution), G(MSG_PET_RESETINFO_REQ, F::eFTT_PetReset),
    G(MSG_PET_RESET_REQ, F::eFTT_PetReset), G(MSG_CARRY_ITEM_REQ, F::eFTT_WearItem), G(MSG_PET_TAKEOFF_ITEM_REQ, F::eFTT_WearItem),
    // Runes.
    G(MSG_RUNE_EQUIP_REQ, F::eFTT_Rune), G(MSG_RUNE_TAKEOFF_REQ, F::eFTT_Rune), G(MSG_RUNE_LOCK_REQ, F::eFTT_Rune),
    G(MSG_RUNE_CONVERT_REQ, F::eFTT_Rune), G(MSG_RUNE_EXCHANGE_REQ, F::eFTT_Rune),
    G(MSG_RUNE_EXCHANGE_PREVIEW_REQ, F::eFTT_Rune), G(MSG_RUNE_POWERUP_REQ, F::eFTT_RuneReinforce),
    G(MSG_RUNE_POWERUP_TEN_REQ, F::eFTT_RuneReinforce),
    // The store and fashion.
    G(MSG_STORE_BUY_ITEM_REQ, F::eFTT_Store), G(MSG_BAGSTYLISH_BUY_REQ, F::eFTT_Stylish),
    G(MSG_WEARSTYLISH_CHANGE_REQ, F::eFTT_Stylish), G(MSG_WEARSTYLISH_CHANGE_HAIR_REQ, F::eFTT_Stylish),
    G(MSG_WEARSTYLISH_TAKEOFF_HAT_REQ, F::eFTT_Stylish),
    // The challenges' modes.
    G(MSG_HUNTINGFIELD_DAYINFO_REQ, F::eFTT_Hunter), G(MSG_HUNTINGFIELD_ENTER_REQ, F::eFTT_Hunter),
    G(MSG_HUNTINGFIELD_EXIT_REQ, F::eFTT_Hunter), G(MSG_HUNTINGFIELD_FIGHTPET_REQ, F::eFTT_Hunter),
    G(MSG_HUNTINGFIELD_ONEKEYCATCH_REQ, F::eFTT_Hunter), G(MSG_HUNTINGFIELD_ONEKEYMEET_REQ, F::eFTT_Hunter),
    G(MSG_RUNETOWER_TOWER_INFO_REQ, F::eFTT_RuneTower), G(MSG_RUNETOWER_FIGHT_REQ, F::eFTT_RuneTower),
    G(MSG_RUNETOWER_FIGHT_NEXT_LAYER_REQ, F::eFTT_RuneTower), G(MSG_RUNETOWER_CONTINUE_FIGHT_REQ, F::eFTT_RuneTower),
    G(MSG_RUNETOWER_AUTO_FIGHT_REQ, F::eFTT_RuneTower), G(MSG_EXPEDITION_ENTER_TEAM_REQ, F::eFTT_TrainChallenge),
    G(MSG_EXPEDITION_QUIT_TEAM_REQ, F::eFTT_TrainChallenge), G(MSG_EXPEDITION_BATTLE_REQ, F::eFTT_TrainChallenge),
    G(MSG_EXPEDITION_CONTINUE_BATTLE_REQ, F::eFTT_TrainChallenge), G(MSG_EXPEDITION_QUIT_BATTLE_REQ, F::eFTT_TrainChallenge),
    G(MSG_EXPEDITION_FIGHTNPC_REQ, F::eFTT_TrainChallenge), G(MSG_EXPEDITION_NPCPETINFO_REQ, F::eFTT_TrainChallenge),
    G(MSG_EXPEDITION_BOXRWD_GET_REQ, F::eFTT_TrainChallenge), G(MSG_EXPEDITION_RESET_REQ, F::eFTT_TrainChallenge),
    G(MSG_EXPEDITION_SWEEP_REQ, F::eFTT_TrainChallenge),
    // The forest tower, night PvP and the detective, script screens their go-to buttons open.
    G(MSG_FOREST_TOWER_LAYERINFO_REQ, F::eFTT_Forest), G(MSG_FOREST_BATTLE_REQ, F::eFTT_Forest),
    G(MSG_FOREST_RESET_REQ, F::eFTT_Forest), G(MSG_FOREST_RANK_REQ, F::eFTT_Forest), G(MSG_FOREST_GETRWDBOX_REQ, F::eFTT_Forest),
    G(MSG_FOREST_SWEEP_REQ, F::eFTT_Forest), G(MSG_NIGHTPVP_ENTROLL_REQ, F::eFTT_NightPvp),
    G(MSG_NIGHTPVP_ENTER_SCENE_REQ, F::eFTT_NightPvp), G(MSG_NIGHTPVP_SELECTPET_AND_FIGHT_REQ, F::eFTT_NightPvp),
    G(MSG_NIGHTPVP_DIVISIONINFO_REQ, F::eFTT_NightPvp), G(MSG_NIGHTPVP_DIVISIONPAIRINFO_REQ, F::eFTT_NightPvp),
    G(MSG_NIGHTPVP_BET_REQ, F::eFTT_NightPvp), G(MSG_NIGHTPVP_LOOKBATTLE_REQ, F::eFTT_NightPvp),
    G(MSG_DETECTIVE_REFRESH_REQ, F::eFTT_Detective), G(MSG_DETECTIVE_QUICK_FINISH_REQ, F::eFTT_Detective),
    G(MSG_DETECTIVE_GETRWD_REQ, F::eFTT_Detective), G(MSG_DETECTIVE_DISPATCHPET_REQ, F::eFTT_Detective),
    // PvP: the arena, the two leagues, the ranking, duel invitations. The arena's pet attribute
    // table is read by every client as it enters the world, so it stays open.
    G(MSG_ARENA_ADDPET_TO_TEAM_REQ, F::eFTT_ArenaLeague), G(MSG_ARENA_REMOVEPET_FROM_TEAM_REQ, F::eFTT_ArenaLeague),
    G(MSG_ARENA_SWITCHPET_TEAMPET_REQ, F::eFTT_ArenaLeague), G(MSG_ARENA_REFRESH_PLAYER_LIST_REQ, F::eFTT_ArenaLeague),
    G(MSG_ARENA_FIGHT_REQ, F::eFTT_ArenaLeague), G(MSG_ARENA_FIGHT_DEFEATED_USER_REQ, F::eFTT_ArenaLeague),
    G(MSG_ARENA_BUY_ARENAINVITE_REQ, F::eFTT_ArenaLeague), G(MSG_ARENA_RANK_LIST_REQ, F::eFTT_ArenaLeague),
    G(MSG_PVPLEAGUE_ADDPET_TO_TEAM_REQ, F::eFTT_PvpLeague),
    G(MSG_PVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, F::eFTT_PvpLeague), G(MSG_PVPLEAGUE_START_SEARCH_REQ, F::eFTT_PvpLeague),
    G(MSG_PVPLEAGUE_CANCEL_SEARCH_REQ, F::eFTT_PvpLeague), G(MSG_PVPLEAGUE_RANKLIST_REQ, F::eFTT_PvpLeague),
    G(MSG_PVPLEAGUE_RULEDESC_REQ, F::eFTT_PvpLeague), G(MSG_CROSSPVPLEAGUE_ADDPET_TO_TEAM_REQ, F::eFTT_CrossServPvp),
    G(MSG_CROSSPVPLEAGUE_REMOVEPET_FROM_TEAM_REQ, F::eFTT_CrossServPvp),
    G(MSG_CROSSPVPLEAGUE_START_SEARCH_REQ, F::eFTT_CrossServPvp), G(MSG_CROSSPVPLEAGUE_CANCEL_SEARCH_REQ, F::eFTT_CrossServPvp),
    G(MSG_CROSSPVPLEAGUE_RANK_REQ, F::eFTT_CrossServPvp), G(MSG_CROSSPVPLEAGUE_RULEDESC_REQ, F::eFTT_CrossServPvp),
    G(MSG_RANK_RANKLIST_REQ, F::eFTT_RankList), G(MSG_RANK_LIKE_REQ, F::eFTT_RankList),
    G(MSG_INVITEPVP_INVITE_REQ, F::eFTT_InvitePvp), G(MSG_INVITEPVP_ACCEPT_REQ, F::eFTT_InvitePvp),
    G(MSG_INVITEPVP_CANCEL_REQ, F::eFTT_InvitePvp), G(MSG_FIGHT_SURGE_REQ, F::eFTT_Surge),
    // The guild, its economy, its red packets and its fights.
    G(MSG_CONSORTIA_CREATE_CONSORTIA_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_JOIN_CONSORTIA_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_QUIT_CONSORTIA_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_DISSOLVE_CONSORTIA_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_ACCEPT_APPLYER_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_REJECT_APPLYER_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_REJECTALL_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_INVITE_MEMBER_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_FIRE_MEMBER_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_AUTHORIZE_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_DEAUTHORIZE_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_CONSORTIA_LIST_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_CONSORTIA_INFO_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_BASEINFO_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_ADVANCE_SEARCH_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_RECOMMEND_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_RANKLIST_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_SETTING_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_CHANGESTYLE_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_SEND_CHAT_MSG_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_DONATE_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_DONATE_GETBOX_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_QUEST_ACTION_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_QUEST_SUBMITITEM_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_REFRESH_QUEST_REQ, F::eFTT_Consortia), G(MSG_CONSORTIASCITECH_UPLV_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIAPRAY_REQ, F::eFTT_Consortia), G(MSG_CONSORTIAPRAY_SWITCH_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIARP_GIVEPOCKET_REQ, F::eFTT_Consortia), G(MSG_CONSORTIARP_GETPOCKET_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIARP_POCKET_GETINFO_REQ, F::eFTT_Consortia), G(MSG_CONSORTIARP_RANK_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIARP_WELFARERECORD_REQ, F::eFTT_Consortia), G(MSG_CONSORTIABOSS_BATTLE_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIABOSS_RANKDAMAGELIST_REQ, F::eFTT_Consortia), G(MSG_CONSORTIABOSS_SUMMON_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIAGYM_BATTLE_REQ, F::eFTT_Consortia), G(MSG_CONSORTIAGYM_BOXRWD_GET_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIAGYM_MEMBERPOINT_REQ, F::eFTT_Consortia), G(MSG_CONSORTIAPVE_BATTLE_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIAPVE_CITYGETRWD_REQ, F::eFTT_Consortia), G(MSG_CONSORTIAPVE_CITYINFO_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIAPVE_CITYMEMBERINFO_REQ, F::eFTT_Consortia), G(MSG_CONSORTIAPVP_GETBOXRWD_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIAPVP_RANK_REQ, F::eFTT_Consortia), G(MSG_CONSORTIAPVP_TEAM_ACTION_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIAPVP_TEAM_BATTLEREPORT_REQ, F::eFTT_Consortia), G(MSG_CONSORTIAPVP_TEAM_CREATE_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIAPVP_TEAM_ENTER_REQ, F::eFTT_Consortia), G(MSG_CONSORTIAPVP_TEAM_INVITE_MEMBERINFO_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIAPVP_TEAM_INVITE_REQ, F::eFTT_Consortia), G(MSG_CONSORTIAPVP_TEAM_INVITE_RESPONSE_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIAPVP_TEAM_LISTINFO_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIA_STORE_REFRESH_REQ, F::eFTT_Consortia), G(MSG_CONSORTIA_STORE_BUYITEM_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIABOX_GETRWD_REQ, F::eFTT_Consortia), G(MSG_CONSORTIABOX_MEMBERINFO_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIARP_WELFARE_GET_REQ, F::eFTT_Consortia), G(MSG_CONSORTIAPVP_STARTSEARCH_REQ, F::eFTT_Consortia),
    G(MSG_CONSORTIAPVP_CANCELSEARCH_REQ, F::eFTT_Consortia),
    // Daily tasks, achievements and the map's rewards.
    G(MSG_DAILY_GET_REWARD_REQ, F::eFTT_DailyQuest), G(MSG_DAILY_GETRWDBOX_REQ, F::eFTT_DailyQuest),
    G(MSG_ACHIEVEMENT_GET_REWARD_REQ, F::eFTT_Achieve), G(MSG_ACHIEVEMENT_GETBOX_REQ, F::eFTT_Achieve),
    G(MSG_MAP_FLY_REQ, F::eFTT_Map), G(MSG_MAP_GETRWD_REQ, F::eFTT_Map), G(MSG_MAP_NPCSTAR_GETREWARD_REQ, F::eFTT_Map),
    // The egg lottery and its line card.
    G(MSG_LOTTERYEGG_DRAW_REQ, F::eFTT_LotteryEgg), G(MSG_LOTTERYEGG_CONVERT_EGGPOINT_REQ, F::eFTT_LotteryEgg),
    G(MSG_LOTTERYEGG_CONVERT_LOTTERYTOKEN_REQ, F::eFTT_LotteryEgg), G(MSG_LOTTERY_UI_INFO_REQ, F::eFTT_LotteryEgg),
    G(MSG_LOTTERY_DRAW_REQ, F::eFTT_LotteryEgg), G(MSG_LOTTERY_GET_REWARD_REQ, F::eFTT_LotteryEgg),
    G(MSG_LOTTERY_MOVING_NUMBER_REQ, F::eFTT_LotteryEgg), G(MSG_LOTTERY_RESET_REWARD_REQ, F::eFTT_LotteryEgg),
    // The activity window's pay activities and the welfare window's panels.
    G(MSG_CHARGE_REWARD_GETREWARD_REQ, F::eFTT_Activity), G(MSG_DAILYDIAMOND_REWARD_GET_RWD_REQ, F::eFTT_Activity),
    G(MSG_DAILYPAYREWARD_GETREWARD_REQ, F::eFTT_Activity), G(MSG_DAYPAYACCMULATE_REQ, F::eFTT_Activity),
    G(MSG_DIAMOND_REWARD_GETRWD_REQ, F::eFTT_Activity), G(MSG_GROWTHFUND_GETRWD_REQ, F::eFTT_Activity),
    G(MSG_LIMITEDTIME_CHARGE_GET_RWD_REQ, F::eFTT_Activity), G(MSG_ONEPAY_GETRWD_REQ, F::eFTT_Activity),
    G(MSG_DAILY_SIGN_SIGN_REQ, F::eFTT_Welfare), G(MSG_DAILY_SIGN_GETBOX_REQ, F::eFTT_Welfare),
    G(MSG_LEVEL_REWARD_GETREWARD_REQ, F::eFTT_Welfare), G(MSG_ACCUMULATE_LOGIN_REWARD_REQ, F::eFTT_Welfare),
    G(MSG_INVITE_REWARD_GET_REWARD_REQ, F::eFTT_Welfare), G(MSG_INVITE_REWARD_BEINVITED_REQ, F::eFTT_Welfare),
    // The luck wheel and the festival: an activity shows only while the activity function is open.
    G(MSG_LUCKWHEEL_DRAW_REQ, F::eFTT_Activity), G(MSG_LUCKWHEEL_GETBOXRWD_REQ, F::eFTT_Activity),
    G(MSG_LUCKWHEEL_SERVERPLAYEGETRWD_REQ, F::eFTT_Activity), G(MSG_FESTIVALPAY_GETRWD_REQ, F::eFTT_Activity),
    // The ranking rewards, tabs of the welfare window.
    G(MSG_RANK_ARENA_GETREWARD_REQ, F::eFTT_Welfare), G(MSG_RANK_CATCHPET_GETREWARD_REQ, F::eFTT_Welfare),
    G(MSG_NEWERRECRUIT_BUY_REQ, F::eFTT_NewerRecruit),
};

// Returns a reference to one array that lives as long as the program, so callers may keep views
// into it. The length comes from kListed, so a row added there needs no change here.
const std::array<FunctionRequest, kListed.size()>& Sorted() {
  // A local static is built once, on the first call, and the language guarantees that even if
  // several threads arrive together. Calls after that cost no sorting.
  static const auto sorted = [] {
    // The source list is constexpr and cannot be sorted in place; auto drops the const, so this is
    // a copy that can be changed.
    auto out = kListed;
    // Orders by request id alone and ignores the function. Two rows with the same id would end up
    // in an unspecified order, and the lookup would return whichever came first, so an id should
    // be listed once. This order must also match the comparison in FunctionOfRequest; change one
    // and the other has to follow, or the search by halves misses rows that are in the table.
    std::sort(out.begin(), out.end(), [](const FunctionRequest& a, const FunctionRequest& b) { return a.type < b.type; });
    return out;
  }();
  return sorted;
}

// The carry-item egg and the rune egg, by their activity types.
constexpr std::uint32_t kCarryItemEgg = 31;
constexpr std::uint32_t kRuneEgg = 33;

}  // namespace

// The span points into the sorted static array and copies nothing, so it stays valid after the
// call. It is read-only, which keeps callers from breaking the order the search depends on.
std::span<const FunctionRequest> FunctionRequests() { return Sorted(); }

// An empty result means the id has no row, which is different from any function value, so callers
// have to test the optional before using it. The function comes from the request id alone: what
// the message carries, such as the egg machine being drawn, plays no part here.
std::optional<eFunctionTokenType> FunctionOfRequest(MsgTypes type) {
  const auto& sorted = Sorted();
  // Finds the first row whose id is not below the one asked for, halving the range at each step.
  // The comparison takes a row on the left and a bare id on the right, so no dummy row has to be
  // built for the search.
  const auto it = std::lower_bound(sorted.begin(), sorted.end(), type, [](const FunctionRequest& g, MsgTypes t) { return g.type < t; });
  // The search gives a position even when the id is missing. With rows 10, 20 and 30, asking for
  // 20 lands on 20 and matches; asking for 25 lands on 30, whose id differs; asking for 40 lands
  // on the end. The end test has to come first, because the end position has no row to read.
  if (it == sorted.end() || it->type != type) return std::nullopt;
  return it->function;
}

// The egg lottery's draw request maps to eFTT_LotteryEgg in the table, whatever machine it names.
// This adds the machine's own function where there is one, so a caller that wants both conditions
// has to ask both lookups.
std::optional<eFunctionTokenType> FunctionOfEggMachine(std::uint32_t drawType) {
  // Draw types are plain numbers, so values with no case are expected input and not an error. For
  // example, 31 gives eFTT_LotteryCarryItemEgg, 33 gives eFTT_LotteryRuneEgg, and 32 falls to the
  // default. A new machine with its own function needs a constant above and a case here.
  switch (drawType) {
    case kCarryItemEgg: return F::eFTT_LotteryCarryItemEgg;
    case kRuneEgg: return F::eFTT_LotteryRuneEgg;
    // Empty says that the machine has no function of its own. It says nothing about whether the
    // egg screen's function is open.
    default: return std::nullopt;
  }
}
