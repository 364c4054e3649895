/*
 * Joins a config row with its pushed state to work out target, progress and red points. Nothing is
 * stored here, so each call reads the managers anew. The red point checks go down from the whole
 * activity to a day, a group and at last a single row; the login day and shop rules stand only in
 * the row check, so a change there reaches the wider checks too.
 */
#include "activity/openserv/open_serv_tool.h"

#include "activity/manager/accumulate_login_mgr.h"
#include "activity/openserv/open_serv_mgr.h"
#include "config/tables/activity_reward_config.h"
#include "core/util/hotfix_hook.h"
#include "pet/tools/pet_number_tool.h"

namespace {

constexpr std::int32_t kOpenServMaxDay = 7;

const pb::MsgOpenServRwdAtyState* OpenServState(const OpenServAtyRewardConfig* cfg) {
  return cfg != nullptr ? OpenServMgr::Instance().GetAtyRwdState(cfg->Day, cfg->ID) : nullptr;
}

}  // namespace

std::uint32_t OpenServTool::GetLoginCnt() { return AccumulateLoginMgr::Instance().GetLoginCnt(); }

// Pet-count rows hold the number of pets in Param1 and a condition in Param2, so Param2 must not
// become their target: 5 pets of level 30 gives 5, not 30. Other kinds prefer Param2: 1 and 3
// gives 3, 10 and 0 gives 10.
std::uint32_t OpenServTool::GetFinishCnt(const OpenServAtyRewardConfig* cfg) {
  HOTFIX_STATIC_RET(OpenServTool, GetFinishCnt, cfg);
  if (cfg == nullptr) return 0;
  switch (cfg->AtyType) {
    case eOpenServAtyType::eOSAT_FinishQuest:
    case eOpenServAtyType::eOSAT_GymStar:
      return 1;
    default:
      break;
  }
  if (cfg->IsPetNumberType()) return cfg->Param1;
  return cfg->Param2 != 0 ? cfg->Param2 : cfg->Param1;
}

std::uint32_t OpenServTool::GetCurCnt(const OpenServAtyRewardConfig* cfg) {
  HOTFIX_STATIC_RET(OpenServTool, GetCurCnt, cfg);
  const pb::MsgOpenServRwdAtyState* state = OpenServState(cfg);
  // Also catches a null cfg, which gives no state, so it has to stand before the reads of cfg
  // below.
  if (state == nullptr) return 0;
  if (cfg->IsPetNumberType()) return PetNumberTool::GetPetNumber(cfg->GetPetNumberType(), cfg->Param2);
  return state->finishcnt();
}

bool OpenServTool::IsShopType(const OpenServAtyRewardConfig* cfg) {
  return cfg != nullptr &&
         (cfg->AtyType == eOpenServAtyType::eOSAT_BuyItemByDiamond || cfg->AtyType == eOpenServAtyType::eOSAT_BuyItemByRMB);
}

// A row whose target is 0 is complete as soon as it has a state.
bool OpenServTool::IsComplete(const OpenServAtyRewardConfig* cfg) {
  const pb::MsgOpenServRwdAtyState* state = OpenServState(cfg);
  return state != nullptr && !state->isgetrwd() && GetCurCnt(cfg) >= GetFinishCnt(cfg);
}

bool OpenServTool::IsHaveRedpoint(const OpenServAtyRewardConfig* cfg) {
  HOTFIX_STATIC_RET(OpenServTool, IsHaveRedpoint_0, cfg);
  // The null check must come first, since the login check reads the day of the row.
  if (cfg == nullptr || GetLoginCnt() < cfg->Day || IsShopType(cfg)) return false;
  return IsComplete(cfg);
}

bool OpenServTool::IsHaveRedpoint(const RowList& list) {
  for (const auto& row : list) {
    if (IsHaveRedpoint(row.get())) return true;
  }
  return false;
}

bool OpenServTool::IsHaveRedpoint(std::int32_t dayIndex) {
  const auto groups = OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(dayIndex);
  for (const auto& group : groups) {
    if (IsHaveRedpoint(group.second)) return true;
  }
  return false;
}

bool OpenServTool::IsHaveRedpoint(std::int32_t dayIndex, std::uint32_t category) {
  const auto groups = OpenServAtyRewardConfigMgr::Instance().GetDictByDayIndex(dayIndex);
  // Points into groups, which therefore has to stay alive until the check is done.
  const RowList* group = groups.Find(category);
  return group != nullptr && IsHaveRedpoint(*group);
}

bool OpenServTool::IsHaveRedpoint() {
  for (std::int32_t day = 1; day <= kOpenServMaxDay; ++day) {
    if (IsHaveRedpoint(day)) return true;
  }
  return false;
}

bool OpenServTool::IsAllGetReward(const RowList& list) {
  for (const auto& row : list) {
    const pb::MsgOpenServRwdAtyState* state = OpenServState(row.get());
    // A row without a state counts as not taken.
    if (state == nullptr || !state->isgetrwd()) return false;
  }
  return true;
}
