/*
 * Fills a paged icon grid from the dex order list and hands a clicked species over to the dex
 * screen. ShowUI works out the page count and starts at page one, the arrow buttons move pageIndex
 * between 1 and pageTotal, and each change goes through RefreshPage, which fills the cells anew.
 * Each filled cell keeps its row and a click action that leads back to onClickGridItem.
 */
#include "pet/ui/dex/pet_all_dex_info_ui.h"

#include <algorithm>
#include <string>

#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_grid.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/dex/pet_dex_info_ui.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void PetAllDexGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  petDexSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "Container/PetDexButton/PetDexSprite");
  selectSprite = EngineExtends::FindChildWithPath(_parentGO, "Container/SelectSprite");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "Container/PetDexButton", [this] {
    if (petCfg && onClickButtonAction) onClickButtonAction(petCfg);
  });
}

void PetAllDexGridItem::Clear() {
  petCfg.reset();
  onClickButtonAction = nullptr;
}

void PetAllDexGridItem::Refresh(std::shared_ptr<const PetConfig> _petCfg, ClickAction _onClick) {
  if (!_petCfg) return;
  petCfg = std::move(_petCfg);
  onClickButtonAction = std::move(_onClick);
  PetTool::SetPetDexIcon(petDexSprite.Get(), petCfg.get());
  // Written both ways on each refresh, so a cell filled again does not keep the grey of its former
  // species.
  if (petDexSprite) petDexSprite->isGray = PetDexMgr::Instance().GetPetDexInfo(static_cast<std::uint32_t>(petCfg->ID)) == nullptr;
  // The offset gives IDs from 0 to 899999 six digits, so the grid's sorting by text matches
  // sorting by number: 30 and 1001 become 100030 and 101001, where a plain 1001 would come before
  // 30.
  SetName(std::to_string(static_cast<std::int64_t>(petCfg->ID) + 100000));
}

void PetAllDexGridItem::SetSelect(bool _select) { pet_ui::Shown(selectSprite, _select); }

bool PetAllDexGridItem::IsSelected() const { return selectSprite && selectSprite->activeSelf(); }

PetAllDexInfoUI::PetAllDexInfoUI() = default;
PetAllDexInfoUI::~PetAllDexInfoUI() = default;

void PetAllDexInfoUI::OnInitUICtrl() {
  HOTFIX_VOID(PetAllDexInfoUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  petAllDexGrid = std::make_unique<Grid>(EngineExtends::GetChildControl<engine::UIGrid>(root, "ScrollView/Grid"),
                                         EngineExtends::FindChildWithPath(root, "ScrollView/PetDexWidget"),
                                         engine::UISorting::Alphabetic);
  pageLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "PageLabel");
  UILogicToolMgr& buttons = UILogicToolMgr::Instance();
  buttons.SetButtonEvent(root, "BgContainer/BackButton", [this] { SetVisible(false, false); });
  buttons.SetButtonEvent(root, "LeftButton", [this] { OnClickLeft(); });
  buttons.SetButtonEvent(root, "RightButton", [this] { OnClickRight(); });
}

void PetAllDexInfoUI::ShowUI(std::shared_ptr<const PetConfig> _petCfg) {
  CheckLoadResource();
  // The grid is tested after the resource check because OnInitUICtrl creates it; a null species
  // leaves the page as it was.
  if (!_petCfg || !petAllDexGrid) return;
  petCfg = std::move(_petCfg);
  pageIndex = 1;
  const std::int32_t count = PetDexConfigMgr::Instance().GetPetDexCount();
  // Rounds up: 46 species give (46 + 44) / 45 = 2 pages, 45 give 1. With no species the division
  // gives 0, raised to 1 so that the label reads 1/1.
  pageTotal = std::max(1, (count + PAGECOUNT - 1) / PAGECOUNT);
  RefreshPage();
  SetVisible(true, false);
}

void PetAllDexInfoUI::OnClickLeft() {
  if (pageIndex <= 1) return;
  --pageIndex;
  RefreshPage();
}

void PetAllDexInfoUI::OnClickRight() {
  if (pageIndex >= pageTotal) return;
  ++pageIndex;
  RefreshPage();
}

void PetAllDexInfoUI::onClickGridItem(const std::shared_ptr<const PetConfig>& _petCfg) {
  SetVisible(false, false);
  if (PetDexInfoUI* dex = PetDexInfoUI::Instance()) dex->ShowUI(_petCfg, false);
}

void PetAllDexInfoUI::RefreshPage() {
  pet_ui::Text(pageLabel, StringFormat("{0}/{1}", pageIndex, pageTotal));
  const PetConfigList& order = PetDexConfigMgr::Instance().PetDexOrderList();
  // Page 19 of 812 species starts at 810 and ends at 812, so it holds two cells. If the list were
  // shorter than the page's start, the loop would not run.
  const std::size_t begin = static_cast<std::size_t>(pageIndex - 1) * PAGECOUNT;
  const std::size_t end = std::min(order.size(), begin + PAGECOUNT);
  petAllDexGrid->RemoveAll();
  for (std::size_t i = begin; i < end; ++i) {
    const auto key = static_cast<std::int32_t>(i - begin);
    PetAllDexGridItem* cell = petAllDexGrid->GetValue(key);
    if (cell == nullptr) cell = petAllDexGrid->Add(key, std::make_unique<PetAllDexGridItem>());
    if (cell == nullptr) continue;
    cell->Refresh(order[i], [this](const std::shared_ptr<const PetConfig>& row) { onClickGridItem(row); });
    // Compared by ID, not by pointer; when the chosen species is on another page, no cell is
    // selected.
    cell->SetSelect(petCfg && order[i]->ID == petCfg->ID);
  }
  petAllDexGrid->RePositionNow();
  petAllDexGrid->SpringBegin({0.0f, 0.0f, 0.0f}, 8.0f);
}
