/*
 * Checks the text ClientPlayWorld answers for files, scene objects and game features against exact
 * expected lines. The scene tests build objects through SceneObjectFactory and SceneObjectMgr and
 * then read them back by node, kind or id. The feature tests encode protocol records, hand them to
 * NetMgr as if a server had sent them, and compare what the world prints from the managers that
 * took them in. Those managers are process-wide singletons, so a test calls Init before the first
 * frame and Release at its end. The world itself is a fresh local that reads the singletons when
 * asked, so it can be made before or after the records arrive.
 */
#include "play/client_play_world.h"

#include <tuple>

#include "engine/ui/rotate.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/expedition.pb.h"
#include "proto/friend.pb.h"
#include "proto/pvp_league.pb.h"
#include "proto/arena.pb.h"
#include "pvp/arena/arena_mgr.h"
#include "pvp/league/pvp_league_mgr.h"
#include "pvp/rank/rank_mgr.h"
#include "pvp/rank/rank_modules.h"
#include "proto/guild.pb.h"
#include "proto/rank.pb.h"
#include "proto/cross_pvp_league.pb.h"
#include "proto/msg_types.h"
#include "proto/rune.pb.h"
#include "rune/manager/rune_local_save.h"
#include "rune/manager/rune_mgr.h"
#include "rune/tower/rune_tower_mgr.h"
#include "proto/rune_tower.pb.h"
#include "modes/train/manager/expedition_mgr.h"
#include "social/friend/manager/friend_mgr.h"
#include "proto/chat.pb.h"
#include "social/chat/manager/chat_mgr.h"
#include "social/mail/manager/mail_mgr.h"
#include "net/manager/server_time_mgr.h"

#include <gtest/gtest.h>

#include "engine/ui/rotate.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "assets/path/resource_path.h"
#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/smooth_follow.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/charge.pb.h"
#include "proto/currency.pb.h"
#include "proto/activity.pb.h"
#include "activity/manager/activity_info_mgr.h"
#include "proto/msg_types.h"
#include "proto/scene_pet.pb.h"
#include "store/card/month_card_mgr.h"
#include "store/currency/currency_mgr.h"
#include "store/vip/vip_mgr.h"
#include "world/actor/actor_test_support.h"
#include "world/actor/actor_view.h"
#include "world/actor/actor_view_host.h"
#include "world/objects/scene_object_factory.h"
#include "world/objects/scene_object_mgr.h"

namespace {

// A scene pet with a node of its own and a character animator below it.
class Walker : public SceneObject {
 public:
  // The animator sits on a child node, so a reader given only the Hero node has to look below it
  // for the flags. The three bools are declared because only declared parameters can be listed,
  // and the expected lines name them in this order.
  explicit Walker(std::uint32_t id) : SceneObject(id, eGOT_ScenePet) {
    gameObject = engine::GameObject::Create("Hero");
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* b : {"IsRun", "IsBike", "IsBikeRun"}) c->parameters.push_back({b, engine::AnimatorParameterType::Bool});
    engine::GameObject::Create("Model", gameObject.Get())->AddComponent<engine::Animator>()->SetController(c);
  }
};

// The device folders are global, so the test keeps the old ones, points the temporary cache at a
// folder of its own and puts them back at the end. It covers three outcomes: a readable picture, a
// file that is not one, and no file.
TEST(ClientPlayWorld, CacheFileTellsAMissingFileAPictureAndOtherBytes) {
  const DeviceFolders before = ResourcesPath::Folders();
  DeviceFolders folders = before;
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "client_play_world_cache";
  folders.temporaryCachePath = dir.string();
  ResourcesPath::SetDeviceFolders(folders);
  const std::filesystem::path picture = ResourcePath::GetTemporaryCachePathFilePath("last.png");
  // The resolved path may lie in subfolders of the temporary directory, and an ofstream does not
  // create folders, so the parent has to exist before the writes.
  std::filesystem::create_directories(picture.parent_path());
  // A black picture three wide and two high.
  const unsigned char png[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00,
                               0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x08, 0x02, 0x00, 0x00, 0x00, 0x12, 0x16, 0xf1, 0x4d, 0x00,
                               0x00, 0x00, 0x0b, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0x60, 0xc0, 0x04, 0x00, 0x00, 0x14, 0x00,
                               0x01, 0x7d, 0xfe, 0x1e, 0xee, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  // Binary mode keeps the 0x0a bytes as they are; a text stream on Windows would write 0x0d before
  // each of them and spoil the picture. The stream is a temporary, so it is flushed and closed at
  // the end of the statement, before CacheFile reads.
  std::ofstream(picture, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof(png));
  // Written beside the picture so that the same bare-name lookup finds it. It has no line end,
  // which is why the expected size is exactly 5 bytes.
  std::ofstream(picture.parent_path() / "notes.txt") << "hello";
  ClientPlayWorld world;
  EXPECT_EQ(world.CacheFile("last.png"), "file last.png: a 3x2 picture");
  EXPECT_EQ(world.CacheFile("notes.txt"), "file notes.txt: 5 bytes, not a picture");
  EXPECT_EQ(world.CacheFile("first.png"), "file first.png: missing");
  // The expectations above do not leave the test when they fail, so this and the removal run in
  // either case, and later tests get the original folders.
  ResourcesPath::SetDeviceFolders(before);
  std::filesystem::remove_all(dir);
}

// Follows one object through standing, walking and riding. No frame is stepped between the calls,
// so the printed position stays where SetPosition put it even while the line says walking.
TEST(ClientPlayWorld, ActorTellsPositionSpeedWalkRideAndTrueAnimatorFlags) {
  UseContentRides();
  ActorViewHost::Instance().SetFactory([](SceneObject& o) { return std::make_unique<ActorView>(o); });
  // Replaces how scene pets are made, so CreateScenePetObject yields a Walker with a node and an
  // animator without loading a model.
  SceneObjectFactory::Instance().scenePet = [](std::uint32_t id, const pb::MsgScenePetObject&) {
    return std::make_unique<Walker>(id);
  };
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  objects.Init();
  SceneObject* hero = objects.CreateScenePetObject(4, pb::MsgScenePetObject());
  // An assertion rather than an expectation, because the lines below dereference the pointer.
  ASSERT_NE(hero, nullptr);
  // The z of 5.46 is chosen to show the rounding to one decimal: it prints as 5.5, while 2.0 keeps
  // its zero.
  hero->SetPosition({2.0f, 0.0f, 5.46f});
  hero->SetSpeed(6.0f);
  ClientPlayWorld world;
  // The speed is told even while the object stands still. With none of the three flags true, the
  // animator part is a dash.
  EXPECT_EQ(world.Actor(*hero->GetGameObject()), "at (2.0, 0.0, 5.5) speed 6.0, on foot, animator -");
  hero->Walk({9, 0, 9});
  EXPECT_EQ(world.Actor(*hero->GetGameObject()), "at (2.0, 0.0, 5.5) speed 6.0 walking, on foot, animator IsRun");
  // After mounting and walking again, IsBike and IsBikeRun are true and IsRun no longer is, so the
  // walk on a ride uses flags of its own. The ride part gives the id 1 passed here and its kind.
  hero->RideBike(1);
  hero->Walk({9, 0, 9});
  EXPECT_EQ(world.Actor(*hero->GetGameObject()), "at (2.0, 0.0, 5.5) speed 6.0 walking, ride 1 bike, animator IsBike IsBikeRun");
  // A bare node that belongs to no scene object has no actor line at all, which is nullopt and not
  // an empty string.
  EXPECT_EQ(world.Actor(*engine::GameObject::Create("Stone")), std::nullopt);
  objects.Release();
  ClearContentRides();
}

// A node with a Rotate component gets a different line from a scene object: its axis, its rate and
// the angles reached so far.
TEST(ClientPlayWorld, ATurningObjectTellsItsTurnAndTheAnglesItReached) {
  engine::GameObject* glow = engine::GameObject::Create("Glow");
  auto* turn = glow->AddComponent<engine::Rotate>();
  turn->axis = {0, 45, 0};
  turn->rate = 2;
  ClientPlayWorld world;
  EXPECT_EQ(world.Actor(*glow), "turning (0, 45, 0) degrees a second x2, now at (0.0, 0.0, 0.0)");
  // 45 degrees a second at rate 2 for half a second is 45 * 2 * 0.5 = 45 degrees about y. The axis
  // and rate in the line stay as they were; only the angles move.
  turn->Step(0.5f);
  EXPECT_EQ(world.Actor(*glow), "turning (0, 45, 0) degrees a second x2, now at (0.0, 45.0, 0.0)");
}

// Two objects are made so that the suffix can be seen on the followed one and missed on the other.
// The camera node carries the MainCamera tag, a Camera and a SmoothFollow aimed at the hero's
// transform.
TEST(ClientPlayWorld, TheObjectTheMainCameraFollowsIsSaidToBeFollowed) {
  SceneObjectFactory::Instance().scenePet = [](std::uint32_t id, const pb::MsgScenePetObject&) {
    return std::make_unique<Walker>(id);
  };
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  objects.Init();
  SceneObject* hero = objects.CreateScenePetObject(4, pb::MsgScenePetObject());
  SceneObject* other = objects.CreateScenePetObject(5, pb::MsgScenePetObject());
  engine::GameObject* cameraNode = engine::GameObject::Create("Main Camera");
  cameraNode->SetTag("MainCamera");
  cameraNode->AddComponent<engine::Camera>();
  cameraNode->AddComponent<engine::SmoothFollow>()->SetTarget(hero->GetGameObject()->transform());
  ClientPlayWorld world;
  EXPECT_TRUE(world.Actor(*hero->GetGameObject())->ends_with("animator -, camera follows"));
  // Ending in the dash proves that no camera suffix comes after it. Both checks dereference the
  // optional, so they rely on the two nodes being known scene objects.
  EXPECT_TRUE(world.Actor(*other->GetGameObject())->ends_with("animator -"));
  EXPECT_EQ(world.PlayerNode(), nullptr);  // no local player
  auto* follow = cameraNode->GetComponent<engine::SmoothFollow>();
  // Asked about the camera's own node, Actor prints the framing instead of an actor line. The
  // three values differ from one another, so a mix-up of distance, height and target height would
  // show.
  follow->framing.distance = 8.0f;
  follow->framing.height = 7.0f;
  follow->framing.targetHeight = 1.5f;
  EXPECT_EQ(world.Actor(*cameraNode), "follow distance 8.0 height 7.0 target height 1.5 yaw 0.0");
  objects.Release();
}

// A kind is accepted as the full enumerator or without its eGOT_ prefix, and the case does not
// matter. The header line uses the full enumerator whichever form was asked for.
TEST(ClientPlayWorld, AKindIsNamedInFullOrShortInAnyCaseAndItsObjectIsFoundById) {
  SceneObjectFactory::Instance().scenePet = [](std::uint32_t id, const pb::MsgScenePetObject&) {
    return std::make_unique<Walker>(id);
  };
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  objects.Init();
  SceneObject* pet = objects.CreateScenePetObject(4, pb::MsgScenePetObject());
  ClientPlayWorld world;
  for (const char* kind : {"eGOT_ScenePet", "scenepet", "ScenePet"}) {
    EXPECT_EQ(world.SceneObjectNode(kind, 4), pet->GetGameObject()) << kind;
    ASSERT_TRUE(world.SceneObjects(kind).has_value()) << kind;
    EXPECT_EQ(world.SceneObjects(kind)->front(), "eGOT_ScenePet: 1 objects") << kind;
  }
  // A known kind with an id nobody holds gives an optional that holds a null node. Callers must
  // keep this apart from the nullopt below, which means that the kind itself is unknown.
  EXPECT_EQ(world.SceneObjectNode("scenepet", 5), nullptr);
  EXPECT_EQ(world.SceneObjectNode("pets", 4), std::nullopt);
  // Only the whole prefix may be dropped; a name with part of it left on is refused.
  EXPECT_EQ(world.SceneObjects("got_scenepet"), std::nullopt);
  objects.Release();
}

// Type 0 entries are listed as friends and type 1 entries as blacked, while the requests come from
// a separate message. The test then checks that other listings can also be read through State.
TEST(ClientPlayWorld, StateFriendsPrintsTheFriendManagersListsAndAnUnknownFeatureIsRefused) {
  FriendMgr::Instance().Init();
  pb::MsgFriendInfoSync sync;
  // The second name holds the byte 0xFF, which cannot occur in UTF-8. The printed line must have
  // the replacement character U+FFFD there, the bytes EF BF BD, so that the output stays valid
  // text.
  for (const auto& [id, type, name] : {std::tuple{7ull, 0u, "Moss"}, std::tuple{8ull, 1u, "Bad\xFFName"}}) {
    pb::MsgFriendInfo* e = sync.add_friendinfos();
    e->set_friendid(id);
    e->set_type(type);
    e->set_name(name);
    e->set_isonline(type == 0);
    e->set_havesendpower(true);
    // A gift that can be fetched and has not been fetched yet is what the expected lines show as
    // "collect true".
    e->set_iscangetpower(true);
    e->set_isgetpower(false);
    e->set_lv(4);
  }
  // The record goes in as a framed byte buffer, so decoding and dispatch in NetMgr are exercised
  // too, not just the manager's lists.
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_FRIEND_INFO_SYNC, ProtocolTools::Encode(sync)));
  pb::MsgFriendNotifyNewFriendSync asks;
  pb::MsgFriendBaseInfo* b = asks.add_friendbaseinfo();
  // This id is larger than 4294967295, so it would come out changed if any step on the way to the
  // printed line held it in 32 bits.
  b->set_friendid(9000010100ull);
  b->set_name("Fern");
  b->set_isonline(true);
  b->set_lv(1);
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_FRIEND_NOTIFY_NEW_FRIEND_SYNC, ProtocolTools::Encode(asks)));
  ClientPlayWorld world;
  bool refused = false;
  EXPECT_EQ(world.State("friends", refused),
            (std::vector<std::string>{"friends: 1 friends, 1 blacked, 1 requests", "friend 7 Moss online lv 4 sent true collect true",
                                      "blacked 8 Bad\xEF\xBF\xBDName offline lv 4 sent true collect true",
                                      "request 9000010100 Fern online lv 1"}));
  EXPECT_FALSE(refused);
  // The listings a push changes are states too, line for line, so that a wait can read them.
  const std::vector<std::pair<std::string, std::vector<std::string>>> listings{
      {"vip", world.Vip()}, {"currency", world.Currency()}, {"daily", world.Daily()}, {"power", world.Stamina("power")},
      {"fatigue", world.Stamina("fatigue")}, {"runes", world.Runes()}, {"achievements", world.Achievements()},
      {"tower", world.Tower()}};
  // The expected lines were taken from the direct methods just before, so this checks that the two
  // ways of asking agree and not what the lines say.
  for (const auto& [listing, printed] : listings) {
    // Cleared for each listing, so that an earlier answer cannot stand in for this one.
    refused = false;
    EXPECT_EQ(world.State(listing, refused), printed) << listing;
    EXPECT_FALSE(refused) << listing;
  }
  refused = false;
  const std::vector<std::string> days = world.SevenDay();
  // The first line counts down and could differ between two readings, and a wait on the state
  // would see it change all the time. State therefore gives the lines from the second on.
  EXPECT_EQ(world.State("sevenday", refused), std::vector<std::string>(days.begin() + 1, days.end())) << "the countdown is left out";
  EXPECT_TRUE(days.front().starts_with("time left ")) << days.front();
  // An unknown feature sets the flag and still returns a line, which names the known features. The
  // text is compared whole, so adding, renaming or reordering a feature means changing it here as
  // well.
  const auto lines = world.State("rumours", refused);
  EXPECT_TRUE(refused);
  EXPECT_EQ(lines, std::vector<std::string>{"no state of 'rumours' (known: arena, berry, chat, cross, detective, duel, fishing, friends, goldzone, guild, gym, hunting, league, mail, npcshow, quests, train, way, wheel, rank <kind>, vip, currency, daily, power, fatigue, runes, achievements, tower, fight, sevenday, pets, items)"});
  FriendMgr::Instance().Release();
}

TEST(ClientPlayWorld, StateChatPrintsEachKeptLineWithItsSenderAndTheContacts) {
  ChatMgr::Instance().Init();
  pb::MsgTalkMsgSync sync;
  // The sync owns this entry. The pointer stays usable after the frame is sent, and the contact
  // below is copied from its sender record.
  pb::MsgTalkContent* line = sync.add_msgcontents();
  line->set_chatid("12");
  line->set_type(pb::eCCT_ThisServer);
  line->set_chattalktype(pb::eCTT_Txt);
  line->set_time(100);
  line->mutable_srcplayerinfo()->set_playerid(3);
  // The invalid byte has to be replaced in two places, the chat line and the contact line, since
  // both print this name.
  line->mutable_srcplayerinfo()->set_playername("Bad\xFFName");
  line->mutable_srcplayerinfo()->set_headimage(1);
  line->mutable_srcplayerinfo()->set_lv(2);
  line->set_talkcontent("hello");
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_TALK_MSG_SYNC, ProtocolTools::Encode(sync)));
  pb::MsgTalkLeastUserRes contacts;
  *contacts.add_talksync() = line->srcplayerinfo();
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_TALK_LEAST_USER_RES, ProtocolTools::Encode(contacts)));
  ClientPlayWorld world;
  bool refused = false;
  EXPECT_EQ(world.State("chat", refused), (std::vector<std::string>{"chat: 1 lines, 1 contacts", "line 5 12 Bad\xEF\xBF\xBDName: hello",
                                                                     "contact 3 Bad\xEF\xBF\xBDName"}));
  EXPECT_FALSE(refused);
  ChatMgr::Instance().Release();
}

TEST(ClientPlayWorld, StateMailPrintsEachHeldMailWithItsAttachmentsAndTimeLeft) {
  MailMgr::Instance().Init();
  // Fixes the clock at 1,800,000,000 seconds with no UTC offset, so nothing read from it depends
  // on when or where the test runs. The mails below were sent 1000 seconds before that.
  ServerTimeMgr::Instance().SetClockSource([] { return LocalClockReading{.unixMillis = 1'800'000'000'000LL, .utcOffsetSeconds = 0}; });
  pb::MailSync sync;
  // The two mails are opposites: the first is unread, has an attachment and 3599 seconds left, and
  // the second is read and has neither. 3599 seconds print as 59:59, and zero prints as "none",
  // not 00:00.
  for (const auto& [id, gold, left] : {std::tuple{"4", true, 3599u}, std::tuple{"9", false, 0u}}) {
    pb::MailInfo* m = sync.add_mailinfos();
    m->set_mailid(id);
    m->set_mailtype(0);
    m->set_title(std::string("Hi\xFF") + id);
    m->set_content("");
    m->set_sendtime(1'799'999'000u);
    m->set_lefttime(left);
    m->set_isreaded(!gold);
    m->set_isgetthing(false);
    m->set_param1("");
    m->set_param2("");
    m->set_param3("");
    if (gold) {
      pb::MailThingInfo* t = m->add_thinginfos();
      t->set_mailtype(1);
      t->set_param1(100);
      t->set_param2(0);
      t->set_param3(0);
      t->set_param4(0);
    }
  }
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_MAIL_SYNC, ProtocolTools::Encode(sync)));
  ClientPlayWorld world;
  bool refused = false;
  // The literals are split after \xBD because a hex escape takes in every hex digit that follows
  // it; joined, the 4 or 9 of the title would become part of the escape.
  EXPECT_EQ(world.State("mail", refused),
            (std::vector<std::string>{"mail: 2 held", "mail 4 \"Hi\xEF\xBF\xBD" "4\" read no attachments 1:0:100 taken no left 59:59",
                                      "mail 9 \"Hi\xEF\xBF\xBD" "9\" read yes attachments none taken no left none"}));
  EXPECT_FALSE(refused);
  // The clock source is global too, so it is taken off again to keep the fixed time from reaching
  // later tests.
  ServerTimeMgr::Instance().SetClockSource(nullptr);
  MailMgr::Instance().Release();
}

// Encodes and frames a record and passes it to NetMgr as received bytes. Nothing ties the message
// type to the record's class, so the caller must pair them correctly. Call it after Init of the
// manager that is to take the record.
template <class R>
void Receive(MsgTypes type, const R& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

// Before any record arrives, the league prints zeros and three empty teams and is not refused.
// After the base record only the first line is compared, and the rank in it stays 0 because no
// rank was sent.
TEST(ClientPlayWorld, StateLeaguePrintsTheSeasonTheCountsAndTheTeams) {
  PvpLeagueMgr::Instance().Init();
  ClientPlayWorld world;
  bool refused = false;
  EXPECT_EQ(world.State("league", refused),
            (std::vector<std::string>{"league season 0 none points 0 wins 0 losses 0 rank 0", "league fights today 0 left 0 of 0", "team 0 empty", "team 1 empty",
                                      "team 2 empty"}));
  pb::MsgPvpLeagueBaseInfoSync base;
  base.set_point(25);
  base.set_seasoncfgid(1);
  base.set_enterticket(0);
  base.set_tickettime(0);
  base.set_todaybuyticketcnt(0);
  base.set_winnumber(2);
  base.set_losenumber(1);
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_PVPLEAGUE_BASEINFO_SYNC, ProtocolTools::Encode(base)));
  const auto lines = world.State("league", refused);
  EXPECT_FALSE(refused);
  // Stops the test on an empty answer, since indexing the first line would then be undefined.
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "league season 1 none points 25 wins 2 losses 1 rank 0");
  PvpLeagueMgr::Instance().Release();
}

TEST(ClientPlayWorld, StateArenaPrintsTheStandingTeamsRivalsAndReports) {
  ArenaMgr::Instance().Init();
  ClientPlayWorld world;
  bool refused = false;
  // Unlike the league, the arena has a line of its own for the time before its first record, so
  // "no info" cannot be mistaken for a standing of zeros.
  EXPECT_EQ(world.State("arena", refused), std::vector<std::string>{"arena: no info"});
  // The numbers that matter differ so that they can be told apart in one line: 5 invitations, 30
  // points and place 7. The 30 points are where counting starts, so the expected text still says 0
  // gained.
  pb::MsgArenaInfoSync info;
  info.set_arenainvite(5);
  info.set_leftaddinvitetime(0);
  info.set_todaybuyinvitecnt(0);
  info.set_seasonindex(1);
  info.set_leftaddrefreshtime(0);
  info.set_arenapoint(30);
  info.set_rankindex(7);
  info.set_attackcnt(0);
  info.set_defensecnt(0);
  info.set_wincnt(0);
  info.set_continuewincnt(0);
  Receive(MSG_ARENA_INFO_SYNC, info);
  // The rival's user id 3, level 4, place 2 and grade 1 differ, which shows that the line prints
  // place and grade and not the id or level. No pets are added, so it reads "pets 0".
  pb::MsgArenaRefreshPlayerListRes rivals;
  auto* r = rivals.add_fightitems();
  r->set_userid(3);
  r->set_name("Wren");
  r->set_lv(4);
  r->set_arenapoint(0);
  r->set_headimage(1);
  r->set_isdeafeated(true);
  r->set_rankindex(2);
  r->set_index(0);
  r->set_grade(1);
  Receive(MSG_ARENA_REFRESH_PLAYER_LIST_RES, rivals);
  pb::MsgArenaReportSync reports;
  auto* rep = reports.add_arenareportinfo();
  // The winner is the rival's id 3, and the expected text ends with "last report lost". The report
  // line itself names only the time and the opponent.
  rep->set_winuserid(3);
  rep->set_loseuserid(9);
  rep->set_timestamp(100);
  rep->set_otherplayername("Wren");
  rep->set_otherplayerlv(4);
  rep->set_otherplayerheadimage(1);
  Receive(MSG_ARENA_REPORT_SYNC, reports);
  EXPECT_EQ(world.State("arena", refused),
            (std::vector<std::string>{"arena place 7 points 30 invitations 5/0 next in 0s bought today 0", "attack team empty",
                                      "defence team empty", "arena points gained 0 since the first look, 0 a win, 0 a defence",
                                      "arena title none worn 0", "head badge hidden", "rivals 1", "rival 0 \"Wren\" place 2 grade 1 pets 0 beaten",
                                      "reports 1", "report at 100 against \"Wren\"", "last report lost"}));
  EXPECT_FALSE(refused);
  ArenaMgr::Instance().Release();
}

TEST(ClientPlayWorld, StateRankPrintsOneBoardWithTheOwnPlace) {
  RankMgr::Instance().Init();
  ClientPlayWorld world;
  bool refused = false;
  // The board's number is part of the feature name, after a space. A board that has received
  // nothing prints one line with a zero place and value.
  EXPECT_EQ(world.State("rank 1", refused), std::vector<std::string>{"rank 1 empty own place 0 value 0"});
  pb::MsgRankRankListRes res;
  res.set_ranktype(1);
  res.set_playerrankindex(2);
  res.set_playerrankvalue(40);
  // The entries are sent with place 2 first and are expected by place, so the printed order does
  // not depend on the order of arrival.
  for (const auto& [place, name, value] : {std::tuple{2u, "Moss", 40u}, std::tuple{1u, "Wren", 90u}}) {
    auto* item = res.add_rankitemlist();
    item->set_rankindex(place);
    item->set_playername(name);
    item->set_valuenumber(value);
  }
  Receive(MSG_RANK_RANKLIST_RES, res);
  EXPECT_EQ(world.State("rank 1", refused),
            (std::vector<std::string>{"rank 1 entries 2 own place 2 value 40", "place 1 \"Wren\" value 90", "place 2 \"Moss\" value 40"}));
  // A number without a module gets a plain line, while text that is not a number sets the refused
  // flag, as the end of the test shows.
  EXPECT_EQ(world.State("rank 3", refused), std::vector<std::string>{"rank 3 no module"});
  EXPECT_EQ(world.State("rank 4", refused), std::vector<std::string>{"rank 4 empty own place 0 value 0"});
  // The guild board is filled by a message of its own instead of the general rank list, and it
  // must still print in the same form.
  pb::MsgConsortiaRankListRes guilds;
  guilds.set_page(1);
  guilds.set_maxpage(1);
  guilds.set_playerconsortiarankindex(1);
  guilds.set_playerconsortiarankvalue(420);
  auto* guild = guilds.add_rankitemlist();
  guild->set_rankindex(1);
  guild->mutable_baseinfo()->set_name("Lantern Moss");
  guild->mutable_baseinfo()->set_consortiaexp(420);
  Receive(MSG_CONSORTIA_RANKLIST_RES, guilds);
  EXPECT_EQ(world.State("rank 4", refused),
            (std::vector<std::string>{"rank 4 entries 1 own place 1 value 420", "place 1 \"Lantern Moss\" value 420"}));
  // The cross league's board, by points.
  EXPECT_EQ(world.State("rank 5", refused), std::vector<std::string>{"rank 5 empty own place 0 value 0"});
  pb::MsgCrossPvpLeagueRankRes cross;
  // The fight type is taken from the module's constant so that the record is one meant for this
  // board.
  cross.set_crossfighttype(CrossServPvpRankModule::kFightType);
  cross.set_type(0);
  auto* fighter = cross.add_rankplayerinfo();
  fighter->set_rankindex(1);
  fighter->set_pvppoint(1010);
  fighter->mutable_serverplayerinfo()->set_playerid(7);
  fighter->mutable_serverplayerinfo()->set_name("Rival");
  Receive(MSG_CROSSPVPLEAGUE_RANK_RES, cross);
  const std::vector<std::string> crossLines = world.State("rank 5", refused);
  ASSERT_EQ(crossLines.size(), 2u);
  // Only the beginning is compared, so the own value on this board is left open; the entry below
  // it is checked in full.
  EXPECT_TRUE(crossLines[0].starts_with("rank 5 entries 1 own place 0 value ")) << crossLines[0];
  EXPECT_EQ(crossLines[1], "place 1 \"Rival\" value 1010");
  EXPECT_FALSE(refused);
  // Only the flag matters here. It was checked to be false just before, so this call is what sets
  // it.
  world.State("rank one", refused);
  EXPECT_TRUE(refused);
  RankMgr::Instance().Release();
}

// Vip draws on two managers, the paid level from VipMgr and the cards from MonthCardMgr, so both
// are started along with the currencies.
TEST(ClientPlayWorld, CurrencyAndVipListWhatIsHeldInTypeOrder) {
  CurrencyMgr::Instance().Init();
  VipMgr::Instance().Init();
  MonthCardMgr::Instance().Init();
  ClientPlayWorld world;
  EXPECT_EQ(world.Currency(), std::vector<std::string>{"currency: none"});
  EXPECT_EQ(world.Vip(), (std::vector<std::string>{"vip 0 paid 0", "forever 0"}));
  pb::MsgCurrencyNumberSync amounts;
  // Types are sent as 2, 1, 14 and printed in ascending order. Type 14 has an amount of 0 and is
  // left out, just as an empty store prints "none".
  for (const auto& [type, number] : {std::pair<std::uint32_t, std::uint64_t>{2, 20}, {1, 1000}, {14, 0}}) {
    auto* c = amounts.add_currencynumber();
    c->set_type(type);
    c->set_number(number);
  }
  Receive(MSG_CURRENCY_NUMBER_SYNC, amounts);
  EXPECT_EQ(world.Currency(), (std::vector<std::string>{"currency 1 1000", "currency 2 20"}));
  pb::MsgVipInfoSync vip;
  vip.set_viptype(2);
  vip.set_totalpaynumber(6.5f);
  Receive(MSG_VIP_INFO_SYNC, vip);
  pb::MsgMonthCardInfoSync cards;
  auto* card = cards.add_monthdiamond();
  card->set_type(2);
  card->set_leftday(12);
  card->set_istodaygetmonthdiamond(true);
  // Bought is true and claimed today is false, so the "forever 1" in the expected lines can only
  // come from the purchase flag.
  cards.set_havebuyforevercard(true);
  cards.set_istodaygetforeverdiamond(false);
  Receive(MSG_MONTHCARD_INFO_SYNC, cards);
  EXPECT_EQ(world.Vip(), (std::vector<std::string>{"vip 2 paid 6.5", "card 2 days 12 claimed 1", "forever 1"}));
  MonthCardMgr::Instance().Release();
  VipMgr::Instance().Release();
  CurrencyMgr::Instance().Release();
}

// Having no list and having received an empty one are different answers, so a reader can tell
// whether the server has replied yet.
TEST(ClientPlayWorld, ActivitiesListEachEntryWithItsTimesInUtcAndItsRewardGroups) {
  ActivityInfoMgr::Instance().Init();
  ClientPlayWorld world;
  EXPECT_EQ(world.Activities(), std::vector<std::string>{"activities: no list yet"});
  pb::MsgActivityInfoRes list;
  Receive(MSG_ACTIVITY_INFO_RES, list);
  EXPECT_EQ(world.Activities(), std::vector<std::string>{"activities: none"});
  // Reward groups 0, 1, 0 are summed up as "0:2,1:1", two rewards in group 0 and one in group 1;
  // an entry without rewards says "none". Type 6 stays before type 5, as it was sent.
  for (const auto& [type, open, groups] : {std::tuple{6u, true, std::vector<std::uint32_t>{0, 1, 0}}, {5u, false, {}}}) {
    pb::MsgActivityInfo* a = list.add_msgatyinfos();
    a->set_atycfgid(1);
    a->set_atytype(type);
    a->set_isopen(open);
    a->set_starttimestamp(1767225600);
    // The end is midnight of the next day plus 5430 seconds, which is 1 hour, 30 minutes and 30
    // seconds. It prints as 01:30, so the seconds are cut off.
    a->set_endtimestamp(1767312000 + 5430);
    a->set_atyparam(2);
    a->set_param1(0);
    a->set_param2(0);
    a->set_param3(0);
    a->set_param4(0);
    a->set_param5(0);
    a->set_param6(0);
    a->set_param7(0);
    a->set_param8(0);
    std::uint32_t id = 0;
    for (const std::uint32_t group : groups) {
      pb::MsgActivityRewardItem* r = a->add_msgatyrwditem();
      r->set_atyrwdtype(group);
      r->set_atyrwdid(++id);
      r->set_condition1(0);
      r->set_condition2(0);
      r->set_condition3(0);
      r->set_condition4(0);
    }
  }
  Receive(MSG_ACTIVITY_INFO_RES, list);
  EXPECT_EQ(world.Activities(), (std::vector<std::string>{
                                    "activity 6 number 2 open 1 from 2026-01-01 00:00 to 2026-01-02 01:30 UTC rewards 0:2,1:1",
                                    "activity 5 number 2 open 0 from 2026-01-01 00:00 to 2026-01-02 01:30 UTC rewards none"}));
  ActivityInfoMgr::Instance().Release();
}

}  // namespace

TEST(ClientPlayWorld, StateTrainPrintsTheInformationTheRunsPetsAndTheBoxes) {
  ExpeditionMgr& train = ExpeditionMgr::Instance();
  train.Init();
  ClientPlayWorld world;
  bool refused = false;
  EXPECT_EQ(world.State("train", refused), std::vector<std::string>{"train no information"});
  EXPECT_FALSE(refused);
  pb::MsgExpeditionInfoSync info;
  info.set_timeperiod(2);
  info.set_diffculty(1);
  info.set_curlevel(3);
  info.set_passdiffculty(0);
  info.set_todayresetnumber(1);
  info.add_passmaxlayer(3);
  info.add_passmaxlayer(0);
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_EXPEDITION_INFO_SYNC, ProtocolTools::Encode(info)));
  pb::MsgExpeditionPetDataSync pets;
  // The team order is 9, 7, while the pet data below comes as 7, 9, 8. The team lines follow the
  // team list, and pet 8, in no team, is printed as a reserve. A pet with 0 hp is still listed.
  pets.add_petteamid(9);
  pets.add_petteamid(7);
  for (const auto& [id, hp] : {std::pair{7ull, 0u}, std::pair{9ull, 31u}, std::pair{8ull, 40u}}) {
    auto* pet = pets.add_petdata();
    pet->set_petid(id);
    pet->set_curhp(hp);
  }
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_EXPEDITION_PETDATA_SYNC, ProtocolTools::Encode(pets)));
  pb::MsgExpeditionBoxRwdInfoSync boxes;
  auto* box = boxes.add_getboxrwdinfo();
  box->set_cfgid(1);
  box->set_isgetfreeboxrwd(true);
  box->set_buyboxrwdcnt(0);
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_EXPEDITION_BOXRWD_SYNC, ProtocolTools::Encode(boxes)));
  // Without the constant table the day's resets read 0, so none is left.
  EXPECT_EQ(world.State("train", refused),
            (std::vector<std::string>{"train period 2 difficulty 1 layers 3 passed 0 resets 1 left 0 best 3 0", "team pet 9 hp 31",
                                      "team pet 7 hp 0", "reserve pet 8 hp 40", "box 1 free taken bought 0 of 0"}));
  train.Release();
}

TEST(ClientPlayWorld, TowerPrintsTheClearedLayersTodaysSweepsAndTheRun) {
  RuneTowerMgr& towers = RuneTowerMgr::Instance();
  towers.Init();
  ClientPlayWorld world;
  // The count and the run are printed even before any record, while tower types appear only once
  // they have been received.
  EXPECT_EQ(world.Tower(), (std::vector<std::string>{"tower auto today 0", "tower run none"}));
  pb::MsgRuneTowerBaseInfoSync sync;
  sync.set_todayautofightcnt(2);
  // A tower with no cleared layer is still listed, as layer 0. The record starts no run, so the
  // last line remains "tower run none".
  for (const auto& [type, layer] : {std::pair{1u, 3u}, std::pair{2u, 0u}}) {
    pb::MsgRuneTowerTypeInfo* info = sync.add_towertypeinfo();
    info->set_towertype(type);
    info->set_maxlayer(layer);
  }
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_RUNETOWER_BASE_INFO_SYNC, ProtocolTools::Encode(sync)));
  EXPECT_EQ(world.Tower(),
            (std::vector<std::string>{"tower type 1 layer 3", "tower type 2 layer 0", "tower auto today 2", "tower run none"}));
  towers.Release();
}

TEST(ClientPlayWorld, RunesPrintsTheBagByIndexWithItsMarks) {
  RuneMgr& runes = RuneMgr::Instance();
  runes.Init();
  ClientPlayWorld world;
  EXPECT_EQ(world.Runes(), (std::vector<std::string>{"runes: empty bag", "worn none"}));
  pb::MsgRuneBagSync sync;
  // Index 2 is sent before index 1, and the bag prints by index. Only rune 2 is locked, which
  // shows that the marks stay with their own rune.
  for (const auto& [index, id, lock] : {std::tuple{2u, "7-2", true}, std::tuple{1u, "7-1", false}}) {
    pb::MsgRuneBagData* entry = sync.add_bagrunedata();
    entry->set_index(index);
    pb::MsgRuneDataInfo* rune = entry->mutable_runedata();
    rune->set_runeid(id);
    rune->set_runetype(2);
    rune->set_pos(1);
    rune->set_groupid(0);
    rune->set_star(1);
    rune->set_rarity(1);
    rune->set_lv(0);
    // Stat type 102 is one whose value prints as a percentage: 7.5 becomes "+7.5%".
    rune->mutable_mainstats()->set_statstype(102);
    rune->mutable_mainstats()->set_statsvalue(7.5f);
    rune->set_islock(lock);
    rune->set_isdiscard(false);
    rune->set_originrarity(0);
  }
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_RUNE_BAG_SYNC, ProtocolTools::Encode(sync)));
  // Marks only rune 7-1 as read, after the bag has arrived and before it is printed. That is why
  // its line says "new no" while 7-2 still says "new yes"; the mark comes from the local save and
  // not from the record.
  RuneLocalSave::Instance().ReadRune("7-1");
  EXPECT_EQ(world.Runes(),
            (std::vector<std::string>{"rune 1 id 7-1 type 2 star 1 rarity 1 lv 0 main +7.5% new no lock no discard no",
                                      "rune 2 id 7-2 type 2 star 1 rarity 1 lv 0 main +7.5% new yes lock yes discard no",
                                      "worn none"}));
  runes.Release();
}
