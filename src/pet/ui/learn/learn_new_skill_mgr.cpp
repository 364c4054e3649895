/*
 * Drives a queue of pets, each with its waiting skill records, and handles the front record of the
 * front pet. HandlePetSkillInfo either opens the learning screen or shows a tip, and both routes
 * come back later through onPetLearnSkillInfoHandleFinished, which removes the record and starts
 * the next. dropHead takes a record that cannot be handled out by the same way, without the wait.
 * The handling flag is on while a callback is awaited, so NewLearnSkill starts the chain only when
 * nothing is in progress. The server's answer produces a tip and does not move the queue.
 */
#include "pet/ui/learn/learn_new_skill_mgr.h"

#include <algorithm>

#include "config/tables/pet_config.h"
#include "config/tables/skill_config.h"
#include "core/services/co_delegator.h"
#include "core/util/hotfix_hook.h"
#include "engine/log/log.h"
#include "net/manager/net_mgr.h"
#include "net/parse_or_log.h"
#include "pet/manager/pet_mgr.h"
#include "pet/tools/pet_tool.h"
#include "pet/ui/learn/learn_skill_tip.h"
#include "pet/ui/learn/learn_skill_ui.h"
#include "proto/msg_types.h"

namespace {

// Compares by content, since the callbacks hold a copy of the record and not its place in the
// queue; two records with equal fields count as the same one.
bool SameRecord(const pb::MsgPetLearnSkillInfo& a, const pb::MsgPetLearnSkillInfo& b) {
  return a.skillid() == b.skillid() && a.isneedreplace() == b.isneedreplace();
}

void Announce(const pb::MsgPetInfo& pet, const SkillConfig& skill) {
  ShowLearnNewSkillTip(PetTool::GetPetName(&pet, true), skill.Name.value_or(""));
}

}  // namespace

void LearnNewSkillMgr::Init() {
  HOTFIX_VOID(LearnNewSkillMgr, Init);
  NetMgr::Instance().RegMsgAction(MSG_PET_TEAM_SELECT_NEW_SKILL_RES, this, &LearnNewSkillMgr::OnPetTeamSelectNewSkillRes);
}

void LearnNewSkillMgr::Release() {
  HOTFIX_VOID(LearnNewSkillMgr, Release);
  NetMgr::Instance().UnRegMsgAction(MSG_PET_TEAM_SELECT_NEW_SKILL_RES, this, &LearnNewSkillMgr::OnPetTeamSelectNewSkillRes);
  // A pending announcement would otherwise call back after the release. Finish actions still
  // waiting are discarded below without being run.
  engine::StopRoutine(announceRoutine);
  handling = false;
  learnNewSkillPetList.clear();
  finishActions.clear();
}

void LearnNewSkillMgr::NewLearnSkill(std::vector<LearnNewSkillPetInfo>& _list, std::function<void()> _finishAction) {
  // With pet 14 waiting and a batch of 11 and 12, the queue becomes 14, 12, 11.
  std::reverse(_list.begin(), _list.end());
  for (const LearnNewSkillPetInfo& pet : _list) {
    if (!pet.petSkillInfoList.empty()) learnNewSkillPetList.push_back(pet);
  }
  // Kept in a list: a later batch must not drop an earlier caller's action.
  if (_finishAction) finishActions.push_back(std::move(_finishAction));
  if (!handling) HandlePetSkillInfo();
}

void LearnNewSkillMgr::HandlePetSkillInfo() {
  HOTFIX_VOID(LearnNewSkillMgr, HandlePetSkillInfo);
  if (learnNewSkillPetList.empty()) {
    hideScreen();
    return;
  }
  const LearnNewSkillPetInfo& head = learnNewSkillPetList.front();
  if (head.petSkillInfoList.empty()) {
    dropHead("a pet without a skill record");
    return;
  }
  // Copied because the callbacks below run after this call has returned, when the queue may have
  // grown and moved its elements.
  const pb::MsgPetLearnSkillInfo record = head.petSkillInfoList.front();
  const std::uint64_t petId = head.petInfo.petobjid();
  if (record.isneedreplace()) {
    LearnSkillUI* ui = LearnSkillUI::Instance();
    handling = true;
    const bool shown =
        ui != nullptr &&
        ui->Show(
            petId, &record,
            [this, record] {
              // Hiding comes first, as finishing may fill the same screen with the next record.
              hideScreen();
              onPetLearnSkillInfoHandleFinished(record);
            },
            [](std::uint64_t pet, std::uint32_t index, std::uint32_t newSkill, std::uint32_t) {
              // The replaced skill's id is not sent: the request holds the pet, the slot and the
              // new skill, with slot 0 for a skill given up.
              pb::MsgPetTeamSelectNewSkillReq req;
              req.set_petid(pet);
              req.set_index(index);
              req.set_skillid(newSkill);
              NetMgr::Instance().SendMsg(MSG_PET_TEAM_SELECT_NEW_SKILL_REQ, req);
            });
    if (!shown) {
      handling = false;
      dropHead("a skill to place that cannot be shown (no skill or species row, or the pet left the team)");
    }
    return;
  }
  const SkillConfig* skill = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(record.skillid()));
  const PetConfig* species = PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(head.petInfo.petcfgid()));
  // The species row is only checked for being there; the tip's text comes from the pet record and
  // the skill row.
  if (skill == nullptr || species == nullptr) {
    dropHead("a learned skill that cannot be announced (no skill or species row)");
    return;
  }
  handling = true;
  Announce(head.petInfo, *skill);
  announceRoutine = CoDelegator::DelaySecondsAction(kAnnounceSeconds, [this, record] { onPetLearnSkillInfoHandleFinished(record); });
}

// Needs a non-empty queue. Several bad records in a row are dropped in nested calls, all before
// the first call returns.
void LearnNewSkillMgr::dropHead(const char* _why) {
  const LearnNewSkillPetInfo& head = learnNewSkillPetList.front();
  const std::uint32_t skill = head.petSkillInfoList.empty() ? 0u : head.petSkillInfoList.front().skillid();
  ELOG_WARN("new skill: pet {} skill {} dropped: {}", head.petInfo.petobjid(), skill, _why);
  if (head.petSkillInfoList.empty()) {
    learnNewSkillPetList.erase(learnNewSkillPetList.begin());
    HandlePetSkillInfo();
    return;
  }
  onPetLearnSkillInfoHandleFinished(head.petSkillInfoList.front());
}

void LearnNewSkillMgr::onPetLearnSkillInfoHandleFinished(const pb::MsgPetLearnSkillInfo& _info) {
  handling = false;
  if (learnNewSkillPetList.empty()) return;
  std::vector<pb::MsgPetLearnSkillInfo>& records = learnNewSkillPetList.front().petSkillInfoList;
  // Erases at most one record, the first equal to _info, and the pet with it once its list is
  // empty. When dropHead is the caller, _info refers to the very element erased here, so it must
  // not be read after this step.
  const auto it = std::find_if(records.begin(), records.end(), [&](const auto& r) { return SameRecord(r, _info); });
  if (it != records.end()) {
    records.erase(it);
    if (records.empty()) learnNewSkillPetList.erase(learnNewSkillPetList.begin());
  }
  if (!learnNewSkillPetList.empty()) {
    HandlePetSkillInfo();
    return;
  }
  // Moved to a local list because an action may call NewLearnSkill, which adds to finishActions
  // during the loop.
  std::vector<std::function<void()>> actions = std::move(finishActions);
  finishActions.clear();
  for (auto& action : actions) action();
  hideScreen();
}

void LearnNewSkillMgr::OnPetTeamSelectNewSkillRes(NetMsgData _bytes) {
  auto res = ParseOrLog<pb::MsgPetTeamSelectNewSkillRes>(_bytes, "pet", "new skill choice");
  if (!res || res->index() == 0) return;
  const SkillConfig* skill = SkillConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(res->skillid()));
  if (skill == nullptr) return;
  PetInfoPtr pet = PetMgr::Instance().GetTeamPetInfoByPetId(res->petid());
  if (!pet || PetConfigMgr::Instance().GetConfig(static_cast<std::int32_t>(pet->petcfgid())) == nullptr) return;
  Announce(*pet, *skill);
}

void LearnNewSkillMgr::hideScreen() {
  LearnSkillUI* ui = LearnSkillUI::Instance();
  if (ui != nullptr && ui->IsVisible()) ui->SetVisible(false, false);
}
