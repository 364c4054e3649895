/*
 * Starts a battle or a sweep in two steps: the request stores what is wanted in the shared state
 * and asks for the NPC's record, then OnRecord checks that record and sends the battle or the
 * sweep. The state listens for records only while a request is pending, and the guard or a
 * disconnect frees it when no answer comes. The sweep's settings outlive the request, because the
 * confirm of the result window runs the same sweep again. Buying attempts stands apart and works
 * on a record the caller already holds.
 */
#include "npc/fight/npc_fight_facade.h"

#include <utility>
#include <vector>

#include "battle/tools/fight_tool.h"
#include "config/tables/charge_config.h"
#include "config/tables/npc_config.h"
#include "config/tables/scene_config.h"
#include "config/tools/msg_cfg_tool.h"
#include "engine/time/time.h"
#include "core/services/login_events.h"
#include "mainui/hud/hints_ui.h"
#include "npc/fight/npc_fight_ports.h"
#include "npc/fight/npc_fight_tool.h"
#include "npc/manager/npc_mgr.h"
#include "ui/dialog/message_box_ui.h"

namespace {

// BuyCnt tells an elite scene by comparing the limit with this value, so the two limits must stay
// different.
constexpr std::uint32_t kEliteDailyLimit = 3;
constexpr std::uint32_t kNormalDailyLimit = 10;

bool HasNormalPets(const NpcConfig& _npcCfg) { return _npcCfg.NpcPetCfgMgr.Find(eNpcFightDifficultyType::eNFDT_Normal) != nullptr; }

void ShowText(const std::string& msgId) {
  if (HintsUI* hints = HintsUI::Instance()) hints->ShowString(MsgCfgTool::GetMessage(msgId));
}

// The VIP row's elite purchases; 0 without a row.
std::uint32_t EliteAllowance(std::uint32_t vipLevel) {
  const VipConfig* row = VipConfigMgr::Instance().GetConfig(vipLevel);
  return row == nullptr ? 0u : row->ResetEliteNpcCnt;
}

// Takes the allowance of the row with the highest VIPType, not the largest allowance: rows of type
// 1 with 2 and type 3 with 5 give 5 in either order. The >= lets a row of type 0 count.
std::uint32_t MaxEliteAllowance() {
  std::uint32_t level = 0, allowance = 0;
  for (const auto& [id, row] : VipConfigMgr::Instance().config) {
    if (row->VIPType >= level) {
      level = row->VIPType;
      allowance = row->ResetEliteNpcCnt;
    }
  }
  return allowance;
}

}  // namespace

NpcFightFacadeState::~NpcFightFacadeState() { Unsubscribe(); }

// The flag keeps one registration, so one record cannot run OnRecord twice.
void NpcFightFacadeState::Subscribe() {
  if (subscribed) return;
  subscribed = true;
  NpcMgr::Instance().OnNpcFightResAction.Add(this, &NpcFightFacadeState::OnRecord);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &NpcFightFacadeState::OnDisconnect);
}

// Also runs from the destructor, where the other singletons may already be gone, hence the
// HasInstance checks.
void NpcFightFacadeState::Unsubscribe() {
  if (!subscribed) return;
  subscribed = false;
  if (NpcMgr::HasInstance()) NpcMgr::Instance().OnNpcFightResAction.Remove(this, &NpcFightFacadeState::OnRecord);
  if (LoginEventsHost::HasInstance()) LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &NpcFightFacadeState::OnDisconnect);
}

// Leaves lastRequiredNpcTimeDict alone, so a disconnect does not shorten the wait for the same NPC
// in FightNpc.
void NpcFightFacadeState::ClearPending() {
  Unsubscribe();
  pendingNpcCfgId.reset();
}

// No timer runs this: a stale request is dropped when IsPending is next asked. At exactly 10
// seconds it is still pending.
void NpcFightFacadeState::ExpireStale() {
  if (pendingNpcCfgId && engine::Time::time() - pendingSince > NpcFightFacade::kRequestGuard) ClearPending();
}

bool NpcFightFacade::IsPending() {
  NpcFightFacadeState& s = NpcFightFacadeState::Instance();
  s.ExpireStale();
  return s.pendingNpcCfgId.has_value();
}

void NpcFightFacade::FightNpc(const NpcConfig* _npcCfg) {
  if (_npcCfg == nullptr) return;
  NpcFightFacadeState& s = NpcFightFacadeState::Instance();
  if (IsPending()) return;
  const auto noted = s.lastRequiredNpcTimeDict.find(_npcCfg->ID);
  const float now = engine::Time::time();
  // Matters once the pending request was cleared without an answer. Asked at 100 and disconnected
  // at 103, the same NPC is refused up to and including 110, while another NPC may be asked for at
  // once.
  if (noted != s.lastRequiredNpcTimeDict.end() && now - noted->second <= kRequestGuard) return;
  if (!HasNormalPets(*_npcCfg)) return;
  s.isAutoFight = false;
  s.isTen = false;
  s.pendingNpcCfgId = _npcCfg->ID;
  s.pendingSince = now;
  // The pending id and the listener are set before the request goes out, so even an answer raised
  // inside that call would be matched.
  s.Subscribe();
  s.lastRequiredNpcTimeDict[_npcCfg->ID] = now;
  NpcMgr::Instance().RequireNpcFightInfo(_npcCfg->ID);
}

// Has no per-NPC wait, only the pending check. The callback comes by value because the confirm of
// the result window passes the stored one back in, and the assignment below must not move from its
// own target.
void NpcFightFacade::AutoFightNpc(const NpcConfig* _npcCfg, bool _isTen, bool _isShowPowerBuyUI, TimesNotEnough _onTimesNotEnough) {
  if (_npcCfg == nullptr || !HasNormalPets(*_npcCfg)) return;
  NpcFightFacadeState& s = NpcFightFacadeState::Instance();
  if (IsPending()) return;
  s.npcConfigId = _npcCfg->ID;
  s.isAutoFight = true;
  s.isTen = _isTen;
  s.isShowPowerBuyUI = _isShowPowerBuyUI;
  s.onTimesNotEnough = std::move(_onTimesNotEnough);
  s.pendingNpcCfgId = _npcCfg->ID;
  s.pendingSince = engine::Time::time();
  s.Subscribe();
  NpcMgr::Instance().RequireNpcFightInfo(_npcCfg->ID);
}

void NpcFightFacadeState::OnRecord(const pb::MsgNpcFightInfoRes& _res) {
  // A record of another NPC (a directory's own request) starts nothing.
  if (!pendingNpcCfgId || *pendingNpcCfgId != _res.npccfgid()) return;
  // The request is closed before any check, so each early return below leaves the facade free for
  // the next one.
  Unsubscribe();
  pendingNpcCfgId.reset();
  const NpcConfig* npc = NpcConfigMgr::Instance().GetConfig(_res.npccfgid());
  if (npc == nullptr) return;
  // An answered request no longer counts towards the wait, so the same NPC can be fought again at
  // once.
  lastRequiredNpcTimeDict.erase(_res.npccfgid());
  const NpcFightConfig* row = npc->NpcFightCfgMgr.GetConfig(eNpcFightDifficultyType::eNFDT_Normal);
  if (row == nullptr || !HasNormalPets(*npc)) return;
  if (isAutoFight) {
    // A sweep needs a first entry with at least 3 stars; an empty record or 2 stars ends here with
    // the hint.
    if (_res.npcfightinfo_size() == 0 || _res.npcfightinfo(0).starnumber() < 3) {
      if (HintsUI* hints = HintsUI::Instance()) hints->ShowByMsgId("NpcFightUI_ThreeStarAutoFight");
      return;
    }
  }
  if (!NpcFightTool::CheckCanFightNpc(row, &_res, isTen, isShowPowerBuyUI, onTimesNotEnough)) return;
  if (isAutoFight) {
    NpcMgr::Instance().SweepReq(*row, isTen);
    return;
  }
  pb::MsgNpcFightReq req;
  req.set_npccfgid(npc->ID);
  req.set_diffcultytype(static_cast<std::uint32_t>(eNpcFightDifficultyType::eNFDT_Normal));
  SendMsgThrough(NpcMgr::Instance().sender, MSG_NPC_FIGHT_REQ, req);
}

void NpcFightFacade::OnNpcAutoFightResAction(const pb::MSgNpcAutoFightRes& _msgRes) {
  NpcFightPorts& ports = NpcFightPorts::Instance();
  // A refused sweep holds no sweep (and 0 stars): no result window.
  if (!ports.showSweepResult || _msgRes.fightfinishrwd_size() == 0) return;
  std::vector<std::vector<RewardItem>> lists;
  if (_msgRes.fightfinishrwd_size() == 1) {
    lists.push_back(FightTool::HandleFightFinishRwd(&_msgRes.fightfinishrwd(0)));
  } else {
    // These pointers reach into _msgRes and hold only during this call; the reward lists are built
    // before it returns.
    std::vector<const pb::MsgFightFinishReward*> entries;
    for (const auto& r : _msgRes.fightfinishrwd()) entries.push_back(&r);
    lists = FightTool::HandleFightFinishRwds(entries);
  }
  // The confirm reads the state when it is pressed, so it repeats the latest sweep asked for, with
  // that sweep's settings.
  ports.showSweepResult(lists, [] {
    NpcFightFacadeState& s = NpcFightFacadeState::Instance();
    if (!s.npcConfigId) return;
    AutoFightNpc(NpcConfigMgr::Instance().GetConfig(*s.npcConfigId), s.isTen, s.isShowPowerBuyUI, s.onTimesNotEnough);
  });
}

std::optional<std::uint32_t> NpcFightFacade::DailyLimit(const NpcConfig& _npcCfg) {
  const SceneConfig* scene = SceneConfigMgr::Instance().GetConfig(_npcCfg.SceneId);
  if (scene == nullptr) return std::nullopt;
  return scene->IsElite ? kEliteDailyLimit : kNormalDailyLimit;
}

// Checks run from the attempts left, through the VIP allowance (elite only) and the price list, to
// the question box; the purchase is sent only from its confirm.
void NpcFightFacade::BuyCnt(const NpcConfig* _npcCfg, const NpcFightConfig* _npcFightCfg,
                            const pb::MsgNpcFightInfoRes* _msgNpcFightInfoRes) {
  if (_npcCfg == nullptr || _npcFightCfg == nullptr || _msgNpcFightInfoRes == nullptr) return;
  if (_msgNpcFightInfoRes->npcfightinfo_size() == 0) return;
  const pb::MsgNpcFightInfo& info = _msgNpcFightInfoRes->npcfightinfo(0);
  const std::optional<std::uint32_t> limit = DailyLimit(*_npcCfg);
  if (!limit) return;
  const bool elite = *limit == kEliteDailyLimit;
  // Buying opens only when today's count stands exactly at the limit: 7 of 10 shows the text and
  // stops.
  if (info.todayfightcnt() != *limit) {
    ShowText("NpcFightFacade_0");
    return;
  }
  const std::uint32_t bought = info.buyfightcnt();
  NpcFightPorts& ports = NpcFightPorts::Instance();
  if (elite) {
    const std::uint32_t allowance = EliteAllowance(ports.VipLevel());
    if (bought >= allowance) {
      // An empty port or a box that was not shown both fall back to the plain text.
      const bool shown = ports.showVipMsgBox && ports.showVipMsgBox(allowance, MaxEliteAllowance(), [] {
                           NpcFightPorts& p = NpcFightPorts::Instance();
                           if (p.closeWorldNpc) p.closeWorldNpc();
                         });
      if (!shown) ShowText("NpcFightFacade_1");
      return;
    }
  }
  // The number already bought indexes the price list, so its length also caps the purchases: with
  // 5 prices and 2 bought, the third price applies, and with 5 bought nothing is left.
  if (bought >= _npcFightCfg->BuyFightCntCostDiamond.size()) {
    ShowText("NpcFightFacade_1");
    return;
  }
  const std::uint32_t price = _npcFightCfg->BuyFightCntCostDiamond[bought];
  const std::uint32_t npcCfgId = _msgNpcFightInfoRes->npccfgid();
  MessageBoxUI* box = MessageBoxUI::Instance();
  if (box == nullptr) return;
  box->ShowMsgBoxUI(
      eMessageBoxType::eMBT_YesNo, MsgCfgTool::GetMessage("NpcFightFacade_3"), MsgCfgTool::GetMsgCfgFormat("NpcFightFacade_4", price),
      MsgCfgTool::GetMessage("TirqSDKGameOrderIdMgr_5"), MsgCfgTool::GetMessage("TirqSDKAPIPayMgr_12"),
      [price, npcCfgId] {
        // Diamonds are compared at the confirm because the amount may change while the box is
        // open. The lambda holds copies, as the record may be gone by then.
        if (NpcFightPorts::Instance().Diamonds() < price) {
          if (HintsUI* hints = HintsUI::Instance()) hints->ShowByFormatMsgId("LackDiamond");
          return;
        }
        NpcMgr::Instance().BuyFightCnt(npcCfgId);
      },
      nullptr, true);
}
