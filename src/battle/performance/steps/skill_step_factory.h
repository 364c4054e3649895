#pragma once
// Turns a performance record into its acting step; installed as the performance player's step
// builder where the client is assembled.
#include <memory>

#include "battle/performance/i_skill_performance.h"
#include "battle/performance/skill_step_hosts.h"

std::unique_ptr<ISkillPerformance> MakeSkillStep(const SkillPerformanceInfo& _info, const SkillStepRecord& _record);
