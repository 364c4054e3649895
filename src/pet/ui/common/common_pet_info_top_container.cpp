/*
 * Fills the upper pet panel from one pet record and ties its work to whether the root object is
 * active. Refresh stores the container and index, fetches the record and writes the controls, then
 * builds the model if the panel is visible. A pet set while the panel is hidden gets its model on
 * opening, because OnPreOpen calls the same RefreshModel. The stored position also serves the lock
 * button and the filter on lock notices, so both follow the last Refresh call.
 */
#include "pet/ui/common/common_pet_info_top_container.h"

#include <string>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/common/common_pet_info_hosts.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_widget.h"

namespace {


void Badge(const engine::ObjectRef<engine::UISprite>& sprite, const engine::ObjectRef<engine::UILabel>& label,
           ePetAttributeType type) {
  // The sprite name is the prefix plus the enum's number, so a type with value 3 selects
  // "PetAttr3".
  if (sprite) sprite->spriteName = "PetAttr" + std::to_string(static_cast<std::int32_t>(type));
  pet_ui::Text(label, MsgCfgTool::GetAttributeTypeName(type));
}

}  // namespace

CommonPetInfoTopContainer::CommonPetInfoTopContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // Without a root, everything stays empty, previewWidget included. The open, close and refresh
  // paths test parentGO first for that reason.
  if (_parentGO == nullptr) return;
  engine::GameObject* root = _parentGO;
  lockButton = EngineExtends::GetChildControl<engine::UIButton>(root, "LockButton");
  lockSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "LockButton/LockSprite");
  unLockSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "LockButton/UnLockSprite");
  petSexSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "SexSprite");
  petNameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "NameLabel");
  starSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "StarContainer/StarSprite");
  rankSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "RankSprite");
  petLevelLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "LvLabel/NumberLabel");
  hpLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "HpProgressBar/ValueLabel");
  hpProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(root, "HpProgressBar");
  expLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "ExpProgressBar/ValueLabel");
  expProgressBar = EngineExtends::GetChildControl<engine::UIProgressBar>(root, "ExpProgressBar");
  speciesLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "SpeciesLabel");
  petAttr1Label = EngineExtends::GetChildControl<engine::UILabel>(root, "PetAttrLabel/AttrSprite1/NameLabel");
  petAttr1Sprite = EngineExtends::GetChildControl<engine::UISprite>(root, "PetAttrLabel/AttrSprite1");
  petAttr2Label = EngineExtends::GetChildControl<engine::UILabel>(root, "PetAttrLabel/AttrSprite2/NameLabel");
  petAttr2Sprite = EngineExtends::GetChildControl<engine::UISprite>(root, "PetAttrLabel/AttrSprite2");
  petCharacterLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "PetCharacterLabel");
  petFeaturesLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "PetFeaturesLabel");
  petHoldLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "PetHoldLabel");
  shareButton = EngineExtends::GetChildControl<engine::UIButton>(root, "ShareButton");
  previewWidget = std::make_unique<ModelPreviewWidget>(EngineExtends::GetChildControl<engine::UITexture>(root, "PetTexture"));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The callbacks capture this, so the container must stay at its address and alive while the
  // buttons can be tapped.
  if (lockButton) tools.SetButtonEvent(lockButton.Get(), [this] { onLockButton(); });
  if (shareButton) tools.SetButtonEvent(shareButton.Get(), [this] { onShareButton(); });
  // Must come last: if the root starts active, this runs OnPreClose, which uses previewWidget. If
  // it is already inactive, nothing happens.
  SetVisible(false);
}

CommonPetInfoTopContainer::~CommonPetInfoTopContainer() {
  // Covers destruction while still open, when the manager would otherwise keep a handler on a dead
  // object. HasInstance is asked first because the manager may be gone by then.
  if (subscribed && PetMgr::HasInstance()) {
    PetMgr::Instance().OnPetLockStateAction.Remove(this, &CommonPetInfoTopContainer::OnPetLockStateAction);
  }
}

bool CommonPetInfoTopContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void CommonPetInfoTopContainer::SetVisible(bool _valid) {
  engine::GameObject* root = parentGO.Get();
  // Repeating the current state stops here, so the open and close steps run once per flip.
  if (root == nullptr || root->activeSelf() == _valid) return;
  // The root is activated before OnPreOpen because RefreshModel returns early unless IsVisible is
  // true.
  root->SetActive(_valid);
  if (_valid) {
    OnPreOpen();
  } else {
    OnPreClose();
  }
}

void CommonPetInfoTopContainer::OnPreOpen() {
  if (!parentGO) return;
  previewWidget->OnPreOpen();
  RefreshModel();
  // OnPreOpen is public and may be called again without a close; the flag keeps the handler from
  // being added twice.
  if (!subscribed) {
    subscribed = true;
    PetMgr::Instance().OnPetLockStateAction.Add(this, &CommonPetInfoTopContainer::OnPetLockStateAction);
  }
}

void CommonPetInfoTopContainer::OnPreClose() {
  if (!parentGO) return;
  previewWidget->OnPreClose();
  if (subscribed) {
    // Cleared even when the manager is gone, so the destructor does not try to remove the handler
    // again.
    subscribed = false;
    if (PetMgr::HasInstance()) {
      PetMgr::Instance().OnPetLockStateAction.Remove(this, &CommonPetInfoTopContainer::OnPetLockStateAction);
    }
  }
}

void CommonPetInfoTopContainer::SetLockSprites(bool _isLock) {
  pet_ui::Shown(lockSprite, _isLock);
  pet_ui::Shown(unLockSprite, !_isLock);
}

void CommonPetInfoTopContainer::Refresh(ePetContainerType _ePCT, std::uint32_t _index) {
  if (!parentGO) return;
  // The position is stored before any lookup can fail, so a lock tap goes to the new position even
  // when no pet was found there.
  ePCT = _ePCT;
  unIndex = _index;
  // A failed lookup leaves this null, which also makes sharing and RefreshModel do nothing.
  msgPetInfo = PetMgr::Instance().GetPetInfo(_ePCT, _index);
  if (!msgPetInfo) return;
  const pb::MsgPetInfo& pet = *msgPetInfo;
  const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
  if (row == nullptr) return;
  petConfig = row;
  // The ability, character and item rows are all looked up before the first control is written, so
  // a missing row cannot leave the panel half updated.
  const PetAbilityConfig* ability =
      PetAbilityConfigMgr::Instance().GetConfig(static_cast<ePetAbilityType>(pet.abilitytype()));
  if (ability == nullptr) return;
  const CharacteristicsConfig* character = CharacteristicsConfigMgr::Instance().GetConfig(pet.characterstictype());
  if (character == nullptr) return;
  const ItemConfig* item = nullptr;
  // Id 0 means no held item and is accepted; any other id without a row ends the refresh.
  if (pet.carryitemid() != 0) {
    item = ItemConfigMgr::Instance().GetConfig(pet.carryitemid());
    if (item == nullptr) return;
  }
  SetLockSprites(pet.islock());
  // An egg gets only its lock state; the name, bars, badges and model below are not touched.
  if (pet.isegg()) return;
  CommonUITool::SetPetSexSprite(petSexSprite.Get(), static_cast<std::int32_t>(pet.sex()));
  pet_ui::Text(petNameLabel, row->Name.value_or(""));
  PetTool::SetPetRankSprite(rankSprite.Get(), row, false);
  PetTool::SetPetStarSprite(starSprite.Get(), pet.star());
  pet_ui::Text(petLevelLabel, std::to_string(pet.level()));
  // A maximum of 0 (a broken record) gives an empty bar, never a division by zero.
  const std::uint32_t maxHp = PetMath::GetAttrValue(ePetValueType::ePVT_Hp, pet);
  // Cast to float before dividing, since integer division would drop the fraction: 30 of 120 gives
  // 0.25.
  if (hpProgressBar) hpProgressBar->SetValue(maxHp == 0 ? 0.0f : static_cast<float>(pet.hp()) / static_cast<float>(maxHp));
  pet_ui::Text(hpLabel, std::to_string(pet.hp()) + "/" + std::to_string(maxHp));
  CommonUITool::SetPetExpBar(expProgressBar.Get(), pet.level(), pet.exp(), pet.petcfgid());
  CommonUITool::SetPetExpLabel(expLabel.Get(), pet.level(), pet.exp(), pet.petcfgid());
  pet_ui::Text(speciesLabel, std::to_string(pet.isshiny() ? row->SumValueShiny : row->SumValue));
  // With two types the order is reversed: the first badge takes Type[1] and the second Type[0]. A
  // single type goes to the first badge and the second is hidden. An empty list changes neither
  // badge.
  if (row->Type.size() >= 2) {
    Badge(petAttr1Sprite, petAttr1Label, row->Type[1]);
    Badge(petAttr2Sprite, petAttr2Label, row->Type[0]);
    pet_ui::Shown(petAttr2Sprite, true);
  } else if (row->Type.size() == 1) {
    Badge(petAttr1Sprite, petAttr1Label, row->Type[0]);
    pet_ui::Shown(petAttr2Sprite, false);
  }
  pet_ui::Text(petCharacterLabel, character->Name.value_or(""));
  pet_ui::Text(petFeaturesLabel, ability->Name.value_or(""));
  // A null item can only mean id 0 here, since an unknown id has already returned.
  pet_ui::Text(petHoldLabel, item != nullptr ? item->Name.value_or("") : MsgCfgTool::GetMsgByMsgId("NpcFightUI_NoRecommendAttr"));
  RefreshModel();
}

void CommonPetInfoTopContainer::RefreshModel() {
  if (!msgPetInfo || msgPetInfo->isegg() || !IsVisible()) return;
  // The open preview reads the request it was made from: close it before that request goes.
  previewWidget->Clear();
  // The request is kept in a member because the preview goes on reading it after this method
  // returns. The last argument is 1 for a shiny pet, otherwise 0.
  previewInfo = std::make_unique<CreateModelPreviewInfo>(ePMT_Pet, msgPetInfo->petcfgid(), msgPetInfo->sex(),
                                                         msgPetInfo->isshiny() ? 1u : 0u);
  previewInfo->param4 = 0;
  previewInfo->maxSize = kModelMaxSize;
  previewWidget->Refresh(*previewInfo, kModelScale);
  ++modelBuilds;
}

// The lock sprites are not touched here; they change in OnPetLockStateAction once the manager
// reports the new state.
void CommonPetInfoTopContainer::onLockButton() { PetMgr::Instance().LockPet(ePCT, unIndex); }

void CommonPetInfoTopContainer::onShareButton() {
  const auto& share = CommonPetInfoHosts::Instance().sharePetInfo;
  // With no pet or no share host set, the tap ends silently; the hint appears only after the host
  // was called.
  if (!msgPetInfo || !share) return;
  share(*msgPetInfo);
  pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("CommonPetInfoTopContainer_0"));
}

void CommonPetInfoTopContainer::OnPetLockStateAction(ePetContainerType _ePCT, std::uint32_t _index) {
  // The container counts too: position 3 of the team is another pet than position 3 of the bag.
  if (_ePCT != ePCT || _index != unIndex) return;
  auto pet = PetMgr::Instance().GetPetInfo(_ePCT, _index);
  if (!pet) return;
  // The fetched record replaces the held one, so later sharing uses the current data. If the
  // lookup fails, the old record stays.
  msgPetInfo = pet;
  SetLockSprites(pet->islock());
}
