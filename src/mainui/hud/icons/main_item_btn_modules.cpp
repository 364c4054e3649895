/*
 * Turns presses on the context buttons into calls on the installed hosts or requests to the
 * server. Each module wires its buttons in its constructor and, at the moment of the press, works
 * from the manager's near object; the berry module instead remembers the plot it last showed. The
 * talk, pick-up and item-picker hosts are optional, and a press without one just logs. The fold
 * module stands apart: it plays the tweens of the bottom bars, saves their state and shows a dot
 * while they are folded.
 */
#include "mainui/hud/icons/main_item_btn_modules.h"

#include "config/tables/fish_area_config.h"
#include "config/tables/item_config.h"
#include "config/tables/scene_config.h"
#include "core/services/local_save.h"
#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/ui/ui_tween.h"
#include "engine/ui/ui_widget.h"
#include "item/manager/item_mgr.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/hud/icons/main_icon_ports.h"
#include "mainui/hud/icons/main_item_button_mgr.h"
#include "proto/berry.pb.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/objects/e_game_object_type.h"
#include "world/objects/scene_object.h"
#include "mainui/main_ui_ports.h"

namespace {
// The near object when it is of that kind, else null.
SceneObject* NearOfKind(const MainItemButtonMgr* _mgr, eGameObjectType _kind) {
  // The kind is checked at the press, since the near object may have changed since the button
  // appeared. A null manager, no near object and the wrong kind all give null, and the callers
  // then do nothing.
  SceneObject* near = _mgr != nullptr ? _mgr->GetNearObject() : nullptr;
  return near != nullptr && near->GetObjectType() == _kind ? near : nullptr;
}

void Missing(const char* _what) { ELOG_INFO("main item button: {} is not part of this build", _what); }

// Of the berry stages only these two are told apart: 0 offers planting, 5 offers picking, and any
// other value offers watering.
constexpr std::int32_t kBerryNone = 0;
constexpr std::int32_t kBerryPicking = 5;
}  // namespace

MainHideAndShowItemBtnModule::MainHideAndShowItemBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO)
    : IMainItemBtnModule(_mgr, _parentGO) {
  isExpand = true;
  if (_parentGO != nullptr) {
    UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { onHitShowClicked(); });
    redPointSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RedSprite");
  }
  // The tweens sit on the bars, outside this module's own object. A path that is not found is
  // skipped, and the other bar still folds.
  engine::GameObject* bars = _mgr != nullptr ? _mgr->GetRightBottomIconContainer() : nullptr;
  for (const char* path : {"RightPanel/Container", "BottomPanel/Container"}) {
    if (auto* tween = EngineExtends::GetChildControl<engine::TweenPosition>(bars, path)) iconTweenPosList.emplace_back(tween);
  }
  // The bars start folded out, and the stored state says so.
  isExpand = false;
  onHitShowClicked();
}

void MainHideAndShowItemBtnModule::onHitShowClicked() {
  // Takes the state before the flip: folding plays the tweens with true, unfolding with false. The
  // references are checked on each use, so a tween that is gone is passed over.
  for (auto& tween : iconTweenPosList) {
    if (engine::TweenPosition* t = tween.Get()) t->Play(isExpand);
  }
  // Written before the flip, so the negation is the new state. Folding open bars saves false.
  LocalSave::SetBool("IS_OPEN_MAINICON_BOTTOM_UI", !isExpand);
  isExpand = !isExpand;
  // Must follow the flip, because the dot depends on the new state.
  UpdateRedPoint();
}

// The dot stands in for icon dots that folding hides, so it is off while the bars are open. It has
// to be called again whenever a dot in the bar changes.
void MainHideAndShowItemBtnModule::UpdateRedPoint() {
  engine::UISprite* dot = redPointSprite.Get();
  if (dot == nullptr) return;
  dot->gameObject()->SetActive(false);
  if (!isExpand && mainItemBtnMgr != nullptr) dot->gameObject()->SetActive(mainItemBtnMgr->IsBottomBarHaveRedPoint());
}

bool MainHideAndShowItemBtnModule::IsRedPointOn() const {
  const engine::UISprite* dot = redPointSprite.Get();
  return dot != nullptr && dot->gameObject()->activeSelf();
}

MainNpcTalkItemBtnModule::MainNpcTalkItemBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO)
    : IMainItemBtnModule(_mgr, _parentGO) {
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { onClicked(); });
}

void MainNpcTalkItemBtnModule::onClicked() {
  SceneObject* npc = NearOfKind(mainItemBtnMgr, eGOT_Npc);
  if (npc == nullptr) return;
  if (MainIconHosts::Instance().talkToNpc) {
    MainIconHosts::Instance().talkToNpc(npc);
  } else {
    Missing("NPC talk");
  }
}

MainPickItemBtnModule::MainPickItemBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO)
    : IMainItemBtnModule(_mgr, _parentGO) {
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { onClicked(); });
}

void MainPickItemBtnModule::onClicked() {
  SceneObject* item = NearOfKind(mainItemBtnMgr, eGOT_DropItem);
  if (item == nullptr) return;
  if (MainIconHosts::Instance().pickDropItem) {
    MainIconHosts::Instance().pickDropItem(item);
  } else {
    Missing("the dropped-item pick-up");
  }
}

MainScenePetTalkItemBtnModule::MainScenePetTalkItemBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO)
    : IMainItemBtnModule(_mgr, _parentGO) {
  if (_parentGO != nullptr) UILogicToolMgr::Instance().SetButtonEvent(_parentGO, "", [this] { onClicked(); });
}

void MainScenePetTalkItemBtnModule::onClicked() {
  SceneObject* pet = NearOfKind(mainItemBtnMgr, eGOT_ScenePet);
  if (pet == nullptr) return;
  const SceneConfig* scene = MainUIPorts::Instance().GetSceneConfig();
  MainIconHosts& hosts = MainIconHosts::Instance();
  // In this one scene a press starts the fight at once, and elsewhere it talks. With no scene
  // config the press also falls through to the talk.
  if (scene != nullptr && scene->ID == kDirectFightSceneId) {
    if (hosts.fightWithScenePet) {
      hosts.fightWithScenePet(pet);
    } else {
      Missing("the scene-pet fight");
    }
  } else if (hosts.talkToScenePet) {
    hosts.talkToScenePet(pet);
  } else {
    Missing("the scene-pet talk");
  }
}

MainBerryItemBtnModule::MainBerryItemBtnModule(MainItemButtonMgr* _mgr, engine::GameObject* _parentGO)
    : IMainItemBtnModule(_mgr, _parentGO) {
  plantButton = EngineExtends::FindChildWithPath(_parentGO, "PlantButton");
  pickButton = EngineExtends::FindChildWithPath(_parentGO, "PickButton");
  wateringButton = EngineExtends::FindChildWithPath(_parentGO, "WateringButton");
  if (_parentGO != nullptr) {
    UILogicToolMgr& tool = UILogicToolMgr::Instance();
    tool.SetButtonEvent(_parentGO, "PlantButton", [this] { onPlantClicked(); });
    tool.SetButtonEvent(_parentGO, "PickButton", [this] { onPickClicked(); });
    tool.SetButtonEvent(_parentGO, "WateringButton", [this] { onWateringClicked(); });
  }
}

MainBerryItemBtnModule::~MainBerryItemBtnModule() {
  // Covers a module destroyed while still open, when onPreClose has not removed the handler.
  if (subscribed && MainIconHosts::HasInstance()) MainIconHosts::Instance().OnBerryInfoSyncAction.RemoveOwner(this);
}

void MainBerryItemBtnModule::onPreOpen() {
  // Picks the plot and its button right away, because the event only reports later changes.
  onBerryInfoSyncAction();
  if (!subscribed) {
    MainIconHosts::Instance().OnBerryInfoSyncAction.Add(this, &MainBerryItemBtnModule::onBerryInfoSyncAction);
    subscribed = true;
  }
}

void MainBerryItemBtnModule::onPreClose() {
  // The plot belongs to the scene, so the pointer is not kept past closing. The click handlers
  // treat null as nothing to do.
  berrySoftSoilObj = nullptr;
  if (subscribed) {
    MainIconHosts::Instance().OnBerryInfoSyncAction.Remove(this, &MainBerryItemBtnModule::onBerryInfoSyncAction);
    subscribed = false;
  }
}

// Runs on opening and on each plot push. With no near object it returns early and leaves the plot
// and the buttons as they were.
void MainBerryItemBtnModule::onBerryInfoSyncAction() {
  SceneObject* near = mainItemBtnMgr != nullptr ? mainItemBtnMgr->GetNearObject() : nullptr;
  if (near == nullptr) return;
  berrySoftSoilObj = near;
  // All three are switched off first, so at most one shows afterwards, whichever was on before.
  for (auto* button : {plantButton.Get(), pickButton.Get(), wateringButton.Get()}) {
    if (button != nullptr) button->SetActive(false);
  }
  // An object without a stage, or an unset host, counts as stage 0 and so offers planting.
  const std::int32_t stage = MainIconHosts::Instance().BerryStage(near).value_or(kBerryNone);
  // Stage 0 shows the plant button, 5 the pick button, and 3, for instance, the watering button.
  engine::GameObject* shown = stage == kBerryNone ? plantButton.Get() : stage == kBerryPicking ? pickButton.Get() : wateringButton.Get();
  if (shown != nullptr) shown->SetActive(true);
}

void MainBerryItemBtnModule::onPlantClicked() {
  if (berrySoftSoilObj == nullptr) return;
  MainIconHosts& hosts = MainIconHosts::Instance();
  if (!hosts.showSelectItem) {
    Missing("the item picker (SelectItemUI)");
    return;
  }
  // The id is copied now because the choice arrives later, when closing may already have cleared
  // berrySoftSoilObj.
  const std::uint32_t plotId = berrySoftSoilObj->GetID();
  MainItemButtonMgr* mgr = mainItemBtnMgr;
  // The picker lists only items that have a row in the berry planting table, so the chosen row's
  // id can go straight into the request.
  hosts.showSelectItem([](const ItemConfig& row) { return BerryPlantConfigMgr::Instance().GetConfig(row.ID) != nullptr; },
                       [mgr, plotId](const ItemConfig& row) {
                         pb::MsgBerrySoftSoilPlantReq req;
                         req.set_berrysoftsoilid(plotId);
                         req.set_itemcfgid(row.ID);
                         if (mgr != nullptr) mgr->Send(MSG_BERRYSOFTSOIL_PLANT_REQ, req);
                       });
}

void MainBerryItemBtnModule::onWateringClicked() {
  if (berrySoftSoilObj == nullptr) return;
  // Without an item of the watering type the player gets a hint and no request is sent.
  if (!ItemMgr::Instance().IsContainItemType(static_cast<eItemType>(kWateringItemType))) {
    HintsUI::Instance()->ShowByMsgId("Berry_NoWateringCan");
    return;
  }
  pb::MsgBerrySoftSoilWateringReq req;
  req.set_berrysoftsoilid(berrySoftSoilObj->GetID());
  mainItemBtnMgr->Send(MSG_BERRYSOFTSOIL_WATERING_REQ, req);
}

// Sends just the plot id. The stage is not checked again here; the button is offered only at stage
// 5.
void MainBerryItemBtnModule::onPickClicked() {
  if (berrySoftSoilObj == nullptr) return;
  pb::MsgBerrySoftSoilPickBerryReq req;
  req.set_berrysoftsoilid(berrySoftSoilObj->GetID());
  mainItemBtnMgr->Send(MSG_BERRYSOFTSOIL_PICK_BERRY_REQ, req);
}
