/*
 * Fills one panel from a pet record or from a species row and keeps its model preview in step.
 * Both refresh methods first clear the panel, then store tint, species data and, for a record, the
 * record itself, and only then draw, because DrawModel works from those fields alone. SetVisible
 * draws from the same fields, so the panel can be filled while hidden and shown later.
 */
#include "pet/ui/widgets/pet_container.h"

#include <string>

#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_tool.h"
#include "proto/pet.pb.h"
#include "ui/widgets/widget_tools.h"

namespace {

// The two paths serve two layouts: the first that holds the control wins, and null comes back when
// neither does.
template <class T>
T* FirstOf(engine::GameObject* root, std::string_view first, std::string_view second) {
  if (T* found = EngineExtends::GetChildControl<T>(root, first)) return found;
  return EngineExtends::GetChildControl<T>(root, second);
}

// Through a float, as the labels print it: up to seven digits read as the plain number.
std::string AsFloatText(std::uint32_t value) { return FormatArgToString(static_cast<float>(value)); }

using widget_tools::SetText;

}  // namespace

PetContainer::PetContainer(engine::GameObject* _parentGO, float /*_x*/, float /*_y*/) : parentGO(_parentGO) {
  starSprite = FirstOf<engine::UISprite>(_parentGO, "TopContainer/StarContainer/StarSprite", "StarContainer/StarSprite");
  rankSprite = FirstOf<engine::UISprite>(_parentGO, "TopContainer/StarContainer/RankSprite", "RankSprite");
  petNameLabel = FirstOf<engine::UILabel>(_parentGO, "TopContainer/NameLabel", "NameLabel");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/LvLabel/NumberLabel");
  fightPowerLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "TopContainer/FightLabel/Num");
  previewWidget =
      std::make_unique<ModelPreviewWidget>(EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "PetTexture"));
  // Hidden directly and not through SetVisible, which would run OnPreClose on a preview that was
  // never opened.
  if (_parentGO != nullptr) _parentGO->SetActive(false);
}

void PetContainer::SetVisible(bool _visible) {
  HOTFIX_VOID(PetContainer, SetVisible, _visible);
  engine::GameObject* root = parentGO.Get();
  // A repeated call must stop here, or showing twice would open the preview and make the model
  // twice.
  if (root == nullptr || root->activeSelf() == _visible) return;
  if (_visible) {
    previewWidget->OnPreOpen();
    // Hiding closed the preview, so the model is made again from the kept fields; the labels and
    // sprites still hold their values.
    DrawModel();
  } else {
    previewWidget->OnPreClose();
  }
  root->SetActive(_visible);
}

bool PetContainer::IsVisible() const {
  const engine::GameObject* root = parentGO.Get();
  return root != nullptr && root->activeSelf();
}

void PetContainer::RefreshContainer(PetInfoPtr _petInfo, bool _isColorWhite) {
  // The record is held by the by-value parameter, so it survives Clear even when the caller passes
  // the panel's own GetPetInfo().
  Clear();
  petColorWhite = _isColorWhite;
  if (_petInfo == nullptr) return;
  // This reference stays valid after the move below, since petInfo then owns the same record.
  const pb::MsgPetInfo& pet = *_petInfo;
  petContainerData = PetInfoContainerData(PetConfigMgr::Instance().GetSharedConfig(static_cast<std::int32_t>(pet.petcfgid())),
                                          pet.isshiny() ? ePetType::ePT_Shiny : ePetType::ePT_Normal);
  // Must be stored before DrawModel, which would otherwise take the model for a bare species and
  // use sex 1.
  petInfo = std::move(_petInfo);
  PetTool::SetPetStarSprite(starSprite.Get(), pet.star());
  DrawModel();
  // An unknown species id leaves model and rank empty, while star, name, level and power still
  // come from the record.
  if (petContainerData.petCfg != nullptr) PetTool::SetPetRankSprite(rankSprite.Get(), petContainerData.petCfg.get(), true);
  SetText(petNameLabel.Get(), PetTool::GetPetName(&pet, true));
  SetText(lvLabel.Get(), AsFloatText(pet.level()));
  SetText(fightPowerLabel.Get(), AsFloatText(PetMath::GetPetFightPower(&pet)));
}

void PetContainer::RefreshBaseContainer(const PetInfoContainerData& _data, bool _isColorWhite) {
  Clear();
  petColorWhite = _isColorWhite;
  petContainerData = _data;
  const PetConfig* species = _data.petCfg.get();
  if (species == nullptr) return;
  PetTool::SetPetStarSprite(starSprite.Get(), species->PetStar);
  DrawModel();
  PetTool::SetPetRankSprite(rankSprite.Get(), species, true);
  SetText(petNameLabel.Get(), species->Name.value_or(""));
  SetText(lvLabel.Get(), "");
  SetText(fightPowerLabel.Get(), "");
}

void PetContainer::Clear() {
  petContainerData = PetInfoContainerData();
  petInfo = nullptr;
  for (engine::UISprite* s : {starSprite.Get(), rankSprite.Get()}) {
    if (s != nullptr) s->spriteName.clear();
  }
  previewWidget->Clear();
  SetText(petNameLabel.Get(), "");
  SetText(lvLabel.Get(), "");
  SetText(fightPowerLabel.Get(), "");
}

void PetContainer::DrawModel() {
  const PetConfig* species = petContainerData.petCfg.get();
  if (species == nullptr) return;
  const auto id = static_cast<std::uint32_t>(species->ID);
  // The parameters are species id, sex, shiny flag and 0: a shiny pet of species 2 with sex 2
  // gives 2, 2, 1, 0.
  CreateModelPreviewInfo info =
      petInfo != nullptr
          ? CreateModelPreviewInfo(ePMT_Pet, id, petInfo->sex(), petInfo->isshiny() ? 1u : 0u, 0u)
          : CreateModelPreviewInfo(ePMT_Pet, id, 1u, petContainerData.petType == ePetType::ePT_Shiny ? 1u : 0u, 0u);
  // SetModelTextureSize only stores its number, so a new size takes effect at the next draw.
  info.maxSize = modelTextureSize;
  previewWidget->Refresh(info, kModelScale);
  // Tinted after Refresh, so the colour lands on the preview just made and not on the one it
  // replaces.
  if (ModelBasePreview* preview = previewWidget->GetModleBasePreview()) {
    preview->SetColor(petColorWhite ? engine::Color::white() : engine::Color::black());
  }
}
