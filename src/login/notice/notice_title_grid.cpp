/*
 * Fills a scrolling list with one title item per notice and keeps track of the chosen one. Refresh
 * copies the notices and rebuilds the items; a click on an item reports its index to
 * OnSelectTitle, which moves the highlight and hands that notice's content to the owner's
 * callback. The index serves as grid key, item index and position in the copied list, so the three
 * must stay in step. Refresh selects nothing itself, so the owner calls OnSelectTitle afterwards.
 */
#include "login/notice/notice_title_grid.h"

#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "ui/dialog/dialog_tools.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

namespace {

const engine::Vector3 kListSpring(-5.0f, -129.0f, 0.0f);
constexpr float kSpringStrength = 8.0f;

}  // namespace

void NoticeTitleGridItem::Init(engine::GameObject* _parentGO) {
  HOTFIX_VOID(NoticeTitleGridItem, Init, _parentGO);
  IGridItemValue::Init(_parentGO);
  selectLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "SelectLabel");
  unSelectLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "UnSelectLabel");
  // Puts the two labels into the unselected state, so exactly one of them shows before the first
  // selection.
  SetSelect(false);
  tagGameSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "TagContainer/TagSprite1");
  tagActivitySprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "TagContainer/TagSprite2");
  // The index and the action are read at click time, so the button can be wired here although
  // Refresh fills both in later.
  UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "ClickButton", [this] {
    if (onSelectTitleAction) onSelectTitleAction(index);
  });
}

void NoticeTitleGridItem::Refresh(std::int32_t _index, std::int32_t _type, const std::string& _title,
                                  std::function<void(std::int32_t)> _onSelectTitleAction) {
  HOTFIX_VOID(NoticeTitleGridItem, Refresh, _index, _type, _title);
  index = _index;
  // Type 1 shows the first tag, type 2 the second; a type such as 5 hides both.
  dialog_tools::SetShown(tagGameSprite.Get(), _type == kGameNotice);
  dialog_tools::SetShown(tagActivitySprite.Get(), _type == kActivityNotice);
  dialog_tools::SetText(selectLabel.Get(), _title);
  dialog_tools::SetText(unSelectLabel.Get(), _title);
  onSelectTitleAction = std::move(_onSelectTitleAction);
  // The grid sorts by name as text. Index 0 becomes "10001" and index 9 "10010", which sort
  // correctly because the digit count is the same; bare "2" and "10" would swap places.
  SetName(std::to_string(kNameBase + _index));
}

void NoticeTitleGridItem::SetSelect(bool _value) {
  HOTFIX_VOID(NoticeTitleGridItem, SetSelect, _value);
  dialog_tools::SetShown(selectLabel.Get(), _value);
  dialog_tools::SetShown(unSelectLabel.Get(), !_value);
}

NoticeTitleGrid::NoticeTitleGrid(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  auto* grid = EngineExtends::GetChildControl<engine::UIGrid>(_parentGO, "ScrollView/Grid");
  engine::GameObject* prefab = EngineExtends::FindChildWithPath(_parentGO, "ScrollView/TitleWidget");
  titleGrid = std::make_unique<UIGridTemplate<std::int32_t, NoticeTitleGridItem>>(grid, prefab, engine::UISorting::Alphabetic);
  HOTFIX_CTOR(NoticeTitleGrid, ctor, _parentGO);
}

void NoticeTitleGrid::Refresh(const std::vector<Notice>* _noticeList,
                              std::function<void(const std::string&)> _onSelectNotice) {
  HOTFIX_VOID(NoticeTitleGrid, Refresh, _noticeList);
  onSelectNotice = std::move(_onSelectNotice);
  // With a null or empty list the old titles and texts stay, but the callback has already been
  // replaced.
  if (_noticeList == nullptr || _noticeList->empty()) return;
  // A copy, so later clicks do not depend on the caller's vector staying alive.
  noticeList = *_noticeList;
  titleGrid->RemoveAll();
  for (std::size_t i = 0; i < noticeList.size(); ++i) {
    const auto key = static_cast<std::int32_t>(i);
    NoticeTitleGridItem* item = titleGrid->GetValue(key);
    if (item == nullptr) item = titleGrid->Add(key, std::make_unique<NoticeTitleGridItem>());
    if (item == nullptr) continue;
    item->Refresh(key, noticeList[i].type, noticeList[i].title, [this](std::int32_t index) { OnSelectTitle(index); });
  }
  // Placement waits until the whole list is added and named, since the names decide the order.
  titleGrid->RePositionNow();
  titleGrid->SpringBegin(kListSpring, kSpringStrength);
}

void NoticeTitleGrid::OnSelectTitle(std::int32_t _index) {
  HOTFIX_VOID(NoticeTitleGrid, OnSelectTitle, _index);
  // The old title is cleared before the new one is set. Choosing the current title again therefore
  // leaves it selected; the other order would switch it off.
  if (NoticeTitleGridItem* old = titleGrid->GetValue(curIndex)) old->SetSelect(false);
  curIndex = _index;
  if (NoticeTitleGridItem* now = titleGrid->GetValue(_index)) now->SetSelect(true);
  // The sign is tested before the cast, as a negative index would turn into a huge unsigned one.
  // The size test covers index 0 on a list that was never filled.
  if (_index >= 0 && static_cast<std::size_t>(_index) < noticeList.size() && onSelectNotice) {
    onSelectNotice(noticeList[static_cast<std::size_t>(_index)].content);
  }
}
