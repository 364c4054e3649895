// Reads the tips screen for the item tests, apart from them: its status header and the skill
// table's header both name a status enumeration.
#include <string>

#include "engine/ui/ui_widget.h"
#include "ui/dialog/system_tips_ui.h"

namespace item_use_test {

std::string ShownTip() {
  SystemTipsUI* tips = SystemTipsUI::Instance();
  if (tips == nullptr || tips->GetTalkWidget() == nullptr || tips->GetTalkWidget()->infoLabel() == nullptr) return {};
  return tips->GetTalkWidget()->infoLabel()->text();
}

}  // namespace item_use_test
