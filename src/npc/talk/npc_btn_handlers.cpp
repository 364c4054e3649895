/*
 * Carries out what the NPC function buttons do once tapped. Most handlers call the base click,
 * open a screen or send a command, and then finish the talk themselves. The heal and the item gift
 * instead finish when the server's answer reaches OnCommandMsgHandler. Finishing can drop the
 * handler from its owner's list, so it comes last and any value needed afterwards is copied first.
 */
#include "npc/talk/npc_btn_handlers.h"

#include <set>

#include "config/framework/reward_item.h"
#include "config/tables/npc_config.h"
#include "config/tables/text_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "core/services/co_delegator.h"
#include "engine/log/log.h"
#include "engine/ui/ui_widget.h"
#include "item/stylish/npc_stylish_store_ui.h"
#include "mainui/hud/hints_ui.h"
#include "mainui/reward/reward_ui.h"
#include "npc/manager/npc_mgr.h"
#include "npc/talk/npc_talk_ui.h"
#include "ui/base_ui.h"
#include "ui/ui_framework_hooks.h"
#include "ui/ui_mgr.h"
#include "world/objects/npc_object.h"
#include "world/objects/scene_object_mgr.h"

namespace {

void PlaySound(const char* _name) {
  const auto& hooks = UIFrameworkHooks::Instance();
  if (hooks.playSFX) hooks.playSFX(_name);
}

// Table id of the NPC, or 0 when the NPC or its row is missing, so callers can pass a null NPC.
std::uint32_t CfgId(const NpcObject* _npc) {
  const NpcConfig* row = _npc != nullptr ? _npc->GetNpcConfig() : nullptr;
  return row != nullptr ? row->ID : 0u;
}

// Splits at semicolons and keeps empty parts: "a;b" gives two lines, "a;" gives "a" and an empty
// line, and an empty text gives one empty line.
std::vector<std::string> SplitLines(const std::string& _text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (;;) {
    const std::size_t at = _text.find(';', from);
    lines.push_back(_text.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return lines;
    from = at + 1;
  }
}

// Hides only a visible screen, so callers need not know whether the talk is still up.
void HideTalkScreen() {
  if (NpcTalkUI* ui = NpcTalkUI::Instance(); ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
}

}  // namespace

bool OpenNpcFunctionScreen(const std::string& _uiName) {
  UIMgr& mgr = UIMgr::Instance();
  if (!mgr.IsRegisteredUIType(_uiName)) {
    // The set lives as long as the program, and insert reports true only for a new name, which
    // limits the warning to one per screen.
    static std::set<std::string> warned;
    if (warned.insert(_uiName).second) ELOG_WARN("NpcTalkUI: the NPC function's screen {} is not in this client", _uiName);
    return false;
  }
  // The result tells whether the name is registered, not whether the screen opened: a null screen
  // still returns true.
  if (BaseUI* ui = mgr.GetUI(_uiName)) ui->SetVisible(true, true);
  return true;
}

// Both ids are copied here because Finish needs them after the handler may have been dropped.
NpcCureBtnHandler::NpcCureBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished)
    : INpcBtnHandler(_npc, _button, std::move(_onFinished)), npcId(_npc != nullptr ? _npc->GetID() : 0u), npcCfgId(CfgId(_npc)) {
  if (uiBtnLabel) uiBtnLabel->SetText(MsgCfgTool::GetMsgByMsgId("NpcTalkUI_Cure"));
}

NpcCureBtnHandler::~NpcCureBtnHandler() { if (waiting) engine::StopRoutine(waiting); }

void NpcCureBtnHandler::OnButtonClicked() {
  INpcBtnHandler::OnButtonClicked();
  // The click sends the command but does not finish, since the outcome is known only from the
  // answer.
  NpcMgr::Instance().UseNpcCommand(npcId, pb::eNCT_JLNurse, 0, 0);
  HideTalkScreen();
}

void NpcCureBtnHandler::OnCommandMsgHandler(const pb::MsgNpcSelectCommandRes& _res) {
  // Answers to other commands arrive here too and are passed over. While the wait runs, a repeated
  // heal answer is ignored, so no second timer starts.
  if (_res.commandtype() != pb::eNCT_JLNurse || waiting) return;
  if (_res.errorcode() != 0) {
    Finish(false);
    return;
  }
  PlaySound("SFX_HEALED");
  const ConstValueConfig* row = ConstValueConfigMgr::Instance().GetConfig("JLNurseCureWaitingSeconds");
  // Without the config row the wait is 0 seconds, and the finish still goes through the delayed
  // action.
  const float seconds = row != nullptr ? row->GetFloatValue() : 0.0f;
  // The weak capture keeps the timer from prolonging the handler's life; once locked, the handler
  // stays alive until Finish returns.
  waiting = CoDelegator::DelaySecondsAction(seconds, [weak = weak_from_this()] {
    const auto held = weak.lock();
    if (!held) return;
    // Cleared first so that the destructor does not stop a routine that is already running its
    // last step.
    held->waiting = {};
    held->Finish(true);
  });
}

// A finish called from outside counts as a successful heal; only a refused answer passes false.
void NpcCureBtnHandler::onFinished() { Finish(true); }

// A refused heal says so and ends the talk without the success lines.
void NpcCureBtnHandler::Finish(bool _healed) {
  // The flag is set before the base finish, so a call that comes back in during it does nothing.
  if (finished) return;
  finished = true;
  const std::uint32_t npc = npcId;
  const std::uint32_t cfgId = npcCfgId;
  // The base finish ends the talk, which drops this handler: nothing of it is read after.
  INpcBtnHandler::onFinished();
  if (!_healed) {
    if (HintsUI* hints = HintsUI::Instance()) hints->ShowByMsgId("CureRefusedTips");
    return;
  }
  // The NPC is looked up again by id, as it may have left the scene during the wait. In that case
  // the success lines are skipped.
  auto* speaker = dynamic_cast<NpcObject*>(SceneObjectMgr::Instance().GetObject(eGOT_Npc, npc));
  if (NpcTalkUI* ui = NpcTalkUI::Instance(); ui != nullptr && speaker != nullptr) {
    ui->Talk(speaker, SplitLines(MsgCfgTool::GetMsgByMsgId(cfgId == kMomNpcCfgId ? "MomCureSuccessTips" : "CureSuccessTips")), nullptr);
  }
}

NpcScreenBtnHandler::NpcScreenBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished,
                                         std::string _uiName, bool _needsNpc, bool _hideTalk)
    : INpcBtnHandler(_npc, _button, std::move(_onFinished)), uiName(std::move(_uiName)), needsNpc(_needsNpc), hideTalk(_hideTalk) {}

void NpcScreenBtnHandler::OnButtonClicked() {
  INpcBtnHandler::OnButtonClicked();
  // A handler that needs its NPC does nothing beyond the base click without one, and the talk
  // stays open.
  if (needsNpc && npcObject == nullptr) return;
  OpenNpcFunctionScreen(uiName);
  if (hideTalk) HideTalkScreen();
  onFinished();
}

void NpcStoreBtnHandler::OnButtonClicked() {
  INpcBtnHandler::OnButtonClicked();
  // Only the item store insists on an NPC; the other two go on with id 0.
  if (store == Store::Item && npcObject == nullptr) return;
  const std::uint32_t npc = CfgId(npcObject);
  const NpcStoreScreenHosts& hosts = NpcStoreScreenHosts::Instance();
  switch (store) {
    case Store::Hair:
      if (hosts.showHairStore) hosts.showHairStore(npc);
      break;
    case Store::Stylish:
      if (NpcStylishStoreUI* ui = NpcStylishStoreUI::Instance()) ui->ShowUI(npc);
      break;
    case Store::Item:
      if (hosts.showItemStore) hosts.showItemStore(npc);
      break;
  }
  onFinished();
}

NpcBikeStoreBtnHandler::NpcBikeStoreBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished)
    : NpcScreenBtnHandler(_npc, _button, std::move(_onFinished), "BuyBikeUI", false, true) {
  if (uiBtnLabel) uiBtnLabel->SetText(MsgCfgTool::GetMsgByMsgId("NpcTalkUI_Buy"));
}

void NpcEvolveStoneBtnHandler::OnButtonClicked() {
  INpcBtnHandler::OnButtonClicked();
  if (npcObject != nullptr) onFinished();
}

void NpcGoldBtnHandler::OnButtonClicked() {
  INpcBtnHandler::OnButtonClicked();
  if (npcObject != nullptr) onFinished();
}

NpcConveyBtnHandler::NpcConveyBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished)
    : INpcBtnHandler(_npc, _button, std::move(_onFinished)) {
  const NpcConveyConfig* row = NpcConveyConfigMgr::Instance().GetConfig(CfgId(_npc));
  // The label is replaced only when the conveyance row has its own text; otherwise the button
  // keeps what it had.
  if (row != nullptr && row->NpcBtnDesc && uiBtnLabel) uiBtnLabel->SetText(*row->NpcBtnDesc);
}

void NpcConveyBtnHandler::OnButtonClicked() {
  INpcBtnHandler::OnButtonClicked();
  if (npcObject == nullptr) return;
  // Unlike the heal, this ends the talk straight after sending and does not wait for the answer.
  NpcMgr::Instance().UseNpcCommand(npcObject->GetID(), pb::eNCT_Convey, 0, 0);
  onFinished();
}

NpcGetEvtItemBtnHandler::NpcGetEvtItemBtnHandler(NpcObject* _npc, engine::UIButton* _button, std::function<void()> _onFinished)
    : INpcBtnHandler(_npc, _button, std::move(_onFinished)), npcCfgId(CfgId(_npc)) {}

void NpcGetEvtItemBtnHandler::OnCommandMsgHandler(const pb::MsgNpcSelectCommandRes& _res) {
  if (_res.commandtype() != pb::eNCT_GetEventItem) return;
  // param1 is looked up as the trigger row's id, the same id the gift command was sent with. An
  // error code skips the reward window and just ends the talk.
  if (_res.errorcode() == 0) {
    const NpcConfig* npc = NpcConfigMgr::Instance().GetConfig(npcCfgId);
    const NpcEventTriggerConfig* row = npc != nullptr ? npc->GetEvtTriggerCfgByCfgId(_res.param1()) : nullptr;
    if (row == nullptr) return;
    if (RewardUI* reward = RewardUI::Instance()) {
      reward->ShowRewardUI({RewardItem(eRewardItemType::eRTT_Item, row->EventParam1, row->EventParam2, 0)}, false, nullptr);
    }
  }
  onFinished();
}
