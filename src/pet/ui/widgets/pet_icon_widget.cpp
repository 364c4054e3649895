/*
 * Draws a pet record, or a pet given as plain values, into the child sprites and label of one icon
 * object. A record is first reduced to a look value; if that equals the look of the last finished
 * draw, the parts stay and just the record, the sparkle and the root's visibility are brought up
 * to date. Otherwise the icon is emptied, the record stored, and the parts filled from the egg
 * picture or the species row. The look is stored after a draw succeeds, so new code that alters a
 * drawn part must reset it.
 */
#include "pet/ui/widgets/pet_icon_widget.h"

#include <set>
#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_star_config.h"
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

PetIconWidget::DrawnLook PetIconWidget::LookOf(const pb::MsgPetInfo& _pet) {
  // An egg's look leaves species, star, level and table stamps at zero, as its drawing reads none
  // of them: plain eggs of species 1 and 4 compare equal.
  if (_pet.isegg()) return DrawnLook{.isEgg = true, .isShiny = _pet.isshiny()};
  return DrawnLook{.isShiny = _pet.isshiny(),
                   .petCfgId = _pet.petcfgid(),
                   .star = _pet.star(),
                   .level = _pet.level(),
                   .degree = _pet.degree(),
                   .speciesRows = PetConfigMgr::Instance().config.Changes(),
                   .degreeRows = PetAdvancedConfigMgr::Instance().config.Changes()};
}

void PetIconWidget::Refresh(const PetInfoPtr& _petInfo) {
  // A long list redraws mostly unchanged pets: the same look again would only hide and show the
  // same parts. Replacement scripts may act on every call, so with one loaded all is drawn.
  const bool hooked = engine::script::HookRegistry::AnyFilled();
  std::optional<DrawnLook> look;
  if (_petInfo != nullptr && !hooked) look = LookOf(*_petInfo);
  if (look && look == drawnLook) {
    // Two pets can look alike, say ids 1 and 7 with the same species, star, level and degree, so
    // the record is taken over even when no part is redrawn; GetPetInfo would otherwise return the
    // earlier pet.
    if (msgPetInfo != _petInfo) msgPetInfo = _petInfo;
    if (look->isShiny) {
      if (engine::UITexture* shiny = shinyTexture.Get()) {
        ShinyTextureTool::RestartShiny(shiny);
      } else {
        SetShiny(true);
      }
    }
    // SetVisible(false) leaves the stored look in place, so a hidden icon can take this short way
    // and has to be shown here.
    SetVisible(true);
    return;
  }
  PetInfoPtr shown = _petInfo;  // the argument may be this icon's own record, which Clear drops
  Clear();
  msgPetInfo = std::move(shown);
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
  const std::uint32_t quality = PetDegreeTool::GetPetDegreeQuality(species, pet->degree());
  // Goes through the value overload because the Refresh_1 hook sits there; drawnLook stays unset.
  if (hooked) {
    Refresh(species, pet->star(), pet->level(), pet->sex(), pet->isshiny(), quality);
    return;
  }
  // Without a species row the look stays unset, so the next Refresh of this record looks for the
  // row again.
  if (Draw(species, pet->star(), pet->level(), pet->isshiny(), quality)) drawnLook = look;
}

void PetIconWidget::Refresh(std::int32_t _petCfgId, std::uint32_t _star, std::uint32_t _level, std::uint32_t /*_sex*/,
                            bool _isShiny, std::uint32_t _degreeQuality) {
  // Reset ahead of the hook, so it holds even when a replacement does the drawing. msgPetInfo is
  // left alone: GetPetInfo returns the same record as before the call.
  drawnLook.reset();
  HOTFIX_VOID(PetIconWidget, Refresh_1, _petCfgId, _star, _level, _isShiny, _degreeQuality);
  Draw(_petCfgId, _star, _level, _isShiny, _degreeQuality);
}

bool PetIconWidget::Draw(std::int32_t _petCfgId, std::uint32_t _star, std::uint32_t _level, bool _isShiny,
                         std::uint32_t _degreeQuality) {
  // Looked up before any part is touched: without a row the value form keeps the former picture,
  // while the record form, having run Clear, is left empty.
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(_petCfgId);
  if (species == nullptr) {
    LogMissingSpecies(_petCfgId);
    return false;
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
  return true;
}

void PetIconWidget::RefreshCustom(PetInfoPtr _petInfo, bool _isSelect, bool _isBan) {
  Refresh(std::move(_petInfo));
  // Set after each Refresh, because neither Refresh nor Clear touches the mask or mark; a plain
  // Refresh keeps the last ones. A banned pet that is not selected gets the mark without the mask.
  if (engine::GameObject* mask = maskSprite.Get()) mask->SetActive(_isSelect);
  if (engine::GameObject* mark = markSprite.Get()) mark->SetActive(_isSelect || _isBan);
}

void PetIconWidget::Clear() {
  drawnLook.reset();
  HOTFIX_VOID(PetIconWidget, Clear);
  msgPetInfo = nullptr;
  // The background is not hidden with the other parts but set back to the quality 0 look, so an
  // empty icon still has one.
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
