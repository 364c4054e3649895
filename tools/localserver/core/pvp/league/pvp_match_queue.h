#pragma once
// The search queue both leagues pair from: searchers wait in the order they came, the earliest
// takes the earliest other searcher of another account, and the pair stays matched until its
// battle ends. A pair whose battle cannot start never strands anyone: a searcher that cannot fight
// now (gone, a battle open, a team it no longer holds) is told its search failed, and the other
// goes back to the head of the queue; when the start itself refuses, both are told. Runs on the
// game server's I/O thread.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class PvpMatchQueue {
 public:
  struct Searcher {
    std::uint32_t session = 0;
    std::uint64_t role = 0;
    std::uint64_t account = 0;
    std::uint32_t team = 0;
  };
  using Refusal = std::optional<std::string>;

  // The league's name in the log lines.
  explicit PvpMatchQueue(const char* name_) : name(name_) {}

  // Why the searcher cannot fight now; none when it can.
  std::function<Refusal(const Searcher&)> unfit;
  // Starts the pair's battle (the pair is listed as matched meanwhile); the refusal, none when
  // it started.
  std::function<Refusal(const Searcher&, const Searcher&)> start;
  // Tells a searcher its search ended without a battle.
  std::function<void(const Searcher&)> failed;

  bool Queued(std::uint64_t role) const;
  // The rival a role was matched with; 0 when none.
  std::uint64_t RivalOf(std::uint64_t role) const;
  // Searching or matched.
  bool Holds(std::uint64_t role) const { return Queued(role) || RivalOf(role) != 0; }
  void Push(const Searcher& searcher) { queue.push_back(searcher); }
  // False once matched (the battle goes on); true otherwise, also when nothing was queued.
  bool Cancel(std::uint64_t role);
  // The session's searches end with its connection; a matched role stays matched, its battle
  // waits for it within the grace.
  void Leave(std::uint32_t session);
  // The pair of a role whose battle ended.
  void Ended(std::uint64_t role);
  void Match();

 private:
  const char* name;
  std::vector<Searcher> queue;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> matched;
};
