/*
 * Lets the player tick bag runes and convert them together. FillGrid rebuilds the grid from
 * RuneMgr's bag on opening, on a new sort choice and on a convert answer, and each rebuild drops
 * all ticks. A click on a rune flips its tick and calls back into RefreshPreview, which totals the
 * yield of everything ticked. The convert button takes the same ticked set, asks for confirmation
 * and passes the bag indexes to RuneMgr.
 */
#include "rune/screens/rune_convert_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/framework/reward_item.h"
#include "config/tables/rune_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_grid.h"
#include "engine/ui/ui_widget.h"
#include "mainui/reward/reward_item_widget.h"
#include "rune/manager/rune_mgr.h"
#include "rune/screens/rune_reinforce_ui.h"
#include "rune/ui/rune_widget.h"
#include "ui/dialog/message_box_ui.h"
#include "ui/dialog/ui_dialog_hooks.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

void ConvertHint(const std::string& _text) { UIDialogHooks::Instance().ShowHint(_text); }

// Does nothing when the reference holds no object, so callers need not check for missing children.
void ShowGO(const engine::ObjectRef<engine::GameObject>& _go, bool _shown) {
  if (engine::GameObject* go = _go.Get()) go->SetActive(_shown);
}

}  // namespace

// The buttons call back into this object, so it has to live as long as they can be clicked.
RuneConvertSortContainer::RuneConvertSortContainer(engine::GameObject* _parentGO,
                                                   std::function<void(eRuneConvertSortType)> _onSortAction)
    : parentGO(_parentGO), onSortAction(std::move(_onSortAction)) {
  if (_parentGO == nullptr) return;
  // The number in the button's name is cast to the sort type, so SortButton1 to SortButton3 and
  // the enum values must stay in step. A missing button is skipped.
  for (int type = 1; type <= 3; ++type) {
    const std::string path = fmt::format("SortButton{}", type);
    if (EngineExtends::FindChildWithPath(_parentGO, path) == nullptr) continue;
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, path, [this, type] { Choose(static_cast<eRuneConvertSortType>(type)); });
  }
}

void RuneConvertSortContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

// The type is stored before the callback because FillGrid asks this container for it. Choosing the
// current type only closes the list, so the grid is not refilled and the ticks survive.
void RuneConvertSortContainer::Choose(eRuneConvertSortType _type) {
  if (onSortAction && _type != sortType) {
    sortType = _type;
    onSortAction(_type);
  }
  SetVisible(false);
}

RuneConvertGridItem::RuneConvertGridItem(ItemAction _onRuneItemAction) : onRuneItemAction(std::move(_onRuneItemAction)) {}
RuneConvertGridItem::~RuneConvertGridItem() = default;

void RuneConvertGridItem::Init(engine::GameObject* _parentGO) {
  IGridItemValue::Init(_parentGO);
  // The record handed to the callback is ignored, since the item keeps the id of the rune it
  // shows.
  runeWidget = std::make_unique<RuneWidget>(_parentGO, [this](const pb::MsgRuneDataInfo&) { OnRuneClick(); }, false);
  checkWidget = EngineExtends::FindChildWithPath(_parentGO, "CheckContainer");
  runeSprite = EngineExtends::FindChildWithPath(_parentGO, "RuneSprite");
  starSprite = EngineExtends::FindChildWithPath(_parentGO, "StarSprite");
  lvLabel = EngineExtends::FindChildWithPath(_parentGO, "LvLabel");
}

// The empty id also turns off clicks, because OnRuneClick returns at once without one.
void RuneConvertGridItem::Clear() {
  index = 0;
  runeId.clear();
  SetTicked(false);
  ShowGO(runeSprite, false);
  ShowGO(starSprite, false);
  ShowGO(lvLabel, false);
}

// The key becomes the item's name and the grid sorts names as text, so keys need equal length.
// They have eight digits while the compared values are 1 to 9. A higher value in the chosen field
// gives a smaller key and so an earlier place.
std::int32_t RuneConvertGridItem::SortKey(const pb::MsgRuneDataInfo& _rune, eRuneConvertSortType _sortType) {
  const auto rarity = static_cast<std::int32_t>(_rune.rarity());
  const auto type = static_cast<std::int32_t>(_rune.runetype());
  const auto star = static_cast<std::int32_t>(_rune.star());
  std::int32_t primary = 0;
  switch (_sortType) {
    case eRuneConvertSortType::eRCST_Rarity: primary = (10 - rarity) * 10000000; break;
    case eRuneConvertSortType::eRCST_Type: primary = (10 - type) * 10000000; break;
    case eRuneConvertSortType::eRCST_Star: primary = (10 - star) * 10000000; break;
  }
  // Rarity 3, type 2 and star 5 sorted by rarity give 70000000 + 800000 + 8 = 70800008. The middle
  // term stays below one step of the primary, so it only orders runes equal in the chosen field.
  return primary + (10 + rarity - star) * 100000 + (10 - type);
}

void RuneConvertGridItem::Refresh(const pb::MsgRuneDataInfo& _rune, std::uint32_t _index, eRuneConvertSortType _sortType) {
  // Turns back on the three children that Clear hides.
  ShowGO(runeSprite, true);
  ShowGO(starSprite, true);
  ShowGO(lvLabel, true);
  if (runeWidget) runeWidget->Refresh(_rune);
  SetTicked(false);
  index = _index;
  runeId = _rune.runeid();
  // The lock as of this refill, used by OnRuneClick only when the bag no longer holds the rune.
  locked = _rune.islock();
  SetName(std::to_string(SortKey(_rune, _sortType)));
}

// Keeps flag and check mark together. It does not call the callback, so resetting items during a
// refill does not recount the preview each time.
void RuneConvertGridItem::SetTicked(bool _ticked) {
  ticked = _ticked;
  ShowGO(checkWidget, _ticked);
}

void RuneConvertGridItem::OnRuneClick() {
  if (runeId.empty()) return;
  // A rune open in the visible reinforce screen cannot be ticked. It is matched by id, not by bag
  // index.
  const RuneReinforceUI* reinforce = RuneReinforceUI::Instance();
  if (reinforce != nullptr && reinforce->IsVisible() && reinforce->GetRuneDataInfo() != nullptr &&
      reinforce->GetRuneDataInfo()->runeid() == runeId) {
    ConvertHint(MsgCfgTool::GetMsgByMsgId("RuneConvertUI_RuneInReinforceUI"));
    return;
  }
  // The pushed record decides: a lock set since the refill counts.
  const pb::MsgRuneDataInfo* now = RuneMgr::Instance().GetRuneByRuneId(runeId);
  if (now != nullptr ? now->islock() : locked) {
    ConvertHint(MsgCfgTool::GetMessage("RuneConvertGridItem_0"));
    return;
  }
  // Flipped before the callback, because RefreshPreview reads the ticks from the items.
  SetTicked(!ticked);
  if (onRuneItemAction) onRuneItemAction(*this, ticked);
}

RuneConvertUI::RuneConvertUI() = default;
// Covers a screen destroyed without being closed, which would otherwise leave its handler on the
// manager's event.
RuneConvertUI::~RuneConvertUI() { RuneMgr::Instance().OnRuneConvertResAction.RemoveOwner(this); }

void RuneConvertUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  sortLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "RuneContainer/SortTitleLabel/SortButton/SortLabel");
  // The callback ignores the type it is given, as FillGrid reads it from the container.
  sortContainer = std::make_unique<RuneConvertSortContainer>(EngineExtends::FindChildWithPath(root, "RuneContainer/SortTitleLabel/Container"),
                                                             [this](eRuneConvertSortType) { FillGrid(); });
  runeNumberLabel = EngineExtends::GetChildControl<engine::UILabel>(root, "RuneContainer/RuneNumberLabel");
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(root, "RuneContainer/RuneScrollView/Grid");
  engine::GameObject* item = EngineExtends::FindChildWithPath(root, "RuneContainer/RuneScrollView/RuneButton");
  // Items are keyed by bag index. Without a grid, FillGrid stops early and TickedIndexes stays
  // empty.
  if (grid != nullptr && item != nullptr) {
    runeGrid = std::make_unique<UIGridTemplate<std::uint32_t, RuneConvertGridItem>>(grid, item, engine::UISorting::Alphabetic);
  }
  if (engine::GameObject* go = EngineExtends::FindChildWithPath(root, "ConvertItemContainer/DuskItemWidget")) {
    rwdItem1Widget = std::make_unique<RewardItemWidget>(go, false);
  }
  if (engine::GameObject* go = EngineExtends::FindChildWithPath(root, "ConvertItemContainer/DuskPiecesItemWidget")) {
    rwdItem2Widget = std::make_unique<RewardItemWidget>(go, false);
  }
  UILogicToolMgr& tools = UILogicToolMgr::Instance();
  tools.SetButtonEvent(root, "RuneContainer/SortTitleLabel/SortButton", [this] {
    if (sortContainer) sortContainer->SetVisible(true);
  });
  tools.SetButtonEvent(root, "ConvertButton", [this] { OnConvertClick(); });
  for (const char* path : {"BgContainer/BlurButton", "BgContainer/CloseButton"}) {
    if (EngineExtends::FindChildWithPath(root, path) != nullptr) tools.SetButtonEvent(root, path, [this] { SetVisible(false, false); });
  }
}

void RuneConvertUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  // Removing first leaves a single subscription when the screen is opened twice without a close,
  // so one answer causes one refill.
  RuneMgr::Instance().OnRuneConvertResAction.Remove(this, &RuneConvertUI::onConvertRes);
  RuneMgr::Instance().OnRuneConvertResAction.Add(this, &RuneConvertUI::onConvertRes);
  FillGrid();
}

void RuneConvertUI::OnPreClose() {
  BaseUI::OnPreClose();
  RuneMgr::Instance().OnRuneConvertResAction.Remove(this, &RuneConvertUI::onConvertRes);
}

// The answer's content is not used: the grid is rebuilt from whatever the bag holds at this
// moment.
void RuneConvertUI::onConvertRes(const pb::MsgRuneConvertRes&) { FillGrid(); }

void RuneConvertUI::FillGrid() {
  const eRuneConvertSortType sort = sortContainer ? sortContainer->GetSortType() : eRuneConvertSortType::eRCST_Rarity;
  if (sortLabel) sortLabel->SetText(MsgCfgTool::GetMsgByMsgId(fmt::format("RuneConvertUI_SortType{}", static_cast<int>(sort))));
  // Cleared even when there is no grid, and before the items go, so no key of a removed item is
  // left for TickedIndexes.
  addedOrder.clear();
  if (!runeGrid) return;
  runeGrid->RemoveAll();
  const auto& bag = RuneMgr::Instance().GetAllRuneData();
  if (runeNumberLabel) runeNumberLabel->SetText(std::to_string(bag.size()));
  for (const auto& [index, entry] : bag) {
    // Which item changed does not matter, because the preview is counted afresh from all ticks.
    RuneConvertGridItem* item = runeGrid->Add(index, std::make_unique<RuneConvertGridItem>([this](RuneConvertGridItem&, bool) {
      RefreshPreview();
    }));
    if (item == nullptr) continue;
    item->Refresh(entry.runedata(), index, sort);
    // Only keys whose item was really created are recorded.
    addedOrder.push_back(index);
  }
  // Has to follow the loop, since Refresh gives each item the name it is sorted by.
  runeGrid->RePositionNow();
  runeGrid->SpringBegin(engine::Vector3{0.0f, -26.0f, 0.0f}, 50.0f);
  // No item is ticked after a refill, so this empties the preview.
  RefreshPreview();
}

// Gives current bag indexes, in the order the grid was filled and not the order of ticking. The
// key is the index at fill time and serves only to find the item; the rune's id then finds its
// place. A rune filled at 3 that now lies at 5 yields 5.
std::vector<std::uint32_t> RuneConvertUI::TickedIndexes() const {
  std::vector<std::uint32_t> indexes;
  if (!runeGrid) return indexes;
  const RuneMgr& runes = RuneMgr::Instance();
  for (std::uint32_t key : addedOrder) {
    const RuneConvertGridItem* item = runeGrid->GetValue(key);
    if (item == nullptr || !item->IsTicked()) continue;
    // Where the ticked rune lies now; a rune gone from the bag is left out.
    for (const auto& [index, entry] : runes.GetAllRuneData()) {
      if (entry.runedata().runeid() == item->GetRuneId()) {
        indexes.push_back(index);
        break;
      }
    }
  }
  return indexes;
}

// Adds up the convert rows of all ticked runes by item id, in order of first appearance. Two runes
// giving 10 and 15 of the same item make one pair with 25. A rune without a row adds nothing here,
// yet stays among the indexes to convert.
std::vector<std::pair<std::uint32_t, std::uint32_t>> RuneConvertUI::PreviewItems() const {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> totals;
  for (std::uint32_t index : TickedIndexes()) {
    const pb::MsgRuneDataInfo* rune = RuneMgr::Instance().GetRuneByIndex(index);
    if (rune == nullptr) continue;
    const RuneConvertConfig* row = RuneConvertConfigTool::GetRuneConvertCfg(rune->star(), rune->rarity(), rune->lv());
    if (row == nullptr) continue;
    // Stops at the shorter list, so an id without a number, or a number without an id, is passed
    // over.
    for (std::size_t i = 0; i < row->ItemId.size() && i < row->ItemNumber.size(); ++i) {
      auto at = std::find_if(totals.begin(), totals.end(), [&](const auto& t) { return t.first == row->ItemId[i]; });
      if (at == totals.end()) {
        totals.emplace_back(row->ItemId[i], row->ItemNumber[i]);
      } else {
        at->second += row->ItemNumber[i];
      }
    }
  }
  return totals;
}

void RuneConvertUI::RefreshPreview() {
  const auto totals = PreviewItems();
  RewardItemWidget* widgets[] = {rwdItem1Widget.get(), rwdItem2Widget.get()};
  for (std::size_t i = 0; i < 2; ++i) {
    if (widgets[i] == nullptr) continue;
    // Hidden first, so a slot with no total does not keep showing an earlier one. The two slots
    // take the first two totals.
    widgets[i]->SetVisible(false);
    if (i >= totals.size()) continue;
    widgets[i]->ShowRewardItem(RewardItem(eRewardItemType::eRTT_Item, totals[i].first, totals[i].second, 0));
    widgets[i]->SetVisible(true);
  }
}

void RuneConvertUI::OnConvertClick() {
  // Taken once at the click, so the count in the question and the runes sent on yes agree,
  // whatever is ticked meanwhile.
  const std::vector<std::uint32_t> indexes = TickedIndexes();
  if (indexes.empty()) {
    ConvertHint(MsgCfgTool::GetMsgByMsgId("RuneConvertUI_NoSelectRune"));
    return;
  }
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  // The list is captured by value because the answer comes after this method has returned. The
  // screen itself is not captured, so the yes handler does not depend on it still existing.
  box->ShowMsgBoxUI(eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMsgCfgFormat("RuneConvertUI_ConfirmConvert", indexes.size()),
                    [indexes] { RuneMgr::Instance().ConvertRunes(indexes); }, nullptr, true);
}
