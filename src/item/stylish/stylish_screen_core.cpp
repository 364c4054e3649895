/*
 * Looks up the shared widgets once, in the constructor, and afterwards works on them through
 * listOf and makeItem, which the owning screen supplies. On opening, PreOpen sorts the tabs into
 * shown and hidden ones, then the screen calls ShowTab to fill the item grid. MarkSelected and
 * RefreshPreview follow the screen's choice of piece. The current tab is kept in the tab widgets
 * themselves, so GetCurTab reads it back from them.
 */
#include "item/stylish/stylish_screen_core.h"

#include <string>
#include <utility>

#include "config/tables/store_config.h"
#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "engine/ui/ui_button.h"
#include "item/stylish/stylish_mgr.h"
#include "world/actor/avatar/actor_avatar.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "world/player/player_mgr.h"
#include "world/preview/create_model_preview_info.h"
#include "world/preview/model_preview_widget.h"

namespace {

using W = eStylishTypeWidgetType;

// Tabs are looked up below this path while they still sit in the grid; PreOpen may move them out
// later, so the path finds them dependably only at construction.
constexpr const char* kTabGrid = "StylishContainer/StylishTypeScrollView/Grid";

const std::pair<W, const char*> kTabs[] = {
    {W::eSTWT_Hat, "1HatWidget"},   {W::eSTWT_Body, "2BodyWidget"}, {W::eSTWT_Trousers, "3ShortsWidget"},
    {W::eSTWT_Bag, "4BagWidget"},   {W::eSTWT_Shoe, "5ShoeWidget"}, {W::eSTWT_Socks, "6SocksWidget"},
    {W::eSTWT_Accessory, "7AccessoryWidget"},
};

}  // namespace

StylishScreenCore::StylishScreenCore(BaseUI* _ui, engine::GameObject* _root, std::function<void(eStylishTypeWidgetType)> _onTab,
                                     ListOf _listOf, MakeItem _makeItem)
    : listOf(std::move(_listOf)), makeItem(std::move(_makeItem)) {
  backWidget = std::make_unique<MainUIBackWidget>(EngineExtends::FindChildWithPath(_root, "BackContainer"), _ui, eCurrencyUIType::eCUIT_Normal);
  // One callable is shared by the seven tab lambdas, so _onTab is moved once and any state inside
  // it stays common to the tabs.
  const auto onTab = std::make_shared<std::function<void(eStylishTypeWidgetType)>>(std::move(_onTab));
  for (const auto& [tab, name] : kTabs) {
    engine::GameObject* go = EngineExtends::FindChildWithPath(_root, std::string(kTabGrid) + "/" + name);
    typeWidgetDict.emplace(tab, std::make_unique<StylishTypeWidget>(go, tab, [onTab](W t) { (*onTab)(t); }));
  }
  typeGrid = EngineExtends::GetChildControl<engine::UIGrid>(_root, kTabGrid);
  // Alphabetic sorting compares names, so cell names need a fixed width to come out in id order;
  // as plain text "31" would precede "4".
  itemGridDict = std::make_unique<ItemGrid>(EngineExtends::GetChildControl<engine::UIGrid>(_root, "StylishContainer/StylishItemScrollView/Grid"),
                                            EngineExtends::FindChildWithPath(_root, "StylishContainer/StylishItemScrollView/StylishItemWidget"),
                                            engine::UISorting::Alphabetic);
  if (auto* texture = EngineExtends::GetChildControl<engine::UITexture>(_root, "ShowAvatarContainer/AvatarTexture")) {
    modelPreviewWidget = std::make_unique<ModelPreviewWidget>(texture);
    modelPreviewWidget->SetLeftRotateButton(EngineExtends::GetChildControl<engine::UIButton>(_root, "ShowAvatarContainer/LeftRotateButton"));
    modelPreviewWidget->SetRightRotateButton(EngineExtends::GetChildControl<engine::UIButton>(_root, "ShowAvatarContainer/RightRotateButton"));
  }
}

// Defined here because the unique_ptr members need the complete widget types, which the header
// only forward-declares.
StylishScreenCore::~StylishScreenCore() = default;

void StylishScreenCore::PreOpen() {
  if (backWidget) backWidget->PreOpen();
  if (modelPreviewWidget) modelPreviewWidget->OnPreOpen();
  engine::UIGrid* grid = typeGrid.Get();
  engine::GameObject* gridGO = grid != nullptr ? grid->gameObject() : nullptr;
  engine::GameObject* outside = gridGO != nullptr ? gridGO->parent() : nullptr;
  for (const auto& [tab, widget] : typeWidgetDict) {
    const bool listed = !listOf(tab).empty();
    widget->SetVisible(listed);
    widget->SetParent(listed ? gridGO : outside);
  }
  // Must follow the loop, which makes this tab visible again whenever its list has entries. It is
  // hidden but not moved, so a listed accessory tab stays a child of the grid.
  if (StylishTypeWidget* accessory = GetTypeWidget(W::eSTWT_Accessory)) accessory->SetVisible(false);
  // Captures a copy of the grid reference rather than this, so the delayed call does not depend on
  // the core still existing.
  CoDelegator::DelayFrameAction([ref = typeGrid] {
    if (engine::UIGrid* g = ref.Get()) g->Reposition();
  });
}

void StylishScreenCore::AfterOpen() {
  if (backWidget) backWidget->AfterOpen(true);
}

void StylishScreenCore::PreClose() {
  if (backWidget) backWidget->PreClose();
  if (modelPreviewWidget) modelPreviewWidget->OnPreClose();
}

StylishTypeWidget* StylishScreenCore::GetTypeWidget(eStylishTypeWidgetType _tab) const {
  const auto it = typeWidgetDict.find(_tab);
  return it != typeWidgetDict.end() ? it->second.get() : nullptr;
}

eStylishTypeWidgetType StylishScreenCore::GetCurTab() const {
  for (const auto& [tab, widget] : typeWidgetDict) {
    if (widget->IsSelected()) return tab;
  }
  return W::eSTWT_Hat;
}

void StylishScreenCore::ShowTab(eStylishTypeWidgetType _tab, bool _reposition) {
  for (const auto& [tab, widget] : typeWidgetDict) widget->SetSelected(tab == _tab);
  if (!itemGridDict) return;
  // Asks GetCurTab instead of using _tab: a value without a widget selects nothing, and the hat
  // list is shown.
  const std::vector<std::uint32_t> ids = listOf(GetCurTab());
  // With cells {1, 2} and ids {2, 3}, cell 1 goes, cell 2 keeps its object and mark, and cell 3 is
  // made below.
  itemGridDict->DeleteNoInList(ids);
  for (const std::uint32_t id : ids) {
    StylishItemWidget* cell = itemGridDict->GetValue(id);
    if (cell == nullptr) cell = itemGridDict->Add(id, makeItem());
    if (cell != nullptr) cell->Refresh(id);
  }
  if (_reposition) {
    if (engine::UIGrid* grid = itemGridDict->GetUIGrid()) grid->Reposition();
    itemGridDict->ScrollToPos(engine::Vector3(-264.0f, -161.0f, 0.0f), engine::Vector2(0.0f, 158.0f));
  }
}

void StylishScreenCore::MarkSelected(std::uint32_t _id) {
  if (!itemGridDict) return;
  for (StylishItemWidget* cell : itemGridDict->GetValues()) cell->SetSelected(_id != 0 && cell->GetId() == _id);
}

void StylishScreenCore::RefreshPreview(const StylishConfig* _piece) {
  if (!modelPreviewWidget) return;
  const auto role = PlayerMgr::Instance().GetRoleType();
  CreateModelPreviewInfo info(ePMT_Player, static_cast<std::uint32_t>(role));
  // Works on a copy, so trying on a piece leaves the worn set alone: with hat 5 worn and a piece
  // of Param 6, the figure shows 6 while the manager keeps 5.
  info.avatarInfo = StylishWearMgr::Instance().GetAvatarInfoCopy();
  if (_piece != nullptr) AvatarTool::SetAvatarInfo(*info.avatarInfo, static_cast<ePlayerRoleType>(role), _piece->StylishType, _piece->Param);
  modelPreviewWidget->Refresh(info, kPreviewScale);
}
