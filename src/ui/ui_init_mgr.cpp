/*
 * Holds the names of the screens to load early, in two groups, and answers questions about them.
 * Init fetches each screen from UIMgr and builds a list of lower-case names; IsContainUIName
 * compares asset names with that list, so it finds nothing before Init has run. IsInitUIAllLoaded
 * joins this manager's own flag with the answer of a framework hook.
 */
#include "ui/ui_init_mgr.h"
#include "core/util/hotfix_hook.h"

#include "engine/assets/bundle_file.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& UIInitMgr::PreLoadUINames() {
  static const std::vector<std::string> names = {"NoticeUI", "WaitingUI", "VorlaLoginUI", "SystemTipsUI", "GuideUI",
                                                 "TimeCountUI", "MiniMapUI", "MapUI", "LineUpUI", "LoginUI",
                                                 "MailUI", "FunctionNoticeUI", "HintsUI"};
  return names;
}

const std::vector<std::string>& UIInitMgr::EnterGameUINames() {
  static const std::vector<std::string> names = {
      "InvitePvpUI", "CurrencyUI", "ShortcutUI", "HuntingZoneSceneUI", "MainIconUI", "QuestUI", "PlayerHeadUI",
      "ChatMiniUI", "NearbyPetUI", "BrocastUI", "QuickMonthCardUI", "GrassHintUI", "FightPowerTipUI", "ActivityUI",
      "RewardFlyUI", "SweepGainApproachUI", "PetNewUI", "QuestInfoUI", "SelectMutilItemsUI", "SevenDayActivityUI",
      "BuyItemSuccessUI", "ChallengeEnterUI", "BuyArenaInviteUI", "BuyFatigueUI", "PetInfoUI", "CommonPvpRankUI",
      "RankGeneralUI", "ChooseRewardUI", "RewardUI", "ScenePetTalkUI", "SelectRoleUI", "ChangeNameUI", "RedeemCodeUI",
      "SelectHeadImageUI", "StoreUI", "WorldNpcNewUI", "FightPetDeathSelectUI", "FightUI", "FightWaitingUI",
      "FriendUI", "ProxyPlayerHeadUI", "MessageBoxUI", "MessageBox2UI", "NpcTalkUI", "FightHuntingUI",
      "HuntingZoneUI", "BuyGoldUI", "BuyPowerUI", "PlayerChangeLvUI", "ProxyPlayerPetUI", "ProxyPlayerNewInfoUI",
      "PvpLeagueMatchUI", "PvpLeagueMatchWaitingUI", "PvpLeagueRuleUI", "Share2UI", "CommonRuleUI", "PopupAttrUI",
      "HuntingZoneCatchUI"};
  return names;
}

void UIInitMgr::Init() {
  HOTFIX_VOID(UIInitMgr, Init);
  // A second run would append each screen and each name again.
  if (isInited) return;
  UIMgr& mgr = UIMgr::Instance();
  for (const std::string& n : PreLoadUINames()) preLoadUIList.push_back(mgr.GetUI(n));
  for (const std::string& n : EnterGameUINames()) enterGameLoadUIList.push_back(mgr.GetUI(n));
  // Lower-cased to suit IsContainUIName, which compares with case and does not convert the asset
  // name it is given.
  for (const std::string& n : PreLoadUINames()) uiNameList.push_back(engine::ToLowerName(n));
  for (const std::string& n : EnterGameUINames()) uiNameList.push_back(engine::ToLowerName(n));
  isInited = true;
}

bool UIInitMgr::IsContainUIName(const std::string& assetName) const {
  HOTFIX_RET(UIInitMgr, IsContainUIName, assetName);
  // An asset name in lower case is expected: "mailui" passes, while "MailUI" and "mailui_icon" are
  // turned away here.
  if (!assetName.ends_with("ui")) return false;
  for (const std::string& n : uiNameList) {
    // A match anywhere in the name is enough, so a folder or prefix does no harm: "vaskmailui" is
    // found through "mailui".
    if (assetName.find(n) != std::string::npos) return true;
  }
  return false;
}

bool UIInitMgr::IsInitUIAllLoaded() const {
  HOTFIX_RET(UIInitMgr, IsInitUIAllLoaded);
  // Both parts must hold. The hook is asked only once the own flag is set, and an empty hook slot
  // counts as not finished.
  if (!isInitUIAllLoaded) return false;
  const auto& hooks = UIFrameworkHooks::Instance();
  return hooks.isHotUILoadFinished && hooks.isHotUILoadFinished();
}
