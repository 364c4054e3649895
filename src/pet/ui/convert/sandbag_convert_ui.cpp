/*
 * Drives the screen that swaps one training item for another at a diamond price. Show fills the
 * target cells and selects the first, SelectTarget fixes the target and drops any source, and
 * SetSource takes the id confirmed in the picker. Each change of source or count passes through
 * Clamp and then RefreshItems and RefreshCount, which redraw the labels and recompute costDiamond.
 * OnConvert checks that cost and sends the request, but item counts move only when OnItemChangeRes
 * reads the holdings again.
 */
#include "pet/ui/convert/sandbag_convert_ui.h"

#include <algorithm>
#include <limits>
#include <string>

#include "config/tables/item_config.h"
#include "config/tables/pet_train_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/composite_format.h"
#include "core/util/engine_extends.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "pet/manager/pet_train_mgr.h"
#include "pet/pet_ports.h"
#include "pet/ui/convert/sandbag_item_select_ui.h"
#include "proto/msg_types.h"
#include "proto/pet_train.pb.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

void OkBox(const std::string& msgKey) {
  MessageBoxUI::Instance()->ShowMsgBoxUI(eMessageBoxType::eMBT_Ok, MsgCfgTool::GetMessage(msgKey), nullptr, nullptr, false);
}

// Item id 0 stands for "nothing chosen" and counts as none held, as does a missing holdings port.
std::uint32_t Held(std::uint32_t itemId) {
  const auto& holdings = PetPorts::Instance().holdings;
  return holdings != nullptr && itemId != 0 ? holdings->GetItemNumber(itemId) : 0u;
}

}  // namespace

void SandbagConvertUI::Show(std::int32_t _petRank, const std::vector<std::uint32_t>& _itemIds,
                            std::function<void()> _onCloseAction) {
  if (_itemIds.empty()) return;
  petRank = _petRank;
  CheckLoadResource();
  SetVisible(true, false);
  onCloseAction = std::move(_onCloseAction);
  // Ids beyond the fifth get no cell; with fewer than five, the leftover cells are cleared so that
  // nothing from an earlier opening stays on them.
  for (std::size_t i = 0; i < kTargets; ++i) {
    if (SandbagItemWidget* cell = sandbagItemWidgets[i].get()) {
      if (i < _itemIds.size()) {
        cell->Refresh(_itemIds[i]);
      } else {
        cell->Clear();
      }
    }
  }
  // SelectTarget returns early when the id equals toItemId. Resetting it to 0 makes reopening on
  // the same first item still drop the old source and redraw.
  toItemId = 0;
  SelectTarget(_itemIds.front());
}

void SandbagConvertUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  for (std::size_t i = 0; i < kTargets; ++i) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(root, "CenterContainer/RwdItemWidget" + std::to_string(i + 1));
    if (go == nullptr) continue;
    sandbagItemWidgets[i] = std::make_unique<SandbagItemWidget>(go);
    // A cleared cell still reports a tap, with id 0, which must not become the target.
    sandbagItemWidgets[i]->SetOnItemClick([this](std::uint32_t id) {
      if (id != 0) SelectTarget(id);
    });
  }
  if (engine::GameObject* go = EngineExtends::FindChildWithPath(root, "LeftContainer/TopContainer/RwdItemWidget1")) {
    fromWidget = std::make_unique<ConvertItemWidget>(go);
  }
  if (engine::GameObject* go = EngineExtends::FindChildWithPath(root, "LeftContainer/TopContainer/RwdItemWidget2")) {
    toWidget = std::make_unique<ConvertItemWidget>(go);
  }
  fromNameLabel = GetChildControl<engine::UILabel>("LeftContainer/TopContainer/ItemNameLabel1");
  toNameLabel = GetChildControl<engine::UILabel>("LeftContainer/TopContainer/ItemNameLabel2");
  numLabel = GetChildControl<engine::UILabel>("LeftContainer/DownContainer/NumLabel");
  expendLabel = GetChildControl<engine::UILabel>("LeftContainer/DownContainer/ExpendLabel");
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The candidate list is a local of this handler, so the filter holds its own copy. The target
  // itself is filtered out because it shares the rank the candidates are looked up by and would
  // otherwise be offered as its own source.
  tools.SetButtonEvent(root, "LeftContainer/TopContainer/RwdItemWidget1", [this] {
    std::vector<std::uint32_t> candidates = SourceCandidates();
    SandbagItemSelectUI::Instance()->Show(
        candidates,
        [this, candidates](std::uint32_t id) {
          return id != toItemId && std::find(candidates.begin(), candidates.end(), id) != candidates.end();
        },
        [this](std::uint32_t id) { SetSource(id); });
  });
  tools.SetButtonEvent(root, "LeftContainer/DownContainer/MinusButton", [this] { OnMinus(); });
  tools.SetButtonEvent(root, "LeftContainer/DownContainer/AddButton", [this] { OnAdd(); });
  tools.SetButtonEvent(root, "LeftContainer/DownContainer/MaxButton", [this] { OnMax(); });
  // This button is tied to the answer message, so OnConvert has to call MarkRequestRefused on the
  // paths where it sends nothing and no answer will come.
  tools.SetButtonEvent_MsgCallbackResumeNormal(root, "LeftContainer/DownContainer/ConverButton", [this] { OnConvert(); },
                                               MSG_PETTRAIN_ITEMCHANGE_RES, {});
  tools.SetButtonEvent(root, "BgContainer/BackBgSprite/CloseButton", [this] { SetVisible(false, false); });
  tools.SetButtonEvent(root, "BgContainer/BgSprite", [this] { SetVisible(false, false); });
}

// Answers are listened for only between OnPreOpen and OnPreClose; the two registrations must stay
// paired with the same message and method.
void SandbagConvertUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  NetMgr::Instance().RegMsgAction(MSG_PETTRAIN_ITEMCHANGE_RES, this, &SandbagConvertUI::OnItemChangeRes);
}

void SandbagConvertUI::OnPreClose() {
  BaseUI::OnPreClose();
  NetMgr::Instance().UnRegMsgAction(MSG_PETTRAIN_ITEMCHANGE_RES, this, &SandbagConvertUI::OnItemChangeRes);
}

void SandbagConvertUI::OnAfterClose() {
  BaseUI::OnAfterClose();
  if (onCloseAction) onCloseAction();
}

// The item rank comes from the target, not the pet. A target without a config row is looked up
// with rank 0.
std::vector<std::uint32_t> SandbagConvertUI::SourceCandidates() const {
  const std::int32_t itemRank = toCfg != nullptr ? static_cast<std::int32_t>(toCfg->Rank) : 0;
  return PetTrainItemConfigTool::GetItemIds(static_cast<ePetRank>(petRank), itemRank);
}

// The source is dropped because it was picked for the old target's rank. All fields are set before
// the refreshes, which read them, and the highlight then goes to the cell holding the new id.
void SandbagConvertUI::SelectTarget(std::uint32_t _itemId) {
  if (_itemId == toItemId) return;
  fromItemId = 0;
  fromCfg = nullptr;
  count = 0;
  toItemId = _itemId;
  toCfg = ItemConfigMgr::Instance().GetSharedConfig(_itemId);
  RefreshItems();
  RefreshCount();
  for (const auto& cell : sandbagItemWidgets) {
    if (cell) cell->SetSelect(cell->GetItemId() == _itemId);
  }
}

// A fresh source starts at a count of 1. fromItemId must be set before Clamp runs, since Clamp
// reads it to find what is held.
void SandbagConvertUI::SetSource(std::uint32_t _itemId) {
  fromItemId = _itemId;
  fromCfg = ItemConfigMgr::Instance().GetSharedConfig(_itemId);
  count = Clamp(1);
  RefreshItems();
  RefreshCount();
}

std::uint32_t SandbagConvertUI::Owned() const { return Held(fromItemId); }

// Without a source the count is 0. With 4 held and ample room, Clamp(5) gives 4 and Clamp(0) gives
// 1. The 64-bit parameter lets OnAdd go one past the largest 32-bit count, and OnMax pass a full
// unsigned holding, without wrapping.
std::int32_t SandbagConvertUI::Clamp(std::int64_t _count) const {
  if (fromItemId == 0) return 0;
  // What the player holds, and no more than the target's count can still take.
  const std::int64_t room = static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max()) - Held(toItemId);
  // The int32 maximum is in the list because count is signed: holding 4294967295 items still gives
  // at most 2147483647.
  const std::int64_t upper =
      std::min<std::int64_t>({Owned(), room, std::numeric_limits<std::int32_t>::max()});
  if (_count < 1) return 1;
  return static_cast<std::int32_t>(std::min(_count, upper));
}

void SandbagConvertUI::OnMinus() {
  count = Clamp(static_cast<std::int64_t>(count) - 1);
  RefreshItems();
  RefreshCount();
}

void SandbagConvertUI::OnAdd() {
  count = Clamp(static_cast<std::int64_t>(count) + 1);
  RefreshItems();
  RefreshCount();
}

void SandbagConvertUI::OnMax() {
  count = Clamp(Owned());
  RefreshItems();
  RefreshCount();
}

// Both icons carry the same number, so every change of count has to come through here as well as
// through RefreshCount.
void SandbagConvertUI::RefreshItems() {
  const std::string number = StringFormat("X{0}", count);
  if (fromItemId != 0) {
    if (fromWidget) fromWidget->Refresh(fromItemId, number);
    if (engine::UILabel* name = fromNameLabel.Get()) name->SetText(ItemConfigMgr::GetItemName(fromItemId));
  } else {
    if (fromWidget) fromWidget->Clear();
    if (engine::UILabel* name = fromNameLabel.Get()) name->SetText(MsgCfgTool::GetMsgByMsgId("SandbagConvertUI_1"));
  }
  if (toWidget) toWidget->Refresh(toItemId, number);
  if (engine::UILabel* name = toNameLabel.Get()) name->SetText(ItemConfigMgr::GetItemName(toItemId));
}

void SandbagConvertUI::RefreshCount() {
  costDiamond = 0;
  if (fromItemId != 0) {
    if (engine::UILabel* num = numLabel.Get()) num->SetText(StringFormat("{0}/{1}", count, Owned()));
    const std::int32_t rank = fromCfg != nullptr ? static_cast<std::int32_t>(fromCfg->Rank) : 0;
    // The price key is built from the source's item rank, such as
    // PetTrain_ItemSwitch_Rank2_CostDiamond. At 10 diamonds an item, a count of 3 costs 30; the
    // product is taken in 64 bits because a large count times the price can pass 32.
    const std::uint32_t price = ConstValueTool::GetUInValue("PetTrain_ItemSwitch_Rank" + std::to_string(rank) + "_CostDiamond");
    costDiamond = static_cast<std::uint64_t>(count) * price;
  } else if (engine::UILabel* num = numLabel.Get()) {
    num->SetText("0/0");
  }
  if (engine::UILabel* expend = expendLabel.Get()) {
    expend->SetText(MsgCfgTool::GetMsgCfgFormat("ItemSynthesisLeftContainer_0", costDiamond));
  }
}

void SandbagConvertUI::OnConvert() {
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  // The count is 0 whenever no source is chosen, so this also covers pressing the button too
  // early.
  if (count == 0) {
    tools.MarkRequestRefused();
    OkBox("SandbagConvertUI_0");
    return;
  }
  const auto& holdings = PetPorts::Instance().holdings;
  // Without a holdings port the player counts as having no diamonds, so any price above 0 is
  // refused.
  const std::uint64_t diamonds = holdings != nullptr ? holdings->GetDiamond() : 0;
  // A price past 32 bits is no price the server could take.
  if (costDiamond > std::numeric_limits<std::uint32_t>::max() || diamonds < costDiamond) {
    if (costDiamond > std::numeric_limits<std::uint32_t>::max()) {
      ELOG_WARN("SandbagConvertUI: a price of {} diamonds is refused", costDiamond);
    }
    tools.MarkRequestRefused();
    OkBox("LackDiamond");
    return;
  }
  PetTrainMgr::Instance().ConvertSandbag(fromItemId, toItemId, static_cast<std::uint32_t>(count));
}

// The payload is not read: the holdings alone decide what is shown. If some of the source is left,
// the count is cut to fit, so 3 becomes 1 when one item remains; if none is left, the source is
// dropped.
void SandbagConvertUI::OnItemChangeRes(NetMsgData) {
  if (fromItemId != 0 && Owned() > 0) {
    count = Clamp(count);
  } else {
    fromItemId = 0;
    fromCfg = nullptr;
    count = 0;
  }
  RefreshItems();
  RefreshCount();
}
