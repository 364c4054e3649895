/*
 * Switches one screen between three panels: the main panel, the line-up panel and the reward view
 * of an opponent. Each Show method goes through openScreen, which loads and opens the screen, and
 * then sets the panels, the background and the phase that decides what the back button does. The
 * screen also builds the battle request from the line-up, handles the sweep reply while open, and
 * can reopen itself after a return to the main scene. The panels are created in OnInitUICtrl and
 * dropped in Release, so other code has to expect them to be null.
 */
#include "modes/train/ui/train_challenge_ui.h"

#include "boot/ui/background_ui.h"
#include "config/framework/reward_item.h"
#include "config/tables/expedition_config.h"
#include "core/loop/return_main_scene_mgr.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "mainui/reward/reward_ui.h"
#include "modes/train/ui/train_challenge_embattle_container.h"
#include "modes/train/ui/train_challenge_main_container.h"
#include "modes/train/ui/train_challenge_npc_grid_item.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/manager/pet_mgr.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"

namespace {

void TrainScreenShow(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Tests the object's own flag only; a hidden parent does not change the answer.
bool TrainScreenShown(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

}  // namespace

// ---- TrainChallengeUIBackWidget

TrainChallengeUIBackWidget::TrainChallengeUIBackWidget(engine::GameObject* _parentGO, TrainChallengeUI* _trainChallengeUI,
                                                       eCurrencyUIType _eCUIType)
    : parentGO(_parentGO), trainChallengeUI(_trainChallengeUI), eCUIType(_eCUIType) {
  if (trainChallengeUI != nullptr) {
    if (BaseUIInfo* info = trainChallengeUI->GetBaseUIInfo()) info->closeAnimTypeMask = 1;
  }
  if (_parentGO == nullptr) return;
  mainBackButton = EngineExtends::FindChildWithPath(_parentGO, "BackButton1");
  embattleBackButton = EngineExtends::FindChildWithPath(_parentGO, "BackButton2");
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(_parentGO, "BackButton1", [this] { OnMainBackClick(); });
  tool.SetButtonEvent(_parentGO, "BackButton2", [this] { OnEmbattleBackClick(); });
}

// Phase 0 shows the first back button, phases 1 and 2 share the second. The value is kept because
// OnEmbattleBackClick has to tell 1 from 2.
void TrainChallengeUIBackWidget::SetPhase(std::uint32_t _phase) {
  phase = _phase;
  TrainScreenShow(mainBackButton, phase == 0);
  TrainScreenShow(embattleBackButton, phase != 0);
}

bool TrainChallengeUIBackWidget::IsMainBackShown() const { return TrainScreenShown(mainBackButton); }
bool TrainChallengeUIBackWidget::IsEmbattleBackShown() const { return TrainScreenShown(embattleBackButton); }

void TrainChallengeUIBackWidget::OnMainBackClick() {
  if (trainChallengeUI != nullptr) trainChallengeUI->SetVisible(false, false);
}

// Phase 2 is set when the line-up was opened with the run's own pets, and going back then closes
// the screen. From phase 1 it returns to the main panel.
void TrainChallengeUIBackWidget::OnEmbattleBackClick() {
  if (trainChallengeUI == nullptr) return;
  if (phase == 2) {
    trainChallengeUI->SetVisible(false, false);
  } else {
    trainChallengeUI->ShowUI(0);
  }
}

void TrainChallengeUIBackWidget::PreOpen() { MainUIBackWidget::PreOpenHanle(trainChallengeUI); }

// The hosts' hooks are optional and an unset one is skipped. The currency display appears here,
// after OnPreOpen of the screen has hidden it.
void TrainChallengeUIBackWidget::AfterOpen() {
  BackgroundUI::Instance().SetActive(true);
  MainUIBackHosts& hosts = MainUIBackHosts::Instance();
  if (hosts.setCurrencyRightPosition) hosts.setCurrencyRightPosition();
  if (hosts.showCurrencyByOtherUI) hosts.showCurrencyByOtherUI(true, eCUIType);
}

void TrainChallengeUIBackWidget::PreClose() {
  BackgroundUI::Instance().SetActive(false);
  MainUIBackHosts& hosts = MainUIBackHosts::Instance();
  if (hosts.showCurrencyByOtherUI) hosts.showCurrencyByOtherUI(false, eCurrencyUIType::eCUIT_Normal);
}

// ---- TrainChallengeUI

TrainChallengeUI::TrainChallengeUI() = default;

// Covers a screen destroyed while still registered, since the handler is bound to this object. The
// instance check allows for NetMgr being gone already.
TrainChallengeUI::~TrainChallengeUI() {
  if (sweepRegistered && NetMgr::HasInstance()) {
    NetMgr::Instance().UnRegMsgAction(MSG_EXPEDITION_SWEEP_RES, this, &TrainChallengeUI::onMsgExpeditionSweepRes);
  }
}

void TrainChallengeUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  bgContainer = EngineExtends::FindChildWithPath(root, "BgContainer");
  backWidget = std::make_unique<TrainChallengeUIBackWidget>(bgContainer.Get(), this, eCurrencyUIType::eCUIT_Normal);
  // A template built again replaces the panels: only the live template's panel listens.
  mainContainer = std::make_unique<TrainChallengeMainContainer>(EngineExtends::FindChildWithPath(root, "MainContainer"));
  embattleContainer = std::make_unique<TrainChallengeEmbattleContainer>(EngineExtends::FindChildWithPath(root, "EmbattleContainer"));
  awardLookContainer = std::make_unique<TrainChallengeAwardLookContainer>(EngineExtends::FindChildWithPath(root, "AwardLookContainer"));
  // The reward view is looked up at the click, not caught by the handler, because the panels are
  // replaced when the template is built again.
  mainContainer->OnNpcAwardButtonClick = [this](const ExpeditionNpcConfig& npc) {
    if (awardLookContainer) awardLookContainer->Refresh(npc);
  };
  MainUIBackWidget::AddMutexBack(this);
}

void TrainChallengeUI::OnPreOpen() {
  MainUIBackWidget::PreOpenHanle(this);
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  // The context's callback brings the screen back on its main panel, whichever panel was open
  // before.
  UIContextMgr::Instance().Push(this, [this] { ShowUI(0); });
  BackgroundUI::Instance().SetActive(true);
  MainUIBackHosts& hosts = MainUIBackHosts::Instance();
  // Hides the currency display until backWidget's AfterOpen shows it. If OnAfterOpen skips that
  // call, as for the reward view, the display stays hidden.
  if (hosts.showCurrencyByOtherUI) hosts.showCurrencyByOtherUI(false, eCurrencyUIType::eCUIT_Normal);
  if (embattleContainer) embattleContainer->OnPreOpen();
  // The flag keeps a repeated opening from registering the handler twice; OnPreClose resets it.
  if (!sweepRegistered) {
    NetMgr::Instance().RegMsgAction(MSG_EXPEDITION_SWEEP_RES, this, &TrainChallengeUI::onMsgExpeditionSweepRes);
    sweepRegistered = true;
  }
  // A start or continue whose reply never came does not leave the button dead.
  if (mainContainer) mainContainer->EnableBeginButton();
}

void TrainChallengeUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  // The skip is used up by one opening, so the next one runs the back widget's step again.
  if (skipNextBackWidgetOnAfterOpen) {
    skipNextBackWidgetOnAfterOpen = false;
    return;
  }
  if (backWidget) backWidget->AfterOpen();
}

void TrainChallengeUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  if (mainContainer) mainContainer->OnPreClose();
  if (awardLookContainer) awardLookContainer->OnPreClose();
  if (sweepRegistered && NetMgr::HasInstance()) {
    NetMgr::Instance().UnRegMsgAction(MSG_EXPEDITION_SWEEP_RES, this, &TrainChallengeUI::onMsgExpeditionSweepRes);
  }
  // Reset even when NetMgr no longer exists, so the flag does not claim a registration that is
  // gone.
  sweepRegistered = false;
}

void TrainChallengeUI::Release() {
  // The panels go first because they refer to objects of the template, which belongs to the base.
  releasePanels();
  BaseUI::Release();
}

void TrainChallengeUI::releasePanels() {
  if (mainContainer) mainContainer->Release();
  mainContainer.reset();
  embattleContainer.reset();
  awardLookContainer.reset();
  backWidget.reset();
}

// True means that all four parts exist, so callers use them without null checks. A part added to
// the Show methods must be added to this test too.
bool TrainChallengeUI::openScreen() {
  CheckLoadResource();
  if (!parentGO) return false;
  if (!IsVisible()) SetVisible(true, false);
  return mainContainer && embattleContainer && awardLookContainer && backWidget;
}

void TrainChallengeUI::setBg(bool _shown) { TrainScreenShow(bgContainer, _shown); }

bool TrainChallengeUI::IsBgShown() const { return TrainScreenShown(bgContainer); }

// Tab 0 is the main panel and tab 1 the line-up; another value opens the screen but changes no
// panel. Each panel is activated before it is refreshed.
void TrainChallengeUI::ShowUI(std::uint32_t _tabType) {
  if (!openScreen()) return;
  if (_tabType == 0) {
    setBg(true);
    mainContainer->SetActive(true);
    embattleContainer->SetActive(false);
    awardLookContainer->SetActive(false);
    backWidget->SetPhase(0);
    mainContainer->Refresh();
  } else if (_tabType == 1) {
    setBg(true);
    mainContainer->SetActive(false);
    embattleContainer->SetActive(true);
    awardLookContainer->SetActive(false);
    backWidget->SetPhase(1);
    embattleContainer->Refresh(true);
  }
}

void TrainChallengeUI::ShowAwardUIWithoutBg(const ExpeditionNpcConfig& _npcCfg) {
  // Set before openScreen, because the opening started there may reach OnAfterOpen, which reads
  // the flag.
  skipNextBackWidgetOnAfterOpen = true;
  if (!openScreen()) return;
  // The back buttons are children of this container, so they disappear together with the
  // background.
  setBg(false);
  mainContainer->SetActive(false);
  embattleContainer->SetActive(false);
  awardLookContainer->Refresh(_npcCfg);
}

// Shows the line-up with the pets of the current run. The sync has to come before Refresh, which
// draws what the panel then holds, and phase 2 makes the back button close the screen.
void TrainChallengeUI::ShowEmbattleUIWithExpeditionPetData() {
  if (!openScreen()) return;
  setBg(true);
  mainContainer->SetActive(false);
  embattleContainer->SetActive(true);
  awardLookContainer->SetActive(false);
  backWidget->SetPhase(2);
  embattleContainer->SyncExpeditionPetData();
  embattleContainer->Refresh(true);
}

std::vector<std::optional<PetContainerPos>> TrainChallengeUI::GetPetContainerPosesByPetGroupIndex(std::uint32_t _petGroupIndex) const {
  if (!embattleContainer) return {};
  return embattleContainer->GetPetContainerPosesByPetGroupIndex(_petGroupIndex);
}

// Group 0 becomes the team and group 1 the reserve. Positions that are empty or have no pet are
// skipped, so gaps are lost: pet 5, nothing, pet 9 sends 5, 9. Without a main panel the difficulty
// is sent as 0.
pb::MsgExpeditionBattleReq TrainChallengeUI::GetBattlePackage() const {
  pb::MsgExpeditionBattleReq req;
  PetMgr& pets = PetMgr::Instance();
  for (std::uint32_t group = 0; group < 2; ++group) {
    for (const std::optional<PetContainerPos>& pos : GetPetContainerPosesByPetGroupIndex(group)) {
      const PetInfoPtr pet = pos ? pets.GetPetPosInfo(*pos) : nullptr;
      if (pet == nullptr) continue;
      if (group == 0) {
        req.add_petteamid(pet->petobjid());
      } else {
        req.add_backuppetid(pet->petobjid());
      }
    }
  }
  req.set_diffculty(mainContainer ? static_cast<std::uint32_t>(mainContainer->DiffcultyType()) : 0u);
  return req;
}

// The callbacks catch no pointer and look the screen up when they run, as it may be gone by then.
// The flag is cleared as soon as the action fires, before the delay, so a later
// DropReturnToMainScene leaves the manager's action alone and does not stop the delayed ShowUI.
void TrainChallengeUI::RegisterReturnToMainScene() {
  returnPending = true;
  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([] {
    if (TrainChallengeUI* ui = TrainChallengeUI::Instance()) ui->returnPending = false;
    CoDelegator::DelaySecondsAction(kReturnDelaySeconds, [] {
      if (TrainChallengeUI* ui = TrainChallengeUI::Instance()) ui->ShowUI(0);
    });
  });
}

// Clears the action only while this screen's own is pending; otherwise it could remove one that
// someone else has set.
void TrainChallengeUI::DropReturnToMainScene() {
  if (!returnPending) return;
  returnPending = false;
  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction(nullptr);
}

// Lists the items first, then diamonds, then gold, leaving out a currency of 0. One item, 0
// diamonds and 500 gold give two entries. Items are taken over without a check of their number.
std::vector<RewardItem> TrainChallengeUI::SweepRewards(const pb::MsgExpeditionSweepRes& _res) {
  std::vector<RewardItem> rewards;
  for (const auto& item : _res.iteminfo()) rewards.emplace_back(eRewardItemType::eRTT_Item, item.itemid(), item.itemnumber(), 0u);
  if (_res.getdiamond() != 0) rewards.emplace_back(eRewardItemType::eRTT_Diamond, 0u, _res.getdiamond(), 0u);
  if (_res.getgold() != 0) rewards.emplace_back(eRewardItemType::eRTT_Gold, 0u, _res.getgold(), 0u);
  return rewards;
}

// A reply that cannot be parsed ends here, and one without rewards opens no reward window.
void TrainChallengeUI::onMsgExpeditionSweepRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgExpeditionSweepRes>(_data, "train challenge", "sweep reply");
  if (!res) return;
  const std::vector<RewardItem> rewards = SweepRewards(*res);
  if (rewards.empty()) return;
  if (RewardUI* ui = RewardUI::Instance()) ui->ShowRewardUI(rewards, false, nullptr);
}
