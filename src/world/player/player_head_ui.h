#pragma once
// The head panel in a corner of the main scene: head picture, level, experience bar, name, VIP
// digits, the team's fight power and the server clock. It follows the profile, team and VIP
// events whether or not it is shown (the main-scene manager shows and hides it); tapping the
// head opens the player information screen once the team holds a pet, else says why not.
#include <cstdint>

#include "core/services/time_mgr.h"
#include "proto/player.pb.h"
#include "engine/core/object.h"
#include "ui/base_ui.h"

namespace engine {
class UILabel;
class UISprite;
class UIProgressBar;
}  // namespace engine

class PlayerHeadUI : public TBaseUI<PlayerHeadUI>, public ITimeModule {
 public:
  void Init() override;
  void Release() override;
  void OnInitUICtrl() override;
  void OnTimeEvent(eTimeEventType _eTET) override;

  void onPlayerInfoChangeAction();
  void OnTeamPetInfoSyncAction();
  void OnVipChangeAction();
  void onChangeHeadImageResAction(const pb::MsgPlayerChangeHeadImageRes& _msg);

 private:
  void OnClickHead();

  engine::ObjectRef<engine::UISprite> playerHeadSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::UIProgressBar> expProgress;
  engine::ObjectRef<engine::UILabel> expNumLabel;
  engine::ObjectRef<engine::UILabel> roleNameLabel;
  engine::ObjectRef<engine::UISprite> vipSprite;
  engine::ObjectRef<engine::UISprite> vipNumSprite1;
  engine::ObjectRef<engine::UISprite> vipNumSprite2;
  engine::ObjectRef<engine::UILabel> roleFightPowerLabel;
  engine::ObjectRef<engine::UILabel> serverTimeLabel;
  bool subscribed = false;
};
