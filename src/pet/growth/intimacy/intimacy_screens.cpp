/*
 * Registers the inheritance screen and a maker for the intimacy tab, handing the tab two callbacks
 * so that it need not know either screen.
 */
#include "pet/growth/intimacy/intimacy_screens.h"

#include "pet/growth/intimacy/intimacy_inherit_ui.h"
#include "pet/growth/intimacy/pet_intimacy_info_module.h"
#include "pet/ui/pet_new_ui.h"
#include "ui/ui_mgr.h"

void RegisterIntimacyScreens(UIMgr& _mgr) {
  _mgr.RegisterUIType<IntimacyInheritUI>();
  PetNewUI::RegisterModuleMaker(ePUITT_Intimacy, [](engine::GameObject* go) {
    // Looked up again at each call, so it follows the pet currently shown; without a screen it
    // gives no container and index 0.
    auto place = [] {
      const PetNewUI* ui = PetNewUI::Instance();
      return ui != nullptr ? std::make_pair(ui->GetPetContainerType(), ui->GetCurrentPetIndex())
                           : std::make_pair(ePCT_NoneContainer, 0u);
    };
    auto inherit = [](std::shared_ptr<const pb::MsgPetInfo> source) {
      if (IntimacyInheritUI* ui = IntimacyInheritUI::Instance()) ui->Show(std::move(source));
    };
    return std::make_unique<PetIntimacyInfoModule>(go, place, inherit);
  });
}
