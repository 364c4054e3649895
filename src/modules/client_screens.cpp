/*
 * Makes the client's feature screens known to UIMgr and does two later jobs on them by name.
 * RegisterClientScreens hands over the classes, some directly through RegisterUIType and some
 * through a feature library's own group function, and it must run before the manager's Init. From
 * then on a screen is reached by its class name as a string: CloseLoginRoadScreens looks up the
 * login names that way and hides those still visible, and CreateAnnouncementScreens builds
 * FuncOpenUI once the pre-load screens are ready. Apart from a constant name list no state is kept
 * here; the screens live in the manager passed in.
 */
#include "modules/client_screens.h"

#include <array>
#include <string_view>

#include "activity/lottery/lottery_screens.h"
#include "activity/luckpool/luck_pool_ui.h"
#include "activity/outreach/redeem_code_ui.h"
#include "activity/outreach/write_invte_code_ui.h"
#include "activity/outreach/share2_ui.h"
#include "activity/outreach/share_ui.h"
#include "activity/outreach/open_game_ad_ui.h"
#include "activity/outreach/newer_recruit_ui.h"
#include "modes/entry/challenge_enter_ui.h"
#include "modes/hunting/ui/hunting_zone_catch_ui.h"
#include "modes/hunting/ui/hunting_zone_scene_ui.h"
#include "modes/hunting/ui/hunting_zone_ui.h"
#include "modes/train/ui/train_challenge_three_ui.h"
#include "modes/train/ui/train_challenge_two_ui.h"
#include "modes/train/ui/train_challenge_ui.h"
#include "pvp/arena/ui/arena_new_ui.h"
#include "pvp/arena/ui/arena_rank_screens.h"
#include "pvp/arena/ui/arena_reward_screens.h"
#include "pvp/arena/ui/arena_side_screens.h"
#include "item/ui/bag/bag_ui.h"
#include "store/ui/buy_arena_invite_ui.h"
#include "store/ui/buy_currency_point_ui.h"
#include "store/ui/buy_gold_ui.h"
#include "store/ui/currency_ui.h"
#include "store/ui/mall/buy_item_ui.h"
#include "store/ui/mall/store_ui.h"
#include "store/ui/purchase/buy_bike_ui.h"
#include "store/ui/purchase/buy_incubator_ui.h"
#include "store/ui/purchase/buy_item_success_ui.h"
#include "store/ui/first_charge_reward_ui.h"
#include "store/ui/official_pay_ui.h"
#include "store/ui/vip_buy_ui.h"
#include "store/ui/quick_month_card_ui.h"
#include "activity/ui/activity_desc_ui.h"
#include "activity/ui/activity_ui.h"
#include "activity/ui/rank_pay_exchange_ui.h"
#include "activity/ui/activity2_ui.h"
#include "pet/growth/degree/degree_screens.h"
#include "pet/growth/intimacy/intimacy_screens.h"
#include "item/ui/item_add_pet_exp_ui.h"
#include "item/ui/nature/pet_new_character_ui.h"
#include "item/giftbag/item_gift_bag_use_ui.h"
#include "pet/growth/hatch/hatch_egg_pass_ui.h"
#include "pet/growth/hatch/hatch_pet_ui.h"
#include "pet/growth/incubator/pet_incubator_center_ui.h"
#include "pet/growth/hatch/hatch_select_pet_ui.h"
#include "item/ui/sale/item_sale_ui.h"
#include "item/ui/synthesis/fragment_switch_ui.h"
#include "item/ui/synthesis/item_convert_ui.h"
#include "item/ui/synthesis/item_pieces_merge_ui.h"
#include "item/ui/item_press_ui.h"
#include "item/stylish/stylish_store_ui.h"
#include "item/stylish/stylish_wear_ui.h"
#include "item/ui/pet_wear_item_ui.h"
#include "item/ui/select_mutil_items_ui.h"
#include "item/ui/pet_item_use_ui.h"
#include "item/ui/pet_use_item_ui.h"
#include "item/ui/item_select_frame_ui.h"
#include "item/ui/select_item_ui.h"
#include "item/ui/skill_item_use_ui.h"
#include "item/ui/skill_machine_ui.h"
#include "battle/catch/fight_catch_pet_ui.h"
#include "item/perfect_catch/perfect_catch_pet_ui.h"
#include "battle/ui/fight_screens.h"
#include "login/debug/gm_ui.h"
#include "login/role/role_screens.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/hud/hints_ui.h"
#include "pvp/grade/pvp_grade_screens.h"
#include "pvp/cross/ui/cross_serv_pvp_result_ui.h"
#include "pvp/cross/ui/cross_serv_pvp_ui.h"
#include "pvp/cross/screens/cross_serv_pvp_rank_ui.h"
#include "pvp/cross/screens/cross_serv_pvp_reward_ui.h"
#include "pvp/cross/screens/cross_serv_rule_ui.h"
#include "pvp/duel/ui/accept_pvp_box_ui.h"
#include "pvp/duel/ui/invite_pvp_ui.h"
#include "pvp/league/ui/league_enter_ui.h"
#include "pvp/league/ui/pvp_league_match_ui.h"
#include "pvp/league/ui/pvp_league_reward_ui.h"
#include "pvp/league/ui/pvp_league_rule_ui.h"
#include "pvp/league/ui/pvp_league_ui.h"
#include "pvp/league/ui/pvp_ticket_info_ui.h"
#include "mainui/hud/icons/main_icon_ui.h"
#include "mainui/hud/shortcut/shortcut_ui.h"
#include "mainui/reward/choose_reward_ui.h"
#include "ui/common/common_pvp_rank_ui.h"
#include "mainui/reward/reward_fly_ui.h"
#include "mainui/reward/reward_preview_ui.h"
#include "mainui/reward/reward_ratio_ui.h"
#include "quest/achievement/ui/achievement_dot_ui.h"
#include "quest/guide/ui/guide_ui.h"
#include "quest/ui/quest_info_ui.h"
#include "quest/ui/quest_select_screens.h"
#include "quest/ui/quest_ui.h"
#include "mainui/reward/reward_ui.h"
#include "mainui/reward/show_reward_ui.h"
#include "mainui/unlock/function_notice_ui.h"
#include "login/ui/login_screens.h"
#include "pet/ui/pet_screens.h"
#include "pet/ui/dex/pet_dex_screens.h"
#include "pet/select/select_pet_screens.h"
#include "ui/base_ui.h"
#include "ui/ui_mgr.h"
#include "world/player/player_head_ui.h"
#include "world/player/player_change_lv_ui.h"
#include "world/player/player_info_ui.h"
#include "world/player/player_title_info_ui.h"
#include "world/player/select_head_image_ui.h"
#include "world/map/map_ui.h"
#include "world/map/mini_map_ui.h"
#include "activity/stamina/stamina_screens.h"
#include "activity/openserv/seven_day_activity_ui.h"
#include "world/map/world_map_ui.h"
#include "world/pets/hint/grass_hint_ui.h"
#include "world/ui/proxy_player_screens.h"
#include "world/pets/scene_pet_talk_ui.h"
#include "npc/talk/npc_talk_ui.h"
#include "rune/screens/rune_convert_new_ui.h"
#include "rune/screens/rune_convert_ui.h"
#include "rune/screens/rune_press_ui.h"
#include "rune/screens/rune_reinforce_ui.h"
#include "rune/tower/rune_tower_npc_talk_ui.h"
#include "item/stylish/npc_stylish_store_ui.h"
#include "npc/store/npc_hair_store_ui.h"
#include "npc/store/npc_store_ui.h"
#include "npc/ui/world_npc_new_ui.h"
#include "npc/talk/choice/npc_choice_talk_uis.h"
#include "social/mail/ui/mail_ui.h"
#include "social/chat/ui/chat_mini_ui.h"
#include "rune/tower/ui/rune_tower_fight_ui.h"
#include "rune/tower/ui/rune_tower_rwd_ui.h"
#include "rune/tower/ui/rune_tower_ui.h"
#include "social/chat/ui/chat_ui.h"
#include "social/friend/ui/friend_switch_tip_ui.h"
#include "social/friend/ui/interaction/friend_cultivation_ui.h"
#include "social/friend/ui/interaction/friend_interact_main_ui.h"
#include "social/friend/ui/interaction/friend_train_ui.h"
#include "social/friend/ui/interaction/select_friend_ui.h"
#include "social/friend/ui/interaction/friend_interact_result_ui.h"
#include "social/friend/ui/interaction/up_friend_value_ui.h"
#include "social/friend/ui/friend_ui.h"
#include "pvp/rank/ui/rank_general_ui.h"
#include "pvp/rank/ui/rank_ui.h"

namespace {

// The rename screen is not among them: the world opens it too.
constexpr std::array<std::string_view, 7> kLoginRoadScreens{"VorlaLoginUI", "LoginUI",        "SelectLoginUI", "NoticeUI",
                                                            "VersionBoxUI", "SelectServerUI", "SelectRoleUI"};

}  // namespace

// RegisterUIType takes the class as a template argument, so a new screen needs its header included
// above and then a line here or a place in its library's group function. A screen left out still
// compiles, but a start-up list that names it would not find it, since those lists hold strings
// and not types. For the same reason, renaming a class means changing the lists and the string
// look-ups below as well. GMUI is the one conditional entry: it is registered where
// CLIENT_DEVELOPER is defined and non-zero.
void RegisterClientScreens(UIMgr& mgr) {
  // The group functions bring in screens that have no line of their own in this list. LoginUI and
  // SelectRoleUI are examples: the test finds them after RegisterClientScreens although neither is
  // named here. Look inside the libraries before adding a class that seems to be absent.
  RegisterLoginScreens(mgr);
  RegisterRoleScreens(mgr);
  RegisterPetScreens(mgr);
  RegisterDegreeScreens(mgr);
  RegisterIntimacyScreens(mgr);
  RegisterPetDexScreens(mgr);
  RegisterSelectPetScreens(mgr);
  mgr.RegisterUIType<HintsUI>();
  mgr.RegisterUIType<RewardFlyUI>();
  mgr.RegisterUIType<RewardUI>();
  mgr.RegisterUIType<ShowRewardUI>();
  mgr.RegisterUIType<ChooseRewardUI>();
  mgr.RegisterUIType<CommonPvpRankUI>();
  mgr.RegisterUIType<PlayerHeadUI>();
  mgr.RegisterUIType<PlayerInfoUI>();
  mgr.RegisterUIType<SelectHeadImageUI>();
  mgr.RegisterUIType<PlayerChangeLvUI>();
  // PowerInfoUI, FatigueInfoUI and BuyPowerUI share the header of this call and are not listed one
  // by one. The handlers that InstallStaminaPorts puts into the currency bar open them through
  // their Instance() and do nothing while it is null.
  RegisterStaminaScreens(mgr);
  mgr.RegisterUIType<MainIconUI>();
  mgr.RegisterUIType<ShortcutUI>();
  mgr.RegisterUIType<MapUI>();
  mgr.RegisterUIType<SkillItemUseUI>();
  mgr.RegisterUIType<SkillMachineUI>();
  mgr.RegisterUIType<PetItemUseUI>();
  mgr.RegisterUIType<ItemAddPetExpUI>();
  mgr.RegisterUIType<HatchEggPassUI>();
  mgr.RegisterUIType<HatchPetUI>();
  // Opened only through the play command `open`: no screen leads to it yet.
  mgr.RegisterUIType<PetIncubatorCenterUI>();
  mgr.RegisterUIType<HatchSelectPetUI>();
  mgr.RegisterUIType<ItemPressUI>();
  mgr.RegisterUIType<PetWearItemUI>();
  mgr.RegisterUIType<SelectMutilItemsUI>();
  mgr.RegisterUIType<PetUseItemUI>();
  mgr.RegisterUIType<PetNewCharacterUI>();
  mgr.RegisterUIType<ItemGiftBagUseUI>();
  mgr.RegisterUIType<SelectItemUI>();
  mgr.RegisterUIType<ItemSelectFrameUI>();
  mgr.RegisterUIType<BagUI>();
  mgr.RegisterUIType<ItemSaleUI>();
  mgr.RegisterUIType<ItemPiecesMergeUI>();
  mgr.RegisterUIType<FragmentSwitchUI>();
  mgr.RegisterUIType<ItemConvertUI>();
  mgr.RegisterUIType<StylishWearUI>();
  mgr.RegisterUIType<StylishStoreUI>();
  mgr.RegisterUIType<MiniMapUI>();
  mgr.RegisterUIType<WorldMapUI>();
  mgr.RegisterUIType<GrassHintUI>();
  // The handlers of InstallStorePorts close, move and show this bar for the main UI's back widget.
  // They go through CurrencyUI::Instance() and not through the manager, and a null there makes
  // them do nothing.
  mgr.RegisterUIType<CurrencyUI>();
  mgr.RegisterUIType<QuickMonthCardUI>();
  mgr.RegisterUIType<ActivityUI>();
  mgr.RegisterUIType<Activity2UI>();
  mgr.RegisterUIType<ActivityDescUI>();
  mgr.RegisterUIType<RankPayExchangeUI>();
  mgr.RegisterUIType<LuckPoolUI>();
  mgr.RegisterUIType<RedeemCodeUI>();
  mgr.RegisterUIType<WriteInvteCodeUI>();
  mgr.RegisterUIType<Share2UI>();
  mgr.RegisterUIType<ShareUI>();
  mgr.RegisterUIType<OpenGameADUI>();
  mgr.RegisterUIType<NewerRecruitUI>();
  mgr.RegisterUIType<StoreUI>();
  mgr.RegisterUIType<OfficialPayUI>();
  mgr.RegisterUIType<VipBuyUI>();
  mgr.RegisterUIType<FirstChargeRewardUI>();
  mgr.RegisterUIType<SevenDayActivityUI>();
  // Shown with content, not bare: CommonStoreHosts::showBuyItemModule hands it the IBuyItemModule
  // to present, and closeBuyItemUI hides it again.
  mgr.RegisterUIType<BuyItemUI>();
  mgr.RegisterUIType<BuyGoldUI>();
  // The lottery reaches this dialog through LotteryActivityPorts::showCurrencyPurchase, which
  // passes the currency type, the rate and a confirm callback.
  mgr.RegisterUIType<BuyCurrencyPointUI>();
  mgr.RegisterUIType<BuyArenaInviteUI>();
  mgr.RegisterUIType<BuyBikeUI>();
  mgr.RegisterUIType<BuyIncubatorUI>();
  mgr.RegisterUIType<BuyItemSuccessUI>();
  RegisterProxyPlayerScreens(mgr);
  mgr.RegisterUIType<FightCatchPetUI>();
  mgr.RegisterUIType<PerfectCatchPetUI>();
  RegisterFightScreens(mgr);
  mgr.RegisterUIType<ScenePetTalkUI>();
  mgr.RegisterUIType<FunctionNoticeUI>();
  // No include carries the name of this class or of FuncOpenUI, as one header may bring several
  // screens. Each class still needs its own call, because one RegisterUIType registers one type
  // and takes no neighbours with it.
  mgr.RegisterUIType<FunctionNoticeDetailsUI>();
  // The class behind the string look-up in CreateAnnouncementScreens. That look-up tolerates null,
  // so without this line start-up would go on without an error and the announcement would be
  // missing.
  mgr.RegisterUIType<FuncOpenUI>();
  mgr.RegisterUIType<DescribeUI>();
  mgr.RegisterUIType<SmallRuleUI>();
  mgr.RegisterUIType<RewardRatioUI>();
  mgr.RegisterUIType<RewardPressUI>();
  mgr.RegisterUIType<GainApproachUI>();
  mgr.RegisterUIType<RewardPreviewUI>();
  RegisterLotteryScreens(mgr);
  mgr.RegisterUIType<NpcTalkUI>();
  mgr.RegisterUIType<RuneTowerNpcTalkUI>();
  mgr.RegisterUIType<RuneTowerUI>();
  mgr.RegisterUIType<RuneTowerFightUI>();
  mgr.RegisterUIType<RuneTowerRwdUI>();
  mgr.RegisterUIType<RuneReinforceUI>();
  mgr.RegisterUIType<RunePressUI>();
  mgr.RegisterUIType<RuneConvertUI>();
  mgr.RegisterUIType<RuneConvertNewUI>();
  mgr.RegisterUIType<NpcStoreUI>();
  mgr.RegisterUIType<NpcStylishStoreUI>();
  mgr.RegisterUIType<WorldNpcNewUI>();
  mgr.RegisterUIType<NpcHairStoreUI>();
  mgr.RegisterUIType<NpcHatchTalkUI>();
  mgr.RegisterUIType<NpcEggTalkUI>();
  mgr.RegisterUIType<NpcFossileTalkUI>();
  mgr.RegisterUIType<PvpLeagueMatchUI>();
  mgr.RegisterUIType<PvpLeagueMatchWaitingUI>();
  mgr.RegisterUIType<PvpLeagueMatchSuccessUI>();
  mgr.RegisterUIType<PvpLeagueReadyUI>();
  mgr.RegisterUIType<LeagueEnterUI>();
  mgr.RegisterUIType<ChallengeEnterUI>();
  mgr.RegisterUIType<PvpLeagueUI>();
  mgr.RegisterUIType<PvpLeagueRewardUI>();
  mgr.RegisterUIType<PvpLeagueRuleUI>();
  mgr.RegisterUIType<CrossServPvpUI>();
  mgr.RegisterUIType<CrossServPvpResultUI>();
  mgr.RegisterUIType<CrossServPvpRankUI>();
  mgr.RegisterUIType<CrossServPvpRewardUI>();
  mgr.RegisterUIType<CrossServRuleUI>();
  mgr.RegisterUIType<PvpGradeBoxRewardUI>();
  mgr.RegisterUIType<SeasonPvpRewardUI>();
  mgr.RegisterUIType<PlayerTitleInfoUI>();
  mgr.RegisterUIType<PvpTicketInfoUI>();
  mgr.RegisterUIType<InvitePvpUI>();
  mgr.RegisterUIType<AcceptPvpBoxUI>();
  mgr.RegisterUIType<ArenaNewUI>();
  mgr.RegisterUIType<ArenaRefreshUI>();
  mgr.RegisterUIType<ArenaInviteInfoUI>();
  mgr.RegisterUIType<ArenaRuleInfoUI>();
  mgr.RegisterUIType<ArenaFightRecordUI>();
  mgr.RegisterUIType<ArenaWorldRankUI>();
  mgr.RegisterUIType<ArenaWeeklyRewardUI>();
  mgr.RegisterUIType<ArenaGradeInfoUI>();
  mgr.RegisterUIType<MailUI>();
  mgr.RegisterUIType<FriendUI>();
  mgr.RegisterUIType<FriendSwitchTipUI>();
  mgr.RegisterUIType<FriendInteractMainUI>();
  mgr.RegisterUIType<FriendTrainUI>();
  mgr.RegisterUIType<FriendCultivationUI>();
  mgr.RegisterUIType<SelectFriendUI>();
  mgr.RegisterUIType<UpFriendValueUI>();
  mgr.RegisterUIType<FriendTrainResultUI>();
  mgr.RegisterUIType<FriendCultivationResultUI>();
  mgr.RegisterUIType<QuestUI>();
  mgr.RegisterUIType<QuestInfoUI>();
  mgr.RegisterUIType<QuestSelectPetUI>();
  mgr.RegisterUIType<QuestSelectEggUI>();
  mgr.RegisterUIType<QuestSelectRuneUI>();
  mgr.RegisterUIType<AchievementDotUI>();
  mgr.RegisterUIType<ChatUI>();
  mgr.RegisterUIType<ChatMiniUI>();
  mgr.RegisterUIType<HuntingZoneUI>();
  mgr.RegisterUIType<HuntingActivityInfoUI>();
  mgr.RegisterUIType<HuntingInfoUI>();
  mgr.RegisterUIType<HuntingZoneSceneUI>();
  mgr.RegisterUIType<HuntingZoneCatchUI>();
  mgr.RegisterUIType<TrainChallengeUI>();
  mgr.RegisterUIType<TrainChallengeTwoUI>();
  mgr.RegisterUIType<TrainChallengeThreeUI>();
  mgr.RegisterUIType<GuideUI>();
  mgr.RegisterUIType<RankUI>();
  // Screens meant for all builds belong above this point. An entry placed inside the conditional
  // block below vanishes from a build where CLIENT_DEVELOPER is undefined or 0.
  mgr.RegisterUIType<RankGeneralUI>();
#if defined(CLIENT_DEVELOPER) && CLIENT_DEVELOPER
  // The developer command screen: play files set a role up through it.
  mgr.RegisterUIType<GMUI>();
#endif
}

// Walks the fixed names of kLoginRoadScreens, so a new login screen has to be added there to be
// closed here. Screens are hidden, not unregistered, and stay known to the manager. For example,
// with LoginUI hidden, SelectRoleUI open and the others never made, only SelectRoleUI gets a
// SetVisible call.
void CloseLoginRoadScreens(UIMgr& mgr) {
  for (const std::string_view name : kLoginRoadScreens) {
    // Only names the manager reports as contained are fetched, because GetUI can create a screen
    // on demand, which is what CreateAnnouncementScreens uses it for. Any other name yields null
    // and is passed over. The string_view needs the explicit std::string, as there is no implicit
    // conversion.
    BaseUI* ui = mgr.IsContainUI(std::string(name)) ? mgr.GetUI(std::string(name)) : nullptr;
    // The pointer is tested because it is null for names the manager does not contain. Leaving
    // hidden screens alone keeps SetVisible, and whatever a screen does on closing, from running
    // for one that is already closed.
    if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
  }
}

// GetUI creates the screen from its registration, so RegisterClientScreens must have run first.
// Init is called by hand because no load list does it for this screen. Each call runs Init again,
// so this belongs at one point of the start-up, after the pre-load screens are ready. A null from
// GetUI is passed over silently. Another screen that has to listen without being on a load list
// would be created here too.
void CreateAnnouncementScreens(UIMgr& mgr) {
  // No load list holds the function-open announcement; it must exist to hear the openings.
  if (BaseUI* ui = mgr.GetUI("FuncOpenUI")) ui->Init();
}
