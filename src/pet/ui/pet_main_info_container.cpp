/*
 * Shows one pet, or an egg with its hatching time, and turns the panel's buttons into requests to
 * PetMgr or calls to other screens. Refresh is the centre: it clears everything, stores the
 * message and the pet's place, and fills in the parts that apply. The button handlers are wired
 * once and read that stored state at the click, so a cleared panel ignores them. The 3D model is
 * rebuilt only when the pet's ids change. Answers from PetMgr arrive through callbacks that are
 * registered while the panel is visible.
 */
#include "pet/ui/pet_main_info_container.h"

#include <string>
#include <vector>

#include "config/framework/reward_item.h"
#include "config/tables/achievement_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/time_mgr.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "pet/manager/pet_mgr.h"
#include "pet/manager/pet_name_rule.h"
#include "pet/math/pet_math.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/attr/characterstic_info_container.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_reset_ui.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/pet_ui_tool.h"
#include "ui/dialog/common_ui_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_widget.h"

namespace {

// The index is the slot number used throughout: 0 is the carried item and 1 the berry, matching
// the calls to RefreshSlot.
constexpr const char* kSlotButtons[2] = {"CarryItemButton", "CarryBerryItemButton"};

}  // namespace

// ---- rename box ----

PetMainInfoRenameContainer::PetMainInfoRenameContainer(engine::GameObject* _parentGO, engine::GameObject* _renameButton)
    : parentGO(_parentGO), renameButton(_renameButton) {
  nameInput = EngineExtends::GetChildControl<engine::UIInput>(_parentGO, "NameInput");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The button is used without a null check, so the caller must pass a real one;
  // PetMainInfoContainer builds this box only after finding both objects.
  tools.SetButtonEvent(_renameButton->GetComponent<engine::UIButton>(), [this] { onRename(); });
  tools.SetButtonEvent(_parentGO, "CertainButton", [this] { onCertain(); });
  tools.SetButtonEvent(_parentGO, "CancelButton", [this] { SetBoxVisible(false); });
}

// Only the rename button appears here; the box itself waits for a click on it.
void PetMainInfoRenameContainer::Show(std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  msgPetInfo = std::move(_petInfo);
  pet_ui::Shown(renameButton, true);
}

// The last message is kept, so it is hiding the button that stops a new rename from starting.
void PetMainInfoRenameContainer::Clear() {
  SetBoxVisible(false);
  pet_ui::Shown(renameButton, false);
}

void PetMainInfoRenameContainer::SetBoxVisible(bool _visible) { pet_ui::Shown(parentGO, _visible); }
bool PetMainInfoRenameContainer::IsBoxVisible() const { return parentGO && parentGO->activeSelf(); }
bool PetMainInfoRenameContainer::IsRenameButtonVisible() const { return renameButton && renameButton->activeSelf(); }

// Offers the pet's own name for editing, or the species name when it has none; without a config
// row the input starts empty.
void PetMainInfoRenameContainer::onRename() {
  if (!msgPetInfo) return;
  std::string name = msgPetInfo->petname();
  if (name.empty()) {
    const PetConfig* petCfg = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(msgPetInfo->petcfgid()));
    name = petCfg != nullptr ? petCfg->Name.value_or("") : "";
  }
  if (nameInput) nameInput->SetValue(name);
  SetBoxVisible(true);
}

void PetMainInfoRenameContainer::onCertain() {
  const std::string name = nameInput ? nameInput->value() : std::string();
  // A convenience only: the server checks the name again.
  if (const auto refusal = PetNameRule::GetRenameRefusal(name)) {
    // The box stays open after a refusal, so the player can correct the name that was typed.
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId(*refusal));
    return;
  }
  const PetNewUI* ui = PetNewUI::Instance();
  if (ui == nullptr) return;
  // The pet is addressed by the place PetNewUI reports at this moment, not by the stored message.
  // The box then closes without waiting for an answer.
  PetMgr::Instance().Rename(ui->GetPetContainerType(), ui->GetCurrentPetIndex(), name);
  SetBoxVisible(false);
}

// ---- main info panel ----

PetMainInfoContainer::PetMainInfoContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  // The lookups and the wiring happen once. Optional buttons get a handler only when the layout
  // has them, and handlers that need a pet test msgPetInfo at the click, since it changes with
  // every Refresh.
  engine::GameObject* root = _parentGO;
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "LvLabel/NumberLabel");
  previewWidget = std::make_unique<ModelPreviewWidget>(EngineExtends::GetChildControl<engine::UITexture>(root, "PetTexture"));
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string button = kSlotButtons[i];
    carryButtonList[i] = EngineExtends::FindChildWithPath(root, button);
    carryBgItemSpriteList[i] = EngineExtends::FindChildWithPath(root, button + "/NewSprite");
    carryItemWidgetList[i] = EngineExtends::FindChildWithPath(root, button + "/RwdItemWidget");
    if (carryButtonList[i]) {
      // Wear types count from 1: slot 0 asks for type 1, slot 1 for type 2.
      const std::uint32_t wearType = static_cast<std::uint32_t>(i + 1);
      tools.SetButtonEvent(root, button, [this, wearType] {
        const auto& routes = PetScreenPorts::Instance().routes;
        if (msgPetInfo && routes) routes->ShowWearItem(petContainerType, unPetIndex, wearType);
      });
    }
  }
  sexSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "SexSprite");
  petNameLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "NameLabel");
  petInfoButton = EngineExtends::FindChildWithPath(root, "MessageButton");
  if (petInfoButton) {
    tools.SetButtonEvent(root, "MessageButton", [this] {
      const auto& routes = PetScreenPorts::Instance().routes;
      if (msgPetInfo && routes) routes->ShowPetInfo(*msgPetInfo);
    });
  }
  starSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "StarContainer/StarSprite");
  rankSprite = EngineExtends::GetChildControl<engine::UISprite>(root, "StarContainer/RankSprite");
  characterLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "CharacterButton/CharacterLabel");
  petEggTimeContainer = EngineExtends::FindChildWithPath(root, "PetEggTimeContainer");
  petEggTimeLabel = EngineExtends::GetChildControl<engine::UILabel>(petEggTimeContainer.Get(), "NewSprite/TimeLabel");
  if (engine::GameObject* tip = EngineExtends::FindChildWithPath(root, "CharactersticInfoContainer")) {
    charactersticInfoContainer = std::make_unique<CharactersticInfoContainer>(tip);
    charactersticInfoContainer->SetVisible(false);
    tools.SetButtonEvent(root, "CharacterButton/InfoButton", [this] {
      const CharacteristicsConfig* row =
          msgPetInfo ? CharacteristicsConfigMgr::Instance().GetConfig(msgPetInfo->characterstictype()) : nullptr;
      if (row == nullptr) return;
      // A type below 1 means that no attribute is affected and gets the "nothing" text; type 3
      // would read the message PetFightAttrName_3.
      const auto name = [](std::int32_t type) {
        return type < 1 ? MsgCfgTool::GetMsgByMsgId("PetUI_MainInfo_Nothing")
                        : MsgCfgTool::GetMsgByMsgId("PetFightAttrName_" + std::to_string(type));
      };
      // The row supplies only which attribute rises and which falls; the 10% is fixed text here
      // and does not follow the table.
      charactersticInfoContainer->ShowUI(name(row->AddValueType) + "+10% " + name(row->DelValueType) + "-10%");
    });
  }
  fightPowerContainer = EngineExtends::FindChildWithPath(root, "FightLabel");
  fightPowerLabel = EngineExtends::GetChildControl<engine::UILabel>(fightPowerContainer.Get(), "Num");
  lockButton = EngineExtends::FindChildWithPath(root, "LockButton");
  newLockButton = EngineExtends::FindChildWithPath(root, "NewLockButton");
  newLockCheckSprite = EngineExtends::FindChildWithPath(root, "NewLockButton/CheckMark");
  // Both lock buttons lead to the same request, whichever of them the layout has.
  if (lockButton) tools.SetButtonEvent(root, "LockButton", [this] { OnLock(); });
  if (newLockButton) tools.SetButtonEvent(root, "NewLockButton", [this] { OnLock(); });
  resetButton = EngineExtends::FindChildWithPath(root, "ResetButton");
  if (resetButton) tools.SetButtonEvent(root, "ResetButton", [this] { OnReset(); });
  followBtn = EngineExtends::FindChildWithPath(root, "FollowBtn");
  followCheck = EngineExtends::FindChildWithPath(root, "FollowBtn/CheckMark");
  if (followBtn) tools.SetButtonEvent(root, "FollowBtn", [this] { OnFollow(); });
  engine::GameObject* nameBox = EngineExtends::FindChildWithPath(root, "NameContainer");
  engine::GameObject* renameButton = EngineExtends::FindChildWithPath(root, "NameLabel/NewButton");
  if (nameBox != nullptr && renameButton != nullptr) {
    renameContainer = std::make_unique<PetMainInfoRenameContainer>(nameBox, renameButton);
  }
  // SetVisible compares with the object's active flag, so the panel must start inactive; otherwise
  // the first SetVisible(true) would return early and skip OnPreOpen.
  if (parentGO) parentGO->SetActive(false);
}

PetMainInfoContainer::~PetMainInfoContainer() {
  // Covers a panel destroyed while still visible, when OnPreClose never ran: the callbacks are
  // bound to this object and must not outlive it. HasInstance comes first because the manager may
  // already be gone.
  if (PetMgr::HasInstance()) {
    PetMgr& mgr = PetMgr::Instance();
    mgr.OnFollowPetChangeAction.Remove(this, &PetMainInfoContainer::OnFollowPetChangeAction);
    mgr.OnResetInfoAction.Remove(this, &PetMainInfoContainer::OnResetInfoAction);
    mgr.OnResetResAction.Remove(this, &PetMainInfoContainer::OnResetResAction);
  }
}

bool PetMainInfoContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void PetMainInfoContainer::SetVisible(bool _visible) {
  // The active flag is the only record of the state. Returning on no change keeps the open and
  // close hooks alternating, so the callbacks are not added twice.
  if (_visible == IsVisible()) return;
  if (_visible) {
    OnPreOpen();
  } else {
    OnPreClose();
  }
  pet_ui::Shown(parentGO, _visible);
}

void PetMainInfoContainer::OnPreOpen() {
  previewWidget->OnPreOpen();
  // Closing cleared the preview, so a message still held from before needs its model built again;
  // without a message, or for an egg, this does nothing.
  BuildModel();
  PetMgr& mgr = PetMgr::Instance();
  mgr.OnFollowPetChangeAction.Add(this, &PetMainInfoContainer::OnFollowPetChangeAction);
  mgr.OnResetInfoAction.Add(this, &PetMainInfoContainer::OnResetInfoAction);
  mgr.OnResetResAction.Add(this, &PetMainInfoContainer::OnResetResAction);
}

void PetMainInfoContainer::OnPreClose() {
  // The ids stand for the model on display. As the preview is cleared below, keeping them would
  // make Refresh believe the model was still there and skip building it.
  lastPetObjId = 0;
  lastPetCfgId = 0;
  previewWidget->OnPreClose();
  previewWidget->Clear();
  PetMgr& mgr = PetMgr::Instance();
  mgr.OnFollowPetChangeAction.Remove(this, &PetMainInfoContainer::OnFollowPetChangeAction);
  mgr.OnResetInfoAction.Remove(this, &PetMainInfoContainer::OnResetInfoAction);
  mgr.OnResetResAction.Remove(this, &PetMainInfoContainer::OnResetResAction);
}

void PetMainInfoContainer::BuildModel() {
  // An egg has no model of its own here; Refresh clears the preview for it instead.
  if (!msgPetInfo || msgPetInfo->isegg()) return;
  previewWidget->Clear();
  previewInfo = std::make_unique<CreateModelPreviewInfo>(ePMT_Pet, msgPetInfo->petcfgid(), msgPetInfo->sex(),
                                                         msgPetInfo->isshiny() ? 1u : 0u);
  previewInfo->param4 = 0;
  previewInfo->maxSize = kModelMaxSize;
  previewInfo->uiTexture = EngineExtends::GetChildControl<engine::UITexture>(parentGO.Get(), "PetTexture");
  previewWidget->Refresh(*previewInfo, 1.0f);
  // Counts only builds that were carried out, as the early return above comes first.
  ++modelBuilds;
}

// Returns the panel to showing no pet. The preview and the two last-shown ids are left alone on
// purpose: Refresh calls this first each time, and clearing them here would rebuild the model even
// for an unchanged pet.
void PetMainInfoContainer::Clear() {
  petContainerType = ePCT_NoneContainer;
  unPetIndex = 0;
  // From here on the lock, follow, reset and slot handlers do nothing, since each tests this
  // pointer.
  msgPetInfo.reset();
  if (lvLabel) {
    lvLabel->SetText("");
    pet_ui::ShownParent(lvLabel, false);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    // The empty-slot picture is switched back on under the hidden button, so the slot starts as
    // empty when RefreshSlot shows it.
    pet_ui::Shown(carryBgItemSpriteList[i], true);
    pet_ui::Shown(carryItemWidgetList[i], false);
    pet_ui::Shown(carryButtonList[i], false);
  }
  pet_ui::Text(petNameLabel, "");
  pet_ui::Shown(petInfoButton, false);
  if (characterLabel) {
    characterLabel->SetText("");
    pet_ui::ShownParent(characterLabel, false);
  }
  pet_ui::Shown(starSprite, false);
  pet_ui::Shown(rankSprite, false);
  if (sexSprite) sexSprite->spriteName.clear();
  if (charactersticInfoContainer) charactersticInfoContainer->SetVisible(false);
  pet_ui::Shown(fightPowerContainer, false);
  // The older lock button and the reset button stay hidden: no step of this panel shows them
  // again, so the reset request is reached by OnReset alone.
  pet_ui::Shown(lockButton, false);
  pet_ui::Shown(newLockButton, false);
  pet_ui::Shown(newLockCheckSprite, false);
  pet_ui::Shown(resetButton, false);
  if (renameContainer) renameContainer->Clear();
  pet_ui::Shown(followCheck, false);
  pet_ui::Shown(petEggTimeContainer, false);
}

void PetMainInfoContainer::RefreshSlot(std::size_t _slot, std::uint32_t _itemId) {
  // Item id 0 means an empty slot. Background and item icon exclude each other, while the button
  // shows either way, so an empty slot can be clicked too.
  pet_ui::Shown(carryBgItemSpriteList[_slot], _itemId == 0);
  pet_ui::Shown(carryItemWidgetList[_slot], _itemId != 0);
  if (_itemId != 0 && carryItemWidgetList[_slot]) {
    CommonUITool::SetItemSprite(carryItemWidgetList[_slot]->GetComponent<engine::UISprite>(), _itemId);
  }
  pet_ui::Shown(carryButtonList[_slot], true);
}

void PetMainInfoContainer::Refresh(ePetContainerType _ePCT, std::uint32_t _index, std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  // Clearing comes before the checks, so a null message or an unknown species leaves an empty
  // panel and not the previous pet's data.
  Clear();
  if (!_petInfo) return;
  const PetConfig* petCfg = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(_petInfo->petcfgid()));
  if (petCfg == nullptr) return;
  // The message is stored only once its config row is known. The move empties _petInfo, so the
  // code below reads through the reference to the stored message.
  msgPetInfo = std::move(_petInfo);
  const pb::MsgPetInfo& pet = *msgPetInfo;
  if (pet.isegg()) {
    previewWidget->Clear();
    // With the ids at 0 the next real pet differs from them and gets its model, even if it was the
    // one shown before the egg. The container type and index stay at the cleared values, but the
    // message is kept, as the second tick needs it for the hatching time.
    lastPetObjId = 0;
    lastPetCfgId = 0;
    pet_ui::Shown(petEggTimeContainer, true);
    pet_ui::Text(petEggTimeLabel, PetTool::GetHatchTimeString(&pet));
    return;
  }
  petContainerType = _ePCT;
  unPetIndex = _index;
  pet_ui::Shown(followCheck, PetMgr::Instance().GetFollowPetInstId() == pet.petobjid());
  if (lvLabel) {
    lvLabel->SetText(std::to_string(pet.level()));
    pet_ui::ShownParent(lvLabel, true);
  }
  // Must run before the ids are updated at the end. A pet that only gained a level keeps both ids
  // and its model; the same petobjid with a new petcfgid builds a new one.
  if (pet.petobjid() != lastPetObjId || pet.petcfgid() != lastPetCfgId) BuildModel();
  PetTool::SetPetStarSprite(starSprite.Get(), pet.star());
  PetTool::SetPetRankSprite(rankSprite.Get(), petCfg, false);
  pet_ui::Shown(starSprite, true);
  pet_ui::Shown(rankSprite, true);
  RefreshSlot(0, pet.carryitemid());
  RefreshSlot(1, pet.berryitemid());
  CommonUITool::SetPetSexSprite(sexSprite.Get(), static_cast<std::int32_t>(pet.sex()));
  pet_ui::Text(petNameLabel, PetTool::GetPetName(&pet, false));
  if (characterLabel) {
    characterLabel->SetText(MsgCfgTool::GetCharacteristicsTypeName(static_cast<ePetCharacteristicsType>(pet.characterstictype())));
    pet_ui::ShownParent(characterLabel, true);
  }
  pet_ui::Shown(fightPowerContainer, true);
  pet_ui::Text(fightPowerLabel, std::to_string(PetMath::GetPetFightPower(&pet)));
  pet_ui::Shown(newLockButton, true);
  pet_ui::Shown(newLockCheckSprite, pet.islock());
  // Shown for a pet, or the information screen it opens could never be reached.
  pet_ui::Shown(petInfoButton, true);
  // The rename box shares ownership of the message, so it keeps it even after this panel lets go.
  if (renameContainer) renameContainer->Show(msgPetInfo);
  lastPetObjId = pet.petobjid();
  lastPetCfgId = pet.petcfgid();
}

void PetMainInfoContainer::OnTimeEvent(std::int32_t _tickType) {
  // Only an egg has text that changes by itself, so other ticks and hatched pets are skipped.
  if (_tickType != static_cast<std::int32_t>(eTimeEventType::eTET_Second) || !msgPetInfo || !msgPetInfo->isegg()) return;
  pet_ui::Text(petEggTimeLabel, PetTool::GetHatchTimeString(msgPetInfo.get()));
}

void PetMainInfoContainer::OnSystemFunctionUpdateAction() {
  // One unlock function governs both slot buttons, so they appear and disappear together.
  const bool open = pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_WearItem);
  for (const auto& button : carryButtonList) pet_ui::Shown(button, open);
}

void PetMainInfoContainer::PlayPetEffect(engine::GameObject* _effect) {
  ModelBasePreview* preview = previewWidget->GetModleBasePreview();
  // Without a model on display there is nothing to attach the effect to, and the call is dropped.
  if (_effect != nullptr && preview != nullptr) preview->AddEffectAutoDestory(*_effect, nullptr);
}

void PetMainInfoContainer::OnLock() {
  // The check mark is not touched here; it follows islock at the next Refresh.
  if (msgPetInfo) PetMgr::Instance().LockPet(petContainerType, unPetIndex);
}

void PetMainInfoContainer::OnFollow() {
  if (!msgPetInfo) return;
  const PetConfig* petCfg = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(msgPetInfo->petcfgid()));
  if (petCfg == nullptr) return;
  if (msgPetInfo->isegg()) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("PetMainInfoContainer_0"));
    return;
  }
  // Being able to follow either on the ground or in the sky is enough; the hint is for species
  // that can do neither.
  if (!petCfg->IsCanFollowInGround() && !petCfg->IsCanFollowInSky()) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("PetMainInfoContainer_1"));
    return;
  }
  PetMgr& mgr = PetMgr::Instance();
  // The button is a toggle, and id 0 asks for no follower: with pet 42 following, a click on 42
  // sends 0 and a click on 43 sends 43.
  mgr.FollowPetInfoChangePetReq(mgr.GetFollowPetInstId() == msgPetInfo->petobjid() ? 0u : msgPetInfo->petobjid());
}

// Tests the unlock, the lock and the level in that order and shows only the first reason that
// applies. Passing them all resets nothing yet: it requests the reset information, and
// OnResetInfoAction opens the reset screen when that arrives.
void PetMainInfoContainer::OnReset() {
  if (!msgPetInfo) return;
  if (!pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_PetReset)) {
    const FunctionUnlockConfig* row = FunctionUnlockConfigMgr::Instance().GetConfig(
        static_cast<std::uint32_t>(eFunctionTokenType::eFTT_PetReset));
    // The unlock table's own reminder is preferred; the general message serves only when there is
    // no row.
    pet_ui::Hint(row != nullptr ? row->UnlockReminder.value_or("") : MsgCfgTool::GetMsgByMsgId("SystemNoOpen"));
    return;
  }
  if (msgPetInfo->islock()) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("PetReset_LockCantReset"));
    return;
  }
  const ConstValueConfig* need = ConstValueConfigMgr::Instance().GetConfig("PetResetNeedLv");
  // A missing row gives 0, which no level is below, so the level check then lets every pet
  // through.
  const std::uint32_t needLv = need != nullptr ? need->GetUIntValue() : 0u;
  // The needed level itself is enough: with 30 required, 29 is refused and 30 goes on.
  if (msgPetInfo->level() < needLv) {
    pet_ui::Hint(MsgCfgTool::GetMsgCfgFormat("PetResetNeedLargeLv", needLv));
    return;
  }
  PetMgr::Instance().RequireResetInfo(petContainerType, unPetIndex);
}

void PetMainInfoContainer::OnFollowPetChangeAction() {
  // The message is tested first, so an empty panel hides the mark without reading an id.
  pet_ui::Shown(followCheck, msgPetInfo && PetMgr::Instance().GetFollowPetInstId() == msgPetInfo->petobjid());
}

void PetMainInfoContainer::OnResetInfoAction(const pb::MsgPetResetInfoRes& _answer) {
  // Place 0 (no container) is the server's refusal: no pet to reset.
  if (_answer.petposinfo().container() == ePCT_NoneContainer) return;
  if (PetResetUI* ui = PetResetUI::Instance()) ui->Show(&_answer);
}

void PetMainInfoContainer::OnResetResAction(const pb::MsgPetResetRes& _answer) {
  std::vector<RewardItem> rewards;
  for (const auto& item : _answer.iteminfo()) {
    // Items keep their own id and count. Gold follows as one more entry with id 0 and the amount
    // as its count, so two items and 500 gold make three rewards.
    rewards.emplace_back(eRewardItemType::eRTT_Item, item.itemid(), item.itemnumber(), 0u);
  }
  if (_answer.getgold() != 0) rewards.emplace_back(eRewardItemType::eRTT_Gold, 0u, _answer.getgold(), 0u);
  // A refused reset returns nothing and shows nothing.
  if (rewards.empty() && _answer.runedata_size() == 0) return;
  if (const auto& routes = PetScreenPorts::Instance().routes) routes->ShowRewards(rewards, _answer.runedata());
}
