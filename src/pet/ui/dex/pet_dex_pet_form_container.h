#pragma once
// The dex screen's form drop-down: the forms sharing the shown species' dex number, one option
// each. A plain panel built by the species panel over "PetForm"; choosing an option shows that
// form on the dex screen one frame later (the option's own click is still running).
#include <cstdint>
#include <memory>

#include "config/tables/pet_config.h"
#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/widgets/list_item_value.h"
#include "ui/widgets/ui_grid_template.h"

class PetDexPetFormOptionButton : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override { petCfg.reset(); }
  void Refresh(std::shared_ptr<const PetConfig> _petCfg);
  const std::shared_ptr<const PetConfig>& GetPetCfg() const { return petCfg; }

 private:
  std::shared_ptr<const PetConfig> petCfg;
  engine::ObjectRef<engine::UILabel> nameLabel;
};

class PetDexPetFormContainer {
 public:
  explicit PetDexPetFormContainer(engine::GameObject* _parentGO);

  void SetVisible(bool _visible);
  bool IsVisible() const;
  void Refresh(const PetConfig& _petCfg, const PetConfigList& _group);
  void OnClickDropdown();
  bool IsOptionsOpen() const;
  UIGridTemplate<std::int32_t, PetDexPetFormOptionButton>* GetOptionGrid() const { return optionGrid.get(); }

 private:
  void SetOptionsOpen(bool _open);

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> upArrow;
  engine::ObjectRef<engine::GameObject> downArrow;
  engine::ObjectRef<engine::UILabel> text;
  engine::ObjectRef<engine::GameObject> optionsScrollView;
  engine::ObjectRef<engine::GameObject> optionsBg;
  std::unique_ptr<UIGridTemplate<std::int32_t, PetDexPetFormOptionButton>> optionGrid;
};
