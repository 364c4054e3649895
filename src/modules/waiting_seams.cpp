#include "modules/waiting_seams.h"

// The seams still on their defaults, each with the subsystem that will fill it. A seam leaves the
// list in the change that fills it.
const std::vector<WaitingSeam>& WaitingSeams() {
  static const std::vector<WaitingSeam> list{
      {"LoopPorts.bundles", "scene bundles: the stage switch reads scenes from content files until scenes ship in bundles"},
      {"LoopPorts.world", "world layer (walk manager, scene rows, tutorial guide)"},
      {"WebReqServices.vestPlayerSource", "light edition's script managers"},
      {"UIDialogHooks.showHint", "main-scene screens (HintsUI)"},
      {"UIDialogHooks.mainSceneOpenUI", "main-scene screens (MainSceneOpenUIMgr)"},
      {"UIDialogHooks.isItemContain", "item layer (bag)"},
      {"UIDialogHooks.useItem", "item layer (bag)"},
      {"UIDialogHooks.isInFight", "battle layer (FightMgr)"},
      {"UIDialogHooks.gymPassedTime", "challenge modes (gym)"},
      {"UIDialogHooks.effectMaxDuration", "effects (EffectTool)"},
      {"UIDialogHooks.stylishSpriteName", "avatar and fashion layer"},
      {"UIDialogHooks.festivalPayRMBSprite", "activity layer (festival pay)"},
      {"UIDialogHooks.festivalPayFreeSprite", "activity layer (festival pay)"},
      {"UIFrameworkHooks.checkUIGuideTrigger", "tutorial guide (NormalGuideModule)"},
      {"UIFrameworkHooks.addSceneRepelUI", "main-scene screens (MainSceneUIMgr)"},
      {"UIFrameworkHooks.isMainSceneUI", "main-scene screens (MainSceneUIMgr)"},
      {"UIFrameworkHooks.getMainCamera", "world layer (main camera)"},
      {"UIFrameworkHooks.setCameraBlur", "world layer (main camera blur)"},
      {"UIWidgetHooks.selectHeadImageIndex", "player profile (head-picture screen)"},
      {"UIWidgetHooks.createPetObjectSkin", "pet layer (pet models)"},
      {"UIWidgetHooks.dressAvatar", "avatar and fashion layer"},
      {"DebugHooks.clearBundleCache", "developer tools (the engine keeps no download cache to empty yet)"},
      {"DebugHooks.startGuide", "tutorial guide (NormalGuideModule)"},
      {"SettingHooks.enableFollowPet", "world layer (ProxyPlayerMgr)"},
      {"SettingHooks.openRedeemCodeUI", "shop layer (redeem code screen)"},
      {"SceneObjectFactory.player", "world layer (local player object)"},
      {"SceneObjectFactory.proxyPlayer", "world layer (other-player objects)"},
      {"SceneObjectFactory.npc", "NPCs (NpcObject)"},
      {"SceneObjectFactory.scenePet", "world layer (scene pets)"},
      {"SceneObjectFactory.dropItem", "items and bag (DropItemObject)"},
      {"SceneObjectFactory.berrySoftSoil", "challenge modes (BerrySoftSoilObject)"},
      {"CurrentSceneHost.getSceneConfig", "world layer (walk manager's current scene)"},
      {"PetPorts.rune", "runes (RuneTool::AddPetAttrValue, RuneLocalSave::AddOrRead)"},
      {"PetPorts.extraValue", "pet growth (PetExtraValueMgr::FillPetExtraVal), with the guild layer's science source"},
      {"PetPorts.player", "player and world (PlayerMgr level and player object, MapTool::IsHaveMapPetDexReward)"},
      // Members of filled hosts and relay events, for a subsystem not built yet.
      {"FollowViewHost.create", "pet data and team (PetFollowView, the pet's ground view)"},
      {"FightStageEvents.OnEnterFightStageAction", "battle core (FightStartProcessMgr raises it)", true},
      {"FightStageEvents.OnExitFightStageAction", "battle core (the battle end raises it)", true},
      {"IFollowedPlayer", "world layer and player profile (PlayerBaseObject implements it)", true},
      {"SceneObjectTouchPort.OnTouchSceneObjectAction", "player and actors (the input manager's scene touches)", true},
      {"ILoginHost.LeaveFight", "world layer (walk manager's current scene)", true},
      {"ILoginHost.RegCheckCanWalk", "world layer (walk manager)", true},
      {"IAccountSource.GetCurVipType", "shop layer (VipMgr)", true},
  };
  return list;
}
