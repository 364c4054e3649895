#pragma once
// The announcement of a skill a pet has learned ("LearnNewSkill" with the pet's and the skill's
// names), a line of the system tips.
#include <string>

void ShowLearnNewSkillTip(const std::string& _petName, const std::string& _skillName);
