#include "play/client_play_world.h"

#include <tuple>

#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/friend.pb.h"
#include "proto/msg_types.h"
#include "social/friend/manager/friend_mgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/smooth_follow.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "proto/charge.pb.h"
#include "proto/currency.pb.h"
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
  explicit Walker(std::uint32_t id) : SceneObject(id, eGOT_ScenePet) {
    gameObject = engine::GameObject::Create("Hero");
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* b : {"IsRun", "IsBike", "IsBikeRun"}) c->parameters.push_back({b, engine::AnimatorParameterType::Bool});
    engine::GameObject::Create("Model", gameObject.Get())->AddComponent<engine::Animator>()->SetController(c);
  }
};

TEST(ClientPlayWorld, ActorTellsPositionSpeedWalkRideAndTrueAnimatorFlags) {
  UseContentRides();
  ActorViewHost::Instance().SetFactory([](SceneObject& o) { return std::make_unique<ActorView>(o); });
  SceneObjectFactory::Instance().scenePet = [](std::uint32_t id, const pb::MsgScenePetObject&) {
    return std::make_unique<Walker>(id);
  };
  SceneObjectMgr& objects = SceneObjectMgr::Instance();
  objects.Init();
  SceneObject* hero = objects.CreateScenePetObject(4, pb::MsgScenePetObject());
  ASSERT_NE(hero, nullptr);
  hero->SetPosition({2.0f, 0.0f, 5.46f});
  hero->SetSpeed(6.0f);
  ClientPlayWorld world;
  EXPECT_EQ(world.Actor(*hero->GetGameObject()), "at (2.0, 0.0, 5.5) speed 6.0, on foot, animator -");
  hero->Walk({9, 0, 9});
  EXPECT_EQ(world.Actor(*hero->GetGameObject()), "at (2.0, 0.0, 5.5) speed 6.0 walking, on foot, animator IsRun");
  hero->RideBike(1);
  hero->Walk({9, 0, 9});
  EXPECT_EQ(world.Actor(*hero->GetGameObject()), "at (2.0, 0.0, 5.5) speed 6.0 walking, ride 1 bike, animator IsBike IsBikeRun");
  EXPECT_EQ(world.Actor(*engine::GameObject::Create("Stone")), std::nullopt);
  objects.Release();
  ClearContentRides();
}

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
  EXPECT_TRUE(world.Actor(*other->GetGameObject())->ends_with("animator -"));
  EXPECT_EQ(world.PlayerNode(), nullptr);  // no local player
  auto* follow = cameraNode->GetComponent<engine::SmoothFollow>();
  follow->framing.distance = 8.0f;
  follow->framing.height = 7.0f;
  follow->framing.targetHeight = 1.5f;
  EXPECT_EQ(world.Actor(*cameraNode), "follow distance 8.0 height 7.0 target height 1.5 yaw 0.0");
  objects.Release();
}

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
  EXPECT_EQ(world.SceneObjectNode("scenepet", 5), nullptr);
  EXPECT_EQ(world.SceneObjectNode("pets", 4), std::nullopt);
  EXPECT_EQ(world.SceneObjects("got_scenepet"), std::nullopt);
  objects.Release();
}

TEST(ClientPlayWorld, StateFriendsPrintsTheFriendManagersListsAndAnUnknownFeatureIsRefused) {
  FriendMgr::Instance().Init();
  pb::MsgFriendInfoSync sync;
  for (const auto& [id, type, name] : {std::tuple{7ull, 0u, "Moss"}, std::tuple{8ull, 1u, "Bad\xFFName"}}) {
    pb::MsgFriendInfo* e = sync.add_friendinfos();
    e->set_friendid(id);
    e->set_type(type);
    e->set_name(name);
    e->set_isonline(type == 0);
    e->set_havesendpower(true);
    e->set_iscangetpower(true);
    e->set_isgetpower(false);
    e->set_lv(4);
  }
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_FRIEND_INFO_SYNC, ProtocolTools::Encode(sync)));
  pb::MsgFriendNotifyNewFriendSync asks;
  pb::MsgFriendBaseInfo* b = asks.add_friendbaseinfo();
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
  const auto lines = world.State("mail", refused);
  EXPECT_TRUE(refused);
  EXPECT_EQ(lines, std::vector<std::string>{"no state of 'mail' (known: berry, fishing, friends, guild)"});
  FriendMgr::Instance().Release();
}

template <class R>
void Receive(MsgTypes type, const R& record) {
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
}

TEST(ClientPlayWorld, CurrencyAndVipListWhatIsHeldInTypeOrder) {
  CurrencyMgr::Instance().Init();
  VipMgr::Instance().Init();
  MonthCardMgr::Instance().Init();
  ClientPlayWorld world;
  EXPECT_EQ(world.Currency(), std::vector<std::string>{"currency: none"});
  EXPECT_EQ(world.Vip(), (std::vector<std::string>{"vip 0 paid 0", "forever 0"}));
  pb::MsgCurrencyNumberSync amounts;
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
  cards.set_havebuyforevercard(true);
  cards.set_istodaygetforeverdiamond(false);
  Receive(MSG_MONTHCARD_INFO_SYNC, cards);
  EXPECT_EQ(world.Vip(), (std::vector<std::string>{"vip 2 paid 6.5", "card 2 days 12 claimed 1", "forever 1"}));
  MonthCardMgr::Instance().Release();
  VipMgr::Instance().Release();
  CurrencyMgr::Instance().Release();
}

}  // namespace
