/*
 * Runs the training tab: stat icons on top, below them either the level-up panel or the
 * break-through panel, and the stats now against those at the end of the stage. RefreshModule
 * chooses the panel by whether every stat has reached the stage maximum. One-key training has no
 * loop of its own: each redraw of the level-up panel sends the next request while the mode is on,
 * and the refresh with the new pet record drives the following step. Listeners are added on
 * opening and removed on closing or destruction.
 */
#include "pet/ui/train/pet_train_info_module.h"

#include <algorithm>

#include "config/tables/item_config.h"
#include "config/tables/pet_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/ui/ui_controls.h"
#include "engine/ui/ui_widget.h"
#include "mainui/approach/approach_ports.h"
#include "mainui/approach/gain_approach_ui.h"
#include "mainui/reward/reward_item_widget.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_train_mgr.h"
#include "pet/math/pet_math.h"
#include "pet/pet_ports.h"
#include "pet/tools/pet_growth_rules.h"
#include "pet/tools/pet_logic_tool.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/attr/pet_info_module_attr_label.h"
#include "pet/ui/convert/sandbag_convert_ui.h"
#include "pet/ui/pet_ui_tool.h"
#include "pet/ui/star/pet_screen_effect.h"
#include "proto/msg_types.h"
#include "proto/pet_growth.pb.h"
#include "proto/pet_train.pb.h"
#include "ui/dialog/common_rule_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

const engine::Vector3 kHintOffset{450.0f, 0.0f, 0.0f};

void HintAt(const std::string& key) {
  if (const auto& hints = PetPorts::Instance().hints) hints->ShowHint(MsgCfgTool::GetMsgByMsgId(key), &kHintOffset);
}

// Id 0 or a missing holdings port counts as holding none, so callers need no check of their own.
std::uint32_t Held(std::uint32_t itemId) {
  const auto& holdings = PetPorts::Instance().holdings;
  return holdings != nullptr && itemId != 0 ? holdings->GetItemNumber(itemId) : 0u;
}

const PetConfig* Species(const pb::MsgPetInfo& pet) {
  return PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet.petcfgid()));
}

std::uint32_t StageMax(const pb::MsgPetInfo& pet) {
  return PetTrainConfigTool::GetMaxLevel(pet.pettraindegreeinfo().degree(), pet.pettraindegreeinfo().subdegree());
}

}  // namespace

// ---- item slot

PetTrainItemWidget::PetTrainItemWidget(engine::GameObject* _parentGO, std::function<void(std::uint32_t)> _onClick)
    : parentGO(_parentGO) {
  // With no object there is no icon, and Refresh and Clear then only keep the id up to date.
  if (_parentGO == nullptr) return;
  icon = std::make_unique<RewardItemWidget>(_parentGO, false);
  // The id is read at the moment of the click, because the slot is refilled with other items
  // later. An empty slot has id 0 and ignores the click.
  icon->SetBtnClick([this, click = std::move(_onClick)] {
    if (click && itemId != 0) click(itemId);
  });
  addSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "AddSprite");
  maskingSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "MaskingSprite");
}

PetTrainItemWidget::~PetTrainItemWidget() = default;

void PetTrainItemWidget::Refresh(std::uint32_t _itemId) {
  itemId = _itemId;
  if (!icon) return;
  // With none held, the item is drawn with a count of 1 but its number is hidden, and the mask and
  // plus sign appear. With 4 held, the number is shown without them.
  const std::uint32_t n = Held(_itemId);
  icon->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, _itemId, n == 0 ? 1u : n, 0));
  icon->SetNumberVisible(n > 0);
  EngineExtends::SetActive(maskingSprite.Get(), n == 0);
  EngineExtends::SetActive(addSprite.Get(), n == 0);
}

void PetTrainItemWidget::Clear() {
  itemId = 0;
  if (icon) icon->Clear();
  EngineExtends::SetActive(maskingSprite.Get(), false);
  EngineExtends::SetActive(addSprite.Get(), false);
}

// Asks the holdings anew, so the answer can be newer than what the slot shows.
bool PetTrainItemWidget::HasItem() const { return Held(itemId) > 0; }

// ---- level-up panel

PetTrainUpLvContainer::PetTrainUpLvContainer(engine::GameObject* _parentGO, PetTrainTarget _target)
    : parentGO(_parentGO), target(std::move(_target)) {
  if (_parentGO == nullptr) return;
  // The slot objects are numbered from 1. A slot whose object is not found still gets a widget,
  // one without an icon.
  for (std::size_t i = 0; i < itemWidgets.size(); ++i) {
    itemWidgets[i] = std::make_unique<PetTrainItemWidget>(
        EngineExtends::FindChildWithPath(_parentGO, "RwdItemWidget" + std::to_string(i + 1)),
        [this](std::uint32_t id) { OnItemClick(id); });
  }
  titleLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "BgSprite/TitleLabel");
  lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "BgSprite/LvLabel");
  expBar = EngineExtends::GetChildControl<engine::UIProgressBar>(_parentGO, "ExpBar");
  expLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ExpBar/ExpLabel");
  expEffectPoint = EngineExtends::FindChildWithPath(_parentGO, "ExpBar/TitleLabel");
  maxLevelTipLabel = EngineExtends::FindChildWithPath(_parentGO, "MaxLevelTipLabel");
  if (auto* tip = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "MaxLevelTipLabel")) {
    tip->SetText(MsgCfgTool::GetMsgByMsgId("PetTrainInfoModule_MaxLevelTip"));
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "TrainButton", [this] { OnTrainClick(); });
  tools.SetButtonEvent(_parentGO, "ConVerButton", [this] { OnConvertClick(); });
}

PetTrainUpLvContainer::~PetTrainUpLvContainer() {
  // The item sync action holds a pointer to this panel, so the panel must be removed from it
  // before it dies.
  if (listening) OnPreClose();
}

bool PetTrainUpLvContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

// The tab calls this when it opens, and SetVisible may call it again moments later. The listening
// flag keeps that from subscribing twice.
void PetTrainUpLvContainer::OnPreOpen() {
  LeaveOneKey();
  if (!listening) {
    listening = true;
    ApproachPorts::Instance().OnItemSyncAction.Add(this, &PetTrainUpLvContainer::RefreshItems);
  }
}

void PetTrainUpLvContainer::OnPreClose() {
  LeaveOneKey();
  if (listening) {
    listening = false;
    // HasInstance is asked first so that a close during shutdown does not reach for a ports object
    // that is gone.
    if (ApproachPorts::HasInstance()) ApproachPorts::Instance().OnItemSyncAction.Remove(this, &PetTrainUpLvContainer::RefreshItems);
  }
}

void PetTrainUpLvContainer::SetVisible(bool _visible) {
  if (!parentGO) return;
  // The tab calls this with true on each refresh. Without the comparison, OnPreOpen would end a
  // one-key run at its first refresh. The comparison has to come before SetActive, which changes
  // what IsVisible reads.
  if (IsVisible() != _visible) {
    if (_visible) {
      OnPreOpen();
    } else {
      OnPreClose();
    }
  }
  parentGO->SetActive(_visible);
}

std::uint32_t PetTrainUpLvContainer::StatLevel() const {
  // Stat numbers start at 1 and the list at 0. Stat 0, a missing entry or no pet gives level 0.
  const int index = static_cast<int>(attrType) - 1;
  return petInfo && index >= 0 && index < petInfo->pettraininfo_size() ? petInfo->pettraininfo(index).level() : 0u;
}

// Uses the config row found by the last Redraw and falls back to the pet's record when that level
// has no row.
std::uint32_t PetTrainUpLvContainer::CurrentTrainLv() const { return trainCfg != nullptr ? trainCfg->TrainLv : StatLevel(); }

// A result of 0 means that a row is missing or no experience is needed, and Redraw then fills the
// bar.
std::uint32_t PetTrainUpLvContainer::NeedExp() const {
  return trainCfg != nullptr && petCfg != nullptr ? trainCfg->GetNeedExp(petCfg->TrainRank) : 0u;
}

void PetTrainUpLvContainer::Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo, std::uint32_t _attrType) {
  HOTFIX_VOID(PetTrainUpLvContainer, Refresh, _petInfo, _attrType);
  petInfo = std::move(_petInfo);
  attrType = _attrType;
  if (!petInfo) return;
  // A one-key run belongs to one pet and one stat, so changing either ends it.
  if (petInfo->petobjid() != prevPetObjId || attrType != prevAttrType) {
    LeaveOneKey();
    // Levels gained in the run but not yet reported are reported now, for the stat that was
    // trained: if stat 2 rose and the player then chose stat 4, the callback gets 2. This must
    // happen before prevAttrType is overwritten, and the flag is cleared first so that a callback
    // that comes back here reports nothing twice.
    if (hasLvUp) {
      hasLvUp = false;
      if (onOneKeyLvUp) onOneKeyLvUp(prevAttrType);
    }
    prevPetObjId = petInfo->petobjid();
    prevAttrType = attrType;
  }
  Redraw();
}

// Also the listener for item changes. It redraws only the slots, from the item row of the last
// Redraw, and never sends a training request, so an item sync does not advance a one-key run.
void PetTrainUpLvContainer::RefreshItems() {
  for (std::size_t i = 0; i < itemWidgets.size(); ++i) {
    if (!itemWidgets[i]) continue;
    if (trainItemCfg != nullptr && i < trainItemCfg->ItemId.size()) {
      itemWidgets[i]->Refresh(trainItemCfg->ItemId[i]);
    } else {
      itemWidgets[i]->Clear();
    }
  }
}

// Draws the panel and, in one-key mode, takes the next step. The config rows and the maximum it
// stores are what the click handlers use later, so those act on the state last drawn. Since a call
// in one-key mode can send a request, it is not a plain repaint.
void PetTrainUpLvContainer::Redraw() {
  if (!petInfo) return;
  const pb::MsgPetInfo& pet = *petInfo;
  const int index = static_cast<int>(attrType) - 1;
  const pb::MsgPetTrainInfo* item = index >= 0 && index < pet.pettraininfo_size() ? &pet.pettraininfo(index) : nullptr;
  trainCfg = PetTrainConfigTool::GetByLv(item != nullptr ? item->level() : 0u);
  petCfg = Species(pet);
  // The item row depends on the pet's first type and its rank. A species without a type has no
  // row, which empties the slots.
  trainItemCfg = petCfg == nullptr || petCfg->Type.empty()
                     ? nullptr
                     : PetTrainItemConfigTool::GetByAttributeAndRank(petCfg->Type[0], petCfg->Rank);
  maxLv = StageMax(pet);
  const auto& stage = pet.pettraindegreeinfo();
  pet_ui::Text(titleLabel, PetTrainMgr::GetTrainName(attrType, stage.degree(), stage.subdegree()));
  const std::uint32_t trainLv = CurrentTrainLv();
  pet_ui::Text(lvLabel, MsgCfgTool::GetMsgCfgFormat("PetTrainUpLvContainer_0", trainLv, maxLv));
  const std::uint32_t exp = item != nullptr ? item->exp() : 0u;
  const std::uint32_t need = NeedExp();
  if (trainLv < maxLv) {
    EngineExtends::SetActive(expBar.Get(), true);
    pet_ui::Shown(maxLevelTipLabel, false);
    // Having 30 of 120 experience fills a quarter of the bar. A need of 0 counts as full, which
    // avoids dividing by zero.
    if (expBar) expBar->SetValue(need == 0 ? 1.0f : static_cast<float>(exp) / static_cast<float>(need));
    pet_ui::Text(expLabel, StringFormat("{0}/{1}", exp, need));
  } else {
    EngineExtends::SetActive(expBar.Get(), false);
    pet_ui::Shown(maxLevelTipLabel, true);
  }
  RefreshItems();
  if (!oneKeyLvUpMode) return;
  // Compared with the level at the start of the run, not with the last step: starting at 10, the
  // flag is set once the stat reaches 11 and stays set at 12.
  hasLvUp = StatLevel() != startLv;
  if (trainLv >= maxLv) {
    // The mode is left and the flag cleared before the callback, so a refresh started from it
    // neither continues the run nor reports the gain again.
    LeaveOneKey();
    if (hasLvUp) {
      hasLvUp = false;
      if (onOneKeyLvUp) onOneKeyLvUp(attrType);
    }
    return;
  }
  std::uint32_t useItem = 0;
  if (trainItemCfg != nullptr) {
    // Takes the first item in config order that the player holds. With counts 0, 4 and 9 the
    // second is used, and the third only once the second has run out.
    for (const std::uint32_t id : trainItemCfg->ItemId) {
      if (Held(id) > 0) {
        useItem = id;
        break;
      }
    }
  }
  // Nothing left to spend ends the run, otherwise the next refresh would try again.
  if (useItem == 0) {
    LeaveOneKey();
    HintAt("PetTrainInfoModule_NotEnoughSandbag");
    return;
  }
  const ItemConfig* row = ItemConfigMgr::Instance().GetConfig(useItem);
  // An item without a row is worth 0 experience here, so OneKeyTrainUseNumber has to cope with
  // zero.
  const std::uint32_t perItem = row != nullptr ? PetMath::Trunc(row->Param1) : 0u;
  const std::uint32_t count = PetGrowthRules::OneKeyTrainUseNumber(Held(useItem), need, exp, perItem);
  // The pet's place is asked for when sending, not when the panel is built, so it follows the
  // current selection. A target without callbacks means the first index, 0, of the team container.
  PetTrainMgr::Instance().UpLv(target.container ? target.container() : ePCT_TeamContainer, target.index ? target.index() : 0,
                               attrType, useItem, count);
}

void PetTrainUpLvContainer::OnItemClick(std::uint32_t _itemId) {
  // Tested before the level, so a slot with none held opens the ways to gain the item even when
  // the stat is at its maximum.
  if (Held(_itemId) == 0) {
    if (GainApproachUI* ui = GainApproachUI::Instance()) ui->Show(_itemId);
    return;
  }
  if (CurrentTrainLv() < maxLv) {
    PetTrainMgr::Instance().UpLv(target.container ? target.container() : ePCT_TeamContainer,
                                 target.index ? target.index() : 0, attrType, _itemId, 1);
  } else {
    HintAt("PetTrainInfoModule_MaxLevelTip");
  }
}

void PetTrainUpLvContainer::OnTrainClick() {
  // A second press does not stop or restart the run, it only says that one is going on.
  if (oneKeyLvUpMode) {
    HintAt("PetTrainInfoModule_OneKeyTraining");
    return;
  }
  if (CurrentTrainLv() < maxLv) {
    // The start level and the mode must both be set before Redraw, which compares against the one
    // and sends the first request only under the other.
    startLv = StatLevel();
    oneKeyLvUpMode = true;
    Redraw();
  } else {
    HintAt("PetTrainInfoModule_MaxLevelTip");
  }
}

void PetTrainUpLvContainer::OnConvertClick() {
  // Conversion is refused during a run, because the run spends items from the same list the dialog
  // is given.
  if (oneKeyLvUpMode) {
    HintAt("PetTrainInfoModule_OneKeyTraining");
    return;
  }
  // Both rows come from the last Redraw, so the dialog cannot open before a pet with known rows
  // has been drawn.
  if (petCfg == nullptr || trainItemCfg == nullptr) return;
  if (SandbagConvertUI* ui = SandbagConvertUI::Instance()) {
    ui->Show(static_cast<std::int32_t>(petCfg->Rank), trainItemCfg->ItemId, [this] { Redraw(); });
  }
}

void PetTrainUpLvContainer::PlayExpEffect() {
  UILogicToolMgr::Instance().PlayUIEffectOnce(expEffectPoint.Get(), "UI_PetTrainExpUp", "UI_PetTrainExpUp");
}

// ---- break-through panel

PetTrainBreakContainer::PetTrainBreakContainer(engine::GameObject* _parentGO, PetTrainTarget _target)
    : parentGO(_parentGO), target(std::move(_target)) {
  if (_parentGO == nullptr) return;
  starSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StarSprite");
  goldWidget = std::make_unique<RewardItemWidget>(EngineExtends::FindChildWithPath(_parentGO, "RwdItemWidget"), false);
  fromLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "FromLabel");
  toLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "ToLabel");
  // The button is tied to the break response message, so it must go on naming the message that
  // answers Break.
  UILogicToolMgr::Instance().SetButtonEvent_MsgCallbackResumeNormal(_parentGO, "BreakButton", [this] { OnBreakClick(); },
                                                                    MSG_PETTRAIN_BREAK_RES, {});
}

PetTrainBreakContainer::~PetTrainBreakContainer() = default;

bool PetTrainBreakContainer::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void PetTrainBreakContainer::SetVisible(bool _visible) { pet_ui::Shown(parentGO, _visible); }

void PetTrainBreakContainer::Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  HOTFIX_VOID(PetTrainBreakContainer, Refresh, _petInfo);
  petInfo = std::move(_petInfo);
  if (!petInfo) return;
  const auto& stage = petInfo->pettraindegreeinfo();
  const std::uint32_t max = PetTrainConfigTool::GetMaxLevel(stage.degree(), stage.subdegree());
  const std::uint32_t next = PetTrainConfigTool::GetNextMaxLevel(stage.degree(), stage.subdegree());
  // A next maximum of 0 means there is no further stage, so the panel hides itself even though the
  // tab asked for it.
  if (next == 0) {
    SetVisible(false);
    return;
  }
  // Kept for OnBreakClick, which checks the star and the price against this row. Without a row the
  // labels still show, but the button does nothing.
  breakCfg = PetTrainBreakConfigTool::GetByDegree(stage.degree(), stage.subdegree());
  SetVisible(true);
  pet_ui::Text(fromLabel, StringFormat("Lv.{0}", max));
  pet_ui::Text(toLabel, StringFormat("Lv.{0}", next));
  if (breakCfg != nullptr) {
    PetTool::SetPetStarSprite(starSprite.Get(), breakCfg->StarLimit);
    if (goldWidget) goldWidget->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Gold, 0, breakCfg->CostGold, 0));
  }
}

void PetTrainBreakContainer::OnBreakClick() {
  if (!petInfo || breakCfg == nullptr) return;
  const auto& holdings = PetPorts::Instance().holdings;
  // The star is checked before the gold, so a pet lacking both gets the star hint. Meeting a limit
  // exactly is enough: with a price of 5000, 4999 gold is refused and 5000 passes. Without a
  // holdings port the gold counts as 0.
  if (petInfo->star() < breakCfg->StarLimit) {
    HintAt("LackStarLevel");
  } else if ((holdings != nullptr ? holdings->GetGold() : 0u) < breakCfg->CostGold) {
    HintAt("LackGold");
  } else {
    PetTrainMgr::Instance().Break(target.container ? target.container() : ePCT_TeamContainer, target.index ? target.index() : 0);
  }
}

// ---- the tab

PetTrainInfoModule::PetTrainInfoModule(engine::GameObject* _parentGO, PetTrainTarget _target) : IPetInfoModule(_parentGO) {
  HOTFIX_CTOR(PetTrainInfoModule, ctor, _parentGO);
  // Gives null for each path when the tab has no object, so the child widgets are still built and
  // later code can use them without null checks.
  auto find = [_parentGO](std::string_view path) {
    return _parentGO != nullptr ? EngineExtends::FindChildWithPath(_parentGO, path) : nullptr;
  };
  topContainer = find("TopContainer");
  numericContainer = find("NumBgContainer");
  breakEffectPointGO = find("TopContainer/BgSprite");
  for (std::size_t i = 0; i < attrWidgets.size(); ++i) {
    // The button number, the stat number and the array index plus one are the same value, and
    // onTrainLvUp relies on this to get from a stat back to its widget. A click changes the
    // selected stat and redraws the tab, which also ends a one-key run on another stat.
    attrWidgets[i] = std::make_unique<PetTrainAttrWidget>(find("TopContainer/Button" + std::to_string(i + 1)),
                                                          static_cast<std::uint32_t>(i + 1), [this](std::uint32_t attr) {
                                                            selectAttrType = static_cast<ePetValueType>(attr);
                                                            RefreshModule();
                                                          });
    attrWidgets[i]->SetOnLvUp([this](std::uint32_t attr) { onTrainLvUp(attr); });
    attrLabels[i] = std::make_unique<PetInfoModuleAttrLabel>(find("NumBgContainer/AttrContainer/AttrTitleLabel" + std::to_string(i + 1)));
  }
  upLvContainer = std::make_unique<PetTrainUpLvContainer>(find("UpLvContainer"), _target);
  upLvContainer->SetOnOneKeyLvUp([this](std::uint32_t attr) { onOneKeyTrainLvUp(attr); });
  breakContainer = std::make_unique<PetTrainBreakContainer>(find("BreakContainer"), _target);
  if (_parentGO == nullptr) return;
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(_parentGO, "TopContainer/NumButton", [this] {
    if (numericContainer) numericContainer->SetActive(!numericContainer->activeSelf());
  });
  tools.SetButtonEvent(_parentGO, "TopContainer/TipButton", [] { CommonRuleUI::Instance()->ShowUI(eRuleUIType::PetTrain); });
}

PetTrainInfoModule::~PetTrainInfoModule() {
  // In a destructor this call runs this class's own OnPreClose, and the child panels still exist
  // at that point because members are destroyed afterwards.
  if (listening) OnPreClose();
}

void PetTrainInfoModule::OnPreOpen() {
  HOTFIX_VOID(PetTrainInfoModule, OnPreOpen);
  IPetInfoModule::OnPreOpen();
  pet_ui::Shown(numericContainer, false);
  // Called directly because the panel's active flag can still be on from the last time the tab was
  // open. SetVisible(true) would then see no change and not subscribe it to item changes again.
  upLvContainer->OnPreOpen();
  RefreshModule();
  if (!listening) {
    listening = true;
    PetTrainMgr& mgr = PetTrainMgr::Instance();
    mgr.OnTrainBreakAction.Add(this, &PetTrainInfoModule::OnTrainBreak);
    mgr.OnTrainLvUpAction.Add(this, &PetTrainInfoModule::OnTrainLvUp);
    mgr.OnTrainItemChangeAction.Add(this, &PetTrainInfoModule::OnTrainItemChange);
    NetMgr::Instance().RegMsgAction(MSG_PETTRAIN_PETEXCHANGEITEM_RES, this, &PetTrainInfoModule::OnPetExchangeItemRes);
  }
}

void PetTrainInfoModule::OnPreClose() {
  HOTFIX_VOID(PetTrainInfoModule, OnPreClose);
  IPetInfoModule::OnPreClose();
  // Outside the listening check, because the panel keeps a flag of its own and can be closed twice
  // without harm. Closing does not hide it.
  upLvContainer->OnPreClose();
  if (!listening) return;
  listening = false;
  // The managers may already be gone at shutdown, so each is asked for before it is used.
  if (PetTrainMgr::HasInstance()) {
    PetTrainMgr& mgr = PetTrainMgr::Instance();
    mgr.OnTrainBreakAction.Remove(this, &PetTrainInfoModule::OnTrainBreak);
    mgr.OnTrainLvUpAction.Remove(this, &PetTrainInfoModule::OnTrainLvUp);
    mgr.OnTrainItemChangeAction.Remove(this, &PetTrainInfoModule::OnTrainItemChange);
  }
  if (NetMgr::HasInstance()) {
    NetMgr::Instance().UnRegMsgAction(MSG_PETTRAIN_PETEXCHANGEITEM_RES, this, &PetTrainInfoModule::OnPetExchangeItemRes);
  }
}

void PetTrainInfoModule::Clear() {
  HOTFIX_VOID(PetTrainInfoModule, Clear);
  IPetInfoModule::Clear();
  // Hiding through SetVisible also runs the panel's closing steps, which end a one-key run and
  // drop its listener. The next refresh that shows the panel adds it again.
  upLvContainer->SetVisible(false);
  breakContainer->SetVisible(false);
  pet_ui::Shown(numericContainer, false);
  pet_ui::Shown(topContainer, false);
}

void PetTrainInfoModule::Refresh(std::shared_ptr<const pb::MsgPetInfo> _petInfo) {
  HOTFIX_VOID(PetTrainInfoModule, Refresh, _petInfo);
  IPetInfoModule::Refresh(std::move(_petInfo));
  // While hidden, only the record is taken over; OnPreOpen draws it later. This also keeps a
  // hidden tab from sending one-key requests.
  if (IsVisible()) RefreshModule();
}

void PetTrainInfoModule::RefreshModule() {
  if (!msgPetInfo) return;
  const pb::MsgPetInfo& pet = *msgPetInfo;
  pet_ui::Shown(topContainer, true);
  // The icons must be refreshed before the level-up panel. When a run takes a stat from 9 to its
  // maximum of 10, the icon reports the change while the mode is still on and onTrainLvUp ignores
  // it; the panel then ends the run and plays the effect once. In the other order the effect would
  // play twice.
  for (auto& widget : attrWidgets) {
    widget->Refresh(pet);
    widget->SetSelect(widget->GetAttrType() == static_cast<std::uint32_t>(selectAttrType));
  }
  const std::uint32_t maxLv = StageMax(pet);
  // One stat below the maximum is enough to keep the level-up panel: with a maximum of 10, levels
  // 10, 10 and 9 still show it. An empty list counts as all at the maximum.
  const bool allAtMax = std::all_of(pet.pettraininfo().begin(), pet.pettraininfo().end(),
                                    [maxLv](const pb::MsgPetTrainInfo& t) { return t.level() >= maxLv; });
  if (allAtMax) {
    upLvContainer->SetVisible(false);
    breakContainer->Refresh(msgPetInfo);
  } else {
    // Shown before it is refreshed, because its opening steps end one-key mode, and the redraw
    // should work with the state they leave.
    upLvContainer->SetVisible(true);
    breakContainer->SetVisible(false);
    upLvContainer->Refresh(msgPetInfo, static_cast<std::uint32_t>(selectAttrType));
  }
  // The preview works on a copy, since the record is shared and read-only. It raises each stat to
  // the stage maximum with no spare experience, so a stat at 6 of 10 is compared with the same pet
  // at 10. Without a row for the stage the copy stays as it is and both values are equal.
  pb::MsgPetInfo preview = pet;
  if (PetTrainConfigTool::GetDegreeByCfg(pet.pettraindegreeinfo().degree(), pet.pettraindegreeinfo().subdegree()) != nullptr) {
    for (auto& train : *preview.mutable_pettraininfo()) {
      train.set_exp(0);
      train.set_level(maxLv);
    }
  }
  for (std::size_t k = 0; k < attrLabels.size(); ++k) {
    const auto t = static_cast<ePetValueType>(k + 1);
    attrLabels[k]->Refresh(PetMath::GetAttrValue(t, pet), PetMath::GetAttrValue(t, preview));
  }
}

void PetTrainInfoModule::onTrainLvUp(std::uint32_t _attrType) {
  // During a one-key run the effect is held back for each level and played once by
  // onOneKeyTrainLvUp when the run reports its gain.
  if (upLvContainer->OneKeyLvUpMode()) return;
  if (_attrType >= 1 && _attrType <= attrWidgets.size()) attrWidgets[_attrType - 1]->PlayEffect();
}

void PetTrainInfoModule::onOneKeyTrainLvUp(std::uint32_t _attrType) {
  if (_attrType >= 1 && _attrType <= attrWidgets.size()) attrWidgets[_attrType - 1]->PlayEffect();
}

// Plays on each level-up response, even if the items only added experience and the level stayed
// the same.
void PetTrainInfoModule::OnTrainLvUp(const pb::MsgPetTrainUpLvRes&) { upLvContainer->PlayExpEffect(); }

void PetTrainInfoModule::OnTrainBreak(const pb::MsgPetTrainBreakRes&) {
  HintAt("PetTrainInfoModule_1");
  UILogicToolMgr::Instance().PlayUIEffectOnce(breakEffectPointGO.Get(), "UI_PetTrainBreak", "UI_PetTrainBreak");
  PlayScreenPetEffect("PetTrainBreak");
}

void PetTrainInfoModule::OnTrainItemChange(const pb::MsgPetTrainItemChangeRes&) { HintAt("PetNewConvertUI_2"); }

// The payload is not read. The redraw takes the item counts from the holdings, so the slots show
// what is held by then.
void PetTrainInfoModule::OnPetExchangeItemRes(NetMsgData) { RefreshModule(); }

bool PetTrainInfoModule::IsHaveRedPoint() {
  HOTFIX_RET(PetTrainInfoModule, IsHaveRedPoint);
  // Before the first Refresh there is no record, and the rule is then asked with a null pet.
  return PetLogicTool::IsCanTrain(msgPetInfo.get());
}
