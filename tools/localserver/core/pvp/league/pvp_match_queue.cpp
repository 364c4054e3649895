/*
 * Moves searchers from the waiting list to the list of matched pairs. Push only appends, so pairs
 * form when Match is called; Match asks unfit about both searchers and then lets start open the
 * battle. Ended takes a pair out again, both after a battle and when start refuses.
 */
#include "tools/localserver/core/pvp/league/pvp_match_queue.h"

#include <algorithm>

#include "engine/log/log.h"

bool PvpMatchQueue::Queued(std::uint64_t role) const {
  return std::any_of(queue.begin(), queue.end(), [role](const Searcher& s) { return s.role == role; });
}

std::uint64_t PvpMatchQueue::RivalOf(std::uint64_t role) const {
  for (const auto& [a, b] : matched) {
    if (a == role) return b;
    if (b == role) return a;
  }
  return 0;
}

bool PvpMatchQueue::Cancel(std::uint64_t role) {
  if (RivalOf(role) != 0) return false;
  std::erase_if(queue, [role](const Searcher& s) { return s.role == role; });
  return true;
}

void PvpMatchQueue::Leave(std::uint32_t session) {
  std::erase_if(queue, [session](const Searcher& s) { return s.session == session; });
}

void PvpMatchQueue::Ended(std::uint64_t role) {
  std::erase_if(matched, [role](const auto& m) { return m.first == role || m.second == role; });
}

void PvpMatchQueue::Match() {
  // Each pass takes the earliest pair; a searcher put back at the head is paired again at once.
  for (bool again = true; again;) {
    again = false;
    for (std::size_t i = 0; i < queue.size() && !again; ++i) {
      for (std::size_t j = i + 1; j < queue.size(); ++j) {
        // With accounts 1, 1 and 2 in line, the first searcher pairs with the third and the second
        // keeps waiting.
        if (queue[i].account == queue[j].account) continue;
        // Copies, because the erasures below would leave references into the vector dangling.
        const Searcher a = queue[i];
        const Searcher b = queue[j];
        // The later index goes first: erasing i before it would shift j's searcher down by one.
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(j));
        queue.erase(queue.begin() + static_cast<std::ptrdiff_t>(i));
        Refusal whyA = unfit ? unfit(a) : Refusal{};
        Refusal whyB = unfit ? unfit(b) : Refusal{};
        if (!whyA && !whyB) {
          matched.emplace_back(a.role, b.role);
          const Refusal refusal = start ? start(a, b) : Refusal("no battle road");
          if (!refusal) {
            ELOG_INFO("localserver: {} roles {} and {} matched", name, a.role, b.role);
            again = true;
            break;
          }
          Ended(a.role);
          whyA = whyB = refusal;
        }
        // The one that can fight keeps its turn; the other hears that its search failed.
        for (const auto& [who, why] : {std::pair{b, whyB}, std::pair{a, whyA}}) {
          if (why) {
            ELOG_WARN("localserver: {} role {} matched with role {}, but no battle starts: {}", name, who.role,
                      who.role == a.role ? b.role : a.role, *why);
            if (failed) failed(who);
          } else {
            queue.insert(queue.begin(), who);
          }
        }
        // At least one of the two had a refusal and stays out, so the queue shrinks each time
        // round and the loop ends, unless failed pushes searchers again.
        again = true;
        break;
      }
    }
  }
}
