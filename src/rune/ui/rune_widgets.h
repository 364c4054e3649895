#pragma once
// The rune pieces the pet screen's rune tab builds on its template: a pet's rune slot, a rune-type
// button, a rune bag grid item and the suit panel of the equipped runes. Clicks go to the actions
// the owner gives (the owner opens its handle panels). Main thread only.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <optional>
#include <vector>

#include "config/tables/rune_config.h"
#include "engine/core/object.h"
#include "proto/rune.pb.h"
#include "rune/ui/rune_widget.h"
#include "ui/widgets/list_item_value.h"

namespace engine {
class GameObject;
class UILabel;
class UISprite;
}  // namespace engine
namespace pb {
class MsgPetInfo;
}

// A rune drawn on a reward's rune button, bound for one drawing: "RuneSprite" (shown while a rune
// is there, the rarity background "fuwen_bg{0}") and "LvLabel" ("+{0}"). Binds no handlers.
class RuneView {
 public:
  void Bind(engine::GameObject* _go);
  void Show(const pb::MsgRuneDataInfo& _rune);
  void Clear();

 private:
  engine::ObjectRef<engine::UISprite> runeSprite;
  engine::ObjectRef<engine::UILabel> lvLabel;
};

// A pet's rune slot: an icon-only rune widget on the slot's object, kept visible while empty. A
// click on a rune (never on an empty slot) runs the action with the slot index (slot number - 1).
class EquipRuneWidget {
 public:
  using ClickAction = std::function<void(std::uint32_t, const pb::MsgRuneDataInfo*)>;
  EquipRuneWidget(engine::GameObject* _parentGO, std::uint32_t _slot, ClickAction _onClick);

  void Refresh(const pb::MsgRuneDataInfo& _rune);
  void Clear();
  // The slot's insert effect ("UI_RuneInset{slot}") once on the icon.
  void PlayEffect();
  const pb::MsgRuneDataInfo* GetRune() const { return runeWidget.GetRuneData(); }
  std::uint32_t GetSlot() const { return runeIndex; }
  const std::string& GetEffectName() const { return effectName; }
  RuneWidget& GetRuneWidget() { return runeWidget; }

 private:
  std::uint32_t runeIndex;
  std::string effectName;
  ClickAction onClick;
  RuneWidget runeWidget;
};

// A rune-type filter button: its label names the type ("RuneLabel"); its new mark ("NewSprite")
// starts hidden and hides on every click, after the click's action (when one is given) ran.
class BagRuneButtonWidget {
 public:
  BagRuneButtonWidget(engine::GameObject* _parentGO, eRuneTypeDef _type, std::function<void(eRuneTypeDef)> _onClick);
  void OnClick();
  void SetVisible(bool _visible);
  bool IsVisible() const;
  void SetNewMark(bool _show);
  bool IsNewMarkShown() const;
  eRuneTypeDef GetRuneType() const { return runeType; }

 private:
  engine::ObjectRef<engine::GameObject> parentGO;
  engine::ObjectRef<engine::GameObject> newMark;
  eRuneTypeDef runeType;
  std::function<void(eRuneTypeDef)> onClick;
};

// A rune of the bag grid: a full rune widget on the item's object and the new mark ("NewSprite"),
// shown while the local rune save lists the rune as new. A click marks it read, hides the mark and
// runs the action with the bag index; an emptied item stays visible.
class RuneBagItemWidget : public IGridItemValue {
 public:
  using ClickAction = std::function<void(std::uint32_t, const pb::MsgRuneDataInfo&)>;
  explicit RuneBagItemWidget(ClickAction _onClick) : onClick(std::move(_onClick)) {}

  void Init(engine::GameObject* _parentGO) override;
  void Clear() override;
  void Refresh(std::uint32_t _bagIndex, const pb::MsgRuneDataInfo& _rune);
  void SetNewMark(bool _show);
  bool IsNewMarkShown() const;
  // A click on a rune: marks it read, hides the new mark, runs the action.
  void OnClick();
  const pb::MsgRuneDataInfo* GetRune() const { return runeWidget ? runeWidget->GetRuneData() : nullptr; }

 private:
  std::unique_ptr<RuneWidget> runeWidget;
  engine::ObjectRef<engine::GameObject> newMark;
  std::uint32_t bagIndex = 0;
  ClickAction onClick;
};

// The suits a pet's worn runes complete, up to three lines under "TitleSprite" (shown while a line
// is filled): "SuitAddLabel{n}/NewLabel" names the type's set and its size, "SuitAddLabel{n}" the
// set's bonus. Types with more runes come first, equal counts by type number; a type fills one
// line per complete set. Built on its own container object; without one it finds no labels.
class RuneSuitInfoContainer {
 public:
  static constexpr std::size_t kLines = 3;
  explicit RuneSuitInfoContainer(engine::GameObject* _parentGO);
  void Refresh(const pb::MsgPetInfo& _petInfo);
  // Whether the last refresh of the same pet formed a suit or changed one's type (never a suit
  // broken, never the first refresh of a pet).
  bool IsSuitChanged() const;
  // Forgets the pet, so that the next refresh counts as a first one.
  void Clear() { petObjId = 0; }
  const std::vector<eRuneTypeDef>& GetSuitTypes() const {
    static const std::vector<eRuneTypeDef> none;
    return types ? *types : none;
  }

 private:
  engine::ObjectRef<engine::GameObject> titleSprite;
  std::array<engine::ObjectRef<engine::UILabel>, kLines> suitNameLabels;
  std::array<engine::ObjectRef<engine::UILabel>, kLines> suitNumberLabels;
  std::uint64_t petObjId = 0;
  std::optional<std::vector<eRuneTypeDef>> types;
  std::optional<std::vector<eRuneTypeDef>> prevTypes;
};
