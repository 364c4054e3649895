#pragma once
// The talks queued on one talk screen: the first is shown, the others wait their turn. Shared by
// the world's NPC talk box and the rune tower's; a content type has Finished() (its end: the
// speaker stops, then the end action runs once) and GetIndex() (the lines shown so far).
// Main thread only.
#include <functional>
#include <list>
#include <utility>

template <class Content>
class TalkQueue {
 public:
  bool Empty() const { return talks.empty(); }
  Content& Front() { return talks.front(); }
  const std::list<Content>& Get() const { return talks; }

  // Queues a talk behind the one shown. True when it is the only one: the screen clears its box
  // and shows the talk's first line.
  template <class... Args>
  bool Push(Args&&... args) {
    const bool first = talks.empty();
    talks.emplace_back(std::forward<Args>(args)...);
    return first;
  }

  // Takes the first talk off the queue and ends it; its end action may queue a talk, which then
  // shows its first line at once. `_afterEnd` runs next (the button row is put away). False when
  // no talk is left; else `_showFirstLine` runs when the next talk has shown no line yet.
  bool FinishFront(const std::function<void()>& _afterEnd, const std::function<void()>& _showFirstLine) {
    if (!talks.empty()) {
      Content content = std::move(talks.front());
      talks.pop_front();
      content.Finished();
    }
    if (_afterEnd) _afterEnd();
    if (talks.empty()) return false;
    if (talks.front().GetIndex() == 0 && _showFirstLine) _showFirstLine();
    return true;
  }

  void Clear() { talks.clear(); }

 private:
  std::list<Content> talks;
};
