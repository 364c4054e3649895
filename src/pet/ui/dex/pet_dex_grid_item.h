#pragma once
// One dex entry of the dex screen's list: number, name, icon and the caught ball. Owned by the
// list's keyed grid; the click shows the cell's species on the dex screen.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui_widget.h"
#include "ui/widgets/list_item_value.h"

class PetConfig;

class PetDexGridItem : public IGridItemValue {
 public:
  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  // The adjusted name replaces the row's name (a form group's trimmed name).
  void Refresh(std::shared_ptr<const PetConfig> _petCfg, const std::optional<std::string>& _name);
  void SetSelect(bool _select);
  std::int32_t GetPetCfgID() const;
  const std::shared_ptr<const PetConfig>& GetPetCfg() const { return petCfg; }

 private:
  void OnClick();

  std::shared_ptr<const PetConfig> petCfg;
  engine::ObjectRef<engine::UILabel> numLabel;
  engine::ObjectRef<engine::UILabel> nameLabel;
  engine::ObjectRef<engine::UISprite> selectSprite;
  engine::ObjectRef<engine::UISprite> petDexSprite;
  engine::ObjectRef<engine::UISprite> ballSprite;
  engine::ObjectRef<engine::UISprite> unBallSprite;
};
