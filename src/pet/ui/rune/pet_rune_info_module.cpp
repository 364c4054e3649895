/*
 * Runs the pet's rune tab: the worn runes in their slots, the attributes without and with runes,
 * the suit lines, and the bag's runes by type. Refresh redraws what depends on the pet, while
 * ShowBagContainer and showRuneContainer switch between the type buttons and the list of one type.
 * runeType records that choice: None for the buttons, otherwise the listed type, which the rune
 * events use to redraw the list. The module listens to those events from OnPreOpen until
 * OnPreClose. A click on a rune opens one of two handle containers, one for worn runes and one for
 * bag runes.
 */
#include "pet/ui/rune/pet_rune_info_module.h"

#include <algorithm>
#include <set>

#include "config/tables/achievement_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/hud/describe_ui.h"
#include "pet/manager/pet_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/ui/attr/pet_info_module_attr_label.h"
#include "pet/ui/pet_screen_ports.h"
#include "pet/ui/pet_ui_tool.h"
#include "proto/pet.pb.h"
#include "rune/manager/rune_local_save.h"
#include "rune/manager/rune_mgr.h"
#include "rune/tools/rune_tool.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/effect/effect_tool.h"

namespace {

// The percent is a whole number and is not scaled: 15 gives the suit's name followed by " +15%".
std::string SuitAddText(eRuneTypeDef type, std::uint32_t percent) {
  return MsgCfgTool::GetRuneTypeSuitName(type) + " +" + std::to_string(percent) + "%";
}

}  // namespace

PetRuneInfoModule::PetRuneInfoModule(engine::GameObject* _parentGO) : IPetInfoModule(_parentGO) {
  HOTFIX_CTOR(PetRuneInfoModule, ctor, _parentGO);
  if (_parentGO == nullptr) return;
  auto find = [_parentGO](std::string_view path) { return EngineExtends::FindChildWithPath(_parentGO, path); };
  auto label = [_parentGO](std::string_view path) { return EngineExtends::GetChildControl<engine::UILabel>(_parentGO, path); };
  bagContainerGO = find("BagContainer");
  runeContainerGO = find("RuneContainer");
  equipContainerGO = find("EquipContainer");
  numericContainer = find("NumBgContainer");
  topContainer = find("TopContainer");
  numberLabel = label("BagContainer/NumberContainer/NumberLabel");
  suitNumberLabel = label("RuneContainer/SuitNumberLabel");
  suitAddLabel = label("RuneContainer/SuitAddLabel");
  // Child names count from 1 and the array from 0, so index 0 takes AttrTitleLabel1. Refresh
  // applies the same shift to get the value type, and the two must stay in step.
  for (std::size_t k = 0; k < attrLabels.size(); ++k) {
    attrLabels[k] = std::make_unique<PetInfoModuleAttrLabel>(find("NumBgContainer/AttrContainer/AttrTitleLabel" + std::to_string(k + 1)));
  }
  // The keys are the slot numbers from 1, the same numbers that a rune's pos() is matched against
  // in Refresh.
  for (std::uint32_t k = 1; k <= kSlotNumber; ++k) {
    runeWidgetDict[static_cast<std::int32_t>(k)] = std::make_unique<EquipRuneWidget>(
        find("EquipContainer/RuneButton" + std::to_string(k)), k,
        [this](std::uint32_t slotIndex, const pb::MsgRuneDataInfo* rune) {
          // The handle container is built further down in this constructor, so it is fetched at
          // click time and not captured. Without a pet or a rune the click does nothing.
          if (msgPetInfo && rune != nullptr) GetEquipRuneHandleContainer()->ShowUI(*msgPetInfo, slotIndex, *rune);
        });
  }
  for (std::size_t k = 0; k < kSuitLines; ++k) suitAddLabelList[k] = label("EquipContainer/SuitAddLabel" + std::to_string(k + 1));
  // The order of the buttons must follow the numbers of the rune types: RuneWidget1 opens type 1,
  // RuneWidget2 type 2.
  for (std::size_t k = 0; k < bagRuneButtonList.size(); ++k) {
    bagRuneButtonList[k] = std::make_unique<BagRuneButtonWidget>(
        find("BagContainer/ScrollView/Table/RuneWidget" + std::to_string(k + 1) + "/RuneButton"),
        static_cast<eRuneTypeDef>(k + 1), [this](eRuneTypeDef type) { showRuneContainer(type, true); });
  }
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "RuneContainer/RuneContainer/ScrollView/Grid");
  engine::GameObject* item = find("RuneContainer/RuneContainer/ScrollView/RuneWidget");
  if (grid != nullptr && item != nullptr) {
    // With alphabetic sorting the object name of a cell decides its place, which is why
    // showRuneContainer gives each cell a numbered name.
    runeWidgetGrid = std::make_unique<UIGridTemplate<std::string, RuneBagItemWidget>>(grid, item, engine::UISorting::Alphabetic);
  }
  // This container looks its pet up by id through the pet manager, whereas the bag one below asks
  // for the pet the tab shows at that moment, which is null when there is none.
  equipHandleContainer = std::make_unique<EquipRuneHandleContainer>(
      find("EquipRuneHandleContainer"),
      [](std::uint64_t petId) -> const pb::MsgPetInfo* {
        const PetInfoPtr pet = PetMgr::Instance().GetPetInfoByPetId(petId);
        return pet ? pet.get() : nullptr;
      },
      [] { return pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_RuneReinforce); });
  bagHandleContainer = std::make_unique<BagRuneHandleContainer>(
      find("BagRuneHandleContainer"), [this] { return msgPetInfo.get(); },
      [] { return pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_RuneReinforce); });
  runeSuitInfoContainer = std::make_unique<RuneSuitInfoContainer>(find("EquipContainer/SuitInfoContainer"));
  changeButton = find("EquipContainer/ChangeButton");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "RuneContainer/CloseButton", [this] { ShowBagContainer(true); });
  tools.SetButtonEvent(_parentGO, "TopContainer/NumButton", [this] {
    if (numericContainer) numericContainer->SetActive(!numericContainer->activeSelf());
  });
  tools.SetButtonEvent(_parentGO, "TopContainer/TipButton", [] {
    if (SmallRuleUI* ui = SmallRuleUI::Instance()) ui->ShowUI(eRuleUIType::PetRune);
  });
  tools.SetButtonEvent(_parentGO, "TopContainer/TipButton2", [this] { showRuneChange(); });
  tools.SetButtonEvent(_parentGO, "EquipContainer/ChangeButton", [this] { showRuneChange(); });
  pet_ui::Shown(engine::ObjectRef<engine::GameObject>(find("TopContainer/TipButton2")), false);
}

// A module destroyed while open must still leave the rune events, or they would call into a dead
// object. Inside a destructor this call runs this class's own OnPreClose.
PetRuneInfoModule::~PetRuneInfoModule() {
  if (listening) OnPreClose();
}

// An unknown slot number gives null, and the callers in this module then skip the rune.
EquipRuneWidget* PetRuneInfoModule::GetRuneWidget(std::uint32_t _slot) const {
  const auto it = runeWidgetDict.find(static_cast<std::int32_t>(_slot));
  return it == runeWidgetDict.end() ? nullptr : it->second.get();
}

void PetRuneInfoModule::showRuneChange() {
  const auto& routes = PetScreenPorts::Instance().routes;
  if (routes && msgPetInfo) routes->ShowScriptScreen("RuneChangeUI", "Show", msgPetInfo.get(), nullptr, true);
}

void PetRuneInfoModule::OnPreOpen() {
  HOTFIX_VOID(PetRuneInfoModule, OnPreOpen);
  IPetInfoModule::OnPreOpen();
  // Each opening starts at the type buttons, whatever list was up before.
  ShowBagContainer(true);
  // The flag keeps a second OnPreOpen without a close in between from adding the handlers again.
  if (!listening) {
    listening = true;
    RuneMgr& runes = RuneMgr::Instance();
    runes.OnRuneUpdateAction.Add(this, &PetRuneInfoModule::onRuneUpdate);
    runes.OnRuneRemoveAction.Add(this, &PetRuneInfoModule::onRuneRemove);
    runes.OnRuneLockResAction.Add(this, &PetRuneInfoModule::onRuneLockRes);
    runes.OnRuneEquip.Add(this, &PetRuneInfoModule::onRuneEquip);
  }
}

void PetRuneInfoModule::OnPreClose() {
  HOTFIX_VOID(PetRuneInfoModule, OnPreClose);
  IPetInfoModule::OnPreClose();
  // The next opening's first refresh plays no suit effect.
  if (runeSuitInfoContainer) runeSuitInfoContainer->Clear();
  if (listening) {
    listening = false;
    // The module may outlive the rune manager at shutdown; in that case there is nothing to
    // unsubscribe from.
    if (RuneMgr::HasInstance()) {
      RuneMgr& runes = RuneMgr::Instance();
      runes.OnRuneUpdateAction.Remove(this, &PetRuneInfoModule::onRuneUpdate);
      runes.OnRuneRemoveAction.Remove(this, &PetRuneInfoModule::onRuneRemove);
      runes.OnRuneLockResAction.Remove(this, &PetRuneInfoModule::onRuneLockRes);
      runes.OnRuneEquip.Remove(this, &PetRuneInfoModule::onRuneEquip);
    }
  }
  runeType = eRuneTypeDef::eRDT_None;
  if (runeSuitInfoContainer) runeSuitInfoContainer->Clear();
}

void PetRuneInfoModule::Clear() {
  HOTFIX_VOID(PetRuneInfoModule, Clear);
  IPetInfoModule::Clear();
  for (auto& [slot, widget] : runeWidgetDict) widget->Clear();
  pet_ui::Shown(bagContainerGO, false);
  pet_ui::Shown(runeContainerGO, false);
  pet_ui::Shown(topContainer, false);
  pet_ui::Shown(changeButton, false);
}

void PetRuneInfoModule::Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  HOTFIX_VOID(PetRuneInfoModule, Refresh, _petInfo);
  // Only the base part is cleared. This class's own Clear would also hide the bag and the rune
  // list, and a pet update would then close the view the player is in.
  IPetInfoModule::Clear();
  IPetInfoModule::Refresh(std::move(_petInfo));
  // The handle panels and the numbers panel may still show the previous pet or rune, so a refresh
  // closes them.
  if (equipHandleContainer) equipHandleContainer->SetVisible(false);
  if (bagHandleContainer) bagHandleContainer->SetVisible(false);
  pet_ui::Shown(numericContainer, false);
  pet_ui::Shown(topContainer, true);
  if (!msgPetInfo) return;
  const pb::MsgPetInfo& pet = *msgPetInfo;
  for (std::size_t k = 0; k < attrLabels.size(); ++k) {
    const auto t = static_cast<ePetValueType>(k + 1);
    // The first value leaves out what the runes add, the second is the full value.
    attrLabels[k]->Refresh(PetMath::GetPetAttrValueNoRuneAdd(t, pet), PetMath::GetAttrValue(t, pet));
  }
  // The pet lists only the runes it wears, so a slot whose rune was taken off gets no Refresh
  // below and must be emptied here.
  for (auto& [slot, widget] : runeWidgetDict) widget->Clear();
  suitAddListHandle();
  for (const pb::MsgRuneDataInfo& rune : pet.runedata()) {
    if (EquipRuneWidget* widget = GetRuneWidget(rune.pos())) widget->Refresh(rune);
  }
  runeSuitInfoContainer->Refresh(pet);
  // Asked after the container's Refresh, which has just taken in the new runes.
  if (runeSuitInfoContainer->IsSuitChanged() && equipContainerGO) {
    EffectTool::PlayUIEffectOnce(equipContainerGO.Get(), "UI_RuneSuit");
  }
  pet_ui::Shown(changeButton, true);
}

// Returns one line per complete set, in the order of each set's first rune. Five runes of a type
// with SuitNumber 2 pair up as 0 with 1 and 2 with 3; the fifth stays alone, so the type gives two
// lines.
std::vector<std::string> PetRuneInfoModule::SuitLines(
    const google::protobuf::RepeatedPtrField<pb::MsgRuneDataInfo>& _runes) {
  std::vector<std::string> lines;
  std::set<std::string> counted;
  for (int i = 0; i < _runes.size(); ++i) {
    const pb::MsgRuneDataInfo& first = _runes.Get(i);
    // A rune already used in a set cannot start another one, so none is counted twice.
    if (!counted.insert(first.runeid()).second) continue;
    const auto type = static_cast<eRuneTypeDef>(first.runetype());
    const RuneTypeConfig* row = RuneTypeConfigMgr::Instance().GetConfig(type);
    if (row == nullptr) continue;
    std::uint32_t size = 1;
    // The set's first rune alone may already complete it.
    if (size >= row->SuitNumber) {
      lines.push_back(SuitAddText(type, row->SuitPercent));
      continue;
    }
    for (int j = i + 1; j < _runes.size(); ++j) {
      const pb::MsgRuneDataInfo& other = _runes.Get(j);
      if (other.runetype() != first.runetype() || counted.count(other.runeid()) != 0) continue;
      counted.insert(other.runeid());
      // Stopping at a full set leaves the remaining runes of the type uncounted, free to form the
      // next set. If the loop runs out first, there is no line.
      if (++size >= row->SuitNumber) {
        lines.push_back(SuitAddText(type, row->SuitPercent));
        break;
      }
    }
  }
  return lines;
}

void PetRuneInfoModule::suitAddListHandle() {
  // All lines are blanked first, so a set that is no longer complete leaves no old text, even when
  // the pet wears no rune.
  for (auto& line : suitAddLabelList) pet_ui::Text(line, "");
  if (!msgPetInfo || msgPetInfo->runedata().empty()) return;
  const std::vector<std::string> lines = SuitLines(msgPetInfo->runedata());
  // Three lines hold every set of six slots while each set needs two runes or more.
  for (std::size_t k = 0; k < lines.size() && k < suitAddLabelList.size(); ++k) pet_ui::Text(suitAddLabelList[k], lines[k]);
}

void PetRuneInfoModule::ShowBagContainer(bool _visible) {
  pet_ui::Shown(bagContainerGO, _visible);
  pet_ui::Shown(runeContainerGO, !_visible);
  // When the rune list is shown, runeType is left alone here; showRuneContainer sets it right
  // after this call.
  if (!_visible) return;
  runeType = eRuneTypeDef::eRDT_None;
  for (auto& button : bagRuneButtonList) button->SetNewMark(RuneMgr::Instance().IsHaveNewRune(button->GetRuneType()));
}

// Above the minimum the count is rounded up to an even number by integer division: 13 gives 14 / 2
// * 2 = 14, and 14 gives 15 / 2 * 2 = 14.
std::uint32_t PetRuneInfoModule::GridSize(std::size_t _runeCount) {
  if (_runeCount <= kMinGridSize) return kMinGridSize;
  return static_cast<std::uint32_t>((_runeCount + 1) / 2 * 2);
}

// Names the empty cells that fill the grid up, taking turns between a low and a high counter; an
// odd rune count starts with the high one. With 9 runes in a grid of 12 the high counter starts at
// 6, and the names are 999007, 999001 and 999008.
std::vector<std::string> PetRuneInfoModule::FillerNames(std::size_t _runeCount) {
  const std::uint32_t size = GridSize(_runeCount);
  std::uint32_t counterA = 0;
  std::uint32_t counterB = size / 2;
  bool useB = _runeCount % 2 == 1;
  std::vector<std::string> names;
  for (std::size_t c = _runeCount; c < size; ++c) {
    std::uint32_t& counter = useB ? counterB : counterA;
    ++counter;
    names.push_back(std::to_string(counter + 999000u));
    useB = !useB;
  }
  return names;
}

void PetRuneInfoModule::showRuneContainer(eRuneTypeDef _type, bool _reposition) {
  HOTFIX_VOID(PetRuneInfoModule, showRuneContainer, static_cast<std::int32_t>(_type), _reposition);
  const RuneMgr& runes = RuneMgr::Instance();
  pet_ui::Text(numberLabel, std::to_string(runes.GetTotalNumber()) + "/" + std::to_string(RuneMgr::kMaxBagNumber));
  ShowBagContainer(false);
  runeType = _type;
  const RuneTypeConfig* row = RuneTypeConfigMgr::Instance().GetConfig(_type);
  // A type without a config row shows a suit number and a percent of 0.
  const std::uint32_t suitNumber = row != nullptr ? row->SuitNumber : 0;
  pet_ui::Text(suitNumberLabel,
               MsgCfgTool::GetMsgCfgFormat("PetUI_Rune_SuitNameNumber", MsgCfgTool::GetRuneTypeName(_type), suitNumber));
  pet_ui::Text(suitAddLabel, SuitAddText(_type, row != nullptr ? row->SuitPercent : 0));
  if (!runeWidgetGrid) return;
  std::vector<const pb::MsgRuneBagData*> ofType;
  std::vector<std::string> keys;
  for (const auto& [index, entry] : runes.GetAllRuneData()) {
    if (entry.runedata().runetype() != static_cast<std::uint32_t>(_type)) continue;
    ofType.push_back(&entry);
    keys.push_back(entry.runedata().runeid());
  }
  runeWidgetGrid->DeleteNoInList(keys);
  // Highest sort index first. The stable sort keeps runes with equal indexes in the bag's order,
  // so a redraw does not swap them.
  std::stable_sort(ofType.begin(), ofType.end(), [](const pb::MsgRuneBagData* a, const pb::MsgRuneBagData* b) {
    return RuneTool::GetRuneSortIndex(a->runedata()) > RuneTool::GetRuneSortIndex(b->runedata());
  });
  // Finds the cell by key and adds one only if the grid has none, so a rune that stays in the list
  // keeps its cell across redraws.
  auto cell = [this](const std::string& key) {
    RuneBagItemWidget* item = runeWidgetGrid->GetValue(key);
    if (item == nullptr) {
      item = runeWidgetGrid->Add(key, std::make_unique<RuneBagItemWidget>(
                                          [this](std::uint32_t index, const pb::MsgRuneDataInfo& rune) {
                                            GetBagRuneHandleContainer()->ShowUI(index, rune);
                                          }));
    }
    return item;
  };
  for (std::size_t i = 0; i < ofType.size(); ++i) {
    if (RuneBagItemWidget* item = cell(ofType[i]->runedata().runeid())) {
      item->Refresh(ofType[i]->index(), ofType[i]->runedata());
      // Rune names start at 100001 and filler names at 999001. Both have six digits, so text order
      // equals number order and the runes come before the empty cells.
      item->SetName(std::to_string(i + 100001));
    }
  }
  const std::vector<std::string> fillers = FillerNames(ofType.size());
  for (std::size_t c = 0; c < fillers.size(); ++c) {
    // Fillers are looked up by a plain count from "0", which is separate from the object name that
    // places them.
    if (RuneBagItemWidget* item = cell(std::to_string(c))) {
      item->Clear();
      item->SetName(fillers[c]);
    }
  }
  // Must follow the naming, because the layout sorts by the names set above.
  if (engine::UIGrid* grid = runeWidgetGrid->GetUIGrid()) grid->Reposition();
  // The list scrolls to its start only when the player opens a type; redraws from rune events pass
  // false and leave the scroll position.
  if (_reposition) runeWidgetGrid->SpringBegin(engine::Vector3{-38.0f, 29.0f, 0.0f}, 50.0f);
}

// Which rune changed does not matter, since the whole list is built again. While the type buttons
// are up there is no list to redraw.
void PetRuneInfoModule::onRuneUpdate(std::uint32_t) {
  if (runeType != eRuneTypeDef::eRDT_None) showRuneContainer(runeType, false);
}

void PetRuneInfoModule::onRuneRemove(std::uint32_t) {
  if (runeType != eRuneTypeDef::eRDT_None) showRuneContainer(runeType, false);
}

// A lock answer redraws only the handle panels that are open; the list itself is not rebuilt here.
void PetRuneInfoModule::onRuneLockRes(const pb::MsgRuneLockRes&) {
  if (equipHandleContainer && equipHandleContainer->IsVisible()) equipHandleContainer->Refresh();
  if (bagHandleContainer && bagHandleContainer->IsVisible()) bagHandleContainer->Refresh();
}

void PetRuneInfoModule::onRuneEquip(const pb::MsgRuneEquipRes& _res) {
  // Pet 0 is the server's refusal: no rune went on.
  if (_res.petid() == 0) return;
  // The slot to play the effect on comes from the bag panel's LastRunePos, not from the answer.
  if (EquipRuneWidget* widget = GetRuneWidget(bagHandleContainer->LastRunePos)) widget->PlayEffect();
}

void PetRuneInfoModule::OnSystemFunctionUpdateAction() {
  HOTFIX_VOID(PetRuneInfoModule, OnSystemFunctionUpdateAction);
  IPetInfoModule::OnSystemFunctionUpdateAction();
  equipHandleContainer->OnSystemFunctionUpdateAction();
  bagHandleContainer->OnSystemFunctionUpdateAction();
}

// New runes alone are not enough: while the rune function is closed the tab shows no red point.
bool PetRuneInfoModule::IsHaveRedPoint() {
  HOTFIX_RET(PetRuneInfoModule, IsHaveRedPoint);
  return pet_ui::IsFunctionOpen(eFunctionTokenType::eFTT_Rune) && RuneLocalSave::Instance().GetNewRuneSize() > 0;
}
