/*
 * Shows one NPC's battle details and turns the panel's buttons into actions. Refresh finds the
 * NPC's config rows, then keeps pointers to them and a copy of the battle record; IsCanBuy and the
 * button handlers work from those kept values, so they act on the NPC last filled in. Sweeps and
 * purchases are passed to the fight facade, while a challenge first clears the quest gates and the
 * fight check and then sends its own request. Actions that leave the panel end by calling the
 * directory's close callback.
 */
#include "npc/ui/world_npc_new_right_container.h"

#include <string>

#include "config/tables/npc_config.h"
#include "config/tables/npc_fight_config.h"
#include "config/tables/quest_config.h"
#include "config/tables/scene_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/return_main_scene_mgr.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "net/manager/msg_sender.h"
#include "npc/fight/npc_fight_facade.h"
#include "npc/fight/npc_fight_tool.h"
#include "npc/manager/npc_mgr.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/storage/pet_computer_container.h"
#include "proto/msg_types.h"
#include "quest/manager/quest_info.h"
#include "quest/manager/quest_mgr.h"
#include "quest/walk/quest_auto_walk_mgr.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/ui_context_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {
using widget_tools::Child;
using widget_tools::Control;
using widget_tools::SetActive;
using widget_tools::SetText;

constexpr const char* kGreyButtonSprite = "GrayBtn";
constexpr const char* kAutoButtonSprite = "qxan";
constexpr float kRewardSpringStrength = 50.0f;

// Takes the record's first entry without looking at its difficulty. An empty record counts as 0
// stars.
std::uint32_t FirstStars(const pb::MsgNpcFightInfoRes& res) { return res.npcfightinfo_size() > 0 ? res.npcfightinfo(0).starnumber() : 0u; }

// Lights the first n stars and switches the rest off: 2 lights the first two, and anything above 3
// lights all three.
void ShowStars(const std::array<engine::ObjectRef<engine::UISprite>, WorldNpcNewRightContainer::kStars>& stars, std::uint32_t n) {
  for (std::size_t i = 0; i < stars.size(); ++i) SetActive(stars[i], i < n);
}
}  // namespace

WorldNpcNewRightContainer::WorldNpcNewRightContainer(engine::GameObject* _parentGO, std::function<void()> _closeDirectory,
                                                     std::function<void(std::uint32_t)> _reopenAt)
    : parentGO(_parentGO), closeDirectory(std::move(_closeDirectory)), reopenAt(std::move(_reopenAt)) {
  // With no object neither widgets nor handlers are set up, and rewardGrid stays null, which
  // Refresh tests.
  if (_parentGO == nullptr) return;
  npcHeadSprite = Control<engine::UISprite>(_parentGO, "TopContainer/NpcHeadSprite");
  residueNumLabel = Control<engine::UILabel>(_parentGO, "TopContainer/RresidueLabel/RresidueNumLabel");
  for (std::size_t i = 0; i < kStars; ++i) {
    const std::string star = "TopContainer/StarContainer/Star" + std::to_string(i + 1);
    starSprites[i] = Control<engine::UISprite>(_parentGO, star + "/NewSprite");
    starLabels[i] = Control<engine::UILabel>(_parentGO, star + "/NewLabel");
  }
  for (std::size_t i = 0; i < kPetSlots; ++i) {
    petHeadSprites[i] = Control<engine::UISprite>(_parentGO, "CenterContainer/PetContainer/PetHeadSprite" + std::to_string(i + 1));
    qualitySprites[i] = Control<engine::UISprite>(_parentGO, "CenterContainer/PetContainer/QualitySprite" + std::to_string(i + 1));
  }
  lineUpLabel = Control<engine::UILabel>(_parentGO, "CenterContainer/PetContainer/TitleLabel");
  // The template grid is made only when the scene has the grid object. It sorts alphabetically, so
  // the names Refresh gives the cells decide their order.
  if (engine::UIGrid* grid = Control<engine::UIGrid>(_parentGO, "CenterContainer/NewScrollView/Grid")) {
    rewardGrid = std::make_unique<UIGridTemplate<std::int32_t, RewardItemGridWidget>>(
        grid, Child(_parentGO, "CenterContainer/NewScrollView/RwdItemWidget"), engine::UISorting::Alphabetic);
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "DownContainer/FormationButton", [this] { OnFormationClicked(); });
  tools.SetButtonEvent(_parentGO, "DownContainer/AutoButton", [this] { OnAutoClicked(false); });
  tools.SetButtonEvent(_parentGO, "DownContainer/AutoTenButton", [this] { OnAutoClicked(true); });
  tools.SetButtonEvent(_parentGO, "DownContainer/ResetButton", [this] { OnBuyClicked(); });
  tools.SetButtonEvent(_parentGO, "DownContainer/ChallengeButton", [this] { OnChallengeClicked(); });
  autoSprite = Control<engine::UISprite>(_parentGO, "DownContainer/AutoButton");
  autoTenSprite = Control<engine::UISprite>(_parentGO, "DownContainer/AutoTenButton");
  autoTenLabel = Control<engine::UILabel>(_parentGO, "DownContainer/AutoTenButton/NewLabel");
  resetButton = Child(_parentGO, "DownContainer/ResetButton");
  challengeButton = Child(_parentGO, "DownContainer/ChallengeButton");
  expendLabel = Control<engine::UILabel>(_parentGO, "DownContainer/ExpendLabel");
  expendNumLabel = Control<engine::UILabel>(_parentGO, "DownContainer/ExpendLabel/NumLabel");
}

// Defaulted here, where RewardItemGridWidget is a complete type; the header only declares it.
WorldNpcNewRightContainer::~WorldNpcNewRightContainer() = default;

void WorldNpcNewRightContainer::SetVisible(bool _visible) { SetActive(parentGO.Get(), _visible); }

// Reads the panel's own switch, so it stays true while only a parent is hidden.
bool WorldNpcNewRightContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

// Judges the values stored by the last Refresh, not a record passed in, and is false before there
// is one.
bool WorldNpcNewRightContainer::IsCanBuy() const {
  if (!msgNpcFightInfoRes || npcFightCfg == nullptr || !isElite) return false;
  const auto difficulty = static_cast<eNpcFightDifficultyType>(npcFightCfg->Difficulty);
  const pb::MsgNpcFightInfo* info = NpcFightTool::GetMsgNpcFightInfo(&*msgNpcFightInfoRes, difficulty);
  const std::uint32_t today = info != nullptr ? info->todayfightcnt() : 0u;
  // The count must equal the limit, not merely reach it. With a limit of 3, three fights today and
  // prices {10, 20} allow buying; two fights, or the single price {10}, do not.
  return today == NpcFightTool::EliteNpcChallengeTime && npcFightCfg->BuyFightCntCostDiamond.size() > 1;
}

// Looks up what it needs into locals first and replaces the kept values only once both rows are
// found, so the row pointers and the record always belong to the same NPC. A null record only
// hides the panel; the kept values stay.
void WorldNpcNewRightContainer::Refresh(const pb::MsgNpcFightInfoRes* _msgNpcFightInfoRes) {
  if (_msgNpcFightInfoRes == nullptr) {
    SetVisible(false);
    return;
  }
  const NpcConfig* npc = NpcConfigMgr::Instance().GetConfig(_msgNpcFightInfoRes->npccfgid());
  // The panel always works with the Normal row, whatever difficulties the record holds.
  const NpcFightConfig* row = npc != nullptr ? npc->NpcFightCfgMgr.GetConfig(eNpcFightDifficultyType::eNFDT_Normal) : nullptr;
  // Leaves before any member or widget has changed, so the panel keeps the NPC it showed.
  if (row == nullptr) return;
  const pb::MsgNpcFightInfo* info =
      NpcFightTool::GetMsgNpcFightInfo(_msgNpcFightInfoRes, static_cast<eNpcFightDifficultyType>(row->Difficulty));
  // No entry for this difficulty means no fight today.
  const std::uint32_t today = info != nullptr ? info->todayfightcnt() : 0u;
  const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(npc->SceneId);
  const bool elite = scene != nullptr && scene->IsElite;
  // A count above the limit shows none left rather than wrapping round.
  const std::uint32_t left = NpcFightTool::LeftCnt(NpcFightTool::EliteNpcChallengeTime, today);
  // An elite scene offers as many sweeps as attempts are left, so 1 used of 3 gives 2. Other
  // scenes have no daily limit and offer a fixed 10.
  const std::uint32_t autoCount = elite ? left : kNormalAutoCount;
  SetText(autoTenLabel, MsgCfgTool::GetMsgCfgFormat("WorldNpcNewUI_AutoNumber", autoCount));

  SetVisible(true);
  // The rows are borrowed from the config tables, not owned.
  npcConfig = npc;
  npcFightCfg = row;
  // Copied because the button handlers read the record long after this call, when the caller's
  // message may be gone.
  msgNpcFightInfoRes = *_msgNpcFightInfoRes;
  isElite = elite;
  const std::uint32_t stars = FirstStars(*_msgNpcFightInfoRes);
  // Full stars are what give the sweep buttons their normal look further down.
  isThreeStar = stars > 2;

  SetText(starLabels[0], MsgCfgTool::GetMessage("WorldNpcNewUI_StarDesc_1"));
  SetText(starLabels[1], MsgCfgTool::GetMessage("WorldNpcNewUI_StarDesc_2"));
  SetText(starLabels[2], MsgCfgTool::GetMsgCfgFormat("WorldNpcNewUI_StarDesc_3", row->RoundNumber));
  ShowStars(starSprites, stars);

  const NpcPetConfigDict* pets = npc->NpcPetCfgMgr.Find(eNpcFightDifficultyType::eNFDT_Normal);
  if (pets == nullptr) return;
  std::vector<pb::MsgPetInfo> lineUp;
  // The order of the config's entries decides the slots. Four pets fill slots 0 to 3 and hide the
  // last two; pets beyond the sixth are not shown.
  for (const auto& [id, pet] : pets->config) lineUp.push_back(NpcFightTool::CreateMsgPetInfo(pet->NpcPetFightInfoCfg));
  for (std::size_t i = 0; i < kPetSlots; ++i) {
    const bool shown = i < lineUp.size();
    SetActive(petHeadSprites[i], shown);
    SetActive(qualitySprites[i], shown);
    // A hidden slot has no entry in lineUp, so reading on would run past its end.
    if (!shown) continue;
    const pb::MsgPetInfo& pet = lineUp[i];
    CommonUITool::SetPetSprite(petHeadSprites[i].Get(), pet.petcfgid());
    PetDegreeTool::SetDressQualitySprite(qualitySprites[i].Get(),
                                         PetDegreeTool::GetPetDegreeQuality(static_cast<std::int32_t>(pet.petcfgid()), pet.degree()), false);
  }

  if (engine::UISprite* head = npcHeadSprite.Get()) head->spriteName = row->NpcHeadImage.value_or("");
  // Elite scenes show attempts left over the limit, such as "2/3"; other scenes show the no-limit
  // text.
  SetText(residueNumLabel, elite ? std::to_string(left) + "/" + std::to_string(NpcFightTool::EliteNpcChallengeTime)
                                 : MsgCfgTool::GetMessage("WorldNpcUI_FightCntNoLimit"));
  SetText(lineUpLabel, MsgCfgTool::GetMessage("WorldNpcNewRightContainer_3"));

  if (rewardGrid) {
    // The old cells go first because the keys start from 0 again on each Refresh.
    rewardGrid->RemoveAll();
    const std::vector<RewardItem> rewards = row->GetSweepRwdItemList();
    for (std::size_t i = 0; i < rewards.size(); ++i) {
      RewardItemGridWidget* cell = rewardGrid->Add(static_cast<std::int32_t>(i), std::make_unique<RewardItemGridWidget>());
      if (cell == nullptr) continue;
      // The address points into the local list, so it holds only until the end of this block.
      cell->Refresh(&rewards[i]);
      // The name is the sort key of the alphabetic grid; the single digits "0" to "9" sort in
      // reward order.
      cell->SetName(std::to_string(i));
    }
    // Laid out once, after all cells have been added and named.
    if (engine::UIGrid* grid = rewardGrid->GetUIGrid()) grid->Reposition();
    rewardGrid->SpringBeginDefault(kRewardSpringStrength);
  }

  SetText(expendLabel, MsgCfgTool::GetMessage("WorldNpcNewRightContainer_6"));
  SetText(expendNumLabel, std::to_string(row->CostPower));

  // Has to follow the assignments above: IsCanBuy reads the members and would otherwise judge the
  // NPC shown before.
  const bool canBuy = IsCanBuy();
  // Grey when attempts must be bought first or when the NPC lacks full stars. Three stars with
  // attempts left gives the normal look; two stars is grey in any case.
  const char* autoLook = canBuy || !isThreeStar ? kGreyButtonSprite : kAutoButtonSprite;
  if (engine::UISprite* s = autoSprite.Get()) s->spriteName = autoLook;
  if (engine::UISprite* s = autoTenSprite.Get()) s->spriteName = autoLook;
  // Buying and challenging exclude each other, so exactly one of the two buttons is offered.
  SetActive(resetButton.Get(), canBuy);
  SetActive(challengeButton.Get(), !canBuy);
}

void WorldNpcNewRightContainer::OnFormationClicked() {
  if (PetNewUI* pets = PetNewUI::Instance()) {
    pets->ShowUIByTabType(ePUITT_BaseInfo);
    // The container comes back as a more general type, so it is cast and the storage page opens
    // only if the cast fits. The directory closes either way.
    if (auto* storage = dynamic_cast<PetComputerContainer*>(pets->GetComputerContainer())) storage->SetVisible(true, false);
  }
  if (closeDirectory) closeDirectory();
}

void WorldNpcNewRightContainer::OnAutoClicked(bool _isTen) {
  // The grey look does not disable the buttons: the facade checks.
  if (npcConfig != nullptr) NpcFightFacade::AutoFightNpc(npcConfig, _isTen, true, nullptr);
}

void WorldNpcNewRightContainer::OnBuyClicked() {
  // Testing the record covers the two config pointers as well, since Refresh sets all three
  // together. A record without entries buys nothing.
  if (msgNpcFightInfoRes && msgNpcFightInfoRes->npcfightinfo_size() > 0) NpcFightFacade::BuyCnt(npcConfig, npcFightCfg, &*msgNpcFightInfoRes);
}

void WorldNpcNewRightContainer::ShowQuestBox(const std::string& _questTitle) const {
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  // The box answers later, when this panel may no longer exist, so the lambda holds a copy of the
  // callback and not the panel.
  const std::function<void()> close = closeDirectory;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("NpcFightUI_FinishQuestCanFight2", _questTitle),
                    [close] {
                      // Walks to the current main quest, which need not be the quest named in the
                      // box.
                      QuestAutoWalkMgr::Instance().AutoWalk(QuestMgr::Instance().GetMainQuestId());
                      UIContextMgr::Instance().Clear();
                      if (close) close();
                    },
                    nullptr, true);
}

// Needs npcFightCfg to be set, which OnChallengeClicked checks beforehand. The whole-quest gate is
// tested before the single-target gate, so at most one box appears.
bool WorldNpcNewRightContainer::PassQuestGates() const {
  const QuestMgr& quests = QuestMgr::Instance();
  // A quest id of 0 means no gate. An unfinished quest blocks the fight even when its row is
  // missing; then no box is shown.
  if (npcFightCfg->FinishQuestCanFight != 0 && !quests.IsMainQuestFinished(npcFightCfg->FinishQuestCanFight)) {
    if (const QuestConfig* quest = QuestConfigMgr::Instance().GetConfig(npcFightCfg->FinishQuestCanFight)) ShowQuestBox(quest->Title.value_or(""));
    return false;
  }
  if (npcFightCfg->FinishQuestTargetCanFight != 0) {
    const QuestTargetConfig* target = QuestTargetConfigMgr::Instance().GetConfig(npcFightCfg->FinishQuestTargetCanFight);
    const auto quest = target != nullptr ? target->GetQuestCfg() : nullptr;
    if (quest == nullptr) return false;
    // A finished quest passes without looking at the target. Say the gate is target 7 of quest 40:
    // quest 40 finished passes, quest 40 running with target 7 done passes, and target 7 still
    // open shows the box.
    if (!quests.IsMainQuestFinished(quest->ID)) {
      const QuestInfoPtr record = quests.GetQuestInfo(quest->ID);
      // With no record for the quest the fight is refused without a box.
      if (record == nullptr) return false;
      // The record's own quest id is compared too, so a target is only believed when the record
      // belongs to the gate's quest.
      if (record->questId != quest->ID || !record->IsQuestTargetFinish(target->ID)) {
        ShowQuestBox(quest->Title.value_or(""));
        return false;
      }
    }
  }
  return true;
}

void WorldNpcNewRightContainer::OnChallengeClicked() {
  if (npcFightCfg == nullptr || npcConfig == nullptr || !msgNpcFightInfoRes) return;
  // The gates come before the fight check, so a player held by a quest sees the quest box first.
  // Nothing is sent unless both pass.
  if (!PassQuestGates()) return;
  if (!NpcFightTool::CheckCanFightNpc(npcFightCfg, &*msgNpcFightInfoRes, false, false, nullptr)) return;
  pb::MsgNpcFightReq req;
  req.set_npccfgid(npcConfig->ID);
  req.set_diffcultytype(npcFightCfg->Difficulty);
  SendMsgThrough(NpcMgr::Instance().sender, MSG_NPC_FIGHT_REQ, req);
  // The return action runs after this panel may be gone, so it takes copies of the NPC id and the
  // callback instead of reading members.
  const std::uint32_t npcId = npcConfig->ID;
  const std::function<void(std::uint32_t)> reopen = reopenAt;
  // Set as soon as the request is sent, without waiting for the answer; on the way back it opens
  // the directory at the same NPC.
  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([reopen, npcId] {
    if (reopen) reopen(npcId);
  });
  if (closeDirectory) closeDirectory();
}
