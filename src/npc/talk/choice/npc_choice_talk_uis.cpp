/*
 * Runs three choice screens on one pattern: OnInitUICtrl ties buttons to handlers, OnPreOpen
 * registers the screen as a walk check, and OnPreClose takes it off again. A handler starts the
 * chosen action and then closes its own screen. The hatch screen also picks and places its buttons
 * at each opening from the number of pets left, and the fossil screen carries an NPC id and an
 * item row from ShowUI until it closes.
 */
#include "npc/talk/choice/npc_choice_talk_uis.h"

#include <string>
#include <vector>

#include "config/tables/item_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/util/engine_extends.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_button.h"
#include "net/manager/net_mgr.h"
#include "npc/manager/npc_mgr.h"
#include "npc/talk/npc_talk_ui.h"
#include "pet/growth/hatch/hatch_npc_talks.h"
#include "pet/growth/hatch/hatch_pet_ui.h"
#include "pet/growth/hatch/hatch_select_pet_ui.h"
#include "pet/growth/hatch/pet_hatch_mgr.h"
#include "proto/hatch.pb.h"
#include "proto/msg_types.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"
#include "world/walk/walk_mgr.h"

namespace {

// Does nothing when the talk screen is missing or already hidden, so a handler can call it without
// checking.
void HideTalk() {
  if (NpcTalkUI* talk = NpcTalkUI::Instance(); talk != nullptr && talk->IsVisible()) talk->SetVisible(false, false);
}

void Walks(ICheckCanWalk* _check, bool _register) {
  WalkMgr& walk = WalkMgr::Instance();
  if (_register) {
    walk.RegCheckCanWalk(_check);
  } else {
    walk.UnRegCheckCanWalk(_check);
  }
}

}  // namespace

void NpcHatchTalkUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  const std::pair<eNpcHatchButtonType, const char*> buttons[] = {
      {eNHBT_Give, "ButtonContainer/GiveButton"}, {eNHBT_Get, "ButtonContainer/GetButton"}, {eNHBT_Cancel, "ButtonContainer/CancelButton"}};
  for (const auto& [type, path] : buttons) {
    // A plain copy for the lambda: type refers into the local array, which is gone by the time of
    // a click, and a structured binding cannot be captured before C++20.
    const eNpcHatchButtonType which = type;
    hatchBtnDict[which] = UILogicToolMgr::Instance().SetButtonEvent(root, path, [this, which] { onClick(which); });
  }
}

void NpcHatchTalkUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  refresh();
  Walks(this, true);
}

void NpcHatchTalkUI::OnPreClose() {
  BaseUI::OnPreClose();
  // Skipped when the walk manager no longer exists, as there is then nothing to unregister from.
  if (WalkMgr::HasInstance()) Walks(this, false);
}

bool NpcHatchTalkUI::IsCanWalk() { return !IsVisible(); }

engine::UIButton* NpcHatchTalkUI::GetButton(eNpcHatchButtonType _type) const {
  const auto it = hatchBtnDict.find(_type);
  return it != hatchBtnDict.end() ? it->second.Get() : nullptr;
}

void NpcHatchTalkUI::refresh() {
  for (const auto& [type, button] : hatchBtnDict) {
    // All buttons are hidden first, so one shown at the last opening does not linger when the
    // count has changed.
    if (engine::UIButton* b = button.Get()) b->gameObject()->SetActive(false);
  }
  const std::uint32_t left = PetHatchMgr::Instance().GetHatchPetCnt();
  // The place in this list sets the height, in steps of 110 from -220. With no pets left, cancel
  // is at -220 and give at -110; with one, get is at -110 and give at 0; with two or more, get is
  // at -110 and give stays hidden.
  std::vector<eNpcHatchButtonType> order{eNHBT_Cancel};
  if (left != 0) order.push_back(eNHBT_Get);
  if (left <= 1) order.push_back(eNHBT_Give);
  for (std::size_t k = 0; k < order.size(); ++k) {
    engine::UIButton* button = GetButton(order[k]);
    // A missing button leaves its slot empty; the others keep their places.
    if (button == nullptr) continue;
    button->gameObject()->SetActive(true);
    button->transform()->SetLocalPosition(engine::Vector3(0.0f, -220.0f + 110.0f * static_cast<float>(k), 0.0f));
  }
}

// Cancel matches neither branch, so it just closes the talk and this screen.
void NpcHatchTalkUI::onClick(eNpcHatchButtonType _type) {
  HideTalk();
  if (_type == eNHBT_Give) {
    if (HatchSelectPetUI* ui = HatchSelectPetUI::Instance()) ui->ShowUI();
  } else if (_type == eNHBT_Get) {
    if (HatchPetUI* ui = HatchPetUI::Instance()) ui->ShowUI();
  }
  SetVisible(false, false);
}

void NpcEggTalkUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  UILogicToolMgr::Instance().SetButtonEvent(root, "ButtonContainer/YesButton", [this] { onYes(); });
  UILogicToolMgr::Instance().SetButtonEvent(root, "ButtonContainer/NoButton", [this] { onNo(); });
}

void NpcEggTalkUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  Walks(this, true);
}

void NpcEggTalkUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (WalkMgr::HasInstance()) Walks(this, false);
}

bool NpcEggTalkUI::IsCanWalk() { return !IsVisible(); }

void NpcEggTalkUI::onYes() {
  // The request is sent empty: it names neither the NPC nor an egg.
  NetMgr::Instance().SendMsg(MSG_HATCHPET_GET_HATCHEGG_REQ, pb::MsgHatchPetGetHatchEggReq());
  HideTalk();
  SetVisible(false, false);
}

void NpcEggTalkUI::onNo() {
  HideTalk();
  SetVisible(false, false);
}

void NpcFossileTalkUI::ShowUI(NpcObject* _npcObject, const ItemConfig* _itemCfg) {
  CheckLoadResource();
  if (_npcObject == nullptr || _itemCfg == nullptr) return;
  npcObjectId = _npcObject->GetID();
  itemCfg = _itemCfg;
  SetVisible(true, false);
}

void NpcFossileTalkUI::OnInitUICtrl() {
  BaseUI::OnInitUICtrl();
  engine::GameObject* root = parentGO.Get();
  fossileBtnDict[eNFBT_Give] = UILogicToolMgr::Instance().SetButtonEvent(root, "ButtonContainer/GiveButton", [this] { onGive(); });
  fossileBtnDict[eNFBT_Cancel] = UILogicToolMgr::Instance().SetButtonEvent(root, "ButtonContainer/CancelButton", [this] { onCancel(); });
}

void NpcFossileTalkUI::OnPreOpen() {
  BaseUI::OnPreOpen();
  Walks(this, true);
}

void NpcFossileTalkUI::OnPreClose() {
  BaseUI::OnPreClose();
  if (WalkMgr::HasInstance()) Walks(this, false);
  npcObjectId = 0;
  itemCfg = nullptr;
}

bool NpcFossileTalkUI::IsCanWalk() { return !IsVisible(); }

NpcObject* NpcFossileTalkUI::liveNpc() const {
  if (npcObjectId == 0 || !SceneObjectMgr::HasInstance()) return nullptr;
  // An id that finds no object, or one of another class, gives null through the cast.
  return dynamic_cast<NpcObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, npcObjectId));
}

void NpcFossileTalkUI::onGive() {
  NpcObject* npc = liveNpc();
  if (npc == nullptr || itemCfg == nullptr) return;
  // The item row is read before closing, because OnPreClose resets it.
  NpcMgr::Instance().UseNpcCommand(npc->GetID(), pb::eNCT_GiveNpcItem, itemCfg->ID, 0);
  HideTalk();
  SetVisible(false, false);
}

void NpcFossileTalkUI::onCancel() {
  NpcObject* npc = liveNpc();
  if (npc == nullptr || itemCfg == nullptr) return;
  // The talk screen stays up and goes on with these lines; the empty callback starts nothing more
  // from here.
  if (NpcTalkUI* talk = NpcTalkUI::Instance()) talk->Talk(npc, hatch_talk::Lines(MsgCfgTool::GetMsgByMsgId("FossileNpcTalk3")), [] {});
  SetVisible(false, false);
}
