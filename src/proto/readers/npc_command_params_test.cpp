/*
 * Checks the parameter table by command type, then the request built from it. The two tests
 * together cover the three outcomes: parameters from the subject, zero parameters, and no request.
 */
#include "proto/readers/npc_command_params.h"

#include <gtest/gtest.h>

#include "proto/npc.pb.h"

namespace {

TEST(NpcCommandParams, ByCommandType) {
  struct Case {
    uint32_t type;
    NpcCommandSubject subject;
    std::optional<NpcCommandParams> params;
  };
  // Several rows fill a field their command does not use, such as rowId 9 on a fight, to show that
  // it does not reach the parameters.
  const Case cases[] = {
      {pb::eNCT_None, {}, std::nullopt},
      {pb::eNCT_Fight, {}, NpcCommandParams{0, 0}},
      {pb::eNCT_Fight, {.rowId = 9, .questTargetId = 0}, NpcCommandParams{0, 0}},
      {pb::eNCT_Fight, {.rowId = 0, .questTargetId = 4021}, NpcCommandParams{1, 4021}},
      {pb::eNCT_JLNurse, {.rowId = 9, .questTargetId = 4}, NpcCommandParams{0, 0}},
      {pb::eNCT_GetEventItem, {.rowId = 31, .questTargetId = 4}, NpcCommandParams{31, 0}},
      {pb::eNCT_ForceTalk, {.rowId = 32}, NpcCommandParams{32, 0}},
      {pb::eNCT_FightFieldPet, {.rowId = 9, .questTargetId = 4}, NpcCommandParams{0, 0}},
      {pb::eNCT_Convey, {.rowId = 9}, NpcCommandParams{0, 0}},
      {pb::eNCT_GiveNpcItem, {.rowId = 60012}, NpcCommandParams{60012, 0}},
      {8, {.rowId = 1}, std::nullopt},
  };
  // Comparing the optionals keeps "not sent" apart from "sent with 0, 0".
  for (const Case& c : cases) EXPECT_EQ(NpcCommandParamsOf(c.type, c.subject), c.params) << "command " << c.type;
}

TEST(NpcCommandParams, RequestCarriesTheObjectIdAndParameters) {
  // The target id 55 alone makes this a quest fight, hence param1 is 1 and param2 is 55.
  const auto req = MakeNpcSelectCommandReq(7, pb::eNCT_Fight, {.questTargetId = 55});
  ASSERT_TRUE(req);
  EXPECT_EQ(req->npcid(), 7u);
  EXPECT_EQ(req->commandtype(), static_cast<uint32_t>(pb::eNCT_Fight));
  EXPECT_EQ(req->param1(), 1u);
  EXPECT_EQ(req->param2(), 55u);
  EXPECT_TRUE(req->IsInitialized()) << "every required field is written";
  EXPECT_FALSE(MakeNpcSelectCommandReq(7, pb::eNCT_None, {}));
}

}  // namespace
