/*
 * Runs the team dialog between two layers as two panels that draw from ExpeditionMgr. The left
 * panel splits the pets into team and reserve, and a click on a slot asks ExpeditionRunFlow for a
 * move; the panel redraws when the manager announces a reply or new pet data. The right panel
 * shows one opponent row and checks the team before a challenge. TrainChallengeTwoUI owns both
 * panels, subscribes the left one while open, and holds the confirm and cancel actions, of which
 * one showing runs at most one.
 */
#include "modes/train/ui/train_challenge_two_ui.h"

#include <algorithm>

#include "config/tables/expedition_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "modes/train/flow/expedition_run_flow.h"
#include "modes/train/manager/expedition_mgr.h"
#include "modes/train/ui/train_challenge_embattle_container.h"
#include "modes/train/ui/train_challenge_npc_grid_item.h"
#include "modes/train/ui/train_challenge_three_ui.h"
#include "pet/manager/pet_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "engine/ui/ui_scroll_view.h"

namespace {

void TeamDialogShow(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

// Reads the object's own flag, so it can be true while a parent is hidden; an empty reference
// counts as not shown.
bool TeamDialogShown(const engine::ObjectRef<engine::GameObject>& go) {
  const engine::GameObject* g = go.Get();
  return g != nullptr && g->activeSelf();
}

void TeamDialogHint(const char* key) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId(key)); }

}  // namespace

// ---- TrainChallengeTwoLeftContainer

TrainChallengeTwoLeftContainer::TrainChallengeTwoLeftContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Without the configuration row the total is 0, and every reserve slot is hidden by the loop
  // below.
  const ConstValueConfig* total = ConstValueConfigMgr::Instance().GetConfig("ExpeditionPetTeam_TotalPetNumber", true);
  totalPetNumber = total != nullptr ? total->GetUIntValue() : 0u;
  if (_parentGO == nullptr) return;
  // Slot objects are numbered from 1 and indices from 0, so index 0 binds PetButton1. The index
  // caught by the click handler is also the position in teamPetIds.
  for (std::size_t i = 0; i < kTeamSlots; ++i) {
    teamPetIconWidgets.push_back(std::make_unique<TrainChallengePetIconWidget>(
        EngineExtends::FindChildWithPath(_parentGO, "PetContainer1/PetButton" + std::to_string(i + 1)), true,
        [this, i] { OnTeamSlotClick(i); }));
  }
  for (std::size_t j = 0; j < kBackupSlots; ++j) {
    engine::GameObject* slot = EngineExtends::FindChildWithPath(_parentGO, "PetContainer2/ScrollView/Grid/PetButton" + std::to_string(j + 1));
    // Slots past the team size hold no pet.
    if (j >= totalPetNumber) {
      // With a total of 15, indices 0 to 14 get widgets and PetButton16 to PetButton18 are hidden.
      // The hidden slots are all at the end, so a widget's position in the vector still equals its
      // slot index. A total above 18 adds no further slots.
      if (slot != nullptr) slot->SetActive(false);
      continue;
    }
    backupPetIconWidgets.push_back(std::make_unique<TrainChallengePetIconWidget>(slot, false, [this, j] { OnBackupSlotClick(j); }));
  }
  backupScrollView = EngineExtends::FindChildWithPath(_parentGO, "PetContainer2/ScrollView");
  battlePetNumLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetNumLabel1");
  backupPetNumLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetNumLabel2");
}

// The manager's actions are bound to this object and must let go of it before it is gone.
TrainChallengeTwoLeftContainer::~TrainChallengeTwoLeftContainer() { Subscribe(false); }

// The flag makes repeated calls harmless: a second Subscribe(true) adds no second handler. The
// instance check lets the destructor run after the manager is gone. Each action added here needs
// its matching Remove below.
void TrainChallengeTwoLeftContainer::Subscribe(bool _on) {
  if (_on == subscribed || !ExpeditionMgr::HasInstance()) return;
  subscribed = _on;
  ExpeditionMgr& mgr = ExpeditionMgr::Instance();
  if (_on) {
    mgr.OnExpeditionEnterTeamResAction.Add(this, &TrainChallengeTwoLeftContainer::onEnterTeamRes);
    mgr.OnExpeditionQuitTeamResAction.Add(this, &TrainChallengeTwoLeftContainer::onQuitTeamRes);
    mgr.OnExpeditionPetDataSync.Add(this, &TrainChallengeTwoLeftContainer::onPetDataSync);
  } else {
    mgr.OnExpeditionEnterTeamResAction.Remove(this, &TrainChallengeTwoLeftContainer::onEnterTeamRes);
    mgr.OnExpeditionQuitTeamResAction.Remove(this, &TrainChallengeTwoLeftContainer::onQuitTeamRes);
    mgr.OnExpeditionPetDataSync.Remove(this, &TrainChallengeTwoLeftContainer::onPetDataSync);
  }
}

// The reply's content is not read; the panel redraws from the pet data the manager holds.
void TrainChallengeTwoLeftContainer::onEnterTeamRes(const pb::MsgExpeditionEnterTeamRes&) { Refresh(); }
void TrainChallengeTwoLeftContainer::onQuitTeamRes(const pb::MsgExpeditionQuitTeamRes&) { Refresh(); }

// While the panel is hidden only the waiting moves are freed. No redraw is needed then, because
// ShowUI refreshes the panel each time it opens.
void TrainChallengeTwoLeftContainer::onPetDataSync(const pb::MsgExpeditionPetDataSync&) {
  const engine::GameObject* go = parentGO.Get();
  if (go != nullptr && go->activeInHierarchy()) {
    Refresh();
  } else {
    networkingIds.clear();
  }
}

// Rebuilds both id lists from the manager's data and frees all waiting moves. The reserve is every
// pet in the data whose id is not in the team, in the data's order: team 11, 12 and pets 11, 12,
// 13, 14 leave 13, 14. Without data both lists are empty and all slots are cleared.
void TrainChallengeTwoLeftContainer::Refresh() {
  networkingIds.clear();
  ExpeditionMgr& mgr = ExpeditionMgr::Instance();
  const pb::MsgExpeditionPetDataSync* data = mgr.GetExpeditionPetData();
  teamPetIds.clear();
  backupPetIds.clear();
  if (data != nullptr) {
    teamPetIds.assign(data->petteamid().begin(), data->petteamid().end());
    for (const pb::MsgExpeditionPetData& pet : data->petdata()) {
      if (std::find(teamPetIds.begin(), teamPetIds.end(), pet.petid()) == teamPetIds.end()) backupPetIds.push_back(pet.petid());
    }
  }
  PetMgr& pets = PetMgr::Instance();
  // A team id without a pet-state record shows an empty slot.
  const auto fill = [&](const std::vector<std::unique_ptr<TrainChallengePetIconWidget>>& slots, const std::vector<std::uint64_t>& ids) {
    // The loop runs over slots, not ids, so slots beyond the ids are refreshed with null and lose
    // an earlier pet. Ids beyond the slots are not drawn.
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const pb::MsgExpeditionPetData* state = i < ids.size() ? mgr.GetPetData(ids[i]) : nullptr;
      slots[i]->Refresh(state != nullptr ? pets.GetPetInfoByPetId(ids[i]) : nullptr);
      // Set on every pass, so a mark from an earlier pet is also taken away. It follows the slot's
      // Refresh because it reads the pet info of the slot, and an empty slot must not be marked.
      slots[i]->SetDying(state != nullptr && slots[i]->GetPetInfo() != nullptr && state->curhp() == 0);
    }
  };
  fill(teamPetIconWidgets, teamPetIds);
  fill(backupPetIconWidgets, backupPetIds);
  // Counts ids, not filled slots, so a team id without a record is included. The 6 in the text has
  // to match kTeamSlots.
  if (engine::UILabel* label = battlePetNumLabel.Get()) label->SetText(StringFormat("{0}/6", teamPetIds.size()));
  if (engine::UILabel* label = backupPetNumLabel.Get()) label->SetText(StringFormat("{0}/{1}", backupPetIds.size(), totalPetNumber));
  if (engine::GameObject* view = backupScrollView.Get()) engine::SpringPanel::Begin(view, {265.0f, 159.0f, 0.0f}, 8.0f);
}

// An empty slot can be clicked too; its index lies past the ids and the click is ignored. A pet
// whose move is still waiting only brings a hint.
void TrainChallengeTwoLeftContainer::OnTeamSlotClick(std::size_t _index) {
  if (_index >= teamPetIds.size()) return;
  const std::uint64_t id = teamPetIds[_index];
  if (networkingIds.contains(id)) {
    TeamDialogHint("TrainChallengeTwoLeftContainer_0");
    return;
  }
  if (!ExpeditionRunFlow::Instance().QuitTeamReq(id)) networkingIds.insert(id);
}

// The index is checked against both lists, since there can be more reserve ids than widgets. The
// first obstacle found decides the hint: a full team, then a fallen pet, then a move still
// waiting. Fullness is judged by the ids of the last Refresh, so with six of them no request goes
// out.
void TrainChallengeTwoLeftContainer::OnBackupSlotClick(std::size_t _index) {
  if (_index >= backupPetIds.size() || _index >= backupPetIconWidgets.size()) return;
  const std::uint64_t id = backupPetIds[_index];
  if (teamPetIds.size() >= kTeamSlots) {
    TeamDialogHint("TrainChallengeTwoLeftContainer_1");
    return;
  }
  if (backupPetIconWidgets[_index]->IsDying()) {
    TeamDialogHint("TrainChallengeTwoLeftContainer_2");
    return;
  }
  if (networkingIds.contains(id)) {
    TeamDialogHint("TrainChallengeTwoLeftContainer_3");
    return;
  }
  if (!ExpeditionRunFlow::Instance().EnterTeamReq(id)) networkingIds.insert(id);
}

// ---- TrainChallengeTwoRightContainer

TrainChallengeTwoRightContainer::TrainChallengeTwoRightContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  levelLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/CustomsLabel");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/CustomsLabel/NpcNameLabel");
  headTexture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "TopContainer/NpcHeadTexture");
  for (std::size_t i = 1; i <= kPetSlots; ++i) {
    const std::string slot = "TopContainer/PetContainer/Pet" + std::to_string(i);
    petHeadSprites.emplace_back(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, slot + "/PetHeadSprite"));
    petUnknowSprites.emplace_back(EngineExtends::GetChildControl<engine::UISprite>(_parentGO, slot + "/UnknownSprite"));
  }
  engine::GameObject* itemTemplate = EngineExtends::FindChildWithPath(_parentGO, "CenterContainer/NewScrollView/RwdItemWidget");
  rewardGrid = std::make_unique<UIGridTemplate<std::int32_t, TrainChallengeRewardGridItem>>(
      EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "CenterContainer/NewScrollView/Grid"), itemTemplate, engine::UISorting::Alphabetic);
  // Hidden only after the grid has been given it, so that the template does not appear as a reward
  // of its own.
  if (itemTemplate != nullptr) itemTemplate->SetActive(false);
  challengeButton = EngineExtends::FindChildWithPath(_parentGO, "DownContainer/ChallengeButton");
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(_parentGO, "DownContainer/ChallengeButton", [this] { OnChallengeClick(); });
  // The whole ladder of the run.
  tool.SetButtonEvent(_parentGO, "DownContainer/OpponentButton", [] {
    if (TrainChallengeThreeUI* list = TrainChallengeThreeUI::Instance()) list->ShowUI();
  });
}

// The preview is a raw pointer owned by this panel, so it has to be closed here if close was not
// called.
TrainChallengeTwoRightContainer::~TrainChallengeTwoRightContainer() { train_challenge_view::CloseNpcPreview(npcPreview); }

// Draws one opponent row, leaving the challenge button to the two callers. The old preview is
// closed first, as its pointer is about to be overwritten and nothing else here would close it.
// The label shows the layer from NpcIndex, while the pets are looked up by the row's ID.
void TrainChallengeTwoRightContainer::show(const ExpeditionNpcConfig& _npcCfg) {
  SetActive(true);
  train_challenge_view::CloseNpcPreview(npcPreview);
  npcPreview = train_challenge_view::OpenNpcPreview(_npcCfg, headTexture.Get(), kPreviewSize);
  if (engine::UILabel* label = levelLabel.Get()) label->SetText(MsgCfgTool::GetMsgCfgFormat("TrainChallengeTwoRightContainer_2", _npcCfg.NpcIndex));
  if (engine::UILabel* label = nameLabel.Get()) label->SetText(_npcCfg.NpcName.value_or(""));
  train_challenge_view::FillPetSlots(petHeadSprites, petUnknowSprites, _npcCfg.ID);
  if (!rewardGrid) return;
  train_challenge_view::FillRewards(*rewardGrid, _npcCfg);
  rewardGrid->SpringBegin({355.0f, -58.0f, 0.0f}, 8.0f);
}

// The button is switched on each time because RefreshWithoutOpponent may have hidden it in an
// earlier showing.
void TrainChallengeTwoRightContainer::Refresh(const ExpeditionNpcConfig& _npcCfg) {
  show(_npcCfg);
  TeamDialogShow(challengeButton, true);
}

// A null row, from an empty ladder, only activates the panel and hides the button; labels, pets
// and rewards are not touched.
void TrainChallengeTwoRightContainer::RefreshWithoutOpponent(const ExpeditionNpcConfig* _lastCfg) {
  if (_lastCfg != nullptr) {
    show(*_lastCfg);
  } else {
    SetActive(true);
  }
  TeamDialogShow(challengeButton, false);
}

void TrainChallengeTwoRightContainer::SetActive(bool _active) { TeamDialogShow(parentGO, _active); }
bool TrainChallengeTwoRightContainer::IsActive() const { return TeamDialogShown(parentGO); }
bool TrainChallengeTwoRightContainer::IsChallengeShown() const { return TeamDialogShown(challengeButton); }

bool TrainChallengeTwoRightContainer::IsPetSlotKnown(std::size_t _slot) const {
  const engine::UISprite* head = _slot < petHeadSprites.size() ? petHeadSprites[_slot].Get() : nullptr;
  return head != nullptr && head->gameObject()->activeSelf();
}

void TrainChallengeTwoRightContainer::close() {
  train_challenge_view::CloseNpcPreview(npcPreview);
  SetActive(false);
}

// Judges the team by the manager's current data, not by what the left panel shows. An empty team
// or one member at 0 health stops the challenge with a hint; a member without a state record does
// not.
void TrainChallengeTwoRightContainer::OnChallengeClick() {
  ExpeditionMgr& mgr = ExpeditionMgr::Instance();
  const pb::MsgExpeditionPetDataSync* data = mgr.GetExpeditionPetData();
  if (data == nullptr || data->petteamid_size() == 0) {
    TeamDialogHint("TrainChallengeTwoRightContainer_0");
    return;
  }
  for (const std::uint64_t id : data->petteamid()) {
    const pb::MsgExpeditionPetData* state = mgr.GetPetData(id);
    if (state != nullptr && state->curhp() == 0) {
      TeamDialogHint("TrainChallengeTwoRightContainer_1");
      return;
    }
  }
  if (onConfirm) onConfirm();
}

// ---- TrainChallengeTwoUI

TrainChallengeTwoUI::TrainChallengeTwoUI() = default;
TrainChallengeTwoUI::~TrainChallengeTwoUI() = default;

// The level is capped before 1 is added, so even the largest value cannot wrap. Level 0 gives 1, 7
// gives 8, and both 14 and 15 give 15.
std::uint32_t TrainChallengeTwoUI::NextLayer(std::uint32_t _curLevel) { return std::min(_curLevel, kLastLayer - 1) + 1; }

void TrainChallengeTwoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  leftContainer = std::make_unique<TrainChallengeTwoLeftContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"));
  rightContainer = std::make_unique<TrainChallengeTwoRightContainer>(EngineExtends::FindChildWithPath(root, "RightContainer"));
  rightContainer->SetConfirmAction([this] {
    // The challenge path closes without the cancel action.
    std::function<void()> confirm = std::move(onConfirm);
    // Both members are emptied explicitly, as a moved-from function has no guaranteed state. The
    // local copy runs last, after the dialog is hidden, so it can open the dialog again with new
    // actions.
    onConfirm = nullptr;
    onCancel = nullptr;
    SetVisible(false, false);
    if (confirm) confirm();
  });
  UILogicToolMgr& tool = UILogicToolMgr::Instance();
  tool.SetButtonEvent(root, "BgContainer/BlurButton", [this] { close(); });
  tool.SetButtonEvent(root, "BgContainer/CloseButton", [this] { close(); });
}

void TrainChallengeTwoUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (leftContainer) leftContainer->Subscribe(true);
}

void TrainChallengeTwoUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (leftContainer) {
    // Once unsubscribed, the panel hears no reply that would free a waiting pet, so the ids are
    // cleared here.
    leftContainer->Subscribe(false);
    leftContainer->ClearNetworking();
  }
  if (rightContainer) rightContainer->close();
}

// Without run information it returns before storing the actions, so neither of them will run. When
// the dialog is already open, the new actions replace the old ones without calling them.
void TrainChallengeTwoUI::ShowUI(std::function<void()> _onConfirm, std::function<void()> _onCancel) {
  const pb::MsgExpeditionInfoSync* info = ExpeditionMgr::Instance().GetExpeditionInfo();
  if (info == nullptr) return;
  CheckLoadResource();
  if (!parentGO) return;
  if (!IsVisible()) SetVisible(true, false);
  onConfirm = std::move(_onConfirm);
  onCancel = std::move(_onCancel);
  if (leftContainer) leftContainer->Refresh();
  if (!rightContainer) return;
  const auto difficulty = static_cast<eExpeditionDiffcultyType>(info->diffculty());
  const ExpeditionNpcConfigMgr& npcs = ExpeditionNpcConfigMgr::Instance();
  if (const ExpeditionNpcConfig* next = npcs.GetExpeditionNpcCfg(info->timeperiod(), difficulty, NextLayer(info->curlevel()))) {
    rightContainer->Refresh(*next);
    return;
  }
  // No row for the next layer: the last one the ladder has, and no challenge.
  const std::vector<const ExpeditionNpcConfig*> ladder = npcs.GetExpeditionNpcCfgs(info->timeperiod(), difficulty);
  const ExpeditionNpcConfig* last = nullptr;
  // Picks the highest NpcIndex instead of trusting the table's order. With a ladder of 12 layers
  // and level 12, layer 13 has no row and row 12 is shown.
  for (const ExpeditionNpcConfig* row : ladder) {
    if (row != nullptr && (last == nullptr || row->NpcIndex > last->NpcIndex)) last = row;
  }
  rightContainer->RefreshWithoutOpponent(last);
}

// Cancel is moved out and both members are emptied before it runs, so a second close does not call
// it again. Unlike confirm, it runs before the dialog is hidden.
void TrainChallengeTwoUI::close() {
  std::function<void()> cancel = std::move(onCancel);
  onCancel = nullptr;
  onConfirm = nullptr;
  if (cancel) cancel();
  SetVisible(false, false);
}
