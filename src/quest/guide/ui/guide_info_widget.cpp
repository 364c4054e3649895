/*
 * Fills one of two talk bubbles with filtered text and mirrors it to the wanted side. The
 * constructor looks up the parts by path under the given root, and ShowTips then switches between
 * the two bubbles, sets text and direction and finally makes the root visible. Parts that were not
 * found are skipped one by one, so an incomplete template still shows what it has.
 */
#include "quest/guide/ui/guide_info_widget.h"

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/render/animation.h"
#include "engine/ui/ui_widget.h"
#include "npc/talk/npc_talk_content_tool.h"

namespace guide_info_detail {
// Mirrors by the sign of x alone; y and z keep the scale set in the template.
void SetScaleX(engine::Component* _c, float _x) {
  if (_c == nullptr) return;
  engine::Transform* t = _c->gameObject()->transform();
  engine::Vector3 scale = t->localScale();
  scale.x = _x;
  t->SetLocalScale(scale);
}
}  // namespace guide_info_detail

GuideInfoWidget::GuideInfoWidget(engine::GameObject* _parentGO) : parentGO(_parentGO) {
  mainGuide = EngineExtends::FindChildWithPath(_parentGO, "Main");
  mainTalkLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "Main/InfoLabel");
  mainJLSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "Main/BgSprite");
  subGuide = EngineExtends::FindChildWithPath(_parentGO, "Sub");
  subTalkLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "Sub/InfoLabel");
  subAnimation = subGuide ? subGuide->GetComponent<engine::Animation>() : nullptr;
  arrowSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "Sub/ArrowSprite");
}

void GuideInfoWidget::ShowTips(const std::string& _text, bool _isLeft, bool _isSub) {
  // Cleared before the branch, so the main label holds no text of an earlier step while the small
  // bubble is in use.
  if (mainTalkLabel) mainTalkLabel->SetText("");
  if (mainGuide) mainGuide->SetActive(!_isSub);
  if (subGuide) subGuide->SetActive(_isSub);
  const float side = _isLeft ? 1.0f : -1.0f;
  const std::string text = NpcTalkContentTool::TalkContentFilter(_text);
  if (_isSub) {
    if (subTalkLabel) subTalkLabel->SetText(text);
    guide_info_detail::SetScaleX(arrowSprite.Get(), side);
    if (subAnimation) {
      const char* name = _isLeft ? kArrowLeftClip : kArrowRightClip;
      // An unknown clip name leaves the default clip as it was.
      if (const engine::AnimationClip* clip = subAnimation->GetClip(name)) subAnimation->clip = *clip;
      // Restarted, so the new clip plays from its start.
      subAnimation->SetEnabled(false);
      subAnimation->SetEnabled(true);
      subAnimation->Play(name);
    }
  } else {
    if (mainTalkLabel) {
      mainTalkLabel->SetText(text);
      // The label has its own position for each side because only the background sprite is
      // mirrored below; flipping the label too would mirror its letters.
      mainTalkLabel->gameObject()->transform()->SetLocalPosition(_isLeft ? kLeftLabelPos : kRightLabelPos);
    }
    guide_info_detail::SetScaleX(mainJLSprite.Get(), side);
  }
  SetVisible(true);
}

void GuideInfoWidget::SetLocalPosition(engine::Vector3 _pos) {
  if (parentGO) parentGO->transform()->SetLocalPosition(_pos);
}

void GuideInfoWidget::SetVisible(bool _visible) {
  if (parentGO) parentGO->SetActive(_visible);
}

bool GuideInfoWidget::IsVisible() const { return parentGO && parentGO->activeSelf(); }
