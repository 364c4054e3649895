/*
 * Draws pet runes from protobuf messages onto child controls looked up by name, and passes clicks
 * on to actions given by the owner. The slot and bag item widgets wrap a RuneWidget whose click
 * handler leads back into them, while the type button hooks its own click. A bag item takes its
 * new mark from RuneLocalSave, which a click also updates. The suit panel counts runes per type,
 * turns the counts into complete sets through the rune type table, and keeps the previous result
 * for IsSuitChanged.
 */
#include "rune/ui/rune_widgets.h"

#include <map>

#include <fmt/format.h>

#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_widget.h"
#include "proto/pet.pb.h"
#include "rune/manager/rune_local_save.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/effect/effect_tool.h"

void RuneView::Bind(engine::GameObject* _go) {
  runeSprite = EngineExtends::GetChildControl<engine::UISprite>(_go, "RuneSprite");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_go, "LvLabel");
}

void RuneView::Show(const pb::MsgRuneDataInfo& _rune) {
  if (runeSprite) {
    runeSprite->gameObject()->SetActive(true);
    runeSprite->spriteName = "fuwen_bg" + std::to_string(_rune.rarity());
  }
  // Level 0 gives an empty label instead of "+0", level 5 gives "+5". The empty text is set too,
  // so that a level left from an earlier rune goes away.
  if (lvLabel) lvLabel->SetText(_rune.lv() == 0 ? std::string() : fmt::format("+{}", _rune.lv()));
}

void RuneView::Clear() {
  if (runeSprite) runeSprite->gameObject()->SetActive(false);
  if (lvLabel) lvLabel->SetText("");
}

// The click handler keeps this, so the widget must stay at its address while runeWidget can call
// it. Slots count from 1: slot 3 gives the effect "UI_RuneInset3" and index 2 for the action,
// while slot 0 would wrap the unsigned index around.
EquipRuneWidget::EquipRuneWidget(engine::GameObject* _parentGO, std::uint32_t _slot, ClickAction _onClick)
    : runeIndex(_slot),
      effectName(fmt::format("UI_RuneInset{}", _slot)),
      onClick(std::move(_onClick)),
      runeWidget(
          _parentGO,
          [this](const pb::MsgRuneDataInfo& _rune) {
            if (onClick) onClick(runeIndex - 1, &_rune);
          },
          true) {
  Clear();
}

void EquipRuneWidget::Refresh(const pb::MsgRuneDataInfo& _rune) { runeWidget.Refresh(_rune); }

void EquipRuneWidget::Clear() {
  runeWidget.Clear();
  runeWidget.SetVisible(true);
}

void EquipRuneWidget::PlayEffect() {
  if (engine::GameObject* go = runeWidget.GetGameObject()) EffectTool::PlayUIEffectOnce(go, effectName);
}

BagRuneButtonWidget::BagRuneButtonWidget(engine::GameObject* _parentGO, eRuneTypeDef _type,
                                         std::function<void(eRuneTypeDef)> _onClick)
    : parentGO(_parentGO), runeType(_type), onClick(std::move(_onClick)) {
  if (_parentGO == nullptr) return;
  newMark = EngineExtends::FindChildWithPath(_parentGO, "NewSprite");
  SetNewMark(false);
  if (auto* label = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "RuneLabel")) {
    label->SetText(MsgCfgTool::GetRuneTypeName(_type));
  }
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { OnClick(); });
}

void BagRuneButtonWidget::OnClick() {
  if (onClick) onClick(runeType);
  // Runs last, so a mark that the action turns on is hidden again. The action must not destroy
  // this button, as its members are used here.
  SetNewMark(false);
}

void BagRuneButtonWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool BagRuneButtonWidget::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void BagRuneButtonWidget::SetNewMark(bool _show) {
  if (newMark) newMark->SetActive(_show);
}

bool BagRuneButtonWidget::IsNewMarkShown() const { return newMark && newMark->activeSelf(); }

void RuneBagItemWidget::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  runeWidget = std::make_unique<RuneWidget>(_parentGO, [this](const pb::MsgRuneDataInfo&) { OnClick(); }, false);
  newMark = EngineExtends::FindChildWithPath(_parentGO, "NewSprite");
  SetNewMark(false);
}

void RuneBagItemWidget::Clear() {
  bagIndex = 0;
  if (runeWidget) {
    runeWidget->Clear();
    runeWidget->SetVisible(true);
  }
  SetNewMark(false);
}

void RuneBagItemWidget::Refresh(std::uint32_t _bagIndex, const pb::MsgRuneDataInfo& _rune) {
  bagIndex = _bagIndex;
  if (runeWidget) runeWidget->Refresh(_rune);
  // Asked again on each refresh, because the item may have shown another rune before, whose mark
  // must not stay.
  SetNewMark(RuneLocalSave::Instance().IsNewRune(_rune.runeid()));
}

void RuneBagItemWidget::SetNewMark(bool _show) {
  if (engine::GameObject* go = newMark.Get()) go->SetActive(_show);
}

bool RuneBagItemWidget::IsNewMarkShown() const { return newMark && newMark->activeSelf(); }

void RuneBagItemWidget::OnClick() {
  const pb::MsgRuneDataInfo* rune = GetRune();
  if (rune == nullptr) return;
  // The read may refresh the bag and so this item: the action gets a copy.
  const pb::MsgRuneDataInfo shown = *rune;
  RuneLocalSave::Instance().ReadRune(shown.runeid());
  SetNewMark(false);
  if (onClick) onClick(bagIndex, shown);
}

RuneSuitInfoContainer::RuneSuitInfoContainer(engine::GameObject* _parentGO) {
  if (_parentGO == nullptr) return;
  titleSprite = EngineExtends::FindChildWithPath(_parentGO, "TitleSprite");
  for (std::size_t n = 0; n < kLines; ++n) {
    const std::string line = fmt::format("SuitAddLabel{}", n + 1);
    suitNameLabels[n] = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, line + "/NewLabel");
    suitNumberLabels[n] = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, line);
  }
}

void RuneSuitInfoContainer::Refresh(const pb::MsgPetInfo& _petInfo) {
  // Another pet drops the old suits first, so prevTypes ends up without a value below and
  // IsSuitChanged returns false after that pet's first refresh.
  if (_petInfo.petobjid() != petObjId) {
    petObjId = _petInfo.petobjid();
    types.reset();
  }
  std::map<std::uint32_t, std::uint32_t> perType;
  for (const pb::MsgRuneDataInfo& rune : _petInfo.runedata()) ++perType[rune.runetype()];
  std::vector<std::pair<std::uint32_t, std::uint32_t>> groups(perType.begin(), perType.end());
  // Most runes first; the map's order keeps equal counts by type number.
  std::stable_sort(groups.begin(), groups.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  // A moved-from optional still counts as holding a value, so the emplace that follows is needed
  // to start from an empty list.
  prevTypes = std::move(types);
  types.emplace();
  std::size_t line = 0;
  const auto text = [](const engine::ObjectRef<engine::UILabel>& label, const std::string& value) {
    if (engine::UILabel* l = label.Get()) l->SetText(value);
  };
  for (const auto& [type, count] : groups) {
    const auto t = static_cast<eRuneTypeDef>(type);
    const RuneTypeConfig* row = RuneTypeConfigMgr::Instance().GetConfig(t);
    // A set of no runes is no set.
    if (row == nullptr || row->SuitNumber == 0) continue;
    // The check above also keeps the divisor from being 0. With 5 runes of a type whose SuitNumber
    // is 2, 5 / 2 gives two sets and two lines; the fifth rune adds nothing.
    for (std::uint32_t sets = count / row->SuitNumber; sets > 0; --sets) {
      if (line < kLines) {
        text(suitNameLabels[line], MsgCfgTool::GetMsgCfgFormat("PetUI_Rune_SuitNameNumber", MsgCfgTool::GetRuneTypeName(t),
                                                               row->SuitNumber));
        text(suitNumberLabels[line], fmt::format("{} +{}%", MsgCfgTool::GetRuneTypeSuitName(t), row->SuitPercent));
      }
      // Sets past the last line still go into types, so a fourth set counts for IsSuitChanged
      // though no label shows it. line may then exceed kLines, and the clearing loop below does
      // not run.
      types->push_back(t);
      ++line;
    }
  }
  if (engine::GameObject* title = titleSprite.Get()) title->SetActive(line > 0);
  for (std::size_t n = line; n < kLines; ++n) {
    text(suitNameLabels[n], "");
    text(suitNumberLabels[n], "");
  }
}

bool RuneSuitInfoContainer::IsSuitChanged() const {
  if (!prevTypes || !types) return false;
  // Going from one set to two, or swapping one set for another, counts as a change; going from two
  // to one fails the size test.
  return *types != *prevTypes && types->size() >= prevTypes->size();
}
