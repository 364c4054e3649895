#include "tools/localserver/core/mainui/function_gate.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "config/tables/achievement_config.h"
#include "config/tables/character_config.h"
#include "mainui/unlock/function_requests.h"
#include "proto/function_token.pb.h"
#include "proto/guild.pb.h"
#include "proto/luck_wheel.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/core/mainui/function_token_feature.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

// The in-world requests no function opens, by why: the world and its people, battles, pets and
// items (the pet screen's function opens with the first quest, which every road starts with),
// quests, chat and mail, the role's own settings, and the modes and activities the unlock table
// names no function for (their own schedule or entry item decides). Checked against the client's
// table of requests and functions, which the client's own sends are checked by: a request may be
// in one of the two only.
const std::set<MsgTypes> kOpenToAll{
    // Before the world: the connection, the entry and the developer's commands.
    MSG_HEARTBEAT, MSG_GM_COMMAND, MSG_CLIENT_TO_GATESERVER_VERIFY_REQ, MSG_CLIENT_TO_GATESERVER_RECONNECT_REQ,
    MSG_PLAYER_SETROLENAME_REQ,
    // The world.
    MSG_WALK_REQ, MSG_WALK_FLYSCENE_REQ, MSG_WALK_FORCE_CONVEY_REQ, MSG_PROXYPLAYER_INFO_REQ, MSG_HEAL_HEAL_REQ,
    MSG_HEAL_FLY_JLCENTER_REQ, MSG_DROPITEM_PICKITEM_REQ, MSG_SCENEPET_TALK_REQ, MSG_SCENEPET_SELECT_COMMAND_REQ,
    MSG_NPC_TALK_REQ, MSG_NPC_TALK_FINISHED_REQ, MSG_NPC_SELECT_COMMAND_REQ, MSG_NPC_STORE_BUY_REQ,
    MSG_NPC_STYLISH_STORE_BUY_REQ, MSG_NPC_FIGHT_REQ, MSG_NPC_AUTOFIGHT_REQ, MSG_NPC_BUYFIGHTCNT_REQ, MSG_NPC_FIGHTINFO_REQ,
    MSG_NPC_FIGHT_STATE_REQ, MSG_NPC_MAP_NPC_REQ,
    // Battles.
    MSG_FIGHT_ENTER_SCENE_REQ, MSG_FIGHT_USE_COMMAND, MSG_FIGHT_PET_DEATH_CHOOSE_REQ, MSG_FIGHT_SEND_EMOJI_REQ,
    MSG_FIELDPET_CONTINUEFIGHT_REQ, MSG_PERFECTCATCHPET_USEITEM_REQ,
    // Pets and items.
    MSG_PET_MOVE_BAG_REQ, MSG_PET_MOVE_TEAM_REQ, MSG_PET_SWITCH_REQ, MSG_PET_RELEASE_REQ, MSG_PET_BATCHRELEASE_REQ,
    MSG_PET_LOCK_REQ, MSG_PET_CHANGENAME_REQ, MSG_PET_BAG_UNLOCK_REQ, MSG_PET_TEAM_SELECT_START_PET_REQ,
    MSG_FOLLOWPET_CHANGEPET_REQ, MSG_PET_TEAM_SELECT_NEW_SKILL_REQ, MSG_PET_CHANGECHARACTERISTIC_DRAW_REQ,
    MSG_PET_CHANGECHARACTERISTIC_REPLACE_REQ,
    MSG_PETTRAIN_PETEXCHANGEITEM_REQ, MSG_COMMONPETTEAM_ADDPET_TO_TEAM_REQ, MSG_COMMONPETTEAM_REMOVEPET_FROM_TEAM_REQ,
    MSG_COMMONPETTEAM_SWITCHPET_TEAMPET_REQ, MSG_HATCHPET_PUTPET_REQ, MSG_HATCHPET_GETPET_REQ,
    MSG_HATCHPET_GET_HATCHEGG_REQ, MSG_USE_ITEM_REQ, MSG_PET_ONEKEYUPLV_REQ,
    MSG_ITEM_COMPOSE_REQ, MSG_ITEM_CONVERSION_ITEM_REQ, MSG_ITEM_SYNTHESIS_ITEM_REQ, MSG_MERGE_ITEM_REQ,
    MSG_MERGE_PETPIECES_ITEM_REQ, MSG_SALE_ITEM_REQ, MSG_CHOOSE_REWARD_GETRWD_REQ, MSG_BUY_BIKE_REQ, MSG_RIDE_BIKE_REQ,
    MSG_SALE_BIKE_REQ, MSG_CURRENCY_BUY_GOLD_REQ, MSG_COMMONSTORE_STOREITEM_REQ, MSG_COMMONSTORE_BUYSTOREITEM_REQ,
    MSG_COMMONSTORE_REFRESH_REQ,
    // Quests, the guide, chat and mail, the role's settings.
    MSG_QUEST_ACCEPT_QUEST_REQ, MSG_QUEST_GET_REWARD_REQ, MSG_QUEST_NPC_COMMAND_REQ, MSG_QUEST_CHECKOPENUI_REQ,
    MSG_GUIDE_TYPE_FINISH_REQ, MSG_TALK_SEND_MSG_REQ, MSG_TALK_LEAST_USER_REQ, MSG_TALK_CLEAR_LEAST_USER_REQ,
    MSG_MAIL_READ_REQ, MSG_MAIL_GET_THINGS_REQ, MSG_MAIL_DELETE_REQ, MSG_PLAYER_CHANGE_HEADIMAGE_REQ,
    MSG_PLAYER_CHANGE_NAME_REQ, MSG_SETTING_CHANGE_REQ, MSG_SETTING_CHANGE_PERSONAL_NOTE_REQ, MSG_REPORT_BUG_REQ,
    MSG_COMMONMSG_REQ, MSG_REDEEMCODE_REQ, MSG_GRADE_INFO_REQ, MSG_GRADE_GETRWD_REQ,
    // Modes the unlock table names no function for.
    MSG_SCENE_FISH_REQ, MSG_SCENE_FISH_ACTION_REQ, MSG_BERRYSOFTSOIL_PLANT_REQ, MSG_BERRYSOFTSOIL_WATERING_REQ,
    MSG_BERRYSOFTSOIL_PICK_BERRY_REQ, MSG_GYM_ENTER_REQ, MSG_GYM_QUIT_REQ, MSG_GYM_AUTOFIGHT_REQ, MSG_GOLDZONE_ENTER_REQ,
    MSG_GOLDZONE_EXIT_REQ, MSG_GOLDZONE_AUTOFIGHT_REQ, MSG_EVOLVESTONEZONE_ENTER_REQ, MSG_EVOLVESTONEZONE_EXIT_REQ,
    MSG_LENDARYCOME_DAMAGERANLIST_REQ, MSG_LENDARYCOME_GOTO_REQ,
    // Activities their schedule opens, and the stamina every road spends.
    MSG_ACTIVITY_INFO_REQ, MSG_ACTIVITY_DETAIL_INFO_REQ, MSG_OPENSERV_GET_ATY_REWARD_REQ, MSG_OPENSERV_GET_POINT_REWARD_REQ,
    MSG_RANK_ARENA_INFO_REQ, MSG_RANK_CATCHPET_INFO_REQ, MSG_RANK_PAY_INFO_REQ, MSG_RANK_PAY_EXCHANGE_REQ, MSG_GIFTBAG_INFO_REQ,
    MSG_GIFTBAG_DIAMONDBUY_REQ, MSG_MONTHCARD_GET_MONTH_DIAMOND_REQ, MSG_MONTHCARD_GET_FOREVER_DIAMOND_REQ,
    MSG_VIP_GETBOXRWD_REQ, MSG_POWER_GET_POWER_REQ, MSG_POWER_BUY_REQ, MSG_POWER_GET_POWER_USE_DIAMOND_REQ,
    MSG_FATIGUE_GET_FATIGUE_REQ, MSG_FATIGUE_BUY_REQ,
    // The arena's pet attribute table, which every client reads as it enters the world.
    MSG_ARENA_PETATTR_REQ,
};

// Counts what reaches the handlers of a registry that has the server's types and the function gate.
struct Probe {
  Probe(LocalServer& server, FunctionTokenStore& store) {
    for (MsgTypes type : server.Context().handlers.Types(Session::Listener::Gate)) {
      handlers.On(Session::Listener::Gate, type, Needs::InWorld, [this, type](Session&, HandlerRegistry::Frame) { ++reached[type]; });
    }
    handlers.SetGate(MakeFunctionGate(store));
  }
  HandlerRegistry handlers;
  std::map<MsgTypes, int> reached;
};

Session InWorld(std::uint64_t role) {
  Session session(1, Session::Listener::Gate, [](Session::Frame) {}, [] {});
  session.state = Session::State::InWorld;
  session.roleDbid = role;
  return session;
}

std::uint32_t Id(eFunctionTokenType function) { return static_cast<std::uint32_t>(function); }

std::map<std::uint32_t, bool> Every(bool open) {
  std::map<std::uint32_t, bool> flags;
  for (const FunctionRequest& g : FunctionRequests()) flags[Id(g.function)] = open;
  return flags;
}

TEST(FunctionGate, EveryInWorldRequestIsGatedByItsFunctionOrOpenToAll) {
  LocalServerHarness harness;
  const auto& unlock = harness.Server().Context().tables.Get<std::uint32_t, FunctionUnlockConfig>("FunctionUnlock");
  std::set<MsgTypes> handled;
  for (MsgTypes type : harness.Server().Context().handlers.Types(Session::Listener::Gate)) handled.insert(type);
  for (const FunctionRequest& g : FunctionRequests()) {
    EXPECT_TRUE(handled.contains(g.type)) << "gated message " << static_cast<std::uint32_t>(g.type) << " has no handler";
    EXPECT_NE(unlock.Find(Id(g.function)), nullptr) << "function " << Id(g.function) << " has no unlock row, so it never opens";
    EXPECT_FALSE(kOpenToAll.contains(g.type)) << "message " << static_cast<std::uint32_t>(g.type) << " is listed twice";
  }
  FunctionTokenStore store(harness.Server().Db());
  store.Put(7001, Every(false));
  store.Put(7002, Every(true));
  Probe probe(harness.Server(), store);
  Session closed = InWorld(7001);
  Session open = InWorld(7002);
  for (MsgTypes type : handled) {
    const auto id = static_cast<std::uint32_t>(type);
    const bool gated = FunctionOfRequest(type).has_value();
    EXPECT_TRUE(gated || kOpenToAll.contains(type)) << "message " << id << " is neither gated nor listed as open to all";
    probe.reached.clear();
    ASSERT_TRUE(probe.handlers.Dispatch(closed, type, {}));
    EXPECT_EQ(probe.reached[type], gated ? 0 : 1) << "message " << id << " for a role without functions";
    ASSERT_TRUE(probe.handlers.Dispatch(open, type, {}));
    EXPECT_EQ(probe.reached[type], gated ? 1 : 2) << "message " << id << " for a role with every function";
  }
  EXPECT_EQ(probe.handlers.Refused(), FunctionRequests().size());
}

// A level-1 and a level-9 role, sent every request of the table with an empty body: the gate lets
// through exactly those whose function the pushes told the role's client open, and those are
// exactly the functions whose unlock row asks for a level at most the role's (a new role has no
// quest over and has talked with no NPC).
TEST(FunctionGate, ALevelOneAndALevelNineRoleAreServedExactlyWhereTheirClientSendsEachRequest) {
  LocalServerHarness harness;
  ServerContext& ctx = harness.Server().Context();
  const auto& unlock = ctx.tables.Get<std::uint32_t, FunctionUnlockConfig>("FunctionUnlock");
  const auto& levels = ctx.tables.Get<std::uint32_t, CharacterConfig>("Character");
  struct Case {
    const char* name;
    std::uint32_t level;
  };
  for (const Case c : {Case{"One", 1}, Case{"Nine", 9}}) {
    SCOPED_TRACE(c.name);
    auto client = harness.NewClient();
    const auto self = client->Play(std::string("device-") + c.name, c.name);
    ASSERT_TRUE(self);
    const std::uint64_t role = self->dbid();
    std::uint64_t exp = 0;
    for (std::uint32_t lv = 1; lv < c.level; ++lv) exp += (*levels.Find(lv))->Exp;
    if (exp > 0) client->SendGm("addexp " + std::to_string(exp));
    // The flags as the client keeps them: every push in order, a later record over an earlier one.
    std::map<std::uint32_t, bool> told;
    for (const auto& sync : client->TakeAll<pb::FunctionTokenSync>(MSG_FUNCTION_TOKEN_SYNC)) {
      for (const auto& info : sync.functiontokens()) told[info.functype()] = info.isopen() != 0;
    }
    ASSERT_EQ(ctx.roles.Level(role)->first, c.level);
    int served = 0;
    int refused = 0;
    for (const FunctionRequest& r : FunctionRequests()) {
      const auto id = static_cast<std::uint32_t>(r.type);
      const auto* row = unlock.Find(Id(r.function));
      ASSERT_NE(row, nullptr) << "function " << Id(r.function);
      const bool byLevel = static_cast<eFunctionUnlockType>((*row)->UnlockCondition) == eFunctionUnlockType::eFUT_Level;
      const bool byRow = byLevel && c.level >= (*row)->ConditionNum;
      EXPECT_EQ(told[Id(r.function)], byRow) << "function " << Id(r.function) << " as the client was told";
      const std::uint64_t before = ctx.handlers.Refused();
      client->Send(r.type, pb::MsgLuckyWheelServerPlayerGetRwdReq());
      ASSERT_TRUE(client->RoundTrip()) << "message " << id << " closed the connection";
      const bool wasServed = ctx.handlers.Refused() == before;
      EXPECT_EQ(wasServed, told[Id(r.function)]) << "message " << id << " of function " << Id(r.function);
      ++(wasServed ? served : refused);
    }
    // Both levels meet functions on both sides (the leagues open at 14, pet reset at 1).
    EXPECT_GT(served, 0);
    EXPECT_GT(refused, 0);
  }
}

// A level-1 role founds no guild (its function opens at level 12): the request reaches nothing and
// changes nothing; once the function is open the same request founds it, which it could not had the
// first gone through (a role founds one guild).
TEST(FunctionGate, AClosedRoleFoundsNoGuildAndAnOpenedOneDoes) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  const auto create = [&anna] {
    pb::MsgConsortiaCreateConsortiaReq req;
    auto* info = req.mutable_createinfo();
    info->set_name("Oak Hall");
    info->set_icon(1);
    info->set_describe("");
    info->set_entertype(1);
    info->set_enterlevel(1);
    anna->Send(MSG_CONSORTIA_CREATE_CONSORTIA_REQ, req);
  };
  const std::uint64_t refused = harness.Server().Context().handlers.Refused();
  create();
  EXPECT_FALSE(anna->Answered(MSG_CONSORTIA_CREATE_CONSORTIA_RES));
  EXPECT_EQ(harness.Server().Context().handlers.Refused(), refused + 1);
  anna->SendGm("openfunc " + std::to_string(static_cast<int>(eFunctionTokenType::eFTT_Consortia)));
  create();
  const auto res = anna->WaitFor<pb::MsgConsortiaCreateConsortiaRes>(MSG_CONSORTIA_CREATE_CONSORTIA_RES);
  ASSERT_TRUE(res);
  EXPECT_EQ(res->errorcode(), 0);
  EXPECT_NE(res->consortiaid(), 0u);
}

}  // namespace
