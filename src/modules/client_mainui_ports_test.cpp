// The main-scene ports the assembled client installs: the other player's menu follows the
// function tokens.
#include "modules/client_mainui_ports.h"

#include <gtest/gtest.h>

#include <utility>

#include "mainui/unlock/function_token_mgr.h"
#include "proto/friend.pb.h"
#include "proto/function_token.pb.h"
#include "social/friend/manager/friend_mgr.h"
#include "ui/dialog/dialog_test_support.h"
#include "world/ui/proxy_player_screen_hooks.h"

namespace {

// Counts how often the hook's event arrives; the test compares the count with the number of syncs
// sent.
struct Counter {
  void Count() { ++updates; }
  int updates = 0;
};

using OtherPlayerUnlockTest = DialogTest;

TEST_F(OtherPlayerUnlockTest, TheOtherPlayersMenuAsksTheTokensAndHearsTheirUpdatesOnce) {
  FunctionTokenMgr::Instance().Init();
  InstallMainUIPorts();
  InstallMainUIPorts();  // a second install adds no second relay
  ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  Counter counter;
  hooks.OnSystemFunctionUpdateAction.Add(&counter, &Counter::Count);
  // Asked before a sync has arrived, the function must be reported as locked.
  EXPECT_FALSE(hooks.IsFunctionUnlock(eFunctionTokenType::eFTT_InvitePvp));
  pb::FunctionTokenSync sync;
  sync.set_ischange(false);
  auto* token = sync.add_functiontokens();
  token->set_functype(static_cast<std::uint32_t>(eFunctionTokenType::eFTT_InvitePvp));
  // Only the duel invitation is opened. The friend function is not in the message and must stay
  // locked, which shows that the hook looks at the type it is asked about.
  token->set_isopen(1);
  Receive(MSG_FUNCTION_TOKEN_SYNC, sync);
  clock.Step(0.1f);
  EXPECT_TRUE(hooks.IsFunctionUnlock(eFunctionTokenType::eFTT_InvitePvp));
  EXPECT_FALSE(hooks.IsFunctionUnlock(eFunctionTokenType::eFTT_Friend));
  // One sync must give one update. A second relay from the repeated install would make it 2.
  EXPECT_EQ(counter.updates, 1);
  // The counter lives on this test's stack while the hooks are a singleton, so it has to be
  // unsubscribed before the test ends.
  hooks.OnSystemFunctionUpdateAction.Remove(&counter, &Counter::Count);
  FunctionTokenMgr::Instance().Release();
}

TEST_F(OtherPlayerUnlockTest, TheOtherPlayersScreensReadTheFriendList) {
  FriendMgr::Instance().Init();
  InstallMainUIPorts();
  ProxyPlayerScreenHooks& hooks = ProxyPlayerScreenHooks::Instance();
  // Stops the test if a hook is empty, since calling an empty std::function throws.
  ASSERT_TRUE(hooks.friendCount && hooks.isHaveFriend);
  EXPECT_EQ(hooks.friendCount(), 0);
  pb::MsgFriendInfoSync sync;
  // Ids 11 and 12 have type 0, the friends, and 13 has type 1, the black list. The friend count
  // must therefore be 2 and not 3, and 13 must not be found as a friend.
  for (const auto& [id, type] : {std::pair{11ull, 0u}, std::pair{12ull, 0u}, std::pair{13ull, 1u}}) {
    pb::MsgFriendInfo* info = sync.add_friendinfos();
    info->set_friendid(id);
    info->set_type(type);
  }
  Receive(MSG_FRIEND_INFO_SYNC, sync);
  // The black list counts for neither.
  EXPECT_EQ(hooks.friendCount(), 2);
  EXPECT_TRUE(hooks.isHaveFriend(12));
  EXPECT_FALSE(hooks.isHaveFriend(13));
  FriendMgr::Instance().Release();
}

}  // namespace
