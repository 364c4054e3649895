/*
 * Exercises Event through a shared log: removal by owner and method, duplicate handlers, and
 * changes made while the event is raised. The order of the log entries shows that handlers run in
 * the order added.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Listener {
  std::vector<std::string>* log;
  std::string name;
  void OnValue(int v) { log->push_back(name + ":" + std::to_string(v)); }
  void Other(int v) { log->push_back(name + "-other:" + std::to_string(v)); }
};

TEST(Event, MemberHandlersAreRemovedByOwnerAndMethod) {
  std::vector<std::string> log;
  Listener a{&log, "a"}, b{&log, "b"};
  engine::Event<int> ev;
  EXPECT_FALSE(ev.HasSubscribers());
  ev.Add(&a, &Listener::OnValue);
  ev.Add(&a, &Listener::Other);
  ev.Add(&b, &Listener::OnValue);
  // Owner and method must both match, so a's Other and b's OnValue stay.
  ev.Remove(&a, &Listener::OnValue);
  ev.Invoke(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a-other:1", "b:1"}));
}

TEST(Event, SameHandlerTwiceRunsTwiceAndRemoveTakesOne) {
  std::vector<std::string> log;
  Listener a{&log, "a"};
  engine::Event<int> ev;
  ev.Add(&a, &Listener::OnValue);
  ev.Add(&a, &Listener::OnValue);
  ev.Invoke(1);
  ev.Remove(&a, &Listener::OnValue);
  ev.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a:1", "a:1", "a:2"}));
}

TEST(Event, RaisingWalksASnapshot) {
  engine::Event<> ev;
  std::vector<int> calls;
  // Declared before the first handler because that lambda captures it by reference; its value is
  // filled in before Invoke.
  engine::Event<>::Token second = 0;
  ev.Add([&] {
    calls.push_back(1);
    ev.Remove(second);                      // removed during the raise: still called this time
    ev.Add([&] { calls.push_back(3); });    // added during the raise: called from the next raise
  });
  second = ev.Add([&] { calls.push_back(2); });
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 2}));
  calls.clear();
  // This raise runs one 3; the one it adds itself waits for a third raise.
  ev.Invoke();
  EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
