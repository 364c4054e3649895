#include "ui/widgets/widget_template_components.h"

#include "engine/core/game_object.h"
#include "engine/render/video_player.h"
#include "engine/ui/ui_template.h"
#include "ui/ui_mgr.h"
#include "ui/widgets/multi_row_wrap_content.h"
#include "ui/widgets/popup_attr_ui.h"
#include "ui/widgets/ui_sprite_change_anim.h"
#include "ui/widgets/ui_texture_target_texture.h"
#include "ui/widgets/ui_texture_uv_scroll.h"
#include "ui/widgets/ui_toggle_group.h"
#include "ui/widgets/wynd_toggle_group.h"
#include "ui/widgets/wynd_turn_page.h"

void RegisterWidgetTemplateComponents() {
  MultiRowWrapContent::RegisterTemplateComponent();
  UIToggleGroup::RegisterTemplateComponent();
  WyndToggleGroup::RegisterTemplateComponent();
  WyndTurnPage::RegisterTemplateComponent();
  UISpriteChangeAnim::RegisterTemplateComponent();
  UITextureUVScroll::RegisterTemplateComponent();
  UITextureTargetTextureTest::RegisterTemplateComponent();
  engine::UITemplate::RegisterComponent("VideoPlayer", [](engine::GameObject* go, engine::UITemplateFields& f) {
    auto* video = go->AddComponent<engine::VideoPlayer>();
    f.String("clip", video->clip);
    f.Float("length", video->length);
    f.Bool("playOnAwake", video->playOnAwake);
  });
}

void RegisterWidgetScreens(UIMgr& mgr) { mgr.RegisterUIType<PopupAttrUI>(); }
