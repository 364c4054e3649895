/*
 * Shows one training stat of a pet and notices when its level changes between two refreshes. The
 * stat number, counted from 1, picks both the icon name and the entry in the pet's training list.
 * Refresh compares the level with the one it drew last and calls the level-up callback on a
 * difference, after first taking over the level of a newly shown pet as the new base.
 */
#include "pet/ui/train/pet_train_attr_widget.h"

#include "config/tables/pet_train_config.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "pet/ui/star/pet_screen_effect.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

PetTrainAttrWidget::PetTrainAttrWidget(engine::GameObject* _parentGO, std::uint32_t _attrType,
                                       std::function<void(std::uint32_t)> _onClick)
    : parentGO(_parentGO), attrType(_attrType) {
  HOTFIX_CTOR(PetTrainAttrWidget, ctor, _parentGO, _attrType);
  // Without an object the sprite and label references stay empty, and Refresh checks for that.
  if (_parentGO == nullptr) return;
  iconSprite = _parentGO->GetComponent<engine::UISprite>();
  backSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BackSprite");
  backLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "BackSprite/Label");
  numLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "DownSprite/NumLabel");
  selectSprite = EngineExtends::FindChildWithPath(_parentGO, "SelectSprite");
  if (_onClick) {
    // The handler keeps a pointer to this widget, so the widget must stay at its address while the
    // button can be clicked.
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO->GetComponent<engine::UIButton>(),
                                              [this, click = std::move(_onClick)] { click(attrType); });
  }
}

// Stat 2 at degree 3 gives "JIAN_lan", stat 2 at degree 0 gives "JIAN", and stat 7 gives an empty
// name.
std::string PetTrainAttrWidget::IconName(std::uint32_t _attrType, std::uint32_t _degree) {
  if (_attrType < 1 || _attrType > SPRITENAME_BASE.size()) return "";
  const std::string base = SPRITENAME_BASE[_attrType - 1];
  // Degrees past the table have no coloured icon: the plain name, never a read past its end.
  if (_degree < 1 || _degree > SPRITENAME_SUFFIX.size()) return base;
  return base + "_" + SPRITENAME_SUFFIX[_degree - 1];
}

void PetTrainAttrWidget::Refresh(const pb::MsgPetInfo& _petInfo) {
  HOTFIX_VOID(PetTrainAttrWidget, Refresh, &_petInfo);
  const int index = static_cast<int>(attrType) - 1;
  // A stat the record has no entry for counts as level 0.
  const std::uint32_t level = index >= 0 && index < _petInfo.pettraininfo_size() ? _petInfo.pettraininfo(index).level() : 0u;
  // Going from a pet at level 5 to one at level 9 sets the base to 9, so no change is reported.
  if (_petInfo.petobjid() != petObjId) {
    petObjId = _petInfo.petobjid();
    prevLv = level;
  }
  const auto& stage = _petInfo.pettraindegreeinfo();
  const std::string icon = IconName(attrType, stage.degree());
  if (iconSprite) iconSprite->spriteName = icon;
  if (engine::GameObject* go = parentGO.Get()) {
    // The button holds a sprite name of its own for its normal state, so it gets the new icon too.
    if (auto* button = go->GetComponent<engine::UIButton>()) button->normalSprite = icon;
  }
  if (stage.subdegree() != 0) {
    EngineExtends::SetActive(backSprite.Get(), true);
    if (backLabel) backLabel->SetText(StringFormat("+{0}", stage.subdegree()));
    if (backSprite) backSprite->spriteName = StringFormat("TX_PJ{0}", stage.degree());
  } else {
    EngineExtends::SetActive(backSprite.Get(), false);
  }
  if (numLabel) {
    numLabel->SetText(StringFormat("{0}/{1}", level, PetTrainConfigTool::GetMaxLevel(stage.degree(), stage.subdegree())));
  }
  // A drop in level is reported as well. The callback runs before the base is updated, so it must
  // not refresh this widget, or the same change would be reported again.
  if (level != prevLv && onLvUp) onLvUp(attrType);
  prevLv = level;
}

void PetTrainAttrWidget::SetSelect(bool _select) {
  if (selectSprite) selectSprite->SetActive(_select);
}

void PetTrainAttrWidget::PlayEffect() {
  HOTFIX_VOID(PetTrainAttrWidget, PlayEffect);
  UILogicToolMgr::Instance().PlayUIEffectOnce(parentGO.Get(), "UI_PetTrainLevelUp", "UI_PetTrainLevelUp");
  PlayScreenPetEffect("PetLevelUp");
}
