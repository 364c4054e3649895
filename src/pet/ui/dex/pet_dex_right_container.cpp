/*
 * Fills the dex list and keeps its selection, search box and generation filter in step. Refresh
 * stores the first row of the given species' group and hands its generation to the filter, whose
 * change callback runs RebuildGrid. That turns the result of BuildEntries into cells, marks the
 * current one, reports the entry to show through showEntry and writes the met count.
 * petDexIndexDict records the keys and positions of the last build and serves both the next
 * removal and scrolling.
 */
#include "pet/ui/dex/pet_dex_right_container.h"

#include <re2/re2.h>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_grid.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/ui/dex/pet_dex_generation_fliter_ui.h"
#include "pet/ui/dex/pet_dex_info_ui.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Greedy and tied to the end of the name, so the cut starts at the first opening bracket: "A (B)
// (C)" becomes "A ", with the blank before the bracket kept. "A (B) C" does not match and stays
// whole.
const re2::RE2& FormEndingPattern() {
  static const re2::RE2 pattern(R"(\(.*\)\s*$)");
  return pattern;
}

}  // namespace

PetDexRightContainer::PetDexRightContainer(engine::GameObject* _parentGO, ShowEntry _showEntry)
    : showEntry(std::move(_showEntry)) {
  engine::GameObject* root = _parentGO;
  petDexGrid = std::make_unique<Grid>(EngineExtends::GetChildControl<engine::UIGrid>(root, "ScrollView/Grid"),
                                      EngineExtends::FindChildWithPath(root, "ScrollView/PetDexWidget"),
                                      engine::UISorting::Alphabetic);
  numLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "SearchContainer/NumLabel");
  nameInput = EngineExtends::GetChildControl<engine::UIInput>(root, "SearchContainer/SearchButton/NameInput");
  if (nameInput) nameInput->defaultText = MsgCfgTool::GetMsgByMsgId("PetDexSearchHint");
  petDexGenerationFliterUI = std::make_unique<PetDexGenerationFliterUI>(EngineExtends::FindChildWithPath(root, "SearchContainer"));
  UILogicToolMgr::Instance().SetButtonEvent(root, "SearchContainer/SearchButton", [this] { OnClickSearch(); });
}

// Defined here because the header only forward-declares the filter class, and the unique_ptr needs
// the complete type to delete it.
PetDexRightContainer::~PetDexRightContainer() = default;

std::string PetDexRightContainer::TrimFormName(const std::string& _name) {
  std::string trimmed = _name;
  re2::RE2::Replace(&trimmed, FormEndingPattern(), "");
  return trimmed;
}

// Brings a form to the row its group is listed under. Null stays null, and a row without a group
// stands for itself.
std::shared_ptr<const PetConfig> PetDexRightContainer::GroupFirst(std::shared_ptr<const PetConfig> _petCfg) {
  if (!_petCfg) return _petCfg;
  const PetConfigList* group = PetDexConfigMgr::Instance().GetSameDexPetListByPetCfgId(static_cast<std::uint32_t>(_petCfg->ID));
  return group != nullptr && !group->empty() ? group->front() : _petCfg;
}

void PetDexRightContainer::Refresh(std::shared_ptr<const PetConfig> _petCfg) {
  petCfg = GroupFirst(std::move(_petCfg));
  if (!petCfg) return;
  // Set before SetGeneration, so a change made by that call can already reach RebuildGrid, which
  // reads the petCfg stored above.
  petDexGenerationFliterUI->OnGenerationChanged = [this] { RebuildGrid(); };
  petDexGenerationFliterUI->SetGeneration(petCfg->Generation);
  if (engine::UIInput* input = nameInput.Get()) {
    input->SetValue("");
    input->gameObject()->SetActive(false);
  }
  petDexGenerationFliterUI->SetVisible(true);
}

std::vector<PetDexRightContainer::Entry> PetDexRightContainer::BuildEntries(std::uint32_t _generation) {
  std::vector<Entry> entries;
  const PetDexConfigMgr& dexOrder = PetDexConfigMgr::Instance();
  const PetConfigList& order = dexOrder.PetDexOrderList();
  const PetDexMgr& dex = PetDexMgr::Instance();
  // Compared only once an entry exists, so this starting 0 cannot hide a first row whose number is
  // 0.
  std::uint32_t lastDex = 0;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const std::shared_ptr<const PetConfig>& row = order[i];
    if (_generation != 0 && row->Generation != _generation) continue;
    // The skip below works with the loop's own step: a group of 3 met at i = 4 adds 2, and ++i
    // then goes on at 7. row was bound before i moves, so it still names the row read at the top.
    const PetConfigList* group = dexOrder.GetSameDexPetListByPetCfgId(static_cast<std::uint32_t>(row->ID));
    // A group gives one cell, its first row.
    if (group != nullptr && group->size() > 1) i += group->size() - 1;
    // A dex number met again past its group keeps its first cell (rows of a number are adjacent).
    if (!entries.empty() && row->PetDex == lastDex) continue;
    lastDex = row->PetDex;
    // Met means that a dex record exists for the row's ID. The name stays unset when the lookup
    // gives no group.
    Entry entry{row, std::nullopt, dex.GetPetDexInfo(static_cast<std::uint32_t>(row->ID)) != nullptr};
    if (group != nullptr) entry.name = TrimFormName(row->Name.value_or(""));
    entries.push_back(std::move(entry));
  }
  return entries;
}

void PetDexRightContainer::RebuildGrid() {
  // The index still holds the keys of the last build, so it has to be read before it is cleared.
  for (const auto& [petDex, position] : petDexIndexDict) petDexGrid->Remove(petDex, false);
  petDexIndexDict.clear();
  // Points at a cell of the grid; left set after the removal, it could lead ResetSelect to a cell
  // that is gone.
  curGridItem = nullptr;
  const std::vector<Entry> entries = BuildEntries(petDexGenerationFliterUI->GetGeneration());
  std::int32_t met = 0;
  for (const Entry& entry : entries) {
    const PetConfig& row = *entry.row;
    // The position is the count of keys so far: 0 for the first entry, 1 for the second.
    petDexIndexDict.emplace(row.PetDex, static_cast<std::int32_t>(petDexIndexDict.size()));
    PetDexGridItem* cell = petDexGrid->GetValue(row.PetDex);
    if (cell == nullptr) cell = petDexGrid->Add(row.PetDex, std::make_unique<PetDexGridItem>());
    if (cell == nullptr) continue;
    cell->Refresh(entry.row, entry.name);
    const bool selected = petCfg && row.PetDex == petCfg->PetDex;
    cell->SetSelect(selected);
    if (selected) curGridItem = cell;
    // The grid sorts by name, so the number is padded: "007" sorts before "010", while a plain "7"
    // would sort after "10". The order holds up to 999.
    cell->SetName(StringFormat("{0:D3}", row.PetDex));
    if (entry.met) ++met;
  }
  petDexGrid->RePositionNow();
  const std::shared_ptr<const PetConfig> first = entries.empty() ? nullptr : entries.front().row;
  if (showEntry) {
    if (!first) {
      showEntry(nullptr);
    } else {
      // petCfg is kept when it belongs to the first entry's generation. With a generation 1 petCfg
      // and the filter moved to 3, the first entry of generation 3 is shown instead.
      showEntry(petCfg && petCfg->Generation == first->Generation ? petCfg : first);
    }
  }
  if (first) ScrollTo(first->PetDex);
  pet_ui::Text(numLabel, StringFormat("{0}/{1}", met, static_cast<std::int32_t>(entries.size())));
}

void PetDexRightContainer::ScrollTo(std::uint32_t _petDex) {
  const auto it = petDexIndexDict.find(_petDex);
  if (it == petDexIndexDict.end()) return;
  // The target moves one cell height per position: position 0 gives 155, position 3 gives 3 * 115
  // + 155 = 500.
  petDexGrid->SpringBegin({264.0f, static_cast<float>(it->second) * kCellHeight + 155.0f, 8.0f}, 50.0f);
}

// Moves the highlight without rebuilding the list. When the row has no cell, the old highlight
// still goes and curGridItem becomes null. petCfg is not changed, so a later rebuild selects from
// the row given to Refresh.
void PetDexRightContainer::ResetSelect(std::shared_ptr<const PetConfig> _petCfg, bool _scroll) {
  const std::shared_ptr<const PetConfig> row = GroupFirst(std::move(_petCfg));
  if (!row) return;
  if (curGridItem != nullptr) curGridItem->SetSelect(false);
  curGridItem = petDexGrid->GetValue(row->PetDex);
  if (curGridItem != nullptr) curGridItem->SetSelect(true);
  if (_scroll) ScrollTo(row->PetDex);
}

// What a click does depends on the input: hidden, it appears in place of the filter; shown but
// empty, it gives way to the filter again; with text, the name is looked up.
void PetDexRightContainer::OnClickSearch() {
  engine::UIInput* input = nameInput.Get();
  if (input == nullptr) return;
  if (!input->gameObject()->activeSelf()) {
    input->gameObject()->SetActive(true);
    petDexGenerationFliterUI->SetVisible(false);
    return;
  }
  const std::string text = input->value();
  if (text.empty()) {
    input->gameObject()->SetActive(false);
    petDexGenerationFliterUI->SetVisible(true);
    return;
  }
  // The text is a name, matched as it stands.
  const PetConfig* found = PetDexConfigMgr::Instance().GetPetCfgByPetName(text);
  if (found == nullptr) {
    pet_ui::Hint(MsgCfgTool::GetMsgCfgFormat("PetDexRightContainer_0", text));
    return;
  }
  // The name lookup gives a raw pointer, so the row is fetched again by its ID as a shared one.
  if (PetDexInfoUI* ui = PetDexInfoUI::Instance()) ui->ShowUIByForceRefresh(PetConfigMgr::Instance().GetSharedConfig(found->ID), false);
}
