#include "rune/ui/rune_handle_containers.h"

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_widget.h"
#include "proto/pet.pb.h"
#include "rune/manager/rune_mgr.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

BaseRuneHandleContainer::BaseRuneHandleContainer(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  if (_parentGO == nullptr) return;
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel");
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "CloseButton", [this] { SetVisible(false); });
}

void BaseRuneHandleContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool BaseRuneHandleContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void BaseRuneHandleContainer::Refresh() {
  if (lvLabel) lvLabel->SetText(rune ? "+" + std::to_string(rune->lv()) : std::string());
}

BagRuneHandleContainer::BagRuneHandleContainer(engine::GameObject* _parentGO,
                                               std::function<const pb::MsgPetInfo*()> _currentPet)
    : BaseRuneHandleContainer(_parentGO), currentPet(std::move(_currentPet)) {
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "EquipButton", [this] { OnEquipClick(); });
}

void BagRuneHandleContainer::ShowUI(std::uint32_t _bagIndex, const pb::MsgRuneDataInfo& _rune) {
  bagIndex = _bagIndex;
  rune = _rune;
  Refresh();
  SetVisible(true);
}

void BagRuneHandleContainer::OnEquipClick() {
  const pb::MsgPetInfo* pet = currentPet ? currentPet() : nullptr;
  if (pet == nullptr) {
    SetVisible(false);
    return;
  }
  const pb::MsgRuneDataInfo* held = RuneMgr::Instance().GetRuneByIndex(bagIndex);
  if (held == nullptr || !rune) return;
  LastRunePos = held->pos();
  RuneMgr::Instance().EquipRune(bagIndex, pet->petobjid());
  SetVisible(false);
}

EquipRuneHandleContainer::EquipRuneHandleContainer(engine::GameObject* _parentGO) : BaseRuneHandleContainer(_parentGO) {
  if (_parentGO != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "TakeOffButton", [this] { OnTakeOffClick(); });
  }
}

void EquipRuneHandleContainer::ShowUI(const pb::MsgPetInfo& _petInfo, std::uint32_t _slotIndex,
                                      const pb::MsgRuneDataInfo& _rune) {
  petId = _petInfo.petobjid();
  slotIndex = _slotIndex;
  rune = _rune;
  Refresh();
  SetVisible(true);
}

void EquipRuneHandleContainer::OnTakeOffClick() {
  if (RuneMgr::Instance().GetTotalNumber() > RuneMgr::kMaxBagNumber - 1) {
    UIDialogHooks::Instance().ShowHint(MsgCfgTool::GetMsgByMsgId("EquipRuneHandleContainer_RuneBagFull"));
    return;
  }
  // The take-off request and its confirmation belong to the rune subsystem's own panel.
}
