/*
 * Drives the pet store through received frames and checks the records it then holds, the order in
 * which its events fire and the requests that reach the wire. Every case runs between an Init and
 * a Release of the same singleton. Listeners added in the set-up write team, bag and follow into
 * one list, so a case can compare the order of different events. Cases clear that list after their
 * preparation when only later events matter.
 */
#include "pet/manager/pet_mgr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/services/login_events.h"
#include "login/net_screen_fixture.h"
#include "pet/pet_ports.h"
#include "pet/pet_test_support.h"
#include "proto/msg_types.h"
#include "proto/rune.pb.h"

namespace {

class PetMgrTest : public NetScreenFixture {
 protected:
  void SetUp() override {
    NetScreenFixture::SetUp();
    // The network manager takes the connection's outcome in a frame of its own; sends wait for it.
    clock.Step(0.01f);
    PetMgr::Instance().Init();
    // These lambdas capture this fixture object, which dies with the case, so none of them may
    // still be subscribed when a later case raises an event.
    PetMgr::Instance().OnTeamPetInfoSyncAction.Add([this] { events.push_back("team"); });
    PetMgr::Instance().OnBagPetInfoSyncAction.Add([this] { events.push_back("bag"); });
    PetMgr::Instance().OnFollowPetChangeAction.Add([this] { events.push_back("follow"); });
  }
  // Reverse order of the set-up: the store lets go before the base fixture is taken down.
  void TearDown() override {
    PetMgr::Instance().Release();
    NetScreenFixture::TearDown();
  }

  // The default hp of 10 makes a standing pet; the deletion case passes 0 to get a fainted one.
  static pb::MsgPetInfo Pet(std::uint64_t id, std::uint32_t hp = 10) {
    pb::MsgPetInfo pet = pet_test::Pet(id);
    pet.set_hp(hp);
    return pet;
  }
  using Entries = pet_test::Entries;
  // The sync goes in as a network message, so records appear only while the store's handler is
  // registered.
  static void Team(const Entries& entries) { Receive(MSG_PET_TEAM_INFO_SYNC, pet_test::TeamSync(entries)); }
  static void Bag(const Entries& entries) { Receive(MSG_PET_BAG_INFO_SYNC, pet_test::BagSync(entries)); }
  // Folds position and pet id into one number, so a single comparison checks both along with the
  // walk order: pet 22 at position 2 gives 2022. Ids must stay below 1000 or two pairs could give
  // the same number.
  static std::vector<std::uint64_t> Ids(const PetInfoDict& dict) {
    std::vector<std::uint64_t> ids;
    for (const auto& [pos, pet] : dict) ids.push_back(pos * 1000 + pet->petobjid());
    return ids;
  }

  PetMgr& mgr = PetMgr::Instance();
  std::vector<std::string> events;
};

TEST_F(PetMgrTest, TeamSyncReplacesListedPositionsEmptiesIdZeroAndKeepsTheRest) {
  Team({{1, Pet(11)}, {2, Pet(12)}, {3, Pet(13)}});
  // Position 3 is listed before 2 and carries id 0, so it is emptied; 2 is replaced and the
  // unlisted 1 stays, which leaves 1011 and 2022.
  Team({{3, Pet(0)}, {2, Pet(22)}});
  EXPECT_EQ(Ids(mgr.GetTeamAllPetInfo()), (std::vector<std::uint64_t>{1011, 2022}));
  EXPECT_EQ(events, (std::vector<std::string>{"team", "team"}));
  // Taken before the third sync: if that sync wrote into the held record, this pointer would show
  // 23 as well.
  const PetInfoPtr kept = mgr.GetTeamPetInfo(2);
  Team({{2, Pet(23)}});  // whole replacement: the old record is not changed
  EXPECT_EQ(kept->petobjid(), 22u);
  EXPECT_EQ(mgr.GetTeamPetInfo(2)->petobjid(), 23u);
}

TEST_F(PetMgrTest, BagSyncStoresEveryEntryEvenIdZero) {
  // Id 0 empties a team position, but in the bag it is kept as a record like any other: 7 * 1000 +
  // 0 gives 7000.
  Bag({{7, Pet(0)}, {9, Pet(19)}});
  EXPECT_EQ(Ids(mgr.GetBagAllPetInfo()), (std::vector<std::uint64_t>{7000, 9019}));
  EXPECT_EQ(events, (std::vector<std::string>{"bag"}));
}

TEST_F(PetMgrTest, UnreadableSyncChangesNothing) {
  Team({{1, Pet(11)}});
  events.clear();
  // A message without entries is still readable, so it raises the team event and changes no
  // record. The raw bytes sent next cannot be parsed and must raise nothing.
  Receive(MSG_PET_TEAM_INFO_SYNC, pb::MsgTeamPetSync());
  NetMgr::Instance().OnReceiveBytes(ProtocolTools::MakeFrame(MSG_PET_TEAM_INFO_SYNC, std::vector<std::uint8_t>{0x0A, 0x05, 0x08}));
  EXPECT_EQ(Ids(mgr.GetTeamAllPetInfo()), (std::vector<std::uint64_t>{1011}));
  EXPECT_EQ(events, (std::vector<std::string>{"team"}));  // the empty sync only
}

TEST_F(PetMgrTest, EntriesHoldingTheFollowPetRemakeItBeforeTheSyncEvent) {
  pb::MsgFollowPetInfoSync follow;
  follow.set_petid(12);
  // No container holds pet 12 yet; the id is kept all the same and matched against the records
  // that arrive later.
  Receive(MSG_FOLLOWPET_INFO_SYNC, follow);
  EXPECT_EQ(mgr.GetFollowPetInstId(), 12u);
  events.clear();
  // Pet 12 arrives in the team and then in the bag, so each sync raises follow first and its own
  // event second. Pet 11 adds no follow event.
  Team({{1, Pet(11)}, {2, Pet(12)}});
  Bag({{4, Pet(12)}});
  EXPECT_EQ(events, (std::vector<std::string>{"follow", "team", "follow", "bag"}));
}

TEST_F(PetMgrTest, DeletePushRemovesFromTheMapOfItsContainer) {
  Team({{1, Pet(11)}, {2, Pet(12)}});
  Bag({{5, Pet(15)}});
  events.clear();
  const auto push = [](std::uint32_t container, std::uint32_t pos) {
    pb::MsgPetDeleteSync sync;
    sync.mutable_petposinfo()->set_container(container);
    sync.mutable_petposinfo()->set_posindex(pos);
    Receive(MSG_PET_DELETE_SYNC, sync);
  };
  push(1, 2);
  push(0, 5);  // any container but the team's means the bag
  push(1, 6);  // not held: nothing changes and no screen is told
  push(0, 5);  // already gone
  EXPECT_EQ(Ids(mgr.GetTeamAllPetInfo()), (std::vector<std::uint64_t>{1011}));
  EXPECT_TRUE(mgr.GetBagAllPetInfo().Empty());
  EXPECT_EQ(events, (std::vector<std::string>{"team", "bag"}));
}

TEST_F(PetMgrTest, RuneSyncReplacesRemovesOrAppendsTheSlotsRune) {
  pb::MsgPetInfo pet = Pet(11);
  for (std::uint32_t slot : {1u, 3u}) {
    auto* rune = pet.add_runedata();
    rune->set_runeid("r" + std::to_string(slot));
    rune->set_pos(slot);
    rune->set_groupid(11);
  }
  Team({{1, pet}});
  events.clear();
  // The message's runePos counts from 0 while the rune's own pos counts from 1, so runePos 2
  // addresses the rune with pos 3. The group is compared with the id of the pet at the position:
  // 11 is its own rune, 99 belongs to another pet.
  const auto sync = [](std::uint32_t pos, std::uint32_t runePos, const std::string& id, std::uint64_t group) {
    pb::MsgPetRuneSync msg;
    msg.mutable_petposinfo()->set_container(1);
    msg.mutable_petposinfo()->set_posindex(pos);
    msg.set_runepos(runePos);
    msg.mutable_runedata()->set_runeid(id);
    msg.mutable_runedata()->set_pos(runePos + 1);
    msg.mutable_runedata()->set_groupid(group);
    Receive(MSG_PET_RUNE_SYNC, msg);
  };
  // Fetches the record anew on each call and lists the runes in stored order, so an appended rune
  // shows last.
  const auto runes = [&] {
    std::vector<std::string> ids;
    for (const auto& r : mgr.GetPetInfo(ePCT_TeamContainer, 1)->runedata()) ids.push_back(r.runeid());
    return ids;
  };
  sync(1, 2, "new3", 11);  // slot 3 on this pet: replaced
  EXPECT_EQ(runes(), (std::vector<std::string>{"r1", "new3"}));
  sync(1, 0, "gone", 99);  // slot 1 now worn by another pet: removed
  EXPECT_EQ(runes(), (std::vector<std::string>{"new3"}));
  sync(1, 4, "else", 99);  // foreign rune, empty slot: nothing appended
  sync(1, 5, "six", 11);   // own rune, empty slot: appended
  EXPECT_EQ(runes(), (std::vector<std::string>{"new3", "six"}));
  sync(4, 0, "none", 11);  // no pet there: dropped without an event
  // Four of the five syncs name position 1 and raise the event, even the one that changes no rune.
  EXPECT_EQ(events, (std::vector<std::string>{"team", "team", "team", "team"}));
}

TEST_F(PetMgrTest, ResponsesRaiseTheirEventsWithoutChangingRecords) {
  Team({{1, Pet(11)}});
  events.clear();
  std::vector<std::pair<ePetContainerType, std::uint32_t>> locks;
  mgr.OnPetLockStateAction.Add([&](ePetContainerType c, std::uint32_t p) { locks.emplace_back(c, p); });
  pb::MsgPetLockRes lock;
  lock.mutable_petposinfo()->set_container(2);
  lock.mutable_petposinfo()->set_posindex(4);
  Receive(MSG_PET_LOCK_RES, lock);
  // Container 0 is neither team nor bag, yet the lock event still fires for it, which makes two
  // entries in locks.
  lock.mutable_petposinfo()->set_container(0);
  Receive(MSG_PET_LOCK_RES, lock);
  Receive(MSG_PET_RELEASE_RES, pb::MsgPetReleaseRes());
  EXPECT_EQ(locks.size(), 2u);
  EXPECT_EQ(events, (std::vector<std::string>{"bag", "bag", "team"}));
  // Answers leave the dictionaries alone: the team record is still held after the release answer.
  EXPECT_EQ(mgr.GetTeamAllPetInfo().Count(), 1u);
}

TEST_F(PetMgrTest, RequestsNamingAnEmptyPositionAreNotSent) {
  Team({{1, Pet(11)}, {2, Pet(12)}});
  Bag({{8, Pet(18)}});
  // Each row pairs a call with the message type it must put on the wire. The rows called unchecked
  // name team position 6, which holds no pet, and their requests go out all the same.
  const struct {
    const char* name;
    std::function<void()> call;
    std::uint32_t sentType;  // 0: nothing goes out
  } cases[] = {
      {"lock held", [&] { mgr.LockPet(ePCT_BagContainer, 8); }, MSG_PET_LOCK_REQ},
      {"lock empty", [&] { mgr.LockPet(ePCT_TeamContainer, 5); }, 0},
      {"lock other container", [&] { mgr.LockPet(ePCT_NoneContainer, 1); }, 0},
      {"release empty", [&] { mgr.ReleasePet(ePCT_BagContainer, 1); }, 0},
      {"release held", [&] { mgr.ReleasePet(ePCT_TeamContainer, 2); }, MSG_PET_RELEASE_REQ},
      {"switch one empty", [&] { mgr.SwitchPet(ePCT_TeamContainer, 2, ePCT_TeamContainer, 5); }, 0},
      {"batch empty", [&] { mgr.BatchReleasePet({}); }, 0},
      {"new skill of a bag pet", [&] { mgr.NewSkillSelect(18, 1, 300); }, 0},
      {"new skill of a team pet", [&] { mgr.NewSkillSelect(11, 1, 300); }, MSG_PET_TEAM_SELECT_NEW_SKILL_REQ},
      {"move to bag unchecked", [&] { mgr.MovePetToBag(6); }, MSG_PET_MOVE_BAG_REQ},
      {"rename unchecked", [&] { mgr.Rename(ePCT_TeamContainer, 6, "Ember"); }, MSG_PET_CHANGENAME_REQ},
      {"bag unlock", [&] { mgr.PetBagUnlcokReq(); }, MSG_PET_BAG_UNLOCK_REQ},
  };
  // One read of the wire at the end: each call adds its request or nothing, in call order.
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    c.call();
    if (c.sentType != 0) expected.push_back(std::string(c.name) + " " + std::to_string(c.sentType));
  }
  std::vector<std::string> got;
  std::size_t next = 0;
  // Frames carry no row name, so each one is matched to the next row that expects a frame: the
  // first takes "lock held", the second passes over three silent rows and takes "release held". If
  // a silent row did send, names and types would stop matching from there, or a frame would be
  // left over as "extra".
  for (const SentFrame& f : TakeSent()) {
    while (next < std::size(cases) && cases[next].sentType == 0) ++next;
    got.push_back(std::string(next < std::size(cases) ? cases[next++].name : "extra") + " " + std::to_string(f.type));
  }
  EXPECT_EQ(got, expected);
}

TEST_F(PetMgrTest, RequestsCarryThePositionsInTheOrderGiven) {
  Team({{2, Pet(12)}, {5, Pet(15)}});
  Bag({{3, Pet(33)}});
  mgr.SwitchPet(ePCT_TeamContainer, 2, ePCT_TeamContainer, 5);
  // The positions mix containers and are not sorted, so any sorting or grouping on the way out
  // would show in the checks below.
  mgr.BatchReleasePet({{ePCT_BagContainer, 3}, {ePCT_TeamContainer, 5}, {ePCT_TeamContainer, 2}});
  mgr.PetExchangeItem(std::vector<std::uint64_t>{33, 404, 12});  // 404 is held nowhere: left out
  const auto sent = TakeSent();
  // An assertion that stops the case, because the lines below index into the list and would read
  // past its end if a request were lacking.
  ASSERT_EQ(sent.size(), 3u);
  const auto sw = Parse<pb::MsgPetSwitchReq>(sent[0]);
  EXPECT_EQ(sw.srcpetposinfo().posindex(), 2u);
  EXPECT_EQ(sw.targetpetposinfo().posindex(), 5u);
  EXPECT_EQ(sw.targetpetposinfo().container(), 1u);
  const auto batch = Parse<pb::MsgPetBatchReleaseReq>(sent[1]);
  ASSERT_EQ(batch.petposinfo_size(), 3);
  EXPECT_EQ(batch.petposinfo(0).container(), 2u);
  EXPECT_EQ(batch.petposinfo(2).posindex(), 2u);
  const auto exchange = Parse<pb::MsgPetTrainPetExchangeItemReq>(sent[2]);
  // Ids 33 and 12 turn into bag position 3 and team position 2; the dropped 404 leaves no blank
  // entry between them.
  ASSERT_EQ(exchange.petposinfo_size(), 2);
  EXPECT_EQ(exchange.petposinfo(0).container(), 2u);
  EXPECT_EQ(exchange.petposinfo(1).posindex(), 2u);

  mgr.PetExchangeItem(std::vector<std::uint64_t>{404, 405});  // every id left out: nothing to ask
  mgr.PetExchangeItem(std::vector<std::uint64_t>{});
  EXPECT_TRUE(TakeSent().empty());
}

// A deletion check that refuses one pet id with a given reason. It counts how often it is asked,
// so a case can prove that a later check was not consulted.
class Refuses final : public ICheckPetCanDelete {
 public:
  Refuses(std::uint64_t id, ePetCanDeleteType type) : id_(id), type_(type) {}
  bool IsCanPetDelete(std::uint64_t petId) override {
    ++asked;
    // True means the pet may go, so only the chosen id is refused.
    return petId != id_;
  }
  ePetCanDeleteType GetPetCanDeleteType() override { return type_; }
  int asked = 0;

 private:
  std::uint64_t id_;
  ePetCanDeleteType type_;
};

TEST_F(PetMgrTest, DeletionIsJudgedByTheTeamRuleThenTheChecksThenTheFollowPet) {
  pb::MsgPetInfo egg = Pet(13);
  egg.set_isegg(true);
  // Pet 11 is the one team member that is neither an egg nor at hp 0, which is why the team rule
  // protects it and lets pet 12 go.
  Team({{1, Pet(11)}, {2, Pet(12, 0)}, {3, egg}});
  Bag({{1, Pet(21)}, {2, Pet(22)}});
  pb::MsgFollowPetInfoSync follow;
  follow.set_petid(11);
  Receive(MSG_FOLLOWPET_INFO_SYNC, follow);
  Refuses arena(21, ePCDT_Arena);
  Refuses pvp(21, ePCDT_Pvp);
  mgr.RegCheckPetCanDelete(&arena);
  mgr.RegCheckPetCanDelete(&pvp);
  mgr.RegCheckPetCanDelete(&arena);  // listed once
  EXPECT_EQ(PetCanDeleteChecks::Instance().Checks().size(), 2u);

  EXPECT_FALSE(mgr.IsCanDeleteTeamPet(11));  // the others are fainted or an egg
  EXPECT_TRUE(mgr.IsCanDeleteTeamPet(12));
  EXPECT_FALSE(mgr.IsCanDeleteTeamPet(21));  // not in the team
  EXPECT_EQ(mgr.IsCanDeletePet(11), ePCDT_TeamPet);  // also the follow pet: the team rule first
  EXPECT_EQ(mgr.IsCanDeletePet(21), ePCDT_Arena);
  EXPECT_EQ(pvp.asked, 0);  // stopped at the first refusal
  EXPECT_EQ(mgr.IsCanDeletePet(22), ePCDT_None);
  EXPECT_EQ(mgr.IsCanDeletePet(999), ePCDT_None);  // held nowhere: judged by the checks
  // Pet 22 passed every rule a moment ago. Becoming the follow pet is the only change, so the
  // refusal below comes from the last rule.
  Receive(MSG_FOLLOWPET_INFO_SYNC, [] {
    pb::MsgFollowPetInfoSync f;
    f.set_petid(22);
    return f;
  }());
  EXPECT_EQ(mgr.IsCanDeletePet(22), ePCDT_FollowPet);
  // The checks are locals registered by pointer in a list that outlives the case, so they must be
  // taken out before they go out of scope.
  mgr.UnRegCheckPetCanDelete(&arena);
  mgr.UnRegCheckPetCanDelete(&pvp);
}

TEST_F(PetMgrTest, DisconnectEmptiesBothMapsAndKeepsTheFollowPetAndListeners) {
  Team({{1, Pet(11)}});
  Bag({{1, Pet(21)}});
  pb::MsgFollowPetInfoSync follow;
  follow.set_petid(11);
  Receive(MSG_FOLLOWPET_INFO_SYNC, follow);
  // The store reacts to the login side's disconnect event, so no real connection has to drop.
  LoginEventsHost::Instance().Get().OnDisConnecAction().Invoke();
  EXPECT_TRUE(mgr.GetTeamAllPetInfo().Empty());
  EXPECT_TRUE(mgr.GetBagAllPetInfo().Empty());
  EXPECT_EQ(mgr.GetFollowPetInstId(), 11u);
  events.clear();
  Team({{1, Pet(11)}});
  // The kept follow id 11 matches again when the pet returns, so follow comes ahead of team. Both
  // entries also show that the listeners survived the disconnect.
  EXPECT_EQ(events, (std::vector<std::string>{"follow", "team"}));
}

TEST_F(PetMgrTest, QueriesWalkBagBeforeTeamAndCountEggs) {
  pb::MsgPetInfo egg = pet_test::Pet(13, 2);
  egg.set_isegg(true);
  Team({{1, Pet(11)}, {2, egg}});
  Bag({{4, pet_test::Pet(24, 2)}});
  const auto all = mgr.GetAllPetInfo(true);
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0]->petobjid(), 24u);
  // Config id 2 is shared by the egg in the team and pet 24 in the bag, which makes two.
  EXPECT_EQ(mgr.GetPetNumber(2), 2u);
  EXPECT_TRUE(mgr.IsHavePetCfgId(2));
  EXPECT_FALSE(mgr.IsHavePetCfgId(3));
  EXPECT_EQ(mgr.GetPetContainerPosByPetId(24), PetContainerPos(ePCT_BagContainer, 4));
  EXPECT_FALSE(mgr.GetPetContainerPosByPetId(5).has_value());
  EXPECT_FALSE(mgr.IsPetFull());  // fewer than six in the team, whatever the bag holds
  // A lookup in neither container gives null; it does not fall back to the bag as the delete push
  // does.
  EXPECT_EQ(mgr.GetPetInfo(ePCT_NoneContainer, 1), nullptr);
}

TEST_F(PetMgrTest, ReleaseRemovesEveryHandler) {
  mgr.Release();
  Team({{1, Pet(11)}});
  EXPECT_TRUE(mgr.GetTeamAllPetInfo().Empty());
  // The tear-down calls Release once more, so Init runs again to keep the two calls paired.
  mgr.Init();
}

}  // namespace
