/*
 * Ties the component names used in screen templates to the code that builds them. Widgets with
 * their own RegisterTemplateComponent are called in turn, while the opening animation, the video
 * player and the radar drawing get their builders here. Those builders add the component to the
 * object and then read the template's fields into it.
 */
#include "ui/widgets/widget_template_components.h"

#include "engine/core/game_object.h"
#include "engine/render/renderer.h"
#include "engine/render/video_player.h"
#include "engine/ui/ui_template.h"
#include "ui/ui_mgr.h"
#include "ui/ui_open_close_animate.h"
#include "ui/widgets/ui_ability_effect.h"
#include "ui/widgets/multi_row_wrap_content.h"
#include "ui/widgets/popup_attr_ui.h"
#include "ui/widgets/star_show_ctrl.h"
#include "ui/widgets/ui_sprite_change_anim.h"
#include "ui/widgets/ui_texture_target_texture.h"
#include "ui/widgets/ui_texture_uv_scroll.h"
#include "ui/widgets/ui_toggle_group.h"
#include "ui/widgets/wynd_toggle_group.h"
#include "ui/widgets/wynd_turn_page.h"

// Has to run before a template that names one of these components is read.
void RegisterWidgetTemplateComponents() {
  MultiRowWrapContent::RegisterTemplateComponent();
  // This call and the next register two names each, the group and the value component that numbers
  // its toggles.
  UIToggleGroup::RegisterTemplateComponent();
  WyndToggleGroup::RegisterTemplateComponent();
  // Also registers UICenterOnChild, which the page turner looks for on its child "Move".
  WyndTurnPage::RegisterTemplateComponent();
  UISpriteChangeAnim::RegisterTemplateComponent();
  UITextureUVScroll::RegisterTemplateComponent();
  UITextureTargetTextureTest::RegisterTemplateComponent();
  StarShowCtrl::RegisterTemplateComponent();
  // The object's own sprite (listed before it) is the one resized and moved.
  engine::UITemplate::RegisterComponent("UIOpenCloseAnimate", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* anim = go->AddComponent<UIOpenCloseAnimate>();
    // Both roles point at the same sprite, looked up while the object is being built; if it is not
    // there yet, both stay null.
    anim->changeSizeSprite = go->GetComponent<engine::UISprite>();
    anim->changePosSprite = go->GetComponent<engine::UISprite>();
    f.Float("animateSeconds", anim->animateSeconds);
    f.Vec2("openSize", anim->openSize);
    f.Vec2("closeSize", anim->closeSize);
    f.Vec3("openPos", anim->openPos);
    f.Vec3("closePos", anim->closePos);
  });
  engine::UITemplate::RegisterComponent("VideoPlayer", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* video = go->AddComponent<engine::VideoPlayer>();
    f.String("clip", video->clip);
    f.Float("length", video->length);
    f.Bool("playOnAwake", video->playOnAwake);
  });
  // The radar drawing: its mesh filter comes with it, the renderer (and its material) before it.
  engine::UITemplate::RegisterComponent("UIAbilityEffect", [](engine::GameObject* go, engine::UITemplateFields& f) {
    // An object that already has a mesh filter keeps it, and the filter is in place before the
    // radar is added.
    if (go->GetComponent<engine::MeshFilter>() == nullptr) go->AddComponent<engine::MeshFilter>();
    auto* radar = go->AddComponent<UIAbilityEffect>();
    f.Float("scale", radar->Scale);
    f.Float("baseRotateAngles", radar->baseRotateAngles);
    f.FloatList("abilities", radar->abilityList);
  });
}

// Kept apart from the component registration because screens are registered with a particular
// manager, which the caller passes in.
void RegisterWidgetScreens(UIMgr& mgr) { mgr.RegisterUIType<PopupAttrUI>(); }
