/*
 * Fills the evolution tab for one pet: the chain of stages, the chosen evolution with its
 * materials, and the two previews. Refresh and OnPreOpen lead to refreshInfo, which rebuilds the
 * chain through evolvedWidgetHandle and then picks the first next evolution through
 * SelectEvolutionInfo; a tap on a stage enters at SelectEvolutionInfo as well. The choice is kept
 * in petEvoCfg, which OnEvolutionClick reads together with msgPetInfo to build the request.
 * ShowEvolutionInfo switches between the previews and touches neither of the two.
 */
#include "pet/growth/evolution/pet_evolved_info_module.h"

#include <algorithm>
#include <vector>

#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "net/manager/net_mgr.h"
#include "pet/tools/pet_logic_tool.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PetEvolvedInfoModule::PetEvolvedInfoModule(engine::GameObject* _parentGO) : IPetInfoModule(_parentGO) {
  HOTFIX_CTOR(PetEvolvedInfoModule, ctor, _parentGO);
  if (_parentGO == nullptr) return;
  using E = EngineExtends;
  scrollViewPanel = E::GetChildControl<engine::UIPanel>(_parentGO, "TopContainer/Scroll View");
  auto* table = E::GetChildControl<engine::UITable>(_parentGO, "TopContainer/Scroll View/Table");
  engine::GameObject* item = E::FindChildWithPath(_parentGO, "TopContainer/Scroll View/EvolvedWidget");
  // The chain needs both the table and the item to copy; without either, evolvedWidgetDict stays
  // null, which is why later uses test it.
  if (table != nullptr && item != nullptr) {
    evolvedWidgetDict = std::make_unique<UITableTemplate<std::uint32_t, EvolvedWidget>>(table, item);
  }
  evolvedBaseContainer = std::make_unique<EvolvedBaseContainer>(E::FindChildWithPath(_parentGO, "TopContainer/EvolvedContainer"));
  changeInfoContainer =
      std::make_unique<EvolvedChangeInfoContainer>(E::FindChildWithPath(_parentGO, "TopContainer/ChangeInfoContainer"));
  needLv = E::GetChildControl<engine::UILabel>(_parentGO, "MaterialContainer/LvTitleLabel/LvLabel");
  materialContainerGO = E::FindChildWithPath(_parentGO, "MaterialContainer");
  materialContainer = std::make_unique<EvolvedMaterialContainer>(materialContainerGO.Get());
  noEvolvedContainer = E::FindChildWithPath(_parentGO, "NoEvolvedContainer");
  showChangeInfoLabel = E::GetChildControl<engine::UILabel>(_parentGO, "MaterialContainer/DataPreviewButton/NewLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  evolutionButton = tools.SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "MaterialContainer/EvolutionButton", [this] { OnEvolutionClick(); }, MSG_PET_TEAM_EVOLUTION_RES, {});
  // Visibility is read at the press, not when the button is wired, so each press flips to the
  // other preview.
  tools.SetButtonEvent(_parentGO, "MaterialContainer/DataPreviewButton",
                       [this] { ShowEvolutionInfo(!evolvedBaseContainer->IsVisible()); });
}

void PetEvolvedInfoModule::Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  HOTFIX_VOID(PetEvolvedInfoModule, Refresh, _petInfo);
  // _petInfo is moved from here, so the line below must use the member msgPetInfo. While the tab
  // is hidden only the record is kept, and OnPreOpen draws it later.
  IPetInfoModule::Refresh(std::move(_petInfo));
  if (IsVisible()) refreshInfo(msgPetInfo);
}

void PetEvolvedInfoModule::OnPreOpen() {
  HOTFIX_VOID(PetEvolvedInfoModule, OnPreOpen);
  IPetInfoModule::OnPreOpen();
  refreshInfo(msgPetInfo);
}

void PetEvolvedInfoModule::OnPreClose() {
  HOTFIX_VOID(PetEvolvedInfoModule, OnPreClose);
  IPetInfoModule::OnPreClose();
  evolvedBaseContainer->Clear();
}

void PetEvolvedInfoModule::Clear() {
  HOTFIX_VOID(PetEvolvedInfoModule, Clear);
  IPetInfoModule::Clear();
  evolvedBaseContainer->Clear();
  changeInfoContainer->Clear();
  if (evolvedWidgetDict) evolvedWidgetDict->RemoveAll();
  materialContainer->SetVisible(false);
}

bool PetEvolvedInfoModule::IsHaveRedPoint() {
  HOTFIX_RET(PetEvolvedInfoModule, IsHaveRedPoint);
  // No chosen evolution is passed, so the red point does not depend on what is selected in the
  // tab.
  return msgPetInfo && PetLogicTool::IsCanEvolved(msgPetInfo.get(), false);
}

bool PetEvolvedInfoModule::isPetNextEvolution(std::uint32_t _curPetCfgId, std::uint32_t _petCfgId) {
  const PetEvolutionConfig* row = PetEvolutionConfigMgr::Instance().GetConfig(_curPetCfgId);
  if (row == nullptr) return false;
  for (const auto& next : row->NextPetEvoCfgList) {
    if (next && next->ID == _petCfgId) return true;
  }
  return false;
}

// Rebuilds the whole tab. When called from Refresh or OnPreOpen, _petInfo refers to the member
// msgPetInfo itself, so a change to that member shows through it; the branches that call Clear()
// return straight after.
void PetEvolvedInfoModule::refreshInfo(const std::shared_ptr<const pb::MsgPetInfo>& _petInfo) {
  if (!_petInfo) return;
  if (_petInfo->isegg()) {
    Clear();
    return;
  }
  PetEvolutionConfigMgr& evolutions = PetEvolutionConfigMgr::Instance();
  const PetEvolutionConfig* row = evolutions.GetConfig(_petInfo->petcfgid());
  if (row == nullptr) return;
  const auto chain = evolutions.GetChainPetEvoCfgList(row->EvolutionChain);
  if (chain.empty()) {
    Clear();
    return;
  }
  // Set before the branches below, since SelectEvolutionInfo works from the member and does
  // nothing while it is null.
  msgPetInfo = _petInfo;
  if (evolvedWidgetDict) {
    evolvedWidgetDict->RemoveAll();
    evolvedWidgetHandle(_petInfo->petcfgid(), chain);
    if (engine::UITable* table = evolvedWidgetDict->GetUITable()) table->Reposition();
  }
  // A last stage has nothing to evolve into, so it previews its own species and hides the
  // materials. Any other stage starts with its first next evolution chosen, for example 13 for a
  // pet of species 12.
  if (row->NextPetEvoCfgList.empty()) {
    materialContainer->SetVisible(false);
    if (noEvolvedContainer) noEvolvedContainer->SetActive(true);
    evolvedBaseContainer->Refresh(_petInfo->petcfgid(), static_cast<ePetSexType>(_petInfo->sex()), _petInfo->isshiny());
    ShowEvolutionInfo(true);
  } else {
    SelectEvolutionInfo(row->NextPetEvoCfgList.front().get());
  }
  // Comes after Reposition() and after the branch above has set up the view, so the scroll applies
  // to the new layout.
  if (evolvedWidgetDict) evolvedWidgetDict->ScrollToPos(engine::Vector3{-64.0f, 180.0f, 0.0f}, engine::Vector2{76.0f, 0.0f});
}

void PetEvolvedInfoModule::evolvedWidgetHandle(std::uint32_t _petCfgId,
                                               const std::vector<std::shared_ptr<const PetEvolutionConfig>>& _chain) {
  // Groups by the species evolved from, in the order that species is first met.
  std::vector<std::pair<std::uint32_t, std::vector<const PetEvolutionConfig*>>> groups;
  for (const auto& row : _chain) {
    if (!row) continue;
    // A linear search in a vector rather than a map keeps the order of first appearance, which
    // becomes the order of the stages on screen.
    auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == row->FromSpecies; });
    if (it == groups.end()) it = groups.insert(groups.end(), {row->FromSpecies, {}});
    it->second.push_back(row.get());
  }
  // Returns the entry under a key, creating it on first use; the tap handler is therefore wired
  // once per widget. Stages use the species id as key.
  auto entry = [this](std::uint32_t key) {
    EvolvedWidget* widget = evolvedWidgetDict->GetValue(key);
    if (widget == nullptr) {
      auto made = std::make_unique<EvolvedWidget>();
      made->onSelect = [this](const PetEvolutionConfig* row) { SelectEvolutionInfo(row); };
      widget = evolvedWidgetDict->Add(key, std::move(made));
    }
    return widget;
  };
  // p is the position in the row and g counts finished groups. For 11 -> 12 -> 13 the groups are
  // {11}, {12}, {13}: 11 stands at 0, an arrow at 1, 12 at 2, an arrow at 3 and 13 at 4. Branches
  // from one species share a position, since p moves only after the group.
  std::uint32_t p = 0;
  std::uint32_t g = 0;
  for (const auto& [from, rows] : groups) {
    bool ended = false;
    for (const PetEvolutionConfig* row : rows) {
      // A stage without a species row ends its group where it stands.
      if (PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(row->ID)) == nullptr) {
        ended = true;
        break;
      }
      const eEvolvedWidgetType kind = row->ID == _petCfgId                   ? eEvolvedWidgetType::eEVT_CurPet
                                      : isPetNextEvolution(_petCfgId, row->ID) ? eEvolvedWidgetType::eEVT_CanEvolved
                                                                               : eEvolvedWidgetType::eEVT_NoEvolved;
      if (EvolvedWidget* widget = entry(row->ID)) widget->Refresh(row, kind, p);
    }
    // An ended group advances neither p nor g and gets no arrow after it; stages placed before the
    // gap stay.
    if (ended) continue;
    ++p;
    ++g;
    if (g < groups.size()) {
      // The complement keeps arrow keys away from species ids: position 1 gives 4294967294, far
      // above small ids.
      if (EvolvedWidget* arrow = entry(~p)) arrow->Arrow(p);
      ++p;
    }
  }
}

// Shows one stage of the chain, whether or not the pet can reach it. Only a direct next evolution
// gets the stat changes, level and material box; for any other stage the box is hidden, and the
// evolve button with it, as it lies inside MaterialContainer.
void PetEvolvedInfoModule::SelectEvolutionInfo(const PetEvolutionConfig* _petEvoCfg) {
  HOTFIX_VOID(PetEvolvedInfoModule, SelectEvolutionInfo, _petEvoCfg);
  if (_petEvoCfg == nullptr || !msgPetInfo) return;
  materialContainer->Refresh(_petEvoCfg);
  petEvoCfg = _petEvoCfg;
  const pb::MsgPetInfo& pet = *msgPetInfo;
  if (isPetNextEvolution(pet.petcfgid(), _petEvoCfg->ID)) {
    changeInfoContainer->Refresh(&pet, _petEvoCfg);
    materialContainer->SetVisible(true);
    if (noEvolvedContainer) noEvolvedContainer->SetActive(false);
    if (needLv) needLv->SetText(std::to_string(_petEvoCfg->NeedLv));
  } else {
    materialContainer->SetVisible(false);
    if (noEvolvedContainer) noEvolvedContainer->SetActive(true);
  }
  evolvedBaseContainer->Refresh(_petEvoCfg->ID, static_cast<ePetSexType>(pet.sex()), pet.isshiny());
  // Each new choice returns to the species preview, even if the stat changes were showing.
  ShowEvolutionInfo(true);
}

void PetEvolvedInfoModule::ShowEvolutionInfo(bool _isShow) {
  HOTFIX_VOID(PetEvolvedInfoModule, ShowEvolutionInfo, _isShow);
  if (scrollViewPanel) scrollViewPanel->gameObject()->SetActive(_isShow);
  evolvedBaseContainer->SetVisible(_isShow);
  changeInfoContainer->SetVisible(!_isShow);
  if (showChangeInfoLabel) {
    // The text names the view the next press brings up, not the current one.
    showChangeInfoLabel->SetText(MsgCfgTool::GetMsgByMsgId(_isShow ? "PetUI_Evolution_DataPreview" : "PetUI_Evolution_PetPreview"));
  }
}

void PetEvolvedInfoModule::OnEvolutionClick() {
  if (petEvoCfg == nullptr) {
    if (evolutionButton) evolutionButton->SetIsEnabled(false);
    return;
  }
  // The checks run again at the press against the current record and the chosen row; if they fail,
  // nothing is sent.
  if (!msgPetInfo || !PetLogicTool::IsCanEvolved(msgPetInfo.get(), petEvoCfg, true)) return;
  pb::MsgPetTeamEvolutionReq req;
  req.set_petid(msgPetInfo->petobjid());
  req.set_evolvedpetcfgid(petEvoCfg->ID);
  NetMgr::Instance().SendMsg(MSG_PET_TEAM_EVOLUTION_REQ, req);
}
