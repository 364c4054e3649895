/*
 * Lets the player pick pets for one tower layer and sends them into a manual or an automatic
 * fight. Show stores the layer's config row and refreshes both sides, which read that row and the
 * team back through their owner reference. A click on either side ends in the owner's AddPetPos or
 * RemovePetPos, which edits petIdList and then redraws both sides, so the list of ids is the one
 * record of the team. Pets are remembered by object id but named to the server by container place,
 * so ids are turned into places each time they are drawn or sent. Without a config row no pet
 * counts as usable and clicks change nothing.
 */
#include "rune/tower/ui/rune_tower_fight_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/rune_tower_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/loop/return_main_scene_mgr.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/e_model_preview_type.h"
#include "world/preview/model_preview_mgr.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/widgets/pet_filter_widget.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/msg_types.h"
#include "rune/tower/rune_tower_fight_tool.h"
#include "rune/tower/rune_tower_mgr.h"
#include "rune/tower/ui/rune_tower_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/multi_row_wrap_content.h"

namespace {

// The reference may hold nothing, either because the layout lacks the object or because it was
// destroyed; the call then does nothing, so callers need no test of their own.
void FightUiSetActive(const engine::ObjectRef<engine::GameObject>& go, bool active) {
  if (engine::GameObject* g = go.Get()) g->SetActive(active);
}

void FightUiHint(const std::string& msgId) { UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId(msgId)); }

// Callers that draw or send a pet treat a null result as a species without a config row and leave
// that pet out.
const PetConfig* FightUiSpecies(const pb::MsgPetInfo& pet) {
  return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
}

}  // namespace

// ---- RuneTowerFightLeftContainer

RuneTowerFightLeftContainer::RuneTowerFightLeftContainer(engine::GameObject* _parentGO, RuneTowerFightUI& _owner)
    : owner(_owner), parentGO(_parentGO) {
  // If either object is absent, petWrapContent stays null for the container's life, and the
  // methods that use it test for that. The filter widget is built either way.
  auto* wrap = EngineExtends::GetChildControl<MultiRowWrapContent>(_parentGO, "PetScrollView/WrapContent");
  engine::GameObject* cell = EngineExtends::FindChildWithPath(_parentGO, "PetScrollView/PetButton");
  if (wrap != nullptr && cell != nullptr) {
    // The callback can find petWrapContent still null while make_unique is running, which is why
    // wrapInitFunc tests it before looking for the cell.
    petWrapContent = std::make_unique<PetWrap>(wrap, cell, [this](engine::GameObject* go, std::int32_t, std::int32_t real) {
      wrapInitFunc(real, go);
    });
    // Creates a fixed pool of 30 cells under keys 0 to 29. Scrolling reuses them for further pets,
    // so a cell's key says nothing lasting about which pet it shows.
    for (std::uint32_t k = 0; k < kCells; ++k) {
      auto item = std::make_unique<PetNewConvertPetWrapWidget>([this](PetInfoPtr pet) { onPetClicked(pet); }, "ForbidContainer");
      if (PetNewConvertPetWrapWidget* added = petWrapContent->Add(k, std::move(item))) added->Clear();
    }
  } else {
    ELOG_WARN("RuneTowerFightUI: no LeftContainer/PetScrollView/WrapContent or PetButton");
  }
  petFilterWidget = std::make_unique<PetFilterWidget>(_parentGO, [this] { onPetSort(); }, [this] { Refresh(true); });
}

RuneTowerFightLeftContainer::~RuneTowerFightLeftContainer() = default;

void RuneTowerFightLeftContainer::OnPreOpen() {
  if (petFilterWidget) petFilterWidget->Reset();
}

void RuneTowerFightLeftContainer::Clear() {
  if (petWrapContent) petWrapContent->RemoveAll();
}

// With _reposition the pets are read again from PetMgr and the list scrolls back to its start.
// Without it the cached allPetInfos is filtered and sorted anew and the scroll position is left
// alone, which suits a sort change or a click on a pet.
void RuneTowerFightLeftContainer::Refresh(bool _reposition) {
  HOTFIX_VOID(RuneTowerFightLeftContainer, Refresh, _reposition);
  if (_reposition) {
    if (petFilterWidget) petFilterWidget->SetSortContainerVisible(false);
    allPetInfos = PetMgr::Instance().GetAllPetInfo(true);
  }
  // Taken again on each refresh, since wrapInitFunc marks the chosen cells from this snapshot and
  // not from the owner's live list.
  allPetPosDict = owner.GetPetAllContainerPos();
  std::vector<PetInfoPtr> listed;
  listed.reserve(allPetInfos.size());
  for (const PetInfoPtr& pet : allPetInfos) {
    if (pet == nullptr || pet->isegg()) continue;
    if (petFilterWidget && !petFilterWidget->Filter(pet.get())) continue;
    listed.push_back(pet);
  }
  if (petFilterWidget) petFilterWidget->SortPets(listed);
  petDict.clear();
  // The keys are positions in the filtered and sorted list, running from 0 without gaps, because
  // wrapInitFunc looks pets up by the real index the scroll view hands it. This must be filled
  // before RefreshItems below.
  for (std::uint32_t i = 0; i < listed.size(); ++i) petDict.emplace(i, listed[i]);
  if (!petWrapContent) return;
  std::vector<std::uint32_t> shown;
  // Keys stop at the pool size while the row range takes the whole count. With 45 pets listed,
  // keys 0 to 29 are kept and the range is 45; with 12 pets, keys 0 to 11 are kept and the range
  // is 12.
  for (std::uint32_t k = 0; k < kCells && k < listed.size(); ++k) shown.push_back(k);
  petWrapContent->DeleteNoInList(shown);
  petWrapContent->SetRowRange(static_cast<std::int32_t>(listed.size()));
  if (_reposition) {
    petWrapContent->RePositionNow();
    petWrapContent->SpringBeginDefault(50.0f);
  }
  petWrapContent->RefreshItems(firstTime);
}

void RuneTowerFightLeftContainer::wrapInitFunc(std::int32_t _realIndex, engine::GameObject* _go) {
  PetNewConvertPetWrapWidget* cell = petWrapContent ? petWrapContent->GetValueByGameObject(_go) : nullptr;
  if (cell == nullptr) return;
  // A negative index is turned away before the cast, which would make -1 into 4294967295. An index
  // past the list finds no entry either, and both cases clear and hide the cell.
  const auto it = _realIndex >= 0 ? petDict.find(static_cast<std::uint32_t>(_realIndex)) : petDict.end();
  if (it == petDict.end() || owner.GetRuneTowerConfig() == nullptr) {
    cell->Clear();
    cell->SetVisible(false);
    return;
  }
  const PetInfoPtr& pet = it->second;
  // The pet's place is asked for now and compared with the places in the snapshot. A pet without a
  // place is drawn as not chosen.
  const std::optional<PetContainerPos> place = PetMgr::Instance().GetPetContainerPosByPetId(pet->petobjid());
  const bool chosen = place && std::any_of(allPetPosDict.begin(), allPetPosDict.end(),
                                           [&](const auto& entry) { return entry.first == *place; });
  cell->Refresh(pet, chosen, !owner.IsCanUsePet(*pet));
}

// A click toggles the pet. Membership is tested by object id, but the change is handed to the
// owner as a place, so a pet that has no place or sits in ePCT_NoneContainer is ignored. Pets that
// may not fight on this layer stop at the first line.
void RuneTowerFightLeftContainer::onPetClicked(const PetInfoPtr& _pet) {
  if (_pet == nullptr || owner.GetRuneTowerConfig() == nullptr || !owner.IsCanUsePet(*_pet)) return;
  const std::optional<PetContainerPos> place = PetMgr::Instance().GetPetContainerPosByPetId(_pet->petobjid());
  if (!place || place->ePCT == ePCT_NoneContainer) return;
  const std::vector<std::uint64_t>& chosen = owner.GetPetIdList();
  if (std::find(chosen.begin(), chosen.end(), _pet->petobjid()) != chosen.end()) {
    owner.RemovePetPos(*place);
  } else {
    owner.AddPetPos(*place);
  }
}

// ---- RuneTowerFightRightNpcGridItem

void RuneTowerFightRightNpcGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  infoWidget = EngineExtends::FindChildWithPath(_parentGO, "InfoContainer");
  emptyWidget = EngineExtends::FindChildWithPath(_parentGO, "EmptyContainer");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "InfoContainer/NameLabel");
  petIconWidget = std::make_unique<PetIconWidget>(EngineExtends::FindChildWithPath(_parentGO, "InfoContainer/DownContainer/PetButton"), false);
  runeWidget = EngineExtends::FindChildWithPath(_parentGO, "InfoContainer/DownContainer/RuneButton");
  npcTexture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "InfoContainer/NpcTexture");
}

// A preview belongs to ModelPreviewMgr and is only borrowed here, so it has to be closed through
// the manager. The HasInstance test covers a card that outlives the manager, for instance at
// shutdown.
RuneTowerFightRightNpcGridItem::~RuneTowerFightRightNpcGridItem() {
  if (modelPreview != nullptr && ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(modelPreview);
}

void RuneTowerFightRightNpcGridItem::Clear() {
  IGridItemValue::Clear();
  FightUiSetActive(infoWidget, false);
  FightUiSetActive(emptyWidget, false);
  runeTowerNpcCfg = nullptr;
  if (petIconWidget) petIconWidget->Clear();
  // The texture lets go of the preview's picture before the preview itself is closed, so a reused
  // card does not keep showing the former NPC.
  if (engine::UITexture* texture = npcTexture.Get()) texture->renderTexture.reset();
  if (modelPreview != nullptr && ModelPreviewMgr::HasInstance()) ModelPreviewMgr::Instance().Close(modelPreview);
  modelPreview = nullptr;
}

std::int32_t RuneTowerFightRightNpcGridItem::StrongestPetSpecies(std::uint32_t _npcCfgId) {
  std::int32_t best = 0;
  std::uint32_t bestSum = 0;
  // Separates "nothing yet" from a best sum of 0. Without it a first species whose sum is 0 would
  // lose against the starting value and the result would be 0, meaning no pet. With sums 300, 450
  // and 450 the second row wins.
  bool found = false;
  for (const RuneTowerNpcPetConfig* row : RuneTowerNpcPetConfigMgr::Instance().GetRuneTowerNpcPet(_npcCfgId)) {
    if (row == nullptr) continue;
    const auto species = static_cast<std::int32_t>(row->NpcPetFightInfoCfg.GetPetId());
    const PetConfig* cfg = PetConfigMgr::Instance().GetConfig(species);
    if (cfg == nullptr) continue;
    const std::uint32_t sum = cfg->GetSumValue(ePetType::ePT_Normal);
    if (!found || sum > bestSum) {
      found = true;
      best = species;
      bestSum = sum;
    }
  }
  return best;
}

// Starts from Clear so that an earlier preview is closed before its pointer is overwritten. The
// card keeps a pointer to _npc, so the config row must stay alive until the next Clear.
void RuneTowerFightRightNpcGridItem::Refresh(const RuneTowerNpcConfig& _npc, std::uint32_t _index) {
  Clear();
  runeTowerNpcCfg = &_npc;
  if (engine::UILabel* label = nameLabel.Get()) label->SetText(_npc.NpcName.value_or(""));
  if (ModelPreviewMgr::HasInstance()) {
    CreateModelPreviewInfo request(ePMT_NpcUpper, _npc.Model.value_or(""), kPreviewOffset);
    request.maxSize = kPreviewMaxSize;
    request.uiTexture = npcTexture;
    modelPreview = ModelPreviewMgr::Instance().CreateModelPreview(&request, kPreviewScale);
  }
  FightUiSetActive(infoWidget, true);
  const std::int32_t species = StrongestPetSpecies(_npc.ID);
  if (petIconWidget && species != 0) petIconWidget->Refresh(species, 1, 1, 1, false, 0);
  FightUiSetActive(runeWidget, false);
  // The grid sorts its cards by name as text. Adding the base gives the names one length, so text
  // order equals number order: indexes 2 and 10 become "10000002" and "10000010", whereas plain
  // "10" would sort before "2". Both come before the empty cards' "11000000".
  SetName(std::to_string(_index + kNameBase));
}

void RuneTowerFightRightNpcGridItem::Empty() {
  Clear();
  FightUiSetActive(emptyWidget, true);
  SetName(kEmptyName);
}

bool RuneTowerFightRightNpcGridItem::IsEmptyShown() const {
  const engine::GameObject* go = emptyWidget.Get();
  return go != nullptr && go->activeSelf();
}

// ---- RuneTowerFightRightPetIconWidget

RuneTowerFightRightPetIconWidget::RuneTowerFightRightPetIconWidget(engine::GameObject* _parentGO, RuneTowerFightUI& _owner)
    : owner(_owner) {
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, true);
  forbidWidget = EngineExtends::FindChildWithPath(_parentGO, "ForbidContainer");
  if (_parentGO != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] {
      // An empty slot has no petPos, so clicking it does nothing. The place is passed by
      // reference, and the removal it starts resets this very petPos through Clear.
      if (petPos) owner.RemovePetPos(*petPos);
    });
  }
}

RuneTowerFightRightPetIconWidget::~RuneTowerFightRightPetIconWidget() = default;

// Each early return leaves the slot as it was, so RefreshPet clears the slots first. petPos is set
// last, which means a slot becomes clickable only once its pet has been drawn.
void RuneTowerFightRightPetIconWidget::Refresh(const PetContainerPos& _petPos, const std::shared_ptr<pb::MsgPetInfo>& _petInfo) {
  if (_petInfo == nullptr || owner.GetRuneTowerConfig() == nullptr) return;
  if (FightUiSpecies(*_petInfo) == nullptr) return;
  FightUiSetActive(forbidWidget, !owner.IsCanUsePet(*_petInfo));
  petIconWidget->Refresh(_petInfo);
  petIconWidget->SetVisible(true);
  petPos = _petPos;
}

void RuneTowerFightRightPetIconWidget::Clear() {
  if (petIconWidget) petIconWidget->Clear();
  petPos.reset();
  FightUiSetActive(forbidWidget, false);
}

// ---- RuneTowerFightRightContainer

RuneTowerFightRightContainer::RuneTowerFightRightContainer(engine::GameObject* _parentGO, RuneTowerFightUI& _owner)
    : owner(_owner), parentGO(_parentGO) {
  // The paths below are looked up as text and have to match the object names in the layout letter
  // for letter, as they are spelled here.
  specficLayerContainer = EngineExtends::FindChildWithPath(_parentGO, "TopContainer/TopContainer/SpecficLayerContainer");
  normalNpcNameLabel =
      EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/TopContainer/SpecficLayerContainer/NormapNpcNameLabel");
  towerBgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "TopContainer/TopContainer/LeftAttrSprite");
  layerLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/TopContainer/LayerLabel");
  recommendFPLabel = EngineExtends::GetChildControl<engine::UILabel>(
      _parentGO, "TopContainer/NpcContainer/TitleContainer/RecmomendFPContainer/RecommendFPLabel");
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "TopContainer/NpcContainer/NpcScrollView/Grid");
  engine::GameObject* card = EngineExtends::FindChildWithPath(_parentGO, "TopContainer/NpcContainer/NpcScrollView/NpcWidget");
  if (grid != nullptr && card != nullptr) {
    npcGrid = std::make_unique<UIGridTemplate<std::uint32_t, RuneTowerFightRightNpcGridItem>>(grid, card, engine::UISorting::Alphabetic);
  } else {
    ELOG_WARN("RuneTowerFightUI: no NPC grid or NpcWidget");
  }
  // One widget is added for each number even if its object is not found, so that list index j
  // stays paired with PetButton j + 1 and the list has kMaxTeam entries.
  for (int i = 1; i <= static_cast<int>(RuneTowerFightUI::kMaxTeam); ++i) {
    engine::GameObject* slot = EngineExtends::FindChildWithPath(_parentGO, "MiddleContainer/PetScrollView/Grid/PetButton" + std::to_string(i));
    petIconWidgetList.push_back(std::make_unique<RuneTowerFightRightPetIconWidget>(slot, owner));
  }
  petTeamFPLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MiddleContainer/PetFpContainer/FightPowerLabel");
  todayFreeAutoFightCntLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/AutoFightCntContainer/NumberLabel");
  autoFightBtn = EngineExtends::FindChildWithPath(_parentGO, "DownContainer/AutoFightBtnContainer/AutoFightButton");
  lockAutoFightBtn = EngineExtends::FindChildWithPath(_parentGO, "DownContainer/AutoFightBtnContainer/LockAutoFightButton");
  costPowerNumberLabel =
      EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownContainer/CostPowerContainer/CostPowerTitleLabel/CostPowerLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "DownContainer/CostPowerContainer/FightButton", [this] { OnFightClick(); });
  tools.SetButtonEvent(_parentGO, "DownContainer/AutoFightBtnContainer/LockAutoFightButton", [this] { OnLockAutoFightClick(); });
  // Registered together with the id of the server's answer, unlike the other buttons.
  // OnAutoFightClick therefore has to report each click that sends no request, since no answer
  // will follow it.
  tools.SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "DownContainer/AutoFightBtnContainer/AutoFightButton", [this] { OnAutoFightClick(); }, MSG_RUNETOWER_AUTO_FIGHT_RES,
      nullptr);
}

// Closing here as well removes the handler from RuneTowerMgr if the screen is destroyed while
// open; otherwise the manager would go on calling a deleted container.
RuneTowerFightRightContainer::~RuneTowerFightRightContainer() { OnPreClose(); }

std::uint32_t RuneTowerFightRightContainer::DailyLimit() {
  // A table without this row gives a limit of 0, and hasRunsLeft then refuses even with no run
  // used.
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig("RuneTowerDayAutoFightCnt", false);
  return row != nullptr ? row->GetUIntValue() : 0u;
}

// Counts keys down from kEmptyCardKey, starting lower by the number of real cards. Two NPCs give
// 89996 and 89995, none gives 89998 down to 89995, and four or more give an empty list.
std::vector<std::uint32_t> RuneTowerFightRightContainer::EmptyCardKeys(std::size_t _npcCount) {
  std::vector<std::uint32_t> keys;
  for (std::size_t n = _npcCount; n < kMinCards; ++n) {
    keys.push_back(kEmptyCardKey - static_cast<std::uint32_t>(_npcCount) - static_cast<std::uint32_t>(keys.size()));
  }
  return keys;
}

// The subscribed flag pairs one Add with one Remove, so opening twice without a close does not
// register the handler twice.
void RuneTowerFightRightContainer::OnPreOpen() {
  if (!subscribed) {
    subscribed = true;
    RuneTowerMgr::Instance().OnBaseInfoAction.Add(this, &RuneTowerFightRightContainer::onBaseInfo);
  }
  RefreshCount();
}

void RuneTowerFightRightContainer::OnPreClose() {
  // Runs ahead of the subscribed test, so the cards, and with them their model previews, are
  // dropped even if this side was never subscribed.
  if (npcGrid) npcGrid->RemoveAll();
  if (!subscribed) return;
  subscribed = false;
  if (RuneTowerMgr::HasInstance()) RuneTowerMgr::Instance().OnBaseInfoAction.Remove(this, &RuneTowerFightRightContainer::onBaseInfo);
}

// Called on opening, on a layer refresh and when RuneTowerMgr reports new base info. A limit of 5
// with 2 runs used reads "3/5", and with 7 used it reads "0/5".
void RuneTowerFightRightContainer::RefreshCount() {
  const std::uint32_t limit = DailyLimit();
  if (engine::UILabel* label = todayFreeAutoFightCntLabel.Get()) {
    label->SetText(std::to_string(RunsLeft(limit, RuneTowerMgr::Instance().GetTodayAutoFightCnt())) + "/" + std::to_string(limit));
  }
}

// Hides both automatic-fight buttons and the special-layer block first; Refresh then shows one of
// the two buttons, and the block only for an alternative line-up.
void RuneTowerFightRightContainer::clearRight() {
  FightUiSetActive(autoFightBtn, false);
  FightUiSetActive(lockAutoFightBtn, false);
  FightUiSetActive(specficLayerContainer, false);
  if (npcGrid) {
    for (const auto& [key, card] : npcGrid->GetAllGridItem()) card->Clear();
  }
}

void RuneTowerFightRightContainer::Refresh(const pb::MsgRuneTowerLayerInfo& _info, const RuneTowerConfig& _row) {
  HOTFIX_VOID(RuneTowerFightRightContainer, Refresh, _info, _row);
  const std::uint64_t maxLayer = RuneTowerMgr::Instance().GetTowerTypeMaxLayer(_row.Type);
  // Only passed layers and the one right after them can be shown. With 7 as the highest passed
  // layer, layer 8 is drawn with the locked button, while layer 9 returns here and leaves the
  // right side untouched.
  if (_row.Layer > maxLayer + 1) return;
  clearRight();
  // Either flag switches the layer to its alternative line-up, which the cards show and the
  // computed power is based on.
  const bool alternative = _info.isitemupodds() || _info.isruneupodds();
  const std::vector<const RuneTowerNpcConfig*> lineUp =
      RuneTowerNpcConfigMgr::Instance().GetRuneTowerNpcCfg(_row.Type, _row.Layer, alternative);
  if (engine::UISprite* sprite = towerBgSprite.Get()) sprite->spriteName = "RuneTower" + std::to_string(_row.RuneType);
  if (engine::UILabel* label = layerLabel.Get()) label->SetText(MsgCfgTool::GetMsgCfgFormat("RuneTowerFightUI_LayerNumber", _row.Layer));
  // The table's own value is used from 1 upwards; anything lower, such as 0, counts as unset and
  // the power is worked out from the line-up.
  const std::uint32_t power = _row.RecomCombatPower >= 1 ? static_cast<std::uint32_t>(_row.RecomCombatPower)
                                                         : RuneTowerFightTool::GetRecommendFightPower(lineUp);
  if (engine::UILabel* label = recommendFPLabel.Get()) label->SetText(std::to_string(power));
  RefreshCount();
  if (engine::UILabel* label = costPowerNumberLabel.Get()) label->SetText("");
  if (npcGrid) {
    npcGrid->RemoveAll();
    for (std::uint32_t i = 0; i < lineUp.size(); ++i) {
      if (lineUp[i] == nullptr) continue;
      // The grid was emptied just above, so a card found here means the same NPC id occurs twice
      // in the line-up. The card is then reused and shows the later entry instead of a second one
      // being added under the same key.
      RuneTowerFightRightNpcGridItem* card = npcGrid->GetValue(lineUp[i]->ID);
      if (card == nullptr) card = npcGrid->Add(lineUp[i]->ID, std::make_unique<RuneTowerFightRightNpcGridItem>());
      if (card != nullptr) card->Refresh(*lineUp[i], i + 1);
    }
    // Counts the cards really added and not the line-up's size, because null rows and repeated ids
    // add none. Three rows with one null give two cards, so two empty ones follow to reach four.
    for (const std::uint32_t key : EmptyCardKeys(static_cast<std::size_t>(npcGrid->GetCount()))) {
      if (RuneTowerFightRightNpcGridItem* card = npcGrid->Add(key, std::make_unique<RuneTowerFightRightNpcGridItem>())) card->Empty();
    }
    // Placed after all cards have their names, since the names decide the order.
    npcGrid->RePositionNow();
    npcGrid->SpringBegin(engine::Vector3(-270.0f, -90.0f, 0.0f), 8.0f);
  }
  RefreshPet();
  const bool passed = _row.Layer <= maxLayer;
  FightUiSetActive(lockAutoFightBtn, !passed);
  FightUiSetActive(autoFightBtn, passed);
  if (alternative) {
    // The regular line-up is looked up separately because lineUp holds the alternative one here.
    // The label takes the name from its last row.
    const std::vector<const RuneTowerNpcConfig*> normal = RuneTowerNpcConfigMgr::Instance().GetRuneTowerNpcCfg(_row.Type, _row.Layer, false);
    // A layer with no regular guards has no name to show.
    if (engine::UILabel* label = normalNpcNameLabel.Get()) {
      label->SetText(!normal.empty() && normal.back() != nullptr ? normal.back()->NpcName.value_or("") : std::string());
    }
    FightUiSetActive(specficLayerContainer, true);
  }
}

// Fills the slots from the front with the pets that can be drawn, so a pet without data or species
// row leaves no gap. Such a pet stays in the team, whereas one the layer does not allow is taken
// out of it at the end.
void RuneTowerFightRightContainer::RefreshPet() {
  HOTFIX_VOID(RuneTowerFightRightContainer, RefreshPet);
  for (const auto& slot : petIconWidgetList) slot->Clear();
  std::vector<std::pair<PetContainerPos, std::shared_ptr<pb::MsgPetInfo>>> kept;
  // Each removal runs this method again from within. With two refused pets the nested pass already
  // removes the second, and the outer loop's call for it then finds its id gone and returns, so
  // the recursion ends once no refused id is left.
  std::vector<PetContainerPos> refused;
  for (const auto& [pos, id] : owner.GetPetAllContainerPos()) {
    std::shared_ptr<pb::MsgPetInfo> pet = PetMgr::Instance().GetPetPosInfo(pos);
    if (pet == nullptr || FightUiSpecies(*pet) == nullptr) continue;
    if (!owner.IsCanUsePet(*pet)) {
      refused.push_back(pos);
      continue;
    }
    kept.emplace_back(pos, std::move(pet));
  }
  std::uint64_t teamPower = 0;
  // Slots and team power cover the same pets, so the total shown is the sum over the slots that
  // are filled.
  for (std::size_t j = 0; j < kept.size() && j < petIconWidgetList.size(); ++j) {
    petIconWidgetList[j]->Refresh(kept[j].first, kept[j].second);
    teamPower += PetMath::GetPetFightPower(kept[j].second.get());
  }
  if (engine::UILabel* label = petTeamFPLabel.Get()) label->SetText(std::to_string(teamPower));
  // Unchoosing refreshes the team again; done last so this pass is not cut short.
  for (const PetContainerPos& pos : refused) owner.RemovePetPos(pos);
}

bool RuneTowerFightRightContainer::hasRunsLeft() const {
  if (RuneTowerMgr::Instance().GetTodayAutoFightCnt() >= DailyLimit()) {
    FightUiHint("RuneTowerFightUI_AutoFightNoNumber");
    return false;
  }
  return true;
}

void RuneTowerFightRightContainer::OnFightClick() {
  HOTFIX_VOID(RuneTowerFightRightContainer, OnFightClick);
  const RuneTowerConfig* row = owner.GetRuneTowerConfig();
  if (row == nullptr) return;
  const std::uint64_t maxLayer = RuneTowerMgr::Instance().GetTowerTypeMaxLayer(row->Type);
  // The next unpassed layer may be fought by hand, while the automatic fight below asks for a
  // layer already passed. With 7 as the highest, layer 8 is allowed here and refused there.
  if (row->Layer > maxLayer + 1) return;
  // Checked again now: a pet may have left its place or the team since it was chosen.
  const RuneTowerFightMgr::PetPosList team = owner.GetSendablePetPos();
  if (team.empty()) {
    FightUiHint("RuneTowerFightUI_NoPet");
    return;
  }
  if (!hasRunsLeft()) return;
  RuneTowerFightMgr::Instance().EnterFightReq(row->ID, team);
  // The tab is read before the screens are hidden and captured by value, because the action runs
  // later, when the player returns to the main scene. Tab 1 stands in if the tower screen does not
  // exist now.
  std::uint32_t tab = 1;
  if (RuneTowerUI* tower = RuneTowerUI::Instance()) {
    tab = tower->GetTabType();
    if (tower->IsVisible()) tower->SetVisible(false, false);
  }
  owner.SetVisible(false, false);
  ReturnMainSceneMgr::Instance().SetReturnMainSceneAction([tab] {
    // The tower screen is looked up again instead of capturing its pointer, as it may have been
    // destroyed during the fight.
    if (RuneTowerUI* tower = RuneTowerUI::Instance()) tower->ShowUI(tab);
  });
}

void RuneTowerFightRightContainer::OnLockAutoFightClick() { FightUiHint("RuneTowerFightUI_WinCanAutoFight"); }

// Every path that returns without sending calls MarkRequestRefused, and a new early return has to
// do the same. No answer comes for a request that was never sent, and the button is tied to that
// answer.
void RuneTowerFightRightContainer::OnAutoFightClick() {
  HOTFIX_VOID(RuneTowerFightRightContainer, OnAutoFightClick);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  const RuneTowerConfig* row = owner.GetRuneTowerConfig();
  if (row == nullptr || row->Layer > RuneTowerMgr::Instance().GetTowerTypeMaxLayer(row->Type)) {
    tools.MarkRequestRefused();
    return;
  }
  const RuneTowerFightMgr::PetPosList chosen = owner.GetPetAllContainerPos();
  if (chosen.empty()) {
    FightUiHint("RuneTowerFightUI_NoPet");
    tools.MarkRequestRefused();
    return;
  }
  if (!hasRunsLeft()) {
    tools.MarkRequestRefused();
    return;
  }
  pb::MsgRuneTowerAutoFightReq req;
  req.set_runetowerid(row->ID);
  // One unusable pet stops the whole request, where the manual fight skips such pets and goes with
  // the rest. Nothing has been sent yet at that point, so the partly filled request is simply
  // dropped.
  for (const auto& [pos, id] : chosen) {
    const std::shared_ptr<pb::MsgPetInfo> pet = PetMgr::Instance().GetPetInfo(pos.ePCT, pos.index);
    if (pet == nullptr || FightUiSpecies(*pet) == nullptr) {
      tools.MarkRequestRefused();
      return;
    }
    if (!owner.IsCanUsePet(*pet)) {
      UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgCfgFormat("RuneTowerFightUI_PetAttrError", PetTool::GetPetName(pet.get(), true)));
      tools.MarkRequestRefused();
      return;
    }
    pb::MsgPetPosInfo* info = req.add_petposinfo();
    info->set_container(static_cast<std::uint32_t>(pos.ePCT));
    info->set_posindex(pos.index);
  }
  NetMgr::Instance().SendMsg(MSG_RUNETOWER_AUTO_FIGHT_REQ, req);
}

// Reads the state of the button itself, so the result follows the last Refresh and is false if the
// layout has no such button.
bool RuneTowerFightRightContainer::IsAutoFightLocked() const {
  const engine::GameObject* lock = lockAutoFightBtn.Get();
  return lock != nullptr && lock->activeSelf();
}

// ---- RuneTowerFightUI

RuneTowerFightUI::RuneTowerFightUI() = default;
RuneTowerFightUI::~RuneTowerFightUI() = default;

void RuneTowerFightUI::OnInitUICtrl() {
  HOTFIX_VOID(RuneTowerFightUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  leftContainer = std::make_unique<RuneTowerFightLeftContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"), *this);
  rightContainer = std::make_unique<RuneTowerFightRightContainer>(EngineExtends::FindChildWithPath(root, "RightContainer"), *this);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void RuneTowerFightUI::Show(const pb::MsgRuneTowerLayerInfo* _info) {
  HOTFIX_VOID(RuneTowerFightUI, Show, _info);
  CheckLoadResource();
  if (_info == nullptr) return;
  const RuneTowerConfig* row = RuneTowerConfigMgr::Instance().GetConfig(_info->towerid());
  // Stored before the null test, so an unknown tower id also clears the former layer's row and
  // IsCanUsePet then answers false. It must be set before the refreshes below, which read it
  // through the owner.
  runeTowerCfg = row;
  if (row == nullptr) return;
  SetVisible(true, false);
  msgTowerLayerInfo = *_info;
  if (leftContainer) leftContainer->Refresh(true);
  if (rightContainer) rightContainer->Refresh(*_info, *row);
}

void RuneTowerFightUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (leftContainer) leftContainer->OnPreOpen();
  if (rightContainer) rightContainer->OnPreOpen();
  const PetMgr& pets = PetMgr::Instance();
  // The team outlives a closed screen, so pets may have lost their place since. Their ids would
  // still count towards kMaxTeam in AddPetPos: six ids with one such pet leave no room, and
  // dropping it here makes them five.
  std::erase_if(petIdList, [&](std::uint64_t id) { return !pets.GetPetContainerPosByPetId(id).has_value(); });
}

void RuneTowerFightUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (leftContainer) leftContainer->OnPreClose();
  if (rightContainer) rightContainer->OnPreClose();
}

bool RuneTowerFightUI::IsCanUsePet(const pb::MsgPetInfo& _pet) const {
  return runeTowerCfg != nullptr && runeTowerCfg->IsCanUsePetInfoCode(FightUiSpecies(_pet));
}

RuneTowerFightMgr::PetPosList RuneTowerFightUI::GetPetAllContainerPos() const {
  RuneTowerFightMgr::PetPosList list;
  const PetMgr& pets = PetMgr::Instance();
  for (const std::uint64_t id : petIdList) {
    if (const std::optional<PetContainerPos> pos = pets.GetPetContainerPosByPetId(id)) list.emplace_back(*pos, id);
  }
  return list;
}

RuneTowerFightMgr::PetPosList RuneTowerFightUI::GetSendablePetPos() const {
  RuneTowerFightMgr::PetPosList list;
  for (const auto& entry : GetPetAllContainerPos()) {
    const std::shared_ptr<pb::MsgPetInfo> pet = PetMgr::Instance().GetPetInfo(entry.first.ePCT, entry.first.index);
    // The pet is read back from its place and must carry the expected id, which guards against
    // naming another pet that now stands there. Eggs and pets the layer refuses are passed over
    // and do not use up one of the six places.
    if (pet == nullptr || pet->petobjid() != entry.second || pet->isegg() || !IsCanUsePet(*pet)) continue;
    list.push_back(entry);
    if (list.size() == kMaxTeam) break;
  }
  return list;
}

// A full team, an empty place, an egg or a pet already chosen leaves the list unchanged and skips
// the redraw. The layer's rule is not tested here; the click handler tests it beforehand, and
// RefreshPet takes out a pet that breaks it.
void RuneTowerFightUI::AddPetPos(const PetContainerPos& _petPos) {
  HOTFIX_VOID(RuneTowerFightUI, AddPetPos, _petPos);
  if (petIdList.size() >= kMaxTeam) return;
  const std::shared_ptr<pb::MsgPetInfo> pet = PetMgr::Instance().GetPetPosInfo(_petPos);
  if (pet == nullptr || pet->isegg()) return;
  if (std::find(petIdList.begin(), petIdList.end(), pet->petobjid()) != petIdList.end()) return;
  petIdList.push_back(pet->petobjid());
  refreshBoth();
}

void RuneTowerFightUI::RemovePetPos(const PetContainerPos& _petPos) {
  HOTFIX_VOID(RuneTowerFightUI, RemovePetPos, _petPos);
  // The place is used only up to this lookup. It may refer to a slot's own petPos, which
  // refreshBoth resets, so it must not be read after that call.
  const std::shared_ptr<pb::MsgPetInfo> pet = PetMgr::Instance().GetPetPosInfo(_petPos);
  if (pet == nullptr) return;
  const auto it = std::find(petIdList.begin(), petIdList.end(), pet->petobjid());
  if (it == petIdList.end()) return;
  petIdList.erase(it);
  refreshBoth();
}

// Passing false keeps the scroll position and the cached pets. On the right only the team is
// redrawn, since a change of team does not affect the layer, its NPC cards or the buttons.
void RuneTowerFightUI::refreshBoth() {
  if (leftContainer) leftContainer->Refresh(false);
  if (rightContainer) rightContainer->RefreshPet();
}
