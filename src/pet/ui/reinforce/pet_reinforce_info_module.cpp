/*
 * Shows what the next star step costs the current pet and sends the request for it. Refresh turns
 * the step's config row into slots, requirement labels and now/next attribute rows; BagPetClicked
 * and UnCheck then fill and empty the pet slots, and OnReinforceClick checks the requirements
 * before sending. The chosen materials live in the slots themselves, not in a separate list, so
 * laying the slots out again drops the choice. Opening the tab shows the storage box and
 * subscribes to the star-up event, and closing undoes both.
 */
#include "pet/ui/reinforce/pet_reinforce_info_module.h"

#include "config/tables/achievement_config.h"
#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_star_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/tools/pet_logic_tool.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/pet_ui_tool.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/msg_types.h"
#include "proto/pet.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// Without a holdings port the count is 0, so any item with a need of 1 or more counts as lacking.
std::uint64_t HeldItems(std::uint32_t id) {
  const auto& holdings = PetPorts::Instance().holdings;
  return holdings ? holdings->GetItemNumber(id) : 0;
}

std::uint64_t Gold() {
  const auto& holdings = PetPorts::Instance().holdings;
  return holdings ? holdings->GetGold() : 0;
}

// The step row the slots, the button and the red point read: the one keyed by the star + 1.
const PetUpStarLvConfig* StepRow(std::uint32_t star) { return PetUpStarLvConfigMgr::Instance().GetConfig(star + 1); }

// Covers config lists of different lengths: with three ids in NeedItem and ItemNumber {5, 2},
// index 2 gives a need of 0, which no holding can fall short of.
std::uint32_t At(const std::vector<std::uint32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace

// Each callback looks the screen and its panel up again when it runs and keeps no pointer to them,
// so a missing screen or panel turns the call into nothing.
ReinforceStorageBox ReinforceStorageBox::OfPetScreen() {
  const auto panel = [] {
    PetNewUI* screen = PetNewUI::Instance();
    return screen != nullptr ? screen->GetComputerContainer() : nullptr;
  };
  ReinforceStorageBox box;
  box.showByReinforce = [panel](std::uint32_t star) {
    if (IPetComputerPanel* p = panel()) p->ShowByReinforce(star);
  };
  box.unCheck = [panel](std::uint32_t bagPos) {
    if (IPetComputerPanel* p = panel()) p->UnCheck(bagPos);
  };
  box.hide = [panel] {
    if (IPetComputerPanel* p = panel(); p != nullptr && p->IsVisible()) p->Hide();
  };
  return box;
}

// ---- ReinforcePetWidget ----

ReinforcePetWidget::ReinforcePetWidget(engine::GameObject* _parentGO, std::function<void(ReinforcePetWidget&)> _onClick)
    : parentGO(_parentGO), onClick(std::move(_onClick)) {
  // The icon and button stay null on this path, which is why later methods test them before use.
  if (_parentGO == nullptr) return;
  petIconWidget = std::make_unique<PetIconWidget>(_parentGO, false);
  bgStarSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "BgStarSprite");
  lockSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "LockSprite");
  button = UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
  Clear();
}

ReinforcePetWidget::~ReinforcePetWidget() = default;

void ReinforcePetWidget::OnClick() {
  // Position 0 marks an empty slot, so a tap before a pet is placed reports nothing.
  if (petBagPos != 0 && onClick) onClick(*this);
}

// Does not touch star. A slot filled by Refresh must still know its star afterwards, because
// taking the pet out draws the star backdrop again from it.
void ReinforcePetWidget::Clear() {
  if (petIconWidget) petIconWidget->Clear();
  petBagPos = 0;
  petInfo.reset();
  pet_ui::Shown(bgStarSprite, false);
  pet_ui::Shown(lockSprite, false);
  if (button) button->SetIsEnabled(false);
}

void ReinforcePetWidget::Refresh(std::uint32_t _bagPos, std::shared_ptr<pb::MsgPetInfo> _petInfo) {
  // Must come before the new values are stored, since it zeroes the position and drops the pet. It
  // also hides the star backdrop.
  Clear();
  petBagPos = _bagPos;
  petInfo = std::move(_petInfo);
  if (petIconWidget && petInfo) petIconWidget->Refresh(petInfo);
  if (button) button->SetIsEnabled(true);
}

// Empties the slot and shows which star its material must have. The star is stored even when out
// of range; 0 or anything above kMaxStar just hides the backdrop.
void ReinforcePetWidget::SetNeedStar(std::uint32_t _star) {
  Clear();
  star = _star;
  engine::UISprite* sprite = bgStarSprite.Get();
  if (sprite == nullptr) return;
  if (_star < 1 || _star > PetReinforceInfoModule::kMaxStar) {
    sprite->gameObject()->SetActive(false);
    return;
  }
  sprite->gameObject()->SetActive(true);
  sprite->spriteName = "JLJM_Icon_star" + std::to_string(_star);
  // Stars 6 and above keep the template's size.
  static constexpr std::int32_t kSizes[5][2] = {{49, 48}, {111, 48}, {111, 98}, {111, 103}, {127, 123}};
  // Star 3 reads entry 2 and becomes 111 by 98. The range check above rules out star 0, so the
  // index cannot wrap around.
  if (_star <= 5) {
    sprite->SetWidth(kSizes[_star - 1][0]);
    sprite->SetHeight(kSizes[_star - 1][1]);
  }
}

void ReinforcePetWidget::SetLock(bool _lock) {
  Clear();
  pet_ui::Shown(lockSprite, _lock);
}

void ReinforcePetWidget::SetVisible(bool _visible) { pet_ui::Shown(parentGO, _visible); }

bool ReinforcePetWidget::IsVisible() const { return parentGO && parentGO->activeSelf(); }

// ---- ReinforceItemWidget ----

ReinforceItemWidget::ReinforceItemWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  rwdItemWidget = std::make_unique<RewardItemWidget>(_parentGO, false);
  rwdItemWidget->SetBtnClick([this] { OnClick(); });
  numberLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NumberLabel");
}

ReinforceItemWidget::~ReinforceItemWidget() = default;

void ReinforceItemWidget::Refresh(std::uint32_t _itemId, std::uint32_t _needNumber) {
  itemId = _itemId;
  needNumber = _needNumber;
  if (rwdItemWidget) rwdItemWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, _itemId, _needNumber, 0));
  const std::uint64_t held = HeldItems(_itemId);
  // Only a short count is coloured: 3 held of 5 needed gives "[ff0000]3[-]/5", while 5 held gives
  // "5/5".
  const std::string format = held < _needNumber ? "[ff0000]{0}[-]/{1}" : "{0}/{1}";
  pet_ui::Text(numberLabel, StringFormat(format, held, _needNumber));
}

void ReinforceItemWidget::OnClick() {
  // Counts again at the tap, so items gained since the last Refresh are seen; with enough held,
  // the tap does nothing.
  if (HeldItems(itemId) >= needNumber) return;
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(itemId);
  if (row == nullptr) return;
  if (GainApproachUI* ui = GainApproachUI::Instance()) ui->Show(row);
}

void ReinforceItemWidget::SetVisible(bool _visible) { pet_ui::Shown(parentGO, _visible); }

bool ReinforceItemWidget::IsVisible() const { return parentGO && parentGO->activeSelf(); }

// ---- PetReinforceMaterialWidget ----

PetReinforceMaterialWidget::PetReinforceMaterialWidget(engine::GameObject* _parentGO,
                                                       std::function<void(ReinforcePetWidget&)> _onPetClick)
    : parentGO(_parentGO) {
  petWidget = std::make_unique<ReinforcePetWidget>(EngineExtends::FindChildWithPath(_parentGO, "PetButton"), std::move(_onPetClick));
  itemWidget = std::make_unique<ReinforceItemWidget>(EngineExtends::FindChildWithPath(_parentGO, "RwdItemWidget"));
}

// Hides both kinds of content, so the slot stays out of sight until the module's Refresh gives it
// a pet or an item. Clearing the pet widget is what forgets a chosen material.
void PetReinforceMaterialWidget::Clear() {
  petWidget->SetVisible(false);
  itemWidget->SetVisible(false);
  petWidget->Clear();
}

// ---- PetReinforceInfoModule ----

PetReinforceInfoModule::PetReinforceInfoModule(engine::GameObject* _parentGO, ReinforceStorageBox _storage)
    : IPetInfoModule(_parentGO), storage(std::move(_storage)) {
  HOTFIX_CTOR(PetReinforceInfoModule, ctor, _parentGO);
  if (_parentGO == nullptr) return;
  using E = EngineExtends;
  for (std::size_t k = 0; k < 6; ++k) {
    const std::string n = std::to_string(k + 1);
    fromStarSpriteList[k] = E::GetChildControl<engine::UISprite>(_parentGO, "StarContainer/FromStarContainer/StarSprite" + n);
    toStarSpriteList[k] = E::GetChildControl<engine::UISprite>(_parentGO, "StarContainer/ToStarContainer/StarSprite" + n);
    // Refresh reads the keys 1 to 6 as ePetValueType, so the number in a row's object name decides
    // which attribute it shows.
    reinforceAttrDict[static_cast<std::int32_t>(k + 1)] =
        std::make_unique<PetReinforceAttr>(E::FindChildWithPath(_parentGO, "AttrContainer/AttrTitleLabel" + n));
  }
  for (std::size_t k = 0; k < kSlots; ++k) {
    // The callback keeps this, so the module has to stay at one address as long as its slots live.
    petWigetList[k] = std::make_unique<PetReinforceMaterialWidget>(
        E::FindChildWithPath(_parentGO, "MaterialContainer/MaterialWidget" + std::to_string(k + 1)),
        [this](ReinforcePetWidget& slot) { onPetSlotClick(slot); });
  }
  requiredPetLabel = E::GetChildControl<engine::UILabel>(_parentGO, "MaterialContainer/RequirePetLabel");
  requiredLevelLabel = E::GetChildControl<engine::UILabel>(_parentGO, "MaterialContainer/RequireLevelLabel");
  costGoldLabel = E::GetChildControl<engine::UILabel>(_parentGO, "MaterialContainer/GoldLabel");
  reinforceButton = UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(
      _parentGO, "ReinforceButton", [this] { OnReinforceClick(); }, MSG_PET_TEAM_UPGRATE_STAR_RES, {});
}

PetReinforceInfoModule::~PetReinforceInfoModule() {
  // OnPreClose normally unsubscribes; this covers a module destroyed while still open. HasInstance
  // is asked first so that a manager already gone is not touched.
  if (listening && PetMgr::HasInstance()) PetMgr::Instance().OnPetUpgrateStarAction.Remove(this, &PetReinforceInfoModule::onUpStar);
}

PetReinforceAttr* PetReinforceInfoModule::GetAttr(std::int32_t _valueType) const {
  const auto it = reinforceAttrDict.find(_valueType);
  return it == reinforceAttrDict.end() ? nullptr : it->second.get();
}

void PetReinforceInfoModule::setFromStarNumber(std::uint32_t _n) {
  // A count outside 1 to 6 leaves the sprites as they are instead of hiding them. A count of 3
  // shows indexes 0 to 2 and hides 3 to 5.
  if (_n < 1 || _n > fromStarSpriteList.size()) return;
  for (std::size_t k = 0; k < fromStarSpriteList.size(); ++k) pet_ui::Shown(fromStarSpriteList[k], k < _n);
}

void PetReinforceInfoModule::setToStarNumber(std::uint32_t _n) {
  if (_n < 1 || _n > toStarSpriteList.size()) return;
  for (std::size_t k = 0; k < toStarSpriteList.size(); ++k) pet_ui::Shown(toStarSpriteList[k], k < _n);
}

void PetReinforceInfoModule::clearSlots() {
  for (auto& slot : petWigetList) slot->Clear();
}

void PetReinforceInfoModule::setButtonUsable(bool _usable) {
  if (reinforceButton) reinforceButton->SetIsEnabled(_usable);
}

void PetReinforceInfoModule::Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  HOTFIX_VOID(PetReinforceInfoModule, Refresh, _petInfo);
  IPetInfoModule::Refresh(std::move(_petInfo));
  if (!msgPetInfo) return;
  const pb::MsgPetInfo& pet = *msgPetInfo;
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
  if (species == nullptr) return;
  // While the tab is hidden the box is not opened here; OnPreOpen does that for the stored record.
  if (IsVisible() && storage.showByReinforce) storage.showByReinforce(pet.star());
  setFromStarNumber(pet.star());
  // This also throws away the chosen materials, so each refresh that gets this far starts the
  // selection again.
  clearSlots();
  // Only the first type picks the step; a species without types counts as Normal.
  const ePetAttributeType type = species->Type.empty() ? ePetAttributeType::ePAT_Normal : species->Type[0];
  const PetUpStarLvConfig* next = PetUpStarLvConfigTool::GetNextStarCfg(type, pet.star(), pet.substar());
  // With no further step, both attribute columns get the same value, both star rows the same
  // count, and the button goes off. That needs a config row for the current star; without one,
  // this branch writes only the three labels.
  if (next == nullptr) {
    pet_ui::Text(requiredPetLabel, MsgCfgTool::GetMsgByMsgId("PetUI_Reinforce_FullStar"));
    pet_ui::Text(costGoldLabel, "");
    pet_ui::Text(requiredLevelLabel, "");
    if (PetStarConfigMgr::Instance().GetConfig(pet.star()) != nullptr) {
      clearSlots();
      for (const auto& [t, attr] : reinforceAttrDict) {
        const auto value = static_cast<std::int32_t>(PetMath::GetAttrValue(static_cast<ePetValueType>(t), pet));
        attr->Refresh(value, value);
      }
      setButtonUsable(false);
      setFromStarNumber(pet.star());
      setToStarNumber(pet.star());
    }
    return;
  }
  if (PetStarConfigTool::GetStarByCfg(next->Star, next->SubStar) == nullptr) return;
  // Pets take the first slots and items follow: with 2 pets and 1 item, indexes 0 and 1 ask for
  // pets and index 2 holds the item. Both loops stop at kSlots.
  for (std::uint32_t k = 0; k < next->NeedPetNumber && k < kSlots; ++k) {
    ReinforcePetWidget* slot = petWigetList[k]->GetPetWidget();
    slot->SetNeedStar(pet.star());
    slot->SetVisible(true);
  }
  for (std::size_t j = 0; j < next->NeedItem.size() && next->NeedPetNumber + j < kSlots; ++j) {
    ReinforceItemWidget* slot = petWigetList[next->NeedPetNumber + j]->GetItemWidget();
    slot->Refresh(next->NeedItem[j], At(next->ItemNumber, j));
    slot->SetVisible(true);
  }
  if (engine::UILabel* gold = costGoldLabel.Get()) {
    gold->SetText(std::to_string(next->CostGold));
    // The colour is written in both cases, so a label once tinted turns white again when the gold
    // suffices.
    gold->color = Gold() < next->CostGold ? engine::Color(255 / 255.0f, 100 / 255.0f, 100 / 255.0f, 1.0f) : engine::Color::white();
  }
  pet_ui::Text(requiredPetLabel, MsgCfgTool::GetMsgCfgFormat("PetUI_ReinforceContent", next->NeedPetNumber, pet.star()));
  // The label prints the required level, not the pet's own: level 18 against a limit of 20 gives a
  // red 20, and level 20 gives a green one.
  const std::string level =
      StringFormat(pet.level() < next->LvLimit ? "[ff5151]{0}[-]" : "[00ff00]{0}[-]", next->LvLimit);
  pet_ui::Text(requiredLevelLabel, MsgCfgTool::GetMsgCfgFormat("PetUI_Reinforce_RequiredPetLv", level));
  setToStarNumber(pet.star() + 1);
  // The preview runs the same attribute math on a copy with the next star and sub-star, so the
  // shown record is not altered.
  pb::MsgPetInfo after = pet;
  after.set_star(next->Star);
  after.set_substar(next->SubStar);
  for (const auto& [t, attr] : reinforceAttrDict) {
    const auto v = static_cast<ePetValueType>(t);
    attr->Refresh(static_cast<std::int32_t>(PetMath::GetAttrValue(v, pet)), static_cast<std::int32_t>(PetMath::GetAttrValue(v, after)));
  }
  setButtonUsable(true);
}

// Returns true only when the pet went into a slot. A material must be unlocked, have the shown
// pet's star and not be chosen already.
bool PetReinforceInfoModule::BagPetClicked(std::uint32_t _bagPos, std::shared_ptr<pb::MsgPetInfo> _petInfo) {
  HOTFIX_RET(PetReinforceInfoModule, BagPetClicked, _bagPos, _petInfo);
  if (!msgPetInfo || !_petInfo || _petInfo->islock() || msgPetInfo->star() > kMaxStar) return false;
  if (_petInfo->star() != msgPetInfo->star() || msgPetInfo->isegg()) return false;
  if (IsSelectPetPos(_bagPos)) return false;
  const PetUpStarLvConfig* row = StepRow(_petInfo->star());
  if (row == nullptr) return false;
  std::uint32_t filled = 0;
  for (const auto& slot : petWigetList) filled += slot->GetPetWidget()->GetPetBagPos() != 0 ? 1 : 0;
  // Item slots have a hidden pet widget too, and its position is 0 like that of a free slot.
  // Without this limit, a third pet for a step that needs 2 would land in an item slot.
  if (filled >= row->NeedPetNumber) return false;
  for (const auto& slot : petWigetList) {
    ReinforcePetWidget* pet = slot->GetPetWidget();
    if (pet->GetPetBagPos() != 0) continue;
    // The pointer is moved out here, so the loop must end right after.
    pet->Refresh(_bagPos, std::move(_petInfo));
    return true;
  }
  return false;
}

// Frees the slot without telling the storage box; onPetSlotClick is the path that does.
// SetNeedStar empties the slot and puts its star backdrop back.
void PetReinforceInfoModule::UnCheck(std::uint32_t _bagPos) {
  for (const auto& slot : petWigetList) {
    ReinforcePetWidget* pet = slot->GetPetWidget();
    if (pet->GetPetBagPos() == _bagPos) pet->SetNeedStar(pet->GetNeedStar());
  }
}

// Position 0 matches any empty slot, so BagPetClicked turns down position 0 as long as one slot is
// free.
bool PetReinforceInfoModule::IsSelectPetPos(std::uint32_t _bagPos) const {
  for (const auto& slot : petWigetList) {
    if (slot->GetPetWidget()->GetPetBagPos() == _bagPos) return true;
  }
  return false;
}

void PetReinforceInfoModule::onPetSlotClick(ReinforcePetWidget& _slot) {
  // The box is told first, because SetNeedStar resets the position to 0 and the slot could then no
  // longer name its pet.
  if (_slot.GetPetBagPos() != 0 && storage.unCheck) storage.unCheck(_slot.GetPetBagPos());
  _slot.SetNeedStar(_slot.GetNeedStar());
}

// Checks level, items, material pets, their number and gold in that order. The first failure ends
// the click, so at most one hint appears and nothing is sent.
void PetReinforceInfoModule::OnReinforceClick() {
  if (!msgPetInfo || msgPetInfo->star() > kMaxStar) return;
  const pb::MsgPetInfo& pet = *msgPetInfo;
  const PetUpStarLvConfig* row = StepRow(pet.star());
  if (row == nullptr) return;
  if (pet.level() < row->LvLimit) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("PetUI_Reinforce_LevelLow"));
    return;
  }
  for (std::size_t j = 0; j < row->NeedItem.size(); ++j) {
    const ItemConfig* item = ItemConfigMgr::Instance().GetConfig(row->NeedItem[j]);
    // An item id without a config row is skipped, so it does not hold the step back.
    if (item == nullptr) continue;
    if (HeldItems(row->NeedItem[j]) < At(row->ItemNumber, j)) {
      pet_ui::Hint(MsgCfgTool::GetMsgCfgFormat("PetUI_Reinforce_LackItem", item->Name.value_or("")));
      return;
    }
  }
  pb::MsgPetTeamUpgrateStarReq req;
  req.set_petid(pet.petobjid());
  for (const auto& slot : petWigetList) {
    const std::shared_ptr<pb::MsgPetInfo>& material = slot->GetPetWidget()->GetPetInfo();
    if (!material) continue;
    // The slots hold shared records that can change after the pick, so egg state and star are
    // checked at sending time. A mismatch ends the click without a hint.
    if (material->isegg() || material->star() != pet.star()) return;
    const ePetCanDeleteType code = PetMgr::Instance().IsCanDeletePet(material->petobjid());
    if (code != ePCDT_None) {
      // The reason's number is part of the text key: a code with value 2 looks up "CantMergePet2",
      // filled with the material's name.
      const std::string key = "CantMergePet" + std::to_string(static_cast<std::int32_t>(code));
      pet_ui::Hint(MsgCfgTool::GetMsgCfgFormat(key, PetTool::GetPetName(material.get(), false)));
      return;
    }
    req.add_materialpetid(material->petobjid());
  }
  // Empty slots were skipped above, so this is where too few pets show up: 1 chosen of 2 needed
  // stops with a hint.
  if (static_cast<std::uint32_t>(req.materialpetid_size()) != row->NeedPetNumber) {
    pet_ui::Hint(MsgCfgTool::GetMsgCfgFormat("PetUI_ReinforceLackMaterial", row->NeedPetNumber));
    return;
  }
  if (Gold() < row->CostGold) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("LackGold"));
    return;
  }
  // Neither the record nor the slots change here; the effect in onUpStar waits for the pet
  // manager's event.
  NetMgr::Instance().SendMsg(MSG_PET_TEAM_UPGRATE_STAR_REQ, req);
}

void PetReinforceInfoModule::onUpStar() {
  engine::GameObject* root = parentGO.Get();
  if (root == nullptr) return;
  // The effect is created once and kept for later star-ups. If it cannot be had, the field stays
  // empty and the next star-up tries again.
  if (!upStarFxGO) {
    engine::GameObject* fx = UILogicToolMgr::Instance().GetUIEffect("UI_SpriteRiseStar", "UI_SpriteRiseStar");
    if (fx == nullptr) return;
    fx->transform()->SetParent(root->transform(), false);
    fx->transform()->SetLocalPosition(engine::Vector3{0.0f, 0.0f, 0.0f});
    fx->transform()->SetLocalScale(engine::Vector3{1.0f, 1.0f, 1.0f});
    upStarFxGO = fx;
  }
  // Off and on again: its animations start from the beginning.
  upStarFxGO->SetActive(false);
  upStarFxGO->SetActive(true);
}

void PetReinforceInfoModule::OnPreOpen() {
  HOTFIX_VOID(PetReinforceInfoModule, OnPreOpen);
  IPetInfoModule::OnPreOpen();
  // Without a pet or its species row, neither the box nor the subscription is set up.
  if (!msgPetInfo || PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(msgPetInfo->petcfgid())) == nullptr) return;
  if (storage.showByReinforce) storage.showByReinforce(msgPetInfo->star());
  // The flag keeps a single subscription even if the tab opens twice without a close, so one
  // star-up runs the handler once.
  if (!listening) {
    listening = true;
    PetMgr::Instance().OnPetUpgrateStarAction.Add(this, &PetReinforceInfoModule::onUpStar);
  }
}

// A star-up that arrives after this plays nothing, as the subscription is gone. The effect object
// is only hidden and serves the next opening.
void PetReinforceInfoModule::OnPreClose() {
  HOTFIX_VOID(PetReinforceInfoModule, OnPreClose);
  IPetInfoModule::OnPreClose();
  if (storage.hide) storage.hide();
  if (listening) {
    listening = false;
    if (PetMgr::HasInstance()) PetMgr::Instance().OnPetUpgrateStarAction.Remove(this, &PetReinforceInfoModule::onUpStar);
  }
  pet_ui::Shown(upStarFxGO, false);
}

void PetReinforceInfoModule::Clear() {
  HOTFIX_VOID(PetReinforceInfoModule, Clear);
  // The record stays: the next refresh replaces it.
  for (auto& sprite : fromStarSpriteList) pet_ui::Shown(sprite, false);
  for (auto& sprite : toStarSpriteList) pet_ui::Shown(sprite, false);
  for (auto& [t, attr] : reinforceAttrDict) attr->Clear();
  // Chosen materials are forgotten too, and the slots stay hidden until a Refresh lays them out
  // again.
  clearSlots();
}

bool PetReinforceInfoModule::IsHaveRedPoint() {
  HOTFIX_RET(PetReinforceInfoModule, IsHaveRedPoint);
  // The null test stands before the last call, so IsCanReinforce never gets a null record; with
  // the function closed, the pet is not looked at.
  return pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_PetReinforce) && msgPetInfo &&
         PetLogicTool::IsCanReinforce(msgPetInfo.get());
}
