#include "modules/waiting_seams.h"

// The seams still on their defaults, each with the subsystem that will fill it. A seam leaves the
// list in the change that fills it.
const std::vector<WaitingSeam>& WaitingSeams() {
  static const std::vector<WaitingSeam> list{
      {"WebReqServices.vestPlayerSource", "light edition's script managers"},
      {"SettingHooks.openRedeemCodeUI", "shop layer (redeem code screen)"},
      {"IncubatorCenterHosts.openSelectIncubatorEgg", "pet data layer (SelectIncubatorEggUI)"},
      {"PetDexHosts.hideShareScreen", "sharing (Share2UI, which also builds the new-pet share card)"},
      {"MainIconHosts.hasNewerRecruitTodayRwd", "activities (NewerRecruitMgr.GetTodayRwdItemList)"},
      {"ChatModuleHosts.getPlayerInviteCode", "invitations (InviteMgr, the player's invite code)"},
      {"RewardEventRoutes.writeInviter", "invitations (InviteRewardMgr.OnWriteInviterResAction)"},
      // Members of filled hosts and relay events, for a subsystem not built yet.
  };
  return list;
}
