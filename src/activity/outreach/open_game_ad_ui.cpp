/*
 * Fits a pushed page record into one of the window's fixed layouts and turns a click on its button
 * into a jump. ShowUI and QueueNextPage choose the layout before the window opens and note this in
 * pageGiven; a plain open leaves the choice to OnPreOpen, which draws the next record from the
 * manager. All three go through showPage, so at most one layout is active. pageGiven holds for a
 * single opening, and OnPreOpen clears it.
 */
#include "activity/outreach/open_game_ad_ui.h"

#include <string>

#include "activity/daily/daily_goto_actions.h"
#include "activity/outreach/open_game_ad_mgr.h"
#include "core/util/engine_extends.h"
#include "core/util/hotfix_hook.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "mainui/hud/icons/main_icon_item.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "ui/dialog/ui_logic_tool_mgr.h"

OpenGameADContainer::OpenGameADContainer(OpenGameADUI& _ui, engine::GameObject* _parentGO, std::uint32_t _index)
    : ui(_ui), parentGO(_parentGO), index(_index) {
  openFuncButton = EngineExtends::GetChildControl<engine::UIButton>(_parentGO, "OpenFuncButton");
  // The handler keeps this container's address, which stays valid because the window holds its
  // containers by unique_ptr and a growing list does not move them.
  if (engine::UIButton* button = openFuncButton.Get()) button->onClick.Add([this] { onOpenFuncClicked(); });
}

void OpenGameADContainer::Refresh(const pb::MsgOpenGameADInfo* _info) {
  if (_info == nullptr) return;
  // A copy, because the manager's queue may be replaced by a push while the page is still on
  // screen.
  msgADInfo = *_info;
  if (engine::UIButton* button = openFuncButton.Get()) button->gameObject()->SetActive(_info->isshowbutton());
  SetVisible(true);
}

void OpenGameADContainer::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool OpenGameADContainer::IsVisible() const {
  const engine::GameObject* go = parentGO.Get();
  return go != nullptr && go->activeSelf();
}

void OpenGameADContainer::onOpenFuncClicked() {
  if (!msgADInfo) return;
  // Copied before the window closes, so the jump belongs to the page that was clicked even if
  // closing leads to a Refresh of this container.
  const pb::MsgOpenGameADInfo info = *msgADInfo;
  ui.SetVisible(false, false);
  if (!preHandle()) actualHandle(info);
}

void OpenGameADContainer::actualHandle(const pb::MsgOpenGameADInfo& _info) const {
  IDailyGotoActions& go = DailyGotoActions::Current();
  const auto tab = static_cast<std::int32_t>(_info.param1());
  switch (_info.type()) {
    case 1: go.ShowAtTab("StoreUI", tab); break;
    case 2: MainIconScreenOpener::OpenActivity(false); break;
    case 3: go.ShowAtTab("ActivityUI", tab); break;
    case 4: go.ShowScreen("LotteryEggUI"); break;
    default: break;
  }
}

void OpenGameADUI::OnInitUICtrl() {
  HOTFIX_VOID(OpenGameADUI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  // Names and numbers start at 1 to match the record's index, so a record with 0 or 6 finds no
  // layout.
  for (std::uint32_t i = 1; i <= kPageCount; ++i) {
    engine::GameObject* page = EngineExtends::FindChildWithPath(root, "ADPage" + std::to_string(i));
    openAdPageContainerList.push_back(std::make_unique<OpenGameADContainer>(*this, page, i));
  }
  UILogicToolMgr::Instance().SetButtonEvent(root, "BlurContainer/BlurButton", [this] { SetVisible(false, false); });
}

// Hides all layouts before searching, so a false return leaves none active.
bool OpenGameADUI::showPage(const pb::MsgOpenGameADInfo& _info) {
  for (auto& page : openAdPageContainerList) page->SetVisible(false);
  for (auto& page : openAdPageContainerList) {
    if (page->GetIndex() != _info.index()) continue;
    page->Refresh(&_info);
    return true;
  }
  return false;
}

void OpenGameADUI::ShowUI(const pb::MsgOpenGameADInfo* _info) {
  HOTFIX_VOID(OpenGameADUI, ShowUI, _info);
  CheckLoadResource();
  if (_info == nullptr) return;
  // An open window just changes its layout. Setting pageGiven here would leave it set until the
  // next opening, which would then skip its page.
  if (!showPage(*_info) || IsVisible()) return;
  pageGiven = true;
  SetVisible(true, false);
}

bool OpenGameADUI::QueueNextPage() {
  HOTFIX_RET(OpenGameADUI, QueueNextPage);
  CheckLoadResource();
  // Each call uses up a page, so one without a layout is dropped for good and the loop ends with
  // the queue.
  while (const pb::MsgOpenGameADInfo* next = OpenGameADMgr::Instance().GetCurAdInfo()) {
    if (!showPage(*next)) continue;
    pageGiven = true;
    MainSceneOpenUIMgr::Instance().OpenUI(this);
    return true;
  }
  return false;
}

void OpenGameADUI::OnPreOpen() {
  HOTFIX_VOID(OpenGameADUI, OnPreOpen);
  // Opened by name: the manager's next page, or no page once they were all handed out.
  if (!pageGiven) {
    const pb::MsgOpenGameADInfo* next = OpenGameADMgr::Instance().GetCurAdInfo();
    // A page naming no layout is used up too, and the window opens without one.
    if (next == nullptr || !showPage(*next)) {
      for (auto& page : openAdPageContainerList) page->SetVisible(false);
    }
  }
  pageGiven = false;
  BaseUI::OnPreOpen();
}

const OpenGameADContainer* OpenGameADUI::GetShownPage() const {
  if (!IsVisible()) return nullptr;
  for (const auto& page : openAdPageContainerList) {
    if (page->IsVisible()) return page.get();
  }
  return nullptr;
}
