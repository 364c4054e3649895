/*
 * Runs the quest manager from both ends. Tests build protobuf messages that are framed and fed to
 * the network manager as if received, while outgoing requests and movies are caught by replaced
 * hooks and kept in lists. Rows have to be registered before a push names them, because the syncs
 * skip ids without a row. A recorded movie ends only when the test runs its stored callback, which
 * makes the state before and after the end visible.
 */
#pragma once
// The quest tests' shared set-up: quest and target rows in memory, NPCs standing in the scene,
// the quest manager started with its requests and movies recorded, and the server's pushes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/npc_config.h"
#include "config/tables/quest_config.h"
#include "core/services/login_events.h"
#include "net/manager/net_mgr.h"
#include "net/protocol_tools.h"
#include "npc/talk/npc_talk_mgr.h"
#include "proto/msg_types.h"
#include "proto/quest.pb.h"
#include "quest/manager/quest_mgr.h"
#include "ui/dialog/dialog_test_support.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_factory.h"
#include "world/objects/scene_object_mgr.h"

namespace quest_test {

// Turns a table id into a scene object id, 1001 into 501001. The two ranges stay apart in the
// tests, so code that mixes up the two kinds of id shows.
inline std::uint32_t NpcObjId(std::uint32_t cfgId) { return 500000 + cfgId; }

class QuestTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The replaced factory builds a bare NPC object from its id and row and ignores the position.
    SceneObjectFactory::Instance().npc = [](std::uint32_t id, std::shared_ptr<const NpcConfig> row, engine::Vector3)
        -> std::unique_ptr<NpcObject> { return std::make_unique<NpcObject>(id, std::move(row)); };
    SceneObjectMgr::Instance().Init();
    // One recorder serves both managers, so the list keeps quest and talk requests in the order
    // they were sent. Messages are serialized at once because the reference is only good during
    // the call.
    const auto record = [this](MsgTypes type, const google::protobuf::Message& msg) { sent.emplace_back(type, msg.SerializeAsString()); };
    QuestMgr::Instance().sender = record;
    NpcTalkMgr::Instance().sender = record;
    // Nothing is played: the id is noted and the end callback stored until EndMovie runs it.
    QuestMgr::Instance().moviePlayer = [this](std::int32_t id, std::function<void()> end) {
      movies.push_back(id);
      movieEnds.push_back(std::move(end));
    };
    // The hooks are in place before the manager starts, so whatever it sends from here on is
    // recorded.
    QuestMgr::Instance().Init();
  }
  // Mirrors SetUp in reverse: the quest manager is released while the scene manager is still
  // running.
  void TearDown() override {
    QuestMgr::Instance().Release();
    SceneObjectMgr::Instance().ClearAll();
    SceneObjectMgr::Instance().Release();
    DialogTest::TearDown();
  }

  static std::shared_ptr<NpcConfig> Npc(std::uint32_t id) {
    auto row = std::make_shared<NpcConfig>();
    row->ID = id;
    row->Name = "Npc" + std::to_string(id);
    NpcConfigMgr::Instance().config.Set(id, row);
    return row;
  }
  static NpcObject* Place(const std::shared_ptr<NpcConfig>& row) {
    return SceneObjectMgr::Instance().CreateNpcObject(NpcObjId(row->ID), row, {0, 0, 0});
  }
  // The returned row is the very object put in the table, so a test can go on changing it, for
  // example to add a movie.
  static std::shared_ptr<QuestTargetConfig> Target(std::uint32_t id, eQuestTargetType type, std::uint32_t p1 = 0, std::uint32_t p2 = 0,
                                                   std::uint32_t count = 1) {
    auto row = std::make_shared<QuestTargetConfig>();
    row->ID = id;
    row->TargetType = type;
    row->Param1 = p1;
    row->Param2 = p2;
    row->TargetCount = count;
    QuestTargetConfigMgr::Instance().config.Set(id, row);
    return row;
  }
  // The target list may stay empty when a test brings the targets by sync, since those messages
  // name the target ids themselves.
  static std::shared_ptr<QuestConfig> Quest(std::uint32_t id, eQuestType type, std::vector<std::shared_ptr<QuestTargetConfig>> targets,
                                            std::shared_ptr<NpcConfig> giver = nullptr, std::shared_ptr<NpcConfig> responder = nullptr) {
    auto row = std::make_shared<QuestConfig>();
    row->ID = id;
    row->QuestType = type;
    for (auto& t : targets) row->QuestTarget.push_back(t);
    row->GiverNpcCfg = std::move(giver);
    row->ResponseNpcCfg = std::move(responder);
    QuestConfigMgr::Instance().config.Set(id, row);
    return row;
  }

  template <class T>
  static void Push(MsgTypes type, const T& record) {
    // Goes through encoding, framing and receiving, so the manager's message handlers run instead
    // of being called directly.
    NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(type, ProtocolTools::Encode(record)));
  }
  // The NPC ids default to the "no responder" value and not to 0, because 0 counts as a responder
  // that the player still has to visit.
  static pb::MsgQuestBaseInfo Base(std::uint32_t quest, eQuestStatus status, std::uint32_t giver = kQuestNoResponderNpc,
                                   std::uint32_t responder = kQuestNoResponderNpc, std::uint32_t time = 0) {
    pb::MsgQuestBaseInfo base;
    base.set_questid(quest);
    base.set_queststatus(static_cast<std::uint32_t>(status));
    base.set_updatetime(time);
    base.set_npcgiverid(giver);
    base.set_npcresponserid(responder);
    return base;
  }
  static void Giver(std::uint32_t npc, std::vector<pb::MsgQuestBaseInfo> infos) {
    pb::MsgQuestNpcGiverSync sync;
    sync.set_npcid(npc);
    for (auto& i : infos) *sync.add_questnpcgiverinfo() = i;
    Push(MSG_QUEST_NPC_GIVER_SYNC, sync);
  }
  static void Responder(std::uint32_t npc, std::vector<pb::MsgQuestBaseInfo> infos) {
    pb::MsgQuestNpcResponserSync sync;
    sync.set_npcid(npc);
    for (auto& i : infos) *sync.add_questnpcresponserinfo() = i;
    Push(MSG_QUEST_NPC_RESPONSER_SYNC, sync);
  }
  // One target entry of a sync. The done flag is sent as given and not worked out from the count,
  // so a test can push either without the other.
  struct T {
    std::uint32_t id;
    std::uint32_t count;
    bool done;
  };
  // The order of the targets decides their slots: the first entry goes to slot 0.
  static pb::MsgQuestInfo Info(const pb::MsgQuestBaseInfo& base, std::vector<T> targets) {
    pb::MsgQuestInfo info;
    *info.mutable_baseinfo() = base;
    for (const T& t : targets) {
      auto* s = info.add_questtarget();
      s->set_questtargetid(t.id);
      s->set_currentcount(t.count);
      s->set_iscompleted(t.done);
    }
    return info;
  }
  static void Full(std::vector<pb::MsgQuestInfo> infos) {
    pb::MsgQuestAcceptedQuestSync sync;
    for (auto& i : infos) *sync.add_questinfolist() = i;
    Push(MSG_QUEST_ACCEPTED_QUEST_SYNC, sync);
  }
  // Left-out giver and responder read 0, as a server that leaves them out means.
  static void State(const pb::MsgQuestBaseInfo& base, std::optional<std::uint32_t> giver, std::optional<std::uint32_t> responder) {
    pb::MsgQuestStateSync sync;
    *sync.mutable_questnpcinfo() = base;
    // An empty optional leaves the field out of the message, so a test can push a sync that lacks
    // it.
    if (giver) sync.set_npcgiverid(*giver);
    if (responder) sync.set_npcresponserid(*responder);
    Push(MSG_QUEST_QUEST_STATE_SYNC, sync);
  }
  // The index counts slots from 0, and the target id must match what that slot holds or the push
  // is ignored.
  static void TargetSync(std::uint32_t quest, std::uint32_t index, T t) {
    pb::MsgQuestTargetStateSync sync;
    sync.set_questid(quest);
    sync.set_index(index);
    sync.mutable_targetstatus()->set_questtargetid(t.id);
    sync.mutable_targetstatus()->set_currentcount(t.count);
    sync.mutable_targetstatus()->set_iscompleted(t.done);
    Push(MSG_QUEST_QUEST_TARGET_STATE_SYNC, sync);
  }
  // The answer carries bare target ids, without progress or NPC ids.
  static void Accepted(std::uint32_t quest, std::uint32_t time, std::vector<std::uint32_t> targets) {
    pb::MsgQuestAcceptQuestRes res;
    res.set_questid(quest);
    res.set_accepttime(time);
    for (auto t : targets) res.add_questtarget(t);
    Push(MSG_QUEST_ACCEPT_QUEST_RES, res);
  }

  // R has to be the message class that belongs to the given type, since the stored bytes do not
  // tell. The results keep the order of sending.
  template <class R>
  std::vector<R> SentOf(MsgTypes type) const {
    std::vector<R> out;
    for (const auto& [t, bytes] : sent) {
      if (t != type) continue;
      R r;
      r.ParseFromString(bytes);
      out.push_back(r);
    }
    return out;
  }
  // Reward requests as (quest, npc).
  std::vector<std::pair<std::uint32_t, std::uint32_t>> Rewards() const {
    std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
    for (const auto& r : SentOf<pb::MsgQuestGetRewardReq>(MSG_QUEST_GET_REWARD_REQ)) out.emplace_back(r.questid(), r.npcid());
    return out;
  }
  void EndMovie(std::size_t i) {
    // A bad index fails the test and leaves this method before the list is touched. The calling
    // test body still goes on.
    ASSERT_LT(i, movieEnds.size());
    // Moved out before the call, because the callback may start another movie and so grow the list
    // it came from. The emptied entry stays, which keeps the other indexes valid.
    auto end = std::move(movieEnds[i]);
    end();
  }

  std::vector<std::pair<MsgTypes, std::string>> sent;
  std::vector<std::int32_t> movies;
  std::vector<std::function<void()>> movieEnds;
};

}  // namespace quest_test
