#pragma once
// The dex screen's list: one cell per dex number of the filtered generation (a form group gives
// one cell, its first row, under the group's name without its bracketed ending), the met count,
// the name search and the generation filter. A plain panel owned by PetDexInfoUI over
// "RightContainer"; the cells stay between openings and each rebuild removes the ones it made.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "config/tables/pet_config.h"
#include "engine/core/object.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/dex/pet_dex_grid_item.h"
#include "ui/widgets/ui_grid_template.h"

class PetDexGenerationFliterUI;

class PetDexRightContainer {
 public:
  // Shows a listed entry on the screen; null when the generation lists nothing.
  using ShowEntry = std::function<void(const std::shared_ptr<const PetConfig>&)>;
  using Grid = UIGridTemplate<std::uint32_t, PetDexGridItem>;
  static constexpr float kCellHeight = 115.0f;

  PetDexRightContainer(engine::GameObject* _parentGO, ShowEntry _showEntry);
  ~PetDexRightContainer();

  void Refresh(std::shared_ptr<const PetConfig> _petCfg);
  void ResetSelect(std::shared_ptr<const PetConfig> _petCfg, bool _scroll);
  void OnClickSearch();
  // The name with a bracketed ending (and blanks after it) removed.
  static std::string TrimFormName(const std::string& _name);

  // One listed dex entry: its row (a group's first), the group's trimmed name, whether it was met.
  struct Entry {
    std::shared_ptr<const PetConfig> row;
    std::optional<std::string> name;
    bool met = false;
  };
  // The entries of a generation (0: every generation) in dex order, one per dex number.
  static std::vector<Entry> BuildEntries(std::uint32_t _generation);

  const std::shared_ptr<const PetConfig>& GetPetCfg() const { return petCfg; }
  PetDexGridItem* GetCurGridItem() const { return curGridItem; }
  Grid* GetGrid() const { return petDexGrid.get(); }
  const std::unordered_map<std::uint32_t, std::int32_t>& GetPetDexIndexDict() const { return petDexIndexDict; }
  PetDexGenerationFliterUI* GetFilter() const { return petDexGenerationFliterUI.get(); }
  engine::UIInput* GetNameInput() const { return nameInput.Get(); }

 private:
  void RebuildGrid();
  void ScrollTo(std::uint32_t _petDex);
  static std::shared_ptr<const PetConfig> GroupFirst(std::shared_ptr<const PetConfig> _petCfg);

  std::shared_ptr<const PetConfig> petCfg;
  std::unique_ptr<Grid> petDexGrid;
  std::unordered_map<std::uint32_t, std::int32_t> petDexIndexDict;
  PetDexGridItem* curGridItem = nullptr;
  std::unique_ptr<PetDexGenerationFliterUI> petDexGenerationFliterUI;
  engine::ObjectRef<engine::UILabel> numLabel;
  engine::ObjectRef<engine::UIInput> nameInput;
  ShowEntry showEntry;
};
