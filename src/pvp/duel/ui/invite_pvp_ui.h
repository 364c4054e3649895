#pragma once
// The duel invitations on the main-scene HUD: one fight button that offers the latest invitation
// received and opens the question box, and the hints for the server's answers to both sides. The
// held invitation outlives the HUD hiding, so the button comes back while the manager still holds
// it; a withdrawal or an answer for it hides the button. Main thread only.
#include "core/loop/subscriptions.h"
#include "engine/core/object.h"
#include "mainui/hud/main_scene_screens.h"
#include "pvp/duel/invite_pvp_mgr.h"
#include "ui/base_ui.h"

namespace engine {
class GameObject;
}

class InvitePvpUI : public TBaseUI<InvitePvpUI>, public IInvitePvpBarUI {
 public:
  InvitePvpUI();
  ~InvitePvpUI() override;

  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnPreClose() override;

  // An invitation is held that the manager still holds.
  bool IsHavePvp() const override;
  void setMainWigetVisible(bool _visible);
  const InvitePvpMgr::NotifyPtr& GetPvpNotifyMsg() const { return pvpNotifyMsg; }

 private:
  void OnInviteResAction(const pb::MsgInvitePvpInviteRes& _res);
  void OnInviteNotifyAction(const InvitePvpMgr::NotifyPtr& _notify);
  void OnCancelResAction(const pb::MsgInviteCancelRes& _res);
  void OnCancelSyncAction(const pb::MsgInviteCancelSync& _sync);
  void OnAcceptResAction(const pb::MsgInvitePvpAcceptRes& _res);
  void OnRefuseNotifyAction(const pb::MsgInvitePvpRefuseNotify& _notice);
  void OnClickFight();
  // Hides the button when no invitation is held or the held one is that id.
  void HideFor(std::uint32_t _pvpId);
  void unsubscribe();

  InvitePvpMgr::NotifyPtr pvpNotifyMsg;
  engine::ObjectRef<engine::GameObject> fightButton;
  Subscriptions subscriptions;
};
