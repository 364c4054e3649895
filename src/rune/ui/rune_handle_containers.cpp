/*
 * Fills and drives two rune panels that share one base: the base binds the labels and holds a copy
 * of the shown rune with its index, and the subclasses add the buttons for a bag rune or a worn
 * rune. ShowUI stores the rune through RefreshUI, makes the panel visible and passes the position
 * to the operator buttons. Click handlers act on that stored copy, through RuneMgr for equipping
 * and taking off, or through the RuneScreenHosts callbacks for other screens. Hiding a panel keeps
 * the copy; Clear drops it.
 */
#include "rune/ui/rune_handle_containers.h"

#include <fmt/format.h>

#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_widget.h"
#include "proto/pet.pb.h"
#include "core/services/messenger.h"
#include "rune/manager/rune_mgr.h"
#include "rune/tools/rune_tool.h"
#include "rune/ui/rune_screen_hosts.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

// A null parent leaves the references empty, and the later methods test each one before use.
// Template parts are looked up by path, so renaming a child in the template silently detaches it
// here.
BaseRuneHandleContainer::BaseRuneHandleContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel");
  if (engine::GameObject* button = EngineExtends::FindChildWithPath(_parentGO, "RuneButton")) {
    runeWidget = std::make_unique<RuneWidget>(button, nullptr, false);
  }
  nameLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "NameLabel");
  mainStatsLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MainStatsLabel");
  prefixStatsLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "PrefixStatsLabel");
  for (std::size_t i = 0; i < kSubStats; ++i) {
    // Label names count from 1 while the array counts from 0: i = 0 binds "SubStatsLabel1", i = 3
    // binds "SubStatsLabel4".
    subStatsLabelList[i] = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, fmt::format("SubStatsContainer/SubStatsLabel{}", i + 1));
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  for (const char* path : {"CloseButton", "BlurButton"}) {
    // The callback keeps a raw this, so the panel must outlive its buttons' use; the deleted copy
    // operations keep that pointer tied to one object.
    if (EngineExtends::FindChildWithPath(_parentGO, path) != nullptr) tools.SetButtonEvent(_parentGO, path, [this] { SetVisible(false); });
  }
}

// The broadcast goes out on every call, even when the state does not change or the object is gone,
// so listeners must accept repeats.
void BaseRuneHandleContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
  Messenger::Broadcast(MsgEventType::PETNEWUI_BASERUNE_VISIBLE_STATE, _visible);
}

bool BaseRuneHandleContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

namespace {

// Joins the stat's name and its formatted value with a space; the type is passed to the value
// formatter too, because how a value reads depends on it.
std::string StatText(const pb::MsgRuneStatsInfo& _stat) {
  const auto type = static_cast<eRuneStatsType>(_stat.statstype());
  return fmt::format("{} {}", RuneTool::GetRuneStatsName(type), RuneTool::GetRuneStatsValue(type, _stat.statsvalue()));
}

void Text(const engine::ObjectRef<engine::UILabel>& _label, const std::string& _text) {
  if (engine::UILabel* label = _label.Get()) label->SetText(_text);
}

void Shown(const engine::ObjectRef<engine::UILabel>& _label, bool _shown) {
  if (engine::UILabel* label = _label.Get()) label->gameObject()->SetActive(_shown);
}

}  // namespace

// _rune must not refer to the panel's own runeDataInfo: Clear resets that before the new value is
// copied in.
void BaseRuneHandleContainer::RefreshUI(std::uint32_t _runeIndex, const pb::MsgRuneDataInfo& _rune) {
  Clear();
  runeIndex = _runeIndex;
  runeDataInfo = _rune;
  if (runeWidget) runeWidget->Refresh(_rune);
  Text(nameLabel, RuneTool::GetRuneName(_rune));
  Text(mainStatsLabel, StatText(_rune.mainstats()));
  // Clear has hidden all four labels, so only those filled here reappear. A rune with two sub
  // stats shows labels 1 and 2; a fifth sub stat would be ignored.
  for (int i = 0; i < _rune.substats_size() && i < static_cast<int>(kSubStats); ++i) {
    Text(subStatsLabelList[static_cast<std::size_t>(i)], StatText(_rune.substats(i)));
    Shown(subStatsLabelList[static_cast<std::size_t>(i)], true);
  }
  ShowLevel();
}

// Touches only the rune state and its labels: the name and main stat texts stay, and so does the
// panel's visibility. The closing ShowLevel blanks the level, since no rune is held by then.
void BaseRuneHandleContainer::Clear() {
  runeIndex = 0;
  runeDataInfo.reset();
  Shown(prefixStatsLabel, false);
  for (const auto& label : subStatsLabelList) Shown(label, false);
  ShowLevel();
}

void BaseRuneHandleContainer::ShowLevel() {
  // A rune of lv 12 reads "+12"; with no rune held the text is empty.
  if (lvLabel) lvLabel->SetText(runeDataInfo ? fmt::format("+{}", runeDataInfo->lv()) : std::string());
}

void BaseRuneHandleContainer::Refresh() { ShowLevel(); }

BagRuneHandleContainer::BagRuneHandleContainer(engine::GameObject* _parentGO,
                                               std::function<const pb::MsgPetInfo*()> _currentPet,
                                               std::function<bool()> _isReinforceOpen)
    : BaseRuneHandleContainer(_parentGO), currentPet(std::move(_currentPet)), isReinforceOpen(std::move(_isReinforceOpen)) {
  if (_parentGO == nullptr) return;
  equipButton = EngineExtends::FindChildWithPath(_parentGO, "EquipButton");
  reinforceButton = EngineExtends::FindChildWithPath(_parentGO, "ReinforceButton");
  converButton = EngineExtends::FindChildWithPath(_parentGO, "ConverButton");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "EquipButton", [this] { OnEquipClick(); });
  if (reinforceButton) tools.SetButtonEvent(_parentGO, "ReinforceButton", [this] { OnReinforceClick(); });
  if (converButton) tools.SetButtonEvent(_parentGO, "ConverButton", [this] { OnConvertClick(); });
  if (EngineExtends::FindChildWithPath(_parentGO, "SaleButton") != nullptr) {
    tools.SetButtonEvent(_parentGO, "SaleButton", [this] { OnSaleClick(); });
  }
}

// A pending reinforce opening is cancelled with the panel, so no screen pops up after it is
// destroyed.
BagRuneHandleContainer::~BagRuneHandleContainer() { engine::StopRoutine(reinforceDelay); }

// The bag is addressed as owner 0 with the bag index as the slot, where the worn-rune panel passes
// the pet's object id.
void BagRuneHandleContainer::ShowUI(std::uint32_t _bagIndex, const pb::MsgRuneDataInfo& _rune) {
  RefreshUI(_bagIndex, _rune);
  SetVisible(true);
  if (engine::GameObject* go = converButton.Get()) go->SetActive(_rune.originrarity() == 0);
  const auto& operatorButtons = RuneScreenHosts::Instance().refreshOperatorButtons;
  if (operatorButtons) operatorButtons(parentGO.Get(), 0, _bagIndex, _rune);
}

void BagRuneHandleContainer::Refresh() {
  // An empty panel takes the same path as a rune that is no longer found: both give null and end
  // hidden.
  const pb::MsgRuneDataInfo* now = runeDataInfo ? RuneMgr::Instance().GetRuneByRuneId(runeDataInfo->runeid()) : nullptr;
  if (now == nullptr) {
    // Sold, converted or equipped meanwhile: nothing is left to act on.
    Clear();
    SetVisible(false);
    return;
  }
  // ShowUI gets a local copy, so the rune it reads does not depend on the manager's storage while
  // the panel is rebuilt and callbacks run.
  const pb::MsgRuneDataInfo copy = *now;
  ShowUI(runeIndex, copy);
}

// A missing isReinforceOpen counts as closed. ShowUI does not call this, so the layout stays as
// the last call left it.
void BagRuneHandleContainer::OnSystemFunctionUpdateAction() {
  const bool open = isReinforceOpen && isReinforceOpen();
  if (engine::GameObject* go = equipButton.Get()) {
    go->transform()->SetLocalPosition(engine::Vector3{kEquipX, open ? kEquipYWithReinforce : kEquipYAlone, 0.0f});
  }
  if (engine::GameObject* go = reinforceButton.Get()) go->SetActive(open);
}

void BagRuneHandleContainer::OnEquipClick() {
  // The pet is asked for at click time, so the rune goes to the pet on screen now, not the one
  // shown when the panel opened.
  const pb::MsgPetInfo* pet = currentPet ? currentPet() : nullptr;
  if (pet == nullptr) {
    SetVisible(false);
    return;
  }
  if (!runeDataInfo) return;
  if (const pb::MsgRuneDataInfo* held = RuneMgr::Instance().GetRuneByIndex(runeIndex)) LastRunePos = held->pos();
  RuneMgr::Instance().EquipRune(runeIndex, pet->petobjid());
  SetVisible(false);
}

void BagRuneHandleContainer::OnReinforceClick() {
  if (!runeDataInfo) return;
  SetVisible(false);
  // Stopping the earlier timer means two clicks within the delay open the screen once, for the
  // later click's rune.
  engine::StopRoutine(reinforceDelay);
  // The panel is hidden by then and may show another rune: the screen opens on this one.
  reinforceDelay = CoDelegator::DelaySecondsAction(kReinforceDelaySeconds, [index = runeIndex, rune = *runeDataInfo] {
    // The host callback is read when the delay ends, not at the click; if none is set then,
    // nothing opens.
    const auto& show = RuneScreenHosts::Instance().showReinforce;
    if (show) show(0, index, rune);
  });
}

void BagRuneHandleContainer::OnConvertClick() {
  if (!runeDataInfo) return;
  // The refusal comes before hiding, so the panel stays open under the hint.
  if (runeDataInfo->islock()) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("BagRuneHandleContainer_0"));
    return;
  }
  // Hiding does not clear runeDataInfo, so it can still be passed on below.
  SetVisible(false);
  pb::MsgRunePosInfo pos;
  pos.set_groupid(0);
  pos.set_slotindex(runeIndex);
  const auto& show = RuneScreenHosts::Instance().showConvertNew;
  if (show) show(*runeDataInfo, pos);
}

void BagRuneHandleContainer::OnSaleClick() {
  if (!runeDataInfo) return;
  const auto& show = RuneScreenHosts::Instance().showConvert;
  // The callback takes no rune: the held one only gates the click, and the screen opens without a
  // selection from here.
  if (show) show();
  SetVisible(false);
}

EquipRuneHandleContainer::EquipRuneHandleContainer(engine::GameObject* _parentGO,
                                                   std::function<const pb::MsgPetInfo*(std::uint64_t)> _findPet,
                                                   std::function<bool()> _isReinforceOpen)
    : BaseRuneHandleContainer(_parentGO), findPet(std::move(_findPet)), isReinforceOpen(std::move(_isReinforceOpen)) {
  if (_parentGO == nullptr) return;
  reinforceButton = EngineExtends::FindChildWithPath(_parentGO, "ReinforceButton");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  if (reinforceButton) tools.SetButtonEvent(_parentGO, "ReinforceButton", [this] { OnReinforceClick(); });
  tools.SetButtonEvent(_parentGO, "UnEquipButton", [this] { OnTakeOffClick(); });
}

EquipRuneHandleContainer::~EquipRuneHandleContainer() { engine::StopRoutine(reinforceDelay); }

void EquipRuneHandleContainer::ShowUI(const pb::MsgPetInfo& _petInfo, std::uint32_t _slotIndex,
                                      const pb::MsgRuneDataInfo& _rune) {
  Clear();
  // Six slots, 0 to 5: a seventh index would address a slot the pet does not have.
  if (_slotIndex > kMaxSlotIndex) return;
  msgPetInfo = _petInfo;
  RefreshUI(_slotIndex, _rune);
  SetVisible(true);
  const auto& operatorButtons = RuneScreenHosts::Instance().refreshOperatorButtons;
  if (operatorButtons) operatorButtons(parentGO.Get(), _petInfo.petobjid(), _slotIndex, _rune);
}

// Does nothing until a pet and a rune have been shown.
void EquipRuneHandleContainer::Refresh() {
  if (!msgPetInfo || !runeDataInfo) return;
  const pb::MsgPetInfo* pet = findPet ? findPet(msgPetInfo->petobjid()) : nullptr;
  if (pet == nullptr) {
    // The pet left the player: nothing is left to act on.
    Clear();
    // Clear belongs to the base and drops only the rune, so the pet is reset separately.
    msgPetInfo.reset();
    SetVisible(false);
    return;
  }
  const pb::MsgPetInfo petCopy = *pet;
  // This must be a copy: ShowUI clears runeDataInfo first, which would destroy a rune passed by
  // reference to it.
  pb::MsgRuneDataInfo rune = *runeDataInfo;
  for (const pb::MsgRuneDataInfo& worn : petCopy.runedata()) {
    // Matched by rune id, not by slot. With no match the held copy is shown again, under the same
    // slot index.
    if (worn.runeid() == rune.runeid()) rune = worn;
  }
  ShowUI(petCopy, runeIndex, rune);
}

void EquipRuneHandleContainer::OnSystemFunctionUpdateAction() {
  if (engine::GameObject* go = reinforceButton.Get()) go->SetActive(isReinforceOpen && isReinforceOpen());
}

namespace {

// Reports full from kMaxBagNumber upwards and shows the hint itself, so callers just return.
bool RuneBagFull() {
  if (RuneMgr::Instance().GetTotalNumber() < RuneMgr::kMaxBagNumber) return false;
  UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("EquipRuneHandleContainer_RuneBagFull"));
  return true;
}

}  // namespace

void EquipRuneHandleContainer::OnTakeOffClick() {
  if (!msgPetInfo || !runeDataInfo) {
    SetVisible(false);
    return;
  }
  if (RuneBagFull()) return;
  // Pet and slot are captured by value, so the answer applies to the rune asked about even if the
  // panel shows another one by then.
  const std::uint64_t petId = msgPetInfo->petobjid();
  const std::uint32_t slot = runeIndex;
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgByMsgId("EquipRuneHandleContainer_UnEquip"),
                    [this, petId, slot] { confirmTakeOff(petId, slot); }, nullptr, true);
}

// Works from its arguments alone and reads no panel state. If the bag has filled up, the hint
// appears and no request is made.
void EquipRuneHandleContainer::confirmTakeOff(std::uint64_t _petId, std::uint32_t _slotIndex) {
  if (RuneBagFull()) return;
  pb::MsgRunePosInfo pos;
  pos.set_groupid(_petId);
  pos.set_slotindex(_slotIndex);
  RuneMgr::Instance().TakeOffRune(pos);
  SetVisible(false);
}

void EquipRuneHandleContainer::OnReinforceClick() {
  if (!msgPetInfo) {
    SetVisible(false);
    return;
  }
  if (!runeDataInfo) return;
  SetVisible(false);
  engine::StopRoutine(reinforceDelay);
  // Everything needed is copied into the callback, so the panel may be cleared or refilled during
  // the delay. The pet's object id goes along as the owner, where the bag panel passes 0.
  reinforceDelay = CoDelegator::DelaySecondsAction(
      kReinforceDelaySeconds, [petId = msgPetInfo->petobjid(), index = runeIndex, rune = *runeDataInfo] {
        const auto& show = RuneScreenHosts::Instance().showReinforce;
        if (show) show(petId, index, rune);
      });
}
