/*
 * Fills the parts of a cross league panel: the buttons to other screens, the points with the start
 * button, the role model with the team, and the fight record with its daily limits. The
 * constructors look up the controls under the given parent, and the Refresh methods then read
 * CrossPvpLeagueMgr and write to the controls that were found. The texts are thus as current as
 * the last Refresh. Pressing start runs the team and season checks before the manager is asked to
 * search.
 */
#include "pvp/cross/ui/cross_serv_pvp_containers.h"

#include <string>

#include "battle/catch/fight_catch_ports.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "pvp/cross/cross_pvp_league_handlers.h"
#include "pvp/cross/cross_pvp_league_mgr.h"
#include "pvp/league/ui/pvp_league_ui.h"
#include "ui/dialog/common_rule_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/player/player_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_widget.h"

namespace {

constexpr std::int32_t kCrossPanelFight = 1;
constexpr std::int32_t kCrossPanelStoreCategory = 4;

// An empty reference is skipped, so a template without that label still gets the rest of its
// texts.
void CrossPanelText(const engine::ObjectRef<engine::UILabel>& _label, const std::string& _text) {
  if (engine::UILabel* l = _label.Get()) l->SetText(_text);
}

}  // namespace

// ---- tabs ----

CrossServPvpTabContainer::CrossServPvpTabContainer(engine::GameObject* _parentGO) : ICrossServBaseContainer(_parentGO) {
  // Gives null when the template lacks the button. The action is moved into an outer lambda that
  // drops the object argument Button passes, so the actions below can be written without
  // parameters.
  const auto make = [_parentGO](const char* path, std::function<void()> action) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, path);
    return go != nullptr ? Button::Create(go, "", [action = std::move(action)](engine::GameObject*) { action(); }, true) : nullptr;
  };
  rankButton = make("TabButton/Button1", [] { PvpLeagueUI::OpenScreenByName("CommonPvpRankUI", kCrossPanelFight); });
  rewardButton = make("TabButton/Button2", [] { PvpLeagueUI::OpenScreenByName("CrossServPvpRewardUI"); });
  storeButton = make("TabButton/Button3", [] { PvpLeagueUI::OpenScreenByName("StoreUI", kCrossPanelStoreCategory); });
  embattleButton = make("TabButton/Button4", [] { CrossPvpLeagueMgr::Instance().ShowFormation(); });
  ruleButton = make("TabButton/Button5", [] {
    if (CommonRuleUI* rule = CommonRuleUI::Instance()) rule->ShowUI(eRuleUIType::CrossServPvp);
  });
}

CrossServPvpTabContainer::~CrossServPvpTabContainer() = default;

// ---- points, place and start ----

CrossServPvpMiddleContainer::CrossServPvpMiddleContainer(engine::GameObject* _parentGO) : ICrossServBaseContainer(_parentGO) {
  matchValueLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MatchValue");
  matchRankLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MatchRank");
  matchButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "MatchButton");
}

void CrossServPvpMiddleContainer::Refresh() {
  const CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
  CrossPanelText(matchValueLabel,
                 MsgCfgTool::GetMsgByMsgId("CrossServPvpMiddleContainer_0") + std::to_string(mgr.GetLeaguePoint(kCrossPanelFight, 0)));
  CrossPanelText(matchRankLabel, std::to_string(mgr.GetRankIndex(kCrossPanelFight, 0)));
  // Replaced, never added to: a second refresh leaves one press action.
  if (engine::UIButton* button = matchButton.Get()) UILogicToolMgr::Instance().SetButtonEvent(button, [this] { MatchReq(); });
}

// Runs when the start button is pressed. The checks go in a fixed order, and the first that fails
// ends the press: refused skills, empty team, duplicate pet, duplicate item, then season time.
// Only a team that passes them all reaches StartSearchReq.
void CrossServPvpMiddleContainer::MatchReq() {
  CrossPvpLeagueMgr& mgr = CrossPvpLeagueMgr::Instance();
  const std::vector<pb::MsgPetInfo> pets = mgr.GetTeamPetList(0);
  // The order within the condition matters: RefuseInvalidSkill is called only if
  // isCheckInValidSkill() holds. No hint is shown here when it refuses.
  if (isCheckInValidSkill() && CrossPvpLeagueMatchHandler::RefuseInvalidSkill(pets)) return;
  // An empty team leads to the formation screen instead of a hint, so the player can fill it at
  // once.
  if (pets.empty()) {
    mgr.ShowFormation();
    return;
  }
  // The pointers refer to the elements of pets. That vector is local and const, so they stay valid
  // through both duplicate checks.
  std::vector<const pb::MsgPetInfo*> pointers;
  for (const pb::MsgPetInfo& pet : pets) pointers.push_back(&pet);
  // Picks the first reason that applies, so the player sees one hint at a time: a team with both a
  // duplicate pet and a duplicate item is told only of the pet. Null means that nothing stands in
  // the way.
  const char* refusal = PetTool::IsHaveDuplicatePet(&pointers)    ? "CrossPvpLeague_TeamDuplicatePet"
                        : PetTool::IsHaveDuplicateItem(&pointers) ? "PvpLeagueMatchUI_RepeatedItem"
                        : !mgr.IsInSeasonTime()                   ? "CrossPvpLeague_NoInFightTime"
                                                                  : nullptr;
  if (refusal != nullptr) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat(refusal));
    return;
  }
  mgr.StartSearchReq(0);
}

// ---- model and team ----

CrossServPvpPlayerInfoContainer::CrossServPvpPlayerInfoContainer(engine::GameObject* _parentGO) : ICrossServBaseContainer(_parentGO) {
  roleName = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "Model/UserName");
  roleModel = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "Model/RoleTexture");
  // The preview exists only if its texture was found, which is why Refresh and OnClose test the
  // pointer.
  if (engine::UITexture* texture = roleModel.Get()) modelPreviewWidget = std::make_unique<ModelPreviewWidget>(texture);
  for (std::size_t k = 1; k <= kPetIcons; ++k) {
    engine::GameObject* icon = EngineExtends::FindChildWithPath(_parentGO, StringFormat("EmbattleSprite/UITable/SpriteItem{0}/PetWidget", k));
    // A missing icon leaves a null entry instead of being left out, so the index still matches the
    // team position: SpriteItem1 is index 0 and shows the first pet.
    petIconWidgetList.push_back(icon != nullptr ? std::make_unique<PetIconWidget>(icon, false) : nullptr);
  }
}

CrossServPvpPlayerInfoContainer::~CrossServPvpPlayerInfoContainer() = default;

void CrossServPvpPlayerInfoContainer::RefreshPet() {
  const std::vector<pb::MsgPetInfo> team = CrossPvpLeagueMgr::Instance().GetTeamPetList(0);
  // Goes over the icons, not the team. With two pets, icons 0 and 1 are filled and the rest
  // cleared, so a pet taken out of the team does not linger.
  for (std::size_t k = 0; k < petIconWidgetList.size(); ++k) {
    if (!petIconWidgetList[k]) continue;
    if (k < team.size()) {
      // The icon gets a shared copy of its own, because team is local and gone when this method
      // returns.
      petIconWidgetList[k]->Refresh(std::make_shared<pb::MsgPetInfo>(team[k]));
    } else {
      petIconWidgetList[k]->Clear();
    }
  }
}

void CrossServPvpPlayerInfoContainer::Refresh() {
  RefreshPet();
  const PlayerMgr* player = PlayerMgr::HasInstance() ? &PlayerMgr::Instance() : nullptr;
  const auto& avatar = FightCatchPorts::Instance().playerAvatarInfo;
  // The model needs the preview, the player manager and the avatar callback. If one is missing,
  // the preview is left as it was.
  if (modelPreviewWidget && player != nullptr && avatar) {
    const auto roleType = static_cast<std::uint32_t>(player->GetRoleType());
    CreateModelPreviewInfo model(ePMT_Player, roleType, 0, 0, roleType);
    model.avatarInfo = avatar();
    modelPreviewWidget->Refresh(model, kModelScale);
  }
  // Written whether or not the model could be drawn; without a player manager the name becomes
  // blank.
  CrossPanelText(roleName, player != nullptr ? player->GetRoleName() : std::string());
}

// Clears the preview when the panel closes; the widget itself is kept, so the next Refresh can
// draw the model again.
void CrossServPvpPlayerInfoContainer::OnClose() {
  if (modelPreviewWidget) modelPreviewWidget->Clear();
}

// ---- record, limits and box ----

CrossServPvpRecordContainer::CrossServPvpRecordContainer(engine::GameObject* _parentGO) : ICrossServBaseContainer(_parentGO) {
  const auto label = [_parentGO](const char* path) { return EngineExtends::GetChildControl<engine::UILabel>(_parentGO, path); };
  battleTimes = label("Record/UIGrid/BattleTimes/Value");
  battleRank = label("Record/UIGrid/BattleRank/Value");
  battleWinrate = label("Record/UIGrid/BattleWinrate/Value");
  coinLabel = label("RewardDetail/Reward/Value");
  limitObject = EngineExtends::FindChildWithPath(_parentGO, "RewardDetail/Limit");
  limitSlider = EngineExtends::GetChildControl<engine::UISlider>(_parentGO, "RewardDetail/Limit/Slider");
  limitLabel = label("RewardDetail/Limit/Slider/Number");
  rewardConditionLabel = label("ExtReward/Notice/NoticeLabel");
  rewardBox = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "ExtReward/Item/GiftButton");
  rewardRemainLabel = label("ExtReward/Item/NumLabel");
  rewardCondiNumLabel = label("ExtReward/Notice/FightNumLabel");
  rewardDescButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "ExtReward/Notice/NtButton");
}

void CrossServPvpRecordContainer::Refresh() {
  RefreshBattleData();
  RefreshBattleReward();
}

void CrossServPvpRecordContainer::RefreshBattleData() {
  const pb::MsgCrossPvpLeagueInfoSync* record = CrossPvpLeagueMgr::Instance().GetLeagueInfoSync();
  // With no record yet, the labels keep what they last showed instead of turning to zeros.
  if (record == nullptr) return;
  // Fights are not read as a number of their own but summed: 12 wins and 8 losses give 20,
  // followed by the unit text.
  CrossPanelText(battleTimes, std::to_string(record->winnumber() + record->losenumber()) +
                                  MsgCfgTool::GetMsgByMsgId("CommonPvpSelfRankContanier_2"));
  CrossPanelText(battleRank, std::to_string(record->maxrank()) + MsgCfgTool::GetMsgByMsgId("CrossPvpLeagueMgr_3"));
  CrossPanelText(battleWinrate, StringFormat("{0}%", CrossPvpLeagueMgr::WinRate(record->winnumber(), record->losenumber())));
}

void CrossServPvpRecordContainer::RefreshBattleReward() {
  const pb::MsgCrossPvpLeagueInfoSync* record = CrossPvpLeagueMgr::Instance().GetLeagueInfoSync();
  if (record == nullptr) return;
  // The limits are read from the configuration on each refresh, while the day's progress comes
  // from the record.
  const std::uint32_t perWin = ConstValueTool::GetUInValue("CrossPvpLeague_WinGetCrossPoint");
  const std::uint32_t fights = ConstValueTool::GetUInValue("CrossPvpLeague_DayMatchMaxCnt");
  const std::uint32_t dayPoints = ConstValueTool::GetUInValue("CrossPvpLeague_DayGetMaxLeaguePoint");
  const std::uint32_t boxes = ConstValueTool::GetUInValue("CrossPvpLeague_DayGetBoxRwdMaxCnt");
  const std::uint32_t done = record->todayfightcnt();
  CrossPanelText(coinLabel, std::to_string(perWin));
  // Shown once the day's fights reach the maximum: with a maximum of 10 it is hidden at 9 and
  // shown at 10.
  if (engine::GameObject* go = limitObject.Get()) go->SetActive(done >= fights);
  // A zero daily maximum reads as an empty bar rather than a division by zero.
  if (engine::UISlider* slider = limitSlider.Get()) {
    // Both values become float before the division: 30 of 120 points gives 0.25, where whole
    // numbers would give 0.
    slider->SetValue(dayPoints == 0 ? 0.0f : static_cast<float>(record->todaywincrosspoint()) / static_cast<float>(dayPoints));
  }
  CrossPanelText(limitLabel, StringFormat("{0}/{1}", record->todaywincrosspoint(), dayPoints));
  CrossPanelText(rewardConditionLabel, MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_3", fights));
  if (engine::UISprite* box = rewardBox.Get()) box->isGray = true;
  CrossPanelText(rewardRemainLabel, StringFormat("{0}/{1}", record->todaygetboxcnt(), boxes));
  // The opposite test to the limit object's, so the counter turns blank exactly when that object
  // appears.
  CrossPanelText(rewardCondiNumLabel, done < fights ? MsgCfgTool::GetMsgCfgFormat("CrossServPvpUI_4", done, fights) : std::string());
  if (engine::UIButton* button = rewardDescButton.Get()) UILogicToolMgr::Instance().SetButtonEvent(button, [] {});
}
