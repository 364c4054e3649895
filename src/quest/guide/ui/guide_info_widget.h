#pragma once
// The guide's talk bubble on the "TalkWidget" object: the mascot bubble ("Main") or the small
// bubble with an arrow ("Sub"), turned to the left or the right. Owned by GuideUI; main thread only.
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Animation;
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine

class GuideInfoWidget {
 public:
  static constexpr engine::Vector3 kLeftLabelPos{-94.3f, 44.0f, 0.0f};
  static constexpr engine::Vector3 kRightLabelPos{-294.3f, 44.0f, 0.0f};
  static constexpr const char* kArrowLeftClip = "UI_GuideArrowLeft";
  static constexpr const char* kArrowRightClip = "UI_GuideArrowRight";

  explicit GuideInfoWidget(engine::GameObject* _parentGO);

  // The text goes through the talk-text filter first.
  void ShowTips(const std::string& _text, bool _isLeft, bool _isSub);
  void SetLocalPosition(engine::Vector3 _pos);
  void SetVisible(bool _visible);
  bool IsVisible() const;

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> mainGuide;
  engine::ObjectRef<engine::UILabel> mainTalkLabel;
  engine::ObjectRef<engine::UISprite> mainJLSprite;
  engine::ObjectRef<engine::GameObject> subGuide;
  engine::ObjectRef<engine::UILabel> subTalkLabel;
  engine::ObjectRef<engine::Animation> subAnimation;
  engine::ObjectRef<engine::UISprite> arrowSprite;
};
