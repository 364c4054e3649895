#include "pet/ui/widgets/pet_icon_widget.h"

#include <set>
#include <string>

#include "config/tables/pet_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/script/hook_slot.h"
#include "pet/math/pet_growth_tools.h"
#include "pet/tools/pet_tool.h"
#include "pet/view/shiny_texture_tool.h"
#include "proto/pet.pb.h"
#include "ui/dialog/common_ui_tool.h"

void PetIconWidget::LogMissingSpecies(std::int32_t _petCfgId) {
  // Once per species: a table fault would otherwise log on every redraw of every list.
  static std::set<std::int32_t> logged;
  if (logged.insert(_petCfgId).second) ELOG_WARN("pet icons: no pet row for species {}", _petCfgId);
}

PetIconWidget::PetIconWidget(engine::GameObject* _parentGO, bool _isCircle) : parentGO(_parentGO), isCircle(_isCircle) {
  bgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgSprite");
  starSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StarSprite");
  petSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetSprite");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel");
  rankSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RankSprite");
  shinyTexture = EngineExtends::GetChildControl<engine::UITexture>(_parentGO, "ShinyTexture");
  maskSprite = EngineExtends::FindChildWithPath(_parentGO, "MaskSprite");
  markSprite = EngineExtends::FindChildWithPath(_parentGO, "MarkSprite");
  if (engine::UITexture* shiny = shinyTexture.Get()) ShinyTextureTool::LoadShinyTextureResource(shiny);
  if (engine::GameObject* quality = EngineExtends::FindChildWithPath(_parentGO, "QualitySprite")) quality->SetActive(false);
}

std::optional<PetIconWidget::DrawnLook> PetIconWidget::LookOf(const pb::MsgPetInfo& _pet) const {
  if (_pet.isshiny()) return std::nullopt;
  if (_pet.isegg()) return DrawnLook{.isEgg = true};
  const auto species = static_cast<std::int32_t>(_pet.petcfgid());
  const PetConfig* row = PetConfigMgr::Instance().GetConfig(species);
  if (row == nullptr) return std::nullopt;
  return DrawnLook{.petCfgId = species,
                   .star = _pet.star(),
                   .level = _pet.level(),
                   .degreeQuality = PetDegreeTool::GetPetDegreeQuality(species, _pet.degree()),
                   .speciesRow = row,
                   .rank = static_cast<std::int32_t>(row->Rank)};
}

void PetIconWidget::Refresh(PetInfoPtr _petInfo) {
  // A long list redraws mostly unchanged pets: the same look again would only hide and show the
  // same parts. Replacement scripts may act on every call, so with one loaded all is drawn.
  const bool hooked = engine::script::HookRegistry::AnyFilled();
  const std::optional<DrawnLook> look = _petInfo != nullptr && !hooked ? LookOf(*_petInfo) : std::nullopt;
  if (look && look == drawnLook) {
    msgPetInfo = std::move(_petInfo);
    SetVisible(true);
    return;
  }
  Clear();
  msgPetInfo = std::move(_petInfo);
  const pb::MsgPetInfo* pet = msgPetInfo.get();
  if (pet == nullptr) return;
  if (pet->isegg()) {
    PetDegreeTool::SetDressQualitySprite(bgSprite.Get(), 0, isCircle);
    CommonUITool::SetPetEggSprite(petSprite.Get());
    EngineExtends::SetActive(petSprite.Get(), true);
    SetShiny(pet->isshiny());
    SetVisible(true);
    drawnLook = look;
    return;
  }
  const auto species = static_cast<std::int32_t>(pet->petcfgid());
  Refresh(species, pet->star(), pet->level(), pet->sex(), pet->isshiny(),
          look ? look->degreeQuality : PetDegreeTool::GetPetDegreeQuality(species, pet->degree()));
  drawnLook = look;
}

void PetIconWidget::Refresh(std::int32_t _petCfgId, std::uint32_t _star, std::uint32_t _level, std::uint32_t /*_sex*/,
                            bool _isShiny, std::uint32_t _degreeQuality) {
  drawnLook.reset();
  HOTFIX_VOID(PetIconWidget, Refresh_1, _petCfgId, _star, _level, _isShiny, _degreeQuality);
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(_petCfgId);
  if (species == nullptr) {
    LogMissingSpecies(_petCfgId);
    return;
  }
  PetDegreeTool::SetDressQualitySprite(bgSprite.Get(), _degreeQuality, isCircle);
  CommonUITool::SetPetSprite(petSprite.Get(), static_cast<std::uint32_t>(_petCfgId));
  EngineExtends::SetActive(petSprite.Get(), true);
  if (engine::UILabel* lv = lvLabel.Get()) {
    lv->SetText("Lv" + std::to_string(_level));
    EngineExtends::SetActive(lv, true);
  }
  PetTool::SetPetStarSprite(starSprite.Get(), _star);
  EngineExtends::SetActive(starSprite.Get(), true);
  if (engine::UISprite* rank = rankSprite.Get()) {
    PetTool::SetPetRankSprite(rank, species->Rank, false);
    EngineExtends::SetActive(rank, true);
  }
  SetShiny(_isShiny);
  SetVisible(true);
}

void PetIconWidget::RefreshCustom(PetInfoPtr _petInfo, bool _isSelect, bool _isBan) {
  Refresh(std::move(_petInfo));
  if (engine::GameObject* mask = maskSprite.Get()) mask->SetActive(_isSelect);
  if (engine::GameObject* mark = markSprite.Get()) mark->SetActive(_isSelect || _isBan);
}

void PetIconWidget::Clear() {
  drawnLook.reset();
  HOTFIX_VOID(PetIconWidget, Clear);
  msgPetInfo = nullptr;
  PetDegreeTool::SetDressQualitySprite(bgSprite.Get(), 0, isCircle);
  if (engine::UISprite* pic = petSprite.Get()) {
    pic->SetAtlas(nullptr);
    pic->spriteName.clear();
    EngineExtends::SetActive(pic, false);
  }
  EngineExtends::SetActive(starSprite.Get(), false);
  if (engine::UILabel* lv = lvLabel.Get()) {
    lv->SetText("");
    EngineExtends::SetActive(lv, false);
  }
  EngineExtends::SetActive(rankSprite.Get(), false);
  SetShiny(false);
}

void PetIconWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

void PetIconWidget::SetMask(bool _visible) {
  if (engine::GameObject* mask = maskSprite.Get()) mask->SetActive(_visible);
}

void PetIconWidget::SetShiny(bool _isShiny) {
  ShinyTextureTool::FollowShiny(shinyTexture, parentGO.Get(), petSprite.Get(), _isShiny);
}
