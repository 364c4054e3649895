/*
 * Binds the widgets of one list cell and fills them from a species row and the player's dex
 * record. Refresh starts from the state Clear leaves, grey and not caught, and lifts it only where
 * a record exists. A click passes the cell's current row to the dex screen.
 */
#include "pet/ui/dex/pet_dex_grid_item.h"

#include "config/tables/pet_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "pet/dex/pet_dex_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/dex/pet_dex_info_ui.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void PetDexGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  numLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumLabel");
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  selectSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SelectSprite");
  petDexSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetDexSprite");
  ballSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BallSprite");
  unBallSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "UnBallSprite");
  // A pooled object is bound again for its next entry: the click reads the entry it shows now.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "PetDexButton", [this] { OnClick(); });
}

void PetDexGridItem::Clear() {
  petCfg = nullptr;
  if (petDexSprite) petDexSprite->isGray = true;
  pet_ui::Shown(ballSprite, false);
  pet_ui::Shown(unBallSprite, true);
}

void PetDexGridItem::Refresh(std::shared_ptr<const PetConfig> _petCfg, const std::optional<std::string>& _name) {
  Clear();
  petCfg = std::move(_petCfg);
  // A null row leaves the cell cleared: its ID reads as 0 and its click does nothing.
  if (petCfg == nullptr) return;
  // Pads to at least three digits: 15 shows as 015, while 1024 would stay 1024.
  pet_ui::Text(numLabel, StringFormat("{0:D3}", petCfg->PetDex));
  // An adjusted name wins even when it is empty; a row without a name shows an empty text.
  pet_ui::Text(nameLabel, _name.value_or(petCfg->Name.value_or("")));
  SetSelect(false);
  PetTool::SetPetDexIcon(petDexSprite.Get(), petCfg.get());
  const pb::MsgPetDexInfo* info = PetDexMgr::Instance().GetPetDexInfo(static_cast<std::uint32_t>(petCfg->ID));
  if (info != nullptr) {
    if (petDexSprite) petDexSprite->isGray = false;
    pet_ui::Shown(ballSprite, info->iscatched());
  }
  // Follows the ball's own state, so the two are not shown together; a species with a record but
  // not caught is in colour and still shows unBallSprite.
  pet_ui::Shown(unBallSprite, !(ballSprite && ballSprite->gameObject()->activeSelf()));
}

void PetDexGridItem::SetSelect(bool _select) { pet_ui::Shown(selectSprite, _select); }

std::int32_t PetDexGridItem::GetPetCfgID() const { return petCfg != nullptr ? petCfg->ID : 0; }

void PetDexGridItem::OnClick() {
  if (petCfg == nullptr) return;
  if (PetDexInfoUI* ui = PetDexInfoUI::Instance()) ui->ShowUI(petCfg, false);
}
