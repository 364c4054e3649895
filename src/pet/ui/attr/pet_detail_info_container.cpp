/*
 * Writes one pet record onto a card, turning its ids into text and sprites through the config
 * tables. The constructor looks the widgets up once by path. Refresh then treats level, types,
 * ability and nature as separate steps, so a failed table lookup in one does not stop the others
 * from being filled.
 */
#include "pet/ui/attr/pet_detail_info_container.h"

#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "pet/pet_define.h"
#include "pet/tools/pet_tool.h"
#include "proto/pet.pb.h"
#include "ui/widgets/widget_tools.h"

namespace {

using widget_tools::Control;

// Works on the sprite's game object, so the label nested under it in the template disappears with
// it.
void SetShown(engine::UISprite* sprite, bool shown) {
  if (sprite != nullptr) sprite->gameObject()->SetActive(shown);
}

}  // namespace

PetDetailInfoContainer::PetDetailInfoContainer(engine::GameObject* _parentGO)
    : PetAttrPanel(_parentGO),
      petLevel(Control<engine::UILabel>(_parentGO, "BgContainer/DetailInfo1/Value")),
      attr1Sprite(Control<engine::UISprite>(_parentGO, "BgContainer/DetailInfo2/AttrSprite1")),
      attr1Label(Control<engine::UILabel>(_parentGO, "BgContainer/DetailInfo2/AttrSprite1/AttrLabel")),
      attr2Sprite(Control<engine::UISprite>(_parentGO, "BgContainer/DetailInfo2/AttrSprite2")),
      attr2Label(Control<engine::UILabel>(_parentGO, "BgContainer/DetailInfo2/AttrSprite2/AttrLabel")),
      characteristicLabel(Control<engine::UILabel>(_parentGO, "BgContainer/DetailInfo3/Value")),
      characterLabel(Control<engine::UILabel>(_parentGO, "BgContainer/DetailInfo4/Value")) {
  HOTFIX_CTOR(PetDetailInfoContainer, ctor, _parentGO);
}

void PetDetailInfoContainer::Refresh(const pb::MsgPetInfo& _petInfo) {
  HOTFIX_VOID(PetDetailInfoContainer, Refresh, _petInfo);
  if (engine::UILabel* l = petLevel.Get()) {
    l->SetText(std::to_string(_petInfo.level()) + MsgCfgTool::GetMessage("PetDetailInfoContainer_0"));
  }
  if (const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petInfo.petcfgid()))) {
    // Both badges are switched on first because a single-type pet shown earlier left the second
    // one hidden; a two-type pet after it would otherwise lack its second badge.
    SetShown(attr1Sprite.Get(), true);
    SetShown(attr2Sprite.Get(), true);
    const std::vector<ePetAttributeType>& types = species->Type;
    if (!types.empty()) {
      PetTool::SetAttrSprite(attr1Sprite.Get(), types[0]);
      PetTool::SetAttrLabel(attr1Label.Get(), types[0]);
    }
    // With one type the second badge still holds the sprite and text of an earlier pet, so it is
    // hidden rather than rewritten.
    if (types.size() == 1) SetShown(attr2Sprite.Get(), false);
    // The card has two badges, so entries past the second are not shown.
    if (types.size() >= 2) {
      PetTool::SetAttrSprite(attr2Sprite.Get(), types[1]);
      PetTool::SetAttrLabel(attr2Label.Get(), types[1]);
    }
  }
  const auto ability = static_cast<ePetAbilityType>(_petInfo.abilitytype());
  if (const PetAbilityConfig* row = PetAbilityConfigMgr::Instance().GetConfig(ability)) {
    // A row without a name blanks the label, whereas a missing row leaves the earlier text.
    if (engine::UILabel* l = characteristicLabel.Get()) l->SetText(row->Name.value_or(""));
  }
  // The nature is not looked up in a table here, so this label is rewritten on each refresh,
  // unlike the ability's.
  if (engine::UILabel* l = characterLabel.Get()) {
    l->SetText(MsgCfgTool::GetCharacteristicsTypeName(static_cast<ePetCharacteristicsType>(_petInfo.characterstictype())));
  }
}
