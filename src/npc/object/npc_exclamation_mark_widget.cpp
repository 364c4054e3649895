#include "npc/object/npc_exclamation_mark_widget.h"

#include "core/services/co_delegator.h"
#include "core/util/engine_extends.h"
#include "core/util/presentation_tools.h"
#include "engine/core/world.h"
#include "mainui/hud/hud_utility.h"

NpcExclamationMarkWidget::~NpcExclamationMarkWidget() {
  engine::StopRoutine(timer);
  // The mark's tween calls back into this widget: a mark still up goes with it.
  if (engine::GameObject* go = parentGO.Get()) engine::Destroy(go);
}

void NpcExclamationMarkWidget::Show(engine::GameObject* _followGO, std::function<void()> _finishedAction) {
  engine::StopRoutine(timer);
  // A mark still up from the last Show ends without its action: the new one takes over.
  if (engine::GameObject* old = parentGO.Get()) engine::Destroy(old);
  engine::GameObject* go = HudUtility::CreateHudGameObject("ExclamationWidget", HudUtility::GetNpcPanelGO());
  parentGO = go;
  followGO = _followGO;
  onFinishedAction = std::move(_finishedAction);
  isHandled = false;
  if (go != nullptr) {
    if (engine::GameObject* sprite = EngineExtends::FindChildByName(go, "MarkSprite")) {
      markSprite = sprite->GetComponent<engine::UISprite>();
      TweenTool::SetOnFinished(sprite, [this] { OnFinished(); }, false);
    }
    go->SetActive(true);
    if (engine::GameObject* sprite = EngineExtends::FindChildByName(go, "MarkSprite")) TweenTool::PlayGameObjectTween(sprite, true, false);
  }
  timer = CoDelegator::DelaySecondsAction(kLongestSeconds, [this] { OnFinished(); });
}

void NpcExclamationMarkWidget::OnFinished() {
  if (isHandled) return;
  isHandled = true;
  engine::StopRoutine(timer);
  if (engine::GameObject* go = parentGO.Get()) {
    go->SetActive(false);
    // Destroyed a frame later: the tween that calls this is still running its finish.
    CoDelegator::DelayFrameAction([ref = engine::ObjectRef<engine::GameObject>(go)] {
      if (engine::GameObject* g = ref.Get()) engine::Destroy(g);
    });
  }
  parentGO.Reset();
  followGO.Reset();
  std::function<void()> action = std::move(onFinishedAction);
  onFinishedAction = nullptr;
  if (action) action();
}
