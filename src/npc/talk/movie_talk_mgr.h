#pragma once
// Scripted talks from the movie talk table, queued and spoken one after another on the NPC talk
// screen by the first row's NPC. One begin event for a run of the queue and one end event when it
// runs empty; a movie without rows, or whose NPC is not in the scene, ends at once. A game module
// and a walk check; main thread only.
#include <cstdint>
#include <deque>
#include <functional>

#include "core/loop/i_game_module.h"
#include "core/loop/loop_ports.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"

struct MovieTalkInfo {
  std::int32_t moveiId = 0;
  std::function<void()> onEndAction;
};

class MovieTalkMgr : public Singleton<MovieTalkMgr>, public IGameModule, public ICheckCanWalk {
 public:
  Event<> OnMovieBeginAction;
  Event<> OnMovieEndAction;

  void Play(std::int32_t _movieTalkId, std::function<void()> _endAction);
  bool IsCanWalk() override { return movieTalkList.empty(); }
  void Init() override {}
  void Release() override {}
  void Run() override {}

  std::size_t GetQueueCount() const { return movieTalkList.size(); }

 private:
  void PlayFirst();
  void OnMovieEnd();

  std::deque<MovieTalkInfo> movieTalkList;
};
