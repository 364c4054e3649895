/*
 * Shows one group of context buttons and hides the others as the player moves. Near, leave and
 * fishing area events all end in showItemButton, which matches each module's type against the
 * wanted one and ties the bottom icon bars to the hide-and-show group. The near object is the
 * shared state: a near event stores it, and a leave event counts just when it names that same
 * object.
 */
#include "mainui/hud/icons/main_item_button_mgr.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "mainui/hud/icons/main_fishing_btn_module.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/hud/icons/main_item_btn_modules.h"
#include "net/manager/msg_sender.h"
#include "net/manager/net_mgr.h"
#include "ui/widgets/widget_tools.h"
#include "world/objects/e_game_object_type.h"
#include "world/objects/scene_object.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

namespace {
using B = eMainItemButtonType;

// The group a near object of that kind chooses; none for kinds without a group.
bool GroupOfKind(eGameObjectType _kind, B& _out) {
  switch (_kind) {
    case eGOT_Npc: _out = B::eMIBT_NpcTalk; return true;
    case eGOT_DropItem: _out = B::eMIBT_PickItem; return true;
    case eGOT_BerrySoftSoil: _out = B::eMIBT_Berry; return true;
    case eGOT_ScenePet: _out = B::eMIBT_ScenePet; return true;
    // _out is left untouched here, so the caller may read it after a true result and not
    // otherwise.
    default: return false;
  }
}

using widget_tools::Child;

}  // namespace

MainItemButtonMgr::MainItemButtonMgr(engine::GameObject* _parentGO, engine::GameObject* _rightBottomIconContainer,
                                     std::function<bool()> _isBottomBarHaveRedPoint)
    : parentGO(_parentGO), rightBottomIconContainer(_rightBottomIconContainer), isBottomBarHaveRedPoint(std::move(_isBottomBarHaveRedPoint)) {
  auto hide = std::make_unique<MainHideAndShowItemBtnModule>(this, Child(_parentGO, "HideShowButton"));
  // The plain pointer is taken before the move; moving the unique_ptr leaves the module at its
  // address, so hideAndShow stays valid as long as the list owns it.
  hideAndShow = hide.get();
  mainItemBtnModuleDict.push_back(std::move(hide));
  mainItemBtnModuleDict.push_back(std::make_unique<MainNpcTalkItemBtnModule>(this, Child(_parentGO, "NpcTalkButton")));
  mainItemBtnModuleDict.push_back(std::make_unique<MainPickItemBtnModule>(this, Child(_parentGO, "PickItemButton")));
  mainItemBtnModuleDict.push_back(std::make_unique<MainFishingBtnModule>(this, Child(_parentGO, "FishContainer")));
  mainItemBtnModuleDict.push_back(std::make_unique<MainBerryItemBtnModule>(this, Child(_parentGO, "BerryContainer")));
  mainItemBtnModuleDict.push_back(std::make_unique<MainScenePetTalkItemBtnModule>(this, Child(_parentGO, "ScenePetTalkButton")));
  // Subscribed after the modules exist, since the handlers walk the list at once.
  WalkMgr& walk = WalkMgr::Instance();
  walk.OnNearSceneObjectAction.Add(this, &MainItemButtonMgr::onNearSceneObjectAction);
  walk.OnLeaveSceneObjectAction.Add(this, &MainItemButtonMgr::onLeaveSceneObjectAction);
  MainIconHosts& hosts = MainIconHosts::Instance();
  hosts.OnEnterFishAreaAction.Add(this, &MainItemButtonMgr::onEnterFishAreaAction);
  hosts.OnExitFishAreaAction.Add(this, &MainItemButtonMgr::onExitFishAreaAction);
  showItemButton(B::eMIBT_HideAndShow);
}

MainItemButtonMgr::~MainItemButtonMgr() {
  // The manager dies with its screen; the event owners may outlive it.
  if (WalkMgr::HasInstance()) {
    WalkMgr::Instance().OnNearSceneObjectAction.RemoveOwner(this);
    WalkMgr::Instance().OnLeaveSceneObjectAction.RemoveOwner(this);
  }
  if (MainIconHosts::HasInstance()) {
    MainIconHosts::Instance().OnEnterFishAreaAction.RemoveOwner(this);
    MainIconHosts::Instance().OnExitFishAreaAction.RemoveOwner(this);
  }
}

void MainItemButtonMgr::showItemButton(eMainItemButtonType _type) {
  // Each module is told its state on each call, even when nothing changes: a second NPC coming
  // near calls SetVisible(true) again on the talk group.
  for (auto& module : mainItemBtnModuleDict) module->SetVisible(module->GetMainItemType() == _type);
  if (engine::GameObject* bars = rightBottomIconContainer.Get()) bars->SetActive(_type == B::eMIBT_HideAndShow);
}

void MainItemButtonMgr::ShowItemButton(eMainItemButtonType) { showItemButton(B::eMIBT_HideAndShow); }

IMainItemBtnModule* MainItemButtonMgr::GetModule(eMainItemButtonType _type) const {
  for (const auto& module : mainItemBtnModuleDict) {
    if (module->GetMainItemType() == _type) return module.get();
  }
  return nullptr;
}

bool MainItemButtonMgr::IsShowMainItemButtonType(eMainItemButtonType _type) const {
  const IMainItemBtnModule* module = GetModule(_type);
  return module != nullptr && module->IsVisible();
}

bool MainItemButtonMgr::IsExpand() const { return hideAndShow != nullptr && hideAndShow->IsExpand(); }

void MainItemButtonMgr::OnSystemFunctionUpdateAction() {
  for (const auto& module : mainItemBtnModuleDict) {
    // A group in use is kept; the default button comes in when no group is visible, and the bars
    // are left as they are.
    if (module->IsVisible()) return;
  }
  if (hideAndShow != nullptr) hideAndShow->SetVisible(true);
}

void MainItemButtonMgr::onNearSceneObjectAction(SceneObject* _sceneObject) {
  // Walking past objects on an automatic route never changes the group.
  const WalkHosts& walk = WalkHosts::Instance();
  if (walk.isAutoWalk && walk.isAutoWalk()) return;
  // Stored before the kind is looked up, so an object without a group is remembered too. With an
  // NPC near and then a player, the talk group stays, and it is leaving the player that brings the
  // default back.
  nearObject = _sceneObject;
  B type{};
  if (_sceneObject != nullptr && GroupOfKind(_sceneObject->GetObjectType(), type)) showItemButton(type);
}

void MainItemButtonMgr::onLeaveSceneObjectAction(SceneObject* _sceneObject) {
  // Compared by address without reading the object; a late leave for an earlier object is dropped,
  // so it can't close the group of the newer one.
  if (_sceneObject == nullptr || _sceneObject != nearObject) return;
  nearObject = nullptr;
  showItemButton(B::eMIBT_HideAndShow);
}

void MainItemButtonMgr::onEnterFishAreaAction() {
  // Forgotten so that a later leave event for it does not take the fishing buttons away.
  nearObject = nullptr;
  showItemButton(B::eMIBT_Fishing);
}

void MainItemButtonMgr::onExitFishAreaAction() { showItemButton(B::eMIBT_HideAndShow); }

void MainItemButtonMgr::Send(MsgTypes _type, const google::protobuf::Message& _msg) const {
  SendMsgThrough(sender, _type, _msg);
}
