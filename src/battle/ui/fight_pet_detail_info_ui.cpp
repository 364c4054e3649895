/*
 * Fills and shows the pop-up for one battle pet. Control references are looked up in the template
 * once and checked before use, so a missing label is skipped. The record passed to ShowUI is read
 * on the spot and no pointer to it is kept, so a later change to the pet needs another ShowUI
 * call.
 */
#include "battle/ui/fight_pet_detail_info_ui.h"

#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_star_config.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "pet/tools/pet_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

void FightPetDetailInfoUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  containerGO = EngineExtends::FindChildWithPath(root, "Container");
  degreeLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "Container/DegreeWidget/DegreeLabel");
  starSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "Container/StarWidget/StarSprite");
  trainLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "Container/TrainWidget/TrainLabel");
  intimacyLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "Container/IntimacyWidget/ValueLabel");
  UILogicToolMgr::Instance().SetButtonEvent(root, "BgContainer/BlurButton", [this] { SetVisible(false, false); });
}

void FightPetDetailInfoUI::ShowUI(const pb::FightPet* _fightPet) {
  HOTFIX_VOID(FightPetDetailInfoUI, ShowUI, _fightPet);
  CheckLoadResource();
  if (_fightPet == nullptr) return;
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_fightPet->petcfgid()));
  // The type list must hold at least one entry, because its first element is read next.
  if (species == nullptr || species->Type.empty()) return;
  // The advanced row is chosen by the first attribute type together with the degree; a second type
  // plays no part.
  const PetAdvancedConfig* advanced = PetAdvancedConfigTool::GetPetAdvancedConfig(species->Type[0], _fightPet->degree());
  if (advanced == nullptr) return;
  if (degreeLabel) degreeLabel->SetText(CommonUITool::GetQuailtyPlusNumberString(advanced->Quality, advanced->SubLevel));
  PetTool::SetPetStarSprite(starSprite.Get(), _fightPet->star());
  const pb::MsgPetTrainDegreeInfo& train = _fightPet->pettraindegreeinfo();
  // The training degree comes straight from the record, while the pet's own degree has to go
  // through the table first.
  if (trainLabel) trainLabel->SetText(CommonUITool::GetQuailtyPlusNumberString(train.degree(), train.subdegree()));
  if (intimacyLabel) intimacyLabel->SetText(std::to_string(_fightPet->intimacylv()));
  SetVisible(true, false);
}

void FightPetDetailInfoUI::SetPosition(float _x, float _y, float _z) {
  // The position is local to the card's parent and moves only the container, so the backdrop stays
  // where it is.
  if (engine::GameObject* card = containerGO.Get()) card->transform()->SetLocalPosition(engine::Vector3(_x, _y, _z));
}
