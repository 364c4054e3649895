/*
 * Shows a scene pet's line and turns pet and player to face each other while it is read. Lines
 * arrive either from a talk reply or directly through Talk, which fills the label, remembers the
 * pet and opens the screen. The label's finish callback undoes this: it turns the pet back,
 * forgets it and hides the screen. The remembered pet is a plain pointer, so the object manager's
 * removal event has to clear it before the callback could use it.
 */
#include "world/pets/scene_pet_talk_ui.h"

#include "core/services/co_delegator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "mainui/hud/main_scene_open_ui_mgr.h"
#include "world/objects/scene_object_mgr.h"
#include "world/pets/scene_pet_object.h"
#include "world/pets/scene_pet_talk_mgr.h"
#include "world/walk/walk_hosts.h"
#include "world/walk/walk_mgr.h"

void ScenePetTalkUI::Init() {
  BaseUI::Init();
  if (subscribed) return;
  subscribed = true;
  ScenePetTalkMgr& talks = ScenePetTalkMgr::Instance();
  talks.OnPreMsgAction.Add(this, &ScenePetTalkUI::OnPreMsgAction);
  talks.OnTalkResAction.Add(this, &ScenePetTalkUI::OnNpcTalkedAction);
  SceneObjectMgr::Instance().OnRemoveObjectAction.Add(this, &ScenePetTalkUI::OnRemoveObjectAction);
  WalkMgr::Instance().RegCheckCanWalk(this);
}

// Undoes the subscriptions only if Init made them, then drops the label and the pet pointer before
// the base class releases its part.
void ScenePetTalkUI::Release() {
  if (subscribed) {
    subscribed = false;
    ScenePetTalkMgr& talks = ScenePetTalkMgr::Instance();
    talks.OnPreMsgAction.Remove(this, &ScenePetTalkUI::OnPreMsgAction);
    talks.OnTalkResAction.Remove(this, &ScenePetTalkUI::OnNpcTalkedAction);
    SceneObjectMgr::Instance().OnRemoveObjectAction.Remove(this, &ScenePetTalkUI::OnRemoveObjectAction);
    WalkMgr::Instance().UnRegCheckCanWalk(this);
  }
  talkWidget.reset();
  talkingPet = nullptr;
  BaseUI::Release();
}

void ScenePetTalkUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::Transform* container = parentGO->transform()->Find("Container");
  talkWidget = std::make_unique<TalkLabelWidget>(container != nullptr ? container->gameObject() : nullptr);
}

void ScenePetTalkUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  WalkMgr::Instance().RegCheckCanWalk(this);
}

void ScenePetTalkUI::OnAfterClose() {
  BaseUI::OnAfterClose();
  WalkMgr::Instance().UnRegCheckCanWalk(this);
}

// Before the label exists nothing can be talking, so walking is allowed.
bool ScenePetTalkUI::IsCanWalk() { return !talkWidget || !talkWidget->IsTalk(); }

void ScenePetTalkUI::Talk(ScenePetObject* _scenePet, std::function<void()> _finished, const std::string& _fightText) {
  SceneObject* player = WalkHosts::Instance().GetPlayerObject();
  if (_scenePet == nullptr || player == nullptr) return;
  // The label is created in OnInitUICtrl, so resources are loaded before it is tested.
  CheckLoadResource();
  if (!talkWidget) return;
  // Only the pet's turn depends on its row; the player turns to the pet either way.
  if (_scenePet->IsRotation()) _scenePet->FaceTo(player->GetPosition());
  player->FaceTo(_scenePet->GetPosition());
  talkingPet = _scenePet;
  const std::string line = _fightText.empty() ? _scenePet->GetTalk() : _fightText;
  // The finished action is handed to the delegator instead of being run inside the label's
  // callback. The pet pointer is null here if the pet was removed meanwhile, and the turn back is
  // skipped.
  talkWidget->ShowTips({line}, [this, finished = std::move(_finished)] {
    if (finished) CoDelegator::DelayFrameAction(finished);
    if (talkingPet != nullptr) talkingPet->ResetRotation();
    talkingPet = nullptr;
    SetVisible(false, false);
  });
  MainSceneOpenUIMgr::Instance().OpenUI(this);
}

void ScenePetTalkUI::OnPreMsgAction() {
  if (IsVisible()) SetVisible(false, false);
}

void ScenePetTalkUI::OnNpcTalkedAction(const pb::MsgScenePetTalkRes& _res) {
  // An id with no object, or one of another type, gives null, and Talk returns without opening
  // anything. The empty text passed below selects the pet's own line.
  auto* pet = dynamic_cast<ScenePetObject*>(SceneObjectMgr::Instance().GetObject(eGOT_ScenePet, _res.objid()));
  Talk(pet, nullptr, std::string());
}

// A pet that leaves while it talks is not turned back later.
void ScenePetTalkUI::OnRemoveObjectAction(SceneObject* _object) {
  if (_object != nullptr && _object == talkingPet) talkingPet = nullptr;
}
