#pragma once
// The opening advertisement pages the server pushes (207000): each push replaces the queue with
// its pages whose target function is open for the player, in pushed order, and the pages are
// handed out one way, one at a time. The first push of a login with pages shows them by itself:
// one window at a time through the main-scene open queue, the next when the window has closed. A
// quiet reconnect's push refills the queue without showing it again; going back to login empties
// it. Which pages come and when is the server's choice. A game module on the main thread.
#include <cstdint>
#include <vector>

#include "core/loop/i_game_module.h"
#include "core/loop/singleton.h"
#include "core/util/event.h"
#include "engine/routine/routine.h"
#include "net/net_msg_action.h"
#include "proto/open_serv.pb.h"

class OpenGameADMgr : public Singleton<OpenGameADMgr>, public IGameModule {
 public:
  void Init() override;
  void Release() override;
  void Run() override {}

  // Store pages (1) need the store, activity pages (2, 3) the activities, the egg page (4) the
  // egg lottery; a page of another type always shows. None is never shown.
  static bool IsCanShow(const pb::MsgOpenGameADInfo* _info);
  // The next page, or none once every page was handed out.
  const pb::MsgOpenGameADInfo* GetCurAdInfo();
  bool IsHaveAdHandle() const { return static_cast<std::size_t>(index) < openGameAdList.size(); }
  const std::vector<pb::MsgOpenGameADInfo>& GetOpenGameAdInfoList() const { return openGameAdList; }
  void clear();
  void OnDisConnecAction();

  // After a push that carried pages: the whole pushed list, locked pages included.
  Event<const std::vector<pb::MsgOpenGameADInfo>&> OnAdNotifyAction;

 private:
  void onOpenGameAdSync(NetMsgData data);
  engine::Routine handOutPagesCO();

  std::vector<pb::MsgOpenGameADInfo> openGameAdList;
  std::int32_t index = 0;
  bool subscribed = false;
  bool shownThisLogin = false;
  engine::RoutineHandle handOut;
};
