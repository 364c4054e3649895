/*
 * Runs the guide feature through a real client session: the first list, a new completion, a
 * repeat, an unknown type, a server restart and a second role. The list from the first login is
 * the baseline, and the expected list is that baseline with one entry changed, so the test also
 * notices a change in order or in another type.
 */
#include "tools/localserver/core/guide/guide_feature.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "proto/guide.pb.h"
#include "proto/msg_types.h"
#include "tools/localserver/testing/server_harness.h"

namespace {

std::vector<std::pair<std::uint32_t, std::uint32_t>> Infos(const pb::GuideInfoSync& sync) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> out;
  for (const auto& info : sync.guidetypeinfos()) out.emplace_back(info.guidetype(), info.isopen());
  return out;
}

pb::GuideTypeFinishReq Finish(std::uint32_t type) {
  pb::GuideTypeFinishReq req;
  req.set_guidetype(type);
  return req;
}

TEST(GuideFeature, AReportedTypeOfTheTableIsKeptOnceAndOthersAreRefused) {
  LocalServerHarness harness;
  auto anna = harness.NewClient();
  ASSERT_TRUE(anna->Play("device-anna", "Anna"));
  auto sync = anna->WaitFor<pb::GuideInfoSync>(MSG_GUIDE_INFO_SYNC);
  ASSERT_TRUE(sync);
  // Every type of the shipped guide table, none complete yet.
  const auto fresh = Infos(*sync);
  ASSERT_FALSE(fresh.empty());
  for (const auto& [type, open] : fresh) EXPECT_EQ(open, 2u) << type;
  // The first type has to be 5, because the request below reports 5 while the expected list is
  // changed at its front.
  EXPECT_EQ(fresh.front().first, 5u);

  // A newly kept type is pushed back at once; a repeat or a stranger is not.
  auto expected = fresh;
  expected.front().second = 1;
  anna->Send(MSG_GUIDE_TYPE_FINISH_REQ, Finish(5));
  sync = anna->WaitFor<pb::GuideInfoSync>(MSG_GUIDE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(Infos(*sync), expected);
  anna->Send(MSG_GUIDE_TYPE_FINISH_REQ, Finish(5));
  anna->Send(MSG_GUIDE_TYPE_FINISH_REQ, Finish(424242));
  // Both refused requests are pumped through before the unread count is read; the answer to the
  // first completion was already taken by WaitFor.
  anna->Pump();
  EXPECT_EQ(anna->Unread(MSG_GUIDE_INFO_SYNC), 0u);

  anna.reset();
  // Only what the database kept can bring the completion back after this.
  harness.Restart();
  auto again = harness.NewClient();
  ASSERT_TRUE(again->Play("device-anna", "Anna"));
  sync = again->WaitFor<pb::GuideInfoSync>(MSG_GUIDE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(Infos(*sync), expected);

  // Another role's completion is its own.
  auto bo = harness.NewClient();
  ASSERT_TRUE(bo->Play("device-bo", "Bo"));
  sync = bo->WaitFor<pb::GuideInfoSync>(MSG_GUIDE_INFO_SYNC);
  ASSERT_TRUE(sync);
  EXPECT_EQ(Infos(*sync), fresh);
}

}  // namespace
