#pragma once
// One button of the quick month-card screen: its kind, its widgets and the event that tells the
// screen it was pressed. The screen fills the fields, then calls Init once. Main thread only.
#include <cstdint>

#include "core/util/event.h"
#include "engine/core/object.h"

namespace engine {
class UIButton;
class UISprite;
}  // namespace engine

enum class eQuickMonthBtnType : std::int32_t {
  eQMBT_MonthCard = 0,
  eQMBT_GoodMonthCard = 1,
  eQMBT_ForeverCard = 2,
  eQMBT_Fund = 3,
  eQMBT_TongXingZheng = 4,
};

class QuickBtnInfo {
 public:
  eQuickMonthBtnType eQMBT = eQuickMonthBtnType::eQMBT_MonthCard;
  engine::ObjectRef<engine::UIButton> button;
  engine::ObjectRef<engine::UISprite> redSprite;
  engine::ObjectRef<engine::UISprite> noSprite;
  Event<eQuickMonthBtnType> onBtnClickedAction;

  // Binds the press (with the click sound) to raising onBtnClickedAction with the kind.
  void Init();
  // Both marks follow the flag.
  void SetRedPoint(bool _isRedpoint);
};
