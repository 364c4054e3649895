#pragma once
// The client's leaderboards: one rank module per rank kind, each asking the server for its list
// at most once an hour and keeping the last list it took, sorted by place, with the player's own
// place and value. The manager builds the fight-power, pet-dex, guild, arena and league modules; the
// modules of the other kinds join through AddModule. It also sends likes and answers whether one
// was given.
// A game module on the main thread; a lost connection forgets every list, place and gate, so the
// next role to log in starts with empty boards.
#include <cstdint>
#include <map>
#include <memory>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "net/net_msg_action.h"
#include "ui/widgets/i_rank_module.h"

class RankMgr : public Singleton<RankMgr>, public IGameModule {
 public:
  Event<std::int32_t> OnRankListAction;
  Event<std::uint32_t> OnRankLikeAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  // Takes the module of its kind (replacing one held for that kind) and, once set up, starts it.
  void AddModule(std::unique_ptr<IRankModule> _module);
  IRankModule* GetRankModule(std::int32_t _rankType) const;
  template <class T>
  T* GetDetailRankModule(std::int32_t _rankType) const {
    return dynamic_cast<T*>(GetRankModule(_rankType));
  }
  // False, sending nothing, for a kind without a module or a module inside its interval.
  bool RankMsgReq(std::int32_t _rankType);
  void OnRankRes(std::int32_t _rankType);

  // Sends at once; the server decides whether the like counts.
  void RankLikeReq(std::uint32_t _valueType);
  bool IsLiked(std::uint32_t _valueType) const;

  // Handler (public for the tests that feed it).
  void OnRankLikeRes(NetMsgData _data);

 private:
  void OnDisConnecAction();

  std::map<std::int32_t, std::unique_ptr<IRankModule>> rankModuleDict;
  bool initialised = false;
};
