/*
 * Runs queued movie talks one at a time: the front entry stays in the queue while it is spoken,
 * which also keeps walking blocked, and OnMovieEnd removes it and starts the next.
 */
#include "npc/talk/movie_talk_mgr.h"

#include <string>
#include <vector>

#include "config/tables/guide_config.h"
#include "npc/talk/npc_talk_ui.h"
#include "world/objects/scene_object_mgr.h"

void MovieTalkMgr::Play(std::int32_t _movieTalkId, std::function<void()> _endAction) {
  movieTalkList.push_back({_movieTalkId, std::move(_endAction)});
  if (movieTalkList.size() > 1) return;
  OnMovieBeginAction.Invoke();
  PlayFirst();
}

void MovieTalkMgr::PlayFirst() {
  const MovieTalkConfigMgr::TalkList* rows = MovieTalkConfigMgr::Instance().GetMovieTalk(movieTalkList.front().moveiId);
  NpcObject* npc = rows != nullptr && !rows->empty() ? SceneObjectMgr::Instance().GetNpcObjectByCfgId(rows->front()->NpcId) : nullptr;
  NpcTalkUI* ui = npc != nullptr ? NpcTalkUI::Instance() : nullptr;
  // No rows, no NPC in the scene and no talk screen all arrive here as a null screen, so the queue
  // moves on instead of stalling.
  if (ui == nullptr) {
    OnMovieEnd();
    return;
  }
  std::vector<std::string> lines;
  lines.reserve(rows->size());
  for (const auto& row : *rows) lines.push_back(row->Content.value_or(std::string()));
  ui->Talk(npc, lines, [this] { OnMovieEnd(); });
}

void MovieTalkMgr::OnMovieEnd() {
  if (!movieTalkList.empty()) {
    std::function<void()> action = std::move(movieTalkList.front().onEndAction);
    movieTalkList.pop_front();
    // Taken before the action runs, because the action may call Play. If another movie was already
    // waiting, Play only appends and this method must start the front one; if not, Play has
    // started its own and a second PlayFirst would speak it twice.
    const bool next = !movieTalkList.empty();
    if (action) action();
    // An end action that played a movie on the empty queue has started a run of its own.
    if (!movieTalkList.empty()) {
      if (next) PlayFirst();
      return;
    }
  }
  OnMovieEndAction.Invoke();
}
