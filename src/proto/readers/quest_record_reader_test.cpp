/*
 * Checks how quest targets are kept, how progress is applied and how responder ids are read.
 * QuestWithTargets supplies predictable targets, so each expected state can be worked out from its
 * position alone.
 */
#include "proto/readers/quest_record_reader.h"

#include <gtest/gtest.h>

#include "proto/quest.pb.h"

namespace {

// Target i has id 100 + i and count i, and is completed when i is odd: position 3 holds {103, 3,
// true}.
pb::MsgQuestInfo QuestWithTargets(uint32_t count) {
  pb::MsgQuestInfo info;
  info.mutable_baseinfo()->set_questid(1);
  for (uint32_t i = 0; i < count; ++i) {
    pb::MsgQuestTargetStatus* t = info.add_questtarget();
    t->set_questtargetid(100 + i);
    t->set_currentcount(i);
    t->set_iscompleted(i % 2 == 1);
  }
  return info;
}

// Accepts every id, so only the cap on the number of targets decides what is kept.
const QuestTargetRowExists kEveryRow = [](uint32_t) { return true; };

TEST(QuestRecordReader, KeepsTheFirstTenTargetsAtTheirPositions) {
  // The counts lie on both sides of the cap: 10 fills every position, while 11 and 25 lose
  // everything from position 10 on.
  for (uint32_t count : {0u, 1u, 10u, 11u, 25u}) {
    const QuestTargets targets = ReadQuestTargets(QuestWithTargets(count), kEveryRow);
    for (uint32_t i = 0; i < kQuestTargetMaxCount; ++i) {
      if (i < count) {
        ASSERT_TRUE(targets[i]) << count << " targets, position " << i;
        EXPECT_EQ(*targets[i], (QuestTargetState{100 + i, i, i % 2 == 1}));
      } else {
        EXPECT_FALSE(targets[i]) << count << " targets, position " << i;
      }
    }
  }
}

TEST(QuestRecordReader, TargetWithoutARowLeavesItsPositionEmpty) {
  // Only 101 has no row. Target 102 must stay at position 2 and not move up into the gap.
  const QuestTargets targets = ReadQuestTargets(QuestWithTargets(3), [](uint32_t id) { return id != 101; });
  EXPECT_TRUE(targets[0]);
  EXPECT_FALSE(targets[1]);
  ASSERT_TRUE(targets[2]);
  EXPECT_EQ(targets[2]->questTargetId, 102u);
}

TEST(QuestRecordReader, AcceptAnswerKeepsTenTargetIdsAtCountZero) {
  pb::MsgQuestAcceptQuestRes res;
  res.set_questid(4);
  // Ids 200 to 211 are offered; 209 is the last one kept.
  for (uint32_t i = 0; i < 12; ++i) res.add_questtarget(200 + i);
  const QuestTargets targets = ReadAcceptedQuestTargets(res, kEveryRow);
  for (uint32_t i = 0; i < kQuestTargetMaxCount; ++i) {
    ASSERT_TRUE(targets[i]);
    EXPECT_EQ(*targets[i], (QuestTargetState{200 + i, 0, false}));
  }
}

TEST(QuestRecordReader, ProgressAppliesOnlyAtAHeldIndexWithTheSameTarget) {
  struct Case {
    const char* what;
    uint32_t index;
    uint32_t targetId;
    bool applies;
  };
  // The quest lists 12 targets, so index 10 with id 110 did exist in the message but was dropped
  // by the cap. Index 3 holds 103, so an update naming 104 is refused.
  const Case cases[] = {
      {"first position", 0, 100, true},
      {"last position", 9, 109, true},
      {"index past the cap", 10, 110, false},
      {"index far past the cap", 0xFFFFFFFFu, 100, false},
      {"other target at the index", 3, 104, false},
  };
  for (const Case& c : cases) {
    // Built anew for each case, so an applied update cannot carry over into the next one.
    QuestTargets targets = ReadQuestTargets(QuestWithTargets(12), kEveryRow);
    const QuestTargets before = targets;
    pb::MsgQuestTargetStateSync sync;
    sync.set_questid(1);
    sync.set_index(c.index);
    sync.mutable_targetstatus()->set_questtargetid(c.targetId);
    sync.mutable_targetstatus()->set_currentcount(77);
    sync.mutable_targetstatus()->set_iscompleted(true);
    EXPECT_EQ(ApplyQuestTargetProgress(targets, sync), c.applies) << c.what;
    if (c.applies) {
      EXPECT_EQ(*targets[c.index], (QuestTargetState{c.targetId, 77, true})) << c.what;
    } else {
      // A refused update must leave the whole array untouched, not just the indexed position.
      EXPECT_EQ(targets, before) << c.what;
    }
  }
  // The update's target id reads as 0 here; an empty position must refuse it rather than pass for
  // a target with id 0.
  QuestTargets empty;
  pb::MsgQuestTargetStateSync sync;
  sync.set_index(0);
  EXPECT_FALSE(ApplyQuestTargetProgress(empty, sync)) << "no target held at the index";
}

TEST(QuestRecordReader, ResponderRules) {
  EXPECT_FALSE(QuestHasResponder(kQuestNoResponderNpc));
  // Only the value with every bit set means no responder; 0 and the value just below still count
  // as one.
  EXPECT_TRUE(QuestHasResponder(0));
  EXPECT_TRUE(QuestHasResponder(0xFFFFFFFEu));

  pb::MsgQuestStateSync sync;
  sync.mutable_questnpcinfo()->set_npcgiverid(5);
  sync.mutable_questnpcinfo()->set_npcresponserid(kQuestNoResponderNpc);
  // The embedded info holds giver 5, yet both results are 0, so it is not used as a fallback.
  EXPECT_EQ(ReadQuestStateNpcs(sync), (QuestStateNpcs{0, 0})) << "fields 2 and 3 left out";
  sync.set_npcgiverid(8);
  sync.set_npcresponserid(kQuestNoResponderNpc);
  EXPECT_EQ(ReadQuestStateNpcs(sync), (QuestStateNpcs{8, kQuestNoResponderNpc}));
}

}  // namespace
