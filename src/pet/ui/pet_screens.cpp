/*
 * Registers the pet screen types with the manager passed in, plus one drag-and-drop component that
 * is not a screen.
 */
#include "pet/ui/pet_screens.h"

#include "pet/formation/common_formation_ui.h"
#include "pet/ui/common/common_pet_select_ui.h"
#include "pet/ui/convert/convert_diamond_ui.h"
#include "pet/ui/convert/pet_new_convert_ui.h"
#include "pet/ui/convert/sandbag_convert_ui.h"
#include "pet/ui/convert/sandbag_item_select_ui.h"
#include "pet/ui/line_up_ui.h"
#include "pet/ui/nearby_pet_ui.h"
#include "pet/ui/pet_gift_bag_ui.h"
#include "pet/ui/pet_attr_classify_ui.h"
#include "pet/ui/info/pet_info_ui.h"
#include "pet/ui/learn/learn_skill_ui.h"
#include "pet/ui/pet_new_ui.h"
#include "pet/ui/pet_reset_ui.h"
#include "pet/ui/player_pet_info_ui.h"
#include "pet/ui/proxy_player_pet_ui.h"
#include "pet/ui/select_pet_by_bag_ui.h"
#include "pet/ui/widgets/team_pet_drag_drop_item.h"
#include "ui/ui_mgr.h"

void RegisterPetScreens(UIMgr& mgr) {
  // The class is named only as a template argument, so each call needs the matching header
  // included above; a new screen registered this way takes both an include and a line here.
  mgr.RegisterUIType<PetAttrClassifyUI>();
  mgr.RegisterUIType<ConvertDiamondUI>();
  mgr.RegisterUIType<PetNewConvertUI>();
  mgr.RegisterUIType<SandbagConvertUI>();
  mgr.RegisterUIType<SandbagItemSelectUI>();
  mgr.RegisterUIType<SelectPetByBagUI>();
  // Goes through the class's own static function and does not touch mgr, because this is a
  // template component and has no entry among the screen types.
  TeamPetDragDropItem::RegisterTemplateComponent();
  mgr.RegisterUIType<PetNewUI>();
  mgr.RegisterUIType<PetResetUI>();
  mgr.RegisterUIType<CommonFormationUI>();
  mgr.RegisterUIType<LineUpUI>();
  mgr.RegisterUIType<LearnSkillUI>();
  mgr.RegisterUIType<PetInfoUI>();
  mgr.RegisterUIType<PetGiftBagUI>();
  mgr.RegisterUIType<NearbyPetUI>();
  mgr.RegisterUIType<CommonPetSelectUI>();
  mgr.RegisterUIType<ProxyPlayerPetUI>();
  mgr.RegisterUIType<PlayerPetInfoUI>();
}
