#pragma once
// The dex screen: one species on the left (PetDexLeftContainer) and the dex entries of its
// generation on the right (PetDexRightContainer). Opened on a species by the pet screens, the
// caught-pet screen and its own cells and buttons; closing it finishes a battle whose end has
// arrived (the caught-pet flow opens it during a battle). Main thread only.
#include <cstdint>
#include <memory>

#include "config/tables/pet_config.h"
#include "ui/base_ui.h"

class MainUIBackWidget;
class PetDexLeftContainer;
class PetDexRightContainer;

class PetDexInfoUI : public TBaseUI<PetDexInfoUI> {
 public:
  PetDexInfoUI();
  ~PetDexInfoUI() override;

  // Shows the species; a closed screen opens and rebuilds its list first. The flag changes
  // nothing: the previous and next buttons stay hidden.
  void ShowUI(std::shared_ptr<const PetConfig> _petCfg, bool _noUpAndDownBtn = false);
  // The same with the list rebuilt and scrolled even when the screen is open.
  void ShowUIByForceRefresh(std::shared_ptr<const PetConfig> _petCfg, bool _noUpAndDownBtn = false);
  // The id is the selected cell's species or one of its form group.
  bool IsSameDexWithCurrentDex(std::int32_t _petCfgId) const;

  void OnInitUICtrl() override;
  void OnPreOpen() override;
  void OnAfterOpen() override;
  void OnPreClose() override;

  PetDexLeftContainer* GetLeftContainer() const { return petDexLeftContainer.get(); }
  PetDexRightContainer* GetRightContainer() const { return petDexRightContainer.get(); }

 private:
  void ShowListedEntry(const std::shared_ptr<const PetConfig>& _petCfg);

  std::unique_ptr<MainUIBackWidget> backWidget;
  std::unique_ptr<PetDexLeftContainer> petDexLeftContainer;
  std::unique_ptr<PetDexRightContainer> petDexRightContainer;
};
