/*
 * Draws one rune on a template object and passes clicks and long presses on to callbacks. Refresh
 * sets the sprites, level and marks, stores a copy of the rune and shows the object; Clear drops
 * the copy and hides it. The stored copy decides whether a click or the default long press does
 * anything. The pop-up itself is reached through the hooks in RuneScreenHosts.
 */
#include "rune/ui/rune_widget.h"

#include <fmt/format.h>

#include "core/util/engine_extends.h"
#include "engine/core/game_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_long_press.h"
#include "engine/ui/ui_widget.h"
#include "rune/tools/rune_tool.h"
#include "rune/ui/rune_screen_hosts.h"
#include "ui/dialog/ui_logic_tool_mgr.h"
#include "ui/dialog/ui_tool.h"

RuneWidget::RuneWidget(engine::GameObject* _parentGO, ClickAction _onClick, bool _isOnlyIcon)
    : parentGO(_parentGO), isOnlyIcon(_isOnlyIcon), onRuneClickAction(std::move(_onClick)) {
  // The defaults are set before the null check, so a widget without an object has them too.
  onLongPress = [this] { OnLongPress(); };
  onRelease = [this] { OnRelease(); };
  if (_parentGO == nullptr) return;
  runeBgSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RuneSprite");
  runeIconSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "RuneSprite/NewSprite");
  // An icon-only widget leaves these references empty, and Refresh and Clear skip those parts as
  // well.
  if (!isOnlyIcon) {
    starSprite = EngineExtends::GetChildControl<engine::UISprite>(_parentGO, "StarSprite");
    lvLabel = EngineExtends::GetChildControl<engine::UILabel>(_parentGO, "LvLabel");
    lockSprite = EngineExtends::FindChildWithPath(_parentGO, "LockSprite");
    discardSprite = EngineExtends::FindChildWithPath(_parentGO, "DiscardSprite");
  }
  runeButton = _parentGO->GetComponent<engine::UIButton>();
  if (runeButton) UILogicToolMgr::Instance().SetButtonEvent(runeButton.Get(), [this] { OnClick(); });
  if (engine::UILongPress* press = engine::UILongPress::Get(_parentGO)) {
    // The handler reads onLongPress and onRelease when the event comes, so callbacks replaced
    // later take effect without binding again. The token is kept because the destructor needs it
    // to remove this handler.
    longPressToken = press->onLongPress.Add([this](bool _held, bool) {
      if (_held) {
        if (onLongPress) onLongPress();
      } else if (onRelease) {
        onRelease();
      }
    });
  }
}

RuneWidget::~RuneWidget() {
  // The object may outlive the widget: its handlers must not reach it.
  if (runeButton) runeButton->onClick.Clear();
  if (engine::GameObject* go = parentGO.Get()) {
    if (auto* press = go->GetComponent<engine::UILongPress>()) press->onLongPress.Remove(longPressToken);
  }
}

// Slot 1 and values outside 1 to 6, such as 0 or 7, fall to the default and leave the frame
// unturned.
float RuneWidget::GetSlotAngle(std::uint32_t _pos) {
  switch (_pos) {
    case 2: return -45.0f;
    case 3: return -90.0f;
    case 4: return -180.0f;
    case 5: return -225.0f;
    case 6: return -270.0f;
    default: return 0.0f;
  }
}

void RuneWidget::Refresh(const pb::MsgRuneDataInfo& _rune) {
  if (engine::UISprite* bg = runeBgSprite.Get()) {
    bg->spriteName = fmt::format("fuwen_bg{}", _rune.rarity());
    bg->transform()->SetLocalEulerAngles(engine::Vector3{0.0f, 0.0f, GetSlotAngle(_rune.pos())});
  }
  if (engine::UISprite* icon = runeIconSprite.Get()) {
    RuneTool::SetRuneTypeSprite(icon, static_cast<eRuneTypeDef>(_rune.runetype()), static_cast<eRuneRarityType>(_rune.rarity()));
    // This sets the world rotation and has to follow the frame's turn, because the symbol is a
    // child of the frame. For slot 3 under a holder turned by 30 degrees the frame stands at -60,
    // yet the symbol stays at 0.
    icon->transform()->SetRotation(engine::Quaternion::identity());
  }
  if (!isOnlyIcon) {
    if (engine::UISprite* star = starSprite.Get()) star->spriteName = fmt::format("{}s", _rune.star());
    // Level 0 shows no text at all, level 7 shows "+7".
    if (engine::UILabel* lv = lvLabel.Get()) lv->SetText(_rune.lv() == 0 ? std::string() : fmt::format("+{}", _rune.lv()));
    if (engine::GameObject* mark = lockSprite.Get()) mark->SetActive(_rune.islock());
    if (engine::GameObject* mark = discardSprite.Get()) mark->SetActive(_rune.isdiscard());
  }
  runeData = _rune;
  SetVisible(true);
}

// Builds a rune message from the row and hands it to the other overload, so both draw alike. The
// discard flag isn't set and keeps its default.
void RuneWidget::Refresh(const RuneCapsuleConfig& _row) {
  pb::MsgRuneDataInfo rune;
  rune.set_pos(_row.Location);
  rune.set_star(_row.RuneStar);
  rune.set_runetype(static_cast<std::uint32_t>(_row.Type));
  rune.set_rarity(_row.Rare);
  rune.set_lv(0);
  rune.set_islock(false);
  Refresh(rune);
}

void RuneWidget::Clear() {
  // Without the rune a click is ignored even if SetVisible(true) shows the object again. The lock
  // and discard marks keep their state until the next Refresh sets them.
  runeData.reset();
  if (engine::UISprite* bg = runeBgSprite.Get()) bg->spriteName.clear();
  if (engine::UISprite* icon = runeIconSprite.Get()) icon->spriteName.clear();
  if (!isOnlyIcon) {
    if (engine::UISprite* star = starSprite.Get()) star->spriteName.clear();
    if (engine::UILabel* lv = lvLabel.Get()) lv->SetText("");
  }
  SetVisible(false);
}

void RuneWidget::SetVisible(bool _visible) {
  if (engine::GameObject* go = parentGO.Get()) go->SetActive(_visible);
}

bool RuneWidget::IsVisible() const { return parentGO && parentGO->activeSelf(); }

void RuneWidget::SetLocalPosition(engine::Vector3 _pos) {
  if (engine::GameObject* go = parentGO.Get()) go->transform()->SetLocalPosition(_pos);
}

void RuneWidget::OnClick() {
  if (runeData && onRuneClickAction) onRuneClickAction(*runeData);
}

void RuneWidget::OnLongPress() {
  engine::GameObject* go = parentGO.Get();
  const auto& show = RuneScreenHosts::Instance().showRunePress;
  // Nothing is shown when the widget is empty, its object is gone or no screen has filled the
  // hook.
  if (!runeData || go == nullptr || !show) return;
  const engine::UISprite* bg = runeBgSprite.Get();
  // A missing frame sprite is passed on as width 0.
  show(*runeData, UITool::GetUIRootPos(go->transform()->position()), bg != nullptr ? static_cast<float>(bg->width()) : 0.0f);
}

void RuneWidget::OnRelease() {
  // The rune isn't checked here, so a pop-up still closes if the widget was cleared during the
  // press.
  if (const auto& hide = RuneScreenHosts::Instance().hideRunePress) hide();
}
