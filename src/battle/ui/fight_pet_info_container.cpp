/*
 * Binds the plate's controls once, then writes a pet's battle record into them. FillPetInfo blanks
 * the plate, remembers the pet's id and fills each part; SetHp and SetLv can also be called alone.
 * The remembered id links the plate to later events: OnPetChangeHP uses it to ignore other pets,
 * and the detail button uses it to find the pet in the current room.
 */
#include "battle/ui/fight_pet_info_container.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "battle/manager/fight_mgr.h"
#include "battle/object/pet_object.h"
#include "battle/room/fight_room.h"
#include "battle/ui/fight_ui_panels.h"
#include "config/tables/pet_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::SetActive;
using widget_tools::SetText;

// The limits are exclusive: 2 of 10 is red, 3 of 10 is already yellow, and 5 of 10 is already
// green.
eHpBarType BandOf(float ratio) {
  if (ratio < 0.3f) return eHpBarType::eHBT_Red;
  if (ratio < 0.5f) return eHpBarType::eHBT_Yellow;
  return eHpBarType::eHBT_Green;
}

// Green leaves the switch and shares the final return, which also covers a value outside the enum.
const char* SpriteOf(eHpBarType band) {
  switch (band) {
    case eHpBarType::eHBT_Red:
      return "XueTiao_Hong";
    case eHpBarType::eHBT_Yellow:
      return "XueTiao_Huang";
    case eHpBarType::eHBT_Green:
      break;
  }
  return "XueTiao_Lv";
}

}  // namespace

// Paths are relative to the plate's root. A template may lack some of these children, such as the
// experience bar, so the other methods test a reference before using it.
FightPetInfoContainer::FightPetInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PetNameLabel");
  sexSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "SexSprite");
  petLvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel/NumberLabel");
  hpProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "HpContainer/HpProgressBar");
  hpSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "HpContainer/HpProgressBar/ForeGroundSprite");
  hpLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "HpContainer/NumberLabel");
  expProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "ExpContainer/ExpProgressBar");
  petAttrSprite1 = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetAttrContainer/PetAttrSprite1");
  petAttrSprite2 = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "PetAttrContainer/PetAttrSprite2");
  petStatusSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StatusContainer/StatusSprite");
  if (auto* button = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "PetDetailInfoButton")) {
    // The handler captures this, so the plate must stay alive at the same address for as long as
    // the button can be clicked.
    button->onClick.Add([this] { onDetailInfoBtnClicked(); });
  }
}

// Leaves the HP sprite and the remembered band alone together. Resetting just one of them would
// make SetHp skip a sprite change that is needed.
void FightPetInfoContainer::Clear() {
  SetText(nameLabel.Get(), "");
  SetText(petLvLabel.Get(), "");
  SetText(hpLabel.Get(), "");
  if (sexSprite) sexSprite->SetAtlas(nullptr);
  if (hpProgressBar) hpProgressBar->SetValue(1.0f);
  SetActive(petAttrSprite1.Get(), false);
  SetActive(petAttrSprite2.Get(), false);
  SetActive(petStatusSprite.Get(), false);
  if (expProgressBar) expProgressBar->gameObject()->SetActive(false);
}

void FightPetInfoContainer::FillPetInfo(const PetObject* _pet) {
  // Blanking comes before the null check, so a null pet leaves an empty plate. It also hides what
  // the last pet showed and this one may not have, such as a second attribute type.
  Clear();
  if (_pet == nullptr || _pet->GetPetInfo() == nullptr) return;
  const PetInfo& info = *_pet->GetPetInfo();
  const pb::FightPet& record = info.GetFightPet();
  petObjId = info.GetPetID();
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(record.petcfgid()));
  // The name takes the degree as well as the species and the pet's own name, and it is written
  // even when the species row is missing.
  SetText(nameLabel.Get(), PetTool::GetPetName(static_cast<std::int32_t>(record.petcfgid()), record.petname(), record.degree(), true));
  SetLv(static_cast<std::int32_t>(record.level()));
  SetHp(static_cast<std::int32_t>(record.hp()), static_cast<std::int32_t>(record.maxhp()));
  CommonUITool::SetPetSexSprite(sexSprite.Get(), static_cast<std::int32_t>(record.sex()));
  if (species != nullptr) {
    // The first type goes to sprite 1 and any later one to sprite 2. With a single type, sprite 2
    // stays hidden as Clear left it.
    for (std::size_t i = 0; i < species->Type.size(); ++i) {
      engine::UISprite* sprite = i == 0 ? petAttrSprite1.Get() : petAttrSprite2.Get();
      if (sprite == nullptr) continue;
      const auto type = static_cast<std::int32_t>(species->Type[i]);
      // The type number forms both keys: type 2 gives the sprite "Pet2" and the message
      // "SingleAttributeNameType_2".
      sprite->spriteName = fmt::format("Pet{}", type);
      SetText(EngineExtends::GetChildControl<engine::UILabel>(sprite->gameObject(), "PetAttrLabel"),
              MsgCfgTool::GetMsgByMsgId(fmt::format("SingleAttributeNameType_{}", type)));
      SetActive(sprite, true);
    }
  }
  CommonUITool::SetPetStatusSprite(petStatusSprite.Get(), static_cast<std::int32_t>(info.GetPetStatus()));
  if (_pet->IsPlayerCampPet() && expProgressBar) {
    // Level and experience come from the team record, found by bag index, not from the battle
    // record. Without one the bar stays hidden.
    if (PetTool::PetInfoPtr team = PetMgr::Instance().GetTeamPetInfo(record.bagpetindex())) {
      CommonUITool::SetPetExpBar(expProgressBar.Get(), team->level(), team->exp(), team->petcfgid());
      expProgressBar->gameObject()->SetActive(true);
    }
  }
}

void FightPetInfoContainer::SetHp(std::int32_t _current, std::int32_t _max) {
  // A record without a maximum shows an empty bar rather than a division by zero.
  const float ratio = _max > 0 ? static_cast<float>(_current) / static_cast<float>(_max) : 0.0f;
  const eHpBarType band = BandOf(ratio);
  // The sprite is written only when the band changes. The band starts as green, so a first green
  // fill keeps the sprite the template came with.
  if (band != ehpBarType) {
    if (hpSprite) UILogicToolMgr::Instance().SetSpriteWithAtlasName(hpSprite.Get(), kAtlas, SpriteOf(band));
    ehpBarType = band;
  }
  SetProgressBar(ratio);
  SetText(hpLabel.Get(), fmt::format("{}/{}", _current, _max));
}

void FightPetInfoContainer::SetLv(std::int32_t _level) { SetText(petLvLabel.Get(), std::to_string(_level)); }

void FightPetInfoContainer::SetProgressBar(float _value) {
  // Caps the bar at full when current HP exceeds the maximum: 12 of 10 gives 1.2 and is drawn as
  // 1.0, while the label still reads "12/10".
  if (hpProgressBar) hpProgressBar->SetValue(std::min(_value, 1.0f));
}

void FightPetInfoContainer::OnPetChangeHP(const PetObject* _pet) {
  // Without this check, a change to another pet would overwrite the numbers of the pet shown here.
  if (_pet == nullptr || _pet->GetID() != petObjId) return;
  SetHp(static_cast<std::int32_t>(_pet->GetHp()), static_cast<std::int32_t>(_pet->GetMaxHp()));
}

void FightPetInfoContainer::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool FightPetInfoContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void FightPetInfoContainer::onDetailInfoBtnClicked() {
  FightRoom* room = FightMgr::Instance().GetFightRoom();
  if (room == nullptr) return;
  // The pet is looked up by id at the time of the click, so the plate holds no pointer that could
  // outlive the room.
  PetInfo* pet = room->GetPetByPetId(petObjId);
  if (pet == nullptr) return;
  // A pet without a camp counts as the other side's.
  const bool own = pet->GetCamp() != nullptr && pet->GetCamp()->GetCampType() == room->GetPlayerCampType();
  // The pop-up is reached through a replaceable callback; when none is set, the click does
  // nothing.
  if (const auto& show = FightUIPanelHosts::Instance().petDetail) show(pet, own);
}
