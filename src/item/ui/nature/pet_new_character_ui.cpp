/*
 * Runs the screen that redraws a pet's nature: the player pays, a draw is requested, the buttons
 * spin to the result, and the player keeps the old nature or takes the new one. OnWash asks the
 * cost panel whether it can pay and sends the request; OnDrawRes swaps the draw controls for the
 * decision controls and starts the spin; SendChoice answers, and OnReplaceRes brings the draw
 * controls back. The material pet is chosen through a selector policy handed to the shared pet
 * picker, which reports back to the cost panel. Server answers and item changes are listened to
 * between OnPreOpen and OnPreClose.
 */
#include "item/ui/nature/pet_new_character_ui.h"

#include <algorithm>
#include <string>

#include "config/tables/pet_config.h"
#include "config/tables/pet_evolution_config.h"
#include "config/tables/store_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "item/manager/item_mgr.h"
#include "mainui/hud/describe_ui.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/reward/reward_item_widget.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/common/common_pet_select_ui.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_ui_tool.h"
#include "pet/ui/widgets/pet_icon_widget.h"
#include "proto/msg_types.h"
#include "proto/pet_growth.pb.h"
#include "store/currency/currency_mgr.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

// A species without a config row gives -1 instead of a rank.
std::int32_t RankOf(const pb::MsgPetInfo& pet) {
  const PetConfig* row = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
  return row == nullptr ? -1 : static_cast<std::int32_t>(row->Rank);
}

// A missing constant reads as 0, so callers get a number without checking the row.
std::uint32_t ConstUInt(const char* key) {
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig(key);
  return row != nullptr ? row->GetUIntValue() : 0u;
}

}  // namespace

// ---- material picker policy ----

void PetNewCharacterPetSelector::InitContainer(engine::GameObject* _parentGO) {
  // Stored before the null check, since OnPreClose hides this same panel later. Children that
  // aren't found leave their member unset, and the other methods test for that.
  panel = _parentGO;
  if (_parentGO == nullptr) return;
  _parentGO->SetActive(true);
  auto label = [&](const char* path) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(_parentGO, path);
    return go != nullptr ? go->GetComponent<engine::UILabel>() : nullptr;
  };
  titleLabel = label("BgContainer/WenziLabel2");
  tipLabel = label("DownContainer/Label");
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(_parentGO, "TopContainer/PetButton")) {
    petIconWidget = std::make_unique<PetIconWidget>(icon, false);
  }
  if (engine::GameObject* button = EngineExtends::FindChildWithPath(_parentGO, "DownContainer/Button")) {
    confirmButton = button->GetComponent<engine::UIButton>();
  }
}

// The id list is ignored: the icon follows SelectedPetInfo, which OnAdd and OnRemove keep up to
// date.
void PetNewCharacterPetSelector::RefreshContainer(const std::vector<std::uint64_t>&, bool) {
  if (!petIconWidget) return;
  if (SelectedPetInfo != nullptr) {
    petIconWidget->Refresh(SelectedPetInfo);
  } else {
    petIconWidget->Clear();
  }
}

// The rank must match exactly; a higher-ranked pet is refused just like a lower one.
bool PetNewCharacterPetSelector::RankFits(const pb::MsgPetInfo& _petInfo) const { return RankOf(_petInfo) == NeedRank; }

// Drops the pet being washed, so it can't pay for itself, along with eggs and pets of another
// rank. Locked pets still pass here and are caught by IsForbid and OnAdd.
bool PetNewCharacterPetSelector::Fliter(const pb::MsgPetInfo& _petInfo) {
  if (_petInfo.petobjid() == SelfPetObjId || _petInfo.isegg()) return false;
  return RankFits(_petInfo);
}

// Applies the same lock, sign and deletion tests as OnAdd, but without a hint. Keep the two in
// step, or a pet could look available here and be refused on adding.
bool PetNewCharacterPetSelector::IsForbid(const pb::MsgPetInfo& _petInfo) {
  return _petInfo.isegg() || !RankFits(_petInfo) || _petInfo.islock() || _petInfo.getsign() == 1 ||
         static_cast<int>(PetMgr::Instance().IsCanDeletePet(_petInfo.petobjid())) != 0;
}

// Refusals are tested in a fixed order, so a pet that fails several tests shows one hint: deletion
// reason first, then the lock, then the sign. A refused pet leaves the list and the earlier choice
// untouched.
bool PetNewCharacterPetSelector::OnAdd(std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) {
  HOTFIX_RET(PetNewCharacterPetSelector, OnAdd, _petIds, _petInfo);
  if (const int reason = static_cast<int>(PetMgr::Instance().IsCanDeletePet(_petInfo.petobjid())); reason != 0) {
    // The reason number is part of the message key, so reason 2 looks up "CantConvertPet2"; a new
    // reason needs its own text.
    pet_ui::Hint(MsgCfgTool::GetMsgCfgFormat("CantConvertPet" + std::to_string(reason), PetTool::GetPetName(&_petInfo, true)));
    return false;
  }
  if (_petInfo.islock()) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("PetNewCharacterPetSelector_0"));
    return false;
  }
  if (_petInfo.getsign() == 1) {
    pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("PetNewCharacterUI_HatchedEggTip"));
    return false;
  }
  // Clearing first keeps the choice to a single pet: adding a second one replaces the first.
  _petIds.clear();
  _petIds.push_back(_petInfo.petobjid());
  // A copy is stored, so the choice doesn't depend on how long the caller's object lives.
  SelectedPetInfo = std::make_shared<pb::MsgPetInfo>(_petInfo);
  return true;
}

// The choice is dropped whichever pet is passed, and an id that isn't in the list simply erases
// nothing.
bool PetNewCharacterPetSelector::OnRemove(std::vector<std::uint64_t>& _petIds, const pb::MsgPetInfo& _petInfo) {
  SelectedPetInfo = nullptr;
  _petIds.erase(std::remove(_petIds.begin(), _petIds.end(), _petInfo.petobjid()), _petIds.end());
  return true;
}

void PetNewCharacterPetSelector::OnPreOpen() {
  if (engine::UIButton* button = confirmButton.Get()) {
    // Bound again on each opening because OnPreClose swaps in an empty handler. The picker is
    // closed before the choice is reported, and the reported pet may be null, which clears the
    // cost panel's choice.
    UILogicToolMgr::Instance().SetButtonEvent(button, [this] {
      if (closePicker) {
        closePicker();
      } else if (CommonPetSelectUI* picker = CommonPetSelectUI::Instance()) {
        picker->SetVisible(false, false);
      }
      if (onSelect) onSelect(SelectedPetInfo);
    });
  }
  if (petIconWidget) petIconWidget->Clear();
}

void PetNewCharacterPetSelector::OnPreClose() {
  // The panel is shared with the picker's other users.
  pet_ui::Shown(panel, false);
  // The confirm button belongs to the shared panel too, so this selector's handler is taken off
  // it; otherwise another user's confirm would report to this cost panel.
  if (engine::UIButton* button = confirmButton.Get()) UILogicToolMgr::Instance().SetButtonEvent(button, [] {});
}

// ---- cost panel ----

PetNewCharacterSelectItem::PetNewCharacterSelectItem(engine::GameObject* _root, std::function<PetNewCharacterTarget()> _target)
    : root(_root), target(std::move(_target)) {
  // Both constants are read once here. The gold price is a starting value, which Refresh
  // overwrites as soon as a wash row is known.
  itemId = ConstUInt("PetCharasteristic_ItemId");
  goldRequire = ConstUInt("PetCharasteristic_CostGold");
  if (_root == nullptr) return;
  if (engine::GameObject* gold = EngineExtends::FindChildWithPath(_root, "ItemButton1/RwdItemWidget")) {
    goldWidget = std::make_unique<RewardItemWidget>(gold, false);
    if (engine::GameObject* black = EngineExtends::FindChildWithPath(gold, "BlackSprite")) black->SetActive(false);
  }
  if (engine::GameObject* icon = EngineExtends::FindChildWithPath(_root, "ItemButton2/PetButton")) {
    petIconWidget = std::make_unique<PetIconWidget>(icon, false);
    addSprite = EngineExtends::FindChildWithPath(icon, "AddSprite");
    maskSprite = EngineExtends::FindChildWithPath(icon, "MaskSprite");
    UILogicToolMgr::Instance().SetButtonEvent(icon, "", [this] { showPetSelect(); });
  }
  if (engine::GameObject* rank = EngineExtends::FindChildWithPath(_root, "ItemButton2/RankSprite")) {
    rankSprite = rank->GetComponent<engine::UISprite>();
  }
  // The tip button is a child of the root's parent, not of the root, so the search starts one
  // level up.
  if (engine::Transform* parent = _root->transform()->parent()) {
    if (EngineExtends::FindChildWithPath(parent->gameObject(), "TipButton") != nullptr) {
      UILogicToolMgr::Instance().SetButtonEvent(parent->gameObject(), "TipButton", [] {
        if (SmallRuleUI* rule = SmallRuleUI::Instance()) rule->ShowUIByValue(43);
      });
    }
  }
  // Confirming in the picker lands in onSelect, which stores the pet and redraws the panel.
  petSelector.onSelect = [this](std::shared_ptr<pb::MsgPetInfo> pet) { onSelect(std::move(pet)); };
}

PetNewCharacterSelectItem::~PetNewCharacterSelectItem() = default;

// More than a query: a failed check shows a hint, and a missing material pet also opens the
// picker. Call it on a real attempt to pay, not to decide how a button looks.
bool PetNewCharacterSelectItem::CanUse() {
  HOTFIX_RET(PetNewCharacterSelectItem, CanUse);
  switch (UseType) {
    case PetNewCharacterSelectUseType::ePNCSUT_GoldAndPet:
      // Gold is tested before the pet, so a player who is short of gold isn't sent to the picker.
      // Holding exactly the price is enough.
      if (CurrencyMgr::Instance().GetCurrencyNumber(eCurrencyType::eCT_Gold) < goldRequire) {
        pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("ItemSynthesisLeftContainer_2"));
        return false;
      }
      if (selectPetInfo != nullptr) return true;
      pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("PetNewCharacterSelectItem_2"));
      showPetSelect();
      return false;
    case PetNewCharacterSelectUseType::ePNCSUT_Item:
      if (ItemMgr::Instance().GetItemNumber(itemId) > 0) return true;
      pet_ui::Hint(MsgCfgTool::GetMsgByMsgId("PetNewCharacterSelectItem_0"));
      return false;
  }
  // Reached for a use type that no case handles; it is logged and refused, so no request goes out
  // with it.
  ELOG_ERROR("PetNewCharacterSelectItem: unknown use type {}", static_cast<std::uint32_t>(UseType));
  return false;
}

// Selects no pet despite the name: it clears the choice in both the panel and the selector, then
// looks up the wash row again for the current target's rank.
void PetNewCharacterSelectItem::AutoSelect() {
  HOTFIX_VOID(PetNewCharacterSelectItem, AutoSelect);
  const PetNewCharacterTarget t = target ? target() : PetNewCharacterTarget{};
  selectPetInfo = nullptr;
  petSelector.SelectedPetInfo = nullptr;
  // Without a target or a species row there is no wash row either, and the code below copes with a
  // null washCfg.
  const PetConfig* species = t.pet ? PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(t.pet->petcfgid())) : nullptr;
  washCfg = species != nullptr ? PetWashCharacterConfigMgr::Instance().GetConfig(species->Rank) : nullptr;
  Refresh();
}

void PetNewCharacterSelectItem::Refresh() {
  HOTFIX_VOID(PetNewCharacterSelectItem, Refresh);
  // A rank without a wash row keeps the constant's price and asks for no rank it could meet.
  if (washCfg != nullptr) goldRequire = washCfg->CostGold;
  if (goldWidget) goldWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Gold, 0, goldRequire, 0));
  if (petIconWidget) {
    if (selectPetInfo != nullptr) {
      petIconWidget->Refresh(selectPetInfo);
    } else {
      petIconWidget->Clear();
    }
  }
  // The plus sign and the mask stand for an empty slot, so they show exactly while no pet is
  // chosen.
  pet_ui::Shown(addSprite, selectPetInfo == nullptr);
  pet_ui::Shown(maskSprite, selectPetInfo == nullptr);
  // Without a wash row the sprite keeps whatever rank it showed before.
  if (engine::UISprite* sprite = rankSprite.Get(); sprite != nullptr && washCfg != nullptr) {
    PetTool::SetPetRankSprite(sprite, washCfg->NeedRankPet, false);
  }
}

// Sets the selector up from the panel's present state before handing it over; rank and target are
// read now because the target can differ between openings.
void PetNewCharacterSelectItem::showPetSelect() {
  HOTFIX_VOID(PetNewCharacterSelectItem, showPetSelect);
  const PetNewCharacterTarget t = target ? target() : PetNewCharacterTarget{};
  // Starting from the present choice means that confirming without a change reports the same pet
  // back.
  petSelector.SelectedPetInfo = selectPetInfo;
  petSelector.NeedRank = washCfg != nullptr ? static_cast<std::int32_t>(washCfg->NeedRankPet) : -1;
  petSelector.SelfPetObjId = t.pet ? t.pet->petobjid() : 0;
  // A set openPicker takes the place of the shared picker screen; closePicker does the same for
  // closing.
  if (openPicker) {
    openPicker(&petSelector);
  } else if (CommonPetSelectUI* picker = CommonPetSelectUI::Instance()) {
    picker->Show(&petSelector);
  }
}

// A null pet is a valid argument: it empties the slot, and Refresh brings back the plus sign and
// the mask.
void PetNewCharacterSelectItem::onSelect(std::shared_ptr<pb::MsgPetInfo> _pet) {
  selectPetInfo = std::move(_pet);
  Refresh();
}

// The request names the material pet by container and index, not by id, so the place is looked up
// at the time of the call. With no pet chosen or no place found, the message stays at its
// defaults.
pb::MsgPetPosInfo PetNewCharacterSelectItem::SelectPetPos() const {
  pb::MsgPetPosInfo pos;
  if (petSelector.SelectedPetInfo == nullptr) return pos;
  if (const auto place = PetMgr::Instance().GetPetContainerPosByPetId(petSelector.SelectedPetInfo->petobjid())) {
    pos.set_container(static_cast<std::uint32_t>(place->ePCT));
    pos.set_posindex(place->index);
  }
  return pos;
}

// ---- nature buttons ----

PetNewCharacterUI::CharacterButton::CharacterButton(PetNewCharacterUI& _ui, engine::GameObject* _go, std::uint32_t _id)
    : CharacteristicsId(_id), ui(_ui) {
  // A missing object still yields a button without parts, so the list keeps one entry per id.
  if (_go == nullptr) return;
  button = _go->GetComponent<engine::UIButton>();
  selectSprite = EngineExtends::FindChildWithPath(_go, "SlectSprite");
  highlightSprite = EngineExtends::FindChildWithPath(_go, "YellowSprite");
  // The check sits in the tap handler and not in PerformClick, so a direct PerformClick still
  // works while taps are blocked.
  UILogicToolMgr::Instance().SetButtonEvent(_go, "", [this] {
    if (ui.CanClick()) PerformClick();
  });
  SetHighlight(false);
}

void PetNewCharacterUI::CharacterButton::PerformClick() { ui.onChareacterButtonClick(CharacteristicsId); }

void PetNewCharacterUI::CharacterButton::SetHighlight(bool _on) {
  pet_ui::Shown(selectSprite, _on);
  pet_ui::Shown(highlightSprite, _on);
}

// Reads the sprite's own flag, so a hidden parent doesn't count as unlit.
bool PetNewCharacterUI::CharacterButton::IsHighlighted() const {
  return highlightSprite && highlightSprite->activeSelf();
}

// Lists the ids to light, from the one after the start up to the target, crossing the wrap on the
// way. If there were 24 buttons, 3 to 5 would run j from 3 to 28: 4, 5, up to 24, then 1 to 5, 26
// steps. From 23 to 2 it is just 24, 1, 2. An equal start and target give one full lap.
std::vector<std::uint32_t> PetNewCharacterUI::SpinSteps(std::uint32_t _current, std::uint32_t _target) {
  std::vector<std::uint32_t> steps;
  const std::uint32_t n = kButtons;
  // A start outside the buttons counts as the last one, so the first step lights button 1.
  if (_current < 1 || _current > n) _current = n;
  // A target without a button laps once back to where the spin started.
  const std::uint32_t t = (_target >= 1 && _target <= n) ? _target : _current;
  // The remainder plus one keeps each id within 1 to n, which lets OnDrawRes index the button list
  // without a check. The list is never empty, as the start is at most n and the end at least n.
  for (std::uint32_t j = _current; j <= t + n - 1; ++j) steps.push_back(j % n + 1);
  return steps;
}

// ---- screen ----

PetNewCharacterTarget PetNewCharacterUI::Target() const {
  // A set callback wins over the pet screen. Otherwise the pet shown in PetNewUI is used, and if
  // there is none the result has a null pet, which callers must test.
  if (target) return target();
  PetNewCharacterTarget t;
  if (auto* petUI = dynamic_cast<PetNewUI*>(FindExistingUI("PetNewUI")); petUI != nullptr && petUI->GetCurrenctPetInfo() != nullptr) {
    // A snapshot: later changes in the pet screen don't reach it, so callers ask again each time
    // they need the target.
    t.pet = std::make_shared<pb::MsgPetInfo>(*petUI->GetCurrenctPetInfo());
    t.container = static_cast<std::uint32_t>(petUI->GetPetContainerType());
    t.index = petUI->GetCurrentPetIndex();
  }
  return t;
}

std::string PetNewCharacterUI::StatsText(std::uint32_t _id) const {
  return PetTool::GetCharacteristicsStatsString(CharacteristicsConfigMgr::Instance().GetConfig(_id), true);
}

// The id is applied last because OnInitUICtrl lights nature 1, which would otherwise override the
// one asked for.
void PetNewCharacterUI::ShowUI(std::uint32_t _characteristicsId) {
  HOTFIX_VOID(PetNewCharacterUI, ShowUI, _characteristicsId);
  CheckLoadResource();
  SetVisible(true, false);
  onChareacterButtonClick(_characteristicsId);
}

// Natures can be browsed while the draw button is visible and enabled. Once the decision controls
// replace it, taps on the nature buttons are ignored, so they can't disturb the spin.
bool PetNewCharacterUI::CanClick() const {
  const engine::UIButton* wash = washButton.Get();
  return wash != nullptr && wash->gameObject()->activeInHierarchy() && wash->enabled();
}

// Returns 0 when nothing is lit, which is free for that use because button ids start at 1.
std::uint32_t PetNewCharacterUI::HighlightedId() const {
  return lastClickCharacterButton != nullptr && lastClickCharacterButton->IsHighlighted() ? lastClickCharacterButton->CharacteristicsId : 0u;
}

void PetNewCharacterUI::onChareacterButtonClick(std::uint32_t _id) {
  HOTFIX_VOID(PetNewCharacterUI, onChareacterButtonClick, _id);
  // The old light goes out before the range check, so an id without a button leaves nothing lit.
  if (lastClickCharacterButton != nullptr) lastClickCharacterButton->SetHighlight(false);
  // Nature 25 has no button: nothing is lit, the last button stays where the next spin starts.
  if (_id >= 1 && _id <= characterButtons.size()) {
    lastClickCharacterButton = characterButtons[_id - 1].get();
    lastClickCharacterButton->SetHighlight(true);
  }
  // The text follows the id even when no button matches it.
  pet_ui::Text(detailLabel, StatsText(_id));
}

void PetNewCharacterUI::OnInitUICtrl() {
  HOTFIX_VOID(PetNewCharacterUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  detailLabel = GetChildControl<engine::UILabel>("CenterContainer/TopContainer/DetailLabel");
  petDetailLabel = GetChildControl<engine::UILabel>("CenterContainer/DownContainer/Possess/DetaillLabel");
  washButton = GetChildControl<engine::UIButton>("CenterContainer/WashButton");
  replaceButton = GetChildControl<engine::UIButton>("CenterContainer/ReplaceButton");
  cancelButton = GetChildControl<engine::UIButton>("CenterContainer/CancelButton");
  closeButton = GetChildControl<engine::UIButton>("BgContainer/CloseButton");
  possess = EngineExtends::FindChildWithPath(root, "CenterContainer/DownContainer/Possess");
  succeedContainer = EngineExtends::FindChildWithPath(root, "SucceedContainer");
  oldCharacterisiticLabel = GetChildControl<engine::UILabel>("SucceedContainer/Label1");
  newCharacterisiticLabel = GetChildControl<engine::UILabel>("SucceedContainer/Label2");
  pet_ui::Shown(succeedContainer, false);
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (succeedContainer) tools.SetButtonEvent(succeedContainer.Get(), "BlackMasking/NextButton", [this] { pet_ui::Shown(succeedContainer, false); });
  // Ids run from 1 and list positions from 0, so button k sits at k - 1; an entry is added even
  // for a missing child, or the later ones would shift.
  for (std::uint32_t k = 1; k <= kButtons; ++k) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(root, "CharacterContainer/Character" + std::to_string(k));
    characterButtons.push_back(std::make_shared<CharacterButton>(*this, go, k));
  }
  selectItemGO = EngineExtends::FindChildWithPath(root, "CenterContainer/DownContainer/SelectItem");
  // The panel gets a way to ask for the target, not the target itself, so it sees the pet that is
  // current when it asks.
  selectItem = std::make_unique<PetNewCharacterSelectItem>(selectItemGO.Get(), [this] { return Target(); });
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "CenterContainer/WashButton", [this] { OnWash(); },
                                               MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, nullptr);
  // Replace and cancel share one answer message, since both send the same request with a different
  // flag.
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "CenterContainer/ReplaceButton", [this] { SendChoice(true); },
                                               MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES, nullptr);
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "CenterContainer/CancelButton", [this] { SendChoice(false); },
                                               MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES, nullptr);
  tools.SetButtonEvent(root, "BgContainer/CloseButton", [this] { OnClose(); });
  // Has to follow the button loop and the label lookup, because it lights a button and writes the
  // detail text.
  onChareacterButtonClick(1);
  ShowDrawGroup(true);
}

void PetNewCharacterUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  if (selectItem) selectItem->AutoSelect();
  // Removing the old subscription first keeps a repeated opening from leaving two of them, each
  // refreshing the panel.
  ItemMgr::Instance().OnItemSyncAction.Remove(itemSync);
  itemSync = ItemMgr::Instance().OnItemSyncAction.Add([this] {
    if (selectItem) selectItem->Refresh();
  });
  NetMgr::Instance().RegMsgAction(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, this, &PetNewCharacterUI::OnDrawRes);
  NetMgr::Instance().RegMsgAction(MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES, this, &PetNewCharacterUI::OnReplaceRes);
}

// Undoes what OnPreOpen registered; a listener added there needs its removal here, or it would go
// on calling a closed screen.
void PetNewCharacterUI::OnPreClose() {
  BaseUI::OnPreClose();
  ItemMgr::Instance().OnItemSyncAction.Remove(itemSync);
  itemSync = 0;
  NetMgr::Instance().UnRegMsgAction(MSG_PET_CHANGECHARACTERISTIC_DRAW_RES, this, &PetNewCharacterUI::OnDrawRes);
  NetMgr::Instance().UnRegMsgAction(MSG_PET_CHANGECHARACTERISTIC_REPLACE_RES, this, &PetNewCharacterUI::OnReplaceRes);
}

// Switches between two exclusive groups: wash button and cost panel, or replace, cancel and the
// pet's present nature. The close button belongs to neither and stays.
void PetNewCharacterUI::ShowDrawGroup(bool _draw) {
  if (engine::UIButton* b = washButton.Get()) b->gameObject()->SetActive(_draw);
  pet_ui::Shown(selectItemGO, _draw);
  if (engine::UIButton* b = replaceButton.Get()) b->gameObject()->SetActive(!_draw);
  if (engine::UIButton* b = cancelButton.Get()) b->gameObject()->SetActive(!_draw);
  pet_ui::Shown(possess, !_draw);
}

// The cancel button's own flag doubles as the record that a drawn nature awaits a decision;
// OnClose relies on it.
bool PetNewCharacterUI::IsReplaceGroupShown() const {
  const engine::UIButton* cancel = cancelButton.Get();
  return cancel != nullptr && cancel->gameObject()->activeSelf();
}

// The close button is included, so the player can neither decide nor leave by it until the spin
// has ended.
void PetNewCharacterUI::SetDecideButtons(bool _enabled) {
  for (const auto* ref : {&replaceButton, &cancelButton, &closeButton}) {
    if (engine::UIButton* b = ref->Get()) b->SetIsEnabled(_enabled);
  }
}

void PetNewCharacterUI::OnWash() {
  HOTFIX_VOID(PetNewCharacterUI, OnWash);
  if (selectItem == nullptr || !selectItem->CanUse()) {
    // No request goes out on this path, so no answer can end the button's wait; the refusal is
    // reported instead.
    UILogicToolMgr::Instance().MarkRequestRefused();
    return;
  }
  const PetNewCharacterTarget t = Target();
  pb::MsgPetChangeCharacteristicDrawReq req;
  req.set_usetype(static_cast<std::uint32_t>(selectItem->UseType));
  req.mutable_petposinfo()->set_container(t.container);
  req.mutable_petposinfo()->set_posindex(t.index);
  *req.mutable_washpetposinfo() = selectItem->SelectPetPos();
  NetMgr::Instance().SendMsg(MSG_PET_CHANGECHARACTERISTIC_DRAW_REQ, req);
  // Clears the material pet, so it must come after SelectPetPos has filled the request; earlier,
  // the place would be empty.
  selectItem->AutoSelect();
}

void PetNewCharacterUI::OnDrawRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgPetChangeCharacteristicDrawRes>(std::move(_data), "pets", "nature draw answer");
  if (!res) return;
  // Done before the refusal check, so the wash button works again after a refused draw as well.
  if (engine::UIButton* b = washButton.Get()) b->SetIsEnabled(true);
  // Nature 0 is the server's refusal: nothing was drawn or paid, the draw buttons stay.
  if (res->drawpetcharacteristic() == 0) return;
  const PetNewCharacterTarget t = Target();
  const std::uint32_t current = t.pet ? t.pet->characterstictype() : 0u;
  const std::uint32_t drawn = res->drawpetcharacteristic();
  pet_ui::Text(petDetailLabel, StatsText(current));
  ShowDrawGroup(false);
  SetDecideButtons(false);
  // The success panel's texts are written now, while the pet's old nature is still at hand;
  // OnReplaceRes merely shows the panel.
  pet_ui::Text(oldCharacterisiticLabel, StatsText(current));
  pet_ui::Text(newCharacterisiticLabel, StatsText(drawn));
  // The spin starts from the button last lit, or from the first if none has been.
  const std::uint32_t from = lastClickCharacterButton != nullptr ? lastClickCharacterButton->CharacteristicsId : 1u;
  std::vector<std::shared_ptr<ISwitchObject>> objects;
  for (const std::uint32_t id : SpinSteps(from, drawn)) objects.push_back(characterButtons[id - 1]);
  const bool hasButton = drawn >= 1 && drawn <= kButtons;
  spinning = true;
  auto group = std::make_shared<ISwitchAround>(std::move(objects), nullptr, kSpinStep, 0.0f);
  // An earlier spin is stopped first, so two of them can't light buttons at the same time.
  engine::StopRoutine(spin);
  // The decision buttons come back in this end callback, so a spin that is stopped early needs
  // another way to enable them. The drawn id is captured by value because the answer is gone by
  // then.
  spin = SwitchAroundTool::DoSwitchAround({group}, nullptr, [this, drawn, hasButton] {
    spinning = false;
    // A drawn nature without a button ends with nothing lit and the labels on the drawn nature.
    if (!hasButton) onChareacterButtonClick(drawn);
    SetDecideButtons(true);
  });
}

// True takes the drawn nature, false keeps the old one; the request carries no pet or nature.
void PetNewCharacterUI::SendChoice(bool _isReplace) {
  pb::MsgPetChangeCharacteristicReplaceReq req;
  req.set_isreplace(_isReplace);
  NetMgr::Instance().SendMsg(MSG_PET_CHANGECHARACTERISTIC_REPLACE_REQ, req);
}

void PetNewCharacterUI::OnReplaceRes(NetMsgData _data) {
  const auto res = ParseOrLog<pb::MsgPetChangeCharacteristicReplaceRes>(std::move(_data), "pets", "nature choice answer");
  if (!res) return;
  // Both outcomes return to the draw controls; the success panel appears only if the nature was
  // replaced.
  ShowDrawGroup(true);
  if (res->isreplace()) pet_ui::Shown(succeedContainer, true);
}

// With no decision pending the screen closes at once. Otherwise a yes/no box asks first, and yes
// counts as declining the drawn nature: the refusal is sent, then the screen is hidden. Any other
// answer leaves the decision open.
void PetNewCharacterUI::OnClose() {
  HOTFIX_VOID(PetNewCharacterUI, OnClose);
  if (!IsReplaceGroupShown()) {
    SetVisible(false, false);
    return;
  }
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgByMsgId("PetNewCharacterUI_CloseTip"),
                    [this] {
                      SendChoice(false);
                      SetVisible(false, false);
                    },
                    nullptr, true);
}
