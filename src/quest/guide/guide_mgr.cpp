/*
 * Connects the guide modules with the completion push, battle starts and disconnects, and drives
 * the tip guide states. Init creates the modules and registers three handlers, Release undoes
 * both, and Run advances modules and states. The first push of a connection stores the
 * completions, creates the tip states, sets hasGuideInfo and then replays the held triggers, in
 * that order. A disconnect clears the flag, so the next push does all of this again.
 */
#include "quest/guide/guide_mgr.h"

#include <algorithm>

#include "battle/manager/fight_mgr.h"
#include "core/services/login_events.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "proto/guide.pb.h"
#include "proto/msg_types.h"
#include "quest/guide/guide_states.h"
#include "quest/guide/guide_world.h"
#include "quest/guide/ui/guide_ui.h"
#include "quest/guide/special_guide_modules.h"
#include "ui/guide_pass_events.h"

GuideMgr::GuideMgr() : gameWorld(MakeGameGuideWorld()) {}

GuideMgr::~GuideMgr() {
  if (inited) Release();
}

void GuideMgr::Init() {
  if (inited) return;
  inited = true;
  auto normal = std::make_unique<NormalGuideModule>();
  // Points into the module that guideMdlDict owns, so it is valid just as long as that list is
  // filled.
  normalGuideModule = normal.get();
  guideMdlDict.push_back(std::move(normal));
  guideMdlDict.push_back(std::make_unique<AutoSelectPetGuideModule>());
  guideMdlDict.push_back(std::make_unique<CatchPetGuideModule>());
  guideMdlDict.push_back(std::make_unique<FirstEnterGameGuideModule>());
  guideMdlDict.push_back(std::make_unique<ErrorStateRelieveGuideModule>());
  guideMdlDict.push_back(std::make_unique<BlackCrowGuideModule>());
  // The list is complete before the first Init, so GetGuideModule finds all the modules during
  // these calls.
  for (const auto& module : guideMdlDict) module->Init();
  NetMgr::Instance().RegMsgAction(MSG_GUIDE_INFO_SYNC, this, &GuideMgr::OnGuideInfoSync);
  FightMgr::Instance().OnGetStartFightMsg.Add(this, &GuideMgr::OnGetStartFightMsg);
  LoginEventsHost::Instance().Get().OnDisConnecAction().Add(this, &GuideMgr::OnDisConnec);
}

void GuideMgr::Release() {
  if (!inited) return;
  inited = false;
  for (const auto& module : guideMdlDict) module->Release();
  // Asks HasInstance first, so that a shutdown which has already removed the other manager does
  // not call Instance().
  if (NetMgr::HasInstance()) NetMgr::Instance().UnRegMsgAction(MSG_GUIDE_INFO_SYNC, this, &GuideMgr::OnGuideInfoSync);
  if (FightMgr::HasInstance()) FightMgr::Instance().OnGetStartFightMsg.Remove(this, &GuideMgr::OnGetStartFightMsg);
  if (LoginEventsHost::HasInstance()) LoginEventsHost::Instance().Get().OnDisConnecAction().Remove(this, &GuideMgr::OnDisConnec);
  for (auto& [id, state] : iGuideStateList) state->Release();
  iGuideStateList.clear();
  guideMdlDict.clear();
  // Reset with the list, as its module is now destroyed; the battle handler and IsPreGuiding test
  // it for null.
  normalGuideModule = nullptr;
}

void GuideMgr::Run() {
  for (const auto& module : guideMdlDict) module->Run();
  if (iGuideStateList.empty()) return;
  deleteList.clear();
  for (auto& [id, state] : iGuideStateList) {
    state->Run();
    if (state->IsFinish()) deleteList.push_back(id);
  }
  // Finished states are noted in the loop above and erased here, since erasing there would
  // invalidate its iterators.
  for (auto it = deleteList.rbegin(); it != deleteList.rend(); ++it) {
    const std::uint32_t id = *it;
    std::erase_if(iGuideStateList, [id](auto& entry) {
      if (entry.first != id) return false;
      entry.second->Release();
      return true;
    });
  }
}

bool GuideMgr::IsGuiding() {
  bool guiding = false;
  // The call stands left of the ||, so each module is asked even after one has said yes; swapped,
  // the remaining calls would be skipped.
  for (const auto& module : guideMdlDict) guiding = module->IsGuiding() || guiding;
  return guiding;
}

bool GuideMgr::IsGuideTypeComplete(std::uint32_t _guideType) const {
  for (const auto& [type, complete] : guideInfoList) {
    if (type == _guideType) return complete;
  }
  // A type the server has not named counts as open.
  return false;
}

void GuideMgr::GuideCompleteReq(std::uint32_t _guideType) {
  // The completion list is the server's: it answers a newly kept type with a fresh push.
  pb::GuideTypeFinishReq req;
  req.set_guidetype(_guideType);
  SendMsgThrough(sender, MSG_GUIDE_TYPE_FINISH_REQ, req);
}

void GuideMgr::PassGuideConfigHandle(const GuideConfig& _config) { GuidePassEvents::Instance().OnPassedGuideConfig.Invoke(_config); }

bool GuideMgr::HoldTrigger(eGuideTriggerType _triggerType, std::uint32_t _param) {
  if (hasGuideInfo) return false;
  heldTriggers.push_back({_triggerType, _param, std::string()});
  return true;
}

bool GuideMgr::HoldTrigger(const std::string& _uiName) {
  if (hasGuideInfo) return false;
  // Kept by name with parameter 0; the type later routes it to the screen check instead of the
  // parameter check.
  heldTriggers.push_back({eGuideTriggerType::eGTT_FirstOpenUI, 0, _uiName});
  return true;
}

std::unique_ptr<IGuideState> GuideMgr::CreateGuideState(const GuideConfig& _config) const {
  return stateFactory ? stateFactory(_config) : GuideStateFactory::CreateGuideState(&_config);
}

IGuideWorld& GuideMgr::World() { return world != nullptr ? *world : *gameWorld; }
IGuideScreen& GuideMgr::Screen() { return screen != nullptr ? *screen : *GuideUI::Instance(); }

// Updates in place, so a type has one entry and keeps its position.
void GuideMgr::setGuideInfo(std::uint32_t _guideType, bool _complete) {
  for (auto& [type, complete] : guideInfoList) {
    if (type == _guideType) {
      complete = _complete;
      return;
    }
  }
  guideInfoList.emplace_back(_guideType, _complete);
}

void GuideMgr::OnGuideInfoSync(NetMsgData _data) {
  const auto msg = ParseOrLog<pb::GuideInfoSync>(_data, "guide", "completion push");
  if (!msg) return;
  // Just 1 means complete: a 2 stores false, even over an earlier true. Types missing from the
  // push keep their value.
  for (const pb::GuideTypeInfo& info : msg->guidetypeinfos()) setGuideInfo(info.guidetype(), info.isopen() == 1);
  // Later pushes of the connection follow reported guides; a tip guide that ended stays ended.
  if (hasGuideInfo) return;
  for (const GuideConfig* row : GuideConfigMgr::GetTipsConfig()) {
    const std::uint32_t id = row->ID;
    const bool made = std::any_of(iGuideStateList.begin(), iGuideStateList.end(), [id](const auto& entry) { return entry.first == id; });
    if (made || IsGuideTypeComplete(row->GuideType)) continue;
    // A row for which no state is made gets no entry.
    if (auto state = CreateGuideState(*row)) iGuideStateList.emplace_back(id, std::move(state));
  }
  // Set before the replay: if a check below came back to HoldTrigger with the flag still false,
  // the trigger would be held again instead of weighed.
  hasGuideInfo = true;
  std::vector<HeldTrigger> held;
  // Moves the triggers out first, so the loop runs over a list that nothing else can change.
  held.swap(heldTriggers);
  if (normalGuideModule == nullptr) return;
  for (const HeldTrigger& trigger : held) {
    if (trigger.type == eGuideTriggerType::eGTT_FirstOpenUI) {
      normalGuideModule->CheckUIGuideTriggerEvent(trigger.uiName);
    } else {
      normalGuideModule->CheckGuideTriggerEvent(trigger.type, trigger.param);
    }
  }
}

void GuideMgr::OnGetStartFightMsg() {
  if (normalGuideModule != nullptr && !normalGuideModule->ContainsFightGuide()) normalGuideModule->ForceGuideFinish();
}

void GuideMgr::OnDisConnec() {
  guideInfoList.clear();
  hasGuideInfo = false;
  heldTriggers.clear();
  // Dropped so that the next first push builds them anew; an old entry with the same row id would
  // block that.
  for (auto& [id, state] : iGuideStateList) state->Release();
  iGuideStateList.clear();
}
