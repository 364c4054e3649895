/*
 * Exercises the event bus through its public calls, using listeners that append to one shared log.
 * Comparing that log with a list of strings checks which listeners ran, how often and in what
 * order. The refusal cases compare whole exception texts, so rewording a message in the messenger
 * means changing it here too.
 */
#include "core/services/messenger.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

std::vector<std::string> heard;

void OnStep(std::uint32_t step) { heard.push_back("step " + std::to_string(step)); }
void OnVisible(bool shown) { heard.push_back(shown ? "shown" : "hidden"); }
void OnPing() { heard.push_back("ping"); }
void OnPair(int a, std::string b) { heard.push_back(std::to_string(a) + b); }
// Shares its signature with OnStep so that both can sit under one event name.
void Throws(std::uint32_t) { throw std::runtime_error("listener failed"); }

struct Walker {
  void OnStep(std::uint32_t step) { heard.push_back(name + " " + std::to_string(step)); }
  std::string name;
};

class MessengerTest : public ::testing::Test {
 protected:
  // Only the log is emptied here; the listener table is not touched.
  void SetUp() override { heard.clear(); }
};

// Turns a throw into its text, so a test can compare the message; the fixed fallback makes a
// missing exception show up as a readable mismatch.
template <class F>
std::string MessageOf(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no exception";
}

TEST_F(MessengerTest, NothingHappensWithoutAnEntry) {
  Messenger::Broadcast<std::uint32_t>(MsgEventType::PLAYER_WALK_ADDSTEP, 1);
  // Removal returns early when the name has no entry, so this is a no-op and not a
  // ListenerException.
  Messenger::RemoveListener(MsgEventType::PLAYER_WALK_ADDSTEP, Callback<std::uint32_t>(&OnStep));
  EXPECT_TRUE(heard.empty());
  EXPECT_FALSE(Messenger::HasListeners(MsgEventType::PLAYER_WALK_ADDSTEP));
}

TEST_F(MessengerTest, FirstListenerFixesTheSignature) {
  const std::string name(MsgEventType::PLAYER_WALK_ADDSTEP);
  Messenger::AddListener(name, Callback<std::uint32_t>(&OnStep));

  // Both sides read Callback`1 because the short name holds only the number of parameters. The
  // refusal itself compares typeid, which does tell uint32_t from bool.
  std::string added = MessageOf([&] { Messenger::AddListener(name, Callback<bool>(&OnVisible)); });
  EXPECT_EQ(added,
            "Attempting to add listener with inconsistent signature for event type PLAYER_WALK_ADDSTEP. Current "
            "listeners have type Callback`1 and listener being added has type Callback`1");
  EXPECT_THROW(Messenger::AddListener(name, Callback<>(&OnPing)), ListenerException);

  std::string removed = MessageOf([&] { Messenger::RemoveListener(name, Callback<int, std::string>(&OnPair)); });
  EXPECT_EQ(removed,
            "Attempting to remove listener with inconsistent signature for event type PLAYER_WALK_ADDSTEP. Current "
            "listeners have type Callback`1 and listener being removed has type Callback`2");
  EXPECT_THROW(Messenger::RemoveListener(name, Callback<>(&OnPing)), ListenerException);

  // The argument deduces bool, while the entry holds uint32_t callbacks, so the broadcast is
  // refused before any listener is called.
  std::string broadcast = MessageOf([&] { Messenger::Broadcast(name, true); });
  EXPECT_EQ(broadcast,
            "Broadcasting message \"PLAYER_WALK_ADDSTEP\" but listeners have a different signature than the "
            "broadcaster.");
  EXPECT_THROW(Messenger::Broadcast(name, 7), BroadcastException);  // int is not uint32_t
  EXPECT_TRUE(heard.empty());

  Messenger::Broadcast<std::uint32_t>(name, 4);  // the first listener survived every refusal
  EXPECT_EQ(heard, (std::vector<std::string>{"step 4"}));
}

TEST_F(MessengerTest, DuplicatesCountAndTheLastRemovalDropsTheEntry) {
  const auto name = MsgEventType::PETNEWUI_COMPUTER_VISIBLE_STATE;
  Messenger::AddListener(name, Callback<bool>(&OnVisible));
  // Equal callbacks are not merged: the list now holds two, hence two "shown". One removal takes
  // out one of them, which leaves a single "hidden".
  Messenger::AddListener(name, Callback<bool>(&OnVisible));
  Messenger::Broadcast(name, true);
  Messenger::RemoveListener(name, Callback<bool>(&OnVisible));
  Messenger::Broadcast(name, false);
  EXPECT_EQ(heard, (std::vector<std::string>{"shown", "shown", "hidden"}));

  // The list becomes empty, so the entry is erased together with the signature it had fixed.
  Messenger::RemoveListener(name, Callback<bool>(&OnVisible));
  EXPECT_FALSE(Messenger::HasListeners(name));
  Messenger::AddListener(name, Callback<>(&OnPing));  // a fresh entry may take any signature
  Messenger::Broadcast(name);
  EXPECT_EQ(heard.back(), "ping");
}

// The list starts as a, b, a. Removal searches from the back and takes index 2, leaving a, b;
// taking the first match instead would log "b 9" before "a 9".
TEST_F(MessengerTest, MemberListenersAreToldApartByOwner) {
  Walker a{"a"}, b{"b"};
  const auto name = MsgEventType::PLAYER_WALK_ADDSTEP;
  Messenger::AddListener(name, Callback<std::uint32_t>(&a, &Walker::OnStep));
  Messenger::AddListener(name, Callback<std::uint32_t>(&b, &Walker::OnStep));
  Messenger::AddListener(name, Callback<std::uint32_t>(&a, &Walker::OnStep));
  Messenger::RemoveListener(name, Callback<std::uint32_t>(&a, &Walker::OnStep));  // the last of a's two
  Messenger::Broadcast<std::uint32_t>(name, 9);
  EXPECT_EQ(heard, (std::vector<std::string>{"a 9", "b 9"}));
}

TEST_F(MessengerTest, ThrowingListenerEndsTheBroadcast) {
  const auto name = MsgEventType::PLAYER_WALK_ADDSTEP;
  Messenger::AddListener(name, Callback<std::uint32_t>(&OnStep));
  Messenger::AddListener(name, Callback<std::uint32_t>(&Throws));
  Messenger::AddListener(name, Callback<std::uint32_t>(&OnStep));
  EXPECT_THROW(Messenger::Broadcast<std::uint32_t>(name, 1), std::runtime_error);
  // The first listener had already logged when the second threw, and the third was never reached,
  // so exactly one "step 1" remains.
  EXPECT_EQ(heard, (std::vector<std::string>{"step 1"}));
}

TEST_F(MessengerTest, CleanupKeepsOnlyPermanentNames) {
  Messenger::AddListener("kept", Callback<>(&OnPing));
  Messenger::AddListener("dropped", Callback<>(&OnPing));
  // Marking after the listener was added is early enough, since the permanent names are looked up
  // only when Cleanup() runs.
  Messenger::MarkAsPermanent("kept");
  Messenger::Cleanup();
  EXPECT_TRUE(Messenger::HasListeners("kept"));
  EXPECT_FALSE(Messenger::HasListeners("dropped"));
}

}  // namespace
