#pragma once
// A rune's icon wherever the client shows one, built on a template object: the frame
// ("RuneSprite", "fuwen_bg{rarity}", turned by the slot's angle), the type symbol inside it
// ("RuneSprite/NewSprite", kept upright whatever the frame's turn) and, unless icon-only, the
// stars ("StarSprite"), the level ("LvLabel") and the optional lock and discard marks
// ("LockSprite", "DiscardSprite"). The object's button reports a click only while a rune is
// shown; a long press shows the rune detail pop-up until the release. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>

#include "config/tables/rune_config.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "proto/rune.pb.h"

namespace engine {
class GameObject;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

class RuneWidget {
 public:
  using ClickAction = std::function<void(const pb::MsgRuneDataInfo&)>;
  RuneWidget(engine::GameObject* _parentGO, ClickAction _onClick, bool _isOnlyIcon);
  ~RuneWidget();
  RuneWidget(const RuneWidget&) = delete;
  RuneWidget& operator=(const RuneWidget&) = delete;

  void Refresh(const pb::MsgRuneDataInfo& _rune);
  // A capsule reward's rune: its slot, star, type and rarity, level 0 and no stats.
  void Refresh(const RuneCapsuleConfig& _row);
  // Forgets the rune, empties the sprites (and, unless icon-only, the stars and level) and hides.
  void Clear();
  void SetVisible(bool _visible);
  bool IsVisible() const;
  const pb::MsgRuneDataInfo* GetRuneData() const { return runeData ? &*runeData : nullptr; }
  void SetLocalPosition(engine::Vector3 _pos);
  engine::GameObject* GetGameObject() const { return parentGO.Get(); }
  // Replace what a long press and its release do.
  void SetButtonLongPress(std::function<void()> _action) { onLongPress = std::move(_action); }
  void SetButtonRelease(std::function<void()> _action) { onRelease = std::move(_action); }

  // The frame's turn about the screen's axis for a slot, in degrees.
  static float GetSlotAngle(std::uint32_t _pos);

 private:
  void OnClick();
  void OnLongPress();
  void OnRelease();

  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::UIButton> runeButton;
  engine::ObjectRef<engine::UISprite> runeBgSprite;
  engine::ObjectRef<engine::UISprite> runeIconSprite;
  engine::ObjectRef<engine::UISprite> starSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
  engine::ObjectRef<engine::GameObject> lockSprite;
  engine::ObjectRef<engine::GameObject> discardSprite;
  bool isOnlyIcon;
  std::optional<pb::MsgRuneDataInfo> runeData;
  ClickAction onRuneClickAction;
  std::function<void()> onLongPress;
  std::function<void()> onRelease;
  std::uint64_t longPressToken = 0;
};
