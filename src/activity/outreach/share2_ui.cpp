/*
 * Collects pets to present in one argument list and shows them one per opening through the page
 * matching the current share type. A pet report appends a record and starts a coroutine that hands
 * the screen to the main-scene open queue, while ShowUI appends its arguments and opens the screen
 * directly. OnPreOpen fills an empty list, then Refresh picks the page and gives it the list.
 * OnPreClose removes the front record, so the order of the list is the order of presentation.
 */
#include "activity/outreach/share2_ui.h"

#include <utility>

#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "mainui/hud/main_scene_ui_mgr.h"
#include "mainui/hud/main_ui_back_widget.h"
#include "mainui/main_ui_ports.h"
#include "pet/manager/pet_mgr.h"
#include "pet/ui/dex/new_pet_dex_share_container.h"

void Share2UI::Init() {
  HOTFIX_VOID(Share2UI, Init);
  if (!subscribed) {
    subscribed = true;
    // The flag pairs one Add with one Remove, so a repeated Init does not subscribe again.
    PetMgr::Instance().OnGetNewPetAction.Add(this, &Share2UI::OnNewPetDexAction);
  }
  BaseUI::Init();
}

void Share2UI::Release() {
  HOTFIX_VOID(Share2UI, Release);
  if (subscribed) {
    subscribed = false;
    // The pet manager may already be gone when the screen is released, hence the question first.
    if (PetMgr::HasInstance()) PetMgr::Instance().OnGetNewPetAction.Remove(this, &Share2UI::OnNewPetDexAction);
  }
  engine::StopRoutine(waitMainScene);
  BaseUI::Release();
}

void Share2UI::OnInitUICtrl() {
  HOTFIX_VOID(Share2UI, OnInitUICtrl);
  BaseUI::OnInitUICtrl();
  MainUIBackWidget::AddMutexBack(this);
  engine::GameObject* card = EngineExtends::FindChildWithPath(parentGO.Get(), "NewPetDexContainer");
  sharedCtnDict.emplace_back(eShare2Type::NewPetDex,
                             IShare2UIContainer::Create<NewPetDexShareContainer>(card, static_cast<std::int32_t>(eShare2Type::NewPetDex)));
}

void Share2UI::OnNewPetDexAction(const pb::MsgPetInfo& _pet) {
  HOTFIX_VOID(Share2UI, OnNewPetDexAction, &_pet);
  curShareType = eShare2Type::NewPetDex;
  arguments.emplace_back(_pet);
  // A pet reported during the wait only joins the list; the running coroutine opens for it too.
  if (!waitMainScene.IsRunning()) waitMainScene = CoDelegator::Coroutine(waitMainSceneCO());
}

engine::Routine Share2UI::waitMainSceneCO() {
  // Never in the frame of the report: the other new pets of that frame join this one opening. The
  // open queue keeps its screens shut through a tutorial, so the card waits for its end as well.
  do {
    co_await engine::NextFrame();
  } while (!MainSceneUIMgr::Instance().IsMainSceneUIVisible() || MainUIPorts::Instance().IsGuiding());
  MainSceneOpenUIMgr::Instance().OpenUI(this);
}

void Share2UI::ShowUI(eShare2Type _shareType, const std::vector<std::any>& _args) {
  HOTFIX_VOID(Share2UI, ShowUI);
  CheckLoadResource();
  curShareType = _shareType;
  // Appended behind what is pending: with pet 9 waiting, a call with pet 4 still presents 9 first.
  arguments.insert(arguments.end(), _args.begin(), _args.end());
  SetVisible(true, false);
}

void Share2UI::Show() {
  HOTFIX_VOID(Share2UI, Show);
  const auto pet = PetMgr::Instance().GetTeamPetInfo(1);
  if (pet == nullptr) return;
  ShowUI(eShare2Type::NewPetDex, {std::any(pb::MsgPetInfo(*pet))});
}

void Share2UI::fillWhenOpenedPlainly() {
  // Opened by name (a script, the play driver) with nothing queued: the first team pet's card.
  if (!arguments.empty()) return;
  const auto pet = PetMgr::Instance().GetTeamPetInfo(1);
  if (pet == nullptr) return;
  curShareType = eShare2Type::NewPetDex;
  arguments.emplace_back(pb::MsgPetInfo(*pet));
}

void Share2UI::Refresh() {
  HOTFIX_VOID(Share2UI, Refresh);
  // Reset first, so a type without a page, such as None, ends with no current page.
  curShareContainer = nullptr;
  for (auto& [type, page] : sharedCtnDict) {
    const bool mine = type == curShareType;
    page->SetVisible(mine);
    if (mine) curShareContainer = page.get();
  }
  if (curShareContainer != nullptr) curShareContainer->SetArgs(arguments);
}

void Share2UI::OnPreOpen() {
  HOTFIX_VOID(Share2UI, OnPreOpen);
  MainUIBackWidget::PreOpenHanle(this);
  // Must precede Refresh, which chooses the page from the type and passes on the arguments set
  // here.
  fillWhenOpenedPlainly();
  Refresh();
  if (curShareContainer != nullptr) curShareContainer->OnPreOpen();
  BaseUI::OnPreOpen();
}

void Share2UI::OnPreClose() {
  HOTFIX_VOID(Share2UI, OnPreClose);
  if (curShareContainer != nullptr) curShareContainer->OnPreClose();
  BaseUI::OnPreClose();
  // Dropped only after the page and the base have closed. The check matters because erasing
  // begin() of an empty vector is undefined.
  if (!arguments.empty()) arguments.erase(arguments.begin());
}
