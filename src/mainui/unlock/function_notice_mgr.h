#pragma once
// The notices of functions that are still closed, in ascending key order, and the one the strip
// shows next (the first). The list is built from the notice table on the first token push (again
// when the table has been loaded since) and only shrinks: a function that closes again does not
// come back. A game module on the main
// thread; it follows FunctionTokenMgr's update event.
#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/achievement_config.h"
#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"

class FunctionNoticeMgr : public Singleton<FunctionNoticeMgr>, public IGameModule {
 public:
  using Notice = std::shared_ptr<const FunctionNoticeConfig>;

  // The next notice changed; null when none is left (raised once for that).
  Event<const FunctionNoticeConfig*> OnNextOpenFunctionAction;
  // After every refresh of the list.
  Event<> onFunctionNoticeChangeAction;

  void Init() override;
  void Release() override;
  void Run() override {}

  void refresh();
  const std::vector<Notice>& FunctionNoticeList() const { return functionNoticeList; }
  const FunctionNoticeConfig* GetNextOpenFunction() const { return nextOpenFunction.get(); }

 private:
  void initFunctionNoticeList();

  std::vector<Notice> functionNoticeList;
  bool isInit = false;
  std::uint32_t builtVersion = 0;
  Notice nextOpenFunction;
  bool subscribed = false;
};
