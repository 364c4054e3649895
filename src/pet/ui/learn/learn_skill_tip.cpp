/*
 * Passes both names to the system tips, and does nothing without a tips screen.
 */
#include "pet/ui/learn/learn_skill_tip.h"

#include "ui/dialog/system_tips_ui.h"

void ShowLearnNewSkillTip(const std::string& _petName, const std::string& _skillName) {
  if (SystemTipsUI* tips = SystemTipsUI::Instance()) tips->ShowByFormatMsgId("LearnNewSkill", _petName, _skillName);
}
