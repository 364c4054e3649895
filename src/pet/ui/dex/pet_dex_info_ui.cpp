/*
 * Joins a species panel on the left with a list on the right. ShowUI fills the left panel and
 * moves the list's selection, while the list reports its own choice back through ShowListedEntry.
 * OnInitUICtrl creates both containers, so the two opening methods run CheckLoadResource before
 * they use them. Opening and closing are passed on to the back widget and the left panel.
 */
#include "pet/ui/dex/pet_dex_info_ui.h"

#include "battle/manager/fight_mgr.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "pet/ui/dex/pet_dex_grid_item.h"
#include "pet/ui/dex/pet_dex_left_container.h"
#include "pet/ui/dex/pet_dex_right_container.h"
#include "ui/ui_context_mgr.h"

PetDexInfoUI::PetDexInfoUI() = default;
PetDexInfoUI::~PetDexInfoUI() = default;

void PetDexInfoUI::OnInitUICtrl() {
  HOTFIX_VOID(PetDexInfoUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(root, "BgContainer"), this,
                                                  eCurrencyUIType::eCUIT_Normal);
  petDexLeftContainer = std::make_unique<PetDexLeftContainer>(EngineExtends::FindChildWithPath(root, "LeftContainer"));
  // Made after the left container, which the callback uses without a null check.
  petDexRightContainer = std::make_unique<PetDexRightContainer>(
      EngineExtends::FindChildWithPath(root, "RightContainer"),
      [this](const std::shared_ptr<const PetConfig>& row) { ShowListedEntry(row); });
}

void PetDexInfoUI::ShowListedEntry(const std::shared_ptr<const PetConfig>& _petCfg) {
  // A generation without species leaves the species panel empty instead of showing a stale one.
  petDexLeftContainer->SetVisable(_petCfg != nullptr);
  if (_petCfg) ShowUI(_petCfg, false);
}

void PetDexInfoUI::ShowUI(std::shared_ptr<const PetConfig> _petCfg, bool /*_noUpAndDownBtn*/) {
  CheckLoadResource();
  if (!_petCfg || !petDexLeftContainer) return;
  petDexLeftContainer->SetVisable(true);
  petDexLeftContainer->Refresh(_petCfg);
  bool scroll = false;
  // An open screen keeps its list as it stands, so a clicked cell neither refills nor scrolls it.
  // The list's callback can also lead back here; while the screen is visible that does not refresh
  // the list again.
  if (!IsVisible()) {
    SetVisible(true, false);
    petDexRightContainer->Refresh(_petCfg);
    scroll = true;
  }
  petDexRightContainer->ResetSelect(_petCfg, scroll);
}

// Unlike ShowUI, refreshes the list and scrolls to the species even when the screen is already
// open.
void PetDexInfoUI::ShowUIByForceRefresh(std::shared_ptr<const PetConfig> _petCfg, bool /*_noUpAndDownBtn*/) {
  CheckLoadResource();
  if (!_petCfg || !petDexLeftContainer) return;
  petDexLeftContainer->SetVisable(true);
  petDexLeftContainer->Refresh(_petCfg);
  if (!IsVisible()) SetVisible(true, false);
  petDexRightContainer->Refresh(_petCfg);
  petDexRightContainer->ResetSelect(_petCfg, true);
}

// Compares with the list's current cell, not with the left panel. If that cell holds 700 and its
// dex group is 700 and 701, both IDs give true; without a current cell the answer is false.
bool PetDexInfoUI::IsSameDexWithCurrentDex(std::int32_t _petCfgId) const {
  const PetDexGridItem* cell = petDexRightContainer ? petDexRightContainer->GetCurGridItem() : nullptr;
  if (cell == nullptr || !cell->GetPetCfg()) return false;
  if (cell->GetPetCfgID() == _petCfgId) return true;
  const PetConfigList* group =
      PetDexConfigMgr::Instance().GetSameDexPetListByPetCfgId(static_cast<std::uint32_t>(cell->GetPetCfgID()));
  if (group == nullptr) return false;
  for (const auto& row : *group) {
    if (row && row->ID == _petCfgId) return true;
  }
  return false;
}

void PetDexInfoUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (backWidget) backWidget->PreOpen();
  if (petDexLeftContainer) petDexLeftContainer->OnPreOpen();
  UIContextMgr::Instance().Push(this, [this] {
    if (!IsVisible()) SetVisible(true, false);
  });
}

void PetDexInfoUI::OnAfterOpen() {
  BaseUI::OnAfterOpen();
  if (backWidget) backWidget->RightOpen(true);
}

void PetDexInfoUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (backWidget) backWidget->PreClose();
  // The caught-pet flow opens the dex during a battle whose end has arrived: leaving completes it.
  if (FightMgr::HasInstance() && FightMgr::Instance().IsInFight()) FightMgr::Instance().FightFinshed();
  if (petDexLeftContainer) petDexLeftContainer->OnPreClose();
}
